// The strict timecode parser and the UTF-8 faces: arbitrary text (drawn mostly from the characters
// timecode is made of), any rate, display mode, timecode format and parse options, checking that
//   - an error names a place inside the text and gives no time; a message exists for it;
//   - text accepted with the default options reads as the lenient parser reads it (with white space
//     allowed, the trimmed text; with any hours, when the hours are below 24);
//   - formatting an accepted time the way the options read (a sign, durations) reads back to it;
//   - what the duration writer writes for any time, the strict reader of the same mode reads back to
//     the time's frame, or refuses only beyond the range it can name (feet+frames: exactly the frame
//     counts beyond 32 bits);
//   - UTF-8 text and results are those of UTF-16, code unit for code unit after conversion;
//   - the report of every problem (ExamineTimecode) begins with exactly ParseTimecode's error, or
//     accepts with its time and frame; each problem lies inside the text, and a report of more than
//     one problem holds only problems of the fields.
#include "FuzzInput.h"
#include "TimeValues.h"

#include <kivmediatypes/kivmediatypes.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

constexpr char16_t kAlphabet[] = {
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'0', u'0', u'1', u'5', u'9', u':', u';', u':', u'.',
    u'+', u'-', u' ', u'\t', u'\r', u'\n', u'x', u'\0', u'\x00E9', u'\xD83D', u'\xDE00', u'\xFFFF', u'\xFF10',
};

std::u16string TakeText(FuzzInput& in) {
    std::u16string text;
    if (in.Bool()) return in.Text(48);
    const std::size_t length = in.Pick(32);
    for (std::size_t i = 0; i < length && in.Remaining() > 0; ++i) text.push_back(kAlphabet[in.Pick(std::size(kAlphabet))]);
    return text;
}

std::string ToUTF8(std::u16string_view inText) {
    const kivcore::UTF8String utf8 = kivcore::utility::UTF16to8(inText.data(), inText.size());
    return std::string(utf8.data(), utf8.size());
}

bool IsAscii(std::u16string_view inText) {
    for (const char16_t c : inText) {
        if (c >= 0x80) return false;
    }
    return true;
}

std::u16string_view Trimmed(std::u16string_view inText) {
    const auto space = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!inText.empty() && space(inText.front())) inText.remove_prefix(1);
    while (!inText.empty() && space(inText.back())) inText.remove_suffix(1);
    return inText;
}

// Checks shared by modes and formats. inLenient reads text leniently (flags 0); inParse reads it
// strictly with the given options; inFormat writes a time as the options read it.
template <typename Lenient, typename Strict, typename Write>
void CheckStrict(std::u16string_view inText, TimecodeParseOptions inOptions, Lenient inLenient, Strict inParse,
                 Write inWrite, bool inRoundTrips) {
    const TimecodeParseResult result = inParse(inText, inOptions);
    const std::string utf8 = ToUTF8(inText);
    const TimecodeParseResult narrow = inParse(std::u16string_view(), inOptions, utf8);
    KIVMT_FUZZ_CHECK(narrow.mError == result.mError && narrow.mTime == result.mTime && narrow.mFrame == result.mFrame);
    KIVMT_FUZZ_CHECK(narrow.mOffset <= utf8.size() && narrow.mLength <= utf8.size() - narrow.mOffset);
    if (IsAscii(inText)) KIVMT_FUZZ_CHECK(narrow.mOffset == result.mOffset && narrow.mLength == result.mLength);
    if (!result) {
        KIVMT_FUZZ_CHECK(result.mTime == kTime_Invalid);
        KIVMT_FUZZ_CHECK(result.mOffset <= inText.size() && result.mLength <= inText.size() - result.mOffset);
        KIVMT_FUZZ_CHECK(!TimecodeErrorMessage(result).empty());
        KIVMT_FUZZ_CHECK(TimecodeErrorMessageUTF8(result) == ToUTF8(std::u16string_view(
                                                                 TimecodeErrorMessage(result).data(),
                                                                 TimecodeErrorMessage(result).size())));
        return;
    }
    KIVMT_FUZZ_CHECK(result.mTime != kTime_Invalid);
    // Agreement with the lenient reading.
    const std::u16string_view text = (inOptions & kTimecodeParse_WhiteSpace) != 0 ? Trimmed(inText) : inText;
    if ((inOptions & kTimecodeParse_AnyHours) == 0) {
        KIVMT_FUZZ_CHECK(inLenient(text) == result.mTime);
    } else if (inParse(inText, inOptions & ~kTimecodeParse_AnyHours)) {
        KIVMT_FUZZ_CHECK(inLenient(text) == result.mTime);
    }
    // Written back the way the options read, it reads to the same time.
    if (inRoundTrips) {
        const std::u16string written = inWrite(result.mTime, inOptions);
        const TimecodeParseResult again = inParse(written, inOptions);
        KIVMT_FUZZ_CHECK(again && again.mTime == result.mTime);
    }
}

