#include "camparam/Bz8RateLimits.h"

#include "camparam/Bz8Timing.h"

#include <algorithm>

int32_t Bz8MaxFrameRate(int32_t width, int32_t height, bool straddling)
{
    const int32_t w = static_cast<uint16_t>(width);
    const int32_t h = static_cast<uint16_t>(height);
    const int32_t normal = MaxFrameRateNormal(w, h);
    if (!straddling)
        return normal;
    const int64_t paired = 2 * static_cast<int64_t>(MaxFrameRateStraddling(w, h));
    return static_cast<int32_t>(std::min<int64_t>(paired, normal));
}

bool IsValidPivRate(int32_t rate, int32_t width, int32_t height)
{
    if (rate == 0 || rate % 2 != 0)
        return false;
    const int32_t w = static_cast<uint16_t>(width);
    const int32_t h = static_cast<uint16_t>(height);
    int32_t mode = 0;
    return IsValidNormalTiming(rate, w, h, mode) && IsValidStraddlingTiming(rate / 2, w, h, mode);
}

bool IsBz8RateInVgaRange(int32_t rate, int32_t width, int32_t height)
{
    return width >= 640 && width <= 1024 && height >= 480 && height <= 1280 && rate >= 100 &&
           rate <= Bz8MaxFrameRate(640, 480, true) && rate % 2 == 0;
}
