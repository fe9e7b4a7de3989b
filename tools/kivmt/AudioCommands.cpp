// kivmt layouts, kivmt mix, kivmt remap.
#include "Commands.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {
namespace {

using namespace kivmediatypes;

// Runs the verbs that list layouts, describe one, or relate two by a matrix or a channel mapping.
// Each checks its positional count first, and those that take layouts turn the words into
// AudioChannelLayout values, let the library compute, and then choose an output form. JSON and
// batch results are built as a Record and handed to Emit, while plain matrices and mappings are
// printed as aligned tables. Mix and remap read layouts with ParseLayout alone; layout and downmix
// go through ReadAnyLayout, which tries further vocabularies. Matrix rows and mapping entries
// stand for destination channels throughout, and columns or values for source channels.
std::string Coefficient(double inValue, bool inJson) {
    char buffer[32];
    // 17 significant digits let a JSON reader restore the same double; tables and batch lines get
    // 6, so 0.70710678 prints as 0.707107. The longest "%.17g" result is 24 characters and fits
    // the buffer.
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
    // The comparison guards an unsigned subtraction: a text wider than inWidth comes back
    // unchanged instead of asking for a huge run of spaces. Widths are counted in bytes.
    return inText + std::string(inWidth > inText.size() ? inWidth - inText.size() : 0, ' ');
}

// "index:label", the name of one channel of a layout in tables.
std::string ChannelName(const AudioChannelLayout& inLayout, std::size_t inIndex) {
    // inIndex must be below the layout's size, as it is used unchecked.
    return std::to_string(inIndex) + ":" + Abbreviation(inLayout[inIndex].mChannelLabel);
}

// "L R (CreateStereoChannelLayout): Stereo": the labels, the catalogue name, the description.
std::string LayoutLine(const AudioChannelLayout& inLayout, const std::string& inName) {
    std::string text = inLayout.empty() ? "(no channels)" : Join(inLayout, " ");
    if (!inName.empty()) text += " (" + inName + ")";
    return text + ": " + AudioChannelLayoutDescriptionUTF8(inLayout);
}

std::string JsonDescription(const AudioChannelLayout& inLayout) {
    return JsonString(AudioChannelLayoutDescriptionUTF8(inLayout));
}

// The source and destination fields of a mix or remap record: JSON lists of abbreviations, or in a
// batch line the abbreviations joined by ",".
Record LayoutsRecord(const Args& inArgs, const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination) {
    Record record;
    if (inArgs.Json()) {
        // The lists are already JSON text, so they are added with Number rather than with Text
        // like the plain strings below.
        record.Number("source", JsonLabels(inSource)).Number("destination", JsonLabels(inDestination));
    } else {
        record.Text("source", Join(inSource, ",")).Text("destination", Join(inDestination, ","));
    }
    record.Text("source-description", AudioChannelLayoutDescriptionUTF8(inSource))
        .Text("destination-description", AudioChannelLayoutDescriptionUTF8(inDestination));
    return record;
}

// A JSON list of rows, or for a batch line the rows joined by ";", each its coefficients joined by ",".
std::string MatrixText(const ChannelConversionMatrix& inMatrix, bool inJson) {
    std::string out = inJson ? "[" : "";
    // Separators go before each item but the first. A 2 by 2 identity matrix gives "[[1, 0], [0,
    // 1]]" in JSON and "1,0;0,1" in a batch line; a matrix without rows gives "[]" or an empty
    // string.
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
    // A mapping of 0, 2, 1 gives "[0, 2, 1]" in JSON and "0,2,1" in a batch line.
    for (std::size_t j = 0; j < inMapping.size(); ++j) out += (j != 0 ? (inJson ? ", " : ",") : "") + std::to_string(inMapping[j]);
    return inJson ? "[" + out + "]" : out;
}

// The matrix as a table: rows are destination channels, columns source channels.
void PrintMatrix(const AudioChannelLayout& source, const std::string& sourceName, const AudioChannelLayout& destination,
                 const std::string& destinationName, const ChannelConversionMatrix& matrix) {
    // destination j = Σ m[j][i] · source i.
    std::cout << "from  " << LayoutLine(source, sourceName) << "\n"
              << "to    " << LayoutLine(destination, destinationName) << "\n";
    // Widths are measured over all names and coefficients before anything is padded. One cellWidth
    // serves every column, so a single long coefficient widens them all.
    std::size_t headWidth = 2, cellWidth = 1;
    for (std::size_t j = 0; j < destination.size(); ++j) headWidth = std::max(headWidth, ChannelName(destination, j).size());
    for (std::size_t i = 0; i < source.size(); ++i) cellWidth = std::max(cellWidth, ChannelName(source, i).size());
    for (const auto& row : matrix) {
        for (const double c : row) cellWidth = std::max(cellWidth, Coefficient(c, false).size());
    }
    const auto printLine = [](std::string inLine) {
        // Drops the padding after the last cell. For a line of spaces only, such as the header of
        // a source without channels, find_last_not_of gives npos, npos + 1 wraps to 0 and the
        // whole line is erased.
        inLine.erase(inLine.find_last_not_of(' ') + 1);
        std::cout << inLine << '\n';
    };
    // The blank first cell is as wide as the row names, which puts the source names above their
    // coefficients.
    std::string header = Padded("", headWidth);
    for (std::size_t i = 0; i < source.size(); ++i) header += "  " + Padded(ChannelName(source, i), cellWidth);
    std::cout << '\n';
    printLine(header);
    // Row j is named after destination channel j, so the matrix must not have more rows than the
    // destination has channels.
    for (std::size_t j = 0; j < matrix.size(); ++j) {
        std::string line = Padded(ChannelName(destination, j), headWidth);
        for (const double c : matrix[j]) line += "  " + Padded(Coefficient(c, false), cellWidth);
        printLine(line);
    }
}

}  // namespace

