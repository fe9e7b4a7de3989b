// FrameRate arithmetic and text, and the TickTime operations against a rate.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

using namespace kivmediatypes;

static_assert(std::is_trivially_copyable_v<FrameRate>);
static_assert(sizeof(FrameRate) == 8);

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kPAL = 10160640000;

std::string Text(const FrameRate& inRate) {
    std::ostringstream out;
    out << inRate;
    return out.str();
}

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
        SCOPED_TRACE(r.text);
        // ticks per frame × frames per second is exactly one second.
        EXPECT_EQ(r.rate.GetTicksPerFrame() * r.numerator, kTicksPerSecond * r.denominator);
        EXPECT_EQ(Text(r.rate), r.text);
    }
    EXPECT_EQ(Text(kFrameRate_Zero), "0");
    std::ostringstream padded;
    padded << std::setw(7) << std::setfill('_') << kFrameRate_VideoNTSC;
    EXPECT_EQ(padded.str(), "__29.97");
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
    EXPECT_EQ((kFrameRate_VideoPAL * 3).GetTicksPerFrame(), 3386880000);
    EXPECT_EQ((FrameRate(10) * 3).GetTicksPerFrame(), 3);
    EXPECT_EQ((kFrameRate_VideoPAL * 2.0), kFrameRate_VideoPAL_HD);
    EXPECT_EQ((kFrameRate_VideoPAL_HD / 2.0), kFrameRate_VideoPAL);
    FrameRate r = kFrameRate_Film24;
    r *= 2;
    EXPECT_EQ(r, kFrameRate_Film48);
    r /= 2;
    EXPECT_EQ(r, kFrameRate_Film24);
    EXPECT_NE(kFrameRate_VideoNTSC, kFrameRate_VideoPAL);
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(kFrameRate_VideoPAL_HD, kFrameRate_VideoPAL), 2.0);
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(FrameRate(0), kFrameRate_VideoPAL), 0.0);
    EXPECT_DOUBLE_EQ(GetFrameRateRatio(kFrameRate_VideoPAL, FrameRate(0)), 0.0);
}

TEST(FrameRate, EdgesWrapSaturateOrReportTheContract) {
    EXPECT_EQ((FrameRate(kMin64) * -1).GetTicksPerFrame(), kMin64);
    EXPECT_EQ((FrameRate(kMax64) / 2).GetTicksPerFrame(), -2);
    EXPECT_EQ((kFrameRate_VideoPAL * 0.0).GetTicksPerFrame(), kMax64);
    EXPECT_EQ((FrameRate(-5) * 0.0).GetTicksPerFrame(), kMin64);
    EXPECT_EQ((kFrameRate_VideoPAL * std::numeric_limits<double>::quiet_NaN()).GetTicksPerFrame(), 0);
    EXPECT_EQ((kFrameRate_VideoPAL / 1e300).GetTicksPerFrame(), kMax64);

    std::string condition, function;
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    FrameRate r = kFrameRate_VideoPAL;
    EXPECT_THROW((void)(r * 0), kivcore::config::Error);
    EXPECT_EQ(condition, "inValue != 0");
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *");
    EXPECT_THROW(r *= 0, kivcore::config::Error);
    EXPECT_EQ(function, "kivmediatypes::FrameRate::operator *=");
    EXPECT_EQ(r, kFrameRate_VideoPAL);
    kivcore::debug::SetContractDialogHandler(previous);
}

TEST(FrameRate, AlignmentRules) {
    const FrameRate pal = kFrameRate_VideoPAL;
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
        TickTime floor(c.ticks), ceil(c.ticks), nearest(c.ticks);
        floor.AlignToFrame(pal);
        ceil.AlignToFrameCeil(pal);
        nearest.AlignToNearestFrame(pal);
        EXPECT_EQ(floor.GetTicks(), c.floor);
        EXPECT_EQ(ceil.GetTicks(), c.ceil);
        EXPECT_EQ(nearest.GetTicks(), c.nearest);
    }
    TickTime t(10160639999);
    t.AlignToFrame(pal);
    EXPECT_EQ(t.GetTicks(), 0);
}

TEST(FrameRate, NearestFrameClampsToTheTimeRange) {
    TickTime invalid = kTime_Invalid;
    invalid.AlignToNearestFrame(kFrameRate_VideoNTSC);
    EXPECT_EQ(invalid, kTime_Min);
    TickTime above(kTime_Max.GetTicks() + 12345678901);
    above.AlignToNearestFrame(kFrameRate_Film24);
    EXPECT_EQ(above, kTime_Max);
    TickTime extreme(kMin64);
    extreme.AlignToNearestFrame(kFrameRate_VideoPAL);  // wraps internally, clamps to a valid value
    EXPECT_GE(extreme, kTime_Min);
    EXPECT_LE(extreme, kTime_Max);
}

