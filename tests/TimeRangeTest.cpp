// TimeRange, relations, frames of ranges, frame conversion and TimeTransform.
#include <kivmediatypes/kivmediatypes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace kivmediatypes;

// A range is two 8-byte values and nothing else, and both it and a transform can be copied as raw
// memory. A cached field added to TimeRange would break the size check.
static_assert(std::is_trivially_copyable_v<TimeRange>);
static_assert(sizeof(TimeRange) == 16);
static_assert(std::is_trivially_copyable_v<TimeTransform>);
// The arithmetic is usable at compile time.
static_assert(GetRelation(TimeRange(TickTime(0), TickTime(10)), TimeRange(TickTime(10), TickTime(5))) == kTimeRangeRelation_Meets);
// One 24 fps frame lasts 10584000000 ticks, so ten of them from zero hold exactly ten frame
// starts.
static_assert(TimeRangeToFrames(TimeRange(TickTime(0), TickTime(10 * 10584000000)), kFrameRate_Film24).mCount == 10);
// The frame durations are in the ratio 4 to 5, and 1001 × 4 / 5 is 800.8, which rounds to 801.
static_assert(ConvertFrame(1001, kFrameRate_VideoNTSC, kFrameRate_23976, kTimeRounding_Nearest) == 801);
// The inverse scale is 1000/1001, so 1001 maps to 1000 without a remainder. Inverse returns an
// optional; reading an empty one is not a constant expression, so a missing inverse would fail to
// compile.
static_assert(TimeTransform(TickTime(0), 1001, 1000).Inverse()->Apply(TickTime(1001), kTimeRounding_Floor) == TickTime(1000));

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// The second argument is the exclusive end, not a duration, so the expectations below can be read
// as half-open intervals. An end before the start gives an empty range at the start.
TimeRange Ticks(std::int64_t inStart, std::int64_t inEnd) { return TimeRange::FromStartEnd(TickTime(inStart), TickTime(inEnd)); }

// A range of the 24 fps event list below, "IN-OUT" in timecode.
TimeRange At24(const char* inIn, const char* inOut) {
    const TimecodeParseResult in = ParseTimecode(inIn, kFrameRate_Film24, kTimeDisplay_24Timecode);
    const TimecodeParseResult out = ParseTimecode(inOut, kFrameRate_Film24, kTimeDisplay_24Timecode);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. A bad
    // timecode is therefore reported and the range is still built from whatever was parsed.
    EXPECT_TRUE(in && out) << inIn << " " << inOut;
    return TimeRange::FromStartEnd(in.mTime, out.mTime);
}

}  // namespace

TEST(TimeRange, ConstructionKeepsTheEndIn64Bits) {
    const TimeRange r(TickTime(100), TickTime(50));
    EXPECT_EQ(r.GetStart(), TickTime(100));
    EXPECT_EQ(r.GetDuration(), TickTime(50));
    EXPECT_EQ(r.GetEnd(), TickTime(150));
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_EQ(Ticks(100, 150), r);

    // A negative duration is the empty range at the start; so is an end before the start.
    EXPECT_EQ(TimeRange(TickTime(100), TickTime(-5)), TimeRange(TickTime(100), TickTime(0)));
    // The range keeps its start of 100 and gets duration zero; the two ends are not swapped.
    EXPECT_EQ(Ticks(100, 40), TimeRange(TickTime(100), TickTime(0)));
    EXPECT_TRUE(TimeRange().IsEmpty());

    // An end past INT64_MAX is pulled back to it; a span wider than INT64_MAX keeps INT64_MAX ticks.
    EXPECT_EQ(TimeRange(TickTime(kMax64 - 10), TickTime(100)).GetEnd(), TickTime(kMax64));
    // No room is left above kMax64, so the whole requested duration is cut away and the start
    // stays put.
    EXPECT_EQ(TimeRange(TickTime(kMax64), TickTime(kMax64)).GetDuration(), TickTime(0));
    EXPECT_EQ(Ticks(kMin64, kMax64), TimeRange(TickTime(kMin64), TickTime(kMax64)));
    // The true span is 2^64 − 1 ticks, but a duration stops at 2^63 − 1. Counted from kMin64 that
    // ends at -1, so the start is kept and the end gives way.
    EXPECT_EQ(Ticks(kMin64, kMax64).GetEnd(), TickTime(-1));
    // The union would reach from kMin64 to kMax64 and hits the same duration limit, so extending
    // follows the same rule as building from two ends.
    EXPECT_EQ(TimeRange(TickTime(kMin64), TickTime(kMax64)).ExtendedBy(Ticks(0, kMax64)).GetDuration(), TickTime(kMax64));
}

