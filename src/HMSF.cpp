// The HMSF conversion: the hours, minutes, seconds and frames of a time in a display mode or a
// timecode format, and back.
#include <kivmediatypes/Timecode.h>

#include "TimecodeShape.h"

namespace kivmediatypes {
namespace {

// The frames pass uncast, and the braces would reject a narrowing conversion, so no frame count is
// cut.
HMSF ToHMSF(const detail::HMSFFields& inFields) {
    // Split fields: hours below 24, minutes and seconds below 60.
    return {static_cast<std::uint32_t>(inFields.mHours), static_cast<std::uint32_t>(inFields.mMinutes),
            static_cast<std::uint32_t>(inFields.mSeconds), inFields.mFrames, inFields.mNegative};
}

// Split and Join both take their shape from ShapeOfMode, so fields split in a mode join back by
// the same layout only if the mode and rate are the same.
detail::HMSFFields Split(TickTime inTime, FrameRate inRate, TimeDisplay inMode) noexcept {
    return detail::SplitInShape(detail::ShapeOfMode(inMode), inTime, inRate);
}

TickTime Join(const detail::HMSFFields& inFields, FrameRate inRate, TimeDisplay inMode) noexcept {
    return TickTime(detail::JoinInShape(detail::ShapeOfMode(inMode), inFields, inRate));
}

}  // namespace

// The four numbers are unsigned, so outNegative alone carries the sign of a time before zero.
void TimeToHMSF(std::uint32_t& outHours, std::uint32_t& outMinutes, std::uint32_t& outSeconds, std::uint64_t& outFrames,
                bool& outNegative, TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    const detail::HMSFFields fields = Split(inTime, inRate, inMode);
    // Hours are below 24, minutes and seconds below 60.
    outHours = static_cast<std::uint32_t>(fields.mHours);
    outMinutes = static_cast<std::uint32_t>(fields.mMinutes);
    outSeconds = static_cast<std::uint32_t>(fields.mSeconds);
    outFrames = fields.mFrames;
    outNegative = fields.mNegative;
}

TickTime HMSFToTime(std::uint32_t inHours, std::uint32_t inMinutes, std::uint32_t inSeconds, std::uint64_t inFrames,
                    bool inNegative, FrameRate inRate, TimeDisplay inMode) {
    // The braces fill HMSFFields by position; swapping hours and minutes here would still compile
    // and give a wrong time.
    return Join({inHours, inMinutes, inSeconds, inFrames, inNegative}, inRate, inMode);
}

HMSF TimeToHMSF(TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    return ToHMSF(Split(inTime, inRate, inMode));
}
TickTime HMSFToTime(const HMSF& inFields, FrameRate inRate, TimeDisplay inMode) {
    return Join({inFields.mHours, inFields.mMinutes, inFields.mSeconds, inFields.mFrames, inFields.mNegative},
                            inRate, inMode);
}

HMSF TimeToHMSF(TickTime inTime, const TimecodeFormat& inFormat) {
    // The format is checked before any split. An unusable one gives an empty HMSF and no error, so
    // a caller who must tell the two apart checks the format first.
    if (!IsTimecodeFormatUsable(inFormat)) return {};
    return ToHMSF(detail::SplitInFormat(inTime.GetTicks(), inFormat));
}
TickTime HMSFToTime(const HMSF& inFields, const TimecodeFormat& inFormat) {
    // The zero returned here is also an ordinary time, so it does not by itself show a refused
    // format.
    if (!IsTimecodeFormatUsable(inFormat)) return kTime_Zero;
    return TickTime(detail::JoinInFormat(
        {inFields.mHours, inFields.mMinutes, inFields.mSeconds, inFields.mFrames, inFields.mNegative}, inFormat));
}

}  // namespace kivmediatypes
