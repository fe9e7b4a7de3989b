// Audio: arbitrary label sequences (members, the discrete label and values that are no member)
// through matching, remapping, replacement, the conversion matrix and the descriptions, AudioFormat,
// and arbitrary sequences of ChannelMap operations checked step by step against a plain model of the map.
//
// Matching, remapping and replacement are compared with straightforward versions written here from
// their definitions; so is the conversion matrix, coefficient by coefficient, from the placement rule
// and the grid points written out here, and it is also checked for its shape (every row sums to 1 or
// is silent, and the non-zero coefficients of a row are all 1/k for its k sources) and for the label
// rules that hold whatever the layouts.
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

// The 36 labels of kDefaultSequence plus 0. TakeLabel draws from this table and IsMember tests
// against it, so a value added here must also have a name and an abbreviation or Descriptions
// aborts. The assertion below counts this table alone and does not compare it with the
// enumeration.
constexpr std::int32_t kMembers[] = {0,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                     112, 113, 114, 115, 116, 117, 118, 119, 127, 128, 129, 130, 131,
                                     132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142};
static_assert(std::size(kMembers) == 37);

// The labels of ChannelMap(int), entry by entry.
constexpr std::int32_t kDefaultSequence[36] = {100, 101, 102, 103, 104, 105, 107, 108, 106, 109, 110, 111,
                                               112, 114, 113, 115, 117, 116, 118, 119, 127, 128, 129, 130,
                                               131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142};

constexpr bool IsDiscrete(AudioChannelLabel inLabel) { return inLabel == kAudioChannelLabel_Discrete; }
constexpr bool IsLFE(AudioChannelLabel inLabel) {
    return inLabel == kAudioChannelLabel_LowFrequency || inLabel == kAudioChannelLabel_LFE2;
}

// Three kind bytes in four pick a table entry and the fourth reads four more bytes for an
// arbitrary value. Kind 4 gives entry 4 / 4 = 1, label 100; kind 7 takes the raw path. Exhausted
// input gives kind 0 and so label 0.
AudioChannelLabel TakeLabel(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 4 != 3) return static_cast<AudioChannelLabel>(kMembers[kind / 4 % std::size(kMembers)]);
    return static_cast<AudioChannelLabel>(in.Take<std::int32_t>());
}

// Up to 48 channels: past the 32 that matching sorts on the stack.
AudioChannelLayout TakeLayout(FuzzInput& in) {
    // The drawn length is an upper limit: the loop also stops when the input runs out, so a short
    // input gives a short layout instead of one padded with label 0.
    AudioChannelLayout layout;
    const std::size_t length = in.Pick(49);
    for (std::size_t i = 0; i < length && in.Remaining() > 0; ++i) layout.push_back({TakeLabel(in)});
    return layout;
}

// A second layout: independent, or the first reordered, or the first with a few labels changed, so
// that the matching paths are taken as often as the failing ones.
AudioChannelLayout TakeRelatedLayout(FuzzInput& in, const AudioChannelLayout& inFirst) {
    // An empty first layout falls back to an independent one, because the change branch below
    // would index channel 0 of a layout that has none.
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 3 == 0 || inFirst.empty()) return TakeLayout(in);
    AudioChannelLayout layout = inFirst;
    if (kind % 3 == 1) {
        // A shuffle from the back: position i - 1 swaps with one of 0 to i - 1, so the result is a
        // permutation whatever the input holds. Exhausted input makes Pick answer 0, which still
        // only reorders.
        for (std::size_t i = layout.size(); i > 1; --i) std::swap(layout[i - 1], layout[in.Pick(i)]);
    } else {
        // Zero to three changes. Two may hit the same position or redraw the label already there,
        // so the result can still equal the first layout.
        const std::size_t changes = in.Pick(4);
        for (std::size_t c = 0; c < changes; ++c) layout[in.Pick(layout.size())] = {TakeLabel(in)};
    }
    return layout;
}

// Sorting instead of building a set keeps duplicates significant: {100, 101, 100} equals {100,
// 100, 101} but not {100, 101, 101}.
std::vector<std::int32_t> SortedLabels(const AudioChannelLayout& inLayout) {
    std::vector<std::int32_t> labels;
    for (const AudioChannelDescription& d : inLayout) labels.push_back(d.mChannelLabel);
    std::sort(labels.begin(), labels.end());
    return labels;
}

bool Holds(const AudioChannelLayout& inLayout, AudioChannelLabel inLabel) {
    return std::any_of(inLayout.begin(), inLayout.end(),
                       [&](const AudioChannelDescription& d) { return d.mChannelLabel == inLabel; });
}

// ---- Matching, remapping and replacement, against their definitions ---------------------------------

