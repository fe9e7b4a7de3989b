// Time ranges and retimes: ranges from any ticks, their relations, intersection, hull and clamps; the
// frames of a range at any rate; frame conversion and TimeTransform against a 128-bit reference;
// composition and inverses; speed-effect lines of any text.
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;
using I128 = __int128;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Ticks: sometimes small, near frame boundaries or at the ends, so that the edges come up.
std::int64_t TakeTicks(FuzzInput& in) {
    // Uniform 64-bit values seldom land on an edge, so three of the four cases aim at one. Case 1
    // gives a multiple of 10584000000 moved by -1, 0 or 1 tick, because the remainder of a signed
    // byte keeps its sign. Case 2 stays within 255 ticks of either limit.
    switch (in.Pick(4)) {
        case 0: return in.Take<std::int16_t>();
        case 1: return static_cast<std::int64_t>(in.Take<std::int16_t>()) * 10584000000 + in.Take<std::int8_t>() % 2;
        case 2: return in.Bool() ? kMax - in.Take<std::uint8_t>() : kMin + in.Take<std::uint8_t>();
        default: return in.Take<std::int64_t>();
    }
}

// Expects a positive c: the division truncates and m takes the sign of p, so each rule only
// corrects q by one. Ties under Nearest go away from zero, and a rounding value outside the
// enumerators counts as Floor. For p = -7 and c = 2, q is -3 and m is -1: Floor and Nearest give
// -4, Ceil and TowardZero give -3.
I128 RoundedQuotient(I128 p, I128 c, TimeRounding r) {
    I128 q = p / c, m = p % c;
    if (r == kTimeRounding_Ceil && m > 0) ++q;
    if ((r == kTimeRounding_Floor || r < 0 || r > kTimeRounding_TowardZero) && m < 0) --q;
    if (r == kTimeRounding_Nearest && 2 * (m < 0 ? -m : m) >= c) q += m < 0 ? -1 : 1;
    return q;
}

// The comparison happens in 128 bits, before the cast, which would otherwise wrap an out-of-range
// value.
std::int64_t Saturate(I128 v) { return v > kMax ? kMax : v < kMin ? kMin : static_cast<std::int64_t>(v); }

