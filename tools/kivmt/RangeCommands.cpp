// kivmt calc and kivmt range: timecode arithmetic and the relation of two ranges, exact, in any
// hours:minutes:seconds:frames mode.
#include "Commands.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kivmt {
namespace {

using namespace kivmediatypes;

// The rate and mode a verb counts in (--rate, --mode as kivmt timecode reads them), and the timecode
// functions of the library in that mode.
struct Counting {
    TimecodeMode mode;
    FrameRate rate;

    explicit Counting(const Args& inArgs) {
        // The mode is read first because the default rate depends on it: a mode that is a format
        // brings its own rate when --rate is absent, and any other falls back to 29.97.
        mode = ParseTimecodeMode(inArgs.Option("mode").value_or("auto"));
        const auto rateOption = inArgs.Option("rate");
        rate = mode.isFormat && !rateOption ? mode.format.mRate : ParseRate(rateOption.value_or("29.97"));
        // The display is resolved against the rate before the test, so "auto" is judged by the
        // mode it turns into.
        if (!mode.isFormat && !IsHMSFTimeDisplay(ResolveTimeDisplay(mode.display, rate), false)) {
            throw UsageError("this verb counts hours:minutes:seconds:frames: mode " +
                             ModeText(ResolveTimeDisplay(mode.display, rate)) + " is not one");
        }
    }
    // Terms and ranges call this without options, which is the strict reading; Day passes options
    // that loosen it.
    TimecodeParseResult Parse(std::string_view inText, TimecodeParseOptions inOptions = 0) const {
        return mode.isFormat ? ParseTimecode(inText, mode.format, inOptions) : ParseTimecode(inText, rate, mode.display, inOptions);
    }
    std::string Label(std::int64_t inFrame) const {
        return mode.isFormat ? FrameToTimecodeUTF8(inFrame, mode.format, 0) : FrameToTimecodeUTF8(inFrame, rate, mode.display, 0);
    }
    // The signed duration of a number of frames; "beyond the tick range" past 64 bits of ticks.
    std::string Duration(std::int64_t inFrames) const {
        std::int64_t ticks = 0;
        // FrameRate(1) has one tick per frame, so a frame number at that rate is a tick count. The
        // same trick serves the seconds and the division in calc.
        if (!TryConvertFrame(inFrames, rate, FrameRate(1), kTimeRounding_Floor, ticks)) return "beyond the tick range";
        return mode.isFormat ? DurationToTimecodeUTF8(TickTime(ticks), mode.format)
                             : DurationToTimecodeUTF8(TickTime(ticks), rate, mode.display);
    }
    // The frames of 24 hours in the mode (drop-frame labels included).
    std::int64_t Day() const { return Parse("24:00:00:00", kTimecodeParse_AnyHours | kTimecodeParse_EitherSeparator).mFrame; }
    std::string ModeName() const {
        return mode.isFormat ? std::string(GetTimecodeFormatName(mode.format)) : ModeText(ResolveTimeDisplay(mode.display, rate));
    }
};

// A refusal with a caret under the bytes it is about.
[[noreturn]] void Refuse(const std::string& inReason, const std::string& inText, std::size_t inOffset, std::size_t inLength) {
    // A zero length still gets one caret, so that a refusal about a missing piece has a place to
    // point at.
    throw PointedError(inReason, PointAt(inText, inOffset, inLength == 0 ? 1 : inLength));
}

bool IsDigits(std::string_view inText) {
    // Empty text is no number, so callers that accept an empty part, as SecondsTicks does around
    // the point, must test for that first.
    if (inText.empty()) return false;
    for (const char c : inText) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The terms and operators of a calc expression, with their places.
struct Token {
    // A view into the expression handed to Tokens: that string must outlive the tokens and stay
    // unchanged.
    std::string_view text;
    // Byte position in the whole expression; refusals add to it to place their carets.
    std::size_t offset;
    bool isOperator;
};

// Splits without judging: whatever is no space and no operator becomes a term, and TermFrames
// refuses the bad ones. "01:00:00;00 - 15" gives a term at 0, an operator at 12 and a term at 14.
// A sign is always an operator, never part of a number.
std::vector<Token> Tokens(const std::string& inExpression) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < inExpression.size()) {
        const char c = inExpression[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            tokens.push_back({std::string_view(inExpression).substr(i, 1), i, true});
            ++i;
        } else {
            const std::size_t begin = i;
            while (i < inExpression.size() && std::string_view(" \t+-*/").find(inExpression[i]) == std::string_view::npos) ++i;
            tokens.push_back({std::string_view(inExpression).substr(begin, i - begin), begin, false});
        }
    }
    return tokens;
}