bool ReferenceRemap(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                    std::vector<std::uint64_t>& outMapping) {
    // Entry j of the mapping is the source position for destination channel j. The result is true
    // when the mapping is as long as the destination, so an empty destination succeeds with an
    // empty mapping for a source of any size, while unequal sizes with a non-empty destination
    // fail.
    outMapping.clear();
    if (inSource.size() == inDestination.size() && !inDestination.empty()) {
        // Discrete channels pair by rank, since their labels are all equal. Source {Discrete, L,
        // Discrete} with destination {L, Discrete, Discrete} maps to 1 0 2: the first discrete
        // destination takes position 0, the second takes position 2.
        std::size_t discreteDestination = 0;
        for (const AudioChannelDescription& d : inDestination) {
            if (IsDiscrete(d.mChannelLabel)) ++discreteDestination;
            // The source scan starts over for each destination, so the source rank has to restart
            // with it.
            std::size_t discreteSource = 0;
            bool found = false;
            for (std::size_t i = 0; i < inSource.size() && !found; ++i) {
                const AudioChannelLabel s = inSource[i].mChannelLabel;
                if (IsDiscrete(s)) ++discreteSource;
                // A labelled source is not used up by a match. Destination {L, L} from source {L,
                // R} therefore succeeds with mapping 0 0.
                if (s == d.mChannelLabel && (!IsDiscrete(s) || discreteSource == discreteDestination)) {
                    outMapping.push_back(i);
                    found = true;
                }
            }
            // One destination without a source ends the search. The mapping then stays shorter
            // than the destination, which is what makes the final comparison answer false.
            if (!found) break;
        }
    }
    return outMapping.size() == inDestination.size();
}

// Walks the destination and writes each label the copy lacks into the next discrete slot. Source
// {L, Discrete, Discrete} with destination {L, R, C} skips L, then fills positions 1 and 2 and
// gives {L, R, C}.
bool ReferenceReplace(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                      AudioChannelLayout& outLayout) {
    AudioChannelLayout copy = inSource;
    // Answers copy.size() when no discrete channel is left, which the loop below takes as its end.
    const auto nextDiscrete = [&](std::size_t inFrom) {
        while (inFrom < copy.size() && !IsDiscrete(copy[inFrom].mChannelLabel)) ++inFrom;
        return inFrom;
    };
    std::size_t cursor = nextDiscrete(0);
    bool replaced = false;
    for (const AudioChannelDescription& d : inDestination) {
        if (cursor == copy.size()) break;
        // The test looks at the copy, not the source, so a label placed a moment ago is not placed
        // twice. A discrete destination channel is skipped too: while the cursor is inside the
        // copy it stands on a discrete channel, so the copy holds that label.
        if (Holds(copy, d.mChannelLabel)) continue;
        copy[cursor] = d;
        replaced = true;
        cursor = nextDiscrete(cursor + 1);
    }
    // Without a replacement the caller's layout keeps its old contents. Matching relies on this
    // when it compares both outputs after a refusal.
    if (replaced) outLayout = copy;
    return replaced;
}

// Remapping and replacement treat source and destination differently, so the entry point calls
// this once in each direction. It draws nothing from the input.
void Matching(const AudioChannelLayout& a, const AudioChannelLayout& b) {
    const bool same = ContainsSameChannelsIgnoreOrder(a, b);
    KIVMT_FUZZ_CHECK(same == (SortedLabels(a) == SortedLabels(b)));
    KIVMT_FUZZ_CHECK(same == ContainsSameChannelsIgnoreOrder(b, a));
    KIVMT_FUZZ_CHECK(ContainsSameChannelsIgnoreOrder(a, a));

    // Known contents for the output, so that a refused remap which had written part of a mapping
    // would be noticed.
    const ChannelIndexList sentinel = {7, 7, 7};
    ChannelIndexList mapping = sentinel;
    std::vector<std::uint64_t> expected;
    const bool remapped = RemapChannelOrdering(a, b, mapping);
    KIVMT_FUZZ_CHECK(remapped == ReferenceRemap(a, b, expected));
    if (remapped) {
        KIVMT_FUZZ_CHECK(std::equal(mapping.begin(), mapping.end(), expected.begin(), expected.end()));
        for (std::size_t j = 0; j < mapping.size(); ++j) {
            // The range test comes first and guards the subscript after it. Together they state
            // what a mapping means without relying on the reference.
            KIVMT_FUZZ_CHECK(mapping[j] < a.size() && a[static_cast<std::size_t>(mapping[j])] == b[j]);
        }
    } else {
        KIVMT_FUZZ_CHECK(mapping == sentinel);
    }
    // This holds in one direction only. A successful remap does not imply equal labels, because
    // {L, R} can feed {L, L} from position 0 twice.
    if (same && !a.empty()) KIVMT_FUZZ_CHECK(remapped);

    // Both outputs start with this same layout, so one comparison covers the replaced result as
    // well as the untouched output of a call that replaced nothing.
    const AudioChannelLayout previous = {{kAudioChannelLabel_ProximityLeft}};
    AudioChannelLayout replaced = previous, expectedLayout = previous;
    const bool didReplace = ReplaceDiscreteLabelsWithDestinationLayoutLabels(a, b, replaced);
    KIVMT_FUZZ_CHECK(didReplace == ReferenceReplace(a, b, expectedLayout));
    KIVMT_FUZZ_CHECK(replaced == expectedLayout);
    if (didReplace) {
        KIVMT_FUZZ_CHECK(replaced.size() == a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Channels that already had a label must come through unchanged; just the discrete
            // ones may differ from the source.
            KIVMT_FUZZ_CHECK(IsDiscrete(a[i].mChannelLabel) || replaced[i] == a[i]);
        }
    }
}

// ---- Labels -------------------------------------------------------------------------------------

