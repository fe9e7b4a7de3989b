// Allocations per iteration of a benchmark on the calling thread: every request to kivcore's
// small-block allocator and every heap allocation (operator new in each of its forms, and malloc,
// calloc, realloc and the aligned C allocations where the C library lets a program count them, as
// glibc does), so that "allocs/op" 0 means the loop allocated nothing at all.
//
//   const AllocationCounter allocations(state);   // just before the timed loop
//   for (auto _ : state) ...                       // "allocs/op" and "heap/op" are reported when it goes out of scope
//
// "heap/op" is the heap's share. A request the pool cannot serve from its free lists (a block above
// kMaxSmallBlock bytes, or a cold pool) goes on to operator new and so counts once more as a heap
// allocation; in a warm timed loop that shows only for large blocks.
#pragma once

#include <kivcore/Allocator.h>

#include <benchmark/benchmark.h>

#include <cstddef>

namespace kivmt::bench {

// Heap allocations the calling thread has made since it started (AllocationCounter.cpp replaces the
// global allocation functions to count them).
std::size_t ThreadHeapAllocationCount() noexcept;

}  // namespace kivmt::bench

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& ioState)
        : mState(ioState),
          mPoolStart(kivcore::utility::SmallBlockAllocator::ThreadAllocationCount()),
          mHeapStart(kivmt::bench::ThreadHeapAllocationCount()) {}
    ~AllocationCounter() {
        const std::size_t heap = kivmt::bench::ThreadHeapAllocationCount() - mHeapStart;
        const std::size_t pool = kivcore::utility::SmallBlockAllocator::ThreadAllocationCount() - mPoolStart;
        mState.counters["allocs/op"] = benchmark::Counter(static_cast<double>(pool + heap), benchmark::Counter::kAvgIterations);
        mState.counters["heap/op"] = benchmark::Counter(static_cast<double>(heap), benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& mState;
    std::size_t mPoolStart;
    std::size_t mHeapStart;
};
