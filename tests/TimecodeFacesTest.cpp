// Timecode faces: UTF-8 and view text, the strict parser, timecode formats (high frame rates), durations,
// frames directly, and the names of modes and formats.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;

namespace {

// Both constants count ticks on one scale: 25 * kPAL and kNTSC * 30000 / 1001 each give
// 254016000000 ticks, one second. That lets the cases below compare times made at 25 fps with
// times made at 29.97 fps without rounding.
constexpr std::int64_t kNTSC = 8475667200;
constexpr std::int64_t kPAL = 10160640000;

// The result is copied through c_str() into a std::string that owns its text, because the
// converted temporary is gone once the function returns. Text after an embedded null character
// would be cut off.
std::string UTF8(const kivcore::UTF16String& inText) { return kivcore::utility::UTF16to8(inText).c_str(); }
// The length is passed along, so the view needs no terminator. A null const char* must not get
// here, because building a std::string_view from it is undefined; cases with null text are handled
// before this call.
kivcore::UTF16String UTF16(std::string_view inText) { return kivcore::utility::UTF8to16(inText.data(), inText.size()); }

// The last entry, 150, has no enumerator: it has an empty name and the strict parser answers it
// with kTimecodeError_NoRate. Keeping it in the list makes the comparisons below cover an unknown
// mode as well as the named ones. A newly added mode has to be put here by hand.
constexpr TimeDisplay kAllModes[] = {
    kTimeDisplay_24Timecode,          kTimeDisplay_25Timecode,          kTimeDisplay_2997DropTimecode,
    kTimeDisplay_2997NonDropTimecode, kTimeDisplay_30Timecode,          kTimeDisplay_50Timecode,
    kTimeDisplay_5994DropTimecode,    kTimeDisplay_5994NonDropTimecode, kTimeDisplay_60Timecode,
    kTimeDisplay_Frames,              kTimeDisplay_23976Timecode,       kTimeDisplay_16mmFeetFrames,
    kTimeDisplay_35mmFeetFrames,      kTimeDisplay_48Timecode,          kTimeDisplay_AudioSamples,
    kTimeDisplay_Milliseconds,        kTimeDisplay_FromFrameRate,       static_cast<TimeDisplay>(150),
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Text faces.

TEST(TimecodeText, EveryOldCallFormStillCompilesAndAgrees) {
    // The point is overload resolution as much as the value: literals, owning strings and views,
    // narrow and UTF-16, must each pick one overload. A new overload that makes one of these calls
    // ambiguous stops the file from compiling.
    const kivcore::UTF16String text = u"01:00:00:00";
    const std::u16string standard = u"01:00:00:00";
    const std::string narrow = "01:00:00:00";
    // One hour at 25 fps is 3600 * 25 = 90000 frames of kPAL ticks.
    const TickTime hour(90000 * kPAL);
    EXPECT_EQ(TimecodeToTime(u"01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime(text, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime(standard, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime(narrow, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime("01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime(std::u16string_view(standard), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    EXPECT_EQ(TimecodeToTime(std::string_view(narrow), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), hour);
    // RatioTime counts seconds here, so the same hour is 3600 rather than a number of ticks.
    EXPECT_EQ(TimecodeToRatioTime("01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), RatioTime(3600));
    EXPECT_EQ(TimecodeToRatioTime(u"01:00:00:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), RatioTime(3600));
    // A null pointer reads as empty text.
    EXPECT_EQ(TimecodeToTime(static_cast<const char*>(nullptr), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0),
              kTime_Zero);
    // The two parsers part ways on a null pointer: the lenient one above gives kTime_Zero, while
    // the strict one refuses it with kTimecodeError_Empty.
    EXPECT_EQ(ParseTimecode(static_cast<const char16_t*>(nullptr), kFrameRate_VideoPAL, kTimeDisplay_25Timecode).mError,
              kTimecodeError_Empty);
}

// Compares the two encodings with each other and not with fixed texts, over 18 modes, 6 rates, 8
// times and 16 flag words, or 13824 combinations. A change that alters both encodings in the same
// way passes here and has to be caught by the tests with literal labels.
TEST(TimecodeText, UTF8ResultsAreTheUTF16Results) {
    const FrameRate rates[] = {kFrameRate_VideoPAL, kFrameRate_VideoNTSC, kFrameRate_Audio48000, kFrameRate_Zero,
                               FrameRate(-kPAL), kFrameRate_Audio192000};
    // The values sit on edges: one tick on either side of zero, the first frame of a dropped
    // minute (1800 at 29.97), one tick past a negative hour, both ends of the 64-bit range, and a
    // time 5 ticks off a whole second. INT64_MIN matters because its negation does not fit in 64
    // bits.
    const std::int64_t ticks[] = {0, 1, -1, 1800 * kNTSC, -(90000 * kPAL + 1), INT64_MIN, INT64_MAX, 61 * kTicksPerSecond + 5};
    for (const TimeDisplay mode : kAllModes) {
        for (const FrameRate rate : rates) {
            for (const std::int64_t t : ticks) {
                // Values 0 to 15 are all the combinations of the four lowest flag bits.
                for (std::uint32_t flags = 0; flags < 16; ++flags) {
                    SCOPED_TRACE(testing::Message() << mode << " " << rate.GetTicksPerFrame() << " " << t << " " << flags);
                    // The written text is also the input of the read-back below, so the lenient
                    // parser is fed whatever the writer makes of odd rates and extreme times, and
                    // must answer alike in both encodings.
                    const kivcore::UTF16String utf16 = TimeToTimecode(TickTime(t), rate, mode, flags);
                    ASSERT_EQ(TimeToTimecodeUTF8(TickTime(t), rate, mode, flags), UTF8(utf16));
                    EXPECT_EQ(RatioTimeToTimecodeUTF8(TimeToRatioTime(TickTime(t)), rate, mode, flags),
                              UTF8(RatioTimeToTimecode(TimeToRatioTime(TickTime(t)), rate, mode, flags)));
                    EXPECT_EQ(TimecodeToTime(UTF8(utf16), rate, mode, flags), TimecodeToTime(utf16, rate, mode, flags));
                }
            }
        }
    }
    // Text that is not ASCII reads as its UTF-16 conversion, the "last two characters" of feet+frames too.
    for (const char* text : {"1\xC3\xA9" "5", "12\xC3\xA9", "\xF0\x9F\x98\x80" "12", "1\xFF" "23", "01:00:00:0\xC3\xA9"}) {
        // The byte count and the UTF-16 count differ in these texts: C3 A9 is two bytes but one
        // unit, F0 9F 98 80 is four bytes but two units, and FF is not valid UTF-8 at all. A
        // reader that counted bytes would cut the last two characters at another place. The
        // literals are split before a digit because a hex escape would otherwise swallow it.
        for (const TimeDisplay mode : kAllModes) {
            EXPECT_EQ(TimecodeToTime(std::string_view(text), kFrameRate_Film24, mode, 0),
                      TimecodeToTime(UTF16(text), kFrameRate_Film24, mode, 0))
                << text << " " << mode;
        }
    }
}

// The form with separate output parameters is the reference, and the struct form must give the
// same five fields and the same time when they are turned back.
TEST(TimecodeText, HMSFStructFormsAreTheOutParameterForms) {
    for (const TimeDisplay mode : kAllModes) {
        // 17982 is ten minutes of 29.97 drop-frame labels, 10 * 1800 - 9 * 2, and the 5 extra
        // ticks put the time inside a frame instead of on its edge.
        for (const std::int64_t t : {std::int64_t{0}, -kPAL, 17982 * kNTSC + 5, INT64_MIN}) {
            HMSF expected;
            TimeToHMSF(expected.mHours, expected.mMinutes, expected.mSeconds, expected.mFrames, expected.mNegative,
                       TickTime(t), kFrameRate_VideoNTSC, mode);
            EXPECT_EQ(TimeToHMSF(TickTime(t), kFrameRate_VideoNTSC, mode), expected);
            EXPECT_EQ(HMSFToTime(expected, kFrameRate_VideoNTSC, mode),
                      HMSFToTime(expected.mHours, expected.mMinutes, expected.mSeconds, expected.mFrames,
                                 expected.mNegative, kFrameRate_VideoNTSC, mode));
        }
    }
    // Minute 0 holds 60 * 30 = 1800 frames, numbered 0 to 1799, so frame 1800 opens minute 1.
    // Labels 00 and 01 are skipped there, which leaves 02.
    EXPECT_EQ(TimeToHMSF(TickTime(1800 * kNTSC), kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode),
              (HMSF{0, 1, 0, 2, false}));
}

// ---------------------------------------------------------------------------------------------------
// Strict parsing.

namespace {

// One text that the strict parser must refuse, with the inputs of the call and the exact error it
// must report.
struct Refusal {
    const char* text;
    FrameRate rate;
    TimeDisplay mode;
    TimecodeParseOptions options;
    TimecodeError error;
    // The place is counted in code units of the text as given, so bytes for UTF-8: the two-byte
    // character at offset 6 in one row has length 2. An error about something absent points at the
    // end of the text with length 0.
    std::uint32_t offset, length;
};

// Rows pin the extent of the marked place as well as the reason. Surplus fields are marked from
// the first extra separator to the end, as 11 and 3 for "01:00:00:00:00", while a time out of
// range or an unusable rate marks the whole text. The table is read again by the report tests, so
// a row added here must also hold for ExamineTimecode.
const Refusal kRefusals[] = {
    {"", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Empty, 0, 0},
    {"  ", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_WhiteSpace, kTimecodeError_Empty, 0, 2},
    {"01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_FramesOutOfRange, 9, 2},
    {"24:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_HoursOutOfRange, 0, 2},
    {"00:60:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_MinutesOutOfRange, 3, 2},
    {"00:00:075:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_SecondsOutOfRange, 6, 3},
    {"00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, kTimecodeError_DroppedLabel, 9, 2},
    {"01:00:00;00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Separator, 8, 1},
    {"01:00:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, kTimecodeError_Separator, 8, 1},
    {"01.00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_EitherSeparator, kTimecodeError_Separator, 2, 1},
    {"01:00:00:00\r", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Character, 11, 1},
    {"01:00:0x:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Character, 7, 1},
    {"01:00:\xC3\xA9:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Character, 6, 2},
    {" 01:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Character, 0, 1},
    {"01:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_TooFewFields, 8, 0},
    {"01:00:00:", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_TooFewFields, 9, 0},
    {"01:00:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_TooManyFields, 11, 3},
    {"01::00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Separator, 3, 1},
    {":01:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Separator, 0, 1},
    {"-01:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_Sign, 0, 1},
    {"01:-00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_Sign, kTimecodeError_Sign, 3, 1},
    {"00:00:00:99999999999999999999", kFrameRate_Film24, kTimeDisplay_24Timecode, 0, kTimecodeError_NumberTooLarge, 9, 20},
    {"9999999999:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_AnyHours, kTimecodeError_TimeOutOfRange, 0, 19},
    {"01:02:03.1000", kFrameRate_Video1000, kTimeDisplay_Milliseconds, 0, kTimecodeError_FramesOutOfRange, 9, 4},
    {"01:02:03:004", kFrameRate_Video1000, kTimeDisplay_Milliseconds, 0, kTimecodeError_Separator, 8, 1},
    {"00:00:01:48000", kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, kTimecodeError_FramesOutOfRange, 9, 5},
    {"12:5", kFrameRate_Film24, kTimeDisplay_Frames, 0, kTimecodeError_Separator, 2, 1},
    {"1+16", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, kTimecodeError_FramesOutOfRange, 2, 2},
    {"1:05", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, kTimecodeError_Separator, 1, 1},
    {"1+2+3", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, kTimecodeError_TooManyFields, 3, 2},
    {"999999999+00", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, kTimecodeError_TimeOutOfRange, 0, 12},
    {"01:00:00:00", kFrameRate_Film24, static_cast<TimeDisplay>(150), 0, kTimecodeError_NoRate, 0, 11},
    {"100", kFrameRate_Zero, kTimeDisplay_Frames, 0, kTimecodeError_NoRate, 0, 3},
};

}  // namespace

// A refusal has to be complete: it converts to false, names its reason and place, carries
// kTime_Invalid as its time, and has a message to show.
TEST(TimecodeStrict, RefusesWithTheReasonAndThePlace) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.text);
        const TimecodeParseResult result = ParseTimecode(r.text, r.rate, r.mode, r.options);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.mError, r.error);
        EXPECT_EQ(result.mOffset, r.offset);
        EXPECT_EQ(result.mLength, r.length);
        EXPECT_EQ(result.mTime, kTime_Invalid);
        EXPECT_FALSE(TimecodeErrorMessage(result).empty());
        // The same text in UTF-16 gives the same reason; its place is the same for ASCII text.
        const TimecodeParseResult wide = ParseTimecode(UTF16(r.text), r.rate, r.mode, r.options);
        EXPECT_EQ(wide.mError, r.error);
        // The byte C3 marks the row whose text is not ASCII. Offsets after such a character differ
        // between bytes and UTF-16 units, so they are compared for the other rows alone. A new row
        // with another non-ASCII lead byte would need this condition widened.
        if (std::string_view(r.text).find('\xC3') == std::string_view::npos) {
            EXPECT_EQ(wide.mOffset, r.offset);
        }
    }
}

// Relies on the error codes being consecutive from kTimecodeError_None to kTimecodeError_NoRate,
// with the latter as the last one.
TEST(TimecodeStrict, EveryErrorCodeHasItsEnumeratorName) {
    EXPECT_EQ(TimecodeErrorName(kTimecodeError_None), "kTimecodeError_None");
    EXPECT_EQ(TimecodeErrorName(ParseTimecode("00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode).mError),
              "kTimecodeError_DroppedLabel");
    EXPECT_EQ(TimecodeErrorName(kTimecodeError_NoRate), "kTimecodeError_NoRate");
    // One past the last code and one below the first must give an empty name instead of reading
    // outside the names. An error added after kTimecodeError_NoRate makes this line fail, as a
    // reminder to move the end used here and in the loop.
    EXPECT_TRUE(TimecodeErrorName(static_cast<TimecodeError>(kTimecodeError_NoRate + 1)).empty());
    EXPECT_TRUE(TimecodeErrorName(static_cast<TimecodeError>(-1)).empty());
    std::vector<std::string_view> names;
    for (std::int32_t e = kTimecodeError_None; e <= kTimecodeError_NoRate; ++e) {
        names.push_back(TimecodeErrorName(static_cast<TimecodeError>(e)));
        EXPECT_TRUE(names.back().starts_with("kTimecodeError_")) << e;
    }
    // Sorting brings equal names next to each other, so adjacent_find reaches the end exactly when
    // no two codes share a name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Both parse results share one error part: the same place types and the same test.
    static_assert(std::is_same_v<decltype(TimecodeParseResult{}.mOffset), decltype(FrameRateParseResult{}.mOffset)>);
    static_assert(std::is_same_v<decltype(TimecodeParseResult{}.mLength), decltype(FrameRateParseResult{}.mLength)>);
    // Being trivially copyable means neither result can gain a member such as std::string. The
    // label of a skipped frame has to be kept without one.
    static_assert(std::is_trivially_copyable_v<TimecodeParseResult> && std::is_trivially_copyable_v<FrameRateParseResult>);
}

// Checks that messages are filled in from the result: the limit 24 comes from the rate's labels
// and the suggested frame from mLabel.
TEST(TimecodeStrict, MessagesNameTheLimitAndTheLabel) {
    EXPECT_EQ(TimecodeErrorMessageUTF8(ParseTimecode("01:00:13:24", kFrameRate_Film24, kTimeDisplay_24Timecode)),
              "The frames must be below 24");
    const TimecodeParseResult dropped = ParseTimecode("00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode);
    // The hint is written with ";" between all fields, the writer's own style for drop-frame,
    // although the text typed had ":" in the first two places.
    EXPECT_STREQ(dropped.mLabel, "00;01;00;02");
    EXPECT_EQ(TimecodeErrorMessageUTF8(dropped), "This drop-frame label does not exist: the frame is 00;01;00;02");
    EXPECT_EQ(TimecodeErrorMessage(TimecodeParseResult{}), u"");
    // The message keys are in the whole catalogue, after the descriptions' keys.
    const auto descriptions = AllDescriptionKeys();
    // The order of the catalogue is fixed here: the description keys form its beginning, in their
    // own order, and other keys follow.
    const auto all = AllLocalizationKeys();
    ASSERT_GT(all.size(), descriptions.size());
    // The keys are plain C strings, so the comparison goes through string_view to compare
    // characters; comparing the pointers would test addresses.
    EXPECT_TRUE(std::equal(descriptions.begin(), descriptions.end(), all.begin(),
                           [](const char* a, const char* b) { return std::string_view(a) == b; }));
    int keys = 0;
    for (const char* key : all) keys += std::string_view(key).starts_with("$$$/kivmediatypes/TimecodeError/");
    // The number of keys must equal the value of the last error code, so a new error needs its
    // message key in the catalogue too.
    EXPECT_EQ(keys, kTimecodeError_NoRate);
}

// The strict parser may refuse more than the lenient one, but whatever it accepts must mean the
// same time. The options widen what is accepted and must not change how it is read.
TEST(TimecodeStrict, AcceptedTextReadsAsTheLenientParserReadsIt) {
    struct Accepted {
        const char* text;
        FrameRate rate;
        TimeDisplay mode;
        TimecodeParseOptions options;
        const char* lenient;  // the text the lenient parser reads for it (null: the same)
    };
    // The rows cover the edges of acceptance: one-digit fields, the last label of a day
    // (23:59:59:24 at 25 fps), the first label kept in a dropped minute, and signs. Feet+frames
    // count 16 or 40 frames a foot, so "1+15" is frame 31 at 35mm and "-3+39" is frame -159 at
    // 16mm.
    const Accepted accepted[] = {
        {"01:02:03:04", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, nullptr},
        {"1:2:3:4", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, nullptr},
        {"23:59:59:24", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0, nullptr},
        {"00:01:00;02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, nullptr},
        {"00;01;00;02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, nullptr},
        {"00:10:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, nullptr},
        {"00:01:00:04", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, kTimecodeParse_EitherSeparator, nullptr},
        {"00;00;01;29", kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, kTimecodeParse_EitherSeparator, nullptr},
        {"01:00:00:00", kFrameRate_VideoNTSC, kTimeDisplay_FromFrameRate, kTimecodeParse_EitherSeparator, nullptr},
        {"00:01:01.005", kFrameRate_VideoPAL, kTimeDisplay_Milliseconds, 0, nullptr},
        {"00:01:01:47999", kFrameRate_Audio48000, kTimeDisplay_AudioSamples, 0, nullptr},
        {"12345", kFrameRate_Film24, kTimeDisplay_Frames, 0, nullptr},
        {"-12345", kFrameRate_Film24, kTimeDisplay_Frames, kTimecodeParse_Sign, nullptr},
        {"1+15", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0, nullptr},
        {"-3+39", kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, kTimecodeParse_Sign, nullptr},
        {"+01:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_Sign, nullptr},
        {"-01:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_Duration, nullptr},
        {" \t01:00:00:00\r\n", kFrameRate_Film24, kTimeDisplay_24Timecode, kTimecodeParse_WhiteSpace, "01:00:00:00"},
    };
    for (const Accepted& a : accepted) {
        SCOPED_TRACE(a.text);
        const TimecodeParseResult result = ParseTimecode(a.text, a.rate, a.mode, a.options);
        ASSERT_TRUE(result) << TimecodeErrorMessageUTF8(result);
        // The lenient reading is the expected value. The row with white space gives its trimmed
        // text separately, since trimming is an option of the strict parser.
        const TickTime lenient = TimecodeToTime(a.lenient != nullptr ? a.lenient : a.text, a.rate, a.mode, 0);
        EXPECT_EQ(result.mTime, lenient);
        EXPECT_EQ(result.mFrame, lenient.ToFrame64(a.rate));
        EXPECT_EQ(ParseTimecode(UTF16(a.text), a.rate, a.mode, a.options).mTime, lenient);
    }
}

// The labels skipped at the start of a dropped minute, and the first one kept, at the three drop-frame
// rates, at minute and ten-minute boundaries.
TEST(TimecodeStrict, DropFrameLabelsThatDoNotExist) {
    // A minute of a format, the label its kept frames start at, and whether it skips any. Minutes
    // divisible by ten skip none, so in those rows kept is simply the last label tried.
    struct Case {
        TimecodeFormat format;
        const char* minute;  // "HH:MM:SS;" of second 0 of the minute
        std::uint64_t kept;  // the first label of a dropped minute
        bool dropped;        // whether the minute drops labels
    };
    const Case cases[] = {
        {kTimecodeFormat_2997Drop, "00:01:00;", 2, true},   {kTimecodeFormat_2997Drop, "00:09:00;", 2, true},
        {kTimecodeFormat_2997Drop, "00:10:00;", 2, false},  {kTimecodeFormat_2997Drop, "23:59:00;", 2, true},
        {kTimecodeFormat_5994Drop, "00:01:00;", 4, true},   {kTimecodeFormat_5994Drop, "01:20:00;", 4, false},
        {kTimecodeFormat_11988Drop, "00:01:00;", 8, true},  {kTimecodeFormat_11988Drop, "00:11:00;", 8, true},
        {kTimecodeFormat_11988Drop, "00:30:00;", 8, false}, {kTimecodeFormat_11988Drop, "12:07:00;", 8, true},
    };
    for (const Case& c : cases) {
        // Running up to and including kept tries all the skipped labels and then the first valid
        // one. For 29.97 these are 00 and 01, then 02; for 119.88 they are 00 to 07, then 08.
        for (std::uint64_t f = 0; f <= c.kept; ++f) {
            // Two digits are enough here even at 119.88 fps, where the writer uses three: the
            // parser goes by the number, so "07" and "007" are the same label.
            const std::string frames = f < 10 ? "0" + std::to_string(f) : std::to_string(f);
            const std::string text = c.minute + frames;
            SCOPED_TRACE(text);
            const TimecodeParseResult result = ParseTimecode(text, c.format);
            // A label exists when its minute skips nothing or when it is not below the first one
            // kept.
            const bool exists = !c.dropped || f >= c.kept;
            ASSERT_EQ(static_cast<bool>(result), exists);
            if (!exists) {
                EXPECT_EQ(result.mError, kTimecodeError_DroppedLabel);
                EXPECT_EQ(result.mOffset, 9u);
                // Every skipped label names the one that follows them, the first of the minute.
                const std::string kept = std::string(c.minute) + std::to_string(c.kept);
                // The expected hint is made by reading the first kept label and writing it again,
                // which gives the writer's separators and padding: "00:01:00;2" comes back as
                // "00;01;00;02".
                EXPECT_EQ(result.mLabel, TimeToTimecodeUTF8(TimecodeToTime(kept, c.format, 0), c.format, 0));
            } else {
                EXPECT_EQ(result.mTime, TimecodeToTime(text, c.format, 0));
            }
        }
    }
    // At the TimeDisplay modes too.
    EXPECT_EQ(ParseTimecode("00:01:00;01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode).mError,
              kTimecodeError_DroppedLabel);
    // At 59.94 fps four labels are skipped, 00 to 03, so 03 is still refused where 29.97 fps would
    // take it.
    EXPECT_EQ(ParseTimecode("00;02;00;03", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode).mError,
              kTimecodeError_DroppedLabel);
}

// kTimecodeParse_ColonInDropFrame admits ":" before the frames of drop-frame text, as Avid lists write
// it, and nothing else: non-drop text still refuses ";", skipped labels are still refused.
TEST(TimecodeStrict, ColonInDropFrameAdmitsOnlyColonsInDropFrameText) {
    // One text with its reading parameters and the expected outcome. A row with a format leaves
    // the rate and mode empty, since they are not used then.
    struct Case {
        const char* text;
        FrameRate rate;
        TimeDisplay mode;
        TimecodeParseOptions options;
        TimecodeError error;  // kTimecodeError_None: accepted, reading as the drop-frame label with ";"
        std::size_t offset;   // of the error
        const TimecodeFormat* format = nullptr;
    };
    constexpr TimecodeParseOptions kColon = kTimecodeParse_ColonInDropFrame;
    // The accepted rows come first, then the refusals. The last of the accepted ones combine the
    // option with a sign, hours beyond the day and white space, to show that the options work
    // together.
    const Case cases[] = {
        {"00:01:00:02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon, kTimecodeError_None, 0},
        {"01:23:45:29", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon, kTimecodeError_None, 0},
        {"01;23;45:29", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon, kTimecodeError_None, 0},
        {"00:01:00:02", kFrameRate_VideoNTSC, kTimeDisplay_FromFrameRate, kColon, kTimecodeError_None, 0},
        {"00:11:00:04", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, kColon, kTimecodeError_None, 0},
        {"-25:01:00:08", {}, {}, kColon | kTimecodeParse_Duration, kTimecodeError_None, 0, &kTimecodeFormat_11988Drop},
        {" 00:10:00:00\n", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon | kTimecodeParse_WhiteSpace, kTimecodeError_None, 0},
        // Without the option the colon is refused; with it a skipped label still is.
        {"00:01:00:02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, kTimecodeError_Separator, 8},
        {"00:01:00:01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon, kTimecodeError_DroppedLabel, 9},
        {"00:01:00:00", {}, {}, kColon, kTimecodeError_DroppedLabel, 9, &kTimecodeFormat_5994Drop},
        // Non-drop and milliseconds text keep their separators.
        {"00:00:01;00", kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, kColon, kTimecodeError_Separator, 8},
        {"00;00;01:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kColon, kTimecodeError_Separator, 2},
        {"00:00:01;00", {}, {}, kColon, kTimecodeError_Separator, 8, &kTimecodeFormat_11988NonDrop},
        {"01:02:03:004", kFrameRate_Video1000, kTimeDisplay_Milliseconds, kColon, kTimecodeError_Separator, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A generic lambda, so one body serves UTF-8 views and UTF-16 strings. The options are an
        // argument because the same row is parsed a second time without the colon option.
        const auto parse = [&c](const auto& inText, TimecodeParseOptions inOptions) {
            return c.format != nullptr ? ParseTimecode(inText, *c.format, inOptions) : ParseTimecode(inText, c.rate, c.mode, inOptions);
        };
        const TimecodeParseResult result = parse(std::string_view(c.text), c.options);
        EXPECT_EQ(result.mError, c.error);
        EXPECT_EQ(parse(UTF16(c.text), c.options).mError, c.error);
        if (c.error != kTimecodeError_None) {
            EXPECT_EQ(result.mOffset, c.offset);
            continue;
        }
        // The same text with ";" before the frames, read with no help from the option.
        std::string semicolon(c.text);
        // The last colon is the one before the frames, so "01;23;45:29" becomes "01;23;45;29" and
        // the earlier separators stay as typed.
        semicolon[semicolon.find_last_of(':')] = ';';
        // The option is masked out, so the text with ";" has to be accepted by the ordinary rules
        // and gives an independent value to compare with.
        const TimecodeParseResult usual = parse(std::string_view(semicolon), c.options & ~kColon);
        ASSERT_TRUE(usual) << semicolon;
        EXPECT_EQ(result.mTime, usual.mTime);
        EXPECT_EQ(result.mFrame, usual.mFrame);
        // And as the lenient parser reads the text with colons.
        if ((c.options & kTimecodeParse_Duration) == 0) {
            // Drops one leading blank and keeps the 11 characters of HH:MM:SS:FF, so the line
            // break at the end goes too. The duration row is kept out by the condition above:
            // "-25:01:00:08" has 12 characters and would lose its last digit, and the lenient
            // parser wraps hours beyond the day.
            const std::string_view trimmed = std::string_view(c.text).substr(c.text[0] == ' ' ? 1 : 0, 11);
            EXPECT_EQ(result.mTime, c.format != nullptr ? TimecodeToTime(trimmed, *c.format, 0) : TimecodeToTime(trimmed, c.rate, c.mode, 0));
        }
    }
}

// The hint is the same for every skipped label of a minute: the label that follows them, in the modes,
// in UTF-16, with a sign and with hours beyond the day.
TEST(TimecodeStrict, EverySkippedLabelNamesTheOneThatFollows) {
    struct Case {
        const char* text;
        FrameRate rate;
        TimeDisplay mode;
        TimecodeParseOptions options;
        // The expected hint, padded as the writer pads it: two frame digits at 29.97 and 59.94
        // fps, three at 119.88, whatever number of digits was typed.
        const char* label;
        const TimecodeFormat* format = nullptr;  // parsed in this format instead of the mode
    };
    // Several rows give different skipped labels of one minute and expect one hint, such as 000
    // and 7 in minute 23:58, both answered by 008. The sign and the hours typed must survive in
    // it: -123 stays -123 and 30 is not wrapped to 6.
    const Case cases[] = {
        {"00:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, "00;01;00;02"},
        {"00:01:00;01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0, "00;01;00;02"},
        {"00;01;00;1", kFrameRate_VideoNTSC, kTimeDisplay_FromFrameRate, 0, "00;01;00;02"},
        {"-01:09:00;01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kTimecodeParse_Sign, "-01;09;00;02"},
        {"30:59:00;01", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kTimecodeParse_AnyHours, "30;59;00;02"},
        {"00:01:00;00", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 0, "00;01;00;04"},
        {"00:01:00;03", kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, 0, "00;01;00;04"},
        {"00:01:00;01", {}, {}, 0, "00;01;00;02", &kTimecodeFormat_2997Drop},
        {"23:58:00;000", {}, {}, 0, "23;58;00;008", &kTimecodeFormat_11988Drop},
        {"23:58:00;7", {}, {}, 0, "23;58;00;008", &kTimecodeFormat_11988Drop},
        {"-123:58:00;07", {}, {}, kTimecodeParse_Duration, "-123;58;00;008", &kTimecodeFormat_11988Drop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parse = [&c](const auto& inText) {
            return c.format != nullptr ? ParseTimecode(inText, *c.format, c.options) : ParseTimecode(inText, c.rate, c.mode, c.options);
        };
        const TimecodeParseResult result = parse(std::string_view(c.text));
        ASSERT_EQ(result.mError, kTimecodeError_DroppedLabel);
        EXPECT_STREQ(result.mLabel, c.label);
        EXPECT_EQ(TimecodeErrorMessageUTF8(result), std::string("This drop-frame label does not exist: the frame is ") + c.label);
        // The label is narrow text for UTF-16 input too, so one comparison fits both encodings.
        EXPECT_STREQ(parse(UTF16(c.text)).mLabel, c.label);
    }
}

// Frames equal to a whole rate are not carried, so the last second of the day reads on into the next
// hour instead of wrapping, in the modes as in their formats.
TEST(TimecodeText, FramesEqualToAWholeRateAreNotCarried) {
    // A day is 2160000 frames at 25 fps. "23:59:59:25" gives 86399 * 25 + 25, which is the same
    // number; carrying the 25 frames into the seconds first would make 24:00:00:00, whose hours
    // wrap to 0.
    const TickTime day = TickTime(24 * 3600 * 25 * kFrameRate_VideoPAL.GetTicksPerFrame());
    EXPECT_EQ(TimecodeToTime("23:59:59:25", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0), day);
    EXPECT_EQ(TimecodeToTime("23:59:59:25", kTimecodeFormat_25, 0), day);
    EXPECT_EQ(HMSFToTime(23, 59, 59, 25, false, kFrameRate_VideoPAL, kTimeDisplay_25Timecode), day);
    // At 29.97 the 30th frame is carried: the hours wrap.
    EXPECT_EQ(TimecodeToTime("23:59:59:30", kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, 0), kTime_Zero);
}

// The label of a skipped frame is written whole for every usable format, the longest too: the most
// hours (two labels a second, one dropped, a tick a frame, up to INT64_MAX ticks) with a sign.
TEST(TimecodeParse, TheLabelOfASkippedFrameIsNeverCut) {
    // One tick a frame, two labels a second and one of them dropped. So small a frame allows the
    // largest number of hours before the ticks run out, and so the longest label.
    const TimecodeFormat slow{FrameRate(1), 2, 1};
    const TimecodeParseResult typed = ParseTimecode("1000000000000000:01:00;00", slow, kTimecodeParse_AnyHours);
    EXPECT_EQ(typed.mError, kTimecodeError_DroppedLabel);
    EXPECT_STREQ(typed.mLabel, "1000000000000000;01;00;01");
    EXPECT_EQ(TimecodeErrorMessageUTF8(typed), "This drop-frame label does not exist: the frame is 1000000000000000;01;00;01");

    // Ten minutes have 600 * 2 labels less one for each of the nine dropped minutes, 1191 frames,
    // and an hour has six times that, 7146.
    const std::int64_t framesPerHour = 6 * (600 * 2 - 9);
    // The 120 frames of minute 0 are taken off before dividing, so that the frame computed below
    // still fits in 64 bits. The hours come out with 16 digits.
    const std::int64_t hours = (std::numeric_limits<std::int64_t>::max() - 2 * 60) / framesPerHour;
    // Minute 0 skips nothing, so it holds 2 * 60 frames, and the next frame is labelled 01 because
    // 00 is skipped in minute 1.
    const std::int64_t frame = hours * framesPerHour + 2 * 60;  // the first frame of minute 1
    const std::string longest = "-" + std::to_string(hours) + ":01:00;00";
    const TimecodeParseResult signed_ = ParseTimecode(longest, slow, kTimecodeParse_Duration);
    ASSERT_EQ(signed_.mError, kTimecodeError_DroppedLabel);
    // The duration writer gives the same label from the frame number alone, which checks the hint
    // by another path than the text that was typed. The literal after it checks the digits.
    EXPECT_EQ(std::string(signed_.mLabel), DurationToTimecodeUTF8(TickTime(-frame), slow));
    EXPECT_EQ(std::string(signed_.mLabel), "-" + std::to_string(hours) + ";01;00;01");
}

// ---------------------------------------------------------------------------------------------------
// Reports: every problem of a text.

namespace {

// One text read in a mode, or in a format when one is given.
struct Examined {
    // May be null: one case below asks how null text is reported, and callers must test for that
    // before making a view of it.
    const char* text;
    FrameRate rate;
    TimeDisplay mode;
    TimecodeParseOptions options;
    // Borrowed, not owned. It points at a library constant or at a format local to the test, which
    // has to outlive the table of cases.
    const TimecodeFormat* format = nullptr;
};

// An expected problem. The defaults 0 and "" are real expectations: an error without a limit or a
// label must leave those fields empty in the report.
struct Problem {
    TimecodeError error;
    std::size_t offset, length;
    std::uint64_t limit = 0;
    const char* label = "";
};

template <typename Text>
TimecodeParseResult ParseExamined(const Examined& inCase, const Text& inText) {
    // A format, when present, takes the place of both rate and mode. Examine chooses in the same
    // way, so a case always goes to matching overloads of the two functions.
    return inCase.format != nullptr ? ParseTimecode(inText, *inCase.format, inCase.options)
                                    : ParseTimecode(inText, inCase.rate, inCase.mode, inCase.options);
}
template <typename Text>
TimecodeParseReport Examine(const Examined& inCase, const Text& inText) {
    return inCase.format != nullptr ? ExamineTimecode(inText, *inCase.format, inCase.options)
                                    : ExamineTimecode(inText, inCase.rate, inCase.mode, inCase.options);
}

// The report agrees with ParseTimecode: accepted with its time and frame, or refused with its error
// as the first problem, field for field.
template <typename Text>
void ExpectReportAgrees(const Examined& inCase, const Text& inText) {
    // Both functions get the same text in the same type, so a difference can come from nothing but
    // the functions themselves.
    const TimecodeParseResult parsed = ParseExamined(inCase, inText);
    const TimecodeParseReport report = Examine(inCase, inText);
    EXPECT_EQ(static_cast<bool>(report), static_cast<bool>(parsed));
    EXPECT_EQ(report.mTime, parsed.mTime);
    EXPECT_EQ(report.mFrame, parsed.mFrame);
    // Accepted text has no first problem to compare. That its list of problems is empty is checked
    // by the last row of EveryProblemOfTheFields.
    if (parsed) return;
    // Must stop here when the list is empty, as front() on an empty vector is undefined. ASSERT
    // leaves just this helper, and needs it to return void; the calling test goes on.
    ASSERT_FALSE(report.mProblems.empty());
    const TimecodeProblem& first = report.mProblems.front();
    EXPECT_EQ(first.mError, parsed.mError);
    EXPECT_EQ(first.mOffset, parsed.mOffset);
    EXPECT_EQ(first.mLength, parsed.mLength);
    EXPECT_EQ(first.mLimit, parsed.mLimit);
    EXPECT_EQ(first.mLabel, parsed.mLabel);
    EXPECT_EQ(TimecodeProblemMessageUTF8(first), TimecodeErrorMessageUTF8(parsed));
    EXPECT_EQ(TimecodeProblemMessage(first), TimecodeErrorMessage(parsed));
}

}  // namespace

// ExamineTimecode and ParseTimecode have to apply their checks in the same order, or the first
// problem would differ from the single error. Texts with several faults, such as "25;61:61;30",
// are the ones that reveal a changed order.
TEST(TimecodeReport, TheFirstProblemIsWhatParseTimecodeReturns) {
    const TimecodeFormat slow{FrameRate(1), 2, 1};
    std::vector<Examined> cases;
    for (const Refusal& r : kRefusals) cases.push_back({r.text, r.rate, r.mode, r.options});
    const Examined more[] = {
        {"01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0},
        {"01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0},
        {"01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kTimecodeParse_ColonInDropFrame},
        {"25;61:61;30", kFrameRate_Film24, kTimeDisplay_24Timecode, 0},
        {"25:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0},
        {"-25:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kTimecodeParse_Duration},
        {"99999999999999999:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0},
        {"00:00:01:00", kFrameRate_VideoPAL, kTimeDisplay_25Timecode, kTimecodeParse_EitherSeparator},
        {"1000000000000000:01:00;00", {}, {}, kTimecodeParse_AnyHours, &slow},
        {"23:58:00:000", {}, {}, 0, &kTimecodeFormat_11988Drop},
        {"00:00:00;120", {}, {}, 0, &kTimecodeFormat_11988Drop},
        {"01:00:00:00", {}, {}, 0, &kTimecodeFormat_25},
        {"1+16", kFrameRate_Film24, kTimeDisplay_16mmFeetFrames, 0},
        {"01:00:00:00", kFrameRate_Zero, kTimeDisplay_AudioSamples, 0},
        {nullptr, kFrameRate_Film24, kTimeDisplay_24Timecode, 0},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const Examined& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        // Null is passed as a typed pointer in both encodings, since SCOPED_TRACE, string_view and
        // UTF16 cannot take it.
        if (c.text == nullptr) {
            ExpectReportAgrees(c, static_cast<const char*>(nullptr));
            ExpectReportAgrees(c, static_cast<const char16_t*>(nullptr));
            continue;
        }
        // Four forms of the same text follow: a view and a terminated pointer, narrow and UTF-16.
        // The wide string is kept in a variable because the view and the pointer refer into it.
        ExpectReportAgrees(c, std::string_view(c.text));
        ExpectReportAgrees(c, c.text);
        const kivcore::UTF16String wide = UTF16(c.text);
        ExpectReportAgrees(c, std::u16string_view(wide.data(), wide.size()));
        ExpectReportAgrees(c, wide.c_str());
    }
}

// Every field is checked once the text is read into fields; a text that cannot be read has one problem.
TEST(TimecodeReport, EveryProblemOfTheFields) {
    // A text with the complete list of its problems, in order; an empty list means that it is
    // accepted.
    struct Case {
        Examined in;
        std::vector<Problem> problems;
    };
    constexpr TimecodeParseOptions kColon = kTimecodeParse_ColonInDropFrame;
    const std::string dropped = "This drop-frame label does not exist: the frame is ";
    // Problems are compared by position, so the order is part of the expectation: separators from
    // left to right, then hours, minutes, seconds and frames, and last the skipped label or the
    // time as a whole. In the hint "25;01;00;02" the hours stay as typed although they are out of
    // range.
    const Case cases[] = {
        // The separator before the frames, and the label skipped at minute 5.
        {{"01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0},
         {{kTimecodeError_Separator, 8, 1}, {kTimecodeError_DroppedLabel, 9, 2, 0, "01;05;00;02"}}},
        {{"01:05:00:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, kColon},
         {{kTimecodeError_DroppedLabel, 9, 2, 0, "01;05;00;02"}}},
        // Every separator and every field out of range; the time is not checked then.
        {{"25;61:61;30", kFrameRate_Film24, kTimeDisplay_24Timecode, 0},
         {{kTimecodeError_Separator, 2, 1},
          {kTimecodeError_Separator, 8, 1},
          {kTimecodeError_HoursOutOfRange, 0, 2, 24},
          {kTimecodeError_MinutesOutOfRange, 3, 2, 60},
          {kTimecodeError_SecondsOutOfRange, 6, 2, 60},
          {kTimecodeError_FramesOutOfRange, 9, 2, 24}}},
        // Hours beyond the day, and still a skipped label; or beyond the tick range as well.
        {{"25:01:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0},
         {{kTimecodeError_HoursOutOfRange, 0, 2, 24}, {kTimecodeError_DroppedLabel, 9, 2, 0, "25;01;00;02"}}},
        {{"99999999999999999:00:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0},
         {{kTimecodeError_HoursOutOfRange, 0, 17, 24}, {kTimecodeError_TimeOutOfRange, 0, 26}}},
        {{"00:10:60;00", {}, {}, 0, &kTimecodeFormat_11988Drop},
         {{kTimecodeError_SecondsOutOfRange, 6, 2, 60}}},
        {{"00;01;00:001", {}, {}, 0, &kTimecodeFormat_11988Drop},
         {{kTimecodeError_Separator, 8, 1}, {kTimecodeError_DroppedLabel, 9, 3, 0, "00;01;00;008"}}},
        // Feet+frames and frame counts have one field check each.
        {{"999999999+16", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0}, {{kTimecodeError_FramesOutOfRange, 10, 2, 16}}},
        // Reading errors end the report.
        {{"01:05:0x:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0}, {{kTimecodeError_Character, 7, 1}}},
        {{"01:65:00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0}, {{kTimecodeError_TooFewFields, 8, 0}}},
        {{"-01:65:00:00", kFrameRate_Film24, kTimeDisplay_24Timecode, 0}, {{kTimecodeError_Sign, 0, 1}}},
        {{"", kFrameRate_Film24, kTimeDisplay_24Timecode, 0}, {{kTimecodeError_Empty, 0, 0}}},
        // Accepted.
        {{"01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.text);
        const TimecodeParseReport report = Examine(c.in, std::string_view(c.in.text));
        // The sizes must match before the loop indexes both lists; a missing problem would
        // otherwise be read past the end.
        ASSERT_EQ(report.mProblems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            const TimecodeProblem& got = report.mProblems[i];
            const Problem& want = c.problems[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(got.mError, want.error);
            EXPECT_EQ(got.mOffset, want.offset);
            EXPECT_EQ(got.mLength, want.length);
            EXPECT_EQ(got.mLimit, want.limit);
            EXPECT_EQ(got.mLabel, want.label);
            // Skipped labels have their whole message compared, since it carries the label; for
            // other problems it is enough that there is a message.
            if (want.error == kTimecodeError_DroppedLabel) {
                EXPECT_EQ(TimecodeProblemMessageUTF8(got), dropped + want.label);
            }
            EXPECT_FALSE(TimecodeProblemMessage(got).empty());
        }
        // The same problems in UTF-16, at the same places for ASCII text.
        const kivcore::UTF16String wide = UTF16(c.in.text);
        const TimecodeParseReport wideReport = Examine(c.in, std::u16string_view(wide.data(), wide.size()));
        ASSERT_EQ(wideReport.mProblems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_EQ(wideReport.mProblems[i].mError, c.problems[i].error);
            EXPECT_EQ(wideReport.mProblems[i].mOffset, c.problems[i].offset);
        }
    }
    // One hour of 29.97 drop-frame is 6 * 17982 = 107892 frames, against 108000 labels without
    // dropping.
    EXPECT_EQ(ExamineTimecode("01:00:00;00", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode).mFrame, 107892);
    // A default-made problem stands for no error and has no message, as a default
    // TimecodeParseResult has none.
    EXPECT_EQ(TimecodeProblemMessage(TimecodeProblem{}), kivcore::UTF16String());
}

// ---------------------------------------------------------------------------------------------------
// Timecode formats.

TEST(TimecodeFormat, TheFixedModesAreFormats) {
    // A mode and the format that must behave like it whenever the mode is used at the format's own
    // rate.
    struct Pair { TimeDisplay mode; TimecodeFormat format; };
    const Pair pairs[] = {
        {kTimeDisplay_24Timecode, kTimecodeFormat_24},           {kTimeDisplay_25Timecode, kTimecodeFormat_25},
        {kTimeDisplay_2997DropTimecode, kTimecodeFormat_2997Drop}, {kTimeDisplay_2997NonDropTimecode, kTimecodeFormat_2997NonDrop},
        {kTimeDisplay_30Timecode, kTimecodeFormat_30},           {kTimeDisplay_50Timecode, kTimecodeFormat_50},
        {kTimeDisplay_5994DropTimecode, kTimecodeFormat_5994Drop}, {kTimeDisplay_5994NonDropTimecode, kTimecodeFormat_5994NonDrop},
        {kTimeDisplay_60Timecode, kTimecodeFormat_60},           {kTimeDisplay_23976Timecode, kTimecodeFormat_23976},
        {kTimeDisplay_48Timecode, kTimecodeFormat_48},
    };
    for (const Pair& p : pairs) {
        TimecodeFormat format;
        ASSERT_TRUE(GetTimecodeFormatForTimeDisplay(p.mode, format));
        EXPECT_EQ(format, p.format);
        const FrameRate rate = p.format.mRate;
        // Text, fields and parsing agree with the mode, at the mode's own rate, for every flag word.
        for (const std::int64_t frame : {0LL, 1LL, 1799LL, 1800LL, 17982LL, 107891LL, 2589407LL, -1LL, -90001LL, 123456789LL}) {
            // The remainder shifts the time by up to two ticks, negative for the negative frames
            // because % takes the sign of its left side, so rounding inside a frame is compared as
            // well. At 29.97 drop-frame, 1800 and 17982 open minutes 1 and 10, 107891 ends the
            // hour and 2589407 ends the day.
            const TickTime t(frame * rate.GetTicksPerFrame() + (frame % 3));
            for (std::uint32_t flags = 0; flags < 16; ++flags) {
                const kivcore::UTF16String text = TimeToTimecode(t, rate, p.mode, flags);
                ASSERT_EQ(TimeToTimecode(t, p.format, flags), text) << p.mode << " " << frame << " " << flags;
                EXPECT_EQ(TimecodeToTime(std::u16string_view(text), p.format, flags), TimecodeToTime(text, rate, p.mode, flags));
            }
            EXPECT_EQ(TimeToHMSF(t, p.format), TimeToHMSF(t, rate, p.mode));
            EXPECT_EQ(DurationToTimecode(t, p.format), DurationToTimecode(t, rate, p.mode));
        }
        // Texts the strict parser would mostly refuse: runs of digits, empty or missing fields,
        // values out of range, a fifth field. Agreement is all that is asked, so the lenient
        // results are not spelled out.
        for (const char* text : {"1234", "12345678", ";12", "01:02:03:", "99:99:99:99", "-00:00:01:00", "1::2", "1:2:3:4:5"}) {
            EXPECT_EQ(TimecodeToTime(text, p.format, 0), TimecodeToTime(text, rate, p.mode, 0)) << text;
        }
    }
    // Starts with a known value so that a failed lookup writing to its output parameter would show
    // in the check after the loop.
    TimecodeFormat untouched = kTimecodeFormat_120;
    for (const TimeDisplay mode : {kTimeDisplay_Milliseconds, kTimeDisplay_Frames, kTimeDisplay_AudioSamples,
                                   kTimeDisplay_FromFrameRate, static_cast<TimeDisplay>(114)}) {
        EXPECT_FALSE(GetTimecodeFormatForTimeDisplay(mode, untouched));
    }
    EXPECT_EQ(untouched, kTimecodeFormat_120);
}

TEST(TimecodeFormat, HighFrameRates) {
    // A frame number and its exact label, used in both directions.
    struct Case { TimecodeFormat format; std::int64_t frame; const char* text; };
    // At 119.88 drop-frame ten minutes are 10 * 7200 - 9 * 8 = 71928 frames. Frame 7199 is 59 *
    // 120 + 119, the last of minute 0, and frame 7200 jumps to label 008 in minute 1. Rates above
    // 100 labels a second write three frame digits, and 100 still writes two because its last
    // label is 99.
    const Case cases[] = {
        {kTimecodeFormat_100, 360000, "01:00:00:00"},      {kTimecodeFormat_100, 99, "00:00:00:99"},
        {kTimecodeFormat_120, 119, "00:00:00:119"},        {kTimecodeFormat_120, 120, "00:00:01:000"},
        {kTimecodeFormat_11988NonDrop, 7200, "00:01:00:000"}, {kTimecodeFormat_11988Drop, 7199, "00;00;59;119"},
        {kTimecodeFormat_11988Drop, 7192, "00;00;59;112"},  // minute 0 has 7200 frames
        {kTimecodeFormat_11988Drop, 7200, "00;01;00;008"}, {kTimecodeFormat_11988Drop, 71928, "00;10;00;000"},
        {kTimecodeFormat_11988Drop, 6 * 71928, "01;00;00;000"}, {kTimecodeFormat_96, 95, "00:00:00:95"},
        {kTimecodeFormat_72, 72 * 61 + 3, "00:01:01:03"},  {kTimecodeFormat_47952, 48 * 3600, "01:00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The writer, the strict parser and the lenient parser are each held to the same frame
        // number, so an error cannot cancel out in a round trip.
        EXPECT_EQ(FrameToTimecodeUTF8(c.frame, c.format, 0), c.text);
        const TimecodeParseResult parsed = ParseTimecode(c.text, c.format);
        ASSERT_TRUE(parsed) << TimecodeErrorMessageUTF8(parsed);
        EXPECT_EQ(parsed.mFrame, c.frame);
        EXPECT_EQ(TimecodeToTime(c.text, c.format, 0).ToFrame64(c.format.mRate), c.frame);
    }
    // 119.88 drop-frame keeps 119.88 fps: ten minutes of labels are ten minutes to within a frame.
    EXPECT_LT(600 * kTicksPerSecond - 71928 * kFrameRate_Video11988.GetTicksPerFrame(),
              kFrameRate_Video11988.GetTicksPerFrame());
    // The limit is the first value not allowed: labels run from 0 to 119, so 120 is refused and
    // reported as the limit itself.
    EXPECT_EQ(ParseTimecode("00:00:00;120", kTimecodeFormat_11988Drop).mLimit, 120u);

    // The rate picks its format, drop-frame only when asked for.
    TimecodeFormat format;
    // The variable format is reused on purpose. The failed lookups further down must leave the
    // 29.97 drop-frame value that the last successful one stored.
    ASSERT_TRUE(GetTimecodeFormatForFrameRate(kFrameRate_Video11988, true, format));
    EXPECT_EQ(format, kTimecodeFormat_11988Drop);
    ASSERT_TRUE(GetTimecodeFormatForFrameRate(kFrameRate_Video11988, false, format));
    EXPECT_EQ(format, kTimecodeFormat_11988NonDrop);
    ASSERT_TRUE(GetTimecodeFormatForFrameRate(kFrameRate_VideoNTSC, true, format));
    EXPECT_EQ(format, kTimecodeFormat_2997Drop);
    // Asking for drop-frame at 120 fps fails; the lookup does not fall back to the non-drop
    // format.
    EXPECT_FALSE(GetTimecodeFormatForFrameRate(kFrameRate_Video120, true, format));
    // Rates are matched exactly, so a rate one tick a frame away from 120 fps finds no format.
    EXPECT_FALSE(GetTimecodeFormatForFrameRate(FrameRate(kFrameRate_Video120.GetTicksPerFrame() + 1), false, format));
    EXPECT_EQ(format, kTimecodeFormat_2997Drop);
    // The existing mapping of rates to modes does not see the new rates.
    for (const FrameRate rate : {kFrameRate_Video11988, kFrameRate_Video120, kFrameRate_Video96, kFrameRate_Video72,
                                 kFrameRate_47952}) {
        // The kTimeDisplay_Frames passed in comes back for these rates, so callers of the older
        // mapping get what they asked for as a default.
        EXPECT_EQ(GetTimeDisplayForFrameRate(rate, true, true, kTimeDisplay_Frames, true), kTimeDisplay_Frames);
    }
}

// Every frame of a day at 119.88 drop-frame: its label counts up one at a time, skipping ;00 to ;07 at
// every minute not divisible by ten, and reads back to the frame.
TEST(TimecodeFormat, EveryLabelOfADayAt11988DropFrame) {
    // Checks the arithmetic of the library against a plain counter that steps one label at a time.
    // The two share no formula, so an error in the drop-frame calculation cannot hide in both.
    const TimecodeFormat& f = kTimecodeFormat_11988Drop;
    const std::int64_t tpf = f.mRate.GetTicksPerFrame();
    // Starts at 00;00;00;000 and is advanced by hand below, together with frame; the two must move
    // in step once a turn.
    HMSF label{};
    std::int64_t frame = 0;
    for (; label.mHours < 24; ++frame) {
        const TickTime t(frame * tpf);
        ASSERT_EQ(TimeToHMSF(t, f), label) << frame;
        // ASSERT and not EXPECT, because the loop runs more than ten million times and one wrong
        // formula would otherwise print a failure for nearly each turn.
        ASSERT_EQ(HMSFToTime(label, f), t) << frame;
        // 61 shares no factor with 120, so the sampled frames do not keep landing on the same few
        // label numbers within a second.
        if (frame % 61 == 0) {
            // The text both ways, for a sample of frames spread over every label position.
            const std::string text = TimeToTimecodeUTF8(t, f, 0);
            const TimecodeParseResult parsed = ParseTimecode(text, f);
            ASSERT_TRUE(parsed) << text;
            ASSERT_EQ(parsed.mFrame, frame) << text;
        }
        // Counts like a clock: frames carry at 120 into seconds, seconds at 60 into minutes,
        // minutes at 60 into hours.
        if (++label.mFrames == 120) {
            label.mFrames = 0;
            if (++label.mSeconds == 60) {
                label.mSeconds = 0;
                if (++label.mMinutes == 60) {
                    label.mMinutes = 0;
                    ++label.mHours;
                }
                // Runs just when a new minute has begun. After 00;00;59;119 the minute becomes 1
                // and the label starts at 008; after 00;09;59;119 it becomes 10 and starts at 000.
                if (label.mMinutes % 10 != 0) label.mFrames = 8;
            }
        }
    }
    // 24 hours of six ten-minute blocks, 10357632 frames. A wrong skip in the counter itself would
    // show up here.
    EXPECT_EQ(frame, 24 * 6 * 71928);
    // The frame after the last one of the day wraps to a label of zeros, without a sign.
    EXPECT_EQ(TimeToHMSF(TickTime(frame * tpf), f), (HMSF{0, 0, 0, 0, false}));
}

TEST(TimecodeFormat, UnusableFormatsGiveValues) {
    for (const TimecodeFormat& f : {TimecodeFormat{}, TimecodeFormat{kFrameRate_Zero, 30, 0},
                                    TimecodeFormat{FrameRate(-kPAL), 25, 0}, TimecodeFormat{kFrameRate_VideoPAL, 0, 0},
                                    TimecodeFormat{kFrameRate_VideoNTSC, 30, 30}}) {
        // The five formats fail in different ways: all fields default, a zero rate, a negative
        // rate, no labels in a second, and all 30 labels of a second dropped.
        EXPECT_FALSE(IsTimecodeFormatUsable(f));
        // Writing still gives a label of zeros, with the separator chosen by whether labels are
        // dropped. Of these formats just the last one, with 30 dropped, writes ";".
        EXPECT_EQ(TimeToTimecodeUTF8(TickTime(kPAL * 1000), f, 0), f.mDroppedLabels != 0 ? "00;00;00;00" : "00:00:00:00");
        // Writing gives zeros but reading does not: the lenient parser returns kTime_Invalid and
        // the strict one names the missing rate, so a wrong format is not taken for time zero.
        EXPECT_EQ(TimecodeToTime("01:00:00:00", f, 0), kTime_Invalid);
        EXPECT_EQ(ParseTimecode("01:00:00:00", f).mError, kTimecodeError_NoRate);
        EXPECT_EQ(TimeToHMSF(TickTime(INT64_MIN), f), HMSF{});
        EXPECT_EQ(TimecodeFormatDescription(f), u"");
    }
    // Any other usable format counts its labels and is described by its rate.
    const TimecodeFormat twelve{kFrameRate_Video12, 12, 0};
    // 13 frames at 12 labels a second are one second and one frame.
    EXPECT_EQ(TimeToTimecodeUTF8(TickTime(13 * kFrameRate_Video12.GetTicksPerFrame()), twelve, 0), "00:00:01:01");
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(twelve), "12 fps Timecode");
}

// ---------------------------------------------------------------------------------------------------
// Durations, frames directly.

TEST(TimecodeDuration, NoWrapAndASign) {
    // A length in frames of the rate and the label it must have, with the sign in front and hours
    // that go on past 24.
    struct Case { std::int64_t frames; FrameRate rate; TimeDisplay mode; const char* text; };
    // -(25 * 90000 + 1) frames at 25 fps are 25 hours and a frame below zero, where a time of day
    // would have wrapped. 24 * 107892 + 1800 is a full drop-frame day and then the first frame of
    // minute 1, so skipping goes on after hour 24: "24;01;00;02".
    const Case cases[] = {
        {-(25 * 90000 + 1), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "-25:00:00:01"},
        {-1, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "-00:00:00:01"},
        {0, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "00:00:00:00"},
        {1000LL * 3600 * 25, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "1000:00:00:00"},
        {24 * 107892 + 1800, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "24;01;00;02"},
        {61005, kFrameRate_Video1000, kTimeDisplay_Milliseconds, "00:01:01.005"},
        {-(90000 * 48000LL + 5), kFrameRate_Audio48000, kTimeDisplay_AudioSamples, "-25:00:00:00005"},
        {-17, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, "-1+01"},
        {-100, kFrameRate_Film24, kTimeDisplay_Frames, "-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TickTime d(c.frames * c.rate.GetTicksPerFrame());
        EXPECT_EQ(DurationToTimecodeUTF8(d, c.rate, c.mode), c.text);
        EXPECT_EQ(UTF8(DurationToTimecode(d, c.rate, c.mode)), c.text);
        // kTimecodeParse_Duration admits both the minus sign and the hours past the day, which
        // makes it the counterpart of the duration writer.
        const TimecodeParseResult back = ParseTimecode(c.text, c.rate, c.mode, kTimecodeParse_Duration);
        ASSERT_TRUE(back) << TimecodeErrorMessageUTF8(back);
        EXPECT_EQ(back.mTime, d);
    }
    // 25 hours of 6 * 71928 frames plus the 7200 frames of minute 0, all negative. Skipping
    // depends on the size of the duration, so the label after the sign is the one the positive
    // length would have.
    EXPECT_EQ(DurationToTimecodeUTF8(TickTime(-(25 * 6 * 71928 + 7200) * kFrameRate_Video11988.GetTicksPerFrame()),
                                     kTimecodeFormat_11988Drop),
              "-25;01;00;008");
    // Every frame-aligned duration reads back, across the day boundaries.
    for (const TimeDisplay mode : {kTimeDisplay_2997DropTimecode, kTimeDisplay_2997NonDropTimecode, kTimeDisplay_25Timecode}) {
        // 2589408 is a day of 29.97 drop-frame, 24 * 107892 frames, so the range covers three days
        // on either side of zero. The step keeps the count to about 156 durations for each mode.
        for (std::int64_t frames = -3 * 2589408; frames <= 3 * 2589408; frames += 99991) {
            const TickTime d(frames * kNTSC);
            // Labels at 25 a second cannot hold a duration aligned to 29.97 frames, so the
            // expected value is cut to whole kPAL frames. Integer division cuts toward zero, which
            // is also how a negative duration has to round.
            const TickTime rounded = mode == kTimeDisplay_25Timecode ? TickTime(d.GetTicks() / kPAL * kPAL) : d;
            const std::string text = DurationToTimecodeUTF8(d, kFrameRate_VideoNTSC, mode);
            EXPECT_EQ(ParseTimecode(text, kFrameRate_VideoNTSC, mode, kTimecodeParse_Duration).mTime, rounded) << text;
        }
    }
}

// Labels are made from frame numbers and read back to them through mFrame. In the last check
// INT64_MAX * kPAL is reduced modulo 2^64, and as kPAL is even, exactly -kPAL is left, the time of
// the frame before zero.
TEST(TimecodeFrames, LabelsOfFrameNumbers) {
    EXPECT_EQ(UTF8(FrameToTimecode(1800, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, 0)), "00;01;00;02");
    EXPECT_EQ(FrameToTimecodeUTF8(17, kFrameRate_Film24, kTimeDisplay_35mmFeetFrames, 0), "1+01");
    EXPECT_EQ(UTF8(FrameToTimecode(7200, kTimecodeFormat_11988Drop, 0)), "00;01;00;008");
    EXPECT_EQ(ParseTimecode("00;01;00;02", kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode).mFrame, 1800);
    EXPECT_EQ(ParseTimecode("1+01", kFrameRate_Film24, kTimeDisplay_35mmFeetFrames).mFrame, 17);
    // A frame number beyond the tick range wraps like AddFrames; nothing fails.
    EXPECT_EQ(FrameToTimecodeUTF8(INT64_MAX, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0),
              TimeToTimecodeUTF8(TickTime(-kPAL), kFrameRate_VideoPAL, kTimeDisplay_25Timecode, 0));
}

// ---------------------------------------------------------------------------------------------------
// Names and descriptions.

TEST(TimecodeNames, BothWays) {
    // Going from name to value and through the value's own name must end at the same value. The
    // second lookup uses the name that GetTimeDisplayName prefers, which may differ from the
    // listed one if a mode has several names.
    for (const TimeDisplayName& n : TimeDisplayNames()) {
        TimeDisplay mode = kTimeDisplay_Frames;
        ASSERT_TRUE(FindTimeDisplayByName(n.mName, mode)) << n.mName;
        EXPECT_EQ(mode, n.mMode);
        TimeDisplay again = kTimeDisplay_Frames;
        ASSERT_TRUE(FindTimeDisplayByName(GetTimeDisplayName(n.mMode), again));
        EXPECT_EQ(again, n.mMode);
    }
    for (const TimecodeFormatName& n : TimecodeFormatNames()) {
        TimecodeFormat format;
        ASSERT_TRUE(FindTimecodeFormatByName(n.mName, format)) << n.mName;
        EXPECT_EQ(format, n.mFormat);
        TimecodeFormat again;
        ASSERT_TRUE(FindTimecodeFormatByName(GetTimecodeFormatName(n.mFormat), again));
        EXPECT_EQ(again, n.mFormat);
        EXPECT_FALSE(TimecodeFormatDescription(n.mFormat).empty());
    }
    // These names are fixed as literals because a round trip alone would still pass after a name
    // had been changed.
    struct Known { const char* name; TimeDisplay mode; };
    for (const Known& k : {Known{"2997drop", kTimeDisplay_2997DropTimecode}, Known{"35mm", kTimeDisplay_35mmFeetFrames},
                           Known{"ms", kTimeDisplay_Milliseconds}, Known{"auto", kTimeDisplay_FromFrameRate}}) {
        EXPECT_EQ(GetTimeDisplayName(k.mode), k.name);
    }
    TimeDisplay mode = kTimeDisplay_Frames;
    // Lookup ignores case and accepts "DROP" for the mode whose own name is "2997drop". It wants
    // the whole word: "dro" and the empty text find nothing.
    EXPECT_TRUE(FindTimeDisplayByName("DROP", mode));
    EXPECT_EQ(mode, kTimeDisplay_2997DropTimecode);
    EXPECT_FALSE(FindTimeDisplayByName("dro", mode));
    EXPECT_FALSE(FindTimeDisplayByName("", mode));
    EXPECT_EQ(GetTimeDisplayName(static_cast<TimeDisplay>(150)), "");
    TimecodeFormat format;
    EXPECT_TRUE(FindTimecodeFormatByName("11988drop", format));
    EXPECT_EQ(format, kTimecodeFormat_11988Drop);
    EXPECT_EQ(GetTimecodeFormatName(kTimecodeFormat_120), "120");
    // A usable format outside the table has no name, though it still has a description made from
    // its rate.
    EXPECT_EQ(GetTimecodeFormatName(TimecodeFormat{kFrameRate_Video12, 12, 0}), "");
}

// The rate is written with no more decimals than it needs: 100, 29.97, 47.952. Non-drop is spelled
// out at 119.88 fps, where a drop-frame format exists to confuse it with.
TEST(TimecodeNames, Descriptions) {
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(kTimecodeFormat_2997Drop), "29.97 fps Drop-Frame Timecode");
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(kTimecodeFormat_11988Drop), "119.88 fps Drop-Frame Timecode");
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(kTimecodeFormat_11988NonDrop), "119.88 fps Non-Drop-Frame Timecode");
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(kTimecodeFormat_47952), "47.952 fps Timecode");
    EXPECT_EQ(TimecodeFormatDescriptionUTF8(kTimecodeFormat_100), "100 fps Timecode");
    // The existing descriptions keep their texts, unknown values included.
    EXPECT_EQ(TimeDisplayDescription(static_cast<TimeDisplay>(114)), u"");
}

// ---------------------------------------------------------------------------------------------------
// Faults found by an outside fuzz harness.

// A positive feet+frames text was read as a negative time when its frame count left the 32-bit range.
TEST(TimecodeFeetFrames, CountsBeyondThirtyTwoBitsAreInvalid) {
    // The small frame matters: with a longer one, such as a film frame, the ticks would overflow
    // before the frame count did and the 32-bit limit would not be reached by itself.
    const FrameRate rate = kFrameRate_Audio44100;  // 5760000 ticks: every 32-bit count fits the tick range
    const std::int64_t tpf = rate.GetTicksPerFrame();
    struct Case { const char* text; TimeDisplay mode; std::int64_t frames; bool valid; };
    // At 16 frames a foot 134217727+15 is 2147483647, the last count that fits, and 134217728+00
    // is one more. At 40 frames a foot the same edge lies between 53687091+07 and +08. The
    // negative side goes one further, to -2147483648. In a plain run of digits the last two are
    // the frames, so 2147483647 is 21474836 feet and 47 frames.
    const Case cases[] = {
        {"134217728+00", kTimeDisplay_35mmFeetFrames, 0, false},   // 2^31: was -12369505812480000 ticks
        {"268435455+15", kTimeDisplay_35mmFeetFrames, 0, false},   // 2^32 - 1: was frame -1
        {"4294967296+00", kTimeDisplay_35mmFeetFrames, 0, false},  // wrapped to frame 0
        {"0+2147483648", kTimeDisplay_35mmFeetFrames, 0, false},
        {"53687091+08", kTimeDisplay_16mmFeetFrames, 0, false},
        {"134217727+15", kTimeDisplay_35mmFeetFrames, 2147483647, true},  // the largest count
        {"53687091+07", kTimeDisplay_16mmFeetFrames, 2147483647, true},
        {"-134217728+00", kTimeDisplay_35mmFeetFrames, -2147483648LL, true},  // the smallest
        {"-134217728+01", kTimeDisplay_35mmFeetFrames, 0, false},
        {"2147483647", kTimeDisplay_35mmFeetFrames, 21474836 * 16 + 47, true},  // 21474836+47
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TickTime t = TimecodeToTime(c.text, rate, c.mode, 0);
        EXPECT_EQ(t, c.valid ? TickTime(c.frames * tpf) : kTime_Invalid);
        EXPECT_EQ(TimecodeToTime(UTF16(c.text), rate, c.mode, 0), t);
    }
    // The invalid result must come through the offset flag unchanged and not be moved by a frame
    // into a time that looks usable.
    EXPECT_EQ(TimecodeToTime("134217728+00", rate, kTimeDisplay_35mmFeetFrames, kTimecodeFlag_OneFrameOffset), kTime_Invalid);
}

// The writers write the feet+frames of any frame count, and both readers refuse a count beyond 32 bits:
// the strict one names the text as out of range.
TEST(TimecodeFeetFrames, TextsOfCountsBeyondThirtyTwoBitsAreRefusedAsOutOfRange) {
    // At 192000 frames a second a count beyond 32 bits still lies well within the tick range, so
    // the refusal below comes from the count and not from the ticks.
    const FrameRate rate = kFrameRate_Audio192000;
    // 1946724294 feet of 16 frames and 11 more are 31147588715 frames.
    const TickTime t(31147588715LL * rate.GetTicksPerFrame());
    EXPECT_EQ(TimeToTimecodeUTF8(t, rate, kTimeDisplay_35mmFeetFrames, 0), "1946724294+11");
    EXPECT_EQ(DurationToTimecodeUTF8(t, rate, kTimeDisplay_35mmFeetFrames), "1946724294+11");
    const TimecodeParseResult strict = ParseTimecode("1946724294+11", rate, kTimeDisplay_35mmFeetFrames);
    EXPECT_EQ(strict.mError, kTimecodeError_TimeOutOfRange);
    EXPECT_EQ(strict.mOffset, 0u);
    // The whole text is marked, since feet and frames together make the count too large and
    // neither field is wrong alone.
    EXPECT_EQ(strict.mLength, 13u);
    EXPECT_EQ(TimecodeToTime("1946724294+11", rate, kTimeDisplay_35mmFeetFrames, 0), kTime_Invalid);
    // The largest count still goes both ways.
    const TickTime largest(2147483647LL * rate.GetTicksPerFrame());
    // Written and read again at the exact limit, so a check that is off by one fails here while
    // the larger count above would not reveal it.
    const std::string text = TimeToTimecodeUTF8(largest, rate, kTimeDisplay_35mmFeetFrames, 0);
    EXPECT_EQ(text, "134217727+15");
    EXPECT_EQ(ParseTimecode(text, rate, kTimeDisplay_35mmFeetFrames).mTime, largest);
}

// At the mode's own rate a format reads every text as its mode does; frames equal to a whole rate carry
// nothing, so the last second of the day plus N frames is 24 hours, not 0.
TEST(TimecodeFormat, FormatsReadFramesEqualToTheRateAsTheirModes) {
    // A text whose frames equal the labels in a second, with a mode and a format that must read it
    // alike.
    struct Case { TimeDisplay mode; TimecodeFormat format; const char* text; };
    // All rows come to 24 hours by different routes: 47 hours wrap to 23 before the frames are
    // added, 86399 seconds carry up to 23:59:59, and the run of digits is split into pairs.
    const Case cases[] = {
        {kTimeDisplay_24Timecode, kTimecodeFormat_24, "23:59:59:24"},
        {kTimeDisplay_25Timecode, kTimecodeFormat_25, "23:59:59:25"},
        {kTimeDisplay_30Timecode, kTimecodeFormat_30, "23:59:59:30"},
        {kTimeDisplay_50Timecode, kTimecodeFormat_50, "23:59:59:50"},
        {kTimeDisplay_60Timecode, kTimecodeFormat_60, "23:59:59:60"},
        {kTimeDisplay_48Timecode, kTimecodeFormat_48, "23:59:59:48"},
        {kTimeDisplay_Milliseconds, TimecodeFormat{kFrameRate_Video1000, 1000, 0}, "23:59:59.1000"},
        {kTimeDisplay_24Timecode, kTimecodeFormat_24, "47:59:59:24"},    // hours wrap first
        {kTimeDisplay_24Timecode, kTimecodeFormat_24, "00:00:86399:24"},  // seconds carried to the day's end
        {kTimeDisplay_24Timecode, kTimecodeFormat_24, "23595924"},       // one run of digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FrameRate rate = c.format.mRate;
        // Expected as seconds times ticks, independent of the frame rate of the row.
        const TickTime day(86400 * kTicksPerSecond);
        EXPECT_EQ(TimecodeToTime(c.text, rate, c.mode, 0), day);  // the mode's reading, unchanged
        EXPECT_EQ(TimecodeToTime(c.text, c.format, 0), day);
        // With flags, and for the negative text below, the test asks just that mode and format
        // agree and leaves the value open.
        for (const std::uint32_t flags : {kTimecodeFlag_OneFrameOffset, kTimecodeFlag_ShowSign | kTimecodeFlag_NoHours}) {
            EXPECT_EQ(TimecodeToTime(c.text, c.format, flags), TimecodeToTime(c.text, rate, c.mode, flags));
        }
        const std::string negative = std::string("-") + c.text;
        EXPECT_EQ(TimecodeToTime(negative, c.format, 0), TimecodeToTime(negative, rate, c.mode, 0));
    }
    // The HMSF forms agree too; at 29.97 (no whole rate) 30 frames carry into the next second in both.
    EXPECT_EQ(HMSFToTime(HMSF{23, 59, 59, 24, false}, kTimecodeFormat_24),
              HMSFToTime(HMSF{23, 59, 59, 24, false}, kFrameRate_Film24, kTimeDisplay_24Timecode));
    // 30 frames at 29.97 are carried into the seconds, giving 24:00:00:00, and the hours wrap to
    // 0. This is the contrast to the whole rates in the table.
    EXPECT_EQ(TimecodeToTime("23:59:59:30", kTimecodeFormat_2997NonDrop, 0), kTime_Zero);
    EXPECT_EQ(TimecodeToTime("23:59:59:30", kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, 0), kTime_Zero);
    // With another caller rate the mode counts ";12" and the offset in the caller's frames, by design.
    EXPECT_EQ(TimecodeToTime(";12", kFrameRate_VideoPAL, kTimeDisplay_24Timecode, 0), TickTime(12 * kPAL));
    // A format brings its own rate, so there is no second rate to count by: 12 frames are half a
    // second at 24 fps, while the mode above counts them as 12 frames of 25 fps.
    EXPECT_EQ(TimecodeToTime(";12", kTimecodeFormat_24, 0), TickTime(12 * kFrameRate_Film24.GetTicksPerFrame()));
}