// Decimal seconds ("10s", "1.5s", "0.001001s") as ticks, exact; false when it is no such text or is
// no whole number of ticks (beyond 254016000000ths of a second) or beyond 64 bits.
bool SecondsTicks(std::string_view inText, std::int64_t& outTicks) {
    // The size test refuses a lone "s", which has no digits.
    if (inText.size() < 2 || inText.back() != 's') return false;
    inText.remove_suffix(1);
    const std::size_t point = inText.find('.');
    const std::string_view whole = inText.substr(0, point);
    // The case without a point needs its own branch: npos + 1 wraps to 0, and the whole number
    // would be read again as its own fraction.
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : inText.substr(point + 1);
    // One side of the point may be empty but not both: ".5s" and "5.s" are read, ".s" is not.
    if ((!whole.empty() && !IsDigits(whole)) || (!fraction.empty() && !IsDigits(fraction)) || (whole.empty() && fraction.empty()) ||
        whole.size() > 12 || fraction.size() > 12) {
        return false;
    }
    std::int64_t numerator = 0, denominator = 1;
    for (const char c : whole) numerator = numerator * 10 + (c - '0');
    // Each fraction digit scales both numbers, so the value stays an exact quotient: "1.5s"
    // becomes 15 over 10, which is 381024000000 ticks.
    for (const char c : fraction) {
        numerator = numerator * 10 + (c - '0');
        denominator *= 10;
    }
    // numerator ÷ denominator seconds in ticks: frame `numerator` of a one-frame-a-second rate, counted in
    // frames of `denominator` ticks. Exact when rounding either way agrees.
    std::int64_t ticks = 0, above = 0;
    // Floor and ceiling differ exactly when a remainder is left. "0.0000001s" would be 25401.6
    // ticks, so they give 25401 and 25402 and the text is refused.
    if (!TryConvertFrame(numerator, FrameRate(kTicksPerSecond), FrameRate(denominator), kTimeRounding_Floor, ticks) ||
        !TryConvertFrame(numerator, FrameRate(kTicksPerSecond), FrameRate(denominator), kTimeRounding_Ceil, above) ||
        ticks != above) {
        return false;
    }
    outTicks = ticks;
    return true;
}

// One term as frames: a timecode (read strictly), a whole frame count, or seconds rounded to the
// nearest frame. inNote collects what the reader should know.
std::int64_t TermFrames(const Counting& inCounting, const std::string& inExpression, const Token& inTerm, std::string& ioNote) {
    const std::string_view text = inTerm.text;
    // A colon or semicolon settles that the term is meant as a timecode, so a bad one is refused
    // with the parser's own reason rather than the general message at the end.
    if (text.find_first_of(":;") != std::string_view::npos) {
        const TimecodeParseResult parsed = inCounting.Parse(text);
        if (!parsed) {
            const bool field = parsed.mLength > 1;
            // The parser's offset counts from the start of the term; adding the term's offset
            // moves the caret to the right place in the whole expression.
            Refuse(TimecodeErrorMessageUTF8(parsed), inExpression, inTerm.offset + parsed.mOffset, field ? parsed.mLength : 1);
        }
        return parsed.mFrame;
    }
    if (IsDigits(text)) {
        // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop below cannot
        // overflow. Leading zeros count towards the limit.
        if (text.size() > 18) Refuse("This frame count is beyond 64 bits", inExpression, inTerm.offset, text.size());
        std::int64_t frames = 0;
        for (const char c : text) frames = frames * 10 + (c - '0');
        return frames;
    }
    std::int64_t ticks = 0;
    if (SecondsTicks(text, ticks)) {
        // At 24 frames a second "1.5s" is exactly frame 36, while "1.51s" is 36.24 frames and also
        // becomes 36, with a note.
        const std::int64_t nearest = ConvertFrame(ticks, FrameRate(1), inCounting.rate, kTimeRounding_Nearest);
        // Converts the rounded count back to ticks: the end of a range of that many frames from
        // zero equals the term's ticks only if nothing was rounded.
        if (FramesToTimeRange({0, nearest}, inCounting.rate).GetEnd().GetTicks() != ticks) {
            ioNote += std::string(ioNote.empty() ? "" : "; ") + std::string(text) + " is no whole number of frames: rounded to " +
                      std::to_string(nearest);
        }
        return nearest;
    }
    // Reached when SecondsTicks refused the text, so a term ending in s gets the reason that fits
    // seconds. Tokens never makes an empty term, so back() has a character to read.
    if (text.back() == 's') {
        Refuse("Not a number of seconds (a decimal, up to 12 digits on either side of the point, in whole ticks)", inExpression,
               inTerm.offset, text.size());
    }
    Refuse("Not a term: a timecode, a whole number of frames or seconds (10s)", inExpression, inTerm.offset, text.size());
}

