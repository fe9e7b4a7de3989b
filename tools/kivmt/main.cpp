// kivmt: the command-line face of kivmediatypes. It parses arguments and prints; the media logic is
// the library's.
#include "Commands.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivmt {
namespace {

const Verb kVerbs[] = {
    {"time", "a time in ticks: seconds, text, frame alignment",
     "usage: kivmt time <ticks> [--rate R] [--json]\n"
     "  Prints the seconds and the text of a tick count (254016000000 ticks per second); with --rate,\n"
     "  its frame number and its frame-aligned times at that rate.\n"
     "examples:\n"
     "  kivmt time 381024000000\n"
     "  kivmt time 5080320000 --rate 25\n",
     {"json"}, RunTime},
    {"rate", "a frame or sample rate: ticks per frame, frames per second, text, description",
     RateUsage(),
     {"json"}, RunRate},
    {"formats", "the 74 known pixel formats: description, FourCC, properties, bytes per row",
     "usage: kivmt formats [--width W] [--json]\n"
     "  Lists every known pixel format with its name, description, FourCC text and value, property\n"
     "  word, decoded fields and the bytes of one row W pixels wide (default 1920).\n"
     "examples:\n"
     "  kivmt formats\n"
     "  kivmt formats --width 721 --json\n",
     {"json"}, RunFormats},
    {"cost", "the cost of converting one pixel format into another",
     CostUsage(),
     {"json"}, RunCost},
    {"nearest", "the format to use between a producer's and a consumer's formats",
     "usage: kivmt nearest --sources F,F,... --targets F,F,... [--preferred F] [--allow-preferred]\n"
     "                     [--quality Q] [--json]\n"
     "  Picks the preferred format (with --allow-preferred, when the targets take it), else the first\n"
     "  target the sources share, else the cheapest conversion. Formats as for kivmt cost; an empty\n"
     "  list is allowed (--targets '').\n"
     "examples:\n"
     "  kivmt nearest --sources bgra --targets vuya,BGra --quality low\n"
     "  kivmt nearest --sources uyvy,bgra --targets any\n",
     {"json", "allow-preferred"}, RunNearest},
    {"par", "a pixel aspect ratio: value, text, description, legacy correction, square-pixel width",
     ParUsage(),
     {"json"}, RunPar},
    {"timecode", "timecode text in any display mode: format ticks, seconds or frames, or parse text",
     TimecodeUsage(),
     {"json", "no-hours", "trim", "sign", "offset", "strict", "duration", "colon-in-drop-frame"}, RunTimecode},
    {"calc", "a timecode calculator: timecodes, frames and seconds added, subtracted, scaled",
     CalcUsage(),
     {"json"}, RunCalc},
    {"range", "two ranges of timecodes: their relation, intersection, hull and frames",
     RangeUsage(),
     {"json"}, RunRange},
    {"smpte", "the SMPTE timecode word: LTC frame bytes and the 32-bit word with user bits, both ways",
     SmpteUsage(),
     {"json", "color-frame", "clock"}, RunSmpte},
    {"ltc", "LTC audio: write a WAV file of timecode, or read the timecode of one",
     LtcUsage(),
     {"json", "color-frame", "clock"}, RunLtc},
    {"layouts", "the channel layout catalogue: factory, channel count, labels, description",
     "usage: kivmt layouts [--json]\n"
     "  Lists every catalogue layout: its factory name, its channel count, its labels (\"*\" is a\n"
     "  discrete channel) and its description.\n"
     "examples:\n"
     "  kivmt layouts\n"
     "  kivmt layouts --json\n",
     {"json"}, RunLayouts},
    {"mix", "the conversion matrix from one channel layout to another",
     MixUsage(),
     {"json"}, RunMix},
    {"layout", "a layout in any tool's words: labels, FFmpeg description, WAV mask, BS.2051 system",
     LayoutUsage(),
     {"json", "ffmpeg"}, RunLayout},
    {"downmix", "the ITU-R BS.775 downmix matrix from one layout to another (centre, surrounds -3 dB)",
     DownmixUsage(),
     {"json", "ffmpeg", "normalize"}, RunDownmix},
    {"remap", "the channel order mapping from one layout to another",
     "usage: kivmt remap <from> <to> [--json]\n"
     "  Prints, for every channel of <to>, the channel of <from> with the same label (discrete channels\n"
     "  pair up by rank). Layouts as for kivmt mix. Exit status 1 when no complete mapping exists\n"
     "  (different channel counts, or a destination label missing from the source). In batch mode each\n"
     "  result is one line: the two layouts, mapped, and the indices joined by \",\" (empty if none).\n"
     "examples:\n"
     "  kivmt remap broadcast51 legacy51\n"
     "  kivmt remap L,R,C C,L,R --json\n"
     "  printf 'L,R,C\\nC,R,L\\n' | kivmt remap - C,L,R\n"
     "  printf 'R,L\\nL,R,C\\n' | kivmt remap - C,L,R --json\n",
     {"json"}, RunRemap},
    {"describe", "the localized description of a value of any family",
     DescribeUsage(),
     {"json"}, RunDescribe},
    {"keys", "every localization key of the library, one a line",
     "usage: kivmt keys [--json]\n"
     "  Prints every key the descriptions and the messages of refused text hand to the host's\n"
     "  localizer, each once, one a line: the catalogue a host builds its translation files from. A\n"
     "  key is \"$$$/kivmediatypes/\", a path, \"=\" and the built-in English text; \"@0\" to \"@9\"\n"
     "  are placeholders. With --json, one JSON array of strings.\n"
     "examples:\n"
     "  kivmt keys | head -3\n"
     "  kivmt keys | grep -c AudioChannelLabelMnemonic\n",
     {"json"}, RunKeys},
};

void PrintHelp(std::ostream& out) {
    out << "kivmt: exact media time, timecode, pixel formats, audio layouts and their descriptions\n"
           "usage: kivmt <verb> [arguments] [--json]\n"
           "       kivmt <verb> --help, kivmt help <verb>\n"
           "       kivmt --version\n"
           "verbs:\n";
    for (const Verb& v : kVerbs) {
        out << "  " << v.name << std::string(12 - std::strlen(v.name), ' ') << v.summary << '\n';
    }
    out << "common options:\n"
           "  --json      one JSON object per result\n"
           "  -           in place of a value: read one value a line from standard input and write\n"
           "              one result a line (tab-separated fields, or JSON with --json); a refused line\n"
           "              gives an empty line, or with --json {\"error\": {\"reason\": ..., \"offset\": ...,\n"
           "              \"length\": ...}} (the refused bytes of the line, null when the refusal is not\n"
           "              about a place in it), and its reason on standard error; the error of a line\n"
           "              with several faults also lists each: \"problems\": [{\"reason\": ..., \"offset\":\n"
           "              ..., \"length\": ...}, ...], the first of them the error itself\n"
           "  An option given twice counts with its last value.\n"
           "exit status: 0 on success, 2 on a bad argument or malformed input (kivmt remap: 1 when\n"
           "             no mapping exists)\n";
}

}  // namespace
}  // namespace kivmt