void Ranges(FuzzInput& in) {
    const TimeRange a(TickTime(TakeTicks(in)), TickTime(TakeTicks(in)));
    const TimeRange b = TimeRange::FromStartEnd(TickTime(TakeTicks(in)), TickTime(TakeTicks(in)));
    for (const TimeRange& r : {a, b}) {
        KIVMT_FUZZ_CHECK(r.GetDuration().GetTicks() >= 0 && r.GetEnd() >= r.GetStart());
        // Summed in 128 bits so that the check itself cannot overflow for ranges near the limits.
        KIVMT_FUZZ_CHECK(static_cast<I128>(r.GetStart().GetTicks()) + r.GetDuration().GetTicks() == r.GetEnd().GetTicks());
    }
    const TimeRangeRelation relation = GetRelation(a, b);
    KIVMT_FUZZ_CHECK(!GetTimeRangeRelationName(relation).empty());
    KIVMT_FUZZ_CHECK(GetRelation(b, a) == GetInverseRelation(relation));
    const TimeRange shared = a.Intersection(b);
    // The relations in which two non-empty ranges have time in common. An empty range can stand in
    // a relation too but shares nothing, so the comparison with Overlaps below needs both to be
    // non-empty.
    const bool sharing = relation == kTimeRangeRelation_Overlaps || relation == kTimeRangeRelation_OverlappedBy ||
                         relation == kTimeRangeRelation_Starts || relation == kTimeRangeRelation_StartedBy ||
                         relation == kTimeRangeRelation_During || relation == kTimeRangeRelation_Contains ||
                         relation == kTimeRangeRelation_Finishes || relation == kTimeRangeRelation_FinishedBy ||
                         relation == kTimeRangeRelation_Equals;
    KIVMT_FUZZ_CHECK(a.Overlaps(b) == (!shared.IsEmpty()));
    if (!a.IsEmpty() && !b.IsEmpty()) KIVMT_FUZZ_CHECK(a.Overlaps(b) == sharing);
    if (!shared.IsEmpty()) KIVMT_FUZZ_CHECK(a.Contains(shared) && b.Contains(shared));
    const TimeRange hull = a.ExtendedBy(b);
    // From near kMin to near kMax the hull is almost 2^64 ticks long, more than a 64-bit duration
    // holds, so containment is demanded only when this width fits.
    const I128 wide = static_cast<I128>(std::max(a.GetEnd(), b.GetEnd()).GetTicks()) - std::min(a.GetStart(), b.GetStart()).GetTicks();
    if (wide <= kMax) KIVMT_FUZZ_CHECK((a.IsEmpty() || hull.Contains(a)) && (b.IsEmpty() || hull.Contains(b)));
    const TimeRange clamped = a.Clamp(b);
    KIVMT_FUZZ_CHECK(clamped.GetStart() >= a.GetStart() && clamped.GetEnd() <= a.GetEnd());
    const TickTime t(TakeTicks(in));
    const TickTime c = a.Clamp(t);
    // Clamping may return the end, but a range does not contain its end. For 10 to 20, t = 15
    // stays 15 and is contained, while t = 20 also stays 20 and is not, hence the extra condition.
    KIVMT_FUZZ_CHECK(c >= a.GetStart() && c <= a.GetEnd() && (a.Contains(t) == (c == t && t != a.GetEnd())));

    // Frames: by each rule, a count that fits and starts where the rule says.
    const FrameRate rate(in.Bool() ? 10584000000 + in.Take<std::int8_t>() : TakeTicks(in));
    // The remainder runs from -3 to 3, so negative rule values are tried as well.
    const auto rule = static_cast<FrameMembership>(in.Take<std::int8_t>() % 4);
    const FrameSpan frames = TimeRangeToFrames(a, rate, rule);
    KIVMT_FUZZ_CHECK(frames.mCount >= 0);
    if (rate.IsRate() && rate.GetTicksPerFrame() > 0) {
        const I128 f = rate.GetTicksPerFrame();
        const I128 s = a.GetStart().GetTicks();
        const I128 floor = RoundedQuotient(s, f, kTimeRounding_Floor), ceil = RoundedQuotient(s, f, kTimeRounding_Ceil);
        // AnyOverlap also counts the frame that the start cuts into; the other rules begin at the
        // first boundary at or after the start. With 10-tick frames and a start of 15, that is
        // frame 1 against frame 2.
        KIVMT_FUZZ_CHECK(frames.mFirst == (rule == kFrameMembership_AnyOverlap ? floor : ceil));
        TimeRange covered;
        // AnyOverlap is left out because its first frame may begin before the range. A count of
        // zero is left out because the rounded-up start may lie past the end: 12 to 18 with
        // 10-tick frames starts at frame 2, tick 20.
        if (TryFramesToTimeRange(frames, rate, covered) && rule != kFrameMembership_AnyOverlap && frames.mCount > 0) {
            KIVMT_FUZZ_CHECK(a.Contains(covered.GetStart()));
        }
    } else {
        KIVMT_FUZZ_CHECK(frames == FrameSpan{});
    }
    (void)FramesToTimeRange({in.Take<std::int64_t>(), in.Take<std::int64_t>()}, rate);
}

void Conversion(FuzzInput& in) {
    const std::int64_t frame = TakeTicks(in);
    const FrameRate from(TakeTicks(in)), to(TakeTicks(in));
    const auto rounding = static_cast<TimeRounding>(in.Take<std::int8_t>() % 5);
    std::int64_t out = 0;
    const bool fits = TryConvertFrame(frame, from, to, rounding, out);
    const std::int64_t saturated = ConvertFrame(frame, from, to, rounding);
    // Zero and negative rates are refused with a result of 0. The return also keeps a zero divisor
    // from the reference below.
    if (!from.IsRate() || !to.IsRate() || from.GetTicksPerFrame() < 0 || to.GetTicksPerFrame() < 0) {
        KIVMT_FUZZ_CHECK(!fits && saturated == 0);
        return;
    }
    // A product of two 64-bit values is at most 2^126 in magnitude, so the reference is exact.
    // TryConvertFrame must then report whether it fits, and ConvertFrame must clamp it.
    const I128 exact = RoundedQuotient(static_cast<I128>(frame) * from.GetTicksPerFrame(), to.GetTicksPerFrame(), rounding);
    KIVMT_FUZZ_CHECK(saturated == Saturate(exact) && fits == (exact >= kMin && exact <= kMax));
    if (fits) KIVMT_FUZZ_CHECK(out == saturated);
}

