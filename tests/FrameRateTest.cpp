// FrameRate arithmetic and text, and the TickTime operations against a rate.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace kivmediatypes;

// Checks a frame rate stored as a whole number of ticks per frame: its scaling, its printed text,
// its parsing from narrow and UTF-16 text, and how tick times are aligned, counted and advanced
// against it. Because the stored value is a duration, a faster rate holds a smaller number, so
// multiplying a rate divides its ticks. One table of known rates drives both the printing and the
// frames-per-second tests, while tables inside the tests drive alignment and parsing. A few tests
// install a process-wide contract handler or localizer that points at their own locals, and put it
// back before they return.
static_assert(std::is_trivially_copyable_v<FrameRate>);
// Eight bytes is the size of one 64-bit tick count, so a rate has no room for a separate numerator
// and denominator.
static_assert(sizeof(FrameRate) == 8);

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
// Ticks in one frame at 25 frames per second; 25 of them make the 254016000000 ticks of one
// second.
constexpr std::int64_t kPAL = 10160640000;

// Goes through the stream operator, so comparisons made with it test what a caller sees when
// printing a rate.
std::string Text(const FrameRate& inRate) {
    std::ostringstream out;
    out << inRate;
    return out.str();
}

// The expected rate is kept as a fraction so that 30000/1001 can be checked in integers; as a
// decimal it would already be rounded.
struct NamedRate { FrameRate rate; std::int64_t numerator, denominator; const char* text; };
constexpr NamedRate kNamedRates[] = {
    {kFrameRate_Film24, 24, 1, "24"},          {kFrameRate_23976, 24000, 1001, "23.976"},
    {kFrameRate_Film48, 48, 1, "48"},          {kFrameRate_VideoPAL, 25, 1, "25"},
    {kFrameRate_VideoPAL_HD, 50, 1, "50"},     {kFrameRate_VideoNTSC, 30000, 1001, "29.97"},
    {kFrameRate_VideoNTSC_HD, 60000, 1001, "59.94"}, {kFrameRate_Video10, 10, 1, "10"},
    {kFrameRate_Video12, 12, 1, "12"},         {kFrameRate_Video12_5, 25, 2, "12.5"},
    {kFrameRate_Video15, 15, 1, "15"},         {kFrameRate_Video30, 30, 1, "30"},
    {kFrameRate_Video60, 60, 1, "60"},         {kFrameRate_Video100, 100, 1, "100"},
    {kFrameRate_Video1000, 1000, 1, "1000"},   {kFrameRate_Audio8000, 8000, 1, "8000"},
    {kFrameRate_Audio11025, 11025, 1, "11025"}, {kFrameRate_Audio22050, 22050, 1, "22050"},
    {kFrameRate_Audio32000, 32000, 1, "32000"}, {kFrameRate_Audio44100, 44100, 1, "44100"},
    {kFrameRate_Audio48000, 48000, 1, "48000"}, {kFrameRate_Audio88200, 88200, 1, "88200"},
    {kFrameRate_Audio96000, 96000, 1, "96000"}, {kFrameRate_Audio192000, 192000, 1, "192000"},
};

}  // namespace

TEST(FrameRate, NamedRatesAreExactAndPrint) {
    for (const NamedRate& r : kNamedRates) {
        // Names the table row in a failure message, since each row runs through the same
        // expectations.
        SCOPED_TRACE(r.text);
        // ticks per frame × frames per second is exactly one second.
        EXPECT_EQ(r.rate.GetTicksPerFrame() * r.numerator, kTicksPerSecond * r.denominator);
        // The text is rounded for reading: 30000/1001 prints as 29.97, so it does not carry the
        // exact fraction.
        EXPECT_EQ(Text(r.rate), r.text);
    }
    // The zero rate prints as a plain 0, although its stored tick count is the largest 64-bit
    // value.
    EXPECT_EQ(Text(kFrameRate_Zero), "0");
    std::ostringstream padded;
    // Width and fill must apply to the rate as a whole: "29.97" has five characters, so a width of
    // seven adds two fill characters in front. Inserting the number in pieces would pad just the
    // first piece.
    padded << std::setw(7) << std::setfill('_') << kFrameRate_VideoNTSC;
    EXPECT_EQ(padded.str(), "__29.97");
    // The same padding rule on a UTF-16 stream, here with the default space: six characters in a
    // width of seven leave one space.
    kivcore::oUTF16StringStream wide;
    wide << std::setw(7) << kFrameRate_23976;
    EXPECT_EQ(wide.str(), u" 23.976");
    kivcore::oUTF8StringStream utf8;
    utf8 << kFrameRate_VideoNTSC_HD;
    EXPECT_EQ(utf8.str(), kivcore::UTF8String("59.94"));
}

