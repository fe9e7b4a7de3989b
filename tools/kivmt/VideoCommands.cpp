// kivmt formats, kivmt cost, kivmt nearest, kivmt par.
#include "Commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>

namespace kivmt {
namespace {

using kivmediatypes::PixelAspectRatio;
using kivmediatypes::PixelFormat;
using kivmediatypes::PixelFormatProperties;

struct KnownFormat {
    const char* name;  // the constant's suffix, BGRA_4444_8u
    const char* text;  // the FourCC's text, bgra
    PixelFormat format;
};

#define KIVMT_KNOWN_FORMAT(inSuffix, inFourCC, inText, inProperties) \
    {#inSuffix, inText, kivmediatypes::kPixelFormat_##inSuffix},
constexpr KnownFormat kKnownFormats[] = {KIVMT_KNOWN_PIXEL_FORMATS(KIVMT_KNOWN_FORMAT)};
#undef KIVMT_KNOWN_FORMAT

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Hex(std::uint32_t inValue, int inDigits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", inDigits, inValue);
    return buffer;
}

// The four characters of a FourCC, first character in the least significant byte; '.' for bytes
// that are not printable.
std::string FourCCText(std::uint32_t inFourCC) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(inFourCC >> (8 * i));
        text += std::isprint(c) ? static_cast<char>(c) : '.';
    }
    return text;
}

// The name kivmt prints for a format: the constant's suffix, "Any", "Invalid", or the FourCC's text.
std::string FormatName(const PixelFormat& inFormat) {
    for (const KnownFormat& k : kKnownFormats) {
        if (k.format == inFormat) return k.name;
    }
    if (inFormat == kivmediatypes::kPixelFormat_Any) return "Any";
    if (inFormat == kivmediatypes::kPixelFormat_Invalid) return "Invalid";
    return FourCCText(inFormat.mFourCC);
}

// The fields of a property word, as "YUV 8u, 601 video, alpha 1, sampling 0, fixed 0".
std::string DecodeProperties(const PixelFormatProperties& p) {
    static const char* const kDepths[8] = {"8", "10", "15", "16", "24", "32", "depth 6", "depth 7"};
    std::string text;
    if (p.mValidity != 1) text = p.mValidity == 2 ? "any, " : p.mValidity == 0 ? "invalid, " : "validity 3, ";
    text += p.mIsYUV != 0 ? "YUV " : "RGB ";
    text += kDepths[p.mDepth];
    text += p.mIsFloat != 0 ? "f" : "u";
    text += p.mIs709 != 0 ? ", 709" : ", 601";
    text += p.mIsVideoRange != 0 ? " video" : " full";
    text += p.mAlpha != 0 ? ", alpha " + std::to_string(p.mAlpha) : ", no alpha";
    text += ", sampling " + std::to_string(p.mSampling);
    if (p.mIsReversed != 0) text += ", reversed";
    if (p.mIsLinear != 0) text += ", linear";
    text += ", fixed " + std::to_string(p.mFixedFormat);
    if (p.mReserved != 0) text += ", reserved " + Hex(p.mReserved, 3);
    return text;
}

const char kFormatHint[] = "a FourCC such as bgra, a name such as BGRA_4444_8u, a value such as 0x61726762, "
                           "any or invalid; kivmt formats lists them";

// A format by name: the constant's suffix (any case, with or without kPixelFormat_), the FourCC's
// text (exact case first, then any case where only one format matches), a 0x value, any, invalid.
PixelFormat ParseFormat(std::string_view inText) {
    const std::string lower = Lower(inText);
    if (lower == "any") return kivmediatypes::kPixelFormat_Any;
    if (lower == "invalid" || inText == "badf") return kivmediatypes::kPixelFormat_Invalid;
    for (const KnownFormat& k : kKnownFormats) {
        if (inText == k.text) return k.format;
    }
    const std::string_view suffix =
        lower.rfind("kpixelformat_", 0) == 0 ? std::string_view(lower).substr(13) : std::string_view(lower);
    for (const KnownFormat& k : kKnownFormats) {
        if (suffix == Lower(k.name)) return k.format;
    }
    if (lower.size() > 2 && lower.compare(0, 2, "0x") == 0) {
        std::uint32_t value = 0;
        const char* begin = lower.data() + 2;
        const char* end = lower.data() + lower.size();
        const auto result = std::from_chars(begin, end, value, 16);
        if (result.ec != std::errc() || result.ptr != end) {
            throw UsageError("'" + std::string(inText) + "' is not a 32-bit hexadecimal FourCC");
        }
        if (value == kivmediatypes::kPixelFormatFourCC_Any) return kivmediatypes::kPixelFormat_Any;
        if (value == kivmediatypes::kPixelFormatFourCC_Invalid) return kivmediatypes::kPixelFormat_Invalid;
        for (const KnownFormat& k : kKnownFormats) {
            if (k.format.mFourCC == value) return k.format;
        }
        throw UsageError("unknown pixel format FourCC " + Hex(value, 8) + " ('" + FourCCText(value) +
                         "'); expected " + kFormatHint);
    }
    std::vector<const KnownFormat*> matches;
    for (const KnownFormat& k : kKnownFormats) {
        if (lower == Lower(k.text)) matches.push_back(&k);
    }
    if (matches.size() == 1) return matches.front()->format;
    if (matches.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            list += (i == 0 ? "" : i + 1 == matches.size() ? " or " : ", ");
            list += std::string(matches[i]->text) + " (" + matches[i]->name + ")";
        }
        throw UsageError("'" + std::string(inText) + "' could be " + list + ": give the FourCC in its exact case or the name");
    }
    throw UsageError("unknown pixel format '" + std::string(inText) + "'; expected " + kFormatHint);
}

