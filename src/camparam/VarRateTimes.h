#pragma once

// Times in a variable-rate recording: the frames before the trigger run at
// the rate divided by the speed ratio, the high-speed frames at the full
// rate, the rest of the memory again at the low rate. A rate of 0 gives 0.

#include <cstdint>

// The time in ms of the first recorded frame (frame number begin, negative
// before the trigger).
double VarRateBeginTime(int32_t ratio, int32_t rate, int32_t begin);
// The time in ms of the last recorded frame of a memory of memoryFrames
// frames with highFrames high-speed frames and the trigger position trigPos.
double VarRateEndTime(int32_t ratio, int32_t highFrames, int32_t rate, int32_t trigPos, int32_t begin,
                      int32_t memoryFrames);
