// The resolved shape of a display mode or a timecode format: every fact the timecode functions need,
// worked out once per call (mode 999 included) so that no function goes back to the mode table. The
// fixed-rate modes carry their split, writer and readers instantiated with their counts known at
// compile time. The lenient reading of a whole text in any shape lives here too, so that a text's
// reading is in one place. Internal to the library.
//
//   const TimecodeShape& shape = ResolveShape(kTimeDisplay_FromFrameRate, kFrameRate_VideoNTSC);
//   // shape.mKind == ShapeKind::kFixed, shape.mSeparator == ';', shape.mCounts.mDropped == 2
#pragma once

#include <kivmediatypes/Timecode.h>

#include "TextDigits.h"
#include "TimecodeArithmetic.h"
#include "TimecodeText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace kivmediatypes::detail {

enum class ShapeKind : std::uint8_t {
    kFixed,       // a fixed-rate mode (milliseconds included): its counts known at compile time
    kFormat,      // a timecode format: the same counts known at run time
    kCallerRate,  // audio samples and every unknown mode: fields at the caller's rate
    kFrames,      // a frame count
    kFeet,        // feet+frames
};

struct TimecodeShape;

template <typename CharT>
struct TextFunctions;

// The compile-time instances of a fixed-rate row, per code unit: its writer, its lenient reader and its
// strict reader of the usual text. Each takes the caller's rate and does the whole job of its public
// function, so that the public function is the shape's resolution and one call.
template <typename CharT>
struct TextFunctions {
    // The text of a time (TimeToTimecode): offset, sign and fields shaped by the flags.
    TextOf<CharT> (*mWrite)(TickTime inTime, FrameRate inRate, std::uint32_t inFlags) = nullptr;
    // The lenient reading of a whole text (TimecodeToTime), the offset of the flags applied.
    TickTime (*mRead)(const CharT* inBegin, const CharT* inEnd, FrameRate inRate, std::uint32_t inFlags) noexcept = nullptr;
    // The strict reading of a text in the shape (ParseTimecode; null text is empty): the usual text
    // ("01:00:00;00") with every rule known at compile time, any other left to the general reader.
    TimecodeParseResult (*mParse)(const TimecodeShape& inShape, const CharT* inText, std::size_t inSize, FrameRate inRate,
                                  TimecodeParseOptions inOptions) noexcept = nullptr;
};

struct TimecodeShape {
    ShapeKind mKind = ShapeKind::kCallerRate;
    TimeDisplay mMode = TimeDisplay{};   // the mode resolved (never 999); none for a format or an unknown mode
    bool mRateIsCallers = false;         // the labels count at the caller's rate (frames, feet+frames, samples)
    FrameRate mRate = kFrameRate_Zero;   // else the rate they count in: the mode's, the format's; none if unknown
    TimecodeFormat mFormat{};            // kFixed and kFormat: labels per second and dropped labels
    FormatCounts mCounts{};              // kFixed and kFormat
    bool mUsable = false;                // kFixed and kFormat: the format can count
    char mSeparator = ':';               // between the fields: ";" in drop-frame
    char mFrameSeparator = ':';          // before the frames: "." in milliseconds
    int mFrameDigits = 0;                // the frame field's digits (at the caller's rate: FrameDigitsAt)
    std::uint64_t mFramesPerFoot = 0;    // kFeet
    // kFixed: the compile-time instances of its row.
    HMSFFields (*mSplit)(std::int64_t inTicks) noexcept = nullptr;
    TextFunctions<char16_t> mUTF16;
    TextFunctions<char> mUTF8;

