#pragma once

// What the multi-camera bar reaches outside itself: the application's
// settings and run flags, its documents and the bar window's timers. Each
// operation answers as a program without them would (default settings,
// nothing open, no timers), so a bar made in a test behaves sensibly.

#include "app/AppSettings.h"
#include "app/PacDio.h"
#include "camera/bar/BarCustomMessage.h"
#include "camera/bar/OneShotConversion.h"
#include "camera/docs/CameraFramePorts.h"
#include "docview/DocPorts.h"
#include "camparam/ConnectParam.h"
#include "camparam/IoParam.h"
#include "camparam/OsdParam.h"
#include "controls/BusyOperation.h"
#include "conversion/OutputLimitChecks.h"
#include "conversion/SegmentScan.h"
#include "camera/sdk/SarnDevices.h"
#include "wave/AddinWrappers.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;
class CDevCtlDoc;
class SceneParam;

class SarnBarHost {
public:
    virtual ~SarnBarHost() = default;

    virtual const AppSettings& Settings() const;
    // The application's one-shot run flag.
    virtual bool IsOneShotRunning() const { return oneShotRunning_; }
    virtual void SetOneShotRunning(bool running) { oneShotRunning_ = running; }
    // The base name the next multi-camera save offers.
    virtual void StoreLastBaseName(const std::string& /*name*/) {}
    // The application's close of every open document.
    virtual void CloseAllDocuments() {}
    // The bar window's timers by id.
    virtual void SetTimer(uint32_t /*id*/, uint32_t /*ms*/) {}
    virtual void KillTimer(uint32_t /*id*/) {}

    // ---- the program's folder, with a trailing '/' ----
    // The acquisition devices' files lie in its "addins/".
    virtual std::string ProgramFolder() const;

    // ---- the main frame's modeless message box ----
    // Puts the text into the box and shows it.
    virtual void ShowMessageDlg(const std::string& /*text*/) {}
    // ---- the program's own warning box and the camera frames' lock ----
    // The box shown modally; its answer: 1 the first button, 2 the second
    // or a close, 5 the third. Without the program's window nothing shows
    // and the first button answers.
    virtual int ShowCustomMessage(const BarCustomMessage& /*message*/) { return 1; }
    // The child frame showing doc takes no input while locked; false when
    // doc has no frame.
    virtual bool LockDocFrame(CDevCtlDoc& /*doc*/, bool /*lock*/) { return false; }

    // ---- the main frame for the commands on all cameras ----
    // Its busy cursor, modeless message box and sequence-run flag; null
    // while there is no main frame.
    virtual CameraMainFramePort* MainFrame() { return &mainFrame_; }
    // The camera frames' request to stop the sequence once all cameras are
    // READY again.
    virtual bool IsStopOnReadyRequested() const { return stopOnReady_; }
    virtual void SetStopOnReadyRequest(bool on) { stopOnReady_ = on; }
    // The application's connection records, in list order.
    virtual std::vector<CConnectParam> ConnectParams() const { return {}; }

    // ---- the main frame as registration, icons and the outputs need it ----
    virtual bool HasMainFrame() const { return false; }
    // The main window's active document; null without one.
    virtual const CBNLightDoc* ActiveDocument() const { return nullptr; }
    // The digital I/O card with its ARM and VALID points; null without one.
    virtual CVoDuvePacDio* DioCard() { return nullptr; }
    // The text of the countdown control (2092) of the camera control bar,
    // when that bar has one.
    virtual void SetCountdownText(const std::string& /*text*/) {}

    // ---- the recording priority the SDK cameras are given ----
    // The application's flag: 0 selects "QUALITY", any other value
    // "SENSITIVE"; -2 until the application sets it.
    virtual int32_t RecPriorityFlag() const { return -2; }

