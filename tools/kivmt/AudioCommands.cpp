// kivmt layouts, kivmt mix, kivmt remap.
#include "Commands.h"

#include "../../src/AudioChannelLabelTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {
namespace {

using namespace kivmediatypes;

struct CatalogueEntry {
    const char* name;
    AudioChannelLayout (*create)();
};

#define KIVMT_CATALOGUE_ENTRY(inName, inLabels) {#inName, &inName},
const CatalogueEntry kCatalogue[] = {KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(KIVMT_CATALOGUE_ENTRY)};
#undef KIVMT_CATALOGUE_ENTRY

std::string Abbreviation(AudioChannelLabel inLabel) {
    const detail::AudioChannelLabelInfo* info = detail::FindAudioChannelLabelInfo(inLabel);
    return info ? std::string(info->mAbbreviation) : std::to_string(static_cast<std::int32_t>(inLabel));
}

std::string Join(const AudioChannelLayout& inLayout, std::string_view inSeparator) {
    std::string out;
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) out += inSeparator;
        out += Abbreviation(inLayout[i].mChannelLabel);
    }
    return out;
}

std::string Lower(std::string_view inText) {
    std::string out(inText);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The factory name without "Create", the "ChannelLayout" (or "Layout", "Channel") ending and
// underscores at either end: "Stereo", "Broadcast51", "7_1Itu", "SMPTEDigitalCinema6", "L_R_C".
std::string ShortName(std::string_view inName) {
    std::string_view name = inName.substr(6);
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

std::string ValidAbbreviations() {
    std::string out;
    for (const detail::AudioChannelLabelInfo& info : detail::kAudioChannelLabelTable) {
        if (!out.empty()) out += ' ';
        out += info.mAbbreviation;
    }
    return out;
}

const CatalogueEntry* FindFactory(std::string_view inText) {
    for (const CatalogueEntry& entry : kCatalogue) {
        if (inText == entry.name) return &entry;
    }
    const std::string lower = Lower(inText);
    for (const CatalogueEntry& entry : kCatalogue) {
        if (lower == Lower(ShortName(entry.name))) return &entry;
    }
    return nullptr;
}

// A catalogue name (the factory name or its short form, any case), or abbreviations joined by
// commas, case-sensitive ("L,R,C,LFE,Ls,Rs"; "*" is a discrete channel).
AudioChannelLayout ParseLayout(std::string_view inText, std::string& outName) {
    std::vector<std::string_view> words;
    for (std::size_t pos = 0;;) {
        const std::size_t comma = inText.find(',', pos);
        words.push_back(inText.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    if (words.size() == 1) {
        if (const CatalogueEntry* entry = FindFactory(inText)) {
            outName = entry->name;
            return entry->create();
        }
    }
    AudioChannelLayout layout;
    for (const std::string_view word : words) {
        const int row = detail::AudioChannelLabelRowOfAbbreviation(word);
        if (row >= 0) {
            layout.push_back({detail::kAudioChannelLabelTable[static_cast<std::size_t>(row)].mLabel});
            continue;
        }
        std::string hint;
        for (const detail::AudioChannelLabelInfo& info : detail::kAudioChannelLabelTable) {
            if (Lower(info.mAbbreviation) == Lower(word)) hint = " (labels are case-sensitive: did you mean '" + std::string(info.mAbbreviation) + "'?)";
        }
        if (words.size() == 1) {
            throw UsageError("unknown layout '" + std::string(inText) + "'" + hint +
                             ": expected a catalogue name (see kivmt layouts) or labels joined by commas from: " +
                             ValidAbbreviations());
        }
        throw UsageError("unknown channel label '" + std::string(word) + "' in '" + std::string(inText) + "'" + hint +
                         "; the labels are: " + ValidAbbreviations());
    }
    return layout;
}

std::string Coefficient(double inValue, bool inJson) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, inJson ? "%.17g" : "%.6g", inValue);
    return buffer;
}

std::string JsonLabels(const AudioChannelLayout& inLayout) {
    std::string out = "[";
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) out += ", ";
        out += JsonString(Abbreviation(inLayout[i].mChannelLabel));
    }
    return out + "]";
}

std::string Padded(const std::string& inText, std::size_t inWidth) {
    return inText + std::string(inWidth > inText.size() ? inWidth - inText.size() : 0, ' ');
}

// "index:label", the name of one channel of a layout in tables.
std::string ChannelName(const AudioChannelLayout& inLayout, std::size_t inIndex) {
    return std::to_string(inIndex) + ":" + Abbreviation(inLayout[inIndex].mChannelLabel);
}

std::string Description(const AudioChannelLayout& inLayout, const std::string& inName) {
    std::string text = inLayout.empty() ? "(no channels)" : Join(inLayout, " ");
    return inName.empty() ? text : text + " (" + inName + ")";
}

// The source and destination fields of a mix or remap record: JSON lists of abbreviations, or in a
// batch line the abbreviations joined by ",".
Record LayoutsRecord(const Args& inArgs, const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination) {
    Record record;
    if (inArgs.Json()) {
        record.Number("source", JsonLabels(inSource)).Number("destination", JsonLabels(inDestination));
    } else {
        record.Text("source", Join(inSource, ",")).Text("destination", Join(inDestination, ","));
    }
    return record;
}

// A JSON list of rows, or for a batch line the rows joined by ";", each its coefficients joined by ",".
std::string MatrixText(const ChannelConversionMatrix& inMatrix, bool inJson) {
    std::string out = inJson ? "[" : "";
    for (std::size_t j = 0; j < inMatrix.size(); ++j) {
        if (j != 0) out += inJson ? ", " : ";";
        if (inJson) out += "[";
        for (std::size_t i = 0; i < inMatrix[j].size(); ++i) {
            if (i != 0) out += inJson ? ", " : ",";
            out += Coefficient(inMatrix[j][i], inJson);
        }
        if (inJson) out += "]";
    }
    return inJson ? out + "]" : out;
}

