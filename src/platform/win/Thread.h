#pragma once

// A thread running a function that returns an exit code, in the role of a
// Win32 thread handle: it can be waited on (also together with events through
// Finished()), and its exit code read once it has ended.

#include "platform/win/Event.h"
#include "platform/win/Types.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <functional>

namespace win {

inline constexpr DWORD STILL_ACTIVE = 259;

// The calling thread's system-wide id.
DWORD GetCurrentThreadId();

// The cores the calling thread may run on (its affinity); the machine's
// count where the affinity cannot be read.
int UsableCores();

class Thread {
public:
    Thread();
    // Joins a thread still running: a thread never outlives its owner.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts `body` (with the given stack size in bytes, 0 for the system's
    // default); false when a thread was already started and not joined, or the
    // system could not start one: StartError() then holds the errno value.
    bool Start(std::function<DWORD()> body, size_t stackSize = 0);
    int StartError() const { return startError_; }
    // True when the thread ended within the time-out; a thread not started
    // yet has not ended.
    bool Wait(DWORD timeoutMs);
    // Waits for the end and releases the thread; harmless when not started.
    void Join();

    bool IsStarted() const { return started_; }
    bool IsRunning() const;
    // STILL_ACTIVE while running (or never started), else the body's result.
    DWORD ExitCode() const;
    // The system-wide id of the running thread, 0 before it has started.
    DWORD Id() const { return id_.load(); }
    // A manual-reset event set when the body has returned.
    Event& Finished() { return finished_; }

private:
    static void* entry(void* arg);

    pthread_t thread_{};
    bool started_ = false;
    int startError_ = 0;
    std::function<DWORD()> body_;
    Event finished_{true};
    std::atomic<DWORD> exitCode_{STILL_ACTIVE};
    std::atomic<DWORD> id_{0};
};

} // namespace win
