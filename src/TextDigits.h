// Reading decimal digits from text of either code unit (char for UTF-8, char16_t for UTF-16): one digit
// test, one overflow rule, runs of digits and two-digit fields. Both timecode parsers and the rate
// parser read their numbers with these. Internal to the library.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace kivmediatypes::detail {

inline constexpr std::uint64_t kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
inline constexpr std::uint64_t kUInt64Max = std::numeric_limits<std::uint64_t>::max();

// A code unit as an unsigned number: a UTF-8 byte above 0x7F is no negative number.
template <typename CharT>
[[gnu::always_inline]] constexpr std::uint32_t UnitOf(CharT inUnit) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<CharT>>(inUnit));
}

// The digit of a code unit, or a value above 9 for every other unit.
template <typename CharT>
[[gnu::always_inline]] constexpr std::uint32_t DigitOf(CharT inUnit) noexcept {
    return UnitOf(inUnit) - std::uint32_t{'0'};
}

template <typename CharT>
[[gnu::always_inline]] constexpr bool IsDigit(CharT inUnit) noexcept {
    return DigitOf(inUnit) <= 9;
}

// The lower-case form of an ASCII letter; every other value unchanged.
template <typename T>
constexpr T LowerAscii(T inUnit) noexcept {
    return inUnit >= T('A') && inUnit <= T('Z') ? static_cast<T>(inUnit + ('a' - 'A')) : inUnit;
}

// True when every unit of [p, inEnd) is ASCII.
template <typename CharT>
constexpr bool IsAscii(const CharT* p, const CharT* inEnd) noexcept {
    for (; p != inEnd; ++p) {
        if (UnitOf(*p) >= 0x80) return false;
    }
    return true;
}

// ioValue × 10 + inDigit into ioValue while the result stays at most inLimit; false, and ioValue
// unchanged, beyond it. The library's one test of a decimal number's overflow.
[[gnu::always_inline]] constexpr bool TimesTenPlus(std::uint64_t& ioValue, std::uint64_t inDigit, std::uint64_t inLimit) noexcept {
    if (ioValue > (inLimit - inDigit) / 10) return false;
    ioValue = ioValue * 10 + inDigit;
    return true;
}

// A run of digits: its value (that of the digits read before it passed the limit), where it ends and
// whether it passed the limit. A run of no digits is 0 and ends where it began.
template <typename CharT>
struct DigitRun {
    std::uint64_t mValue = 0;
    const CharT* mEnd = nullptr;
    bool mOverflow = false;
};

template <typename CharT>
constexpr DigitRun<CharT> ReadDigitRun(const CharT* p, const CharT* inEnd, std::uint64_t inLimit) noexcept {
    DigitRun<CharT> run;
    for (; p != inEnd && IsDigit(*p); ++p) {
        if (!run.mOverflow && !TimesTenPlus(run.mValue, DigitOf(*p), inLimit)) run.mOverflow = true;
    }
    run.mEnd = p;
    return run;
}

// The two-digit field at p ("07" is 7), or a value above 99 when either unit is no digit.
template <typename CharT>
[[gnu::always_inline]] constexpr std::uint32_t ReadTwoDigits(const CharT* p) noexcept {
    const std::uint32_t tens = DigitOf(p[0]);
    const std::uint32_t units = DigitOf(p[1]);
    return ((tens > 9) | (units > 9)) ? 100 : tens * 10 + units;
}

// The usual shape of a timecode: two digits each of hours, minutes and seconds, each followed by one
// separator unit, then the frames ("01:02:03:04", "00;01;00;02", "00:01:01.005"). ReadUsualShape reads
// the three leading fields and their separators from text of at least nine units; false when a
// leading field is not two digits. The frames and the separators are the caller's to judge.
template <typename CharT>
struct UsualShape {
    std::uint32_t mHours;
    std::uint32_t mMinutes;
    std::uint32_t mSeconds;
    CharT mSeparators[3];
};

template <typename CharT>
[[gnu::always_inline]] constexpr bool ReadUsualShape(const CharT* p, UsualShape<CharT>& outShape) noexcept {
    const std::uint32_t h0 = DigitOf(p[0]), h1 = DigitOf(p[1]), m0 = DigitOf(p[3]), m1 = DigitOf(p[4]),
                        s0 = DigitOf(p[6]), s1 = DigitOf(p[7]);
    outShape.mHours = h0 * 10 + h1;
    outShape.mMinutes = m0 * 10 + m1;
    outShape.mSeconds = s0 * 10 + s1;
    outShape.mSeparators[0] = p[2];
    outShape.mSeparators[1] = p[5];
    outShape.mSeparators[2] = p[8];
    // Pairwise, so that the test stays in registers (an initializer list of six is a loop over memory).
    return std::max(std::max(std::max(h0, h1), std::max(m0, m1)), std::max(s0, s1)) <= 9;
}

}  // namespace kivmediatypes::detail
