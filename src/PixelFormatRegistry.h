// The custom pixel-format registry: FourCC → properties for the formats a host registers, guarded by
// a non-recursive mutex. One instance lives in the process state. Internal to the library.
#pragma once

#include <kivmediatypes/PixelFormat.h>

#include <kivcore/Allocator.h>

#include <mutex>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace kivmediatypes::detail {

class PixelFormatRegistry {
public:
    PixelFormatRegistry() = default;
    PixelFormatRegistry(const PixelFormatRegistry&) = delete;
    PixelFormatRegistry& operator=(const PixelFormatRegistry&) = delete;

    // The stored properties, or kPixelFormatProperties_Invalid for a FourCC never registered.
    PixelFormatProperties Find(std::uint32_t inFourCC) const;
    // Inserts or replaces. An allocation failure leaves the map as it was; the lock is released either
    // way.
    void Store(std::uint32_t inFourCC, PixelFormatProperties inProperties);

private:
    using Entry = std::pair<const std::uint32_t, PixelFormatProperties>;
    using Map = std::map<std::uint32_t, PixelFormatProperties, std::less<>, kivcore::utility::STLAllocator<Entry>>;

    // Declared before the map, so that at unload the map goes first and then the mutex.
    mutable std::mutex mMutex;
    Map mEntries;
};

}  // namespace kivmediatypes::detail
