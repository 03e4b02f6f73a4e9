#pragma once

// The three DAze models. Each is made by its run-time class name (the bar
// files them as kinds 15 to 17); what a model adds to the DAze base is its
// sizes, default bit depth and transfer-speed limit, the priority mode of
// the L1m and L1v, and the L5v's half-size readout at 1000 fps, bit
// depths and split display.

#include "camera/docs/CDazeDoc.h"

#include <cstdint>
#include <string>
#include <vector>

// PROGRAM/DAZE_SENSOR_GAIN_ENABLE, which the documents made by class name
// from now on take (the application sets it after loading its settings).
void SetDazeSensorGainEnabled(bool enabled);
bool IsDazeSensorGainEnabled();

// What the three models share: the defaults written at connection and the
// speed-limit test of the multi-camera save.
class CLCamModelDoc : public CLCamBaseDoc {
public:
    struct Model {
        int32_t docType;
        int32_t maxWidth;
        int32_t maxHeight;
        const char* frameSize;
        const char* bitDepth;
        const char* limitKey; // in section DLLIMITSPD of the program's ini file
        uint32_t limitDefault;
    };
    CLCamModelDoc(const Model& model, bool sensorGainEnabled);

    int GetDocType() const override { return model_.docType; }
    int32_t GetMaxFrameWidth() override { return model_.maxWidth; }
    int32_t GetMaxFrameHeight() override { return model_.maxHeight; }
    int ApplyDefaultFrameSize() override { return SetRecFrameSizeStr(model_.frameSize); }
    int ApplyDefaultBitDepth() override { return SetRecBitDepth(model_.bitDepth); }
    // The live polling rate (0 offline), taken as unsigned, is at most the
    // model's limit.
    bool IsWithinSpeedLimit() override;
    uint32_t SpeedLimit();
    bool OnNewDocument() override { return CSarnV5Doc::OnNewDocument(); }
    bool OnOpenDocument(const std::string& path) override { return CSarnV5Doc::OnOpenDocument(path); }

private:
    Model model_;
};

// The L1m and L1v record in a priority mode ("SENSITIVE" or "QUALITY").
class CLCamPriorityDoc : public CLCamModelDoc {
public:
    using CLCamModelDoc::CLCamModelDoc;
    // 2403 and 3403 while connected, else "---".
    std::string GetRecParam2403Text() override;
    std::string GetPlayParam3403Text() override;
    // 0 offline, 1 for the current mode, else the write's answer.
    int SetRecParam2403(const std::string& mode) override;
    // Strings 134 and 135 while connected and 2403 is not empty (1); else 0.
    int GetParam2403Choices(std::vector<std::string>& list) override;
};

class CL1mCamDoc : public CLCamPriorityDoc {
public:
    static constexpr const char* kClassName = "CL1mCamDoc";
    explicit CL1mCamDoc(bool sensorGainEnabled = false);
};

class CL1vCamDoc : public CLCamPriorityDoc {
public:
    static constexpr const char* kClassName = "CL1vCamDoc";
    explicit CL1vCamDoc(bool sensorGainEnabled = false);
};

class CL5vCamDoc : public CLCamModelDoc {
public:
    static constexpr const char* kClassName = "CL5vCamDoc";
    explicit CL5vCamDoc(bool sensorGainEnabled = false);

    // ---- the half-size readout at 1000 fps (2121 recording, 3121 recorded) ----
    std::string GetRecHalfModeText();
    std::string GetPlayHalfModeText();
    // 0 offline, 1 for the current readout, else the write's answer.
    int SetRecHalfMode(const std::string& readout);
    // The readout applies: a class-18 head whose camera offers the readout.
    bool IsFastModeActive();
    // The family's size, except at 1000 fps in the fast mode: "640x416" for
    // HALF, else "640x210".
    std::string GetRecFrameSizeStr() override;
    std::string GetPlayFrameSizeStr() override;
    // When another document shares the head, only the readout is set (at
    // 1000 fps in the fast mode; "HALF" for "640x416"), else 1 without a
    // write; otherwise the family's size setting.
    int SetRecFrameSizeStr(const std::string& size) override;
    // The family's rate and size, then at 1000 fps in the fast mode the
    // readout of the size ("HALF" for "640x416"), whose answer counts.
    int SetRecRateAndSizePair(const std::string& rate, const std::string& size) override;
    // Kind 1 on a shared head: both readout sizes at 1000 fps in the fast
    // mode, else the current size alone while the frame is active.
    bool GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                          bool flag) override;
    // "8bit", "10bit" while connected (1); 0 offline.
    int GetBitDepthList(std::vector<std::string>& list) override;

    // ---- EST mode shared by the documents of one camera ----
    // "EST2" is kept as "EST1"; "OFF" and "---" change nothing once a mode
    // is kept. A new mode goes to every other DAze document of the same
    // type and head, whose frames are told.
    void RememberEstMode(const std::string& mode) override;

    // ---- saves ----
    // Before the family's save starts, the camera's number (1805) becomes
    // the port number of its camera-table entry (0 for none).
    int SaveStart() override;
    int FCSaveStart() override;

    // ---- split display ----
    // After the connection probes: a control from "1.0.10.26" on sets the
    // split-display flag, which is never cleared.
    void OnConnectedHook() override;
    bool IsSplitDisplayEnabled() const { return splitDisplay_; }

    // ---- heads ----
    // The camera-table entry's head is an N1W1 or N2W2 one.
    bool IsMultiHeadModel() override { return IsN1W1Kind() || IsN2W2Kind(); }

    // ---- the rate-and-size combination (2002) ----
    // 0 offline; 0 without a write when the text's number equals that of
    // the first word of the camera's combination (or the camera holds
    // none); otherwise the write's answer.
    int SetRecParam2002(const std::string& text);

    // ---- the chip display of the split display (CDazeL5vChipDisplay.cpp) ----
    // With the split display on and a thumbnail layout open, the
    // document's chips go to the camera as kind 4 and the display starts
    // again; the write's answer (0 without chips). Otherwise the family's
    // preparation and 0.
    int PrepareChipDisplay() override;
    // The chip selection keeps following the camera (RefreshChipSelection);
    // no preset is taken over it.
    void ApplyChipPreset() override {}

    // ---- the two answers the L5v takes back from the SDK-v5 family ----
    // Its camera number (1805) and 2018/3018 are read as the SDK-v5
    // cameras read them, not answered "-1" and "---" like the other DAze.
    int32_t GetCamParam1805() override { return CSarnV5Doc::GetCamParam1805(); }
    std::string GetParam2018Or3018Text() override { return CSarnV5Doc::GetParam2018Or3018Text(); }

private:
    bool SharesHead();
    void WritePortNumber();
    bool splitDisplay_ = false;
};
