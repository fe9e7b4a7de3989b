// The HMSF arithmetic shared by TimeToHMSF/HMSFToTime and the timecode text functions, inline so that
// formatting and parsing run without calls. Internal to the library.
//
// Fixed-rate modes get their own instances (one per row of the mode table), so every division in
// them is by a constant; the caller's-rate modes divide at run time.
#pragma once

#include <kivmediatypes/Timecode.h>

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace kivmediatypes::detail {

// The fields of a time. Hours, minutes and seconds are 64-bit here so that parsed fields of any size
// carry exactly; TimeToHMSF's results fit 32 bits.
struct HMSFFields {
    std::uint64_t mHours = 0;
    std::uint64_t mMinutes = 0;
    std::uint64_t mSeconds = 0;
    std::uint64_t mFrames = 0;
    bool mNegative = false;
};

// ---------------------------------------------------------------------------------------------------
// Drop-frame constants, in frames of the mode's rate.

struct DropFrameConstants {
    std::int64_t mTicksPerFrame;
    std::uint64_t mNominalFps;            // labels per second
    std::uint64_t mDroppedLabels;         // labels skipped at the start of a minute not divisible by ten
    std::uint64_t mFramesPerTenthMinute;  // frames in a minute divisible by ten
    std::uint64_t mFramesPerMinute;       // frames in any other minute
    std::uint64_t mFramesInSecondZero;    // frames in second 0 of any other minute
    std::uint64_t mFramesPerTenMinutes;
    std::uint64_t mFramesPerHour;
};

inline constexpr DropFrameConstants kDropFrame2997 = {
    kFrameRate_VideoNTSC.GetTicksPerFrame(), 30, 2, 1800, 1798, 28, 17982, 107892};
inline constexpr DropFrameConstants kDropFrame5994 = {
    kFrameRate_VideoNTSC_HD.GetTicksPerFrame(), 60, 4, 3600, 3596, 56, 35964, 215784};

consteval bool DropFrameConstantsAreConsistent(const DropFrameConstants& c) {
    const bool counts = c.mFramesPerTenthMinute == 60 * c.mNominalFps &&
                        c.mFramesPerMinute == c.mFramesPerTenthMinute - c.mDroppedLabels &&
                        c.mFramesInSecondZero == c.mNominalFps - c.mDroppedLabels &&
                        c.mFramesPerTenMinutes == c.mFramesPerTenthMinute + 9 * c.mFramesPerMinute &&
                        c.mFramesPerHour == 6 * c.mFramesPerTenMinutes;
    // Ten drop-frame minutes last ten true minutes to within a frame.
    const std::int64_t tenMinutes = static_cast<std::int64_t>(c.mFramesPerTenMinutes) * c.mTicksPerFrame;
    const std::int64_t drift = 600 * kTicksPerSecond - tenMinutes;
    return counts && drift >= 0 && drift < c.mTicksPerFrame;
}
static_assert(DropFrameConstantsAreConsistent(kDropFrame2997));
static_assert(DropFrameConstantsAreConsistent(kDropFrame5994));
static_assert(kDropFrame2997.mNominalFps == FindTimeDisplayRow(kTimeDisplay_2997DropTimecode)->mNominalFps &&
              kDropFrame2997.mTicksPerFrame == FindTimeDisplayRow(kTimeDisplay_2997DropTimecode)->mTicksPerFrame);
static_assert(kDropFrame5994.mNominalFps == FindTimeDisplayRow(kTimeDisplay_5994DropTimecode)->mNominalFps &&
              kDropFrame5994.mTicksPerFrame == FindTimeDisplayRow(kTimeDisplay_5994DropTimecode)->mTicksPerFrame);

// ---------------------------------------------------------------------------------------------------
// Splitting a time.

// The drop-frame label of a time. Every int64 tick count is fewer than 2^32 frames at both drop-frame
// rates, so the label arithmetic runs in 32 bits.
template <const DropFrameConstants& C>
constexpr HMSFFields SplitDropFrame(std::int64_t inTicks) noexcept {
    static_assert(std::numeric_limits<std::int64_t>::max() / C.mTicksPerFrame <= std::numeric_limits<std::uint32_t>::max());
    constexpr auto kTen = static_cast<std::uint32_t>(C.mFramesPerTenMinutes);
    constexpr auto kTenth = static_cast<std::uint32_t>(C.mFramesPerTenthMinute);
    constexpr auto kMinute = static_cast<std::uint32_t>(C.mFramesPerMinute);
    constexpr auto kFps = static_cast<std::uint32_t>(C.mNominalFps);
    static_assert(C.mFramesPerHour == 6 * C.mFramesPerTenMinutes);

    constexpr auto kDropped = static_cast<std::uint32_t>(C.mDroppedLabels);

    HMSFFields out;
    out.mNegative = inTicks < 0;
    const auto n = static_cast<std::uint32_t>(UnsignedAbs(inTicks) / static_cast<std::uint64_t>(C.mTicksPerFrame));
    // Whole blocks of ten minutes give the hours and the tens of minutes; j is the frame within its block.
    const std::uint32_t blocks = n / kTen;
    const std::uint32_t j = n - blocks * kTen;
    // The minute within the block: the first has kTenth frames, the others kMinute, and the frame's
    // label is j plus the labels dropped before it, kDropped per minute past the first. Counted in
    // labels, every minute of the block has kTenth (60 seconds of kFps).
    static_assert(kTenth - kMinute == kDropped);
    const std::uint32_t minute = j >= kDropped ? (j - kDropped) / kMinute : 0;
    const std::uint32_t label = j + kDropped * minute;
    const std::uint32_t second = label / kFps;  // of the block
    out.mHours = blocks / 6 % 24;
    out.mMinutes = 10 * (blocks % 6) + minute;
    out.mSeconds = second - 60 * minute;
    out.mFrames = label - kFps * second;
    return out;
}

// A time counted in frames of inTicksPerFrame (1 to one second) split by inNominalFps labels per second.
// Count is the unsigned type the frame count of any tick count fits.
template <typename Count>
[[gnu::always_inline]] constexpr HMSFFields SplitAtRate(std::int64_t inTicks, std::int64_t inTicksPerFrame,
                                                       std::uint64_t inNominalFps) noexcept {
    HMSFFields out;
    const std::int64_t count = inTicks / inTicksPerFrame;
    out.mNegative = count < 0;
    const auto n = static_cast<Count>(UnsignedAbs(count));
    const auto fps = static_cast<Count>(inNominalFps);
    const Count seconds = n / fps;
    out.mFrames = n - seconds * fps;
    out.mHours = seconds / 3600 % 24;
    out.mMinutes = seconds / 60 % 60;
    out.mSeconds = seconds % 60;
    return out;
}

template <TimeDisplayRow R>
constexpr HMSFFields SplitFixed(std::int64_t inTicks) noexcept {
    if constexpr (R.mMode == kTimeDisplay_2997DropTimecode) {
        return SplitDropFrame<kDropFrame2997>(inTicks);
    } else if constexpr (R.mMode == kTimeDisplay_5994DropTimecode) {
        return SplitDropFrame<kDropFrame5994>(inTicks);
    } else {
        constexpr bool kFits32 = std::numeric_limits<std::int64_t>::max() / R.mTicksPerFrame <=
                                 std::numeric_limits<std::uint32_t>::max();
        using Count = std::conditional_t<kFits32, std::uint32_t, std::uint64_t>;
        return SplitAtRate<Count>(inTicks, R.mTicksPerFrame, R.mNominalFps);
    }
}

// The whole frames per second of a rate, 0 without a rate; rates beyond a second per frame give 0 too.
constexpr std::uint64_t WholeFramesPerSecond(std::int64_t inTicksPerFrame) noexcept {
    if (inTicksPerFrame <= 0 || inTicksPerFrame == kFrameRate_Zero.GetTicksPerFrame()) return 0;
    return static_cast<std::uint64_t>(kTicksPerSecond / inTicksPerFrame);
}

// Splits a time at a caller's rate (frames, feet+frames and audio samples; any unknown mode), inModeRate
// being the mode's rate at the caller's (GetFrameRateForTimeDisplay).
inline HMSFFields SplitAtCallerRate(std::int64_t inTicks, FrameRate inRate, TimeDisplay inMode, FrameRate inModeRate) noexcept {
    HMSFFields out;
    out.mNegative = inTicks < 0;
    if (inMode == kTimeDisplay_Frames) {
        out.mFrames = static_cast<std::uint64_t>(TickTime(inTicks).ToFrame64(inRate));
        return out;
    }
    const FrameRate rate = inModeRate;
    const std::uint64_t fps = WholeFramesPerSecond(rate.GetTicksPerFrame());
    if (fps < 1) return out;
    return SplitAtRate<std::uint64_t>(inTicks, rate.GetTicksPerFrame(), fps);
}

using SplitFunction = HMSFFields (*)(std::int64_t) noexcept;

// For each row of the mode table, its fixed-rate splitter or null.
template <std::size_t I>
consteval SplitFunction SplitterOf() {
    if constexpr (kTimeDisplayRows[I].mRate == TimeDisplayRate::kFixed) {
        return &SplitFixed<kTimeDisplayRows[I]>;
    } else {
        return nullptr;
    }
}
template <std::size_t... I>
consteval std::array<SplitFunction, sizeof...(I)> MakeSplitters(std::index_sequence<I...>) {
    return {SplitterOf<I>()...};
}
inline constexpr auto kSplitters = MakeSplitters(std::make_index_sequence<kTimeDisplayRows.size()>());


// ---------------------------------------------------------------------------------------------------
// Joining fields.

inline constexpr std::uint64_t kSecondsPerDay = 86400;

// Seconds within the day of hours, minutes, seconds and carried seconds: every carry is exact and
// hours wrap at 24, whatever the size of the fields.
constexpr std::uint64_t SecondOfDay(const HMSFFields& inFields, std::uint64_t inCarriedSeconds) noexcept {
    if (inFields.mHours < 24 && inFields.mMinutes < 60 && inFields.mSeconds < 60 && inCarriedSeconds == 0) [[likely]] {
        return (inFields.mHours * 60 + inFields.mMinutes) * 60 + inFields.mSeconds;
    }
    return ((inFields.mHours % 24) * 3600 + (inFields.mMinutes % 1440) * 60 + inFields.mSeconds % kSecondsPerDay +
            inCarriedSeconds % kSecondsPerDay) %
           kSecondsPerDay;
}

// Carries frames beyond a rate's true frames per second into seconds by its nominal (rounded-up) rate:
// 30 frames at 29.97 fps are one second, at 30 fps they stay. Returns the carried seconds and leaves
// the remaining frames in ioFrames. No carry without a rate or below 1 fps.
[[gnu::always_inline]] inline std::uint64_t CarryFrames(std::uint64_t& ioFrames, std::int64_t inTicksPerFrame) noexcept {
    if (inTicksPerFrame <= 0 || inTicksPerFrame > kTicksPerSecond) return 0;
    // frames > the true rate exactly when frames > its whole part.
    const auto ticksPerFrame = static_cast<std::uint64_t>(inTicksPerFrame);
    const std::uint64_t whole = static_cast<std::uint64_t>(kTicksPerSecond) / ticksPerFrame;
    if (ioFrames <= whole) [[likely]] return 0;
    const std::uint64_t nominal = kTicksPerSecond % inTicksPerFrame == 0 ? whole : whole + 1;
    const std::uint64_t nominalTicks = static_cast<std::uint64_t>(kTicksPerSecond) / nominal;
    if (nominalTicks * nominal == static_cast<std::uint64_t>(kTicksPerSecond)) {
        const std::uint64_t carried = ioFrames / nominal;
        ioFrames %= nominal;
        return carried;
    }
    // A nominal rate that does not divide a second: its true rate is a little above the nominal one.
    const double nominalFps = static_cast<double>(kTicksPerSecond) / static_cast<double>(nominalTicks);
    const std::uint64_t carried = TruncToUInt64(static_cast<double>(ioFrames) / nominalFps);
    ioFrames -= TruncToUInt64(nominalFps) * carried;
    return carried;
}

// The label counts of a format: N labels per second, D dropped at the start of each minute not divisible
// by ten. The fixed-rate modes count in formats of their own (RowFormat), known at compile time.
struct FormatCounts {
    std::uint64_t mNominalFps;
    std::uint64_t mDropped;
    std::uint64_t mFramesPerTenthMinute;  // 60 N
    std::uint64_t mFramesPerMinute;       // 60 N - D
    std::uint64_t mFramesPerTenMinutes;   // 600 N - 9 D
    std::uint64_t mFramesPerHour;         // labels of an hour
};

constexpr FormatCounts CountsOf(const TimecodeFormat& inFormat) noexcept {
    const std::uint64_t n = inFormat.mNominalFps;
    const std::uint64_t d = inFormat.mDroppedLabels;
    const std::uint64_t ten = d != 0 ? 600 * n - 9 * d : 600 * n;
    return {n, d, 60 * n, 60 * n - d, ten, 6 * ten};
}

static_assert(CountsOf(kTimecodeFormat_2997Drop).mFramesPerTenMinutes == kDropFrame2997.mFramesPerTenMinutes &&
              CountsOf(kTimecodeFormat_5994Drop).mFramesPerHour == kDropFrame5994.mFramesPerHour &&
              CountsOf(kTimecodeFormat_11988Drop).mFramesPerTenMinutes == 71928);

// The frame of a label (minutes and seconds below 60, frames below N), wrapping beyond 64 bits; the
// skipped labels of a dropped minute name the frames just before its first; 00 names the first.
constexpr std::uint64_t FrameNumberOf(std::uint64_t h, std::uint64_t m, std::uint64_t s, std::uint64_t f,
                                      const FormatCounts& c) noexcept {
    if (c.mDropped == 0) return ((h * 60 + m) * 60 + s) * c.mNominalFps + f;
    std::uint64_t n = h * c.mFramesPerHour + (m / 10) * c.mFramesPerTenMinutes;
    const std::uint64_t units = m % 10;
    if (units == 0) return n + s * c.mNominalFps + f;
    n += (units - 1) * c.mFramesPerMinute + c.mFramesPerTenthMinute;
    if (s > 0) return n + (s - 1) * c.mNominalFps + (c.mNominalFps - c.mDropped) + f;
    if (f == 0) return n;
    return n + f - c.mDropped;
}

// The format a fixed-rate row counts in.
constexpr TimecodeFormat RowFormat(const TimeDisplayRow& inRow) noexcept {
    const std::uint64_t dropped = inRow.mMode == kTimeDisplay_2997DropTimecode   ? kDropFrame2997.mDroppedLabels
                                  : inRow.mMode == kTimeDisplay_5994DropTimecode ? kDropFrame5994.mDroppedLabels
                                                                                 : 0;
    return {FrameRate(inRow.mTicksPerFrame), static_cast<std::uint32_t>(inRow.mNominalFps),
            static_cast<std::uint32_t>(dropped)};
}

// The frame number of fields in a fixed-rate mode, frames carried by its rate.
template <TimeDisplayRow R>
constexpr std::uint64_t FixedFrameNumber(const HMSFFields& inFields) noexcept {
    std::uint64_t frames = inFields.mFrames;
    const std::uint64_t carried = CarryFrames(frames, R.mTicksPerFrame);
    std::uint64_t h = inFields.mHours, m = inFields.mMinutes, s = inFields.mSeconds;
    if (carried != 0 || h > 23 || m > 59 || s > 59) [[unlikely]] {
        const std::uint64_t second = SecondOfDay(inFields, carried);
        h = second / 3600;
        m = second / 60 % 60;
        s = second % 60;
    }
    constexpr FormatCounts kCounts = CountsOf(RowFormat(R));
    return FrameNumberOf(h, m, s, frames, kCounts);
}

template <TimeDisplayRow R>
constexpr std::int64_t JoinFixed(const HMSFFields& inFields) noexcept {
    return WrapMul(static_cast<std::int64_t>(FixedFrameNumber<R>(inFields)), R.mTicksPerFrame);
}

// Joins at a caller's rate (frames, feet+frames and audio samples; any unknown mode), inModeRate being
// the mode's rate at the caller's.
inline std::int64_t JoinAtCallerRate(const HMSFFields& inFields, TimeDisplay inMode, FrameRate inModeRate) noexcept {
    const FrameRate rate = inModeRate;
    const std::int64_t ticks = rate.GetTicksPerFrame();
    const double fps = rate.GetFramesPerSecond();
    if (inMode == kTimeDisplay_Frames) {
        // Frames are not carried here: at a non-integral rate a carry by the nominal rate would lose
        // frames when the seconds are counted back at the true rate.
        const auto second = static_cast<double>(SecondOfDay(inFields, 0));
        const std::int64_t frame = TruncToInt64(second * fps + static_cast<double>(inFields.mFrames));
        return WrapMul(frame, ticks);
    }
    std::uint64_t frames = inFields.mFrames;
    const std::uint64_t carried = CarryFrames(frames, ticks);
    const auto second = static_cast<double>(SecondOfDay(inFields, carried));
    // 0 × an endless rate stays 0.
    const std::int64_t whole = second == 0 ? 0 : TruncToInt64(second * fps);
    return WrapMul(WrapAdd(whole, static_cast<std::int64_t>(frames)), ticks);
}

using JoinFunction = std::int64_t (*)(const HMSFFields&) noexcept;

template <std::size_t I>
consteval JoinFunction JoinerOf() {
    if constexpr (kTimeDisplayRows[I].mRate == TimeDisplayRate::kFixed) {
        return &JoinFixed<kTimeDisplayRows[I]>;
    } else {
        return nullptr;
    }
}
template <std::size_t... I>
consteval std::array<JoinFunction, sizeof...(I)> MakeJoiners(std::index_sequence<I...>) {
    return {JoinerOf<I>()...};
}
inline constexpr auto kJoiners = MakeJoiners(std::make_index_sequence<kTimeDisplayRows.size()>());

using FrameNumberFunction = std::uint64_t (*)(const HMSFFields&) noexcept;

template <std::size_t I>
consteval FrameNumberFunction FrameNumberFunctionOf() {
    if constexpr (kTimeDisplayRows[I].mRate == TimeDisplayRate::kFixed) {
        return &FixedFrameNumber<kTimeDisplayRows[I]>;
    } else {
        return nullptr;
    }
}
template <std::size_t... I>
consteval std::array<FrameNumberFunction, sizeof...(I)> MakeFrameNumbers(std::index_sequence<I...>) {
    return {FrameNumberFunctionOf<I>()...};
}
// For each row of the mode table, the frame number of fields in its fixed rate, or null.
inline constexpr auto kFrameNumbers = MakeFrameNumbers(std::make_index_sequence<kTimeDisplayRows.size()>());

// ---------------------------------------------------------------------------------------------------
// A display mode resolved once per call: the mode, its rate at the caller's, and its row's split, join
// and frame-number functions (null where the mode counts at the caller's rate). Every function of a
// call works from this one row and none goes back to the mode table.

struct ModeRow {
    TimeDisplay mMode;
    FrameRate mRate;             // the mode's rate at the caller's: GetFrameRateForTimeDisplay
    std::size_t mIndex;          // its row in kTimeDisplayRows, kTimeDisplayRows.size() for none
    SplitFunction mSplit;
    JoinFunction mJoin;
    FrameNumberFunction mFrameNumber;
};

inline constexpr std::size_t kNoRow = kTimeDisplayRows.size();

constexpr ModeRow ResolveRow(TimeDisplay inMode, FrameRate inRate) noexcept {
    const TimeDisplayRow* row = FindTimeDisplayRow(inMode);
    if (row == nullptr) return {inMode, kFrameRate_Zero, kNoRow, nullptr, nullptr, nullptr};
    const auto i = static_cast<std::size_t>(row - kTimeDisplayRows.data());
    const FrameRate rate = row->mRate == TimeDisplayRate::kCaller ? inRate : FrameRate(row->mTicksPerFrame);
    return {inMode, rate, i, kSplitters[i], kJoiners[i], kFrameNumbers[i]};
}

inline HMSFFields Split(const ModeRow& inRow, TickTime inTime, FrameRate inRate) noexcept {
    if (inRow.mSplit != nullptr) return inRow.mSplit(inTime.GetTicks());
    return SplitAtCallerRate(inTime.GetTicks(), inRate, inRow.mMode, inRow.mRate);
}

inline TickTime Join(const ModeRow& inRow, const HMSFFields& inFields) noexcept {
    const std::int64_t ticks =
        inRow.mJoin != nullptr ? inRow.mJoin(inFields) : JoinAtCallerRate(inFields, inRow.mMode, inRow.mRate);
    return TickTime(inFields.mNegative ? WrapNeg(ticks) : ticks);
}

inline HMSFFields SplitTime(TickTime inTime, FrameRate inRate, TimeDisplay inMode) noexcept {
    return Split(ResolveRow(inMode, inRate), inTime, inRate);
}

inline TickTime JoinTime(const HMSFFields& inFields, FrameRate inRate, TimeDisplay inMode) noexcept {
    return Join(ResolveRow(inMode, inRate), inFields);
}

}  // namespace kivmediatypes::detail

