#pragma once

// The arithmetic of playback: the player's frame interval, the step size
// that keeps playback in real time when a frame takes longer than the
// interval, the direction of a rate, and how long a player waits for a view
// to present a frame.

#include <array>
#include <cstddef>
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
// The step StepToRate gives for `sizingMs` (at least the load), and what is
// left to wait of it after `loadMs`: the step may be larger than this load
// alone needs, and the wait keeps real time for it.
StepForLoad StepToRate(float intervalMs, uint32_t loadMs, uint32_t sizingMs);

// The longest of the last few step times. The player sizes its step by it,
// so the step grows at once when a frame takes longer, and shrinks only once
// the longer times have passed: a step that stays the same from frame to
// frame lets the frames it will ask for be decoded ahead of it.
class SteadyLoad {
public:
    static constexpr size_t kSteps = 16;
    // Adds a step's time; the longest of the last kSteps.
    uint32_t Add(uint32_t ms);
    void Reset()
    {
        count_ = 0;
        next_ = 0;
    }

private:
    std::array<uint32_t, kSteps> times_{};
    size_t count_ = 0;
    size_t next_ = 0;
};

// +1 for a rate whose numerator is above 0, else -1.
int PlayDirection(int16_t numerator);

// How long a player waits for a view to present a frame before it steps on
// regardless: a few frame intervals, never less than a painting takes on a
// busy machine, never so long that a stuck window stalls playback for good.
uint32_t PresentWaitLimitMs(int intervalMs);