// Every pairing is its own inverse; the layout predicates agree with the labels.
void Labels(const AudioChannelLayout& a, const AudioChannelLayout& b) {
    using Pairing = AudioChannelLabel (*)(AudioChannelLabel) noexcept;
    constexpr Pairing kPairings[] = {LeftRightPair, FrontBackPair, TopBottomPair, TopMiddlePair, BottomMiddlePair};
    for (const AudioChannelDescription& d : a) {
        const AudioChannelLabel label = d.mChannelLabel;
        for (const Pairing pair : kPairings) {
            const AudioChannelLabel partner = pair(label);
            // A discrete partner means the label has no counterpart in that direction, so there is
            // nothing to invert. Where a partner exists, it must lead back and must not be the
            // label itself.
            if (!IsDiscrete(partner)) KIVMT_FUZZ_CHECK(pair(partner) == label && partner != label);
        }
        const AudioChannelLabel mirror = LeftRightPair(label);
        // For a label without a left-right counterpart the mirror is discrete, and the pair must
        // then be refused.
        KIVMT_FUZZ_CHECK(IsStereoPair(label, mirror) == (!IsDiscrete(label) && !IsDiscrete(mirror)));
        KIVMT_FUZZ_CHECK(IsStereoPair(label, mirror) == IsStereoPair(mirror, label));
    }
    // The predicate looks for the first LFE label alone: a layout whose only such channel is LFE2
    // must answer false, although IsLFE accepts both.
    KIVMT_FUZZ_CHECK(HasLFEChannel(a) == Holds(a, kAudioChannelLabel_LowFrequency));
    KIVMT_FUZZ_CHECK(HasChannelLabeling(a) ==
                     std::any_of(a.begin(), a.end(), [](const AudioChannelDescription& d) { return !IsDiscrete(d.mChannelLabel); }));
    // Using the first layout twice shows that the count adds up the layouts without merging equal
    // ones: 3 and 5 channels give 3 + 5 + 3 = 11.
    const AudioChannelConfiguration configuration = {a, b, a};
    KIVMT_FUZZ_CHECK(GetChannelCount(configuration) == 2 * a.size() + b.size());
}

// ---- Descriptions -------------------------------------------------------------------------------

bool IsMember(AudioChannelLabel inLabel) { return std::find(std::begin(kMembers), std::end(kMembers), inLabel) != std::end(kMembers); }

// Every layout and configuration has a text; the broadcast 5.1 labels in any order are named 5.1;
// a label has a name exactly when it is a member.
void Descriptions(const AudioChannelLayout& a, const AudioChannelLayout& b) {
    const kivcore::UTF16String text = AudioChannelLayoutDescription(a);
    KIVMT_FUZZ_CHECK(!text.empty());
    // The test stops at the opening parenthesis, since the label list after it may depend on the
    // order of the channels.
    if (ContainsSameChannelsIgnoreOrder(a, CreateBroadcast51ChannelLayout())) KIVMT_FUZZ_CHECK(text.starts_with(u"5.1 ("));
    for (const AudioChannelDescription& d : a) {
        const bool member = IsMember(d.mChannelLabel);
        // Comparing empty() with the membership by != demands both directions at once: a member
        // has a text, and any other value gives an empty one.
        KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(d.mChannelLabel, false).empty() != member);
        KIVMT_FUZZ_CHECK(AudioChannelLabelDescription(d.mChannelLabel, true).empty() != member);
        KIVMT_FUZZ_CHECK(AudioChannelLabelAbbreviations(d.mChannelLabel).empty() != member);
    }
    const AudioChannelConfiguration configuration = {a, b};
    KIVMT_FUZZ_CHECK(!AudioChannelConfigurationDescription(configuration).empty());
}

// ---- Conversion matrices ------------------------------------------------------------------------

// Every row has one coefficient per source channel; its non-zero coefficients are all 1/k for its k
// sources, so it sums to 1 (up to the rounding of 1/k) or is silent.
void CheckShape(const ChannelConversionMatrix& inMatrix, std::size_t inSourceCount, std::size_t inDestinationCount) {
    KIVMT_FUZZ_CHECK(inMatrix.size() == inDestinationCount);
    for (const auto& row : inMatrix) {
        KIVMT_FUZZ_CHECK(row.size() == inSourceCount);
        // The sources are counted before the coefficients are judged, because the expected share
        // depends on how many there are.
        const auto k = static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](double c) { return c != 0.0; }));
        double sum = 0.0;
        for (const double c : row) {
            // Exact equality works because both sides come from the same division. In a silent row
            // k is 0, but there the first comparison is true and the division is not reached.
            KIVMT_FUZZ_CHECK(c == 0.0 || c == 1.0 / static_cast<double>(k));
            sum += c;
        }
        // The sum needs a tolerance where a single coefficient does not: shares such as 1/3 are
        // rounded, and adding them can miss 1 by a tiny amount.
        KIVMT_FUZZ_CHECK(k == 0 || (sum > 1.0 - 1e-9 && sum < 1.0 + 1e-9));
    }
}

// The matrix need not be square. Two destinations from three sources give 1 0 0 and 0 1 0, and
// destinations beyond the last source must be silent. A matrix without rows passes.
bool IsIdentity(const ChannelConversionMatrix& inMatrix) {
    for (std::size_t j = 0; j < inMatrix.size(); ++j) {
        for (std::size_t i = 0; i < inMatrix[j].size(); ++i) {
            if (inMatrix[j][i] != (i == j ? 1.0 : 0.0)) return false;
        }
    }
    return true;
}

