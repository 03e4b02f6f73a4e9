#pragma once

// The frame-size rounding entry points of the BZ8 and PZ1 camera documents:
// the document holds one of these for its lifetime, and each entry point
// writes the request's parameters into the table before asking it. The
// answers are the table's: 1 when the values were already acceptable, 0 when
// they were moved.

#include "camparam/CRoundFszBZ8.h"

#include <cstdint>
#include <memory>

class CameraDocQuery;
class CRoundFszPZ1;

class RoundFszEntryPoints {
public:
    enum class Family { Bz8, Pz1, Pz1WindowMove };

    // The table starts with frame straddling on when the camera's setting reads "ON".
    RoundFszEntryPoints(CameraDocQuery& doc, Family family, int fratePriority = 0);
    ~RoundFszEntryPoints();
    RoundFszEntryPoints(const RoundFszEntryPoints&) = delete;
    RoundFszEntryPoints& operator=(const RoundFszEntryPoints&) = delete;

    int RoundRecSetting(int32_t& rate, int32_t& width, int32_t& height, int ratePriority, int straddling);
    // The BZ8 documents do not round with a given record: they answer 1.
    int RoundRecSettingWith(int32_t& rate, int32_t& width, int32_t& height, int ratePriority,
                            const CRoundFszPrm& prm);
    int RoundFrameSizeEx(int32_t& rate, int32_t& width, int32_t& height, int ratePriority);
    int RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height);
    int RoundTriggerSyncCustom(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                               int32_t sbkorDataRate);
    int RoundTriggerSyncToList(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                               int32_t sbkorDataRate);

    CRoundFszBZ8& Table() { return *table_; }

private:
    int RoundWithPrm(int32_t& rate, int32_t& width, int32_t& height, int ratePriority);
    void SetCustomMode(int32_t mode);

    CameraDocQuery& doc_;
    Family family_;
    std::unique_ptr<CRoundFszBZ8> table_;
};
