#include "outside/camsim/SimEventThread.h"

namespace camsim {

SimEventThread::SimEventThread() : thread_([this] { Run(); }) {}

SimEventThread::~SimEventThread()
{
    Stop();
}

void SimEventThread::Queue(std::function<void()> event)
{
    {
        std::lock_guard lock(lock_);
        queue_.push_back(std::move(event));
    }
    changed_.notify_all();
}

void SimEventThread::Drain()
{
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SimEventThread::Stop()
{
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void SimEventThread::Run()
{
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        std::function<void()> event = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        event();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace camsim
