// TimeRange and TimeTransform: spans of ticks, their relations and frames, and exact retimes.
//
//   const TimeRange clip(TickTime(0), TickTime(10 * 10584000000));           // frames 0-9 at 24 fps
//   const TimeRange trim = TimeRange::FromStartEnd(TickTime(5 * 10584000000), TickTime(20 * 10584000000));
//   GetRelation(clip, trim);                      // kTimeRangeRelation_Overlaps
//   clip.Intersection(trim);                      // frames 5-9
//   TimeRangeToFrames(clip, kFrameRate_Film24);   // {first 0, count 10}
//   ConvertFrame(1001, kFrameRate_VideoNTSC, kFrameRate_23976, kTimeRounding_Floor);   // 800 (800.8)
//   TimeTransform(TickTime(0), 1001, 1000).Apply(TickTime(1000), kTimeRounding_Floor); // 1001 ticks
//
// A range is a start and a non-negative duration; the end is exclusive, so a range of 10 frames at
// 24 fps starts on frame 0 and ends where frame 10 starts. Every boundary is a whole number of ticks
// at every common rate, so relations, intersections and frame counts are exact, with no tolerance.
//
// Allen's thirteen relations of a to b (a drawn above b):
//
//     Before     aaa            Meets     aaa         Overlaps   aaaa        Starts    aaa
//                      bbb                   bbb                   bbbb              bbbbbb
//     During       aa           Finishes     aaa      Equals     aaa
//                bbbbbb                   bbbbbb                 bbb
//
// and their inverses After, MetBy, OverlappedBy, StartedBy, Contains and FinishedBy (b drawn above a).
// Exactly one holds for any two ranges.
//
// Empty ranges are points (a marker): the range [t, t) holds no tick but has a place. Against a
// non-empty range b a point at t is Before (t < b's start), Starts (t at b's start), During (inside),
// MetBy (t at b's end: the end is exclusive, so the point is just after b) or After. Two points are
// Before, Equals or After. A point contains nothing and overlaps nothing; use Contains(TickTime) to
// ask whether a marker lies in a range.
//
// Nothing here allocates, uses floating point or throws. Products that can pass 64 bits are computed
// in 128 bits; results that cannot be held in 64 bits saturate where a value must be returned (and
// the header says so), and the Try… forms and the std::optional results report them instead.
#pragma once

#include <kivmediatypes/Export.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/TickTime.h>
#include <kivmediatypes/detail/Arithmetic.h>

#include <kivcore/Int128.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>

namespace kivmediatypes {

// ---- Ranges -----------------------------------------------------------------------------------------

// A span of ticks [start, start + duration). The duration is never negative and the end always fits in
// 64 bits: a negative duration is taken as 0 (the empty range at the start), and a duration whose end
// would pass INT64_MAX is shortened to end at INT64_MAX (about 421 days of ticks past zero; no media
// time comes near it, and GetEnd() == INT64_MAX tells a caller that it happened).
class TimeRange {
public:
    // The empty range at 0.
    constexpr TimeRange() noexcept = default;
    constexpr TimeRange(TickTime inStart, TickTime inDuration) noexcept;
    // [inStart, inEnd); an end at or before the start gives the empty range at inStart. An end more
    // than INT64_MAX ticks after the start ends at inStart + INT64_MAX.
    static constexpr TimeRange FromStartEnd(TickTime inStart, TickTime inEnd) noexcept;

    constexpr TickTime GetStart() const noexcept { return mStart; }
    constexpr TickTime GetDuration() const noexcept { return mDuration; }
    // The first tick after the range.
    constexpr TickTime GetEnd() const noexcept { return TickTime(mStart.GetTicks() + mDuration.GetTicks()); }
    constexpr bool IsEmpty() const noexcept { return mDuration.GetTicks() == 0; }

    // start <= t < end: false for every t when the range is empty.
    constexpr bool Contains(TickTime inTime) const noexcept;
    // Every tick of a non-empty inOther lies in this range; an empty inOther (a point) is contained
    // when Contains(its start) holds.
    constexpr bool Contains(const TimeRange& inOther) const noexcept;
    // The ranges share at least one tick; an empty range overlaps nothing.
    constexpr bool Overlaps(const TimeRange& inOther) const noexcept;
    // The ticks both hold. When they share none the result is empty and starts at the later start (so
    // a point inside the other range comes back as itself).
    constexpr TimeRange Intersection(const TimeRange& inOther) const noexcept;
    // The smallest range holding both (points included: a marker after a clip extends it to the
    // marker). Saturates at an end of INT64_MAX ticks after the start, as the constructor does.
    constexpr TimeRange ExtendedBy(const TimeRange& inOther) const noexcept;
    // The time moved into [start, end]: a time at or past the end gives the end (where a playhead
    // stops after the last frame); an empty range gives its start.
    constexpr TickTime Clamp(TickTime inTime) const noexcept;
    // inOther with both ends clamped: the intersection when they overlap, else the empty range at
    // this range's start (inOther before it) or end (inOther after it).
    constexpr TimeRange Clamp(const TimeRange& inOther) const noexcept;

