// The library's process-wide state, in one place so that its order of construction and destruction
// is explicit: members are built top to bottom when the library is loaded and destroyed bottom to top
// when it is unloaded. Internal to the library.
#pragma once

#include "PixelFormatRegistry.h"

#include <kivcore/Threads.h>

#include <cstdint>

namespace kivmediatypes::detail {

struct ProcessState {
    // Held only by Initialize and Terminate.
    kivcore::threads::RecursiveMutex mModuleLock;
    // Initialize calls minus Terminate calls.
    std::int32_t mStartupCount = 0;
    // Custom pixel formats a host registers; empty at load, destroyed before the module lock.
    PixelFormatRegistry mPixelFormatRegistry;
};

ProcessState& GetProcessState() noexcept;

}  // namespace kivmediatypes::detail
