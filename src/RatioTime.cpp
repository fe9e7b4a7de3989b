// Rational time: conversions between ticks and fractions of seconds, and the legacy corrections.
#include <kivmediatypes/RatioTime.h>

#include <kivcore/BitCast.h>
#include <kivcore/Int128.h>
#include <kivcore/Number.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <type_traits>

namespace kivmediatypes {
namespace {

using U128 = kivcore::UInt128;

// The legacy correction 999999/1000000 as its two terms.
constexpr std::uint64_t kCorrectionNumerator = 999999;
constexpr std::uint64_t kCorrectionDenominator = 1000000;

// The largest magnitude of a term that still goes over unchanged to a legacy ratio time.
constexpr std::int64_t kLegacyBound = 2147483646;

// A rational from terms already in lowest terms with a positive denominator, without the gcd that
// boost::rational's constructor would compute again (it is most of the cost of these conversions).
// The two terms are the rational's whole state; the static_asserts pin their order.
template <typename Ratio>
constexpr Ratio FromLowestTerms(typename Ratio::int_type inNumerator, typename Ratio::int_type inDenominator) noexcept {
    using Int = typename Ratio::int_type;
    static_assert(std::is_trivially_copyable_v<Ratio> && sizeof(Ratio) == 2 * sizeof(Int));
    return kivcore::BitCast<Ratio>(std::array<Int, 2>{inNumerator, inDenominator});
}
static_assert(FromLowestTerms<RatioTime>(-3, 7).numerator() == -3 && FromLowestTerms<RatioTime>(-3, 7).denominator() == 7);
static_assert(FromLowestTerms<LegacyRatioTime>(-3, 7).numerator() == -3 &&
              FromLowestTerms<LegacyRatioTime>(-3, 7).denominator() == 7);

// gcd(inMagnitude, 254016000000) for inMagnitude > 0, from the factors of a second,
// 2^12 · 3^4 · 5^6 · 7^2.
constexpr std::uint64_t GcdWithSecond(std::uint64_t inMagnitude) noexcept {
    const int twos = std::min(std::countr_zero(inMagnitude), 12);
    std::uint64_t g = std::uint64_t{1} << twos;
    std::uint64_t rest = inMagnitude >> twos;
    const auto take = [&](std::uint64_t p, int count) {
        for (int i = 0; i < count && rest % p == 0; ++i) {
            rest /= p;
            g *= p;
        }
    };
    take(3, 4);
    take(5, 6);
    take(7, 2);
    return g;
}
static_assert(GcdWithSecond(254016000000) == 254016000000 && GcdWithSecond(8475667200) == 8467200 &&
              GcdWithSecond(std::uint64_t{1} << 63) == 4096 && GcdWithSecond(1001) == 7 && GcdWithSecond(11) == 1);

// |n/d| × 999999/1000000 with each numerator first reduced against the other denominator, as rational
// multiplication does; for normalized input the product is normalized too. Exact in 128 bits.
struct Product {
    U128 mNumerator;
    U128 mDenominator;
};

Product CorrectedMagnitude(std::uint64_t inNumerator, std::uint64_t inDenominator) {
    const std::uint64_t g1 = std::gcd(inNumerator, kCorrectionDenominator);
    const std::uint64_t g2 = std::gcd(kCorrectionNumerator, inDenominator);
    return {static_cast<U128>(inNumerator / g1) * (kCorrectionNumerator / g2),
            static_cast<U128>(inDenominator / g2) * (kCorrectionDenominator / g1)};
}

// hi × 2^64 + lo: products of a term below 2^84 and one below 2^64, compared exactly.
struct Wide {
    U128 mHigh;
    std::uint64_t mLow;
};

Wide Multiply(U128 a, std::uint64_t b) {
    const U128 low = static_cast<U128>(static_cast<std::uint64_t>(a)) * b;
    return {(a >> 64) * b + (low >> 64), static_cast<std::uint64_t>(low)};
}

bool Less(const Wide& a, const Wide& b) { return a.mHigh != b.mHigh ? a.mHigh < b.mHigh : a.mLow < b.mLow; }

// The fraction closest to p/q (p, q > 0 and below 2^84) whose terms are at most inBound, by
// continued fractions: the last convergent within the bound or the largest semiconvergent after it,
// whichever is closer (the smaller denominator on a tie). A value above the bound gives inBound/1.
struct Fraction {
    std::uint64_t mNumerator;
    std::uint64_t mDenominator;
};

Fraction ClosestFraction(U128 p, U128 q, std::uint64_t inBound) {
    // Convergents h/k with their errors |k·p − h·q|, which are the remainders of Euclid's algorithm.
    std::uint64_t h2 = 0, k2 = 1, h1 = 1, k1 = 0;
    U128 e2 = p, e1 = q;
    while (e1 != 0) {
        const U128 a = e2 / e1;
        const U128 limitH = h1 != 0 ? (inBound - h2) / h1 : ~static_cast<U128>(0);
        const U128 limitK = k1 != 0 ? (inBound - k2) / k1 : ~static_cast<U128>(0);
        const U128 t = std::min(limitH, limitK);
        if (a > t) {
            // The next convergent is out of bounds; the semiconvergent with the largest t may be closer.
            if (t == 0) break;
            const auto ts = static_cast<std::uint64_t>(t);
            const std::uint64_t hs = ts * h1 + h2, ks = ts * k1 + k2;
            const U128 es = e2 - t * e1;
            if (Less(Multiply(es, k1), Multiply(e1, ks))) return {hs, ks};
            break;
        }
        const auto as = static_cast<std::uint64_t>(a);
        const std::uint64_t h = as * h1 + h2, k = as * k1 + k2;
        const U128 e = e2 - a * e1;
        h2 = h1, k2 = k1, h1 = h, k1 = k;
        e2 = e1, e1 = e;
    }
    return {h1, k1};
}

template <typename Ratio>
Ratio Corrected(Ratio inTime) {
    using Int = typename Ratio::int_type;
    constexpr auto kBound = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    const bool negative = inTime.numerator() < 0;
    const Product p = CorrectedMagnitude(detail::UnsignedAbs(inTime.numerator()),
                                         detail::UnsignedAbs(inTime.denominator()));
    if (p.mNumerator == 0) return Ratio(0);
    Fraction f{static_cast<std::uint64_t>(p.mNumerator), static_cast<std::uint64_t>(p.mDenominator)};
    if (p.mNumerator > kBound || p.mDenominator > kBound) f = ClosestFraction(p.mNumerator, p.mDenominator, kBound);
    // Cross-reduced products of normalized terms, and convergents, are in lowest terms.
    const auto n = static_cast<Int>(f.mNumerator);
    return FromLowestTerms<Ratio>(negative ? static_cast<Int>(-n) : n, static_cast<Int>(f.mDenominator));
}

}  // namespace

RatioTime TimeToRatioTime(TickTime inTime) {
    const std::int64_t ticks = inTime.GetTicks();
    if (ticks == 0) return RatioTime(0);
    const auto g = static_cast<std::int64_t>(GcdWithSecond(detail::UnsignedAbs(ticks)));
    return FromLowestTerms<RatioTime>(ticks / g, kTicksPerSecond / g);
}

TickTime RatioTimeToTime(RatioTime inTime) {
    const double v = (static_cast<double>(kTicksPerSecond) / static_cast<double>(inTime.denominator())) *
                     static_cast<double>(inTime.numerator());
    // From 2^52 up every double is a whole number, its own nearest tick; adding 0.5 to an odd one
    // would round the sum to the even tick above.
    if (v >= 0x1p52) return TickTime(detail::TruncToInt64(v));
    if (v > 0) return TickTime(detail::TruncToInt64(v + 0.5));
    // Halves go up: -0.5 becomes 0 and -1.5 becomes -1, other values go to the nearest tick.
    const double w = v + 0.5;
    if (static_cast<double>(detail::TruncToInt64(w)) == w) return TickTime(detail::TruncToInt64(v));
    return TickTime(detail::TruncToInt64(v - 0.5));
}

RatioTime FrameRateToRatio(const FrameRate& inRate) {
    const std::int64_t ticks = inRate.GetTicksPerFrame();
    if (ticks == 0) return RatioTime(kTicksPerSecond, ticks);  // raises boost::bad_rational
    const auto g = static_cast<std::int64_t>(GcdWithSecond(detail::UnsignedAbs(ticks)));
    // ticks / g is above INT64_MIN: g is at least 4096 when ticks is INT64_MIN.
    const std::int64_t denominator = ticks / g;
    return denominator < 0 ? FromLowestTerms<RatioTime>(-(kTicksPerSecond / g), -denominator)
                           : FromLowestTerms<RatioTime>(kTicksPerSecond / g, denominator);
}

// A normalized rational stays normalized when its terms are widened or narrowed without loss.
RatioTime LegacyRatioTimeToRatioTime(LegacyRatioTime inTime) {
    return FromLowestTerms<RatioTime>(inTime.numerator(), inTime.denominator());
}

LegacyRatioTime RatioTimeToLegacyRatioTime(RatioTime inTime) {
    const std::int64_t n = inTime.numerator();
    const std::int64_t d = inTime.denominator();
    if (n >= -kLegacyBound && n <= kLegacyBound && d >= -kLegacyBound && d <= kLegacyBound) {
        return FromLowestTerms<LegacyRatioTime>(static_cast<std::int32_t>(n), static_cast<std::int32_t>(d));
    }
    return kivcore::utility::RationalApproximation(static_cast<double>(n) / static_cast<double>(d));
}

LegacyRatioTime CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime inTime, std::int64_t inTimeScale) {
    return IsLegacyTimeScale(inTimeScale) ? Corrected(inTime) : inTime;
}

RatioTime CorrectLegacyRatioTimeAtTimeScale(RatioTime inTime, std::int64_t inTimeScale) {
    return IsLegacyTimeScale(inTimeScale) ? Corrected(inTime) : inTime;
}

}  // namespace kivmediatypes