    friend constexpr bool operator==(const TimeRange&, const TimeRange&) noexcept = default;

private:
    struct Unchecked {};
    constexpr TimeRange(TickTime inStart, TickTime inDuration, Unchecked) noexcept
        : mStart(inStart), mDuration(inDuration) {}

    TickTime mStart{};
    TickTime mDuration{};
};

// ---- Relations --------------------------------------------------------------------------------------

enum TimeRangeRelation : std::int32_t {
    kTimeRangeRelation_Before = 0,    // a ends before b starts
    kTimeRangeRelation_Meets,         // a ends where b starts
    kTimeRangeRelation_Overlaps,      // a starts first, b ends last, they share ticks
    kTimeRangeRelation_Starts,        // same start, a ends first
    kTimeRangeRelation_During,        // a inside b, touching neither end
    kTimeRangeRelation_Finishes,      // same end, a starts last
    kTimeRangeRelation_Equals,        // same start and end
    kTimeRangeRelation_After,         // the inverses, in the same order
    kTimeRangeRelation_MetBy,
    kTimeRangeRelation_OverlappedBy,
    kTimeRangeRelation_StartedBy,
    kTimeRangeRelation_Contains,
    kTimeRangeRelation_FinishedBy,
};

// The relation of a to b; GetRelation(b, a) is its inverse. Empty ranges: see the banner.
constexpr TimeRangeRelation GetRelation(const TimeRange& a, const TimeRange& b) noexcept;
// Before <-> After, Meets <-> MetBy, …; Equals stays. A value outside the enumeration comes back as it is.
constexpr TimeRangeRelation GetInverseRelation(TimeRangeRelation inRelation) noexcept;
// The relation's name in lower case with hyphens ("before", "met-by", "overlapped-by"); an empty view
// for a value outside the enumeration. Constant data of the library.
constexpr std::string_view GetTimeRangeRelationName(TimeRangeRelation inRelation) noexcept;

// ---- Frames of a range ------------------------------------------------------------------------------

// Which frames of a rate a range holds. Frame k spans [k·f, (k+1)·f) for a frame duration of f ticks.
enum FrameMembership : std::int32_t {
    kFrameMembership_Start = 0,   // the frame starts in the range (the rule of an edit: in point inclusive, out exclusive)
    kFrameMembership_AnyOverlap,  // the frame shares at least one tick with the range
    kFrameMembership_Whole,       // the frame lies wholly in the range
};

// A run of frames: mCount frames from frame mFirst.
struct FrameSpan {
    std::int64_t mFirst = 0;
    std::int64_t mCount = 0;

    friend constexpr bool operator==(const FrameSpan&, const FrameSpan&) noexcept = default;
};

// The frames of inRange at inRate by the rule. 7200 s of wall clock at 23.976 (172627.37 frame
// durations) hold 172628 frames by kFrameMembership_Start and 172627 by kFrameMembership_Whole; the
// timecode label 02:00:00:00 at 23.976 is frame 172800, an other question (Timecode.h). An empty range
// holds no frame (mCount 0, mFirst the frame the rule would start at). A rate that is no rate, or a
// negative frame duration, gives {0, 0}. Values outside FrameMembership count as kFrameMembership_Start.
constexpr FrameSpan TimeRangeToFrames(const TimeRange& inRange, FrameRate inRate,
                                      FrameMembership inRule = kFrameMembership_Start) noexcept;
// The range the frames cover, [first·f, (first + count)·f); a negative count counts as 0. Saturates
// when a boundary passes 64 bits (TryFramesToTimeRange says so); no rate (or a negative frame
// duration) gives the empty range at 0.
constexpr TimeRange FramesToTimeRange(FrameSpan inFrames, FrameRate inRate) noexcept;
// The same, or false (outRange untouched) for no rate or a boundary beyond 64 bits.
constexpr bool TryFramesToTimeRange(FrameSpan inFrames, FrameRate inRate, TimeRange& outRange) noexcept;

// ---- Rounding and frame conversion ------------------------------------------------------------------

// How an exact quotient becomes a whole number. Values outside the enumeration round like Floor.
enum TimeRounding : std::int32_t {
    kTimeRounding_Floor = 0,   // toward negative infinity
    kTimeRounding_Ceil,        // toward positive infinity
    kTimeRounding_Nearest,     // to the nearest, halves away from zero
    kTimeRounding_TowardZero,  // dropping the fraction
};

// The frame of inTo at which frame inFrame of inFrom starts: frame × from ticks ÷ to ticks, rounded,
// exact for every pair of rates (29.97 frame 1001 is 23.976 frame 800.8: 800 floor, 801 ceil). 0 when
// either rate is no rate or has a negative frame duration; saturates at the int64 limits
// (TryConvertFrame reports it).
constexpr std::int64_t ConvertFrame(std::int64_t inFrame, FrameRate inFrom, FrameRate inTo, TimeRounding inRounding) noexcept;
constexpr bool TryConvertFrame(std::int64_t inFrame, FrameRate inFrom, FrameRate inTo, TimeRounding inRounding,
                               std::int64_t& outFrame) noexcept;

// ---- Transforms -------------------------------------------------------------------------------------

// A retime: t ↦ t × scale + offset, the scale an exact ratio of 64-bit integers (normalized: lowest
// terms, positive denominator; negative for reverse playback) and the offset in ticks.
//
//   TimeTransform slow(TickTime(0), 1001, 1000);        // 24 fps material conformed to 23.976
//   slow.Apply(TickTime(10584000000), kTimeRounding_Floor);   // 10594584000: one 23.976 frame
//   slow.Inverse()->Apply(TickTime(10594584000), kTimeRounding_Floor);   // 10584000000 again
//
// A scale of 0 (a zero numerator or denominator, or a ratio whose normalized form needs 2^63) makes an
// invalid transform: IsValid() is false, it maps every time to 0, TryApply refuses it, and Then and
// Inverse give no transform. A freeze frame is not a transform; hold the frame instead.
class TimeTransform {
public:
    // The identity.
    constexpr TimeTransform() noexcept = default;
    constexpr explicit TimeTransform(TickTime inOffset, std::int64_t inScaleNumerator = 1,
                                     std::int64_t inScaleDenominator = 1) noexcept;

