// kivmt: the command-line face of kivmediatypes. It parses arguments and prints; the media logic is
// the library's.
#include "Commands.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>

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
     "usage: kivmt cost <from> <to> [--quality Q] [--json]\n"
     "  Formats: the FourCC text (bgra; any case where only one format has it), the name\n"
     "  (BGRA_4444_8u), the FourCC value (0x61726762), any or invalid. Q: 1 to 5 or draft, low,\n"
     "  medium, high, max (default high; medium and above count as high). 10000 means impossible.\n"
     "  Both formats and the quality are also shown by their descriptions.\n"
     "examples:\n"
     "  kivmt cost uyvy vuya\n"
     "  kivmt cost BGRA_4444_32f bgra --quality low\n",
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
     "usage: kivmt par <n/d|name> [--width W] [--json]\n"
     "  Names: square, dvntsc, dvntscwide, dvpal, dvpalwide, anamorphic, hdanamorphic1080, dvcprohd,\n"
     "  unknown, any. W is the width converted to square pixels (default 720).\n"
     "examples:\n"
     "  kivmt par 10/11\n"
     "  kivmt par 648/720 --width 720\n"
     "  kivmt par dvpalwide --json\n",
     {"json"}, RunPar},
    {"timecode", "timecode text in any display mode: format ticks, seconds or frames, or parse text",
     "usage: kivmt timecode [<text>] [--rate R] [--mode M] [--ticks N | --seconds S | --frames N]\n"
     "                      [--strict] [--duration] [--no-hours] [--trim] [--sign] [--offset] [--flags F] [--json]\n"
     "  Parses <text>, or formats the time given by --ticks, --seconds (decimal, exact) or --frames, and\n"
     "  prints the timecode, the mode and rate with their descriptions, ticks, seconds, the exact ratio\n"
     "  of seconds, the frame and the HMSF fields.\n"
     "  Malformed text exits with status 2.\n"
     "  --rate   the caller's rate (default 29.97, or the rate of a timecode format): 24, 23.976, 25,\n"
     "           29.97, 30, 48, 50, 59.94, 60, 48000, ...\n"
     "  --mode   24, 25, drop (2997drop), ndf (2997ndf), 30, 50, 5994drop, 5994ndf, 60, frames, 23976,\n"
     "           16mm, 35mm, 48, samples, ms, auto (999, the default), or a mode value (100-113, 200, 201);\n"
     "           the high-frame-rate timecode formats 47952, 72, 96, 100, 11988drop, 11988ndf, 120\n"
     "  --strict    read <text> exactly as the mode writes it: a refused text prints the reason and the\n"
     "              text with a ^ under the fault on standard error, and exits with status 2\n"
     "  --duration  a signed duration, hours not wrapped at 24 (-25:00:00:01); reads strictly\n"
     "  --no-hours, --trim, --sign, --offset   the timecode flags (or --flags 0-15: 1, 2, 4, 8)\n"
     "examples:\n"
     "  kivmt timecode --rate 29.97 --mode drop '01:00:00;00'\n"
     "  kivmt timecode --rate 25 --ticks 914457600000000\n"
     "  kivmt timecode --rate 24 --mode 35mm --frames 17\n"
     "  kivmt timecode --rate 48000 --mode samples --seconds 61.0001 --sign\n"
     "  kivmt timecode --strict --mode drop '00:01:00;00'\n"
     "  kivmt timecode --strict --rate 24 --mode 24 01:00:13:24\n"
     "  kivmt timecode --duration --rate 25 --mode 25 --frames -2250001\n"
     "  kivmt timecode --mode 11988drop --frames 7200\n",
     {"json", "no-hours", "trim", "sign", "offset", "strict", "duration"}, RunTimecode},
    {"layouts", "the channel layout catalogue: factory, channel count, labels, description",
     "usage: kivmt layouts [--json]\n"
     "  Lists every catalogue layout: its factory name, its channel count, its labels (\"*\" is a\n"
     "  discrete channel) and its description.\n"
     "examples:\n"
     "  kivmt layouts\n"
     "  kivmt layouts --json\n",
     {"json"}, RunLayouts},
    {"mix", "the conversion matrix from one channel layout to another",
     "usage: kivmt mix <from> <to> [--json]\n"
     "  Prints the matrix that mixes the <from> layout into the <to> layout: one row per destination\n"
     "  channel, one column per source channel. A layout is a catalogue name (see kivmt layouts; the\n"
     "  factory name or its short form such as stereo, broadcast51, 7_1itu, smptedigitalcinema6) or\n"
     "  labels joined by commas, case-sensitive: * L R C LFE Ls Rs Cs Lc Rc Lsd Rsd Ts Vhl Vhr Vhc Tbl\n"
     "  Tbr Tbc Lw Rw Tsl Tsr Rls Rrs LFE2 Lt Rt W X Y Z Bfl Bfc Bfr Pl Pr (quote \"*\" in a shell).\n"
     "  Both layouts are shown with their descriptions.\n"
     "  An unknown name or label exits with status 2. In batch mode each result is one line: the two\n"
     "  layouts and the matrix, rows joined by \";\", coefficients by \",\".\n"
     "examples:\n"
     "  kivmt mix stereo broadcast51\n"
     "  kivmt mix L,R,C,LFE,Ls,Rs L,R\n"
     "  kivmt mix W,X,Y,Z stereo --json\n"
     "  kivmt mix stereo Ls,Rs,Lfe\n"
     "  printf 'L,R\\nLt,Rt\\n' | kivmt mix - C,Ls,Rs\n",
     {"json"}, RunMix},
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
     "usage: kivmt describe <kind> <value> [options] [--json]\n"
     "  Prints a value's description (in the library's built-in English texts) beside its numbers.\n"
     "  Kinds:\n"
     "    format <F> [--properties P]  a pixel format as for kivmt cost; with --properties, any FourCC\n"
     "                                 (a 0x value, or four characters with the first in the low byte)\n"
     "                                 with the property word P (decimal or 0x)\n"
     "    rate <R>                     a frame or sample rate as for kivmt rate\n"
     "    par <n/d|name>               a pixel aspect ratio as for kivmt par\n"
     "    size <W>x<H> [--par R]       a frame size, with a pixel aspect ratio when --par is given\n"
     "    mode <M>                     a time display mode as for kivmt timecode --mode\n"
     "    field <F>                    a field order: invalid, progressive, upper, lower, unknown, any,\n"
     "                                 or a value (-1 to 4)\n"
     "    quality <Q>                  a render quality: 1 to 5, or draft, low, medium, high, max\n"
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
     "  kivmt describe field upper\n"
     "  kivmt describe label LFE\n"
     "  kivmt describe layout L,R,C,LFE,Ls,Rs\n"
     "  kivmt describe layout L,C,R,LFE,Ls,Rs --json\n"
     "  kivmt describe config stereo stereo\n"
     "  kivmt describe config stereo mono\n"
     "  printf '23.976\\n25\\n44100\\n' | kivmt describe rate -\n",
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
           "       kivmt <verb> --help\n"
           "verbs:\n";
    for (const Verb& v : kVerbs) {
        out << "  " << v.name << std::string(12 - std::strlen(v.name), ' ') << v.summary << '\n';
    }
    out << "common options:\n"
           "  --json      one JSON object per result\n"
           "  -           in place of a value: read one value a line from standard input and write\n"
           "              one result a line (tab-separated fields, or JSON with --json)\n"
           "exit status: 0 on success, 2 on a bad argument or malformed input (kivmt remap: 1 when\n"
           "             no mapping exists)\n";
}

}  // namespace
}  // namespace kivmt

