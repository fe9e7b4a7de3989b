// The descriptions of audio values: channel labels, layouts (one stream) and configurations.
#include <kivmediatypes/Descriptions.h>

#include "AudioChannelLabelTable.h"
#include "DescriptionKeyTable.h"
#include "DescriptionText.h"

#include <kivcore/Localizer.h>
#include <kivcore/Strings.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kivmediatypes {
namespace {

using detail::CountText;
using detail::KeyUse;
using detail::Localize;
using kivcore::UTF16String;

// ---- Keys -----------------------------------------------------------------------------------------

// By row of the label table.
constexpr auto kLabelNameKeys = detail::LabelKeysOf(KeyUse::kAudioChannelLabel);
constexpr auto kLabelMnemonicKeys = detail::LabelKeysOf(KeyUse::kAudioChannelLabelMnemonic);
constexpr auto kLabelAbbreviationKeys = detail::LabelKeysOf(KeyUse::kAudioChannelLabelAbbreviation);

// Runs at compile time over the whole label table. The abbreviation test compares two booleans for
// equality, so it fails both ways: a discrete label that has a key (true == true) and any other
// label that has none (false == false).
consteval bool EveryLabelHasItsKeys() {
    for (const detail::AudioChannelLabelInfo& info : detail::kAudioChannelLabelTable) {
        if (!detail::HasDescriptionKey(KeyUse::kAudioChannelLabel, info.mLabel) ||
            !detail::HasDescriptionKey(KeyUse::kAudioChannelLabelMnemonic, info.mLabel)) {
            return false;
        }
        // Every label but the discrete one, whose "*" is not looked up.
        if (detail::HasDescriptionKey(KeyUse::kAudioChannelLabelAbbreviation, info.mLabel) ==
            (info.mLabel == kAudioChannelLabel_Discrete)) {
            return false;
        }
    }
    return true;
}
// A row added to the label table without its keys stops the build here, so the functions below can
// index the key arrays by row without testing for a missing key.
static_assert(EveryLabelHasItsKeys());

constexpr const char* kMonoKey = detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_Mono);
constexpr const char* kNChannelsKey = detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_NChannels);
constexpr const char* kStereoKey = detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_Stereo);
constexpr const char* k51Key = detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_51);
constexpr const char* kSmpteDtvKey = detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_SmpteDtv);
constexpr const char* kNineOrMoreKey =
    detail::DescriptionKeyOf(KeyUse::kAudioChannelLayout, detail::kLayoutKey_NineOrMore);
// The templates by channel count, 1 to 8.
constexpr auto kCountTemplateKeys = detail::DescriptionKeysByValue<8>(KeyUse::kAudioChannelLayout, 1);
// AudioChannelLayoutDescription picks a template with count - 1 as index, so a gap anywhere from 1
// to 8 has to be caught here.
static_assert([]() consteval {
    for (std::int32_t count = 1; count <= 8; ++count) {
        if (!detail::HasDescriptionKey(KeyUse::kAudioChannelLayout, count)) return false;
    }
    return true;
}());

constexpr const char* kNoStreamsKey =
    detail::DescriptionKeyOf(KeyUse::kAudioChannelConfiguration, detail::kConfigurationKey_Empty);
constexpr const char* kMatchingStreamsKey =
    detail::DescriptionKeyOf(KeyUse::kAudioChannelConfiguration, detail::kConfigurationKey_MatchingStreams);
constexpr const char* kTwoStreamsKey =
    detail::DescriptionKeyOf(KeyUse::kAudioChannelConfiguration, detail::kConfigurationKey_TwoStreams);
constexpr const char* kAudioStreamsKey =
    detail::DescriptionKeyOf(KeyUse::kAudioChannelConfiguration, detail::kConfigurationKey_AudioStreams);

// ---- The named layouts, from the catalogue ----------------------------------------------------------

// The labels of a catalogue row, so that the layouts recognised here are the factories' own without
// building one per call.
#define KIVMT_CATALOGUE_LABELS(inName, inLabels) \
    if (inFactory == #inName) return inLabels;
// The catalogue macro expands to one comparison per row, and the first matching name returns its
// labels. Reaching the throw in a consteval function is a compile error, so a misspelt or removed
// factory name cannot get as far as run time.
consteval std::string_view CatalogueLabels(std::string_view inFactory) {
    KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_CATALOGUE_LABELS)
    throw "no catalogue layout of this name";
}
#undef KIVMT_CATALOGUE_LABELS

// A macro and not a function, because the number of abbreviations is a template argument and a
// function parameter is not a constant expression. The labels are therefore looked up twice, once
// to count them and once to parse them.
#define KIVMT_CATALOGUE_CHANNELS(inFactory) \
    detail::ParseAbbreviations<detail::CountAbbreviations(CatalogueLabels(inFactory))>(CatalogueLabels(inFactory))

