// kivmt: the command-line face of kivmediatypes. It parses arguments and prints; the media logic is
// the library's.
#include "Commands.h"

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
    {"rate", "a frame or sample rate: ticks per frame, frames per second, text",
     "usage: kivmt rate <name|ticks-per-frame> [--json]\n"
     "  Names: 24, 23.976, 25, 29.97, 30, 48, 50, 59.94, 60, 8000 ... 192000, zero.\n"
     "examples:\n"
     "  kivmt rate 29.97\n"
     "  kivmt rate 10160640000\n",
     {"json"}, RunRate},
    {"layouts", "the channel layout catalogue: factory, channel count, labels",
     "usage: kivmt layouts [--json]\n"
     "  Lists every catalogue layout: its factory name, its channel count and its labels (\"*\" is a\n"
     "  discrete channel).\n"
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
     "examples:\n"
     "  kivmt mix stereo broadcast51\n"
     "  kivmt mix L,R,C,LFE,Ls,Rs L,R\n"
     "  kivmt mix W,X,Y,Z stereo --json\n",
     {"json"}, RunMix},
    {"remap", "the channel order mapping from one layout to another",
     "usage: kivmt remap <from> <to> [--json]\n"
     "  Prints, for every channel of <to>, the channel of <from> with the same label (discrete channels\n"
     "  pair up by rank). Layouts as for kivmt mix. Exit status 1 when no complete mapping exists\n"
     "  (different channel counts, or a destination label missing from the source).\n"
     "examples:\n"
     "  kivmt remap broadcast51 legacy51\n"
     "  kivmt remap L,R,C C,L,R --json\n",
     {"json"}, RunRemap},
};

void PrintHelp(std::ostream& out) {
    out << "kivmt: exact media time, timecode, pixel formats and audio layouts from the command line\n"
           "usage: kivmt <verb> [arguments] [--json]\n"
           "       kivmt <verb> --help\n"
           "verbs:\n";
    for (const Verb& v : kVerbs) {
        out << "  " << v.name << std::string(12 - std::strlen(v.name), ' ') << v.summary << '\n';
    }
    out << "exit status: 0 on success, 2 on a bad argument or malformed input\n";
}

}  // namespace
}  // namespace kivmt

int main(int argc, char** argv) {
    using namespace kivmt;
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
        try {
            kivmediatypes::Initialize();
            const int status = verb.run(Args(std::move(rest), verb.flags));
            kivmediatypes::Terminate();
            return status;
        } catch (const UsageError& e) {
            std::cerr << "kivmt " << verb.name << ": " << e.what() << '\n';
            return 2;
        } catch (const std::exception& e) {
            std::cerr << "kivmt " << verb.name << ": " << e.what() << '\n';
            return 2;
        }
    }
    std::cerr << "kivmt: unknown verb '" << argv[1] << "' (try kivmt --help)\n";
    return 2;
}
