#include "camparam/VarRateTimes.h"

double VarRateBeginTime(int32_t ratio, int32_t rate, int32_t begin)
{
    if (rate == 0)
        return 0.0;
    return (begin < 0 ? ratio : 1) * static_cast<double>(begin) * 1000.0 / rate;
}

double VarRateEndTime(int32_t ratio, int32_t highFrames, int32_t rate, int32_t trigPos, int32_t begin,
                      int32_t memoryFrames)
{
    if (rate == 0)
        return 0.0;
    double end = begin < 0 ? 0.0 : VarRateBeginTime(ratio, rate, begin);
    const double high = (static_cast<double>(highFrames) - 1) * 1000.0 / rate;
    if (high > 0)
        end += high;
    const int64_t low = static_cast<int64_t>(memoryFrames) - highFrames - (trigPos < 0 ? 0 : trigPos);
    const double lowTime = static_cast<double>(low) * 1000.0 * ratio / rate;
    if (lowTime > 0)
        end += lowTime;
    return end;
}
