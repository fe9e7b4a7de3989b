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

// Decimal seconds, read exactly by the library: a value that is no whole number of ticks is refused.
TickTime ParseSecondsOption(const std::string& inText) {
    // The parse result converts to true on success. On failure it carries an error code and the
    // offset and length of the faulty part, which are used twice below: in the message and in the
    // UsageError.
    const SecondsParseResult read = ParseSeconds(inText);
    if (read) return read.mTime;
    std::string message = "'" + inText + "': " + SecondsParseErrorMessageUTF8(read.mError);
    // The faulty part is quoted only when it is a real part of the text. With length 0 there is
    // nothing to quote, and at full length the quote would repeat the text that already opens the
    // message.
    if (read.mLength != 0 && read.mLength < inText.size()) message += " (at '" + inText.substr(read.mOffset, read.mLength) + "')";
    throw UsageError(message, inText, read.mOffset, read.mLength);
}

// Builds the flag word from two sources that add up: the number given to --flags and the four
// named switches. A switch can set a bit but not clear one, so --flags 1 --trim gives 1 | 2 = 3.
std::uint32_t ParseFlags(const Args& inArgs) {
    std::uint32_t flags = 0;
    if (const auto f = inArgs.Option("flags")) {
        const std::int64_t value = ParseInt64(*f, "a flag word");
        // The range is checked on the signed 64-bit value, before the cast; a negative number or
        // one above 32 bits would otherwise wrap into an unrelated flag word.
        if (value < 0 || value > 0xF) throw UsageError("--flags takes 0 to 15 (1 no hours, 2 trim, 4 sign, 8 offset)");
        flags = static_cast<std::uint32_t>(value);
    }
    if (inArgs.Flag("no-hours")) flags |= kTimecodeFlag_NoHours;
    if (inArgs.Flag("trim")) flags |= kTimecodeFlag_TrimLeadingZeros;
    if (inArgs.Flag("sign")) flags |= kTimecodeFlag_ShowSign;
    if (inArgs.Flag("offset")) flags |= kTimecodeFlag_OneFrameOffset;
    return flags;
}

// The separator the mode writes where inText has the one at inOffset: the same separator of the
// mode's own text of zero (counted from the start, a leading sign aside); 0 when there is none.
char ExpectedSeparator(const std::string& inText, std::size_t inOffset, const std::string& inZero) {
    // Counts the characters that are not digits among the first inEnd ones. A '-' or '+' counts as
    // a sign only at index 0; anywhere else it is a separator like any other. An inEnd past the
    // end of the text is harmless, as the loop also stops at the size.
    const auto separators = [](std::string_view inTimecode, std::size_t inEnd) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < inEnd && i < inTimecode.size(); ++i) {
            const char c = inTimecode[i];
            count += (c < '0' || c > '9') && !(i == 0 && (c == '-' || c == '+')) ? 1u : 0u;
        }
        return count;
    };
    // The number of separators before the fault, which is the index of the refused one. For
    // 01:05:00:00 refused at offset 8 it is 2, so the third separator is looked for.
    const std::size_t wanted = separators(inText, inOffset);
    for (std::size_t i = 0; i < inZero.size(); ++i) {
        // The count rises only at a separator, so the first prefix that holds wanted + 1 of them
        // ends exactly at the one sought. If the zero text is 00:00:00;00 and wanted is 2, the
        // prefix of nine characters is the first to hold three, and ';' is returned.
        if (separators(inZero, i + 1) == wanted + 1) return inZero[i];
    }
    return 0;
}

// The refusal of one problem of a strict parse: the reason, then the text with a "^" under the
// offending character (under the whole field for a field out of range). A separator refused names
// the one the mode writes there.
PointedError Refusal(const std::string& inText, const TimecodeProblem& inProblem, const std::string& inZero) {
    // These errors concern the value of a whole field, so the marks cover its full length. Other
    // errors concern a single position and get one mark.
    const bool field = inProblem.mError == kTimecodeError_FramesOutOfRange ||
                       inProblem.mError == kTimecodeError_SecondsOutOfRange ||
                       inProblem.mError == kTimecodeError_MinutesOutOfRange ||
                       inProblem.mError == kTimecodeError_HoursOutOfRange ||
                       inProblem.mError == kTimecodeError_NumberTooLarge || inProblem.mError == kTimecodeError_TimeOutOfRange;
    // At least one mark is kept even for a field error of length 0, so the message still points
    // somewhere.
    const std::size_t carets = field && inProblem.mLength > 0 ? inProblem.mLength : 1;
    std::string reason = TimecodeProblemMessageUTF8(inProblem);
    if (inProblem.mError == kTimecodeError_Separator) {
        // The result is tested as a condition, so the 0 returned when the mode has no such
        // separator leaves the reason as the library words it.
        if (const char expected = ExpectedSeparator(inText, inProblem.mOffset, inZero)) reason += ": expected '" + std::string(1, expected) + "'";
    }
    return PointedError(reason, inText, inProblem.mOffset, inProblem.mLength, carets);
}