    constexpr TickTime GetOffset() const noexcept { return TickTime(mOffset); }
    constexpr std::int64_t GetScaleNumerator() const noexcept { return mNumerator; }
    constexpr std::int64_t GetScaleDenominator() const noexcept { return mDenominator; }
    constexpr bool IsValid() const noexcept { return mNumerator != 0; }
    // A negative scale: later times map to earlier ones.
    constexpr bool IsReverse() const noexcept { return mNumerator < 0; }

    // t × scale + offset, exact, then rounded (the offset is whole, so Floor and Ceil round t × scale
    // alone; TowardZero and Nearest look at the sign of the mapped time). Saturates at the int64
    // limits (TryApply reports it).
    constexpr TickTime Apply(TickTime inTime, TimeRounding inRounding) const noexcept;
    // The same, or false (outTime untouched) for an invalid transform or a result beyond 64 bits.
    constexpr bool TryApply(TickTime inTime, TimeRounding inRounding, TickTime& outTime) const noexcept;
    // The smallest range of whole ticks holding the exact image of the range: the start rounded down
    // and the end up (for a reverse scale the image of the end is the new start). An empty range maps
    // to the empty range at its start's image (rounded down). Ends saturate at the int64 limits.
    constexpr TimeRange Apply(const TimeRange& inRange) const noexcept;

    // This transform, then inNext: t ↦ next(this(t)), exact. No transform when either is invalid, when
    // the scale product does not reduce to 64-bit terms, or when the offset (this offset × next scale +
    // next offset) is no whole number of ticks or passes 64 bits. Agrees with applying both in turn,
    // with any rounding, whenever this transform's result is a whole number of ticks.
    constexpr std::optional<TimeTransform> Then(const TimeTransform& inNext) const noexcept;
    // t ↦ (t − offset) ÷ scale, exact; no transform when it is invalid or its offset (−offset ÷ scale)
    // is no whole number of ticks or passes 64 bits. Apply then Inverse gives every time back with
    // kTimeRounding_Nearest when |scale| >= 1 (for 1001/1000 and back), and for any scale whenever
    // the first result is a whole number of ticks.
    constexpr std::optional<TimeTransform> Inverse() const noexcept;

