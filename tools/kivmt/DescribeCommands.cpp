// kivmt describe, kivmt keys.
#include "Commands.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

namespace kivmt {
namespace {

using namespace kivmediatypes;

// Narrows the result of ParseInt64, which does the actual reading; inWhat names the expected value
// in the refusal. ParseFieldType and ParseSize go through here because their targets are 32-bit.
std::int32_t ParseInt32(std::string_view inText, std::string_view inWhat) {
    const std::int64_t value = ParseInt64(inText, inWhat);
    // This test has to come before the cast: 2147483648 fits in 64 bits, but the cast would turn
    // it into -2147483648 with no error.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw UsageError("'" + std::string(inText) + "' is out of range for " + std::string(inWhat));
    }
    return static_cast<std::int32_t>(value);
}

// Reads a whole unsigned 32-bit word. It works apart from ParseInt32 because values from
// 0x80000000 up are legal here, as FourCCs and property words use all 32 bits.
std::uint32_t ParseWord(std::string_view inText, std::string_view inWhat) {
    std::uint32_t value = 0;
    // A bare "0x" is too short to count as hexadecimal; it is then read as decimal, stops at the
    // 'x' and is refused below.
    const bool hex = inText.size() > 2 && (inText.substr(0, 2) == "0x" || inText.substr(0, 2) == "0X");
    // from_chars does not accept a "0x" prefix even in base 16, so the prefix is cut off first.
    const std::string_view digits = hex ? inText.substr(2) : inText;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // from_chars stops quietly at the first character it can't use, so the end pointer must be
    // checked too: "12ab" would otherwise pass as 12. A minus sign is refused because the target
    // is unsigned, and a value above 0xFFFFFFFF comes back as an out-of-range error.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || digits.empty()) {
        throw UsageError("'" + std::string(inText) + "' is not " + std::string(inWhat) +
                         " (expected a 32-bit value, decimal or 0x hexadecimal)");
    }
    return value;
}

// Any FourCC: a 0x value, or four characters with the first in the least significant byte.
std::uint32_t ParseFourCC(std::string_view inText) {
    // "0x12" is also four characters long; the prefix test sends it on to be read as the number 18
    // rather than as text.
    if (inText.size() == 4 && inText.substr(0, 2) != "0x") {
        std::uint32_t value = 0;
        // Runs from the last character to the first, so the first ends up in the low byte: "_abc"
        // gives 0x6362615F, the order FourCCText prints back. The cast to unsigned char keeps
        // bytes from 0x80 up from being sign-extended over the bits already gathered.
        for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(inText[i]);
        return value;
    }
    return ParseWord(inText, "a FourCC (four characters such as _abc, or a 0x value)");
}

// Names are tried first, in any case; two of them, "progressive" and "none", give the same value.
// Other text is read as a number and cast without a check against the enumeration, so 7 gets
// through and is shown with an empty description, as the help text says.
FieldType ParseFieldType(std::string_view inText) {
    struct Name { const char* name; FieldType field; };
    constexpr Name kNames[] = {
        {"invalid", kFieldType_Invalid},   {"progressive", kFieldType_NoFields}, {"none", kFieldType_NoFields},
        {"upper", kFieldType_UpperFirst},  {"lower", kFieldType_LowerFirst},     {"unknown", kFieldType_UnknownDominance},
        {"any", kFieldType_Any},
    };
    const std::string lower = Lower(inText);
    for (const Name& n : kNames) {
        if (lower == n.name) return n.field;
    }
    return static_cast<FieldType>(
        ParseInt32(inText, "a field order (invalid, progressive, upper, lower, unknown, any, or -1 to 4)"));
}

// "1920x1080".
kivcore::geom::RectT<int> ParseSize(std::string_view inText) {
    // Splits at the first 'x' of either case, so "1920x1080" gives 1920 and 1080. Everything after
    // it belongs to the height, which means a second 'x' lands in the height's text.
    const std::size_t x = inText.find_first_of("xX");
    if (x == std::string_view::npos) throw UsageError("'" + std::string(inText) + "' is not a frame size (expected WxH, e.g. 1920x1080)");
    return kivcore::geom::RectT<int>(0, 0, ParseInt32(inText.substr(0, x), "a frame width"),
                                     ParseInt32(inText.substr(x + 1), "a frame height"));
}

// Appends its fields to the caller's record, in the order they will be printed. With --properties
// the format is built from its two raw words, so it need not be one the library knows; without it
// the value must be something ParsePixelFormat accepts.
void DescribeFormat(const Args& inArgs, std::string_view inValue, Record& ioRecord) {
    PixelFormat format{};
    if (const auto properties = inArgs.Option("properties")) {
        format = PixelFormat{ParseFourCC(inValue), PixelFormatProperties(ParseWord(*properties, "a property word"))};
    } else {
        format = ParsePixelFormat(inValue);
    }
    ioRecord.Text("format", WritePixelFormat(format))
        .Text("fourcc", FourCCText(format.mFourCC))
        .Text("value", Hex(format.mFourCC, 8))
        .Text("properties", Hex(format.mProperties.GetWord(), 5))
        .Text("description", PixelFormatDescriptionUTF8(format));
}

