// Number text and rational approximation.
#include <kivcore/Number.h>

#include <kivcore/Int128.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>

namespace kivcore::utility {

namespace {

// inValue in fixed notation with inDecimals decimals, correctly rounded, into inBuffer; the end of the
// text, or nullptr when it does not fit. std::to_chars where the standard library formats floating
// point, else a stream in the classic locale (never the host's decimal separator).
char* WriteFixed(char* inBuffer, std::size_t inSize, double inValue, int inDecimals) {
#if defined(KIVCORE_HAVE_FLOAT_TO_CHARS)
    const auto result = std::to_chars(inBuffer, inBuffer + inSize, inValue, std::chars_format::fixed, inDecimals);
    return result.ec == std::errc() ? result.ptr : nullptr;
#else
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(inDecimals) << inValue;
    const std::string text = out.str();
    if (!out || text.size() > inSize) return nullptr;
    std::memcpy(inBuffer, text.data(), text.size());
    return inBuffer + text.size();
#endif
}

}  // namespace

UTF16String NumberToString(double inValue, int inMinIntegerDigits, int inDecimals, Flags<unsigned short> inFlags,
                           int inMaxDecimals) {
    if (std::isnan(inValue)) return u"nan";
    if (std::isinf(inValue)) return inValue < 0 ? u"-inf" : u"inf";

    const int decimals = std::clamp(std::min(inDecimals, inMaxDecimals), 0, 31);
    const int minInteger = std::clamp(inMinIntegerDigits, 1, 31);

    // 309 integer digits at most, a sign, a point and 31 decimals.
    char buffer[384];
    const char* const end0 = WriteFixed(buffer, sizeof buffer, inValue, decimals);
    if (end0 == nullptr) return {};
    const char* begin = buffer;
    const char* end = end0;

    if (inFlags.Any(kNumberFlag_TrimZeros)) {
        if (std::find(begin, end, '.') != end) {
            while (end[-1] == '0') --end;
            if (end[-1] == '.') --end;
        }
    }

    bool negative = *begin == '-';
    if (negative) ++begin;
    // A value that rounds to zero is written without a sign.
    if (negative && std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; })) negative = false;

    const auto point = std::find(begin, end, '.');
    const auto integerDigits = static_cast<int>(point - begin);

    UTF16String text;
    text.reserve(static_cast<std::size_t>(end - begin) + 1 + static_cast<std::size_t>(minInteger));
    if (negative) text.push_back(u'-');
    for (int i = integerDigits; i < minInteger; ++i) text.push_back(u'0');
    for (const char* p = begin; p != end; ++p) text.push_back(static_cast<char16_t>(*p));
    return text;
}

namespace {

using U128 = kivcore::UInt128;

// |P/Q - a/b| scaled by Q*b: |P*b - a*Q|.
U128 ScaledError(U128 inP, U128 inQ, U128 inA, U128 inB) {
    const U128 lhs = inP * inB;
    const U128 rhs = inA * inQ;
    return lhs > rhs ? lhs - rhs : rhs - lhs;
}

}  // namespace

boost::rational<int> RationalApproximation(double inValue) {
    constexpr std::int64_t kBound = INT_MAX;
    if (std::isnan(inValue)) return boost::rational<int>(0);
    const bool negative = inValue < 0;
    const double magnitude = std::fabs(inValue);
    const int sign = negative ? -1 : 1;
    if (magnitude >= static_cast<double>(kBound)) return boost::rational<int>(sign * INT_MAX);
    // Below 2^-40 the nearest fraction with a 32-bit denominator is 0.
    if (magnitude < 0x1p-40) return boost::rational<int>(0);

    // The exact value as P / 2^shift, P < 2^53 and shift <= 93.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = 53 - exponent;
    while (shift > 0 && (mantissa & 1u) == 0) {
        mantissa >>= 1;
        --shift;
    }
    if (shift <= 0) return boost::rational<int>(sign * static_cast<int>(mantissa << -shift));  // an integer
    const U128 P = mantissa;
    const U128 Q = static_cast<U128>(1) << shift;

    // Convergents h/k of P/Q; h0/k0 and h1/k1 are the two before the current term.
    U128 p = P, q = Q;
    U128 h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    for (;;) {
        const U128 a = p / q;
        const U128 h2 = a * h1 + h0;
        const U128 k2 = a * k1 + k0;
        if (h2 > static_cast<U128>(kBound) || k2 > static_cast<U128>(kBound)) {
            // The best is the last convergent or the largest semiconvergent within the bound.
            U128 t = a;
            if (h1 != 0) t = std::min(t, (static_cast<U128>(kBound) - h0) / h1);
            if (k1 != 0) t = std::min(t, (static_cast<U128>(kBound) - k0) / k1);
            U128 bestH = h1, bestK = k1;
            if (t >= 1) {
                const U128 sh = t * h1 + h0;
                const U128 sk = t * k1 + k0;
                // Compare |x - sh/sk| with |x - h1/k1| exactly; a tie keeps the smaller denominator.
                if (ScaledError(P, Q, sh, sk) * k1 < ScaledError(P, Q, h1, k1) * sk) {
                    bestH = sh;
                    bestK = sk;
                }
            }
            return boost::rational<int>(sign * static_cast<int>(bestH), static_cast<int>(bestK));
        }
        h0 = h1; h1 = h2;
        k0 = k1; k1 = k2;
        const U128 r = p - a * q;
        if (r == 0) return boost::rational<int>(sign * static_cast<int>(h1), static_cast<int>(k1));
        p = q;
        q = r;
    }
}

}  // namespace kivcore::utility