    friend constexpr bool operator==(const TimeTransform&, const TimeTransform&) noexcept = default;

private:
    std::int64_t mOffset = 0;
    std::int64_t mNumerator = 1;
    std::int64_t mDenominator = 1;
};

// ---- Speed effects of an edit decision list ---------------------------------------------------------
//
//   M2   A001C003       048.0                01:00:10:00
//
// An M2 line names a reel, a speed in frames per second (here 48.0 at a 24 fps list: 200 %; a negative
// speed plays backwards) and the entry: the source timecode of the first frame the event shows.

enum EDLSpeedLineError : std::int32_t {
    kEDLSpeedLineError_None = 0,
    kEDLSpeedLineError_NotSpeedLine,  // the line does not start with "M2"
    kEDLSpeedLineError_MissingField,  // a reel, speed or entry is missing
    kEDLSpeedLineError_BadSpeed,      // the speed is no decimal number ("48,0", "4x", more than 18 digits)
    kEDLSpeedLineError_TrailingText,  // something after the entry
};

// The fields of an M2 line: views into the caller's text, and the speed as an exact ratio of frames per
// second in lowest terms ("048.0" is 48/1, "-12.5" is -25/2). On error the fields read so far are set,
// and mOffset and mLength (bytes) locate the offending text (the end of the line for a missing field).
struct EDLSpeedLine {
    std::string_view mReel;
    std::int64_t mSpeedNumerator = 0;
    std::int64_t mSpeedDenominator = 1;
    std::string_view mEntry;  // the entry timecode's text: read it with ParseTimecode at the list's rate
    EDLSpeedLineError mError = kEDLSpeedLineError_None;
    std::size_t mOffset = 0;
    std::size_t mLength = 0;

