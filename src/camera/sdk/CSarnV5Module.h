#pragma once

// The program's count of live automation objects of its own: every camera SDK
// event sink holds one lock for its lifetime (SinkModuleLock), so shutdown
// can tell whether every sink was released. Creating a sink needs no
// registration. Lock and Unlock may be called from any thread; their results
// are constants, not the count.

#include <atomic>
#include <cstdint>

namespace camsdk {

class CSarnV5Module {
public:
    // Always 1.
    int32_t Lock();
    // Always 0.
    int32_t Unlock();
    int32_t LockCount() const { return count_.load(); }

private:
    std::atomic<int32_t> count_{0};
};

// The one module of the process.
CSarnV5Module& SarnModule();

// Held by an event sink from its construction to its destruction.
class SinkModuleLock {
public:
    SinkModuleLock() { SarnModule().Lock(); }
    ~SinkModuleLock() { SarnModule().Unlock(); }
    SinkModuleLock(const SinkModuleLock&) : SinkModuleLock() {}
    SinkModuleLock& operator=(const SinkModuleLock&) { return *this; }
};

} // namespace camsdk