void DescribeLayout(std::string_view inValue, Record& ioRecord) {
    std::string name;
    const AudioChannelLayout layout = ParseLayout(inValue, name);
    // ParseLayout fills in the name only for a catalogue layout, so an empty name means the layout
    // was given as labels, and the labels are printed in its place.
    ioRecord.Text("layout", name.empty() ? Join(layout, ",") : name)
        .Number("channels", static_cast<std::int64_t>(layout.size()))
        .Text("description", AudioChannelLayoutDescriptionUTF8(layout))
        .Text("unlocalized", AudioChannelLayoutDescriptionUnlocalizedUTF8(layout));
}

}  // namespace

// The kind selects a parser; the parsed value then goes into one record, its numbers or names
// first and the library's description after. Parsing comes before any output, so a refused value
// leaves as an exception with nothing printed.
int RunDescribe(const Args& inArgs) {
    const auto& positional = inArgs.Positional();
    if (positional.empty()) {
        throw UsageError("expected a kind and a value, e.g. kivmt describe rate 29.97 (kinds: format, rate, par, size, "
                         "mode, field, quality, label, layout, config)");
    }
    const std::string kind = Lower(positional[0]);
    Record record;
    // Handled ahead of the argument count check below because it takes any number of layouts,
    // including none, which gives 0 streams and an empty list.
    if (kind == "config") {
        AudioChannelConfiguration configuration;
        std::string streams;
        for (std::size_t i = 1; i < positional.size(); ++i) {
            std::string name;
            configuration.push_back(ParseLayout(positional[i], name));
            // Labels within a stream are joined by commas, so a space separates the streams: the
            // arguments "L,R" and "C" give "L,R C". The catalogue name is dropped here, and each
            // stream is shown by its labels.
            if (i > 1) streams += ' ';
            streams += Join(configuration.back(), ",");
        }
        record.Number("streams", static_cast<std::int64_t>(configuration.size()))
            .Text("layouts", streams)
            .Text("description", AudioChannelConfigurationDescriptionUTF8(configuration));
        Emit(inArgs, record);
        return 0;
    }
    // Runs before the kind is known to be valid, so an unknown kind without a value is refused for
    // its argument count first.
    inArgs.ExpectPositional(2, 2, "a kind and one value, e.g. kivmt describe " + kind + " <value>");
    const std::string& value = positional[1];
    if (kind == "format") {
        DescribeFormat(inArgs, value, record);
    } else if (kind == "rate") {
        const FrameRate rate = ParseRate(value);
        record.Number("ticks-per-frame", rate.GetTicksPerFrame())
            .Text("text", RateText(rate))
            .Text("description", FrameRateDescriptionUTF8(rate));
    } else if (kind == "par") {
        const PixelAspectRatio ratio = ParseRatio(value);
        record.Text("ratio", RatioPair(ratio))
            .Text("text", ratio.GetDisplayStringUTF8())
            .Text("description", PixelAspectRatioDescriptionUTF8(ratio));
    } else if (kind == "size") {
        const kivcore::geom::RectT<int> size = ParseSize(value);
        const auto parText = inArgs.Option("par");
        // Without --par the description gets the unknown ratio, while the par field says "none";
        // that keeps it distinct from an explicit --par unknown, which prints that ratio's terms.
        const PixelAspectRatio ratio = parText ? ParseRatio(*parText) : kPixelAspectRatio_Unknown;
        // The conversion to std::int64_t picks the overload: a plain int converts equally well to
        // std::int64_t and double, so the call would be ambiguous.
        record.Number("width", std::int64_t{size.width})
            .Number("height", std::int64_t{size.height})
            .Text("par", parText ? RatioPair(ratio) : "none")
            .Text("description", VideoFrameSizeDescriptionUTF8(size, ratio));
    } else if (kind == "mode") {
        // Read as kivmt timecode --mode reads it: a display mode, or a timecode format.
        const TimecodeMode mode = ParseTimecodeMode(value);
        // isFormat tells which member of the result to use, format or display; each has its own
        // name and description functions.
        if (mode.isFormat) {
            record.Text("mode", std::string(GetTimecodeFormatName(mode.format)))
                .Text("description", TimecodeFormatDescriptionUTF8(mode.format));
        } else {
            record.Text("mode", ModeText(mode.display)).Text("description", TimeDisplayDescriptionUTF8(mode.display));
        }
    } else if (kind == "field") {
        const FieldType field = ParseFieldType(value);
        record.Number("field", std::int64_t{field}).Text("description", FieldTypeDescriptionUTF8(field));
    } else if (kind == "quality") {
        const RenderQuality quality = ParseQuality(value);
        record.Number("quality", std::int64_t{quality}).Text("description", RenderQualityDescriptionUTF8(quality));
    } else if (kind == "label") {
        const AudioChannelLabel label = ParseLabel(value);
        // The last two fields come from the same library function; its bool argument switches from
        // the description to the mnemonic.
        record.Number("label", std::int64_t{label})
            .Text("abbreviation", AudioChannelLabelAbbreviationsUTF8(label))
            .Text("unlocalized", AudioChannelLabelAbbreviationsUnlocalizedUTF8(label))
            .Text("description", AudioChannelLabelDescriptionUTF8(label, false))
            .Text("mnemonic", AudioChannelLabelDescriptionUTF8(label, true));
    } else if (kind == "layout") {
        DescribeLayout(value, record);
    } else {
        // Quotes the kind as the user typed it, not the lower-case copy used for matching.
        throw UsageError("unknown kind '" + positional[0] +
                         "' (expected format, rate, par, size, mode, field, quality, label, layout or config)");
    }
    Emit(inArgs, record);
    return 0;
}

