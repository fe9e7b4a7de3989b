// Timecode as bits: the codeword's packings, user bits, LTC audio both ways and the time of day of a
// clock. libltc and FFmpeg, when their development packages are installed, are the oracles.
#include <kivmediatypes/TimecodeBits.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#ifdef KIVMT_TEST_WITH_LIBLTC
#include <ltc.h>
#endif
#ifdef KIVMT_TEST_WITH_LIBAVUTIL
extern "C" {
#include <libavutil/timecode.h>
}
#endif

using namespace kivmediatypes;
// libltc names its encoder and decoder types as the library does; these tests name ours in full.

namespace {

// Both result types must stay copyable byte by byte; giving either one a member with its own copy
// constructor, such as a std::string, stops the build here.
static_assert(std::is_trivially_copyable_v<TimecodeWord>);
static_assert(std::is_trivially_copyable_v<LTCDecodedWord>);

// Gives two upper-case digits per byte with single spaces between, so 0x40 0x44 becomes "40 44"
// and a failed comparison shows which byte differs. An empty span gives an empty string.
std::string Hex(std::span<const std::uint8_t> inBytes) {
    std::string text;
    for (const std::uint8_t b : inBytes) {
        constexpr const char* kDigits = "0123456789ABCDEF";
        // The separator goes before every byte but the first, which leaves no trailing space to
        // upset the string comparisons.
        if (!text.empty()) text += ' ';
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// Fills the four time fields and leaves flags and user bits at their defaults. Nothing is
// range-checked, because the refusal tests need words such as hour 24 or frame 40; a value above
// 255 would be cut to eight bits.
TimecodeWord Word(unsigned h, unsigned m, unsigned s, unsigned f) {
    TimecodeWord word;
    word.mHours = static_cast<std::uint8_t>(h);
    word.mMinutes = static_cast<std::uint8_t>(m);
    word.mSeconds = static_cast<std::uint8_t>(s);
    word.mFrames = static_cast<std::uint8_t>(f);
    return word;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The codeword.

TEST(TimecodeBits, HeaderExampleBytes) {
    // Frame 107892 is one hour of 29.97 drop-frame: six blocks of ten minutes with 17982 frames
    // each. The label is therefore exactly 01:00:00;00.
    const TimecodeWordResult tc = MakeTimecodeWord(107892, kTimecodeFormat_2997Drop);
    ASSERT_TRUE(tc);
    TimecodeWord word = tc.mWord;
    // The expected word comes from a lambda called on the spot, since the drop-frame flag has to
    // be set after the helper has filled the time fields.
    EXPECT_EQ(word, [] {
        TimecodeWord w = Word(1, 0, 0, 0);
        w.mDropFrame = true;
        return w;
    }());
    ASSERT_EQ(SetUserBitsCharacters(word, "ABCD"), kTimecodeBitsError_None);
    // The first character takes the most significant byte: A is 0x41 and lands in bits 24 to 31, D
    // is 0x44 in the lowest eight.
    EXPECT_EQ(word.mUserBits, 0x41424344u);
    LTCFrameBytes ltc{};
    ASSERT_EQ(PackLTCFrame(word, kTimecodeBits_525, ltc), kTimecodeBitsError_None);
    // Each of the first eight bytes has a user group in its high half, lowest group first, and
    // time digits and flags in its low half. Byte 1 is 0x44: group 4 and the drop-frame bit. Byte
    // 3 is 0x48: group 4 and the polarity bit, which raises 25 ones to 26. Byte 5 has BGF0 as its
    // 8, byte 6 the hour's 1, and FC BF is the sync word.
    EXPECT_EQ(Hex(ltc), "40 44 30 48 20 48 11 40 FC BF");
    std::uint32_t binary = 0;
    ASSERT_EQ(PackTimecodeWord32(word, kTimecodeBits_525, binary), kTimecodeBitsError_None);
    // Hours fill the lowest byte, then come minutes, seconds and frames. The leading 4 is the
    // drop-frame bit (30), the 8 is BGF0 in bit 15 and the final 1 is the hour. User bits have no
    // place in this word.
    EXPECT_EQ(binary, 0x40008001u);
}

// Every field, flag and user bit lands in its place and comes back, in both assignments.
TEST(TimecodeBits, PackUnpackRoundTrip) {
    // The fixed seed makes the generator produce the same sequence in every run, so a failure
    // comes back with the same index in the trace.
    std::mt19937 engine(20);
    const auto random = [&engine](unsigned inBelow) { return static_cast<unsigned>(engine() % inBelow); };
    for (int i = 0; i < 20000; ++i) {
        // Frames run to 39, beyond what a 30 fps label uses, because packing checks only what the
        // digits can hold; whether a label exists at some rate is decided by TimecodeWordToFrame.
        TimecodeWord word = Word(random(24), random(60), random(60), random(40));
        word.mDropFrame = random(2) != 0;
        word.mColorFrame = random(2) != 0;
        word.mFieldMark = random(2) != 0;
        word.mBinaryGroupFlags = static_cast<std::uint8_t>(random(8));
        word.mUserBits = static_cast<std::uint32_t>(engine());
        for (const TimecodeBitAssignment assignment : {kTimecodeBits_525, kTimecodeBits_625}) {
            SCOPED_TRACE(i);
            LTCFrameBytes ltc{};
            ASSERT_EQ(PackLTCFrame(word, assignment, ltc), kTimecodeBitsError_None);
            // An even number of zeros in every frame.
            unsigned ones = 0;
            for (const std::uint8_t b : ltc) ones += static_cast<unsigned>(std::popcount(b));
            EXPECT_EQ(ones % 2, 0u);
            const TimecodeWordResult back = UnpackLTCFrame(ltc, assignment);
            ASSERT_TRUE(back);
            EXPECT_TRUE(back.mPolarityCorrect);
            // LTC puts the computed polarity bit where the 32-bit word has its field mark, so the
            // mark cannot survive this way round. The expected word has it cleared, while the
            // 32-bit check below demands it back.
            TimecodeWord noField = word;
            noField.mFieldMark = false;
            EXPECT_EQ(back.mWord, noField);

            std::uint32_t binary = 0;
            ASSERT_EQ(PackTimecodeWord32(word, assignment, binary), kTimecodeBitsError_None);
            // The user bits are handed in beside the word because the 32 bits have no room for
            // them; comparing with the whole original word needs both.
            const TimecodeWordResult fromBinary = UnpackTimecodeWord32(binary, word.mUserBits, assignment);
            ASSERT_TRUE(fromBinary);
            EXPECT_EQ(fromBinary.mWord, word);
        }
    }
}

// The flags' places differ between the assignments: 27 and 59 swap roles, 43 is BGF0 or BGF2.
TEST(TimecodeBits, FlagPlaces) {
    struct Case {
        std::uint8_t mFlags;
        bool mField;
        std::uint32_t m525;  // the 32-bit word's flag bits
        std::uint32_t m625;
    };
    // The middle byte positions tell the story: bits 23, 15 and 7 are the top bits of the seconds,
    // minutes and hours bytes. In 525 they hold field mark, BGF0 and BGF2, in 625 BGF0, BGF2 and
    // field mark. BGF1 stays at bit 6 in both.
    const Case cases[] = {
        {kBinaryGroupFlag0, false, 1u << 15, 1u << 23},
        {kBinaryGroupFlag1, false, 1u << 6, 1u << 6},
        {kBinaryGroupFlag2, false, 1u << 7, 1u << 15},
        {0, true, 1u << 23, 1u << 7},
    };
    for (const Case& c : cases) {
        // A default word has all fields at zero, so the packed value must equal the one flag bit
        // exactly; a second bit set by mistake fails as well.
        TimecodeWord word;
        word.mBinaryGroupFlags = c.mFlags;
        word.mFieldMark = c.mField;
        std::uint32_t a = 0, b = 0;
        PackTimecodeWord32(word, kTimecodeBits_525, a);
        PackTimecodeWord32(word, kTimecodeBits_625, b);
        EXPECT_EQ(a, c.m525);
        EXPECT_EQ(b, c.m625);
    }
    // In LTC the polarity bit is computed, never the field mark: a frame of zeros has 13 ones (the sync
    // word), so its polarity bit (27 in 525, 59 in 625) is set; BGF1 alone makes the ones even.
    TimecodeWord word;
    // The field mark is set on purpose: if it leaked into the LTC frame, the expected bytes below
    // would differ.
    word.mFieldMark = true;
    LTCFrameBytes ltc{};
    PackLTCFrame(word, kTimecodeBits_525, ltc);
    EXPECT_EQ(Hex(ltc), "00 00 00 08 00 00 00 00 FC BF");
    PackLTCFrame(word, kTimecodeBits_625, ltc);
    EXPECT_EQ(Hex(ltc), "00 00 00 00 00 00 00 08 FC BF");
    word.mBinaryGroupFlags = kBinaryGroupFlag1;
    PackLTCFrame(word, kTimecodeBits_625, ltc);
    // BGF1 is bit 58, the 4 in byte 7. With the 13 ones of the sync word it makes 14, so the
    // polarity bit next to it stays clear.
    EXPECT_EQ(Hex(ltc), "00 00 00 00 00 00 00 04 FC BF");
}

TEST(TimecodeBits, Refusals) {
    LTCFrameBytes ltc{};
    // A recognisable pattern in the output shows that a refused word leaves the caller's buffer as
    // it was, with no bytes half written; the 7 below does the same for the 32-bit word.
    ltc.fill(0x5A);
    const LTCFrameBytes untouched = ltc;
    std::uint32_t binary = 7;
    // Each word is one past the limit in a single field: hour 24, minute 60, second 60, and frame
    // 40, whose tens digit would need a third bit.
    for (const TimecodeWord& bad : {Word(24, 0, 0, 0), Word(0, 60, 0, 0), Word(0, 0, 60, 0), Word(0, 0, 0, 40)}) {
        EXPECT_EQ(PackLTCFrame(bad, kTimecodeBits_525, ltc), kTimecodeBitsError_Field);
        EXPECT_EQ(PackTimecodeWord32(bad, kTimecodeBits_625, binary), kTimecodeBitsError_Field);
    }
    TimecodeWord flags;
    // There are three binary group flags, so 7 is the highest value and 8 is the first with a bit
    // that has no place in the codeword.
    flags.mBinaryGroupFlags = 8;
    EXPECT_EQ(PackLTCFrame(flags, kTimecodeBits_525, ltc), kTimecodeBitsError_Field);
    EXPECT_EQ(ltc, untouched);
    EXPECT_EQ(binary, 7u);

    PackLTCFrame(Word(23, 59, 59, 29), kTimecodeBits_525, ltc);
    // The size is checked on a frame that is otherwise valid, so the short span alone is the cause
    // of the refusal.
    EXPECT_EQ(UnpackLTCFrame(std::span(ltc).first(9), kTimecodeBits_525).mError, kTimecodeBitsError_Size);
    LTCFrameBytes noSync = ltc;
    // The last sync byte is 0xBF; 0x3F differs from it in one bit, which is enough for the frame
    // to be refused.
    noSync[9] = 0x3F;
    EXPECT_EQ(UnpackLTCFrame(noSync, kTimecodeBits_525).mError, kTimecodeBitsError_SyncWord);
    struct Damage {
        std::size_t mByte;
        std::uint8_t mValue;
    };
    // Frame units 10, seconds tens 6, minutes units 15, hours 24 (tens 2, units 4), hours tens 3.
    for (const Damage d : {Damage{0, 0x0A}, Damage{3, 0x06}, Damage{4, 0x0F}, Damage{6, 0x04}, Damage{7, 0x03}}) {
        // Hour 20 is the base because its tens digit is 2 and its units 0: writing units 4 into
        // byte 6 then gives hour 24, where each digit alone is legal and only the pair is out of
        // range.
        LTCFrameBytes damaged{};
        PackLTCFrame(Word(20, 0, 0, 0), kTimecodeBits_525, damaged);
        // Only the low half of the byte is replaced, since that is where the digits are; the user
        // group in the high half stays.
        damaged[d.mByte] = static_cast<std::uint8_t>((damaged[d.mByte] & 0xF0) | d.mValue);
        if (d.mByte == 7) damaged[6] = 0;
        EXPECT_EQ(UnpackLTCFrame(damaged, kTimecodeBits_525).mError, kTimecodeBitsError_Digit) << d.mByte;
    }
    // In the 32-bit word the hours are in the lowest byte: 0x0A has a units digit of 10, and 0x24
    // has two legal digits that together make hour 24.
    EXPECT_EQ(UnpackTimecodeWord32(0x0000000A, 0, kTimecodeBits_525).mError, kTimecodeBitsError_Digit);
    EXPECT_EQ(UnpackTimecodeWord32(0x00000024, 0, kTimecodeBits_525).mError, kTimecodeBitsError_Digit);
    EXPECT_FALSE(TimecodeBitsErrorText(kTimecodeBitsError_DroppedLabel).empty());
    // A value outside the enumeration gets an empty text, so callers may print the text of a
    // number they do not know.
    EXPECT_TRUE(TimecodeBitsErrorText(static_cast<TimecodeBitsError>(999)).empty());
}

// ---------------------------------------------------------------------------------------------------
// Frames and words.

// Every frame of a day comes back from its word; the labels are those of the timecode text.
TEST(TimecodeBits, EveryFrameOfADay) {
    for (const TimecodeFormat& format : {kTimecodeFormat_2997Drop, kTimecodeFormat_25, kTimecodeFormat_5994Drop,
                                         kTimecodeFormat_50, kTimecodeFormat_23976, kTimecodeFormat_47952}) {
        SCOPED_TRACE(std::string(GetTimecodeFormatName(format)));
        // The day's length is found from its last label. Above 30 fps the label counts pairs, and
        // with the field mark clear it names the first frame of the last pair, so two are added
        // instead of one. At 50 fps pair 24 is label 48, and 48 + 2 = 50 completes the second.
        const std::int64_t day = TimecodeWordToFrame(Word(23, 59, 59, format.mNominalFps > 30 ? format.mNominalFps / 2 - 1
                                                                                             : format.mNominalFps - 1),
                                                     format).mFrame +
                                 (format.mNominalFps > 30 ? 2 : 1);
        // Runs of consecutive frames alternate with jumps of 997, which keeps the test short. From
        // frame 40, 18 jumps lead to 40 + 17946 = 17986, offset 3 in the next window of 17983, so
        // every such window is entered and walked frame by frame. Changing either number can make
        // the jumps miss the windows.
        for (std::int64_t frame = 0; frame < day; frame += (frame % 17983 < 40 ? 1 : 997)) {
            const TimecodeWordResult word = MakeTimecodeWord(frame, format);
            ASSERT_TRUE(word);
            // TimeToHMSF reaches the label by way of the time and so serves as an independent
            // check on the word made from the frame number.
            const HMSF fields = TimeToHMSF(TickTime(frame * format.mRate.GetTicksPerFrame()), format);
            // Above 30 fps the word holds the pair and the field mark tells its two frames apart:
            // pair 2 with the mark set is 2 × 2 + 1 = label 5.
            const std::uint64_t label = format.mNominalFps > 30 ? word.mWord.mFrames * 2u + word.mWord.mFieldMark
                                                                : word.mWord.mFrames;
            ASSERT_EQ(label, fields.mFrames);
            ASSERT_EQ(word.mWord.mSeconds, fields.mSeconds);
            ASSERT_EQ(word.mWord.mDropFrame, format.mDroppedLabels != 0);
            const TimecodeFrameResult back = TimecodeWordToFrame(word.mWord, format);
            ASSERT_TRUE(back);
            // The frame must come back exactly, which also proves that no two of the tested frames
            // share a word.
            ASSERT_EQ(back.mFrame, frame);
            ASSERT_EQ(back.mTime, TickTime(frame * format.mRate.GetTicksPerFrame()));
        }
        // Frames wrap at the day, both ways.
        EXPECT_EQ(MakeTimecodeWord(day, format).mWord, MakeTimecodeWord(std::int64_t{0}, format).mWord);
        // Frame -1 is the last frame of the previous day, so the remainder has to be taken towards
        // minus infinity; C++'s own % would give -1.
        EXPECT_EQ(MakeTimecodeWord(std::int64_t{-1}, format).mWord, MakeTimecodeWord(day - 1, format).mWord);
    }
}

TEST(TimecodeBits, FramesTimesAndModes) {
    // 59.94 drop-frame: minute 1 starts at label 04, so frame 3601 is 00:01:00;05, the second of pair 2.
    const TimecodeWordResult pair = MakeTimecodeWord(3601, kTimecodeFormat_5994Drop);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair.mWord, [] {
        TimecodeWord w = Word(0, 1, 0, 2);
        w.mDropFrame = true;
        w.mFieldMark = true;
        return w;
    }());
    // 90000 frames at 25 fps are one hour. The 5 ticks on top fall inside the frame, and a time
    // belongs to the frame that contains it.
    EXPECT_EQ(MakeTimecodeWord(TickTime(90000 * kFrameRate_VideoPAL.GetTicksPerFrame() + 5), kTimecodeFormat_25).mWord,
              Word(1, 0, 0, 0));
    // One tick before zero lies in frame -1, not in frame 0, so the time is rounded down and then
    // wraps to the last label of the day.
    EXPECT_EQ(MakeTimecodeWord(TickTime(-1), kTimecodeFormat_25).mWord, Word(23, 59, 59, 24));
    // Frame 1800 is 00:01:00 with frame 2 only in drop-frame counting; without drop it would be
    // frame 0. The 2 shows that the display mode chose drop-frame for the NTSC rate.
    EXPECT_EQ(MakeTimecodeWord(TickTime(1800 * kFrameRate_VideoNTSC.GetTicksPerFrame()), kFrameRate_VideoNTSC,
                               kTimeDisplay_FromFrameRate)
                  .mWord.mFrames,
              2);
    EXPECT_EQ(MakeTimecodeWord(kTime_Invalid, kTimecodeFormat_25).mError, kTimecodeBitsError_InvalidTime);
    // A display in plain frames has no hours, minutes and seconds, so there is no format to make a
    // word from, even though the frame rate itself is valid.
    EXPECT_EQ(MakeTimecodeWord(TickTime(0), kFrameRate_VideoPAL, kTimeDisplay_Frames).mError, kTimecodeBitsError_NoRate);
    // One field mark doubles the 30 frames of a label to 60 per second at most. Faster formats are
    // refused in both directions instead of being cut to fit.
    for (const TimecodeFormat& high : {kTimecodeFormat_72, kTimecodeFormat_100, kTimecodeFormat_11988Drop,
                                       kTimecodeFormat_120}) {
        EXPECT_EQ(MakeTimecodeWord(std::int64_t{119}, high).mError, kTimecodeBitsError_RateTooHigh);
        EXPECT_EQ(TimecodeWordToFrame(Word(0, 0, 0, 1), high).mError, kTimecodeBitsError_RateTooHigh);
    }
    EXPECT_EQ(MakeTimecodeWord(std::int64_t{0}, TimecodeFormat{}).mError, kTimecodeBitsError_NoRate);
    EXPECT_EQ(MakeTimecodeWord(std::int64_t{0}, TimecodeFormat{FrameRate(INT64_MAX), 25, 0}).mError,
              kTimecodeBitsError_NoRate);
    // The extreme values need only succeed: wrapping into the day must cope with the whole 64-bit
    // range.
    EXPECT_TRUE(MakeTimecodeWord(INT64_MIN, kTimecodeFormat_2997Drop));
    EXPECT_TRUE(MakeTimecodeWord(TickTime(INT64_MAX), kTimecodeFormat_2997Drop));

    // Minute 1 starts at label 02 in 29.97 drop-frame, so 00:01:00;00 names no frame. Finding some
    // neighbour instead would give two labels the same frame.
    EXPECT_EQ(TimecodeWordToFrame(Word(0, 1, 0, 0), kTimecodeFormat_2997Drop).mError, kTimecodeBitsError_DroppedLabel);
    // At 59.94 four labels are dropped, 00 to 03, which are pairs 0 and 1; pair 1 is therefore
    // just as missing as pair 0.
    EXPECT_EQ(TimecodeWordToFrame(Word(0, 1, 0, 1), kTimecodeFormat_5994Drop).mError, kTimecodeBitsError_DroppedLabel);
    // Every tenth minute keeps its labels, so the same fields are valid at minute 10.
    EXPECT_TRUE(TimecodeWordToFrame(Word(0, 10, 0, 0), kTimecodeFormat_2997Drop));
    EXPECT_EQ(TimecodeWordToFrame(Word(0, 0, 0, 25), kTimecodeFormat_25).mError, kTimecodeBitsError_FramesOutOfRange);
    // At 60 fps the frames field counts pairs, 0 to 29. Pair 30 would be label 60, although the
    // number itself fits the digits.
    EXPECT_EQ(TimecodeWordToFrame(Word(0, 0, 0, 30), kTimecodeFormat_60).mError, kTimecodeBitsError_FramesOutOfRange);
    EXPECT_EQ(TimecodeWordToFrame(Word(24, 0, 0, 0), kTimecodeFormat_25).mError, kTimecodeBitsError_Field);
    // 50 fps belongs with the 625-line assignment as 25 does. Packing and unpacking must use the
    // same choice, or the flags change places.
    EXPECT_EQ(GetTimecodeBitAssignment(kTimecodeFormat_50), kTimecodeBits_625);
    EXPECT_EQ(GetTimecodeBitAssignment(kTimecodeFormat_2997Drop), kTimecodeBits_525);
}

#ifdef KIVMT_TEST_WITH_LIBAVUTIL
// The 32-bit word is FFmpeg's up to 60 fps: above 30 the frame pair and its field bit, at 50 in bit 7.
TEST(TimecodeBits, BinaryWordEqualsFFmpeg) {
    struct Case {
        TimecodeFormat mFormat;
        AVRational mRate;
    };
    // FFmpeg takes the rate as a fraction, so each format is paired with its exact one. It cannot
    // tell drop from non-drop by the rate, which is why 29.97 and 59.94 each appear twice.
    const Case cases[] = {
        {kTimecodeFormat_23976, {24000, 1001}}, {kTimecodeFormat_24, {24, 1}},    {kTimecodeFormat_25, {25, 1}},
        {kTimecodeFormat_2997Drop, {30000, 1001}}, {kTimecodeFormat_2997NonDrop, {30000, 1001}},
        {kTimecodeFormat_30, {30, 1}},          {kTimecodeFormat_48, {48, 1}},    {kTimecodeFormat_50, {50, 1}},
        {kTimecodeFormat_5994Drop, {60000, 1001}}, {kTimecodeFormat_5994NonDrop, {60000, 1001}},
        {kTimecodeFormat_60, {60, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetTimecodeFormatName(c.mFormat)));
        const TimecodeBitAssignment assignment = GetTimecodeBitAssignment(c.mFormat);
        // A day at 60 fps has 5184000 frames, so the range passes midnight at every rate here and
        // the wrap is compared too.
        for (std::int64_t frame = 0; frame < 5200000; frame += 7919) {
            // Three frames in a row contain both halves of a pair whichever parity the first has,
            // so the field bit is tested set and clear.
            for (std::int64_t f = frame; f < frame + 3; ++f) {
                const TimecodeWordResult word = MakeTimecodeWord(f, c.mFormat);
                ASSERT_TRUE(word);
                const HMSF fields = TimeToHMSF(TickTime(f * c.mFormat.mRate.GetTicksPerFrame()), c.mFormat);
                std::uint32_t ours = 0;
                ASSERT_EQ(PackTimecodeWord32(word.mWord, assignment, ours), kTimecodeBitsError_None);
                // FFmpeg gets the full label, up to 59, and makes the pair and field bit itself;
                // passing our halved frames would halve them twice.
                const std::uint32_t theirs =
                    av_timecode_get_smpte(c.mRate, c.mFormat.mDroppedLabels != 0, static_cast<int>(fields.mHours),
                                          static_cast<int>(fields.mMinutes), static_cast<int>(fields.mSeconds),
                                          static_cast<int>(fields.mFrames));
                ASSERT_EQ(ours, theirs) << f;
            }
        }
    }
}
#endif

// ---------------------------------------------------------------------------------------------------
// User bits.

TEST(TimecodeBits, UserBitsMeanings) {
    TimecodeWord word;
    // The clock flag is set beforehand to see what each setter does with it: unspecified user bits
    // leave it alone, and characters replace it.
    word.mBinaryGroupFlags = kBinaryGroupFlag1;
    SetUserBitsUnspecified(word, 0xDEADBEEF);
    EXPECT_EQ(GetUserBitsMeaning(word), kUserBits_Unspecified);
    EXPECT_TRUE(IsClockTimecode(word));
    // The marker letters show that reading user bits with another meaning leaves the caller's text
    // untouched.
    std::array<char, 4> text{'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetUserBitsCharacters(word, text), kTimecodeBitsError_NotThisMeaning);
    EXPECT_EQ(text[0], 'x');

    ASSERT_EQ(SetUserBitsCharacters(word, "AB"), kTimecodeBitsError_None);
    // Two characters fill the upper half and the rest are zero bytes. The comparison below gives
    // the length 4, as a string made from the literal alone would end at the first zero.
    EXPECT_EQ(word.mUserBits, 0x41420000u);
    EXPECT_EQ(word.mBinaryGroupFlags, kBinaryGroupFlag0);
    ASSERT_EQ(GetUserBitsCharacters(word, text), kTimecodeBitsError_None);
    EXPECT_EQ(std::string(text.data(), 4), std::string("AB\0\0", 4));
    // Five characters do not fit into 32 bits. The call refuses them whole and keeps the earlier
    // text, where cutting off the fifth would lose data silently.
    EXPECT_EQ(SetUserBitsCharacters(word, "ABCDE"), kTimecodeBitsError_Characters);
    EXPECT_EQ(word.mUserBits, 0x41420000u);
    // Flags 0 and 1 together are a combination without a meaning here, so the characters still in
    // the bits are no longer offered as such.
    word.mBinaryGroupFlags |= kBinaryGroupFlag1;
    EXPECT_EQ(GetUserBitsMeaning(word), kUserBits_Reserved);

    SetUserBitsPageLine(word, 0x12345678);
    EXPECT_EQ(GetUserBitsMeaning(word), kUserBits_PageLine);
    std::uint32_t bits = 0;
    EXPECT_EQ(GetUserBitsPageLine(word, bits), kTimecodeBitsError_None);
    EXPECT_EQ(bits, 0x12345678u);
    UserBitsDate date;
    EXPECT_EQ(GetUserBitsDate(word, date), kTimecodeBitsError_NotThisMeaning);
}

TEST(TimecodeBits, DatesAndZones) {
    TimecodeWord word;
    std::uint8_t zone = 0;
    ASSERT_TRUE(TimeZoneOffsetToCode(60, zone));
    // The code is no count of hours or minutes: +60 minutes is 0x25, and the same code stands in
    // the top byte of the date below.
    EXPECT_EQ(zone, 0x25);
    UserBitsDate christmas{2026, 12, 25, zone, kDateForm_YearMonthDay};
    ASSERT_EQ(SetUserBitsDate(word, christmas), kTimecodeBitsError_None);
    // Read as decimal digits: zone 25, year 26, month 12, day 25. The century is not stored, so
    // the reader has to supply it.
    EXPECT_EQ(word.mUserBits, 0x25261225u);
    EXPECT_EQ(GetUserBitsMeaning(word), kUserBits_DateTimeZone);
    UserBitsDate back;
    ASSERT_EQ(GetUserBitsDate(word, back), kTimecodeBitsError_None);
    EXPECT_EQ(back, christmas);

    UserBitsDate mjd{2026, 12, 25, 0x3A, kDateForm_ModifiedJulian};
    ASSERT_EQ(SetUserBitsDate(word, mjd), kTimecodeBitsError_None);
    // The day number is 61399, written as six decimal digits 061399. The zone 0x3A gains the bit
    // 0x40, which tells the reader that a day number follows and not year, month and day; hence
    // 0x7A.
    EXPECT_EQ(word.mUserBits, 0x7A061399u);
    ASSERT_EQ(GetUserBitsDate(word, back), kTimecodeBitsError_None);
    EXPECT_EQ(back, mjd);
    // 17 November 1858 is day 0 of the Modified Julian count, the earliest date this form can
    // hold; the day before it is among the refusals below.
    EXPECT_EQ(DateToModifiedJulian(1858, 11, 17), 0);
    // A date in 2200 is possible only as a day number, because the two-digit year covers a single
    // span of a hundred years.
    UserBitsDate far{2200, 2, 29, 0, kDateForm_ModifiedJulian};
    EXPECT_EQ(SetUserBitsDate(word, far), kTimecodeBitsError_Day);  // 2200 is no leap year
    far.mDay = 28;
    EXPECT_EQ(SetUserBitsDate(word, far), kTimecodeBitsError_None);
    ASSERT_EQ(GetUserBitsDate(word, back), kTimecodeBitsError_None);
    EXPECT_EQ(back, far);

    // Every refusal below must leave the word as it is here, flags included.
    const TimecodeWord before = word;
    struct Refusal {
        UserBitsDate mDate;
        TimecodeBitsError mError;
    };
    // The two-digit form reaches from 1969 to 2068, so 2069 and 1968 are the first years outside
    // on either side. A zone can fail in two ways: 0x26 fits but is unassigned, and 0x40 needs a
    // seventh bit. An unknown form is reported as a year error.
    const Refusal refusals[] = {
        {{2026, 13, 1, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Month},
        {{2026, 0, 1, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Month},
        {{2026, 2, 30, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Day},
        {{2025, 2, 29, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Day},
        {{2026, 4, 31, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Day},
        {{2026, 4, 0, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Day},
        {{2069, 1, 1, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Year},
        {{1968, 12, 31, 0, kDateForm_YearMonthDay}, kTimecodeBitsError_Year},
        {{1858, 11, 16, 0, kDateForm_ModifiedJulian}, kTimecodeBitsError_Year},
        {{2026, 1, 1, 0x26, kDateForm_YearMonthDay}, kTimecodeBitsError_TimeZone},
        {{2026, 1, 1, 0x40, kDateForm_YearMonthDay}, kTimecodeBitsError_TimeZone},
        {{2026, 1, 1, 0, static_cast<UserBitsDateForm>(7)}, kTimecodeBitsError_Year},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(SetUserBitsDate(word, r.mDate), r.mError) << r.mDate.mYear << "-" << r.mDate.mMonth << "-" << r.mDate.mDay;
        EXPECT_EQ(word, before);
    }
    EXPECT_EQ(SetUserBitsDate(word, {2024, 2, 29, 0, kDateForm_YearMonthDay}), kTimecodeBitsError_None);
    // 1969 is the first year of the window. It is stored as 69 and must be read back as 1969, not
    // 2069. The user-defined zone is accepted in a date though it has no offset.
    EXPECT_EQ(SetUserBitsDate(word, {1969, 1, 1, kTimeZone_UserDefined, kDateForm_YearMonthDay}), kTimecodeBitsError_None);
    ASSERT_EQ(GetUserBitsDate(word, back), kTimecodeBitsError_None);
    EXPECT_EQ(back.mYear, 1969);

    // Bits that are no date: 30 February, month 13, a digit A, an unassigned zone, the reserved bit.
    for (const std::uint32_t bits : {0x00263002u, 0x00261301u, 0x0026120Au, 0x33261225u, 0x80261225u}) {
        TimecodeWord read;
        // This flag alone marks the bits as a date, so the refusal has to come from the bits
        // themselves and not from a different meaning.
        read.mBinaryGroupFlags = kBinaryGroupFlag2;
        read.mUserBits = bits;
        EXPECT_NE(GetUserBitsDate(read, back), kTimecodeBitsError_None) << std::hex << bits;
    }

    std::int32_t minutes = 0;
    ASSERT_TRUE(TimeZoneCodeToOffset(0x32, minutes));
    // 765 minutes are 12 hours 45 minutes, so offsets are not confined to half hours. That holds
    // for particular codes only, as the refused 45 below shows.
    EXPECT_EQ(minutes, 765);
    ASSERT_TRUE(TimeZoneCodeToOffset(0x1A, minutes));
    // West of Greenwich is negative: -390 minutes are 6 hours 30 minutes behind.
    EXPECT_EQ(minutes, -390);
    EXPECT_FALSE(TimeZoneCodeToOffset(kTimeZone_UserDefined, minutes));
    EXPECT_FALSE(TimeZoneCodeToOffset(0x40, minutes));
    EXPECT_FALSE(TimeZoneOffsetToCode(45, zone));
    EXPECT_TRUE(IsTimeZoneCodeAssigned(0x28));
    EXPECT_FALSE(IsTimeZoneCodeAssigned(0x39));
    std::int32_t y = 0;
    std::uint32_t m = 0, d = 0;
    // The lower extreme only has to return without overflow; for the upper one the year is held at
    // the largest value its type can take.
    ModifiedJulianToDate(INT64_MIN, y, m, d);
    ModifiedJulianToDate(INT64_MAX, y, m, d);
    EXPECT_EQ(y, INT32_MAX);
}

#ifdef KIVMT_TEST_WITH_LIBLTC
// libltc's frame is a struct of bit fields.
#pragma GCC diagnostic ignored "-Wconversion"
namespace {

// Builds the same codeword with libltc's own types. libltc converts only the time digits; flags
// and user groups are set by hand so that every bit of our word has its counterpart.
LTCFrame LibltcFrame(const TimecodeWord& inWord, TimecodeBitAssignment inAssignment) {
    const LTC_TV_STANDARD standard = inAssignment == kTimecodeBits_625 ? LTC_TV_625_50 : LTC_TV_525_60;
    LTCFrame frame;
    // The reset clears the struct and writes the sync word, without which the last two bytes could
    // not match.
    ltc_frame_reset(&frame);
    SMPTETimecode time{};
    time.hours = inWord.mHours;
    time.mins = inWord.mMinutes;
    time.secs = inWord.mSeconds;
    time.frame = inWord.mFrames;
    // The flags argument is 0 so that libltc does not write a date into the user bits, which are
    // filled in below.
    ltc_time_to_frame(&frame, &time, standard, 0);
    frame.dfbit = inWord.mDropFrame;
    frame.col_frame = inWord.mColorFrame;
    // Group k is the nibble 4 × k bits up, so user1 gets the lowest one. For 0x41424344 that is 4,
    // and user8 gets the 4 at the top.
    const auto group = [&](unsigned k) { return (inWord.mUserBits >> (4 * k)) & 15u; };
    frame.user1 = group(0), frame.user2 = group(1), frame.user3 = group(2), frame.user4 = group(3);
    frame.user5 = group(4), frame.user6 = group(5), frame.user7 = group(6), frame.user8 = group(7);
    const unsigned bgf0 = inWord.mBinaryGroupFlags & 1u, bgf1 = (inWord.mBinaryGroupFlags >> 1) & 1u,
                   bgf2 = (inWord.mBinaryGroupFlags >> 2) & 1u;
    frame.binary_group_flag_bit1 = bgf1;
    // libltc names its bit fields after their 525 roles. In 625 the bit called phase correction
    // carries BGF0 and the one called flag 0 carries BGF2, while the place of flag 2 is left for
    // the polarity bit.
    if (standard == LTC_TV_625_50) {
        frame.biphase_mark_phase_correction = bgf0;
        frame.binary_group_flag_bit0 = bgf2;
    } else {
        frame.binary_group_flag_bit0 = bgf0;
        frame.binary_group_flag_bit2 = bgf2;
    }
    // The parity must come last: it counts all other bits, and any flag or group set afterwards
    // would make it wrong.
    ltc_frame_set_parity(&frame, standard);
    return frame;
}

// The struct cannot be turned into a span of bytes directly, so its ten bytes are copied out
// first. The array then selects the span overload, not this one again.
std::string Hex(const LTCFrame& inFrame) {
    std::array<std::uint8_t, 10> bytes{};
    std::memcpy(bytes.data(), &inFrame, 10);
    return Hex(bytes);
}

}  // namespace

// Byte-exact LTC frames with libltc at 24, 25, 29.97 drop and 30, with user bits of each meaning.
TEST(TimecodeBits, LTCFramesEqualLibltc) {
    TimecodeWord date;
    ASSERT_EQ(SetUserBitsDate(date, {2026, 12, 25, 0x25, kDateForm_YearMonthDay}), kTimecodeBitsError_None);
    TimecodeWord chars;
    SetUserBitsCharacters(chars, "ABCD");
    TimecodeWord page;
    SetUserBitsPageLine(page, 0x0F1E2D3C);
    TimecodeWord hex;
    // The clock flag survives SetUserBitsUnspecified, so this word covers BGF1; the other three
    // cover date, characters and page/line.
    hex.mBinaryGroupFlags = kBinaryGroupFlag1;
    SetUserBitsUnspecified(hex, 0xDEADBEEF);
    for (const TimecodeFormat& format : {kTimecodeFormat_24, kTimecodeFormat_25, kTimecodeFormat_2997Drop,
                                         kTimecodeFormat_30}) {
        const TimecodeBitAssignment assignment = GetTimecodeBitAssignment(format);
        // The frames sit at the edges of drop-frame counting: 1799 and 1800 either side of the
        // first dropped labels, 17982 at the tenth minute, 107891 the last frame of the first
        // hour.
        for (const std::int64_t frame : {0, 1, 1799, 1800, 17982, 107891, 1000003, 2000000}) {
            for (const TimecodeWord* bits : {&date, &chars, &page, &hex}) {
                TimecodeWord word = MakeTimecodeWord(frame, format).mWord;
                // Only user bits and group flags are taken over, since time and drop-frame flag
                // must stay those of the frame being tested.
                word.mUserBits = bits->mUserBits;
                word.mBinaryGroupFlags = bits->mBinaryGroupFlags;
                word.mColorFrame = frame % 2 == 0;
                LTCFrameBytes ours{};
                ASSERT_EQ(PackLTCFrame(word, assignment, ours), kTimecodeBitsError_None);
                LTCFrame theirs = LibltcFrame(word, assignment);
                ASSERT_EQ(Hex(ours), Hex(theirs)) << frame;
                EXPECT_EQ(ltc_frame_parse_bcg_flags(&theirs, assignment == kTimecodeBits_625 ? LTC_TV_625_50 : LTC_TV_525_60),
                          word.mBinaryGroupFlags);
                EXPECT_EQ(ltc_frame_get_user_bits(&theirs), word.mUserBits);
            }
        }
    }
    // libltc reads our date and zone as we do.
    LTCFrame frame;
    std::memcpy(&frame, [&] {
        // The buffer is static because the lambda returns a pointer into it; a local array would
        // be gone before memcpy reads it.
        static LTCFrameBytes bytes{};
        PackLTCFrame(date, kTimecodeBits_525, bytes);
        return bytes.data();
    }(), 10);
    SMPTETimecode time{};
    ltc_frame_to_time(&time, &frame, LTC_USE_DATE);
    EXPECT_EQ(time.years, 26);
    EXPECT_EQ(time.months, 12);
    EXPECT_EQ(time.days, 25);
    EXPECT_STREQ(time.timezone, "+0100");
}

// The zone codes are libltc's: every offset code reads as libltc's text.
TEST(TimecodeBits, ZoneCodesEqualLibltc) {
    for (unsigned code = 0; code < 64; ++code) {
        // The zone code is spread over the last two user groups: low digit in user7, the remaining
        // two bits in user8. Code 0x25 is 5 and 2.
        LTCFrame frame;
        ltc_frame_reset(&frame);
        frame.user7 = code & 15u;
        frame.user8 = code >> 4;
        SMPTETimecode time{};
        ltc_frame_to_time(&time, &frame, LTC_USE_DATE);
        std::int32_t minutes = 0;
        if (TimeZoneCodeToOffset(static_cast<std::uint8_t>(code), minutes)) {
            char text[32];
            // The sign is printed apart from the digits, because an offset such as -30 has 0 hours
            // and would lose it. For 765 the text is "+1245", for -390 it is "-0630".
            std::snprintf(text, sizeof text, "%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                          std::abs(minutes) % 60);
            EXPECT_STREQ(time.timezone, text) << code;
        } else if (IsTimeZoneCodeAssigned(static_cast<std::uint8_t>(code))) {
            // These codes are assigned but have no fixed offset; libltc shows them as a text
            // starting with T or as "+XXXX".
            EXPECT_TRUE(time.timezone[0] == 'T' || std::strcmp(time.timezone, "+XXXX") == 0) << code;
        } else {
            EXPECT_STREQ(time.timezone, "+0000") << code;
        }
    }
}
#endif

// ---------------------------------------------------------------------------------------------------
// LTC audio.

namespace {

// One encoded signal with its truth: word i begins at sample mStarts[i] of mSamples, so the last
// two vectors have the same length.
struct EncodedRun {
    std::vector<float> mSamples;
    std::vector<TimecodeWord> mWords;
    std::vector<std::int64_t> mStarts;
};

// Encodes consecutive frames with a single encoder, which carries its fractional position and
// signal level from word to word; a new encoder for each would break the run. The checks here are
// EXPECT because GoogleTest's ASSERT macros return without a value and so need a void function.
EncodedRun Encode(const TimecodeFormat& inFormat, std::uint32_t inRate, std::int64_t inFirst, std::size_t inCount) {
    LTCAudioSettings settings;
    settings.mSampleRate = inRate;
    settings.mFormat = inFormat;
    kivmediatypes::LTCEncoder encoder(settings);
    EXPECT_EQ(encoder.GetError(), kTimecodeBitsError_None);
    EncodedRun run;
    // The buffer has room for the longest word. The count returned differs from word to word, so
    // only the first n samples are taken.
    std::vector<float> buffer(encoder.GetMaxSamplesPerWord());
    for (std::size_t i = 0; i < inCount; ++i) {
        TimecodeWord word = MakeTimecodeWord(inFirst + static_cast<std::int64_t>(i), inFormat).mWord;
        // Multiplying by an odd constant modulo 2^32 gives each index different user bits, so a
        // lost, repeated or swapped word shows even where the time alone might not.
        SetUserBitsUnspecified(word, static_cast<std::uint32_t>(i * 2654435761u));
        word.mColorFrame = i % 3 == 0;
        const std::size_t n = encoder.EncodeWord(word, buffer);
        EXPECT_GT(n, 0u);
        // The start is noted before the samples are appended, while the size still equals the
        // index of the word's first sample.
        run.mStarts.push_back(static_cast<std::int64_t>(run.mSamples.size()));
        run.mWords.push_back(word);
        run.mSamples.insert(run.mSamples.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return run;
}

template <typename Sample>
std::vector<LTCDecodedWord> DecodeAll(kivmediatypes::LTCDecoder& ioDecoder, std::span<const Sample> inSamples, std::size_t inBlock) {
    std::vector<LTCDecodedWord> words;
    std::array<LTCDecodedWord, 3> buffer{};
    std::size_t at = 0;
    while (at < inSamples.size()) {
        const LTCDecodeProgress p = ioDecoder.Decode(inSamples.subspan(at, std::min(inBlock, inSamples.size() - at)), buffer);
        words.insert(words.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(p.mWords));
        // Advancing by the block size here would skip the samples the decoder has not yet taken.
        at += p.mSamples;
    }
    // The decoder may still hold words when the signal ends. Flush is repeated until it gives
    // none, since the small buffer may not take them all at once.
    for (;;) {
        const LTCDecodeProgress p = ioDecoder.Flush(buffer);
        if (p.mWords == 0) break;
        words.insert(words.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(p.mWords));
    }
    return words;
}

std::vector<LTCDecodedWord> DecodeFloat(const TimecodeFormat& inFormat, std::uint32_t inRate,
                                        std::span<const float> inSamples, std::size_t inBlock = 4096) {
    LTCAudioSettings settings;
    settings.mSampleRate = inRate;
    settings.mFormat = inFormat;
    kivmediatypes::LTCDecoder decoder(settings);
    EXPECT_EQ(decoder.GetError(), kTimecodeBitsError_None);
    return DecodeAll(decoder, inSamples, inBlock);
}

}  // namespace

// Every word back, in order, at the sample where it starts, at every sample rate and format.
TEST(LTCAudio, RoundTripEveryRateAndFormat) {
    for (const TimecodeFormat& format : {kTimecodeFormat_23976, kTimecodeFormat_24, kTimecodeFormat_25,
                                         kTimecodeFormat_2997Drop, kTimecodeFormat_2997NonDrop, kTimecodeFormat_30}) {
        for (const std::uint32_t rate : {8000u, 11025u, 22050u, 32000u, 44100u, 48000u, 96000u, 192000u}) {
            SCOPED_TRACE(std::string(GetTimecodeFormatName(format)) + " at " + std::to_string(rate));
            // Starting at 1795 takes the run over frame 1800, where 29.97 drop-frame skips two
            // labels. At 8000 Hz and 30 fps a bit lasts only 8000 / 30 / 80, about 3.3 samples,
            // the tightest case in the table.
            const EncodedRun run = Encode(format, rate, 1795, 60);
            const std::vector<LTCDecodedWord> words = DecodeFloat(format, rate, run.mSamples);
            ASSERT_EQ(words.size(), run.mWords.size());
            for (std::size_t i = 0; i < words.size(); ++i) {
                ASSERT_EQ(words[i].mWord, run.mWords[i]) << i;
                EXPECT_FALSE(words[i].mReverse);
                EXPECT_TRUE(words[i].mPolarityCorrect);
                // One sample of tolerance is allowed because a word's edge falls between samples
                // while the position is a whole number.
                EXPECT_LE(std::abs(words[i].mStartSample - run.mStarts[i]), 1) << i;
            }
        }
    }
}

// Word n covers the samples from ceil(n × S): 29.97 at 48 kHz alternates 1601 and 1602 samples.
TEST(LTCAudio, EncoderTimingAndSampleTypes) {
    LTCAudioSettings settings;
    settings.mSampleRate = 48000;
    settings.mFormat = kTimecodeFormat_2997Drop;
    // Three encoders with the same settings get the same words, so at each step they are at the
    // same fraction of a sample and must return equal counts.
    kivmediatypes::LTCEncoder floats(settings), shorts(settings), ints(settings);
    // A word lasts 48000 × 1001 / 30000 = 1601.6 samples, so 1602 is the longest seen; the
    // promised maximum leaves one more.
    EXPECT_EQ(floats.GetMaxSamplesPerWord(), 1603u);
    std::vector<float> f(1603);
    std::vector<std::int16_t> s(1603);
    std::vector<std::int32_t> i32(1603);
    std::int64_t total = 0;
    for (int n = 0; n < 500; ++n) {
        const TimecodeWord word = MakeTimecodeWord(std::int64_t{n}, kTimecodeFormat_2997Drop).mWord;
        const std::size_t a = floats.EncodeWord(word, f);
        ASSERT_EQ(shorts.EncodeWord(word, s), a);
        ASSERT_EQ(ints.EncodeWord(word, i32), a);
        for (std::size_t k = 0; k < a; ++k) {
            ASSERT_NEAR(s[k] / 32767.0, f[k], 1e-4);
            // The 32-bit integers carry 24-bit samples: full scale is 8388607 and not the limit of
            // the type.
            ASSERT_NEAR(i32[k] / 8388607.0, f[k], 1e-6);
            ASSERT_LE(std::abs(f[k]), 0.5f + 1e-6f);
        }
        total += static_cast<std::int64_t>(a);
        // ceil((n + 1) × 1601.6)
        ASSERT_EQ(total, (static_cast<std::int64_t>(n + 1) * 16016 + 9) / 10);
    }
    // A buffer short of the word writes nothing and does not advance; a word with hours 24 is refused.
    EXPECT_EQ(floats.EncodeWord(TimecodeWord{}, std::span(f).first(1500)), 0u);
    EXPECT_EQ(floats.EncodeWord(Word(24, 0, 0, 0), f), 0u);
    // 500 words took 800800 samples, and 501 × 1601.6 rounds up to 802402, so this word must be
    // 1602 samples long.
    EXPECT_EQ(floats.EncodeWord(TimecodeWord{}, f), (501 * 16016 + 9) / 10 - total);

    // The three sample types decode alike.
    const EncodedRun run = Encode(kTimecodeFormat_25, 44100, 0, 30);
    std::vector<std::int16_t> as16;
    std::vector<std::int32_t> as24;
    // The float run is scaled to both integer ranges, so all decoders get the same signal apart
    // from rounding.
    for (const float x : run.mSamples) {
        as16.push_back(static_cast<std::int16_t>(std::lround(x * 32767)));
        as24.push_back(static_cast<std::int32_t>(std::lround(x * 8388607)));
    }
    settings.mSampleRate = 44100;
    settings.mFormat = kTimecodeFormat_25;
    kivmediatypes::LTCDecoder d16(settings), d24(settings);
    EXPECT_EQ(DecodeAll(d16, std::span<const std::int16_t>(as16), 1000).size(), 30u);
    EXPECT_EQ(DecodeAll(d24, std::span<const std::int32_t>(as24), 1000).size(), 30u);
}

TEST(LTCAudio, SettingsRefused) {
    struct Case {
        std::uint32_t mRate;
        TimecodeFormat mFormat;
        double mLevel;
        double mRise;
        TimecodeBitsError mError;
    };
    // Level and rise time share one error code. NaN needs its own row because every ordering
    // comparison with it is false, so a check written as "too small or too large" would let it
    // through.
    const Case cases[] = {
        {7999, kTimecodeFormat_25, 0.5, 25e-6, kTimecodeBitsError_SampleRate},
        {192001, kTimecodeFormat_25, 0.5, 25e-6, kTimecodeBitsError_SampleRate},
        {48000, kTimecodeFormat_50, 0.5, 25e-6, kTimecodeBitsError_RateTooHigh},
        {48000, TimecodeFormat{}, 0.5, 25e-6, kTimecodeBitsError_NoRate},
        {48000, TimecodeFormat{FrameRate(1), 25, 0}, 0.5, 25e-6, kTimecodeBitsError_SampleRate},
        {48000, kTimecodeFormat_25, 0, 25e-6, kTimecodeBitsError_Level},
        {48000, kTimecodeFormat_25, std::nan(""), 25e-6, kTimecodeBitsError_Level},
        {48000, kTimecodeFormat_25, 1.5, 25e-6, kTimecodeBitsError_Level},
        {48000, kTimecodeFormat_25, 0.5, -1, kTimecodeBitsError_Level},
        {48000, kTimecodeFormat_25, 0.5, 5e-4, kTimecodeBitsError_Level},
    };
    for (const Case& c : cases) {
        kivmediatypes::LTCEncoder encoder({c.mRate, c.mFormat, c.mLevel, c.mRise});
        EXPECT_EQ(encoder.GetError(), c.mError) << c.mRate;
        std::array<float, 4000> buffer{};
        EXPECT_EQ(encoder.EncodeWord(TimecodeWord{}, buffer), 0u);
        // A maximum of 0 goes with every refused setting, so a caller who sizes a buffer by it
        // gets an empty one.
        EXPECT_EQ(encoder.GetMaxSamplesPerWord(), 0u);
    }
    kivmediatypes::LTCDecoder decoder({48000, kTimecodeFormat_60, 0.5, 0});
    EXPECT_EQ(decoder.GetError(), kTimecodeBitsError_RateTooHigh);
    std::array<float, 100> samples{};
    std::array<LTCDecodedWord, 1> out{};
    // A decoder with refused settings still consumes its input. A loop like the one in DecodeAll,
    // which advances by the samples used, would otherwise never end.
    EXPECT_EQ(decoder.Decode(samples, out).mSamples, 100u);
}

// Damaged signals, each decoded without a lost or an invented word.
TEST(LTCAudio, DamagedSignals) {
    struct Case {
        const char* mName;
        std::uint32_t mEncodeRate;  // the signal as recorded ...
        std::uint32_t mDecodeRate;  // ... and as played: 2× when played at twice the rate
        bool mReverse;
        float mGain;
        float mOffset;
        float mNoise;  // standard deviation
        std::size_t mBlock;
    };
    // The speed is decode rate over encode rate: 24000 played at 48000 is 2×. A noise deviation of
    // 0.05 is a tenth of the 0.5 peak, so -20 dB; in the last row gain and noise are both halved
    // and the ratio stays. Inversion must not matter, since LTC carries its bits in the
    // transitions and not in their direction.
    const Case cases[] = {
        {"plain", 48000, 48000, false, 1, 0, 0, 4096},
        {"speed 0.5", 96000, 48000, false, 1, 0, 0, 4096},
        {"speed 2", 24000, 48000, false, 1, 0, 0, 4096},
        {"speed 0.1", 192000, 19200, false, 1, 0, 0, 4096},
        {"speed 10", 19200, 192000, false, 1, 0, 0, 4096},
        {"reverse", 48000, 48000, true, 1, 0, 0, 4096},
        {"reverse at 2", 24000, 48000, true, 1, 0, 0, 4096},
        {"inverted", 48000, 48000, false, -1, 0, 0, 4096},
        {"noise -20 dB", 48000, 48000, false, 1, 0, 0.05f, 4096},
        {"noise at 8 kHz", 8000, 8000, false, 1, 0, 0.05f, 4096},
        {"DC offset", 48000, 48000, false, 1, 0.3f, 0, 4096},
        {"quiet", 48000, 48000, false, 0.01f, 0, 0, 4096},
        {"blocks of 1", 48000, 48000, false, 1, 0, 0, 1},
        {"inverted reverse noisy blocks of 7", 44100, 44100, true, -0.5f, -0.1f, 0.025f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // The run passes frame 107892, the start of hour 1, so the units of every field change
        // within it.
        const EncodedRun run = Encode(kTimecodeFormat_2997Drop, c.mEncodeRate, 107880, 150);
        std::vector<float> signal = run.mSamples;
        if (c.mReverse) std::reverse(signal.begin(), signal.end());
        std::mt19937 random(7);
        // The standard requires a deviation above zero, so noiseless cases get a 1 that is never
        // drawn from.
        std::normal_distribution<float> noise(0, c.mNoise > 0 ? c.mNoise : 1);
        // Gain comes first, then offset and noise, so the table's offset and noise are absolute
        // values in the signal as the decoder sees it.
        for (float& x : signal) x = x * c.mGain + c.mOffset + (c.mNoise > 0 ? noise(random) : 0);
        const std::vector<LTCDecodedWord> words = DecodeFloat(kTimecodeFormat_2997Drop, c.mDecodeRate, signal, c.mBlock);
        ASSERT_EQ(words.size(), run.mWords.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Played backwards, the last word arrives first: of 150 words, number 0 must equal
            // word 149 of the run. The content is that of the forward word, and mReverse alone
            // tells the direction.
            const std::size_t expected = c.mReverse ? words.size() - 1 - i : i;
            ASSERT_EQ(words[i].mWord, run.mWords[expected]) << i;
            EXPECT_EQ(words[i].mReverse, c.mReverse);
            if (i > 0) {
                // Start positions refer to the signal as played, so they rise in reverse too.
                EXPECT_GT(words[i].mStartSample, words[i - 1].mStartSample);
            }
        }
    }
}

// A gap of silence between two runs: the words of both, and nothing from the silence or from noise.
TEST(LTCAudio, SilenceAndNoiseInventNothing) {
    const EncodedRun a = Encode(kTimecodeFormat_25, 48000, 0, 20);
    const EncodedRun b = Encode(kTimecodeFormat_25, 48000, 5000, 20);
    std::vector<float> signal = a.mSamples;
    // One second of zeros, the length of 25 words, stands between the runs, so the decoder has to
    // lose the signal and find it again without dropping the first word after the gap.
    signal.resize(signal.size() + 48000, 0.0f);
    signal.insert(signal.end(), b.mSamples.begin(), b.mSamples.end());
    EXPECT_EQ(DecodeFloat(kTimecodeFormat_25, 48000, signal).size(), 40u);

    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-1, 1);
    // Twenty seconds of full-scale noise offer crossings at every spacing, a long trial for false
    // sync words.
    std::vector<float> noise(48000 * 20);
    for (float& x : noise) x = uniform(random);
    EXPECT_TRUE(DecodeFloat(kTimecodeFormat_25, 48000, noise).empty());
    // NaN, infinities and huge values go in one at a time; the decoder must come through them,
    // finish, and report nothing.
    std::vector<float> junk{std::nanf(""), INFINITY, -INFINITY, 1e30f, 0, 1, -1};
    EXPECT_TRUE(DecodeFloat(kTimecodeFormat_25, 48000, junk, 1).empty());
}

#ifdef KIVMT_TEST_WITH_LIBLTC
// Ten minutes of libltc's 29.97 drop-frame at 48 kHz: every one of the 17982 words, in order, with its
// date; and libltc reads every word of ours.
TEST(LTCAudio, LibltcBothWays) {
    ::LTCEncoder* encoder = ltc_encoder_create(48000, 30000.0 / 1001, LTC_TV_525_60, LTC_USE_DATE);
    ASSERT_NE(encoder, nullptr);
    SMPTETimecode start{};
    std::strcpy(start.timezone, "+0100");
    start.years = 26;
    start.months = 12;
    start.days = 25;
    // Five minutes before midnight: the ten minutes pass into the next day, which sawNextDay
    // confirms further down.
    start.hours = 23;
    start.mins = 55;
    ltc_encoder_set_timecode(encoder, &start);
    std::vector<float> samples;
    std::vector<LTCFrame> frames;
    for (int i = 0; i < 17982; ++i) {
        LTCFrame frame;
        // The frame is copied before encoding and before the timecode is advanced, so frames[i] is
        // exactly the codeword in the samples that follow.
        ltc_encoder_get_frame(encoder, &frame);
        frames.push_back(frame);
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* buffer = nullptr;
        const int n = ltc_encoder_get_bufferptr(encoder, &buffer, 1);
        // libltc's samples are unsigned bytes with silence at 128; this brings them to the range
        // from -1 to just under 1.
        for (int k = 0; k < n; ++k) samples.push_back((static_cast<float>(buffer[k]) - 128.0f) / 128.0f);
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);

    const std::vector<LTCDecodedWord> words = DecodeFloat(kTimecodeFormat_2997Drop, 48000, samples);
    ASSERT_EQ(words.size(), frames.size());
    bool sawNextDay = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        ASSERT_EQ(Hex(words[i].mBytes), Hex(frames[i])) << i;
        // libltc writes the date without its binary group flag; read the bits as a date all the same.
        TimecodeWord dated = words[i].mWord;
        ASSERT_EQ(dated.mBinaryGroupFlags, 0);
        dated.mBinaryGroupFlags = kBinaryGroupFlag2;
        UserBitsDate date;
        ASSERT_EQ(GetUserBitsDate(dated, date), kTimecodeBitsError_None) << i;
        sawNextDay = sawNextDay || date.mDay == 26;
    }
    EXPECT_TRUE(sawNextDay);

    // libltc decodes ours.
    const EncodedRun run = Encode(kTimecodeFormat_2997Drop, 48000, 0, 2000);
    ::LTCDecoder* decoder = ltc_decoder_create(1602, 32);
    ASSERT_NE(decoder, nullptr);
    std::vector<float> copy = run.mSamples;
    std::size_t found = 0;
    // A block of 1024 samples is shorter than a word, and the queue is emptied after every block,
    // so it cannot fill up. Passing the block's position makes off_start count from the beginning
    // of the run.
    for (std::size_t at = 0; at < copy.size(); at += 1024) {
        ltc_decoder_write_float(decoder, copy.data() + at, std::min<std::size_t>(1024, copy.size() - at),
                                static_cast<ltc_off_t>(at));
        LTCFrameExt frame;
        while (ltc_decoder_read(decoder, &frame) != 0) {
            LTCFrameBytes ours{};
            PackLTCFrame(run.mWords[found], kTimecodeBits_525, ours);
            ASSERT_EQ(Hex(frame.ltc), Hex(ours)) << found;
            EXPECT_LE(std::abs(frame.off_start - run.mStarts[found]), 2) << found;
            ++found;
        }
    }
    ltc_decoder_free(decoder);
    // libltc reports a word when the next one's first bits arrive, so the last may stay inside.
    EXPECT_GE(found, run.mWords.size() - 1);
}
#endif

// ---------------------------------------------------------------------------------------------------
// Time of day.

TEST(TimecodeBits, TimeOfDayFromPTP) {
    // 2026-12-25 00:00:00 UTC is 1798156800 s after 1970 in UTC, 37 s more in TAI.
    constexpr std::int64_t kChristmas = 1798156800 + 37;
    // With default settings the 37 s between TAI and UTC are taken off and local time is UTC, so
    // this instant is exactly midnight.
    ClockTimecode tc = TimecodeFromPTPTime(kChristmas, 0, kTimecodeFormat_25, {});
    ASSERT_TRUE(tc);
    // mFrame counts from the epoch on the clock's own scale and ignores UTC and zone offsets;
    // those only shape mFrameOfDay and the label.
    EXPECT_EQ(tc.mFrame, kChristmas * 25);
    EXPECT_EQ(tc.mFrameOfDay, 0);
    EXPECT_EQ(tc.mWord, [] {
        TimecodeWord w;
        // A word made from a clock carries BGF1, the flag IsClockTimecode looks at.
        w.mBinaryGroupFlags = kBinaryGroupFlag1;
        return w;
    }());
    // 40 ms later at 25 fps is the next frame; 39.999999 ms is not.
    EXPECT_EQ(TimecodeFromPTPTime(kChristmas, 40000000, kTimecodeFormat_25, {}).mFrameOfDay, 1);
    EXPECT_EQ(TimecodeFromPTPTime(kChristmas, 39999999, kTimecodeFormat_25, {}).mFrameOfDay, 0);
    // One hour east: local 01:00:00.
    tc = TimecodeFromPTPTime(kChristmas, 0, kTimecodeFormat_25, {37, 3600, 0});
    EXPECT_EQ(tc.mFields, (HMSF{1, 0, 0, 0, false}));
    // A jam at 06:00 local: midnight is 18 hours after it.
    tc = TimecodeFromPTPTime(kChristmas, 0, kTimecodeFormat_30, {37, 0, 6 * 3600});
    EXPECT_EQ(tc.mFields, (HMSF{18, 0, 0, 0, false}));
    // Just before midnight.
    tc = TimecodeFromPTPTime(kChristmas - 1, 999999999, kTimecodeFormat_25, {});
    // One nanosecond before midnight is still the last frame, so nothing may be rounded up to the
    // next day.
    EXPECT_EQ(tc.mFields, (HMSF{23, 59, 59, 24, false}));

    // 29.97 drop-frame: the frame of day 0 is the first to start at or after midnight (the frame that holds
    // midnight itself started before it, on the day before), and the labels stay within two frames of the
    // time of day all day.
    EXPECT_GT(TimecodeFromPTPTime(kChristmas, 0, kTimecodeFormat_2997Drop, {}).mFrameOfDay, 2589400);
    tc = TimecodeFromPTPTime(kChristmas, 500000000, kTimecodeFormat_2997Drop, {});
    ASSERT_TRUE(tc);
    // Taking the frame of day from the absolute frame gives the frame with label 00:00:00;00. It
    // starts 1001 / 30000 s times its number after the epoch, which the next two checks place at
    // or after midnight, with its predecessor before it.
    const std::int64_t midnightFrame = tc.mFrame - tc.mFrameOfDay;
    EXPECT_GE(static_cast<double>(midnightFrame) * 1001 / 30000, static_cast<double>(kChristmas) - 1e-9);
    EXPECT_LT(static_cast<double>(midnightFrame - 1) * 1001 / 30000, static_cast<double>(kChristmas));
    // Steps of 10 minutes and 1 second visit different seconds throughout the day, at half past
    // the second and so away from its edges.
    for (std::int64_t second = 0; second < 86400; second += 601) {
        const ClockTimecode at = TimecodeFromPTPTime(kChristmas + second, 500000000, kTimecodeFormat_2997Drop, {});
        ASSERT_TRUE(at);
        ASSERT_TRUE(at.mWord.mDropFrame);
        // The label is turned into seconds at the nominal 30 frames, as a reader of the display
        // would take it.
        const double label = at.mFields.mHours * 3600.0 + at.mFields.mMinutes * 60.0 + at.mFields.mSeconds +
                             static_cast<double>(at.mFields.mFrames) / 30.0;
        ASSERT_NEAR(label, static_cast<double>(second) + 0.5, 2.5 / 30) << second;
    }
    // Any rate: 119.88 has a frame and fields but no word.
    tc = TimecodeFromPTPTime(kChristmas + 61, 0, kTimecodeFormat_11988Drop, {});
    EXPECT_TRUE(tc);
    // The missing word has an error of its own: mError stays clear, so the result counts as true
    // although mWord cannot be used. Callers who need the word must look at mWordError too.
    EXPECT_EQ(tc.mWordError, kTimecodeBitsError_RateTooHigh);
    EXPECT_EQ(tc.mFields.mMinutes, 1u);
    // The epoch and before it.
    EXPECT_EQ(TimecodeFromPTPTime(0, 0, kTimecodeFormat_2997Drop, {0, 0, 0}).mFrame, 0);
    // Before the epoch the absolute frame is negative, -1 s × 25 = -25; only the frame of day
    // wraps.
    EXPECT_EQ(TimecodeFromPTPTime(-1, 0, kTimecodeFormat_25, {0, 0, 0}).mFrame, -25);
    // Either answer will do at the end of the range, a refusal or a valid result.
    EXPECT_TRUE(TimecodeFromPTPTime(INT64_MAX, 999999999, kTimecodeFormat_23976, {}).mError == kTimecodeBitsError_ClockValue ||
                TimecodeFromPTPTime(INT64_MAX, 999999999, kTimecodeFormat_23976, {}));
    // Nanoseconds must stay below one full second; the excess is not carried into the seconds.
    EXPECT_EQ(TimecodeFromPTPTime(0, 1000000000, kTimecodeFormat_25, {}).mError, kTimecodeBitsError_ClockValue);
    // A jam time is a second of the day, 0 to 86399, so 86400 is already the next midnight and is
    // refused.
    EXPECT_EQ(TimecodeFromPTPTime(0, 0, kTimecodeFormat_25, {37, 0, 86400}).mError, kTimecodeBitsError_ClockValue);
    EXPECT_EQ(TimecodeFromPTPTime(0, 0, TimecodeFormat{}, {}).mError, kTimecodeBitsError_NoRate);
}