namespace kivmt {
namespace {

// A refusal as batch mode reports it with --json: the printable reason and, when the refusal says
// which bytes of the line it refused, their place; a refusal of several faults of the line lists each
// (the first is the refusal itself).
struct Refusal {
    std::string reason;
    std::optional<std::pair<std::size_t, std::size_t>> place;
    std::vector<Refusal> problems;
};

std::string RefusalMembers(const Refusal& inRefusal) {
    const auto number = [&](bool inOffset) {
        if (!inRefusal.place) return std::string("null");
        return std::to_string(inOffset ? inRefusal.place->first : inRefusal.place->second);
    };
    return "\"reason\": " + JsonString(inRefusal.reason) + ", \"offset\": " + number(true) + ", \"length\": " + number(false);
}

std::string RefusalJson(const Refusal& inRefusal) {
    std::string json = "{\"error\": {" + RefusalMembers(inRefusal);
    if (!inRefusal.problems.empty()) {
        json += ", \"problems\": [";
        for (std::size_t i = 0; i < inRefusal.problems.size(); ++i) {
            json += (i != 0 ? ", {" : "{") + RefusalMembers(inRefusal.problems[i]) + "}";
        }
        json += "]";
    }
    return json + "}}\n";
}

// Runs inVerb once; a bad argument or malformed value prints one line on stderr and gives 2. The
// message quotes what was typed or read, so it is made printable first: a value can hold anything.
// inLiteral is the argument read from a line of input (batch mode), never taken for an option; a
// refusal that places itself in it is reported in outRefusal.
int RunOnce(const Verb& inVerb, const std::vector<std::string>& inOptions, std::vector<std::string> inArgs, bool inBatch,
            std::size_t inLiteral = static_cast<std::size_t>(-1), Refusal* outRefusal = nullptr) {
    const std::string literal = inLiteral < inArgs.size() ? inArgs[inLiteral] : std::string();
    // One fault: its line (and pointer) on stderr, and what batch mode reports of it.
    const auto report = [&](const std::exception& inError, const UsageError* inUsage, Refusal& outReport) {
        const std::string reason = PrintableMessage(inError.what());
        const auto* pointed = dynamic_cast<const PointedError*>(inUsage);
        std::cerr << "kivmt " << inVerb.name << ": " << reason << '\n' << (pointed ? pointed->Pointer() : "");
        outReport.reason = reason;
        if (inUsage && inUsage->Placed() && inUsage->Subject() == literal) {
            outReport.place.emplace(inUsage->Offset(), inUsage->Length());
        }
    };
    const auto refused = [&](const std::exception& inError, const UsageError* inUsage) {
        std::cout.flush();
        Refusal first;
        report(inError, inUsage, first);
        // Every further fault of the same text, each on its lines.
        if (const auto* several = dynamic_cast<const PointedErrors*>(inUsage)) {
            Refusal itself = first;
            first.problems.push_back(std::move(itself));
            for (const PointedError& more : several->More()) report(more, &more, first.problems.emplace_back());
        }
        if (outRefusal) *outRefusal = std::move(first);
        return 2;
    };
    try {
        Args args(std::move(inArgs), inVerb.flags, inOptions, inLiteral);
        args.SetBatch(inBatch);
        return inVerb.run(args);
    } catch (const UsageError& e) {
        return refused(e, &e);
    } catch (const std::exception& e) {
        return refused(e, nullptr);
    }
}

// Batch mode: the argument "-" stands for each line of standard input in turn. Every line gives one
// result line; a line that fails gives an empty line, or with --json an object with its error (so
// outputs stay aligned with inputs, and JSON readers read every line), a message on stderr, and exit
// status 2 at the end. A verb's own status for a result it printed (remap's 1
// for no mapping) is kept as the exit status unless a line failed.
int RunBatch(const Verb& inVerb, const std::vector<std::string>& inArgs, std::size_t inDash) {
    int status = 0;
    std::string line;
    const std::vector<std::string> options = OptionNamesOf(inVerb.usage);
    const bool json = std::find(inArgs.begin(), inArgs.end(), "--json") != inArgs.end();
    // Results are flushed when the next read may have to wait (the input buffer is empty), not after
    // every line: a column of values converts at full speed, and a host that writes one line and waits
    // for its answer still gets it at once.
    std::cin.tie(nullptr);
    for (;;) {
        if (std::cin.rdbuf()->in_avail() <= 0) std::cout.flush();
        if (!std::getline(std::cin, line)) break;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> args = inArgs;
        args[inDash] = line;
        Refusal refusal;
        const int result = RunOnce(inVerb, options, std::move(args), true, inDash, &refusal);
        if (result == 2) {
            std::cout << (json ? RefusalJson(refusal) : "\n");
            status = 2;
        } else if (result != 0 && status == 0) {
            status = result;
        }
    }
    return status;
}

}  // namespace
}  // namespace kivmt

