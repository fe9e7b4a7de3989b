// Contract dialog hook and debugger detection.
#include <kivcore/Debug.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace kivcore::debug {
namespace {

// Built on first use, so a call made during another file's static initialization still finds a
// live mutex.
std::mutex& HandlerMutex() {
    static std::mutex sMutex;
    return sMutex;
}

ContractDialogHandler& Handler() {
    static ContractDialogHandler sHandler;
    return sHandler;
}

}  // namespace

// Returns the handler it replaces, so a caller can put it back later.
ContractDialogHandler SetContractDialogHandler(ContractDialogHandler inHandler) {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    ContractDialogHandler previous = std::move(Handler());
    Handler() = std::move(inHandler);
    return previous;
}

bool BreakAfterContractDialog(const char* inCondition, const char* inFile, const char* inFunction, int inLine) {
    // The handler is copied under the lock but called after its release: it may then call
    // SetContractDialogHandler without deadlocking on this non-recursive mutex. A replaced handler
    // can therefore still be running after the swap.
    ContractDialogHandler handler;
    {
        std::lock_guard<std::mutex> lock(HandlerMutex());
        handler = Handler();
    }
    return handler ? handler(inCondition, inFile, inFunction, inLine) : false;
}

bool IsDebuggerAttached() {
#if defined(__linux__)
    // A traced process has a non-zero TracerPid in /proc/self/status.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return false;
    char line[256];
    bool attached = false;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            const char* p = line + 10;
            while (*p == ' ' || *p == '\t') ++p;
            // The first digit decides, since the kernel prints no leading zeros: "0" gives false,
            // "4121" gives true.
            attached = *p != '0' && *p != '\n' && *p != '\0';
            break;
        }
    }
    std::fclose(status);
    return attached;
#else
    return false;
#endif
}

}  // namespace kivcore::debug
