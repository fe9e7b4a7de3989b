// TickTime: an exact time as a signed count of ticks, 254016000000 per second.
//
//   TickTime t(381024000000);                 // 1.5 seconds
//   t.AlignToFrame(kFrameRate_VideoPAL);      // 1.48 s, the start of frame 37
//   t.ToFrame64(kFrameRate_VideoPAL);         // 37
//   t.GetSeconds();                           // 1.48
//   std::cout << t;                           // "1.48"
//
// 254016000000 = 2^12 · 3^4 · 5^6 · 7^2 divides evenly by every common video and audio rate, so frame
// boundaries are whole tick counts and frame arithmetic is exact. Integer arithmetic wraps on 64-bit
// overflow (two's complement, never undefined); double operations truncate toward zero and saturate.
// Division by zero is an input contract: it raises the host's error and leaves the time unchanged.
//
// Frame operations against a FrameRate (alignment, counting, adding frames) do nothing when the rate
// is no rate (a zero duration or kFrameRate_Zero):
//
//        frame k-1        frame k          frame k+1
//     |----------------|----------------|----------------|
//                      ^        t       ^
//             AlignToFrame    AlignToFrameCeil     (t > 0; negative times move toward zero)
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/ParseOutcome.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/detail/Arithmetic.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kivmediatypes {

// kTicksPerSecond, 254016000000, is declared with FrameRate.

class TickTime {
public:
    constexpr TickTime() noexcept = default;
    constexpr explicit TickTime(std::int64_t inTicks) noexcept : mTicks(inTicks) {}

    constexpr std::int64_t GetTicks() const noexcept { return mTicks; }
    // The time in seconds, double(ticks) ÷ 254016000000.0: 1.5 for 381024000000 ticks.
    constexpr double GetSeconds() const noexcept {
        return static_cast<double>(mTicks) / static_cast<double>(kTicksPerSecond);
    }

    constexpr TickTime operator+(TickTime inRHS) const noexcept { return TickTime(detail::WrapAdd(mTicks, inRHS.mTicks)); }
    constexpr TickTime& operator+=(TickTime inRHS) noexcept { mTicks = detail::WrapAdd(mTicks, inRHS.mTicks); return *this; }
    constexpr TickTime operator-(TickTime inRHS) const noexcept { return TickTime(detail::WrapSub(mTicks, inRHS.mTicks)); }
    constexpr TickTime& operator-=(TickTime inRHS) noexcept { mTicks = detail::WrapSub(mTicks, inRHS.mTicks); return *this; }
    constexpr TickTime operator-() const noexcept { return TickTime(detail::WrapNeg(mTicks)); }

    // ticks × n; an int is sign-extended, an unsigned zero-extended.
    constexpr TickTime operator*(int inValue) const noexcept { return Times(inValue); }
    constexpr TickTime& operator*=(int inValue) noexcept { return *this = *this * inValue; }
    constexpr TickTime operator*(unsigned int inValue) const noexcept { return Times(inValue); }
    constexpr TickTime& operator*=(unsigned int inValue) noexcept { return *this = *this * inValue; }
    // truncate(double(ticks) × x), saturating; NaN gives 0.
    constexpr TickTime operator*(double inValue) const noexcept {
        return TickTime(detail::TruncToInt64(static_cast<double>(mTicks) * inValue));
    }
    constexpr TickTime& operator*=(double inValue) noexcept { return *this = *this * inValue; }

    // Division rounds toward zero (-7 ticks ÷ 2 and ÷ 2u are both -3). A zero divisor violates the
    // input contract "inValue != 0": the host's error is raised and the time keeps its value.
    // A double quotient is truncated and saturates; NaN gives 0.
    KIVMT_API TickTime operator/(int inValue) const;
    KIVMT_API TickTime& operator/=(int inValue);
    KIVMT_API TickTime operator/(unsigned int inValue) const;
    KIVMT_API TickTime& operator/=(unsigned int inValue);
    KIVMT_API TickTime operator/(double inValue) const;
    KIVMT_API TickTime& operator/=(double inValue);
    // The ratio of two times as a double; a zero divisor violates "inRHS.mTicks != 0".
    KIVMT_API double operator/(const TickTime& inRHS) const;

    // The same operators for every other integer type (std::int64_t — what ToFrame64 returns —,
    // std::size_t, long, short, …) and for float and long double, each through one rule: the exact
    // integer n, or the double of x. A product wraps modulo 2^64 (an unsigned 64-bit n keeps its
    // bits); a quotient is exact for every n (÷ an unsigned n above INT64_MAX gives 0, or -1 for
    // INT64_MIN ÷ 2^63); a zero n reports "inValue != 0" as for int.
    template <detail::ScalarInteger I> constexpr TickTime operator*(I inValue) const noexcept {
        return Times(static_cast<std::int64_t>(inValue));
    }
    template <detail::ScalarInteger I> constexpr TickTime& operator*=(I inValue) noexcept { return *this = *this * inValue; }
    template <detail::ScalarInteger I> TickTime operator/(I inValue) const { return DividedBy(detail::Widen(inValue)); }
    template <detail::ScalarInteger I> TickTime& operator/=(I inValue) { return DivideBy(detail::Widen(inValue)); }
    template <std::floating_point F> constexpr TickTime operator*(F inValue) const noexcept { return *this * static_cast<double>(inValue); }
    template <std::floating_point F> constexpr TickTime& operator*=(F inValue) noexcept { return *this = *this * inValue; }
    template <std::floating_point F> TickTime operator/(F inValue) const { return *this / static_cast<double>(inValue); }
    template <std::floating_point F> TickTime& operator/=(F inValue) { return *this /= static_cast<double>(inValue); }

    // Negates a negative time in place; the most negative tick count stays as it is.
    constexpr TickTime& Abs() noexcept {
        if (mTicks < 0 && mTicks != INT64_MIN) mTicks = -mTicks;
        return *this;
    }

    // ticks += frame ticks × n (wrapping).
    constexpr void AddFrames(std::int64_t inFrames, const FrameRate& inRate) noexcept;
    // Moves to the frame boundary at or toward zero from the time.
    constexpr void AlignToFrame(const FrameRate& inRate) noexcept;
    // ((ticks − 1 + f) ÷ f) × f: the next boundary at or above a positive time; -1 tick and exactly
    // -1 frame become 0, exactly -2 frames becomes -1 frame.
    constexpr void AlignToFrameCeil(const FrameRate& inRate) noexcept;
    // Moves to the nearest frame boundary, halfway away from zero, then clamps to
    // [kTime_Min, kTime_Max] (kTime_Invalid becomes kTime_Min).
    constexpr void AlignToNearestFrame(const FrameRate& inRate) noexcept;
    // The average frame duration of inFrames frames spanning this time; kFrameRate_Zero for 0
    // frames or for a quotient of 0. A count above INT64_MAX acts as a negative divisor.
    constexpr void CalculateFrameRate(std::uint64_t inFrames, FrameRate& outRate) const noexcept;
    // Whole frames in the time, rounded toward zero; 0 for no rate. ToFrame32 keeps the low 32 bits.
    constexpr std::int32_t ToFrame32(const FrameRate& inRate) const noexcept;
    constexpr std::int64_t ToFrame64(const FrameRate& inRate) const noexcept;

    friend constexpr bool operator==(TickTime, TickTime) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(TickTime, TickTime) noexcept = default;

private:
    // The integer product rule: ticks × the 64 bits of n, modulo 2^64.
    constexpr TickTime Times(std::int64_t inValue) const noexcept { return TickTime(detail::WrapMul(mTicks, inValue)); }
    // ticks ÷ n rounded toward zero, with the input contract of operator / and operator /=.
    KIVMT_API TickTime DividedBy(std::int64_t inValue) const;
    KIVMT_API TickTime DividedBy(std::uint64_t inValue) const;
    KIVMT_API TickTime& DivideBy(std::int64_t inValue);
    KIVMT_API TickTime& DivideBy(std::uint64_t inValue);

    std::int64_t mTicks = 0;
};

inline constexpr TickTime kTime_Zero{0};
inline constexpr TickTime kTime_Invalid{-101606400000000000};  // -400000 s, below kTime_Min
inline constexpr TickTime kTime_Max{91445760000000000};       // 360000 s (100 hours)
inline constexpr TickTime kTime_Min = -kTime_Max;

// The time in seconds, double(ticks) ÷ 254016000000.0, with the stream's own number formatting.
KIVMT_API std::ostream& operator<<(std::ostream& ioStream, const TickTime& inTime);
// The same seconds formatted with default settings (6 significant digits: one third of a second is
// "0.333333"), inserted as a string: the target's width and fill apply, its number formatting not.
KIVMT_API std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const TickTime& inTime);

