// Times, rates and display modes drawn from fuzzer input: mostly named values and the edges (no rate,
// negative and extreme durations, kTime_Invalid, the int64 limits), otherwise arbitrary bit patterns,
// so that both the paths hosts take every day and the corners are reached quickly.
#pragma once

#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <cstdint>
#include <iterator>
#include <limits>

namespace kivmt::fuzz {

inline constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

inline constexpr kivmediatypes::FrameRate kNamedRates[] = {
    kivmediatypes::kFrameRate_Film24,       kivmediatypes::kFrameRate_23976,        kivmediatypes::kFrameRate_Film48,
    kivmediatypes::kFrameRate_VideoPAL,     kivmediatypes::kFrameRate_VideoPAL_HD,  kivmediatypes::kFrameRate_VideoNTSC,
    kivmediatypes::kFrameRate_VideoNTSC_HD, kivmediatypes::kFrameRate_Video10,      kivmediatypes::kFrameRate_Video12,
    kivmediatypes::kFrameRate_Video12_5,    kivmediatypes::kFrameRate_Video15,      kivmediatypes::kFrameRate_Video30,
    kivmediatypes::kFrameRate_Video60,      kivmediatypes::kFrameRate_Video100,     kivmediatypes::kFrameRate_Video1000,
    kivmediatypes::kFrameRate_Audio8000,    kivmediatypes::kFrameRate_Audio11025,   kivmediatypes::kFrameRate_Audio22050,
    kivmediatypes::kFrameRate_Audio32000,   kivmediatypes::kFrameRate_Audio44100,   kivmediatypes::kFrameRate_Audio48000,
    kivmediatypes::kFrameRate_Audio88200,   kivmediatypes::kFrameRate_Audio96000,   kivmediatypes::kFrameRate_Audio192000,
    // No rate, and durations no host should pass but any may.
    kivmediatypes::kFrameRate_Zero,         kivmediatypes::FrameRate(0),            kivmediatypes::FrameRate(1),
    kivmediatypes::FrameRate(-1),           kivmediatypes::FrameRate(kInt64Min),    kivmediatypes::FrameRate(kInt64Max - 1),
    kivmediatypes::FrameRate(-kivmediatypes::kFrameRate_VideoPAL.GetTicksPerFrame()),
    kivmediatypes::FrameRate(kivmediatypes::kTicksPerSecond * 3600),
};

inline kivmediatypes::FrameRate TakeRate(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 4 != 3) return kNamedRates[kind / 4 % std::size(kNamedRates)];
    return kivmediatypes::FrameRate(in.Take<std::int64_t>());
}

inline constexpr std::int64_t kEdgeTicks[] = {
    0, 1, -1, kInt64Min, kInt64Max, kInt64Min + 1,
    kivmediatypes::kTime_Invalid.GetTicks(), kivmediatypes::kTime_Max.GetTicks(), kivmediatypes::kTime_Min.GetTicks(),
    86400 * kivmediatypes::kTicksPerSecond, -86400 * kivmediatypes::kTicksPerSecond,
};

// A time: a frame count of a named rate (the times hosts pass), an edge, or any tick count.
inline kivmediatypes::TickTime TakeTime(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    switch (kind % 4) {
        case 0: {
            const kivmediatypes::FrameRate rate = kNamedRates[in.Pick(24)];
            const auto frames = static_cast<std::int64_t>(in.Take<std::int32_t>());
            return kivmediatypes::TickTime(kivmediatypes::detail::WrapMul(frames, rate.GetTicksPerFrame()));
        }
        case 1: return kivmediatypes::TickTime(kEdgeTicks[in.Pick(std::size(kEdgeTicks))]);
        default: return kivmediatypes::TickTime(in.Take<std::int64_t>());
    }
}

inline constexpr std::int32_t kModeValues[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                               110, 111, 112, 113, 200, 201, 999};

// A display mode: a member of the enumeration, or any value (the gaps 114 to 199, negatives, ...).
inline kivmediatypes::TimeDisplay TakeMode(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 8 != 7) return static_cast<kivmediatypes::TimeDisplay>(kModeValues[kind / 8 % std::size(kModeValues)]);
    return static_cast<kivmediatypes::TimeDisplay>(in.Take<std::int32_t>());
}

// Mode 999 as the timecode text functions resolve it: the mode of the rate, drop-frame for the NTSC
// family, 29.97 drop-frame for a rate without a mode.
inline kivmediatypes::TimeDisplay Resolve(kivmediatypes::TimeDisplay inMode, kivmediatypes::FrameRate inRate) {
    return inMode == kivmediatypes::kTimeDisplay_FromFrameRate
               ? kivmediatypes::GetTimeDisplayForFrameRate(inRate, true, true,
                                                           kivmediatypes::kTimeDisplay_2997DropTimecode, false)
               : inMode;
}

// The row of a mode with a rate of its own, or null.
inline const kivmediatypes::detail::TimeDisplayRow* FixedRow(kivmediatypes::TimeDisplay inMode) {
    const kivmediatypes::detail::TimeDisplayRow* row = kivmediatypes::detail::FindTimeDisplayRow(inMode);
    return row != nullptr && row->mRate == kivmediatypes::detail::TimeDisplayRate::kFixed ? row : nullptr;
}

// An hour of a fixed-rate mode's labels in ticks: the times below it show no hours. That is 3600 s of
// its nominal frames per second, so a little more than an hour for the NTSC non-drop modes and 23.976,
// and for the drop-frame modes the frames of an hour of labels, 3.6 ms less than an hour.
inline std::int64_t LabelHour(const kivmediatypes::detail::TimeDisplayRow& inRow) {
    const bool drop = kivmediatypes::IsTimeDisplayDropFrame(inRow.mMode);
    const auto framesPerHour = drop ? (inRow.mNominalFps == 30 ? INT64_C(107892) : INT64_C(215784))
                                    : 3600 * static_cast<std::int64_t>(inRow.mNominalFps);
    return framesPerHour * inRow.mTicksPerFrame;
}
// 24 label hours: the labels wrap there.
inline std::int64_t LabelDay(const kivmediatypes::detail::TimeDisplayRow& inRow) { return 24 * LabelHour(inRow); }

}  // namespace kivmt::fuzz
