// kivcore::utility::SmallBlockAllocator and STLAllocator: the allocator behind every container and
// string that crosses the host/library boundary.
//
//   kivcore::utility::SmallBlockAllocator::vector<double> row(6, 0.0);
//
// Small blocks (up to kMaxSmallBlock bytes) are kept by size class in per-thread free lists, so the
// short strings and vectors that value-type code returns are recycled without a trip through the heap;
// larger blocks come from operator new. Allocate never returns null: it throws std::bad_alloc.
#pragma once

#include <kivcore/Export.h>

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace kivcore::utility {

template <typename T>
class STLAllocator;

class KIVCORE_API SmallBlockAllocator {
public:
    static constexpr std::size_t kMaxSmallBlock = 256;

    // A block of at least inBytes bytes, aligned for any fundamental type. Throws std::bad_alloc.
    static void* Allocate(std::size_t inBytes);
    // Returns a block; inBytes must be the count it was allocated with.
    static void Dispose(void* inBlock, std::size_t inBytes) noexcept;

    template <typename T>
    using vector = std::vector<T, STLAllocator<T>>;

    // Test support: the inCount-th allocation made from now on by the calling thread throws
    // std::bad_alloc (1 = the next one); 0 switches the countdown off. Other threads are unaffected.
    static void SetFailureCountdown(std::size_t inCount) noexcept;
    // Allocations made by the calling thread since the process started (test and benchmark support).
    static std::size_t ThreadAllocationCount() noexcept;
    // True when small blocks are pooled (false in sanitizer builds, so every block is checked).
    static bool IsPooling() noexcept;
};

template <typename T>
class STLAllocator {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;

    constexpr STLAllocator() noexcept = default;
    template <typename U>
    constexpr STLAllocator(const STLAllocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t inCount) {
        if (inCount > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(SmallBlockAllocator::Allocate(inCount * sizeof(T)));
    }
    void deallocate(T* inBlock, std::size_t inCount) noexcept {
        SmallBlockAllocator::Dispose(inBlock, inCount * sizeof(T));
    }

    template <typename U>
    friend constexpr bool operator==(const STLAllocator&, const STLAllocator<U>&) noexcept { return true; }
};

}  // namespace kivcore::utility
