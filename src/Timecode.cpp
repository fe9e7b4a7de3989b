// Timecode text: formatting and parsing in every display mode, digits written and read by hand, in
// UTF-16 and UTF-8 alike. Formatting allocates only the returned string (at its exact length);
// parsing allocates nothing.
#include <kivmediatypes/Timecode.h>

#include "TimecodeShape.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace kivmediatypes {
namespace {

using detail::HMSFFields;
using detail::MakeText;
using detail::Parsed;
using detail::ShapeKind;
using detail::TextOf;
using detail::TimecodeShape;
using detail::WriteDigits;

// ---------------------------------------------------------------------------------------------------
// Writing.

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
TextOf<CharT> FeetFramesText(CharT inSign, TickTime inTime, FrameRate inRate, std::int64_t inFramesPerFoot) {
    const std::int64_t n = inTime.ToFrame64(inRate);
    std::int64_t feet = n / inFramesPerFoot;
    std::int64_t frames = n % inFramesPerFoot;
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
[[gnu::always_inline]] inline TextOf<CharT> Write(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    const TimecodeShape& shape = detail::ResolveShape(inMode, inRate);
    const std::uint32_t flags = inFlags.Get();
    if ((flags & kTimecodeFlag_OneFrameOffset) != 0 && inRate.IsRate()) inTime -= TickTime(inRate.GetTicksPerFrame());
    const bool showSign = (flags & kTimecodeFlag_ShowSign) != 0;
    // A frame count carries its own "-", feet+frames write theirs whatever the flags.
    const CharT plus = showSign && inTime > kTime_Zero ? CharT('+') : CharT(0);
    if (shape.mKind == ShapeKind::kFrames) return FrameCountText(plus, inTime.ToFrame64(inRate));
    if (shape.mKind == ShapeKind::kFeet) {
        return FeetFramesText(plus, inTime, inRate, static_cast<std::int64_t>(shape.mFramesPerFoot));
    }
    const CharT sign = showSign && inTime < kTime_Zero ? CharT('-') : plus;
    return detail::WriteInShape(shape, sign, inTime, inRate, flags);
}

// ---------------------------------------------------------------------------------------------------
// Reading.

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
        if (!detail::TimesTenPlus(magnitude, detail::DigitOf(*p), limit)) return false;
    }
    outValue = negative ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

template <typename CharT>
Parsed ReadFeetFrames(const CharT* p, const CharT* inEnd, FrameRate inRate, std::uint64_t inFramesPerFoot) noexcept {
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
    const std::int64_t count = static_cast<std::int64_t>(inFramesPerFoot) * feet + frames;  // within ±2^37
    if (count < kMin32 || count > kMax32) return detail::kMalformed;
    return {true, negative, detail::WrapMul(count, inRate.GetTicksPerFrame())};
}

template <typename CharT>
[[gnu::always_inline]] inline TickTime Read(const TimecodeShape& inShape, const CharT* inBegin, const CharT* inEnd, FrameRate inRate,
              TimecodeFlags inFlags) noexcept {
    if (inBegin == inEnd) return kTime_Zero;
    const Parsed parsed = inShape.mKind == ShapeKind::kFeet ? ReadFeetFrames(inBegin, inEnd, inRate, inShape.mFramesPerFoot)
                                                            : detail::ReadInShape(inShape, inBegin, inEnd, inRate);
    if (!parsed.mValid) return kTime_Invalid;
    return detail::WithParseOffset(parsed, inRate, inFlags.Get());
}

}  // namespace

kivcore::UTF16String TimeToTimecode(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Write<char16_t>(inTime, inRate, inMode, inFlags);
}

std::string TimeToTimecodeUTF8(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Write<char>(inTime, inRate, inMode, inFlags);
}

TickTime TimecodeToTime(Text16Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Read(detail::ResolveShape(inMode, inRate), inText.data(), inText.data() + inText.size(), inRate, inFlags);
}

TickTime TimecodeToTime(Text8Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    const char* begin = inText.data();
    const char* end = begin + inText.size();
    // The feet+frames modes count characters from the end ("123" is 1+23), in UTF-16 units: text that
    // is not ASCII is read as the UTF-16 function reads it.
    const TimecodeShape& shape = detail::ResolveShape(inMode, inRate);
    if (shape.mKind == ShapeKind::kFeet && !detail::IsAscii(begin, end)) {
        const kivcore::UTF16String text = kivcore::utility::UTF8to16(begin, inText.size());
        return Read(shape, text.data(), text.data() + text.size(), inRate, inFlags);
    }
    return Read(shape, begin, end, inRate, inFlags);
}

kivcore::UTF16String RatioTimeToTimecode(RatioTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecode(RatioTimeToTime(inTime), inRate, inMode, inFlags);
}

std::string RatioTimeToTimecodeUTF8(RatioTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToTimecodeUTF8(RatioTimeToTime(inTime), inRate, inMode, inFlags);
}

RatioTime TimecodeToRatioTime(Text16Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}
RatioTime TimecodeToRatioTime(Text8Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return TimeToRatioTime(TimecodeToTime(inText, inRate, inMode, inFlags));
}

}  // namespace kivmediatypes