// The ranges of a real event pair (same reel, 24 fps) and the trims an editor makes of them: each of
// the thirteen relations, both ways, and the markers.
//
//   001  A001C003 V     C        01:00:10:00 01:00:20:00 01:00:00:00 01:00:10:00
//   002  A001C003 V     C        01:00:15:00 01:00:25:00 01:00:10:00 01:00:20:00
TEST(TimeRange, RelationsOfAnEventPair) {
    const TimeRange source1 = At24("01:00:10:00", "01:00:20:00");
    const TimeRange source2 = At24("01:00:15:00", "01:00:25:00");
    const TimeRange record1 = At24("01:00:00:00", "01:00:10:00");
    const TimeRange record2 = At24("01:00:10:00", "01:00:20:00");
    const TimeRange head1 = At24("01:00:10:00", "01:00:15:00");    // the first 5 s of source 1
    const TimeRange tail2 = At24("01:00:20:00", "01:00:25:00");    // the last 5 s of source 2
    // Computed here rather than written out, because later rows rely on it; the expectation below
    // confirms it is 01:00:15:00 to 01:00:20:00.
    const TimeRange shared = source1.Intersection(source2);        // the source both events use
    const TimeRange frame = At24("01:00:12:00", "01:00:12:01");    // one frame inside source 1
    const TimeRange marker = At24("01:00:15:00", "01:00:15:00");   // a point
    const TimeRange inMarker = At24("01:00:10:00", "01:00:10:00"); // a point at source 1's in
    const TimeRange outMarker = At24("01:00:20:00", "01:00:20:00"); // a point at its (exclusive) out

    EXPECT_EQ(shared, At24("01:00:15:00", "01:00:20:00"));
    struct Case {
        const char* mName;
        TimeRange a, b;
        TimeRangeRelation mRelation;
    };
    // The rows name eight different relations directly. The other five appear when the loop asks
    // the same question with the operands swapped.
    const Case cases[] = {
        {"head before tail", head1, tail2, kTimeRangeRelation_Before},
        {"records meet", record1, record2, kTimeRangeRelation_Meets},
        {"sources overlap", source1, source2, kTimeRangeRelation_Overlaps},
        {"head starts its source", head1, source1, kTimeRangeRelation_Starts},
        {"a frame during the source", frame, source1, kTimeRangeRelation_During},
        {"the shared part finishes source 1", shared, source1, kTimeRangeRelation_Finishes},
        {"a source equals itself", source1, source1, kTimeRangeRelation_Equals},
        {"the shared part starts source 2", shared, source2, kTimeRangeRelation_Starts},
        {"tail finishes its source", tail2, source2, kTimeRangeRelation_Finishes},
        {"marker during source 1", marker, source1, kTimeRangeRelation_During},
        {"marker at the in starts it", inMarker, source1, kTimeRangeRelation_Starts},
        {"marker at the out is just after", outMarker, source1, kTimeRangeRelation_MetBy},
        {"marker before source 2's tail", marker, tail2, kTimeRangeRelation_Before},
        {"two markers", marker, marker, kTimeRangeRelation_Equals},
        {"two markers apart", inMarker, marker, kTimeRangeRelation_Before},
    };
    // Collects the relations that really came up, in both directions, so that the count of 13
    // afterwards proves none was left out of the table.
    std::set<TimeRangeRelation> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(GetRelation(c.a, c.b), c.mRelation);
        // Swapping the operands must give the inverse relation, for example Starts one way and
        // StartedBy the other, and Equals both ways.
        EXPECT_EQ(GetRelation(c.b, c.a), GetInverseRelation(c.mRelation));
        seen.insert(GetRelation(c.a, c.b));
        seen.insert(GetRelation(c.b, c.a));
    }
    EXPECT_EQ(seen.size(), 13u);

    EXPECT_TRUE(source1.Contains(marker.GetStart()));
    EXPECT_TRUE(source1.Contains(inMarker));
    // The end is exclusive, so a point at the out is outside the range, while a point at the in on
    // the line above is inside.
    EXPECT_FALSE(source1.Contains(outMarker));
    // A point has no duration and so shares no time with anything, although it lies inside source
    // 1. The intersection below still returns its position, so use Overlaps and not the mere
    // presence of an intersection to test for shared time.
    EXPECT_FALSE(marker.Overlaps(source1));
    EXPECT_EQ(marker.Intersection(source1), marker);
    EXPECT_EQ(source1.ExtendedBy(tail2), At24("01:00:10:00", "01:00:25:00"));
    // Both ends of the tail are pulled to the out of source 1. What remains is an empty range
    // there, the same value as the marker at the out.
    EXPECT_EQ(source1.Clamp(tail2), outMarker);
    EXPECT_EQ(source1.Clamp(source2), shared);
    // The opposite side: the head ends where source 2 starts, so both of its ends land on that
    // start.
    EXPECT_EQ(source2.Clamp(head1), TimeRange(source2.GetStart(), TickTime(0)));
    // Clamping a single time may return the exclusive end itself, a time that Contains would
    // reject.
    EXPECT_EQ(source1.Clamp(tail2.GetEnd()), source1.GetEnd());

    EXPECT_EQ(GetTimeRangeRelationName(kTimeRangeRelation_OverlappedBy), "overlapped-by");
    // 13 is one past the last relation. An unknown value has an empty name, and on the next line
    // it is its own inverse, so neither call needs a valid argument.
    EXPECT_EQ(GetTimeRangeRelationName(static_cast<TimeRangeRelation>(13)), "");
    EXPECT_EQ(GetInverseRelation(static_cast<TimeRangeRelation>(-1)), static_cast<TimeRangeRelation>(-1));
}

namespace {

// The reference: Allen's definitions as written, one condition per relation on plain integers, with
// points as instants (a point at a range's exclusive end is after it).
struct Holding {
    // mCount is how many conditions held and has to come out as 1. mFirst means something only
    // when mCount is above zero; until then it is just a starting value.
    int mCount = 0;
    TimeRangeRelation mFirst = kTimeRangeRelation_Before;
};
// Takes the start and exclusive end of the first range, then of the second. Starts must not lie
// after ends, which the caller ensures by sorting them.
Holding ReferenceRelations(std::int64_t as, std::int64_t ae, std::int64_t bs, std::int64_t be) {
    Holding holds;
    // Points need their own conditions. With the interval rules, the point 5 against [5, 9) would
    // satisfy both Meets and Starts, and the count would be 2.
    const bool aPoint = as == ae, bPoint = bs == be;
    const auto add = [&](bool inCondition, TimeRangeRelation inRelation) {
        // The && stops the count from rising when the condition is false, and the old count of
        // zero lets just the first match be stored.
        if (inCondition && holds.mCount++ == 0) holds.mFirst = inRelation;
    };
    if (aPoint && bPoint) {
        add(as < bs, kTimeRangeRelation_Before);
        add(as == bs, kTimeRangeRelation_Equals);
        add(as > bs, kTimeRangeRelation_After);
    } else if (aPoint) {
        // A point at the start of the other range starts it, and a point at its exclusive end is
        // met by it. Strictly between the two it is During, so the five conditions divide the line
        // without gaps.
        add(as < bs, kTimeRangeRelation_Before);
        add(as == bs, kTimeRangeRelation_Starts);
        add(bs < as && as < be, kTimeRangeRelation_During);
        add(as == be, kTimeRangeRelation_MetBy);
        add(as > be, kTimeRangeRelation_After);
    } else if (bPoint) {
        // The mirror image of the branch above, with the second range as the point, so every
        // relation here is the inverse of its counterpart.
        add(bs < as, kTimeRangeRelation_After);
        add(bs == as, kTimeRangeRelation_StartedBy);
        add(as < bs && bs < ae, kTimeRangeRelation_Contains);
        add(bs == ae, kTimeRangeRelation_Meets);
        add(bs > ae, kTimeRangeRelation_Before);
    } else {
        // For two real intervals all thirteen relations are written out. Together they are meant
        // to cover each pair exactly once, which the random test checks through mCount.
        add(ae < bs, kTimeRangeRelation_Before);
        add(ae == bs, kTimeRangeRelation_Meets);
        add(as < bs && bs < ae && ae < be, kTimeRangeRelation_Overlaps);
        add(as == bs && ae < be, kTimeRangeRelation_Starts);
        add(bs < as && ae < be, kTimeRangeRelation_During);
        add(bs < as && ae == be, kTimeRangeRelation_Finishes);
        add(as == bs && ae == be, kTimeRangeRelation_Equals);
        add(be < as, kTimeRangeRelation_After);
        add(be == as, kTimeRangeRelation_MetBy);
        add(bs < as && as < be && be < ae, kTimeRangeRelation_OverlappedBy);
        add(as == bs && be < ae, kTimeRangeRelation_StartedBy);
        add(as < bs && be < ae, kTimeRangeRelation_Contains);
        add(as < bs && ae == be, kTimeRangeRelation_FinishedBy);
    }
    return holds;
}

// Frames by their definitions: the lowest k with k·f >= s, and so on, found by stepping from a guess.
std::int64_t FirstFrameAtOrAfter(std::int64_t t, std::int64_t f) {
    // Integer division truncates toward zero, so t / f may be off by one for a negative t.
    // Starting two lower puts the guess below the answer, and the loop climbs to it: for t = -7
    // and f = 3 it starts at -4 and stops at -2, since -6 is the first multiple not below -7.
    std::int64_t k = t / f - 2;
    while (k * f < t) ++k;
    return k;
}
std::int64_t LastFrameStartingAtOrBefore(std::int64_t t, std::int64_t f) {
    // The same idea from above: for t = -7 and f = 3 the guess is 0, and the loop descends to -3,
    // since -9 is the first multiple not above -7. Both helpers need f to be positive.
    std::int64_t k = t / f + 2;
    while (k * f > t) --k;
    return k;
}

}  // namespace

