// Library lifecycle: Initialize and Terminate bracket a host's use of the library.
//
//   kivmediatypes::Initialize();
//   ... every other export works the same before, during and after ...
//   kivmediatypes::Terminate();
//
// All process-wide state (the module lock, the start-up count, the custom pixel-format registry)
// exists from load to unload; every constant is constexpr data, valid before any code runs. The two
// calls only count, under the module lock, and may be made any number of times from any thread.
#pragma once

#include <kivmediatypes/Export.h>

#include <cstdint>

namespace kivmediatypes {

KIVMT_API void Initialize();
KIVMT_API void Terminate();

// The start-up count (Initialize calls minus Terminate calls); for diagnostics only, nothing in the
// library depends on it.
KIVMT_API std::int32_t GetStartupCount();

}  // namespace kivmediatypes
