// Rational time: times and rates as exact fractions of seconds, and legacy time scales.
//
//   RatioTime r = TimeToRatioTime(TickTime(8475667200));      // 1001/30000: one NTSC frame
//   RatioTimeToTime(RatioTime(1, 3));                         // 84672000000 ticks
//   FrameRateToRatio(kFrameRate_VideoNTSC);                   // 30000/1001 frames per second
//   CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime(100, 2997), 2997);   // 1001/30000
//
// A RatioTime counts seconds as a normalized boost::rational of 64-bit terms; a LegacyRatioTime uses
// 32-bit terms, the form older hosts store. Legacy time scales are multiples of 2997 units per second:
// they count NTSC video as exactly 29.97 frames per second (100 units per frame at 2997 units per
// second) where the true rate is 30000/1001. Correcting such a time by 999999/1000000 turns n legacy
// frames into exactly n true NTSC frames:
//
//     100/2997 s  ×  999999/1000000  =  1001/30000 s
//
// Every function here is defined for every argument: the corrections are computed exactly in wider
// integers and, when the product does not fit the rational's width, give the closest fraction that does.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>

#include <kivcore/Export.h>
KIVCORE_BEGIN_VISIBLE_HEADERS
#include <boost/rational.hpp>
KIVCORE_END_VISIBLE_HEADERS

#include <cstdint>

namespace kivmediatypes {

using RatioTime = boost::rational<std::int64_t>;
using LegacyRatioTime = boost::rational<std::int32_t>;

// The base of legacy time scales: units per second of 29.97 video at 100 units per frame.
inline constexpr std::int64_t kLegacyTimeScaleBase = 2997;

// ticks / 254016000000 seconds, normalized: one second is 1/1, one NTSC frame 1001/30000.
KIVMT_API RatioTime TimeToRatioTime(TickTime inTime);

// The nearest tick, halves toward positive infinity (half a tick becomes 1, minus half a tick 0).
// Computed in double precision as (254016000000 / d) × n, so a fraction whose tick count needs more
// than 53 significant bits carries the rounding of double arithmetic; the count saturates at the
// int64 range.
KIVMT_API TickTime RatioTimeToTime(RatioTime inTime);

// Frames per second as a fraction: 254016000000 / ticks per frame. kFrameRate_VideoNTSC gives
// 30000/1001, kFrameRate_Zero 5184000000/188232082384791343. A rate of 0 ticks raises
// boost::bad_rational ("bad rational: zero denominator").
KIVMT_API RatioTime FrameRateToRatio(const FrameRate& inRate);

// True when the scale is a multiple of 2997 (0 and negative multiples included).
constexpr bool IsLegacyTimeScale(std::int64_t inTimeScale) noexcept;

// The same fraction with 64-bit terms.
KIVMT_API RatioTime LegacyRatioTimeToRatioTime(LegacyRatioTime inTime);

// The same fraction with 32-bit terms when both terms lie within ±2147483646; otherwise the closest
// fraction with 32-bit terms (kivcore's RationalApproximation of the value).
KIVMT_API LegacyRatioTime RatioTimeToLegacyRatioTime(RatioTime inTime);

// At a legacy time scale, the time × 999999/1000000 (exact, normalized); at any other scale the time
// unchanged. A product whose terms do not fit 32 bits gives the closest fraction whose terms do (the
// corrected times of at least 19 hours of NTSC frames fit exactly).
KIVMT_API LegacyRatioTime CorrectLegacyRatioTimeAtTimeScale(LegacyRatioTime inTime, std::int64_t inTimeScale);

// The same with 64-bit terms.
KIVMT_API RatioTime CorrectLegacyRatioTimeAtTimeScale(RatioTime inTime, std::int64_t inTimeScale);

// ---------------------------------------------------------------------------------------------------
// Implementation details.

constexpr bool IsLegacyTimeScale(std::int64_t inTimeScale) noexcept {
    return inTimeScale % kLegacyTimeScaleBase == 0;
}

}  // namespace kivmediatypes