TEST(FrameRate, MultiplyingMakesFasterDividingSlower) {
    EXPECT_EQ(kFrameRate_Film24 * 2, kFrameRate_Film48);
    EXPECT_EQ(kFrameRate_Film48 / 2, kFrameRate_Film24);
    EXPECT_EQ(kFrameRate_VideoNTSC * 2, kFrameRate_VideoNTSC_HD);
    // Three times as fast means a third of the ticks: 10160640000 / 3 = 3386880000, with no
    // remainder.
    EXPECT_EQ((kFrameRate_VideoPAL * 3).GetTicksPerFrame(), 3386880000);
    // The division drops the remainder: 10 / 3 gives 3 ticks, so multiplying and then dividing by
    // the same number need not return the starting rate.
    EXPECT_EQ((FrameRate(10) * 3).GetTicksPerFrame(), 3);
    EXPECT_EQ((kFrameRate_VideoPAL * 2.0), kFrameRate_VideoPAL_HD);
    EXPECT_EQ((kFrameRate_VideoPAL_HD / 2.0), kFrameRate_VideoPAL);
    FrameRate r = kFrameRate_Film24;
    r *= 2;
    EXPECT_EQ(r, kFrameRate_Film48);
    r /= 2;
    EXPECT_EQ(r, kFrameRate_Film24);
    EXPECT_NE(kFrameRate_VideoNTSC, kFrameRate_VideoPAL);
    // The ratio compares speeds, not tick counts: 50 over 25 is 2.0, although the faster rate has
    // half the ticks.
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(kFrameRate_VideoPAL_HD, kFrameRate_VideoPAL), 2.0);
    // A rate of zero ticks on either side gives 0.0, so callers get neither an infinity nor a NaN
    // from the division.
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(FrameRate(0), kFrameRate_VideoPAL), 0.0);
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(kFrameRate_VideoPAL, FrameRate(0)), 0.0);
}

TEST(FrameRate, EdgesWrapSaturateOrReportTheContract) {
    // Dividing the smallest 64-bit value by -1 has no 64-bit result and can trap on some
    // processors; the operator wraps back to the same value.
    EXPECT_EQ((FrameRate(kMin64) * -1).GetTicksPerFrame(), kMin64);
    // Halving the rate doubles the ticks: 2 * (2^63 - 1) is 2^64 - 2, which wraps to -2.
    EXPECT_EQ((FrameRate(kMax64) / 2).GetTicksPerFrame(), -2);
    // Floating scalars saturate where integers wrap. Dividing by 0.0 gives an infinity, which
    // becomes the largest or the smallest tick count by the sign of the ticks, and NaN becomes 0.
    EXPECT_EQ((kFrameRate_VideoPAL * 0.0).GetTicksPerFrame(), kMax64);
    EXPECT_EQ((FrameRate(-5) * 0.0).GetTicksPerFrame(), kMin64);
    EXPECT_EQ((kFrameRate_VideoPAL * std::numeric_limits<double>::quiet_NaN()).GetTicksPerFrame(), 0);
    // Dividing the rate multiplies its ticks, and a product near 1e310 lies far above the 64-bit
    // range, so it is held at the maximum.
    EXPECT_EQ((kFrameRate_VideoPAL / 1e300).GetTicksPerFrame(), kMax64);

    std::string condition, function;
    // The handler records the failed condition and the function name, then returns false, after
    // which the operator throws. It captures locals by reference, so the previous handler has to
    // be restored before this test returns.
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    FrameRate r = kFrameRate_VideoPAL;
    // An integer zero breaks the contract, unlike 0.0 above, which saturates.
    EXPECT_THROW((void)(r * 0), kivcore::config::Error);
    EXPECT_EQ(condition, "inValue != 0");
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *");
    EXPECT_THROW(r *= 0, kivcore::config::Error);
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *=");
    // The check comes before the assignment, so a refused scaling leaves the rate as it was.
    EXPECT_EQ(r, kFrameRate_VideoPAL);
    kivcore::debug::SetContractDialogHandler(previous);
}

