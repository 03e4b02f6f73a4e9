#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/PzFrameUnits.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camparam/BZ8ExParam.h"
#include "camparam/PzCalcFszParam.h"
#include "camparam/PzExposureLimits.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

// The PZ document's frame-size check and exposure limits on the PZ timing
// model, and the PZ answers to what the frame-size rounding asks.

namespace {

int32_t ToHundreds(int32_t ns) { return (ns + 50) / 100 * 100; }

// The calculator at the recording rate and size; false when the size does not read.
bool AtRecording(CPZ1Doc& doc, CPzCalcFszParam& calculator)
{
    long width = 0;
    long height = 0;
    if (std::sscanf(doc.GetRecFrameSizeStr().c_str(), "%ldx%ld", &width, &height) != 2)
        return false;
    calculator.Rate = static_cast<int32_t>(std::strtol(doc.GetRecFrameRateStr().c_str(), nullptr, 10));
    calculator.Width = static_cast<int32_t>(width);
    calculator.Height = static_cast<int32_t>(height);
    return true;
}

} // namespace

std::unique_ptr<Bz8CalcQuery> CPZ1Doc::NewCalcQuery()
{
    return std::make_unique<Pz1CalcQuery>(*this);
}

int CPZ1Doc::CheckFrameSize(int32_t rate, int32_t mode, int32_t& width, int32_t& height, bool binned)
{
    const int32_t widthUnit = binned ? 128 : 64;
    const int32_t heightUnit = binned ? 16 : 8;
    CPzCalcFszParam calculator(CalcQuery());
    calculator.Rate = rate;
    calculator.Width = width / widthUnit * widthUnit;
    calculator.Height = height / heightUnit * heightUnit;
    calculator.NarrowFlag = mode != 0 ? 1 : 0;
    calculator.CoarseStep = binned ? 1 : 0;
    const int moved = FitSizeToRate(calculator);
    width = calculator.Width;
    height = calculator.Height;
    return moved == 0 ? 1 : 0;
}

double CPZ1Doc::GetZoomFactor()
{
    if (!Host().PzTimingShown())
        return 0.0;
    CPzCalcFszParam calculator(CalcQuery());
    if (!AtRecording(*this, calculator))
        return 0.0;
    return ToHundreds(GetMinExposure(calculator)) / 1000.0;
}

int32_t CPZ1Doc::GetRecTimingLimit()
{
    if (!Host().PzTimingShown())
        return INT32_MAX;
    CPzCalcFszParam calculator(CalcQuery());
    if (!AtRecording(*this, calculator))
        return 0;
    int32_t limit = GetMaxExposure(calculator);
    if (GetExtModeFlagA()) {
        for (int32_t piv : {0, 1}) {
            CPzCalcFszParam paired(calculator);
            paired.ApplyPivFlag(piv);
            limit = std::min(limit, GetMaxExposure(paired));
        }
    }
    return ToHundreds(limit);
}

void CPZ1Doc::GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool wide)
{
    PzBitDepthUnits(widthStep, heightStep, bitDepth, wide, GetCamParam1653Text() == "ON");
}

void CPZ1Doc::GetMinFrameSize(int32_t& width, int32_t& height, bool wide)
{
    PzFrameSizeUnits(width, height, wide, GetModelNumber());
    if (IsTriggerResetResolved(CalcQuery()))
        PzRaiseToDepthUnits(width, height, std::atoi(GetRecBitDepthText().c_str()), wide, GetCamParam1653Text() == "ON");
}

int32_t CPZ1Doc::GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow,
                                       int32_t dataRate, int32_t bitDepth)
{
    CPzCalcFszParam calculator(CalcQuery());
    calculator.Width = width & 0xFFFF;
    calculator.Height = height & 0xFFFF;
    calculator.PivMode = straddling ? 1 : 0;
    calculator.NarrowFlag = narrow ? 1 : 0;
    calculator.Rate = static_cast<int32_t>(std::strtol(GetRecFrameRateStr().c_str(), nullptr, 10));
    if (dataRate != -1)
        calculator.DataRate = dataRate;
    if (bitDepth != -1)
        calculator.BitDepth = bitDepth;
    const int32_t rate = calculator.GetMaxFrameRate();
    if (rate == 0)
        return 0;
    return RoundModelFrameRate(rate, calculator.PivMode != 0, calculator.HalfRateMode != 0, calculator.Model);
}
