#include "camparam/PzExposureLimits.h"

#include "camparam/NumberConvert.h"

#include <algorithm>
#include <cmath>

using camparam::TruncToInt32;

namespace {

constexpr int32_t kMinClock = 1000000;

bool IsTallSensor(int32_t model)
{
    return model == 14 || model == 15;
}

int32_t FloorToInt(double v)
{
    return TruncToInt32(std::floor(v));
}

bool RaisedToModelFloor(int32_t model)
{
    switch (model) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 14: return false;
    default: return true;
    }
}

int32_t ApplyModelFloors(int32_t value, int32_t model)
{
    if (model == 7 || model == 8)
        value = std::max(value, 1025);
    if (RaisedToModelFloor(model))
        value = std::max(value, 1100);
    return value;
}

int32_t WidthLimit(const CalcRecParam& r)
{
    return r.NarrowFlag || r.Model == 4 || r.Model == 11 ? 1280 : 2560;
}

int32_t HeightLimit(const CalcRecParam& r)
{
    return r.NarrowFlag || r.Model == 4 || r.Model == 11 ? 960 : 1920;
}

int32_t RoundW(const CalcRecParam& r, int32_t w)
{
    return RoundWidth(w, r.NarrowFlag, r.CoarseStep, r.Model);
}

int32_t RoundH(const CalcRecParam& r, int32_t h)
{
    return RoundHeight(h, r.NarrowFlag, r.CoarseStep, r.Model);
}

bool RateIsRounded(const CalcRecParam& r)
{
    return RoundModelFrameRate(r.Rate, r.PivMode, r.HalfRateMode, r.Model) == r.Rate;
}

bool Reaches(CalcRecParam copy, int32_t width, int32_t height)
{
    copy.Width = width;
    copy.Height = height;
    return copy.GetMaxFrameRate() >= copy.Rate;
}

// Binary search from `start` with steps halving down to `step`, then one step back when needed.
template <class ReachesAt>
int32_t BinarySearch(int32_t start, int32_t step, int32_t limit, ReachesAt reaches)
{
    int32_t half = step;
    while (half < limit / 2)
        half *= 2;
    int32_t v = start;
    while (half >= step) {
        v = reaches(v) ? v + half : v - half;
        half /= 2;
    }
    if (!reaches(v))
        v -= step;
    return v;
}

} // namespace

int32_t MaxExposureSimple(int32_t rate, int32_t clock, bool dbl)
{
    if (rate <= 0 || clock < kMinClock)
        return 0;
    const double overhead = rate >= 10000 ? 8e9 / clock : 4e10 / clock;
    return FloorToInt(1e9 / rate - overhead * (dbl ? 2 : 1));
}

int32_t MaxExposureByMode(const CalcRecParam& r)
{
    if (r.Rate <= 0 || r.Clock < kMinClock)
        return 0;
    CalcRecParam plain = r;
    plain.MinFrameRule = 0;
    const LineTiming t = r.ReadoutMode <= 16 ? LineTimingMid(plain, r.DoubleLine) : LineTimingWide(plain, r.DoubleLine);
    const bool tall = IsTallSensor(r.Model);
    const int32_t v = tall && r.Sensitive ? 500 : 0;
    const int32_t k = r.Rate < 10000 ? v + 500 : v + 100;
    const int32_t m = r.DoubleLine ? 2 : 1;
    if (r.ExtMode)
        return FloorToInt(1e9 / r.Rate - (tall ? k : 1000) * 8e7 / r.Clock * m - t.LineNs * 3.0);
    return FloorToInt(1e9 / r.Rate - k * 8e7 / r.Clock * m);
}

int32_t MaxExposurePaired(const CalcRecParam& r)
{
    const int32_t pairRate = r.Rate / 2;
    if (pairRate <= 0 || r.Clock < kMinClock)
        return 0;
    const LineTiming wide = LineTimingWide(r, false);
    const bool tall = IsTallSensor(r.Model);
    const int32_t wp = std::max(r.Width, 320);
    const int32_t areaLines = r.AllFlag ? (r.NarrowFlag ? 1 : 2) : 0;
    const int64_t lc = r.ReadoutMode <= 16 ? wp / 32 + (r.HorizontalFlag ? 2 : 0) + 3 : wide.LineClocks;
    const int64_t c = r.ReadoutMode <= 16 ? 116 : (tall ? 82 + (r.Sensitive ? 17 : 0) : 126);
    const int64_t lines = r.Height / 4 + (tall && r.Sensitive ? 1 : 0) + areaLines + 1;
    const int64_t p = lines * lc + c;
    const int64_t e = camparam::TruncToInt64(std::floor((1.0 / pairRate) * r.Clock));
    const int64_t m = r.DoubleLine ? 2 : 1;
    const int64_t clocks = (e - ((tall ? 46 : 80) + p + lines * lc + 5) * m - 5) / m;
    return FloorToInt(static_cast<double>(clocks) * 1e9 / r.Clock);
}

int32_t GetMaxExposure(const CalcRecParam& r)
{
    if (r.Clock < kMinClock)
        return 0;
    int32_t b = r.ReadoutMode > 6 ? MaxExposureByMode(r) : MaxExposureSimple(r.Rate, r.Clock, r.DoubleLine);
    if (r.PivMode) {
        const int32_t d = std::min(MaxExposurePaired(r), b);
        b = std::max(d, GetMinExposureNoModel(r));
    }
    if (!r.HalfRateMode)
        b = std::min(b, 10000000);
    if ((r.Model == 7 || r.Model == 8) && r.Rate == 909090)
        b = 1025;
    if (RaisedToModelFloor(r.Model))
        b = std::max(b, 1100);
    return b;
}

