#include "camera/bar/CountdownThread.h"

#include <chrono>

bool CountdownClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, uint32_t ms,
                             const std::function<bool()>& stopped)
{
    return changed.wait_for(lock, std::chrono::milliseconds(ms), stopped);
}

CountdownThread::CountdownThread(int32_t count, uint32_t intervalMs, Post post, std::shared_ptr<CountdownClock> clock,
                                 win::Executor& executor)
    : initial_(count)
    , intervalMs_(intervalMs)
    , post_(std::move(post))
    , clock_(clock ? std::move(clock) : std::make_shared<CountdownClock>())
    , remaining_(count)
    , executor_(executor)
{
}

CountdownThread::~CountdownThread()
{
    Stop();
    job_.Wait();
}

std::error_code CountdownThread::Start()
{
    bool first = false;
    {
        std::lock_guard guard(lock_);
        remaining_ = initial_;
        first = !started_ && !stopped_;
        started_ = true;
    }
    changed_.notify_all();
    if (!first)
        return {};
    const std::error_code error = job_.Start([this] { Run(); }, executor_);
    if (error) {
        std::lock_guard guard(lock_);
        ended_ = true;
    }
    return error;
}

void CountdownThread::Stop()
{
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
        // Never started, it will not count.
        if (!started_)
            ended_ = true;
    }
    changed_.notify_all();
}

bool CountdownThread::HasEnded() const
{
    std::lock_guard guard(lock_);
    return ended_;
}

void CountdownThread::Run()
{
    std::unique_lock guard(lock_);
    while (!stopped_) {
        if (clock_->WaitFor(guard, changed_, intervalMs_, [this] { return stopped_; }))
            break;
        const int32_t left = --remaining_;
        guard.unlock();
        if (post_)
            post_(left);
        guard.lock();
        if (left <= 0)
            break;
    }
    ended_ = true;
}
