#include "camera/docs/Bz8CalcQuery.h"

#include "camera/docs/CPZ1Doc.h"

Bz8CalcQuery::Bz8CalcQuery(CBZ8Doc& doc) : CameraDocQueryAdapter(doc), doc_(doc) {}

std::string Bz8CalcQuery::GetCamParam1032() const { return doc_.GetParamText(1032); }
std::string Bz8CalcQuery::GetEstSyncText() const { return doc_.GetRecEstMode(); }
std::string Bz8CalcQuery::GetTriggerReset() const { return doc_.GetRecTrigResetText(); }
std::string Bz8CalcQuery::GetRecTriggerMethod() const { return doc_.GetRecMethod(); }
std::string Bz8CalcQuery::GetVariableFrameRate() const { return doc_.GetRecVarRateModeText(); }
std::string Bz8CalcQuery::GetFrameStraddling() const { return doc_.GetRecPivText(); }
std::string Bz8CalcQuery::GetSyncClock() const { return doc_.GetRecSyncText(); }
std::string Bz8CalcQuery::GetExposureTiming() const { return doc_.GetExposureTimingText(); }

std::string Bz8CalcQuery::GetFrameSizeTableText() const { return doc_.GetSizeTableText(); }
int32_t Bz8CalcQuery::GetFrameAreaUnit(int32_t bitDepth) const { return doc_.FrameAreaUnitOf(bitDepth); }

void Bz8CalcQuery::GetMinFrameSize(int32_t& width, int32_t& height, bool wide) const
{
    doc_.GetMinFrameSize(width, height, wide);
}

std::string Bz8CalcQuery::GetSBKorModeText() const { return doc_.GetSBKorModeText(); }
std::string Bz8CalcQuery::GetSBKorDataRateText() const { return doc_.GetSBKorDataRateText(); }

int Bz8CalcQuery::SetRecFrameRateSize(const std::string& rateText, const std::string& sizeText)
{
    return doc_.SetRecFrameRateSize(rateText, sizeText) ? 1 : 0;
}

int32_t Bz8CalcQuery::GetCustomWidthStep(bool wide) const { return doc_.GetCustomWidthStep(wide); }
int32_t Bz8CalcQuery::GetCustomHeightStep(bool wide) const { return doc_.GetCustomHeightStep(wide); }
int32_t Bz8CalcQuery::GetOffsetClocks() const { return doc_.GetOffsetClocks(); }

int32_t Bz8CalcQuery::GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow, int32_t,
                                            int32_t dataRate, int32_t bitDepth) const
{
    return doc_.GetTriggerSyncMaxRate(width, height, straddling, narrow, dataRate, bitDepth);
}

int32_t Bz8CalcQuery::GetCapabilityValue(int32_t key) const { return doc_.GetCapabilityValue(key); }
std::string Bz8CalcQuery::GetDevTypeText() const { return doc_.GetCalcDevTypeText(); }
int32_t Bz8CalcQuery::GetSensorClock() const { return doc_.GetSensorClock(); }
bool Bz8CalcQuery::IsCustomSizeActive() const { return doc_.IsCustomSizeActive(); }

Pz1CalcQuery::Pz1CalcQuery(CPZ1Doc& doc) : Bz8CalcQuery(doc), pz_(doc) {}

CIFSZWParam2 Pz1CalcQuery::ComputeWindowSizeList() const
{
    CIFSZWParam2 list;
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (!pz_.GetCustomFrameSize(rate, width, height))
        return list;
    list.FrameRate = rate;
    list.Windows.push_back({0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height)});
    return list;
}

CIFSZWParam2 Pz1CalcQuery::ComputeWindowSizeListFromTexts(const std::vector<std::string>&) const
{
    // This document keeps no window setting of its own: its list is the custom size.
    return ComputeWindowSizeList();
}

int32_t Pz1CalcQuery::GetWindowSizeSource(std::vector<std::string>& texts) const
{
    texts.clear();
    return 1;
}

bool Pz1CalcQuery::IsReadoutAreaValid() const { return pz_.IsParamValid(); }

int Pz1CalcQuery::SetRoundedWindowSize(int32_t rate, int32_t width, int32_t height, int32_t)
{
    return pz_.SetCustomFrameSize(rate, width, height, true) ? 1 : 0;
}

int32_t Pz1CalcQuery::VariantValue() const { return static_cast<int32_t>(pz_.GetMaxFrameRate()); }
