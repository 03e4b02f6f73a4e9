#include "camparam/SensorFormulas.h"

#include "camparam/Bz8RateLimits.h"
#include "camparam/MaxRateTwoChannel.h"
#include "camparam/NumberConvert.h"
#include "camparam/TimeConversions.h"

#include <algorithm>
#include <cmath>

using camparam::TruncToInt32;
using camparam::TruncToInt64;

namespace {

bool Contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

int32_t U16(int32_t v)
{
    return static_cast<uint16_t>(v);
}

// Lines of the shortest exposure of the A model.
int64_t MinLinesA(double x)
{
    return TruncToInt64(85 / x + 0.99) + 2;
}

// Lines of the longest exposure of the A model at `rate`.
int64_t MaxLinesA(int32_t rate, double x)
{
    return TruncToInt64((1.0 / rate - 1.52e-6) / x / 2e-8) - 2;
}

// A value below the step becomes the step; otherwise it is rounded down to a
// multiple. Returns the incoming value's remainder.
int32_t AlignDown(int32_t& value, int32_t step)
{
    const int32_t remainder = value % step;
    value = value < step ? step : value - remainder;
    return remainder;
}

} // namespace

int32_t Bz3MaxFrameRate(int32_t w, int32_t h)
{
    const int64_t clocks = (static_cast<int64_t>(U16(h)) + 160) * (U16(w) + 12) + 10240;
    return TruncToInt32(2.5856e9 / clocks);
}

int32_t Bz2MaxFrameRate(int32_t w, int32_t h)
{
    const int32_t k = U16(w) / 32;
    const int32_t clocksPerLine = std::max(12, k + 4);
    const int32_t overhead = k > 15 ? 164 : 179 - k;
    return TruncToInt32(1.0 / ((U16(h) / 4 + 4) * clocksPerLine * 2e-8 + overhead * 2e-8));
}

int32_t PzLineLimitedRate(int32_t w)
{
    const double x = U16(w) * 0.0625 + 10;
    const int64_t lines = TruncToInt64(85 / x + 0.9999);
    return TruncToInt32(5e7 / ((lines + 4) * x + 76));
}

int32_t PzAreaLimitedRate(int32_t w, int32_t h)
{
    const double r = 5e7 / ((U16(w) * 0.25 + 3) * (U16(h) * 0.0625 + 10) + 160);
    const int32_t whole = TruncToInt32(r);
    return r == whole ? whole - 1 : whole;
}

int32_t PzMaxFrameRate(int32_t w, int32_t h)
{
    const auto line = static_cast<uint32_t>(PzLineLimitedRate(h));
    const auto area = static_cast<uint32_t>(PzAreaLimitedRate(w, h));
    return static_cast<int32_t>(std::min(line, area));
}

int32_t PzMaxFrameRateMode2(int32_t w, int32_t h)
{
    return TruncToInt32(5e7 / ((static_cast<int64_t>(U16(w)) / 8 + 9) * U16(h) + 160));
}

int32_t PzMaxFrameRateMode4(int32_t w, int32_t h)
{
    return TruncToInt32(5e7 / ((static_cast<int64_t>(U16(w)) / 4 + 4) * (U16(h) / 8 + 10) + 160));
}

int32_t PzMaxSquareSize(int32_t rate)
{
    constexpr int32_t kSmallest = 16;
    const double area = 128.0 / rate * 1e8 - 19056;
    // Above about 670,000 fps (and for a rate of 0 or less) no size fits.
    if (rate <= 0 || !(area > 0))
        return kSmallest;
    int32_t n = TruncToInt32((std::sqrt(area) - 172) * 0.5);
    const int32_t tries = n / 16;
    for (int32_t i = 0; i < tries; ++i) {
        if (PzLineLimitedRate(n) > rate)
            break;
        n -= 16;
        if (n < kSmallest)
            return kSmallest;
    }
    return n;
}

int32_t PzMaxSizeMode2(int32_t rate)
{
    return TruncToInt32((std::sqrt(2.5e7 / rate + 1) - 9) * 4);
}