// The tool itself, with its arguments as UTF-8 (the program's entry point, Entry.cpp, sees to that).
int kivmt::Main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        PrintHelp(std::cerr);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "kivmt " << KIVMT_VERSION << '\n';
        return 0;
    }
    const bool help = std::strcmp(argv[1], "help") == 0;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 || (help && argc == 2)) {
        PrintHelp(std::cout);
        return 0;
    }
    if (help) {
        // kivmt help <verb>: that verb's help.
        for (const Verb& verb : kVerbs) {
            if (argc == 3 && std::strcmp(argv[2], verb.name) == 0) {
                std::cout << verb.usage;
                return 0;
            }
        }
        std::cerr << "kivmt: " << PrintableMessage("no verb '" + std::string(argc > 2 ? argv[2] : "") +
                                                   "' to help with (try kivmt --help)") << '\n';
        return 2;
    }
    for (const Verb& verb : kVerbs) {
        if (std::strcmp(argv[1], verb.name) != 0) continue;
        std::vector<std::string> rest(argv + 2, argv + argc);
        for (const std::string& a : rest) {
            if (a == "--help" || a == "-h") {
                std::cout << verb.usage;
                return 0;
            }
        }
        kivmediatypes::Initialize();
        int status = 0;
        const auto dash = std::find(rest.begin(), rest.end(), "-");
        if (dash != rest.end()) {
            status = RunBatch(verb, rest, static_cast<std::size_t>(dash - rest.begin()));
        } else {
            status = RunOnce(verb, OptionNamesOf(verb.usage), std::move(rest), false);
        }
        kivmediatypes::Terminate();
        return status;
    }
    std::cerr << "kivmt: " << PrintableMessage("unknown verb '" + std::string(argv[1]) + "' (try kivmt --help)") << '\n';
    return 2;
}
