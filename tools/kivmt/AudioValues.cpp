// Audio values: channel labels by the library's abbreviations, and layouts by the library's catalogue
// or by labels.
#include "AudioValues.h"

#include "Output.h"

#include <charconv>

namespace kivmt {
namespace {

using kivmediatypes::AudioChannelLabel;
using kivmediatypes::AudioChannelLayout;
using kivmediatypes::AudioChannelLabelName;
using kivmediatypes::AudioChannelLayoutName;

// The factory name without "Create", the "ChannelLayout" (or "Layout", "Channel") ending and
// underscores at either end: "Stereo", "Broadcast51", "7_1Itu", "SMPTEDigitalCinema6", "L_R_C".
std::string ShortName(std::string_view inName) {
    // Drops the six characters of "Create" without looking at them. substr throws
    // std::out_of_range on a name shorter than six, so each catalogue name has to be at least that
    // long.
    std::string_view name = inName.substr(6);
    // The longest ending comes first because the loop stops at its first match.
    // "CreateStereoChannelLayout" becomes "Stereo"; were "Layout" tried first, "StereoChannel"
    // would be left. The strict size comparison keeps a name that consists of nothing but the
    // ending.
    for (const std::string_view suffix : {std::string_view("ChannelLayout"), std::string_view("Layout"), std::string_view("Channel")}) {
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            name.remove_suffix(suffix.size());
            break;
        }
    }
    while (!name.empty() && name.front() == '_') name.remove_prefix(1);
    while (!name.empty() && name.back() == '_') name.remove_suffix(1);
    return std::string(name);
}

// Searches the catalogue twice, so a full factory name anywhere in it wins over a short form that
// comes earlier. The full name has to match in case, the short form does not. Null means neither
// matched.
const AudioChannelLayoutName* FindFactory(std::string_view inText) {
    for (const AudioChannelLayoutName& entry : kivmediatypes::AudioChannelLayoutNames()) {
        if (inText == entry.mName) return &entry;
    }
    const std::string lower = Lower(inText);
    for (const AudioChannelLayoutName& entry : kivmediatypes::AudioChannelLayoutNames()) {
        if (lower == Lower(ShortName(entry.mName))) return &entry;
    }
    return nullptr;
}

// Compares exactly, so "ls" does not find "Ls". Null is no error yet: ParseLabel goes on to try a
// number, and ParseLayout builds its message.
const AudioChannelLabelName* FindLabelName(std::string_view inAbbreviation) {
    for (const AudioChannelLabelName& name : kivmediatypes::AudioChannelLabelNames()) {
        if (name.mAbbreviation == inAbbreviation) return &name;
    }
    return nullptr;
}

// The hint for a label that differs from a real one only in case.
std::string CaseHint(std::string_view inWord) {
    // Callers come here after the exact lookup has failed, so a match can differ in case only:
    // "ls" yields the hint for "Ls". With no match the result is empty, which lets callers append
    // it unconditionally.
    for (const AudioChannelLabelName& name : kivmediatypes::AudioChannelLabelNames()) {
        if (Lower(name.mAbbreviation) == Lower(inWord)) {
            return " (labels are case-sensitive: did you mean '" + std::string(name.mAbbreviation) + "'?)";
        }
    }
    return "";
}

}  // namespace

// A value outside the library's list becomes its decimal number, which ParseLabel reads back.
// ParseLayout looks words up by abbreviation only and takes no numbers.
std::string Abbreviation(AudioChannelLabel inLabel) {
    for (const AudioChannelLabelName& name : kivmediatypes::AudioChannelLabelNames()) {
        if (name.mLabel == inLabel) return std::string(name.mAbbreviation);
    }
    return std::to_string(static_cast<std::int32_t>(inLabel));
}

// An empty layout gives an empty string, and a single channel gives its abbreviation with no
// separator.
std::string Join(const AudioChannelLayout& inLayout, std::string_view inSeparator) {
    std::string out;
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) out += inSeparator;
        out += Abbreviation(inLayout[i].mChannelLabel);
    }
    return out;
}

std::vector<std::string> LabelAbbreviations() {
    std::vector<std::string> abbreviations;
    for (const AudioChannelLabelName& name : kivmediatypes::AudioChannelLabelNames()) abbreviations.emplace_back(name.mAbbreviation);
    return abbreviations;
}

std::string ValidAbbreviations() { return Joined(LabelAbbreviations(), " "); }

// Tries the abbreviation before the number, so a label whose abbreviation looked like a number
// would be taken by name.
AudioChannelLabel ParseLabel(std::string_view inText) {
    if (const AudioChannelLabelName* name = FindLabelName(inText)) return name->mLabel;
    std::int32_t value = 0;
    const auto result = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    // The end pointer must reach the end of the text, or "12x" would pass as 12. from_chars skips
    // no spaces and takes no plus sign, and it reports a value beyond 32 bits through ec. The
    // number is not checked against the label list.
    if (result.ec == std::errc() && result.ptr == inText.data() + inText.size() && !inText.empty()) {
        return static_cast<AudioChannelLabel>(value);
    }
    throw UsageError("unknown channel label '" + std::string(inText) + "'" + CaseHint(inText) +
                     "; expected an abbreviation (" + ValidAbbreviations() + ") or a label value");
}

// Splits the text at its commas, tries a lone word as a catalogue name, and otherwise looks up
// each word as a label. The first unknown word throws, so no partial layout is returned.
AudioChannelLayout ParseLayout(std::string_view inText, std::string& outName) {
    std::vector<std::string_view> words;
    // Yields at least one word, even for empty text, and keeps empty ones: "L,,R" gives "L", ""
    // and "R", and the empty word is then looked up like the others instead of being skipped.
    for (std::size_t pos = 0;;) {
        const std::size_t comma = inText.find(',', pos);
        words.push_back(inText.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    // The catalogue comes before the labels, so a lone word that names both is read as the
    // catalogue layout. Text with a comma never reaches the catalogue.
    if (words.size() == 1) {
        if (const AudioChannelLayoutName* entry = FindFactory(inText)) {
            outName = std::string(entry->mName);
            return entry->mCreate();
        }
    }
    AudioChannelLayout layout;
    for (const std::string_view word : words) {
        if (const AudioChannelLabelName* name = FindLabelName(word)) {
            layout.push_back({name->mLabel});
            continue;
        }
        // A lone word may have been meant as a layout or as a label, so this message offers both;
        // within a list only labels are possible.
        if (words.size() == 1) {
            throw UsageError("unknown layout '" + std::string(inText) + "'" + CaseHint(word) +
                             ": expected a catalogue name (see kivmt layouts) or labels joined by commas from: " +
                             ValidAbbreviations());
        }
        throw UsageError("unknown channel label '" + std::string(word) + "' in '" + std::string(inText) + "'" +
                         CaseHint(word) + "; the labels are: " + ValidAbbreviations());
    }
    return layout;
}

}  // namespace kivmt
