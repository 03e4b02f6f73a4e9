#pragma once

// The child frame of every camera document. It turns the camera notices the
// multi-camera bar, the camera families and the playback threads post to it
// (WM_APP+1 to WM_APP+0x12) into calls on its document; keeps the parameter
// controls of the multi-camera bar's camera panel (376) and of the main
// frame's parameter bar (132) in step with the document; binds camera
// parameter ids to the routines that refresh the controls showing them; and
// carries the frame's side of a download (progress dialog, cancel, disk
// checks, reports to the bar). The camera families derive their frames from
// it and override its virtual operations.
//
// It works on its active document: its document when that is a camera
// document, none otherwise (every handler then returns without effect).
// Everything runs on the user-interface thread; camera events reach it only
// as posted messages on its message target.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "docview/ui/BNLightChildFrame.h"

#include "camera/docs/CameraBarPort.h"
#include "camera/docs/CameraCommandRules.h"
#include "camera/docs/CameraDownloadSequence.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/CameraFramePorts.h"
#include "camera/docs/ParamChangeTable.h"
#include "camera/docs/ParamControlRules.h"
#include "camera/docs/ui/CameraAutoConvPorts.h"
#include "camera/docs/ui/CameraParamFiles.h"

#include <QMetaObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFileDlg2;
class CDevCtlDoc;
class QAbstractButton;
class QComboBox;
class QContextMenuEvent;
class QPoint;
class QTimer;

// What the frame reaches outside itself; each part answers as a program
// without it would (no bar, no main window services, no download dialogs).
struct CameraFrameServices {
    std::shared_ptr<CameraBarPort> bar = std::make_shared<CameraBarPort>();
    std::shared_ptr<CameraMainFramePort> mainFrame = std::make_shared<CameraMainFramePort>();
    // None: the frame opens its own progress dialogs.
    std::shared_ptr<CameraDownloadDialogs> dialogs;
    bool basicMode = true;       // OPTION/BASIC_MODE
    bool fratePriority = true;   // OPTION/FRATE_PRIORITY
    bool recordingStatus = false; // the application shows its recording status
    bool pz1Functions = false;    // PROGRAM/PZ1_FUNC_ENABLE
    bool oneShotControl = false;  // ZEVEDUDUV/ZEVEDUDUV_ENABLE
    bool tvrsDownloadRange = false; // OPTION/TVRS_DOWNLOAD_RANGE
    // The camera commands' settings.
    bool shortcutKeys = true;     // OPTION/SHORTCUTKEY_VARIR
    std::string stepPlayRate;     // PROGRAM/STEP_PLAY_RATE, appended to a stepped wind's rate
    bool freeCameraSelect = true; // SARN/R_CAMSEL_ENB
    // The application's last folder of recording-parameter files.
    std::shared_ptr<std::string> recFolder = std::make_shared<std::string>();
    // ---- the automatic conversion after a download ----
    std::shared_ptr<CameraAutoConvServices> autoConv = std::make_shared<CameraAutoConvServices>();
    // ---- the camera-parameter files and the one-shot control ----
    // The application's last folder of camera-parameter files.
    std::shared_ptr<std::string> paramFolder = std::make_shared<std::string>();
    // The parameter files 32882 and 32900 load: the application's; without
    // one, the frames' own over the two folders above.
    std::shared_ptr<CameraParamFilePort> paramFiles = std::make_shared<FrameParamFiles>(paramFolder, recFolder);
    std::string oneShotFolder; // ZEVEDUDUV/SAVEFOLDER
    // ---- the camera menu's settings ----
    // OPTION/WARN_COMMENTEDIT, which 33144 switches for every frame.
    std::shared_ptr<bool> warnCommentEdit = std::make_shared<bool>(false);
    std::string oneConnectSettingDlg = "SINGLE"; // OPTION/ONE_CONNECT_SETTING_DLG
    // ---- the camera warnings ----
    bool warningTimelyDisp = true; // OPTION/WARNING_TIMELY_DISP
    // OPTION/WARNING_DISP_ENABLE, which a warning brought forward switches on.
    std::shared_ptr<bool> warningDisplay = std::make_shared<bool>(false);
};