    constexpr explicit operator bool() const noexcept { return mError == kEDLSpeedLineError_None; }
};

// Reads one M2 line: "M2", then reel, speed and entry separated by spaces or tabs, white space (CR and
// LF too) around them allowed. Allocates nothing and throws nothing.
KIVMT_API EDLSpeedLine ParseEDLSpeedLine(std::string_view inLine) noexcept;

// The transform from record time to source time of a speed effect of inSpeedNumerator ÷
// inSpeedDenominator frames per second in a list at inRate, on an event that starts at inRecordIn and
// shows the source frame starting at inEntry first. The scale is the speed over the rate's frames per
// second. Record time inRecordIn maps to inEntry, or, backwards, to the end of the entry frame: time
// runs back through it, so mapped as ranges (Apply of a TimeRange, then TimeRangeToFrames) record
// frame j shows source frame entry − j. No transform for a speed of 0 (a freeze), no rate, a zero
// denominator, or an offset that is no whole number of ticks or passes 64 bits.
constexpr std::optional<TimeTransform> TimeTransformForSpeed(std::int64_t inSpeedNumerator, std::int64_t inSpeedDenominator,
                                                             FrameRate inRate, TickTime inEntry,
                                                             TickTime inRecordIn) noexcept;

// ---------------------------------------------------------------------------------------------------
// Implementation details.

namespace detail {

// 128-bit intermediates: wide::Int128 (signed, division toward zero), native or portable.
namespace wide = kivcore;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// a ÷ b rounded up; b positive.
constexpr std::int64_t DivCeil(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// The outcome of exact arithmetic into 64 bits: the value, or the side it passed.
struct Int64Result {
    std::int64_t mValue = 0;
    int mOverflow = 0;  // -1 below INT64_MIN, +1 above INT64_MAX, 0 fits

    constexpr std::int64_t Saturated() const noexcept {
        return mOverflow > 0 ? kInt64Max : mOverflow < 0 ? kInt64Min : mValue;
    }
};

// The quotient q = p ÷ c with remainder r (truncated), moved by the rounding rule; c positive.
template <class Int>
constexpr Int RoundQuotient(Int q, Int r, Int c, TimeRounding inRounding) noexcept {
    switch (inRounding) {
        case kTimeRounding_Ceil:
            return r > Int(0) ? q + Int(1) : q;
        case kTimeRounding_Nearest: {
            const Int twice = r < Int(0) ? Int(0) - r - r : r + r;
            if (twice >= c) return r < Int(0) ? q - Int(1) : q + Int(1);
            return q;
        }
        case kTimeRounding_TowardZero:
            return q;
        default:
            return r < Int(0) ? q - Int(1) : q;
    }
}

// round(a × b ÷ c + inAdd), exact: the rounding applies to the whole exact value, so that a whole
// inAdd moves the result by itself for every rule (toward zero and nearest depend on the sign). c positive.
constexpr Int64Result MulDivAdd(std::int64_t a, std::int64_t b, std::int64_t c, TimeRounding inRounding,
                                std::int64_t inAdd) noexcept {
    std::int64_t product = 0, shift = 0;
    if (CheckedMul(a, b, product) && CheckedMul(inAdd, c, shift) &&
        (shift >= 0 ? product <= kInt64Max - shift : product >= kInt64Min - shift)) {
        // 64-bit path; |r| < c <= INT64_MAX, so 2|r| fits in the unsigned form, and a ±1 comes only
        // with c >= 2, when |q| is at most half the range.
        const std::int64_t sum = product + shift;
        const std::int64_t q = sum / c;
        const std::int64_t r = sum % c;
        if (inRounding == kTimeRounding_Nearest) {
            return {2 * UnsignedAbs(r) >= static_cast<std::uint64_t>(c) ? (r < 0 ? q - 1 : q + 1) : q, 0};
        }
        return {RoundQuotient<std::int64_t>(q, r, c, inRounding), 0};
    }
    using wide::Int128;
    // |a × b| <= 2^126 and |inAdd × c| < 2^126: the sum fits.
    const Int128 p = static_cast<Int128>(a) * static_cast<Int128>(b) + static_cast<Int128>(inAdd) * static_cast<Int128>(c);
    const Int128 wc = static_cast<Int128>(c);
    const Int128 v = RoundQuotient<Int128>(p / wc, p % wc, wc, inRounding);
    if (v > static_cast<Int128>(kInt64Max)) return {0, 1};
    if (v < static_cast<Int128>(kInt64Min)) return {0, -1};
    return {static_cast<std::int64_t>(v), 0};
}

// Whether a × b is a multiple of c (c positive), and then a × b ÷ c + inAdd into outValue if it fits.
constexpr bool ExactMulDivAdd(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t inAdd,
                              std::int64_t& outValue) noexcept {
    using wide::Int128;
    const Int128 p = static_cast<Int128>(a) * static_cast<Int128>(b);
    if (p % static_cast<Int128>(c) != Int128(0)) return false;
    const Int128 v = p / static_cast<Int128>(c) + static_cast<Int128>(inAdd);
    if (v > static_cast<Int128>(kInt64Max) || v < static_cast<Int128>(kInt64Min)) return false;
    outValue = static_cast<std::int64_t>(v);
    return true;
}

// A ratio in lowest terms with a positive denominator, from 128-bit terms; false when it is 0, has a
// zero denominator, or needs more than 64 bits (a numerator of INT64_MIN included, so that every
// normalized ratio can be negated and inverted).
constexpr bool NormalizeRatio(wide::Int128 inNumerator, wide::Int128 inDenominator, std::int64_t& outNumerator,
                              std::int64_t& outDenominator) noexcept {
    using wide::Int128;
    if (inNumerator == Int128(0) || inDenominator == Int128(0)) return false;
    if (inDenominator < Int128(0)) {
        inNumerator = Int128(0) - inNumerator;
        inDenominator = Int128(0) - inDenominator;
    }
    Int128 a = inNumerator < Int128(0) ? Int128(0) - inNumerator : inNumerator;
    Int128 b = inDenominator;
    while (b != Int128(0)) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    const Int128 n = inNumerator / a;
    const Int128 d = inDenominator / a;
    if (n > static_cast<Int128>(kInt64Max) || n < static_cast<Int128>(-kInt64Max) || d > static_cast<Int128>(kInt64Max)) {
        return false;
    }
    outNumerator = static_cast<std::int64_t>(n);
    outDenominator = static_cast<std::int64_t>(d);
    return true;
}

struct TimeRangeRelationName {
    TimeRangeRelation mRelation;
    TimeRangeRelation mInverse;
    std::string_view mName;
};

inline constexpr auto kTimeRangeRelations = std::to_array<TimeRangeRelationName>({
    {kTimeRangeRelation_Before, kTimeRangeRelation_After, "before"},
    {kTimeRangeRelation_Meets, kTimeRangeRelation_MetBy, "meets"},
    {kTimeRangeRelation_Overlaps, kTimeRangeRelation_OverlappedBy, "overlaps"},
    {kTimeRangeRelation_Starts, kTimeRangeRelation_StartedBy, "starts"},
    {kTimeRangeRelation_During, kTimeRangeRelation_Contains, "during"},
    {kTimeRangeRelation_Finishes, kTimeRangeRelation_FinishedBy, "finishes"},
    {kTimeRangeRelation_Equals, kTimeRangeRelation_Equals, "equals"},
    {kTimeRangeRelation_After, kTimeRangeRelation_Before, "after"},
    {kTimeRangeRelation_MetBy, kTimeRangeRelation_Meets, "met-by"},
    {kTimeRangeRelation_OverlappedBy, kTimeRangeRelation_Overlaps, "overlapped-by"},
    {kTimeRangeRelation_StartedBy, kTimeRangeRelation_Starts, "started-by"},
    {kTimeRangeRelation_Contains, kTimeRangeRelation_During, "contains"},
    {kTimeRangeRelation_FinishedBy, kTimeRangeRelation_Finishes, "finished-by"},
});

consteval bool CheckTimeRangeRelations() {
    if (kTimeRangeRelations.size() != 13) return false;
    for (std::size_t i = 0; i < kTimeRangeRelations.size(); ++i) {
        const TimeRangeRelationName& row = kTimeRangeRelations[i];
        if (static_cast<std::size_t>(row.mRelation) != i) return false;                          // indexed by value
        if (kTimeRangeRelations[static_cast<std::size_t>(row.mInverse)].mInverse != row.mRelation) return false;  // an involution
        if (row.mName.empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kTimeRangeRelations[j].mName == row.mName) return false;
        }
    }
    return true;
}
static_assert(CheckTimeRangeRelations(), "one row per relation, in value order, each with its inverse and a unique name");

}  // namespace detail

constexpr TimeRange::TimeRange(TickTime inStart, TickTime inDuration) noexcept : mStart(inStart) {
    std::int64_t d = inDuration.GetTicks() < 0 ? 0 : inDuration.GetTicks();
    const std::int64_t s = inStart.GetTicks();
    if (s > 0 && d > detail::kInt64Max - s) d = detail::kInt64Max - s;
    mDuration = TickTime(d);
}

constexpr TimeRange TimeRange::FromStartEnd(TickTime inStart, TickTime inEnd) noexcept {
    const std::int64_t s = inStart.GetTicks();
    const std::int64_t e = inEnd.GetTicks();
    if (e <= s) return TimeRange(inStart, TickTime(0), Unchecked{});
    const std::uint64_t d = static_cast<std::uint64_t>(e) - static_cast<std::uint64_t>(s);
    const std::int64_t duration = d > static_cast<std::uint64_t>(detail::kInt64Max) ? detail::kInt64Max
                                                                                    : static_cast<std::int64_t>(d);
    return TimeRange(inStart, TickTime(duration));
}

constexpr bool TimeRange::Contains(TickTime inTime) const noexcept {
    return mStart <= inTime && inTime < GetEnd();
}

constexpr bool TimeRange::Contains(const TimeRange& inOther) const noexcept {
    if (inOther.IsEmpty()) return Contains(inOther.mStart);
    return mStart <= inOther.mStart && inOther.GetEnd() <= GetEnd();
}

constexpr bool TimeRange::Overlaps(const TimeRange& inOther) const noexcept {
    return !IsEmpty() && !inOther.IsEmpty() && mStart < inOther.GetEnd() && inOther.mStart < GetEnd();
}

constexpr TimeRange TimeRange::Intersection(const TimeRange& inOther) const noexcept {
    const TickTime start = mStart < inOther.mStart ? inOther.mStart : mStart;
    const TickTime end = GetEnd() < inOther.GetEnd() ? GetEnd() : inOther.GetEnd();
    // Within both ranges, so the duration fits.
    return end <= start ? TimeRange(start, TickTime(0), Unchecked{})
                        : TimeRange(start, TickTime(end.GetTicks() - start.GetTicks()), Unchecked{});
}

constexpr TimeRange TimeRange::ExtendedBy(const TimeRange& inOther) const noexcept {
    const TickTime start = mStart < inOther.mStart ? mStart : inOther.mStart;
    const TickTime end = GetEnd() < inOther.GetEnd() ? inOther.GetEnd() : GetEnd();
    return FromStartEnd(start, end);
}

constexpr TickTime TimeRange::Clamp(TickTime inTime) const noexcept {
    if (inTime < mStart) return mStart;
    const TickTime end = GetEnd();
    return end < inTime ? end : inTime;
}

constexpr TimeRange TimeRange::Clamp(const TimeRange& inOther) const noexcept {
    const TickTime start = Clamp(inOther.mStart);
    const TickTime end = Clamp(inOther.GetEnd());
    return TimeRange(start, TickTime(end.GetTicks() - start.GetTicks()), Unchecked{});
}

constexpr TimeRangeRelation GetRelation(const TimeRange& a, const TimeRange& b) noexcept {
    const std::int64_t as = a.GetStart().GetTicks(), ae = a.GetEnd().GetTicks();
    const std::int64_t bs = b.GetStart().GetTicks(), be = b.GetEnd().GetTicks();
    if (ae < bs) return kTimeRangeRelation_Before;
    if (be < as) return kTimeRangeRelation_After;
    if (as == bs && ae == be) return kTimeRangeRelation_Equals;
    // Touching ends; a point at the other's start starts it, a point at its end comes after it.
    if (ae == bs) return as == ae ? kTimeRangeRelation_Starts : kTimeRangeRelation_Meets;
    if (be == as) return bs == be ? kTimeRangeRelation_StartedBy : kTimeRangeRelation_MetBy;
    // The rest share ticks, or one is a point strictly inside the other.
    if (as == bs) return ae < be ? kTimeRangeRelation_Starts : kTimeRangeRelation_StartedBy;
    if (ae == be) return as > bs ? kTimeRangeRelation_Finishes : kTimeRangeRelation_FinishedBy;
    if (as < bs) return ae < be ? kTimeRangeRelation_Overlaps : kTimeRangeRelation_Contains;
    return ae < be ? kTimeRangeRelation_During : kTimeRangeRelation_OverlappedBy;
}

constexpr TimeRangeRelation GetInverseRelation(TimeRangeRelation inRelation) noexcept {
    const auto i = static_cast<std::size_t>(static_cast<std::uint32_t>(inRelation));
    return i < detail::kTimeRangeRelations.size() ? detail::kTimeRangeRelations[i].mInverse : inRelation;
}

constexpr std::string_view GetTimeRangeRelationName(TimeRangeRelation inRelation) noexcept {
    const auto i = static_cast<std::size_t>(static_cast<std::uint32_t>(inRelation));
    return i < detail::kTimeRangeRelations.size() ? detail::kTimeRangeRelations[i].mName : std::string_view();
}

constexpr FrameSpan TimeRangeToFrames(const TimeRange& inRange, FrameRate inRate, FrameMembership inRule) noexcept {
    const std::int64_t f = inRate.GetTicksPerFrame();
    if (!inRate.IsRate() || f < 0) return {};
    const std::int64_t s = inRange.GetStart().GetTicks();
    const std::int64_t e = inRange.GetEnd().GetTicks();
    std::int64_t first = detail::DivCeil(s, f);
    std::int64_t end = detail::DivCeil(e, f);
    if (inRule == kFrameMembership_AnyOverlap) {
        first = detail::DivFloor(s, f);
        if (inRange.IsEmpty()) end = first;
    } else if (inRule == kFrameMembership_Whole) {
        end = detail::DivFloor(e, f);
        if (end < first) end = first;
    }
    // Both are quotients of a range whose duration fits, so the count fits (exactly e - s for f = 1).
    return {first, static_cast<std::int64_t>(static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(first))};
}

namespace detail {
// The ends of a run of frames in 128 bits (each product is below 2^126 in magnitude), each clamped
// into 64 bits; false when either had to be clamped. f positive.
constexpr bool FrameSpanEnds(FrameSpan inFrames, std::int64_t f, std::int64_t& outStart, std::int64_t& outEnd) noexcept {
    const wide::Int128 start = static_cast<wide::Int128>(inFrames.mFirst) * static_cast<wide::Int128>(f);
    const wide::Int128 end = start + static_cast<wide::Int128>(inFrames.mCount < 0 ? 0 : inFrames.mCount) * static_cast<wide::Int128>(f);
    const auto clamp = [](wide::Int128 v, std::int64_t& out) {
        if (v > static_cast<wide::Int128>(kInt64Max)) { out = kInt64Max; return false; }
        if (v < static_cast<wide::Int128>(kInt64Min)) { out = kInt64Min; return false; }
        out = static_cast<std::int64_t>(v);
        return true;
    };
    const bool startFits = clamp(start, outStart);
    const bool endFits = clamp(end, outEnd);
    return startFits && endFits;
}
}  // namespace detail

constexpr bool TryFramesToTimeRange(FrameSpan inFrames, FrameRate inRate, TimeRange& outRange) noexcept {
    const std::int64_t f = inRate.GetTicksPerFrame();
    if (!inRate.IsRate() || f < 0) return false;
    std::int64_t start = 0, end = 0;
    if (!detail::FrameSpanEnds(inFrames, f, start, end)) return false;
    if (static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start) > static_cast<std::uint64_t>(detail::kInt64Max)) {
        return false;  // a duration beyond 64 bits
    }
    outRange = TimeRange::FromStartEnd(TickTime(start), TickTime(end));
    return true;
}