TEST(FrameRate, AlignmentRules) {
    const FrameRate pal = kFrameRate_VideoPAL;
    // The expected results are in ticks, not frame numbers, and each row starts three fresh times
    // from the same value.
    struct Case { std::int64_t ticks, floor, ceil, nearest; };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 0, kPAL, 0},
        {kPAL - 1, 0, kPAL, kPAL},
        {kPAL, kPAL, kPAL, kPAL},
        {kPAL / 2 - 1, 0, kPAL, 0},
        {kPAL / 2, 0, kPAL, kPAL},                 // halfway: away from zero
        {-1, 0, 0, 0},
        {-kPAL / 2, 0, 0, -kPAL},                  // halfway: away from zero
        {-kPAL / 2 + 1, 0, 0, 0},
        {-kPAL, -kPAL, 0, -kPAL},                  // exactly -1 frame: ceil gives 0
        {-2 * kPAL, -2 * kPAL, -kPAL, -2 * kPAL},  // exactly -2 frames: ceil gives -1 frame
        {-kPAL - 1, -kPAL, -kPAL + kPAL, -kPAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        // Alignment changes the time in place, so each of the three operations needs its own copy.
        TickTime floor(c.ticks), ceil(c.ticks), nearest(c.ticks);
        // Rounds toward zero, not down: -1 becomes 0, and one tick past -1 frame becomes -1 frame.
        floor.AlignToFrame(pal);
        // The expected values match adding one frame less one tick and then dividing toward zero.
        // That keeps 1 frame at 1 frame, but moves exact negative frames up: -1 frame plus a frame
        // less one tick is -1 tick, which gives 0.
        ceil.AlignToFrameCeil(pal);
        nearest.AlignToNearestFrame(pal);
        EXPECT_EQ(floor.GetTicks(), c.floor);
        EXPECT_EQ(ceil.GetTicks(), c.ceil);
        EXPECT_EQ(nearest.GetTicks(), c.nearest);
    }
    // One tick short of a full frame still belongs to frame 0.
    TickTime t(10160639999);
    t.AlignToFrame(pal);
    EXPECT_EQ(t.GetTicks(), 0);
}

TEST(FrameRate, NearestFrameClampsToTheTimeRange) {
    // The invalid time ends up at the lower limit, so aligning it with a real rate turns it into a
    // valid time. Code that needs to keep the invalid marker has to test for it first.
    TickTime invalid = kTime_Invalid;
    invalid.AlignToNearestFrame(kFrameRate_VideoNTSC);
    EXPECT_EQ(invalid, kTime_Min);
    // The excess is more than one frame at 24 per second, which is 10584000000 ticks, so rounding
    // alone could not bring the time back to the limit; the clamp does.
    TickTime above(kTime_Max.GetTicks() + 12345678901);
    above.AlignToNearestFrame(kFrameRate_Film24);
    EXPECT_EQ(above, kTime_Max);
    TickTime extreme(kMin64);
    extreme.AlignToNearestFrame(kFrameRate_VideoPAL);  // wraps internally, clamps to a valid value
    // Just the range is checked here, because the wrapped intermediate value decides where in it
    // the result lands.
    EXPECT_GE(extreme, kTime_Min);
    EXPECT_LE(extreme, kTime_Max);
}

TEST(FrameRate, NoRateLeavesTimesAlone) {
    // Two different values mean no rate: the named zero rate, and a rate of zero ticks, which
    // would otherwise be a division by zero.
    for (const FrameRate none : {kFrameRate_Zero, FrameRate(0)}) {
        TickTime t(123456789);
        t.AlignToFrame(none);
        t.AlignToFrameCeil(none);
        t.AlignToNearestFrame(none);
        EXPECT_EQ(t.GetTicks(), 123456789);
        // Counting frames without a rate gives 0, which cannot be told apart from a time inside
        // frame 0.
        EXPECT_EQ(t.ToFrame64(none), 0);
        EXPECT_EQ(t.ToFrame32(none), 0);
        TickTime invalid = kTime_Invalid;
        invalid.AlignToNearestFrame(none);
        EXPECT_EQ(invalid, kTime_Invalid);  // no clamping without a rate
    }
}