int32_t PzMaxSizeMode4(int32_t rate)
{
    return static_cast<int32_t>(std::clamp<int64_t>(2 * static_cast<int64_t>(PzMaxSizeMode2(rate)), INT32_MIN,
                                                    INT32_MAX));
}

int32_t PzMaxSizeForRate(int32_t rate, const std::string&, int32_t mode)
{
    if (mode == 2)
        return PzMaxSizeMode2(rate);
    if (mode == 4)
        return PzMaxSizeMode4(rate);
    return PzMaxSquareSize(rate);
}

bool ShutterRangeA(int32_t& minUs, int32_t& maxUs, int32_t rate, int32_t h, int32_t w)
{
    if (rate == 0 || h % 4 != 0 || w % 16 != 0)
        return false;
    const double x = w / 16 + 10;
    minUs = TruncToInt32(static_cast<double>(MinLinesA(x)) * x * 0.02 + 0.5);
    maxUs = TruncToInt32(static_cast<double>(MaxLinesA(rate, x)) * x * 0.02 + 0.5);
    return true;
}

int32_t MaxLinesB(int32_t rate, int32_t clocksPerLine)
{
    return TruncToInt32((1.0 / rate - 3.2e-6) * 5e7 / clocksPerLine);
}

bool ShutterRangeB(int32_t& minUs, int32_t& maxUs, int32_t rate, int32_t h, int32_t w)
{
    if (rate == 0 || h % 16 != 0 || w % 16 != 0)
        return false;
    const int32_t c = h / 8 + 9;
    minUs = TruncToInt32(c * 2 * 1e6 / 5e7 + 0.5);
    const int32_t m = MaxLinesB(rate, c);
    maxUs = std::min(TruncToInt32(static_cast<double>(c) * m * 1e6 / 5e7 + 0.5), 9996);
    return true;
}

int32_t QuantizeShutterA(int32_t requestUs, int32_t rate, int32_t h, int32_t w)
{
    int32_t lo = 0;
    int32_t hi = 0;
    if (!ShutterRangeA(lo, hi, rate, h, w))
        return 0;
    if (requestUs == 0)
        return hi;
    const double x = w / 16 + 10;
    const int64_t lines = TruncToInt64(requestUs / (x * 2e-8 * 1e6) + 0.5);
    const int32_t us = TruncToInt32(static_cast<double>(lines) * x * 0.02 + 0.5);
    return std::max(lo, std::min(us, hi));
}

int32_t QuantizeShutterB(int32_t requestUs, int32_t rate, int32_t h, int32_t w)
{
    int32_t lo = 0;
    int32_t hi = 0;
    if (!ShutterRangeB(lo, hi, rate, h, w))
        return 0;
    if (requestUs == 0)
        return hi;
    const int32_t c = w / 8 + 9;
    const int64_t lines = TruncToInt64(requestUs * 5e7 / 1e6 / c + 0.5);
    const int32_t us = TruncToInt32(c * static_cast<double>(lines) * 1e6 / 5e7 + 0.5);
    return std::max(lo, std::min(us, hi));
}

int64_t MaxShutterUs(int32_t kind, int32_t rate, int32_t h, int32_t w)
{
    int32_t lo = 0;
    int32_t hi = 0;
    double seconds = 0;
    if (kind == 1) {
        if (!ShutterRangeA(lo, hi, rate, h, w))
            return 0;
        const double x = w / 16 + 10;
        const int64_t first = MinLinesA(x);
        const int64_t last = MaxLinesA(rate, x);
        const int64_t lines =
            std::clamp(TruncToInt64(hi / (x * 2e-8 * 1e6) + 0.5), std::min(first, last), std::max(first, last));
        seconds = x * static_cast<double>(lines) * 2e-8;
    } else if (kind == 2) {
        if (!ShutterRangeB(lo, hi, rate, h, w))
            return 0;
        const int32_t c = h / 8 + 9;
        const int64_t most = MaxLinesB(rate, c);
        const int64_t lines =
            std::clamp(TruncToInt64(hi * 5e7 / 1e6 / c + 0.5), std::min<int64_t>(2, most), std::max<int64_t>(2, most));
        seconds = static_cast<double>(lines) * c * 2e-8;
    } else {
        return 0;
    }
    return TruncToInt64((seconds + 5e-7) * 1e6);
}

