// The strict timecode parser: the text a user typed, read exactly as the mode writes it, or refused
// with the reason and the place. One reader serves UTF-16 and UTF-8 text in place; ParseTimecode
// allocates nothing and throws nothing. ExamineTimecode runs the same checks and collects every
// problem instead of stopping at the first. Accepted text reads as the lenient parser reads it,
// because the fields are joined by the same functions.
#include <kivmediatypes/Timecode.h>

#include <kivcore/Int128.h>

#include "TextDigits.h"
#include "TimecodeShape.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kivmediatypes {
namespace {

using detail::DroppedLabel;
using detail::HMSFFields;
using detail::kInt64Max;
using detail::ParseInGeneralShape;
using detail::ShapeKind;
using detail::TimecodeShape;

struct Field {
    std::size_t mBegin;
    std::size_t mEnd;
    std::uint64_t mValue;
};

TimecodeParseResult Error(TimecodeError inError, std::size_t inOffset, std::size_t inLength, std::uint64_t inLimit = 0) noexcept {
    TimecodeParseResult result;
    result.mError = inError;
    result.mOffset = inOffset;
    result.mLength = inLength;
    result.mLimit = inLimit;
    return result;
}

// The code units of the character at p: a UTF-16 surrogate pair, or a UTF-8 lead byte with its
// continuation bytes (one unit for a unit that starts no character).
template <typename CharT>
std::size_t CharacterLength(const CharT* p, const CharT* inEnd) noexcept {
    const auto u = static_cast<std::make_unsigned_t<CharT>>(*p);
    if constexpr (std::is_same_v<CharT, char16_t>) {
        return u >= 0xD800 && u <= 0xDBFF && p + 1 != inEnd && p[1] >= 0xDC00 && p[1] <= 0xDFFF ? 2 : 1;
    } else {
        const std::size_t expected = u >= 0xF0 && u < 0xF8 ? 4 : u >= 0xE0 && u < 0xF0 ? 3 : u >= 0xC0 && u < 0xE0 ? 2 : 1;
        std::size_t n = 1;
        while (n < expected && p + n != inEnd && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
        return n;
    }
}

template <typename CharT>
constexpr bool IsWhiteSpace(CharT c) noexcept {
    return c == CharT(' ') || c == CharT('\t') || c == CharT('\r') || c == CharT('\n');
}

// What the strict reading needs of a shape at the caller's rate.
struct Grammar {
    std::size_t mFields = 4;        // 4 for hours:minutes:seconds:frames, 2 for feet+frames, 1 for a frame count
    std::uint64_t mFrameLimit = 0;  // frames (or frames of a foot) below this
    FrameRate mRate;                // the rate of frame counts and of the result's frame number
};

// The grammar of a shape at the caller's rate; false for a shape without a usable rate.
bool GrammarOf(const TimecodeShape& inShape, FrameRate inRate, Grammar& outGrammar) noexcept {
    outGrammar.mRate = inRate;
    const bool callerRate = inRate.IsRate() && inRate.GetTicksPerFrame() > 0;
    switch (inShape.mKind) {
        case ShapeKind::kFixed:
        case ShapeKind::kFormat:
            outGrammar.mFrameLimit = inShape.mFormat.mNominalFps;
            return inShape.mUsable;
        case ShapeKind::kFrames:
            outGrammar.mFields = 1;
            return callerRate;
        case ShapeKind::kFeet:
            outGrammar.mFields = 2;
            outGrammar.mFrameLimit = inShape.mFramesPerFoot;
            return callerRate;
        case ShapeKind::kCallerRate: break;
    }
    if (inShape.mMode != kTimeDisplay_AudioSamples || !callerRate) return false;
    // Samples below the whole sample rate, which the lenient reading does not carry.
    outGrammar.mFrameLimit = detail::WholeFramesPerSecond(inRate.GetTicksPerFrame());
    return outGrammar.mFrameLimit >= 1;
}

// The ticks of non-negative fields (minutes, seconds and frames in range), hours not wrapped, and the
// frame they name in the shape's format (-1 where the fields join at the caller's rate); false beyond
// the tick range.
bool JoinStrict(const TimecodeShape& inShape, const HMSFFields& inFields, FrameRate inRate, std::int64_t& outTicks,
                std::int64_t& outFrame) noexcept {
    using Wide = kivcore::UInt128;
    outFrame = -1;
    if (inShape.mKind == ShapeKind::kCallerRate) {
        // Audio samples: the fields join as the lenient reading joins them.
        const auto join = [&](const HMSFFields& f) { return static_cast<std::uint64_t>(detail::JoinInShape(inShape, f, inRate)); };
        if (inFields.mHours < 24) {
            outTicks = static_cast<std::int64_t>(join(inFields));
            return true;
        }
        // Whole days beyond the wrap, each 24 of the mode's label hours.
        const std::uint64_t extra = inFields.mHours - inFields.mHours % 24;
        HMSFFields day = inFields;
        day.mHours %= 24;
        HMSFFields hour;
        hour.mHours = 1;
        const Wide total = Wide{join(day)} + Wide{extra} * Wide{join(hour)};
        if (total > kInt64Max) return false;
        outTicks = static_cast<std::int64_t>(total);
        return true;
    }
    // A format (the fixed-rate modes count in theirs): its label arithmetic, which for fields in range
    // is what the lenient join gives.
    const detail::FormatCounts& c = inShape.mCounts;
    const std::int64_t tpf = inShape.mRate.GetTicksPerFrame();
    const std::uint64_t within = detail::FrameNumberOf(0, inFields.mMinutes, inFields.mSeconds, inFields.mFrames, c);
    const Wide frame = Wide{inFields.mHours} * Wide{c.mFramesPerHour} + Wide{within};
    if (frame > kInt64Max) return false;
    if (!detail::CheckedMul(static_cast<std::int64_t>(frame), tpf, outTicks)) return false;
    outFrame = static_cast<std::int64_t>(frame);
    return true;
}

// An accepted text's result. (Every result leaves the parser as a returned temporary, built in place.)
TimecodeParseResult Accepted(std::int64_t inTicks, std::int64_t inFrame, bool inNegative, const TimecodeShape& inShape,
                             const Grammar& inGrammar) noexcept {
    TimecodeParseResult result;
    result.mTime = TickTime(inNegative ? detail::WrapNeg(inTicks) : inTicks);
    // The frame is known when the caller's rate is the format's.
    result.mFrame = inFrame >= 0 && inGrammar.mRate == inShape.mFormat.mRate ? (inNegative ? -inFrame : inFrame)
                                                                            : result.mTime.ToFrame64(inGrammar.mRate);
    return result;
}

// Whether separator s (0 to 2, the last before the frames) may be c.
template <typename CharT>
constexpr bool SeparatorBelongs(const TimecodeShape& inShape, std::size_t s, CharT c, bool inEither,
                                bool inColonInDrop) noexcept {
    const bool milliseconds = inShape.mFrameSeparator == '.';
    const bool drop = inShape.mSeparator == ';';
    if (s == 2 && milliseconds) return c == CharT('.');
    if (c == CharT('.')) return false;
    if (inEither) return true;
    if (s == 2) return drop ? c == CharT(';') || inColonInDrop : c == CharT(':');
    return c == CharT(':') || (drop && c == CharT(';'));
}

// The fields of a text as the strict reader finds them: digits between separators, and the sign.
template <typename CharT>
struct TextFields {
    Field mFields[4];
    CharT mSeparators[3] = {};
    std::size_t mSeparatorAt[3] = {};
    std::size_t mEnd = 0;
    bool mNegative = false;
};

// Reads the fields of inText[inBegin, inEnd): an optional sign, then inGrammar.mFields fields of digits
// between the separators of the kind. True with the fields; false with the error in outError.
template <typename CharT>
bool ReadFields(const CharT* text, std::size_t inBegin, std::size_t inEnd, const TimecodeShape& inShape,
                const Grammar& inGrammar, TimecodeParseOptions inOptions, TextFields<CharT>& outRead,
                TimecodeParseResult& outError) noexcept {
    const auto fail = [&outError](TimecodeParseResult inError) {
        outError = inError;
        return false;
    };
    std::size_t i = inBegin;
    if (text[i] == CharT('-') || text[i] == CharT('+')) {
        if ((inOptions & kTimecodeParse_Sign) == 0) return fail(Error(kTimecodeError_Sign, i, 1));
        outRead.mNegative = text[i] == CharT('-');
        ++i;
    }
    const bool feet = inShape.mKind == ShapeKind::kFeet;
    const bool fields = inGrammar.mFields == 4;
    std::size_t count = 0;
    bool overflow = false;  // the last field passed 64 bits: an error once its end is known to be no other
    const auto tooLarge = [&] {
        const Field& f = outRead.mFields[count - 1];
        return fail(Error(kTimecodeError_NumberTooLarge, f.mBegin, f.mEnd - f.mBegin));
    };
    const CharT* const end = text + inEnd;
    while (i != inEnd) {
        const CharT c = text[i];
        if (detail::IsDigit(c)) {
            // A field of any number of digits; its value is what counts.
            const detail::DigitRun<CharT> run = detail::ReadDigitRun(text + i, end, kInt64Max);
            const auto fieldEnd = static_cast<std::size_t>(run.mEnd - text);
            outRead.mFields[count++] = {i, fieldEnd, run.mValue};
            overflow = run.mOverflow;
            i = fieldEnd;
            continue;
        }
        const bool isSeparator = detail::IsFeetSeparator(c);
        if (!isSeparator && c != CharT('-')) return fail(Error(kTimecodeError_Character, i, CharacterLength(text + i, end)));
        if (overflow) return tooLarge();
        const bool belongs = feet ? c == CharT('+') : fields && detail::IsFieldSeparator(c);
        if (c == CharT('-') || (c == CharT('+') && !feet)) return fail(Error(kTimecodeError_Sign, i, 1));
        if (!belongs) return fail(Error(kTimecodeError_Separator, i, 1));
        // A separator needs a field before it.
        if (count == 0 || outRead.mFields[count - 1].mEnd != i) return fail(Error(kTimecodeError_Separator, i, 1));
        if (count == inGrammar.mFields) return fail(Error(kTimecodeError_TooManyFields, i, inEnd - i));
        outRead.mSeparators[count - 1] = c;
        outRead.mSeparatorAt[count - 1] = i;
        ++i;
    }
    if (overflow) return tooLarge();
    if (count < inGrammar.mFields || outRead.mFields[count - 1].mEnd != inEnd) {
        return fail(Error(kTimecodeError_TooFewFields, inEnd, 0));
    }
    outRead.mEnd = inEnd;
    return true;
}

// Where CheckAndJoin sends each problem it finds. Add returns true when the reading ends at that
// problem, which CheckAndJoin then returns; a sink that returns false collects the problems and the
// checks go on with the next one.
//
// ParseTimecode's: the first problem ends the reading; nothing is kept or allocated.
struct FirstProblem {
    static constexpr bool Add(const TimecodeParseResult&) noexcept { return true; }
    static constexpr bool Found() noexcept { return false; }
};

// ExamineTimecode's: every problem, in the order found.
struct EveryProblem {
    std::vector<TimecodeProblem> mProblems;

    bool Add(const TimecodeParseResult& inProblem) {
        TimecodeProblem& problem = mProblems.emplace_back();
        static_cast<ParseOutcome<TimecodeError>&>(problem) = inProblem;
        problem.mLimit = inProblem.mLimit;
        problem.mLabel = inProblem.mLabel;
        return false;
    }
    bool Found() const noexcept { return !mProblems.empty(); }
};

template <typename Sink>
inline constexpr bool kSinkNoexcept = noexcept(std::declval<Sink&>().Add(std::declval<const TimecodeParseResult&>()));

// Checks the fields read against the shape and joins them: the accepted result, or the problem that
// ended the reading. Every check reports to ioSink; when the sink collects (and found something), the
// result is no accepted time and the caller reads the sink instead.
template <typename Sink, typename CharT>
TimecodeParseResult CheckAndJoin(const TextFields<CharT>& inRead, const TimecodeShape& inShape, const Grammar& inGrammar,
                                 TimecodeParseOptions inOptions, Sink& ioSink) noexcept(kSinkNoexcept<Sink>) {
    const Field* fields = inRead.mFields;
    const auto fieldError = [](TimecodeError inError, const Field& inField, std::uint64_t inLimit) {
        return Error(inError, inField.mBegin, inField.mEnd - inField.mBegin, inLimit);
    };
    const auto outOfRange = [](const Field& inFirst, const Field& inLast) {
        return Error(kTimecodeError_TimeOutOfRange, inFirst.mBegin, inLast.mEnd - inFirst.mBegin);
    };
    const auto finish = [&](std::int64_t inTicks, std::int64_t inFrame = -1) {
        return Accepted(inTicks, inFrame, inRead.mNegative, inShape, inGrammar);
    };
    // What a collecting sink gets back once its problems are in: no time.
    const auto refused = [] { return Error(kTimecodeError_None, 0, 0); };
    // A problem after which nothing more can be checked: the result for a sink that stops at the first,
    // no time for one that collects.
    const auto stop = [&](const TimecodeParseResult& inProblem) { return ioSink.Add(inProblem) ? inProblem : refused(); };

    if (inShape.mKind == ShapeKind::kFrames) {
        std::int64_t ticks = 0;
        if (!detail::CheckedMul(static_cast<std::int64_t>(fields[0].mValue), inGrammar.mRate.GetTicksPerFrame(), ticks)) {
            return stop(outOfRange(fields[0], fields[0]));
        }
        return finish(ticks);
    }
    if (inShape.mKind == ShapeKind::kFeet) {
        if (fields[1].mValue >= inGrammar.mFrameLimit) {
            return stop(fieldError(kTimecodeError_FramesOutOfRange, fields[1], inGrammar.mFrameLimit));
        }
        // The lenient reading counts in 32 bits.
        const std::uint64_t perFoot = inGrammar.mFrameLimit;
        std::int64_t ticks = 0;
        if (fields[0].mValue > (static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) - fields[1].mValue) / perFoot ||
            !detail::CheckedMul(static_cast<std::int64_t>(fields[0].mValue * perFoot + fields[1].mValue),
                                inGrammar.mRate.GetTicksPerFrame(), ticks)) {
            return stop(outOfRange(fields[0], fields[1]));
        }
        return finish(ticks);
    }

    // Separators: ":" (or ";" with the option) between hours, minutes and seconds; before the frames
    // "." in milliseconds, ";" in drop-frame (or ":" with either option), ":" otherwise.
    const bool either = (inOptions & kTimecodeParse_EitherSeparator) != 0;
    const bool colonInDrop = (inOptions & kTimecodeParse_ColonInDropFrame) != 0;
    for (std::size_t s = 0; s < 3; ++s) {
        if (!SeparatorBelongs(inShape, s, inRead.mSeparators[s], either, colonInDrop)) {
            const TimecodeParseResult problem = Error(kTimecodeError_Separator, inRead.mSeparatorAt[s], 1);
            if (ioSink.Add(problem)) return problem;
        }
    }
    if ((inOptions & kTimecodeParse_AnyHours) == 0 && fields[0].mValue >= 24) {
        const TimecodeParseResult problem = fieldError(kTimecodeError_HoursOutOfRange, fields[0], 24);
        if (ioSink.Add(problem)) return problem;
    }
    // The time and the label are checked only for minutes, seconds and frames in range.
    bool inRange = true;
    const auto bound = [&inRange](TimecodeError inError, const Field& inField, std::uint64_t inLimit) {
        inRange = false;
        return Error(inError, inField.mBegin, inField.mEnd - inField.mBegin, inLimit);
    };
    if (fields[1].mValue >= 60) {
        const TimecodeParseResult problem = bound(kTimecodeError_MinutesOutOfRange, fields[1], 60);
        if (ioSink.Add(problem)) return problem;
    }
    if (fields[2].mValue >= 60) {
        const TimecodeParseResult problem = bound(kTimecodeError_SecondsOutOfRange, fields[2], 60);
        if (ioSink.Add(problem)) return problem;
    }
    if (fields[3].mValue >= inGrammar.mFrameLimit) {
        const TimecodeParseResult problem = bound(kTimecodeError_FramesOutOfRange, fields[3], inGrammar.mFrameLimit);
        if (ioSink.Add(problem)) return problem;
    }
    if (!inRange) return refused();
    HMSFFields hmsf;
    hmsf.mHours = fields[0].mValue;
    hmsf.mMinutes = fields[1].mValue;
    hmsf.mSeconds = fields[2].mValue;
    hmsf.mFrames = fields[3].mValue;
    std::int64_t ticks = 0, frame = -1;
    if (!JoinStrict(inShape, hmsf, inGrammar.mRate, ticks, frame)) {
        return stop(outOfRange(fields[0], fields[3]));
    }
    const std::uint64_t dropped = inShape.mCounts.mDropped;
    if (dropped != 0 && hmsf.mMinutes % 10 != 0 && hmsf.mSeconds == 0 && hmsf.mFrames < dropped) {
        hmsf.mNegative = inRead.mNegative;
        return stop(DroppedLabel(fields[3].mBegin, fields[3].mEnd - fields[3].mBegin, hmsf, inShape.mFormat));
    }
    if (ioSink.Found()) return refused();
    return finish(ticks, frame);
}

// The strict reading of a text in any shape at the caller's rate, the problems of its fields reported
// to ioSink (CheckAndJoin); a text that cannot be read into fields gives its one problem as the result.
template <typename CharT, typename Sink>
TimecodeParseResult ReadAndCheck(const CharT* inText, std::size_t inSize, const TimecodeShape& inShape, FrameRate inRate,
                                 TimecodeParseOptions inOptions, Sink& ioSink) noexcept(kSinkNoexcept<Sink>) {
    const std::size_t size = inText != nullptr ? inSize : 0;
    Grammar grammar;
    if (!GrammarOf(inShape, inRate, grammar)) return Error(kTimecodeError_NoRate, 0, size);

    static constexpr CharT kNoText[1] = {};
    const CharT* const text = inText != nullptr ? inText : kNoText;
    std::size_t begin = 0, end = size;
    if ((inOptions & kTimecodeParse_WhiteSpace) != 0) {
        while (begin != end && IsWhiteSpace(text[begin])) ++begin;
        while (end != begin && IsWhiteSpace(text[end - 1])) --end;
    }
    if (begin == end) return Error(kTimecodeError_Empty, 0, size);
    TextFields<CharT> read;
    TimecodeParseResult error;
    if (!ReadFields(text, begin, end, inShape, grammar, inOptions, read, error)) return error;
    return CheckAndJoin(read, inShape, grammar, inOptions, ioSink);
}

}  // namespace

