#include "platform/win/Clock.h"

#include <algorithm>

namespace win {

namespace {

class SteadyClock final : public Clock {
public:
    Time Now() const override { return std::chrono::steady_clock::now(); }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Time at) override
    {
        wake.wait_until(lock, at);
    }
};

} // namespace

Clock& Clock::Steady()
{
    // Never destroyed: a thread not ended before the exit may still ask it.
    static SteadyClock* const steady = new SteadyClock();
    return *steady;
}

Clock::Time ManualClock::Now() const
{
    const std::lock_guard lock(mutex_);
    return now_;
}

void ManualClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Time at)
{
    {
        const std::lock_guard mine(mutex_);
        if (now_ >= at)
            return;
        waiters_.push_back({lock.mutex(), &wake});
    }
    // Advance takes the waiter's mutex before it wakes it, so the time moved
    // on after the check above cannot go unheard.
    wake.wait(lock);
    const std::lock_guard mine(mutex_);
    const auto found = std::find_if(waiters_.begin(), waiters_.end(),
                                    [&](const Waiter& w) { return w.wake == &wake && w.mutex == lock.mutex(); });
    if (found != waiters_.end())
        waiters_.erase(found);
}

void ManualClock::Advance(std::chrono::milliseconds by)
{
    std::vector<Waiter> waiters;
    {
        const std::lock_guard lock(mutex_);
        now_ += by;
        waiters = waiters_;
    }
    for (const Waiter& waiter : waiters) {
        const std::lock_guard lock(*waiter.mutex);
        waiter.wake->notify_all();
    }
}

} // namespace win
