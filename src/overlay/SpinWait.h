#pragma once

// A tracking run hands frames and matches between its threads many times a
// frame, each piece of work taking tens of microseconds: about what waking a
// sleeping thread takes. So a thread that waits for another looks for the
// hand-over a while before it sleeps.

#include <chrono>
#include <thread>

inline constexpr std::chrono::microseconds kTrackSpin{200};
// The first part of the spin stays on the processor; after it, a thread the
// spinner waits for may be waiting for this very processor, so it yields.
inline constexpr std::chrono::microseconds kTrackPause{30};

// Until `ready` holds or the spin time is over; the caller then sleeps on
// its condition for what is left. Early on the processor is told that this
// is a spin (where it can be), which costs less than a yield.
template <typename Ready>
void SpinFor(const Ready& ready)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto now = start; !ready() && now < start + kTrackSpin; now = std::chrono::steady_clock::now()) {
#if defined(__x86_64__) || defined(__i386__)
        if (now < start + kTrackPause) {
            __builtin_ia32_pause();
            continue;
        }
#endif
        std::this_thread::yield();
    }
}
