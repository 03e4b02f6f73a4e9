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
    void OnDownloadCancelRequested() override;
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
    void ShowAllCameraSegments(CDevCtlDoc* sender) override;
    void HideAllCameraSegments() override;
    int32_t GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const override;
    void PostBarMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    void AskFrameCounterForDualRecording() override;
    void AskFrameCounterForEstRecording() override;
    void RefreshCameraCell(CDevCtlDoc& doc, bool withImage) override;
    void RefreshMainFrame(int mode) override;

    // ---- the running save's scene of a document (SarnBarFramePortScenes.cpp) ----
    std::optional<FrameDownloadScene> FindSceneOfDoc(const CDevCtlDoc& doc) const override;
    bool FillSceneJob(const CDevCtlDoc& doc, conversion::FCParam& job) const override;
    bool GetDocDownloadRange(CDevCtlDoc& doc, BlockFrame& start, BlockFrame& end) const override;
    int32_t SavingIndexOf(const CDevCtlDoc& doc) const override;

    // ---- the PZ cameras' storage unit and segment status (SarnBarFramePortStorage.cpp) ----
    int32_t SetRecordingDevice(const std::vector<CDevCtlDoc*>& docs, const std::string& device) override;
    bool IsSegmentStatusSet(CDevCtlDoc& doc, int32_t segment) const override;

    // ---- the SDK-v5 frame's status answers ----
    bool CheckBeforeRecordCommand() override;
    void StartOneShotControl() override;

    // ---- settings on all cameras and the live output (SarnBarFramePortSettings.cpp) ----
    std::vector<std::string> GetCommonChoiceList(int32_t kind) const override;
    void ApplySettingToAllCameras(int32_t kind, const std::string& text, CDevCtlDoc& doc) override;
    void SetTriggerRanges(int32_t start, int32_t end, int32_t type) override;
    void SelectVideoOutput(int16_t node) override;
    void SetNodeTriggerRanges(int32_t type, int16_t node, int32_t divisor, int32_t start, int32_t end) override;
    void SetFamilyRanges(int32_t type, int16_t node, int32_t divisor) override;
    std::string GetSaveExtension() const override;

    // ---- the camera menu's save and chip display (SarnBarFramePortCameraMenu.cpp) ----
    void SetSingleDownloadDoc(CDevCtlDoc* doc) override;
    void SaveToStorage(CDevCtlDoc& doc) override;
    void UpdateViewsOfCamera(const std::string& type, const std::string& head) override;
    void HideDocSegments(CDevCtlDoc& doc) override;

private:
    CSarnBar& bar_;
};
