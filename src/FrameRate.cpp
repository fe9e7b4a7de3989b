// FrameRate multiplication by an integer (with its input contract), the text of a rate, rates read
// from text with the library's rate names, and times read from decimal seconds (the same readers).
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>

#include "Contract.h"
#include "TextDigits.h"
#include "WordList.h"

#include <kivcore/Number.h>
#include <kivcore/Streams.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string_view>
#include <type_traits>

namespace kivmediatypes {
namespace {

constexpr const char* kMultiply = "kivmediatypes::FrameRate::operator *";
constexpr const char* kMultiplyAssign = "kivmediatypes::FrameRate::operator *=";

kivcore::UTF16String RateText(const FrameRate& inRate) {
    const double fps = inRate.GetFramesPerSecond();
    const int decimals = inRate == kFrameRate_23976 ? 3 : 2;
    return kivcore::utility::NumberToString(fps, 1, decimals, kivcore::utility::kNumberFlag_TrimZeros, 31);
}

// The integer rule of every integer operator * and *=: the duration ÷ n rounded toward zero, exact
// for every n; the divisor is checked first, so a zero n leaves the rate alone.
template <class Divisor>
FrameRate Faster(const FrameRate& inRate, Divisor inValue, const char* inFunction) {
    KIVMT_REQUIRE_INPUT(inValue != 0, inFunction);
    return FrameRate(detail::DivTrunc(inRate.GetTicksPerFrame(), inValue));
}

}  // namespace

FrameRate FrameRate::operator*(int inValue) const { return Faster(*this, std::int64_t{inValue}, kMultiply); }
FrameRate& FrameRate::operator*=(int inValue) { return *this = Faster(*this, std::int64_t{inValue}, kMultiplyAssign); }
FrameRate FrameRate::MultipliedBy(std::int64_t inValue) const { return Faster(*this, inValue, kMultiply); }
FrameRate FrameRate::MultipliedBy(std::uint64_t inValue) const { return Faster(*this, inValue, kMultiply); }
FrameRate& FrameRate::MultiplyBy(std::int64_t inValue) { return *this = Faster(*this, inValue, kMultiplyAssign); }
FrameRate& FrameRate::MultiplyBy(std::uint64_t inValue) { return *this = Faster(*this, inValue, kMultiplyAssign); }

std::basic_ostream<char16_t>& operator<<(std::basic_ostream<char16_t>& ioStream, const FrameRate& inRate) {
    return ioStream << RateText(inRate);
}

std::ostream& operator<<(std::ostream& ioStream, const FrameRate& inRate) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(RateText(inRate));
    return ioStream << std::string_view(text.data(), text.size());
}

kivcore::oUTF8StringStream& operator<<(kivcore::oUTF8StringStream& ioStream, const FrameRate& inRate) {
    const kivcore::UTF8String text = kivcore::utility::UTF16to8(RateText(inRate));
    static_cast<std::ostream&>(ioStream) << std::string_view(text.data(), text.size());
    return ioStream;
}

// ---- Rates from text -------------------------------------------------------------------------------

