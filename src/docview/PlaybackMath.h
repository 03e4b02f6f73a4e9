#pragma once

// The arithmetic of playback: the player's frame interval, the step size
// that keeps playback in real time when a frame takes longer than the
// interval, the direction of a rate, and how long a player waits for a view
// to present a frame.

#include <cstdint>

// The player's frame clock in whole milliseconds: |1000 x denominator /
// numerator|, truncated (10000/1 gives 0: no wait). A numerator of 0 has no
// interval and gives 0 too.
int PlayerIntervalMs(int16_t numerator, int16_t denominator);

struct StepForLoad {
    int step = 1;       // frames per step (magnitude)
    int remainingMs = 0; // what is left to wait of `step` intervals
};

// With the interval x (ms, single precision): above 0.11 the step is the
// whole part of load / x + 1 and the wait the whole part of step x x - load;
// otherwise one frame without waiting.
StepForLoad StepToRate(float intervalMs, uint32_t loadMs);

// +1 for a rate whose numerator is above 0, else -1.
int PlayDirection(int16_t numerator);

// How long a player waits for a view to present a frame before it steps on
// regardless: a few frame intervals, never less than a painting takes on a
// busy machine, never so long that a stuck window stalls playback for good.
uint32_t PresentWaitLimitMs(int intervalMs);
