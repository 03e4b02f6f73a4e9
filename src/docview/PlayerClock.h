#pragma once

// The player's time: a steady millisecond clock, and the wait whose time-out
// is the player's frame clock. Tests put in a clock whose time moves only
// when the document or the wait says so, which makes pacing exact.

#include "docview/PlayerQueue.h"

#include <cstdint>

class PlayerClock {
public:
    virtual ~PlayerClock() = default;
    virtual uint32_t Now() = 0;
    // Waits for any of the events for at most timeoutMs (INFINITE: no limit);
    // the result of CWaitObjects::Wait.
    virtual win::DWORD Wait(CWaitObjects& objects, win::DWORD timeoutMs) { return objects.Wait(false, timeoutMs); }
};

class SteadyPlayerClock : public PlayerClock {
public:
    uint32_t Now() override;
};
