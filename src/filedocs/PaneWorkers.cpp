#include "filedocs/PaneWorkers.h"

#include <algorithm>

PaneWorkers::PaneWorkers(size_t threads)
{
    threads_.reserve(threads);
    for (size_t n = 0; n < threads; ++n)
        threads_.emplace_back([this] { Work(); });
}

PaneWorkers::~PaneWorkers()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void PaneWorkers::Drain(std::unique_lock<std::mutex>& lock)
{
    while (batch_ && next_ < batch_->size()) {
        const std::function<void()>& task = (*batch_)[next_++];
        ++running_;
        lock.unlock();
        task();
        lock.lock();
        --running_;
    }
}

void PaneWorkers::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || (batch_ && next_ < batch_->size()); });
        if (quit_)
            return;
        Drain(lock);
        // Only the caller waits, and only for the last task to end.
        if (running_ == 0)
            done_.notify_one();
    }
}

void PaneWorkers::RunAll(const std::vector<std::function<void()>>& tasks)
{
    if (tasks.empty())
        return;
    std::lock_guard batchLock(batchLock_);
    std::unique_lock lock(mutex_);
    batch_ = &tasks;
    next_ = 0;
    lock.unlock();
    // The caller takes a task too: a worker more than the tasks left for
    // them would wake only to sleep again.
    const size_t helpers = std::min(threads_.size(), tasks.size() - 1);
    if (helpers == threads_.size()) {
        wake_.notify_all();
    } else {
        for (size_t n = 0; n < helpers; ++n)
            wake_.notify_one();
    }
    lock.lock();
    Drain(lock);
    done_.wait(lock, [this] { return running_ == 0; });
    batch_ = nullptr;
}
