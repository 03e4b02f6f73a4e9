#pragma once

// The view's report back to the player that the frame it was handed is on
// screen. The player paces on it: after posting a frame it waits for the
// report, its quit event or a time limit, whichever comes first, so a slow
// or closed window never holds the player (or its owner's stop) for longer
// than the limit.

#include "platform/win/Event.h"

#include <cstdint>

class FramePresented {
public:
    enum class Wake { Presented, Quit, TimedOut };

    // User-interface thread: the frame is painted (or will never be).
    void Report() { presented_.Set(); }

    // Player thread: waits for a report (taking it), the quit event (left
    // set) or the time-out.
    Wake Wait(win::Event& quit, uint32_t timeoutMs);

private:
    win::Event presented_{false};
};
