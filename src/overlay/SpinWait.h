#pragma once

// A tracking run hands frames and matches between its threads many times a
// frame, each piece of work taking tens of microseconds: about what waking a
// sleeping thread takes. So a thread that waits for another looks for the
// hand-over a while before it sleeps.

#include <chrono>
#include <thread>

inline constexpr std::chrono::microseconds kTrackSpin{200};

// Until `ready` holds or the spin time is over; the caller then sleeps on
// its condition for what is left.
template <typename Ready>
void SpinFor(const Ready& ready)
{
    const auto until = std::chrono::steady_clock::now() + kTrackSpin;
    while (!ready() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}
