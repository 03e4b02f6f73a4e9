#pragma once

// The camera record handed to the acquisition add-ins, one per connected
// camera: 24 bytes, laid out as the add-ins read them.

#include <cstddef>
#include <cstdint>

struct AddinCameraRecord {
    int32_t Param2512 = 0;
    int32_t FrameRate = 0;      // the recording frame rate
    int16_t RecMode = 0;
    int16_t TriggerMode = 0;    // START 0 ... LINEAR 5, other -1
    int32_t Param2006 = 0;
    int32_t Param2512Less1 = 0; // parameter 2512 minus 1
    int16_t ModelClass2 = 0;    // 1 for the second model class
    uint8_t Padding[2] = {0, 0};
};
static_assert(sizeof(AddinCameraRecord) == 24);
static_assert(offsetof(AddinCameraRecord, TriggerMode) == 10);
static_assert(offsetof(AddinCameraRecord, ModelClass2) == 20);