// A label's point in the loudspeaker grid: lateral (left negative), vertical (up positive), depth
// (front positive). Values not listed (W, LFE, LFE2, the discrete label, values that are no member)
// sit at the origin.
struct GridPoint {
    std::int32_t mLabel;
    int mLateral, mVertical, mDepth;
};
// Several labels share a point, as 100 and 118 do, so sources with those labels are equally near
// to any destination and split its level. The table must stay in step with the placement of the
// library, because ReferenceMatrix is compared with it exactly.
constexpr GridPoint kGrid[] = {
    {100, -2, 0, 2},  {118, -2, 0, 2},  {101, 2, 0, 2},   {119, 2, 0, 2},   {102, 0, 0, 2},  {137, 0, 0, 2},
    {107, -1, 0, 2},  {108, 1, 0, 2},   {104, -2, 0, -2}, {129, -2, 0, -2}, {105, 2, 0, -2}, {130, 2, 0, -2},
    {106, 0, 0, -2},  {109, -2, 0, 0},  {132, -2, 0, 0},  {135, -2, 0, 0},  {110, 2, 0, 0},  {133, 2, 0, 0},
    {141, -1, 0, 0},  {142, 1, 0, 0},   {111, 0, 2, 0},   {136, 0, 2, 0},   {112, -2, 2, 2}, {113, 2, 2, 2},
    {114, 0, 2, 2},   {115, -2, 2, -2}, {116, 2, 2, -2},  {117, 0, 2, -2},  {127, -2, 2, 0}, {128, 2, 2, 0},
    {138, -2, -2, 2}, {139, 0, -2, 2},  {140, 2, -2, 2},
};

GridPoint PointOf(AudioChannelLabel inLabel) {
    for (const GridPoint& p : kGrid) {
        if (p.mLabel == inLabel) return p;
    }
    // A value that is no member still gets a place, so it takes part in the nearest-source search
    // from the origin. Discrete and LFE labels get the origin too, but ReferenceMatrix excludes
    // them before it measures.
    return {inLabel, 0, 0, 0};
}

// The squared distance: its order is that of the distance, and grid points have no near ties.
int SquaredDistance(AudioChannelLabel a, AudioChannelLabel b) {
    // Whole numbers make ties exact. From label 102 at (0, 0, 2) to 100 and to 101 the result is 4
    // both times, so a centre fed from left and right takes 0.5 of each. Coordinates stay within
    // -2 to 2, so the largest value is 48.
    const GridPoint p = PointOf(a), q = PointOf(b);
    const int x = p.mLateral - q.mLateral, y = p.mVertical - q.mVertical, z = p.mDepth - q.mDepth;
    return x * x + y * y + z * z;
}

// The placement rule, row by row: the identity without labels on a side (unless a side is a single
// channel); otherwise the first source of the destination's label, the discrete channel of the same
// rank, the single discrete source, or the nearest sources in equal shares (LFE, LFE2 and discrete
// channels excluded); a single discrete destination that found nothing averages every source.
std::vector<std::vector<double>> ReferenceMatrix(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination) {
    // Rows are destinations and columns are sources. Everything starts silent, and a row that
    // finds no source stays that way.
    const std::size_t s = inSource.size(), d = inDestination.size();
    std::vector<std::vector<double>> rows(d, std::vector<double>(s, 0.0));
    if (s != 1 && d != 1 && !(HasChannelLabeling(inSource) && HasChannelLabeling(inDestination))) {
        // Channels are passed through by position. Destinations beyond the source count keep their
        // silent rows.
        for (std::size_t j = 0; j < d && j < s; ++j) rows[j][j] = 1.0;
        return rows;
    }
    std::size_t discreteDestinations = 0;
    for (std::size_t j = 0; j < d; ++j) {
        const AudioChannelLabel label = inDestination[j].mChannelLabel;
        if (IsDiscrete(label)) ++discreteDestinations;
        std::vector<std::size_t> chosen;
        // The search state belongs to one row: the distance starts above any real one, and the
        // source rank restarts because the scan does.
        int nearest = std::numeric_limits<int>::max();
        std::size_t discreteSources = 0;
        for (std::size_t i = 0; i < s; ++i) {
            const AudioChannelLabel source = inSource[i].mChannelLabel;
            if (IsDiscrete(source)) {
                ++discreteSources;
                // A lone discrete source feeds every destination, LFE included. With more sources,
                // the second discrete destination takes the second discrete source and so on by
                // rank.
                if (s == 1 || (IsDiscrete(label) && discreteSources == discreteDestinations)) {
                    chosen = {i};
                    break;
                }
            } else if (source == label) {
                // Assigning drops candidates collected earlier by distance. For destination 102
                // and sources {100, 101, 102} the list is first {0}, then {0, 1} at distance 4,
                // and the equal label replaces it with {2}. The break keeps a later duplicate of
                // the label from adding itself.
                chosen = {i};
                break;
            } else if (!IsLFE(source) && !IsLFE(label) && !IsDiscrete(label)) {
                const int distance = SquaredDistance(source, label);
                // A strictly smaller distance empties the list and an equal one adds to it, so the
                // list ends up holding all sources at the smallest distance.
                if (distance < nearest) {
                    nearest = distance;
                    chosen.clear();
                }
                if (distance == nearest) chosen.push_back(i);
            }
        }
        // A discrete source would have been chosen by rank already, so this applies when the
        // sources are all labelled. LFE channels count here: six labelled sources give 1/6 each. A
        // labelled single destination does not come here and takes its nearest sources.
        if (chosen.empty() && d == 1 && IsDiscrete(label)) {
            for (std::size_t i = 0; i < s; ++i) chosen.push_back(i);
        }
        // With an empty list the loop body does not run, so there is no division by zero and the
        // row stays silent.
        for (const std::size_t i : chosen) rows[j][i] = 1.0 / static_cast<double>(chosen.size());
    }
    return rows;
}

