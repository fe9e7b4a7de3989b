// Downmix matrices by the broadcast rule (centre and surrounds at -3 dB), folding every source channel
// that the destination lacks into the channels it has; the rule is in AudioDownmix.h.
#include <kivmediatypes/AudioDownmix.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kivmediatypes {
namespace {

using Labels = kivcore::utility::SmallBlockAllocator::vector<AudioChannelLabel>;

// One over the square root of two. Its square is 0.5, so a channel sent to two outputs at this
// gain keeps its total power.
constexpr double kMinus3dB = 0.70710678118654752;

// Channels that move within their group before they fold elsewhere: the surround pairs (back, side,
// rear) and the upper layer (front, middle, back), one group per side. prefs[m] are the members that
// member m moves into, in order.
struct Group {
    // The position of a member carries meaning in Fold: in the surround groups index 0 is the back
    // channel, which has a rule of its own, and in the top groups the index selects the ear-level
    // channel below.
    std::array<AudioChannelLabel, 3> mMembers;
    std::array<std::array<std::size_t, 2>, 3> mPrefs;
};

// Read by index: back tries side and then rear, side tries back and then rear, rear tries back and
// then side.
constexpr Group kSurroundLeft = {{kAudioChannelLabel_BackLeft, kAudioChannelLabel_SideLeft, kAudioChannelLabel_RearSurroundLeft},
                                 {{{1, 2}, {0, 2}, {0, 1}}}};
constexpr Group kSurroundRight = {{kAudioChannelLabel_BackRight, kAudioChannelLabel_SideRight, kAudioChannelLabel_RearSurroundRight},
                                  {{{1, 2}, {0, 2}, {0, 1}}}};
// Here the top back channel tries the middle before the front, the nearer neighbour first.
constexpr Group kTopLeft = {{kAudioChannelLabel_TopFrontLeft, kAudioChannelLabel_LeftHeight, kAudioChannelLabel_TopBackLeft},
                            {{{1, 2}, {0, 2}, {1, 0}}}};
constexpr Group kTopRight = {{kAudioChannelLabel_TopFrontRight, kAudioChannelLabel_RightHeight, kAudioChannelLabel_TopBackRight},
                             {{{1, 2}, {0, 2}, {1, 0}}}};

// NaN and infinities become 0, so a bad option mutes the channels it controls instead of spreading
// through the sums and the normalisation.
double Level(double inLevel) noexcept { return std::isfinite(inLevel) ? inLevel : 0.0; }

// A layout's labels, with a single discrete channel read as a centre (mono).
Labels LabelsOf(const AudioChannelLayout& inLayout) {
    Labels labels;
    labels.reserve(inLayout.size());
    for (const AudioChannelDescription& channel : inLayout) labels.push_back(channel.mChannelLabel);
    // Applies to source and destination alike. A lone discrete source thus spreads to L and R at
    // the centre level, and a lone discrete destination receives L and R at -3 dB each.
    if (labels.size() == 1 && labels[0] == kAudioChannelLabel_Discrete) labels[0] = kAudioChannelLabel_FrontCenter;
    return labels;
}

// Holds the state of one matrix computation. Rows are destination channels and columns are source
// channels, both in layout order. Build hands the matrix away, so an object serves for one call.
class Downmix {
public:
    Downmix(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination, const DownmixOptions& inOptions)
        : mSource(LabelsOf(inSource)),
          mDestination(LabelsOf(inDestination)),
          mCenter(Level(inOptions.mCenterLevel)),
          mSurround(Level(inOptions.mSurroundLevel)),
          mLFE(Level(inOptions.mLFELevel)) {
        mMatrix.resize(mDestination.size());
        // Starting from zero matters twice: Add accumulates into the cells, and a source channel
        // with nowhere to go is simply left as a column of zeros.
        for (auto& row : mMatrix) row.assign(mSource.size(), 0.0);
    }

