// Time display modes and the HMSF conversion.
#include <kivmediatypes/Timecode.h>

#include "TimecodeArithmetic.h"

namespace kivmediatypes {

// Splits a time into hours, minutes, seconds and frames and joins such fields back, both at a
// given rate and display mode; the label arithmetic is in the detail functions, and these two only
// convert between its 64-bit fields and the separate arguments.
void TimeToHMSF(std::uint32_t& outHours, std::uint32_t& outMinutes, std::uint32_t& outSeconds, std::uint64_t& outFrames,
                bool& outNegative, TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    const detail::HMSFFields fields = detail::SplitTime(inTime, inRate, inMode);
    // Hours are below 24, minutes and seconds below 60.
    outHours = static_cast<std::uint32_t>(fields.mHours);
    outMinutes = static_cast<std::uint32_t>(fields.mMinutes);
    outSeconds = static_cast<std::uint32_t>(fields.mSeconds);
    outFrames = fields.mFrames;
    outNegative = fields.mNegative;
}

TickTime HMSFToTime(std::uint32_t inHours, std::uint32_t inMinutes, std::uint32_t inSeconds, std::uint64_t inFrames,
                    bool inNegative, FrameRate inRate, TimeDisplay inMode) {
    // The braces fill HMSFFields in declaration order, so the two must stay in step.
    return detail::JoinTime({inHours, inMinutes, inSeconds, inFrames, inNegative}, inRate, inMode);
}

}  // namespace kivmediatypes