TEST(FrameRate, CountingAddingAndAverageDuration) {
    EXPECT_EQ(TickTime(kTicksPerSecond).ToFrame64(kFrameRate_VideoPAL), 25);
    // Frame counts drop the remainder toward zero, so one tick past -1 frame still counts as -1
    // and not -2.
    EXPECT_EQ(TickTime(-kPAL - 1).ToFrame64(kFrameRate_VideoPAL), -1);
    EXPECT_EQ(TickTime(kMin64).ToFrame64(FrameRate(-1)), kMin64);  // wraps instead of trapping
    // The 32-bit count keeps the low bits: frame 2147483648 is one above the largest 32-bit value
    // and wraps to the smallest. Long times at fast rates need the 64-bit count.
    EXPECT_EQ(TickTime(2147483648LL).ToFrame32(FrameRate(1)), std::numeric_limits<std::int32_t>::min());

    TickTime t = kTime_Zero;
    // Adding 25 frames moves forward exactly one second, and adding -50 then moves back two, so
    // negative counts are accepted.
    t.AddFrames(25, kFrameRate_VideoPAL);
    EXPECT_EQ(t.GetTicks(), kTicksPerSecond);
    t.AddFrames(-50, kFrameRate_VideoPAL);
    EXPECT_EQ(t.GetTicks(), -kTicksPerSecond);

    FrameRate out = kFrameRate_Film24;
    // Spreads the time over the given number of frames: one second over 10 frames gives
    // 25401600000 ticks per frame.
    TickTime(kTicksPerSecond).CalculateFrameRate(10, out);
    EXPECT_EQ(out, kFrameRate_Video10);
    // A count of zero frames gives the zero rate and overwrites the earlier value of the output.
    TickTime(kTicksPerSecond).CalculateFrameRate(0, out);
    EXPECT_EQ(out, kFrameRate_Zero);
    // 5 ticks over 6 frames is less than one tick per frame; the quotient 0 becomes the zero rate
    // and is not stored as 0 ticks.
    TickTime(5).CalculateFrameRate(6, out);
    EXPECT_EQ(out, kFrameRate_Zero);
    TickTime(-kTicksPerSecond).CalculateFrameRate(25, out);
    EXPECT_EQ(out.GetTicksPerFrame(), -kPAL);
    TickTime(10).CalculateFrameRate(std::numeric_limits<std::uint64_t>::max(), out);  // a divisor of -1
    EXPECT_EQ(out.GetTicksPerFrame(), -10);
    // The same divisor of -1 with the smallest time has no 64-bit quotient, so the result wraps to
    // the smallest value.
    TickTime(kMin64).CalculateFrameRate(std::numeric_limits<std::uint64_t>::max(), out);
    EXPECT_EQ(out.GetTicksPerFrame(), kMin64);
}

// ---- Rates from text -------------------------------------------------------------------------------

namespace {

// Widens one char at a time, which is right for ASCII. A multi-byte UTF-8 character would become
// several wrong code units, so the tests with such characters write their UTF-16 text as separate
// literals.
std::u16string Wide(std::string_view inText) { return std::u16string(inText.begin(), inText.end()); }

}  // namespace

// Bad text must be reported through the result, since neither overload may throw.
static_assert(noexcept(ParseFrameRate(std::string_view())) && noexcept(ParseFrameRate(std::u16string_view())));