int RunLayouts(const Args& inArgs) {
    inArgs.ExpectPositional(0, 0, "no arguments, e.g. kivmt layouts");
    if (inArgs.Flag("json")) {
        std::cout << "[";
        // Lets the comma be written before each entry but the first, so none trails the last one,
        // which JSON forbids.
        bool first = true;
        for (const AudioChannelLayoutName& entry : AudioChannelLayoutNames()) {
            const AudioChannelLayout layout = entry.mCreate();
            std::cout << (first ? "\n" : ",\n") << "  {\"name\": " << JsonString(entry.mName)
                      << ", \"channels\": " << layout.size() << ", \"labels\": " << JsonLabels(layout)
                      << ", \"description\": " << JsonDescription(layout) << "}";
            first = false;
        }
        std::cout << "\n]\n";
        return 0;
    }
    // A first pass over the catalogue finds the column widths; the second prints. Both must join
    // the labels with the same "," or the columns would shift.
    std::size_t width = 0, labelsWidth = 0;
    for (const AudioChannelLayoutName& entry : AudioChannelLayoutNames()) {
        width = std::max(width, entry.mName.size());
        labelsWidth = std::max(labelsWidth, Join(entry.mCreate(), ",").size());
    }
    for (const AudioChannelLayoutName& entry : AudioChannelLayoutNames()) {
        const AudioChannelLayout layout = entry.mCreate();
        std::string count = std::to_string(layout.size());
        // Right-aligns the count in two columns: 6 becomes " 6" and 22 stays "22". std::min keeps
        // the subtraction from wrapping below zero for a longer count.
        std::cout << Padded(std::string(entry.mName), width + 2) << std::string(2 - std::min<std::size_t>(2, count.size()), ' ') << count
                  << "  " << Padded(Join(layout, ","), labelsWidth + 2) << AudioChannelLayoutDescriptionUTF8(layout)
                  << '\n';
    }
    return 0;
}

