#pragma once

// The pace of the live refresh: the timer is stopped while a tick refreshes
// the images and set again for what is left of the interval, so ticks stay a
// fixed interval apart however long a refresh takes.

#include <cstdint>
#include <functional>

struct LiveTimerCalls {
    std::function<void(uint32_t ms)> setTimer;
    std::function<void()> killTimer;
    // Milliseconds, wrapping at 2^32.
    std::function<uint32_t()> now;
};

class LiveTimerPace {
public:
    explicit LiveTimerPace(LiveTimerCalls calls) : calls_(std::move(calls)) {}

    void Start(uint32_t intervalMs);
    void Pause();
    // Only after a pause: the wait left of the interval, 1 ms once it is over.
    void Resume();
    void Stop();
    // When the running pause began; 0 when not paused.
    uint32_t PausedAt() const { return LiveTimerPausedAt; }

private:
    LiveTimerCalls calls_;
    uint32_t LiveTimerInterval = 0;
    uint32_t LiveTimerPausedAt = 0;
};