// The refusal of a strict parse: every problem of the text, the first as the error.
[[noreturn]] void Refuse(const std::string& inText, const TimecodeParseReport& inReport, const std::string& inZero) {
    // Needs at least one problem in the report, so this may be called only for a parse that
    // failed. inZero is the mode's text for time zero, used as the pattern for separators.
    const PointedError first = Refusal(inText, inReport.mProblems.front(), inZero);
    // A single problem is thrown as a plain PointedError and several as PointedErrors, so handlers
    // have to deal with both types.
    if (inReport.mProblems.size() == 1) throw first;
    std::vector<PointedError> more;
    // Starts at 1 because the first problem is already held in first; starting at 0 would report
    // it twice.
    for (std::size_t i = 1; i < inReport.mProblems.size(); ++i) more.push_back(Refusal(inText, inReport.mProblems[i], inZero));
    throw PointedErrors(first, std::move(more));
}

// With no --mode, timecode text at a rate that has drop-frame is read as people type it: ':' before
// the frames is non-drop-frame, ';' or '.' drop-frame, as editing systems read them.
TimeDisplay ModeOfTypedText(const std::string& inText, FrameRate inRate) {
    // Finds the mode that the rate alone would give. If drop-frame does not apply to it, the
    // separator decides nothing and the choice stays with the rate.
    const TimeDisplay resolved = ResolveTimeDisplay(kTimeDisplay_FromFrameRate, inRate);
    if (!IsDropFrameApplicableForTimeDisplay(resolved)) return kTimeDisplay_FromFrameRate;
    // The last character that is not a digit is the separator before the frames: for 01:00:00;00
    // it is the ';' at index 8. Text of digits only, or empty text, has none, and the rate's own
    // mode is used.
    const std::size_t last = inText.find_last_not_of("0123456789");
    if (last == std::string::npos) return kTimeDisplay_FromFrameRate;
    const char separator = inText[last];
    if (separator != ':' && separator != ';' && separator != '.') return kTimeDisplay_FromFrameRate;
    // The second argument asks for drop-frame. Only ':', ';' and '.' get this far, so anything but
    // ':' means drop-frame.
    return GetTimeDisplayForFrameRate(inRate, separator != ':', false, resolved, false);
}

}  // namespace

