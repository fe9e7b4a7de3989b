// FrameRate: a frame or sample rate held as the exact duration of one frame in ticks
// (254016000000 ticks per second), not as frames per second.
//
//   FrameRate ntsc = kFrameRate_VideoNTSC;            // 8475667200 ticks: 30000/1001 fps
//   ntsc * 2 == kFrameRate_VideoNTSC_HD;              // multiplying a rate halves its frame duration
//   GetFrameRateRatio(kFrameRate_VideoPAL_HD, kFrameRate_VideoPAL);   // 2.0
//   std::cout << ntsc;                                // "29.97"
//   ParseFrameRate("29.97").mRate == ntsc;            // rates from what people type (below)
//
// Every named rate is a whole number of ticks, so frame boundaries are exact tick counts. A duration
// of 0, or that of kFrameRate_Zero (INT64_MAX, an endless frame), is no rate: frame operations on
// times leave the time alone for both.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/ParseOutcome.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/detail/Arithmetic.h>
#include <kivmediatypes/detail/NamedRates.h>

#include <kivcore/Streams.h>

#include <cstddef>
#include <concepts>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kivmediatypes {

// Ticks per second: 2^12 · 3^4 · 5^6 · 7^2, divisible by every common video and audio rate.
inline constexpr std::int64_t kTicksPerSecond = 254016000000;

class FrameRate {
public:
    constexpr FrameRate() noexcept = default;
    constexpr explicit FrameRate(std::int64_t inTicksPerFrame) noexcept : mTicksPerFrame(inTicksPerFrame) {}

    // The duration of one frame in ticks.
    constexpr std::int64_t GetTicksPerFrame() const noexcept { return mTicksPerFrame; }
    // False for a zero duration and for kFrameRate_Zero.
    constexpr bool IsRate() const noexcept;
    // Frames per second, 254016000000.0 ÷ double(ticks per frame): 25.0 for kFrameRate_VideoPAL,
    // 29.97002997… for kFrameRate_VideoNTSC, 0.0 for kFrameRate_Zero, infinity for a zero duration.
    constexpr double GetFramesPerSecond() const noexcept;

    // A faster rate: duration ÷ n, rounded toward zero. n must not be 0: a zero n reports the input
    // contract "inValue != 0" through the host's error and leaves the rate unchanged.
    KIVMT_API FrameRate operator*(int inValue) const;
    KIVMT_API FrameRate& operator*=(int inValue);
    // A faster rate: duration ÷ x, truncated (saturating; NaN gives 0).
    constexpr FrameRate operator*(double inValue) const noexcept;
    constexpr FrameRate& operator*=(double inValue) noexcept;
    // A slower rate: duration × n (wrapping).
    constexpr FrameRate operator/(int inValue) const noexcept;
    constexpr FrameRate& operator/=(int inValue) noexcept;
    // A slower rate: duration × x, truncated (saturating; NaN gives 0).
    constexpr FrameRate operator/(double inValue) const noexcept;
    constexpr FrameRate& operator/=(double inValue) noexcept;

    // The same operators for every other integer type (std::int64_t, unsigned, std::size_t, short, …)
    // and for float and long double, each through one rule: the exact integer n (an unsigned 64-bit
    // n above INT64_MAX included: the duration ÷ n is then 0 or -1) or the double of x. A zero n
    // reports "inValue != 0" as for int.
    template <detail::ScalarInteger I> FrameRate operator*(I inValue) const { return MultipliedBy(detail::Widen(inValue)); }
    template <detail::ScalarInteger I> FrameRate& operator*=(I inValue) { return MultiplyBy(detail::Widen(inValue)); }
    template <detail::ScalarInteger I> constexpr FrameRate operator/(I inValue) const noexcept;
    template <detail::ScalarInteger I> constexpr FrameRate& operator/=(I inValue) noexcept { return *this = *this / inValue; }
    template <std::floating_point F> constexpr FrameRate operator*(F inValue) const noexcept { return *this * static_cast<double>(inValue); }
    template <std::floating_point F> constexpr FrameRate& operator*=(F inValue) noexcept { return *this = *this * inValue; }
    template <std::floating_point F> constexpr FrameRate operator/(F inValue) const noexcept { return *this / static_cast<double>(inValue); }
    template <std::floating_point F> constexpr FrameRate& operator/=(F inValue) noexcept { return *this = *this / inValue; }

    friend constexpr bool operator==(FrameRate, FrameRate) noexcept = default;

private:
    // The integer product rule: duration × the 64 bits of n, modulo 2^64 (an unsigned n keeps its bits).
    constexpr FrameRate Slower(std::int64_t inValue) const noexcept;
    // duration ÷ n rounded toward zero, with the input contract of operator * and operator *=.
    KIVMT_API FrameRate MultipliedBy(std::int64_t inValue) const;
    KIVMT_API FrameRate MultipliedBy(std::uint64_t inValue) const;
    KIVMT_API FrameRate& MultiplyBy(std::int64_t inValue);
    KIVMT_API FrameRate& MultiplyBy(std::uint64_t inValue);

