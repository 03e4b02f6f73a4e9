#include "controls/BZ8ExposureTiming.h"

#include <cmath>

const BZ8SensorModeTimingRow BZ8SensorModeTiming[2] = {
    {.lineOverhead = 10, .basicExposureBase = 68, .extendedExposureBase = 68, .gapBase = 70},
    {.lineOverhead = 10, .basicExposureBase = 100, .extendedExposureBase = 103, .gapBase = 105},
};

namespace {

constexpr double kClockSeconds = 1.4285714285714286e-08;
constexpr double kNsPerClock = 14.285714285714286;
constexpr double kTenClocksSeconds = 1.4285714285714287e-07;
constexpr double kThirtyClocksSeconds = 4.2857142857142857e-07;
constexpr double kNsPerSecond = 1e9;

const BZ8SensorModeTimingRow& Row(int sensorMode)
{
    return BZ8SensorModeTiming[sensorMode == 1 ? 1 : 0];
}

} // namespace

int32_t BZ8ExGapClocks(int32_t givenGap, uint16_t width, int sensorMode)
{
    if (givenGap != 0)
        return givenGap;
    const BZ8SensorModeTimingRow& row = Row(sensorMode);
    return 2 * (row.lineOverhead + width / 16) - row.extendedExposureBase + row.gapBase;
}

uint32_t BZ8ExMinExposureNs(int sensorMode)
{
    return static_cast<uint32_t>((Row(sensorMode).extendedExposureBase + 3) * kNsPerClock + 0.5);
}

uint32_t BZ8ExMaxExposureNs(int32_t rate, uint16_t width, uint16_t height, int sensorMode, int32_t givenGap)
{
    const BZ8SensorModeTimingRow& row = Row(sensorMode);
    const uint32_t minimum = BZ8ExMinExposureNs(sensorMode);
    const int32_t gap = BZ8ExGapClocks(givenGap, width, sensorMode);
    const uint32_t half = static_cast<uint32_t>(rate >> 1);
    if (half == 0)
        return minimum;
    const int32_t readout = (row.lineOverhead + width / 16) * (height / 4 + 1) + 110;
    const double g = readout * kClockSeconds;
    const double h = gap * kClockSeconds;
    const double used = ((g + h) + kTenClocksSeconds) + ((h + kThirtyClocksSeconds) + g);
    const double available = 1.0 / half - used;
    uint32_t candidate = 0;
    if (available > 0) {
        uint32_t n = static_cast<uint32_t>(available / kClockSeconds);
        if (n * kClockSeconds >= available)
            --n;
        candidate = static_cast<uint32_t>(n * kClockSeconds * kNsPerSecond + 0.5);
    }
    return candidate > minimum ? candidate : minimum;
}