namespace {

// Slowest first; a rate's first name is its short name, then the other names people use. Every
// rate's text (operator<<) is one of its names, so that its description reads back: 47.952 fps
// prints as "47.95". Expanded from the named-rate rows: the short names of the rates slowest first,
// the other names in ASCII order, the zero rate's names last.
consteval std::size_t RateNameCount() {
    std::size_t count = 0;
    for (const detail::NamedRateRow& row : detail::kNamedRateRows) count += detail::WordCount(row.mNames);
    return count;
}
consteval std::array<FrameRateName, RateNameCount()> BuildRateNames() {
    std::array<FrameRateName, RateNameCount()> names{};
    std::size_t count = 0;
    // The short names, slowest rate first (a stable insertion by ticks per frame).
    for (const detail::NamedRateRow& row : detail::kNamedRateRows) {
        if (!row.mRate.IsRate()) continue;
        std::size_t at = count++;
        for (; at > 0 && names[at - 1].mRate.GetTicksPerFrame() < row.mRate.GetTicksPerFrame(); --at) names[at] = names[at - 1];
        names[at] = {detail::Word(row.mNames, 0), row.mRate};
    }
    // The other names, in ASCII order.
    const std::size_t others = count;
    for (const detail::NamedRateRow& row : detail::kNamedRateRows) {
        if (!row.mRate.IsRate()) continue;
        for (std::size_t w = 1; w < detail::WordCount(row.mNames); ++w) {
            const std::string_view word = detail::Word(row.mNames, w);
            std::size_t at = count++;
            for (; at > others && names[at - 1].mName > word; --at) names[at] = names[at - 1];
            names[at] = {word, row.mRate};
        }
    }
    // The names of the rate that is no rate.
    for (const detail::NamedRateRow& row : detail::kNamedRateRows) {
        if (row.mRate.IsRate()) continue;
        for (std::size_t w = 0; w < detail::WordCount(row.mNames); ++w) names[count++] = {detail::Word(row.mNames, w), row.mRate};
    }
    return names;
}
constexpr auto kRateNames = BuildRateNames();

constexpr std::uint64_t kTicks = static_cast<std::uint64_t>(kTicksPerSecond);
using detail::kInt64Max;
// A bare whole number up to this is frames or samples per second; above it, ticks per frame. The
// fastest common rate (192000 Hz) is far below, the shortest common frame (1323000 ticks) above.
constexpr std::uint64_t kLargestWholePerSecond = 1000000;

// The ASCII value of a code unit, or -1 for anything beyond ASCII.
template <typename Char>
constexpr int AsciiOf(Char inUnit) {
    const auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(inUnit));
    return unit < 0x80 ? static_cast<int>(unit) : -1;
}
constexpr bool IsDigit(int inAscii) { return inAscii >= '0' && inAscii <= '9'; }
constexpr bool IsLetter(int inAscii) { return detail::LowerAscii(inAscii) >= 'a' && detail::LowerAscii(inAscii) <= 'z'; }

// The units of the character at inAt: a whole UTF-8 sequence or surrogate pair, so that an offending
// character is never cut in two.
template <typename Char>
constexpr std::size_t CharLength(std::basic_string_view<Char> inText, std::size_t inAt) {
    const auto lead = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(inText[inAt]));
    std::size_t length = 1;
    if constexpr (sizeof(Char) == 1) {
        const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        while (length < expected && inAt + length < inText.size() &&
               (static_cast<std::uint32_t>(static_cast<unsigned char>(inText[inAt + length])) & 0xC0u) == 0x80u) {
            ++length;
        }
    } else {
        if (lead >= 0xD800 && lead < 0xDC00 && inAt + 1 < inText.size() &&
            static_cast<std::uint32_t>(inText[inAt + 1]) >= 0xDC00 && static_cast<std::uint32_t>(inText[inAt + 1]) < 0xE000) {
            length = 2;
        }
    }
    return length;
}

// inText[inAt, inAt + inName.size()) equals inName (lower-case ASCII) in any case.
template <typename Char>
constexpr bool MatchesName(std::basic_string_view<Char> inText, std::size_t inAt, std::size_t inEnd,
                           std::string_view inName) {
    if (inEnd - inAt != inName.size()) return false;
    for (std::size_t i = 0; i < inName.size(); ++i) {
        if (detail::LowerAscii(AsciiOf(inText[inAt + i])) != static_cast<int>(inName[i])) return false;
    }
    return true;
}

constexpr FrameRateParseResult Refuse(FrameRateParseError inError, std::size_t inOffset, std::size_t inLength) {
    return FrameRateParseResult{{inError, inOffset, inLength}, FrameRate()};
}
constexpr FrameRateParseResult Accept(FrameRate inRate) { return FrameRateParseResult{{kFrameRateParseError_None, 0, 0}, inRate}; }