// ---------------------------------------------------------------------------------------------------
// Timecode formats: the same label arithmetic with the labels per second N and the dropped labels D
// known at run time. For the formats of the fixed-rate modes it gives what the modes give.

namespace kivmediatypes::detail {

// The fields of frame n (hours not wrapped).
constexpr HMSFFields SplitFrameNumber(std::uint64_t n, const FormatCounts& c) noexcept {
    HMSFFields out;
    if (c.mDropped == 0) {
        const std::uint64_t seconds = n / c.mNominalFps;
        out.mFrames = n - seconds * c.mNominalFps;
        out.mHours = seconds / 3600;
        out.mMinutes = seconds / 60 % 60;
        out.mSeconds = seconds % 60;
        return out;
    }
    const std::uint64_t blocks = n / c.mFramesPerTenMinutes;
    const std::uint64_t j = n - blocks * c.mFramesPerTenMinutes;
    const std::uint64_t minute = j >= c.mDropped ? (j - c.mDropped) / c.mFramesPerMinute : 0;
    const std::uint64_t label = j + c.mDropped * minute;
    const std::uint64_t second = label / c.mNominalFps;
    out.mHours = blocks / 6;
    out.mMinutes = 10 * (blocks % 6) + minute;
    out.mSeconds = second - 60 * minute;
    out.mFrames = label - c.mNominalFps * second;
    return out;
}


// The fields of a time's frame count in a format: those of its magnitude, hours not wrapped, with the
// sign of the frame count.
constexpr HMSFFields FrameCountFields(std::int64_t inTicks, const TimecodeFormat& inFormat) noexcept {
    const std::int64_t count = inTicks / inFormat.mRate.GetTicksPerFrame();
    HMSFFields out = SplitFrameNumber(UnsignedAbs(count), CountsOf(inFormat));
    out.mNegative = count < 0;
    return out;
}

// A time split in a format, hours wrapped at 24. Drop-frame formats take the sign of the time, the
// others that of the frame count, as the modes do.
constexpr HMSFFields SplitInFormat(std::int64_t inTicks, const TimecodeFormat& inFormat) noexcept {
    HMSFFields out = FrameCountFields(inTicks, inFormat);
    out.mHours %= 24;
    if (inFormat.mDroppedLabels != 0) out.mNegative = inTicks < 0;
    return out;
}

// Fields joined in a format the lenient way: frames carry by N, seconds into minutes, minutes into
// hours, hours wrap at 24. As in the fixed-rate modes only frames beyond the true rate carry: at
// exactly N frames a second, frame N is the next second's first without the wrap of the hours
// (23:59:59:24 at 24 fps is 24 hours), as the mode of the format reads it.
constexpr std::int64_t JoinInFormat(const HMSFFields& inFields, const TimecodeFormat& inFormat) noexcept {
    const FormatCounts c = CountsOf(inFormat);
    const std::int64_t tpf = inFormat.mRate.GetTicksPerFrame();
    const bool exact = tpf > 0 && kTicksPerSecond % tpf == 0 && static_cast<std::uint64_t>(kTicksPerSecond / tpf) == c.mNominalFps;
    std::uint64_t frames = inFields.mFrames;
    std::uint64_t carried = 0;
    if (frames > c.mNominalFps || (frames == c.mNominalFps && !exact)) {
        carried = frames / c.mNominalFps;
        frames %= c.mNominalFps;
    }
    const std::uint64_t second = SecondOfDay(inFields, carried);
    const std::uint64_t frame = FrameNumberOf(second / 3600, second / 60 % 60, second % 60, frames, c);
    const std::int64_t ticks = WrapMul(static_cast<std::int64_t>(frame), inFormat.mRate.GetTicksPerFrame());
    return inFields.mNegative ? WrapNeg(ticks) : ticks;
}

// The format a fixed-rate mode (milliseconds included) counts in; false for the others.
constexpr bool FixedFormatOf(const ModeRow& inRow, TimecodeFormat& outFormat) noexcept {
    if (inRow.mIndex == kNoRow || kTimeDisplayRows[inRow.mIndex].mRate != TimeDisplayRate::kFixed) return false;
    outFormat = RowFormat(kTimeDisplayRows[inRow.mIndex]);
    return true;
}

}  // namespace kivmediatypes::detail
