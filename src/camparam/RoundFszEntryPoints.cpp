#include "camparam/RoundFszEntryPoints.h"

#include "camparam/CRoundFszPZ1.h"
#include "camparam/CameraDocQuery.h"

RoundFszEntryPoints::RoundFszEntryPoints(CameraDocQuery& doc, Family family, int fratePriority)
    : doc_(doc), family_(family)
{
    const CRoundFszPrm prm(doc.GetFrameStraddling() == "ON" ? 1 : 0, -1, -1, -1);
    if (family == Family::Bz8)
        table_ = std::make_unique<CRoundFszBZ8>(doc, prm);
    else
        table_ = std::make_unique<CRoundFszPZ1>(doc, prm, fratePriority);
}

RoundFszEntryPoints::~RoundFszEntryPoints() = default;

void RoundFszEntryPoints::SetCustomMode(int32_t mode)
{
    if (family_ == Family::Bz8)
        return;
    // The window-move cameras keep the normal steps for their custom sizes too.
    static_cast<CRoundFszPZ1&>(*table_).SetCustomMode(family_ == Family::Pz1WindowMove ? 0 : mode);
}

int RoundFszEntryPoints::RoundWithPrm(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    if (doc_.IsCustomFrameSize()) {
        SetCustomMode(1);
        return table_->RoundCustom(rate, width, height, ratePriority);
    }
    SetCustomMode(0);
    return table_->RoundToList(rate, width, height, ratePriority);
}

int RoundFszEntryPoints::RoundRecSetting(int32_t& rate, int32_t& width, int32_t& height, int ratePriority,
                                         int straddling)
{
    table_->SetPrm(CRoundFszPrm(straddling != 0 ? 1 : 0, -1, -1, -1));
    return RoundWithPrm(rate, width, height, ratePriority);
}

int RoundFszEntryPoints::RoundRecSettingWith(int32_t& rate, int32_t& width, int32_t& height, int ratePriority,
                                             const CRoundFszPrm& prm)
{
    if (family_ == Family::Bz8)
        return 1;
    table_->SetPrm(prm);
    return RoundWithPrm(rate, width, height, ratePriority);
}

int RoundFszEntryPoints::RoundFrameSizeEx(int32_t& rate, int32_t& width, int32_t& height, int ratePriority)
{
    table_->SetPrm(CRoundFszPrm(1, -1, -1, -1));
    return table_->RoundToList(rate, width, height, ratePriority);
}

int RoundFszEntryPoints::RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height)
{
    table_->SetPrm(CRoundFszPrm(1, -1, -1, -1));
    return table_->RoundToLimits(rate, width, height);
}

int RoundFszEntryPoints::RoundTriggerSyncCustom(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                                int32_t sbkorDataRate)
{
    table_->SetPrm(CRoundFszPrm(0, -1, -1, -1));
    return table_->RoundTriggerSyncCustom(rate, width, height, bitDepth, sbkorDataRate);
}

int RoundFszEntryPoints::RoundTriggerSyncToList(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                                int32_t sbkorDataRate)
{
    table_->SetPrm(CRoundFszPrm(0, -1, -1, -1));
    return table_->RoundTriggerSyncToList(rate, width, height, bitDepth, sbkorDataRate);
}
