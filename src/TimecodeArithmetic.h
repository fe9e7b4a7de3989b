// The label arithmetic of timecode: the hours, minutes, seconds and frames of a frame count and back,
// drop-frame included, for the fixed-rate modes, the timecode formats and the modes at the caller's
// rate. Inline so that formatting and parsing run without calls. Internal to the library.
//
// One split and one join serve every mode and format: with N labels a second and D dropped at the start
// of every minute not divisible by ten. The fixed-rate modes instantiate them with their counts known at
// compile time (TimecodeShape.h), so every division in them is by a constant; the formats divide at run
// time.
#pragma once

#include <kivmediatypes/Timecode.h>

#include <cstdint>
#include <limits>
#include <type_traits>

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
// Label counts.

// The counts of N labels per second with D dropped at the start of each minute not divisible by ten.
struct FormatCounts {
    std::uint64_t mNominalFps;            // N
    std::uint64_t mDropped;               // D
    std::uint64_t mFramesPerTenthMinute;  // 60 N, a minute divisible by ten
    std::uint64_t mFramesPerMinute;       // 60 N - D, any other minute
    std::uint64_t mFramesPerTenMinutes;   // 600 N - 9 D
    std::uint64_t mFramesPerHour;         // the labels of an hour
    std::uint64_t mCarryAbove;            // a lenient join carries frames above this into seconds
};

constexpr FormatCounts CountsOf(std::uint64_t n, std::uint64_t d, std::uint64_t inCarryAbove) noexcept {
    const std::uint64_t ten = 600 * n - 9 * d;
    return {n, d, 60 * n, 60 * n - d, ten, 6 * ten, inCarryAbove};
}

// As in the fixed-rate modes only frames beyond the true rate carry: at exactly N frames a second,
// frame N is the next second's first without the wrap of the hours (23:59:59:24 at 24 fps is 24 hours),
// as the mode of the format reads it; at any other rate frames carry from N on.
constexpr FormatCounts CountsOf(const TimecodeFormat& inFormat) noexcept {
    const std::uint64_t n = inFormat.mNominalFps;
    const std::int64_t tpf = inFormat.mRate.GetTicksPerFrame();
    const bool exact = tpf > 0 && kTicksPerSecond % tpf == 0 && static_cast<std::uint64_t>(kTicksPerSecond / tpf) == n;
    return CountsOf(n, inFormat.mDroppedLabels, exact ? n : n == 0 ? 0 : n - 1);
}

// The whole frames per second of a rate, 0 without a rate; rates beyond a second per frame give 0 too.
constexpr std::uint64_t WholeFramesPerSecond(std::int64_t inTicksPerFrame) noexcept {
    if (inTicksPerFrame <= 0 || inTicksPerFrame == kFrameRate_Zero.GetTicksPerFrame()) return 0;
    return static_cast<std::uint64_t>(kTicksPerSecond / inTicksPerFrame);
}

// A fixed-rate mode counts in its format, and so carries only frames beyond its true rate: 30 frames at
// 29.97 fps are one second, at 30 fps they stay.
consteval bool FixedModesCarryBeyondTheirTrueRate() {
    for (const TimeDisplayRow& row : kTimeDisplayRows) {
        if (row.mRate != TimeDisplayRate::kFixed) continue;
        const TimecodeFormat format{FrameRate(row.mTicksPerFrame), static_cast<std::uint32_t>(row.mNominalFps), row.mDroppedLabels};
        if (CountsOf(format).mCarryAbove != WholeFramesPerSecond(row.mTicksPerFrame)) return false;
    }
    return true;
}
static_assert(FixedModesCarryBeyondTheirTrueRate());

static_assert(CountsOf(kTimecodeFormat_2997Drop).mFramesPerTenMinutes == 17982 &&
              CountsOf(kTimecodeFormat_2997Drop).mFramesPerHour == 107892 &&
              CountsOf(kTimecodeFormat_5994Drop).mFramesPerHour == 215784 &&
              CountsOf(kTimecodeFormat_11988Drop).mFramesPerTenMinutes == 71928);

// The unsigned type the frame count of every tick count fits at a rate: 32 bits from 2^31 ticks a
// frame on (every video rate), else 64.
template <std::int64_t kTicksPerFrame>
using FrameCountType = std::conditional_t<std::numeric_limits<std::int64_t>::max() / kTicksPerFrame <=
                                              std::numeric_limits<std::uint32_t>::max(),
                                          std::uint32_t, std::uint64_t>;

// ---------------------------------------------------------------------------------------------------
// Splitting.

