// kivcore::threads::RecursiveMutex: recursive exclusion with a caller name for diagnostics.
//
//   static kivcore::threads::RecursiveMutex sLock;
//   sLock.Lock("app::Function"); ... sLock.Unlock();
#pragma once

#include <mutex>

namespace kivcore::threads {

class RecursiveMutex {
public:
    RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    // inName names the caller (a qualified function name); it is informational only.
    void Lock(const char* inName) { (void)inName; mMutex.lock(); }
    void Unlock() { mMutex.unlock(); }

private:
    std::recursive_mutex mMutex;
};

// Holds a RecursiveMutex for a scope.
class RecursiveMutexLock {
public:
    RecursiveMutexLock(RecursiveMutex& inMutex, const char* inName) : mMutex(inMutex) { mMutex.Lock(inName); }
    ~RecursiveMutexLock() { mMutex.Unlock(); }
    RecursiveMutexLock(const RecursiveMutexLock&) = delete;
    RecursiveMutexLock& operator=(const RecursiveMutexLock&) = delete;

private:
    RecursiveMutex& mMutex;
};

}  // namespace kivcore::threads