int RunMix(const Args& inArgs) {
    // Has to come before Positional() is indexed below, since it is what proves that two values
    // exist.
    inArgs.ExpectPositional(2, 2, "two layouts, e.g. kivmt mix stereo L,R,C,LFE,Ls,Rs");
    std::string sourceName, destinationName;
    // sourceName receives the catalogue name and is empty when the layout was given as labels;
    // LayoutLine then leaves out the parentheses.
    const AudioChannelLayout source = ParseLayout(inArgs.Positional()[0], sourceName);
    const AudioChannelLayout destination = ParseLayout(inArgs.Positional()[1], destinationName);
    ChannelConversionMatrix matrix;
    ComputeChannelConversionMatrix(source, destination, matrix);
    // A batch run takes this path even without --json, because the table spans several lines and a
    // batch result must be one.
    if (inArgs.Json() || inArgs.Batch()) {
        Emit(inArgs, LayoutsRecord(inArgs, source, destination).Number("matrix", MatrixText(matrix, inArgs.Json())));
        return 0;
    }

    PrintMatrix(source, sourceName, destination, destinationName, matrix);
    return 0;
}

int RunRemap(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two layouts, e.g. kivmt remap broadcast51 legacy51");
    std::string sourceName, destinationName;
    const AudioChannelLayout source = ParseLayout(inArgs.Positional()[0], sourceName);
    const AudioChannelLayout destination = ParseLayout(inArgs.Positional()[1], destinationName);
    ChannelIndexList mapping;
    // The result is kept because it decides both the output and the exit status: 0 with a mapping,
    // 1 without. Status 1 is thus a valid answer of "no", apart from the 2 of a refused argument.
    const bool mapped = RemapChannelOrdering(source, destination, mapping);

    if (inArgs.Json() || inArgs.Batch()) {
        Record record = LayoutsRecord(inArgs, source, destination);
        record.Bool("mapped", mapped);
        // JSON has a mapping only when there is one; a batch line keeps the field, empty.
        if (mapped || !inArgs.Json()) record.Number("mapping", MappingText(mapping, inArgs.Json()));
        Emit(inArgs, record);
        return mapped ? 0 : 1;
    }

    std::cout << "from    " << LayoutLine(source, sourceName) << "\n"
              << "to      " << LayoutLine(destination, destinationName) << "\n"
              << "mapped  " << (mapped ? "true" : "false") << "\n";
    if (!mapped) {
        // The library call gives only a bool, so the reason is worked out here. Different channel
        // counts are tested first; with equal counts the cause left is a destination channel that
        // found no partner.
        std::cout << (source.size() != destination.size()
                          ? "the layouts have different channel counts (" + std::to_string(source.size()) + " and " +
                                std::to_string(destination.size()) + ")\n"
                          : std::string("some destination channel has no source channel with its label "
                                        "(discrete channels pair up by rank)\n"));
        return 1;
    }
    // destination j takes source mapping[j]
    std::size_t width = 0;
    // Only destination names are measured, as the source name ends its line and needs no padding.
    for (std::size_t j = 0; j < destination.size(); ++j) width = std::max(width, ChannelName(destination, j).size());
    for (std::size_t j = 0; j < mapping.size(); ++j) {
        // Reached only when mapped is true, so mapping[j] can be used as an index into source. A
        // value of 2 at j = 0 means that destination channel 0 takes source channel 2.
        std::cout << Padded(ChannelName(destination, j), width) << "  <-  " << ChannelName(source, static_cast<std::size_t>(mapping[j])) << '\n';
    }
    return 0;
}

