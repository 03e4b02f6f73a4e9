#pragma once

// A BZ8 or PZ document as the frame-size rounding, the extended-mode rules
// and the PZ timing calculator ask it: the recording settings the rules
// weigh, the size steps, minimum sizes and area units of the family, and
// the sensor values of the camera. The document owns one for its rounder.

#include "camera/docs/CameraDocQueryAdapter.h"

class CBZ8Doc;
class CPZ1Doc;

class Bz8CalcQuery : public CameraDocQueryAdapter, public Bz8DocQuery, public SarnV5DocQuery {
public:
    explicit Bz8CalcQuery(CBZ8Doc& doc);

    Bz8DocQuery* AsBz8() override { return this; }
    SarnV5DocQuery* AsSarnV5() override { return this; }

    // The settings the interlock rules weigh.
    std::string GetCamParam1032() const override;
    std::string GetEstSyncText() const override;
    std::string GetTriggerReset() const override;
    std::string GetRecTriggerMethod() const override;
    std::string GetVariableFrameRate() const override;
    std::string GetFrameStraddling() const override;
    std::string GetSyncClock() const override;
    std::string GetExposureTiming() const override;
    bool HasFrameStraddling() const override { return true; }
    bool HasTriggerReset() const override { return true; }

    // Sizes, steps and units of the family.
    std::string GetFrameSizeTableText() const override;
    int32_t GetFrameAreaUnit(int32_t bitDepth) const override;
    void GetMinFrameSize(int32_t& width, int32_t& height, bool wide) const override;
    std::string GetSBKorModeText() const override;
    std::string GetSBKorDataRateText() const override;
    int SetRecFrameRateSize(const std::string& rateText, const std::string& sizeText) override;

    // Bz8DocQuery
    int32_t GetCustomWidthStep(bool wide) const override;
    int32_t GetCustomHeightStep(bool wide) const override;
    int32_t GetOffsetClocks() const override;
    int32_t GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow, int32_t zero,
                                  int32_t dataRate, int32_t bitDepth) const override;

    // SarnV5DocQuery
    int32_t GetCapabilityValue(int32_t key) const override;
    std::string GetDevTypeText() const override;
    int32_t GetSensorClock() const override;
    bool IsCustomSizeActive() const override;

private:
    CBZ8Doc& doc_;
};

// The PZ documents add what the timing calculator reads of them.
class Pz1CalcQuery final : public Bz8CalcQuery, public Pz1DocQuery {
public:
    explicit Pz1CalcQuery(CPZ1Doc& doc);

    Pz1DocQuery* AsPz1() override { return this; }

    // The custom frame size as the one window of the list.
    CIFSZWParam2 ComputeWindowSizeList() const override;
    CIFSZWParam2 ComputeWindowSizeListFromTexts(const std::vector<std::string>& texts) const override;
    int32_t GetWindowSizeSource(std::vector<std::string>& texts) const override;
    bool IsReadoutAreaValid() const override;
    int SetRoundedWindowSize(int32_t rate, int32_t width, int32_t height, int32_t windowMode) override;
    // The highest rate of the camera's rate table.
    int32_t VariantValue() const override;

private:
    CPZ1Doc& pz_;
};