// A comma-separated list of formats; an empty text is an empty list.
kivmediatypes::PixelFormatVector ParseFormatList(std::string_view inText) {
    kivmediatypes::PixelFormatVector list;
    std::size_t start = 0;
    while (start < inText.size()) {
        const std::size_t comma = std::min(inText.find(',', start), inText.size());
        const std::string_view item = inText.substr(start, comma - start);
        if (item.empty()) throw UsageError("empty format name in the list '" + std::string(inText) + "'");
        list.push_back(ParseFormat(item));
        start = comma + 1;
    }
    return list;
}

kivmediatypes::RenderQuality ParseQuality(const Args& inArgs) {
    const auto text = inArgs.Option("quality");
    if (!text) return kivmediatypes::kRenderQuality_High;
    struct Name { const char* name; kivmediatypes::RenderQuality quality; };
    constexpr Name kNames[] = {
        {"draft", kivmediatypes::kRenderQuality_Draft}, {"low", kivmediatypes::kRenderQuality_Low},
        {"medium", kivmediatypes::kRenderQuality_Medium}, {"high", kivmediatypes::kRenderQuality_High},
        {"max", kivmediatypes::kRenderQuality_Max},
    };
    const std::string lower = Lower(*text);
    for (const Name& n : kNames) {
        if (lower == n.name) return n.quality;
    }
    const std::int64_t value = ParseInt64(*text, "a render quality (1 to 5, or draft, low, medium, high, max)");
    if (value < 1 || value > 5) throw UsageError("render quality " + *text + " is outside 1 to 5");
    return static_cast<kivmediatypes::RenderQuality>(value);
}

int ParseWidth(const Args& inArgs, int inDefault) {
    const auto text = inArgs.Option("width");
    if (!text) return inDefault;
    const std::int64_t value = ParseInt64(*text, "a width in pixels");
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw UsageError("width " + *text + " is out of range for an int");
    }
    return static_cast<int>(value);
}

std::string RatioPair(const PixelAspectRatio& inRatio) {
    return std::to_string(inRatio.GetNumerator()) + "/" + std::to_string(inRatio.GetDenominator());
}

// "n/d" (or "n:d") with unsigned 32-bit terms, or a standard's name.
PixelAspectRatio ParseRatio(std::string_view inText) {
    struct Name { const char* name; PixelAspectRatio ratio; };
    const Name kNames[] = {
        {"square", kivmediatypes::kPixelAspectRatio_Square},     {"dvntsc", kivmediatypes::kPixelAspectRatio_DVNTSC},
        {"dvntscwide", kivmediatypes::kPixelAspectRatio_DVNTSCWide}, {"dvpal", kivmediatypes::kPixelAspectRatio_DVPAL},
        {"dvpalwide", kivmediatypes::kPixelAspectRatio_DVPALWide}, {"anamorphic", kivmediatypes::kPixelAspectRatio_Anamorphic},
        {"hdanamorphic1080", kivmediatypes::kPixelAspectRatio_HDAnamorphic1080},
        {"dvcprohd", kivmediatypes::kPixelAspectRatio_DVCProHD}, {"unknown", kivmediatypes::kPixelAspectRatio_Unknown},
        {"any", kivmediatypes::kPixelAspectRatio_Any},
    };
    const std::string lower = Lower(inText);
    for (const Name& n : kNames) {
        if (lower == n.name) return n.ratio;
    }
    const std::size_t slash = inText.find_first_of("/:");
    const auto term = [&](std::string_view inTerm) {
        unsigned int value = 0;
        const auto result = std::from_chars(inTerm.data(), inTerm.data() + inTerm.size(), value);
        if (result.ec != std::errc() || result.ptr != inTerm.data() + inTerm.size() || inTerm.empty()) {
            throw UsageError("'" + std::string(inText) +
                             "' is not a pixel aspect ratio (expected n/d with unsigned 32-bit terms, e.g. 10/11, "
                             "or a name such as square, dvntsc, dvpalwide)");
        }
        return value;
    };
    if (slash == std::string_view::npos) return PixelAspectRatio(term(inText), 1);
    return PixelAspectRatio(term(inText.substr(0, slash)), term(inText.substr(slash + 1)));
}

}  // namespace

