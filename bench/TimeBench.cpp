// TickTime and FrameRate hot operations: frame alignment, frame counting, text, rates from text.
#include <kivmediatypes/kivmediatypes.h>

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kivmediatypes;

// Built on the first call and then shared by reference, so a benchmark must call it before its
// loop. The fixed seed repeats the same times on every run with the same standard library. The
// size must stay 4096, a power of two, because callers wrap their index with & 4095.
const std::vector<TickTime>& Times() {
    static const std::vector<TickTime> sTimes = [] {
        std::mt19937_64 random(42);
        // Both ends are inclusive and span a day either side of zero, so negative times are
        // measured as well.
        std::uniform_int_distribution<std::int64_t> ticks(-24 * 3600 * kTicksPerSecond, 24 * 3600 * kTicksPerSecond);
        std::vector<TickTime> times(4096);
        for (TickTime& t : times) t = TickTime(ticks(random));
        return times;
    }();
    return sTimes;
}

void BM_AlignToNearestFrame(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) {
        // Alignment changes the time in place, so it works on a copy and the shared table stays
        // intact. The mask wraps the index: 4095 reads the last entry, 4096 the first again.
        TickTime t = times[i++ & 4095];
        t.AlignToNearestFrame(kFrameRate_VideoNTSC);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AlignToNearestFrame);

void BM_AlignToFrameCeil(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) {
        TickTime t = times[i++ & 4095];
        t.AlignToFrameCeil(kFrameRate_VideoPAL);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AlignToFrameCeil);

// ToFrame64 leaves the time unchanged, so it is called on the table entry without a copy.
void BM_ToFrame64(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(times[i++ & 4095].ToFrame64(kFrameRate_23976));
}
BENCHMARK(BM_ToFrame64);

// The out-of-line integer division with its contract check, and the frame-rate multiplication.
void BM_TickTimeDivideInt(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    int divisor = 3;
    // Hides the value 3 from the compiler, which could otherwise replace the division with a
    // multiplication or drop the check on the divisor.
    benchmark::DoNotOptimize(divisor);
    for (auto _ : state) benchmark::DoNotOptimize(times[i++ & 4095] / divisor);
}
BENCHMARK(BM_TickTimeDivideInt);

void BM_FrameRateMultiplyInt(benchmark::State& state) {
    int factor = 2;
    benchmark::DoNotOptimize(factor);
    FrameRate rate = kFrameRate_VideoNTSC;
    for (auto _ : state) {
        // The inputs are the same in every iteration, so the rate is made opaque each time;
        // otherwise the product could be computed once and moved out of the loop.
        benchmark::DoNotOptimize(rate);
        benchmark::DoNotOptimize(rate * factor);
    }
}
BENCHMARK(BM_FrameRateMultiplyInt);

void BM_TickTimeNarrowStream(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    // One stream serves all iterations, which keeps its costly construction out of the time.
    std::ostringstream out;
    for (auto _ : state) {
        // Empties the text; without this the buffer would grow with every iteration.
        out.str({});
        out << times[i++ & 4095];
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TickTimeNarrowStream);

void BM_TickTimeUTF16Stream(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) {
        // Unlike in the narrow benchmark, the stream is constructed and destroyed in each
        // iteration, so the two timings are not directly comparable.
        kivcore::oUTF16StringStream out;
        out << times[i++ & 4095];
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TickTimeUTF16Stream);

void BM_FrameRateNarrowStream(benchmark::State& state) {
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        out << kFrameRate_VideoNTSC;
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FrameRateNarrowStream);

// Reading a rate from text: a conventional 1000/1001 spelling (a table lookup after the exactness
// test), an exact ratio, a name and a tick count. Each allocates nothing ("allocs/op" 0).
constexpr std::array<std::string_view, 4> kRateTexts = {"29.97", "30000/1001", "ntsc", "ticks:8475667200"};

void BM_ParseFrameRate(benchmark::State& state) {
    const std::string_view text = kRateTexts[static_cast<std::size_t>(state.range(0))];
    // Must come before the counter: the text "ticks:8475667200" has 16 characters, one more than a
    // std::string commonly holds inline, so this copy can allocate.
    state.SetLabel(std::string(text));
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(ParseFrameRate(text));
    }
}
// The upper bound follows the table, 4 - 1 = 3, so an added text is run without a change here.
BENCHMARK(BM_ParseFrameRate)->DenseRange(0, static_cast<int>(kRateTexts.size()) - 1);