class CDevCtrlChildFrame : public CBNLightChildFrame, public CameraFrameEvents {
    Q_OBJECT
public:
    CDevCtrlChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {});
    ~CDevCtrlChildFrame() override;

    // The frame's camera document; null when its document is not one.
    CDevCtlDoc* GetActiveDocument() const;
    CameraBarPort& Bar() const { return *services_.bar; }
    CameraMainFramePort& MainFrame() const { return *services_.mainFrame; }

    // The base's panes, then the parameter-change table (BuildControlUpdateMap).
    bool OnCreateClient() override;
    void OnMdiActivate(bool active) override;
    // A family frame's activation: the bar's state icons first when it comes
    // forward, then the base's; without an active connected camera the play
    // buttons show their idle pictures. True for an active frame whose
    // camera is connected.
    bool ActivateFamilyFrame(bool active, bool connected);
    // The base, then RefreshAll and RemoveOneShotMenuItem.
    void UpdateMainFrameBars(bool active) override;
    // Without the one-shot control the main window's menu has no
    // "Start One-shot Control.." (33071) while a camera frame is active.
    void RemoveOneShotMenuItem();
    // Before a recording: false when the bar forbids one, or the user keeps
    // the camera's unsaved images (every camera then stops); the families
    // arm their cameras after it.
    virtual bool ConfirmRecordStart();

    // ---- command rules ----
    // True with no camera document or a connected one; otherwise the
    // command is disabled.
    bool CanRunCommand(ui::CommandUpdate& cmd);

    // ---- the camera popup ----
    // The document's camera popup of menu 185 at the point, greyed and
    // marked by the document; the main window runs the chosen command.
    void ShowCameraPopup(const QPoint& globalPos);

    // ---- notifications; each returns 0 ----
    virtual intptr_t OnLiveFrameMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnCameraParamChanged(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnCameraErrorMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnSaveStartMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnFcSaveStartMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnSaveProgressMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnSaveEndMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnDownloadMonitorMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnStateEventMsg(uintptr_t wParam, intptr_t lParam);
    virtual intptr_t OnPlayStateMsg(uintptr_t wParam, intptr_t lParam);
    // 0 while a relayed SDK parameter event (WM_APP+13) is handled, else 1.
    int32_t DirectNotificationFlag() const { return directNotification_; }

    // ---- downloads: what the bar calls ----
    void SaveStart(int32_t node, const std::string& sizeText) override;
    void SaveProgress(int32_t node, const std::string& text) override;
    void SaveEnd(int32_t node) override;
    virtual void FcSaveStart(int32_t node, const std::string& framesText);
    virtual void FcSaveProgress(int32_t node, const std::string& text);
    // ---- the bar's camera events: a conversion's start and progress ----
    // (the download's start, progress, end and the queued errors are the
    // operations beside these)
    void ConvertStart(int32_t node, const std::string& framesText) override { FcSaveStart(node, framesText); }
    void ConvertProgress(int32_t node, const std::string& text) override { FcSaveProgress(node, text); }
    void DloadEnd_Next(CDevCtlDoc& doc);
    void QueueCameraError(int32_t node, int32_t first, int32_t second, const std::string& text) override;
    // The caption and the queued texts in one error box; the queue is emptied.
    virtual void ShowQueuedErrors(const std::string& caption);
    CameraDownloadSequence& Download() { return download_; }

    // ---- parameter controls ----
    virtual void RefreshAllParamControls();
    virtual void RefreshParamControl(int controlId);
    // Fills the combo (an empty list: "---" alone) and selects the text;
    // true for a real choice (two entries or more, a text, connected).
    virtual bool FillChoiceCombo(const std::string& text, const std::vector<std::string>& list, QComboBox* combo);
    virtual bool FillChoiceControl(QComboBox* combo, const std::string& text, const std::vector<std::string>& list);
    // The text controls 2130 and 2348 of the panel show the text; false
    // for any other id.
    virtual bool ShowSettingAsText(int controlId, const std::string& text);
    virtual void SelectComboText(QComboBox* combo, const std::string& text);
    virtual void GetLowLightKinds(int& liveKind, int& recordedKind);
    virtual int GetLowLightKind() { return 24; }
    // LOWLIGHT off: the low-light kind goes to "OFF" (for every camera when
    // collective); on: the combo's choice applies.
    virtual void SwitchOffSetting(bool checked, int comboId, bool collective, QComboBox* combo);
    // A choice in one of the combos 1352 to 1369; the families apply it.
    virtual void OnParamControlChanged(int controlId);
    // The families' custom-trigger dialog over the documents; 1 when the
    // frame set the trigger itself, 0 lets the caller apply it document by
    // document.
    virtual int ApplyToDocList(const std::vector<CDevCtlDoc*>& docs);
    // The LOWLIGHT check boxes 1370 (panel) and 1371 (bar), and the
    // custom-trigger check box 1372 of the panel.
    void OnLowLightCheck(int checkBoxId);
    void OnCustomTriggerCheck();
    // The custom-shutter box of this camera (1374) or of every camera (1375)
    // was clicked; the families that offer a custom shutter answer it.
    virtual void OnCustomShutter(int /*boxId*/) {}
    // The sensor-gain combo 2089 of the camera-control bar.
    void OnSensorGainChanged();

    // Helpers of the update routines and the families.
    void ApplyChoice(const std::string& text, int kind, CDevCtlDoc& doc, QComboBox* combo, QComboBox* partner,
                     bool collective);
    void EnableSettingControl(int controlId, bool enable, bool onBar);
    void ShowSettingText(int controlId, int liveKind, int otherKind);
    void RefreshChoiceCombo(int controlId, int liveKind, int otherKind, bool enable, bool onBar);
    void UpdateLowLightCheck(QAbstractButton* checkBox, int& comboEnable, int& checkEnable);

    // ---- the frame and the main frame's bars ----
    // One level of the main frame's busy cursor with a control's enabling:
    // lock disables the control and (withCursor) opens a level, unlock
    // enables it and closes one.
    void LockControl(bool lock, QWidget* control, bool withCursor);
    void SyncMainFrameBar();
    void DisableCameraControls();
    void EnableDetailButton(bool enable);
    void EnableSegmentCombo(bool enable);
    void RefreshAll();
    void ShowPlayRate();
    void SetPriorityButtons(QAbstractButton* rateButton, QAbstractButton* sizeButton);
    void EnablePriorityButtons();
    // A step or jump of a READY camera makes the position current; the
    // playback bar follows once the camera reports it (ApplyPendingPosition).
    virtual void SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc);
    void ApplyPendingPosition(CDevCtlDoc& doc);
    // A camera document goes to the position kept inside its block and
    // corrected by the document; any other document only gets it copied.
    BlockFrame MovePlayPosition(BlockFrame& out, const BlockFrame& position, CBNLightDoc* doc);
    BlockFrame MoveDocPosition(BlockFrame& out, const BlockFrame& position, CBNLightDoc* doc) override
    {
        return MovePlayPosition(out, position, doc);
    }
    // The bar shows the document's position; the graph pane follows the
    // time unless the document keeps the ticks itself.
    void SetTimePosition(CBNLightDoc* doc, double seconds);
    void OnDocPositionChanged(CBNLightDoc* doc, double milliseconds) override
    {
        SetTimePosition(doc, milliseconds / 1000.0);
    }
    // With the download range kept (TVRS_DOWNLOAD_RANGE) the active
    // document plays the range the bar downloads; otherwise nothing.
    virtual void ApplyPlayRangeFromMainFrame();
    // The active document takes the frame's state icon (8 here; the
    // families ask the bar); the document, null without one.
    virtual CDevCtlDoc* SetDocumentStateIcon();
    int32_t ApplySegmentCount(CDevCtlDoc& doc);
    // The playback bar's play button for the active document: 0 its
    // playback (loop play, play, idle), 1 playing, 2 loop playing; any
    // other type changes nothing.
    virtual void SetPlayButtonIcon(int type);
    // With warnings shown as they occur, the warning display is switched
    // on and the main window's last popup comes to the front.
    void BringLastPopupToFront();
    // The document's status handling for the camera's state: VIEW 32,
    // ARM 16, READY 64.
    virtual void RequestStatusByState();
    // The document of a camera node: the active document, whatever the node.
    virtual CDevCtlDoc* GetNodeDocument(int32_t node);
    // The same question as the fifth-generation frames ask it (their
    // camera messages check the node's document).
    CDevCtlDoc* FindFrameDoc(int32_t node) { return GetNodeDocument(node); }
    // The camera panel's layout for the frame's kind (0 here).
    virtual void ApplyParamPanelLayout();

    // The parameter bar's control (in basic mode the camera-control bar's
    // control of that id first), and the camera panel's.
    QWidget* GetParamBarControl(int controlId) const;
    QWidget* GetCameraPanelControl(int controlId) const;

    // ---- parameter-change bindings ----
    // Called once from OnCreateClient; an override calls the base first,
    // then adds or rebinds entries.
    virtual void BuildControlUpdateMap();
    int CallParamHandler(int32_t id, CDevCtlDoc& doc);
    int CallParamUpdate(int32_t id, CDevCtlDoc& doc);
    ParamChangeTable* ControlMap() const { return controlMap_.get(); }

    int32_t NoPlayDataFlag() const { return noPlayData_; }
    void SetNoPlayDataFlag(int32_t flag) { noPlayData_ = flag; }
    uint32_t SegmentCount() const { return segmentCount_; }
    int32_t PartitionIndex() const { return partitionIndex_; }

    // ---- camera commands ----
    // The camera commands and their rules come first; the root frame's
    // take the ids they leave.
    bool HasCommand(uint32_t id) const override;
    bool OnCommand(uint32_t id) override;
    bool OnUpdate(ui::CommandUpdate& update) override;
    // What the command rules look at, read from the document, the bar and
    // the main frame.
    virtual CameraCommandState GatherCommandState();
    // The camera plays its own recording (not the host's playback).
    bool UsesCameraPlayback(CDevCtlDoc& doc);
    // The active document when the camera plays it; otherwise the root
    // frame runs the command as for a file and the answer is null.
    CDevCtlDoc* CameraPlaybackDocOr(uint32_t rootCommand);
    void OnPlayback(uint32_t id);
    void OnLoopPlayback();
    void OnPlaybackKey();
    void OnLoopPlaybackKey();
    // Camera command 4 (5 with loop or while playing); its result, 0 when
    // nothing was sent.
    int RunPlayCommand(bool loop);
    void OnStop();
    void OnStep(bool forward, uint32_t id);
    // One step along the play-rate list; the set result, 0 at either end.
    int StepPlaySpeed(bool down);
    // The fast-wind buttons: the press starts the wind and watches, on a
    // timer, for the camera to play; a release ends it once it runs.
    void OnFastWind(uint32_t id);
    void OnFastWindRelease(uint32_t id);
    // The release of a long-pressed step button (1395, 1396): the wind
    // ends; the families add their own step after it.
    virtual void OnCommand1395(uint32_t id) { OnFastWindRelease(id); }
    void EndFastWind();
    bool IsFastWindRunning() const { return fastWindRunning_; }
    void OnViewArm();
    void OnViewCommand();
    void OnArmCommand();
    void OnTrigger();
    void OnJumpToTrigger();
    void OnAeCommand(uint32_t id);
    void OnRotate(uint32_t id);
    void OnReverse(bool topBottom);
    void OnSegmentDisplayAll();
    bool IsAllSegmentDisplay() const { return allSegmentDisplay_; }
    // Switches the cameras to VIEW; the families do (0 here: nothing runs).
    virtual int StartView() { return 0; }
    // What the families wait for when a wind ends (nothing here).
    virtual void OnWindEnd(CDevCtlDoc& /*doc*/) {}
    // ---- the families' camera set-up ----
    // After a connection (or re-opening) the family reads its camera's
    // settings; when the camera goes, it resets the frame. Nothing here.
    virtual void InitCameraSettings() {}
    virtual void ResetOnDetach() {}
    // ---- what the bar calls besides the downloads ----
    // The end of a disconnect of the camera's family: the family's reset.
    void OnCameraDetached() override { ResetOnDetach(); }
    // The no-play-data flag and the document's saved play-data flag from
    // the document (TakePlayDataState), one level of the busy cursor ended,
    // and the status notice (WM_APP+5) with the node sent to the frame.
    void UpdatePlayDataValid(int32_t node) override;
    void TakePlayDataState() override;
    // Only third-generation frames show the control's live images, only
    // sixth-generation ones a recorded state: nothing here.
    void ShowLiveImage(int32_t /*node*/, std::span<const uint8_t> /*image*/, int32_t /*sample*/) override {}
    void RefreshRecordedState() override {}
    // The families map their own commands here (later entries win).
    ui::CommandTarget& CameraCommands() { return cameraCommands_; }
    const CameraFrameServices& Services() const { return services_; }

    // ---- recording-parameter files (CDevCtrlChildFrameRecFiles.cpp) ----
    // The "*.rec" file the user picks to save to, starting in the folder of
    // the last file; empty when cancelled.
    std::string AskRecSavePath();
    // The folder of a file just saved is where the next choice starts.
    void RememberRecFolder(const std::string& path);

    // ---- the automatic conversion after a download, and the composite picture ----
    // (CDevCtrlChildFrameAutoConv.cpp)
    // The user chooses the conversion the download of the active document
    // is followed by: the dialog is filled from the document and the
    // program's settings (kind 1 the recording set-up, else the recorded
    // data); OK stores one job in the main frame's lists (the second only
    // for kind 0 with second 1); Cancel restores the document's range marks.
    // The dialog's result (1 OK); 2 without a document.
    int PrepareAutoConversion(int32_t kind, int32_t second, const conversion::SizeTable& pendingFolders,
                              bool tvrSaveMode) override;
    // What the set-up reads of the document and the program.
    AutoConvInputs GatherAutoConvInputs(CDevCtlDoc& doc, int32_t kind) const;

    // ---- the camera's composite picture (CDevCtrlChildFrameComposite.cpp) ----
    // 33067: laid over the live image or not.
    void OnCompositeDisplay();
    // 33068: the picture file the user picks (".bmp", ".jpg", ".tif"); a
    // file that does not read is reported and changes nothing.
    void OnSelectCompositeFile();
    // 33069 fitted to the live image's height, 33070 to its width.
    void OnCompositeFitDirection(uint32_t id);
    void MapCompositeCommands();

    // ---- camera-parameter files and the one-shot control (CDevCtrlChildFrameFileCommands.cpp) ----
    // 32882: a "*.prm" file the application lets the user pick and loads
    // goes to the camera, in READY or VIEW, under a message.
    void OnFileLoadRecSetting();
    // 32883: the camera's settings to a "*.prm" file of one record; its
    // folder is kept once written.
    void OnFileSaveRecSetting();
    // 33071: the bar's one-shot control, when its save folder exists.
    void OnStartOneShot();
    void MapFileCommands();
    // A file dialog starts in the folder, else (none, or gone) in the
    // user's own: without a folder it would refuse to open at all.
    static void StartInFolder(CFileDlg2& dialog, const std::string& folder);

    // ---- camera messages (CDevCtrlChildFrameComposite.cpp) ----
    // The text a camera message of the document is shown with; none when
    // the frame does not take it (the base takes none).
    virtual std::optional<std::string> FormatCameraMessage(CDevCtlDoc& doc, const std::string& text);
    // A camera message not queued yet joins the queue; unless the queue is
    // being shown, WM_APP+14 is posted with the node and value.
    void QueueMessageText(int32_t node, int32_t value, const std::string& text) override;
    const std::vector<std::string>& QueuedMessages() const { return messageQueue_; }

    // ---- reverse play (CDevCtrlChildFrameReversePlay.cpp) ----
    // 1112: the playback bar's button's long press is taken back, the
    // button locked while the camera loop-plays (RunPlayCommand with loop),
    // and usable again unless that went through.
    void OnReversePlayButton();

    // ---- the camera menu's saves and segments (CDevCtrlChildFrameSegmentCommands.cpp) ----
    // 33053 USB Save and 32957 Download: the bar is told the camera, then
    // the main frame runs its USB Save (33052) or Download (32824).
    void OnCameraSave(uint32_t mainFrameCommand);
    // 40086: once the user agrees (told of a protected segment first), the
    // images of every segment are erased under a message; the documents on
    // the same camera forget the segments, a failure is reported.
    void OnEraseAllSegments();
    // 33230: the question whether the camera's recording parameters go back
    // to the factory settings, for the active camera.
    void OnResetRecordingParameters();
    // 1090: with at most one camera in the bar, and unless the settings are
    // shown as tabs, the family's detail settings of the camera.
    void OnDetailSetting();
    virtual void ShowCameraDetailDialog() {}
    void MapSegmentCommands();
    // ---- what the main window's camera controls ask of the frame ----
    // Whether the black balance may be calculated, the sensor gain set and
    // the EST black balance set now, and whether the frame's camera is
    // connected; none of them here, the families that offer them answer.
    // The sensor gain's answer and IsBbUpdateEnabled's are the enable states
    // of the sensor-gain combo (2089) and the black-balance box (2090).
    virtual bool CanCalcBlackBalance() { return false; }
    virtual bool CanSetSensorGain() { return false; }
    virtual bool IsBbUpdateEnabled() { return false; }
    virtual bool IsDocConnected() { return false; }
    virtual bool CanSetEstBlackBalance() { return false; }
    // Whether the camera's recording window may switch to half resolution
    // now; only the window-move frames offer it.
    virtual bool IsHalfModeAvailable() { return false; }

