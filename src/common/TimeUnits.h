#pragma once

// Units of the camera clocks. Older camera series deliver the part below the
// millisecond as a phase in 1/840 ms, newer ones in microseconds; stamps keep
// both, each computed from the other with the conversions below.

#include <cstdint>

inline constexpr int32_t kPhasePerMillisecond = 840;

// (phase x 100 + 42) / 84
int32_t PhaseToMicroseconds(int64_t phase);
// (us x 84 + 50) / 100
int32_t MicrosecondsToPhase(int64_t us);

// The duration of `frames` frames at `rate` frames per second, rounded to the
// nearest nanosecond; 0 when the rate is not positive.
int64_t FramesToNanoseconds(int32_t rate, int64_t frames);

// Phase units per frame (840000 / rate, truncated); 0 when the rate is not
// positive.
int32_t PhasePerFrame(int32_t rate);

struct NanosecondParts {
    int64_t seconds = 0;
    int32_t ms = 0;
    int32_t us = 0;
    int32_t ns = 0;
};

// Splits by truncating division: a negative input gives negative parts.
NanosecondParts SplitNanoseconds(int64_t ns);
