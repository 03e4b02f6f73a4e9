#pragma once

// A Win32-style event: manual reset (stays set until Reset) or auto reset
// (one waiter takes it and it resets). Waits on several events at once go
// through WaitForMultipleObjects in Wait.h.

#include "platform/win/Types.h"

#include <vector>

namespace win {

class EventWaiter;

// An event must outlive every wait on it.
class Event {
public:
    explicit Event(bool manualReset, bool initiallySet = false);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    // True when the event was (or became) set within timeoutMs (INFINITE
    // waits without limit); an auto-reset event is reset by a successful wait.
    bool Wait(DWORD timeoutMs);
    // Whether the event is set right now, without taking it.
    bool IsSet() const;

private:
    friend class EventWaiter;
    const bool manualReset_;
    bool set_;
    std::vector<EventWaiter*> waiters_;
};

} // namespace win