void Matrices(FuzzInput& in, const AudioChannelLayout& source, const AudioChannelLayout& destination) {
    const std::size_t s = source.size(), d = destination.size();
    // The matrix starts with a wrong shape and a coefficient no result may contain, so rows or
    // values left over from before the call would fail the checks.
    ChannelConversionMatrix matrix(3, kivcore::utility::SmallBlockAllocator::vector<double>(5, 9.0));
    ComputeChannelConversionMatrix(source, destination, matrix);
    CheckShape(matrix, s, d);
    const std::vector<std::vector<double>> expected = ReferenceMatrix(source, destination);
    // No tolerance: both sides compute a share as 1.0 divided by the same count, so they must be
    // equal to the last bit.
    KIVMT_FUZZ_CHECK(std::equal(matrix.begin(), matrix.end(), expected.begin(), expected.end(),
                                [](const auto& a, const auto& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }));

    // From here the label rules are checked a second time without the reference, so that a mistake
    // shared by the reference and the library can still show up.
    const bool labelled = HasChannelLabeling(source) && HasChannelLabeling(destination);
    if (s != 1 && d != 1 && !labelled) {
        KIVMT_FUZZ_CHECK(IsIdentity(matrix));
    } else {
        const bool discreteMonoSource = s == 1 && IsDiscrete(source[0].mChannelLabel);
        const bool discreteMonoDestination = d == 1 && IsDiscrete(destination[0].mChannelLabel);
        for (std::size_t j = 0; j < d; ++j) {
            const AudioChannelLabel label = destination[j].mChannelLabel;
            const auto& row = matrix[j];
            if (discreteMonoSource) {
                // This case comes before the label rules because it overrides them: even an LFE
                // destination takes the lone discrete source at full level.
                KIVMT_FUZZ_CHECK(row[0] == 1.0);
                continue;
            }
            const auto same = std::find(source.begin(), source.end(), destination[j]);
            if (!IsDiscrete(label) && same != source.end()) {
                // A label the source carries: its first channel alone.
                const auto first = static_cast<std::size_t>(same - source.begin());
                for (std::size_t i = 0; i < s; ++i) KIVMT_FUZZ_CHECK(row[i] == (i == first ? 1.0 : 0.0));
            } else if (IsLFE(label)) {
                // LFE and LFE2 take only an equal label.
                for (const double c : row) KIVMT_FUZZ_CHECK(c == 0.0);
            }
        }
        // A source LFE feeds only an equal label, except into a single discrete channel.
        if (!discreteMonoDestination && !discreteMonoSource) {
            for (std::size_t i = 0; i < s; ++i) {
                if (!IsLFE(source[i].mChannelLabel)) continue;
                for (std::size_t j = 0; j < d; ++j) {
                    // Source channels that repeat the destination's label are left out here; the
                    // check above already requires that the first of them feeds the row alone.
                    if (destination[j] != source[i]) KIVMT_FUZZ_CHECK(matrix[j][i] == 0.0);
                }
            }
        }
    }

    // Both counts run from 0 to 64 independently, so empty and non-square shapes occur. The matrix
    // still holds the previous result, which the call has to replace completely.
    const std::size_t sources = in.Pick(65), destinations = in.Pick(65);
    CreateIdentityChannelConversionMatrix(sources, destinations, matrix);
    CheckShape(matrix, sources, destinations);
    KIVMT_FUZZ_CHECK(IsIdentity(matrix));
}

// ---- AudioFormat --------------------------------------------------------------------------------

constexpr int BytesPerSample(AudioSampleType inType) {
    switch (inType) {
        case kAudioSampleType_8Bit: return 1;
        case kAudioSampleType_16Bit: return 2;
        case kAudioSampleType_24Bit: return 3;
        case kAudioSampleType_32Bit: return 4;
        // An unknown sample type has no size, so the sample alignment expected in Formats becomes
        // 0 for it.
        default: return 0;
    }
}

AudioSampleType TakeSampleType(FuzzInput& in) {
    constexpr std::int32_t kTypes[] = {10, 20, 30, 40, 0};
    // Five kinds in eight pick a listed type, 0 among them; the other three read four more bytes
    // for an arbitrary value.
    const auto kind = in.Take<std::uint8_t>();
    return static_cast<AudioSampleType>(kind % 8 < 5 ? kTypes[kind % 8] : in.Take<std::int32_t>());
}

