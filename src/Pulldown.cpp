// Pulldown: the mapping of film frames onto 29.97 fps video frames.
#include <kivmediatypes/Pulldown.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kivmediatypes {
namespace {

// For each phase, the position within a group of five video frames of film frames 0 to 3 of a group
// of four; the position missing from a row is the split frame without a film frame of its own.
constexpr std::array<std::array<std::int32_t, 4>, 5> kPulldownPositions = {{
    {0, 1, 3, 4},  // phase 0: 2 left out
    {0, 2, 3, 4},  // phase 1: 1 left out
    {1, 2, 3, 4},  // phase 2: 0 left out
    {0, 1, 2, 3},  // phase 3: 4 left out
    {0, 1, 2, 4},  // phase 4: 3 left out
}};

struct PulldownCadenceRow {
    std::int32_t mPhase;
    bool mReportsSplit;
};

// Indexed by cadence value; row 0 stands for every value outside 1 to 10 and maps like WWSSW.
constexpr std::array<PulldownCadenceRow, 11> kPulldownCadences = {{
    {0, true},                                                     // any other value
    {1, true}, {2, true}, {3, true}, {4, true}, {0, true},        // WSSWW SSWWW SWWWS WWWSS WWSSW
    {4, false}, {0, false}, {1, false}, {2, false}, {3, false},   // WWWSW WWSWW WSWWW SWWWW WWWWS
}};

// Each row lists four distinct positions in increasing order, so exactly one position is left out.
consteval bool PulldownTableIsValid() {
    for (const auto& row : kPulldownPositions) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i] < 0 || row[i] > 4 || (i > 0 && row[i] <= row[i - 1])) return false;
        }
    }
    for (const PulldownCadenceRow& c : kPulldownCadences) {
        if (c.mPhase < 0 || c.mPhase >= static_cast<std::int32_t>(kPulldownPositions.size())) return false;
    }
    return kPulldownCadences[kPulldownCadence_WWSSW].mPhase == kPulldownCadences[0].mPhase &&
           kPulldownCadences[kPulldownCadence_WWSSW].mReportsSplit == kPulldownCadences[0].mReportsSplit;
}
static_assert(PulldownTableIsValid());

}  // namespace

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

    const PulldownCadenceRow cadence =
        kPulldownCadences[inCadence >= 1 && inCadence <= 10 ? static_cast<std::size_t>(inCadence) : 0];
    // Group and place within it by floor division, so that times before zero continue the cadence.
    const std::int32_t group = filmFrame >> 2;
    const std::int32_t position =
        kPulldownPositions[static_cast<std::size_t>(cadence.mPhase)][static_cast<std::size_t>(filmFrame & 3)];
    const auto videoFrame =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(group) * 5u + static_cast<std::uint32_t>(position));

    outSplit = cadence.mReportsSplit && videoFrame >= 1 && (position + cadence.mPhase) % 5 == 3;
    return TickTime(detail::WrapMul(videoFrame, videoTicks));
}

}  // namespace kivmediatypes