    template <typename CharT>
    constexpr const TextFunctions<CharT>& For() const noexcept {
        if constexpr (std::is_same_v<CharT, char16_t>) {
            return mUTF16;
        } else {
            return mUTF8;
        }
    }
    // The rate the labels count in at the caller's rate inRate: GetFrameRateForTimeDisplay.
    constexpr FrameRate RateAt(FrameRate inRate) const noexcept { return mRateIsCallers ? inRate : mRate; }
    constexpr int FrameDigitsAt(FrameRate inRate) const noexcept {
        return mRateIsCallers ? FrameFieldWidth(inRate) : mFrameDigits;
    }
};

// The one place a shape's facts are derived from its kind, mode, rate and format.
[[gnu::always_inline]] constexpr TimecodeShape MakeShape(ShapeKind inKind, TimeDisplay inMode, FrameRate inRate,
                                  const TimecodeFormat& inFormat) noexcept {
    TimecodeShape shape;
    shape.mKind = inKind;
    shape.mMode = inMode;
    shape.mRate = inRate;
    shape.mFormat = inFormat;
    shape.mCounts = CountsOf(inFormat);
    shape.mUsable = IsTimecodeFormatUsable(inFormat);
    shape.mSeparator = inFormat.mDroppedLabels != 0 ? ';' : ':';
    shape.mFrameSeparator = inMode == kTimeDisplay_Milliseconds ? '.' : shape.mSeparator;
    shape.mFrameDigits = inKind == ShapeKind::kFormat ? FrameWidthInFormat(inFormat) : FrameFieldWidth(inRate);
    shape.mFramesPerFoot = inMode == kTimeDisplay_16mmFeetFrames ? 40 : inMode == kTimeDisplay_35mmFeetFrames ? 16 : 0;
    shape.mRateIsCallers = inKind == ShapeKind::kFrames || inKind == ShapeKind::kFeet ||
                           (inKind == ShapeKind::kCallerRate && inMode == kTimeDisplay_AudioSamples);
    return shape;
}

constexpr ShapeKind KindOf(TimeDisplay inMode) noexcept {
    if (inMode == kTimeDisplay_Frames) return ShapeKind::kFrames;
    if (inMode == kTimeDisplay_16mmFeetFrames || inMode == kTimeDisplay_35mmFeetFrames) return ShapeKind::kFeet;
    return ShapeKind::kCallerRate;
}

// The shape of a fixed-rate row, its instances aside.
template <TimeDisplayRow R>
inline constexpr TimecodeShape kRowShape =
    MakeShape(ShapeKind::kFixed, R.mMode, FrameRate(R.mTicksPerFrame),
              {FrameRate(R.mTicksPerFrame), static_cast<std::uint32_t>(R.mNominalFps), R.mDroppedLabels});

// ---------------------------------------------------------------------------------------------------
// The compile-time instances of a fixed-rate row.

// The split of a row, inlined into its writer; SplitFixed is its address for the HMSF functions.
template <TimeDisplayRow R>
[[gnu::always_inline]] inline HMSFFields SplitFixedInline(std::int64_t inTicks) noexcept {
    constexpr FormatCounts kCounts = kRowShape<R>.mCounts;
    return SplitLabels<FrameCountType<R.mTicksPerFrame>>(inTicks, R.mTicksPerFrame, kCounts);
}
template <TimeDisplayRow R>
HMSFFields SplitFixed(std::int64_t inTicks) noexcept {
    return SplitFixedInline<R>(inTicks);
}

template <TimeDisplayRow R, typename CharT>
TextOf<CharT> WriteFixed(TickTime inTime, FrameRate inRate, std::uint32_t inFlags) {
    constexpr TimecodeShape kShape = kRowShape<R>;
    // The frames of a fixed mode, below its labels per second, always fit the width.
    static_assert(DecimalDigits(R.mNominalFps - 1) <= kShape.mFrameDigits);
    const TickTime time = WithWriteOffset(inTime, inRate, inFlags);
    const auto split = [time] { return SplitFixedInline<R>(time.GetTicks()); };
    return FieldsText(SignOf<CharT>(time, inFlags, true), split, CharT(kShape.mSeparator), CharT(kShape.mFrameSeparator),
                      kShape.mFrameDigits, inFlags);
}