// The same text as argument 0 of BM_ParseFrameRate, so the difference between them is the cost of
// UTF-16 input.
void BM_ParseFrameRate_UTF16(benchmark::State& state) {
    const std::u16string_view text = u"29.97";
    state.SetLabel("29.97");
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(ParseFrameRate(text));
    }
}
BENCHMARK(BM_ParseFrameRate_UTF16);

// Ranges and retimes: one relation, intersection or mapped time each, over 4096 ranges of the
// random times above (run beside TimeToTimecode: --benchmark_filter='Relation|Intersection|TimeTransform|TimeToTimecode').
const std::vector<TimeRange>& Ranges() {
    static const std::vector<TimeRange> sRanges = [] {
        const auto& times = Times();
        std::vector<TimeRange> ranges(4096);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // Random neighbours come in either order, so min and max put the earlier one first: 50
            // and 20 give 20 to 50. The last range wraps round and joins times[4095] with
            // times[0].
            ranges[i] = TimeRange::FromStartEnd(std::min(times[i], times[(i + 1) & 4095]), std::max(times[i], times[(i + 1) & 4095]));
        }
        return ranges;
    }();
    return sRanges;
}

void BM_GetRelation(benchmark::State& state) {
    const auto& ranges = Ranges();
    std::size_t i = 0;
    for (auto _ : state) {
        // Ranges i and i + 1 share an endpoint by construction. A distance of 7 uses four separate
        // times, so the relations vary.
        benchmark::DoNotOptimize(GetRelation(ranges[i & 4095], ranges[(i + 7) & 4095]));
        ++i;
    }
}
BENCHMARK(BM_GetRelation);

// Takes the same pairs as BM_GetRelation, overlapping or apart, so the two timings can be set side
// by side.
void BM_Intersection(benchmark::State& state) {
    const auto& ranges = Ranges();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranges[i & 4095].Intersection(ranges[(i + 7) & 4095]));
        ++i;
    }
}
BENCHMARK(BM_Intersection);

// A 24 to 23.976 conform (products within 64 bits), and a scale whose products need 128 bits.
void BM_TimeTransformApply(benchmark::State& state) {
    // The second ratio uses two numbers just above 2^53. Both are odd and they differ by 4, so
    // they have no common factor and the fraction cannot be reduced. Times of 1024 ticks or more
    // then give products beyond 63 bits.
    const TimeTransform transform = state.range(0) == 0 ? TimeTransform(TickTime(3600 * kTicksPerSecond), 1001, 1000)
                                                        : TimeTransform(TickTime(0), 9007199254740997, 9007199254740993);
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(transform.Apply(times[i++ & 4095], kTimeRounding_Nearest));
    state.SetLabel(state.range(0) == 0 ? "1001/1000" : "128-bit");
}
BENCHMARK(BM_TimeTransformApply)->Arg(0)->Arg(1);

// Uses the 1001/1000 transform of BM_TimeTransformApply on whole ranges, with the rounding left to
// the overload's default.
void BM_TimeTransformApplyRange(benchmark::State& state) {
    const TimeTransform transform(TickTime(3600 * kTicksPerSecond), 1001, 1000);
    const auto& ranges = Ranges();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(transform.Apply(ranges[i++ & 4095]));
}
BENCHMARK(BM_TimeTransformApplyRange);

void BM_ConvertFrame(benchmark::State& state) {
    const auto& times = Times();
    std::size_t i = 0;
    for (auto _ : state) {
        // The frame number is derived inside the loop, so the time includes ToFrame64. From 29.97
        // to 23.976 the ratio is 4/5: frame 6 lands on 4.8, which floor takes to 4.
        benchmark::DoNotOptimize(
            ConvertFrame(times[i++ & 4095].ToFrame64(kFrameRate_VideoNTSC), kFrameRate_VideoNTSC, kFrameRate_23976, kTimeRounding_Floor));
    }
}
BENCHMARK(BM_ConvertFrame);

}  // namespace
