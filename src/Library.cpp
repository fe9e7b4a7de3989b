// Process-wide state, Initialize/Terminate and the input-contract report.
#include <kivmediatypes/Library.h>

#include "Contract.h"
#include "ProcessState.h"

#include <kivcore/Debug.h>
#include <kivcore/Error.h>
#include <kivcore/Threads.h>

#include <csignal>

namespace kivmediatypes {
namespace detail {
namespace {

// Built when the library is loaded, before any export can be called; destroyed when it is unloaded.
ProcessState sProcessState;

}  // namespace

ProcessState& GetProcessState() noexcept { return sProcessState; }

void ReportInputContractViolation(const char* inCondition, const char* inFile, const char* inFunction, int inLine) {
    if (kivcore::debug::BreakAfterContractDialog(inCondition, inFile, inFunction, inLine) &&
        kivcore::debug::IsDebuggerAttached()) {
        std::raise(SIGTRAP);
    }
    const kivcore::config::ReplacementValue v0, v1, v2, v3;
    kivcore::config::ThrowError(0,
                                "$$$/kivcore/utility/Error/Contract/InputContractViolation="
                                "An input contract violation has occurred!",
                                105u, 25, true, v0, v1, v2, v3);
}

}  // namespace detail

void Initialize() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::Initialize");
    ++state.mStartupCount;
}

void Terminate() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::Terminate");
    --state.mStartupCount;
}

std::int32_t GetStartupCount() {
    detail::ProcessState& state = detail::GetProcessState();
    const kivcore::threads::RecursiveMutexLock lock(state.mModuleLock, "kivmediatypes::GetStartupCount");
    return state.mStartupCount;
}

}  // namespace kivmediatypes