// The report agrees with ParseTimecode for the same text and options (inExamine and inParse read one
// code unit type).
template <typename Text, typename Parse, typename Examine>
void CheckReport(const Text& inText, std::size_t inSize, TimecodeParseOptions inOptions, Parse inParse, Examine inExamine) {
    const TimecodeParseResult parsed = inParse(inText, inOptions);
    const TimecodeParseReport report = inExamine(inText, inOptions);
    KIVMT_FUZZ_CHECK(static_cast<bool>(report) == static_cast<bool>(parsed));
    KIVMT_FUZZ_CHECK(report.mTime == parsed.mTime && report.mFrame == parsed.mFrame);
    if (parsed) return;
    const TimecodeProblem& first = report.mProblems.front();
    KIVMT_FUZZ_CHECK(first.mError == parsed.mError && first.mOffset == parsed.mOffset && first.mLength == parsed.mLength);
    KIVMT_FUZZ_CHECK(first.mLimit == parsed.mLimit && first.mLabel == parsed.mLabel);
    for (const TimecodeProblem& problem : report.mProblems) {
        KIVMT_FUZZ_CHECK(problem.mOffset <= inSize && problem.mLength <= inSize - problem.mOffset);
        KIVMT_FUZZ_CHECK(!TimecodeProblemMessage(problem).empty());
        const bool field = problem.mError == kTimecodeError_Separator || problem.mError == kTimecodeError_HoursOutOfRange ||
                           problem.mError == kTimecodeError_MinutesOutOfRange ||
                           problem.mError == kTimecodeError_SecondsOutOfRange ||
                           problem.mError == kTimecodeError_FramesOutOfRange || problem.mError == kTimecodeError_TimeOutOfRange ||
                           problem.mError == kTimecodeError_DroppedLabel;
        KIVMT_FUZZ_CHECK(report.mProblems.size() == 1 || field);
    }
}