namespace detail {

// Out of line, so that the usual text of a fixed-rate mode is read without its registers and stack.
template <typename CharT>
TimecodeParseResult ParseInGeneralShape(const CharT* inText, std::size_t inSize, const TimecodeShape& inShape, FrameRate inRate,
                                        TimecodeParseOptions inOptions) noexcept {
    FirstProblem sink;
    return ReadAndCheck(inText, inSize, inShape, inRate, inOptions, sink);
}

template TimecodeParseResult ParseInGeneralShape(const char16_t*, std::size_t, const TimecodeShape&, FrameRate,
                                                 TimecodeParseOptions) noexcept;
template TimecodeParseResult ParseInGeneralShape(const char*, std::size_t, const TimecodeShape&, FrameRate,
                                                 TimecodeParseOptions) noexcept;

}  // namespace detail

namespace {

// The strict reading of a text in a shape at the caller's rate: a fixed-rate mode's own reader, or the
// general one.
template <typename CharT>
[[gnu::always_inline]] inline TimecodeParseResult ParseInShape(const CharT* inText, std::size_t inSize, const TimecodeShape& inShape,
                                                               FrameRate inRate, TimecodeParseOptions inOptions) noexcept {
    if (const auto parse = inShape.For<CharT>().mParse; parse != nullptr) [[likely]] {
        return parse(inShape, inText, inSize, inRate, inOptions);
    }
    return ParseInGeneralShape(inText, inSize, inShape, inRate, inOptions);
}

template <typename CharT>
[[gnu::always_inline]] inline TimecodeParseResult ParseMode(const CharT* inText, std::size_t inSize, FrameRate inRate, TimeDisplay inMode,
                              TimecodeParseOptions inOptions) noexcept {
    return ParseInShape(inText, inSize, detail::ResolveShape(inMode, inRate), inRate, inOptions);
}

template <typename CharT>
[[gnu::always_inline]] inline TimecodeParseResult ParseInFormat(const CharT* inText, std::size_t inSize, const TimecodeFormat& inFormat,
                                                                TimecodeParseOptions inOptions) noexcept {
    return ParseInShape(inText, inSize, detail::ResolveShape(inFormat), inFormat.mRate, inOptions);
}

// The report of a text in a shape: the general reading with every problem collected (a fixed-rate
// mode's own reader gives the same result as the general one, and stops at the first problem).
template <typename CharT>
TimecodeParseReport ExamineInShape(const CharT* inText, std::size_t inSize, const TimecodeShape& inShape, FrameRate inRate,
                                   TimecodeParseOptions inOptions) {
    EveryProblem sink;
    const TimecodeParseResult result = ReadAndCheck(inText, inSize, inShape, inRate, inOptions, sink);
    TimecodeParseReport report;
    if (sink.Found()) {
        report.mProblems = std::move(sink.mProblems);
    } else if (!result) {
        sink.Add(result);  // a text that could not be read into fields
        report.mProblems = std::move(sink.mProblems);
    } else {
        report.mTime = result.mTime;
        report.mFrame = result.mFrame;
    }
    return report;
}

}  // namespace