// A JSON list of source indices, or for a batch line the indices joined by ",".
std::string MappingText(const ChannelIndexList& inMapping, bool inJson) {
    std::string out;
    for (std::size_t j = 0; j < inMapping.size(); ++j) out += (j != 0 ? (inJson ? ", " : ",") : "") + std::to_string(inMapping[j]);
    return inJson ? "[" + out + "]" : out;
}

}  // namespace

int RunLayouts(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "no arguments, e.g. kivmt layouts");
    if (inArgs.Flag("json")) {
        std::cout << "[";
        bool first = true;
        for (const CatalogueEntry& entry : kCatalogue) {
            const AudioChannelLayout layout = entry.create();
            std::cout << (first ? "\n" : ",\n") << "  {\"name\": " << JsonString(entry.name)
                      << ", \"channels\": " << layout.size() << ", \"labels\": " << JsonLabels(layout) << "}";
            first = false;
        }
        std::cout << "\n]\n";
        return 0;
    }
    std::size_t width = 0;
    for (const CatalogueEntry& entry : kCatalogue) width = std::max(width, std::string_view(entry.name).size());
    for (const CatalogueEntry& entry : kCatalogue) {
        const AudioChannelLayout layout = entry.create();
        std::string count = std::to_string(layout.size());
        std::cout << Padded(entry.name, width + 2) << std::string(2 - std::min<std::size_t>(2, count.size()), ' ') << count
                  << "  " << Join(layout, ",") << '\n';
    }
    return 0;
}

int RunMix(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two layouts, e.g. kivmt mix stereo L,R,C,LFE,Ls,Rs");
    std::string sourceName, destinationName;
    const AudioChannelLayout source = ParseLayout(inArgs.Positional()[0], sourceName);
    const AudioChannelLayout destination = ParseLayout(inArgs.Positional()[1], destinationName);
    ChannelConversionMatrix matrix;
    ComputeChannelConversionMatrix(source, destination, matrix);
    if (inArgs.Json() || inArgs.Batch()) {
        Emit(inArgs, LayoutsRecord(inArgs, source, destination).Number("matrix", MatrixText(matrix, inArgs.Json())));
        return 0;
    }

    // Rows are destination channels, columns source channels: destination j = Σ m[j][i] · source i.
    std::cout << "from  " << Description(source, sourceName) << "\n"
              << "to    " << Description(destination, destinationName) << "\n";
    std::size_t headWidth = 2, cellWidth = 1;
    for (std::size_t j = 0; j < destination.size(); ++j) headWidth = std::max(headWidth, ChannelName(destination, j).size());
    for (std::size_t i = 0; i < source.size(); ++i) cellWidth = std::max(cellWidth, ChannelName(source, i).size());
    for (const auto& row : matrix) {
        for (const double c : row) cellWidth = std::max(cellWidth, Coefficient(c, false).size());
    }
    const auto printLine = [](std::string inLine) {
        inLine.erase(inLine.find_last_not_of(' ') + 1);
        std::cout << inLine << '\n';
    };
    std::string header = Padded("", headWidth);
    for (std::size_t i = 0; i < source.size(); ++i) header += "  " + Padded(ChannelName(source, i), cellWidth);
    std::cout << '\n';
    printLine(header);
    for (std::size_t j = 0; j < matrix.size(); ++j) {
        std::string line = Padded(ChannelName(destination, j), headWidth);
        for (const double c : matrix[j]) line += "  " + Padded(Coefficient(c, false), cellWidth);
        printLine(line);
    }
    return 0;
}

int RunRemap(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two layouts, e.g. kivmt remap broadcast51 legacy51");
    std::string sourceName, destinationName;
    const AudioChannelLayout source = ParseLayout(inArgs.Positional()[0], sourceName);
    const AudioChannelLayout destination = ParseLayout(inArgs.Positional()[1], destinationName);
    ChannelIndexList mapping;
    const bool mapped = RemapChannelOrdering(source, destination, mapping);

    if (inArgs.Json() || inArgs.Batch()) {
        Record record = LayoutsRecord(inArgs, source, destination);
        record.Bool("mapped", mapped);
        // JSON has a mapping only when there is one; a batch line keeps the field, empty.
        if (mapped || !inArgs.Json()) record.Number("mapping", MappingText(mapping, inArgs.Json()));
        Emit(inArgs, record);
        return mapped ? 0 : 1;
    }

    std::cout << "from    " << Description(source, sourceName) << "\n"
              << "to      " << Description(destination, destinationName) << "\n"
              << "mapped  " << (mapped ? "true" : "false") << "\n";
    if (!mapped) {
        std::cout << (source.size() != destination.size()
                          ? "the layouts have different channel counts (" + std::to_string(source.size()) + " and " +
                                std::to_string(destination.size()) + ")\n"
                          : std::string("some destination channel has no source channel with its label "
                                        "(discrete channels pair up by rank)\n"));
        return 1;
    }
    // destination j takes source mapping[j]
    std::size_t width = 0;
    for (std::size_t j = 0; j < destination.size(); ++j) width = std::max(width, ChannelName(destination, j).size());
    for (std::size_t j = 0; j < mapping.size(); ++j) {
        std::cout << Padded(ChannelName(destination, j), width) << "  <-  " << ChannelName(source, static_cast<std::size_t>(mapping[j])) << '\n';
    }
    return 0;
}

}  // namespace kivmt