// ---- Times from text -------------------------------------------------------------------------------
//
// ParseSeconds reads a time written in decimal seconds, exactly: "61.005", "-1.5", "+0.04", ".5",
// "3600". Nothing is rounded: the value must be a whole number of ticks (254016000000 a second, so
// every value with up to six decimals is one, "0.0000005" is one and "0.0000001" is not), and fit
// the 64-bit tick count (about 36.3 million seconds either way). No exponent, no white space, no unit.
// What it refuses comes back with a reason and the offending text's place, as from ParseFrameRate.
// The parse throws nothing and allocates nothing; offsets are in the caller's code units.

enum SecondsParseError : std::int32_t {
    kSecondsParseError_None = 0,
    kSecondsParseError_Empty,         // no text at all
    kSecondsParseError_NotANumber,    // no digit where the number starts ("x", "-", ".")
    kSecondsParseError_NotExact,      // no whole number of ticks ("0.0000001", "999999.999999999999")
    kSecondsParseError_OutOfRange,    // beyond the 64-bit tick count ("99999999")
    kSecondsParseError_TrailingText,  // text after the number ("1.5s", "1e3", "2 ")
};

// The outcome of ParseSeconds: the time, or the error and the offending text (mError, mOffset and
// mLength of ParseOutcome, in the caller's code units; 0 and 0 for empty text). On error mTime is
// kTime_Zero.
struct SecondsParseResult : ParseOutcome<SecondsParseError> {
    TickTime mTime{};
};