    // ---- the busy dialog, the disk watcher and the settings of a continuous save ----
    // The busy dialog ("Under the segment change...") runs the relay's
    // segment change of its mode (6 the current, 11 the playback, 12 the
    // live segment) and ends with its answer; without the program's window
    // the change runs at once.
    virtual int RunSegmentBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment, CameraRelayPort& relay);
    // The busy dialog of the save's start ("Please Wait...") runs the
    // command; its answer.
    virtual int RunContSaveBusyDialog(BusyCommand& command) { return command.Run(); }
    // The main frame's disk free-space watcher, and the application writing
    // its settings.
    virtual void ResumeDiskCheck() {}
    virtual void SuspendDiskCheck() {}
    virtual void SaveSettings() {}
    // The application asks to be told that a recording ended when no
    // automatic download follows.
    virtual bool WantsRecordingEndMessage() const { return false; }


    // ---- what the camera events and the disconnect ask of the application ----
    // The reference-luminance setup dialog: hidden when no camera records
    // in MANUAL reference luminance, shown otherwise.
    virtual bool NoCameraInManualRefLumi() const { return true; }
    virtual void ShowRefLumiSetupDlg(bool /*show*/) {}
    // The main frame's PC-lock notice flag: set when a camera frame is sent
    // the "PC is locked" notice, cleared by the frame that shows it.
    virtual int32_t PcLockNoticeFlag() const { return pcLockNotice_; }
    virtual void SetPcLockNoticeFlag(int32_t flag) { pcLockNotice_ = flag; }
    // The main frame's toolbar position (block, frame).
    virtual void ToolbarSetPos(int32_t /*block*/, int32_t /*frame*/) {}
    // The application's lists of SDK v5 and v6 devices, replaced.
    virtual void SetV5DeviceList(std::vector<camsdk::CSarnV5Device> /*devices*/) {}
    virtual void SetV6DeviceList(std::vector<camsdk::CSarnV6Device> /*devices*/) {}
    // [OPTION] DAZE_SPD_ADJ_LOCK_ERR (kind 5) and DAZE_SPD_ADJ_UNLOCK_ERR
    // (kind 6); any other kind counts as switched on.
    virtual bool SpeedAdjustErrorSwitch(int32_t kind) const { return kind != 5 && kind != 6; }
    // An error message of a frame's download notice, in a box with OK.
    virtual void ShowErrorBox(const std::string& /*text*/) {}
    // The end of a disconnect: the main window enabled again, the busy
    // cursor ended completely, the title without lock notice, the main
    // frame redrawn.
    virtual void EnableMainWindow() {}
    virtual void ResetBusyCursor() {}
    virtual void RefreshMainFrame() {}
    // The application's one-shot run flag and the active camera frame's
    // refresh at the end of a sequence.
    virtual void RefreshActiveCameraFrame() {}
    // An empty wave data set of the application's wave add-ins, for the
    // data the acquisition add-ins recorded; null without them.
    virtual WaveDataPtr CreateWaveData() { return nullptr; }

private:
    int32_t pcLockNotice_ = 0;

public:
    // ---- the frame-counter question after EST and DUAL recordings ----
    // The application's option to ask it; off unless the application sets it.
    virtual bool AsksFrameCounterQuestion() const { return false; }
    // The main frame's frame counter shows frames from now on.
    virtual void SetCounterDisplayFrames() {}
    // ---- the main window's widgets the bar refreshes and clears ----
    // The camera bars of the main window whose controls the bar reaches.
    enum class CameraBar { CamCtrl, ParamList, ParamListCtrl, ToolBarKt };
    // Each answers false, doing nothing, when the bar has no such control.
    virtual bool ResetComboBox(CameraBar /*bar*/, int32_t /*id*/) { return false; }
    virtual bool SetCheckBox(CameraBar /*bar*/, int32_t /*id*/, bool /*checked*/) { return false; }
    virtual bool SetControlText(CameraBar /*bar*/, int32_t /*id*/, const std::string& /*text*/) { return false; }
    virtual bool EnableControl(CameraBar /*bar*/, int32_t /*id*/) { return false; }
    // The main frame takes the keyboard focus; the Close item of its system
    // menu is enabled.
    virtual void FocusMainFrame() {}
    virtual void EnableSysMenuClose() {}
    // The document of the main frame's active child frame (null without
    // one), and that frame's refresh of all its panels.
    virtual CBNLightDoc* ActiveFrameDocument() { return nullptr; }
    virtual void RefreshActiveFrame() {}
    // The frame showing doc updates the main frame's bars / is activated;
    // false when doc has no frame.
    virtual bool UpdateFrameMainBars(CBNLightDoc& /*doc*/) { return false; }
    virtual bool ActivateDocFrame(CBNLightDoc& /*doc*/) { return false; }
    // Some SDK-v5 or v6 camera has its auto view (1083) on.
    virtual bool AnyCameraParam1083On() const { return false; }
    // doc is one of the application's test documents (the test list).
    virtual bool IsTestDocument(const CBNLightDoc* /*doc*/) const { return false; }
    // ---- the application's camera add-ins ----
    // The application's add-ins of the kind (107: camera acquisition) go
    // into out; the count found. None without add-ins.
    virtual int32_t CollectAddinsOfKind(int32_t /*kind*/, std::vector<std::shared_ptr<addin::AIWAcq>>& /*out*/)
    {
        return 0;
    }
    // The application's add-in text for the automatic download choice.
    virtual std::string AddinText() const { return {}; }

    // ---- the continuous save's services of the main window and the application ----
    // The main window's conversion jobs of the document follow the scene
    // (its segment) about to be saved.
    virtual void UpdateConvJobsForScene(CDevCtlDoc& /*doc*/, const SceneParam& /*scene*/) {}
    // The application's time log: a line of key, label and milliseconds.
    virtual void LogTime(const std::string& /*key*/, const std::string& /*label*/, uint32_t /*ms*/) {}
    // One line of the application log.
    virtual void WriteAppLogLine(const std::string& /*line*/) {}
    // A camera save's line in the application's error log, after the tick;
    // false when no log took it.
    virtual bool WriteErrorLogTicked(const std::string& /*text*/) { return false; }
    // The tick at which the application's download started; a continuous
    // save marks it as it starts.
    virtual uint32_t DownloadStartTime() const { return 0; }
    virtual void SetDownloadStartTime(uint32_t /*tick*/) {}

    // ---- the save-space check, the acquisition devices and the segment scan ----
    // The application's save folder, and the output folder of its one-shot
    // run; empty until the application sets them.
    virtual std::string SaveFolder() const { return {}; }
    virtual std::string OneShotOutputFolder() const { return {}; }
    // The free space and file system of a folder's volume.
    virtual conversion::VolumeProbe VolumeProbe() const { return conversion::SystemVolumeProbe(); }
    // The segment-scan progress dialog over the switcher, modal: its end
    // code (conversion::kScanDone, kScanInterrupted, kScanSwitchFailed).
    // Without the program's window the scan runs at once.
    virtual int RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle);

    // ---- what the disconnect of all cameras asks of the main frame ----
    // Whether it can take a disconnect now (it always can).
    virtual bool CanDisconnectNow() const { return true; }
    // The main window disabled until the disconnect completes, the bar's
    // window hidden, a control of a camera bar disabled (false when the bar
    // has no such control) and the camera documents closed.
    virtual void DisableMainWindow() {}
    virtual void HideCameraBar() {}
    virtual bool DisableControl(CameraBar /*bar*/, int32_t /*id*/) { return false; }
    virtual void CloseCameraDocuments() {}

    // ---- the download set-up and the download start ----
    // The main frame's "Auto Format Conversion" choice, kept apart for a
    // download of one camera and one of all cameras.
    virtual int32_t GetAutoConvChoice(bool allCameras) const { return autoConvChoice_[allCameras ? 1 : 0]; }
    virtual void SetAutoConvChoice(bool allCameras, int32_t choice) { autoConvChoice_[allCameras ? 1 : 0] = choice; }
    // The main frame's two continuous-conversion job lists emptied.
    virtual void ClearContConvLists() {}
    // Whether closing the main frame's message window enables its parent
    // again: off while a download started by the bar runs.
    virtual void SetMessageDlgEnablesParent(bool /*enables*/) {}
    // The local time the output names of a one-shot download are made from.
    virtual std::time_t Now() const { return std::time(nullptr); }