[[noreturn]] void Beyond(const std::string& inExpression, const Token& inToken) {
    Refuse("The result is beyond 64 bits of frames here", inExpression, inToken.offset, inToken.text.size());
}

}  // namespace

int RunCalc(const Args& inArgs) {
    // Many arguments are allowed because an expression left unquoted arrives split by the shell;
    // they are joined again with spaces.
    inArgs.ExpectPositional(1, 1000, "an expression, e.g. kivmt calc --rate 29.97 --mode drop '01:00:00;00 + 00:10:00;00 - 15'");
    const Counting counting(inArgs);
    // Carets refer to this joined text, and the tokens point into it, so it has to live until the
    // last refusal can be thrown.
    const std::string expression = Joined(inArgs.Positional(), " ");
    const std::vector<Token> tokens = Tokens(expression);
    if (tokens.empty()) Refuse("No expression", expression, expression.size(), 1);

    // sum := product (('+' | '-') product)*;  product := term (('*' | '/') whole number)*.
    std::string note;
    // Starting from 0 with a pending '+' lets the first product take the same path as the later
    // ones.
    std::int64_t sum = 0;
    char pending = '+';
    std::size_t i = 0;
    while (true) {
        // Catches a leading sign, two operators in a row and an operator at the end. For "10 +"
        // the caret stands just after the text, for "10 + * 2" under the star.
        if (i >= tokens.size() || tokens[i].isOperator) {
            const std::size_t at = i < tokens.size() ? tokens[i].offset : expression.size();
            Refuse("A term is missing here", expression, at, 1);
        }
        const Token& termToken = tokens[i++];
        std::int64_t product = TermFrames(counting, expression, termToken, note);
        // Taking all factors here, before the sum is touched, makes * and / bind tighter than +
        // and -. They apply from left to right, each division rounding at once: "10 / 3 * 3" is 9.
        while (i < tokens.size() && (tokens[i].text == "*" || tokens[i].text == "/")) {
            const Token& op = tokens[i++];
            // Only the first term of a product may be a timecode or seconds: "10s * 2" is read, "2
            // * 10s" is refused. The 18-digit limit keeps the factor within 64 bits.
            if (i >= tokens.size() || tokens[i].isOperator || !IsDigits(tokens[i].text) || tokens[i].text.size() > 18) {
                const std::size_t at = i < tokens.size() ? tokens[i].offset : expression.size();
                const std::size_t length = i < tokens.size() ? tokens[i].text.size() : 1;
                Refuse("Multiply and divide by a whole number only", expression, at, length);
            }
            const Token& factorToken = tokens[i++];
            std::int64_t factor = 0;
            for (const char c : factorToken.text) factor = factor * 10 + (c - '0');
            if (op.text == "*") {
                if (!detail::CheckedMul(product, factor, product)) Beyond(expression, factorToken);
            } else {
                // Must come before the conversion, which uses the factor as the ticks of a frame.
                // For 10 / 3, tick 10 lies in the 3-tick frame that covers ticks 9 to 11, which is
                // frame 3.
                if (factor == 0) Refuse("Division by zero", expression, factorToken.offset, factorToken.text.size());
                // Rounded down (a frame of a rate of `factor` ticks a frame holds `factor` 1-tick frames).
                product = ConvertFrame(product, FrameRate(1), FrameRate(factor), kTimeRounding_Floor);
            }
        }
        // The operator read before the product is applied only now that the product is complete:
        // "100 - 10 * 3" gives 70. The builtins return true on overflow, and the caret then goes
        // under the product's first term.
        if ((pending == '+' ? __builtin_add_overflow(sum, product, &sum) : __builtin_sub_overflow(sum, product, &sum))) {
            Beyond(expression, termToken);
        }
        if (i >= tokens.size()) break;
        // The inner loop has consumed every * and /, so what is left here is + or - or a second
        // term in a row, as in "10 20".
        if (tokens[i].text != "+" && tokens[i].text != "-") {
            Refuse("An operator is missing here: + - * or /", expression, tokens[i].offset, tokens[i].text.size());
        }
        // After an operator the loop always goes round again, and the test at its top demands a
        // term.
        pending = tokens[i++].text[0];
    }

    // Read through the mode, not worked out from the rate, because drop-frame skips labels: a day
    // has 2589408 frames in 29.97 drop-frame and 2592000 in non-drop.
    const std::int64_t day = counting.Day();
    // The day's own length is already outside, since the last label is one frame earlier. At 24
    // frames a second "23:59:59:23 + 2" is frame 2073601 against a day of 2073600.
    const bool outside = sum < 0 || sum >= day;
    if (outside) {
        note += std::string(note.empty() ? "" : "; ") + (sum < 0 ? "before zero" : "past 24 hours") + ": shown as a duration";
    }
    Record record;
    record.Text("expression", expression)
        .Text("timecode", outside ? counting.Duration(sum) : counting.Label(sum))
        .Number("frame", sum)
        .Text("duration", counting.Duration(sum))
        .Text("mode", counting.ModeName())
        .Text("rate", RateText(counting.rate));
    // Added last and only when there is something to say, so in batch lines the other values keep
    // their columns.
    if (!note.empty()) record.Text("note", note);
    Emit(inArgs, record);
    return 0;
}