// 10^5 seeded random pairs at every named rate, boundaries on and off frames, within ±100 hours.
TEST(TimeRange, RandomRangesAgreeWithAPlainIntegerReference) {
    // A set of tick counts, so that names with the same frame duration are tested once.
    std::set<std::int64_t> rates;
    for (const FrameRateName& name : FrameRateNames()) {
        // Entries that are not rates are left out, because the frame duration is used as a divisor
        // below.
        if (name.mRate.IsRate()) rates.insert(name.mRate.GetTicksPerFrame());
    }
    // Guards against a test that passes because its list of rates is empty or has shrunk.
    ASSERT_GT(rates.size(), 20u);
    // A fixed seed makes every run draw the same numbers, so a reported failure can be reproduced.
    std::mt19937_64 random(19);
    const std::int64_t limit = kTime_Max.GetTicks();
    for (const std::int64_t f : rates) {
        SCOPED_TRACE(f);
        const std::int64_t frames = limit / f;
        // A boundary: a frame start, one tick beside one, or any tick; equal to an earlier one now and
        // then, so that touching and equal ends come up.
        std::vector<std::int64_t> recent{0};
        // Of eight kinds, three repeat an earlier boundary, two fall on a frame start, one lies
        // within a tick of a frame start and two are arbitrary. Purely random ticks would almost
        // never touch, and relations such as Meets or Equals would hardly be tested.
        const auto boundary = [&]() -> std::int64_t {
            const std::uint64_t kind = random() % 8;
            std::int64_t t = 0;
            if (kind < 3) t = recent[random() % recent.size()];
            else if (kind < 5) t = (static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * frames)) - frames) * f;
            else if (kind < 6) t = (static_cast<std::int64_t>(random() % 2000) - 1000) * f + static_cast<std::int64_t>(random() % 3) - 1;
            else t = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * limit)) - limit;
            // Keeps up to sixteen boundaries, then overwrites one at random. The list begins with
            // a 0, so the remainder by its size above does not divide by zero.
            if (recent.size() < 16) recent.push_back(t);
            else recent[random() % recent.size()] = t;
            return t;
        };
        for (int i = 0; i < 100000; ++i) {
            std::int64_t as = boundary(), ae = boundary(), bs = boundary(), be = boundary();
            // Puts each pair in order, as the reference needs start <= end. FromStartEnd would
            // otherwise turn a reversed pair into an empty range and the two sides would disagree.
            if (ae < as) std::swap(as, ae);
            if (be < bs) std::swap(bs, be);
            // One pair in sixteen gets a point as its first range, on top of the points that arise
            // when two boundaries happen to be equal.
            if (random() % 16 == 0) ae = as;  // points
            const TimeRange a = Ticks(as, ae), b = Ticks(bs, be);

            // Plain comparisons, one report per failing pair (the assertion macros would cost most of the time).
            const Holding holds = ReferenceRelations(as, ae, bs, be);
            // The later start and the earlier end. If they do not leave a positive span, the
            // expected intersection is empty and sits at the later start, not at zero.
            const std::int64_t is = std::max(as, bs), ie = std::min(ae, be);
            const std::int64_t t = boundary();
            // Clamping a range means clamping both of its ends separately, so a range wholly
            // outside collapses onto the nearer end.
            const std::int64_t cs = std::clamp(bs, as, ae), ce = std::clamp(be, as, ae);
            // Requiring a count of exactly 1 tests the reference as well: its conditions must
            // neither overlap nor miss a case before its answer is trusted.
            bool agrees = holds.mCount == 1 && GetRelation(a, b) == holds.mFirst;
            agrees = agrees && a.Intersection(b) == TimeRange(TickTime(is), TickTime(ie > is ? ie - is : 0));
            agrees = agrees && a.Overlaps(b) == (ie > is && as != ae && bs != be);
            agrees = agrees && a.ExtendedBy(b) == Ticks(std::min(as, bs), std::max(ae, be));
            // The upper bound is ae itself, whereas Contains on the next line excludes it.
            agrees = agrees && a.Clamp(TickTime(t)) == TickTime(t < as ? as : t > ae ? ae : t);
            agrees = agrees && a.Contains(TickTime(t)) == (as <= t && t < ae);
            agrees = agrees && a.Clamp(b) == Ticks(cs, ce);
            // A point has to lie strictly before the end, while a range may share the end: [0, 10)
            // contains [5, 10) but not the point 10.
            agrees = agrees && a.Contains(b) == (bs == be ? (as <= bs && bs < ae) : (as <= bs && be <= ae));
            // Frame membership is compared for every eighth pair, using the stepping helpers
            // instead of the division the library might use.
            if (i % 8 == 0) {
                const FrameRate rate(f);
                const std::int64_t startIn = FirstFrameAtOrAfter(as, f), startEnd = FirstFrameAtOrAfter(ae, f);
                // A frame that began before the range may still overlap it, so this rule starts
                // from the frame holding the range's start, not from the first frame start inside
                // the range.
                const std::int64_t overlapFirst = LastFrameStartingAtOrBefore(as, f);
                const std::int64_t wholeEnd = LastFrameStartingAtOrBefore(ae, f);
                agrees = agrees && TimeRangeToFrames(a, rate) == FrameSpan{startIn, startEnd - startIn};
                agrees = agrees && TimeRangeToFrames(a, rate, kFrameMembership_AnyOverlap) ==
                                       FrameSpan{overlapFirst, as == ae ? 0 : startEnd - overlapFirst};
                // A range lying inside one frame has no whole frame, and wholeEnd can then be
                // smaller than startIn. The guard makes the count zero instead of negative.
                agrees = agrees && TimeRangeToFrames(a, rate, kFrameMembership_Whole) ==
                                       FrameSpan{startIn, wholeEnd > startIn ? wholeEnd - startIn : 0};
            }
            // Stops at the first disagreement and prints both ranges in ticks, enough to repeat
            // the pair in a small test of its own.
            ASSERT_TRUE(agrees) << "a [" << as << ", " << ae << ") b [" << bs << ", " << be << ") t " << t << ": "
                                << holds.mCount << " reference relations, first " << GetTimeRangeRelationName(holds.mFirst)
                                << ", GetRelation " << GetTimeRangeRelationName(GetRelation(a, b));
        }
    }
}