// The fields of frame n, hours wrapped at 24 when inWrap. Count is the unsigned type n fits.
template <typename Count>
[[gnu::always_inline]] constexpr HMSFFields SplitFrameNumber(Count n, const FormatCounts& c, bool inWrap) noexcept {
    HMSFFields out;
    const auto fps = static_cast<Count>(c.mNominalFps);
    if (c.mDropped == 0) {
        const Count seconds = n / fps;
        out.mFrames = n - seconds * fps;
        out.mHours = inWrap ? seconds / 3600 % 24 : seconds / 3600;
        out.mMinutes = seconds / 60 % 60;
        out.mSeconds = seconds % 60;
        return out;
    }
    const auto ten = static_cast<Count>(c.mFramesPerTenMinutes);
    const auto minuteFrames = static_cast<Count>(c.mFramesPerMinute);
    const auto dropped = static_cast<Count>(c.mDropped);
    // Whole blocks of ten minutes give the hours and the tens of minutes; j is the frame within its
    // block. The first minute of a block has 60 N frames, the others 60 N - D, and a frame's label is j
    // plus the D labels dropped per minute before it; counted in labels, every minute has 60 N.
    const Count blocks = n / ten;
    const Count j = n - blocks * ten;
    const Count minute = j >= dropped ? (j - dropped) / minuteFrames : 0;
    const Count label = j + dropped * minute;
    const Count second = label / fps;  // of the block
    out.mHours = inWrap ? blocks / 6 % 24 : blocks / 6;
    out.mMinutes = 10 * (blocks % 6) + minute;
    out.mSeconds = second - 60 * minute;
    out.mFrames = label - fps * second;
    return out;
}

// The fields of a time's frame count (of inTicksPerFrame): those of its magnitude, with its sign.
template <typename Count>
[[gnu::always_inline]] constexpr HMSFFields SplitFrameCount(std::int64_t inTicks, std::int64_t inTicksPerFrame,
                                                            const FormatCounts& c, bool inWrap) noexcept {
    const std::int64_t count = inTicks / inTicksPerFrame;
    HMSFFields out = SplitFrameNumber<Count>(static_cast<Count>(UnsignedAbs(count)), c, inWrap);
    out.mNegative = count < 0;
    return out;
}

// A time as a mode or format shows it: hours wrapped at 24; drop-frame takes the sign of the time (a
// time less than a frame before zero is negative), the others that of the frame count.
template <typename Count>
[[gnu::always_inline]] constexpr HMSFFields SplitLabels(std::int64_t inTicks, std::int64_t inTicksPerFrame,
                                                        const FormatCounts& c) noexcept {
    HMSFFields out = SplitFrameCount<Count>(inTicks, inTicksPerFrame, c, true);
    if (c.mDropped != 0) out.mNegative = inTicks < 0;
    return out;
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
    const std::uint64_t fps = WholeFramesPerSecond(inModeRate.GetTicksPerFrame());
    if (fps < 1) return out;
    return SplitFrameCount<std::uint64_t>(inTicks, inModeRate.GetTicksPerFrame(), CountsOf(fps, 0, fps), true);
}

// ---------------------------------------------------------------------------------------------------
// Joining.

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

// The frame of a label (minutes and seconds below 60, frames below N), wrapping beyond 64 bits; the
// skipped labels of a dropped minute name the frames just before its first; 00 names the first.
[[gnu::always_inline]] constexpr std::uint64_t FrameNumberOf(std::uint64_t h, std::uint64_t m, std::uint64_t s,
                                                             std::uint64_t f, const FormatCounts& c) noexcept {
    if (c.mDropped == 0) return ((h * 60 + m) * 60 + s) * c.mNominalFps + f;
    // Within a block of ten minutes the first minute holds 60 N frames and each later one 60 N - D, its
    // labels starting at D: minute u (1 to 9) starts at frame 60 N + (u - 1)(60 N - D), and its label
    // s;f is frame u (60 N - D) + s N + f of the block, as in minute 0. Label 00 of a dropped minute
    // names the minute's first frame, D further on. No branches: random labels make no pattern.
    const std::uint64_t units = m % 10;
    const std::uint64_t n =
        h * c.mFramesPerHour + (m / 10) * c.mFramesPerTenMinutes + units * c.mFramesPerMinute + s * c.mNominalFps + f;
    return units != 0 && s == 0 && f == 0 ? n + c.mDropped : n;
}