void Formats(FuzzInput& in, const AudioChannelLayout& a, const AudioChannelLayout& b) {
    // Counts from 0 to 69 include 2 and 6, the two for which the default format has labels.
    const auto count = static_cast<unsigned>(in.Pick(70));
    const auto rate = in.Take<unsigned>();
    const AudioFormat defaults = AudioFormat::CreateDefaultAudioFormat(count, rate);
    KIVMT_FUZZ_CHECK(defaults.GetChannelCount() == count && defaults.GetSampleType() == kAudioSampleType_32Bit);
    // The rate is given unsigned and read back signed, so values above the int range come back
    // negative: 4294967295 reads as -1.
    KIVMT_FUZZ_CHECK(defaults.GetSampleRate() == static_cast<int>(rate));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::int32_t label = defaults.GetChannelDescription(i).mChannelLabel;
        // Two channels get 100 and 101, six get 100 to 105, and other counts get 0 throughout.
        KIVMT_FUZZ_CHECK(label == (count == 2 || count == 6 ? 100 + static_cast<std::int32_t>(i) : 0));
    }

    AudioFormat f = AudioFormat::CreateAudioFormat(a, in.Take<unsigned>());
    AudioFormat g = AudioFormat::CreateAudioFormat(b, in.Take<unsigned>());
    KIVMT_FUZZ_CHECK(f.GetChannelLayout() == a && g.GetChannelLayout() == b);
    f.SetSampleType(TakeSampleType(in));
    g.SetSampleType(TakeSampleType(in));
    // Two arbitrary 32-bit rates are rarely equal, and the orderings would then be decided by the
    // rate alone. Copying it half of the time lets layouts and sample types decide.
    if (in.Bool()) g.SetSampleRate(f.GetSampleRate());

    const AudioChannelDescription wanted{TakeLabel(in)};
    const std::uint64_t index = f.GetChannelIndex(wanted);
    KIVMT_FUZZ_CHECK(index <= a.size());
    // An absent channel is reported as the channel count, which is also what the distance to the
    // end gives. For duplicates the first position counts.
    KIVMT_FUZZ_CHECK(index == static_cast<std::uint64_t>(std::find(a.begin(), a.end(), wanted) - a.begin()));
    // Any 64-bit position may be asked for; beyond the last channel the answer must be a default
    // description.
    const auto position = in.Take<std::uint64_t>();
    KIVMT_FUZZ_CHECK(f.GetChannelDescription(position) == (position < a.size() ? a[static_cast<std::size_t>(position)] : AudioChannelDescription{}));
    // The alignment is the size of one sample across all channels: six channels of 24 bits give 6
    // * 3 = 18 bytes.
    KIVMT_FUZZ_CHECK(f.GetSampleAlignment() ==
                     static_cast<int>(static_cast<std::uint32_t>(a.size()) * static_cast<std::uint32_t>(BytesPerSample(f.GetSampleType()))));

    // The two orderings are strict weak orderings that agree with their definitions.
    const AudioFormatExactCompare exact;
    const AudioFormatSimpleCompare simple;
    // Both directions are compared, and one format with itself, where neither ordering may answer
    // true.
    for (const auto& [x, y] : {std::pair{&f, &g}, std::pair{&g, &f}, std::pair{&f, &f}}) {
        const bool layoutLess = std::lexicographical_compare(
            x->GetChannelLayout().begin(), x->GetChannelLayout().end(), y->GetChannelLayout().begin(),
            y->GetChannelLayout().end());
        // The rate decides first, then the layout; the sample type matters only between equal
        // layouts.
        const bool exactLess = x->GetSampleRate() != y->GetSampleRate() ? x->GetSampleRate() < y->GetSampleRate()
                               : x->GetChannelLayout() == y->GetChannelLayout() ? x->GetSampleType() < y->GetSampleType()
                                                                                : layoutLess;
        KIVMT_FUZZ_CHECK(exact(*x, *y) == exactLess);
        // This ordering sees the number of channels but not their labels, so two stereo formats
        // with different labels can be equivalent here and still differ in the exact ordering.
        const auto key = [](const AudioFormat* inFormat) {
            return std::tuple(inFormat->GetSampleRate(), inFormat->GetChannelCount(), inFormat->GetSampleType());
        };
        KIVMT_FUZZ_CHECK(simple(*x, *y) == (key(x) < key(y)));
        // Neither ordering may put two formats before each other. For the pair of a format with
        // itself this also says that it is not less than itself.
        KIVMT_FUZZ_CHECK(!(exact(*x, *y) && exact(*y, *x)) && !(simple(*x, *y) && simple(*y, *x)));
        // Equality must coincide with equivalence under the exact ordering, or a sorted container
        // and operator== would disagree about duplicates.
        KIVMT_FUZZ_CHECK((*x == *y) == (!exact(*x, *y) && !exact(*y, *x)));
    }

    AudioFormat copy = f;
    KIVMT_FUZZ_CHECK(copy == f);
    NormalizeChannelOrder(copy);
    KIVMT_FUZZ_CHECK(std::is_sorted(copy.GetChannelLayout().begin(), copy.GetChannelLayout().end()));
    KIVMT_FUZZ_CHECK(ContainsSameChannelsIgnoreOrder(copy.GetChannelLayout(), a));
    copy.SetChannelLayout(b);
    // The output starts with the other layout, so the check can tell a real copy from an output
    // left alone whenever the two layouts differ.
    AudioChannelLayout out = a;
    copy.GetChannelLayout(out);
    KIVMT_FUZZ_CHECK(out == b && copy.GetChannelLayout() == b);
    AudioFormat moved = std::move(copy);
    KIVMT_FUZZ_CHECK(moved.GetChannelLayout() == b && moved.GetSampleType() == f.GetSampleType());
}

// ---- ChannelMap ---------------------------------------------------------------------------------

// The map as its definition describes it: an ordered list of (index, labels) entries.
struct ModelEntry {
    // Any value may occur, negative ones too, and several entries may share an index. Lookups then
    // answer with the first of them.
    std::int32_t mIndex;
    // The order matters, because Compare checks it. The list can be empty or hold a label twice
    // after SetChannelLayout or AddChannel.
    std::vector<std::int32_t> mLabels;
};
using Model = std::vector<ModelEntry>;

// Keeps the layout's order, unlike SortedLabels, because the map is compared label by label.
std::vector<std::int32_t> Labels(const AudioChannelLayout& inLayout) {
    std::vector<std::int32_t> labels;
    for (const AudioChannelDescription& d : inLayout) labels.push_back(d.mChannelLabel);
    return labels;
}

