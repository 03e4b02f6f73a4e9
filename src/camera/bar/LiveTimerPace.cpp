#include "camera/bar/LiveTimerPace.h"

void LiveTimerPace::Start(uint32_t intervalMs)
{
    LiveTimerInterval = intervalMs;
    LiveTimerPausedAt = 0;
    calls_.setTimer(LiveTimerInterval);
}

void LiveTimerPace::Pause()
{
    LiveTimerPausedAt = calls_.now();
    calls_.killTimer();
}

void LiveTimerPace::Resume()
{
    if (LiveTimerPausedAt == 0)
        return;
    const uint32_t elapsed = calls_.now() - LiveTimerPausedAt;
    calls_.setTimer(elapsed > LiveTimerInterval ? 1 : LiveTimerInterval - elapsed);
    LiveTimerPausedAt = 0;
}

void LiveTimerPace::Stop()
{
    LiveTimerPausedAt = 0;
    calls_.killTimer();
}
