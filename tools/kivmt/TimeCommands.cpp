// kivmt time, kivmt rate.
#include "Commands.h"

#include <iostream>
#include <sstream>

namespace kivmt {

int RunTime(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one time in ticks, e.g. kivmt time 381024000000");
    const kivmediatypes::TickTime time(ParseInt64(inArgs.Positional()[0], "a tick count"));
    const double seconds = static_cast<double>(time.GetTicks()) / static_cast<double>(kivmediatypes::kTicksPerSecond);
    std::ostringstream text;
    text << time;
    Record record;
    record.Number("ticks", time.GetTicks()).Number("seconds", seconds).Text("text", text.str());
    if (const auto rate = inArgs.Option("rate")) {
        const kivmediatypes::FrameRate r = ParseRate(*rate);
        kivmediatypes::TickTime floor = time, ceil = time, nearest = time;
        floor.AlignToFrame(r);
        ceil.AlignToFrameCeil(r);
        nearest.AlignToNearestFrame(r);
        record.Text("rate", RateText(r))
            .Text("rate-description", ToUTF8(kivmediatypes::FrameRateDescription(r)))
            .Number("frame", time.ToFrame64(r))
            .Number("aligned", floor.GetTicks())
            .Number("aligned-ceil", ceil.GetTicks())
            .Number("aligned-nearest", nearest.GetTicks());
    }
    Emit(inArgs, record);
    return 0;
}

int RunRate(const Args& inArgs) {
    inArgs.ExpectPositional(1, 1, "one rate, a name (" + RateNames() + ") or ticks per frame");
    const kivmediatypes::FrameRate rate = ParseRate(inArgs.Positional()[0]);
    const double fps = rate == kivmediatypes::kFrameRate_Zero || rate.GetTicksPerFrame() == 0
                           ? 0.0
                           : static_cast<double>(kivmediatypes::kTicksPerSecond) / static_cast<double>(rate.GetTicksPerFrame());
    // The exact frames per second; a zero duration has none.
    std::string ratio = "none";
    if (rate.GetTicksPerFrame() != 0) {
        const kivmediatypes::RatioTime r = kivmediatypes::FrameRateToRatio(rate);
        ratio = std::to_string(r.numerator()) + "/" + std::to_string(r.denominator());
    }
    Record record;
    record.Number("ticks-per-frame", rate.GetTicksPerFrame())
        .Number("fps", fps)
        .Text("ratio", ratio)
        .Text("text", RateText(rate))
        .Text("description", ToUTF8(kivmediatypes::FrameRateDescription(rate)));
    Emit(inArgs, record);
    return 0;
}

}  // namespace kivmt
