#pragma once

// The worker behind the bar's countdowns: after Start, every interval it
// counts one down and hands the count left to its post function, ending at
// 0, at Stop or at destruction. Nothing counts before Start, and a later
// Start does not revive a stopped worker. It counts on a thread of the
// executor from its first Start; the destructor wakes it and waits for it,
// so the post function is never called after it returns.

#include "platform/win/Executor.h"
#include "platform/win/ExecutorJob.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>

// The clock a countdown's ticks are measured on: the system's steady clock,
// or one a test moves on.
class CountdownClock {
public:
    virtual ~CountdownClock() = default;
    // Waits on changed, lock held, until stopped() holds or ms have passed;
    // true when stopped() holds.
    virtual bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, uint32_t ms,
                         const std::function<bool()>& stopped);
};

class CountdownThread {
public:
    using Post = std::function<void(int32_t left)>;

    // Without a clock the ticks are the system's.
    CountdownThread(int32_t count, uint32_t intervalMs, Post post, std::shared_ptr<CountdownClock> clock = nullptr,
                    win::Executor& executor = win::Executor::Shared());
    ~CountdownThread();
    CountdownThread(const CountdownThread&) = delete;
    CountdownThread& operator=(const CountdownThread&) = delete;

    // Sets the count back to the first one and lets it run; an error (and
    // nothing counts: it has ended) when no thread could count.
    [[nodiscard]] std::error_code Start();
    void Stop();

    int32_t Remaining() const { return remaining_.load(); }
    // The count it starts from.
    int32_t Initial() const { return initial_; }
    bool HasEnded() const;

private:
    void Run();

    const int32_t initial_;
    const uint32_t intervalMs_;
    const Post post_;
    const std::shared_ptr<CountdownClock> clock_;
    std::atomic<int32_t> remaining_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool started_ = false;
    bool stopped_ = false;
    bool ended_ = false;
    win::Executor& executor_;
    win::ExecutorJob job_; // last: waited for before what it reads goes
};