constexpr auto kStereo = KIVMT_CATALOGUE_CHANNELS("CreateStereoChannelLayout");
constexpr auto kBroadcast51 = KIVMT_CATALOGUE_CHANNELS("CreateBroadcast51ChannelLayout");
constexpr auto kSmpteDtv = KIVMT_CATALOGUE_CHANNELS("CreateSmpteDtvChannelLayout");
#undef KIVMT_CATALOGUE_CHANNELS
// These sizes have to agree with the literal counts 2, 6 and 8 tested in
// AudioChannelLayoutDescription. A catalogue row that changed length would otherwise just stop
// being recognised.
static_assert(kStereo.size() == 2 && kBroadcast51.size() == 6 && kSmpteDtv.size() == 8);

template <std::size_t N>
bool EqualsInOrder(const AudioChannelLayout& inLayout, const std::array<AudioChannelDescription, N>& inNamed) {
    // The size test has to come first: std::equal walks the whole of inLayout and would read past
    // the end of inNamed for a longer layout.
    return inLayout.size() == N && std::equal(inLayout.begin(), inLayout.end(), inNamed.begin());
}

// The ContainsSameChannelsIgnoreOrder test (the same labels, each as often) against a named layout,
// on sorted copies held on the stack.
template <std::size_t N>
bool HasSameChannels(const AudioChannelLayout& inLayout, const std::array<AudioChannelDescription, N>& inNamed) {
    // Keeps the copy below within its N elements, as well as rejecting layouts that cannot match.
    if (inLayout.size() != N) return false;
    std::array<AudioChannelDescription, N> layout, named = inNamed;
    std::copy(inLayout.begin(), inLayout.end(), layout.begin());
    // Once both sides are sorted, element by element equality means the same labels with the same
    // multiplicity: C L R matches L R C, while L L R does not match L R R.
    std::sort(layout.begin(), layout.end());
    std::sort(named.begin(), named.end());
    return layout == named;
}

}  // namespace

// ---- Labels -----------------------------------------------------------------------------------------

UTF16String AudioChannelLabelDescription(AudioChannelLabel inLabel, bool inMnemonic) {
    const int row = detail::AudioChannelLabelRow(inLabel);
    // A value with no row in the table gives an empty string, and the negative row must not reach
    // the index below.
    if (row < 0) return UTF16String();
    return Localize((inMnemonic ? kLabelMnemonicKeys : kLabelNameKeys)[static_cast<std::size_t>(row)]);
}

UTF16String AudioChannelLabelAbbreviations(AudioChannelLabel inLabel) {
    const int row = detail::AudioChannelLabelRow(inLabel);
    if (row < 0) return UTF16String();
    // Answered before the key lookup because the compile-time check guarantees that the discrete
    // label has no abbreviation key.
    if (inLabel == kAudioChannelLabel_Discrete) return UTF16String(u"*");
    return Localize(kLabelAbbreviationKeys[static_cast<std::size_t>(row)]);
}

UTF16String AudioChannelLabelAbbreviationsUnlocalized(AudioChannelLabel inLabel) {
    // Takes the text from the label table itself, without keys or the localizer, so the result
    // does not depend on the language.
    const detail::AudioChannelLabelInfo* info = detail::FindAudioChannelLabelInfo(inLabel);
    if (info == nullptr) return UTF16String();
    return kivcore::utility::AsciiToUTF16(info->mAbbreviation.data(), info->mAbbreviation.size());
}

// ---- Layouts and configurations -------------------------------------------------------------------

UTF16String AudioChannelLayoutDescription(const AudioChannelLayout& inLayout) {
    const std::size_t n = inLayout.size();
    // Without labeling there are no names worth listing, so the text is chosen from the channel
    // count alone, with one channel having its own wording.
    if (!HasChannelLabeling(inLayout)) {
        if (n == 1) return Localize(kMonoKey);
        return kivcore::ZString(kNChannelsKey, CountText(n));
    }
    // Order counts here: L R is stereo, but R L goes on to the two-channel template and is listed
    // channel by channel.
    if (n == 2 && EqualsInOrder(inLayout, kStereo)) return Localize(kStereoKey);

    const char* key = nullptr;
    // The named layouts are tested before the general templates, since 6 and 8 also satisfy the
    // count test further down. The 5.1 test accepts any channel order, the DTV one only the
    // catalogue's order.
    if (n == 6 && HasSameChannels(inLayout, kBroadcast51)) {
        key = k51Key;
    } else if (n == 8 && EqualsInOrder(inLayout, kSmpteDtv)) {
        key = kSmpteDtvKey;
    } else if (n <= kCountTemplateKeys.size()) {
        // The array starts at a count of one, so three channels use index 2. The index needs n to
        // be at least 1.
        key = kCountTemplateKeys[n - 1];
    } else {
        key = kNineOrMoreKey;
    }

    // Up to eight abbreviations in layout order; nine or more channels give their count first and
    // name the first seven.
    std::array<UTF16String, 10> fields;
    std::size_t first = 0;
    std::size_t named = n;
    // With 12 channels, field 0 is "12" and fields 1 to 7 hold the first seven abbreviations. With
    // 6 channels, fields 0 to 5 hold the abbreviations and no count is stored.
    if (n > kCountTemplateKeys.size()) {
        fields[0] = CountText(n);
        first = 1;
        named = 7;
    }
    for (std::size_t i = 0; i < named; ++i) fields[first + i] = AudioChannelLabelAbbreviations(inLayout[i].mChannelLabel);
    // The argument list is fixed at ten whatever the template uses. At most eight fields are ever
    // filled, so the rest are passed as empty strings.
    return kivcore::ZString(key, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
                            fields[7], fields[8], fields[9]);
}