namespace {

// "IN-OUT" as a range of frames, both read strictly; OUT before IN is refused.
TimeRange ParseRange(const Counting& inCounting, const std::string& inText) {
    // Splits at the first dash; a further one stays in the OUT part and is left to the parser.
    const std::size_t dash = inText.find('-');
    if (dash == std::string::npos) Refuse("A range is IN-OUT: two timecodes joined by '-'", inText, inText.size(), 1);
    std::int64_t frames[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const std::size_t begin = side == 0 ? 0 : dash + 1;
        const std::string_view part = std::string_view(inText).substr(begin, side == 0 ? dash : std::string::npos);
        const TimecodeParseResult parsed = inCounting.Parse(part);
        // The offset is relative to one side, so begin moves it to its place in the whole
        // argument.
        if (!parsed) Refuse(TimecodeErrorMessageUTF8(parsed), inText, begin + parsed.mOffset, parsed.mLength > 1 ? parsed.mLength : 1);
        frames[side] = parsed.mFrame;
    }
    // Equal points are allowed and give an empty range, which is how a marker is written.
    if (frames[1] < frames[0]) Refuse("The out point comes before the in point", inText, dash + 1, inText.size() - dash - 1);
    // The count is OUT minus IN, so the out point itself is not in the range:
    // 01:00:10:00-01:00:20:00 at 24 frames a second holds 240 frames.
    return FramesToTimeRange({frames[0], frames[1] - frames[0]}, inCounting.rate);
}

std::string RangeText(const Counting& inCounting, const TimeRange& inRange) {
    const FrameSpan frames = TimeRangeToFrames(inRange, inCounting.rate);
    // The second label is the frame after the last one, the same exclusive out point that
    // ParseRange reads, so printed ranges can be typed in again.
    return inCounting.Label(frames.mFirst) + "-" + inCounting.Label(frames.mFirst + frames.mCount);
}

}  // namespace