// Works in a fixed order: mode, rate, the mode implied by the typed text, flags, then the single
// source of the time, which is reduced to one TickTime. Every output field is derived from that
// TickTime, so text, ticks, seconds and frames all pass through the same formatting. Where a
// format and a display mode need different library overloads, mode.isFormat selects between them.
int RunTimecode(const Args& inArgs) {
    inArgs.ExpectPositional(0, 1, "at most one timecode text, e.g. kivmt timecode --rate 29.97 --mode drop 01:00:00;00");
    const auto modeOption = inArgs.Option("mode");
    TimecodeMode mode = ParseTimecodeMode(modeOption.value_or("auto"));
    // A format, and a fixed-rate mode, counts its own frames unless a rate is given.
    const auto rateOption = inArgs.Option("rate");
    TimecodeFormat fixed;
    // For a display mode, the call fills fixed when that mode has a rate of its own. For a format
    // the call is skipped by the short circuit, which is why the next line fills fixed from the
    // format.
    const bool hasFixedRate = mode.isFormat || GetTimecodeFormatForTimeDisplay(mode.display, fixed);
    if (mode.isFormat) fixed = mode.format;
    // A given --rate wins, then the mode's fixed rate, then 29.97. So --mode 25 --frames 25 counts
    // at 25 frames per second without a --rate.
    const FrameRate rate = hasFixedRate && !rateOption ? fixed.mRate : ParseRate(rateOption.value_or("29.97"));
    // Text written with colons in drop-frame says nothing of its mode: the rate's mode reads it.
    const bool colonInDrop = inArgs.Flag("colon-in-drop-frame");
    // Has to come after the rate is known, since the rate decides whether separators matter, and
    // before the mode is resolved for display. An explicit --mode is never overridden by the text.
    if (!modeOption && !colonInDrop && !inArgs.Positional().empty()) mode.display = ModeOfTypedText(inArgs.Positional()[0], rate);
    const std::uint32_t flags = ParseFlags(inArgs);
    const bool duration = inArgs.Flag("duration");
    // Durations and colons in drop-frame are options of ExamineTimecode, and the lenient reader is
    // not given them, so either one switches to the strict path.
    const bool strict = inArgs.Flag("strict") || duration || colonInDrop;

    const bool hasText = !inArgs.Positional().empty();
    // Adds bools as 0 or 1 to count the sources given. Once the sum is known to be 1, the branches
    // below can be tested in turn without one source hiding another.
    const int sources = hasText + inArgs.Option("ticks").has_value() + inArgs.Option("seconds").has_value() +
                        inArgs.Option("frames").has_value();
    if (sources != 1) throw UsageError("give exactly one of a timecode text, --ticks, --seconds or --frames");

    // Resolves a mode such as auto to the one the rate gives, for the mode fields and the HMSF
    // test. The parsing and formatting calls still receive mode.display together with the rate.
    const TimeDisplay shown = mode.isFormat ? mode.display : ResolveTimeDisplay(mode.display, rate);
    const std::string modeText = mode.isFormat ? std::string(GetTimecodeFormatName(mode.format)) : ModeText(shown);

    Record record;
    TickTime time;
    if (hasText) {
        const std::string& text = inArgs.Positional()[0];
        if (strict) {
            // Each option contributes its own bit or 0, so both can be on at once.
            const TimecodeParseOptions options = (duration ? kTimecodeParse_Duration : 0) |
                                                 (colonInDrop ? kTimecodeParse_ColonInDropFrame : 0);
            const TimecodeParseReport parsed = mode.isFormat ? ExamineTimecode(text, mode.format, options)
                                                             : ExamineTimecode(text, rate, mode.display, options);
            if (!parsed) {
                // Refuse does not return, so the assignment after this block is reached only with
                // a successful parse. The zero text is made with flags 0 to show the mode's plain
                // separators, unaffected by switches such as --no-hours or --trim.
                Refuse(text, parsed, mode.isFormat ? TimeToTimecodeUTF8(kTime_Zero, mode.format, 0)
                                                   : TimeToTimecodeUTF8(kTime_Zero, rate, mode.display, 0));
            }
            time = parsed.mTime;
        } else {
            // The lenient reader takes empty text as zero; on the command line it is a mistake.
            if (text.empty()) throw UsageError("the timecode text is empty", text, 0, 0);
            // The flags take part in reading as well as in writing here, unlike on the strict
            // path, whose calls take parse options instead.
            time = mode.isFormat ? TimecodeToTime(std::string_view(text), mode.format, flags)
                                 : TimecodeToTime(std::string_view(text), rate, mode.display, flags);
            // The lenient reader reports failure through this special value rather than an error,
            // so it must be caught before the time is formatted. No position comes with it, so the
            // error covers the whole text.
            if (time == kTime_Invalid) {
                throw UsageError("malformed timecode '" + text + "' for mode " + modeText + " at " + RateText(rate) + " fps",
                                 text, 0, text.size());
            }
        }
        record.Text("input", text);
    } else if (const auto ticks = inArgs.Option("ticks")) {
        time = TickTime(ParseInt64(*ticks, "a tick count"));
    } else if (const auto seconds = inArgs.Option("seconds")) {
        time = ParseSecondsOption(*seconds);
    } else {
        // Dereferenced without a test: exactly one source was given, and the other three have been
        // ruled out by now.
        const std::int64_t frames = ParseInt64(*inArgs.Option("frames"), "a frame count");
        std::int64_t product = 0;
        // Multiplies with an overflow check, as signed overflow would be undefined. At 8475667200
        // ticks per frame the 64-bit limit lies at about 1.088 billion frames, in either
        // direction.
        if (!detail::CheckedMul(frames, rate.GetTicksPerFrame(), product)) {
            throw UsageError("--frames " + std::to_string(frames) + " is beyond the tick range at this rate");
        }
        time = TickTime(product);
    }

    std::string timecode;
    if (mode.isFormat) {
        timecode = duration ? DurationToTimecodeUTF8(time, mode.format) : TimeToTimecodeUTF8(time, mode.format, flags);
    } else {
        // The duration calls take no flags, so --no-hours, --trim, --sign, --offset and --flags do
        // not affect the timecode when --duration is given.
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
    // Hours, minutes, seconds and frames are added only where the mode has such fields; for other
    // modes the record has neither "hmsf" nor "negative". The resolved mode is tested, because
    // auto by itself does not say which fields it has.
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
        // Compares the whole entry. ModeNames appends further names in parentheses, so this
        // matches only while the default mode has a single name.
        if (name == GetTimeDisplayName(kTimeDisplay_FromFrameRate)) {
            name += " (the default; without --mode, text at a rate with drop-frame is read as it is typed: ':' "
                    "before the frames non-drop-frame, ';' or '.' drop-frame)";
        }
    }
    return Joined(names, ", ") + ", or a mode value (" + ModeValues() + "; 100 names the 100 fps format, the mode of value 100 is 24)";
}

}  // namespace