// A run of digits from ioAt on; overflow past 64 bits is flagged, not wrapped.
struct Digits {
    std::uint64_t mValue = 0;
    std::size_t mStart = 0;
    std::size_t mCount = 0;
    bool mOverflow = false;
};
constexpr bool TimesTenPlus(std::uint64_t& ioValue, std::uint64_t inDigit) {
    return detail::TimesTenPlus(ioValue, inDigit, detail::kUInt64Max);
}
template <typename Char>
constexpr Digits ReadDigits(std::basic_string_view<Char> inText, std::size_t& ioAt) {
    const Char* begin = inText.data() + ioAt;
    const detail::DigitRun<Char> run = detail::ReadDigitRun(begin, inText.data() + inText.size(), detail::kUInt64Max);
    const auto count = static_cast<std::size_t>(run.mEnd - begin);
    const Digits digits{run.mValue, ioAt, count, run.mOverflow};
    ioAt += count;
    return digits;
}

// A decimal mantissa and scale without trailing zeros: "29.970" is 2997 and 2.
struct Decimal {
    std::uint64_t mMantissa = 0;
    std::size_t mScale = 0;
    bool mOverflow = false;
};
template <typename Char>
constexpr Decimal ReadFraction(std::basic_string_view<Char> inText, std::size_t& ioAt, std::uint64_t inWhole) {
    Decimal decimal{inWhole, 0, false};
    std::size_t zeros = 0;  // pending zeros, kept only when a non-zero digit follows
    while (ioAt < inText.size() && IsDigit(AsciiOf(inText[ioAt]))) {
        const auto digit = static_cast<std::uint64_t>(AsciiOf(inText[ioAt]) - '0');
        ++ioAt;
        if (digit == 0) {
            ++zeros;
            continue;
        }
        for (std::size_t i = 0; i < zeros; ++i) decimal.mOverflow |= !TimesTenPlus(decimal.mMantissa, 0);
        decimal.mOverflow |= !TimesTenPlus(decimal.mMantissa, digit);
        decimal.mScale += zeros + 1;
        zeros = 0;
    }
    return decimal;
}

// The conventional decimal names of the list ("29.97", "23.98", …) as mantissa and scale, so that a
// decimal means its family whatever its trailing zeros.
struct DecimalName {
    Decimal mValue;
    FrameRate mRate;
};
consteval std::size_t DecimalNameCount() {
    std::size_t count = 0;
    for (const FrameRateName& name : kRateNames) count += name.mName.find('.') != std::string_view::npos ? 1u : 0u;
    return count;
}
consteval std::array<DecimalName, DecimalNameCount()> BuildDecimalNames() {
    std::array<DecimalName, DecimalNameCount()> names{};
    std::size_t row = 0;
    for (const FrameRateName& name : kRateNames) {
        if (name.mName.find('.') == std::string_view::npos) continue;
        std::size_t at = 0;
        const Digits whole = ReadDigits(name.mName, at);
        ++at;  // the point
        names[row++] = {ReadFraction(name.mName, at, whole.mValue), name.mRate};
    }
    return names;
}
constexpr auto kDecimalNames = BuildDecimalNames();

enum class Exactness { kExact, kNotExact, kOutOfRange };

// The ticks of a frame at inNumerator/inDenominator frames per second (both positive): exact only
// when the second's ticks divide evenly.
constexpr Exactness TicksPerFrame(std::uint64_t inNumerator, std::uint64_t inDenominator, std::int64_t& outTicks) {
    const std::uint64_t common = std::gcd(kTicks, inNumerator);
    const std::uint64_t numerator = inNumerator / common;
    const std::uint64_t ticks = kTicks / common;
    if (inDenominator % numerator != 0) return Exactness::kNotExact;
    const std::uint64_t factor = inDenominator / numerator;
    if (factor > kInt64Max / ticks) return Exactness::kOutOfRange;
    outTicks = static_cast<std::int64_t>(ticks * factor);
    return Exactness::kExact;
}

// The end of a rate at inEnd: nothing, or spaces and a unit ("fps", "Hz") and nothing after it.
// Otherwise outJunk is where the text that does not belong starts.
template <typename Char>
constexpr bool EndsWithUnitOrNothing(std::basic_string_view<Char> inText, std::size_t inEnd, std::size_t& outJunk) {
    if (inEnd == inText.size()) return true;
    std::size_t at = inEnd;
    while (at < inText.size() && AsciiOf(inText[at]) == ' ') ++at;
    std::size_t letters = at;
    while (letters < inText.size() && IsLetter(AsciiOf(inText[letters]))) ++letters;
    const bool unit = MatchesName(inText, at, letters, "fps") || MatchesName(inText, at, letters, "hz");
    if (unit && letters == inText.size()) return true;
    outJunk = unit ? letters : inEnd;
    return false;
}

