// The strict timecode parser: the text a user typed, read exactly as the mode writes it, or refused
// with the reason and the place. One reader serves UTF-16 and UTF-8 text in place; nothing is
// allocated and nothing throws. Accepted text reads as the lenient parser reads it, because the
// fields are joined by the same functions.
#include <kivmediatypes/Timecode.h>

#include <kivcore/Int128.h>

#include "TimecodeArithmetic.h"
#include "TimecodeText.h"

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

namespace kivmediatypes {
namespace {

using detail::HMSFFields;

constexpr std::uint64_t kInt64Max = detail::kInt64Max;

enum class Kind : std::uint8_t { kFields, kFrames, kFeet };

// What the text of a mode or format looks like, and how its fields become a time.
struct Grammar {
    Kind mKind = Kind::kFields;
    std::uint64_t mFrameLimit = 0;  // frames (or frames of a foot) below this
    std::uint32_t mDropped = 0;     // drop-frame labels skipped per dropped minute
    bool mDropSeparator = false;    // ";" before the frames
    bool mMilliseconds = false;     // "." before the frames
    FrameRate mRate;                // the rate of frame counts and of the result's frame number
    TimecodeFormat mFormat;         // the label arithmetic (fields)
    // Audio samples: the fields join through the mode's own functions, at the caller's rate.
    bool mHasMode = false;
    detail::ModeRow mRow{};
};

struct Field {
    std::size_t mBegin;
    std::size_t mEnd;
    std::uint64_t mValue;
};

constexpr std::uint32_t Clamp32(std::size_t inValue) noexcept {
    return static_cast<std::uint32_t>(std::min<std::size_t>(inValue, std::numeric_limits<std::uint32_t>::max()));
}

TimecodeParseResult Error(TimecodeError inError, std::size_t inOffset, std::size_t inLength, std::uint64_t inLimit = 0) noexcept {
    TimecodeParseResult result;
    result.mError = inError;
    result.mOffset = Clamp32(inOffset);
    result.mLength = Clamp32(std::min(inLength, std::numeric_limits<std::uint32_t>::max() - static_cast<std::size_t>(result.mOffset)));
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

// The frame a lenient reading gives to a skipped label, written as its label ("00;01;00;02").
void WriteLabel(TimecodeParseResult& ioResult, std::int64_t inTicks, const TimecodeFormat& inFormat) noexcept {
    char buffer[detail::kMaxDurationLength];
    const char* end = detail::WriteDuration(buffer, detail::FrameCountFields(inTicks, inFormat), ';', ';',
                                            detail::FormatFrameWidth(inFormat));
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(end - buffer), sizeof ioResult.mLabel - 1);
    std::memcpy(ioResult.mLabel, buffer, length);
    ioResult.mLabel[length] = '\0';
}

TimecodeParseResult DroppedLabel(std::size_t inOffset, std::size_t inLength, std::int64_t inTicks,
                                 const TimecodeFormat& inFormat) noexcept {
    TimecodeParseResult result = Error(kTimecodeError_DroppedLabel, inOffset, inLength);
    WriteLabel(result, inTicks, inFormat);
    return result;
}

// The ticks of non-negative fields (minutes, seconds and frames in range), hours not wrapped, and the
// frame they name in the grammar's format (-1 where the fields join at the caller's rate); false beyond
// the tick range.
bool JoinStrict(const Grammar& inGrammar, const HMSFFields& inFields, std::int64_t& outTicks, std::int64_t& outFrame) noexcept {
    using Wide = kivcore::UInt128;
    outFrame = -1;
    if (inGrammar.mHasMode) {
        // Audio samples: the fields join as the lenient reading joins them.
        const auto join = [&](const HMSFFields& f) {
            return static_cast<std::uint64_t>(detail::Join(inGrammar.mRow, f).GetTicks());
        };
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
    // is what the mode's own join gives.
    const detail::FormatCounts c = detail::CountsOf(inGrammar.mFormat);
    const std::int64_t tpf = inGrammar.mFormat.mRate.GetTicksPerFrame();
    const std::uint64_t within = detail::FrameNumberOf(0, inFields.mMinutes, inFields.mSeconds, inFields.mFrames, c);
    const Wide frame = Wide{inFields.mHours} * Wide{c.mFramesPerHour} + Wide{within};
    if (frame > kInt64Max) return false;
    if (!detail::CheckedMul(static_cast<std::int64_t>(frame), tpf, outTicks)) return false;
    outFrame = static_cast<std::int64_t>(frame);
    return true;
}

// An accepted text's result. (Every result leaves the parser as a returned temporary, built in place.)
TimecodeParseResult Accepted(std::int64_t inTicks, std::int64_t inFrame, bool inNegative, const Grammar& inGrammar) noexcept {
    TimecodeParseResult result;
    result.mTime = TickTime(inNegative ? detail::WrapNeg(inTicks) : inTicks);
    // The frame is known when the caller's rate is the format's.
    result.mFrame = inFrame >= 0 && inGrammar.mRate == inGrammar.mFormat.mRate ? (inNegative ? -inFrame : inFrame)
                                                                              : result.mTime.ToFrame64(inGrammar.mRate);
    return result;
}

// Whether separator s (0 to 2, the last before the frames) may be c.
template <typename CharT>
constexpr bool SeparatorBelongs(const Grammar& inGrammar, std::size_t s, CharT c, bool inEither) noexcept {
    if (s == 2 && inGrammar.mMilliseconds) return c == CharT('.');
    if (c == CharT('.')) return false;
    if (inEither) return true;
    if (s == 2) return (c == CharT(';')) == inGrammar.mDropSeparator;
    return c == CharT(':') || (inGrammar.mDropSeparator && c == CharT(';'));
}

template <typename CharT>
TimecodeParseResult ParseWith(const CharT* inText, std::size_t inSize, const Grammar& inGrammar,
                              TimecodeParseOptions inOptions) noexcept {
    static constexpr CharT kNoText[1] = {};
    const CharT* const text = inText != nullptr ? inText : kNoText;
    std::size_t begin = 0, end = inText != nullptr ? inSize : 0;
    if ((inOptions & kTimecodeParse_WhiteSpace) != 0) {
        while (begin != end && IsWhiteSpace(text[begin])) ++begin;
        while (end != begin && IsWhiteSpace(text[end - 1])) --end;
    }
    if (begin == end) return Error(kTimecodeError_Empty, 0, inText != nullptr ? inSize : 0);

    bool negative = false;
    std::size_t i = begin;
    if (text[i] == CharT('-') || text[i] == CharT('+')) {
        if ((inOptions & kTimecodeParse_Sign) == 0) return Error(kTimecodeError_Sign, i, 1);
        negative = text[i] == CharT('-');
        ++i;
    }

    // Fields of digits between separators.
    const std::size_t maxFields = inGrammar.mKind == Kind::kFields ? 4 : inGrammar.mKind == Kind::kFeet ? 2 : 1;
    Field fields[4];
    CharT separators[3] = {};
    std::size_t separatorAt[3] = {};
    std::size_t count = 0;
    bool open = false;
    bool overflow = false;
    const auto close = [&]() -> bool {
        open = false;
        return !overflow;
    };
    for (; i != end; ++i) {
        const CharT c = text[i];
        if (detail::IsDigit(c)) {
            if (!open) {
                fields[count++] = {i, i, 0};
                open = true;
                overflow = false;
            }
            Field& f = fields[count - 1];
            const auto digit = static_cast<std::uint64_t>(c - CharT('0'));
            if (f.mValue > (kInt64Max - digit) / 10) overflow = true;
            else f.mValue = f.mValue * 10 + digit;
            f.mEnd = i + 1;
            continue;
        }
        const bool isSeparator = detail::IsFeetSeparator(c);
        if (!isSeparator && c != CharT('-')) return Error(kTimecodeError_Character, i, CharacterLength(text + i, text + end));
        if (open && !close()) return Error(kTimecodeError_NumberTooLarge, fields[count - 1].mBegin,
                                              fields[count - 1].mEnd - fields[count - 1].mBegin);
        const bool belongs = inGrammar.mKind == Kind::kFeet ? c == CharT('+')
                             : inGrammar.mKind == Kind::kFields ? detail::IsFieldSeparator(c)
                                                                : false;
        if (c == CharT('-') || (c == CharT('+') && inGrammar.mKind != Kind::kFeet)) return Error(kTimecodeError_Sign, i, 1);
        if (!belongs) return Error(kTimecodeError_Separator, i, 1);
        // A separator needs a field before it.
        if (count == 0 || fields[count - 1].mEnd != i) return Error(kTimecodeError_Separator, i, 1);
        if (count == maxFields) return Error(kTimecodeError_TooManyFields, i, end - i);
        separators[count - 1] = c;
        separatorAt[count - 1] = i;
    }
    if (open && !close()) {
        return Error(kTimecodeError_NumberTooLarge, fields[count - 1].mBegin, fields[count - 1].mEnd - fields[count - 1].mBegin);
    }
    if (count < maxFields || fields[count - 1].mEnd != end) return Error(kTimecodeError_TooFewFields, end, 0);

    const auto fieldError = [&](TimecodeError inError, const Field& inField, std::uint64_t inLimit) {
        return Error(inError, inField.mBegin, inField.mEnd - inField.mBegin, inLimit);
    };
    const auto outOfRange = [&](const Field& inFirst, const Field& inLast) {
        return Error(kTimecodeError_TimeOutOfRange, inFirst.mBegin, inLast.mEnd - inFirst.mBegin);
    };
    const auto finish = [&](std::int64_t inTicks, std::int64_t inFrame = -1) {
        return Accepted(inTicks, inFrame, negative, inGrammar);
    };

    if (inGrammar.mKind == Kind::kFrames) {
        std::int64_t ticks = 0;
        if (!detail::CheckedMul(static_cast<std::int64_t>(fields[0].mValue), inGrammar.mRate.GetTicksPerFrame(), ticks)) {
            return outOfRange(fields[0], fields[0]);
        }
        return finish(ticks);
    }
    if (inGrammar.mKind == Kind::kFeet) {
        if (fields[1].mValue >= inGrammar.mFrameLimit) {
            return fieldError(kTimecodeError_FramesOutOfRange, fields[1], inGrammar.mFrameLimit);
        }
        // The lenient reading counts in 32 bits.
        const std::uint64_t perFoot = inGrammar.mFrameLimit;
        std::int64_t ticks = 0;
        if (fields[0].mValue > (static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) - fields[1].mValue) / perFoot ||
            !detail::CheckedMul(static_cast<std::int64_t>(fields[0].mValue * perFoot + fields[1].mValue),
                                inGrammar.mRate.GetTicksPerFrame(), ticks)) {
            return outOfRange(fields[0], fields[1]);
        }
        return finish(ticks);
    }

    // Separators: ":" (or ";" with the option) between hours, minutes and seconds; before the frames
    // "." in milliseconds, ";" in drop-frame (or ":" with the option), ":" otherwise.
    const bool either = (inOptions & kTimecodeParse_EitherSeparator) != 0;
    for (std::size_t s = 0; s < 3; ++s) {
        if (!SeparatorBelongs(inGrammar, s, separators[s], either)) return Error(kTimecodeError_Separator, separatorAt[s], 1);
    }
    if ((inOptions & kTimecodeParse_AnyHours) == 0 && fields[0].mValue >= 24) {
        return fieldError(kTimecodeError_HoursOutOfRange, fields[0], 24);
    }
    if (fields[1].mValue >= 60) return fieldError(kTimecodeError_MinutesOutOfRange, fields[1], 60);
    if (fields[2].mValue >= 60) return fieldError(kTimecodeError_SecondsOutOfRange, fields[2], 60);
    if (fields[3].mValue >= inGrammar.mFrameLimit) {
        return fieldError(kTimecodeError_FramesOutOfRange, fields[3], inGrammar.mFrameLimit);
    }
    HMSFFields hmsf;
    hmsf.mHours = fields[0].mValue;
    hmsf.mMinutes = fields[1].mValue;
    hmsf.mSeconds = fields[2].mValue;
    hmsf.mFrames = fields[3].mValue;
    std::int64_t ticks = 0, frame = -1;
    if (!JoinStrict(inGrammar, hmsf, ticks, frame)) return outOfRange(fields[0], fields[3]);
    if (inGrammar.mDropped != 0 && hmsf.mMinutes % 10 != 0 && hmsf.mSeconds == 0 && hmsf.mFrames < inGrammar.mDropped) {
        return DroppedLabel(fields[3].mBegin, fields[3].mEnd - fields[3].mBegin, negative ? detail::WrapNeg(ticks) : ticks,
                            inGrammar.mFormat);
    }
    return finish(ticks, frame);
}

// The usual shape in a fixed-rate mode, two digits a field ("01:00:00;00"), with every rule known at
// compile time: true, with the result, when the text is valid; any fault is left to the general reader,
// which names it.
template <detail::TimeDisplayRow R, typename CharT>
bool ReadUsual(const CharT* p, std::size_t inSize, FrameRate inRate, TimecodeParseOptions inOptions,
               TimecodeParseResult& outResult) noexcept {
    if (inSize != 11 || (inOptions & kTimecodeParse_EitherSeparator) != 0) return false;
    const auto digit = [p](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<CharT>>(p[k])) - std::uint32_t{'0'};
    };
    constexpr bool kDrop = IsTimeDisplayDropFrame(R.mMode);
    constexpr CharT kLast = R.mMode == kTimeDisplay_Milliseconds ? CharT('.') : kDrop ? CharT(';') : CharT(':');
    const auto inner = [](CharT c) { return c == CharT(':') || (kDrop && c == CharT(';')); };
    if (std::max({digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(9), digit(10)}) > 9 ||
        !inner(p[2]) || !inner(p[5]) || p[8] != kLast) {
        return false;
    }
    HMSFFields f;
    f.mHours = digit(0) * 10 + digit(1);
    f.mMinutes = digit(3) * 10 + digit(4);
    f.mSeconds = digit(6) * 10 + digit(7);
    f.mFrames = digit(9) * 10 + digit(10);
    if (f.mHours >= 24 || f.mMinutes >= 60 || f.mSeconds >= 60 || f.mFrames >= R.mNominalFps) return false;
    if constexpr (kDrop) {
        constexpr std::uint64_t kDropped = detail::RowFormat(R).mDroppedLabels;
        if (f.mMinutes % 10 != 0 && f.mSeconds == 0 && f.mFrames < kDropped) return false;
    }
    const auto n = static_cast<std::int64_t>(detail::FixedFrameNumber<R>(f));
    outResult.mTime = TickTime(n * R.mTicksPerFrame);
    outResult.mFrame = inRate.GetTicksPerFrame() == R.mTicksPerFrame ? n : outResult.mTime.ToFrame64(inRate);
    return true;
}

template <typename CharT>
using UsualReader = bool (*)(const CharT*, std::size_t, FrameRate, TimecodeParseOptions, TimecodeParseResult&) noexcept;

template <typename CharT, std::size_t I>
consteval UsualReader<CharT> UsualReaderOf() {
    if constexpr (detail::kTimeDisplayRows[I].mRate == detail::TimeDisplayRate::kFixed) {
        return &ReadUsual<detail::kTimeDisplayRows[I], CharT>;
    } else {
        return nullptr;
    }
}
template <typename CharT, std::size_t... I>
consteval std::array<UsualReader<CharT>, sizeof...(I)> MakeUsualReaders(std::index_sequence<I...>) {
    return {UsualReaderOf<CharT, I>()...};
}
template <typename CharT>
constexpr auto kUsualReaders = MakeUsualReaders<CharT>(std::make_index_sequence<detail::kTimeDisplayRows.size()>());

// The grammar of a mode at the caller's rate; false for a mode without a usable rate.
bool GrammarOf(const detail::ModeRow& inRow, FrameRate inRate, Grammar& outGrammar) noexcept {
    const TimeDisplay mode = inRow.mMode;
    outGrammar.mRate = inRate;
    const bool callerRate = inRate.IsRate() && inRate.GetTicksPerFrame() > 0;
    if (mode == kTimeDisplay_Frames || detail::IsFeetFrames(mode)) {
        outGrammar.mKind = mode == kTimeDisplay_Frames ? Kind::kFrames : Kind::kFeet;
        outGrammar.mFrameLimit = static_cast<std::uint64_t>(detail::FramesPerFoot(mode));
        return callerRate;
    }
    outGrammar.mKind = Kind::kFields;
    outGrammar.mRow = inRow;
    outGrammar.mMilliseconds = mode == kTimeDisplay_Milliseconds;
    outGrammar.mDropSeparator = IsTimeDisplayDropFrame(mode);
    if (detail::FixedFormatOf(inRow, outGrammar.mFormat)) {
        outGrammar.mFrameLimit = outGrammar.mFormat.mNominalFps;
        outGrammar.mDropped = outGrammar.mFormat.mDroppedLabels;
        return true;
    }
    if (mode != kTimeDisplay_AudioSamples || !callerRate) return false;
    // Samples below the whole sample rate, which the lenient reading does not carry.
    outGrammar.mHasMode = true;
    outGrammar.mFrameLimit = detail::WholeFramesPerSecond(inRate.GetTicksPerFrame());
    return outGrammar.mFrameLimit >= 1;
}

template <typename CharT>
TimecodeParseResult ParseMode(const CharT* inText, std::size_t inSize, FrameRate inRate, TimeDisplay inMode,
                              TimecodeParseOptions inOptions) noexcept {
    const detail::ModeRow row = detail::ResolveRow(detail::ResolveMode(inMode, inRate), inRate);
    if (inText != nullptr && row.mIndex != detail::kNoRow) {
        if (const UsualReader<CharT> read = kUsualReaders<CharT>[row.mIndex]) {
            TimecodeParseResult result;
            if (read(inText, inSize, inRate, inOptions, result)) return result;
        }
    }
    Grammar grammar;
    if (!GrammarOf(row, inRate, grammar)) return Error(kTimecodeError_NoRate, 0, inText != nullptr ? inSize : 0);
    return ParseWith(inText, inSize, grammar, inOptions);
}

template <typename CharT>
TimecodeParseResult ParseFormat(const CharT* inText, std::size_t inSize, const TimecodeFormat& inFormat,
                                TimecodeParseOptions inOptions) noexcept {
    if (!IsTimecodeFormatUsable(inFormat)) return Error(kTimecodeError_NoRate, 0, inText != nullptr ? inSize : 0);
    Grammar grammar;
    grammar.mKind = Kind::kFields;
    grammar.mFrameLimit = inFormat.mNominalFps;
    grammar.mDropped = inFormat.mDroppedLabels;
    grammar.mDropSeparator = inFormat.mDroppedLabels != 0;
    grammar.mRate = inFormat.mRate;
    grammar.mFormat = inFormat;
    return ParseWith(inText, inSize, grammar, inOptions);
}

template <typename CharT>
std::size_t Length(const CharT* inText) noexcept {
    return inText != nullptr ? std::char_traits<CharT>::length(inText) : 0;
}

}  // namespace

TimecodeParseResult ParseTimecode(std::u16string_view inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText.data(), inText.size(), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(std::string_view inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText.data(), inText.size(), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(const char16_t* inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText, Length(inText), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(const char* inText, FrameRate inRate, TimeDisplay inMode,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseMode(inText, Length(inText), inRate, inMode, inOptions);
}
TimecodeParseResult ParseTimecode(std::u16string_view inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseFormat(inText.data(), inText.size(), inFormat, inOptions);
}
TimecodeParseResult ParseTimecode(std::string_view inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseFormat(inText.data(), inText.size(), inFormat, inOptions);
}
TimecodeParseResult ParseTimecode(const char16_t* inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseFormat(inText, Length(inText), inFormat, inOptions);
}
TimecodeParseResult ParseTimecode(const char* inText, const TimecodeFormat& inFormat,
                                  TimecodeParseOptions inOptions) noexcept {
    return ParseFormat(inText, Length(inText), inFormat, inOptions);
}

}  // namespace kivmediatypes