constexpr TimeRange FramesToTimeRange(FrameSpan inFrames, FrameRate inRate) noexcept {
    const std::int64_t f = inRate.GetTicksPerFrame();
    if (!inRate.IsRate() || f < 0) return {};
    std::int64_t start = 0, end = 0;
    detail::FrameSpanEnds(inFrames, f, start, end);
    return TimeRange::FromStartEnd(TickTime(start), TickTime(end));
}

constexpr bool TryConvertFrame(std::int64_t inFrame, FrameRate inFrom, FrameRate inTo, TimeRounding inRounding,
                               std::int64_t& outFrame) noexcept {
    const std::int64_t from = inFrom.GetTicksPerFrame();
    const std::int64_t to = inTo.GetTicksPerFrame();
    if (!inFrom.IsRate() || !inTo.IsRate() || from < 0 || to < 0) return false;
    const detail::Int64Result r = detail::MulDivAdd(inFrame, from, to, inRounding, 0);
    if (r.mOverflow != 0) return false;
    outFrame = r.mValue;
    return true;
}

constexpr std::int64_t ConvertFrame(std::int64_t inFrame, FrameRate inFrom, FrameRate inTo, TimeRounding inRounding) noexcept {
    const std::int64_t from = inFrom.GetTicksPerFrame();
    const std::int64_t to = inTo.GetTicksPerFrame();
    if (!inFrom.IsRate() || !inTo.IsRate() || from < 0 || to < 0) return 0;
    return detail::MulDivAdd(inFrame, from, to, inRounding, 0).Saturated();
}

