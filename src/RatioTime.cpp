// Rational time: conversions between ticks and fractions of seconds, and the legacy corrections.
#include <kivmediatypes/RatioTime.h>

#include <kivcore/Number.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace kivmediatypes {
namespace {

using U128 = unsigned __int128;

// The legacy correction 999999/1000000 as its two terms.
constexpr std::uint64_t kCorrectionNumerator = 999999;
constexpr std::uint64_t kCorrectionDenominator = 1000000;

// The largest magnitude of a term that still goes over unchanged to a legacy ratio time.
constexpr std::int64_t kLegacyBound = 2147483646;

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
    const auto n = static_cast<Int>(f.mNumerator);
    return Ratio(negative ? static_cast<Int>(-n) : n, static_cast<Int>(f.mDenominator));
}

}  // namespace

RatioTime TimeToRatioTime(TickTime inTime) { return RatioTime(inTime.GetTicks(), kTicksPerSecond); }

TickTime RatioTimeToTime(RatioTime inTime) {
    const double v = (static_cast<double>(kTicksPerSecond) / static_cast<double>(inTime.denominator())) *
                     static_cast<double>(inTime.numerator());
    if (v > 0) return TickTime(detail::TruncToInt64(v + 0.5));
    // Halves go up: -0.5 becomes 0 and -1.5 becomes -1, other values go to the nearest tick.
    const double w = v + 0.5;
    if (static_cast<double>(detail::TruncToInt64(w)) == w) return TickTime(detail::TruncToInt64(v));
    return TickTime(detail::TruncToInt64(v - 0.5));
}

RatioTime FrameRateToRatio(const FrameRate& inRate) { return RatioTime(kTicksPerSecond, inRate.GetTicksPerFrame()); }

RatioTime LegacyRatioTimeToRatioTime(LegacyRatioTime inTime) {
    return RatioTime(inTime.numerator(), inTime.denominator());
}

LegacyRatioTime RatioTimeToLegacyRatioTime(RatioTime inTime) {
    const std::int64_t n = inTime.numerator();
    const std::int64_t d = inTime.denominator();
    if (n >= -kLegacyBound && n <= kLegacyBound && d >= -kLegacyBound && d <= kLegacyBound) {
        return LegacyRatioTime(static_cast<std::int32_t>(n), static_cast<std::int32_t>(d));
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
