#pragma once

// A camera document as the download scenes read it. The multi-camera bar
// makes one per document it collects scenes of and keeps it while the
// document is listed; the scene holds a plain pointer to it.

#include "camera/download/SceneCamera.h"

class CDevCtlDoc;

class DocSceneCamera final : public SceneCamera {
public:
    explicit DocSceneCamera(CDevCtlDoc& doc) : doc_(doc) {}
    CDevCtlDoc& Document() const { return doc_; }

    std::string GetTableLine() override;
    std::string GetCameraName() override;
    std::string GetModelText() override;
    std::string GetDevType() override;
    std::string GetCameraHead() override;
    std::string GetCameraNoText() override;
    std::string GetHeadNumberText() override;
    std::string GetRecModeText() override;
    std::string GetRecFrameRateStr() override;
    std::string GetRecFrameSizeStr() override;
    std::string GetPlayFrameSizeStr() override;
    int32_t GetRecordRate() override;
    double FrameToTime(int32_t frame, int32_t rate) override;
    uint32_t GetFrameBytes() override;
    BlockFrame GetFirstFrame() const override;
    BlockFrame GetLastFrame() const override;
    int32_t GetSegmentCount() override;
    int32_t GetCurrentSegment() override;
    int32_t GetCapabilityFlag() override;
    int GetSaveFormatCount() override;
    bool IsLModel() override;
    bool IsKtModel() override;
    bool IsBz5Model() override;
    bool IsBzModel() override;
    bool IsPzModel() override;
    bool IsJcamModel() override;
    bool IsKind4Model() override;
    int32_t GetNodeNumber() override;
    bool IsWithinSpeedLimit() override;

private:
    CDevCtlDoc& doc_;
};

// The document a scene's camera stands for; null for any other camera.
CDevCtlDoc* DocumentOf(const SceneCamera* camera);