template <typename Char>
constexpr FrameRateParseResult ParseName(std::basic_string_view<Char> inText) {
    std::size_t end = 0;
    while (end < inText.size() && IsLetter(AsciiOf(inText[end]))) ++end;
    // "ticks:<n>": ticks per frame, with no unit.
    if (MatchesName(inText, 0, end, "ticks") && end < inText.size() && AsciiOf(inText[end]) == ':') {
        std::size_t at = end + 1;
        const bool negative = at < inText.size() && AsciiOf(inText[at]) == '-';
        if (negative) ++at;
        const Digits digits = ReadDigits(inText, at);
        if (digits.mCount == 0) {
            return at < inText.size() ? Refuse(kFrameRateParseError_NotANumber, at, CharLength(inText, at))
                                      : Refuse(kFrameRateParseError_NotANumber, end, at - end);
        }
        if (at != inText.size()) return Refuse(kFrameRateParseError_TrailingText, at, inText.size() - at);
        const std::size_t number = end + 1;
        if (digits.mOverflow || digits.mValue > kInt64Max) {
            return Refuse(kFrameRateParseError_OutOfRange, digits.mStart, digits.mCount);
        }
        if (digits.mValue == 0) return Refuse(kFrameRateParseError_Zero, number, at - number);
        if (negative) return Refuse(kFrameRateParseError_Negative, number, at - number);
        return Accept(FrameRate(static_cast<std::int64_t>(digits.mValue)));
    }
    for (const FrameRateName& name : kRateNames) {
        if (MatchesName(inText, 0, end, name.mName)) {
            std::size_t junk = 0;
            if (!EndsWithUnitOrNothing(inText, end, junk)) {
                return Refuse(kFrameRateParseError_TrailingText, junk, inText.size() - junk);
            }
            return Accept(name.mRate);
        }
    }
    // A name with its unit glued on ("ntscfps"), as the letters of one word.
    for (const std::string_view unit : {std::string_view("fps"), std::string_view("hz")}) {
        if (end != inText.size() || end <= unit.size() || !MatchesName(inText, end - unit.size(), end, unit)) continue;
        for (const FrameRateName& name : kRateNames) {
            if (MatchesName(inText, 0, end - unit.size(), name.mName)) return Accept(name.mRate);
        }
    }
    return Refuse(kFrameRateParseError_UnknownName, 0, end);
}

