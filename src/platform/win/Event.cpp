#include "platform/win/Event.h"

#include "platform/win/EventWaiter.h"
#include "platform/win/Wait.h"

namespace win {

Event::Event(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) {}

Event::~Event() = default;

void Event::Set()
{
    std::lock_guard lock(EventWaiter::mutex());
    set_ = true;
    for (EventWaiter* w : waiters_)
        w->notify();
}

void Event::Reset()
{
    std::lock_guard lock(EventWaiter::mutex());
    set_ = false;
}

bool Event::IsSet() const
{
    std::lock_guard lock(EventWaiter::mutex());
    return set_;
}

bool Event::Wait(DWORD timeoutMs)
{
    Event* self = this;
    return WaitForMultipleObjects(std::span<Event* const>(&self, 1), false, timeoutMs) == WAIT_OBJECT_0;
}

} // namespace win