bool ModelHolds(const ModelEntry& inEntry, std::int32_t inLabel) {
    return std::find(inEntry.mLabels.begin(), inEntry.mLabels.end(), inLabel) != inEntry.mLabels.end();
}

// Takes the label out of the first entry that holds it and appends it to the first entry with the
// wanted index. Moving 100 to index 1 in (0: 100), (1: 101) empties the first entry and leaves (1:
// 101, 100).
void ModelMove(Model& ioModel, std::int32_t inLabel, std::int32_t inIndex) {
    const auto holder = std::find_if(ioModel.begin(), ioModel.end(), [&](const ModelEntry& e) { return ModelHolds(e, inLabel); });
    if (holder != ioModel.end()) {
        // One occurrence goes, even if the entry lists the label twice or later entries hold it
        // too.
        holder->mLabels.erase(std::find(holder->mLabels.begin(), holder->mLabels.end(), inLabel));
        // An emptied entry disappears and later ones move down a position. Entries set to an empty
        // layout by other operations are not removed.
        if (holder->mLabels.empty()) ioModel.erase(holder);
    }
    // A negative index only unassigns the label: the removal above has been done and no entry is
    // added.
    if (inIndex < 0) return;
    // The target is looked up after the removal, since erasing invalidates iterators. It also
    // means that an entry whose sole label moves to its own index is erased and then appended at
    // the end.
    const auto target = std::find_if(ioModel.begin(), ioModel.end(), [&](const ModelEntry& e) { return e.mIndex == inIndex; });
    if (target == ioModel.end()) {
        ioModel.push_back({inIndex, {inLabel}});
    } else if (!ModelHolds(*target, inLabel)) {
        target->mLabels.push_back(inLabel);
    }
}

// Every observation of the map agrees with the model: the entry count, each entry's index and labels
// (and nothing beyond the last entry), the lookups and the assignment count.
void Compare(const ChannelMap& inMap, const Model& inModel, FuzzInput& in) {
    const auto size = static_cast<int>(inModel.size());
    KIVMT_FUZZ_CHECK(inMap.GetNumberOfChannels() == size);
    // Goes one position past both ends, where the map must answer index -1 and an empty layout.
    for (int k = -1; k <= size; ++k) {
        const bool inside = k >= 0 && k < size;
        KIVMT_FUZZ_CHECK(inMap[k] == (inside ? inModel[static_cast<std::size_t>(k)].mIndex : -1));
        const std::vector<std::int32_t> labels = Labels(inMap.GetChannelLayout(k));
        KIVMT_FUZZ_CHECK(inside ? labels == inModel[static_cast<std::size_t>(k)].mLabels : labels.empty());
    }
    int assignments = 0;
    for (const ModelEntry& e : inModel) {
        // An entry's index is used here as a position in the list. If both of two entries have
        // index 1 and the second holds three labels, the count is 3 + 3 = 6; indices outside the
        // list add nothing.
        if (e.mIndex >= 0 && e.mIndex < size) assignments += static_cast<int>(inModel[static_cast<std::size_t>(e.mIndex)].mLabels.size());
    }
    KIVMT_FUZZ_CHECK(inMap.GetNumberOfAssignments() == assignments);

    // One signed byte keeps the value near the small indices that TakeIndex favours, so that
    // lookups often find an entry.
    const auto index = in.Take<std::int8_t>();
    const auto found = std::find_if(inModel.begin(), inModel.end(), [&](const ModelEntry& e) { return e.mIndex == index; });
    KIVMT_FUZZ_CHECK(inMap.Find(index) == (found == inModel.end() ? -1 : static_cast<int>(found - inModel.begin())));

    const auto labelIndex = static_cast<int>(in.Take<std::int8_t>());
    const bool inSequence = labelIndex >= 0 && labelIndex < 36;
    // Inside the sequence the label and its position name the same channel, so both lookups below
    // must give one answer. Outside it an unrelated label is drawn, and the lookup by position
    // must answer -2.
    const std::int32_t label = inSequence ? kDefaultSequence[labelIndex] : TakeLabel(in);
    const auto holder = std::find_if(inModel.begin(), inModel.end(), [&](const ModelEntry& e) { return ModelHolds(e, label); });
    // The value -1 has two sources: no entry holds the label, or the entry that holds it has index
    // -1.
    const int expected = holder == inModel.end() ? -1 : holder->mIndex;
    KIVMT_FUZZ_CHECK(inMap.GetSourceChannelIndexForChannelLabel(static_cast<AudioChannelLabel>(label)) == expected);
    KIVMT_FUZZ_CHECK(inMap.GetSourceChannelIndexForChannelLabelIndex(labelIndex) == (inSequence ? expected : -2));
}

// A label to move: mostly one the map holds, so that moves take their interesting paths.
std::int32_t TakeMapLabel(FuzzInput& in, const Model& inModel) {
    const auto kind = in.Take<std::uint8_t>();
    if (kind % 4 != 0 && !inModel.empty()) {
        const ModelEntry& e = inModel[in.Pick(inModel.size())];
        // An entry can have lost its labels through an empty layout; the draw then falls through
        // to a label from the table or an arbitrary one.
        if (!e.mLabels.empty()) return e.mLabels[in.Pick(e.mLabels.size())];
    }
    return TakeLabel(in);
}

// An index: mostly a small one, so that entries share indices.
std::int32_t TakeIndex(FuzzInput& in) {
    const auto kind = in.Take<std::uint8_t>();
    // The usual range is -2 to 9: kind 0 gives -2 and kind 11 gives 9. Negative values reach the
    // unassigning path of a move.
    return kind % 8 != 7 ? static_cast<std::int32_t>(kind % 12) - 2 : in.Take<std::int32_t>();
}

