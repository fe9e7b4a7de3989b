// kivmt time, kivmt rate.
#include "Commands.h"

#include <iostream>
#include <sstream>
#include <string>

namespace kivmt {

// Turns one tick count or one rate typed on the command line into a Record of named fields and
// hands it to Emit together with the arguments. Both commands check the number of positional
// arguments before they read the first one, then parse it, derive the remaining fields from the
// parsed value and return 0. Text that ParseRate cannot read leaves as a UsageError, before a
// record is emitted. No state passes between the commands; the usage text is built once and kept.
int RunTime(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one time in ticks, e.g. kivmt time 381024000000");
    const kivmediatypes::TickTime time(ParseInt64(inArgs.Positional()[0], "a tick count"));
    const double seconds = time.GetSeconds();
    std::ostringstream text;
    text << time;
    Record record;
    record.Number("ticks", time.GetTicks()).Number("seconds", seconds).Text("text", text.str());
    if (const auto rate = inArgs.Option("rate")) {
        const kivmediatypes::FrameRate r = ParseRate(*rate);
        // The align methods change the object they are called on, so each works on its own copy
        // and time stays unaligned for the frame number below. With 100 ticks per frame, 230 ticks
        // give 200, 300 and 200.
        kivmediatypes::TickTime floor = time, ceil = time, nearest = time;
        floor.AlignToFrame(r);
        ceil.AlignToFrameCeil(r);
        nearest.AlignToNearestFrame(r);
        record.Text("rate", RateText(r))
            .Text("rate-description", kivmediatypes::FrameRateDescriptionUTF8(r))
            .Number("frame", time.ToFrame64(r))
            .Number("aligned", floor.GetTicks())
            .Number("aligned-ceil", ceil.GetTicks())
            .Number("aligned-nearest", nearest.GetTicks());
    }
    Emit(inArgs, record);
    return 0;
}

const char* RateUsage() {
    // The string is static because the function returns a pointer into it; a local one would leave
    // the caller with a dangling pointer. The lambda runs on the first call only.
    static const std::string usage = [] {
        std::string text =
            "usage: kivmt rate <rate> [--json]\n"
            "  Prints the ticks per frame, the frames per second, their exact ratio (30000/1001), the text and\n"
            "  the description (29.97fps; Hz from 8000 frames per second up) of a rate, read as the library\n"
            "  reads every --rate: frames or samples per second (25, 12.5, 48000; 23.976, 23.98, 29.97,\n"
            "  47.952, 59.94 and 119.88 mean the 1000/1001 rates), an exact ratio (30000/1001), a name, or\n"
            "  ticks per frame (ticks:8475667200; a bare whole number above 1000000 is ticks per frame too).\n"
            "  A number or name may end in fps or Hz. Zero, negative and inexact rates (29.9) exit with\n"
            "  status 2 and the reason. The name is the library's short name of the rate, if it has one.\n";
        text += Wrap("  Names: ", RateNames(), 9, 100);
        text +=
            "examples:\n"
            "  kivmt rate 29.97\n"
            "  kivmt rate 30000/1001 --json\n"
            "  kivmt rate ntsc\n"
            "  kivmt rate 10160640000\n"
            "  kivmt rate 0\n"
            "  kivmt rate 29.9\n";
        return text;
    }();
    return usage.c_str();
}

int RunRate(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one rate (" + RateNames() + ", a ratio such as 30000/1001, or ticks:<ticks per frame>)");
    const kivmediatypes::FrameRate rate = ParseRate(inArgs.Positional()[0]);
    // kivmt shows 0 fps for a zero duration, where the accessor gives infinity.
    const double fps = rate.GetTicksPerFrame() == 0 ? 0.0 : rate.GetFramesPerSecond();
    // The exact frames per second; a zero duration has none.
    std::string ratio = "none";
    // Skipped for a zero duration, which has no frames per second to express as a fraction, so
    // "none" stays. 8475667200 ticks per frame give "30000/1001".
    if (rate.GetTicksPerFrame() != 0) ratio = RatioText(kivmediatypes::FrameRateToRatio(rate));
    Record record;
    // The tick count and the ratio are exact, while fps is a double and may be rounded. The name
    // is empty for a rate that has no short name in the library.
    record.Number("ticks-per-frame", rate.GetTicksPerFrame())
        .Number("fps", fps)
        .Text("ratio", ratio)
        .Text("text", RateText(rate))
        .Text("description", kivmediatypes::FrameRateDescriptionUTF8(rate))
        .Text("name", std::string(kivmediatypes::FrameRateShortName(rate)));
    Emit(inArgs, record);
    return 0;
}

}  // namespace kivmt
