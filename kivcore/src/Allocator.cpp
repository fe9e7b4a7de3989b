// Small-block pool: per-thread free lists by 16-byte size class, large blocks from operator new.
//
// Blocks freed on a thread go to that thread's lists (up to kMaxCachedPerClass each); a list is
// handed back to the heap when its thread exits. Blocks never carry a header: Dispose is given the
// byte count, which names the class. Sanitizer builds pool nothing, so every block is checked.
//
// The per-thread state is reached once per call through the initial-exec TLS model: a pooled
// Allocate or Dispose is then a handful of instructions, where the general-dynamic model of a shared
// library costs a __tls_get_addr call per access (it was most of the time of returning a short
// string). The state stays within 256 bytes, inside the static TLS surplus the loader keeps for
// libraries opened later (glibc: 512 bytes by default).
#include <kivcore/Allocator.h>

#include <array>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#  define KIVCORE_POOL 0
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#    define KIVCORE_POOL 0
#  endif
#endif
#ifndef KIVCORE_POOL
#  define KIVCORE_POOL 1
#endif

namespace kivcore::utility {
namespace {

#if KIVCORE_POOL
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClassCount = SmallBlockAllocator::kMaxSmallBlock / kGranule;
constexpr std::uint32_t kMaxCachedPerClass = 64;

constexpr std::size_t ClassOf(std::size_t inBytes) noexcept { return (inBytes - 1) / kGranule; }
constexpr std::size_t BytesOfClass(std::size_t inClass) noexcept { return (inClass + 1) * kGranule; }

struct FreeBlock {
    FreeBlock* mNext;
};

#endif

struct ThreadState {
#if KIVCORE_POOL
    std::array<FreeBlock*, kClassCount> mHeads{};
    std::array<std::uint32_t, kClassCount> mCounts{};
    bool mReaperArmed = false;
    bool mDead = false;  // the lists have been handed back at thread exit
#endif
    std::size_t mAllocations = 0;
    std::size_t mFailureCountdown = 0;
};
static_assert(sizeof(ThreadState) <= 256);

// The thread's state lives in a trivially destructible thread_local; a second thread_local with a
// destructor returns its blocks at thread exit and marks the state dead, after which Dispose goes
// straight to the heap (objects destroyed later during thread exit may still release blocks).
#if defined(__GNUC__) && !defined(_WIN32)
#  define KIVCORE_INITIAL_EXEC_TLS [[gnu::tls_model("initial-exec")]]
#else
#  define KIVCORE_INITIAL_EXEC_TLS
#endif
KIVCORE_INITIAL_EXEC_TLS thread_local ThreadState tState;

#if KIVCORE_POOL
struct ThreadStateReaper {
    ~ThreadStateReaper() {
        ThreadState& state = tState;
        for (std::size_t c = 0; c < kClassCount; ++c) {
            for (FreeBlock* b = state.mHeads[c]; b != nullptr;) {
                FreeBlock* next = b->mNext;
                ::operator delete(static_cast<void*>(b));
                b = next;
            }
            state.mHeads[c] = nullptr;
            state.mCounts[c] = 0;
        }
        state.mDead = true;
    }
};

// Registers the reaper of the calling thread, once (the first time a block is cached).
[[gnu::noinline]] void ArmReaper(ThreadState& ioState) noexcept {
    thread_local ThreadStateReaper tReaper;
    (void)tReaper;
    ioState.mReaperArmed = true;
}
#endif

}  // namespace

void* SmallBlockAllocator::Allocate(std::size_t inBytes) {
    ThreadState& state = tState;
    if (state.mFailureCountdown != 0 && --state.mFailureCountdown == 0) throw std::bad_alloc();
    ++state.mAllocations;
    if (inBytes == 0) inBytes = 1;
#if KIVCORE_POOL
    if (inBytes <= kMaxSmallBlock && !state.mDead) {
        const std::size_t c = ClassOf(inBytes);
        if (FreeBlock* b = state.mHeads[c]) {
            state.mHeads[c] = b->mNext;
            --state.mCounts[c];
            return b;
        }
        return ::operator new(BytesOfClass(c));
    }
#endif
    return ::operator new(inBytes);
}

void SmallBlockAllocator::Dispose(void* inBlock, std::size_t inBytes) noexcept {
    if (inBlock == nullptr) return;
#if KIVCORE_POOL
    if (inBytes == 0) inBytes = 1;
    ThreadState& state = tState;
    if (inBytes <= kMaxSmallBlock && !state.mDead) {
        const std::size_t c = ClassOf(inBytes);
        if (state.mCounts[c] < kMaxCachedPerClass) {
            if (!state.mReaperArmed) [[unlikely]] ArmReaper(state);
            auto* b = static_cast<FreeBlock*>(inBlock);
            b->mNext = state.mHeads[c];
            state.mHeads[c] = b;
            ++state.mCounts[c];
            return;
        }
    }
#else
    (void)inBytes;
#endif
    ::operator delete(inBlock);
}

void SmallBlockAllocator::SetFailureCountdown(std::size_t inCount) noexcept { tState.mFailureCountdown = inCount; }

std::size_t SmallBlockAllocator::ThreadAllocationCount() noexcept { return tState.mAllocations; }

bool SmallBlockAllocator::IsPooling() noexcept { return KIVCORE_POOL != 0; }

}  // namespace kivcore::utility