TimecodeParseResult ParseTimecode(Text16Argument inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText.data(), inText.size(), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(Text8Argument inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText.data(), inText.size(), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(Text16Argument inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseInFormat(inText.data(), inText.size(), inFormat, inOptions);
}
TimecodeParseResult ParseTimecode(Text8Argument inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseInFormat(inText.data(), inText.size(), inFormat, inOptions);
}

TimecodeParseReport ExamineTimecode(Text16Argument inText, FrameRate inRate, TimeDisplay inMode,
                                    TimecodeParseOptions inOptions) {
    return ExamineInShape(inText.data(), inText.size(), detail::ResolveShape(inMode, inRate), inRate, inOptions);
}
TimecodeParseReport ExamineTimecode(Text8Argument inText, FrameRate inRate, TimeDisplay inMode,
                                    TimecodeParseOptions inOptions) {
    return ExamineInShape(inText.data(), inText.size(), detail::ResolveShape(inMode, inRate), inRate, inOptions);
}
TimecodeParseReport ExamineTimecode(Text16Argument inText, const TimecodeFormat& inFormat, TimecodeParseOptions inOptions) {
    return ExamineInShape(inText.data(), inText.size(), detail::ResolveShape(inFormat), inFormat.mRate, inOptions);
}
TimecodeParseReport ExamineTimecode(Text8Argument inText, const TimecodeFormat& inFormat, TimecodeParseOptions inOptions) {
    return ExamineInShape(inText.data(), inText.size(), detail::ResolveShape(inFormat), inFormat.mRate, inOptions);
}

}  // namespace kivmediatypes