UTF16String AudioChannelLayoutDescriptionUnlocalized(const AudioChannelLayout& inLayout) {
    // A first pass adds up the exact length, so the text is allocated at most once. The extra 1
    // per channel is its comma: abbreviations L and R give 4, for "L,R,".
    std::size_t length = 0;
    for (const AudioChannelDescription& channel : inLayout) {
        const detail::AudioChannelLabelInfo* info = detail::FindAudioChannelLabelInfo(channel.mChannelLabel);
        length += (info != nullptr ? info->mAbbreviation.size() : 0) + 1;
    }
    UTF16String text;
    text.reserve(length);
    for (const AudioChannelDescription& channel : inLayout) {
        if (const detail::AudioChannelLabelInfo* info = detail::FindAudioChannelLabelInfo(channel.mChannelLabel)) {
            for (const char c : info->mAbbreviation) text.push_back(static_cast<char16_t>(c));
        }
        // The comma follows every channel, the last one included, and is written even for a label
        // that is not in the table. The number of commas therefore equals the number of channels.
        text.push_back(u',');
    }
    return text;
}

UTF16String AudioChannelConfigurationDescription(const AudioChannelConfiguration& inConfiguration) {
    const std::size_t m = inConfiguration.size();
    // Has to precede the branches below, which read the first stream.
    if (m == 0) return Localize(kNoStreamsKey);
    if (m == 1) return AudioChannelLayoutDescription(inConfiguration[0]);
    // Looks for the first pair of neighbours that differ; finding none means all streams are
    // equal. Layout equality includes channel order, so L R beside R L does not match.
    const bool allMatch = std::adjacent_find(inConfiguration.begin(), inConfiguration.end(),
                                             [](const AudioChannelLayout& inPrevious, const AudioChannelLayout& inNext) {
                                                 return inPrevious != inNext;
                                             }) == inConfiguration.end();
    // Tested before the two-stream case, so two equal streams are described once with a count of 2
    // and the two-stream text is left for streams that differ.
    if (allMatch) {
        const UTF16String count = CountText(m);
        const UTF16String stream = AudioChannelLayoutDescription(inConfiguration[0]);
        return kivcore::ZString(kMatchingStreamsKey, count, stream);
    }
    if (m == 2) {
        const UTF16String firstStream = AudioChannelLayoutDescription(inConfiguration[0]);
        const UTF16String secondStream = AudioChannelLayoutDescription(inConfiguration[1]);
        return kivcore::ZString(kTwoStreamsKey, firstStream, secondStream);
    }
    // Three or more streams that are not all equal are only counted, not described one by one.
    return kivcore::ZString(kAudioStreamsKey, CountText(m));
}

// ---- UTF-8 forms -----------------------------------------------------------------------------------

std::string AudioChannelLabelDescriptionUTF8(AudioChannelLabel inLabel, bool inMnemonic) {
    // Each UTF-8 form converts the finished UTF-16 text, so key choice, channel order and the
    // handling of unknown values are decided in one place.
    return detail::ToUTF8(AudioChannelLabelDescription(inLabel, inMnemonic));
}

std::string AudioChannelLabelAbbreviationsUTF8(AudioChannelLabel inLabel) {
    return detail::ToUTF8(AudioChannelLabelAbbreviations(inLabel));
}

std::string AudioChannelLabelAbbreviationsUnlocalizedUTF8(AudioChannelLabel inLabel) {
    return detail::ToUTF8(AudioChannelLabelAbbreviationsUnlocalized(inLabel));
}

std::string AudioChannelLayoutDescriptionUTF8(const AudioChannelLayout& inLayout) {
    return detail::ToUTF8(AudioChannelLayoutDescription(inLayout));
}

std::string AudioChannelLayoutDescriptionUnlocalizedUTF8(const AudioChannelLayout& inLayout) {
    return detail::ToUTF8(AudioChannelLayoutDescriptionUnlocalized(inLayout));
}

std::string AudioChannelConfigurationDescriptionUTF8(const AudioChannelConfiguration& inConfiguration) {
    return detail::ToUTF8(AudioChannelConfigurationDescription(inConfiguration));
}

}  // namespace kivmediatypes
