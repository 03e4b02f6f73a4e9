#include "docview/PlaybackMath.h"

#include <algorithm>
#include <cstdlib>

int PlayerIntervalMs(int16_t numerator, int16_t denominator)
{
    if (numerator == 0)
        return 0;
    return std::abs(1000 * denominator / numerator);
}

StepForLoad StepToRate(float intervalMs, uint32_t loadMs)
{
    StepForLoad result;
    if (intervalMs > 0.11f) {
        const float load = static_cast<float>(loadMs);
        result.step = static_cast<int>(load / intervalMs + 1.0f);
        result.remainingMs = static_cast<int>(static_cast<float>(result.step) * intervalMs - load);
    }
    return result;
}

int PlayDirection(int16_t numerator) { return numerator > 0 ? 1 : -1; }

uint32_t PresentWaitLimitMs(int intervalMs)
{
    constexpr int kFloorMs = 100;
    constexpr int kCeilingMs = 2000;
    return static_cast<uint32_t>(std::clamp(4 * std::max(intervalMs, 0), kFloorMs, kCeilingMs));
}
