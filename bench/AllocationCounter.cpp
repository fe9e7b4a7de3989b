// The global allocation functions of the benchmark binary, replaced so that every heap allocation of
// a thread is counted once: each form of operator new (with its matching delete) and, on glibc,
// malloc, calloc, realloc and the aligned C allocations, all forwarded to the C library's own
// allocator. Sanitizer builds keep the sanitizer's C allocator, which must see every call, and count
// operator new only.
#include "AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <malloc.h>  // _aligned_malloc, _aligned_free
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define KIVMT_BENCH_COUNT_C_HEAP 1
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#undef KIVMT_BENCH_COUNT_C_HEAP
#endif
#endif
#endif

#ifdef KIVMT_BENCH_COUNT_C_HEAP
// glibc's allocator under the names it keeps for a program that defines malloc itself.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}
#endif

namespace {

// Constant-initialised, so reading it from inside malloc allocates nothing.
thread_local std::size_t tHeapAllocations = 0;

// The C allocator without counting (operator new counts for itself).
void* RawAllocate(std::size_t inBytes, std::size_t inAlignment) {
#ifdef KIVMT_BENCH_COUNT_C_HEAP
    return inAlignment == 0 ? __libc_malloc(inBytes) : __libc_memalign(inAlignment, inBytes);
#elif defined(_WIN32)
    return inAlignment == 0 ? std::malloc(inBytes) : _aligned_malloc(inBytes, inAlignment);
#else
    // aligned_alloc wants a size that is a multiple of the alignment.
    return inAlignment == 0 ? std::malloc(inBytes)
                            : std::aligned_alloc(inAlignment, (inBytes + inAlignment - 1) / inAlignment * inAlignment);
#endif
}

void RawFree(void* inBlock, bool inAligned) noexcept {
#if defined(_WIN32) && !defined(KIVMT_BENCH_COUNT_C_HEAP)
    if (inAligned) {
        _aligned_free(inBlock);
        return;
    }
#endif
    (void)inAligned;
    std::free(inBlock);
}

// operator new: counted, then the C allocator, with the new-handler loop the standard asks for.
void* New(std::size_t inBytes, std::size_t inAlignment) {
    ++tHeapAllocations;
    if (inBytes == 0) inBytes = 1;
    for (;;) {
        if (void* p = RawAllocate(inBytes, inAlignment)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* NewNoThrow(std::size_t inBytes, std::size_t inAlignment) noexcept {
    try {
        return New(inBytes, inAlignment);
    } catch (...) {
        return nullptr;
    }
}

std::size_t AlignmentOf(std::align_val_t inAlignment) { return static_cast<std::size_t>(inAlignment); }

}  // namespace

std::size_t kivmt::bench::ThreadHeapAllocationCount() noexcept { return tHeapAllocations; }

void* operator new(std::size_t inBytes) { return New(inBytes, 0); }
void* operator new[](std::size_t inBytes) { return New(inBytes, 0); }
void* operator new(std::size_t inBytes, const std::nothrow_t&) noexcept { return NewNoThrow(inBytes, 0); }
void* operator new[](std::size_t inBytes, const std::nothrow_t&) noexcept { return NewNoThrow(inBytes, 0); }
void* operator new(std::size_t inBytes, std::align_val_t inAlignment) { return New(inBytes, AlignmentOf(inAlignment)); }
void* operator new[](std::size_t inBytes, std::align_val_t inAlignment) { return New(inBytes, AlignmentOf(inAlignment)); }
void* operator new(std::size_t inBytes, std::align_val_t inAlignment, const std::nothrow_t&) noexcept {
    return NewNoThrow(inBytes, AlignmentOf(inAlignment));
}
void* operator new[](std::size_t inBytes, std::align_val_t inAlignment, const std::nothrow_t&) noexcept {
    return NewNoThrow(inBytes, AlignmentOf(inAlignment));
}

void operator delete(void* inBlock) noexcept { RawFree(inBlock, false); }
void operator delete[](void* inBlock) noexcept { RawFree(inBlock, false); }
void operator delete(void* inBlock, std::size_t) noexcept { RawFree(inBlock, false); }
void operator delete[](void* inBlock, std::size_t) noexcept { RawFree(inBlock, false); }
void operator delete(void* inBlock, const std::nothrow_t&) noexcept { RawFree(inBlock, false); }
void operator delete[](void* inBlock, const std::nothrow_t&) noexcept { RawFree(inBlock, false); }
void operator delete(void* inBlock, std::align_val_t) noexcept { RawFree(inBlock, true); }
void operator delete[](void* inBlock, std::align_val_t) noexcept { RawFree(inBlock, true); }
void operator delete(void* inBlock, std::size_t, std::align_val_t) noexcept { RawFree(inBlock, true); }
void operator delete[](void* inBlock, std::size_t, std::align_val_t) noexcept { RawFree(inBlock, true); }
void operator delete(void* inBlock, std::align_val_t, const std::nothrow_t&) noexcept { RawFree(inBlock, true); }
void operator delete[](void* inBlock, std::align_val_t, const std::nothrow_t&) noexcept { RawFree(inBlock, true); }

#ifdef KIVMT_BENCH_COUNT_C_HEAP
// The C allocator of the whole program (the benchmark library, FFmpeg and the standard library
// included): counted, then glibc's own. free needs no count but must pair with these.
extern "C" {
void* malloc(std::size_t inBytes) noexcept {
    ++tHeapAllocations;
    return __libc_malloc(inBytes);
}
void* calloc(std::size_t inCount, std::size_t inBytes) noexcept {
    ++tHeapAllocations;
    return __libc_calloc(inCount, inBytes);
}
void* realloc(void* inBlock, std::size_t inBytes) noexcept {
    ++tHeapAllocations;
    return __libc_realloc(inBlock, inBytes);
}
void* memalign(std::size_t inAlignment, std::size_t inBytes) noexcept {
    ++tHeapAllocations;
    return __libc_memalign(inAlignment, inBytes);
}
void* aligned_alloc(std::size_t inAlignment, std::size_t inBytes) noexcept {
    ++tHeapAllocations;
    return __libc_memalign(inAlignment, inBytes);
}
int posix_memalign(void** outBlock, std::size_t inAlignment, std::size_t inBytes) noexcept {
    if (inAlignment < sizeof(void*) || (inAlignment & (inAlignment - 1)) != 0) return EINVAL;
    ++tHeapAllocations;
    void* p = __libc_memalign(inAlignment, inBytes);
    if (p == nullptr) return ENOMEM;
    *outBlock = p;
    return 0;
}
void free(void* inBlock) noexcept { __libc_free(inBlock); }
}
#endif
