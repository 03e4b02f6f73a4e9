#pragma once

// A tracking run hands frames and matches between its threads many times a
// frame, each piece of work taking tens of microseconds: about what waking a
// sleeping thread takes. So a thread that waits for another looks for the
// hand-over a while before it sleeps.

#include <chrono>
#include <thread>

inline constexpr std::chrono::microseconds kTrackSpin{200};

// Until `ready` holds or the spin time is over; the caller then sleeps on
// its condition for what is left. The processor is told that this is a spin
// (where it can be), which a yield to the scheduler would cost more than.
template <typename Ready>
void SpinFor(const Ready& ready)
{
    const auto until = std::chrono::steady_clock::now() + kTrackSpin;
    while (!ready() && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }
}
