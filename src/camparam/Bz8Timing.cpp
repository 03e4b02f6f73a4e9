#include "camparam/Bz8Timing.h"

#include "camparam/NumberConvert.h"

#include <algorithm>
#include <cmath>

using camparam::TruncToInt32;
using camparam::TruncToInt64;

namespace {

constexpr double kClock = 70000000.0;
constexpr double kCycle = 1.0 / 70000000.0;
constexpr double kNsPerClock = 14.285714285714286;
constexpr int32_t kLineOffset = 10;
constexpr int32_t kHighSpeedBoundary = 100000;
constexpr uint32_t kExposureClampNs = 9996000;

struct ExposureTable {
    int32_t d;
    int32_t e;
    int32_t f;
    int32_t e2;
};
constexpr ExposureTable kExposure[2] = {{10, 68, 70, 68}, {10, 100, 105, 103}};

// ceil(e/L) as the negation of floor(-e/L), on doubles.
double CeilRatio(int32_t e, int64_t l)
{
    return -std::floor(-static_cast<double>(e) / l);
}

bool Aligned(int32_t width, int32_t height)
{
    return width % 16 == 0 && height % 4 == 0;
}

double StraddlingSeconds(int32_t width, int32_t height, int32_t d, int32_t e)
{
    const int64_t l = d + width / 16;
    const double x = ((height / 4 + 1) * l + 110) * kCycle;
    return ((e + 3) * kCycle + 30 * kCycle + 0.0000002 + x) + (x + 0.0000002 + 10 * kCycle);
}

const ExposureTable* TableFor(int32_t mode)
{
    return mode == 0 || mode == 1 ? &kExposure[mode] : nullptr;
}

// Returns false when the setting has no exposure range; hasMax is false when
// the frame period is shorter than the overhead.
bool ExposureLines(uint32_t& minNs, uint32_t& maxNs, bool& hasMax, int32_t rate, int32_t width, int32_t height,
                   int32_t mode, bool clamp)
{
    const int32_t w = static_cast<uint16_t>(width);
    const int32_t h = static_cast<uint16_t>(height);
    const ExposureTable* t = TableFor(mode);
    if (rate == 0 || !Aligned(w, h) || t == nullptr)
        return false;
    const int64_t l = w / 16 + t->d;
    const int64_t maxLines = TruncToInt64((1.0 / rate - (t->f - t->e + 1) / kClock) * kClock / l) - 2;
    const double minLines = CeilRatio(t->e, l) + 1;
    const int64_t lo = TruncToInt64(minLines * l * kNsPerClock + 0.5);
    hasMax = maxLines >= 0;
    int64_t hi = hasMax ? TruncToInt64(static_cast<double>(maxLines) * l * kNsPerClock + 0.5) : 0;
    hi = std::min<int64_t>(hi, UINT32_MAX);
    if (clamp)
        hi = std::min<int64_t>(hi, kExposureClampNs);
    minNs = static_cast<uint32_t>(std::clamp<int64_t>(lo, 0, UINT32_MAX));
    maxNs = static_cast<uint32_t>(hi);
    return true;
}

} // namespace

bool FitsNormalTiming(int32_t rate, int32_t width, int32_t height, int32_t d, int32_t e, int32_t f)
{
    const int64_t l = d + width / 16;
    const int64_t n = (height / 4 + 3) * l + f + 1;
    if (rate >= kClock / n)
        return false;
    const double q = (1.0 / rate - (f - e + 3) / kClock) * kClock / l;
    return static_cast<double>(TruncToInt64(q) - 2) >= CeilRatio(e, l) + 1;
}

int32_t MaxRateNormalTiming(int32_t width, int32_t height, int32_t d, int32_t e, int32_t f)
{
    const int64_t l = d + width / 16;
    const int64_t n = (height / 4 + 3) * l + f + 1;
    const double r1 = kClock / n;
    int32_t g = TruncToInt32(r1);
    if (r1 == g)
        --g; // the largest whole rate strictly below the limit
    const double r2 = kClock / ((CeilRatio(e, l) + 3) * l + f + 1 - e + 2);
    return std::min(g, TruncToInt32(r2));
}

bool FitsStraddlingTiming(int32_t rate, int32_t width, int32_t height, int32_t d, int32_t e)
{
    return 1.0 / (rate + 0.000000001) - StraddlingSeconds(width, height, d, e) > 0;
}

int32_t MaxRateStraddlingTiming(int32_t width, int32_t height, int32_t d, int32_t e)
{
    const double r = 1.0 / StraddlingSeconds(width, height, d, e);
    const int32_t whole = TruncToInt32(r);
    return r - 0.000000001 > whole ? whole : whole - 1;
}

