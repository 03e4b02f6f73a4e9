// The timing formulas take rates and sizes from camera texts and dialogs:
// any whole numbers must give a defined result (no division by zero turned
// into an integer, no overflow).

#include "camparam/Bz8RateLimits.h"
#include "camparam/Bz8Timing.h"
#include "camparam/MaxRateTwoChannel.h"
#include "camparam/MemorySizeText.h"
#include "camparam/PzExposureLimits.h"
#include "camparam/SensorFormulas.h"
#include "camparam/TimeConversions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int32_t v[8] = {};
    std::memcpy(v, data, size < sizeof v ? size : sizeof v);
    const int32_t rate = v[0];
    const int32_t w = v[1];
    const int32_t h = v[2];
    const int32_t mode = v[3] & 7;

    int32_t m = 0;
    uint32_t lo = 0;
    uint32_t hi = 0;
    (void)CheckFrameSetting(rate, w, h, (mode & 1) != 0, m);
    (void)GetExposureRange(lo, hi, rate, w, h, (mode & 1) != 0, v[3] >> 8, (mode & 2) != 0);
    (void)Bz8MaxFrameRate(w, h, (mode & 1) != 0);
    (void)IsValidPivRate(rate, w, h);
    (void)IsBz8RateInVgaRange(rate, w, h);
    (void)StraddlingMaxExposureNs(rate, w, h, mode & 1, v[3]);

    (void)MaxRateTwoChannel(w, h, mode);
    (void)Bz3MaxFrameRate(w, h);
    (void)Bz2MaxFrameRate(w, h);
    (void)PzMaxFrameRate(w, h);
    (void)PzMaxFrameRateMode2(w, h);
    (void)PzMaxFrameRateMode4(w, h);
    (void)PzMaxSizeForRate(rate, "pz1", mode);
    int32_t a = 0;
    int32_t b = 0;
    (void)ShutterRangeA(a, b, rate, h, w);
    (void)ShutterRangeB(a, b, rate, h, w);
    (void)QuantizeShutterA(v[3], rate, h, w);
    (void)QuantizeShutterB(v[3], rate, h, w);
    (void)MaxShutterUs(mode & 3, rate, h, w);
    int32_t aw = w;
    int32_t ah = h;
    (void)AlignFrameSize(aw, ah, (mode & 4) ? "bz8" : "pz1", mode, rate, v[3]);

    // The PZ model with values from camera texts (size, rate, mode, clock, storage rate, bit depth).
    CalcRecParam r;
    r.Rate = rate;
    r.Width = w;
    r.Height = h;
    r.ReadoutMode = v[4] % 40;
    r.Clock = v[5];
    r.DataRate = v[6];
    r.BitDepth = v[7] % 17;
    r.Model = (v[3] >> 3) % 17;
    r.PivMode = (mode & 1) != 0;
    r.ExtMode = (mode & 2) != 0;
    r.MinFrameRule = (mode & 4) != 0;
    r.DoubleLine = IsDoubleLineModel(r.Model);
    r.Exposure = v[3];
    (void)r.GetMaxFrameRate();
    (void)r.GetMaxFrameRateForExposure();
    (void)r.GetReadoutTimeNs();
    (void)GetMaxExposure(r);
    (void)GetMinExposure(r);
    (void)IsPairAllowed(r, r.Model, rate, "640x480");
    if (r.Clock >= 1000000 && r.Clock <= 200000000 && r.ReadoutMode < 2)
        (void)FitSizeToRate(r);

    (void)RatioPercent(rate, w);
    (void)PercentToPosition(static_cast<double>(rate) / 7.0, w);
    (void)FrameRateToPeriodNs(w, rate);
    (void)PeriodUsToFrames(w, rate);
    (void)VariableRateTimeMs(1.5, w, rate, h, v[3], mode);
    (void)VariableRateTimeMsAlt(1.5, w, rate, h, v[3], mode);
    (void)RoundDownToMultiple(w, h);
    (void)SegmentSizeText(w, h);
    (void)SegmentSizeTextExact(w, h);
    (void)DiskSizeText(static_cast<int64_t>(w) * h);
    return 0;
}
