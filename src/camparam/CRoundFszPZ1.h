#pragma once

// The rounding table of the PZ1 cameras: the BZ8 table's searches with the
// limits of the PZ timing model, built afresh from the camera for every
// question.

#include "camparam/CRoundFszBZ8.h"
#include "camparam/PzCalcFszParam.h"

class CRoundFszPZ1 : public CRoundFszBZ8 {
public:
    // fratePriority: the program's frame-rate priority option, which
    // RoundToLimits rounds with.
    CRoundFszPZ1(CameraDocQuery& doc, const CRoundFszPrm& prm, int fratePriority = 0);

    int RoundToLimits(int32_t& rate, int32_t& width, int32_t& height) override;
    int RoundToList(int32_t& rate, int32_t& width, int32_t& height, int ratePriority) override;
    int RoundCustom(int32_t& rate, int32_t& width, int32_t& height, int ratePriority) override;
    int32_t GetRateStep(int wide) const override;
    int32_t GetMinWidth(int32_t rate, int32_t width, int32_t height) const override;
    int32_t GetMaxWidth(int32_t rate, int32_t width, int32_t height) const override;
    int32_t GetMinHeight(int32_t rate, int32_t width, int32_t height) const override;
    int32_t GetMaxHeight(int32_t rate, int32_t width, int32_t height) const override;
    int32_t GetMaxRate(int32_t rate, int32_t width, int32_t height) const override;
    int32_t GetMinRate() const override;
    bool IsValidListed(int32_t rate, int32_t width, int32_t height) const override;
    bool IsValidCustom(int32_t rate, int32_t width, int32_t height) const override;
    std::unique_ptr<CIFSZDataManeger> CreateSizeTable() const override;
    int32_t GetWidthGrid(int ask, int32_t bitDepth) const override;
    int32_t GetHeightGrid(int ask, int32_t bitDepth) const override;

    // 1: the custom-size rules (coarse steps), 0: the normal ones.
    int32_t GetCustomMode() const { return m_customMode; }
    void SetCustomMode(int32_t mode) { m_customMode = mode; }

private:
    CPzCalcFszParam Calculator(int32_t rate, int32_t width, int32_t height) const;

    int32_t m_customMode = 0;
    int m_fratePriority;
};
