#include "camera/bar/CFanPauseTh.h"

#include <chrono>

CFanPauseTh::CFanPauseTh(int32_t id, int32_t count, uint32_t message, std::shared_ptr<ui::MessageTarget> target,
                         uint32_t intervalMs)
    : id_(id), initial_(count), message_(message), intervalMs_(intervalMs), target_(std::move(target)),
      remaining_(count), thread_([this] { Run(); })
{
}

CFanPauseTh::~CFanPauseTh()
{
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CFanPauseTh::Start()
{
    {
        std::lock_guard guard(lock_);
        remaining_ = initial_;
        started_ = true;
    }
    changed_.notify_all();
}

void CFanPauseTh::Stop()
{
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
}

bool CFanPauseTh::HasEnded() const
{
    std::lock_guard guard(lock_);
    return ended_;
}

void CFanPauseTh::Run()
{
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return started_ || stopped_; });
    while (!stopped_) {
        if (changed_.wait_for(guard, std::chrono::milliseconds(intervalMs_), [this] { return stopped_; }))
            break;
        const int32_t left = --remaining_;
        guard.unlock();
        if (target_)
            target_->PostMessage(message_, static_cast<uintptr_t>(id_), left);
        guard.lock();
        if (left <= 0)
            break;
    }
    ended_ = true;
}