constexpr TimeTransform::TimeTransform(TickTime inOffset, std::int64_t inScaleNumerator, std::int64_t inScaleDenominator) noexcept
    : mOffset(inOffset.GetTicks()) {
    using detail::wide::Int128;
    if (!detail::NormalizeRatio(static_cast<Int128>(inScaleNumerator), static_cast<Int128>(inScaleDenominator), mNumerator,
                                mDenominator)) {
        mOffset = 0;
        mNumerator = 0;
        mDenominator = 1;
    }
}

constexpr bool TimeTransform::TryApply(TickTime inTime, TimeRounding inRounding, TickTime& outTime) const noexcept {
    if (!IsValid()) return false;
    const detail::Int64Result r = detail::MulDivAdd(inTime.GetTicks(), mNumerator, mDenominator, inRounding, mOffset);
    if (r.mOverflow != 0) return false;
    outTime = TickTime(r.mValue);
    return true;
}

constexpr TickTime TimeTransform::Apply(TickTime inTime, TimeRounding inRounding) const noexcept {
    return TickTime(detail::MulDivAdd(inTime.GetTicks(), mNumerator, mDenominator, inRounding, mOffset).Saturated());
}

constexpr TimeRange TimeTransform::Apply(const TimeRange& inRange) const noexcept {
    if (inRange.IsEmpty()) return TimeRange(Apply(inRange.GetStart(), kTimeRounding_Floor), TickTime(0));
    const TickTime low = IsReverse() ? inRange.GetEnd() : inRange.GetStart();
    const TickTime high = IsReverse() ? inRange.GetStart() : inRange.GetEnd();
    return TimeRange::FromStartEnd(Apply(low, kTimeRounding_Floor), Apply(high, kTimeRounding_Ceil));
}