template <TimeDisplayRow R, typename CharT>
TickTime ReadFixed(const CharT* p, const CharT* inEnd, FrameRate inRate, std::uint32_t inFlags) noexcept {
    if (p == inEnd) return kTime_Zero;
    static constexpr FormatCounts kCounts = kRowShape<R>.mCounts;
    const auto join = [](const HMSFFields& inFields) { return JoinLabelTicks(inFields, kCounts, R.mTicksPerFrame); };
    // A frame count (";12") counts in the caller's rate.
    const Parsed parsed = ReadHMSF(p, inEnd, false, join, inRate.GetTicksPerFrame(), FrameRate(R.mTicksPerFrame));
    if (!parsed.mValid) return kTime_Invalid;
    return WithParseOffset(parsed, inRate, inFlags);
}

// The strict reading of a text in a shape, every rule looked up in the shape (TimecodeParser.cpp).
template <typename CharT>
TimecodeParseResult ParseInGeneralShape(const CharT* inText, std::size_t inSize, const TimecodeShape& inShape, FrameRate inRate,
                                        TimecodeParseOptions inOptions) noexcept;

// The result of an accepted usual text.
inline TimecodeParseResult UsualAccepted(std::int64_t inTicks, std::int64_t inFrame) noexcept {
    TimecodeParseResult result;
    result.mTime = TickTime(inTicks);
    result.mFrame = inFrame;
    return result;
}

// The usual text of a row read strictly: true, with its ticks and its frame at the caller's rate, when
// it is valid; any fault is left to the general reader, which names it.
template <TimeDisplayRow R, typename CharT>
[[gnu::always_inline]] inline bool ReadFixedStrict(const CharT* p, std::size_t inSize, FrameRate inRate,
                                                   TimecodeParseOptions inOptions, std::int64_t& outTicks,
                                                   std::int64_t& outFrame) noexcept {
    constexpr TimecodeShape kShape = kRowShape<R>;
    constexpr bool kDrop = kShape.mCounts.mDropped != 0;
    if (inSize != 11 || (inOptions & kTimecodeParse_EitherSeparator) != 0) return false;
    UsualShape<CharT> usual;
    if (!ReadUsualShape(p, usual)) return false;
    const auto inner = [](CharT c) { return c == CharT(':') || (kDrop && c == CharT(';')); };
    if (!inner(usual.mSeparators[0]) || !inner(usual.mSeparators[1]) || usual.mSeparators[2] != CharT(kShape.mFrameSeparator)) {
        return false;
    }
    const std::uint32_t frames = ReadTwoDigits(p + 9);
    if (frames > 99 || usual.mHours >= 24 || usual.mMinutes >= 60 || usual.mSeconds >= 60 || frames >= R.mNominalFps) {
        return false;
    }
    if constexpr (kDrop) {
        if (usual.mMinutes % 10 != 0 && usual.mSeconds == 0 && frames < kShape.mCounts.mDropped) return false;
    }
    const auto n = static_cast<std::int64_t>(FrameNumberOf(usual.mHours, usual.mMinutes, usual.mSeconds, frames, kShape.mCounts));
    outTicks = n * R.mTicksPerFrame;
    outFrame = inRate.GetTicksPerFrame() == R.mTicksPerFrame ? n : TickTime(outTicks).ToFrame64(inRate);
    return true;
}

template <TimeDisplayRow R, typename CharT>
TimecodeParseResult ParseFixed(const TimecodeShape& inShape, const CharT* inText, std::size_t inSize, FrameRate inRate,
                               TimecodeParseOptions inOptions) noexcept {
    std::int64_t ticks = 0, frame = 0;
    if (inText != nullptr && ReadFixedStrict<R>(inText, inSize, inRate, inOptions, ticks, frame)) [[likely]] {
        return UsualAccepted(ticks, frame);
    }
    return ParseInGeneralShape(inText, inSize, inShape, inRate, inOptions);
}