namespace kivmt {
namespace {

// Runs inVerb once; a bad argument or malformed value prints one line on stderr and gives 2. The
// message quotes what was typed or read, so it is made printable first: a value can hold anything.
// inLiteral is the argument read from a line of input (batch mode), never taken for an option.
int RunOnce(const Verb& inVerb, const std::vector<std::string>& inOptions, std::vector<std::string> inArgs, bool inBatch,
            std::size_t inLiteral = static_cast<std::size_t>(-1)) {
    try {
        Args args(std::move(inArgs), inVerb.flags, inOptions, inLiteral);
        args.SetBatch(inBatch);
        return inVerb.run(args);
    } catch (const PointedError& e) {
        std::cout.flush();
        std::cerr << "kivmt " << inVerb.name << ": " << PrintableMessage(e.what()) << '\n' << e.Pointer();
        return 2;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "kivmt " << inVerb.name << ": " << PrintableMessage(e.what()) << '\n';
        return 2;
    }
}

// Batch mode: the argument "-" stands for each line of standard input in turn. Every line gives one
// result line; a line that fails gives an empty line (so outputs stay aligned with inputs), a message
// on stderr, and exit status 2 at the end. A verb's own status for a result it printed (remap's 1
// for no mapping) is kept as the exit status unless a line failed.
int RunBatch(const Verb& inVerb, const std::vector<std::string>& inArgs, std::size_t inDash) {
    int status = 0;
    std::string line;
    const std::vector<std::string> options = OptionNamesOf(inVerb.usage);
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
        const int result = RunOnce(inVerb, options, std::move(args), true, inDash);
        if (result == 2) {
            std::cout << '\n';
            status = 2;
        } else if (result != 0 && status == 0) {
            status = result;
        }
    }
    return status;
}

}  // namespace
}  // namespace kivmt

int main(int argc, char** argv) {
    using namespace kivmt;
    std::ios::sync_with_stdio(false);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        PrintHelp(std::cout);
        return argc < 2 ? 2 : 0;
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
