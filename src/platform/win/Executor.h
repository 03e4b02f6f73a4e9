#pragma once

// The program's background threads, in one pool: work handed to it runs on
// a thread that waits for work, or on a new one when none waits; a thread
// without work ends once it waited the linger for more. What a thread builds
// up for itself then serves the next work as well (the text engine keeps
// its fonts and glyphs per thread, and loading them again on every new
// thread takes a lock all threads share). It also runs delayed tasks (a
// cache given back after a while, a held step let go), on its clock, which
// a test replaces with a manual one.
//
// The process's own executor ends in one place, before the application
// goes: every main calls Shared().Shutdown() (a thread's fonts go with it,
// and a thread must not outlive the program).

#include "platform/win/Clock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace win {

class Executor {
public:
    using Task = std::function<void()>;
    // Starts a thread running `body`; throws std::system_error when it cannot.
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    static constexpr std::chrono::milliseconds kLinger{10000};

    // The process's own; never destroyed, ended by Shutdown.
    static Executor& Shared();
    // Makes the process's own on `clock` (a test program's child run on a
    // manual clock), which then outlives it; false when it was made already.
    static bool ShareOn(Clock& clock);

    explicit Executor(Clock& clock = Clock::Steady(), std::chrono::milliseconds linger = kLinger,
                      ThreadStarter start = {});
    // Shuts down as Shutdown does.
    ~Executor();
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // Runs `task` on a waiting thread, or on a new one; an error (and the
    // task never runs) when no thread could be started or the executor was
    // shut down.
    [[nodiscard]] std::error_code Run(Task task);
    // Work the caller need not wait for (giving memory back, closing a file):
    // on a thread of the pool, or on the caller's when none can be started.
    void RunOrCall(Task task);
    // Readies up to `count` threads for work to come, each a thread of its
    // own: each runs `warm` (what a thread builds up for itself: the fonts
    // of a run's texts, a frame's memory), then waits for work, its linger
    // not ending while the hold returned lasts; once the hold goes, each
    // lingers as after any work. Fewer when some cannot be started. The
    // hold goes before the executor.
    [[nodiscard]] std::shared_ptr<void> KeepReady(size_t count, Task warm);
    // Delayed tasks are cancelled, the waiting threads end now and those at
    // work once their work is done; returns once every thread has ended.
    // Work and delayed tasks asked for later are refused. Not from a thread
    // of this executor.
    void Shutdown();

    Clock& GetClock() const { return clock_; }
    // Threads started and not yet joined (for tests).
    size_t Threads() const;
    // Returns once the work handed over has run, every delayed task due by
    // the clock's time has run, every thread waits or has ended, and none
    // waits past its linger (for tests on a manual clock).
    void Settle();

private:
    friend class DelayedTask;
    struct Timer {
        Task task;
        std::optional<Clock::Time> due;
        bool running = false;
        std::thread::id runner;
    };

    struct Queued {
        Task task;
        bool toKeep; // a hold's readying, for a thread no hold keeps
    };

    std::error_code Hand(Task task, bool toKeep);
    // A thread's life: its first task, then whatever comes while it waits.
    void Serve(Task first);
    // The armed timer due first; null for none. Under the lock.
    std::shared_ptr<Timer> Earliest() const;
    // Starts a thread for `first`; the ended threads are moved to `ended`
    // to be joined without the lock. Under the lock.
    std::error_code Start(Task first, std::vector<std::thread>& ended);
    // Whether the threads waiting now or about to, less those the queued
    // work takes, leave none to wait for the delayed tasks. Under the lock.
    bool NoneFree() const { return idle_ + starting_ <= queue_.size(); }
    std::error_code Arm(const std::shared_ptr<Timer>& timer, std::chrono::milliseconds after);
    void Cancel(Timer& timer);

    Clock& clock_;
    const std::chrono::milliseconds linger_;
    const ThreadStarter start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ran_;
    std::deque<Queued> queue_;
    std::vector<std::shared_ptr<Timer>> timers_;
    size_t idle_ = 0;
    size_t idleFree_ = 0; // of them, those no hold keeps
    size_t starting_ = 0; // threads started to wait for the delayed tasks, not yet there
    // When each waiting thread's linger ends; the end of time for one that
    // stays for the delayed tasks.
    std::multiset<Clock::Time> idleEnds_;
    bool ending_ = false;
    // Every thread started and not yet joined, and those whose life is over.
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> over_;
    size_t joining_ = 0; // threads a Shutdown joins

};

// A task the executor runs once its time comes: armed for a time from now,
// armed again (the time moves), or cancelled. It runs on a thread of the
// executor, never on the caller's.
class DelayedTask {
public:
    DelayedTask(Executor& executor, Executor::Task task);
    // Cancels, and waits for a run under way unless it is the caller's own.
    ~DelayedTask();
    DelayedTask(const DelayedTask&) = delete;
    DelayedTask& operator=(const DelayedTask&) = delete;

    // The task runs `after` from now on the executor's clock, unless armed
    // again or cancelled before; an error when no thread can wait for it.
    [[nodiscard]] std::error_code Arm(std::chrono::milliseconds after);
    // Not run unless armed again; a run under way goes on.
    void Cancel();

private:
    Executor& executor_;
    const std::shared_ptr<Executor::Timer> timer_;
};

} // namespace win