TEST(TimeRange, FramesOfARange) {
    // Two hours of wall clock at 23.976 are 172627.37 frame durations.
    const TimeRange twoHours(TickTime(0), TickTime(7200 * kTicksPerSecond));
    // Frame 172627 begins before the end of the range and is cut off by it. The default rule
    // counts frame starts and includes it; the whole-frame rule on the next line drops it.
    EXPECT_EQ(TimeRangeToFrames(twoHours, kFrameRate_23976), (FrameSpan{0, 172628}));
    EXPECT_EQ(TimeRangeToFrames(twoHours, kFrameRate_23976, kFrameMembership_Whole), (FrameSpan{0, 172627}));
    EXPECT_EQ(TimeRangeToFrames(twoHours, kFrameRate_23976, kFrameMembership_AnyOverlap), (FrameSpan{0, 172628}));
    // The label 02:00:00:00 counts 24 labels a second: frame 172800, 7.2 s later than 7200 s.
    EXPECT_EQ(ParseTimecode("02:00:00:00", kFrameRate_23976, kTimeDisplay_23976Timecode).mFrame, 172800);

    const std::int64_t f = kFrameRate_VideoPAL.GetTicksPerFrame();
    struct Case {
        std::int64_t mStart, mEnd;
        FrameSpan mStartRule, mAnyOverlap, mWhole;
    };
    // In the negative row the range runs from one tick before frame -3 to one tick after the start
    // of frame -1. Starts inside are -3, -2 and -1; frame -4 is touched by a single tick; only -3
    // and -2 fit whole.
    const Case cases[] = {
        {0, 10 * f, {0, 10}, {0, 10}, {0, 10}},                  // on frames
        {1, 10 * f, {1, 9}, {0, 10}, {1, 9}},                    // one tick into frame 0
        {f / 2, f / 2 + 1, {1, 0}, {0, 1}, {1, 0}},              // one tick inside a frame
        {-3 * f - 1, -f + 1, {-3, 3}, {-4, 4}, {-3, 2}},         // negative times
        {5 * f, 5 * f, {5, 0}, {5, 0}, {5, 0}},                  // a point on a boundary
        {5 * f + 7, 5 * f + 7, {6, 0}, {5, 0}, {6, 0}},          // a point inside frame 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mStart);
        const TimeRange r = Ticks(c.mStart, c.mEnd);
        // Called without a membership, so this also pins the default: a frame belongs to the range
        // when its start does.
        EXPECT_EQ(TimeRangeToFrames(r, kFrameRate_VideoPAL), c.mStartRule);
        EXPECT_EQ(TimeRangeToFrames(r, kFrameRate_VideoPAL, kFrameMembership_AnyOverlap), c.mAnyOverlap);
        EXPECT_EQ(TimeRangeToFrames(r, kFrameRate_VideoPAL, kFrameMembership_Whole), c.mWhole);
    }
    // Without a positive frame duration there is nothing to count, and the result is the default
    // span rather than a division by zero.
    EXPECT_EQ(TimeRangeToFrames(twoHours, kFrameRate_Zero), FrameSpan{});
    EXPECT_EQ(TimeRangeToFrames(twoHours, FrameRate(-5)), FrameSpan{});
    // The widest range at 1 tick a frame counts every tick.
    EXPECT_EQ(TimeRangeToFrames(Ticks(kMin64, kMax64), FrameRate(1), kFrameMembership_AnyOverlap), (FrameSpan{kMin64, kMax64}));

    // Back: frames to the range they cover, and round trips on frames.
    EXPECT_EQ(FramesToTimeRange({-3, 3}, kFrameRate_VideoPAL), Ticks(-3 * f, 0));
    // A negative count is treated as zero but keeps its place: the empty range sits at the start
    // of frame 7.
    EXPECT_EQ(FramesToTimeRange({7, -2}, kFrameRate_VideoPAL), Ticks(7 * f, 7 * f));
    const TimeRange edit = FramesToTimeRange({86400, 250}, kFrameRate_VideoPAL);
    EXPECT_EQ(TimeRangeToFrames(edit, kFrameRate_VideoPAL), (FrameSpan{86400, 250}));
    EXPECT_EQ(FramesToTimeRange({1, 1}, kFrameRate_Zero), TimeRange());
    // Beyond 64 bits: saturated, and reported by the Try form, which leaves its output alone.
    TimeRange out = edit;
    // The start of this frame is already past kMax64, because kMax64 / f is the last frame number
    // whose start fits.
    EXPECT_FALSE(TryFramesToTimeRange({kMax64 / f + 1, 1}, kFrameRate_VideoPAL, out));
    EXPECT_FALSE(TryFramesToTimeRange({kMin64 / f, kMax64 / f + 1}, kFrameRate_VideoPAL, out));  // wider than 2^63
    EXPECT_FALSE(TryFramesToTimeRange({0, 1}, FrameRate(0), out));
    EXPECT_EQ(out, edit);
    // The plain form clamps both ends to kMax64, which leaves an empty range there. A caller who
    // must tell this from a genuine result needs the Try form.
    EXPECT_EQ(FramesToTimeRange({kMax64 / f + 1, 1}, kFrameRate_VideoPAL), TimeRange(TickTime(kMax64), TickTime(0)));
    // Only the start is out of range here. It is clamped to kMin64, while the end, two frames on,
    // keeps its exact value, so the range is shorter than two frames.
    EXPECT_EQ(FramesToTimeRange({kMin64 / f - 1, 2}, kFrameRate_VideoPAL), Ticks(kMin64, (kMin64 / f + 1) * f));
    // The last frame whose start fits, with a count of zero so that the end does not have to fit
    // as well.
    EXPECT_TRUE(TryFramesToTimeRange({kMax64 / f, 0}, kFrameRate_VideoPAL, out));
    EXPECT_EQ(out.GetStart(), TickTime(kMax64 / f * f));
}