// The frame number of fields joined the lenient way: frames above the carry bound carry by N,
// seconds into minutes, minutes into hours, and hours wrap at 24.
[[gnu::always_inline]] constexpr std::uint64_t JoinLabels(const HMSFFields& inFields, const FormatCounts& c) noexcept {
    std::uint64_t frames = inFields.mFrames;
    std::uint64_t carried = 0;
    if (frames > c.mCarryAbove) [[unlikely]] {
        carried = frames / c.mNominalFps;
        frames %= c.mNominalFps;
    }
    std::uint64_t h = inFields.mHours, m = inFields.mMinutes, s = inFields.mSeconds;
    if (carried != 0 || h > 23 || m > 59 || s > 59) [[unlikely]] {
        const std::uint64_t second = SecondOfDay(inFields, carried);
        h = second / 3600;
        m = second / 60 % 60;
        s = second % 60;
    }
    return FrameNumberOf(h, m, s, frames, c);
}

// The ticks of fields joined the lenient way in counts c at inTicksPerFrame, negated for a negative time.
[[gnu::always_inline]] constexpr std::int64_t JoinLabelTicks(const HMSFFields& inFields, const FormatCounts& c,
                                                             std::int64_t inTicksPerFrame) noexcept {
    const std::int64_t ticks = WrapMul(static_cast<std::int64_t>(JoinLabels(inFields, c)), inTicksPerFrame);
    return inFields.mNegative ? WrapNeg(ticks) : ticks;
}

// Carries frames beyond a rate's true frames per second into seconds by its nominal (rounded-up) rate,
// for the modes at the caller's rate. Returns the carried seconds and leaves the remaining frames in
// ioFrames. No carry without a rate or below 1 fps.
inline std::uint64_t CarryFrames(std::uint64_t& ioFrames, std::int64_t inTicksPerFrame) noexcept {
    if (inTicksPerFrame <= 0 || inTicksPerFrame > kTicksPerSecond) return 0;
    // frames > the true rate exactly when frames > its whole part.
    const std::uint64_t whole = WholeFramesPerSecond(inTicksPerFrame);
    if (ioFrames <= whole) [[likely]] return 0;
    const std::uint64_t nominal = LabelsPerSecond(inTicksPerFrame);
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

// Joins at a caller's rate (frames, feet+frames and audio samples; any unknown mode), inModeRate being
// the mode's rate at the caller's.
inline std::int64_t JoinAtCallerRate(const HMSFFields& inFields, TimeDisplay inMode, FrameRate inModeRate) noexcept {
    const std::int64_t ticks = inModeRate.GetTicksPerFrame();
    const double fps = inModeRate.GetFramesPerSecond();
    std::int64_t result = 0;
    if (inMode == kTimeDisplay_Frames) {
        // Frames are not carried here: at a non-integral rate a carry by the nominal rate would lose
        // frames when the seconds are counted back at the true rate.
        const auto second = static_cast<double>(SecondOfDay(inFields, 0));
        result = WrapMul(TruncToInt64(second * fps + static_cast<double>(inFields.mFrames)), ticks);
    } else {
        std::uint64_t frames = inFields.mFrames;
        const std::uint64_t carried = CarryFrames(frames, ticks);
        const auto second = static_cast<double>(SecondOfDay(inFields, carried));
        // 0 × an endless rate stays 0.
        const std::int64_t whole = second == 0 ? 0 : TruncToInt64(second * fps);
        result = WrapMul(WrapAdd(whole, static_cast<std::int64_t>(frames)), ticks);
    }
    return inFields.mNegative ? WrapNeg(result) : result;
}

// ---------------------------------------------------------------------------------------------------
// Timecode formats: the same arithmetic with N and D known at run time. For the formats of the
// fixed-rate modes it gives what the modes give.

// The fields of a time's frame count in a format: those of its magnitude, hours not wrapped, with the
// sign of the frame count.
constexpr HMSFFields FrameCountFields(std::int64_t inTicks, const TimecodeFormat& inFormat) noexcept {
    return SplitFrameCount<std::uint64_t>(inTicks, inFormat.mRate.GetTicksPerFrame(), CountsOf(inFormat), false);
}

// A time split in a (usable) format, hours wrapped at 24.
constexpr HMSFFields SplitInFormat(std::int64_t inTicks, const TimecodeFormat& inFormat) noexcept {
    return SplitLabels<std::uint64_t>(inTicks, inFormat.mRate.GetTicksPerFrame(), CountsOf(inFormat));
}

// Fields joined in a (usable) format the lenient way.
constexpr std::int64_t JoinInFormat(const HMSFFields& inFields, const TimecodeFormat& inFormat) noexcept {
    return JoinLabelTicks(inFields, CountsOf(inFormat), inFormat.mRate.GetTicksPerFrame());
}

}  // namespace kivmediatypes::detail
