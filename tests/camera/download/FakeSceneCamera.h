#pragma once

// A camera as the download scenes see it: plain values the tests set.

#include "camera/download/SceneCamera.h"

#include <map>
#include <string>
#include <vector>

struct FakeSceneCamera : SceneCamera {
    std::string devType = "BZ8";
    std::string head = "H1";
    std::string name = "CAM1";
    std::string numberText = "---";
    std::string model = "model";
    std::string recRateText = "1000";
    std::string recSizeText = "1024x1024";
    std::string playSizeText = "512x512";
    int32_t recordRate = 500;
    uint32_t frameBytes = 1048576;
    int32_t segmentCount = 1;
    int32_t segment = 1;
    int32_t capability = 0;
    int saveFormats = 3;
    std::string family = "bz"; // l, kt, bz5, bz, pz, jcam, or none
    bool kind4 = false;
    std::vector<std::map<int32_t, int32_t>> segmentStateUpdates;

    std::string GetTableLine() override { return devType + ",x,y," + head + "," + numberText; }
    std::string GetCameraName() override { return name; }
    std::string GetModelText() override { return model; }
    std::string GetDevType() override { return devType; }
    std::string GetCameraHead() override { return head; }
    std::string GetCameraNoText() override { return numberText; }
    std::string headNumberText = "---";
    std::string recModeText = "---";
    std::string GetHeadNumberText() override { return headNumberText; }
    std::string GetRecModeText() override { return recModeText; }
    std::string GetRecFrameRateStr() override { return recRateText; }
    std::string GetRecFrameSizeStr() override { return recSizeText; }
    std::string GetPlayFrameSizeStr() override { return playSizeText; }
    int32_t GetRecordRate() override { return recordRate; }
    double FrameToTime(int32_t frame, int32_t rate) override { return rate ? frame * 1000.0 / rate : 0.0; }
    uint32_t GetFrameBytes() override { return frameBytes; }
    int32_t GetSegmentCount() override { return segmentCount; }
    int32_t GetCurrentSegment() override { return segment; }
    int32_t GetCapabilityFlag() override { return capability; }
    void UpdateSegmentStates(const std::map<int32_t, int32_t>& states) override
    {
        segmentStateUpdates.push_back(states);
    }
    int GetSaveFormatCount() override { return saveFormats; }
    bool IsLModel() override { return family == "l"; }
    bool IsKtModel() override { return family == "kt"; }
    bool IsBz5Model() override { return family == "bz5"; }
    bool IsBzModel() override { return family == "bz" || family == "bz5"; }
    bool IsPzModel() override { return family == "pz"; }
    bool IsJcamModel() override { return family == "jcam"; }
    bool IsKind4Model() override { return kind4; }

    // ---- the recorded images' first and last position ----
    BlockFrame firstFrame{0, 0};
    BlockFrame lastFrame{0, 999};
    BlockFrame GetFirstFrame() const override { return firstFrame; }
    BlockFrame GetLastFrame() const override { return lastFrame; }

    // ---- the multi-camera bar's lookups ----
    int32_t node = -1;
    int32_t GetNodeNumber() override { return node; }

    // ---- the multi-camera save's download classes ----
    bool withinSpeedLimit = false;
    bool IsWithinSpeedLimit() override { return withinSpeedLimit; }
};