// Writes straight to standard output instead of through a Record, since the result is a list
// rather than named fields: a JSON array with one key per line, or the bare keys.
int RunKeys(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "no arguments, e.g. kivmt keys");
    const std::span<const char* const> keys = AllLocalizationKeys();
    if (inArgs.Json()) {
        std::cout << "[";
        // The separator goes before each key, so no comma follows the last one, which JSON would
        // not allow.
        for (std::size_t i = 0; i < keys.size(); ++i) std::cout << (i == 0 ? "\n  " : ",\n  ") << JsonString(keys[i]);
        std::cout << "\n]\n";
        return 0;
    }
    for (const char* key : keys) std::cout << key << '\n';
    return 0;
}

// The text is put together at run time because the quality range and names come from the library.
// The static string is built on the first call and lives until the program ends, which keeps the
// returned pointer valid; a local string would leave it dangling. The 33 given to Wrap is the
// column where the descriptions in the list of kinds start, so it must change if that list is
// realigned.
const char* DescribeUsage() {
    static const std::string usage =
        "usage: kivmt describe <kind> <value> [options] [--json]\n"
        "  Prints a value's description (in the library's built-in English texts) beside its numbers.\n"
        "  Kinds:\n"
        "    format <F> [--properties P]  a pixel format as for kivmt cost; with --properties, any FourCC\n"
        "                                 (a 0x value, or four characters with the first in the low byte)\n"
        "                                 with the property word P (decimal or 0x)\n"
        "    rate <R>                     a frame or sample rate as for kivmt rate\n"
        "    par <n/d|name>               a pixel aspect ratio as for kivmt par\n"
        "    size <W>x<H> [--par R]       a frame size, with a pixel aspect ratio when --par is given\n"
        "    mode <M>                     a time display mode or a timecode format, as for kivmt timecode\n"
        "                                 --mode (100 is the 100 fps format, 24 the mode of value 100)\n"
        "    field <F>                    a field order: invalid, progressive, upper, lower, unknown, any,\n"
        "                                 or a value (-1 to 4)\n" +
        Wrap("    quality <Q>                  a render quality: ", QualityRange() + ", or " + Joined(QualityNames(), ", "), 33) +
        "    label <L>                    a channel label: an abbreviation (L, LFE, Vhl; quote \"*\") or a value\n"
        "    layout <L>                   a channel layout as for kivmt mix\n"
        "    config [<L> ...]             several streams, one layout each; none is a configuration\n"
        "                                 without streams\n"
        "  A value outside its enumeration (field 7, label 120, mode 999) has an empty description.\n"
        "examples:\n"
        "  kivmt describe format bgra\n"
        "  kivmt describe format _abc --properties 0x40080\n"
        "  kivmt describe rate 29.97\n"
        "  kivmt describe rate 48000\n"
        "  kivmt describe par 10/11\n"
        "  kivmt describe size 1920x1080 --par 1/1\n"
        "  kivmt describe mode drop\n"
        "  kivmt describe mode 11988drop\n"
        "  kivmt describe field upper\n"
        "  kivmt describe label LFE\n"
        "  kivmt describe layout L,R,C,LFE,Ls,Rs\n"
        "  kivmt describe layout L,C,R,LFE,Ls,Rs --json\n"
        "  kivmt describe config stereo stereo\n"
        "  kivmt describe config stereo mono\n"
        "  printf '23.976\\n25\\n44100\\n' | kivmt describe rate -\n";
    return usage.c_str();
}

}  // namespace kivmt
