#pragma once

// The full sensor of a PZ camera for a readout mode. A non-zero (half)
// mode and the small-sensor model 11 read 1280 x 960, the others
// 2560 x 1920.

#include <cstdint>

int32_t PzSensorWidth(int32_t mode, int32_t model);
int32_t PzSensorHeight(int32_t mode, int32_t model);
