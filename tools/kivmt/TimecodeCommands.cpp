// kivmt timecode: between ticks, seconds, frames and timecode text in any display mode and rate.
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

namespace kivmt {
namespace {

using namespace kivmediatypes;

struct ModeName { const char* name; TimeDisplay mode; };
constexpr ModeName kModeNames[] = {
    {"24", kTimeDisplay_24Timecode},           {"25", kTimeDisplay_25Timecode},
    {"2997drop", kTimeDisplay_2997DropTimecode}, {"drop", kTimeDisplay_2997DropTimecode},
    {"df", kTimeDisplay_2997DropTimecode},     {"2997ndf", kTimeDisplay_2997NonDropTimecode},
    {"ndf", kTimeDisplay_2997NonDropTimecode}, {"30", kTimeDisplay_30Timecode},
    {"50", kTimeDisplay_50Timecode},           {"5994drop", kTimeDisplay_5994DropTimecode},
    {"5994ndf", kTimeDisplay_5994NonDropTimecode}, {"60", kTimeDisplay_60Timecode},
    {"frames", kTimeDisplay_Frames},           {"23976", kTimeDisplay_23976Timecode},
    {"23.976", kTimeDisplay_23976Timecode},    {"16mm", kTimeDisplay_16mmFeetFrames},
    {"35mm", kTimeDisplay_35mmFeetFrames},     {"48", kTimeDisplay_48Timecode},
    {"samples", kTimeDisplay_AudioSamples},    {"ms", kTimeDisplay_Milliseconds},
    {"auto", kTimeDisplay_FromFrameRate},
};

constexpr const char* kModeList =
    "24, 25, drop (2997drop), ndf (2997ndf), 30, 50, 5994drop, 5994ndf, 60, frames, 23976, 16mm, 35mm, 48, "
    "samples, ms, auto, or a mode value (100-113, 200, 201, 999)";

// The first name of a mode, for output.
std::string ModeText(TimeDisplay inMode) {
    for (const ModeName& m : kModeNames) {
        if (m.mode == inMode) return std::string(m.name) + " (" + std::to_string(inMode) + ")";
    }
    return std::to_string(inMode);
}

TimeDisplay ParseMode(const std::string& inText) {
    std::string lower(inText);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ModeName& m : kModeNames) {
        if (lower == m.name) return m.mode;
    }
    std::int32_t value = 0;
    const auto result = std::from_chars(lower.data(), lower.data() + lower.size(), value);
    const bool known = (value >= 100 && value <= 113) || value == 200 || value == 201 || value == 999;
    if (result.ec == std::errc() && result.ptr == lower.data() + lower.size() && known) return static_cast<TimeDisplay>(value);
    throw UsageError("unknown mode '" + inText + "' (expected " + kModeList + ")");
}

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
        .Text("rate", RateText(rate))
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
