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
    // The waiter goes from the list only once no Advance is waking it: one
    // that copied the list may still take its mutex, which goes with its
    // owner once this returns. The caller's lock is let go meanwhile, as a
    // wait lets it go, for Advance to take it.
    lock.unlock();
    {
        std::unique_lock mine(mutex_);
        woken_.wait(mine, [&] { return waking_ == 0; });
        const auto found = std::find_if(waiters_.begin(), waiters_.end(),
                                        [&](const Waiter& w) { return w.wake == &wake && w.mutex == lock.mutex(); });
        if (found != waiters_.end())
            waiters_.erase(found);
    }
    lock.lock();
}

void ManualClock::Advance(std::chrono::milliseconds by)
{
    std::vector<Waiter> waiters;
    {
        const std::lock_guard lock(mutex_);
        now_ += by;
        waiters = waiters_;
        ++waking_;
    }
    // Each waiter's mutex without the clock's: a waiter takes the clock's
    // under its own.
    for (const Waiter& waiter : waiters) {
        const std::lock_guard lock(*waiter.mutex);
        waiter.wake->notify_all();
    }
    {
        const std::lock_guard lock(mutex_);
        --waking_;
    }
    woken_.notify_all();
}

} // namespace win
