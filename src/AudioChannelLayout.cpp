// The layout catalogue, generated from its rows, the generic layouts, and layout matching and
// remapping.
#include <kivmediatypes/AudioChannelLayout.h>

#include "AudioChannelLabelTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

namespace kivmediatypes {
namespace {

using kivcore::utility::SmallBlockAllocator;

// The factories whose names leave out the Tbc channel they carry between Tbl and Tbr.
constexpr std::array<std::string_view, 2> kNamesOmittingTbc = {
    "Create_L_R_C_LFE_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout",
    "Create_L_R_C_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout",
};

// Cuts the next token off the front of ioText. Leading separators are skipped, so repeated ones
// produce no empty tokens; an empty result therefore means that the text is used up.
consteval std::string_view NextToken(std::string_view& ioText, char inSeparator) {
    while (!ioText.empty() && ioText.front() == inSeparator) ioText.remove_prefix(1);
    // find returns npos for the last token, which min turns into the remaining length.
    const std::size_t end = std::min(ioText.find(inSeparator), ioText.size());
    const std::string_view token = ioText.substr(0, end);
    ioText.remove_prefix(end);
    return token;
}

// True unless inName has the form Create_<abbreviations>_ChannelLayout and its abbreviations are
// not exactly the row's labels (with the Tbc of the two named exceptions, and only theirs).
consteval bool NameSpellsLabels(std::string_view inName, std::string_view inLabels) {
    constexpr std::string_view kPrefix = "Create_", kSuffix = "_ChannelLayout";
    // Names of another form, such as Create7_1ItuChannelLayout, spell no abbreviations and pass
    // unchecked.
    if (!inName.starts_with(kPrefix) || !inName.ends_with(kSuffix)) return true;
    const bool omitsTbc = std::find(kNamesOmittingTbc.begin(), kNamesOmittingTbc.end(), inName) != kNamesOmittingTbc.end();
    std::string_view names = inName.substr(kPrefix.size(), inName.size() - kPrefix.size() - kSuffix.size());
    bool omitted = false;
    std::string_view previous;
    // Walks both lists in step. For a name spelling L_R against the labels "L R C", the third
    // round compares an empty name with "C" and fails, so a list that is too short is caught on
    // either side.
    for (;;) {
        const std::string_view name = NextToken(names, '_');
        std::string_view label = NextToken(inLabels, ' ');
        // Steps over the unnamed Tbc only at its expected place, so that Tbr is then compared with
        // the label after it.
        if (omitsTbc && previous == "Tbl" && name == "Tbr" && label == "Tbc") {
            omitted = true;
            label = NextToken(inLabels, ' ');
        }
        if (name != label) return false;
        // Both lists are exhausted here. An excepted name must really have skipped a Tbc, so an
        // exception that its row no longer needs stops the build.
        if (name.empty()) return omitted == omitsTbc;
        previous = name;
    }
}

// Copies the constant channels into a new layout, which the caller may change without affecting
// later calls.
template <std::size_t N>
AudioChannelLayout MakeLayout(const std::array<AudioChannelDescription, N>& inChannels) {
    return AudioChannelLayout(inChannels.begin(), inChannels.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The catalogue: one factory per row, its labels resolved at compile time.

#define KIVMT_DEFINE_CHANNEL_LAYOUT_FACTORY(inName, inLabels)                                          \
    AudioChannelLayout inName() {                                                                      \
        static_assert(NameSpellsLabels(#inName, inLabels), #inName " does not list its labels");       \
        static constexpr auto kChannels =                                                              \
            detail::ParseAbbreviations<detail::CountAbbreviations(inLabels)>(inLabels);                \
        return MakeLayout(kChannels);                                                                  \
    }
// Each factory gets its own constant array, sized by counting the abbreviations of its row. The
// order of the abbreviations is the channel order of the layout.
KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_DEFINE_CHANNEL_LAYOUT_FACTORY)
#undef KIVMT_DEFINE_CHANNEL_LAYOUT_FACTORY

namespace {

// Name, label text and factory address come from the same catalogue row as the factory itself, so
// the list and the functions cannot drift apart.
#define KIVMT_CHANNEL_LAYOUT_NAME_ROW(inName, inLabels) {#inName, inLabels, &inName},
constexpr AudioChannelLayoutName kLayoutNames[] = {KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_CHANNEL_LAYOUT_NAME_ROW)};
#undef KIVMT_CHANNEL_LAYOUT_NAME_ROW
// Adding or removing a catalogue row fails here until the count is changed with it.
static_assert(std::size(kLayoutNames) == 88);

}  // namespace

std::span<const AudioChannelLayoutName> AudioChannelLayoutNames() noexcept { return kLayoutNames; }

AudioChannelLayout CreateMultichannelLayout(std::int32_t inCount) {
    // A negative count is treated as zero; converted directly, it would ask for an enormous
    // layout.
    return AudioChannelLayout(inCount < 0 ? 0u : static_cast<std::size_t>(inCount));
}

AudioChannelLayout CreateMultichannelLayoutWithDefaultLabels(std::uint64_t inCount) {
    // Only these counts have a default labelled layout. Others, such as 3 or 5, get a generic
    // layout of that many channels, and 0 gives an empty one.
    switch (inCount) {
        case 1: return CreateMonoChannelLayout();
        case 2: return CreateStereoChannelLayout();
        case 4: return CreateQuadraphonicChannelLayout();
        case 6: return CreateBroadcast51ChannelLayout();
        case 8: return Create7_1ItuChannelLayout();
        default: return CreateMultichannelLayout(static_cast<std::int32_t>(static_cast<std::uint32_t>(inCount)));
    }
}

// ---------------------------------------------------------------------------------------------------
// Matching and remapping.

namespace {

// Compares the labels as multisets: L R C equals C L R, but L L R differs from L R R. Both layouts
// must have the same size n, and both buffers must hold at least n entries. Labels can be an array
// or a vector.
template <typename Labels>
bool SortedLabelsEqual(const AudioChannelLayout& inFirst, const AudioChannelLayout& inSecond, Labels& ioFirst,
                       Labels& ioSecond) {
    const std::size_t n = inFirst.size();
    for (std::size_t i = 0; i < n; ++i) {
        ioFirst[i] = inFirst[i].mChannelLabel;
        ioSecond[i] = inSecond[i].mChannelLabel;
    }
    // Only the first n entries have been written; a stack array is uninitialized beyond them, so
    // sorting and comparing stop there.
    std::sort(ioFirst.begin(), ioFirst.begin() + static_cast<std::ptrdiff_t>(n));
    std::sort(ioSecond.begin(), ioSecond.begin() + static_cast<std::ptrdiff_t>(n));
    return std::equal(ioFirst.begin(), ioFirst.begin() + static_cast<std::ptrdiff_t>(n), ioSecond.begin());
}

}  // namespace

bool ContainsSameChannelsIgnoreOrder(const AudioChannelLayout& inFirst, const AudioChannelLayout& inSecond) {
    // SortedLabelsEqual reads both layouts up to the size of the first, so unequal sizes have to
    // be ruled out before it is called.
    if (inFirst.size() != inSecond.size()) return false;
    // Identical layouts need no copying or sorting.
    if (inFirst == inSecond) return true;
    // Sorted copies of the labels: on the stack for the layouts that occur in practice.
    constexpr std::size_t kStackChannels = 32;
    if (inFirst.size() <= kStackChannels) {
        std::array<std::int32_t, kStackChannels> first, second;
        return SortedLabelsEqual(inFirst, inSecond, first, second);
    }
    SmallBlockAllocator::vector<std::int32_t> first(inFirst.size()), second(inSecond.size());
    return SortedLabelsEqual(inFirst, inSecond, first, second);
}

// Fills outMapping so that entry k is the source index that feeds destination channel k. Source C
// L R with destination L R C gives 1, 2, 0. On failure outMapping keeps its old content.
bool RemapChannelOrdering(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                          ChannelIndexList& outMapping) {
    const std::size_t n = inDestination.size();
    ChannelIndexList mapping;
    // An empty destination skips the search and succeeds with an empty mapping. With a non-empty
    // destination, differing sizes leave the mapping empty and the size check at the end fails.
    if (inSource.size() == n && n != 0) {
        mapping.reserve(n);
        std::size_t discreteDestination = 0;
        for (const AudioChannelDescription& destination : inDestination) {
            const AudioChannelLabel d = destination.mChannelLabel;
            const bool discrete = d == kAudioChannelLabel_Discrete;
            if (discrete) ++discreteDestination;
            std::size_t discreteSource = 0;
            std::size_t match = n;
            for (std::size_t i = 0; i < n; ++i) {
                const AudioChannelLabel s = inSource[i].mChannelLabel;
                if (s == kAudioChannelLabel_Discrete) ++discreteSource;
                // A label matches its first occurrence in the source, while Discrete channels are
                // matched by rank, the second with the second. Source * L * with destination L * *
                // gives 1, 0, 2.
                if (s == d && (!discrete || discreteSource == discreteDestination)) {
                    match = i;
                    break;
                }
            }
            // Stopping at the first unmatched channel leaves the mapping shorter than n, which is
            // how the failure is recognized below.
            if (match == n) break;
            mapping.push_back(match);
        }
    }
    if (mapping.size() != n) return false;
    outMapping = std::move(mapping);
    return true;
}

// Gives the unlabelled source channels, from first to last, the destination labels that the layout
// does not have yet. Source L * * with destination L R C becomes L R C. The sizes may differ: with
// destination L R, the last channel stays Discrete.
bool ReplaceDiscreteLabelsWithDestinationLayoutLabels(const AudioChannelLayout& inSource,
                                                      const AudioChannelLayout& inDestination,
                                                      AudioChannelLayout& outLayout) {
    const auto isDiscrete = [](const AudioChannelDescription& c) { return c.mChannelLabel == kAudioChannelLabel_Discrete; };
    // Without a discrete source channel or a destination label nothing can be replaced: answer
    // before copying anything.
    const auto firstDiscrete = std::find_if(inSource.begin(), inSource.end(), isDiscrete);
    if (firstDiscrete == inSource.end() || inDestination.empty()) return false;

    AudioChannelLayout layout(inSource);
    // The iterator found above belongs to inSource, so its offset is carried over to the copy.
    auto cursor = layout.begin() + (firstDiscrete - inSource.begin());
    bool replaced = false;
    for (const AudioChannelDescription& destination : inDestination) {
        if (cursor == layout.end()) break;
        // The test looks at the working copy, so a label just assigned is not assigned again.
        // While the cursor is on a Discrete channel the copy contains Discrete, so Discrete
        // destination entries are skipped too.
        if (HasChannelLabel(layout, destination.mChannelLabel)) continue;
        cursor->mChannelLabel = destination.mChannelLabel;
        replaced = true;
        // Channels before the cursor are all labelled by now, so the search continues behind it.
        cursor = std::find_if(cursor + 1, layout.end(), isDiscrete);
    }
    // Reached with nothing replaced when the layout already has every destination label, as for L
    // * with destination L.
    if (!replaced) return false;
    // The result is stored only after both inputs have been read, so outLayout may be the same
    // object as either of them.
    outLayout = std::move(layout);
    return true;
}

}  // namespace kivmediatypes
