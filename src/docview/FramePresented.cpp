#include "docview/FramePresented.h"

#include "platform/win/Wait.h"

#include <array>

FramePresented::Wake FramePresented::Wait(win::Event& quit, uint32_t timeoutMs)
{
    // The quit event first: a player asked to end does not take a report.
    const std::array<win::Event*, 2> events{&quit, &presented_};
    const win::DWORD woken = win::WaitForMultipleObjects(events, false, timeoutMs);
    if (woken == win::WAIT_OBJECT_0) {
        // Taken by the wait if auto-reset: left set for the player's own loop.
        quit.Set();
        return Wake::Quit;
    }
    return woken == win::WAIT_OBJECT_0 + 1 ? Wake::Presented : Wake::TimedOut;
}
