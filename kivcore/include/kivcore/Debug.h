// kivcore::debug: the contract dialog a host shows when a caller breaks an input contract.
//
//   auto previous = kivcore::debug::SetContractDialogHandler(
//       [](const char* cond, const char* file, const char* function, int line) { log(...); return false; });
#pragma once

#include <kivcore/Export.h>

#include <functional>

namespace kivcore::debug {

// Receives the condition text, the source file, the qualified function name and the line; answers
// whether to break into the debugger.
using ContractDialogHandler = std::function<bool(const char*, const char*, const char*, int)>;

// Installs inHandler (empty for none) and returns the previous one. Thread-safe.
KIVCORE_API ContractDialogHandler SetContractDialogHandler(ContractDialogHandler inHandler);

// Shows the contract dialog through the installed handler; false when there is none.
KIVCORE_API bool BreakAfterContractDialog(const char* inCondition, const char* inFile,
                                          const char* inFunction, int inLine);

// True when a debugger is attached to the process.
KIVCORE_API bool IsDebuggerAttached();

}  // namespace kivcore::debug
