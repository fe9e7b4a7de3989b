// Timecode: display modes, HMSF with drop-frame counting, and timecode text in every mode.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace kivmediatypes;

namespace {

// The limits of the 64-bit tick count. The extreme-argument tests feed them in as times and as
// rates, and the parsing tests use kMax64 as the largest frame count that text can hold.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
// These constants are ticks per frame, so a larger number means a slower rate. A second is 25 *
// kPAL = 254016000000 ticks. The 29.97 rate is 1001/30000 of that, 8475667200, with no remainder,
// which is why the tests can compare ticks for equality instead of allowing a tolerance.
constexpr std::int64_t kNTSC = 8475667200;
constexpr std::int64_t kNTSCHD = 4237833600;
constexpr std::int64_t kPAL = 10160640000;
constexpr std::int64_t kFilm35 = 10584000000;  // 24 fps
constexpr std::int64_t kMillisecond = 254016000;

// Named modes for the extreme-argument tests. It joins the modes with a rate of their own, those
// that count at the caller's rate and kTimeDisplay_FromFrameRate, which has to be resolved first.
// Those tests append values outside the enumeration to a copy, so a new mode belongs here to be
// covered by them.
constexpr TimeDisplay kAllModes[] = {
    kTimeDisplay_24Timecode,         kTimeDisplay_25Timecode,         kTimeDisplay_2997DropTimecode,
    kTimeDisplay_2997NonDropTimecode, kTimeDisplay_30Timecode,        kTimeDisplay_50Timecode,
    kTimeDisplay_5994DropTimecode,   kTimeDisplay_5994NonDropTimecode, kTimeDisplay_60Timecode,
    kTimeDisplay_Frames,             kTimeDisplay_23976Timecode,      kTimeDisplay_16mmFeetFrames,
    kTimeDisplay_35mmFeetFrames,     kTimeDisplay_48Timecode,         kTimeDisplay_AudioSamples,
    kTimeDisplay_Milliseconds,       kTimeDisplay_FromFrameRate,
};

// The modes with a rate of their own, and that rate.
struct FixedMode { TimeDisplay mode; FrameRate rate; };
// Both 29.97 modes share one rate, as do both 59.94 modes, so a rate alone does not lead back to a
// mode: the drop-frame flag is needed as well. Milliseconds is built from its tick count here, and
// ModesAndTheirRates checks that the library reports the same rate as kFrameRate_Video1000.
constexpr FixedMode kFixedModes[] = {
    {kTimeDisplay_24Timecode, kFrameRate_Film24},          {kTimeDisplay_25Timecode, kFrameRate_VideoPAL},
    {kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC}, {kTimeDisplay_2997NonDropTimecode, kFrameRate_VideoNTSC},
    {kTimeDisplay_30Timecode, kFrameRate_Video30},         {kTimeDisplay_50Timecode, kFrameRate_VideoPAL_HD},
    {kTimeDisplay_5994DropTimecode, kFrameRate_VideoNTSC_HD}, {kTimeDisplay_5994NonDropTimecode, kFrameRate_VideoNTSC_HD},
    {kTimeDisplay_60Timecode, kFrameRate_Video60},         {kTimeDisplay_23976Timecode, kFrameRate_23976},
    {kTimeDisplay_48Timecode, kFrameRate_Film48},          {kTimeDisplay_Milliseconds, FrameRate(kMillisecond)},
};

// Converting to UTF-8 lets the tables hold plain literals and lets a failed comparison print
// readable text.
std::string Text(TickTime inTime, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags = 0) {
    return kivcore::utility::UTF16to8(TimeToTimecode(inTime, inRate, inMode, inFlags)).c_str();
}

// The text comes in as a C string, so it ends at the first NUL. Tests that need an embedded NUL
// call TimecodeToTime directly with a counted string.
TickTime Parse(const char* inText, FrameRate inRate, TimeDisplay inMode, std::uint32_t inFlags = 0) {
    return TimecodeToTime(kivcore::utility::UTF8to16(inText), inRate, inMode, inFlags);
}

// The frame field is 64 bits wide because a frame count puts a whole signed count in it as
// two's-complement bits: -100 frames is stored as 2^64 - 100.
struct Fields {
    std::uint32_t h, m, s;
    std::uint64_t f;
    bool negative;
    friend bool operator==(const Fields&, const Fields&) = default;
};

Fields Split(std::int64_t inTicks, FrameRate inRate, TimeDisplay inMode) {
    // The start values differ from any result the tests expect, so an output that TimeToHMSF
    // leaves unwritten shows up as 99 or as a stray sign instead of passing for zero.
    Fields out{99, 99, 99, 99, true};
    TimeToHMSF(out.h, out.m, out.s, out.f, out.negative, TickTime(inTicks), inRate, inMode);
    return out;
}

// The sign is written after the fields so that a negative zero stays visible: half a frame before
// zero gives "0:0:0:0 negative" in drop-frame, and that differs from "0:0:0:0".
std::string ToString(const Fields& inFields) {
    return std::to_string(inFields.h) + ":" + std::to_string(inFields.m) + ":" + std::to_string(inFields.s) + ":" +
           std::to_string(inFields.f) + (inFields.negative ? " negative" : "");
}

// The inverse of Split for times that lie on a frame and within a day of labels. A time between
// frames comes back moved toward zero, and one beyond the day comes back wrapped.
TickTime Join(const Fields& inFields, FrameRate inRate, TimeDisplay inMode) {
    return HMSFToTime(inFields.h, inFields.m, inFields.s, inFields.f, inFields.negative, inRate, inMode);
}

// The frames of a mode's day of labels (its nominal frames per second): a drop-frame day is 3.6 ms
// per hour short of 24 hours.
std::int64_t FramesPerDay(TimeDisplay inMode, std::int64_t inFps) {
    // An hour at 30 labels a second has 108000 labels. Two are skipped in 54 of its 60 minutes,
    // which leaves 108000 - 108 = 107892 frames. At 59.94 four are skipped, so 216000 - 216 =
    // 215784.
    if (inMode == kTimeDisplay_2997DropTimecode) return 24 * 107892;
    if (inMode == kTimeDisplay_5994DropTimecode) return 24 * 215784;
    // The rate must be the nominal one, 30 for 29.97 and not 29, because labels count whole
    // nominal seconds. Callers get it by dividing a second by the frame length and rounding up.
    return 86400 * inFps;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Display modes.

TEST(TimeDisplay, ModesAndTheirRates) {
    // The check runs both ways, mode to rate and rate to mode. On the way back the drop-frame flag
    // is taken from the mode, to tell apart modes sharing a rate, and the last argument must be
    // true or the millisecond rate would fall back to the default, kTimeDisplay_Frames.
    for (const FixedMode& m : kFixedModes) {
        SCOPED_TRACE(m.mode);
        // The 44100 rate belongs to none of the modes in the table, so a result that merely echoed
        // the caller's rate would fail.
        EXPECT_EQ(GetFrameRateForTimeDisplay(m.mode, kFrameRate_Audio44100), m.rate);
        // Every mode with a rate of its own is the mode chosen for that rate.
        EXPECT_EQ(GetTimeDisplayForFrameRate(m.rate, IsTimeDisplayDropFrame(m.mode), false, kTimeDisplay_Frames, true),
                  m.mode);
    }
    // These modes have no rate of their own and hand back the caller's. The tick count 12345
    // matches no mode's rate, so the result can only come from the argument.
    for (const TimeDisplay mode : {kTimeDisplay_Frames, kTimeDisplay_16mmFeetFrames, kTimeDisplay_35mmFeetFrames,
                                   kTimeDisplay_AudioSamples}) {
        EXPECT_EQ(GetFrameRateForTimeDisplay(mode, FrameRate(12345)), FrameRate(12345));
    }
    // Values around the edges of the mode ranges, and 999 itself, give the zero rate and not the
    // caller's. A mode of 999 therefore has to go through ResolveTimeDisplay before its rate is
    // asked for.
    for (const std::int32_t mode : {999, 0, 99, 114, 199, 202, 998, 1000, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(GetFrameRateForTimeDisplay(static_cast<TimeDisplay>(mode), kFrameRate_VideoPAL), kFrameRate_Zero);
    }
    // Same rate as the table's kMillisecond entry, reached through the named constant, and again
    // unaffected by the caller's 48000.
    EXPECT_EQ(GetFrameRateForTimeDisplay(kTimeDisplay_Milliseconds, kFrameRate_Audio48000), kFrameRate_Video1000);
}

TEST(TimeDisplay, RatesPickTheirModeByExactTicks) {
    // Leaves out the third argument by fixing it to false. The loop below shows on the NTSC rate
    // that its value makes no difference to the choice.
    const auto pick = [](FrameRate r, bool drop, TimeDisplay d, bool ms) {
        return GetTimeDisplayForFrameRate(r, drop, false, d, ms);
    };
    // The third and the last argument flip together. For the NTSC rate neither may change the
    // result, which depends on the drop-frame flag alone.
    for (const bool ignored : {false, true}) {
        EXPECT_EQ(GetTimeDisplayForFrameRate(kFrameRate_VideoNTSC, true, ignored, kTimeDisplay_Frames, ignored),
                  kTimeDisplay_2997DropTimecode);
        EXPECT_EQ(GetTimeDisplayForFrameRate(kFrameRate_VideoNTSC, false, ignored, kTimeDisplay_Frames, ignored),
                  kTimeDisplay_2997NonDropTimecode);
    }
    EXPECT_EQ(pick(kFrameRate_VideoNTSC_HD, true, kTimeDisplay_Frames, false), kTimeDisplay_5994DropTimecode);
    EXPECT_EQ(pick(kFrameRate_VideoNTSC_HD, false, kTimeDisplay_Frames, false), kTimeDisplay_5994NonDropTimecode);
    // The drop-frame flag matters just where a rate has a drop-frame mode. At a true 30 fps it is
    // ignored.
    EXPECT_EQ(pick(kFrameRate_Video30, true, kTimeDisplay_Frames, false), kTimeDisplay_30Timecode);
    // The 1000 fps rate counts as milliseconds if the last argument allows it. Otherwise it has no
    // mode and the default comes back.
    EXPECT_EQ(pick(kFrameRate_Video1000, true, kTimeDisplay_Frames, false), kTimeDisplay_Frames);
    EXPECT_EQ(pick(kFrameRate_Video1000, true, kTimeDisplay_Frames, true), kTimeDisplay_Milliseconds);
    // The audio rates that select sample counting. 8000 and 11025 are not among them: they are in
    // the next list, which falls back to the default.
    for (const FrameRate r : {kFrameRate_Audio22050, kFrameRate_Audio32000, kFrameRate_Audio44100, kFrameRate_Audio48000,
                              kFrameRate_Audio88200, kFrameRate_Audio96000, kFrameRate_Audio192000}) {
        EXPECT_EQ(pick(r, true, kTimeDisplay_Frames, true), kTimeDisplay_AudioSamples);
    }
    // No rate maps to the 35 mm mode, so getting it back proves that the default was used. The
    // match is on exact ticks, so one tick either side of kPAL is already unknown, and a negative
    // rate is not read by its magnitude.
    for (const FrameRate r : {kFrameRate_Audio8000, kFrameRate_Audio11025, kFrameRate_Video10, kFrameRate_Video12,
                              kFrameRate_Video12_5, kFrameRate_Video15, kFrameRate_Video100, kFrameRate_Zero, FrameRate(0),
                              FrameRate(kPAL + 1), FrameRate(kPAL - 1), FrameRate(-kPAL), FrameRate(kMin64)}) {
        EXPECT_EQ(pick(r, true, kTimeDisplay_35mmFeetFrames, true), kTimeDisplay_35mmFeetFrames);
    }
}

TEST(TimeDisplay, ResolvedModeIsTheOneTheTextFunctionsUse) {
    struct Case { FrameRate rate; TimeDisplay resolved; };
    // Rates without a mode of their own, such as 12.5 fps or kPAL + 1, resolve to 29.97
    // drop-frame. So does 1000 fps: resolving does not pick the millisecond mode, even though
    // GetTimeDisplayForFrameRate can do so on request.
    const Case cases[] = {
        {kFrameRate_VideoPAL, kTimeDisplay_25Timecode},        {kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode},
        {kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode}, {kFrameRate_23976, kTimeDisplay_23976Timecode},
        {kFrameRate_Audio48000, kTimeDisplay_AudioSamples},    {kFrameRate_Video1000, kTimeDisplay_2997DropTimecode},
        {kFrameRate_Video12_5, kTimeDisplay_2997DropTimecode}, {FrameRate(kPAL + 1), kTimeDisplay_2997DropTimecode},
    };
    // An hour, two seconds and eleven frames at 25 fps (90061 = 3602 * 25 + 11), so that the texts
    // compared below have more than zeros in them.
    const TickTime time(kPAL * 90061);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate.GetTicksPerFrame());
        EXPECT_EQ(ResolveTimeDisplay(kTimeDisplay_FromFrameRate, c.rate), c.resolved);
        EXPECT_EQ(TimeToTimecode(time, c.rate, kTimeDisplay_FromFrameRate, 0), TimeToTimecode(time, c.rate, c.resolved, 0));
        // Every other value is its own resolution, members or not.
        for (const std::int32_t mode : {100, 102, 113, 200, 201, 0, 998, 1000}) {
            EXPECT_EQ(ResolveTimeDisplay(static_cast<TimeDisplay>(mode), c.rate), static_cast<TimeDisplay>(mode));
        }
    }
    // Keeps ResolveTimeDisplay usable in constant expressions: a change that takes this away stops
    // the build here.
    static_assert(ResolveTimeDisplay(kTimeDisplay_FromFrameRate, kFrameRate_Film24) == kTimeDisplay_24Timecode);
}

TEST(TimeDisplay, Predicates) {
    // The mode is kept as a plain integer so that rows can hold values outside the enumeration.
    // They are cast just before the calls.
    struct Row { std::int32_t mode; bool applicable, drop, hmsf, hmsfWithFrames, audio; };
    // The second argument of IsHMSFTimeDisplay changes the result in the row for 109 and in no
    // other. Values that are no mode count as HMSF, since the predicate works by excluding 109,
    // 111, 112 and 999. The row 102 - 256 lies a multiple of 256 away from 102, so a bit test that
    // shifts by the distance from 102 without a range check could take it for 102 itself.
    const Row rows[] = {
        {100, false, false, true, true, false},  {101, false, false, true, true, false},
        {102, true, true, true, true, false},    {103, true, false, true, true, false},
        {104, false, false, true, true, false},  {105, false, false, true, true, false},
        {106, true, true, true, true, false},    {107, true, false, true, true, false},
        {108, false, false, true, true, false},  {109, false, false, false, true, false},
        {110, false, false, true, true, false},  {111, false, false, false, false, false},
        {112, false, false, false, false, false}, {113, false, false, true, true, false},
        {200, false, false, true, true, true},   {201, false, false, true, true, true},
        {999, false, false, false, false, false},
        // Outside the enumeration: the bit tests fail below 102 and past 107.
        {101 - 4, false, false, true, true, false}, {110 + 4, false, false, true, true, false},
        {102 + 8, false, false, true, true, false}, {102 - 256, false, false, true, true, false},
        {std::numeric_limits<std::int32_t>::min(), false, false, true, true, false},
        {std::numeric_limits<std::int32_t>::max(), false, false, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        const auto mode = static_cast<TimeDisplay>(r.mode);
        EXPECT_EQ(IsDropFrameApplicableForTimeDisplay(mode), r.applicable);
        EXPECT_EQ(IsTimeDisplayDropFrame(mode), r.drop);
        EXPECT_EQ(IsHMSFTimeDisplay(mode, false), r.hmsf);
        EXPECT_EQ(IsHMSFTimeDisplay(mode, true), r.hmsfWithFrames);
        EXPECT_EQ(IsTimeDisplayFormatAudio(mode), r.audio);
    }
}

// ---------------------------------------------------------------------------------------------------
// HMSF.

// Frames around the minute and ten-minute points, with their drop-frame and non-drop-frame labels.
TEST(HMSF, DropFrameLabelsAtMinuteBoundaries) {
    // One frame number with the label it must carry in each way of counting. Each row is checked
    // from frame to label and back.
    struct Row { std::int64_t frame; Fields drop, nonDrop; };
    // The first minute of every ten has 1800 frames and the other nine have 1798, so ten minutes
    // are 1800 + 9 * 1798 = 17982 frames. Frame 1799 is 00;00;59;29 and the next is 00;01;00;02,
    // while frame 17982 lands on 00;10;00;00 with nothing skipped. Non-drop counting divides by 30
    // throughout: 17982 = 599 * 30 + 12, which is 9:59:12. The last row shows that a negative time
    // has the label of its magnitude.
    const Row at2997[] = {
        {0, {0, 0, 0, 0, false}, {0, 0, 0, 0, false}},
        {1799, {0, 0, 59, 29, false}, {0, 0, 59, 29, false}},
        {1800, {0, 1, 0, 2, false}, {0, 1, 0, 0, false}},
        {1801, {0, 1, 0, 3, false}, {0, 1, 0, 1, false}},
        {3597, {0, 1, 59, 29, false}, {0, 1, 59, 27, false}},
        {3598, {0, 2, 0, 2, false}, {0, 1, 59, 28, false}},
        {17981, {0, 9, 59, 29, false}, {0, 9, 59, 11, false}},
        {17982, {0, 10, 0, 0, false}, {0, 9, 59, 12, false}},
        {17983, {0, 10, 0, 1, false}, {0, 9, 59, 13, false}},
        {19781, {0, 10, 59, 29, false}, {0, 10, 59, 11, false}},
        {19782, {0, 11, 0, 2, false}, {0, 10, 59, 12, false}},
        {107891, {0, 59, 59, 29, false}, {0, 59, 56, 11, false}},
        {107892, {1, 0, 0, 0, false}, {0, 59, 56, 12, false}},
        {109692, {1, 1, 0, 2, false}, {1, 0, 56, 12, false}},
        {1294704, {12, 0, 0, 0, false}, {11, 59, 16, 24, false}},
        {-1800, {0, 1, 0, 2, true}, {0, 1, 0, 0, true}},
    };
    // The same pattern with four labels skipped: a dropped minute has 3596 frames, so the second
    // minute starts at 3600, the third at 7196, and ten minutes are 3600 + 9 * 3596 = 35964.
    const Row at5994[] = {
        {3599, {0, 0, 59, 59, false}, {0, 0, 59, 59, false}},
        {3600, {0, 1, 0, 4, false}, {0, 1, 0, 0, false}},
        {7195, {0, 1, 59, 59, false}, {0, 1, 59, 55, false}},
        {7196, {0, 2, 0, 4, false}, {0, 1, 59, 56, false}},
        {35963, {0, 9, 59, 59, false}, {0, 9, 59, 23, false}},
        {35964, {0, 10, 0, 0, false}, {0, 9, 59, 24, false}},
        {215784, {1, 0, 0, 0, false}, {0, 59, 56, 24, false}},
    };
    // Pointer pairs let one loop run over two arrays of different lengths. They point into the
    // arrays above, which must stay in scope for the loop.
    const struct { const Row* begin; const Row* end; FrameRate rate; TimeDisplay drop, nonDrop; } tables[] = {
        {std::begin(at2997), std::end(at2997), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode,
         kTimeDisplay_2997NonDropTimecode},
        {std::begin(at5994), std::end(at5994), kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode,
         kTimeDisplay_5994NonDropTimecode},
    };
    for (const auto& table : tables) {
        for (const Row* r = table.begin; r != table.end; ++r) {
            SCOPED_TRACE("frame " + std::to_string(r->frame) + " at " + std::to_string(table.drop));
            // Whole multiples of the frame length, so that joining the label has to give back
            // exactly these ticks.
            const std::int64_t ticks = r->frame * table.rate.GetTicksPerFrame();
            EXPECT_EQ(ToString(Split(ticks, table.rate, table.drop)), ToString(r->drop));
            EXPECT_EQ(ToString(Split(ticks, table.rate, table.nonDrop)), ToString(r->nonDrop));
            // The way back matters as much as the label: a skip added when splitting has to be
            // removed when joining, at the same minutes.
            EXPECT_EQ(Join(r->drop, table.rate, table.drop).GetTicks(), ticks);
            EXPECT_EQ(Join(r->nonDrop, table.rate, table.nonDrop).GetTicks(), ticks);
            // The caller's rate does not matter to a mode with a rate of its own.
            EXPECT_EQ(Split(ticks, kFrameRate_Audio8000, table.drop), r->drop);
            EXPECT_EQ(Join(r->drop, kFrameRate_Audio8000, table.drop).GetTicks(), ticks);
        }
    }
}

// Labels that drop-frame counting skips name the frames just before the minute's first frame; label 00
// names the first frame itself.
TEST(HMSF, SkippedLabelsOfADroppedMinute) {
    // Hours and seconds stay at zero because labels are skipped in the first second of a minute
    // and nowhere else. The division is exact, since the joined time is a whole number of frames.
    const auto frame = [](std::uint64_t f, TimeDisplay mode, FrameRate rate, std::uint32_t minute = 1) {
        return HMSFToTime(0, minute, 0, f, false, rate, mode).GetTicks() / rate.GetTicksPerFrame();
    };
    // In a dropped minute label f stands for the minute's first frame plus f - 2, so 01 gives 1800
    // - 1 = 1799 and 02 gives 1800. Label 00 is the exception: by that sum it would be 1798, but
    // it names frame 1800 as 02 does.
    EXPECT_EQ(frame(0, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC), 1800);
    EXPECT_EQ(frame(1, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC), 1799);
    EXPECT_EQ(frame(2, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC), 1800);
    // Minute 11 is dropped as well. It begins at 17982 + 1800 = 19782, and the skipped label 01
    // falls one frame before that.
    EXPECT_EQ(frame(0, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC, 11), 19782);
    EXPECT_EQ(frame(1, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC, 11), 19781);
    EXPECT_EQ(frame(1, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC, 10), 17983);  // not dropped
    // Four labels are skipped here, so label f gives 3600 + f - 4: label 1 is 3597 and label 3 is
    // 3599. Label 0 names 3600 again, which makes the list go down before it rises.
    const std::int64_t expected5994[] = {3600, 3597, 3598, 3599, 3600, 3601};
    for (std::uint64_t f = 0; f < 6; ++f) {
        EXPECT_EQ(frame(f, kTimeDisplay_5994DropTimecode, kFrameRate_VideoNTSC_HD), expected5994[f]);
    }
}

// The text readers of the drop-frame modes (each with its counts known at compile time) and of their
// formats join every label near a minute's start, skipped ones included, as HMSFToTime does.
TEST(HMSF, TextReadersJoinLabelsAsHMSFToTime) {
    // A mode is read together with a rate, a format without one. Both readers have to agree with
    // HMSFToTime for the same kind of timecode.
    const struct { TimeDisplay mode; FrameRate rate; TimecodeFormat format; } cases[] = {
        {kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC, kTimecodeFormat_2997Drop},
        {kTimeDisplay_5994DropTimecode, kFrameRate_VideoNTSC_HD, kTimecodeFormat_5994Drop},
    };
    // Two digits with a leading zero, 9 becoming "09". It holds for values below 100, since a
    // larger one would give a first character that is no digit.
    const auto two = [](std::uint64_t v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Minutes 0 and 10 skip no labels, while 1, 9, 11 and 59 do. Seconds 1 and 59 make sure
        // that the special treatment stays within second 0.
        for (const std::uint32_t minute : {0u, 1u, 9u, 10u, 11u, 59u}) {
            for (const std::uint32_t second : {0u, 1u, 59u}) {
                // Six labels cover the four that are skipped at 59.94 and the two after them. At
                // 29.97 they cover the two skipped ones and four more.
                for (std::uint64_t f = 0; f < 6; ++f) {
                    const std::string text = "01:" + two(minute) + ":" + two(second) + ";" + two(f);
                    // The hour is 1 and not 0 so that the frames of a whole hour enter the sum
                    // too.
                    const TickTime joined = HMSFToTime(1, minute, second, f, false, c.rate, c.mode);
                    // This passes narrow text straight to the reader, while Parse converts to
                    // UTF-16 first, so the two kinds of text input are both covered by the tests.
                    EXPECT_EQ(TimecodeToTime(std::string_view(text), c.rate, c.mode, 0), joined) << text;
                    EXPECT_EQ(TimecodeToTime(std::string_view(text), c.format, 0), joined) << text;
                }
            }
        }
    }
}

// Every frame of a whole day, and of the hour before zero, survives TimeToHMSF then HMSFToTime in the
// four NTSC-family modes. Drop-frame labels also step forward one label at a time and never name a dropped
// label.
TEST(HMSF, EveryFrameOfADayRoundTripsInTheNTSCModes) {
    // The nominal rate and the number of labels skipped per dropped minute. Zero skipped makes the
    // non-drop modes pass through the same checks.
    const struct { FrameRate rate; TimeDisplay mode; std::uint64_t fps, dropped; } cases[] = {
        {kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 30, 2},
        {kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, 30, 0},
        {kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 60, 4},
        {kFrameRate_VideoNTSC_HD, kTimeDisplay_5994NonDropTimecode, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::int64_t frameTicks = c.rate.GetTicksPerFrame();
        const std::int64_t framesPerDay = FramesPerDay(c.mode, static_cast<std::int64_t>(c.fps));
        // Results are counted and checked once after the loop. A day at 59.94 non-drop has 5184000
        // frames, and an expectation per frame could print that many failures.
        std::int64_t mismatches = 0, badLabels = 0;
        std::uint64_t previous = 0;
        // Starts one hour of labels before zero: the day is a multiple of 24, so the division is
        // exact, 107892 frames in 29.97 drop-frame.
        for (std::int64_t frame = -framesPerDay / 24; frame < framesPerDay; ++frame) {
            const std::int64_t ticks = frame * frameTicks;
            std::uint32_t h, m, s;
            std::uint64_t f;
            bool negative;
            TimeToHMSF(h, m, s, f, negative, TickTime(ticks), c.rate, c.mode);
            mismatches += HMSFToTime(h, m, s, f, negative, c.rate, c.mode).GetTicks() != ticks;
            // Before zero the fields hold a magnitude that shrinks as the frame number rises, so
            // the forward-step checks below do not apply. The round trip above has already been
            // checked for these frames.
            if (frame < 0) continue;
            // The label as a plain count at the nominal rate, skipped labels included: 00;01;00;02
            // is 60 * 30 + 2 = 1802, although it names frame 1800.
            const std::uint64_t label = ((h * 60ull + m) * 60 + s) * c.fps + f;
            // The labels that must not appear: the first two or four of second 0 in a minute that
            // is not a multiple of ten. With nothing skipped, f < 0 is false for an unsigned field
            // and the test never fires.
            const bool droppedLabel = s == 0 && f < c.dropped && m % 10 != 0;
            // Frame 0 has no label before it. A label that went backwards would wrap this unsigned
            // difference to a huge number, which the next check rejects.
            const std::uint64_t step = frame == 0 ? 0 : label - previous;
            // Neighbouring labels differ by 1, or by 1 plus the skipped ones at a dropped minute:
            // from 1799 to 1802 is a step of 3. In the non-drop modes both allowed steps are 1.
            badLabels += negative || droppedLabel || h > 23 || m > 59 || s > 59 || f >= c.fps ||
                         (frame != 0 && step != 1 && step != 1 + c.dropped);
            previous = label;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(badLabels, 0);
        // The day ends exactly where the labels wrap.
        EXPECT_EQ(ToString(Split(framesPerDay * frameTicks, c.rate, c.mode)), "0:0:0:0");
    }
}

// Every frame of an hour, and every 991st frame of a day, at the mode's own rate.
TEST(HMSF, FixedRateModesRoundTripAtTheirOwnRates) {
    for (const FixedMode& m : kFixedModes) {
        SCOPED_TRACE(m.mode);
        const std::int64_t t = m.rate.GetTicksPerFrame();
        // Rounding up gives the nominal rate: 29.97 becomes 30 and 23.976 becomes 24, while an
        // exact 25 stays 25.
        const std::int64_t fps = (kTicksPerSecond + t - 1) / t;
        std::int64_t mismatches = 0;
        // The caller's rate given here is an audio rate unrelated to the mode, so counting frames
        // by it instead of by the mode's own rate would break the round trip.
        const auto check = [&](std::int64_t frame) {
            std::uint32_t h, mi, s;
            std::uint64_t f;
            bool negative;
            TimeToHMSF(h, mi, s, f, negative, TickTime(frame * t), kFrameRate_Audio44100, m.mode);
            mismatches += HMSFToTime(h, mi, s, f, negative, kFrameRate_Audio44100, m.mode).GetTicks() != frame * t;
        };
        for (std::int64_t frame = -3600 * fps; frame < 3600 * fps; ++frame) check(frame);
        // The step 991 shares no factor with the nominal rates in the table, so the samples do not
        // keep landing on the same frame field of a second.
        for (std::int64_t frame = 0; frame < FramesPerDay(m.mode, fps); frame += 991) check(frame);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(HMSF, FieldsCarryAndHoursWrap) {
    // Returns the joined time as a frame number of the given rate, so that the expectations can be
    // written as label arithmetic.
    const auto frames = [](Fields f, TimeDisplay mode, FrameRate rate) {
        return Join(f, rate, mode).GetTicks() / rate.GetTicksPerFrame();
    };
    // 30 frames at 29.97 carry to the next second, which in drop-frame is the label 00;01;00;00.
    EXPECT_EQ(frames({0, 0, 59, 30, false}, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC), 1800);
    EXPECT_EQ(frames({0, 0, 59, 30, false}, kTimeDisplay_2997NonDropTimecode, kFrameRate_VideoNTSC), 1800);
    // At 30 fps 30 frames are not carried and come to the same frame.
    EXPECT_EQ(frames({0, 0, 59, 30, false}, kTimeDisplay_30Timecode, kFrameRate_Video30), 1800);
    // A frame field above the rate is accepted and not clipped: 99 frames at 25 fps are 3 seconds
    // and 24 frames, which is frame 99 again.
    EXPECT_EQ(frames({0, 0, 0, 99, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL), 99);
    // At 23.976 the carry is by 24, so 48 frames are two full seconds of labels and still frame
    // 48.
    EXPECT_EQ(frames({0, 0, 0, 48, false}, kTimeDisplay_23976Timecode, kFrameRate_23976), 48);
    // Hours wrap at 24: 25 hours come back as one hour, 3600 * 25 = 90000 frames.
    EXPECT_EQ(frames({25, 0, 0, 0, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL), 90000);
    EXPECT_EQ(frames({0, 0, 7205, 0, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL), 7205 * 25);
    EXPECT_EQ(frames({0, 125, 0, 0, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL), 125 * 60 * 25);
    // In drop-frame the frame field carries as labels, not as elapsed frames: 90000 / 30 is 3000
    // seconds, the label 00;50;00;00, which names frame 5 * 17982 = 89910 and not 90000.
    EXPECT_EQ(frames({0, 0, 0, 90000, false}, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC),
              frames({0, 50, 0, 0, false}, kTimeDisplay_2997DropTimecode, kFrameRate_VideoNTSC));
    // Carries of fields far beyond a day stay exact: the frames of 10^15 seconds wrap to their day.
    const std::uint64_t many = 1000000000000000ull * 25 + 7;
    // 10^15 seconds leave 6400 after whole days, so the expected frame is 6400 * 25 + 7 = 160007.
    // The frame field has to be divided in 64 bits to get there.
    EXPECT_EQ(frames({0, 0, 0, many, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL),
              (1000000000000000ll % 86400) * 25 + 7);
    // All three fields at the top of 32 bits. The hours alone exceed 32 bits once turned into
    // seconds, so the sum must be widened before it is wrapped to a day.
    EXPECT_EQ(frames({4294967295u, 4294967295u, 4294967295u, 0, false}, kTimeDisplay_25Timecode, kFrameRate_VideoPAL),
              ((4294967295ll * 3600 + 4294967295ll * 60 + 4294967295ll) % 86400) * 25);
    // A time of 25 hours shows as 01.
    EXPECT_EQ(ToString(Split(25 * 3600 * kTicksPerSecond, kFrameRate_VideoPAL, kTimeDisplay_25Timecode)), "1:0:0:0");
}

// Frames carry by the rate of the mode, also when the caller's rate is another one.
TEST(HMSF, FramesCarryByTheModesRate) {
    // Carrying by the caller's 25 would turn 29 frames into 1 second and 4 frames, which is frame
    // 34 at 30 fps. The mode's own rate keeps it at 29.
    EXPECT_EQ(HMSFToTime(0, 0, 0, 29, false, kFrameRate_VideoPAL, kTimeDisplay_30Timecode).GetTicks(),
              29 * kFrameRate_Video30.GetTicksPerFrame());
    EXPECT_EQ(HMSFToTime(0, 0, 1, 500, false, kFrameRate_VideoPAL, kTimeDisplay_Milliseconds).GetTicks(),
              1500 * kMillisecond);
    // 1500 milliseconds carry one second and leave 500, reaching the same time as the 1 second and
    // 500 given above.
    EXPECT_EQ(HMSFToTime(0, 0, 0, 1500, false, kFrameRate_VideoNTSC, kTimeDisplay_Milliseconds).GetTicks(),
              1500 * kMillisecond);
    // Caller's-rate modes carry by the caller's rate.
    EXPECT_EQ(HMSFToTime(0, 0, 0, 48005, false, kFrameRate_Audio48000, kTimeDisplay_AudioSamples).GetTicks(),
              48005 * kFrameRate_Audio48000.GetTicksPerFrame());
}

// A frame count keeps every frame: no carry by a nominal rate that would lose frames at 29.97.
TEST(HMSF, FrameCountsKeepEveryFrame) {
    // At 29.97 a frame count must come back as exactly that many frame lengths, with no detour
    // over seconds.
    EXPECT_EQ(HMSFToTime(0, 0, 0, 100, false, kFrameRate_VideoNTSC, kTimeDisplay_Frames).GetTicks(), 100 * kNTSC);
    EXPECT_EQ(HMSFToTime(0, 0, 0, 100, true, kFrameRate_VideoPAL, kTimeDisplay_Frames).GetTicks(), -100 * kPAL);
    // Seconds given in a frame-count mode still count, at the caller's rate: 2 * 25 + 10 = 60
    // frames.
    EXPECT_EQ(HMSFToTime(0, 0, 2, 10, false, kFrameRate_VideoPAL, kTimeDisplay_Frames).GetTicks(), 60 * kPAL);
    // The frame count is held as its two's-complement bits.
    EXPECT_EQ(Split(-100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames).f, static_cast<std::uint64_t>(-100));
    // One tick above -100 frames the count is cut toward zero to -99. It is not rounded down, and
    // the sign flag is set.
    EXPECT_EQ(ToString(Split(-100 * kPAL + 1, kFrameRate_VideoPAL, kTimeDisplay_Frames)),
              "0:0:0:" + std::to_string(static_cast<std::uint64_t>(-99)) + " negative");
}

TEST(HMSF, SignsOfSmallNegativeTimes) {
    // The fields hold the magnitude and the sign is separate, so one frame before zero is frame 1
    // with the flag set, not the last frame of the day before.
    EXPECT_EQ(ToString(Split(-kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode)), "0:0:0:1 negative");
    // Less than a frame before zero: no sign where frames are counted at a whole rate, a sign in
    // drop-frame and frame counts.
    EXPECT_EQ(ToString(Split(-kPAL / 2, kFrameRate_VideoPAL, kTimeDisplay_25Timecode)), "0:0:0:0");
    EXPECT_EQ(ToString(Split(-kNTSC / 2, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode)), "0:0:0:0 negative");
    EXPECT_EQ(ToString(Split(-kPAL / 2, kFrameRate_VideoPAL, kTimeDisplay_Frames)), "0:0:0:0 negative");
    // A mode with its own rate needs nothing from the caller, so even the zero rate works:
    // 1:02:03:04 is 3723 * 25 + 4 = 93079 frames, negated.
    EXPECT_EQ(HMSFToTime(1, 2, 3, 4, true, kFrameRate_Zero, kTimeDisplay_25Timecode).GetTicks(),
              -(((1 * 60 + 2) * 60 + 3) * 25 + 4) * kPAL);
}

// In the last check 100 frames at 29.97 split as 3 * 29 + 13: a mode that uses the caller's rate
// counts its whole frames per second, 29, where the fixed 29.97 modes count 30 labels.
TEST(HMSF, MillisecondsAndAudioSamples) {
    const std::int64_t t = 61 * kTicksPerSecond + 5 * kMillisecond;
    // The millisecond mode has to ignore the caller's rate altogether, even one that no frame
    // could be counted with.
    for (const FrameRate r : {kFrameRate_VideoPAL, kFrameRate_Zero, FrameRate(0), FrameRate(-1)}) {
        EXPECT_EQ(ToString(Split(t, r, kTimeDisplay_Milliseconds)), "0:1:1:5");
    }
    // 5292000 ticks are one sample at 48000, and 23040000 in the next check are one at 11025, so
    // the last field is simply the factor in front.
    EXPECT_EQ(ToString(Split(61 * kTicksPerSecond + 5 * 5292000, kFrameRate_Audio48000, kTimeDisplay_AudioSamples)),
              "0:1:1:5");
    EXPECT_EQ(ToString(Split(3 * kTicksPerSecond + 7 * 23040000, kFrameRate_Audio11025, kTimeDisplay_AudioSamples)),
              "0:0:3:7");
    // Feet+frames and audio samples split at the caller's rate counted at its whole frames per second.
    EXPECT_EQ(ToString(Split(100 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_35mmFeetFrames)), "0:0:3:13");
}

// No rate, a rate slower than 1 fps, an unknown mode: zero fields.
TEST(HMSF, ModesWithoutAUsableRateGiveZeroFields) {
    // A frame one tick longer than a second leaves zero whole frames per second. Like a zero or
    // negative rate, that must give zero fields and not reach a division.
    for (const FrameRate r : {kFrameRate_Zero, FrameRate(0), FrameRate(-kPAL), FrameRate(kTicksPerSecond + 1)}) {
        EXPECT_EQ(ToString(Split(kTicksPerSecond * 100, r, kTimeDisplay_AudioSamples)), "0:0:0:0");
        // The sign is still reported when no fields can be worked out.
        EXPECT_EQ(ToString(Split(-kTicksPerSecond * 100, r, kTimeDisplay_16mmFeetFrames)), "0:0:0:0 negative");
    }
    // The slowest rate that still counts is exactly one frame per second.
    EXPECT_EQ(ToString(Split(kTicksPerSecond, FrameRate(kTicksPerSecond), kTimeDisplay_AudioSamples)), "0:0:1:0");
    // An unknown mode gives zero fields even though the caller's rate is a usable 25 fps.
    for (const std::int32_t mode : {999, 0, 150, -1}) {
        EXPECT_EQ(ToString(Split(kTicksPerSecond * 100, kFrameRate_VideoPAL, static_cast<TimeDisplay>(mode))), "0:0:0:0");
    }
}

// Every function gives a value for every argument; the split fields stay in range.
TEST(HMSF, ExtremeArgumentsGiveValues) {
    // The ends of the tick range and the library's own special values, along with the neighbours
    // of zero where truncation and signs change.
    const std::int64_t times[] = {kMin64, kMin64 + 1, kTime_Invalid.GetTicks(), kTime_Min.GetTicks(), -1, 0, 1,
                                  kTime_Max.GetTicks(), kMax64};
    // Includes backward and zero rates, the two sides of one frame per second, and values next to
    // the 64-bit limits, where rounding up a division or negating could overflow.
    const std::int64_t rates[] = {kMin64, -kNTSC, -1, 0, 1, 2, kTicksPerSecond, kTicksPerSecond + 1, kNTSC, kMax64 - 1, kMax64};
    std::vector<TimeDisplay> modes(std::begin(kAllModes), std::end(kAllModes));
    for (const std::int32_t m : {0, 99, 114, 150, 199, 202, 998, 1000, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()}) {
        modes.push_back(static_cast<TimeDisplay>(m));
    }
    std::int64_t outOfRange = 0, badJoins = 0;
    for (const std::int64_t t : times) {
        for (const std::int64_t r : rates) {
            for (const TimeDisplay mode : modes) {
                const Fields f = Split(t, FrameRate(r), mode);
                // The range of the frame field is not checked here because it depends on the rate,
                // which may be unusable in these combinations.
                if (mode != kTimeDisplay_Frames) outOfRange += f.h > 23 || f.m > 59 || f.s > 59;
                // Three joins: the fields just split, all fields at their maximum with a sign, and
                // a frame field with nothing but its top bit set, which is the smallest value if
                // read as signed.
                const TickTime joins[] = {Join(f, FrameRate(r), mode),
                                          Join({4294967295u, 4294967295u, 4294967295u, ~0ull, true}, FrameRate(r), mode),
                                          Join({0, 0, 0, 1ull << 63, false}, FrameRate(r), mode)};
                // In a mode with a rate of its own every join is whole frames of the mode within a day
                // of its labels, and a time within that day comes back moved toward zero onto its frame.
                // In the other modes (the caller's rate, values that are no mode) these joins only show
                // that extreme fields give a value without undefined behaviour, which the sanitizer runs
                // check.
                const auto fixed = std::find_if(std::begin(kFixedModes), std::end(kFixedModes),
                                                [&](const FixedMode& m) { return m.mode == mode; });
                // The checks below need a frame length that does not depend on the caller's rate,
                // so they are left to the modes in the table.
                if (fixed == std::end(kFixedModes)) continue;
                const std::int64_t frame = fixed->rate.GetTicksPerFrame();
                // One day of labels in ticks. The inner division rounds up to the nominal rate, as
                // in the round-trip tests.
                const std::int64_t day = FramesPerDay(mode, (kTicksPerSecond + frame - 1) / frame) * frame;
                for (const TickTime joined : joins) {
                    // Both bounds are strict because a full day wraps to zero and so cannot come
                    // out of a join.
                    badJoins += joined.GetTicks() % frame != 0 || joined.GetTicks() <= -day || joined.GetTicks() >= day;
                }
                // Integer division cuts toward zero, so a time of -1 tick is expected back as 0
                // and not as one frame before zero.
                if (t > -day && t < day) badJoins += joins[0] != TickTime(t / frame * frame);
            }
        }
    }
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(badJoins, 0);
}

// ---------------------------------------------------------------------------------------------------
// Timecode text.

TEST(Timecode, FormsOfEachMode) {
    // The flags combine by or, and the cases below include pairs of them. A frame count and
    // feet+frames show the same text with kNoHours | kTrim as they would without, having no hours
    // to leave out.
    constexpr std::uint32_t kNoHours = kTimecodeFlag_NoHours, kTrim = kTimecodeFlag_TrimLeadingZeros,
                            kSign = kTimecodeFlag_ShowSign, kOffset = kTimecodeFlag_OneFrameOffset;
    // Trimming keeps one digit of seconds, so zero is "0:00", and 65 * 25 + 3 frames are
    // "1:05:03". Leaving out the hours discards them: an hour and a frame show as "00:00:01". The
    // last field is padded by the rate: five digits at 48000, four at 8000, one at 10 fps. Feet
    // divide the count by 16 or 40: 17 = 16 + 1 is "1+01" in 35 mm, 45 = 40 + 5 is "1+05" in 16
    // mm. The offset shows one frame less, so frame 100 reads "99".
    const struct { std::int64_t ticks; FrameRate rate; TimeDisplay mode; std::uint32_t flags; const char* text; } cases[] = {
        {0, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, "00:00:00:00"},
        {0, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kNoHours, "00:00:00"},
        {0, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim, "0:00"},
        {0, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kSign, "00:00:00:00"},
        {kTicksPerSecond, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim, "1:00"},
        {(65 * 25 + 3) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim, "1:05:03"},
        {(65 * 25 + 3) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim | kNoHours, "1:05:03"},
        {(3600 * 25 + 1) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim, "1:00:00:01"},
        {(3600 * 25 + 1) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kNoHours, "00:00:01"},
        {(3600 * 25 + 1) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kSign, "+01:00:00:01"},
        {(3723 * 25 + 4) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, "01:02:03:04"},
        {(36000 * 25) * kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTrim, "10:00:00:00"},
        // Negative times: 23 minus the hours without a sign, the magnitude with one.
        {-kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, "23:00:00:01"},
        {-kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kSign, "-00:00:00:01"},
        {-3600 * kTicksPerSecond, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, "22:00:00:00"},
        {-3600 * kTicksPerSecond, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kSign, "-01:00:00:00"},
        {-kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kNoHours, "00:00:01"},
        {-kPAL / 2, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kSign, "-00:00:00:00"},
        {-kPAL / 2, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, "00:00:00:00"},
        // Drop-frame: semicolons throughout.
        {1800 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, "00;01;00;02"},
        {1800 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kTrim, "1;00;02"},
        {-1800 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kSign, "-00;01;00;02"},
        {-kNTSC / 2, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, "23;00;00;00"},
        {1800 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, 0, "00:01:00:00"},
        {3600 * kNTSCHD, kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 0, "00;01;00;04"},
        {3600 * kNTSCHD, kFrameRate_VideoNTSC_HD, kTimeDisplay_5994NonDropTimecode, 0, "00:01:00:00"},
        {47 * 10594584000, kFrameRate_23976, kTimeDisplay_23976Timecode, 0, "00:00:01:23"},
        {97 * 5292000000, kFrameRate_Film48, kTimeDisplay_48Timecode, 0, "00:00:02:01"},
        // The caller's rate does not change a mode with a rate of its own.
        {1800 * kNTSC, kFrameRate_Audio48000, kTimeDisplay_2997DropTimecode, 0, "00;01;00;02"},
        // Audio samples and milliseconds.
        {61 * kTicksPerSecond + 5 * 5292000, kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, "00:01:01:00005"},
        {20 * 1323000, kFrameRate_Audio192000, kTimeDisplay_AudioSamples, 0, "00:00:00:20"},
        {7 * 31752000, kFrameRate_Audio8000, kTimeDisplay_AudioSamples, 0, "00:00:00:0007"},
        {7 * 23040000, kFrameRate_Audio11025, kTimeDisplay_AudioSamples, 0, "00:00:00:00007"},
        {7 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_AudioSamples, 0, "00:00:00:07"},
        {7 * kFrameRate_Video10.GetTicksPerFrame(), kFrameRate_Video10, kTimeDisplay_AudioSamples, 0, "00:00:00:7"},
        {61 * kTicksPerSecond + 5 * kMillisecond, kFrameRate_VideoPAL, kTimeDisplay_Milliseconds, 0, "00:01:01.005"},
        {61 * kTicksPerSecond + 5 * kMillisecond, kFrameRate_Zero, kTimeDisplay_Milliseconds, 0, "00:01:01.005"},
        {5 * kMillisecond, kFrameRate_Zero, kTimeDisplay_Milliseconds, kTrim, "0.005"},
        // Frame counts.
        {100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, "100"},
        {-100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, "-100"},
        {100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, kSign, "+100"},
        {-100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, kSign, "-100"},
        {100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, kOffset, "99"},
        {100 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_Frames, kNoHours | kTrim, "100"},
        {kMin64, FrameRate(1), kTimeDisplay_Frames, 0, "-9223372036854775808"},
        // Feet and frames.
        {17 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, "1+01"},
        {17 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kSign, "+1+01"},
        {-17 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, "-1+01"},
        {-17 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kSign, "-1+01"},
        {0, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, "0+00"},
        {1615 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kNoHours | kTrim, "100+15"},
        {45 * kFilm35, kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, 0, "1+05"},
        {17 * kFilm35, kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, 0, "0+17"},
        {kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kOffset, "0+00"},
        {2 * kFilm35, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kOffset, "0+01"},
        {kPAL, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kOffset, "00:00:00:00"},
        // Mode 999 takes the mode of the rate: drop-frame for NTSC, 29.97 drop-frame without a mode.
        {1800 * kNTSC, kFrameRate_VideoNTSC, kTimeDisplay_FromFrameRate, 0, "00;01;00;02"},
        {26 * kPAL, kFrameRate_VideoPAL, kTimeDisplay_FromFrameRate, 0, "00:00:01:01"},
        {5 * 5292000, kFrameRate_Audio48000, kTimeDisplay_FromFrameRate, 0, "00:00:00:00005"},
        {1800 * kNTSC, kFrameRate_Video1000, kTimeDisplay_FromFrameRate, 0, "00;01;00;02"},
        {1800 * kNTSC, kFrameRate_Audio8000, kTimeDisplay_FromFrameRate, 0, "00;01;00;02"},
        // Unknown modes show zero fields without padding.
        {kTicksPerSecond, kFrameRate_VideoPAL, static_cast<TimeDisplay>(150), 0, "00:00:00:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(TickTime(c.ticks), c.rate, c.mode, c.flags), c.text);
    }
    // Bits beyond the four flags are ignored.
    EXPECT_EQ(Text(TickTime(kPAL), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0xFFFFFFF0u), "00:00:00:01");
}

// Covers input looser than what the formatter writes: missing fields, mixed separators, bare
// digits and out-of-range fields, which carry instead of failing.
TEST(Timecode, ParsesEachMode) {
    constexpr std::uint32_t kOffset = kTimecodeFlag_OneFrameOffset;
    // Ticks of one sample at 48000, so the expected times below can be written as sample numbers.
    const std::int64_t kSample48 = kFrameRate_Audio48000.GetTicksPerFrame();
    // Digits without separators are split from the right, two per field: "1234" is 12 seconds 34
    // frames, 12 * 25 + 34 = 334. The frame part is wider in some modes, so "12345" at 8000 is 1
    // second and 2345 samples. In 35 mm "123" is 1 foot 23 frames, 16 + 23 = 39. A trailing
    // separator leaves the frames at zero, so "5:" is 5 seconds. The offset moves one frame away
    // from zero on the side of the sign, except for empty text, which stays 0.
    const struct { const char* text; FrameRate rate; TimeDisplay mode; std::uint32_t flags; std::int64_t ticks; } cases[] = {
        {"", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kOffset, 0},
        {"01:02:03:04", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, (3723 * 25 + 4) * kPAL},
        {"1234", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 334 * kPAL},
        {"12345678", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, (((12 * 60 + 34) * 60 + 59) * 25 + 3) * kPAL},
        // 1234 hours 56 minutes 78 seconds 90 frames: 90 frames carry 3 seconds, the hours wrap to 10.
        {"1234567890", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, ((10 * 3600 + 56 * 60 + 81) * 25 + 15) * kPAL},
        {";12", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 12 * kPAL},
        {"-;12", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, -12 * kPAL},
        {"99", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 99 * kPAL},
        {"01:02:03:", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 3723 * 25 * kPAL},
        {"-00:00:01:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, -25 * kPAL},
        {"+00:00:01:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 25 * kPAL},
        {"1.2;3:4", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, (3723 * 25 + 4) * kPAL},
        {":1:2", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 27 * kPAL},
        {"5:", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 125 * kPAL},
        {"00:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kOffset, kPAL},
        {"-00:00:00:01", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kOffset, -2 * kPAL},
        {"25:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, 3600 * kTicksPerSecond},
        // Drop-frame labels, the skipped ones included.
        {"00;01;00;02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 1800 * kNTSC},
        {"00;01;00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 1800 * kNTSC},
        {"00;01;00;01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 1799 * kNTSC},
        {"00:10:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 17982 * kNTSC},
        {"01;00;00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 107892 * kNTSC},
        {"00;00;59;30", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, 1800 * kNTSC},
        {"01:00:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, 0, 108000 * kNTSC},
        {"00;01;00;04", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 0, 3600 * kNTSCHD},
        {"00;01;00;03", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 0, 3599 * kNTSCHD},
        {"-;5", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, -5 * kNTSC},
        // Audio samples and milliseconds: the single run of digits holds 5 and 3 frame digits.
        {"12345", kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, 12345 * kSample48},
        {"1234567", kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, (12 * 48000 + 34567) * kSample48},
        {"00:01:01:00005", kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, (61 * 48000 + 5) * kSample48},
        {"1234", kFrameRate_Audio8000, kTimeDisplay_AudioSamples, 0, 1234 * std::int64_t{31752000}},
        {"12345", kFrameRate_Audio8000, kTimeDisplay_AudioSamples, 0, (8000 + 2345) * std::int64_t{31752000}},
        {"1500", kFrameRate_Video1000, kTimeDisplay_Milliseconds, 0, 1500 * kMillisecond},
        {"00:00:01.500", kFrameRate_Video1000, kTimeDisplay_Milliseconds, 0, 1500 * kMillisecond},
        {"00:00:01.500", kFrameRate_VideoPAL, kTimeDisplay_Milliseconds, 0, 1500 * kMillisecond},
        {"1500", kFrameRate_VideoPAL, kTimeDisplay_Milliseconds, 0, 1500 * kMillisecond},
        // A fixed mode reads its frames at its own rate, whatever the caller's rate.
        {"1234", kFrameRate_Audio48000, kTimeDisplay_25Timecode, 0, 334 * kPAL},
        {"00:00:00:29", kFrameRate_VideoPAL, kTimeDisplay_30Timecode, 0, 29 * kFrameRate_Video30.GetTicksPerFrame()},
        // Frame counts.
        {"100", kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, 100 * kPAL},
        {"-100", kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, -100 * kPAL},
        {"+100", kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, 100 * kPAL},
        {";12", kFrameRate_VideoPAL, kTimeDisplay_Frames, 0, 12 * kPAL},
        {"99", kFrameRate_VideoPAL, kTimeDisplay_Frames, kOffset, 100 * kPAL},
        {"-99", kFrameRate_VideoPAL, kTimeDisplay_Frames, kOffset, -100 * kPAL},
        {"100", kFrameRate_VideoNTSC, kTimeDisplay_Frames, 0, 100 * kNTSC},
        // Feet and frames: 16 frames to the 35 mm foot, 40 to the 16 mm foot.
        {"12", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 12 * kFilm35},
        {"123", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 39 * kFilm35},
        {"1+20", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 36 * kFilm35},
        {"1:5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 21 * kFilm35},
        {"1;5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 21 * kFilm35},
        {"1.5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 21 * kFilm35},
        {" 2+3", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 35 * kFilm35},
        {"1a+5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 21 * kFilm35},
        {"x+5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 5 * kFilm35},
        {"1+ -5", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 11 * kFilm35},
        {"-1+01", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, -17 * kFilm35},
        {"+1+01", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 17 * kFilm35},
        {"1+05", kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, 0, 45 * kFilm35},
        {"-", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 0},
        {"+", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, 0},
        {"0+00", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kOffset, kFilm35},
        {"0+01", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kOffset, 2 * kFilm35},
        {"-0+01", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, kOffset, -2 * kFilm35},
        // Mode 999.
        {"00;01;00;02", kFrameRate_VideoNTSC, kTimeDisplay_FromFrameRate, 0, 1800 * kNTSC},
        {"00:00:01:01", kFrameRate_VideoPAL, kTimeDisplay_FromFrameRate, 0, 26 * kPAL},
        {"00:00:00:00005", kFrameRate_Audio48000, kTimeDisplay_FromFrameRate, 0, 5 * kSample48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text, c.rate, c.mode, c.flags).GetTicks(), c.ticks);
        // The ratio reader has to give the same instant as the tick reader for each text, so no
        // second table of expected values is needed.
        EXPECT_EQ(TimecodeToRatioTime(kivcore::utility::UTF8to16(c.text), c.rate, c.mode, c.flags),
                  TimeToRatioTime(TickTime(c.ticks)));
    }
}

// The usual shape, two digits each of hours, minutes and seconds and up to 18 frame digits, is read
// directly; texts just outside that shape go through the general reader. Both give the same fields.
TEST(Timecode, UsualShapeAndItsNeighboursReadAlike) {
    // Beyond the exact shape there are frame parts of 18 and 19 digits, on either side of the
    // direct reader's limit, and fields with one digit too few or too many. "99:99:99:99" has the
    // usual shape but needs carrying, so the direct path must not skip that step.
    const struct { const char* text; std::uint64_t h, m, s, f; bool negative; } valid[] = {
        {"01:02:03:04", 1, 2, 3, 4, false},
        {"01:02:03:4", 1, 2, 3, 4, false},
        {"01;02.03:04", 1, 2, 3, 4, false},
        {"-01:02:03:04", 1, 2, 3, 4, true},
        {"+23:59:59:29", 23, 59, 59, 29, false},
        {"99:99:99:99", 99, 99, 99, 99, false},
        {"01:02:03:123456789012345678", 1, 2, 3, 123456789012345678, false},
        {"01:02:03:1234567890123456789", 1, 2, 3, 1234567890123456789, false},
        {"01:02:03:", 1, 2, 3, 0, false},
        {"1:02:03:04", 1, 2, 3, 4, false},
        {"01:02:3:04", 1, 2, 3, 4, false},
        {"001:02:03:04", 1, 2, 3, 4, false},
    };
    // Each text departs from the usual shape in one place: a letter, a doubled or trailing
    // separator, an inner sign, a trailing space or a digit outside ASCII. A direct reader that
    // checked the length alone would accept some of them.
    const char* const malformed[] = {"01:02:03:0a", "01:02:03:04:", "01:02:03;;4", "0a:02:03:04", "01:02:03:-4",
                                     "01-02:03:04", "01:02:03:04 ", "01:02:03:04\u0661"};
    // Three ways of turning fields into time: a plain whole rate, drop-frame labels and sample
    // counts at the caller's rate.
    const struct { FrameRate rate; TimeDisplay mode; } modes[] = {
        {kFrameRate_VideoPAL, kTimeDisplay_25Timecode},
        {kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode},
        {kFrameRate_Audio48000, kTimeDisplay_AudioSamples},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        for (const auto& v : valid) {
            SCOPED_TRACE(v.text);
            // The expected time comes from joining the fields, so carries and the wrap at 24 hours
            // apply as usual. The test is about how the text is cut into fields.
            EXPECT_EQ(Parse(v.text, m.rate, m.mode),
                      HMSFToTime(static_cast<std::uint32_t>(v.h), static_cast<std::uint32_t>(v.m),
                                 static_cast<std::uint32_t>(v.s), v.f, v.negative, m.rate, m.mode));
        }
        for (const char* text : malformed) {
            SCOPED_TRACE(text);
            EXPECT_EQ(Parse(text, m.rate, m.mode), kTime_Invalid);
        }
        // Frame counts take no separators after the first character, whatever the shape.
        EXPECT_EQ(Parse("01:02:03:04", m.rate, kTimeDisplay_Frames), kTime_Invalid);
    }
}

TEST(Timecode, MalformedTextIsInvalid) {
    // Malformed for the mode in question and not in general: "1:5" is a time in a 25 fps mode but
    // no frame count. The digits 9223372036854775808 are 2^63, one more than int64 holds. A frame
    // count refuses them with a minus sign too, although the formatter writes that text for the
    // smallest count, so this one value does not round trip.
    const struct { const char* text; TimeDisplay mode; } cases[] = {
        {"1:2:3:4:5", kTimeDisplay_25Timecode},
        {"01::02", kTimeDisplay_25Timecode},
        {" 01:00:00:00", kTimeDisplay_25Timecode},
        {"01:00:00:00 ", kTimeDisplay_25Timecode},
        {"01:00 :00:00", kTimeDisplay_25Timecode},
        {"-", kTimeDisplay_25Timecode},
        {"+", kTimeDisplay_25Timecode},
        {":", kTimeDisplay_25Timecode},
        {"-:", kTimeDisplay_25Timecode},
        {"::5", kTimeDisplay_25Timecode},
        {"--5", kTimeDisplay_25Timecode},
        {"+-5", kTimeDisplay_25Timecode},
        {"5-", kTimeDisplay_25Timecode},
        {"01:0a:00:00", kTimeDisplay_25Timecode},
        {"01+00", kTimeDisplay_25Timecode},
        {"1:2:3:4:", kTimeDisplay_25Timecode},
        {"00;01;00;0x", kTimeDisplay_2997DropTimecode},
        {"1:5", kTimeDisplay_Frames},
        {"5;", kTimeDisplay_Frames},
        {";;5", kTimeDisplay_Frames},
        {"1 ", kTimeDisplay_Frames},
        {"1+2+3", kTimeDisplay_35mmFeetFrames},
        {"1:2:3", kTimeDisplay_35mmFeetFrames},
        {"1++", kTimeDisplay_16mmFeetFrames},
        {"-1+2.", kTimeDisplay_16mmFeetFrames},
        // Fields beyond the int64 range.
        {"9223372036854775808", kTimeDisplay_25Timecode},
        {"00:00:00:99999999999999999999", kTimeDisplay_25Timecode},
        {"99999999999999999999:00:00:00", kTimeDisplay_25Timecode},
        {"9223372036854775808", kTimeDisplay_Frames},
        {"-9223372036854775808", kTimeDisplay_Frames},
        {"99999999999999999999+00", kTimeDisplay_35mmFeetFrames},
        {"1+9223372036854775808", kTimeDisplay_35mmFeetFrames},
        {"-1+-9223372036854775809", kTimeDisplay_35mmFeetFrames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text, kFrameRate_VideoPAL, c.mode), kTime_Invalid);
        // The offset must not be added to a failure: kTime_Invalid moved by one frame would look
        // like an ordinary time to the caller.
        EXPECT_EQ(Parse(c.text, kFrameRate_VideoPAL, c.mode, kTimecodeFlag_OneFrameOffset), kTime_Invalid);
    }
    // The ratio reader has its own value for malformed text, -400000 seconds, and callers of that
    // variant compare against it.
    EXPECT_EQ(TimecodeToRatioTime(u"01::02", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), RatioTime(-400000));
    // Digits outside ASCII are not digits, and an embedded NUL is no terminator.
    EXPECT_EQ(TimecodeToTime(u"01:00:00:0\u0661", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), kTime_Invalid);
    // The length is passed explicitly because the literal has a NUL as its third character.
    // Without it the string would end after "01" and be read as a valid time.
    EXPECT_EQ(TimecodeToTime(kivcore::UTF16String(u"01\0:00", 6), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0),
              kTime_Invalid);
    // The largest field still fits.
    EXPECT_NE(Parse("9223372036854775807", kFrameRate_VideoPAL, kTimeDisplay_25Timecode), kTime_Invalid);
    // At one tick per frame the count and the ticks are the same number, so the largest count is
    // reached without the product overflowing.
    EXPECT_EQ(Parse("9223372036854775807", FrameRate(1), kTimeDisplay_Frames).GetTicks(), kMax64);
    EXPECT_EQ(Parse("-9223372036854775807", FrameRate(1), kTimeDisplay_Frames).GetTicks(), -kMax64);
    // Feet+frames read the smallest part, but a frame count beyond 32 bits is refused (it used to wrap:
    // 16 + -2^63 read as 16 frames).
    EXPECT_EQ(Parse("1+-9223372036854775808", FrameRate(1), kTimeDisplay_35mmFeetFrames), kTime_Invalid);
    // The smallest frame part that fits: one foot adds 16, giving -2147483632, which is still
    // within 32 bits.
    EXPECT_EQ(Parse("1+-2147483648", FrameRate(1), kTimeDisplay_35mmFeetFrames).GetTicks(), 16 - 2147483648LL);
}

// Every frame of 12 hours survives TimeToTimecode then TimecodeToTime in the NTSC-family modes.
TEST(Timecode, EveryFrameOfTwelveHoursRoundTripsThroughText) {
    const struct { FrameRate rate; TimeDisplay mode; } cases[] = {
        {kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode},
        {kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode},
        {kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode},
        {kFrameRate_VideoNTSC_HD, kTimeDisplay_5994NonDropTimecode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::int64_t frameTicks = c.rate.GetTicksPerFrame();
        // Twelve hours of elapsed time, not of labels. They stay below the 24-hour wrap in all
        // four modes, so each frame has a label of its own.
        const std::int64_t end = 12 * 3600 * kTicksPerSecond;
        std::int64_t mismatches = 0, frames = 0;
        for (std::int64_t t = 0; t < end; t += frameTicks, ++frames) {
            const TickTime time(t);
            // No flags are needed because the times are not negative. Without the sign flag a
            // negative time would show hours counted back from 23 and be read as a positive one.
            mismatches += TimecodeToTime(TimeToTimecode(time, c.rate, c.mode, 0), c.rate, c.mode, 0) != time;
        }
        EXPECT_EQ(mismatches, 0);
        // Makes sure that the loop really covered the span: twelve hours at 29.97 are about
        // 1294705 frames, and at 59.94 twice that.
        EXPECT_GT(frames, 1294000);
    }
}

// Every frame of an hour, and every 991st frame of a day, at each fixed mode's own rate; negative times
// with the sign, and positive ones with the one-frame offset.
TEST(Timecode, FixedRateModesRoundTripThroughText) {
    for (const FixedMode& m : kFixedModes) {
        SCOPED_TRACE(m.mode);
        const std::int64_t t = m.rate.GetTicksPerFrame();
        const std::int64_t fps = (kTicksPerSecond + t - 1) / t;
        std::int64_t mismatches = 0;
        // The same flags go to both directions, as they must: with the offset, frame 1 is written
        // as frame 0 and reading adds the frame back.
        const auto check = [&](std::int64_t frame, std::uint32_t flags) {
            const TickTime time(frame * t);
            mismatches += TimecodeToTime(TimeToTimecode(time, m.rate, m.mode, flags), m.rate, m.mode, flags) != time;
        };
        // Milliseconds cover ten minutes, 600000 frames, where an hour would be 3600000 to format
        // and parse one by one.
        const std::int64_t span = m.mode == kTimeDisplay_Milliseconds ? 600 * fps : 3600 * fps;
        for (std::int64_t frame = 0; frame < span; ++frame) check(frame, 0);
        // The sign flag is what lets the negative half come back, since the text without it does
        // not say that the time was before zero.
        for (std::int64_t frame = -span; frame < span; frame += 7) check(frame, kTimecodeFlag_ShowSign);
        // Starts at 1 because the offset would put frame 0 one frame before zero, and its text
        // without a sign would read back as a time near the end of the day.
        for (std::int64_t frame = 1; frame < FramesPerDay(m.mode, fps); frame += 991) {
            check(frame, 0);
            check(frame, kTimecodeFlag_OneFrameOffset);
            check(-frame, kTimecodeFlag_ShowSign);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Timecode, CallerRateModesRoundTripThroughText) {
    // The counts are in frames or samples of the row's rate. 48000 * 62 and 8000 * 130 go past a
    // minute, so the carry from seconds to minutes is part of the trip.
    const struct { FrameRate rate; TimeDisplay mode; std::int64_t count; } cases[] = {
        {kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 48000 * 62},
        {kFrameRate_Audio8000, kTimeDisplay_AudioSamples, 8000 * 130},
        {kFrameRate_Audio192000, kTimeDisplay_AudioSamples, 192000 * 10},
        {kFrameRate_VideoNTSC, kTimeDisplay_Frames, 200000},
        {kFrameRate_VideoNTSC, kTimeDisplay_35mmFeetFrames, 200000},
        {kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, 200000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::int64_t mismatches = 0;
        // The start is even and the step odd, so even and odd frames alternate. Positive even
        // frames therefore try the offset, and the others try the sign flag.
        for (std::int64_t frame = -c.count; frame < c.count; frame += 7) {
            const TickTime time(frame * c.rate.GetTicksPerFrame());
            // Negative HMSF times need the sign to come back; frame counts and feet carry their own.
            const std::uint32_t flags = frame > 0 && frame % 2 == 0 ? kTimecodeFlag_OneFrameOffset : kTimecodeFlag_ShowSign;
            mismatches += TimecodeToTime(TimeToTimecode(time, c.rate, c.mode, flags), c.rate, c.mode, flags) != time;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Timecode, RatioTimeVariants) {
    // 60.06 seconds are 1800 frames of 1001/30000 second, so this is the first frame of the
    // dropped minute 1, label 02.
    EXPECT_EQ(RatioTimeToTimecode(RatioTime(60060, 1000), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0),
              u"00;01;00;02");
    // A negative ratio that is exactly one 25 fps frame, which must not be lost to rounding on the
    // way to ticks.
    EXPECT_EQ(RatioTimeToTimecode(RatioTime(-1, 25), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTimecodeFlag_ShowSign),
              u"-00:00:00:01");
    EXPECT_EQ(TimecodeToRatioTime(u"00;01;00;02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0),
              RatioTime(60060, 1000));
    // Empty text is zero and not an error, as with the tick reader.
    EXPECT_EQ(TimecodeToRatioTime(u"", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0), RatioTime(0));
}

// Formatting and parsing give values for every argument.
TEST(Timecode, ExtremeArgumentsGiveValues) {
    const std::int64_t times[] = {kMin64, kMin64 + 1, kTime_Invalid.GetTicks(), -1, 0, 1, kTime_Max.GetTicks(), kMax64};
    const std::int64_t rates[] = {kMin64, -kNTSC, -1, 0, 1, kTicksPerSecond + 1, kNTSC, kMax64};
    std::vector<TimeDisplay> modes(std::begin(kAllModes), std::end(kAllModes));
    modes.push_back(static_cast<TimeDisplay>(150));
    modes.push_back(static_cast<TimeDisplay>(std::numeric_limits<std::int32_t>::min()));
    // The longest text over all combinations, checked against a fixed bound at the end.
    std::size_t longest = 0;
    std::int64_t wrong = 0;
    for (const std::int64_t t : times) {
        for (const std::int64_t r : rates) {
            const FrameRate rate(r);
            for (const TimeDisplay mode : modes) {
                // Resolves the mode through GetTimeDisplayForFrameRate instead of
                // ResolveTimeDisplay, with the arguments that make both agree: drop-frame
                // preferred, 29.97 drop-frame as the default and no millisecond mode.
                const TimeDisplay resolved = mode == kTimeDisplay_FromFrameRate
                                                 ? GetTimeDisplayForFrameRate(rate, true, true, kTimeDisplay_2997DropTimecode, false)
                                                 : mode;
                const bool feet = resolved == kTimeDisplay_16mmFeetFrames || resolved == kTimeDisplay_35mmFeetFrames;
                const bool frames = resolved == kTimeDisplay_Frames;
                // No flags, all four together, and a mixture of two of them.
                for (const std::uint32_t flags : {0u, 0xFu, 0x5u}) {
                    // One frame of the caller's rate further from zero, in the direction of the text's sign.
                    const TickTime offset((flags & kTimecodeFlag_OneFrameOffset) != 0 && rate.IsRate() ? r : 0);
                    const kivcore::UTF16String text = TimeToTimecode(TickTime(t), rate, mode, flags);
                    longest = std::max(longest, text.size());
                    // What the formatter writes is well-formed, but for a few frame counts: -2^63, whose
                    // magnitude is beyond 64 bits, a count of a backward rate, which comes after the
                    // time's sign ("+-1"), and feet+frames beyond 32 bits. (The count of kTime_Invalid
                    // at 1 tick a frame reads back as that very value.)
                    const TickTime shown = TickTime(t) - offset;
                    // Counts the time as the text shows it, after the offset is taken off, because
                    // that is the number which has to fit for the text to be read back.
                    const std::int64_t shownCount = shown.ToFrame64(rate);
                    const bool readable = frames ? r > 0 && shownCount != kMin64 && shown != kTime_Invalid
                                          : feet ? std::in_range<std::int32_t>(shownCount)
                                                 : true;
                    // This asks for a valid result and not for the original time: extreme times
                    // lie outside a day, so their labels wrap and cannot come back unchanged.
                    if (readable) wrong += TimecodeToTime(text, rate, mode, flags) == kTime_Invalid;
                    // Four fields of eight digits are hours, minutes, seconds and frames to join; a
                    // frame count or feet+frames takes no second separator.
                    const TickTime joined = feet || frames ? kTime_Invalid
                                                           : HMSFToTime(99999999, 99999999, 99999999, 99999999, false, rate, resolved) + offset;
                    // A whole text of eight-digit fields fits the 32-bit hours, minutes and
                    // seconds, so the result must equal the joined fields with all their carries.
                    // For a positive text the offset is added.
                    wrong += TimecodeToTime(u"99999999:99999999:99999999:99999999", rate, mode, flags) != joined;
                    // A sign inside the text is malformed, and so is a feet+frames count beyond 32 bits.
                    wrong += TimecodeToTime(u"-2147483648+-9223372036854775808", rate, mode, flags) != kTime_Invalid;
                    // The largest frame count, negated (the product wraps). In the other modes its
                    // hours exceed 32 bits, beyond the supported input: only the absence of undefined
                    // behaviour is checked there, in the sanitizer runs.
                    const TickTime count = TimecodeToTime(u"-9223372036854775807", rate, mode, flags);
                    // A frame count multiplies by the caller's rate. The product is formed through
                    // TickTime, which wraps, where a plain int64 product would overflow with
                    // undefined behaviour. The text is negative, so the offset is subtracted.
                    if (frames) wrong += count != -(TickTime(kMax64) * r) - offset;
                }
            }
        }
    }
    // A longer text than this means that some field has grown wider than any combination above
    // needs.
    EXPECT_LE(longest, 44u);
    EXPECT_EQ(wrong, 0);
}
