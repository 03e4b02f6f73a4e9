#include "platform/app/FrameChangedSignal.h"

#include "platform/win/Event.h"
#include "platform/win/Wait.h"

#include <algorithm>
#include <array>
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
        for (win::Event* wake : wakeEvents_)
            wake->Set();
    }
    presentedChanged_.notify_all();
}

void FrameChangedSignal::Detach()
{
    {
        std::lock_guard lock(mutex_);
        detached_ = true;
        for (win::Event* wake : wakeEvents_)
            wake->Set();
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
                               [&] { return PresentedOrGone(number); });
    return presented_ >= number;
}

FrameChangedSignal::Wake FrameChangedSignal::WaitPresented(uint64_t number, win::Event& quit, win::Event* other,
                                                           uint32_t timeoutMs)
{
    // This wait's own event, registered before the first look, so a change
    // between the look and the wait still wakes it.
    win::Event changed(false);
    {
        std::lock_guard lock(mutex_);
        wakeEvents_.push_back(&changed);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Wake wake = Wake::TimedOut;
    for (;;) {
        if (quit.IsSet()) {
            wake = Wake::Quit;
            break;
        }
        if (presented_ >= number) {
            wake = Wake::Presented;
            break;
        }
        if (detached_) {
            wake = Wake::ViewGone;
            break;
        }
        uint32_t left = win::INFINITE;
        if (timeoutMs != win::INFINITE) {
            const auto now = std::chrono::steady_clock::now();
            left = now >= deadline ? 0
                                   : static_cast<uint32_t>(
                                         std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
        }
        std::array<win::Event*, 3> events{&quit, &changed, other};
        const size_t count = other ? 3 : 2;
        const win::DWORD woken =
            win::WaitForMultipleObjects(std::span<win::Event* const>(events.data(), count), false, left);
        if (woken == win::WAIT_OBJECT_0) {
            quit.Set(); // taken if auto-reset: left set for the caller
            wake = Wake::Quit;
            break;
        }
        if (woken == win::WAIT_OBJECT_0 + 2) {
            wake = Wake::Other;
            break;
        }
        if (woken != win::WAIT_OBJECT_0 + 1)
            break; // the limit passed
    }
    std::lock_guard lock(mutex_);
    wakeEvents_.erase(std::find(wakeEvents_.begin(), wakeEvents_.end(), &changed));
    return wake;
}

} // namespace ui
