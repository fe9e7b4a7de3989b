// Time arithmetic: every TickTime and FrameRate operation on arbitrary ticks, rates and operands.
// Contract violations (zero divisors) raise the host's error and must leave the value unchanged.
#include "FuzzInput.h"

#include <kivmediatypes/kivmediatypes.h>

#include <cstdlib>
#include <sstream>

using namespace kivmediatypes;
using kivmt::fuzz::FuzzInput;

namespace {

void Check(bool inCondition) {
    if (!inCondition) std::abort();
}

// Applies inOperation to a copy of inValue; a contract error must leave the copy as it was.
template <typename T, typename Operation>
void Guarded(T inValue, Operation inOperation) {
    T copy = inValue;
    try {
        inOperation(copy);
    } catch (const kivcore::config::Error&) {
        Check(copy == inValue);
    }
}

void TimeOperations(FuzzInput& in, TickTime t, FrameRate rate) {
    const auto i = in.Take<int>();
    const auto u = in.Take<unsigned>();
    const auto d = in.Take<double>();
    const TickTime other(in.Take<std::int64_t>());
    (void)(t + other); (void)(t - other); (void)(-t);
    (void)(t * i); (void)(t * u); (void)(t * d);
    Guarded(t, [&](TickTime& x) { x /= i; });
    Guarded(t, [&](TickTime& x) { x /= u; });
    Guarded(t, [&](TickTime& x) { x /= d; });
    Guarded(t, [&](TickTime& x) { (void)(x / other); });
    TickTime a = t;
    a.Abs();
    Check(a.GetTicks() >= 0 || t.GetTicks() == INT64_MIN);

    TickTime floor = t, ceil = t, nearest = t;
    floor.AlignToFrame(rate);
    ceil.AlignToFrameCeil(rate);
    nearest.AlignToNearestFrame(rate);
    if (rate.IsRate()) {
        Check(nearest >= kTime_Min && nearest <= kTime_Max);
        const std::int64_t f = rate.GetTicksPerFrame();
        // Away from wrap-around, alignment lands on a frame boundary next to the time.
        if (f > 0 && f < (INT64_C(1) << 61) && t.GetTicks() > -(INT64_C(1) << 61) && t.GetTicks() < (INT64_C(1) << 61)) {
            Check(floor.GetTicks() % f == 0 && ceil.GetTicks() % f == 0);
            if (t.GetTicks() >= 0) Check(floor <= t && t <= ceil);
        }
    } else {
        Check(floor == t && ceil == t && nearest == t);
        Check(t.ToFrame64(rate) == 0);
    }
    (void)t.ToFrame32(rate);
    TickTime added = t;
    added.AddFrames(in.Take<std::int64_t>(), rate);
    FrameRate average;
    t.CalculateFrameRate(in.Take<std::uint64_t>(), average);

    std::ostringstream narrow;
    narrow << t << rate;
    kivcore::oUTF16StringStream wide;
    wide << t << rate;
}

void RateOperations(FuzzInput& in, FrameRate rate) {
    const auto i = in.Take<int>();
    const auto d = in.Take<double>();
    Guarded(rate, [&](FrameRate& r) { r *= i; });
    Guarded(rate, [&](FrameRate& r) { (void)(r * i); });
    (void)(rate * d); (void)(rate / i); (void)(rate / d);
    (void)GetFrameRateRatio(rate, FrameRate(in.Take<std::int64_t>()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* inData, std::size_t inSize) {
    FuzzInput in(inData, inSize);
    const TickTime t(in.Take<std::int64_t>());
    const FrameRate rate(in.Take<std::int64_t>());
    TimeOperations(in, t, rate);
    RateOperations(in, rate);
    return 0;
}