template <typename Char>
constexpr FrameRateParseResult ParseNumber(std::basic_string_view<Char> inText) {
    std::size_t at = 0;
    const bool negative = AsciiOf(inText[0]) == '-';
    if (negative) {
        ++at;
        if (at == inText.size()) return Refuse(kFrameRateParseError_NotANumber, 0, 1);
        if (!IsDigit(AsciiOf(inText[at]))) return Refuse(kFrameRateParseError_NotANumber, at, CharLength(inText, at));
    }
    const Digits whole = ReadDigits(inText, at);
    if (whole.mOverflow) return Refuse(kFrameRateParseError_OutOfRange, whole.mStart, whole.mCount);

    // Frames per second as numerator / denominator, or (a bare large number) ticks per frame.
    std::uint64_t numerator = whole.mValue;
    std::uint64_t denominator = 1;
    bool bare = true;
    bool isDecimal = false;  // then decimal may be a conventional spelling
    Decimal decimal;
    if (at + 1 < inText.size() && AsciiOf(inText[at]) == '.' && IsDigit(AsciiOf(inText[at + 1]))) {
        bare = false;
        ++at;
        decimal = ReadFraction(inText, at, whole.mValue);
        if (decimal.mOverflow) return Refuse(kFrameRateParseError_OutOfRange, whole.mStart, at - whole.mStart);
        isDecimal = true;
        if (decimal.mScale > 19) {
            // Beyond 10^19 no denominator fits; only a zero can still be read.
            if (decimal.mMantissa == 0) return Refuse(kFrameRateParseError_Zero, 0, at);
            return Refuse(kFrameRateParseError_OutOfRange, 0, at);
        }
        numerator = decimal.mMantissa;
        for (std::size_t i = 0; i < decimal.mScale; ++i) denominator *= 10;
    } else if (at + 1 < inText.size() && AsciiOf(inText[at]) == '/' && IsDigit(AsciiOf(inText[at + 1]))) {
        bare = false;
        ++at;
        const Digits below = ReadDigits(inText, at);
        if (below.mOverflow) return Refuse(kFrameRateParseError_OutOfRange, below.mStart, below.mCount);
        if (below.mValue == 0) return Refuse(kFrameRateParseError_ZeroDenominator, below.mStart, below.mCount);
        denominator = below.mValue;
    }
    const std::size_t end = at;
    std::size_t junk = 0;
    const bool withUnit = end != inText.size();
    if (!EndsWithUnitOrNothing(inText, end, junk)) return Refuse(kFrameRateParseError_TrailingText, junk, inText.size() - junk);

    if (numerator == 0) return Refuse(kFrameRateParseError_Zero, 0, end);
    if (negative) return Refuse(kFrameRateParseError_Negative, 0, end);
    if (bare && !withUnit && numerator > kLargestWholePerSecond) {
        if (numerator > kInt64Max) return Refuse(kFrameRateParseError_OutOfRange, 0, end);
        return Accept(FrameRate(static_cast<std::int64_t>(numerator)));
    }
    if (isDecimal) {
        for (const DecimalName& name : kDecimalNames) {
            if (name.mValue.mMantissa == decimal.mMantissa && name.mValue.mScale == decimal.mScale) {
                return Accept(name.mRate);
            }
        }
    }
    std::int64_t ticks = 0;
    switch (TicksPerFrame(numerator, denominator, ticks)) {
        case Exactness::kExact: return Accept(FrameRate(ticks));
        case Exactness::kNotExact: return Refuse(kFrameRateParseError_NotExact, 0, end);
        case Exactness::kOutOfRange: break;
    }
    return Refuse(kFrameRateParseError_OutOfRange, 0, end);
}

template <typename Char>
constexpr FrameRateParseResult ParseRateText(std::basic_string_view<Char> inText) {
    if (inText.empty()) return Refuse(kFrameRateParseError_Empty, 0, 0);
    const int first = AsciiOf(inText[0]);
    if (IsLetter(first)) return ParseName(inText);
    if (IsDigit(first) || first == '-') return ParseNumber(inText);
    return Refuse(kFrameRateParseError_NotANumber, 0, CharLength(inText, 0));
}

// The list is well formed, and every name reads back as its rate.
consteval bool EveryRateNameReadsBack() {
    for (std::size_t i = 0; i < kRateNames.size(); ++i) {
        const std::string_view name = kRateNames[i].mName;
        if (name.empty()) return false;
        for (const char c : name) {
            if (!(IsDigit(c) || (c >= 'a' && c <= 'z') || c == '.')) return false;
        }
        for (std::size_t j = i + 1; j < kRateNames.size(); ++j) {
            if (kRateNames[j].mName == name) return false;
        }
        const FrameRateParseResult read = ParseRateText(name);
        if (!read || read.mRate != kRateNames[i].mRate) return false;
    }
    return true;
}
static_assert(EveryRateNameReadsBack(), "a rate name is malformed, listed twice, or reads as another rate");


}  // namespace

// ---- Seconds from text -----------------------------------------------------------------------------

