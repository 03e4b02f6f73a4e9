#include "camera/bar/LiveTimerPace.h"

void LiveTimerPace::Start(uint32_t intervalMs)
{
    intervalMs_ = intervalMs;
    pausedAt_ = 0;
    calls_.setTimer(intervalMs_);
}

void LiveTimerPace::Pause()
{
    pausedAt_ = calls_.now();
    calls_.killTimer();
}

void LiveTimerPace::Resume()
{
    if (pausedAt_ == 0)
        return;
    const uint32_t elapsed = calls_.now() - pausedAt_;
    calls_.setTimer(elapsed > intervalMs_ ? 1 : intervalMs_ - elapsed);
    pausedAt_ = 0;
}

void LiveTimerPace::Stop()
{
    pausedAt_ = 0;
    calls_.killTimer();
}
