// TickTime: arithmetic, division contract, wrapping, saturation and text.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

using namespace kivmediatypes;

static_assert(std::is_trivially_copyable_v<TickTime>);
static_assert(sizeof(TickTime) == 8);

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Runs inOperation, expecting the contract dialog with inCondition and inFunction and the host's error.
template <typename Operation>
void ExpectContract(Operation inOperation, const char* inCondition, const char* inFunction) {
    std::string condition, function;
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    EXPECT_THROW(inOperation(), kivcore::config::Error);
    kivcore::debug::SetContractDialogHandler(previous);
    EXPECT_EQ(condition, inCondition);
    EXPECT_EQ(function, inFunction);
}

}  // namespace

TEST(TickTime, ArithmeticAndComparison) {
    const TickTime second(kTicksPerSecond);
    EXPECT_EQ((second + second).GetTicks(), 2 * kTicksPerSecond);
    EXPECT_EQ((second - TickTime(1)).GetTicks(), kTicksPerSecond - 1);
    EXPECT_EQ((-second).GetTicks(), -kTicksPerSecond);
    EXPECT_EQ((second * 3).GetTicks(), 3 * kTicksPerSecond);
    EXPECT_EQ((TickTime(-5) * 3u).GetTicks(), -15);
    EXPECT_EQ((TickTime(5) * -3).GetTicks(), -15);
    EXPECT_EQ((second * 0.5).GetTicks(), kTicksPerSecond / 2);
    EXPECT_EQ((TickTime(-7) * 0.5).GetTicks(), -3);  // truncated toward zero
    EXPECT_LT(TickTime(-1), kTime_Zero);
    EXPECT_GE(kTime_Max, kTime_Min);
    EXPECT_EQ(kTime_Max.GetTicks(), 91445760000000000);
    EXPECT_EQ(TickTime(kTime_Min).Abs(), kTime_Max);
}

TEST(TickTime, DivisionRoundsTowardZero) {
    EXPECT_EQ((TickTime(-7) / 2).GetTicks(), -3);
    EXPECT_EQ((TickTime(-7) / 2u).GetTicks(), -3);
    EXPECT_EQ((TickTime(7) / -2).GetTicks(), -3);
    EXPECT_EQ((TickTime(7) / 2.0).GetTicks(), 3);
    EXPECT_EQ((TickTime(-7) / 4294967295u).GetTicks(), 0);  // unsigned divisors are never negative
    EXPECT_DOUBLE_EQ(TickTime(kTicksPerSecond) / TickTime(kTicksPerSecond / 2), 2.0);
    TickTime t(100);
    EXPECT_EQ((t /= 3).GetTicks(), 33);
    EXPECT_EQ((t /= 2u).GetTicks(), 16);
    EXPECT_EQ((t /= 0.5).GetTicks(), 32);
}

TEST(TickTime, ZeroDivisorsViolateTheContractAndLeaveTheTime) {
    TickTime t(kTicksPerSecond);
    ExpectContract([&] { (void)(t / 0); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / 0u); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / 0.0); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { t /= 0; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { t /= 0u; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { t /= -0.0; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { (void)(t / kTime_Zero); }, "inRHS.mTicks != 0", "kivmediatypes::TickTime::operator /");
    EXPECT_EQ(t.GetTicks(), kTicksPerSecond);
}

TEST(TickTime, IntegerOverflowWrapsAndDoublesSaturate) {
    const TickTime max(kMax64), min(kMin64);
    EXPECT_EQ((max + TickTime(1)).GetTicks(), kMin64);
    EXPECT_EQ((min - TickTime(1)).GetTicks(), kMax64);
    EXPECT_EQ((-min).GetTicks(), kMin64);
    EXPECT_EQ((min * -1).GetTicks(), kMin64);
    EXPECT_EQ((max * 2).GetTicks(), -2);
    EXPECT_EQ((min / -1).GetTicks(), kMin64);
    EXPECT_EQ(TickTime(min).Abs().GetTicks(), kMin64);
    EXPECT_EQ((max * 4.0).GetTicks(), kMax64);
    EXPECT_EQ((min * 4.0).GetTicks(), kMin64);
    EXPECT_EQ((max * std::numeric_limits<double>::quiet_NaN()).GetTicks(), 0);
    EXPECT_EQ((TickTime(1) / 1e-300).GetTicks(), kMax64);
    EXPECT_EQ((TickTime(-1) / std::numeric_limits<double>::quiet_NaN()).GetTicks(), 0);
}

TEST(TickTime, StreamsWriteSeconds) {
    std::ostringstream narrow;
    narrow << TickTime(381024000000);
    EXPECT_EQ(narrow.str(), "1.5");

    struct Case { std::int64_t ticks; const char16_t* text; };
    const Case cases[] = {{381024000000, u"1.5"}, {84672000000, u"0.333333"}, {0, u"0"},
                          {-kTicksPerSecond * 3600, u"-3600"}, {kTime_Max.GetTicks(), u"360000"}};
    for (const Case& c : cases) {
        kivcore::oUTF16StringStream wide;
        wide << TickTime(c.ticks);
        EXPECT_EQ(wide.str(), c.text);
    }
    // The target's width and fill apply, its number settings do not.
    kivcore::oUTF16StringStream padded;
    padded << std::setprecision(2) << std::fixed << std::setw(6) << std::setfill(u'*') << TickTime(84672000000);
    EXPECT_EQ(padded.str(), u"0.333333");
    kivcore::oUTF16StringStream wide;
    wide << std::setw(5) << std::setfill(u'*') << TickTime(381024000000);
    EXPECT_EQ(wide.str(), u"**1.5");
}