void Transforms(FuzzInput& in) {
    const TimeTransform a(TickTime(TakeTicks(in)), TakeTicks(in), TakeTicks(in));
    const TimeTransform b(TickTime(TakeTicks(in)), in.Take<std::int16_t>(), in.Take<std::int16_t>());
    const TickTime t(TakeTicks(in));
    const auto rounding = static_cast<TimeRounding>(in.Take<std::int8_t>() % 5);
    for (const TimeTransform& x : {a, b}) {
        if (!x.IsValid()) {
            TickTime out;
            // An invalid transform must refuse all three operations, and it is skipped because its
            // denominator cannot be relied on below.
            KIVMT_FUZZ_CHECK(!x.TryApply(t, rounding, out) && !x.Then(x) && !x.Inverse());
            continue;
        }
        // A numerator of kMin has no 64-bit negation, which an inverse needs to keep its
        // denominator positive.
        KIVMT_FUZZ_CHECK(x.GetScaleDenominator() > 0 && x.GetScaleNumerator() != kMin);
        // Scale and offset share one denominator so that rounding happens once. With t = -5, scale
        // 1/2 and offset 3, the value is 1/2, which TowardZero makes 0; rounding -5/2 to -2 before
        // adding 3 would give 1.
        const I128 exact = RoundedQuotient(static_cast<I128>(t.GetTicks()) * x.GetScaleNumerator() +
                                               static_cast<I128>(x.GetOffset().GetTicks()) * x.GetScaleDenominator(),
                                           x.GetScaleDenominator(), rounding);
        TickTime out(7);
        const bool fits = x.TryApply(t, rounding, out);
        KIVMT_FUZZ_CHECK(fits == (exact >= kMin && exact <= kMax) && x.Apply(t, rounding).GetTicks() == Saturate(exact));
        if (fits) KIVMT_FUZZ_CHECK(out.GetTicks() == exact);
        (void)x.Apply(TimeRange(TickTime(TakeTicks(in)), TickTime(TakeTicks(in))));
        // The inverse maps back every time whose image is whole.
        if (const auto inverse = x.Inverse()) {
            // Cutting t to a multiple of the denominator makes its image whole, so nothing is lost
            // on the way back. At scale 3/4, 10 becomes 8, maps to 6 and returns to 8, whereas 10
            // itself would floor to 7 and return as 9.
            const I128 image = static_cast<I128>(t.GetTicks() / x.GetScaleDenominator()) * x.GetScaleDenominator();
            TickTime there, back;
            if (x.TryApply(TickTime(static_cast<std::int64_t>(image)), kTimeRounding_Floor, there) &&
                inverse->TryApply(there, kTimeRounding_Floor, back)) {
                KIVMT_FUZZ_CHECK(back.GetTicks() == image);
            }
        }
    }
    if (const auto both = a.Then(b)) {
        const std::int64_t d = a.GetScaleDenominator();
        // On a multiple of a's denominator the first step is exact, so only the second one rounds,
        // as in the composition. Otherwise two halvings of 1 under Nearest give 1, while a single
        // quarter gives 0.
        const TickTime whole(t.GetTicks() / d * d);
        TickTime first, second, composed;
        if (a.TryApply(whole, rounding, first) && b.TryApply(first, rounding, second)) {
            KIVMT_FUZZ_CHECK(both->TryApply(whole, rounding, composed) && composed == second);
        }
    }
}

void SpeedLines(FuzzInput& in) {
    constexpr std::string_view kAlphabet = "M2 \t0123456789.-+:;AXBL\r\n";
    const std::u16string units = in.Text(60);
    std::string line;
    const bool raw = in.Bool();
    // Each unit picks a character by remainder, so 27 with 25 characters gives index 2, a space;
    // raw mode keeps the low byte instead.
    for (const char16_t unit : units) line.push_back(raw ? static_cast<char>(unit & 0xFF) : kAlphabet[unit % kAlphabet.size()]);
    const EDLSpeedLine read = ParseEDLSpeedLine(line);
    // The offset is checked first so that the unsigned subtraction cannot wrap.
    KIVMT_FUZZ_CHECK(read.mOffset <= line.size() && read.mLength <= line.size() - read.mOffset);
    if (read) {
        KIVMT_FUZZ_CHECK(!read.mReel.empty() && !read.mEntry.empty() && read.mSpeedDenominator > 0);
        const auto transform = TimeTransformForSpeed(read.mSpeedNumerator, read.mSpeedDenominator, FrameRate(TakeTicks(in)),
                                                     TickTime(TakeTicks(in)), TickTime(TakeTicks(in)));
        KIVMT_FUZZ_CHECK(!transform || transform->IsValid());
        // A line with speed zero may be read successfully, yet it must yield no transform.
        if (read.mSpeedNumerator == 0) KIVMT_FUZZ_CHECK(!transform);
    }
}

}  // namespace

// The four checks draw in turn from one FuzzInput, so adding, removing or moving a draw changes
// what a saved input exercises from there on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    Ranges(in);
    Conversion(in);
    Transforms(in);
    SpeedLines(in);
    return 0;
}
