#include "camparam/CRoundFszPZ1.h"

#include "camparam/CameraDocQuery.h"
#include "camparam/NumberConvert.h"
#include "camparam/PzExposureLimits.h"

#include <algorithm>

CRoundFszPZ1::CRoundFszPZ1(CameraDocQuery& doc, const CRoundFszPrm& prm, int fratePriority)
    : CRoundFszBZ8(doc, prm), m_fratePriority(fratePriority)
{
}

CPzCalcFszParam CRoundFszPZ1::Calculator(int32_t rate, int32_t width, int32_t height) const
{
    CPzCalcFszParam calculator(m_doc, m_prm);
    calculator.Rate = rate;
    calculator.Width = width;
    calculator.Height = height;
    calculator.CoarseStep = camparam::LowWordSigned(m_customMode);
    return calculator;
}

int CRoundFszPZ1::RoundToLimits(int32_t& rate, int32_t& width, int32_t& height)
{
    return RoundCustom(rate, width, height, m_fratePriority);
}

int CRoundFszPZ1::RoundToList(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    rate = std::max(rate, GetMinRate());
    ListSearch(rate, width, height, ratePriority);
    return rate == r0 && width == w0 && height == h0 ? 1 : 0;
}

int CRoundFszPZ1::RoundCustom(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    const int32_t r0 = rate;
    const int32_t w0 = width;
    const int32_t h0 = height;
    const CPzCalcFszParam c = Calculator(rate, width, height);
    rate = RoundModelFrameRate(rate, c.PivMode, c.HalfRateMode, c.Model);
    width = RoundWidth(width, c.NarrowFlag, c.CoarseStep, c.Model);
    height = RoundHeight(height, c.NarrowFlag, c.CoarseStep, c.Model);
    CustomSearch(rate, width, height, ratePriority, m_customMode);
    return rate == r0 && width == w0 && height == h0 ? 1 : 0;
}

int32_t CRoundFszPZ1::GetRateStep(int wide) const
{
    return wide != 0 ? 20 : 10;
}

int32_t CRoundFszPZ1::GetMinWidth(int32_t rate, int32_t width, int32_t height) const
{
    return Calculator(rate, width, height).GetWidthStep();
}

int32_t CRoundFszPZ1::GetMaxWidth(int32_t rate, int32_t width, int32_t height) const
{
    return FindMaxWidth(Calculator(rate, width, height));
}

int32_t CRoundFszPZ1::GetMinHeight(int32_t rate, int32_t width, int32_t height) const
{
    return Calculator(rate, width, height).GetMinHeight();
}

int32_t CRoundFszPZ1::GetMaxHeight(int32_t rate, int32_t width, int32_t height) const
{
    return FindMaxHeight(Calculator(rate, width, height));
}

int32_t CRoundFszPZ1::GetMaxRate(int32_t rate, int32_t width, int32_t height) const
{
    // A model that knows no maximum (camera offline) answers with the rate asked about.
    const CPzCalcFszParam c = Calculator(rate, width, height);
    const int32_t max = c.GetMaxFrameRate();
    return max != 0 ? RoundModelFrameRate(max, c.PivMode, c.HalfRateMode, c.Model) : rate;
}

int32_t CRoundFszPZ1::GetMinRate() const
{
    return Calculator(0, 0, 0).GetMinFrameRate();
}

bool CRoundFszPZ1::IsValidListed(int32_t rate, int32_t width, int32_t height) const
{
    const CPzCalcFszParam c = Calculator(rate, width, height);
    return rate <= c.GetMaxFrameRate() && RoundModelFrameRate(rate, c.PivMode, c.HalfRateMode, c.Model) == rate;
}

bool CRoundFszPZ1::IsValidCustom(int32_t rate, int32_t width, int32_t height) const
{
    return IsValidListed(rate, width, height);
}

std::unique_ptr<CIFSZDataManeger> CRoundFszPZ1::CreateSizeTable() const
{
    return CreateSizeTableFrom(2);
}

int32_t CRoundFszPZ1::GetWidthGrid(int ask, int32_t bitDepth) const
{
    return GridStep(ask, bitDepth, m_customMode != 0, true, m_customMode != 0 ? 128 : 64);
}

int32_t CRoundFszPZ1::GetHeightGrid(int ask, int32_t bitDepth) const
{
    return GridStep(ask, bitDepth, m_customMode != 0, false, m_customMode != 0 ? 16 : 8);
}