// A number is accepted when its frame length is a whole number of ticks, or when it is a known
// spelling of a 1000/1001 rate. So "7" works, as 254016000000 / 7 is 36288000000, while "1000001"
// has no unit and is taken as ticks. With a unit, "2000000hz" is a rate again and gives 127008
// ticks.
TEST(FrameRateText, ReadsNamesNumbersRatiosAndTicksExactly) {
    struct Case { const char* text; FrameRate rate; };
    const Case cases[] = {
        {"24", kFrameRate_Film24},                {"23.976", kFrameRate_23976},          {"23.98", kFrameRate_23976},
        {"25", kFrameRate_VideoPAL},              {"29.97", kFrameRate_VideoNTSC},       {"30", kFrameRate_Video30},
        {"47.952", kFrameRate_47952},             {"48", kFrameRate_Film48},             {"50", kFrameRate_VideoPAL_HD},
        {"59.94", kFrameRate_VideoNTSC_HD},       {"60", kFrameRate_Video60},            {"72", kFrameRate_Video72},
        {"96", kFrameRate_Video96},               {"100", kFrameRate_Video100},          {"119.88", kFrameRate_Video11988},
        {"120", kFrameRate_Video120},             {"30000/1001", kFrameRate_VideoNTSC},  {"24000/1001", kFrameRate_23976},
        {"120000/1001", kFrameRate_Video11988},   {"48000", kFrameRate_Audio48000},      {"44100", kFrameRate_Audio44100},
        {"ntsc", kFrameRate_VideoNTSC},           {"PAL", kFrameRate_VideoPAL},          {"zero", kFrameRate_Zero},
        // Decimals by value: trailing zeros, exact decimals, and 1000/1001 spellings only as written.
        {"29.970", kFrameRate_VideoNTSC},         {"25.0", kFrameRate_VideoPAL},         {"12.5", kFrameRate_Video12_5},
        {"0.5", FrameRate(2 * kTicksPerSecond)},  {"7", FrameRate(kTicksPerSecond / 7)}, {"025", kFrameRate_VideoPAL},
        {"50/2", kFrameRate_VideoPAL},            {"1000000", FrameRate(254016)},
        // Ticks per frame: spelled out, or a bare whole number above 1000000.
        {"ticks:8475667200", kFrameRate_VideoNTSC}, {"TICKS:1", FrameRate(1)},          {"10160640000", kFrameRate_VideoPAL},
        {"1000001", FrameRate(1000001)},          {"ticks:9223372036854775807", kFrameRate_Zero},
        // Units, so that descriptions read back; a unit makes a whole number per second.
        {"29.97fps", kFrameRate_VideoNTSC},       {"48000Hz", kFrameRate_Audio48000},    {"25 FPS", kFrameRate_VideoPAL},
        {"ntscfps", kFrameRate_VideoNTSC},        {"2000000hz", FrameRate(127008)},      {"30000/1001 fps", kFrameRate_VideoNTSC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FrameRateParseResult narrow = ParseFrameRate(c.text);
        // Stops the test at the first refused text, because the rate in a failed result is just
        // the default one.
        ASSERT_TRUE(narrow) << "error " << narrow.mError;
        EXPECT_EQ(narrow.mRate, c.rate);
        // The UTF-16 overload has to agree with the narrow one on each text in the table.
        const FrameRateParseResult wide = ParseFrameRate(Wide(c.text));
        ASSERT_TRUE(wide);
        EXPECT_EQ(wide.mRate, c.rate);
    }
    // The library's own strings and literals of both widths convert to the views.
    EXPECT_EQ(ParseFrameRate(kivcore::UTF16String(u"25")).mRate, kFrameRate_VideoPAL);
    EXPECT_EQ(ParseFrameRate(kivcore::UTF8String("25")).mRate, kFrameRate_VideoPAL);
    EXPECT_EQ(ParseFrameRate(u"25").mRate, kFrameRate_VideoPAL);
    EXPECT_EQ(ParseFrameRate(std::string("25")).mRate, kFrameRate_VideoPAL);
}

// Offset and length mark the part to show the user. Where the text ends too early, as in "ticks:",
// the mark falls on the last character and not past the end, while the empty text gets a length of
// 0. For a bad value the mark spans the number without its prefix or unit: "0fps" marks one
// character.
TEST(FrameRateText, RefusesWithAReasonAndItsPlace) {
    // The place is given in code units, which for these ASCII rows is the same in both widths.
    struct Case { const char* text; FrameRateParseError error; std::size_t offset, length; };
    const Case cases[] = {
        {"", kFrameRateParseError_Empty, 0, 0},
        {"+25", kFrameRateParseError_NotANumber, 0, 1},
        {" 25", kFrameRateParseError_NotANumber, 0, 1},
        {"-", kFrameRateParseError_NotANumber, 0, 1},
        {"-x", kFrameRateParseError_NotANumber, 1, 1},
        {".5", kFrameRateParseError_NotANumber, 0, 1},
        {"ticks:", kFrameRateParseError_NotANumber, 5, 1},
        {"ticks:x", kFrameRateParseError_NotANumber, 6, 1},
        {"ntcs", kFrameRateParseError_UnknownName, 0, 4},
        {"fps", kFrameRateParseError_UnknownName, 0, 3},
        {"0", kFrameRateParseError_Zero, 0, 1},
        {"0.000", kFrameRateParseError_Zero, 0, 5},
        {"0/7", kFrameRateParseError_Zero, 0, 3},
        {"ticks:0", kFrameRateParseError_Zero, 6, 1},
        {"0fps", kFrameRateParseError_Zero, 0, 1},
        {"-25", kFrameRateParseError_Negative, 0, 3},
        {"-29.97", kFrameRateParseError_Negative, 0, 6},
        {"ticks:-5", kFrameRateParseError_Negative, 6, 2},
        {"25/0", kFrameRateParseError_ZeroDenominator, 3, 1},
        {"29.9", kFrameRateParseError_NotExact, 0, 4},
        {"29.97002997", kFrameRateParseError_NotExact, 0, 11},
        {"11", kFrameRateParseError_NotExact, 0, 2},
        {"30011/1001", kFrameRateParseError_NotExact, 0, 10},
        {"99999999999999999999", kFrameRateParseError_OutOfRange, 0, 20},
        {"ticks:9223372036854775808", kFrameRateParseError_OutOfRange, 6, 19},
        {"9223372036854775808", kFrameRateParseError_OutOfRange, 0, 19},
        {"1/4000000000", kFrameRateParseError_OutOfRange, 0, 12},  // a frame beyond 2^63 ticks
        {"0.00000000000000000001", kFrameRateParseError_OutOfRange, 0, 22},
        {"25x", kFrameRateParseError_TrailingText, 2, 1},
        {"25 ", kFrameRateParseError_TrailingText, 2, 1},
        {"25\r", kFrameRateParseError_TrailingText, 2, 1},
        {"25.", kFrameRateParseError_TrailingText, 2, 1},
        {"25 fps!", kFrameRateParseError_TrailingText, 6, 1},
        {"29.97fpsx", kFrameRateParseError_TrailingText, 5, 4},
        {"ntsc pal", kFrameRateParseError_TrailingText, 4, 4},
        {"ticks:5fps", kFrameRateParseError_TrailingText, 7, 3},
        {"24000/1001.5", kFrameRateParseError_TrailingText, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One table serves both widths, and a failure must also leave the default rate, so no
        // half-read value reaches a caller that ignores the error.
        for (const FrameRateParseResult& r : {ParseFrameRate(c.text), ParseFrameRate(Wide(c.text))}) {
            EXPECT_FALSE(r);
            EXPECT_EQ(r.mError, c.error);
            EXPECT_EQ(r.mOffset, c.offset);
            EXPECT_EQ(r.mLength, c.length);
            EXPECT_EQ(r.mRate, FrameRate());
        }
    }
    // Offsets count the caller's code units, and never cut a character in two.
    const FrameRateParseResult narrow = ParseFrameRate("25\xF0\x9F\x8E\xAC");
    EXPECT_EQ(narrow.mError, kFrameRateParseError_TrailingText);
    EXPECT_EQ(narrow.mOffset, 2u);
    EXPECT_EQ(narrow.mLength, 4u);
    // The same character is a surrogate pair in UTF-16, hence a length of 2. The escape takes
    // exactly eight hex digits, so the 25 after it stays ordinary text.
    const FrameRateParseResult wide = ParseFrameRate(u"\U0001F3AC25");
    EXPECT_EQ(wide.mError, kFrameRateParseError_NotANumber);
    EXPECT_EQ(wide.mLength, 2u);
    // A two-byte character at the start is marked whole, although its first byte is enough to
    // refuse the text.
    const FrameRateParseResult accent = ParseFrameRate("\xC3\xA9");
    EXPECT_EQ(accent.mLength, 2u);
}

// Follows each listed name to its rate and back, so a new table entry is covered without editing
// this test. Several names may share one rate, in which case their order in the table decides the
// short name.
TEST(FrameRateText, NamesGoBothWays) {
    const std::span<const FrameRateName> names = FrameRateNames();
    ASSERT_FALSE(names.empty());
    for (const FrameRateName& name : names) {
        SCOPED_TRACE(std::string(name.mName));
        const FrameRateParseResult read = ParseFrameRate(name.mName);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.mRate, name.mRate);
        // A rate's short name is its first name.
        EXPECT_EQ(FrameRateShortName(name.mRate), std::find_if(names.begin(), names.end(), [&](const FrameRateName& n) {
                                                      return n.mRate == name.mRate;
                                                  })->mName);
        if (name.mRate != kFrameRate_Zero) {
            // The rate's text and its description read back as the rate.
            const FrameRateParseResult text = ParseFrameRate(Text(name.mRate));
            ASSERT_TRUE(text);
            EXPECT_EQ(text.mRate, name.mRate);
            const FrameRateParseResult described = ParseFrameRate(FrameRateDescriptionUTF8(name.mRate));
            ASSERT_TRUE(described);
            EXPECT_EQ(described.mRate, name.mRate);
        }
    }
    // The zero rate reads back by its name only: its text "0" is refused, being no rate.
    EXPECT_EQ(ParseFrameRate(Text(kFrameRate_Zero)).mError, kFrameRateParseError_Zero);
    EXPECT_EQ(ParseFrameRate("zero").mRate, kFrameRate_Zero);
    EXPECT_FALSE(ParseFrameRate(FrameRateDescriptionUTF8(kFrameRate_Zero)));
    // These rates must each have a name; the loop above cannot notice one that is absent from the
    // table.
    for (const FrameRate rate : {kFrameRate_Zero, kFrameRate_VideoNTSC, kFrameRate_23976, kFrameRate_47952,
                                 kFrameRate_Video72, kFrameRate_Video96, kFrameRate_Video11988, kFrameRate_Video120,
                                 kFrameRate_Audio192000, kFrameRate_Video12_5}) {
        EXPECT_FALSE(FrameRateShortName(rate).empty()) << rate.GetTicksPerFrame();
    }
    EXPECT_EQ(FrameRateShortName(kFrameRate_VideoNTSC), "29.97");
    EXPECT_EQ(FrameRateShortName(kFrameRate_47952), "47.952");
    EXPECT_EQ(FrameRateShortName(kFrameRate_Zero), "zero");
    // A rate without a name gives empty text and no error. The default rate has none either, so it
    // is not the same value as the named zero rate.
    EXPECT_TRUE(FrameRateShortName(FrameRate(12345)).empty());
    EXPECT_TRUE(FrameRateShortName(FrameRate()).empty());
}

TEST(FrameRateText, EveryErrorCodeHasItsEnumeratorName) {
    EXPECT_EQ(FrameRateParseErrorName(kFrameRateParseError_None), "kFrameRateParseError_None");
    EXPECT_EQ(FrameRateParseErrorName(ParseFrameRate("29.9").mError), "kFrameRateParseError_NotExact");
    EXPECT_EQ(FrameRateParseErrorName(kFrameRateParseError_TrailingText), "kFrameRateParseError_TrailingText");
    // Values just past either end of the enumeration give an empty name. Adding an error code
    // after the last one means moving this bound and the loops that end at it.
    EXPECT_TRUE(FrameRateParseErrorName(static_cast<FrameRateParseError>(kFrameRateParseError_TrailingText + 1)).empty());
    EXPECT_TRUE(FrameRateParseErrorName(static_cast<FrameRateParseError>(-1)).empty());
    std::vector<std::string_view> names;
    for (std::int32_t e = kFrameRateParseError_None; e <= kFrameRateParseError_TrailingText; ++e) {
        names.push_back(FrameRateParseErrorName(static_cast<FrameRateParseError>(e)));
        EXPECT_TRUE(names.back().starts_with("kFrameRateParseError_")) << e;
    }
    // Sorting puts equal names side by side, so finding no adjacent pair proves that no two codes
    // share a name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // The seconds parser's codes, named the same way.
    EXPECT_EQ(SecondsParseErrorName(ParseSeconds("0.0000001").mError), "kSecondsParseError_NotExact");
    EXPECT_EQ(SecondsParseErrorName(kSecondsParseError_TrailingText), "kSecondsParseError_TrailingText");
    EXPECT_TRUE(SecondsParseErrorName(static_cast<SecondsParseError>(kSecondsParseError_TrailingText + 1)).empty());
    // Both parsers must report places in the same type, so code that marks an error can handle
    // either result.
    static_assert(std::is_same_v<decltype(SecondsParseResult{}.mOffset), decltype(FrameRateParseResult{}.mOffset)>);
}

TEST(FrameRateText, MessagesAreLocalizedInBothForms) {
    // No error, and codes outside the enumeration, give an empty message, so an empty message
    // cannot be used to tell success from an unknown code.
    EXPECT_TRUE(FrameRateParseErrorMessage(kFrameRateParseError_None).empty());
    EXPECT_TRUE(FrameRateParseErrorMessage(static_cast<FrameRateParseError>(99)).empty());
    EXPECT_TRUE(FrameRateParseErrorMessageUTF8(static_cast<FrameRateParseError>(-1)).empty());
    EXPECT_EQ(FrameRateParseErrorMessageUTF8(kFrameRateParseError_Zero), "The rate is zero: ticks per frame must be positive");
    EXPECT_EQ(FrameRateParseErrorMessageUTF8(kFrameRateParseError_Negative),
              "The rate is negative: ticks per frame must be positive");
    // Starts after the no-error code, whose message is empty. The UTF-8 form must equal the UTF-16
    // form converted, byte for byte.
    for (std::int32_t e = kFrameRateParseError_Empty; e <= kFrameRateParseError_TrailingText; ++e) {
        const auto error = static_cast<FrameRateParseError>(e);
        const kivcore::UTF8String converted = kivcore::utility::UTF16to8(FrameRateParseErrorMessage(error));
        EXPECT_FALSE(converted.empty());
        EXPECT_EQ(FrameRateParseErrorMessageUTF8(error), std::string_view(converted.data(), converted.size()));
    }

    // Answers one key with its own text and any other with a question mark, so asking for the
    // wrong key shows up as a mismatch. Just the part of the key up to the equals sign is
    // compared.
    struct Translating final : kivcore::config::Localizer {
        kivcore::UTF16String GetLocalizedString(const char* inKey) const override {
            return std::string_view(inKey).starts_with("$$$/kivmediatypes/FrameRateParseError/Zero=") ? u"Null!" : u"?";
        }
    } translating;
    // The installed localizer is a local object, so it is removed before the test ends. The
    // message is copied into a string first, and the check runs after the removal.
    kivcore::config::Localizer::Install(&translating);
    const std::string translated = FrameRateParseErrorMessageUTF8(kFrameRateParseError_Zero);
    kivcore::config::Localizer::Install(nullptr);
    EXPECT_EQ(translated, "Null!");
}

TEST(FrameRate, Unsigned64BitAndFloatingScalars) {
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    // The divisor 2^63 does not fit a signed 64-bit integer. Converted to one it would become the
    // smallest value and give a quotient of 1, so -1 shows that its unsigned value is used.
    EXPECT_EQ((FrameRate(kMin64) * kTwoTo63).GetTicksPerFrame(), -1);      // exact, no negative divisor
    // Read as -1, this divisor would give 7; as the unsigned 2^64 - 1 it is far larger than 7, and
    // the quotient is 0.
    EXPECT_EQ((FrameRate(-7) * std::numeric_limits<std::uint64_t>::max()).GetTicksPerFrame(), 0);
    // 3 * 2^63 is 2^64 + 2^63; the low 64 bits are 2^63, which as a signed value is the smallest
    // one.
    EXPECT_EQ((FrameRate(3) / kTwoTo63).GetTicksPerFrame(), kMin64);       // wraps like every product
    EXPECT_EQ(kFrameRate_VideoPAL * 2.0f, kFrameRate_VideoPAL_HD);
    EXPECT_EQ(kFrameRate_VideoPAL_HD / 2.0L, kFrameRate_VideoPAL);
}

TEST(FrameRate, ZeroIntegerOfEveryTypeReportsTheContract) {
    std::string condition, function;
    // Set and restored around the checks as in the earlier contract test, because the lambda
    // refers to the two local strings.
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    FrameRate r = kFrameRate_VideoPAL;
    // The zero check has to hold for signed, unsigned and size types alike, so each is passed with
    // an explicit type.
    EXPECT_THROW((void)(r * std::int64_t{0}), kivcore::config::Error);
    EXPECT_EQ(condition, "inValue != 0");
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *");
    EXPECT_THROW((void)(r * 0u), kivcore::config::Error);
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *");
    EXPECT_THROW(r *= std::size_t{0}, kivcore::config::Error);
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *=");
    EXPECT_EQ(r, kFrameRate_VideoPAL);
    kivcore::debug::SetContractDialogHandler(previous);
}

TEST(FrameRate, FramesPerSecond) {
    // Being a constant expression, this also proves that the conversion works at compile time.
    static_assert(kFrameRate_VideoPAL.GetFramesPerSecond() == 25.0);
    for (const NamedRate& n : kNamedRates) {
        SCOPED_TRACE(n.text);
        // Compared with a small tolerance, since 30000/1001 has no exact double and the two sides
        // divide different numbers.
        EXPECT_DOUBLE_EQ(n.rate.GetFramesPerSecond(), static_cast<double>(n.numerator) / static_cast<double>(n.denominator));
    }
    EXPECT_EQ(kFrameRate_Audio48000.GetFramesPerSecond(), 48000.0);
    // Plain division by the stored maximum would give about 2.75e-8, so the zero rate is handled
    // apart to give exactly 0.
    EXPECT_EQ(kFrameRate_Zero.GetFramesPerSecond(), 0.0);
    // A rate of zero ticks is not treated as the zero rate here: a frame without length means
    // infinitely many per second.
    EXPECT_EQ(FrameRate(0).GetFramesPerSecond(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(FrameRate(-kPAL).GetFramesPerSecond(), -25.0);
}