    std::int64_t mTicksPerFrame = 0;
};

// The named rates, kFrameRate_Zero to kFrameRate_Audio192000, one per row of detail/NamedRates.h:
// kFrameRate_Film24 (24 fps), kFrameRate_23976 (24000/1001), kFrameRate_VideoNTSC (30000/1001),
// kFrameRate_Video11988 (120000/1001), kFrameRate_Audio48000, …
#define KIVMT_RATE_CONSTANT(inConstant, inTicks, ...) inline constexpr FrameRate kFrameRate_##inConstant{inTicks};
KIVMT_NAMED_RATES(KIVMT_RATE_CONSTANT, KIVMT_RATE_CONSTANT, KIVMT_RATE_CONSTANT)
#undef KIVMT_RATE_CONSTANT

namespace detail {
// A named rate: its constant's name, the rate and its names (space-separated, the short name first).
struct NamedRateRow {
    const char* mConstant;
    FrameRate mRate;
    std::string_view mNames;
};
#define KIVMT_RATE_ROW(inConstant, inTicks, inNames, ...) NamedRateRow{"kFrameRate_" #inConstant, kFrameRate_##inConstant, inNames},
inline constexpr NamedRateRow kNamedRateRows[] = {KIVMT_NAMED_RATES(KIVMT_RATE_ROW, KIVMT_RATE_ROW, KIVMT_RATE_ROW)};
#undef KIVMT_RATE_ROW
}  // namespace detail

// a's frames per second over b's: double(b ticks) ÷ double(a ticks); 0.0 when a's duration is 0.
constexpr double GetFrameRateRatio(const FrameRate& a, const FrameRate& b) noexcept;

// The rate's text: frames per second with 3 decimals for 23.976 and 2 for every other rate,
// trailing zeros dropped ("29.97", "23.976", "59.94", "25"). The zero rate is "0". Inserted as a
// string, so the stream's width and fill apply and its number formatting does not.
KIVMT_API std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const FrameRate& inRate);
KIVMT_API std::ostream& operator<<(std::ostream& ioStream, const FrameRate& inRate);
KIVMT_API kivcore::oUTF8StringStream& operator<<(kivcore::oUTF8StringStream& ioStream, const FrameRate& inRate);

// ---- Rates from text -------------------------------------------------------------------------------
//
// ParseFrameRate reads a rate the way people write one, exactly, and says why when it cannot:
//
//   "25", "48000", "120"         whole frames or samples per second (up to 1000000; see below)
//   "12.5", "25.0"               a decimal that is an exact rate (one frame a whole number of ticks)
//   "23.976", "23.98", "29.97",  the conventional spellings of the 1000/1001 family: they mean
//   "47.952", "59.94", "119.88"  24000/1001, 30000/1001, 48000/1001, 60000/1001, 120000/1001
//                                ("47.95", the rate's own text, too)
//   "30000/1001"                 an exact ratio of frames per second
//   "ntsc", "pal", "zero"        a name of FrameRateNames() (any case); "zero" is kFrameRate_Zero
//   "ticks:8475667200"           ticks per frame, as a FrameRate holds them
//   "10160640000"                a whole number above 1000000 is ticks per frame too: no media rate
//                                is that fast, and every common rate's tick count is above it
//
// A number or a name may be followed by "fps" or "Hz" (any case, spaces before it allowed), so the
// text of FrameRateDescription reads back ("29.97fps", "48000Hz"). Nothing else is accepted: no
// surrounding white space, no "+" sign. Zero and negative rates are refused (ticks per frame must be
// positive), and so is a decimal such as "29.9" that is no exact rate and no conventional spelling.
//
// The parse throws nothing and allocates nothing; offsets are in the caller's code units (bytes of
// UTF-8, units of UTF-16).

enum FrameRateParseError : std::int32_t {
    kFrameRateParseError_None = 0,
    kFrameRateParseError_Empty,            // no text at all
    kFrameRateParseError_NotANumber,       // a character that cannot begin a rate ("+25", "x")
    kFrameRateParseError_UnknownName,      // letters that are no rate name ("ntcs")
    kFrameRateParseError_Zero,             // "0", "0/1", "ticks:0"
    kFrameRateParseError_Negative,         // "-25", "ticks:-5"
    kFrameRateParseError_ZeroDenominator,  // "25/0"
    kFrameRateParseError_NotExact,         // one frame is no whole number of ticks ("29.9", "11", "11/2")
    kFrameRateParseError_OutOfRange,       // a number beyond 64 bits, or a frame longer than INT64_MAX ticks
    kFrameRateParseError_TrailingText,     // text after a rate ("25x", "25 fps!")
};