TEST(FrameRate, NoRateLeavesTimesAlone) {
    for (const FrameRate none : {kFrameRate_Zero, FrameRate(0)}) {
        TickTime t(123456789);
        t.AlignToFrame(none);
        t.AlignToFrameCeil(none);
        t.AlignToNearestFrame(none);
        EXPECT_EQ(t.GetTicks(), 123456789);
        EXPECT_EQ(t.ToFrame64(none), 0);
        EXPECT_EQ(t.ToFrame32(none), 0);
        TickTime invalid = kTime_Invalid;
        invalid.AlignToNearestFrame(none);
        EXPECT_EQ(invalid, kTime_Invalid);  // no clamping without a rate
    }
}

TEST(FrameRate, CountingAddingAndAverageDuration) {
    EXPECT_EQ(TickTime(kTicksPerSecond).ToFrame64(kFrameRate_VideoPAL), 25);
    EXPECT_EQ(TickTime(-kPAL - 1).ToFrame64(kFrameRate_VideoPAL), -1);
    EXPECT_EQ(TickTime(kMin64).ToFrame64(FrameRate(-1)), kMin64);  // wraps instead of trapping
    EXPECT_EQ(TickTime(2147483648LL).ToFrame32(FrameRate(1)), std::numeric_limits<std::int32_t>::min());

    TickTime t = kTime_Zero;
    t.AddFrames(25, kFrameRate_VideoPAL);
    EXPECT_EQ(t.GetTicks(), kTicksPerSecond);
    t.AddFrames(-50, kFrameRate_VideoPAL);
    EXPECT_EQ(t.GetTicks(), -kTicksPerSecond);

    FrameRate out = kFrameRate_Film24;
    TickTime(kTicksPerSecond).CalculateFrameRate(10, out);
    EXPECT_EQ(out, kFrameRate_Video10);
    TickTime(kTicksPerSecond).CalculateFrameRate(0, out);
    EXPECT_EQ(out, kFrameRate_Zero);
    TickTime(5).CalculateFrameRate(6, out);
    EXPECT_EQ(out, kFrameRate_Zero);
    TickTime(-kTicksPerSecond).CalculateFrameRate(25, out);
    EXPECT_EQ(out.GetTicksPerFrame(), -kPAL);
    TickTime(10).CalculateFrameRate(std::numeric_limits<std::uint64_t>::max(), out);  // a divisor of -1
    EXPECT_EQ(out.GetTicksPerFrame(), -10);
    TickTime(kMin64).CalculateFrameRate(std::numeric_limits<std::uint64_t>::max(), out);
    EXPECT_EQ(out.GetTicksPerFrame(), kMin64);
}

TEST(FrameRate, Unsigned64BitAndFloatingScalars) {
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    EXPECT_EQ((FrameRate(kMin64) * kTwoTo63).GetTicksPerFrame(), -1);      // exact, no negative divisor
    EXPECT_EQ((FrameRate(-7) * std::numeric_limits<std::uint64_t>::max()).GetTicksPerFrame(), 0);
    EXPECT_EQ((FrameRate(3) / kTwoTo63).GetTicksPerFrame(), kMin64);       // wraps like every product
    EXPECT_EQ(kFrameRate_VideoPAL * 2.0f, kFrameRate_VideoPAL_HD);
    EXPECT_EQ(kFrameRate_VideoPAL_HD / 2.0L, kFrameRate_VideoPAL);
}

TEST(FrameRate, ZeroIntegerOfEveryTypeReportsTheContract) {
    std::string condition, function;
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    FrameRate r = kFrameRate_VideoPAL;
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
    static_assert(kFrameRate_VideoPAL.GetFramesPerSecond() == 25.0);
    for (const NamedRate& n : kNamedRates) {
        SCOPED_TRACE(n.text);
        EXPECT_DOUBLE_EQ(n.rate.GetFramesPerSecond(), static_cast<double>(n.numerator) / static_cast<double>(n.denominator));
    }
    EXPECT_EQ(kFrameRate_Audio48000.GetFramesPerSecond(), 48000.0);
    EXPECT_EQ(kFrameRate_Zero.GetFramesPerSecond(), 0.0);
    EXPECT_EQ(FrameRate(0).GetFramesPerSecond(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(FrameRate(-kPAL).GetFramesPerSecond(), -25.0);
}