int32_t MinExposureSimple(int32_t rate, int32_t width, int32_t clock, bool dbl)
{
    const int32_t e = std::min(MaxExposureSimple(rate, clock, dbl), 1000);
    return std::max(e, std::max(width, 320) >= 640 ? 1500 : 500);
}

int32_t MinExposureTimed(int32_t mode, int32_t rate, int32_t width, int32_t clock, bool dbl, bool trigSync,
                         bool sensitive)
{
    const int32_t clockMHz = clock / 1000000;
    if (clockMHz <= 0)
        return 0;
    const int32_t cap = (dbl ? 80 : (mode < 17 ? 40 : 50)) * 1000 / clockMHz;
    const int32_t g = dbl ? (sensitive ? 207 : (width >= 640 ? 194 : 146))
                          : (mode < 17 ? (width >= 640 ? 102 : 78) : (width >= 640 ? 122 : 98));
    const int32_t low = g * 1000 / clockMHz;
    int32_t result = std::min(cap, MaxExposureSimple(rate, clock, dbl));
    if (trigSync)
        result = std::max(result, low);
    return result;
}

int32_t MinExposureByModel(int32_t model)
{
    switch (model) {
    case 6:
    case 13:
    case 14:
    case 15: return 400;
    case 4:
    case 5:
    case 11:
    case 12: return 300;
    default: return 200;
    }
}

int32_t GetMinExposure(const CalcRecParam& r)
{
    if (r.Clock < kMinClock)
        return 0;
    int32_t result = 0;
    if (r.ReadoutMode < 2)
        result = MinExposureSimple(r.Rate, r.Width, r.Clock, r.DoubleLine);
    else if (r.ReadoutMode < 7 || r.PivMode || r.TrigSyncMode)
        result = MinExposureTimed(r.ReadoutMode, r.Rate, r.Width, r.Clock, r.DoubleLine, r.TrigSyncMode, r.Sensitive);
    else
        result = MinExposureByModel(r.Model);
    return ApplyModelFloors(result, r.Model);
}

int32_t GetMinExposureNoModel(const CalcRecParam& r)
{
    if (r.Clock < kMinClock)
        return 0;
    const int32_t result =
        r.ReadoutMode < 2
            ? MinExposureSimple(r.Rate, r.Width, r.Clock, r.DoubleLine)
            : MinExposureTimed(r.ReadoutMode, r.Rate, r.Width, r.Clock, r.DoubleLine, r.TrigSyncMode, r.Sensitive);
    return ApplyModelFloors(result, r.Model);
}

int32_t FindMaxWidthLinear(const CalcRecParam& r)
{
    if (!RateIsRounded(r) || RoundH(r, r.Height) != r.Height)
        return 0;
    const int32_t step = r.GetWidthStep();
    int32_t w = WidthLimit(r);
    while (w >= step && !Reaches(r, w, r.Height))
        w -= step;
    return RoundW(r, w) == w ? w : 0;
}

int32_t FindMaxWidth(const CalcRecParam& r)
{
    if (!RateIsRounded(r) || RoundH(r, r.Height) != r.Height)
        return 0;
    const int32_t step = r.GetWidthStep();
    const int32_t w = BinarySearch(step, step, WidthLimit(r), [&](int32_t v) { return Reaches(r, v, r.Height); });
    return RoundW(r, w) == w ? w : 0;
}

int32_t FindMaxHeightLinear(const CalcRecParam& r)
{
    if (!RateIsRounded(r) || RoundW(r, r.Width) != r.Width)
        return 0;
    const int32_t step = r.GetHeightStep();
    int32_t h = HeightLimit(r);
    while (h >= r.GetMinHeight() && !Reaches(r, r.Width, h))
        h -= step;
    return RoundH(r, h) == h ? h : 0;
}

int32_t FindMaxHeight(const CalcRecParam& r)
{
    if (!RateIsRounded(r) || RoundW(r, r.Width) != r.Width)
        return 0;
    const int32_t step = r.GetHeightStep();
    const int32_t h =
        BinarySearch(r.GetMinHeight(), step, HeightLimit(r), [&](int32_t v) { return Reaches(r, r.Width, v); });
    return RoundH(r, h) == h ? h : 0;
}

int FitSizeToRate(CalcRecParam& r)
{
    if (!RateIsRounded(r) || r.Width <= 0 || r.Height <= 0) {
        r.Width = 0;
        r.Height = 0;
        return 1;
    }
    if (Reaches(r, r.Width, r.Height))
        return 0;
    const int32_t wStep = r.GetWidthStep();
    const int32_t hStep = r.GetHeightStep();
    int32_t w = 0;
    int32_t h = 0;
    if (r.Width / wStep > r.Height / hStep) {
        for (int32_t s = WidthLimit(r);; s -= wStep) {
            if (s <= 0) {
                w = h = 0;
                break;
            }
            w = RoundW(r, s);
            h = RoundH(r, (static_cast<int32_t>(static_cast<int64_t>(s) * r.Height / r.Width) + hStep / 2) / hStep * hStep);
            if (Reaches(r, w, h))
                break;
        }
    } else {
        for (int32_t s = HeightLimit(r);; s -= hStep) {
            if (s <= 0) {
                w = h = 0;
                break;
            }
            h = RoundH(r, s);
            w = RoundW(r, (static_cast<int32_t>(static_cast<int64_t>(r.Width) * s / r.Height) + wStep / 2) / wStep * wStep);
            if (Reaches(r, w, h))
                break;
        }
    }
    const bool rounded = RoundW(r, w) == w && RoundH(r, h) == h;
    r.Width = rounded ? w : 0;
    r.Height = rounded ? h : 0;
    return 1;
}
