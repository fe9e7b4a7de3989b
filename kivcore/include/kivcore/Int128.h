// kivcore 128-bit integers: the one place the code base spells a 128-bit type.
//
// Exact intermediates for products of two 64-bit numbers (rational approximation, rate and
// timecode arithmetic) need 128 bits. GCC and clang have a native type on 64-bit targets; MSVC and
// some 32-bit targets do not. `UInt128` and `Int128` are that native type where it exists, and a
// small portable class of two 64-bit halves elsewhere, with the same operators and the same
// (two's-complement, wrapping) results. Defining KIVCORE_PORTABLE_INT128 forces the class on every
// compiler, so that the tests prove the portable path too (CMake: -DKIVMT_PORTABLE_INT128=ON).
//
//     const kivcore::UInt128 p = kivcore::MulWide(0xFFFFFFFFFFFFFFFFu, 3);   // 3 × 2^64 − 3, exact
//     const auto high = static_cast<std::uint64_t>(p >> 64);                   // 2
//
// Use only what the native type also offers: construction from an integer, explicit conversion to
// an integer or bool, + - * / % ~ & | ^ << >> and comparisons (with each other and with integers).
// Shifts by 128 or more, and division by zero, are undefined here as for the native type.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#if defined(__SIZEOF_INT128__) && !defined(KIVCORE_PORTABLE_INT128)
#  define KIVCORE_NATIVE_INT128 1
#endif

namespace kivcore {

#if defined(KIVCORE_NATIVE_INT128)

__extension__ using UInt128 = unsigned __int128;
__extension__ using Int128 = __int128;

#else

// Unsigned 128-bit integer: arithmetic modulo 2^128.
class UInt128 {
public:
    constexpr UInt128() noexcept = default;
    // From any integer, as the native conversion: a negative value sign-extends.
    template <std::integral T>
    constexpr UInt128(T inValue) noexcept  // NOLINT(google-explicit-constructor): behaves like an integer
        : mHigh(SignFill(inValue)), mLow(static_cast<std::uint64_t>(inValue)) {}
    // hi × 2^64 + lo.
    static constexpr UInt128 FromHalves(std::uint64_t inHigh, std::uint64_t inLow) noexcept { return {inHigh, inLow, Halves{}}; }

    template <std::integral T>
    constexpr explicit operator T() const noexcept {
        if constexpr (std::same_as<T, bool>) return (mHigh | mLow) != 0;
        else return static_cast<T>(mLow);
    }

    constexpr std::uint64_t High() const noexcept { return mHigh; }
    constexpr std::uint64_t Low() const noexcept { return mLow; }

    friend constexpr bool operator==(const UInt128&, const UInt128&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const UInt128&, const UInt128&) noexcept = default;

