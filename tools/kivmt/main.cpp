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
     "  Prints the ticks per frame, the frames per second, their exact ratio (30000/1001) and the text.\n"
     "  Names: 24, 23.976, 25, 29.97, 30, 48, 50, 59.94, 60, 8000 ... 192000, zero.\n"
     "examples:\n"
     "  kivmt rate 29.97\n"
     "  kivmt rate 10160640000\n",
     {"json"}, RunRate},
    {"timecode", "timecode text in any display mode: format ticks, seconds or frames, or parse text",
     "usage: kivmt timecode [<text>] [--rate R] [--mode M] [--ticks N | --seconds S | --frames N]\n"
     "                      [--no-hours] [--trim] [--sign] [--offset] [--flags F] [--json]\n"
     "  Parses <text>, or formats the time given by --ticks, --seconds (decimal, exact) or --frames, and\n"
     "  prints the timecode, ticks, seconds, the exact ratio of seconds, the frame and the HMSF fields.\n"
     "  Malformed text exits with status 2.\n"
     "  --rate   the caller's rate (default 29.97): 24, 23.976, 25, 29.97, 30, 48, 50, 59.94, 60, 48000, ...\n"
     "  --mode   24, 25, drop (2997drop), ndf (2997ndf), 30, 50, 5994drop, 5994ndf, 60, frames, 23976,\n"
     "           16mm, 35mm, 48, samples, ms, auto (999, the default), or a mode value (100-113, 200, 201)\n"
     "  --no-hours, --trim, --sign, --offset   the timecode flags (or --flags 0-15: 1, 2, 4, 8)\n"
     "examples:\n"
     "  kivmt timecode --rate 29.97 --mode drop '01:00:00;00'\n"
     "  kivmt timecode --rate 25 --ticks 914457600000000\n"
     "  kivmt timecode --rate 24 --mode 35mm --frames 17\n"
     "  kivmt timecode --rate 48000 --mode samples --seconds 61.0001 --sign\n",
     {"json", "no-hours", "trim", "sign", "offset"}, RunTimecode},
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
