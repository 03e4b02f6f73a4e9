#include "camparam/TimeConversions.h"

#include "camparam/NumberConvert.h"

#include <algorithm>

namespace {

int64_t SaturatedDivide(__int128 numerator, int64_t divisor)
{
    const __int128 q = numerator / divisor;
    return static_cast<int64_t>(std::clamp<__int128>(q, INT64_MIN, INT64_MAX));
}

int64_t CountToPeriod(int64_t count, int64_t rate, int64_t unitsPerSecond)
{
    if (rate == 0)
        return 0;
    return SaturatedDivide(static_cast<__int128>(count) * unitsPerSecond + rate / 2, rate);
}

int64_t PeriodToCount(int64_t duration, int64_t rate, int64_t unitsPerSecond)
{
    return SaturatedDivide(static_cast<__int128>(duration) * rate + unitsPerSecond / 2, unitsPerSecond);
}

} // namespace

double RatioPercent(int32_t value, int32_t reference)
{
    if (reference == 0)
        return 0.0;
    // The difference wraps as 32-bit arithmetic does on the camera side.
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(reference) - static_cast<uint32_t>(value));
    return 100.0 - difference * 100.0 / reference;
}

int32_t PercentToPosition(double percent, int32_t count)
{
    return static_cast<int32_t>(std::clamp<int64_t>(PercentToPosition64(percent, count), INT32_MIN, INT32_MAX));
}

int64_t PercentToPosition64(double percent, int64_t count)
{
    const int sign = percent < 0 ? -1 : 1;
    return sign * (camparam::TruncToInt64(sign * percent * static_cast<double>(count - 1) + 99.0) / 100);
}

int64_t FrameRateToPeriodUs(int64_t count, int64_t rate)
{
    return CountToPeriod(count, rate, 1000000);
}

int64_t FrameRateToPeriodNs(int64_t count, int64_t rate)
{
    return CountToPeriod(count, rate, 1000000000);
}

int64_t PeriodUsToFrames(int64_t duration, int64_t rate)
{
    return PeriodToCount(duration, rate, 1000000);
}

int64_t PeriodNsToFrames(int64_t duration, int64_t rate)
{
    return PeriodToCount(duration, rate, 1000000000);
}

double FrameTimeMs(double factor, int32_t rate, int32_t frame)
{
    if (rate == 0)
        return 0.0;
    const double ms = frame * 1000.0 / rate;
    return frame < 0 ? ms * factor : ms;
}

double VariableRateTimeMs(double factor, int32_t first, int32_t rate, int32_t offset, int32_t frame, int32_t last)
{
    if (rate == 0)
        return 0.0;
    const double head = (static_cast<int64_t>(first) - 1) * 1000.0 / rate;
    const int64_t n = offset < 0 ? static_cast<int64_t>(last) - first : static_cast<int64_t>(last) - first - offset;
    const double tail = n * 1000.0 * factor / rate;
    double total = frame < 0 ? 0.0 : FrameTimeMs(factor, rate, frame);
    if (head > 0)
        total += head;
    if (tail > 0)
        total += tail;
    return total;
}

double VariableRateTimeMsAlt(double factor, int32_t first, int32_t rate, int32_t offset, int32_t extra,
                             int32_t last)
{
    if (rate == 0)
        return 0.0;
    int64_t start = first;
    if (offset < 0)
        start += extra;
    else if (last < 0)
        return factor * last * 1000 / rate;
    // These two terms are whole milliseconds: the integer division is the
    // dialog's own rounding.
    if (start >= last)
        return static_cast<double>(static_cast<int64_t>(last) * 1000 / rate);
    return factor * static_cast<double>(last - start) * 1000 / rate + static_cast<double>(start * 1000 / rate);
}

int32_t RoundDownToMultiple(int32_t value, int32_t step)
{
    if (value < step)
        return step;
    if (step <= 0)
        return value;
    return value - value % step;
}