int32_t AlignWidth(int32_t& width, const std::string& typeText, int32_t mode)
{
    int32_t step = Contains(typeText, "bz8") ? 16 : 4;
    if (mode == 2 || mode == 3)
        step = 32;
    else if (mode == 4)
        step = 64;
    return AlignDown(width, step);
}

int32_t AlignHeight(int32_t& height, const std::string& typeText, int32_t mode)
{
    int32_t step = Contains(typeText, "bz8") ? 4 : 16;
    if (mode == 4)
        step = 32;
    return AlignDown(height, step);
}

bool AlignFrameSize(int32_t& width, int32_t& height, const std::string& typeText, int32_t mode,
                    int32_t previousWidth, int32_t previousHeight)
{
    const int32_t ra = AlignWidth(width, typeText, mode);
    const int32_t rb = AlignHeight(height, typeText, mode);
    if (mode >= 2 && mode <= 4 && (static_cast<int64_t>(width) * height) % 512 != 0) {
        const bool s = width == height && ra < rb;
        if (width == previousWidth && height == previousHeight) {
            if (s)
                height += 16;
            else
                width += 16;
        } else if (width != previousWidth && (s || ra == rb)) {
            width -= 16;
        } else {
            height -= 16;
        }
        return false;
    }
    return ra == 0 && rb == 0;
}

int32_t MaxFrameRateForType(int32_t w, int32_t h, const std::string& typeText, int32_t mode, bool pzFlag,
                            bool straddling)
{
    if (mode == 2)
        return MaxRateTwoChannel(w, h, pzFlag ? 3 : 1);
    if (mode == 4)
        return MaxRateTwoChannel(w / 2, h / 2, pzFlag ? 3 : 2);
    if (Contains(typeText, "bz3"))
        return Bz3MaxFrameRate(w, h);
    if (Contains(typeText, "bz8"))
        return Bz8MaxFrameRate(w, h, straddling);
    if (Contains(typeText, "bz2"))
        return Bz2MaxFrameRate(w, h);
    return PzMaxFrameRate(w, h);
}

bool FindFrameSizeForRate(const std::string& typeText, int32_t mode, bool pzFlag, int32_t minRate, int32_t minW,
                          int32_t minH, int32_t maxW, int32_t maxH, int32_t stepW, int32_t stepH, bool straddling,
                          int32_t& width, int32_t& height)
{
    const auto reaches = [&](int32_t w, int32_t h) {
        return MaxFrameRateForType(w, h, typeText, mode, pzFlag, straddling) >= minRate;
    };
    width = std::max(width, minW);
    height = std::max(height, minH);
    bool clipped = false;
    if (width > maxW || height > maxH) {
        width = maxW;
        height = maxH;
        clipped = true;
    }
    width = RoundDownToMultiple(width, stepW);
    height = RoundDownToMultiple(height, stepH);
    if (!clipped && reaches(width, height))
        return true;

    // A step of 0 would never end the search.
    const int32_t decrement = std::max(1, std::min(stepW, stepH));
    for (int pass = 0; pass < 2; ++pass) {
        int32_t a = pass == 0 ? std::max(width, height) : (maxW < maxH ? height : width);
        while (a > 1) {
            const int32_t w = std::clamp(RoundDownToMultiple(a, stepW), minW, std::max(minW, maxW));
            const int32_t h = std::clamp(RoundDownToMultiple(a, stepH), minH, std::max(minH, maxH));
            if (reaches(w, h)) {
                width = w;
                height = h;
                return true;
            }
            a -= decrement;
        }
    }
    width = minW;
    height = minH;
    return true;
}