    ChannelConversionMatrix Build(bool inNormalize) {
        std::size_t discreteSource = 0;
        for (std::size_t i = 0; i < mSource.size(); ++i) {
            // Discrete channels are paired by rank and never reach Fold, where the lookup by label
            // would send all of them to the first discrete destination. With four discrete sources
            // and two discrete destinations, the first two pass at 1.0 and the other two are
            // dropped.
            if (mSource[i] == kAudioChannelLabel_Discrete) {
                // The k-th discrete source channel feeds the k-th discrete destination channel.
                std::size_t rank = 0;
                for (std::size_t j = 0; j < mDestination.size(); ++j) {
                    if (mDestination[j] != kAudioChannelLabel_Discrete) continue;
                    if (rank++ == discreteSource) {
                        mMatrix[j][i] = 1.0;
                        break;
                    }
                }
                ++discreteSource;
                continue;
            }
            Fold(mSource[i], i, 1.0);
        }
        if (inNormalize) {
            // The largest sum of absolute gains in a row is the highest peak that full-scale
            // inputs can produce in any output. Magnitudes are summed because a level option may
            // be negative.
            double largest = 0.0;
            for (const auto& row : mMatrix) {
                double sum = 0.0;
                for (const double c : row) sum += std::fabs(c);
                if (sum > largest) largest = sum;
            }
            // All rows share one divisor, which preserves the balance between outputs, and a
            // matrix that cannot exceed 1 is left as it is. For 5.1 to stereo with centre and
            // surround levels of 0.7071 and LFE at 0, each row sums to 2.4142, so 1.0 becomes
            // 0.4142 and 0.7071 becomes 0.2929.
            if (largest > 1.0) {
                for (auto& row : mMatrix) {
                    for (double& c : row) c /= largest;
                }
            }
        }
        return std::move(mMatrix);
    }

private:
    int Destination(AudioChannelLabel inLabel) const noexcept {
        for (std::size_t j = 0; j < mDestination.size(); ++j) {
            // The first match wins, so when a destination repeats a label only the first of those
            // channels is fed.
            if (mDestination[j] == inLabel) return static_cast<int>(j);
        }
        return -1;
    }
    bool SourceHas(AudioChannelLabel inLabel) const noexcept {
        for (const AudioChannelLabel label : mSource) {
            if (label == inLabel) return true;
        }
        return false;
    }
    void Add(int inDestination, std::size_t inSource, double inWeight) {
        // Adds instead of assigning, because one source can reach the same output by two routes: a
        // top centre folded to mono arrives as left and as right, 0.5 * 0.7071 each, 0.7071
        // together. The index must not be negative, so callers test the result of Destination
        // first.
        mMatrix[static_cast<std::size_t>(inDestination)][inSource] += inWeight;
    }
    // The front channel of a side: L (R), or Lt (Rt) in a destination that has those instead.
    int FrontSlot(bool inLeft) const noexcept {
        const int front = Destination(inLeft ? kAudioChannelLabel_FrontLeft : kAudioChannelLabel_FrontRight);
        return front >= 0 ? front : Destination(inLeft ? kAudioChannelLabel_LeftTotal : kAudioChannelLabel_RightTotal);
    }
    // Into the front pair at inLevel, or into a mono centre at inLevel -3 dB.
    void FoldFront(bool inLeft, std::size_t inSource, double inWeight) {
        const int front = FrontSlot(inLeft);
        if (front >= 0) {
            Add(front, inSource, inWeight);
            return;
        }
        const int center = Destination(kAudioChannelLabel_FrontCenter);
        // A destination with neither the front channel of this side nor a centre gets nothing from
        // this source.
        if (center >= 0) Add(center, inSource, inWeight * kMinus3dB);
    }
    // Where group member inMember goes in the destination: itself, a preferred member, or 3 (nowhere).
    std::size_t Target(const Group& inGroup, std::size_t inMember) const noexcept {
        // The answer depends on the destination alone, which lets MoveInGroup ask the same
        // question for the other members. The 3 returned below is one past the last member index.
        if (Destination(inGroup.mMembers[inMember]) >= 0) return inMember;
        for (const std::size_t other : inGroup.mPrefs[inMember]) {
            if (Destination(inGroup.mMembers[other]) >= 0) return other;
        }
        return 3;
    }
    // Moves a group member into its target; false when the destination holds no member of the group.
    // A member moving alone into a target keeps its level; beside others it goes at -3 dB.
    bool MoveInGroup(const Group& inGroup, std::size_t inMember, std::size_t inSource, double inWeight) {
        const std::size_t target = Target(inGroup, inMember);
        if (target == 3) return false;
        // Counts the group members present in the source that end up in this target, including one
        // that the destination holds itself. With back and side left going to a destination that
        // has only side left, the side passes at 1.0 through Fold's direct match and the back is
        // added at 0.7071.
        std::size_t feeders = 0;
        for (std::size_t m = 0; m < inGroup.mMembers.size(); ++m) {
            if (SourceHas(inGroup.mMembers[m]) && Target(inGroup, m) == target) ++feeders;
        }
        // The count can be 0 when a top channel is being read as the ear-level one below it and
        // the source has no surround on that side; the weight then stays as it is.
        Add(Destination(inGroup.mMembers[target]), inSource, feeders > 1 ? inWeight * kMinus3dB : inWeight);
        return true;
    }
    static int MemberOf(const Group& inGroup, AudioChannelLabel inLabel) noexcept {
        for (std::size_t m = 0; m < inGroup.mMembers.size(); ++m) {
            if (inGroup.mMembers[m] == inLabel) return static_cast<int>(m);
        }
        return -1;
    }
    // Into both channels of a pair of the destination at inWeight each; false when it lacks either.
    bool IntoPair(AudioChannelLabel inLeft, AudioChannelLabel inRight, std::size_t inSource, double inWeight) {
        // Both channels are looked up before either is written, so a false result leaves the
        // matrix untouched and the caller can try the next pair.
        const int left = Destination(inLeft);
        const int right = Destination(inRight);
        if (left < 0 || right < 0) return false;
        Add(left, inSource, inWeight);
        Add(right, inSource, inWeight);
        return true;
    }

