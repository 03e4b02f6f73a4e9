#include "platform/win/Wait.h"

#include "platform/win/Event.h"
#include "platform/win/EventWaiter.h"

#include <algorithm>
#include <chrono>

namespace win {

std::mutex& EventWaiter::mutex()
{
    static std::mutex m;
    return m;
}

EventWaiter::EventWaiter(std::span<Event* const> events) : events_(events)
{
    for (Event* e : events_)
        e->waiters_.push_back(this);
}

EventWaiter::~EventWaiter()
{
    for (Event* e : events_) {
        auto& list = e->waiters_;
        const auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end())
            list.erase(it);
    }
}

int EventWaiter::tryTake(bool waitAll)
{
    if (waitAll) {
        const bool all = std::all_of(events_.begin(), events_.end(), [](const Event* e) { return e->set_; });
        if (!all)
            return -1;
        for (Event* e : events_)
            if (!e->manualReset_)
                e->set_ = false;
        return 0;
    }
    for (size_t i = 0; i < events_.size(); ++i) {
        Event* e = events_[i];
        if (e->set_) {
            if (!e->manualReset_)
                e->set_ = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

DWORD WaitForMultipleObjects(std::span<Event* const> events, bool waitAll, DWORD timeoutMs)
{
    if (events.empty() || std::find(events.begin(), events.end(), nullptr) != events.end())
        return WAIT_FAILED;

    std::unique_lock lock(EventWaiter::mutex());
    EventWaiter waiter(events);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int taken = waiter.tryTake(waitAll);
        if (taken >= 0)
            return WAIT_OBJECT_0 + static_cast<DWORD>(taken);
        if (timeoutMs == 0)
            return WAIT_TIMEOUT;
        if (timeoutMs == INFINITE)
            waiter.cv().wait(lock);
        else if (waiter.cv().wait_until(lock, deadline) == std::cv_status::timeout) {
            const int last = waiter.tryTake(waitAll);
            return last >= 0 ? WAIT_OBJECT_0 + static_cast<DWORD>(last) : WAIT_TIMEOUT;
        }
    }
}

DWORD WaitForMultipleObjects(DWORD count, Event* const* events, BOOL waitAll, DWORD timeoutMs)
{
    if (events == nullptr)
        return WAIT_FAILED;
    return WaitForMultipleObjects(std::span<Event* const>(events, count), waitAll != FALSE, timeoutMs);
}

DWORD WaitForSingleObject(Event& event, DWORD timeoutMs)
{
    return event.Wait(timeoutMs) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

} // namespace win