// ---------------------------------------------------------------------------------------------------
// The shapes of the mode table's rows, and resolving.

template <std::size_t I>
consteval TimecodeShape ModeShapeOf() {
    constexpr TimeDisplayRow kRow = kTimeDisplayRows[I];
    if constexpr (kRow.mRate == TimeDisplayRate::kFixed) {
        TimecodeShape shape = kRowShape<kRow>;
        shape.mSplit = &SplitFixed<kRow>;
        shape.mUTF16 = {&WriteFixed<kRow, char16_t>, &ReadFixed<kRow, char16_t>, &ParseFixed<kRow, char16_t>};
        shape.mUTF8 = {&WriteFixed<kRow, char>, &ReadFixed<kRow, char>, &ParseFixed<kRow, char>};
        return shape;
    } else {
        return MakeShape(KindOf(kRow.mMode), kRow.mMode, kFrameRate_Zero, {});
    }
}
template <std::size_t... I>
consteval std::array<TimecodeShape, sizeof...(I)> MakeModeShapes(std::index_sequence<I...>) {
    return {ModeShapeOf<I>()...};
}
inline constexpr auto kModeShapes = MakeModeShapes(std::make_index_sequence<kTimeDisplayRows.size()>());

// The shape of every value outside the enumeration (999 included): no rate.
inline constexpr TimecodeShape kUnknownModeShape = MakeShape(ShapeKind::kCallerRate, TimeDisplay{}, kFrameRate_Zero, {});

// The shape of a mode as the HMSF functions take it (999 has no rate). Constant data of the library.
constexpr const TimecodeShape& ShapeOfMode(TimeDisplay inMode) noexcept {
    const TimeDisplayRow* row = FindTimeDisplayRow(inMode);
    return row == nullptr ? kUnknownModeShape : kModeShapes[static_cast<std::size_t>(row - kTimeDisplayRows.data())];
}

// The shape the timecode text functions use: mode 999 becomes the mode of the rate (ResolveTimeDisplay).
constexpr const TimecodeShape& ResolveShape(TimeDisplay inMode, FrameRate inRate) noexcept {
    return ShapeOfMode(ResolveTimeDisplay(inMode, inRate));
}

[[gnu::always_inline]] constexpr TimecodeShape ResolveShape(const TimecodeFormat& inFormat) noexcept {
    return MakeShape(ShapeKind::kFormat, TimeDisplay{}, inFormat.mRate, inFormat);
}

// The fields and the format of a mode at the caller's rate (audio samples): its whole frames per second
// as labels, none beyond 32 bits.
inline TimecodeFormat CallerRateFormat(const TimecodeShape& inShape, FrameRate inRate) noexcept {
    const FrameRate rate = inShape.RateAt(inRate);
    const std::uint64_t fps = WholeFramesPerSecond(rate.GetTicksPerFrame());
    return {rate, static_cast<std::uint32_t>(fps > 0xFFFFFFFFu ? 0 : fps), 0};
}

// A time split in a shape; inRate is the caller's (frames count in it).
inline HMSFFields SplitInShape(const TimecodeShape& inShape, TickTime inTime, FrameRate inRate) noexcept {
    if (inShape.mSplit != nullptr) return inShape.mSplit(inTime.GetTicks());
    if (inShape.mKind == ShapeKind::kFormat) return inShape.mUsable ? SplitInFormat(inTime.GetTicks(), inShape.mFormat) : HMSFFields{};
    return SplitAtCallerRate(inTime.GetTicks(), inRate, inShape.mMode, inShape.RateAt(inRate));
}

