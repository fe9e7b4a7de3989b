// Pulldown: the mapping of film frames onto 29.97 fps video frames.
#include <kivmediatypes/Pulldown.h>

#include <cstdint>
#include <limits>

namespace kivmediatypes {

TickTime MapPulldownFrameTo2997Frame(TickTime inFilmTime, FrameRate inVideoRate, PulldownCadence inCadence,
                                     bool& outSplit) {
    constexpr double kSecond = static_cast<double>(kTicksPerSecond);
    const std::int64_t videoTicks = inVideoRate.GetTicksPerFrame();

    // The film rate is four fifths of the video rate; at kFrameRate_VideoNTSC its frame lasts exactly
    // the 10594584000 ticks of kFrameRate_23976.
    const double filmFps = inVideoRate.GetFramesPerSecond() * 4.0 / 5.0;
    const FrameRate filmRate(filmFps == 0.0 ? std::numeric_limits<std::int64_t>::max()
                                            : detail::TruncToInt64(kSecond / filmFps));
    const std::int32_t filmFrame = inFilmTime.ToFrame32(filmRate);

    const detail::PulldownCadenceRow cadence =
        detail::kPulldownCadences[inCadence >= 1 && inCadence <= 10 ? static_cast<std::size_t>(inCadence) : 0];
    // Group and place within it by floor division, so that times before zero continue the cadence.
    const std::int32_t group = filmFrame >> 2;
    const std::int32_t position =
        detail::kPulldownPositions[static_cast<std::size_t>(cadence.mPhase)][static_cast<std::size_t>(filmFrame & 3)];
    const auto videoFrame =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(group) * 5u + static_cast<std::uint32_t>(position));

    outSplit = cadence.mReportsSplit && videoFrame >= 1 && (position + cadence.mPhase) % 5 == 3;
    return TickTime(detail::WrapMul(videoFrame, videoTicks));
}

}  // namespace kivmediatypes
