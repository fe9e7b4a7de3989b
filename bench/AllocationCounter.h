// Allocations per iteration of a benchmark, as the kivcore allocator counts them on the calling thread.
//
//   const AllocationCounter allocations(state);   // just before the timed loop
//   for (auto _ : state) ...                       // "allocs/op" is reported when it goes out of scope
#pragma once

#include <kivcore/Allocator.h>

#include <benchmark/benchmark.h>

#include <cstddef>

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& ioState)
        : mState(ioState), mStart(kivcore::utility::SmallBlockAllocator::ThreadAllocationCount()) {}
    ~AllocationCounter() {
        const std::size_t count = kivcore::utility::SmallBlockAllocator::ThreadAllocationCount() - mStart;
        mState.counters["allocs/op"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& mState;
    std::size_t mStart;
};
