// Timecode text: formatting and parsing in every display mode, digits written and read by hand, in
// UTF-16 and UTF-8 alike. Formatting allocates only the returned string (at its exact length);
// parsing allocates nothing (but for feet+frames in UTF-8 text that is not ASCII). Each public
// function resolves the mode's shape and makes one call: into a fixed-rate mode's own instance, or
// into the general code of the other shapes (the writers here, the lenient reader in TimecodeShape.h).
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

// The text of the shapes without instances of their own: out of line, so that the fixed-rate modes
// reach theirs without its registers and stack.
template <typename CharT>
[[gnu::noinline]] TextOf<CharT> WriteInGeneralShape(const TimecodeShape& inShape, TickTime inTime, FrameRate inRate,
                                                    std::uint32_t inFlags) {
    const TickTime time = detail::WithWriteOffset(inTime, inRate, inFlags);
    // A frame count carries its own "-", feet+frames write theirs whatever the flags.
    if (inShape.mKind == ShapeKind::kFrames) return FrameCountText(detail::SignOf<CharT>(time, inFlags, false), time.ToFrame64(inRate));
    if (inShape.mKind == ShapeKind::kFeet) {
        return FeetFramesText(detail::SignOf<CharT>(time, inFlags, false), time, inRate,
                              static_cast<std::int64_t>(inShape.mFramesPerFoot));
    }
    return detail::WriteInShape(inShape, detail::SignOf<CharT>(time, inFlags, true), time, inRate, inFlags);
}

// The text of a time in a mode's shape at the caller's rate: one call.
template <typename CharT>
[[gnu::always_inline]] inline TextOf<CharT> Write(TickTime inTime, FrameRate inRate, const TimecodeShape& inShape,
                                                  std::uint32_t inFlags) {
    if (const auto write = inShape.For<CharT>().mWrite; write != nullptr) [[likely]] return write(inTime, inRate, inFlags);
    return WriteInGeneralShape<CharT>(inShape, inTime, inRate, inFlags);
}

}  // namespace

kivcore::UTF16String TimeToTimecode(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Write<char16_t>(inTime, inRate, detail::ResolveShape(inMode, inRate), inFlags.Get());
}

std::string TimeToTimecodeUTF8(TickTime inTime, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return Write<char>(inTime, inRate, detail::ResolveShape(inMode, inRate), inFlags.Get());
}

TickTime TimecodeToTime(Text16Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return detail::ReadTimecode(inText.begin(), inText.end(), detail::ResolveShape(inMode, inRate), inRate, inFlags.Get());
}

TickTime TimecodeToTime(Text8Argument inText, FrameRate inRate, TimeDisplay inMode, TimecodeFlags inFlags) {
    return detail::ReadTimecode(inText.begin(), inText.end(), detail::ResolveShape(inMode, inRate), inRate, inFlags.Get());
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
