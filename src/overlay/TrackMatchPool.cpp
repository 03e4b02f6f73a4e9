#include "overlay/TrackMatchPool.h"

#include "overlay/SpinWait.h"

#include <algorithm>

TrackMatchPool::TrackMatchPool(int helpers)
{
    // The run's worker and its frame reader keep two processors busy.
    const int spare = static_cast<int>(std::thread::hardware_concurrency()) - 2;
    for (int i = 0; i < std::min(helpers, spare); ++i)
        threads_.emplace_back([this] { Serve(); });
}

TrackMatchPool::~TrackMatchPool()
{
    {
        std::lock_guard lock(lock_);
        quit_.store(true);
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void TrackMatchPool::Run(std::vector<Task>& tasks, const QImage& frame)
{
    if (tasks.empty())
        return;
    std::unique_lock lock(lock_);
    tasks_ = &tasks;
    frame_ = &frame;
    next_ = 0;
    finished_.store(0);
    generation_.fetch_add(1);
    lock.unlock();
    if (!threads_.empty() && tasks.size() > 1)
        wake_.notify_all();
    lock.lock();
    Work(lock);
    const size_t count = tasks.size();
    lock.unlock();
    SpinFor([&] { return finished_.load() == count; });
    lock.lock();
    done_.wait(lock, [&] { return finished_.load() == count; });
    tasks_ = nullptr;
    frame_ = nullptr;
}

void TrackMatchPool::Work(std::unique_lock<std::mutex>& lock)
{
    while (tasks_ && next_ < tasks_->size()) {
        Task& task = (*tasks_)[next_++];
        const QImage& frame = *frame_;
        lock.unlock();
        task.result = track::match(*task.templ, frame, task.search);
        lock.lock();
        if (finished_.fetch_add(1) + 1 == tasks_->size())
            done_.notify_all();
    }
}

void TrackMatchPool::Serve()
{
    uint64_t seen = 0;
    for (;;) {
        const auto ready = [&] { return quit_.load() || generation_.load() != seen; };
        SpinFor(ready);
        std::unique_lock lock(lock_);
        wake_.wait(lock, ready);
        if (quit_.load())
            return;
        seen = generation_.load();
        Work(lock);
    }
}