constexpr std::optional<TimeTransform> TimeTransform::Then(const TimeTransform& inNext) const noexcept {
    using detail::wide::Int128;
    if (!IsValid() || !inNext.IsValid()) return std::nullopt;
    TimeTransform result;
    if (!detail::NormalizeRatio(static_cast<Int128>(mNumerator) * static_cast<Int128>(inNext.mNumerator),
                                static_cast<Int128>(mDenominator) * static_cast<Int128>(inNext.mDenominator),
                                result.mNumerator, result.mDenominator)) {
        return std::nullopt;
    }
    if (!detail::ExactMulDivAdd(mOffset, inNext.mNumerator, inNext.mDenominator, inNext.mOffset, result.mOffset)) {
        return std::nullopt;
    }
    return result;
}

constexpr std::optional<TimeTransform> TimeTransform::Inverse() const noexcept {
    if (!IsValid()) return std::nullopt;
    TimeTransform result;
    // A normalized numerator is never INT64_MIN, so both negations are defined.
    result.mNumerator = mNumerator < 0 ? -mDenominator : mDenominator;
    result.mDenominator = mNumerator < 0 ? -mNumerator : mNumerator;
    // −offset ÷ scale = offset × (−new numerator) ÷ new denominator.
    if (!detail::ExactMulDivAdd(mOffset, -result.mNumerator, result.mDenominator, 0, result.mOffset)) {
        return std::nullopt;
    }
    return result;
}

constexpr std::optional<TimeTransform> TimeTransformForSpeed(std::int64_t inSpeedNumerator, std::int64_t inSpeedDenominator,
                                                             FrameRate inRate, TickTime inEntry,
                                                             TickTime inRecordIn) noexcept {
    using detail::wide::Int128;
    const std::int64_t f = inRate.GetTicksPerFrame();
    if (!inRate.IsRate() || f < 0) return std::nullopt;
    // speed ÷ (ticks per second ÷ f) = speed × f ÷ ticks per second.
    std::int64_t n = 0, d = 1;
    if (!detail::NormalizeRatio(static_cast<Int128>(inSpeedNumerator) * static_cast<Int128>(f),
                                static_cast<Int128>(inSpeedDenominator) * static_cast<Int128>(kTicksPerSecond), n, d)) {
        return std::nullopt;
    }
    // Backwards, record time runs back from the end of the entry frame.
    std::int64_t origin = inEntry.GetTicks();
    if (n < 0) {
        if (origin > detail::kInt64Max - f) return std::nullopt;
        origin += f;
    }
    // offset = origin − record in × scale (a normalized numerator is never INT64_MIN).
    std::int64_t offset = 0;
    if (!detail::ExactMulDivAdd(inRecordIn.GetTicks(), -n, d, origin, offset)) return std::nullopt;
    return TimeTransform(TickTime(offset), n, d);
}

}  // namespace kivmediatypes
