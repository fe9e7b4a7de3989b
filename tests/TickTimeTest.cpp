// TickTime: arithmetic, division contract, wrapping, saturation and text.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

using namespace kivmediatypes;

// Pins the layout: a time is eight bytes that can be copied as raw memory. A second field, a
// virtual function or a user-written copy constructor would stop the build here.
static_assert(std::is_trivially_copyable_v<TickTime>);
static_assert(sizeof(TickTime) == 8);

namespace {

// The two ends are not mirror images: negating kMin64 gives 2^63, one more than kMax64. That is
// why negation, Abs, `* -1` and `/ -1` of kMin64 are expected below to come back as kMin64.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Runs inOperation, expecting the contract dialog with inCondition and inFunction and the host's error.
template <typename Operation>
void ExpectContract(Operation inOperation, const char* inCondition, const char* inFunction) {
    // The handler below captures both strings by reference, so they have to outlive its
    // installation; it is replaced before this function returns.
    std::string condition, function;
    // The handler copies the two texts it is given and answers false, and the test expects that
    // answer to end in kivcore::config::Error. The previous handler is kept so that it can be put
    // back.
    auto previous = kivcore::debug::SetContractDialogHandler(
        [&](const char* c, const char*, const char* fn, int) { condition = c; function = fn; return false; });
    // EXPECT_THROW catches whatever the operation throws and does not leave the function on
    // failure, so the next line restores the old handler even when this expectation fails.
    EXPECT_THROW(inOperation(), kivcore::config::Error);
    kivcore::debug::SetContractDialogHandler(previous);
    // If no contract fired, both strings are still empty and these comparisons fail as well. They
    // match the condition's source text exactly, so renaming a parameter inside a contract means
    // changing the expected strings here.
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
    // An unsigned factor must not turn a negative time into a large positive one: -5 × 3u is -15,
    // the same as with a signed 3.
    EXPECT_EQ((TickTime(-5) * 3u).GetTicks(), -15);
    EXPECT_EQ((TickTime(5) * -3).GetTicks(), -15);
    EXPECT_EQ((second * 0.5).GetTicks(), kTicksPerSecond / 2);
    EXPECT_EQ((TickTime(-7) * 0.5).GetTicks(), -3);  // truncated toward zero
    EXPECT_LT(TickTime(-1), kTime_Zero);
    EXPECT_GE(kTime_Max, kTime_Min);
    // 360000 seconds, or 100 hours, of 254016000000 ticks each.
    EXPECT_EQ(kTime_Max.GetTicks(), 91445760000000000);
    // The named limits are symmetric about zero, so Abs maps one onto the other, unlike the ends
    // of the 64-bit range.
    EXPECT_EQ(TickTime(kTime_Min).Abs(), kTime_Max);
}

// -7 / 2 is -3.5 and has to give -3; flooring would give -4. The same rule holds for int, unsigned
// and double divisors and for either sign.
TEST(TickTime, DivisionRoundsTowardZero) {
    EXPECT_EQ((TickTime(-7) / 2).GetTicks(), -3);
    EXPECT_EQ((TickTime(-7) / 2u).GetTicks(), -3);
    EXPECT_EQ((TickTime(7) / -2).GetTicks(), -3);
    EXPECT_EQ((TickTime(7) / 2.0).GetTicks(), 3);
    EXPECT_EQ((TickTime(-7) / 4294967295u).GetTicks(), 0);  // unsigned divisors are never negative
    // Dividing a time by a time yields a plain double ratio, not another time: one second over
    // half a second is 2.0.
    EXPECT_DOUBLE_EQ(TickTime(kTicksPerSecond) / TickTime(kTicksPerSecond / 2), 2.0);
    TickTime t(100);
    // These three steps build on one another, and each starts from the truncated result before it:
    // 100 / 3 is 33, 33 / 2 is 16, and 16 / 0.5 is 32.
    EXPECT_EQ((t /= 3).GetTicks(), 33);
    EXPECT_EQ((t /= 2u).GetTicks(), 16);
    EXPECT_EQ((t /= 0.5).GetTicks(), 32);
}

// Both the plain and the compound operators must check the divisor before they touch the value,
// which the last line proves by finding t as it was.
TEST(TickTime, ZeroDivisorsViolateTheContractAndLeaveTheTime) {
    TickTime t(kTicksPerSecond);
    ExpectContract([&] { (void)(t / 0); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / 0u); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / 0.0); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { t /= 0; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { t /= 0u; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    // Negative zero compares equal to 0, so the condition `inValue != 0` rejects it just like 0.0.
    ExpectContract([&] { t /= -0.0; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    // A time as divisor is checked on its own tick count, hence the different condition text.
    ExpectContract([&] { (void)(t / kTime_Zero); }, "inRHS.mTicks != 0", "kivmediatypes::TickTime::operator /");
    EXPECT_EQ(t.GetTicks(), kTicksPerSecond);
}

// Integer operators work modulo 2^64, while double operators clamp to the 64-bit ends and turn NaN
// into 0. Plain signed overflow and an out-of-range double conversion are undefined in C++, so
// both results depend on deliberate handling in the operators.
TEST(TickTime, IntegerOverflowWrapsAndDoublesSaturate) {
    const TickTime max(kMax64), min(kMin64);
    EXPECT_EQ((max + TickTime(1)).GetTicks(), kMin64);
    EXPECT_EQ((min - TickTime(1)).GetTicks(), kMax64);
    EXPECT_EQ((-min).GetTicks(), kMin64);
    EXPECT_EQ((min * -1).GetTicks(), kMin64);
    // 2 × (2^63 − 1) is 2^64 − 2, which is -2 once reduced to 64 bits.
    EXPECT_EQ((max * 2).GetTicks(), -2);
    // The true quotient is 2^63, one past kMax64, so it wraps back to kMin64. A bare division of
    // these two integers would be undefined.
    EXPECT_EQ((min / -1).GetTicks(), kMin64);
    EXPECT_EQ(TickTime(min).Abs().GetTicks(), kMin64);
    EXPECT_EQ((max * 4.0).GetTicks(), kMax64);
    EXPECT_EQ((min * 4.0).GetTicks(), kMin64);
    EXPECT_EQ((max * std::numeric_limits<double>::quiet_NaN()).GetTicks(), 0);
    // The quotient is about 1e300, far beyond 64 bits, so it saturates at the upper end even
    // though the divisor is not zero.
    EXPECT_EQ((TickTime(1) / 1e-300).GetTicks(), kMax64);
    EXPECT_EQ((TickTime(-1) / std::numeric_limits<double>::quiet_NaN()).GetTicks(), 0);
}

// Text is the number of seconds with up to six significant digits: 84672000000 ticks is a third of
// a second and prints as 0.333333, and trailing zeros are dropped, as in 1.5.
TEST(TickTime, StreamsWriteSeconds) {
    std::ostringstream narrow;
    narrow << TickTime(381024000000);
    EXPECT_EQ(narrow.str(), "1.5");

    // Expected text is UTF-16 because these rows go through the wide stream; the narrow stream is
    // checked once above.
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
    // With the stream's own settings the number would read 0.33. The expected text is eight
    // characters, already longer than the width of 6, so no fill appears.
    padded << std::setprecision(2) << std::fixed << std::setw(6) << std::setfill(u'*') << TickTime(84672000000);
    EXPECT_EQ(padded.str(), u"0.333333");
    kivcore::oUTF16StringStream wide;
    // Here the text is shorter than the width: "1.5" takes three of five places, and two fill
    // characters go in front.
    wide << std::setw(5) << std::setfill(u'*') << TickTime(381024000000);
    EXPECT_EQ(wide.str(), u"**1.5");
}

// ---------------------------------------------------------------------------------------------------
// Scalars of every integer and floating type.

namespace {

// These concepts ask whether an expression compiles and do not evaluate it. That lets the
// assertions below prove that an operator is absent, which an ordinary test could not do without
// breaking the build.
template <class A, class B> concept Adds = requires(A a, B b) { a + b; };
template <class A, class B> concept Subtracts = requires(A a, B b) { a - b; };
template <class A, class B> concept Multiplies = requires(A a, B b) { a * b; };
template <class A, class B> concept Divides = requires(A a, B b) { a / b; };
template <class A, class B> concept MultipliesInPlace = requires(A& a, B b) { a *= b; };
template <class A, class B> concept DividesInPlace = requires(A& a, B b) { a /= b; };

// True when a type can be multiplied and divided by a scalar in both the plain and the compound
// form; losing one of the four makes it false.
template <class A, class B>
constexpr bool kScales = Multiplies<A, B> && Divides<A, B> && MultipliesInPlace<A, B> && DividesInPlace<A, B>;

}  // namespace

// Times and rates do not mix, and a time is not a scalar.
static_assert(!Adds<TickTime, FrameRate> && !Adds<FrameRate, TickTime> && !Adds<FrameRate, FrameRate>);
static_assert(!Subtracts<TickTime, FrameRate> && !Subtracts<FrameRate, FrameRate>);
static_assert(!Multiplies<TickTime, TickTime> && !Multiplies<TickTime, FrameRate> && !Multiplies<FrameRate, FrameRate>);
static_assert(!Multiplies<FrameRate, TickTime> && !Divides<FrameRate, FrameRate> && !Divides<FrameRate, TickTime>);
// A bare integer is not accepted as a time in a sum, so a count of ticks has to be wrapped in
// TickTime explicitly before it can be added.
static_assert(!Adds<TickTime, int> && !Adds<TickTime, std::int64_t> && !MultipliesInPlace<TickTime, TickTime>);
// Every integer and floating type scales both.
static_assert(kScales<TickTime, std::int64_t> && kScales<TickTime, std::uint64_t> && kScales<TickTime, long long> &&
              kScales<TickTime, short> && kScales<TickTime, std::uint8_t> && kScales<TickTime, std::size_t> &&
              kScales<TickTime, float> && kScales<TickTime, long double>);
static_assert(kScales<FrameRate, std::int64_t> && kScales<FrameRate, std::uint64_t> && kScales<FrameRate, unsigned> &&
              kScales<FrameRate, short> && kScales<FrameRate, std::size_t> && kScales<FrameRate, float>);
// bool and characters have no operator of their own: they convert to int as they always have.
static_assert((TickTime(3) * true).GetTicks() == 3 && (TickTime(2) * '\x03').GetTicks() == 6);
// Products need no contract and stay constant expressions.
static_assert((TickTime(-7) * std::int64_t{3}).GetTicks() == -21 && (TickTime(2) * 2.5f).GetTicks() == 5);
// Dividing a rate multiplies its ticks per frame: half of 48 frames a second has frames twice as
// long, which is exactly the 24 fps rate.
static_assert((kFrameRate_Film48 / std::size_t{2}) == kFrameRate_Film24);

// Every operator with a scalar of type I gives what the same operator gives with the int n.
template <class I, class Value>
void ExpectScalarsLikeInt(const Value& inValue, int inN) {
    // The caller must pass an inN that fits I, since otherwise the cast would change the number
    // and the comparison with int would be meaningless. It must also be nonzero because of the
    // divisions.
    const auto v = static_cast<I>(inN);
    EXPECT_EQ(inValue * v, inValue * inN);
    EXPECT_EQ(inValue / v, inValue / inN);
    // The compound operators modify their left side, so each gets its own copy. Comparing the
    // result of the expression also checks that the operator returns the updated value.
    Value product = inValue, quotient = inValue;
    EXPECT_EQ(product *= v, inValue * inN);
    EXPECT_EQ(quotient /= v, inValue / inN);
}

TEST(TickTime, EveryIntegerTypeGivesTheResultOfInt) {
    // The argument is used for its type alone; its value is ignored.
    const auto check = [](auto inZero) {
        using I = decltype(inZero);
        SCOPED_TRACE(typeid(I).name());
        for (const int n : {1, 2, 3, 7, 100, 1000, -1, -2, -100}) {
            // Drops numbers the type cannot hold: the negative ones for unsigned types and 1000
            // for the 8-bit ones.
            if (!std::in_range<I>(n)) continue;
            // Includes both 64-bit ends, so wrapping must agree between types too, for example
            // kMin64 divided by -1 as short and as int.
            for (const std::int64_t ticks : {std::int64_t{-7}, std::int64_t{7}, kTicksPerSecond, kMin64, kMax64}) {
                ExpectScalarsLikeInt<I>(TickTime(ticks), n);
                // Rates are built from the same tick counts, negative ones included: the operators
                // are expected to compute on a FrameRate whether or not it is a usable rate.
                ExpectScalarsLikeInt<I>(FrameRate(ticks), n);
            }
            ExpectScalarsLikeInt<I>(kFrameRate_VideoPAL, n);
        }
    };
    check(std::int8_t{}), check(short{}), check(long{}), check(std::int64_t{});
    check(std::uint8_t{}), check(static_cast<unsigned short>(0)), check(0u), check(0ul), check(std::uint64_t{});
}

TEST(TickTime, Unsigned64BitScalarsAreExact) {
    constexpr std::uint64_t kMaxU = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    // A product wraps modulo 2^64 like every tick product; a quotient is exact, never negative-divisor.
    EXPECT_EQ((TickTime(-1) * kMaxU).GetTicks(), 1);
    // 3 × 2^63 is 2^64 + 2^63; dropping the multiple of 2^64 leaves the bit pattern of kMin64.
    EXPECT_EQ((TickTime(3) * kTwoTo63).GetTicks(), kMin64);
    // C++ would convert -7 to unsigned before dividing by a 64-bit unsigned number and give
    // 9223372036854775804. The expected -3 shows that sign and magnitude have to be handled apart.
    EXPECT_EQ((TickTime(-7) / std::uint64_t{2}).GetTicks(), -3);
    EXPECT_EQ((TickTime(kMax64) / kTwoTo63).GetTicks(), 0);
    // The magnitude of kMin64 is exactly 2^63, so the quotient is -1. With a divisor one larger,
    // as on the next line, the magnitude is smaller than the divisor and the result is 0.
    EXPECT_EQ((TickTime(kMin64) / kTwoTo63).GetTicks(), -1);
    EXPECT_EQ((TickTime(kMin64) / (kTwoTo63 + 1)).GetTicks(), 0);
    EXPECT_EQ((TickTime(kMin64) / kMaxU).GetTicks(), 0);
    EXPECT_EQ((TickTime(kMin64) / std::int64_t{-1}).GetTicks(), kMin64);  // wraps as for int

    // The frame count ToFrame64 returns scales a frame duration directly.
    const TickTime t(3 * kTicksPerSecond + 5);
    // t holds 75 whole PAL frames of 10160640000 ticks plus 5 ticks. Scaling the frame duration by
    // the 64-bit count gives 3 seconds exactly, and the 5 ticks are gone.
    EXPECT_EQ(TickTime(kFrameRate_VideoPAL.GetTicksPerFrame()) * t.ToFrame64(kFrameRate_VideoPAL),
              TickTime(3 * kTicksPerSecond));
}

TEST(TickTime, FloatAndLongDoubleGoThroughDouble) {
    // The extra 3 ticks make the results fractional, so truncation takes part: half of this time
    // is 127008000001.5 ticks and becomes 127008000001.
    const TickTime t(kTicksPerSecond + 3);
    EXPECT_EQ(t * 0.5f, t * 0.5);
    EXPECT_EQ(t / 4.0f, t / 4.0);
    // Where long double is wider than double, 0.1L and 0.1 are different numbers. Equal results
    // therefore require the factor to be narrowed to double before the multiplication.
    EXPECT_EQ(t * 0.1L, t * 0.1);
    EXPECT_EQ(TickTime(kMax64) * 4.0f, TickTime(kMax64));                       // saturates
    EXPECT_EQ(t * std::numeric_limits<float>::quiet_NaN(), TickTime(0));         // NaN gives 0
}

TEST(TickTime, ZeroDivisorOfEveryTypeReportsTheContract) {
    TickTime t(42);
    ExpectContract([&] { (void)(t / std::int64_t{0}); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / std::size_t{0}); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { (void)(t / 0.0f); }, "inValue != 0", "kivmediatypes::TickTime::operator /");
    ExpectContract([&] { t /= short{0}; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { t /= std::uint64_t{0}; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    ExpectContract([&] { t /= 0.0L; }, "inValue != 0", "kivmediatypes::TickTime::operator /=");
    // Three compound divisions have been refused by now, and none may have changed t.
    EXPECT_EQ(t.GetTicks(), 42);
}

TEST(TickTime, Seconds) {
    static_assert(TickTime(381024000000).GetSeconds() == 1.5);
    EXPECT_EQ(kTime_Max.GetSeconds(), 360000.0);
    EXPECT_EQ(TickTime(-kTicksPerSecond / 4).GetSeconds(), -0.25);
    // A third has no exact binary form, so this compares within a few units in the last place; the
    // other values here are exact and use plain equality.
    EXPECT_DOUBLE_EQ(TickTime(84672000000).GetSeconds(), 1.0 / 3.0);
    EXPECT_EQ(kTime_Zero.GetSeconds(), 0.0);
}

// ---------------------------------------------------------------------------------------------------
// Rounding of every factor against worked values. A quotient rounds toward zero whatever its
// remainder (below, at or above a half) and whatever the signs; a product wraps. FrameRate * n and
// TickTime / n are both ticks ÷ n, FrameRate / n and TickTime * n both ticks × n.

namespace {

// One row serves both types: `expected` is the tick count after the operation, whether it is read
// back from a TickTime or from a FrameRate.
struct FactorCase {
    std::int64_t ticks, n, expected;
};

// The ticks of one frame at 30000/1001 frames a second: 254016000000 × 1001 / 30000.
constexpr std::int64_t kNTSCTicks = 8475667200;

constexpr FactorCase kIntegerQuotients[] = {
    {10, 3, 3},    {10, 4, 2},    {11, 4, 2},    {1, 2, 0},    {2, 3, 0},      // remainder below, at, above a half
    {-10, 3, -3},  {-10, 4, -2},  {-11, 4, -2},  {-1, 2, 0},   {-2, 3, 0},     // negative ticks
    {10, -3, -3},  {10, -4, -2},  {11, -4, -2},  {2, -3, 0},                   // negative factor
    {-10, -3, 3},  {-10, -4, 2},  {-11, -4, 2},  {-2, -3, 0},                  // both
    {kNTSCTicks, 17, 498568658},                 // 498568658.82…
    {kNTSCTicks, 2, 4237833600},                 // exact
    {10160640000, 3, 3386880000},                // exact
    {kMax64, 3, 3074457345618258602},            // remainder 1 of 3
    {kMin64, 3, -3074457345618258602},           // remainder -2 of 3
    {kMax64, -2, -4611686018427387903},
    {kMin64, -1, kMin64},                        // wraps
};

constexpr FactorCase kIntegerProducts[] = {
    {10, 3, 30}, {-10, 3, -30}, {10, -3, -30}, {-10, -3, 30}, {kNTSCTicks, 17, 144086342400},
    {kMax64, 2, -2}, {kMin64, -1, kMin64}, {kMin64 / 2, 3, -(kMin64 / 2)},  // wrap
};

struct FloatingCase {
    std::int64_t ticks;
    double x;
    std::int64_t expected;
};

// truncate(double(ticks) ÷ x): FrameRate * x and TickTime / x. Every x is exact in float too.
constexpr FloatingCase kFloatingQuotients[] = {
    {9, 4.0, 2},   {10, 4.0, 2},   {11, 4.0, 2},    {10, 3.0, 3},               // 2.25, 2.5, 2.75, 3.33…
    {-9, 4.0, -2}, {-10, 4.0, -2}, {-11, 4.0, -2},
    {9, -4.0, -2}, {10, -4.0, -2}, {11, -4.0, -2},
    {-11, -4.0, 2}, {-10, -4.0, 2},
    {7, 0.5, 14},  {kNTSCTicks, 17.0, 498568658}, {10160640000, 3.0, 3386880000},
};

// truncate(double(ticks) × x): FrameRate / x and TickTime * x.
constexpr FloatingCase kFloatingProducts[] = {
    {9, 0.25, 2},   {10, 0.25, 2},   {11, 0.25, 2},   {7, 1.5, 10},             // 2.25, 2.5, 2.75, 10.5
    {-9, 0.25, -2}, {-10, 0.25, -2}, {-11, 0.25, -2}, {-7, 1.5, -10},
    {9, -0.25, -2}, {10, -0.25, -2}, {11, -0.25, -2},
    {-11, -0.25, 2}, {-7, -1.5, 10},
    {kNTSCTicks, 2.5, 21189168000},
};

// Calls inCheck with a value of every integer type the operators take.
template <class Check>
void ForEachIntegerType(Check inCheck) {
    // Each zero only carries its type to the generic callback. On some platforms two of these
    // names are the same type, which merely repeats a check.
    inCheck(int{}), inCheck(std::int8_t{}), inCheck(short{}), inCheck(long{}), inCheck(std::int64_t{});
    inCheck(0u), inCheck(std::uint8_t{}), inCheck(static_cast<unsigned short>(0)), inCheck(0ul), inCheck(std::uint64_t{});
    inCheck(std::size_t{});
}

template <class Check>
void ForEachFloatingType(Check inCheck) {
    inCheck(double{}), inCheck(float{}), inCheck(static_cast<long double>(0));
}

// Builds the label for SCOPED_TRACE, so that a failure inside the nested loops names its row. The
// factor is generic because rows hold either an integer or a double.
std::string Trace(std::int64_t inTicks, auto inFactor) {
    std::ostringstream out;
    out << inTicks << " by " << inFactor;
    return out.str();
}

}  // namespace

TEST(TimeScalars, IntegerQuotientsRoundTowardZero) {
    for (const FactorCase& c : kIntegerQuotients) {
        SCOPED_TRACE(Trace(c.ticks, c.n));
        ForEachIntegerType([&](auto inZero) {
            using I = decltype(inZero);
            // Returning leaves just this one type's callback; the remaining types still run for
            // the same row.
            if (!std::in_range<I>(c.n)) return;
            SCOPED_TRACE(typeid(I).name());
            const auto n = static_cast<I>(c.n);
            // Multiplying a rate shortens its frames, so it is a division of ticks and shares this
            // table with TickTime / n.
            EXPECT_EQ((FrameRate(c.ticks) * n).GetTicksPerFrame(), c.expected);
            FrameRate rate(c.ticks);
            EXPECT_EQ((rate *= n).GetTicksPerFrame(), c.expected);
            EXPECT_EQ((TickTime(c.ticks) / n).GetTicks(), c.expected);
            TickTime time(c.ticks);
            EXPECT_EQ((time /= n).GetTicks(), c.expected);
        });
    }
    // The two cases a half-up rounding gets wrong.
    EXPECT_EQ((kFrameRate_VideoNTSC * 17).GetTicksPerFrame(), 498568658);
    EXPECT_EQ((FrameRate(10) * 4).GetTicksPerFrame(), 2);
}

TEST(TimeScalars, IntegerProductsWrap) {
    for (const FactorCase& c : kIntegerProducts) {
        SCOPED_TRACE(Trace(c.ticks, c.n));
        ForEachIntegerType([&](auto inZero) {
            using I = decltype(inZero);
            if (!std::in_range<I>(c.n)) return;
            SCOPED_TRACE(typeid(I).name());
            const auto n = static_cast<I>(c.n);
            EXPECT_EQ((FrameRate(c.ticks) / n).GetTicksPerFrame(), c.expected);
            FrameRate rate(c.ticks);
            EXPECT_EQ((rate /= n).GetTicksPerFrame(), c.expected);
            EXPECT_EQ((TickTime(c.ticks) * n).GetTicks(), c.expected);
            TickTime time(c.ticks);
            EXPECT_EQ((time *= n).GetTicks(), c.expected);
        });
        // An unsigned 64-bit factor keeps its bits: the product of a negative n's pattern is that of n.
        const auto bits = static_cast<std::uint64_t>(c.n);
        // A factor of -3 becomes 2^64 − 3, and 10 times that is -30 modulo 2^64. Division has no
        // such identity, so the quotient test makes no matching check.
        EXPECT_EQ((FrameRate(c.ticks) / bits).GetTicksPerFrame(), c.expected);
        EXPECT_EQ((TickTime(c.ticks) * bits).GetTicks(), c.expected);
    }
}

TEST(TimeScalars, FloatingFactorsTruncateTowardZero) {
    // Runs one row for every floating type. The operators to apply are passed in as inApply, so
    // quotient and product rows share the type loop and the traces.
    const auto check = [](const FloatingCase& c, auto inApply) {
        SCOPED_TRACE(Trace(c.ticks, c.x));
        ForEachFloatingType([&](auto inZero) {
            using F = decltype(inZero);
            SCOPED_TRACE(typeid(F).name());
            // Makes sure the factor survives the trip through F unchanged; otherwise the expected
            // value, worked out for the double, would not apply to float. The assertion leaves the
            // innermost callback only.
            ASSERT_EQ(static_cast<double>(static_cast<F>(c.x)), c.x);
            inApply(c, static_cast<F>(c.x));
        });
    };
    for (const FloatingCase& c : kFloatingQuotients) {
        check(c, [](const FloatingCase& inCase, auto x) {
            EXPECT_EQ((FrameRate(inCase.ticks) * x).GetTicksPerFrame(), inCase.expected);
            FrameRate rate(inCase.ticks);
            EXPECT_EQ((rate *= x).GetTicksPerFrame(), inCase.expected);
            EXPECT_EQ((TickTime(inCase.ticks) / x).GetTicks(), inCase.expected);
            TickTime time(inCase.ticks);
            EXPECT_EQ((time /= x).GetTicks(), inCase.expected);
        });
    }
    for (const FloatingCase& c : kFloatingProducts) {
        check(c, [](const FloatingCase& inCase, auto x) {
            EXPECT_EQ((FrameRate(inCase.ticks) / x).GetTicksPerFrame(), inCase.expected);
            FrameRate rate(inCase.ticks);
            EXPECT_EQ((rate /= x).GetTicksPerFrame(), inCase.expected);
            EXPECT_EQ((TickTime(inCase.ticks) * x).GetTicks(), inCase.expected);
            TickTime time(inCase.ticks);
            EXPECT_EQ((time *= x).GetTicks(), inCase.expected);
        });
    }
}

// Decimal seconds are read exactly or refused with the reason and the place, in either text form.
TEST(TickTime, ParseSecondsIsExactOrSaysWhy) {
    // noexcept does not evaluate its operand, so nothing is parsed here; it checks the promise
    // that bad input is reported in the result and not thrown.
    static_assert(noexcept(ParseSeconds(std::string_view())) && noexcept(ParseSeconds(std::u16string_view())));
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The largest count of whole seconds that fits, on which the range rows below are built:
    // 36310201 parses and 36310202 is out of range.
    static_assert(kMax / kTicksPerSecond == 36310201);
    // offset and length mark the part of the text an error refers to. Inexact and out-of-range
    // numbers mark the whole text, while a syntax error points at the place where reading stopped,
    // as offset 3, length 2 for "1.5.2".
    struct Case { const char* text; std::int64_t ticks; SecondsParseError error; std::size_t offset, length; };
    const Case cases[] = {
        {"1.5", 381024000000, kSecondsParseError_None, 0, 0},
        {"-0.04", -10160640000, kSecondsParseError_None, 0, 0},
        {"+3600", 3600 * kTicksPerSecond, kSecondsParseError_None, 0, 0},
        {".5", 127008000000, kSecondsParseError_None, 0, 0},
        {"2.", 2 * kTicksPerSecond, kSecondsParseError_None, 0, 0},
        {"61.0001", 61 * kTicksPerSecond + 25401600, kSecondsParseError_None, 0, 0},
        {"0.0000005", 127008, kSecondsParseError_None, 0, 0},
        {"0.000000000001", 0, kSecondsParseError_NotExact, 0, 14},  // 0.254 ticks
        {"0.000244140625000000000000", 62015625, kSecondsParseError_None, 0, 0},  // 2^-12 s; trailing zeros are free
        {"1.0000000000000000000000000", kTicksPerSecond, kSecondsParseError_None, 0, 0},
        {"000000000000000000000000001", kTicksPerSecond, kSecondsParseError_None, 0, 0},
        // 999999.999999999999 s is 0.254 ticks short of 10^6 s: not rounded, refused.
        {"999999.999999999999", 0, kSecondsParseError_NotExact, 0, 19},
        {"0.0000001", 0, kSecondsParseError_NotExact, 0, 9},
        {"0.0000000000001", 0, kSecondsParseError_NotExact, 0, 15},
        // The tick range: INT64_MAX ticks is 36310201.077... s.
        {"36310201", 36310201 * kTicksPerSecond, kSecondsParseError_None, 0, 0},
        {"-36310201.07", -(36310201 * kTicksPerSecond + kTicksPerSecond / 100 * 7), kSecondsParseError_None, 0, 0},
        {"36310201.08", 0, kSecondsParseError_OutOfRange, 0, 11},
        {"36310201.75", 0, kSecondsParseError_OutOfRange, 0, 11},
        {"36310202", 0, kSecondsParseError_OutOfRange, 0, 8},
        {"-36310202", 0, kSecondsParseError_OutOfRange, 0, 9},
        {"99999999999999999999999", 0, kSecondsParseError_OutOfRange, 0, 23},
        {"", 0, kSecondsParseError_Empty, 0, 0},
        {"x", 0, kSecondsParseError_NotANumber, 0, 1},
        {"-", 0, kSecondsParseError_NotANumber, 0, 1},
        {".", 0, kSecondsParseError_NotANumber, 0, 1},
        {"-x", 0, kSecondsParseError_NotANumber, 1, 1},
        {" 1", 0, kSecondsParseError_NotANumber, 0, 1},
        {"\xC3\xA9", 0, kSecondsParseError_NotANumber, 0, 2},  // one character, both bytes
        {"1.5s", 0, kSecondsParseError_TrailingText, 3, 1},
        {"1e3", 0, kSecondsParseError_TrailingText, 1, 2},
        {"1.5.2", 0, kSecondsParseError_TrailingText, 3, 2},
        {"2 ", 0, kSecondsParseError_TrailingText, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string_view text(c.text);
        const SecondsParseResult narrow = ParseSeconds(text);
        EXPECT_EQ(narrow.mError, c.error);
        EXPECT_EQ(narrow.mTime, TickTime(c.ticks));
        EXPECT_EQ(narrow.mOffset, c.offset);
        EXPECT_EQ(narrow.mLength, c.length);
        EXPECT_EQ(static_cast<bool>(narrow), c.error == kSecondsParseError_None);
        // The row with a two-byte character is left out of the wide form: copying byte by byte
        // into char16_t is right for ASCII alone.
        if (text.find('\xC3') == std::string_view::npos) {
            const std::u16string wide(text.begin(), text.end());
            const SecondsParseResult read = ParseSeconds(std::u16string_view(wide));
            EXPECT_EQ(read.mError, c.error);
            EXPECT_EQ(read.mTime, narrow.mTime);
            EXPECT_EQ(read.mOffset, c.offset);
        }
    }
    EXPECT_EQ(ParseSeconds("-0").mTime, kTime_Zero);
    // Every message is there, none for None or an unknown value.
    for (std::int32_t e = kSecondsParseError_Empty; e <= kSecondsParseError_TrailingText; ++e) {
        EXPECT_FALSE(SecondsParseErrorMessage(static_cast<SecondsParseError>(e)).empty()) << e;
    }
    EXPECT_EQ(SecondsParseErrorMessageUTF8(kSecondsParseError_NotExact),
              "Not an exact time: the seconds would not be a whole number of ticks (254016000000 a second)");
    EXPECT_TRUE(SecondsParseErrorMessage(kSecondsParseError_None).empty());
    EXPECT_TRUE(SecondsParseErrorMessage(static_cast<SecondsParseError>(6)).empty());
}
