#pragma once

// The multi-camera bar as a camera's child frame asks for it: the frame's
// download steps, its download's result and cancel, the bar's state and
// the operations on all cameras go to the bar. What the bar does not keep
// answers as a frame without a bar.

#include "camera/docs/CameraBarPort.h"

class CSarnBar;

class SarnBarFramePort : public CameraBarPort {
public:
    explicit SarnBarFramePort(CSarnBar& bar) : bar_(bar) {}

    // ---- downloads ----
    void PostMultiDloadMsg(CDevCtlDoc* doc, int kind, uintptr_t wParam, intptr_t lParam) override;
    void CancelDownload() override;
    bool IsOneShotControl() const override;
    bool IsSingleDownload() const override;
    bool IsContSaving() const override;
    void NoteConversionStatus(const std::string& text, uint32_t stringId) override;
    bool IsGroupDloadEnd(CDevCtlDoc& doc) const override;
    bool IsAllDloadEnd(CDevCtlDoc& doc) const override;
    void UnDloadGroupStart() override;
    void NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message) override;

    // ---- the end of a camera's save in a continuous save ----
    void ClearSceneCheck(CDevCtlDoc& doc) override;
    void AllDloadEnd(CDevCtlDoc& doc) override;

    // ---- settings ----
    void ApplySettingToDoc(CDevCtlDoc& doc, int32_t kind) override;
    bool AreAllConnectedDocsAdvanced() const override;

    // ---- recording and the camera commands ----
    void RunCommand6OnAllCameras() override;
    void ResumeTimer114() override;
    bool AreAllCamerasInStatus(const std::string& status) const override;
    bool IsAnyCameraInStatus(const std::string& status) const override;
    bool IsAnyCameraNotInRecMode(const std::string& mode) const override;
    bool IsAnyCameraConnected() const override;
    void TriggerOutAllCameras() override;
    bool IsSequenceStepRunning() const override;
    std::vector<CDevCtlDoc*> GetAllCameraDocs() const override;
    void UpdateDocStateIcons() override;
    int RunCommand1OnAllCameras() override;
    int RunCommand2OnAllCameras() override;

    // ---- the cameras the DAze frame's menus depend on ----
    std::vector<CDevCtlDoc*> CollectDocListGroup(int32_t group) const override;
    std::vector<CDevCtlDoc*> GetCameraDocList() const override;

    // ---- the camera's status ----
    void OnCameraStatusChanged(CDevCtlDoc& doc) override;

    // ---- the live output coming to a third-generation camera ----
    int32_t SetNodeSyncMode(int32_t mode, int16_t node) override;

    // ---- the frames' queries, checks and bar messages (SarnBarFramePortForwards.cpp) ----
    bool IsAnyCameraInRecMode(const std::string& mode, const std::string& status) const override;
    bool AreAllCamerasReadyIdle() const override;
    bool CheckCamerasBeforeView() override;
    bool AnyDocRejects(int32_t code) const override;
    void HideAllCameraSegments() override;
    int32_t GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const override;
    void PostBarMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    void AskFrameCounterForDualRecording() override;
    void RefreshCameraCell(CDevCtlDoc& doc, bool withImage) override;

    // ---- the choices and settings of all cameras (SarnBarFramePortSettings.cpp) ----
    std::vector<std::string> GetCommonChoiceList(int32_t kind) const override;
    void ApplySettingToAllCameras(int32_t kind, const std::string& text, CDevCtlDoc& doc) override;

private:
    CSarnBar& bar_;
};