const char* TimecodeUsage() {
    // Static for the sake of the returned pointer, which must outlive the call. The lists of
    // rates, modes and formats are read from the library once, on the first call.
    static const std::string usage =
        "usage: kivmt timecode [<text>] [--rate R] [--mode M] [--ticks N | --seconds S | --frames N]\n"
        "                      [--strict] [--duration] [--colon-in-drop-frame] [--no-hours] [--trim]\n"
        "                      [--sign] [--offset] [--flags F] [--json]\n"
        "  Parses <text>, or formats the time given by --ticks, --seconds (decimal, exact: seconds that are\n"
        "  no whole number of ticks are refused) or --frames, and prints the timecode, the mode and rate\n"
        "  with their descriptions, ticks, seconds, the exact ratio of seconds, the frame and the HMSF\n"
        "  fields.\n"
        "  Malformed or empty text exits with status 2.\n" +
        Wrap("  --rate   ", "the caller's rate (default: the rate of a fixed-rate mode or a timecode format, else 29.97), read as kivmt rate reads it: " +
                                RateNames() + ", a ratio such as 30000/1001, or ticks:<ticks per frame>",
             11) +
        Wrap("  --mode   ", ModeList() + "; the high-frame-rate timecode formats " + Joined(FormatOnlyNames(), ", "), 11) +
        "  --strict    read <text> exactly as the mode writes it: a refused text prints the reason and the\n"
        "              text with a ^ under the fault on standard error, for every fault of the text (each\n"
        "              separator and field, a skipped drop-frame label), and exits with status 2\n"
        "  --duration  a signed duration, hours not wrapped at 24 (-25:00:00:01); reads strictly\n"
        "  --colon-in-drop-frame   admit ':' before the frames of drop-frame text (00:01:00:02, as\n"
        "              Avid lists write it; non-drop-frame text still refuses ';'); reads strictly, and\n"
        "              without --mode the rate's own mode reads the text (drop-frame at 29.97)\n"
        "  --no-hours, --trim, --sign, --offset   the timecode flags (or --flags 0-15: 1, 2, 4, 8)\n"
        "examples:\n"
        "  kivmt timecode --rate 29.97 --mode drop '01:00:00;00'\n"
        "  kivmt timecode 00:01:00:00\n"
        "  kivmt timecode --mode 25 --frames 25\n"
        "  kivmt timecode --rate 25 --ticks 914457600000000\n"
        "  kivmt timecode --rate 24 --mode 35mm --frames 17\n"
        "  kivmt timecode --rate 48000 --mode samples --seconds 61.0001 --sign\n"
        "  kivmt timecode --strict --mode drop '00:01:00;00'\n"
        "  kivmt timecode --strict --mode drop 00:01:00:02\n"
        "  kivmt timecode --strict --rate 24 --mode 24 01:00:13:24\n"
        "  kivmt timecode --strict --mode drop 01:05:00:00\n"
        "  kivmt timecode --colon-in-drop-frame 00:01:00:02\n"
        "  kivmt timecode --duration --rate 25 --mode 25 --frames -2250001\n"
        "  kivmt timecode --mode 11988drop --frames 7200\n";
    return usage.c_str();
}

}  // namespace kivmt
