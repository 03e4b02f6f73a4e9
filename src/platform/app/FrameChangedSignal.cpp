#include "platform/app/FrameChangedSignal.h"

#include <chrono>

namespace ui {

FrameChangedSignal::FrameChangedSignal(std::shared_ptr<MessageTarget> view, uint32_t msg)
    : view_(std::move(view)), msg_(msg)
{
}

uint64_t FrameChangedSignal::Notify()
{
    if (detached_)
        return 0;
    // Numbered before the post is decided, so a view taking the waiting
    // change meanwhile either sees this number or leaves a new post to come.
    const uint64_t number = ++requested_;
    if (!pending_.exchange(true) && !view_->PostMessage(msg_)) {
        pending_ = false;
        return 0;
    }
    return number;
}

uint64_t FrameChangedSignal::Take()
{
    pending_ = false;
    return requested_;
}

void FrameChangedSignal::MarkPresented(uint64_t number)
{
    {
        std::lock_guard lock(mutex_); // the only writer's lock: never goes back
        if (number > presented_)
            presented_ = number;
    }
    presentedChanged_.notify_all();
}

void FrameChangedSignal::Detach()
{
    {
        std::lock_guard lock(mutex_);
        detached_ = true;
    }
    presentedChanged_.notify_all();
}

uint64_t FrameChangedSignal::Presented() const
{
    return presented_;
}

bool FrameChangedSignal::WaitPresented(uint64_t number, uint32_t timeoutMs)
{
    std::unique_lock lock(mutex_);
    presentedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return presented_ >= number || detached_; });
    return presented_ >= number;
}

} // namespace ui
