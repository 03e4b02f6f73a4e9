#pragma once

// The number of high-speed frames a variable-rate camera takes: at most its
// memory frames less the frames before the trigger, at least 2.

#include <cstdint>

class CBZ8Doc;

struct VariableRateParam {
    // The memory frames, less the trigger position when that is not negative.
    static int32_t MostHighSpeedFrames(int32_t memoryFrames, int32_t trigPos);
    // count limited to most and to at least 2 (values below 3 give 2).
    static int32_t ClampToLimit(int32_t count, int32_t most);
    // The same with the camera's memory frames and trigger position.
    static int32_t ClampCount(CBZ8Doc& doc, int32_t count);
};