// Fields joined the lenient way in a shape at the caller's rate, negated for a negative time.
inline std::int64_t JoinInShape(const TimecodeShape& inShape, const HMSFFields& inFields, FrameRate inRate) noexcept {
    if (inShape.mKind == ShapeKind::kFixed || inShape.mKind == ShapeKind::kFormat) {
        return JoinLabelTicks(inFields, inShape.mCounts, inShape.mRate.GetTicksPerFrame());
    }
    return JoinAtCallerRate(inFields, inShape.mMode, inShape.RateAt(inRate));
}

// The lenient reading of HMSF text in a format's shape.
template <typename CharT>
[[gnu::always_inline]] inline Parsed ReadInFormatShape(const TimecodeShape& inShape, const CharT* p, const CharT* inEnd) noexcept {
    const FormatCounts& counts = inShape.mCounts;
    const std::int64_t ticksPerFrame = inShape.mRate.GetTicksPerFrame();
    const auto join = [&counts, ticksPerFrame](const HMSFFields& inFields) {
        return JoinLabelTicks(inFields, counts, ticksPerFrame);
    };
    return ReadHMSF(p, inEnd, false, join, ticksPerFrame, inShape.mRate);
}

// The lenient reading of HMSF text in a mode's shape without instances of its own (feet+frames aside);
// inRate is the caller's.
template <typename CharT>
[[gnu::always_inline]] inline Parsed ReadInShape(const TimecodeShape& inShape, const CharT* p, const CharT* inEnd, FrameRate inRate) noexcept {
    const auto join = [&inShape, inRate](const HMSFFields& inFields) { return JoinInShape(inShape, inFields, inRate); };
    return ReadHMSF(p, inEnd, inShape.mKind == ShapeKind::kFrames, join, inRate.GetTicksPerFrame(), inShape.RateAt(inRate));
}

// A time's fields text in a format's shape, after an optional sign character.
template <typename CharT>
[[gnu::always_inline]] inline TextOf<CharT> WriteInFormatShape(const TimecodeShape& inShape, CharT inSign, TickTime inTime, std::uint32_t inFlags) {
    // Split before the string is allocated: the runtime divisions then overlap the allocation's call.
    const HMSFFields fields = inShape.mUsable ? SplitInFormat(inTime.GetTicks(), inShape.mFormat) : HMSFFields{};
    const auto split = [&fields] { return fields; };
    return FieldsText(inSign, split, CharT(inShape.mSeparator), CharT(inShape.mFrameSeparator), inShape.mFrameDigits, inFlags);
}

// A time's fields text in a mode's shape without instances of its own (frames and feet+frames aside),
// after an optional sign character.
template <typename CharT>
TextOf<CharT> WriteInShape(const TimecodeShape& inShape, CharT inSign, TickTime inTime, FrameRate inRate,
                           std::uint32_t inFlags) {
    // At the caller's rate the frames may need more digits than the rate's.
    const HMSFFields fields = SplitAtCallerRate(inTime.GetTicks(), inRate, inShape.mMode, inShape.RateAt(inRate));
    const auto split = [&fields] { return fields; };
    const int digits = std::max(inShape.FrameDigitsAt(inRate), DecimalDigits(fields.mFrames));
    return FieldsText(inSign, split, CharT(inShape.mSeparator), CharT(inShape.mFrameSeparator), digits, inFlags);
}

// ---------------------------------------------------------------------------------------------------
// The lenient reading of a whole text in a mode's shape (TimecodeToTime).

