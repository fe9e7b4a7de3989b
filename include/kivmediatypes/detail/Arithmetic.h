// Integer and floating-point helpers with defined results for every argument: two's-complement
// wrapping instead of signed overflow, INT64_MIN / -1 wrapping instead of trapping, and saturating
// double-to-integer conversion (NaN gives 0). Not part of the public interface.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace kivmediatypes::detail {

constexpr std::int64_t WrapAdd(std::int64_t a, std::int64_t b) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapSub(std::int64_t a, std::int64_t b) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapMul(std::int64_t a, std::int64_t b) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t WrapNeg(std::int64_t a) noexcept {
    return static_cast<std::int64_t>(0u - static_cast<std::uint64_t>(a));
}
// a / b rounded toward zero; b must not be 0. INT64_MIN / -1 wraps to INT64_MIN.
constexpr std::int64_t DivTrunc(std::int64_t a, std::int64_t b) noexcept {
    return b == -1 ? WrapNeg(a) : a / b;
}
// a / b rounded toward zero for an unsigned b, exact for every b (b must not be 0): a divisor above
// INT64_MAX gives 0, except INT64_MIN / 2^63, which is -1.
constexpr std::int64_t DivTrunc(std::int64_t a, std::uint64_t b) noexcept {
    if (b <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return a / static_cast<std::int64_t>(b);
    return a == std::numeric_limits<std::int64_t>::min() && b == 0x8000000000000000u ? -1 : 0;
}
// a / b rounded toward negative infinity; b must be positive.
constexpr std::int64_t DivFloor(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
// Truncation toward zero that saturates outside the int64 range; NaN gives 0.
constexpr std::int64_t TruncToInt64(double x) noexcept {
    if (!(x == x)) return 0;
    if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (x < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}
// Truncation toward zero into uint64, saturating: negative values and NaN give 0, values at or above
// 2^64 give UINT64_MAX.
constexpr std::uint64_t TruncToUInt64(double x) noexcept {
    if (!(x > 0)) return 0;
    if (x >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(x);
}
// The magnitude of a as an unsigned number; exact for INT64_MIN.
constexpr std::uint64_t UnsignedAbs(std::int64_t a) noexcept {
    return a < 0 ? 0u - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}
// The same for int32.
constexpr std::int32_t TruncToInt32(double x) noexcept {
    if (!(x == x)) return 0;
    if (x >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

// a × b into outProduct when it fits in int64; false (outProduct untouched) when it would overflow.
constexpr bool CheckedMul(std::int64_t a, std::int64_t b, std::int64_t& outProduct) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return false;
    outProduct = product;
    return true;
#else
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (a != 0 && b != 0) {
        if (a > 0 ? (b > 0 ? a > kMax / b : b < kMin / a) : (b > 0 ? a < kMin / b : a < kMax / b)) return false;
    }
    outProduct = a * b;
    return true;
#endif
}

// The integer types the scalar operators of TickTime and FrameRate take: every standard and extended
// integer of at most 64 bits. bool and the character types are not numbers and are left out; an
// argument of such a type still converts to int (or unsigned int) as it always has.
template <class T>
concept ScalarInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t> && sizeof(T) <= sizeof(std::int64_t);

// An integer widened to 64 bits without changing its value: signed types to int64, unsigned ones to
// uint64.
template <ScalarInteger T>
constexpr auto Widen(T inValue) noexcept {
    if constexpr (std::is_signed_v<T>) {
        return static_cast<std::int64_t>(inValue);
    } else {
        return static_cast<std::uint64_t>(inValue);
    }
}

// A 64-bit count as a container size. Where size_t is narrower (32-bit targets) a count beyond it
// throws std::length_error, as a container does for a count beyond its max_size(): it is never cut
// down to a smaller count silently.
inline std::size_t CheckedSize(std::uint64_t inCount) {
    if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t)) {
        if (inCount > std::numeric_limits<std::size_t>::max()) throw std::length_error("kivmediatypes: count beyond size_t");
    }
    return static_cast<std::size_t>(inCount);
}

}  // namespace kivmediatypes::detail
