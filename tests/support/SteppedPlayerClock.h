#pragma once

// The player's clock as the test moves it: a wait for the next frame lasts
// until the test has advanced the time past it (or the player is told
// something meanwhile), so a player steps only when its test lets it,
// however slow or fast the machine.

#include "docview/PlayerClock.h"
#include "platform/win/Wait.h"

#include <atomic>
#include <cstdint>

namespace testing_support {

class SteppedPlayerClock : public PlayerClock {
public:
    uint32_t Now() override { return now_; }
    win::DWORD Wait(CWaitObjects& objects, win::DWORD timeoutMs) override
    {
        if (timeoutMs == 0 || timeoutMs == win::INFINITE)
            return objects.Wait(false, timeoutMs);
        const uint32_t until = now_ + timeoutMs;
        waiting_ = true;
        for (;;) {
            const win::DWORD polled = objects.Wait(false, 2);
            if (polled != win::WAIT_TIMEOUT || static_cast<int32_t>(now_ - until) >= 0) {
                waiting_ = false;
                return polled;
            }
        }
    }
    void Advance(uint32_t ms) { now_ += ms; }
    // True while the player waits for the time to pass: between its steps.
    bool Waiting() const { return waiting_; }

private:
    std::atomic<uint32_t> now_{10000};
    std::atomic<bool> waiting_{false};
};

} // namespace testing_support
