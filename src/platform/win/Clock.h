#pragma once

// The time the executor's delayed tasks and idle threads go by. The system's
// steady clock in the program; a test moves a manual one on by hand, so
// nothing it tests waits for real time to pass.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace win {

class Clock {
public:
    using Time = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual Time Now() const = 0;
    // Waits on `wake` (whose mutex `lock` holds) until it is notified or the
    // clock reaches `at`; may also return early.
    virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Time at) = 0;

    // The process's steady clock.
    static Clock& Steady();
};

// A clock that stands still until Advance moves it. It outlives whatever
// waits on it.
class ManualClock final : public Clock {
public:
    Time Now() const override;
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Time at) override;
    // Moves the time on and wakes whoever waits for a time.
    void Advance(std::chrono::milliseconds by);

private:
    struct Waiter {
        std::mutex* mutex;
        std::condition_variable* wake;
    };
    mutable std::mutex mutex_;
    Time now_{};
    std::vector<Waiter> waiters_;
    size_t waking_ = 0; // Advances waking the waiters they copied
    std::condition_variable woken_;
};

} // namespace win
