#pragma once

// The camera document shared by the DAze models: the fifth-generation
// document driven through the seventh-generation control, which the bar
// hands over at registration. After each connection the bar runs the four
// probes below, in their order; their flags keep their values after a
// disconnection until the next probe. Features the DAze cameras lack answer
// fixed values instead of asking the camera.

#include "camera/docs/CSarnV5Doc.h"
#include "camera/sdk/CSarnV7Device.h"

#include <cstdint>
#include <string>
#include <vector>

class CLCamBaseDoc : public CSarnV5Doc {
public:
    CLCamBaseDoc();
    ~CLCamBaseDoc() override;

    // ---- what each model defines ----
    virtual int32_t GetMaxFrameWidth() = 0;
    virtual int32_t GetMaxFrameHeight() = 0;
    virtual int ApplyDefaultFrameSize() = 0;
    virtual int ApplyDefaultBitDepth() = 0;
    virtual bool IsWithinSpeedLimit() = 0;
    int GetDocType() const override = 0;
    bool OnNewDocument() override = 0;
    bool OnOpenDocument(const std::string& path) override = 0;

    // ---- connection probes (CDazeDocProbes.cpp) ----
    // The camera lists a partition table (1563 not empty).
    void CheckPartitionSource();
    // The camera offers the ARM output: 1092 read as hexadecimal is above 1;
    // a control older than 1.0.4.0 reports it in bits 8 to 15.
    void CheckArmStatusOutput();
    // Bit 0 and bit 4 (the G-sensor trigger) of 8003.
    void ReadCapabilityFlags();
    // Only while connected: the camera adjusts its transfer rate (8004 not
    // empty).
    void CheckRateAdjustSupport();
    // 8003 while connected, else "---".
    std::string GetCapabilityText();
    // The device record of the node; FALSE without a seventh-generation
    // control.
    win::BOOL GetDevice(camsdk::CSarnV7Device& record) const;

    bool UsesSdkPartitions() const { return partitionTable_; }
    bool HasCapabilityBit0() const { return capabilityBit0_; }
    bool HasGTrigger() const { return gTrigger_; }
    bool HasArmOutput() const { return armOutput_; }
    bool HasRateAdjust() const { return rateAdjust_; }

    // ---- live polling (CDazeDocProbes.cpp) ----
    // "LIVEPOLINGRATE_" + upper-case device type + the head padded with '0'
    // to four characters.
    std::string LivePollingKey();
    // The key's value in section SARN of the program's ini file; without it
    // LIVEPOLINGRATE_DAZE when capability bit 0 is set, else 67.
    int ApplyLivePollingRate() override;

    // ---- context menu (CDazeDocMenu.cpp) ----
    // The family's positions, then the AE submenu (9) and "USB Save..." (7);
    // the synchronisation sources (11 to 16) unless the camera is idle in
    // READY, the outputs (18 to 22) unless idle in READY or in VIEW; both
    // groups also while not connected or while the main window holds.
    void GetDisabledMenuPositions(std::vector<int32_t>& positions) override;

    // ---- answers of their own ----
    int GetPlayRateTableType() const override { return 3; }
    std::string GetInfoText() const override { return {}; }
    // The command without the fifth-generation preparation (command 8).
    int CameraCommand6() override;
    std::string GetCamParam1057Text() override { return {}; }
    std::string GetPlayParam3060Text() override { return "ON"; }
    int SetRecParam2060Text(const std::string&) override { return 1; }
    bool HasAeSetting() override { return false; }

private:
    bool partitionTable_ = false;
    bool capabilityBit0_ = false;
    bool gTrigger_ = false;
    bool armOutput_ = false;
    bool rateAdjust_ = false;
};
