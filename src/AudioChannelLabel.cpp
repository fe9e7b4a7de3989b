// Channel labels: the pairing functions and the layout predicates, all read from the label table.
#include <kivmediatypes/AudioChannelLayout.h>

#include "AudioChannelLabelTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kivmediatypes {
namespace {

// Answers questions about single labels and whole layouts. The pairing functions all go through
// one lookup that turns a label into its table row and reads the partner column, while the layout
// predicates scan the channels and compare labels directly. The name list is built at compile
// time, so the span handed out refers to static storage and stays valid for the whole program.
constexpr auto kLabelNames = [] {
    std::array<AudioChannelLabelName, detail::kAudioChannelLabelCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = {detail::kAudioChannelLabelTable[i].mAbbreviation, detail::kAudioChannelLabelTable[i].mLabel};
    }
    return names;
}();

// Discrete doubles as the answer for "no partner": it is returned for values outside the table,
// for Discrete itself and for labels such as C that have no left/right counterpart.
AudioChannelLabel Partner(AudioChannelLabel inLabel, detail::AudioChannelPairing inPairing) noexcept {
    const int row = detail::AudioChannelLabelRow(inLabel);
    return row < 0 ? kAudioChannelLabel_Discrete : detail::kAudioChannelLabelPartners[static_cast<std::size_t>(row)][inPairing];
}

}  // namespace

std::span<const AudioChannelLabelName> AudioChannelLabelNames() noexcept { return kLabelNames; }

AudioChannelLabel LeftRightPair(AudioChannelLabel inLabel) noexcept { return Partner(inLabel, detail::kPairing_LeftRight); }
AudioChannelLabel FrontBackPair(AudioChannelLabel inLabel) noexcept { return Partner(inLabel, detail::kPairing_FrontBack); }
AudioChannelLabel TopBottomPair(AudioChannelLabel inLabel) noexcept { return Partner(inLabel, detail::kPairing_TopBottom); }
AudioChannelLabel TopMiddlePair(AudioChannelLabel inLabel) noexcept { return Partner(inLabel, detail::kPairing_TopMiddle); }
AudioChannelLabel BottomMiddlePair(AudioChannelLabel inLabel) noexcept {
    return Partner(inLabel, detail::kPairing_BottomMiddle);
}

bool IsStereoPair(AudioChannelLabel inFirst, AudioChannelLabel inSecond) noexcept {
    // Discrete must be excluded first, because C has Discrete as its left/right partner and would
    // otherwise pair with an unlabelled channel. The order of the arguments does not matter, since
    // the table's pairings are symmetric; LFE with LFE2 also counts as a pair.
    return inFirst != kAudioChannelLabel_Discrete && inSecond != kAudioChannelLabel_Discrete &&
           LeftRightPair(inFirst) == inSecond;
}

bool HasChannelLabel(const AudioChannelLayout& inLayout, AudioChannelLabel inLabel) noexcept {
    return std::any_of(inLayout.begin(), inLayout.end(),
                       [inLabel](const AudioChannelDescription& d) { return d.mChannelLabel == inLabel; });
}

bool HasChannelLabeling(const AudioChannelLayout& inLayout) noexcept {
    // One labelled channel is enough; an empty layout has no labeling.
    return std::any_of(inLayout.begin(), inLayout.end(),
                       [](const AudioChannelDescription& d) { return d.mChannelLabel != kAudioChannelLabel_Discrete; });
}

bool HasLFEChannel(const AudioChannelLayout& inLayout) noexcept {
    // LFE2 is a separate label, so a layout that carries only LFE2 gives false.
    return HasChannelLabel(inLayout, kAudioChannelLabel_LowFrequency);
}

std::uint64_t GetChannelCount(const AudioChannelConfiguration& inConfiguration) noexcept {
    std::uint64_t count = 0;
    for (const AudioChannelLayout& layout : inConfiguration) count += layout.size();
    return count;
}

}  // namespace kivmediatypes
