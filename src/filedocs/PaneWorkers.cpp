#include "filedocs/PaneWorkers.h"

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
        done_.notify_all();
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
    wake_.notify_all();
    lock.lock();
    Drain(lock);
    done_.wait(lock, [this] { return running_ == 0; });
    batch_ = nullptr;
}