const char* MixUsage() {
    // The string is static so that the pointer from c_str() stays valid after the return. It is
    // built on the first call, because the list of valid labels comes from ValidAbbreviations() at
    // run time.
    static const std::string usage =
        "usage: kivmt mix <from> <to> [--json]\n"
        "  Prints the matrix that mixes the <from> layout into the <to> layout: one row per destination\n"
        "  channel, one column per source channel. A layout is a catalogue name (see kivmt layouts; the\n"
        "  factory name or its short form such as stereo, broadcast51, 7_1itu, smptedigitalcinema6) or\n" +
        Wrap("  labels joined by commas, case-sensitive: ", ValidAbbreviations() + " (quote \"*\" in a shell).", 2) +
        "  Both layouts are shown with their descriptions.\n"
        "  An unknown name or label exits with status 2. In batch mode each result is one line: the two\n"
        "  layouts and the matrix, rows joined by \";\", coefficients by \",\".\n"
        "examples:\n"
        "  kivmt mix stereo broadcast51\n"
        "  kivmt mix L,R,C,LFE,Ls,Rs L,R\n"
        "  kivmt mix W,X,Y,Z stereo --json\n"
        "  kivmt mix stereo Ls,Rs,Lfe\n"
        "  printf 'L,R\\nLt,Rt\\n' | kivmt mix - C,Ls,Rs\n";
    return usage.c_str();
}

}  // namespace kivmt

// ---------------------------------------------------------------------------------------------------
// kivmt layout, kivmt downmix: layouts in other tools' words.

