// kivmt formats, kivmt cost, kivmt nearest, kivmt par.
#include "Commands.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <sstream>

namespace kivmt {
namespace {

using kivmediatypes::PixelAspectRatio;
using kivmediatypes::PixelFormat;
using kivmediatypes::PixelFormatProperties;

// The fields of a property word, as "YUV 8u, 601 video, alpha 1, sampling 0, fixed 0".
std::string DecodeProperties(const PixelFormatProperties& p) {
    // Indexed directly by mDepth, so the table needs an entry for each value the field can hold.
    // The last two entries keep a depth without a common name printable.
    static const char* const kDepths[8] = {"8", "10", "15", "16", "24", "32", "depth 6", "depth 7"};
    std::string text;
    // A concrete format gets no prefix. The others are marked first, since the fields that follow
    // do not describe a definite format for them.
    if (p.mValidity != kivmediatypes::kPixelFormatValidity_Concrete) {
        text = p.mValidity == kivmediatypes::kPixelFormatValidity_Any       ? "any, "
               : p.mValidity == kivmediatypes::kPixelFormatValidity_Invalid ? "invalid, "
                                                                            : "validity 3, ";
    }
    text += p.mIsYUV != 0 ? "YUV " : "RGB ";
    text += kDepths[p.mDepth];
    // Completes the depth written just before: "8" becomes "8u", and "32" of a float format
    // becomes "32f".
    text += p.mIsFloat != 0 ? "f" : "u";
    text += p.mIs709 != 0 ? ", 709" : ", 601";
    text += p.mIsVideoRange != 0 ? " video" : " full";
    text += p.mAlpha != kivmediatypes::kPixelFormatAlpha_None ? ", alpha " + std::to_string(p.mAlpha) : ", no alpha";
    text += ", sampling " + std::to_string(p.mSampling);
    if (p.mIsReversed != 0) text += ", reversed";
    if (p.mIsLinear != 0) text += ", linear";
    text += ", fixed " + std::to_string(p.mFixedFormat);
    // Written only when bits are set there, so ordinary formats keep a short text and unexpected
    // bits still show.
    if (p.mReserved != 0) text += ", reserved " + Hex(p.mReserved, 3);
    return text;
}

// --quality, high when it is not given.
kivmediatypes::RenderQuality QualityOption(const Args& inArgs) {
    const auto text = inArgs.Option("quality");
    return text ? ParseQuality(*text) : kivmediatypes::kRenderQuality_High;
}

// Reads --width or falls back to the caller's default, which is 1920 for formats and 720 for par.
// Zero and negative widths pass through to the library calls.
int ParseWidth(const Args& inArgs, int inDefault) {
    const auto text = inArgs.Option("width");
    if (!text) return inDefault;
    const std::int64_t value = ParseInt64(*text, "a width in pixels");
    // Checked in 64 bits before the cast, because a value such as 4294967296 would otherwise
    // change silently when narrowed to int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw UsageError("width " + *text + " is out of range for an int");
    }
    return static_cast<int>(value);
}

}  // namespace

int RunFormats(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "no positional arguments, e.g. kivmt formats --width 1920");
    const int width = ParseWidth(inArgs, 1920);
    const bool json = inArgs.Flag("json");
    std::vector<Record> records;
    int index = 1;
    // The library's formats lie between two pointers, the second one past the last. Numbering
    // starts at 1 and follows that order, and the table below walks the same range, so "#" and
    // "index" agree for a format.
    for (const PixelFormat* f = kivmediatypes::AllPixelFormatsBegin(); f != kivmediatypes::AllPixelFormatsEnd(); ++f) {
        Record record;
        record.Number("index", std::int64_t{index++})
            .Text("name", WritePixelFormat(*f))
            .Text("description", kivmediatypes::PixelFormatDescriptionUTF8(*f))
            .Text("fourcc", FourCCText(f->mFourCC))
            .Text("value", Hex(f->mFourCC, 8))
            .Text("properties", Hex(f->mProperties.GetWord(), 5))
            .Text("decoded", DecodeProperties(f->mProperties))
            .Number("row-bytes", std::to_string(kivmediatypes::UncompressedPixelFormatRowBytes(*f, width)));
        records.push_back(std::move(record));
    }
    // The records are written here as one JSON array instead of going through Emit, which the
    // other commands call with a single record.
    if (json) {
        std::cout << "[\n";
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::string line = records[i].Format(true);
            // Takes off the last character of the formatted record so that the comma can follow on
            // the same line. This depends on Format ending its text with a line break; without
            // one, the closing brace would be lost.
            line.pop_back();
            // The last record gets no comma, as JSON does not allow one before the closing
            // bracket.
            std::cout << "  " << line << (i + 1 < records.size() ? ",\n" : "\n");
        }
        std::cout << "]\n";
        return 0;
    }
    // Aligned columns, the decoded fields last.
    std::vector<std::vector<std::string>> rows = {
        {"#", "name", "description", "fourcc", "value", "properties", "row-bytes@" + std::to_string(width), "decoded"}};
    int number = 1;
    for (const PixelFormat* f = kivmediatypes::AllPixelFormatsBegin(); f != kivmediatypes::AllPixelFormatsEnd(); ++f) {
        rows.push_back({std::to_string(number++), WritePixelFormat(*f), kivmediatypes::PixelFormatDescriptionUTF8(*f),
                        FourCCText(f->mFourCC), Hex(f->mFourCC, 8),
                        Hex(f->mProperties.GetWord(), 5),
                        std::to_string(kivmediatypes::UncompressedPixelFormatRowBytes(*f, width)),
                        DecodeProperties(f->mProperties)});
    }
    // Sized by the header row, so a data row must not have more cells than the header. A new
    // column has to be added in both places, at the same position.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Pads to the widest cell plus a gap of two: a 4-character cell in a column 6 wide
            // gets 6 - 4 + 2 = 4 spaces. The subtraction cannot go below zero because the width is
            // the maximum over all rows. The last column is left unpadded to avoid trailing
            // spaces.
            if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        std::cout << line << '\n';
    }
    return 0;
}