bool IsValidNormalTiming(int32_t rate, int32_t width, int32_t height, int32_t& mode)
{
    if (!Aligned(width, height))
        return false;
    const bool r = FitsNormalTiming(rate, width, height, kLineOffset, 68, 69);
    if (rate < kHighSpeedBoundary) {
        if (FitsNormalTiming(rate, width, height, kLineOffset, 100, 104)) {
            mode = 1;
            return true;
        }
        if (!FitsNormalTiming(kHighSpeedBoundary, width, height, kLineOffset, 68, 69))
            return false;
    }
    if (r)
        mode = 0;
    return r;
}

bool IsValidStraddlingTiming(int32_t rate, int32_t width, int32_t height, int32_t& mode)
{
    if (!Aligned(width, height))
        return false;
    const bool r = FitsStraddlingTiming(rate, width, height, kLineOffset, 68);
    if (rate < kHighSpeedBoundary) {
        if (FitsStraddlingTiming(rate, width, height, kLineOffset, 103)) {
            mode = 1;
            return true;
        }
        if (!FitsStraddlingTiming(kHighSpeedBoundary, width, height, kLineOffset, 68))
            return false;
    }
    if (r)
        mode = 0;
    return r;
}

int32_t MaxFrameRateNormal(int32_t width, int32_t height)
{
    const int32_t r = MaxRateNormalTiming(width, height, kLineOffset, 68, 69);
    return r < kHighSpeedBoundary ? MaxRateNormalTiming(width, height, kLineOffset, 100, 104) : r;
}

int32_t MaxFrameRateStraddling(int32_t width, int32_t height)
{
    const int32_t r = MaxRateStraddlingTiming(width, height, kLineOffset, 68);
    return r < kHighSpeedBoundary ? MaxRateStraddlingTiming(width, height, kLineOffset, 103) : r;
}

bool CheckFrameSetting(int32_t rate, int32_t width, int32_t height, bool straddling, int32_t& mode)
{
    const int32_t w = static_cast<uint16_t>(width);
    const int32_t h = static_cast<uint16_t>(height);
    if (straddling)
        return IsValidStraddlingTiming(static_cast<int32_t>(static_cast<uint32_t>(rate) >> 1), w, h, mode);
    return IsValidNormalTiming(rate, w, h, mode);
}

bool ExposureRangeNs(uint32_t& minNs, uint32_t& maxNs, int32_t rate, int32_t width, int32_t height, int32_t mode,
                     bool clamp)
{
    bool hasMax = false;
    return ExposureLines(minNs, maxNs, hasMax, rate, width, height, mode, clamp);
}

bool GetExposureRange(uint32_t& minNs, uint32_t& maxNs, int32_t rate, int32_t width, int32_t height,
                      bool straddling, int32_t extraClocks, bool clamp)
{
    int32_t mode = 0;
    if (!CheckFrameSetting(rate, width, height, straddling, mode))
        return false;
    uint32_t lo = 0;
    uint32_t hi = 0;
    bool hasMax = false;
    if (!ExposureLines(lo, hi, hasMax, rate, width, height, mode, clamp))
        return false;
    if (straddling) {
        const int32_t w = static_cast<uint16_t>(width);
        const int32_t h = static_cast<uint16_t>(height);
        const auto straddlingMax = static_cast<uint32_t>(StraddlingMaxExposureNs(rate, w, h, mode, extraClocks));
        // Straddling checks the setting at half the rate, so the full-rate
        // period may be shorter than the normal overhead: then the straddling
        // limit alone applies.
        hi = hasMax ? std::min(hi, straddlingMax) : straddlingMax;
        lo = static_cast<uint32_t>(StraddlingMinExposureNs(mode));
    } else {
        lo = 500;
    }
    minNs = lo;
    maxNs = hi;
    return true;
}

int32_t StraddlingMinExposureNs(int32_t mode)
{
    const int32_t e2 = mode == 1 ? 103 : 68;
    return TruncToInt32((e2 + 3) * kNsPerClock + 0.5);
}

int32_t StraddlingMaxExposureNs(int32_t rate, int32_t width, int32_t height, int32_t mode, int32_t extraClocks)
{
    const ExposureTable& t = kExposure[mode == 1 ? 1 : 0];
    const int32_t least = StraddlingMinExposureNs(mode);
    const int32_t pairRate = rate / 2;
    if (pairRate <= 0)
        return least;
    const int64_t l = 10 + width / 16;
    const int64_t k = extraClocks != 0 ? extraClocks : 2 * l - t.e2 + t.f;
    const int64_t x = (height / 4 + 1) * l + 110;
    const double available = 1.0 / pairRate - ((x + k + 10) + (k + 30 + x)) / kClock;
    int32_t answer = 0;
    if (available > 0) {
        int64_t c = TruncToInt64(available * kClock);
        if (c / kClock >= available)
            --c;
        answer = TruncToInt32(c / kClock * 1000000000.0 + 0.5);
    }
    return std::max(answer, least);
}
