// Process-wide state, Initialize/Terminate and the input-contract report.
#include <kivmediatypes/Library.h>

#include "Contract.h"
#include "ProcessState.h"

#include <kivcore/Debug.h>
#include <kivcore/Error.h>
#include <kivcore/Threads.h>

#include <cstdint>
#if defined(_WIN32)
#  include <intrin.h>
#else
#  include <csignal>
#endif

namespace kivmediatypes {
namespace detail {
namespace {

// Built when the library is loaded, before any export can be called; destroyed when it is unloaded.
ProcessState sProcessState;

// Stops in the attached debugger: a breakpoint trap where the platform has signals, the compiler's
// breakpoint instruction on Windows.
void BreakIntoDebugger() {
#if defined(_WIN32)
    __debugbreak();
#else
    std::raise(SIGTRAP);
#endif
}

}  // namespace

ProcessState& GetProcessState() noexcept { return sProcessState; }

void ReportInputContractViolation(const char* inCondition, const char* inFile, const char* inFunction, int inLine) {
    if (kivcore::debug::BreakAfterContractDialog(inCondition, inFile, inFunction, inLine) &&
        kivcore::debug::IsDebuggerAttached()) {
        BreakIntoDebugger();
    }
    const kivcore::config::ReplacementValue v0, v1, v2, v3;
    kivcore::config::ThrowError(0,
                                "$$$/kivcore/utility/Error/Contract/InputContractViolation="
                                "An input contract violation has occurred!",
                                105u, 25, true, v0, v1, v2, v3);
}

}  // namespace detail

namespace {

// The count wraps like the tick arithmetic (two's complement) instead of overflowing: a host that
// initializes more than 2^31 times without terminating sees a wrapped count, never undefined behaviour.
constexpr std::int32_t StepCount(std::int32_t inCount, std::uint32_t inStep) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(inCount) + inStep);
}
static_assert(StepCount(2147483647, 1u) == -2147483647 - 1 && StepCount(0, ~0u) == -1 && StepCount(-1, 1u) == 0);

}  // namespace

void Initialize() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::Initialize");
    state.mStartupCount = StepCount(state.mStartupCount, 1u);
}

void Terminate() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::Terminate");
    state.mStartupCount = StepCount(state.mStartupCount, ~0u);
}

std::int32_t GetStartupCount() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::GetStartupCount");
    return state.mStartupCount;
}

}  // namespace kivmediatypes