namespace kivmt {
namespace {

using namespace kivmediatypes;

// A layout read from a user's words, and what it was read as.
struct ReadLayout {
    AudioChannelLayout layout;
    std::string readAs;            // "named order 7.1.4-dolby", "catalogue CreateStereoChannelLayout", …
    // -1 means that no ambisonic order was read. Only the FFmpeg branch of ReadAnyLayout sets it,
    // and RunLayout passes it on to the FFmpeg description.
    std::int32_t ambisonicOrder = -1;
};

// A named order or bed, a catalogue name or labels joined by commas, else FFmpeg's words (a WAV mask is
// FFmpeg's mask of the same bits). With inFFmpeg only FFmpeg's words.
ReadLayout ReadAnyLayout(const std::string& inText, bool inFFmpeg) {
    ReadLayout read;
    if (!inFFmpeg) {
        // The order of the attempts settles words known to more than one vocabulary: a named order
        // wins over a catalogue name or labels, and FFmpeg's reading comes last. With inFFmpeg
        // both earlier attempts are skipped, so such a word gets FFmpeg's meaning.
        if (FindAudioLayoutByName(inText, read.layout)) {
            read.readAs = "named order " + std::string(FindAudioLayoutName(read.layout)->mName);
            // A lookup by layout yields one name, though several names may share the same
            // channels. This loop reports the name the user typed, compared without regard to case
            // but shown in the table's spelling.
            for (const AudioLayoutName& name : AudioLayoutNames()) {
                if (Lower(name.mName) == Lower(inText)) read.readAs = "named order " + std::string(name.mName);
            }
            return read;
        }
        // ParseLayout signals foreign words by throwing, so a UsageError here means "try the next
        // vocabulary" and its message is dropped. Other exceptions still leave the function.
        try {
            std::string name;
            read.layout = ParseLayout(inText, name);
            read.readAs = name.empty() ? "labels" : "catalogue " + name;
            return read;
        } catch (const UsageError&) {
            // not the library's words: FFmpeg's
        }
    }
    const AudioLayoutParseResult parsed = ParseFFmpegChannelLayout(inText);
    if (!parsed) {
        // This one message answers for all the vocabularies, since the earlier failures were
        // swallowed. PointAt gets the offset and length of the part of inText that FFmpeg's parser
        // stopped at.
        throw PointedError(std::string(AudioLayoutErrorName(parsed.mError)) + " in '" + inText +
                               "': expected FFmpeg's words (5.1(side), FL+FR+LFE, 0x3f, ambisonic 1), a named order "
                               "(kivmt layout --help), a catalogue name (kivmt layouts) or labels joined by commas",
                           PointAt(inText, parsed.mOffset, parsed.mLength));
    }
    // Checked on the parsed count, before the layout is built, so a short text with a huge count
    // can't ask for a huge layout. 4096 channels pass and 4097 are refused.
    if (parsed.mChannelCount > 4096) throw UsageError("more than 4096 channels in '" + inText + "'");
    read.layout = AudioLayoutParseResultToLayout(parsed);
    read.ambisonicOrder = parsed.mAmbisonicOrder;
    read.readAs = "FFmpeg";
    return read;
}

// The plain form joins with spaces, unlike the commas of LayoutsRecord; the JSON form is the same
// list that JsonLabels makes.
std::string LabelsText(const AudioChannelLayout& inLayout, bool inJson) {
    if (!inJson) return Join(inLayout, " ");
    std::string out = "[";
    for (std::size_t i = 0; i < inLayout.size(); ++i) {
        if (i != 0) out += ", ";
        out += JsonString(Abbreviation(inLayout[i].mChannelLabel));
    }
    return out + "]";
}

std::string Hex(std::uint32_t inValue) {
    char buffer[16];
    // 63 gives "0x3f", without leading zeros. The longest result, "0x" and eight digits, fits the
    // buffer with its terminator.
    std::snprintf(buffer, sizeof buffer, "0x%x", inValue);
    return buffer;
}

}  // namespace

int RunLayout(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one layout, e.g. kivmt layout '5.1(side)'");
    const std::string& text = inArgs.Positional()[0];
    const ReadLayout read = ReadAnyLayout(text, inArgs.Flag("ffmpeg"));
    std::uint32_t mask = 0;
    // An empty layout counts as having no mask whatever the conversion returns, so its field is
    // empty rather than "0x0". The mask is read only when hasMask is true.
    const bool hasMask = ChannelLayoutToWaveMask(read.layout, mask) && !read.layout.empty();
    // Null when the channels match no named order; the name field is then an empty string.
    const AudioLayoutName* name = FindAudioLayoutName(read.layout);
    Record record;
    record.Text("layout", text).Text("read-as", read.readAs);
    // JSON has the labels as a list; text and batch lines as words.
    if (inArgs.Json()) record.Number("labels", LabelsText(read.layout, true));
    else record.Text("labels", LabelsText(read.layout, false));
    // Values that don't exist are added as empty strings, so every record has the same fields in
    // the same order.
    record.Number("channels", static_cast<std::int64_t>(read.layout.size()))
        .Text("ffmpeg", FFmpegChannelLayoutDescription(read.layout, read.ambisonicOrder))
        .Text("wav-mask", hasMask ? Hex(mask) : "")
        .Text("bs2051", std::string(BS2051SystemOfLayout(read.layout)))
        .Text("name", name != nullptr ? std::string(name->mName) : "")
        .Text("description", AudioChannelLayoutDescriptionUTF8(read.layout));
    // There is no table form for this verb, so plain text goes through Emit too.
    Emit(inArgs, record);
    return 0;
}

int RunDownmix(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two layouts, e.g. kivmt downmix 5.1 stereo");
    const bool ffmpeg = inArgs.Flag("ffmpeg");
    // The --ffmpeg flag governs both layouts; one can't be read in FFmpeg's words only and the
    // other in any words.
    const ReadLayout source = ReadAnyLayout(inArgs.Positional()[0], ffmpeg);
    const ReadLayout destination = ReadAnyLayout(inArgs.Positional()[1], ffmpeg);
    DownmixOptions options;
    options.mNormalize = inArgs.Flag("normalize");
    // Without --lfe the level keeps the default of DownmixOptions. ParseDouble refuses text that
    // isn't a finite number, before any matrix is computed.
    if (const auto lfe = inArgs.Option("lfe")) options.mLFELevel = ParseDouble(*lfe, "--lfe");
    ChannelConversionMatrix matrix;
    // Normalizing and the LFE level are part of the options, so the matrix comes back final and is
    // printed without further scaling here.
    ComputeDownmixMatrix(source.layout, destination.layout, options, matrix);
    if (inArgs.Json() || inArgs.Batch()) {
        Emit(inArgs, LayoutsRecord(inArgs, source.layout, destination.layout).Number("matrix", MatrixText(matrix, inArgs.Json())));
        return 0;
    }
    // readAs stands where RunMix passes a catalogue name, so the heading shows in parentheses how
    // each text was understood, for example "(named order 7.1.4-dolby)" or "(labels)".
    PrintMatrix(source.layout, source.readAs, destination.layout, destination.readAs, matrix);
    return 0;
}

const char* LayoutUsage() {
    // The lambda runs once, on the first call, and the static string keeps the returned pointer
    // valid. The names come from AudioLayoutNames(), so a new entry in that table shows up in the
    // help without an edit here.
    static const std::string usage = [] {
        std::string names;
        for (const AudioLayoutName& name : AudioLayoutNames()) {
            if (!names.empty()) names += ' ';
            names.append(name.mName);
        }
        return "usage: kivmt layout <layout> [--ffmpeg] [--json]\n"
               "  Reads a layout in any tool's words and prints its labels, channel count, FFmpeg description\n"
               "  (as av_channel_layout_describe writes it; empty when a label has no FFmpeg channel), WAV\n"
               "  channel mask (empty when the channels are not in mask order), ITU-R BS.2051 system, the named\n"
               "  order it is, and its description. A layout is a named order or bed, a catalogue name or\n"
               "  labels joined by commas (as for kivmt mix), else FFmpeg's words: a name (5.1, 5.1(side), 7.1,\n"
               "  22.2, and 5.1.2, 7.1.4, 9.1.6 as newer FFmpeg reads them), FL+FR+LFE, '6 channels', 6c, a\n"
               "  mask (0x3f, which is also the WAV mask), 'ambisonic 1+stereo'. --ffmpeg reads FFmpeg's words\n"
               "  only (mono is FFmpeg's FC, not the catalogue's discrete channel). A refusal shows the reason\n"
               "  and the place, and exits with status 2.\n" +
               Wrap("  named orders and beds: ", names, 4) +
               "examples:\n"
               "  kivmt layout '5.1(side)'\n"
               "  kivmt layout 7.1.4-dolby --json\n"
               "  kivmt layout 0x60f\n"
               "  kivmt layout 'FL+FR+SDL'\n"
               "  printf 'stereo\\nambisonic 1\\n' | kivmt layout -\n";
    }();
    return usage.c_str();
}

const char* DownmixUsage() {
    // Static for the same reason as in MixUsage, though this text is fixed and needs nothing from
    // the library's tables. A new option of RunDownmix has to be added here by hand.
    static const std::string usage =
        "usage: kivmt downmix <from> <to> [--lfe LEVEL] [--normalize] [--ffmpeg] [--json]\n"
        "  Prints the ITU-R BS.775 downmix matrix from <from> to <to>: the centre and the surrounds join\n"
        "  the front pair at -3 dB (0.7071), LFE is dropped unless --lfe gives its level, and side, rear,\n"
        "  wide and height channels fold into what the destination has. --normalize scales the matrix so\n"
        "  that no output can clip. Layouts as for kivmt layout. kivmt mix keeps the placement rule, which\n"
        "  drops the centre and surrounds of 5.1 in stereo. Rows and batch lines as for kivmt mix.\n"
        "examples:\n"
        "  kivmt downmix broadcast51 stereo\n"
        "  kivmt downmix 7.1.4 5.1 --json\n"
        "  kivmt downmix 5.1 mono --ffmpeg --lfe 0.5 --normalize\n"
        "  printf '5.1.2\\n7.1.4\\n' | kivmt downmix - stereo\n";
    return usage.c_str();
}

}  // namespace kivmt