TEST(TimeRange, ConvertFrameIsExactForEveryPairOfRates) {
    struct Case {
        std::int64_t mFrame;
        FrameRate mFrom, mTo;
        std::int64_t mFloor, mCeil, mNearest, mTowardZero;
    };
    // The rounding modes differ most on negative values: -800.8 gives -801 for floor and nearest
    // but -800 for ceil and toward zero. At exactly half, nearest goes away from zero on both
    // sides, so 0.5 becomes 1 and -0.5 becomes -1.
    const Case cases[] = {
        {1001, kFrameRate_VideoNTSC, kFrameRate_23976, 800, 801, 801, 800},     // 800.8
        {-1001, kFrameRate_VideoNTSC, kFrameRate_23976, -801, -800, -801, -800},
        {1, kFrameRate_Video60, kFrameRate_Video30, 0, 1, 1, 0},                 // a half: away from zero
        {-1, kFrameRate_Video60, kFrameRate_Video30, -1, 0, -1, 0},
        {107892, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD, 215784, 215784, 215784, 215784},
        {48000, kFrameRate_Audio48000, kFrameRate_23976, 23, 24, 24, 23},       // 23.976 frames a second
        // Beyond 64 bits in the product, exact in the quotient: INT64_MAX × 4 ÷ 5.
        {kMax64, kFrameRate_VideoNTSC, kFrameRate_23976, 7378697629483820645, 7378697629483820646, 7378697629483820646,
         7378697629483820645},
        {kMin64, kFrameRate_VideoNTSC, kFrameRate_23976, -7378697629483820647, -7378697629483820646,
         -7378697629483820646, -7378697629483820646},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mFrame);
        EXPECT_EQ(ConvertFrame(c.mFrame, c.mFrom, c.mTo, kTimeRounding_Floor), c.mFloor);
        EXPECT_EQ(ConvertFrame(c.mFrame, c.mFrom, c.mTo, kTimeRounding_Ceil), c.mCeil);
        EXPECT_EQ(ConvertFrame(c.mFrame, c.mFrom, c.mTo, kTimeRounding_Nearest), c.mNearest);
        EXPECT_EQ(ConvertFrame(c.mFrame, c.mFrom, c.mTo, kTimeRounding_TowardZero), c.mTowardZero);
    }
    // Every named rate to every other and back: a frame start maps to a time at or after it (ceil),
    // whose floor maps back to the frame.
    std::mt19937_64 random(1001);
    for (const FrameRateName& from : FrameRateNames()) {
        for (const FrameRateName& to : FrameRateNames()) {
            // Entries without a positive frame duration cannot take part in a conversion; the next
            // test block covers what they return.
            if (!from.mRate.IsRate() || !to.mRate.IsRate()) continue;
            const std::int64_t frame = static_cast<std::int64_t>(random() % 100000000) - 50000000;
            const std::int64_t there = ConvertFrame(frame, from.mRate, to.mRate, kTimeRounding_Ceil);
            // A round trip can only work when the target frames are shorter. With longer ones
            // several frames share one target frame, so that branch checks instead that the
            // frame's start lies within the target frame found by floor.
            if (from.mRate.GetTicksPerFrame() <= to.mRate.GetTicksPerFrame()) {
                // A coarser target: the frame start lies in frame floor(…) of the target.
                const std::int64_t covering = ConvertFrame(frame, from.mRate, to.mRate, kTimeRounding_Floor);
                EXPECT_TRUE(FramesToTimeRange({covering, 1}, to.mRate).Contains(TickTime(frame * from.mRate.GetTicksPerFrame())));
            } else {
                // Ceil lands on a target frame starting less than one target frame after the
                // original start. As target frames are shorter here, that time is still inside the
                // original frame, and floor finds it again.
                EXPECT_EQ(ConvertFrame(there, to.mRate, from.mRate, kTimeRounding_Floor), frame) << from.mName << " " << to.mName;
            }
        }
    }
    // Saturation, reported by the Try form.
    std::int64_t out = 5;
    EXPECT_EQ(ConvertFrame(kMax64, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD, kTimeRounding_Floor), kMax64);
    EXPECT_EQ(ConvertFrame(kMin64, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD, kTimeRounding_Floor), kMin64);
    // The doubled frame number does not fit, so the Try form refuses and leaves out at 5, where
    // the plain form above returns the clamped end.
    EXPECT_FALSE(TryConvertFrame(kMax64, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD, kTimeRounding_Floor, out));
    EXPECT_FALSE(TryConvertFrame(1, kFrameRate_Zero, kFrameRate_VideoPAL, kTimeRounding_Floor, out));
    EXPECT_EQ(out, 5);
    // kMax64 is odd, so halving drops one and doubling gives kMax64 − 1, close to the limit but
    // still exact.
    EXPECT_TRUE(TryConvertFrame(kMax64 / 2, kFrameRate_VideoNTSC, kFrameRate_VideoNTSC_HD, kTimeRounding_Floor, out));
    EXPECT_EQ(out, kMax64 - 1);
    // Zero is also an ordinary frame number, so a caller cannot recognise an unusable rate from
    // this result; TryConvertFrame reports it.
    EXPECT_EQ(ConvertFrame(10, FrameRate(0), kFrameRate_VideoPAL, kTimeRounding_Floor), 0);
    EXPECT_EQ(ConvertFrame(10, kFrameRate_VideoPAL, FrameRate(-3), kTimeRounding_Floor), 0);
}

TEST(TimeTransform, NormalizedScale) {
    struct Case {
        std::int64_t mNumerator, mDenominator;
        std::int64_t mExpectedNumerator, mExpectedDenominator;  // 0 for an invalid transform
    };
    // Scales are reduced to lowest terms with the sign in the numerator. A scale of zero, a zero
    // denominator or one that cannot be held becomes 0/1, the form of an invalid transform. A
    // numerator of kMin64 is refused too unless reduction shrinks it, as 2 does in the fourth row.
    const Case cases[] = {
        {2, 4, 1, 2},
        {3, -6, -1, 2},
        {-1001, -1000, 1001, 1000},
        {kMin64, 2, -(std::int64_t{1} << 62), 1},
        {kMin64, -2, std::int64_t{1} << 62, 1},
        {kMax64, kMax64, 1, 1},
        {kMin64, kMin64, 1, 1},
        {1, kMin64, 0, 1},      // -1/2^63 has no 64-bit form with a positive denominator
        {kMin64, 1, 0, 1},      // nor 2^63 negated
        {kMin64, 3, 0, 1},
        {0, 5, 0, 1},
        {5, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mNumerator) + "/" + std::to_string(c.mDenominator));
        const TimeTransform t(TickTime(7), c.mNumerator, c.mDenominator);
        EXPECT_EQ(t.GetScaleNumerator(), c.mExpectedNumerator);
        EXPECT_EQ(t.GetScaleDenominator(), c.mExpectedDenominator);
        EXPECT_EQ(t.IsValid(), c.mExpectedNumerator != 0);
        // An invalid transform drops the offset it was given, so no trace of the 7 remains.
        EXPECT_EQ(t.GetOffset(), TickTime(t.IsValid() ? 7 : 0));
    }
    EXPECT_EQ(TimeTransform(), TimeTransform(TickTime(0), 1, 1));
    // Equality compares the normalized form: 2/4 and -5/-10 both become 1/2.
    EXPECT_EQ(TimeTransform(TickTime(3), 2, 4), TimeTransform(TickTime(3), -5, -10));
}

