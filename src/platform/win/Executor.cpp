#include "platform/win/Executor.h"

#include <algorithm>
#include <utility>

namespace win {

namespace {

// The executor whose delayed task this thread runs: a delayed task armed
// from it is watched by this thread once the task is done.
thread_local const Executor* runningTimerOf = nullptr;

// Threads kept ready for work to come; let go under the executor's lock.
struct KeptThreads {
    bool released = false;
    Clock::Time releasedAt{}; // on the executor's clock
};

// What keeps this thread ready, when something does.
thread_local std::shared_ptr<KeptThreads> keptBy;

std::thread StartThread(std::function<void()> body) { return std::thread(std::move(body)); }

void JoinAll(std::vector<std::thread>& threads)
{
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
}

// The process's own, made at its first use; never destroyed: the mains end
// it before the application goes.
std::mutex sharedMutex;
Executor* shared = nullptr;

} // namespace

Executor& Executor::Shared()
{
    const std::lock_guard lock(sharedMutex);
    if (!shared)
        shared = new Executor();
    return *shared;
}

bool Executor::ShareOn(Clock& clock)
{
    const std::lock_guard lock(sharedMutex);
    if (shared)
        return false;
    shared = new Executor(clock);
    return true;
}

Executor::Executor(Clock& clock, std::chrono::milliseconds linger, ThreadStarter start)
    : clock_(clock), linger_(linger), start_(start ? std::move(start) : ThreadStarter(StartThread))
{
}

Executor::~Executor() { Shutdown(); }

std::error_code Executor::Start(Task first, std::vector<std::thread>& ended)
{
    // The ended threads go out of the list first: whatever the start does,
    // they are joined.
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (std::find(over_.begin(), over_.end(), it->get_id()) != over_.end()) {
            ended.push_back(std::move(*it));
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
    over_.clear();
    try {
        threads_.reserve(threads_.size() + 1);
        threads_.push_back(start_([this, first = std::move(first)]() mutable { Serve(std::move(first)); }));
    } catch (const std::system_error& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    return {};
}

std::error_code Executor::Run(Task task) { return Hand(std::move(task), false); }

std::error_code Executor::Hand(Task task, bool toKeep)
{
    std::vector<std::thread> ended;
    std::error_code error;
    {
        const std::lock_guard lock(mutex_);
        if (ending_)
            return std::make_error_code(std::errc::operation_canceled);
        // One waiting thread stays free for the delayed tasks. A thread to
        // be kept is one no other hold keeps.
        const size_t forTimers = Earliest() ? 1 : 0;
        if ((toKeep ? idleFree_ : idle_) > queue_.size() + forTimers) {
            queue_.push_back({std::move(task), toKeep});
            wake_.notify_all();
            return {};
        }
        error = Start(std::move(task), ended);
    }
    JoinAll(ended);
    return error;
}

void Executor::RunOrCall(Task task)
{
    auto shared = std::make_shared<Task>(std::move(task));
    if (Run([shared] { (*shared)(); }))
        (*shared)();
}

std::shared_ptr<void> Executor::KeepReady(size_t count, Task warm)
{
    struct Arrivals {
        std::mutex lock;
        std::condition_variable changed;
        size_t started = 0;
        size_t arrived = 0;
        bool allStarted = false;
    };
    auto kept = std::make_shared<KeptThreads>();
    auto arrivals = std::make_shared<Arrivals>();
    for (size_t i = 0; i < count; ++i) {
        {
            const std::lock_guard lock(arrivals->lock);
            ++arrivals->started;
        }
        const std::error_code error = Hand([kept, arrivals, warm]() mutable {
            warm();
            warm = nullptr; // what it holds goes before the wait
            std::unique_lock lock(arrivals->lock);
            ++arrivals->arrived;
            arrivals->changed.notify_all();
            // None waits for work before all have come: each is a thread of its own.
            arrivals->changed.wait(lock, [&] { return arrivals->allStarted && arrivals->arrived == arrivals->started; });
            keptBy = kept;
        }, true);
        if (error) {
            const std::lock_guard lock(arrivals->lock);
            --arrivals->started;
            break;
        }
    }
    {
        const std::lock_guard lock(arrivals->lock);
        arrivals->allStarted = true;
    }
    arrivals->changed.notify_all();
    return std::shared_ptr<void>(nullptr, [this, kept](void*) {
        {
            const std::lock_guard lock(mutex_);
            kept->released = true;
            kept->releasedAt = clock_.Now();
        }
        wake_.notify_all();
    });
}

void Executor::Shutdown()
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        for (const auto& timer : timers_)
            timer->due.reset();
        // Being joined, they still count as started for Settle, and those
        // ended already as over.
        threads.swap(threads_);
        joining_ += threads.size();
    }
    wake_.notify_all();
    ran_.notify_all();
    const size_t joined = threads.size();
    JoinAll(threads);
    {
        const std::lock_guard lock(mutex_);
        joining_ -= joined;
        // No thread starts once ending: every one over was joined here or
        // by a Shutdown beside this one.
        if (joining_ == 0)
            over_.clear();
    }
    ran_.notify_all();
}

size_t Executor::Threads() const
{
    const std::lock_guard lock(mutex_);
    return threads_.size();
}

void Executor::Settle()
{
    std::unique_lock lock(mutex_);
    ran_.wait(lock, [&] {
        const Clock::Time now = clock_.Now();
        const bool timersDone = std::none_of(timers_.begin(), timers_.end(), [&](const std::shared_ptr<Timer>& timer) {
            return timer->running || (timer->due && *timer->due <= now);
        });
        const bool lingersDone = idleEnds_.empty() || *idleEnds_.begin() > now;
        return timersDone && lingersDone && queue_.empty() && idle_ + over_.size() == threads_.size() + joining_;
    });
}

std::shared_ptr<Executor::Timer> Executor::Earliest() const
{
    std::shared_ptr<Timer> first;
    for (const auto& timer : timers_) {
        if (timer->due && !timer->running && (!first || *timer->due < *first->due))
            first = timer;
    }
    return first;
}

void Executor::Serve(Task first)
{
    const bool toWatch = !first;
    if (first)
        first();
    first = nullptr;
    std::unique_lock lock(mutex_);
    if (toWatch)
        --starting_;
    std::optional<Clock::Time> idleSince;
    for (;;) {
        // Kept ready, a thread takes the work to come, not another hold's
        // readying: each hold keeps threads of its own.
        const bool kept = keptBy && !keptBy->released;
        const auto next = std::find_if(queue_.begin(), queue_.end(),
                                       [&](const Queued& queued) { return !queued.toKeep || !kept || ending_; });
        if (next != queue_.end()) {
            Task task = std::move(next->task);
            queue_.erase(next);
            lock.unlock();
            task();
            task = nullptr; // what it holds goes without the lock
            lock.lock();
            idleSince.reset();
            continue;
        }
        const Clock::Time now = clock_.Now();
        const std::shared_ptr<Timer> timer = Earliest();
        if (timer && *timer->due <= now) {
            timer->due.reset();
            timer->running = true;
            timer->runner = std::this_thread::get_id();
            lock.unlock();
            runningTimerOf = this;
            timer->task();
            runningTimerOf = nullptr;
            lock.lock();
            timer->running = false;
            ran_.notify_all();
            idleSince.reset();
            continue;
        }
        if (ending_)
            break;
        // Kept ready, a thread waits without its linger ending; let go, its
        // linger starts then, or at the end of its work since.
        if (keptBy && !kept) {
            idleSince = idleSince ? keptBy->releasedAt : now;
            keptBy.reset();
        }
        if (!idleSince)
            idleSince = now;
        // The last thread waiting stays while a delayed task is armed.
        const bool watches = timer && idle_ == 0;
        const Clock::Time lingerEnd = kept ? Clock::Time::max() : *idleSince + linger_;
        if (!watches && now >= lingerEnd)
            break;
        const Clock::Time until = watches ? *timer->due : timer ? std::min(*timer->due, lingerEnd) : lingerEnd;
        const Clock::Time ends = watches ? Clock::Time::max() : lingerEnd;
        const auto waiting = idleEnds_.insert(ends);
        ++idle_;
        if (!kept)
            ++idleFree_;
        ran_.notify_all();
        clock_.WaitUntil(lock, wake_, until);
        --idle_;
        if (!kept)
            --idleFree_;
        idleEnds_.erase(waiting);
    }
    // Joined by the next start or by Shutdown.
    over_.push_back(std::this_thread::get_id());
    ran_.notify_all();
}

std::error_code Executor::Arm(const std::shared_ptr<Timer>& timer, std::chrono::milliseconds after)
{
    std::vector<std::thread> ended;
    std::error_code error;
    {
        const std::lock_guard lock(mutex_);
        if (ending_)
            return std::make_error_code(std::errc::operation_canceled);
        timer->due = clock_.Now() + after;
        // A delayed task arming it goes back to watch it once it is done.
        if (runningTimerOf != this && NoneFree()) {
            error = Start(nullptr, ended);
            if (!error)
                ++starting_;
        }
        if (error)
            timer->due.reset();
        wake_.notify_all();
    }
    JoinAll(ended);
    return error;
}

void Executor::Cancel(Timer& timer)
{
    {
        const std::lock_guard lock(mutex_);
        timer.due.reset();
    }
    // A thread that stayed to watch it may end now.
    wake_.notify_all();
    ran_.notify_all();
}

DelayedTask::DelayedTask(Executor& executor, Executor::Task task)
    : executor_(executor), timer_(std::make_shared<Executor::Timer>())
{
    timer_->task = std::move(task);
    const std::lock_guard lock(executor_.mutex_);
    executor_.timers_.push_back(timer_);
}

DelayedTask::~DelayedTask()
{
    {
        std::unique_lock lock(executor_.mutex_);
        timer_->due.reset();
        executor_.ran_.wait(lock, [&] {
            return !timer_->running || timer_->runner == std::this_thread::get_id();
        });
        std::erase(executor_.timers_, timer_);
    }
    executor_.ran_.notify_all();
}

std::error_code DelayedTask::Arm(std::chrono::milliseconds after) { return executor_.Arm(timer_, after); }

void DelayedTask::Cancel() { executor_.Cancel(*timer_); }

} // namespace win
