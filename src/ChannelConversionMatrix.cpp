// Channel conversion matrices: the label-driven mixing rule and the identity matrix.
#include <kivmediatypes/AudioChannelLayout.h>

#include <kivmediatypes/detail/Arithmetic.h>

#include "AudioChannelLabelTable.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace kivmediatypes {
namespace {

using kivcore::utility::SmallBlockAllocator;

// Distances closer than this count as a tie: one hundred times the double epsilon.
constexpr double kTieTolerance = 100.0 * std::numeric_limits<double>::epsilon();
static_assert(kTieTolerance == 2.220446049250313e-14);

bool IsDiscrete(AudioChannelLabel inLabel) noexcept { return inLabel == kAudioChannelLabel_Discrete; }

// LFE, LFE2 and discrete channels have no place on the grid: they match only by label or rank.
bool TakesPartInDistance(AudioChannelLabel inLabel) noexcept {
    return inLabel != kAudioChannelLabel_LowFrequency && inLabel != kAudioChannelLabel_LFE2 &&
           inLabel != kAudioChannelLabel_Discrete;
}

double Distance(const detail::AudioChannelPosition& inA, const detail::AudioChannelPosition& inB) noexcept {
    const int lateral = inA.mLateral - inB.mLateral;
    const int vertical = inA.mVertical - inB.mVertical;
    const int depth = inA.mDepth - inB.mDepth;
    return std::sqrt(static_cast<double>(lateral * lateral + vertical * vertical + depth * depth));
}

ChannelConversionMatrix IdentityMatrix(std::size_t inSourceCount, std::size_t inDestinationCount) {
    ChannelConversionMatrix matrix;
    matrix.reserve(inDestinationCount);
    for (std::size_t j = 0; j < inDestinationCount; ++j) {
        auto& row = matrix.emplace_back(inSourceCount, 0.0);
        if (j < inSourceCount) row[j] = 1.0;
    }
    return matrix;
}

// A row's chosen source channels are marked in the row itself while the sources are visited: the
// list of candidates only ever grows at its end or restarts at the channel being visited, so it is
// the marked channels from listStart on.
constexpr double kMarked = 1.0;

}  // namespace

void ComputeChannelConversionMatrix(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                                    ChannelConversionMatrix& outMatrix) {
    const std::size_t sourceCount = inSource.size();
    const std::size_t destinationCount = inDestination.size();
    if (sourceCount != 1 && destinationCount != 1 &&
        (!HasChannelLabeling(inSource) || !HasChannelLabeling(inDestination))) {
        ChannelConversionMatrix identity = IdentityMatrix(sourceCount, destinationCount);
        outMatrix = std::move(identity);
        return;
    }

    ChannelConversionMatrix matrix;
    matrix.reserve(destinationCount);
    std::size_t discreteDestination = 0;
    for (const AudioChannelDescription& destination : inDestination) {
        const AudioChannelLabel d = destination.mChannelLabel;
        if (IsDiscrete(d)) ++discreteDestination;
        const detail::AudioChannelPosition dPosition = detail::AudioChannelLabelPosition(d);
        auto& row = matrix.emplace_back(sourceCount, 0.0);

        std::size_t listStart = 0, listSize = 0;
        double best = std::numeric_limits<double>::infinity();
        std::size_t discreteSource = 0;
        for (std::size_t i = 0; i < sourceCount; ++i) {
            const AudioChannelLabel s = inSource[i].mChannelLabel;
            if (IsDiscrete(s)) {
                ++discreteSource;
                if (sourceCount == 1 || (IsDiscrete(d) && discreteSource == discreteDestination)) {
                    row[i] = kMarked;
                    listStart = i;
                    listSize = 1;
                    break;
                }
            } else if (s == d) {
                row[i] = kMarked;
                listStart = i;
                listSize = 1;
                break;
            } else if (TakesPartInDistance(s) && TakesPartInDistance(d)) {
                const double distance = Distance(detail::AudioChannelLabelPosition(s), dPosition);
                if (distance < best) {
                    best = distance;
                    listStart = i;
                    listSize = 0;
                }
                if (std::fabs(best - distance) < kTieTolerance) {
                    row[i] = kMarked;
                    ++listSize;
                }
            }
        }

        if (listSize == 0) {
            // A single discrete destination channel with nothing to match averages the whole source.
            if (destinationCount == 1 && IsDiscrete(d) && sourceCount != 0) {
                const double share = 1.0 / static_cast<double>(sourceCount);
                for (double& c : row) c = share;
            }
            continue;
        }
        const double share = 1.0 / static_cast<double>(listSize);
        for (std::size_t i = 0; i < sourceCount; ++i) {
            row[i] = (i >= listStart && row[i] == kMarked) ? share : 0.0;
        }
    }
    outMatrix = std::move(matrix);
}

void CreateIdentityChannelConversionMatrix(std::uint64_t inSourceCount, std::uint64_t inDestinationCount,
                                           ChannelConversionMatrix& outMatrix) {
    ChannelConversionMatrix identity = IdentityMatrix(detail::CheckedSize(inSourceCount), detail::CheckedSize(inDestinationCount));
    outMatrix = std::move(identity);
}

}  // namespace kivmediatypes