int RunFormats(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "no positional arguments, e.g. kivmt formats --width 1920");
    const int width = ParseWidth(inArgs, 1920);
    const bool json = inArgs.Flag("json");
    std::vector<Record> records;
    int index = 1;
    for (const PixelFormat* f = kivmediatypes::AllPixelFormatsBegin(); f != kivmediatypes::AllPixelFormatsEnd(); ++f) {
        Record record;
        record.Number("index", std::int64_t{index++})
            .Text("name", FormatName(*f))
            .Text("fourcc", FourCCText(f->mFourCC))
            .Text("value", Hex(f->mFourCC, 8))
            .Text("properties", Hex(f->mProperties.GetWord(), 5))
            .Text("decoded", DecodeProperties(f->mProperties))
            .Number("row-bytes", std::to_string(kivmediatypes::UncompressedPixelFormatRowBytes(*f, width)));
        records.push_back(std::move(record));
    }
    if (json) {
        std::cout << "[\n";
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string line = records[i].Format(true);
            line.pop_back();
            std::cout << "  " << line << (i + 1 < records.size() ? ",\n" : "\n");
        }
        std::cout << "]\n";
        return 0;
    }
    // Aligned columns, the decoded fields last.
    std::vector<std::vector<std::string>> rows = {
        {"#", "name", "fourcc", "value", "properties", "row-bytes@" + std::to_string(width), "decoded"}};
    int number = 1;
    for (const PixelFormat* f = kivmediatypes::AllPixelFormatsBegin(); f != kivmediatypes::AllPixelFormatsEnd(); ++f) {
        rows.push_back({std::to_string(number++), FormatName(*f), FourCCText(f->mFourCC), Hex(f->mFourCC, 8),
                        Hex(f->mProperties.GetWord(), 5),
                        std::to_string(kivmediatypes::UncompressedPixelFormatRowBytes(*f, width)),
                        DecodeProperties(f->mProperties)});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        std::cout << line << '\n';
    }
    return 0;
}

int RunCost(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two formats, e.g. kivmt cost uyvy BGRA_4444_8u --quality low");
    const PixelFormat from = ParseFormat(inArgs.Positional()[0]);
    const PixelFormat to = ParseFormat(inArgs.Positional()[1]);
    const kivmediatypes::RenderQuality quality = ParseQuality(inArgs);
    const int cost = kivmediatypes::PixelConversionCost(from.mProperties, to.mProperties, quality);
    Record record;
    record.Text("from", FormatName(from))
        .Text("to", FormatName(to))
        .Number("quality", std::int64_t{quality})
        .Number("cost", std::int64_t{cost})
        .Bool("possible", cost < 10000);
    Emit(inArgs, record);
    return 0;
}

int RunNearest(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "only options, e.g. kivmt nearest --sources uyvy,bgra --targets vuya,BGra");
    const auto sources = inArgs.Option("sources");
    const auto targets = inArgs.Option("targets");
    if (!sources || !targets) throw UsageError("expected --sources and --targets, e.g. --sources uyvy,bgra --targets vuya");
    const kivmediatypes::PixelFormatVector sourceList = ParseFormatList(*sources);
    const kivmediatypes::PixelFormatVector targetList = ParseFormatList(*targets);
    const auto preferredText = inArgs.Option("preferred");
    const PixelFormat preferred = preferredText ? ParseFormat(*preferredText) : kivmediatypes::kPixelFormat_Invalid;
    const kivmediatypes::RenderQuality quality = ParseQuality(inArgs);
    const PixelFormat result = kivmediatypes::SelectNearestPixelFormat(sourceList, preferred, targetList, quality,
                                                                       inArgs.Flag("allow-preferred"));
    Record record;
    record.Text("result", FormatName(result))
        .Text("fourcc", FourCCText(result.mFourCC))
        .Text("value", Hex(result.mFourCC, 8))
        .Text("properties", Hex(result.mProperties.GetWord(), 5))
        .Text("decoded", DecodeProperties(result.mProperties));
    Emit(inArgs, record);
    return 0;
}

int RunPar(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one pixel aspect ratio, e.g. kivmt par 10/11 --width 720");
    const PixelAspectRatio ratio = ParseRatio(inArgs.Positional()[0]);
    const int width = ParseWidth(inArgs, 720);
    const PixelAspectRatio corrected = kivmediatypes::CorrectLegacyPixelAspectRatio(ratio);
    const kivcore::geom::PointT<int> square =
        kivmediatypes::AdjustPixelAspectDimensionToSquarePixelDimension(kivcore::geom::PointT<int>(width, 0), ratio);
    Record record;
    record.Text("ratio", RatioPair(ratio))
        .Number("value", ratio.ToDouble())
        .Text("text", ToUTF8(ratio.GetDisplayString()))
        .Bool("legacy", kivmediatypes::IsLegacyPixelAspectRatio(ratio))
        .Text("corrected", RatioPair(corrected))
        .Number("width", std::int64_t{width})
        .Number("square-width", std::int64_t{square.x});
    Emit(inArgs, record);
    return 0;
}

}  // namespace kivmt
