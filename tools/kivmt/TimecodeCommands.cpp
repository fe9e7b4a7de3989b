// kivmt timecode: between ticks, seconds, frames and timecode text in any display mode and rate.
#include "Commands.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace kivmt {
namespace {

using namespace kivmediatypes;

// Decimal seconds, read exactly: "61.005" is 61005/1000 s, rounded to the nearest tick.
TickTime ParseSeconds(const std::string& inText) {
    const char* p = inText.data();
    const char* end = p + inText.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    std::int64_t whole = 0, fraction = 0, scale = 1;
    const char* digits = p;
    for (; p != end && *p >= '0' && *p <= '9' && p - digits < 6; ++p) whole = whole * 10 + (*p - '0');
    const bool hasWhole = p != digits;
    if (p != end && *p == '.') {
        ++p;
        for (const char* f = p; p != end && *p >= '0' && *p <= '9' && p - f < 12; ++p) {
            fraction = fraction * 10 + (*p - '0');
            scale *= 10;
        }
    }
    if (p != end || (!hasWhole && scale == 1)) {
        throw UsageError("'" + inText + "' is not a number of seconds (expected a decimal below 10^6, up to 12 decimals)");
    }
    const std::int64_t numerator = whole * scale + fraction;
    return RatioTimeToTime(RatioTime(negative ? -numerator : numerator, scale));
}

std::uint32_t ParseFlags(const Args& inArgs) {
    std::uint32_t flags = 0;
    if (const auto f = inArgs.Option("flags")) {
        const std::int64_t value = ParseInt64(*f, "a flag word");
        if (value < 0 || value > 0xF) throw UsageError("--flags takes 0 to 15 (1 no hours, 2 trim, 4 sign, 8 offset)");
        flags = static_cast<std::uint32_t>(value);
    }
    if (inArgs.Flag("no-hours")) flags |= kTimecodeFlag_NoHours;
    if (inArgs.Flag("trim")) flags |= kTimecodeFlag_TrimLeadingZeros;
    if (inArgs.Flag("sign")) flags |= kTimecodeFlag_ShowSign;
    if (inArgs.Flag("offset")) flags |= kTimecodeFlag_OneFrameOffset;
    return flags;
}

std::string RatioText(const RatioTime& inRatio) {
    return std::to_string(inRatio.numerator()) + "/" + std::to_string(inRatio.denominator());
}

}  // namespace

int RunTimecode(const Args& inArgs) {
    inArgs.ExpectPositional(0, 1, "at most one timecode text, e.g. kivmt timecode --rate 29.97 --mode drop 01:00:00;00");
    const FrameRate rate = ParseRate(inArgs.Option("rate").value_or("29.97"));
    const TimeDisplay mode = ParseMode(inArgs.Option("mode").value_or("auto"));
    const std::uint32_t flags = ParseFlags(inArgs);

    const bool hasText = !inArgs.Positional().empty();
    const int sources = hasText + inArgs.Option("ticks").has_value() + inArgs.Option("seconds").has_value() +
                        inArgs.Option("frames").has_value();
    if (sources != 1) throw UsageError("give exactly one of a timecode text, --ticks, --seconds or --frames");

    Record record;
    TickTime time;
    if (hasText) {
        const std::string& text = inArgs.Positional()[0];
        time = TimecodeToTime(ToUTF16(text), rate, mode, flags);
        if (time == kTime_Invalid) {
            throw UsageError("malformed timecode '" + text + "' for mode " + ModeText(mode) + " at " + RateText(rate) + " fps");
        }
        record.Text("input", text);
    } else if (const auto ticks = inArgs.Option("ticks")) {
        time = TickTime(ParseInt64(*ticks, "a tick count"));
    } else if (const auto seconds = inArgs.Option("seconds")) {
        time = ParseSeconds(*seconds);
    } else {
        const std::int64_t frames = ParseInt64(*inArgs.Option("frames"), "a frame count");
        std::int64_t product = 0;
        if (__builtin_mul_overflow(frames, rate.GetTicksPerFrame(), &product)) {
            throw UsageError("--frames " + std::to_string(frames) + " is beyond the tick range at this rate");
        }
        time = TickTime(product);
    }

    const TimeDisplay shown = mode == kTimeDisplay_FromFrameRate
                                  ? GetTimeDisplayForFrameRate(rate, true, true, kTimeDisplay_2997DropTimecode, false)
                                  : mode;
    record.Text("timecode", ToUTF8(TimeToTimecode(time, rate, mode, flags)))
        .Text("mode", ModeText(shown))
        .Text("mode-description", ToUTF8(TimeDisplayDescription(shown)))
        .Text("rate", RateText(rate))
        .Text("rate-description", ToUTF8(FrameRateDescription(rate)))
        .Number("ticks", time.GetTicks())
        .Number("seconds", static_cast<double>(time.GetTicks()) / static_cast<double>(kTicksPerSecond))
        .Text("ratio", RatioText(TimeToRatioTime(time)))
        .Number("frame", time.ToFrame64(rate));
    if (IsHMSFTimeDisplay(shown, false)) {
        std::uint32_t h = 0, m = 0, s = 0;
        std::uint64_t f = 0;
        bool negative = false;
        TimeToHMSF(h, m, s, f, negative, time, rate, shown);
        record.Text("hmsf", std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s) + ":" + std::to_string(f))
            .Bool("negative", negative);
    }
    Emit(inArgs, record);
    return 0;
}

}  // namespace kivmt