TEST(TimeTransform, ApplyRoundsExactly) {
    const TimeTransform half(TickTime(0), 1, 2);
    struct Case {
        std::int64_t mTime;
        std::int64_t mFloor, mCeil, mNearest, mTowardZero;
    };
    // A scale of one half puts odd times exactly between two ticks: 1 gives 0.5, and nearest moves
    // away from zero to 1, just as -1 gives -1. The even time 4 maps to 2 under all four modes.
    for (const Case& c : {Case{1, 0, 1, 1, 0}, Case{-1, -1, 0, -1, 0}, Case{3, 1, 2, 2, 1}, Case{4, 2, 2, 2, 2}}) {
        SCOPED_TRACE(c.mTime);
        EXPECT_EQ(half.Apply(TickTime(c.mTime), kTimeRounding_Floor), TickTime(c.mFloor));
        EXPECT_EQ(half.Apply(TickTime(c.mTime), kTimeRounding_Ceil), TickTime(c.mCeil));
        EXPECT_EQ(half.Apply(TickTime(c.mTime), kTimeRounding_Nearest), TickTime(c.mNearest));
        EXPECT_EQ(half.Apply(TickTime(c.mTime), kTimeRounding_TowardZero), TickTime(c.mTowardZero));
        // A rounding value outside the enumeration behaves as Floor.
        EXPECT_EQ(half.Apply(TickTime(c.mTime), static_cast<TimeRounding>(99)), TickTime(c.mFloor));
    }
    // The 128-bit path: 2^62 × (2^63 − 1) ÷ (2^63 − 2) is 2^62 + a little over one half.
    const TimeTransform nearOne(TickTime(0), kMax64, kMax64 - 1);
    // With this time the excess over one half is far too small for a double to hold. Nearest must
    // still see it, so the remainder has to be compared in integers.
    const TickTime t(std::int64_t{1} << 62);
    EXPECT_EQ(nearOne.Apply(t, kTimeRounding_Floor), t);
    EXPECT_EQ(nearOne.Apply(t, kTimeRounding_Nearest), t + TickTime(1));
    EXPECT_EQ(nearOne.Apply(-t, kTimeRounding_Nearest), -t - TickTime(1));
    EXPECT_EQ(nearOne.Apply(-t, kTimeRounding_Ceil), -t);

    // Offsets and a reverse scale; an invalid transform maps to 0.
    // The rounding applies to the mapped time, 92.5 here, not to -7.5 before the offset.
    const TimeTransform reverse(TickTime(100), -3, 2);
    EXPECT_EQ(reverse.Apply(TickTime(5), kTimeRounding_Floor), TickTime(92));
    // 100 + 5 × -3 / 2 is 92.5, and toward zero gives 92. Rounding the product first would turn
    // -7.5 into -7 and end at 93.
    EXPECT_EQ(reverse.Apply(TickTime(5), kTimeRounding_TowardZero), TickTime(92));
    EXPECT_EQ(reverse.Apply(TickTime(5), kTimeRounding_Nearest), TickTime(93));
    EXPECT_EQ(reverse.Apply(TickTime(5), kTimeRounding_Ceil), TickTime(93));
    // The scale of zero makes the transform invalid, so the offset of 100 is not applied either.
    EXPECT_EQ(TimeTransform(TickTime(100), 0, 2).Apply(TickTime(5), kTimeRounding_Floor), TickTime(0));
}

TEST(TimeTransform, ResultsBeyond64BitsSaturateAndAreReported) {
    // An arbitrary value that no successful call here would produce, so the check after the four
    // refusals shows that out was not written.
    const TickTime below(-17);
    TickTime out = below;
    const TimeTransform twice(TickTime(0), 2, 1);
    EXPECT_EQ(twice.Apply(TickTime(kMax64), kTimeRounding_Floor), TickTime(kMax64));
    EXPECT_EQ(twice.Apply(TickTime(kMin64), kTimeRounding_Floor), TickTime(kMin64));
    // A reverse scale saturates at the opposite end: a large positive time goes to kMin64.
    EXPECT_EQ(TimeTransform(TickTime(0), -2, 1).Apply(TickTime(kMax64), kTimeRounding_Floor), TickTime(kMin64));
    EXPECT_FALSE(twice.TryApply(TickTime(kMax64), kTimeRounding_Floor, out));
    // Here the scaled time fits and the offset pushes it out of range, so the limit has to be
    // tested on the final sum.
    EXPECT_FALSE(TimeTransform(TickTime(kMax64), 1, 1).TryApply(TickTime(1), kTimeRounding_Floor, out));
    EXPECT_FALSE(TimeTransform(TickTime(kMin64), 1, 1).TryApply(TickTime(-1), kTimeRounding_Floor, out));
    EXPECT_FALSE(TimeTransform(TickTime(0), 0, 1).TryApply(TickTime(1), kTimeRounding_Floor, out));
    EXPECT_EQ(out, below);
    // 2^62 × 2 = 2^63 passes INT64_MAX, and the offset brings it back: exact, not wrapped.
    EXPECT_TRUE(TimeTransform(TickTime(-1), 2, 1).TryApply(TickTime(std::int64_t{1} << 62), kTimeRounding_Floor, out));
    // 2^63 − 1 is the largest tick count. Checking the range right after the multiplication would
    // have refused this valid result.
    EXPECT_EQ(out, TickTime(kMax64));
    EXPECT_TRUE(TimeTransform(TickTime(kMax64), -1, 1).TryApply(TickTime(kMax64), kTimeRounding_Floor, out));
    EXPECT_EQ(out, TickTime(0));
    EXPECT_TRUE(TimeTransform(TickTime(kMin64), 3, 7).TryApply(TickTime(kMax64), kTimeRounding_Floor, out));
    EXPECT_EQ(out, TickTime(kMin64 + 3952873730080618203));  // (2^63 − 1) × 3 ÷ 7, exactly
    // A range whose image passes the ends is clamped at them.
    EXPECT_EQ(twice.Apply(Ticks(kMax64 / 2 - 5, kMax64 / 2 + 5)), Ticks(kMax64 - 11, kMax64));
}

