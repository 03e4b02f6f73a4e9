#include "camera/docs/CBZ8Doc.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camparam/BZ8ExParam.h"
#include "camparam/Bz8RateLimits.h"

#include <cstdlib>

// The BZ8 document's frame-size rounding and what the rounding and the
// timing calculator ask of it.

namespace {

constexpr int32_t kOffsetClocks = 2080;
constexpr int32_t kSensorClock = 1108;
constexpr int32_t kCustomSizeActive = 2514;

} // namespace

bool CBZ8Doc::OnNewDocument()
{
    CreateFrameSizeRounder();
    return CSarnV5Doc::OnNewDocument();
}

std::unique_ptr<Bz8CalcQuery> CBZ8Doc::NewCalcQuery()
{
    return std::make_unique<Bz8CalcQuery>(*this);
}

Bz8CalcQuery& CBZ8Doc::CalcQuery()
{
    if (!calcQuery_)
        calcQuery_ = NewCalcQuery();
    return *calcQuery_;
}

int CBZ8Doc::CheckBZ8ExtendedMode()
{
    return IsBz8StandardSync(CalcQuery()) ? 1 : 0;
}

void CBZ8Doc::CreateFrameSizeRounder()
{
    rounder_ = std::make_unique<RoundFszEntryPoints>(CalcQuery(), RounderFamily(),
                                                     Host().FrameRatePriority() ? 1 : 0);
}

RoundFszEntryPoints& CBZ8Doc::Rounder()
{
    if (!rounder_)
        CreateFrameSizeRounder();
    return *rounder_;
}

int CBZ8Doc::RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height, int ratePriority, bool pairMode)
{
    return Rounder().RoundRecSetting(rate, width, height, ratePriority, pairMode ? 1 : 0);
}

int CBZ8Doc::RoundFrameSizeWithPrm(int32_t& rate, int32_t& width, int32_t& height, int ratePriority,
                                   const CRoundFszPrm& prm)
{
    return Rounder().RoundRecSettingWith(rate, width, height, ratePriority, prm);
}

int CBZ8Doc::RoundRateSize(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    return Rounder().RoundFrameSizeEx(rate, width, height, ratePriority);
}

int CBZ8Doc::LimitRateForSize(int32_t& rate, int32_t& width, int32_t& height)
{
    return Rounder().RoundFrameSize(rate, width, height);
}

int CBZ8Doc::RoundFrameSizeUnits(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                 int32_t dataRate)
{
    return Rounder().RoundTriggerSyncCustom(rate, width, height, bitDepth, dataRate);
}

int CBZ8Doc::RoundFrameSizeTable(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                 int32_t dataRate)
{
    return Rounder().RoundTriggerSyncToList(rate, width, height, bitDepth, dataRate);
}

int32_t CBZ8Doc::GetCustomWidthStep(bool) { return 16; }
int32_t CBZ8Doc::GetCustomHeightStep(bool) { return 4; }

void CBZ8Doc::GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool)
{
    GetBitDepthUnits(widthStep, heightStep, bitDepth);
}

void CBZ8Doc::GetMinFrameSize(int32_t& width, int32_t& height, bool wide)
{
    width = 16;
    height = 4;
    if (IsTriggerResetResolved(CalcQuery()))
        GetFrameSizeSteps(width, height, std::atoi(GetRecBitDepthText().c_str()), wide);
}

int32_t CBZ8Doc::GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool, int32_t, int32_t)
{
    return CalcMaxFrameRate(width, height, straddling);
}

int32_t CBZ8Doc::GetOffsetClocks()
{
    return IsConnected() ? static_cast<int32_t>(std::strtol(GetParamText(kOffsetClocks).c_str(), nullptr, 10)) : 0;
}

int32_t CBZ8Doc::GetSensorClock()
{
    return IsConnected() ? static_cast<int32_t>(std::strtol(GetParamText(kSensorClock).c_str(), nullptr, 10)) : 0;
}

bool CBZ8Doc::IsCustomSizeActive()
{
    return IsConnected() && GetParamText(kCustomSizeActive) == "TRUE";
}
