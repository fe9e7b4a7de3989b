// kivmt timecode: between ticks, seconds, frames and timecode text in any display mode and rate.
#include "Commands.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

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

// The refusal of a strict parse: the reason, then the text with a "^" under the offending character
// (under the whole field for a field out of range).
[[noreturn]] void Refuse(const std::string& inText, const TimecodeParseResult& inResult) {
    const bool field = inResult.mError == kTimecodeError_FramesOutOfRange ||
                       inResult.mError == kTimecodeError_SecondsOutOfRange ||
                       inResult.mError == kTimecodeError_MinutesOutOfRange ||
                       inResult.mError == kTimecodeError_HoursOutOfRange ||
                       inResult.mError == kTimecodeError_NumberTooLarge || inResult.mError == kTimecodeError_TimeOutOfRange;
    const std::size_t carets = field && inResult.mLength > 0 ? inResult.mLength : 1;
    throw PointedError(TimecodeErrorMessageUTF8(inResult), PointAt(inText, inResult.mOffset, carets));
}

}  // namespace

int RunTimecode(const Args& inArgs) {
    inArgs.ExpectPositional(0, 1, "at most one timecode text, e.g. kivmt timecode --rate 29.97 --mode drop 01:00:00;00");
    const TimecodeMode mode = ParseTimecodeMode(inArgs.Option("mode").value_or("auto"));
    // A format counts its own frames unless a rate is given.
    const auto rateOption = inArgs.Option("rate");
    const FrameRate rate = mode.isFormat && !rateOption ? mode.format.mRate : ParseRate(rateOption.value_or("29.97"));
    const std::uint32_t flags = ParseFlags(inArgs);
    const bool duration = inArgs.Flag("duration");
    const bool strict = inArgs.Flag("strict") || duration;

    const bool hasText = !inArgs.Positional().empty();
    const int sources = hasText + inArgs.Option("ticks").has_value() + inArgs.Option("seconds").has_value() +
                        inArgs.Option("frames").has_value();
    if (sources != 1) throw UsageError("give exactly one of a timecode text, --ticks, --seconds or --frames");

    const TimeDisplay shown = mode.isFormat ? mode.display : ResolveTimeDisplay(mode.display, rate);
    const std::string modeText = mode.isFormat ? std::string(GetTimecodeFormatName(mode.format)) : ModeText(shown);

    Record record;
    TickTime time;
    if (hasText) {
        const std::string& text = inArgs.Positional()[0];
        if (strict) {
            const TimecodeParseOptions options = duration ? kTimecodeParse_Duration : 0;
            const TimecodeParseResult parsed = mode.isFormat ? ParseTimecode(text, mode.format, options)
                                                             : ParseTimecode(text, rate, mode.display, options);
            if (!parsed) Refuse(text, parsed);
            time = parsed.mTime;
        } else {
            time = mode.isFormat ? TimecodeToTime(std::string_view(text), mode.format, flags)
                                 : TimecodeToTime(std::string_view(text), rate, mode.display, flags);
            if (time == kTime_Invalid) {
                throw UsageError("malformed timecode '" + text + "' for mode " + modeText + " at " + RateText(rate) + " fps");
            }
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

    std::string timecode;
    if (mode.isFormat) {
        timecode = duration ? DurationToTimecodeUTF8(time, mode.format) : TimeToTimecodeUTF8(time, mode.format, flags);
    } else {
        timecode = duration ? DurationToTimecodeUTF8(time, rate, mode.display) : TimeToTimecodeUTF8(time, rate, mode.display, flags);
    }
    record.Text("timecode", timecode)
        .Text("mode", modeText)
        .Text("mode-description", mode.isFormat ? TimecodeFormatDescriptionUTF8(mode.format) : TimeDisplayDescriptionUTF8(shown))
        .Text("rate", RateText(rate))
        .Text("rate-description", FrameRateDescriptionUTF8(rate))
        .Number("ticks", time.GetTicks())
        .Number("seconds", time.GetSeconds())
        .Text("ratio", RatioText(TimeToRatioTime(time)))
        .Number("frame", time.ToFrame64(rate));
    if (mode.isFormat || IsHMSFTimeDisplay(shown, false)) {
        const HMSF f = mode.isFormat ? TimeToHMSF(time, mode.format) : TimeToHMSF(time, rate, shown);
        record.Text("hmsf", std::to_string(f.mHours) + ":" + std::to_string(f.mMinutes) + ":" + std::to_string(f.mSeconds) +
                                ":" + std::to_string(f.mFrames))
            .Bool("negative", f.mNegative);
    }
    Emit(inArgs, record);
    return 0;
}

namespace {

// The modes --mode takes, auto marked as the default, and the values of the named modes.
std::string ModeList() {
    std::vector<std::string> names = ModeNames();
    for (std::string& name : names) {
        if (name == GetTimeDisplayName(kTimeDisplay_FromFrameRate)) name += " (the default)";
    }
    return Joined(names, ", ") + ", or a mode value (" + ModeValues() + ")";
}

}  // namespace

const char* TimecodeUsage() {
    static const std::string usage =
        "usage: kivmt timecode [<text>] [--rate R] [--mode M] [--ticks N | --seconds S | --frames N]\n"
        "                      [--strict] [--duration] [--no-hours] [--trim] [--sign] [--offset] [--flags F] [--json]\n"
        "  Parses <text>, or formats the time given by --ticks, --seconds (decimal, exact) or --frames, and\n"
        "  prints the timecode, the mode and rate with their descriptions, ticks, seconds, the exact ratio\n"
        "  of seconds, the frame and the HMSF fields.\n"
        "  Malformed text exits with status 2.\n" +
        Wrap("  --rate   ", "the caller's rate (default 29.97, or the rate of a timecode format), read as kivmt rate reads it: " +
                                RateNames() + ", a ratio such as 30000/1001, or ticks:<ticks per frame>",
             11) +
        Wrap("  --mode   ", ModeList() + "; the high-frame-rate timecode formats " + Joined(FormatOnlyNames(), ", "), 11) +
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
        "  kivmt timecode --mode 11988drop --frames 7200\n";
    return usage.c_str();
}

}  // namespace kivmt
