#pragma once

// Exposure limits of the BZ8 series in its extended timing mode, counted in
// clocks of the camera's 70 MHz timing clock. The double arithmetic keeps the
// camera's own evaluation order and constants: they decide the last clock of
// the maximum exposure.

#include <cstdint>

struct BZ8SensorModeTimingRow {
    int32_t lineOverhead;
    int32_t basicExposureBase;
    int32_t extendedExposureBase;
    int32_t gapBase;
};

// Rows for sensor-mode index 0 and 1.
extern const BZ8SensorModeTimingRow BZ8SensorModeTiming[2];

// A given gap other than 0 is used as it is; 0 asks for the default gap.
int32_t BZ8ExGapClocks(int32_t givenGap, uint16_t width, int sensorMode);
uint32_t BZ8ExMinExposureNs(int sensorMode);
// Never below the minimum exposure; a rate of 0 or 1 gives the minimum.
uint32_t BZ8ExMaxExposureNs(int32_t rate, uint16_t width, uint16_t height, int sensorMode, int32_t givenGap);
