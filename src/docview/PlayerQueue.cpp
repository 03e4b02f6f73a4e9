#include "docview/PlayerQueue.h"

#include "platform/win/Wait.h"

#include <span>

void CWaitObjects::Add(win::Event* event)
{
    if (count_ == kCapacity)
        throw overflow{};
    events_[count_++] = event;
}

win::DWORD CWaitObjects::Wait(bool waitAll, win::DWORD timeoutMs)
{
    if (count_ == 0)
        return win::WAIT_FAILED;
    return win::WaitForMultipleObjects(std::span<win::Event* const>(events_.data(), count_), waitAll, timeoutMs);
}