// The order of the arguments matters: the first is the format converted from, the second the one
// converted to. Both are echoed in the record as the library writes them, which shows how the
// typed text was understood.
int RunCost(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two formats, e.g. kivmt cost uyvy BGRA_4444_8u --quality low");
    const PixelFormat from = ParsePixelFormat(inArgs.Positional()[0]);
    const PixelFormat to = ParsePixelFormat(inArgs.Positional()[1]);
    const kivmediatypes::RenderQuality quality = QualityOption(inArgs);
    // Works on the property words alone, so the FourCC values have no part in the cost. 10000
    // stands for an impossible conversion, which is why "possible" is true only below it.
    const int cost = kivmediatypes::PixelConversionCost(from.mProperties, to.mProperties, quality);
    Record record;
    record.Text("from", WritePixelFormat(from))
        .Text("from-description", kivmediatypes::PixelFormatDescriptionUTF8(from))
        .Text("to", WritePixelFormat(to))
        .Text("to-description", kivmediatypes::PixelFormatDescriptionUTF8(to))
        .Number("quality", std::int64_t{quality})
        .Text("quality-description", kivmediatypes::RenderQualityDescriptionUTF8(quality))
        .Number("cost", std::int64_t{cost})
        .Bool("possible", cost < 10000);
    Emit(inArgs, record);
    return 0;
}

int RunNearest(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "only options, e.g. kivmt nearest --sources uyvy,bgra --targets vuya,BGra");
    const auto sources = inArgs.Option("sources");
    const auto targets = inArgs.Option("targets");
    // Both lists are required and are checked together before either is dereferenced.
    if (!sources || !targets) throw UsageError("expected --sources and --targets, e.g. --sources uyvy,bgra --targets vuya");
    const kivmediatypes::PixelFormatVector sourceList = ParsePixelFormatList(*sources);
    const kivmediatypes::PixelFormatVector targetList = ParsePixelFormatList(*targets);
    const auto preferredText = inArgs.Option("preferred");
    // Without --preferred the invalid format stands in for "no preference", since the selection
    // call needs a value in that place.
    const PixelFormat preferred = preferredText ? ParsePixelFormat(*preferredText) : kivmediatypes::kPixelFormat_Invalid;
    const kivmediatypes::RenderQuality quality = QualityOption(inArgs);
    const PixelFormat result = kivmediatypes::SelectNearestPixelFormat(sourceList, preferred, targetList, quality,
                                                                       inArgs.Flag("allow-preferred"));
    Record record;
    // The result is described in full whatever it is, and the command returns 0 even if the
    // selection yields a format marked invalid; "decoded" then starts with that word.
    record.Text("result", WritePixelFormat(result))
        .Text("description", kivmediatypes::PixelFormatDescriptionUTF8(result))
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
    // Computed for display only. The square width below is worked out from the ratio as typed, so
    // a legacy ratio does not silently turn into its corrected form.
    const PixelAspectRatio corrected = kivmediatypes::CorrectLegacyPixelAspectRatio(ratio);
    // The height is passed as 0 because only the x of the result is used.
    const kivcore::geom::PointT<int> square =
        kivmediatypes::AdjustPixelAspectDimensionToSquarePixelDimension(kivcore::geom::PointT<int>(width, 0), ratio);
    Record record;
    record.Text("ratio", RatioPair(ratio))
        .Number("value", ratio.ToDouble())
        .Text("text", ratio.GetDisplayStringUTF8())
        .Text("description", kivmediatypes::PixelAspectRatioDescriptionUTF8(ratio))
        .Bool("legacy", kivmediatypes::IsLegacyPixelAspectRatio(ratio))
        .Text("corrected", RatioPair(corrected))
        .Number("width", std::int64_t{width})
        .Number("square-width", std::int64_t{square.x});
    Emit(inArgs, record);
    return 0;
}

const char* CostUsage() {
    // Kept in a static string so that the returned pointer stays valid after the call. The quality
    // range and names come from the shared lists, and Wrap fits them to the line width.
    static const std::string usage =
        "usage: kivmt cost <from> <to> [--quality Q] [--json]\n"
        "  Formats: the FourCC text (bgra; any case where only one format has it), the name\n" +
        Wrap("  (BGRA_4444_8u), the FourCC value (0x61726762), any or invalid. Q: ",
             QualityRange() + " or " + Joined(QualityNames(), ", ") +
                 " (default high; medium and above count as high). 10000 means impossible.",
             2) +
        "  Both formats and the quality are also shown by their descriptions.\n"
        "examples:\n"
        "  kivmt cost uyvy vuya\n"
        "  kivmt cost BGRA_4444_32f bgra --quality low\n";
    return usage.c_str();
}

const char* ParUsage() {
    // Static for the same reason as in CostUsage. The default of 720 in the text repeats the one
    // passed to ParseWidth in RunPar, so the two have to change together.
    static const std::string usage =
        "usage: kivmt par <n/d|name> [--width W] [--json]\n" +
        Wrap("  Names: ", Joined(RatioNames(), ", ") + ". W is the width converted to square pixels (default 720).", 2) +
        "examples:\n"
        "  kivmt par 10/11\n"
        "  kivmt par 648/720 --width 720\n"
        "  kivmt par dvpalwide --json\n";
    return usage.c_str();
}

}  // namespace kivmt