private:
    std::array<int32_t, 2> autoConvChoice_{};

public:
    // ---- the records the settings applied to all cameras read ----
    // The application's on-screen display settings and its current I/O
    // signal record (by default as the settings file holds them), and its
    // flag that lets the stored sync and I/O settings reach the cameras.
    virtual OsdParam OsdSettings() const;
    virtual CIoParamVer3 CurrentIoSignals() const;
    virtual bool DistributesSyncSettings() const { return true; }
    // ---- the camera table of a connection ----
    // The application's camera-table file; empty without one.
    virtual std::string CameraTablePath() const { return {}; }
    // ---- the one-shot conversions and the end of a connection ----
    // Opens the downloaded recording turned and mirrored as the job says,
    // converts it into the job's image and closes it; false when the
    // recording does not open (the job is skipped). Nothing opens without
    // the program's documents.
    virtual bool ConvertOneShotRecording(const OneShotConversion& /*job*/) { return false; }
    // How many rounds of copy-frame reads the end of a connection starts.
    virtual int32_t CopyFrameReadRepeats() const { return 1; }

    // ---- the range a download set-up chose ----
    // The main frame's playback toolbar shows the range.
    virtual void ToolbarSetRange(const BlockFrame& /*start*/, const BlockFrame& /*end*/) {}
    // The application keeps the range's texts: those of the download
    // ([SARN] DLOADRANGE_BEG and _END), or with `automatic` those of the
    // automatic download (AUTO_DLOADRANGE_BEG and _END).
    virtual void SetSceneTimeTexts(bool /*automatic*/, const std::string& /*begin*/, const std::string& /*end*/) {}
    // [SARN] INVALID_DLOADRANGEBEG cleared: the kept start counts again.
    virtual void ClearInvalidDloadRangeBeg() {}

    // ---- the end of a connection ----
    // The application's live-image switch (on from the start); a connection
    // made with the connection parameters sets it from [SARN] LIVE_ENABLE.
    virtual bool LiveImagesOn() const { return liveImagesOn_; }
    virtual void SetLiveImagesOn(bool on) { liveImagesOn_ = on; }
    // The application notes that a connection of the cameras completed.
    virtual void NoteConnectedOnce() {}
    // The child frame of the camera document, when it has one, takes up the
    // connected camera.
    virtual void RefreshCameraFrameAfterConnect(CDevCtlDoc& /*doc*/) {}
    // The main frame's item bars take the cameras' documents and refresh.
    virtual void RefreshItemBars() {}
    // The application's main-frame refresh option, which the end of a
    // connection reads; off unless the application sets it.
    virtual bool WantsMainFrameRefresh() const { return false; }

private:
    bool liveImagesOn_ = true;

private:
    bool oneShotRunning_ = false;
    CameraMainFramePort mainFrame_;
    bool stopOnReady_ = false;
};