private:
    std::vector<std::string> messageQueue_;
    bool showingMessages_ = false;

public:

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    // A context-menu request that reaches the frame (the picture keeps the
    // mouse's to itself) shows the camera popup.
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The update routines of the base table.
    int UpdSegmentCombos(CDevCtlDoc& doc);
    int UpdShutterCombos(CDevCtlDoc& doc);
    int UpdFrameRateCombos(CDevCtlDoc& doc);
    int UpdFrameSizeCombos(CDevCtlDoc& doc);
    int UpdRateAndSizeCombos(CDevCtlDoc& doc);
    int UpdTriggerCombos(CDevCtlDoc& doc);
    int UpdGainCombos(CDevCtlDoc& doc);
    int UpdChromaCombos(CDevCtlDoc& doc);
    int UpdWhiteBalanceCombos(CDevCtlDoc& doc);
    int UpdLiveRateCombos(CDevCtlDoc& doc);
    int UpdPlayRateDisplay(CDevCtlDoc& doc);
    int UpdSliderRange(CDevCtlDoc& doc);
    int UpdPlayRangeBar(CDevCtlDoc& doc);
    int UpdStoreParam2034(CDevCtlDoc& doc);
    // The playback toolbar's play range: the chip ranges (1573) for a
    // selection over several chips, else the block list's; (0, 0) for a
    // position the document cannot give.
    void ShowToolbarPlayRange(CDevCtlDoc& doc);
    // The recorded ranges changed: the marks follow, unless the frame's own
    // range write is under way.
    int OnPlayRangeChanged(CDevCtlDoc& doc);

    bool detailLock_ = false;