// A signed integer read the way a standard stream reads one: leading white space skipped, an optional
// sign, then digits up to the first other character; no digits give 0. False beyond the int64 range.
template <typename CharT>
bool ReadStreamInteger(const CharT* p, const CharT* inEnd, std::int64_t& outValue) noexcept {
    outValue = 0;
    while (p != inEnd && IsStreamSpace(*p)) ++p;
    bool negative = false;
    if (p != inEnd && (*p == CharT('-') || *p == CharT('+'))) negative = *p++ == CharT('-');
    const std::uint64_t limit = negative ? kInt64Max + 1 : kInt64Max;
    std::uint64_t magnitude = 0;
    for (; p != inEnd && IsDigit(*p); ++p) {
        if (!TimesTenPlus(magnitude, DigitOf(*p), limit)) return false;
    }
    outValue = negative ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

template <typename CharT>
Parsed ReadFeetFrames(const CharT* p, const CharT* inEnd, FrameRate inRate, std::uint64_t inFramesPerFoot) noexcept {
    const bool negative = ReadSign(p);
    const CharT* separator = nullptr;
    for (const CharT* q = p; q != inEnd; ++q) {
        if (!IsFeetSeparator(*q)) continue;
        if (separator != nullptr) return kMalformed;
        separator = q;
    }
    // Without a separator the last two characters are the frames and the rest the feet.
    const CharT* feetEnd = separator != nullptr ? separator : (inEnd - p > 2 ? inEnd - 2 : p);
    const CharT* framesBegin = separator != nullptr ? separator + 1 : feetEnd;
    std::int64_t feet = 0, frames = 0;
    if (!ReadStreamInteger(p, feetEnd, feet) || !ReadStreamInteger(framesBegin, inEnd, frames)) return kMalformed;
    if (negative) {
        feet = WrapNeg(feet);
        frames = WrapNeg(frames);
    }
    // The frame count is a 32-bit number; the frames may exceed a foot. A count beyond 32 bits would
    // wrap (a positive text read as a negative time): it is refused.
    constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min(), kMax32 = std::numeric_limits<std::int32_t>::max();
    if (feet < kMin32 || feet > kMax32 || frames < kMin32 || frames > kMax32) return kMalformed;
    const std::int64_t count = static_cast<std::int64_t>(inFramesPerFoot) * feet + frames;  // within ±2^37
    if (count < kMin32 || count > kMax32) return kMalformed;
    return {true, negative, WrapMul(count, inRate.GetTicksPerFrame())};
}

// The reading of the shapes without instances of their own: out of line, so that the fixed-rate modes
// reach theirs without its registers and stack.
template <typename CharT>
[[gnu::noinline]] TickTime ReadInGeneralShape(const TimecodeShape& inShape, const CharT* inBegin, const CharT* inEnd,
                                              FrameRate inRate, std::uint32_t inFlags) {
    if (inBegin == inEnd) return kTime_Zero;
    const bool feet = inShape.mKind == ShapeKind::kFeet;
    if constexpr (std::is_same_v<CharT, char>) {
        // The feet+frames modes count characters from the end ("123" is 1+23), in UTF-16 units: text
        // that is not ASCII is read as the UTF-16 function reads it.
        if (feet && !IsAscii(inBegin, inEnd)) {
            const kivcore::UTF16String text = kivcore::utility::UTF8to16(inBegin, static_cast<std::size_t>(inEnd - inBegin));
            return ReadInGeneralShape(inShape, text.data(), text.data() + text.size(), inRate, inFlags);
        }
    }
    const Parsed parsed = feet ? ReadFeetFrames(inBegin, inEnd, inRate, inShape.mFramesPerFoot) : ReadInShape(inShape, inBegin, inEnd, inRate);
    if (!parsed.mValid) return kTime_Invalid;
    return WithParseOffset(parsed, inRate, inFlags);
}

// The lenient reading of [inBegin, inEnd) in a mode's shape at the caller's rate inRate: one call.
template <typename CharT>
[[gnu::always_inline]] inline TickTime ReadTimecode(const CharT* inBegin, const CharT* inEnd, const TimecodeShape& inShape,
                                                    FrameRate inRate, std::uint32_t inFlags) {
    if (const auto read = inShape.For<CharT>().mRead; read != nullptr) [[likely]] return read(inBegin, inEnd, inRate, inFlags);
    return ReadInGeneralShape(inShape, inBegin, inEnd, inRate, inFlags);
}

}  // namespace kivmediatypes::detail