// ParseSeconds("1.5")         -> TickTime(381024000000)
// ParseSeconds(u"-0.04")      -> TickTime(-10160640000), one PAL frame before zero
// ParseSeconds("0.0000001")   -> kSecondsParseError_NotExact, offset 0, length 9
// The text is UTF-8 or UTF-16 from a string, a view or a zero-terminated pointer (null reads as empty).
KIVMT_API SecondsParseResult ParseSeconds(Text8Argument inText) noexcept;
KIVMT_API SecondsParseResult ParseSeconds(Text16Argument inText) noexcept;

// The localized message of an error ("Not an exact time: ..."); empty for kSecondsParseError_None and
// values outside the enumeration. The keys are in AllLocalizationKeys().
KIVMT_API kivcore::UTF16String SecondsParseErrorMessage(SecondsParseError inError);
KIVMT_API std::string SecondsParseErrorMessageUTF8(SecondsParseError inError);

// The name of an error code, as the enumerator is spelt ("kSecondsParseError_NotExact"), for logs and
// tests; an empty view for values outside the enumeration. Constant data of the library.
KIVMT_API std::string_view SecondsParseErrorName(SecondsParseError inError) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr void TickTime::AddFrames(std::int64_t inFrames, const FrameRate& inRate) noexcept {
    mTicks = detail::WrapAdd(mTicks, detail::WrapMul(inRate.GetTicksPerFrame(), inFrames));
}

constexpr void TickTime::AlignToFrame(const FrameRate& inRate) noexcept {
    if (!inRate.IsRate()) return;
    const std::int64_t f = inRate.GetTicksPerFrame();
    mTicks = detail::WrapMul(detail::DivTrunc(mTicks, f), f);
}

constexpr void TickTime::AlignToFrameCeil(const FrameRate& inRate) noexcept {
    if (!inRate.IsRate()) return;
    const std::int64_t f = inRate.GetTicksPerFrame();
    mTicks = detail::WrapMul(detail::DivTrunc(detail::WrapAdd(detail::WrapSub(mTicks, 1), f), f), f);
}

constexpr void TickTime::AlignToNearestFrame(const FrameRate& inRate) noexcept {
    if (!inRate.IsRate()) return;
    const std::int64_t f = inRate.GetTicksPerFrame();
    const std::int64_t half = f / 2;
    std::int64_t t = mTicks < 0 ? detail::WrapSub(mTicks, half) : detail::WrapAdd(mTicks, half);
    t = detail::WrapMul(detail::DivTrunc(t, f), f);
    if (t < kTime_Min.GetTicks()) t = kTime_Min.GetTicks();
    if (t > kTime_Max.GetTicks()) t = kTime_Max.GetTicks();
    mTicks = t;
}

constexpr void TickTime::CalculateFrameRate(std::uint64_t inFrames, FrameRate& outRate) const noexcept {
    if (inFrames == 0) {
        outRate = kFrameRate_Zero;
        return;
    }
    const std::int64_t q = detail::DivTrunc(mTicks, static_cast<std::int64_t>(inFrames));
    outRate = q == 0 ? kFrameRate_Zero : FrameRate(q);
}

constexpr std::int64_t TickTime::ToFrame64(const FrameRate& inRate) const noexcept {
    return inRate.IsRate() ? detail::DivTrunc(mTicks, inRate.GetTicksPerFrame()) : 0;
}

constexpr std::int32_t TickTime::ToFrame32(const FrameRate& inRate) const noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ToFrame64(inRate))));
}

}  // namespace kivmediatypes