// The outcome of ParseFrameRate: the rate, or the error and the offending text (mError, mOffset and
// mLength of ParseOutcome, in the caller's code units; inside the text, or 0 and 0 for empty text). On
// error mRate is FrameRate() (0 ticks, no rate).
struct FrameRateParseResult : ParseOutcome<FrameRateParseError> {
    FrameRate mRate{};
};

// ParseFrameRate("29.97")       -> kFrameRate_VideoNTSC
// ParseFrameRate(u"30000/1001") -> kFrameRate_VideoNTSC
// ParseFrameRate("29.9")        -> kFrameRateParseError_NotExact, offset 0, length 4
// The text is UTF-8 or UTF-16 from a string, a view or a zero-terminated pointer (null reads as empty).
KIVMT_API FrameRateParseResult ParseFrameRate(Text8Argument inText) noexcept;
KIVMT_API FrameRateParseResult ParseFrameRate(Text16Argument inText) noexcept;

// The localized message of an error ("The rate is zero: ticks per frame must be positive"); empty for
// kFrameRateParseError_None and values outside the enumeration. The keys are in AllLocalizationKeys().
KIVMT_API kivcore::UTF16String FrameRateParseErrorMessage(FrameRateParseError inError);
KIVMT_API std::string FrameRateParseErrorMessageUTF8(FrameRateParseError inError);

// The name of an error code, as the enumerator is spelt ("kFrameRateParseError_NotExact"), for logs
// and tests; an empty view for values outside the enumeration. Constant data of the library.
KIVMT_API std::string_view FrameRateParseErrorName(FrameRateParseError inError) noexcept;

// A name people type for a rate. Names are lower-case ASCII; the parser matches them in any case.
struct FrameRateName {
    std::string_view mName;
    FrameRate mRate;
};

// The rate names of the library, slowest named rate first, each named rate's short name ("29.97",
// "47.952", "48000") before its other names ("23.98", "47.95", "ntsc", "pal", "zero"). Constant data
// of the library; every name reads back through ParseFrameRate as its rate, and so do the text
// (operator<<) and the FrameRateDescription ("29.97fps", "48000Hz") of every named rate but
// kFrameRate_Zero. The zero rate reads back by its name "zero" only: its text "0" is refused
// (kFrameRateParseError_Zero), as every zero rate is.
KIVMT_API std::span<const FrameRateName> FrameRateNames() noexcept;

// The short name of a named rate ("29.97" for kFrameRate_VideoNTSC, "zero" for kFrameRate_Zero), or an
// empty view for a rate without a name. The view refers to constant data of the library.
KIVMT_API std::string_view FrameRateShortName(FrameRate inRate) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr bool FrameRate::IsRate() const noexcept {
    return mTicksPerFrame != 0 && mTicksPerFrame != 9223372036854775807;
}

constexpr double FrameRate::GetFramesPerSecond() const noexcept {
    if (mTicksPerFrame == kFrameRate_Zero.mTicksPerFrame) return 0.0;
    if (mTicksPerFrame == 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(kTicksPerSecond) / static_cast<double>(mTicksPerFrame);
}

constexpr FrameRate FrameRate::operator*(double inValue) const noexcept {
    return FrameRate(detail::TruncToInt64(static_cast<double>(mTicksPerFrame) / inValue));
}
constexpr FrameRate& FrameRate::operator*=(double inValue) noexcept { return *this = *this * inValue; }
constexpr FrameRate FrameRate::Slower(std::int64_t inValue) const noexcept {
    return FrameRate(detail::WrapMul(mTicksPerFrame, inValue));
}
constexpr FrameRate FrameRate::operator/(int inValue) const noexcept { return Slower(inValue); }
template <detail::ScalarInteger I>
constexpr FrameRate FrameRate::operator/(I inValue) const noexcept {
    return Slower(static_cast<std::int64_t>(inValue));
}
constexpr FrameRate& FrameRate::operator/=(int inValue) noexcept { return *this = *this / inValue; }
constexpr FrameRate FrameRate::operator/(double inValue) const noexcept {
    return FrameRate(detail::TruncToInt64(static_cast<double>(mTicksPerFrame) * inValue));
}
constexpr FrameRate& FrameRate::operator/=(double inValue) noexcept { return *this = *this / inValue; }

constexpr double GetFrameRateRatio(const FrameRate& a, const FrameRate& b) noexcept {
    return a.GetTicksPerFrame() == 0
               ? 0.0
               : static_cast<double>(b.GetTicksPerFrame()) / static_cast<double>(a.GetTicksPerFrame());
}

}  // namespace kivmediatypes