int TakePosition(FuzzInput& in, const Model& inModel) {
    const auto kind = in.Take<std::uint8_t>();
    // The usual range is -1 to the entry count, one step outside at either end, so refused
    // positions are tried as well as valid ones.
    return kind % 8 != 7 ? static_cast<int>(in.Pick(inModel.size() + 2)) - 1 : in.Take<int>();
}

// Builds a map and its model in one of four ways, then applies the same operations to both and
// compares them after each step, so a failure shows up at the operation that caused it.
void ChannelMaps(FuzzInput& in, const AudioChannelLayout& inLayout) {
    ChannelMap map;
    Model model;
    const auto kind = in.Take<std::uint8_t>();
    const int count = static_cast<int>(in.Pick(53)) - 3;  // -3 to 49
    try {
        switch (kind % 4) {
            case 0: break;
            case 1:
                // The map is built before the model is filled. If the construction throws, both
                // are still empty and the comparison after the try block holds.
                map = ChannelMap(count);
                // New entries have no device channel yet, hence index -1. Past the 36 known
                // labels, an entry gets label -1.
                for (int k = 0; k < count; ++k) model.push_back({-1, {k < 36 ? kDefaultSequence[k] : -1}});
                break;
            case 2:
                map = ChannelMap(inLayout);
                for (const AudioChannelDescription& d : inLayout) model.push_back({-1, {d.mChannelLabel}});
                break;
            default: {
                map = ChannelMap::CreateDefaultChannelMap(count);
                const AudioChannelLayout layout = count == 1   ? CreateMonoChannelLayout()
                                                  : count == 2 ? CreateStereoChannelLayout()
                                                  : count == 6 ? CreateBroadcast51ChannelLayout()
                                                               : AudioChannelLayout();
                // Unlike the other constructors, this one assigns channel k to index k. The three
                // fixed layouts have exactly count channels, so the subscript stays in range.
                for (int k = 0; k < count; ++k) {
                    const std::int32_t label = !layout.empty() ? layout[static_cast<std::size_t>(k)].mChannelLabel
                                               : k < 36        ? kDefaultSequence[k]
                                                               : -1;
                    model.push_back({k, {label}});
                }
                break;
            }
        }
    } catch (const std::length_error&) {
        // A negative count builds nothing.
        KIVMT_FUZZ_CHECK(count < 0 && kind % 2 == 1);
    }
    Compare(map, model, in);

    // The step limit bounds the time of a long input, and the test for remaining bytes avoids
    // repeating operation 0 once the input is used up.
    for (int step = 0; step < 48 && in.Remaining() > 0; ++step) {
        const auto operation = in.Take<std::uint8_t>();
        switch (operation % 6) {
            case 0: {
                const int position = TakePosition(in, model);
                const std::int32_t index = TakeIndex(in);
                map.SetChannel(position, index);
                // A position outside the list leaves the model alone, so the comparison requires
                // the map to ignore such a call too.
                if (position >= 0 && position < static_cast<int>(model.size())) model[static_cast<std::size_t>(position)].mIndex = index;
                break;
            }
            case 1: {
                const int position = TakePosition(in, model);
                AudioChannelLayout layout = TakeLayout(in);
                map.SetChannelLayout(position, layout);
                // Labels are taken over as they are, with duplicates or none at all, which is how
                // entries reach the states that moves have to cope with.
                if (position >= 0 && position < static_cast<int>(model.size())) model[static_cast<std::size_t>(position)].mLabels = Labels(layout);
                break;
            }
            case 2: {
                AudioChannelLayout layout = TakeLayout(in);
                const std::int32_t index = TakeIndex(in);
                map.AddChannel(layout, index);
                // An added entry goes to the end even if its index or labels are already present;
                // nothing is merged as it is in a move.
                model.push_back({index, Labels(layout)});
                break;
            }
            case 3: {
                // Copies are deep and equal; a changed copy is no longer equal and leaves the original.
                ChannelMap copy = map;
                KIVMT_FUZZ_CHECK(copy == map && !(copy != map));
                AudioChannelLayout extra = {{kAudioChannelLabel_FrontLeft}};
                // Adding an entry changes the count, so the copy must differ whatever it held. The
                // comparison after the switch then shows that the original kept its contents.
                copy.AddChannel(extra, 0);
                KIVMT_FUZZ_CHECK(copy != map);
                break;
            }
            default: {
                // Two of the six operation values end up here, so moves, the operation with the
                // most cases, come up twice as often as each other one.
                const std::int32_t label = TakeMapLabel(in, model);
                const std::int32_t index = TakeIndex(in);
                map.SetDeviceChannelIndexForChannelLabel(static_cast<AudioChannelLabel>(label), index);
                ModelMove(model, label, index);
                break;
            }
        }
        Compare(map, model, in);
    }
}

}  // namespace

// The draws depend on their order: layouts first, then matrices, formats and maps. Reordering the
// calls that take the input, or adding a draw, changes what stored inputs mean. Labels, Matching
// and Descriptions draw nothing and can move freely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const AudioChannelLayout a = TakeLayout(in);
    const AudioChannelLayout b = TakeRelatedLayout(in, a);
    Labels(a, b);
    Matching(a, b);
    Matching(b, a);
    Matrices(in, a, b);
    Formats(in, a, b);
    ChannelMaps(in, a);
    Descriptions(a, b);
    return 0;
}