TEST(TimeTransform, RoundTripsAreExact) {
    std::mt19937_64 random(1000);
    // The inverse of this scale exists exactly because the offset is zero and both terms fit, so
    // the optional on the next line may be dereferenced directly.
    const TimeTransform conform(TickTime(0), 1001, 1000);   // 24 → 23.976: longer
    const TimeTransform speedUp = *conform.Inverse();       // and back
    EXPECT_EQ(speedUp, TimeTransform(TickTime(0), 1000, 1001));
    // Stretching rounds by at most half a tick, and shrinking by 1000/1001 makes that error
    // smaller than half, so the second rounding returns to t. In the other order ticks would be
    // lost, hence the restriction to frame starts below.
    for (int i = 0; i < 100000; ++i) {
        const TickTime t(static_cast<std::int64_t>(random() % (2 * 91445760000000000)) - 91445760000000000);
        // Stretching then shrinking with Nearest gives every tick back.
        ASSERT_EQ(speedUp.Apply(conform.Apply(t, kTimeRounding_Nearest), kTimeRounding_Nearest), t);
        // Frame starts of 23.976 (multiples of 1001 ticks) survive the other order too.
        const TickTime frameStart(t.GetTicks() / kFrameRate_23976.GetTicksPerFrame() * kFrameRate_23976.GetTicksPerFrame());
        // A 23.976 frame lasts a multiple of 1001 ticks, so shrinking divides without a remainder
        // and floor has nothing to discard.
        ASSERT_EQ(conform.Apply(speedUp.Apply(frameStart, kTimeRounding_Floor), kTimeRounding_Floor), frameStart);
    }
    // Random scales and offsets: the inverse undoes the transform wherever the first result is whole,
    // and the composition matches applying both in turn.
    int inverses = 0, compositions = 0;
    for (int i = 0; i < 20000; ++i) {
        // Gives whole numbers from -1000 to 1000; the remainder is made signed before the
        // subtraction.
        const auto small = [&] { return static_cast<std::int64_t>(random() % 2001) - 1000; };
        std::int64_t n1 = small(), d1 = static_cast<std::int64_t>(random() % 1000) + 1;
        // The first transform has to be valid, so a zero scale is replaced. The second may draw a
        // zero numerator, which exercises the refusal branch below.
        if (n1 == 0) n1 = 1;
        // An inverse exists only if the offset divided by the scale is whole. Offsets that are
        // multiples of 3000 have many divisors, which makes this happen more often.
        const TimeTransform a(TickTime(small() * 3000), n1, d1);
        const TimeTransform b(TickTime(small()), small(), static_cast<std::int64_t>(random() % 1000) + 1);
        // The time is a multiple of the reduced denominator, so the first mapping involves no
        // rounding. Without that, the checks below could fail through rounding alone.
        const TickTime t(small() * 1000000 * a.GetScaleDenominator());  // a(t) is whole
        if (const auto inverse = a.Inverse()) {
            ++inverses;
            ASSERT_EQ(inverse->Apply(a.Apply(t, kTimeRounding_Floor), kTimeRounding_Floor), t);
            // An inverse that exists has whole terms, so inverting it again has to succeed and
            // give back the same transform, offset included.
            ASSERT_EQ(inverse->Inverse(), a);
        }
        if (const auto both = a.Then(b)) {
            ++compositions;
            for (const TimeRounding rounding : {kTimeRounding_Floor, kTimeRounding_Ceil, kTimeRounding_Nearest, kTimeRounding_TowardZero}) {
                // Applying both in turn rounds at the second step alone, since the first result is
                // whole. The composition rounds once as well, so the two agree in every mode.
                ASSERT_EQ(both->Apply(t, rounding), b.Apply(a.Apply(t, rounding), rounding));
            }
        } else {
            // A refusal has to have a reason: either the second transform is invalid, or the first
            // offset times the second scale is not a whole number of ticks. The terms here are too
            // small for overflow to be one.
            ASSERT_FALSE(b.IsValid() && (a.GetOffset().GetTicks() * b.GetScaleNumerator()) % b.GetScaleDenominator() == 0);
        }
    }
    // Both branches above are skipped silently when the optional is empty, so these counts make
    // sure that enough transforms were really compared.
    EXPECT_GT(inverses, 1000);
    EXPECT_GT(compositions, 1000);
}

TEST(TimeTransform, CompositionAndInverseReportWhatTheyCannotHold) {
    // The offset of the composition would be half a tick; the inverse of ×2 with an odd offset too.
    EXPECT_FALSE(TimeTransform(TickTime(1)).Then(TimeTransform(TickTime(0), 1, 2)));
    // Undoing 2t + 3 takes t/2 − 3/2, and an offset of one and a half ticks cannot be stored. The
    // even offset 4 on the next line gives -2.
    EXPECT_FALSE(TimeTransform(TickTime(3), 2, 1).Inverse());
    EXPECT_EQ(TimeTransform(TickTime(4), 2, 1).Inverse(), TimeTransform(TickTime(-2), 1, 2));
    // A scale product without 64-bit terms, an offset product past 64 bits, invalid operands.
    EXPECT_FALSE(TimeTransform(TickTime(0), kMax64, 1).Then(TimeTransform(TickTime(0), kMax64, 1)));
    // The raw product of the terms is far beyond 64 bits, but it cancels to 1/1. The fit has to be
    // judged after reduction.
    EXPECT_EQ(TimeTransform(TickTime(0), kMax64, 3).Then(TimeTransform(TickTime(0), 3, kMax64)), TimeTransform());
    // The first offset is doubled by the second scale and exceeds 64 bits. The composition returns
    // nothing in this case, whereas Apply would saturate.
    EXPECT_FALSE(TimeTransform(TickTime(kMax64)).Then(TimeTransform(TickTime(0), 2, 1)));
    EXPECT_FALSE(TimeTransform(TickTime(0), 0, 1).Then(TimeTransform()));
    EXPECT_FALSE(TimeTransform().Then(TimeTransform(TickTime(0), 1, 0)));
    EXPECT_FALSE(TimeTransform(TickTime(0), 0, 1).Inverse());
    EXPECT_FALSE(TimeTransform(TickTime(kMin64), 1, 1).Inverse());     // −INT64_MIN
    // Inverting kMin64 − t gives the same expression again, so no negation of kMin64 is needed and
    // the inverse exists, unlike for the forward scale above.
    EXPECT_EQ(TimeTransform(TickTime(kMin64), -1, 1).Inverse(), TimeTransform(TickTime(kMin64), -1, 1));
    // Reverse: t ↦ 10 − t is its own inverse.
    EXPECT_EQ(TimeTransform(TickTime(10), -1, 1).Inverse(), TimeTransform(TickTime(10), -1, 1));
    // Offset then scale, scale then offset.
    const auto shiftThenDouble = TimeTransform(TickTime(5)).Then(TimeTransform(TickTime(0), 2, 1));
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(shiftThenDouble);
    // (t + 5) × 2 is 2t + 10: Then applies its argument second, so the first offset is scaled
    // along with the time.
    EXPECT_EQ(*shiftThenDouble, TimeTransform(TickTime(10), 2, 1));
}

TEST(TimeTransform, AppliedToARange) {
    const TimeTransform third(TickTime(0), 1, 3);
    EXPECT_EQ(third.Apply(Ticks(1, 5)), Ticks(0, 2));  // [1/3, 5/3) held by [0, 2)
    // A reverse scale swaps the ends: 100 − 20 becomes the start and 100 − 10 the end. The result
    // is again half-open at its later end.
    EXPECT_EQ(TimeTransform(TickTime(100), -1, 1).Apply(Ticks(10, 20)), Ticks(80, 90));
    // The exact image runs from -5/3 to -1/3. The start goes down to -2 and the end up to 0, so
    // the resulting range covers all of it.
    EXPECT_EQ(TimeTransform(TickTime(0), -1, 3).Apply(Ticks(1, 5)), Ticks(-2, 0));
    // The image of a point is 5/3 and stays a point at the floor, 1. Rounding its ends apart would
    // have turned it into a range with a duration.
    EXPECT_EQ(third.Apply(Ticks(5, 5)), Ticks(1, 1));
    EXPECT_EQ(TimeTransform(TickTime(0), 1001, 1000).Apply(FramesToTimeRange({0, 24}, kFrameRate_Film24)),
              FramesToTimeRange({0, 24}, kFrameRate_23976));
}