int RunRange(const Args& inArgs) {
    inArgs.ExpectPositional(2, 2, "two ranges, e.g. kivmt range --rate 24 01:00:10:00-01:00:20:00 01:00:15:00-01:00:25:00");
    const Counting counting(inArgs);
    const TimeRange a = ParseRange(counting, inArgs.Positional()[0]);
    const TimeRange b = ParseRange(counting, inArgs.Positional()[1]);
    // For 01:00:10:00-01:00:20:00 and 01:00:15:00-01:00:25:00 at 24 frames a second the
    // intersection has 120 frames and the hull 360.
    const TimeRange shared = a.Intersection(b);
    const TimeRange hull = a.ExtendedBy(b);
    // The ranges are compared as times and turned into frames only for printing. Both were built
    // at the same rate, so their ends lie on frame boundaries. An empty intersection prints
    // "none", since it has no span to label.
    Record record;
    record.Text("a", RangeText(counting, a))
        .Text("b", RangeText(counting, b))
        .Text("relation", std::string(GetTimeRangeRelationName(GetRelation(a, b))))
        .Text("intersection", shared.IsEmpty() ? "none" : RangeText(counting, shared))
        .Text("hull", RangeText(counting, hull))
        .Number("a-frames", TimeRangeToFrames(a, counting.rate).mCount)
        .Number("b-frames", TimeRangeToFrames(b, counting.rate).mCount)
        .Number("intersection-frames", TimeRangeToFrames(shared, counting.rate).mCount)
        .Number("hull-frames", TimeRangeToFrames(hull, counting.rate).mCount)
        .Text("a-duration", counting.Duration(TimeRangeToFrames(a, counting.rate).mCount))
        .Text("b-duration", counting.Duration(TimeRangeToFrames(b, counting.rate).mCount));
    Emit(inArgs, record);
    return 0;
}

const char* CalcUsage() {
    // Static, so that the pointer returned stays valid after the call.
    static const std::string usage =
        "usage: kivmt calc <expression> [--rate R] [--mode M] [--json]\n"
        "  A timecode calculator in frames of the rate: prints the result's timecode, its frame number and\n"
        "  its duration text. Terms are timecodes (read strictly, as kivmt timecode --strict reads them),\n"
        "  whole frame counts and seconds (10s, 1.5s: exact decimals, rounded to the nearest frame, said\n"
        "  so when they are no whole number of frames); + and - between terms, * and / by a whole number\n"
        "  (/ rounds down). A result before zero or past 24 hours is shown as a duration, and a note says\n"
        "  so. A bad term exits with status 2, the reason and a ^ under it.\n"
        "  --rate, --mode   as for kivmt timecode (an hours:minutes:seconds:frames mode)\n"
        "examples:\n"
        "  kivmt calc --rate 29.97 --mode drop '01:00:00;00 + 00:10:00;00 - 15'\n"
        "  kivmt calc --rate 25 --mode 25 '00:00:10:00 * 3 + 10s'\n"
        "  kivmt calc --rate 23.976 --mode 23976 '00:00:00:00 - 1'\n"
        "  kivmt calc --rate 24 --mode 24 '23:59:59:23 + 2' --json\n"
        "  kivmt calc --rate 29.97 --mode drop '00:01:00;00 + 1'\n";
    return usage.c_str();
}

const char* RangeUsage() {
    // Kept static for the same reason as in CalcUsage: the caller gets a pointer into this string.
    static const std::string usage =
        "usage: kivmt range <IN-OUT> <IN-OUT> [--rate R] [--mode M] [--json]\n"
        "  Two ranges of timecodes (the out point exclusive, as in an edit list; IN-IN is a point, a\n"
        "  marker): prints their relation (one of Allen's thirteen: before, meets, overlaps, starts, during,\n"
        "  finishes, equals, after, met-by, overlapped-by, started-by, contains, finished-by), their\n"
        "  intersection and hull, and the frames and durations of each.\n"
        "  --rate, --mode   as for kivmt timecode (an hours:minutes:seconds:frames mode)\n"
        "examples:\n"
        "  kivmt range --rate 24 --mode 24 01:00:10:00-01:00:20:00 01:00:15:00-01:00:25:00\n"
        "  kivmt range --rate 29.97 --mode drop '00:00:00;00-00:10:00;00' '00:10:00;00-00:10:00;00' --json\n";
    return usage.c_str();
}

}  // namespace kivmt