namespace {

constexpr SecondsParseResult RefuseSeconds(SecondsParseError inError, std::size_t inOffset, std::size_t inLength) {
    return SecondsParseResult{{inError, inOffset, inLength}, kTime_Zero};
}

// [sign] digits [. digits] with a digit on one side of the point. The whole seconds and the
// fraction are turned into ticks apart, so nothing wider than 64 bits is needed: the fraction,
// without its trailing zeros, has at most 12 digits when it is a whole number of ticks (a 13th
// digit would need a factor 10 beyond the 2^12 · 5^6 of a second's ticks).
template <typename Char>
constexpr SecondsParseResult ParseSecondsText(std::basic_string_view<Char> inText) {
    if (inText.empty()) return RefuseSeconds(kSecondsParseError_Empty, 0, 0);
    std::size_t at = 0;
    const int sign = AsciiOf(inText[0]);
    const bool negative = sign == '-';
    if (sign == '-' || sign == '+') ++at;
    const std::size_t number = at;
    const Digits whole = ReadDigits(inText, at);
    std::size_t fractionStart = at, fractionEnd = at, significantEnd = at;
    if (at < inText.size() && AsciiOf(inText[at]) == '.') {
        fractionStart = fractionEnd = significantEnd = ++at;
        while (fractionEnd < inText.size() && IsDigit(AsciiOf(inText[fractionEnd]))) {
            if (AsciiOf(inText[fractionEnd]) != '0') significantEnd = fractionEnd + 1;
            ++fractionEnd;
        }
        at = fractionEnd;
    }
    if (whole.mCount == 0 && fractionEnd == fractionStart) {
        const std::size_t bad = whole.mStart < inText.size() && AsciiOf(inText[whole.mStart]) != '.' ? whole.mStart : number;
        if (bad >= inText.size()) return RefuseSeconds(kSecondsParseError_NotANumber, 0, inText.size());
        return RefuseSeconds(kSecondsParseError_NotANumber, bad, CharLength(inText, bad));
    }
    if (at != inText.size()) return RefuseSeconds(kSecondsParseError_TrailingText, at, inText.size() - at);

    const std::size_t scale = significantEnd - fractionStart;
    if (scale > 12) return RefuseSeconds(kSecondsParseError_NotExact, 0, at);
    std::uint64_t fraction = 0, power = 1;
    for (std::size_t i = fractionStart; i < significantEnd; ++i) {
        fraction = fraction * 10 + static_cast<std::uint64_t>(AsciiOf(inText[i]) - '0');
        power *= 10;
    }
    // fraction / power seconds is fraction × (kTicks / common) / (power / common) ticks.
    const std::uint64_t common = std::gcd(kTicks, power);
    if (fraction % (power / common) != 0) return RefuseSeconds(kSecondsParseError_NotExact, 0, at);
    const std::uint64_t fractionTicks = fraction / (power / common) * (kTicks / common);  // below kTicks
    // The magnitude may reach 2^63 for a negative time (INT64_MIN ticks).
    const std::uint64_t limit = kInt64Max + (negative ? 1u : 0u);
    if (whole.mOverflow || whole.mValue > (limit - fractionTicks) / kTicks) {
        return RefuseSeconds(kSecondsParseError_OutOfRange, 0, at);
    }
    const std::uint64_t magnitude = whole.mValue * kTicks + fractionTicks;
    const std::int64_t ticks = negative ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
    return SecondsParseResult{{kSecondsParseError_None, 0, 0}, TickTime(ticks)};
}

static_assert(ParseSecondsText(std::string_view("1.5")).mTime == TickTime(381024000000));
static_assert(ParseSecondsText(std::string_view("-0.04")).mTime == TickTime(-10160640000));
static_assert(ParseSecondsText(std::string_view("0.0000001")).mError == kSecondsParseError_NotExact);
static_assert(ParseSecondsText(std::string_view("0.000000000003937")).mError == kSecondsParseError_NotExact);

}  // namespace

SecondsParseResult ParseSeconds(Text8Argument inText) noexcept { return ParseSecondsText(inText.GetView()); }

SecondsParseResult ParseSeconds(Text16Argument inText) noexcept { return ParseSecondsText(inText.GetView()); }

FrameRateParseResult ParseFrameRate(Text8Argument inText) noexcept { return ParseRateText(inText.GetView()); }

FrameRateParseResult ParseFrameRate(Text16Argument inText) noexcept { return ParseRateText(inText.GetView()); }

std::span<const FrameRateName> FrameRateNames() noexcept { return kRateNames; }

std::string_view FrameRateShortName(FrameRate inRate) noexcept {
    for (const FrameRateName& name : kRateNames) {
        if (name.mRate == inRate) return name.mName;
    }
    return {};
}

}  // namespace kivmediatypes