TEST(TimeTransform, SpeedEffectsOfAnEditList) {
    // mOffset and mLength mark the offending text and are both 0 for a line without an error.
    // Fields read before the error keep their values, and the others are empty or 0/1.
    struct Case {
        const char* mLine;
        EDLSpeedLineError mError;
        std::string_view mReel;
        std::int64_t mNumerator, mDenominator;
        std::string_view mEntry;
        std::size_t mOffset, mLength;
    };
    // A speed is read as an exact fraction in lowest terms, so +12.5 is 25/2. A missing field is
    // marked as an empty place at the end of the line, and trailing text without the spaces around
    // it. A speed of 000.0 parses without an error, although no transform can be made of it
    // further down.
    const Case cases[] = {
        {"M2   A001C003       048.0                01:00:10:00", kEDLSpeedLineError_None, "A001C003", 48, 1, "01:00:10:00", 0, 0},
        {"M2   AX             -025.0               00:59:59:24\r\n", kEDLSpeedLineError_None, "AX", -25, 1, "00:59:59:24", 0, 0},
        {"  M2\tBL\t+12.5\t10:00:00:00 ", kEDLSpeedLineError_None, "BL", 25, 2, "10:00:00:00", 0, 0},
        {"M2 R 000.0 01:00:00:00", kEDLSpeedLineError_None, "R", 0, 1, "01:00:00:00", 0, 0},
        {"001  AX V C 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", kEDLSpeedLineError_NotSpeedLine, "", 0, 1, "", 0, 3},
        {"", kEDLSpeedLineError_NotSpeedLine, "", 0, 1, "", 0, 0},
        {"M2 R 48,0 01:00:00:00", kEDLSpeedLineError_BadSpeed, "R", 0, 1, "", 5, 4},
        {"M2 R -.  01:00:00:00", kEDLSpeedLineError_BadSpeed, "R", 0, 1, "", 5, 2},
        {"M2 R 1234567890123456789 01:00:00:00", kEDLSpeedLineError_BadSpeed, "R", 0, 1, "", 5, 19},
        {"M2 R 48.0", kEDLSpeedLineError_MissingField, "R", 48, 1, "", 9, 0},
        {"M2 R 48.0 01:00:00:00 extra text  ", kEDLSpeedLineError_TrailingText, "R", 48, 1, "01:00:00:00", 22, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLine);
        // The line ending and the surrounding spaces or tabs stay in the input on purpose; they
        // must not end up in the reel or the entry.
        const EDLSpeedLine line = ParseEDLSpeedLine(c.mLine);
        EXPECT_EQ(line.mError, c.mError);
        EXPECT_EQ(static_cast<bool>(line), c.mError == kEDLSpeedLineError_None);
        EXPECT_EQ(line.mReel, c.mReel);
        EXPECT_EQ(line.mSpeedNumerator, c.mNumerator);
        EXPECT_EQ(line.mSpeedDenominator, c.mDenominator);
        EXPECT_EQ(line.mEntry, c.mEntry);
        EXPECT_EQ(line.mOffset, c.mOffset);
        EXPECT_EQ(line.mLength, c.mLength);
    }

    // 48 fps in a 24 fps list is 200 %: record frame j shows source frame entry + 2j.
    const std::int64_t f = kFrameRate_Film24.GetTicksPerFrame();
    // The entry is frame 86640, which is 01:00:10:00 at 24 fps, and the event begins at record
    // frame 1000.
    const TickTime entry(86640 * f), recordIn(1000 * f);
    // The scale is the speed divided by the rate of the list, 48 / 24 = 2, and the offset is
    // chosen so that recordIn maps to entry.
    const auto fast = TimeTransformForSpeed(48, 1, kFrameRate_Film24, entry, recordIn);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->GetScaleNumerator(), 2);
    EXPECT_EQ(fast->GetScaleDenominator(), 1);
    for (std::int64_t j = 0; j < 48; ++j) {
        // One record frame covers two source frames at this speed, so only the first frame of the
        // result is compared.
        const TimeRange shown = fast->Apply(FramesToTimeRange({1000 + j, 1}, kFrameRate_Film24));
        EXPECT_EQ(TimeRangeToFrames(shown, kFrameRate_Film24).mFirst, 86640 + 2 * j);
    }
    // Backwards at normal speed: frame j shows entry − j, as ranges.
    const auto back = TimeTransformForSpeed(-24, 1, kFrameRate_Film24, entry, recordIn);
    ASSERT_TRUE(back);
    // The scale is -1, so the entry frame is entered at its far edge: recordIn maps to entry plus
    // one frame.
    EXPECT_TRUE(back->IsReverse());
    for (std::int64_t j = 0; j < 48; ++j) {
        const TimeRange shown = back->Apply(FramesToTimeRange({1000 + j, 1}, kFrameRate_Film24));
        // That extra frame makes record frame 1000 cover exactly source frame 86640. With entry
        // itself as the origin it would show frame 86639 instead.
        EXPECT_EQ(TimeRangeToFrames(shown, kFrameRate_Film24), (FrameSpan{86640 - j, 1}));
    }
    // 12.5 fps in a 25 fps list is half speed; 29.97 in a 29.97 list is 100 %.
    EXPECT_EQ(TimeTransformForSpeed(25, 2, kFrameRate_VideoPAL, entry, TickTime(0)), TimeTransform(entry, 1, 2));
    // 2997/100 is not quite 30000/1001, so the scale is kept as 2999997/3000000. The exact
    // fraction on the following check gives a scale of 1 and leaves nothing but the shift from
    // record to source.
    EXPECT_EQ(TimeTransformForSpeed(2997, 100, kFrameRate_VideoNTSC, entry, TickTime(0)),
              TimeTransform(entry, 2997 * 1001, 3000000));
    EXPECT_EQ(TimeTransformForSpeed(30000, 1001, kFrameRate_VideoNTSC, entry, recordIn), TimeTransform(entry - recordIn));
    // A freeze, no rate, a zero denominator, an origin beyond 64 bits.
    EXPECT_FALSE(TimeTransformForSpeed(0, 1, kFrameRate_Film24, entry, recordIn));
    // The rate is a divisor in the scale, so without one there is no transform, just as with the
    // zero denominator below.
    EXPECT_FALSE(TimeTransformForSpeed(48, 1, kFrameRate_Zero, entry, recordIn));
    EXPECT_FALSE(TimeTransformForSpeed(48, 0, kFrameRate_Film24, entry, recordIn));
    // A reverse transform at speed -1 has the offset entry plus one frame plus recordIn, which is
    // past kMax64 here. The result is empty instead of a shifted mapping.
    EXPECT_FALSE(TimeTransformForSpeed(-24, 1, kFrameRate_Film24, TickTime(kMax64), recordIn));
    // Twice kMin64 is subtracted from the entry, which adds 2^64 ticks and cannot be stored as an
    // offset.
    EXPECT_FALSE(TimeTransformForSpeed(48, 1, kFrameRate_Film24, entry, TickTime(kMin64)));
}