    // Routes source channel inSource, read as inLabel, at inWeight.
    void Fold(AudioChannelLabel inLabel, std::size_t inSource, double inWeight) {
        const int direct = Destination(inLabel);
        if (direct >= 0) {
            Add(direct, inSource, inWeight);
            return;
        }
        for (const Group* group : {&kSurroundLeft, &kSurroundRight}) {
            const int member = MemberOf(*group, inLabel);
            if (member < 0) continue;
            // The back pair joins a back centre before it moves to the side; the others move first.
            const int backCenter = Destination(kAudioChannelLabel_BackCenter);
            // With a back centre and a side left in the destination, back left goes to the back
            // centre at 0.7071, while rear left moves to the side. The MoveInGroup branch has an
            // empty body because the call in its condition already adds the weight.
            if (member == 0 && backCenter >= 0) {
                Add(backCenter, inSource, inWeight * kMinus3dB);
            } else if (MoveInGroup(*group, static_cast<std::size_t>(member), inSource, inWeight)) {
            } else if (backCenter >= 0) {
                Add(backCenter, inSource, inWeight * kMinus3dB);
            } else {
                // Only here does the surround level apply, since the channel leaves the surround
                // field. Into a mono centre, FoldFront takes off another 3 dB.
                FoldFront(group == &kSurroundLeft, inSource, inWeight * mSurround);
            }
            return;
        }
        for (const Group* group : {&kTopLeft, &kTopRight}) {
            const int member = MemberOf(*group, inLabel);
            if (member < 0) continue;
            if (!MoveInGroup(*group, static_cast<std::size_t>(member), inSource, inWeight)) {
                // Down to the ear-level channel below: front, side or back.
                const bool left = group == &kTopLeft;
                // The columns follow the member order of the top groups, so the two tables have to
                // change together.
                constexpr std::array<std::array<AudioChannelLabel, 3>, 2> kBelow = {{
                    {kAudioChannelLabel_FrontLeft, kAudioChannelLabel_SideLeft, kAudioChannelLabel_BackLeft},
                    {kAudioChannelLabel_FrontRight, kAudioChannelLabel_SideRight, kAudioChannelLabel_BackRight},
                }};
                // The recursion applies the whole rule again to the lower channel. A left height
                // channel going to stereo is read as side left at 0.7071 and then meets the
                // surround level; at 0.7071 that gives 0.5 in L.
                Fold(kBelow[left ? 0 : 1][static_cast<std::size_t>(member)], inSource, inWeight * kMinus3dB);
            }
            return;
        }
        switch (inLabel) {
            case kAudioChannelLabel_FrontCenter: {
                const int left = FrontSlot(true);
                const int right = FrontSlot(false);
                // The centre is split only when both sides exist, since a single side would pull
                // it off the middle; otherwise it is dropped.
                if (left >= 0 && right >= 0) {
                    Add(left, inSource, inWeight * mCenter);
                    Add(right, inSource, inWeight * mCenter);
                }
                return;
            }
            case kAudioChannelLabel_FrontLeft:
            case kAudioChannelLabel_FrontRight:
            case kAudioChannelLabel_FrontLeftOfCenter:
            case kAudioChannelLabel_FrontRightOfCenter:
            case kAudioChannelLabel_FrontLeftWide:
            case kAudioChannelLabel_FrontRightWide:
            case kAudioChannelLabel_ProximityLeft:
            case kAudioChannelLabel_ProximityRight: {
                const bool left = inLabel == kAudioChannelLabel_FrontLeft || inLabel == kAudioChannelLabel_FrontLeftOfCenter ||
                                  inLabel == kAudioChannelLabel_FrontLeftWide || inLabel == kAudioChannelLabel_ProximityLeft;
                FoldFront(left, inSource, inWeight);
                return;
            }
            case kAudioChannelLabel_BackCenter:
                // The || chain stops at the first complete pair, so back is preferred to side and
                // side to rear, and just one pair is fed.
                if (IntoPair(kAudioChannelLabel_BackLeft, kAudioChannelLabel_BackRight, inSource, inWeight * kMinus3dB) ||
                    IntoPair(kAudioChannelLabel_SideLeft, kAudioChannelLabel_SideRight, inSource, inWeight * kMinus3dB) ||
                    IntoPair(kAudioChannelLabel_RearSurroundLeft, kAudioChannelLabel_RearSurroundRight, inSource,
                             inWeight * kMinus3dB)) {
                    return;
                }
                // With no surround pair at all, the surround level and the split between two
                // channels both apply: at a level of 0.7071, L and R get 0.5 each.
                if (FrontSlot(true) >= 0 && FrontSlot(false) >= 0) {
                    Add(FrontSlot(true), inSource, inWeight * mSurround * kMinus3dB);
                    Add(FrontSlot(false), inSource, inWeight * mSurround * kMinus3dB);
                } else if (Destination(kAudioChannelLabel_FrontCenter) >= 0) {
                    Add(Destination(kAudioChannelLabel_FrontCenter), inSource, inWeight * mSurround * kMinus3dB);
                }
                return;
            case kAudioChannelLabel_LFE2:
                if (Destination(kAudioChannelLabel_LowFrequency) >= 0) {
                    // Alone, the second LFE takes over the LFE channel at full level; beside a
                    // first LFE in the source it is added at -3 dB.
                    const double level = SourceHas(kAudioChannelLabel_LowFrequency) ? kMinus3dB : 1.0;
                    Add(Destination(kAudioChannelLabel_LowFrequency), inSource, inWeight * level);
                    return;
                }
                [[fallthrough]];
            case kAudioChannelLabel_LowFrequency:
                // Reached only when the destination has no LFE channel. A level of 0 discards the
                // bass; otherwise the centre is preferred, and the front pair shares it at -3 dB
                // each.
                if (mLFE == 0.0) return;
                if (Destination(kAudioChannelLabel_FrontCenter) >= 0) {
                    Add(Destination(kAudioChannelLabel_FrontCenter), inSource, inWeight * mLFE);
                } else if (FrontSlot(true) >= 0 && FrontSlot(false) >= 0) {
                    Add(FrontSlot(true), inSource, inWeight * mLFE * kMinus3dB);
                    Add(FrontSlot(false), inSource, inWeight * mLFE * kMinus3dB);
                }
                return;
            case kAudioChannelLabel_LeftTotal:
            case kAudioChannelLabel_RightTotal:
                // A matrix-encoded pair stands for the front pair only where the source has none.
                if (!SourceHas(kAudioChannelLabel_FrontLeft) && !SourceHas(kAudioChannelLabel_FrontRight)) {
                    Fold(inLabel == kAudioChannelLabel_LeftTotal ? kAudioChannelLabel_FrontLeft : kAudioChannelLabel_FrontRight,
                         inSource, inWeight);
                }
                return;
            case kAudioChannelLabel_TopFrontCenter:
                // When the upper pair is incomplete the channel drops to the ear-level centre,
                // whose own rule follows: into stereo it arrives at 0.7071 times the centre level.
                if (!IntoPair(kAudioChannelLabel_TopFrontLeft, kAudioChannelLabel_TopFrontRight, inSource, inWeight * kMinus3dB)) {
                    Fold(kAudioChannelLabel_FrontCenter, inSource, inWeight * kMinus3dB);
                }
                return;
            case kAudioChannelLabel_TopBackCenter:
                if (!IntoPair(kAudioChannelLabel_TopBackLeft, kAudioChannelLabel_TopBackRight, inSource, inWeight * kMinus3dB)) {
                    Fold(kAudioChannelLabel_BackCenter, inSource, inWeight * kMinus3dB);
                }
                return;
            case kAudioChannelLabel_TopCenter:
                // Middle height pair first, then the top front pair. Failing both, half goes to
                // each front side, and each half follows the front rule separately.
                if (!IntoPair(kAudioChannelLabel_LeftHeight, kAudioChannelLabel_RightHeight, inSource, inWeight * kMinus3dB) &&
                    !IntoPair(kAudioChannelLabel_TopFrontLeft, kAudioChannelLabel_TopFrontRight, inSource, inWeight * kMinus3dB)) {
                    Fold(kAudioChannelLabel_FrontLeft, inSource, inWeight * 0.5);
                    Fold(kAudioChannelLabel_FrontRight, inSource, inWeight * 0.5);
                }
                return;
            case kAudioChannelLabel_BottomFrontLeft:
                Fold(kAudioChannelLabel_FrontLeft, inSource, inWeight * kMinus3dB);
                return;
            case kAudioChannelLabel_BottomFrontCenter:
                Fold(kAudioChannelLabel_FrontCenter, inSource, inWeight * kMinus3dB);
                return;
            case kAudioChannelLabel_BottomFrontRight:
                Fold(kAudioChannelLabel_FrontRight, inSource, inWeight * kMinus3dB);
                return;
            default:
                return;  // ambisonic components and values that are not members
        }
    }

    // Positions in these two lists are the column and row numbers of the matrix, so neither may be
    // reordered or filtered.
    Labels mSource;
    Labels mDestination;
    double mCenter;
    double mSurround;
    double mLFE;
    ChannelConversionMatrix mMatrix;
};

}  // namespace

void ComputeDownmixMatrix(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                          const DownmixOptions& inOptions, ChannelConversionMatrix& outMatrix) {
    // The matrix is completed in a temporary before the assignment, so an exception while building
    // leaves outMatrix with its previous contents.
    outMatrix = Downmix(inSource, inDestination, inOptions).Build(inOptions.mNormalize);
}

}  // namespace kivmediatypes