// The duration text of any time in a fixed-rate, frame-count or feet+frames mode reads back strictly
// (kTimecodeParse_Duration) to the start of the time's frame. (Audio samples count seconds at the
// rate's whole part; they are left to the checks above.)
void WrittenTextReadsBack(TickTime inTime, FrameRate inRate, TimeDisplay inMode) {
    const TimeDisplay mode = kivmt::fuzz::Resolve(inMode, inRate);
    const detail::TimeDisplayRow* row = kivmt::fuzz::FixedRow(mode);
    const bool feet = mode == kTimeDisplay_16mmFeetFrames || mode == kTimeDisplay_35mmFeetFrames;
    if (row == nullptr && mode != kTimeDisplay_Frames && !feet) return;
    if (row == nullptr && (!inRate.IsRate() || inRate.GetTicksPerFrame() < 0)) return;
    const std::int64_t tpf = row != nullptr ? row->mTicksPerFrame : inRate.GetTicksPerFrame();
    const std::int64_t count = inTime.GetTicks() / tpf;
    const std::u16string text = [&] {
        const kivcore::UTF16String written = DurationToTimecode(inTime, inRate, mode);
        return std::u16string(written.begin(), written.end());
    }();
    const TimecodeParseResult back = ParseTimecode(text, inRate, mode, kTimecodeParse_Duration);
    if (feet) {
        const bool beyond32 = count > INT32_MAX || count < -INT32_MAX;
        KIVMT_FUZZ_CHECK(back ? !beyond32 : (beyond32 && back.mError == kTimecodeError_TimeOutOfRange));
        // The lenient reader refuses the same counts (it alone reads -2^31).
        const bool in32 = count >= INT32_MIN && count <= INT32_MAX;
        KIVMT_FUZZ_CHECK(TimecodeToTime(std::u16string_view(text), inRate, mode, 0) ==
                         (in32 ? TickTime(count * tpf) : kTime_Invalid));
    }
    if (back) {
        KIVMT_FUZZ_CHECK(back.mTime == TickTime(count * tpf));
    } else {
        // A frame count of -2^63 has no positive magnitude in 64 bits.
        KIVMT_FUZZ_CHECK(back.mError == kTimecodeError_TimeOutOfRange || back.mError == kTimecodeError_NumberTooLarge);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const FrameRate rate = kivmt::fuzz::TakeRate(in);
    const TimeDisplay mode = kivmt::fuzz::TakeMode(in);
    const TimecodeParseOptions options = in.Take<std::uint8_t>() & 0x1F;
    const auto formatIndex = in.Take<std::uint8_t>();
    const std::uint32_t flags = in.Take<std::uint8_t>() & 0xF;
    const std::u16string text = TakeText(in);
    const TickTime time = kivmt::fuzz::TakeTime(in);

    const auto toStd = [](const auto& inString) { return std::u16string(inString.begin(), inString.end()); };

    // ---- A display mode at the caller's rate.
    const auto lenient = [&](std::u16string_view inText) { return TimecodeToTime(inText, rate, mode, 0); };
    const auto parse = [&](std::u16string_view inText, TimecodeParseOptions inOptions, std::string_view inUTF8 = {}) {
        return inUTF8.data() != nullptr ? ParseTimecode(inUTF8, rate, mode, inOptions)
                                        : ParseTimecode(inText, rate, mode, inOptions);
    };
    const auto write = [&](TickTime inTime, TimecodeParseOptions inOptions) {
        if ((inOptions & kTimecodeParse_AnyHours) != 0) return toStd(DurationToTimecode(inTime, rate, mode));
        return toStd(TimeToTimecode(inTime, rate, mode, (inOptions & kTimecodeParse_Sign) != 0 ? kTimecodeFlag_ShowSign : 0));
    };
    // Audio samples at a rate that is not a whole number of samples a second do not round-trip: the
    // lenient join counts seconds at the true rate, the split at its whole part.
    const TimeDisplay resolved = mode == kTimeDisplay_FromFrameRate
                                     ? GetTimeDisplayForFrameRate(rate, true, true, kTimeDisplay_2997DropTimecode, false)
                                     : mode;
    const bool wholeRate = rate.GetTicksPerFrame() > 0 && kTicksPerSecond % rate.GetTicksPerFrame() == 0;
    CheckStrict(text, options, lenient, parse, write, resolved != kTimeDisplay_AudioSamples || wholeRate);
    const std::string narrow = ToUTF8(text);
    CheckReport(std::u16string_view(text), text.size(), options, parse, [&](std::u16string_view inText, TimecodeParseOptions inOptions) {
        return ExamineTimecode(inText, rate, mode, inOptions);
    });
    CheckReport(std::string_view(narrow), narrow.size(), options,
                [&](std::string_view inText, TimecodeParseOptions inOptions) { return ParseTimecode(inText, rate, mode, inOptions); },
                [&](std::string_view inText, TimecodeParseOptions inOptions) { return ExamineTimecode(inText, rate, mode, inOptions); });
    WrittenTextReadsBack(time, rate, mode);

    // ---- A timecode format: a named one, or any.
    TimecodeFormat format;
    const auto named = TimecodeFormatNames();
    if (formatIndex < 200) {
        format = named[formatIndex % named.size()].mFormat;
    } else {
        format = {rate, in.Take<std::uint32_t>() % 2000, in.Take<std::uint8_t>()};
    }
    const auto lenientF = [&](std::u16string_view inText) { return TimecodeToTime(inText, format, 0); };
    const auto parseF = [&](std::u16string_view inText, TimecodeParseOptions inOptions, std::string_view inUTF8 = {}) {
        return inUTF8.data() != nullptr ? ParseTimecode(inUTF8, format, inOptions) : ParseTimecode(inText, format, inOptions);
    };
    const auto writeF = [&](TickTime inTime, TimecodeParseOptions inOptions) {
        if ((inOptions & kTimecodeParse_AnyHours) != 0) return toStd(DurationToTimecode(inTime, format));
        return toStd(TimeToTimecode(inTime, format, (inOptions & kTimecodeParse_Sign) != 0 ? kTimecodeFlag_ShowSign : 0));
    };
    CheckStrict(text, options, lenientF, parseF, writeF, true);
    CheckReport(std::u16string_view(text), text.size(), options, parseF, [&](std::u16string_view inText, TimecodeParseOptions inOptions) {
        return ExamineTimecode(inText, format, inOptions);
    });
    CheckReport(std::string_view(narrow), narrow.size(), options,
                [&](std::string_view inText, TimecodeParseOptions inOptions) { return ParseTimecode(inText, format, inOptions); },
                [&](std::string_view inText, TimecodeParseOptions inOptions) { return ExamineTimecode(inText, format, inOptions); });

    // ---- UTF-8 faces: the UTF-16 results, converted.
    const std::string utf8 = ToUTF8(text);
    const kivcore::UTF16String wide(text.begin(), text.end());
    KIVMT_FUZZ_CHECK(TimecodeToTime(std::string_view(utf8), rate, mode, flags) == TimecodeToTime(wide, rate, mode, flags));
    KIVMT_FUZZ_CHECK(TimecodeToTime(std::string_view(utf8), format, flags) == TimecodeToTime(std::u16string_view(text), format, flags));
    const auto same = [](const std::string& inUTF8, const kivcore::UTF16String& inUTF16) {
        return inUTF8 == ToUTF8(std::u16string_view(inUTF16.data(), inUTF16.size()));
    };
    KIVMT_FUZZ_CHECK(same(TimeToTimecodeUTF8(time, rate, mode, flags), TimeToTimecode(time, rate, mode, flags)));
    KIVMT_FUZZ_CHECK(same(TimeToTimecodeUTF8(time, format, flags), TimeToTimecode(time, format, flags)));
    KIVMT_FUZZ_CHECK(same(DurationToTimecodeUTF8(time, rate, mode), DurationToTimecode(time, rate, mode)));
    KIVMT_FUZZ_CHECK(same(DurationToTimecodeUTF8(time, format), DurationToTimecode(time, format)));
    KIVMT_FUZZ_CHECK(same(TimecodeFormatDescriptionUTF8(format), TimecodeFormatDescription(format)));
    // Every duration of a usable format reads back exactly, to its frame.
    if (IsTimecodeFormatUsable(format)) {
        const std::int64_t tpf = format.mRate.GetTicksPerFrame();
        const TickTime frameTime((time.GetTicks() / tpf) * tpf);
        const TimecodeParseResult back = ParseTimecode(DurationToTimecode(frameTime, format), format, kTimecodeParse_Duration);
        if (back) KIVMT_FUZZ_CHECK(back.mTime == frameTime);
        // Refused only where the time lies beyond the range the fields can name.
        else KIVMT_FUZZ_CHECK(back.mError == kTimecodeError_TimeOutOfRange || back.mError == kTimecodeError_NumberTooLarge);
    }
    return 0;
}