    friend constexpr UInt128 operator~(const UInt128& a) noexcept { return {~a.mHigh, ~a.mLow, Halves{}}; }
    friend constexpr UInt128 operator-(const UInt128& a) noexcept { return ~a + UInt128(1); }
    friend constexpr UInt128 operator+(const UInt128& a, const UInt128& b) noexcept {
        const std::uint64_t low = a.mLow + b.mLow;
        return {a.mHigh + b.mHigh + (low < a.mLow ? 1u : 0u), low, Halves{}};
    }
    friend constexpr UInt128 operator-(const UInt128& a, const UInt128& b) noexcept {
        return {a.mHigh - b.mHigh - (a.mLow < b.mLow ? 1u : 0u), a.mLow - b.mLow, Halves{}};
    }
    friend constexpr UInt128 operator*(const UInt128& a, const UInt128& b) noexcept {
        UInt128 p = Mul64(a.mLow, b.mLow);
        p.mHigh += a.mHigh * b.mLow + a.mLow * b.mHigh;
        return p;
    }
    friend constexpr UInt128 operator/(const UInt128& a, const UInt128& b) noexcept { return DivMod(a, b, nullptr); }
    friend constexpr UInt128 operator%(const UInt128& a, const UInt128& b) noexcept {
        UInt128 r;
        DivMod(a, b, &r);
        return r;
    }
    friend constexpr UInt128 operator&(const UInt128& a, const UInt128& b) noexcept { return {a.mHigh & b.mHigh, a.mLow & b.mLow, Halves{}}; }
    friend constexpr UInt128 operator|(const UInt128& a, const UInt128& b) noexcept { return {a.mHigh | b.mHigh, a.mLow | b.mLow, Halves{}}; }
    friend constexpr UInt128 operator^(const UInt128& a, const UInt128& b) noexcept { return {a.mHigh ^ b.mHigh, a.mLow ^ b.mLow, Halves{}}; }
    friend constexpr UInt128 operator<<(const UInt128& a, int n) noexcept {
        if (n == 0) return a;
        if (n >= 64) return {a.mLow << (n - 64), 0, Halves{}};
        return {(a.mHigh << n) | (a.mLow >> (64 - n)), a.mLow << n, Halves{}};
    }
    friend constexpr UInt128 operator>>(const UInt128& a, int n) noexcept {
        if (n == 0) return a;
        if (n >= 64) return {0, a.mHigh >> (n - 64), Halves{}};
        return {a.mHigh >> n, (a.mLow >> n) | (a.mHigh << (64 - n)), Halves{}};
    }

    constexpr UInt128& operator+=(const UInt128& b) noexcept { return *this = *this + b; }
    constexpr UInt128& operator-=(const UInt128& b) noexcept { return *this = *this - b; }
    constexpr UInt128& operator*=(const UInt128& b) noexcept { return *this = *this * b; }
    constexpr UInt128& operator/=(const UInt128& b) noexcept { return *this = *this / b; }
    constexpr UInt128& operator%=(const UInt128& b) noexcept { return *this = *this % b; }
    constexpr UInt128& operator<<=(int n) noexcept { return *this = *this << n; }
    constexpr UInt128& operator>>=(int n) noexcept { return *this = *this >> n; }

    // The full product of two 64-bit numbers, from 32-bit halves.
    static constexpr UInt128 Mul64(std::uint64_t a, std::uint64_t b) noexcept {
        const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
        const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
        const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
        const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
        return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu), Halves{}};
    }

private:
    struct Halves {};
    constexpr UInt128(std::uint64_t inHigh, std::uint64_t inLow, Halves) noexcept : mHigh(inHigh), mLow(inLow) {}
    template <std::integral T>
    static constexpr std::uint64_t SignFill(T inValue) noexcept {
        if constexpr (std::is_signed_v<T>) return inValue < 0 ? ~std::uint64_t{0} : 0;
        else return 0;
    }

    // Quotient of a / b (b not 0), the remainder into *outRemainder when given: 64-bit division when
    // both fit, else shift and subtract from the divisor's leading bit.
    static constexpr UInt128 DivMod(const UInt128& a, const UInt128& b, UInt128* outRemainder) noexcept {
        if (a.mHigh == 0 && b.mHigh == 0) {
            if (outRemainder != nullptr) *outRemainder = UInt128(a.mLow % b.mLow);
            return UInt128(a.mLow / b.mLow);
        }
        if (b > a) {
            if (outRemainder != nullptr) *outRemainder = a;
            return UInt128(0);
        }
        const int shift = LeadingZeros(b) - LeadingZeros(a);
        UInt128 divisor = b << shift;
        UInt128 remainder = a;
        UInt128 quotient;
        for (int i = shift; i >= 0; --i) {
            quotient = quotient << 1;
            if (remainder >= divisor) {
                remainder = remainder - divisor;
                quotient.mLow |= 1u;
            }
            divisor = divisor >> 1;
        }
        if (outRemainder != nullptr) *outRemainder = remainder;
        return quotient;
    }
    static constexpr int LeadingZeros(const UInt128& a) noexcept {
        return a.mHigh != 0 ? std::countl_zero(a.mHigh) : 64 + std::countl_zero(a.mLow);
    }

    std::uint64_t mHigh = 0;  // first: the defaulted ordering compares the high half first
    std::uint64_t mLow = 0;
};

