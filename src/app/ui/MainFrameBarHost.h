#pragma once

// What the multi-camera bar reads of the application and asks of the main
// window.

#include "camera/bar/SarnBarHost.h"

class CDuVozeApp;
class CMainFrame;

class MainFrameBarHost : public SarnBarHost {
public:
    MainFrameBarHost(CDuVozeApp& app, CMainFrame& frame) : app_(app), frame_(frame) {}
    const AppSettings& Settings() const override;
    void CloseAllDocuments() override;
    // The main frame owns the bar, so it is there while the bar is.
    bool HasMainFrame() const override { return true; }
    std::string CameraTablePath() const override;
    const CBNLightDoc* ActiveDocument() const override;
    CVoDuvePacDio* DioCard() override;

    // ---- the busy dialogs of a continuous save ----
    int RunSegmentBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment, CameraRelayPort& relay) override;
    int RunContSaveBusyDialog(BusyCommand& command) override;

    // ---- the main frame and its reference-luminance panel ----
    CameraMainFramePort* MainFrame() override;
    bool NoCameraInManualRefLumi() const override;
    void ShowRefLumiSetupDlg(bool show) override;

    // ---- the main window as the camera events and the disconnect reach it ----
    void ShowMessageDlg(const std::string& text) override;
    // The program's warning box without an owner, as the bar asks it.
    int ShowCustomMessage(const BarCustomMessage& message) override;
    // The camera frame among the main window's child frames that shows doc
    // is disabled while locked.
    bool LockDocFrame(CDevCtlDoc& doc, bool lock) override;
    void ShowErrorBox(const std::string& text) override;
    void EnableMainWindow() override;
    void ResetBusyCursor() override;
    void RefreshMainFrame() override;
    bool SpeedAdjustErrorSwitch(int32_t kind) const override;
    WaveDataPtr CreateWaveData() override;
    int32_t CollectAddinsOfKind(int32_t kind, std::vector<std::shared_ptr<addin::AIWAcq>>& out) override;

    // ---- the continuous save's time log and error log ----
    // The application's timing trace: "key,label,<ms>ms" while it is on.
    void LogTime(const std::string& key, const std::string& label, uint32_t ms) override;
    void WriteAppLogLine(const std::string& line) override;
    bool WriteErrorLogTicked(const std::string& text) override;
    // ---- the camera documents and the device search ----
    void CloseCameraDocuments() override;
    void SetV5DeviceList(std::vector<camsdk::CSarnV5Device> devices) override;
    void SetV6DeviceList(std::vector<camsdk::CSarnV6Device> devices) override;
    uint32_t DownloadStartTime() const override { return downloadStart_; }
    void SetDownloadStartTime(uint32_t tick) override { downloadStart_ = tick; }
    // ---- the save folders and the segment scan ----
    // The default output folder of downloads, and the one-shot run's
    // ([ZEVEDUDUV] SAVEFOLDER).
    std::string SaveFolder() const override;
    std::string OneShotOutputFolder() const override;
    int RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle) override;

    // ---- the one-shot sequence's conversion ----
    // The downloaded recording opened turned and mirrored as the camera
    // showed it, converted without asking into the image the job names,
    // then closed; false when it does not open or nothing was written.
    bool ConvertOneShotRecording(const OneShotConversion& job) override;

    // ---- the end of a connection ----
    // The live-image switch is the application's [SARN] LIVE_ENABLE, which
    // the camera frames and the bar's live poll read as well; the
    // application notes the connection.
    bool LiveImagesOn() const override;
    void SetLiveImagesOn(bool on) override;
    void NoteConnectedOnce() override;
    // The camera frame among the main window's child frames that shows doc.
    void RefreshCameraFrameAfterConnect(CDevCtlDoc& doc) override;
    // The item bars keep the default: the main window's item toolbar (the
    // camera control bar) is an empty shell that shows no document.

    // ---- the downloads: the conversion lists, the range and the message box ----
    // The scene's output file goes to the job of the main frame's first
    // continuous-conversion list that belongs to the document and segment.
    void UpdateConvJobsForScene(CDevCtlDoc& doc, const SceneParam& scene) override;
    void ClearContConvLists() override;
    void ToolbarSetRange(const BlockFrame& start, const BlockFrame& end) override;
    void SetSceneTimeTexts(bool automatic, const std::string& begin, const std::string& end) override;
    void ClearInvalidDloadRangeBeg() override;
    void SetMessageDlgEnablesParent(bool enables) override;

private:
    CDuVozeApp& app_;
    CMainFrame& frame_;
    uint32_t downloadStart_ = 0;
};