private:
    // The handlers of the base table.
    int OnSegmentCountChanged(CDevCtlDoc& doc);
    int OnSegmentChanged(CDevCtlDoc& doc);
    int OnParam1090Changed(CDevCtlDoc& doc);
    int OnParam167xChanged(CDevCtlDoc& doc, const std::string& text);

    // The frame-rate part of the rate and size routines.
    void UpdateFrameRatePart(CDevCtlDoc& doc);
    void SetRecordingText2091(const std::string& text);
    QComboBox* ComboOf(int controlId, bool onBar) const;
    QAbstractButton* CheckBoxOf(int controlId, bool onBar) const;
    // The combos and check boxes of both bars talk to this frame while it is active.
    void ConnectControls();
    void DisconnectControls();

    CameraFrameServices services_;
    CameraDownloadSequence download_;
    std::unique_ptr<ParamChangeTable> controlMap_;
    std::vector<QMetaObject::Connection> connections_;
    int32_t noPlayData_ = 1;
    uint32_t pendingPosition_ = 0;
    bool resyncRequest_ = false;
    uint32_t segmentCount_ = 1;
    int32_t partitionIndex_ = 0;
    int32_t directNotification_ = 1;

    // ---- camera commands ----
    void MapCameraCommands();
    QWidget* PlayBarButton(int id) const;
    void SendStatusUpdate(CDevCtlDoc& doc);
    void PollFastWind();
    ui::CommandTarget cameraCommands_;
    // The play rate before a fast wind; not empty while one runs.
    std::string windRateText_;
    bool fastWindRunning_ = false;
    bool fastWindReleased_ = false;
    int fastWindPolls_ = 0;
    QTimer* fastWindTimer_ = nullptr;
    bool allSegmentDisplay_ = false;

public:
    // ---- the end of a connection ----
    // The frame takes up its connected camera: its panels show the camera's
    // settings as when the frame comes forward.
    void RefreshAfterConnect() { RefreshAll(); }
};