// Signed 128-bit integer, two's complement over UInt128; division rounds toward zero.
class Int128 {
public:
    constexpr Int128() noexcept = default;
    template <std::integral T>
    constexpr Int128(T inValue) noexcept : mBits(inValue) {}  // NOLINT(google-explicit-constructor)
    constexpr explicit Int128(const UInt128& inBits) noexcept : mBits(inBits) {}

    template <std::integral T>
    constexpr explicit operator T() const noexcept { return static_cast<T>(mBits); }
    constexpr explicit operator UInt128() const noexcept { return mBits; }

    friend constexpr bool operator==(const Int128&, const Int128&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const Int128& a, const Int128& b) noexcept {
        // Flipping the sign bit maps the signed order onto the unsigned one.
        const UInt128 sign = UInt128(1) << 127;
        return (a.mBits ^ sign) <=> (b.mBits ^ sign);
    }

    friend constexpr Int128 operator-(const Int128& a) noexcept { return Int128(-a.mBits); }
    friend constexpr Int128 operator~(const Int128& a) noexcept { return Int128(~a.mBits); }
    friend constexpr Int128 operator+(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits + b.mBits); }
    friend constexpr Int128 operator-(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits - b.mBits); }
    friend constexpr Int128 operator*(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits * b.mBits); }
    friend constexpr Int128 operator/(const Int128& a, const Int128& b) noexcept {
        const UInt128 q = Magnitude(a) / Magnitude(b);
        return Int128(a.Negative() != b.Negative() ? -q : q);
    }
    friend constexpr Int128 operator%(const Int128& a, const Int128& b) noexcept {
        const UInt128 r = Magnitude(a) % Magnitude(b);
        return Int128(a.Negative() ? -r : r);
    }
    friend constexpr Int128 operator&(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits & b.mBits); }
    friend constexpr Int128 operator|(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits | b.mBits); }
    friend constexpr Int128 operator^(const Int128& a, const Int128& b) noexcept { return Int128(a.mBits ^ b.mBits); }
    friend constexpr Int128 operator<<(const Int128& a, int n) noexcept { return Int128(a.mBits << n); }
    // Arithmetic shift, as GCC and clang shift a negative native value.
    friend constexpr Int128 operator>>(const Int128& a, int n) noexcept {
        if (!a.Negative()) return Int128(a.mBits >> n);
        return Int128(~(~a.mBits >> n));
    }

    constexpr Int128& operator+=(const Int128& b) noexcept { return *this = *this + b; }
    constexpr Int128& operator-=(const Int128& b) noexcept { return *this = *this - b; }
    constexpr Int128& operator*=(const Int128& b) noexcept { return *this = *this * b; }
    constexpr Int128& operator/=(const Int128& b) noexcept { return *this = *this / b; }
    constexpr Int128& operator%=(const Int128& b) noexcept { return *this = *this % b; }

private:
    constexpr bool Negative() const noexcept { return (mBits.High() >> 63) != 0; }
    static constexpr UInt128 Magnitude(const Int128& a) noexcept { return a.Negative() ? -a.mBits : a.mBits; }

    UInt128 mBits;
};

#endif

// The exact product of two unsigned 64-bit numbers.
constexpr UInt128 MulWide(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(KIVCORE_NATIVE_INT128)
    return static_cast<UInt128>(a) * b;
#else
    return UInt128::Mul64(a, b);
#endif
}

// The exact product of two signed 64-bit numbers.
constexpr Int128 MulWide(std::int64_t a, std::int64_t b) noexcept {
    return static_cast<Int128>(a) * static_cast<Int128>(b);
}

}  // namespace kivcore
