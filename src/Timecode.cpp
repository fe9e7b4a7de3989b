// Timecode text: formatting and parsing in every display mode, digits written and read by hand, in
// UTF-16 and UTF-8 alike. Formatting allocates only the returned string (at its exact length);
// parsing allocates nothing.
#include <kivmediatypes/Timecode.h>

#include "TimecodeArithmetic.h"
#include "TimecodeText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace kivmediatypes {
namespace {

using detail::FieldsText;
using detail::FrameFieldWidth;
using detail::HMSFFields;
using detail::MakeText;
using detail::Parsed;
using detail::TextOf;
using detail::TimeDisplayRow;
using detail::WriteDigits;

// ---------------------------------------------------------------------------------------------------
// Formatting.

using detail::ModeRow;

template <typename CharT>
using FieldsFormatter = TextOf<CharT> (*)(CharT, TickTime, FrameRate, const ModeRow&, std::uint32_t);

// The text of a mode with a rate of its own: split, separators and width known at compile time.
template <TimeDisplayRow R, typename CharT>
TextOf<CharT> FixedFieldsText(CharT inSign, TickTime inTime, FrameRate, const ModeRow&, std::uint32_t inFlags) {
    constexpr CharT kSeparator = IsTimeDisplayDropFrame(R.mMode) ? CharT(';') : CharT(':');
    constexpr CharT kFrameSeparator = R.mMode == kTimeDisplay_Milliseconds ? CharT('.') : kSeparator;
    constexpr int kWidth = FrameFieldWidth(FrameRate(R.mTicksPerFrame));
    // The frames of a fixed mode, below its nominal rate, always fit the width.
    static_assert(detail::DecimalDigits(R.mNominalFps - 1) <= kWidth);
    const auto split = [inTime] { return detail::SplitFixed<R>(inTime.GetTicks()); };
    return FieldsText(inSign, split, kSeparator, kFrameSeparator, kWidth, inFlags);
}

// The text of audio samples and unknown modes, at the caller's rate.
template <typename CharT>
TextOf<CharT> CallerRateFieldsText(CharT inSign, TickTime inTime, FrameRate inRate, const ModeRow& inRow,
                                   std::uint32_t inFlags) {
    const int width = FrameFieldWidth(inRow.mRate);
    const HMSFFields fields = detail::SplitAtCallerRate(inTime.GetTicks(), inRate, inRow.mMode, inRow.mRate);
    const auto split = [&fields] { return fields; };
    return FieldsText(inSign, split, CharT(':'), CharT(':'), std::max(width, detail::DecimalDigits(fields.mFrames)),
                      inFlags);
}

template <typename CharT, std::size_t I>
consteval FieldsFormatter<CharT> FieldsFormatterOf() {
    if constexpr (detail::kTimeDisplayRows[I].mRate == detail::TimeDisplayRate::kFixed) {
        return &FixedFieldsText<detail::kTimeDisplayRows[I], CharT>;
    } else {
        return &CallerRateFieldsText<CharT>;
    }
}
template <typename CharT, std::size_t... I>
consteval std::array<FieldsFormatter<CharT>, sizeof...(I)> MakeFieldsFormatters(std::index_sequence<I...>) {
    return {FieldsFormatterOf<CharT, I>()...};
}
template <typename CharT>
constexpr auto kFieldsFormatters =
    MakeFieldsFormatters<CharT>(std::make_index_sequence<detail::kTimeDisplayRows.size()>());

template <typename CharT>
TextOf<CharT> HMSFText(CharT inSign, TickTime inTime, FrameRate inRate, const ModeRow& inRow, std::uint32_t inFlags) {
    const FieldsFormatter<CharT> format =
        inRow.mIndex != detail::kNoRow ? kFieldsFormatters<CharT>[inRow.mIndex] : &CallerRateFieldsText<CharT>;
    return format(inSign, inTime, inRate, inRow, inFlags);
}

// A signed frame count in decimal, after an optional sign character.
template <typename CharT>
TextOf<CharT> FrameCountText(CharT inSign, std::int64_t inCount) {
    const std::uint64_t magnitude = detail::UnsignedAbs(inCount);
    const int digits = detail::DecimalDigits(magnitude);
    TextOf<CharT> text =
        MakeText<CharT>(static_cast<std::size_t>((inSign != 0 ? 1 : 0) + (inCount < 0 ? 1 : 0) + digits));
    CharT* p = text.data();
    if (inSign != 0) *p++ = inSign;
    if (inCount < 0) *p++ = CharT('-');
    WriteDigits(p, magnitude, digits);
    return text;
}

// Feet "+" frames, the frames at least two digits; a negative time gets a "-" whatever the flags.
template <typename CharT>
TextOf<CharT> FeetFramesText(CharT inSign, TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    const std::int64_t n = inTime.ToFrame64(inRate);
    std::int64_t feet = n / detail::FramesPerFoot(inMode);
    std::int64_t frames = n % detail::FramesPerFoot(inMode);
    const bool negative = inTime < kTime_Zero;
    if (negative) {
        feet = -feet;
        frames = -frames;
    }
    // With a negative rate the parts themselves may be negative; each then carries its own "-".
    const std::uint64_t feetMagnitude = detail::UnsignedAbs(feet);
    const std::uint64_t framesMagnitude = detail::UnsignedAbs(frames);
    const int feetDigits = detail::DecimalDigits(feetMagnitude);
    const int framesDigits = detail::DecimalDigits(framesMagnitude);
    const int length = (inSign != 0 ? 1 : 0) + (negative ? 1 : 0) + (feet < 0 ? 1 : 0) + feetDigits + 1 +
                       (frames < 10 ? 1 : 0) + (frames < 0 ? 1 : 0) + framesDigits;
    TextOf<CharT> text = MakeText<CharT>(static_cast<std::size_t>(length));
    CharT* p = text.data();
    if (inSign != 0) *p++ = inSign;
    if (negative) *p++ = CharT('-');
    if (feet < 0) *p++ = CharT('-');
    p = WriteDigits(p, feetMagnitude, feetDigits);
    *p++ = CharT('+');
    if (frames < 10) *p++ = CharT('0');
    if (frames < 0) *p++ = CharT('-');
    WriteDigits(p, framesMagnitude, framesDigits);
    return text;
}

template <typename CharT>
TextOf<CharT> Format(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    const ModeRow row = detail::ResolveRow(detail::ResolveMode(inMode, inRate), inRate);
    const TimeDisplay mode = row.mMode;
    const std::uint32_t flags = inFlags.Get();
    if ((flags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) inTime -= TickTime(inRate.GetTicksPerFrame());
    const bool showSign = (flags & kTimecodeFlag_ShowSign) != 0;
    // A frame count carries its own "-", feet+frames write theirs whatever the flags.
    const CharT plus = showSign && inTime > kTime_Zero ? CharT('+') : CharT(0);
    if (mode == kTimeDisplay_Frames) return FrameCountText(plus, inTime.ToFrame64(inRate));
    if (detail::IsFeetFrames(mode)) return FeetFramesText(plus, inTime, inRate, mode);
    const CharT sign = showSign && inTime < kTime_Zero ? CharT('-') : plus;
    return HMSFText(sign, inTime, inRate, row, flags);
}

// ---------------------------------------------------------------------------------------------------
// Parsing.

template <typename CharT>
Parsed ParseHMSF(const CharT* p, const CharT* inEnd, FrameRate inRate, const ModeRow& inRow) noexcept {
    const auto join = [&inRow](const HMSFFields& inFields) { return detail::Join(inRow, inFields).GetTicks(); };
    return detail::ReadHMSF(p, inEnd, inRow.mMode == kTimeDisplay_Frames, join, inRate.GetTicksPerFrame(), inRow.mRate);
}

// A signed integer read the way a standard stream reads one: leading white space skipped, an optional
// sign, then digits up to the first other character; no digits give 0. False beyond the int64 range.
template <typename CharT>
bool ReadStreamInteger(const CharT* p, const CharT* inEnd, std::int64_t& outValue) noexcept {
    outValue = 0;
    while (p != inEnd && detail::IsStreamSpace(*p)) ++p;
    bool negative = false;
    if (p != inEnd && (*p == CharT('-') || *p == CharT('+'))) negative = *p++ == CharT('-');
    const std::uint64_t limit = negative ? detail::kInt64Max + 1 : detail::kInt64Max;
    std::uint64_t magnitude = 0;
    for (; p != inEnd && detail::IsDigit(*p); ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - CharT('0'));
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    outValue = negative ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

template <typename CharT>
Parsed ParseFeetFrames(const CharT* p, const CharT* inEnd, FrameRate inRate, TimeDisplay inMode) noexcept {
    const bool negative = detail::ReadSign(p);
    const CharT* separator = nullptr;
    for (const CharT* q = p; q != inEnd; ++q) {
        if (!detail::IsFeetSeparator(*q)) continue;
        if (separator != nullptr) return detail::kMalformed;
        separator = q;
    }
    // Without a separator the last two characters are the frames and the rest the feet.
    const CharT* feetEnd = separator != nullptr ? separator : (inEnd - p > 2 ? inEnd - 2 : p);
    const CharT* framesBegin = separator != nullptr ? separator + 1 : feetEnd;
    std::int64_t feet = 0, frames = 0;
    if (!ReadStreamInteger(p, feetEnd, feet) || !ReadStreamInteger(framesBegin, inEnd, frames)) return detail::kMalformed;
    if (negative) {
        feet = detail::WrapNeg(feet);
        frames = detail::WrapNeg(frames);
    }
    // The frame count is a 32-bit number; the frames may exceed a foot. A count beyond 32 bits would
    // wrap (a positive text read as a negative time): it is refused.
    constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min(), kMax32 = std::numeric_limits<std::int32_t>::max();
    if (feet < kMin32 || feet > kMax32 || frames < kMin32 || frames > kMax32) return detail::kMalformed;
    const std::int64_t count = detail::FramesPerFoot(inMode) * feet + frames;  // within ±2^37
    if (count < kMin32 || count > kMax32) return detail::kMalformed;
    return {true, negative, detail::WrapMul(count, inRate.GetTicksPerFrame())};
}

template <typename CharT>
TickTime Parse(const CharT* inBegin, const CharT* inEnd, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    if (inBegin == inEnd) return kTime_Zero;
    const ModeRow row = detail::ResolveRow(detail::ResolveMode(inMode, inRate), inRate);
    const Parsed parsed = detail::IsFeetFrames(row.mMode) ? ParseFeetFrames(inBegin, inEnd, inRate, row.mMode)
                                                          : ParseHMSF(inBegin, inEnd, inRate, row);
    if (!parsed.mValid) return kTime_Invalid;
    return detail::WithParseOffset(parsed, inRate, inFlags.Get());
}

template <typename CharT>
std::size_t Length(const CharT* inText) noexcept {
    return inText != nullptr ? std::char_traits<CharT>::length(inText) : 0;
}

}  // namespace

kivcore::UTF16String TimeToTimecode(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Format<char16_t>(inTime, inRate, inMode, inFlags);
}

std::string TimeToTimecodeUTF8(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Format<char>(inTime, inRate, inMode, inFlags);
}

TickTime TimecodeToTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                        TimecodeFlags inFlags) {
    return Parse(inText.data(), inText.data() + inText.size(), inRate, inMode, inFlags);
}

TickTime TimecodeToTime(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Parse(inText.data(), inText.data() + inText.size(), inRate, inMode, inFlags);
}

TickTime TimecodeToTime(std::string_view inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    // The feet+frames modes count characters from the end ("123" is 1+23), in UTF-16 units: text that
    // is not ASCII is read as the UTF-16 function reads it.
    if (detail::IsFeetFrames(detail::ResolveMode(inMode, inRate)) && !detail::IsAscii(begin, end)) {
        return TimecodeToTime(kivcore::utility::UTF8to16(begin, inText.size()), inRate, inMode, inFlags);
    }
    return Parse(begin, end, inRate, inMode, inFlags);
}

TickTime TimecodeToTime(const char16_t* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimecodeToTime(std::u16string_view(inText != nullptr ? inText : u"", Length(inText)), inRate, inMode, inFlags);
}

TickTime TimecodeToTime(const char* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimecodeToTime(std::string_view(inText != nullptr ? inText : "", Length(inText)), inRate, inMode, inFlags);
}

kivcore::UTF16String RatioTimeToTimecode(RatioTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecode(RatioTimeToTime(inTime), inRate, inMode, inFlags);
}

std::string RatioTimeToTimecodeUTF8(RatioTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecodeUTF8(RatioTimeToTime(inTime), inRate, inMode, inFlags);
}

RatioTime TimecodeToRatioTime(const kivcore::UTF16String& inText, FrameRate inRate, TimeDisplay inMode,
                              TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}
RatioTime TimecodeToRatioTime(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}
RatioTime TimecodeToRatioTime(std::string_view inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}
RatioTime TimecodeToRatioTime(const char16_t* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}
RatioTime TimecodeToRatioTime(const char* inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}

}  // namespace kivmediatypes
