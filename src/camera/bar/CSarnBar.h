#pragma once

// The multi-camera bar: a hidden window that owns the camera controls of
// every family, keeps which document and frame stand for each camera node,
// and turns every camera event into work for them. It creates the fifth-,
// sixth- and seventh-generation controls and registers its event messages
// with their managers when it is made; its window (a message target) gets
// the notifications of every control once CreateBarWindow has run. Messages
// arrive on the user-interface thread; only the controls' sinks post from
// their own threads, and what they hand over travels as owned payloads.
//
// Each group below names the file that defines it. Jobs of their own go to
// collaborators behind narrow ports; the bar's side of the ports is in
// SarnBarLinks.h.

#include "camera/bar/CFanPauseTh.h"
#include "camera/bar/BarDownloads.h"
#include "camera/bar/CMultiDloadMsg.h"
#include "camera/bar/CTHubConnectInfo.h"
#include "camera/bar/V3SyncRoles.h"
#include "camera/bar/CameraBarCells.h"
#include "camera/bar/CameraCellMap.h"
#include "camera/bar/CameraClocks.h"
#include "camera/bar/CameraConnection.h"
#include "camera/bar/CameraDocLists.h"
#include "camera/bar/CameraFamilyWalks.h"
#include "camera/bar/CameraLiveImages.h"
#include "camera/bar/CameraCommonValues.h"
#include "camera/bar/CameraAddinDevices.h"
#include "camera/bar/CameraMessageLists.h"
#include "camera/bar/BarWorkerThreads.h"
#include "camera/bar/CameraIoSignals.h"
#include "camera/bar/ContinuousSave.h"
#include "camera/bar/CameraKeySettings.h"
#include "camera/bar/ChipSelectionCameras.h"
#include "camera/bar/LiveImagePoll.h"
#include "camera/bar/CameraSettingAppliers.h"
#include "camera/bar/CameraSegmentScan.h"
#include "camera/bar/CameraSegmentSwitch.h"
#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/MultiSaveQueue.h"
#include "camera/bar/SarnBarHost.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/bar/OneShotSequence.h"
#include "camera/bar/SceneCameraBook.h"
#include "camera/bar/SyncStepRetry.h"
#include "camera/bar/SdkCameraEvents.h"
#include "camera/bar/V3CameraEvents.h"
#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneList.h"
#include "camera/sdk/CJCamifManage.h"
#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/CSarnV7Ctl.h"
#include "camera/sdk/SarnUnitCtl.h"
#include "camera/sdk/WaitContext.h"
#include "docview/DocPorts.h"
#include "camparam/CChpSelParam.h"
#include "camparam/CamIoUserSetting.h"
#include "camparam/OsdParam.h"
#include "camparam/VeltranoKtTbl.h"
#include "platform/app/MessageTarget.h"
#include "platform/com/Variant.h"
#include "wave/AddinWrappers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

class CameraCellUpdates;
class CameraConnectSteps;
class CDevCtlDoc;
class CameraFrameEvents;
class CIoParamVer3;
class CameraRelayPort;
class CX9Doc;
class CSarnV5Doc;
class SceneSaveDialogPort;
namespace camsdk {
class V3ControlSink;
}

// A pair that is either (0, -1), "the whole recording", or ordered.
struct IntRange {
    int32_t low = 0;
    int32_t high = -1;
    bool IsValid() const { return (low == 0 && high == -1) || high >= low; }
    // Widens this range by other; false only when both are invalid.
    bool Union(const IntRange& other);
};
struct DoubleRange {
    double low = 0.0;
    double high = -1.0;
    bool IsValid() const;
    bool Union(const DoubleRange& other);
};

std::string ConnectLogLine(uint32_t tick, std::time_t now);

class CSarnBar : public ui::MessageHandler {
public:
    using WaitContext = camsdk::WaitContext;
    using CameraFamily = camerabar::CameraFamily;
    using SdkEvent = camerabar::SdkEvent;
    using enum camerabar::CameraFamily;

    explicit CSarnBar(std::shared_ptr<SarnBarHost> host = std::make_shared<SarnBarHost>(),
                      WaitContext wait = camsdk::DefaultWaitContext());
    ~CSarnBar() override;
    CSarnBar(const CSarnBar&) = delete;
    CSarnBar& operator=(const CSarnBar&) = delete;

    // ---- window and controls (CSarnBar.cpp) ----
    int CreateBarWindow(std::shared_ptr<ui::MessageTarget> window);
    const std::shared_ptr<ui::MessageTarget>& Window() const { return window_; }
    void DeleteV5Control();
    void DeleteV6Control();
    void DeleteV7Control();
    void DeleteExtraControl();
    // The installed SDK components' version texts; empty without a control.
    std::string GetV5SdkVersionText() const;
    std::string GetV3ControlVersionText();

    camsdk::CSarnCtl& GetV3Control() { return V3Control; }
    camsdk::CSarnV5Ctl* GetV5Control() const { return V5Control.get(); }
    camsdk::CSarnV6Ctl* GetV6Control() const { return V6Control.get(); }
    camsdk::CSarnV7Ctl* GetV7Control() const { return V7Control.get(); }
    camsdk::CJCamifManage* GetJCamManager() const { return JCamManager.get(); }
    camsdk::CJCamifManage& CreateJCamManager();

    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<ui::MessagePayload>& payload) override;

    // ---- state (CSarnBarState.cpp) ----
    int32_t IsAnyCameraConnected() const;
    // A family's connection state, kept by its connection messages.
    FamilyState& Family(CameraFamily family) { return Families.at(family); }
    const FamilyState& Family(CameraFamily family) const { return Families.at(family); }
    int32_t IsOneShotControl() const { return OneShotControl; }
    int32_t IsSequenceStepRunning() const;
    int32_t StartOneShotControl();
    int32_t IsContSaving() const { return downloads_.IsSaving() ? 1 : 0; }
    int32_t IsSingleDownload() const { return downloads_.IsSingleDownload(); }
    CDevCtlDoc* GetSingleDownloadDoc() const { return downloads_.SingleDownloadDoc(); }
    void SetSingleDownloadDoc(CDevCtlDoc* doc) { downloads_.SetSingleDownloadDoc(doc); }
    void SetDownloadDoc(CDevCtlDoc* doc) { downloads_.SetDownloadDoc(doc); }
    void CancelDownload() { downloads_.Cancel(); }
    std::string& GetSaveBaseName() { return downloads_.SaveBaseName(); }
    std::string& GetSaveExtension() { return downloads_.SaveExtension(); }
    void AssignSceneList(const SceneList& scenes) { downloads_.AssignSceneList(scenes); }
    BarDownloads& Downloads() { return downloads_; }
    const BarDownloads& Downloads() const { return downloads_; }
    V3SyncRoles& SyncRoles() { return syncRoles_; }

    void StartCountdown(int32_t count, uint32_t message, uint32_t intervalMs = 1000);
    // The running countdown's count left; 0 without one.
    virtual int32_t GetCountdownRemaining() const;

    // Timer 114 paces the live refresh of the SDK cameras.
    static constexpr uint32_t kLiveTimer = 114;
    void StartLiveTimer();
    void PauseTimer114();
    void ResumeTimer114();
    void StopTimer114();
    uint32_t GetLiveTimerPausedAt() const { return LiveTimerPausedAt; }

    int32_t SetV3Param1037(int32_t value, int16_t node);
    int32_t RunV3Command166();
    int32_t PrepareV3Control();
    int32_t WaitAllControlEvents();
    void PostMsg8010();

    // ---- node maps and relay (CSarnBarRelay.cpp) ----
    void SetNodeEntry(CameraFamily family, int32_t node, CDevCtlDoc* doc, ui::MessageTarget* frame,
                      CameraFrameEvents* calls = nullptr);
    void RemoveNodeEntry(CameraFamily family, int32_t node);
    const CameraNodeMap& NodeMap(CameraFamily family) const;
    CDevCtlDoc* FindDocKind18(int32_t node) const { return DocOf(V3NodeMap, node); }
    CDevCtlDoc* FindDocKind9(int32_t node) const { return DocOf(V5NodeMap, node); }
    CDevCtlDoc* FindDocKind13(int32_t node) const { return DocOf(V6NodeMap, node); }
    CDevCtlDoc* FindDocKind15to17(int32_t node) const { return DocOf(V7NodeMap, node); }
    CDevCtlDoc* FindDocKind8(int32_t node) const { return DocOf(JCamNodeMap, node); }
    ui::MessageTarget* FindFrameKind18(int32_t node) const { return FrameOf(V3NodeMap, node); }
    ui::MessageTarget* FindFrameKind9(int32_t node) const { return FrameOf(V5NodeMap, node); }
    ui::MessageTarget* FindFrameKind13(int32_t node) const { return FrameOf(V6NodeMap, node); }
    ui::MessageTarget* FindFrameKind15to17(int32_t node) const { return FrameOf(V7NodeMap, node); }
    ui::MessageTarget* FindFrameKind8(int32_t node) const { return FrameOf(JCamNodeMap, node); }
    // Families 0, 1, 2 and 4; any other gives null.
    CDevCtlDoc* FindDocByFamily(int32_t family, int32_t node) const;
    ui::MessageTarget* FindFrameByFamily(int32_t family, int32_t node) const;
    void RegisterV5EventTable();
    void RegisterV6EventTable();
    void RegisterV7EventTable();
    void SetFamilyTableValue(int32_t family, int32_t node, int32_t value);
    const std::map<int32_t, int32_t>& FamilyTable(int32_t family) const { return FamilyTables.at(family); }
    void ClearFamilyTables();
    int32_t GetSegmentStatus(int32_t key) const;
    void SetLiveOnJCamDocs(int32_t on);
    // Set while a document switches its camera's live view.
    void SetLiveSwitching(bool switching);

    // ---- download-list lookups (CSarnBarScenes.cpp) ----
    int32_t FindSceneIndex(const SceneCamera* doc, int32_t segment) const;
    SceneParam* FindKtScene(int32_t node, int32_t segment);
    SceneParam* FindBzScene(int32_t node, int32_t segment);
    SceneParam* FindPzScene(int32_t node, int32_t segment);
    SceneParam* FindDAzeScene(int32_t node, int32_t segment);
    SceneParam* FindJCamScene(int32_t node, int32_t segment);
    SceneCamera* FindBzSceneDoc(int32_t node, int32_t segment);
    SceneCamera* FindPzSceneDoc(int32_t node, int32_t segment);
    int32_t UncheckFirstSceneOfDoc(const SceneCamera* doc);
    int32_t CheckDownloadRangeOption(CDevCtlDoc& doc, const SceneParam& scene, bool byTrigger);
    // Every scene's times fitted to its camera's recording (SceneTimeFit).
    void FitSceneTimesToRecording(ContDownloadParam& list) const;

    // ---- the third-generation camera list file (CSarnBarV3List.cpp) ----
    bool WriteV3CameraList(const CVeltranoKtTbl& table);
    const std::vector<CVeltranoKttblParam>& GetV3ListEntries() const { return V3ListEntries; }

    // ---- the multi-camera save's steps and group start (MultiSaveQueue) ----
    MultiSaveQueue& SaveQueue() { return saveQueue_; }

    // ---- camera document lists, finders and walks (CameraDocLists) ----
    using CameraDocList = ::CameraDocList;
    CameraDocLists& DocLists() { return docLists_; }
    const CameraDocLists& DocLists() const { return docLists_; }
    void GetCameraDocList(CameraDocList& list) const { docLists_.GetCameraDocList(list); }

    // ---- the questions that need more than the lists (CSarnBarDocs.cpp) ----
    int32_t IsSceneBusy(CDevCtlDoc* doc, int32_t segment) const;
    int32_t IsSceneSbKorPending(CDevCtlDoc* doc, int32_t segment) const;
    bool ResetStateCodesWhenAllDone() const;
    // SDK-v6 list command 11 (REC) or 3 (PAUSE) to the connected LINEAR cameras.
    int32_t RunLinearRecNodes();
    int32_t RunLinearPauseNodes();
    // The active document's wave data: a camera's only while it is connected.
    WaveDataPtr GetActiveWaveDataSet() const;
    int32_t HasNoActiveItem() const { return GetActiveWaveDataSet() ? 0 : 1; }
    void SetV3Property171(bool value);

    // ---- the ranges of a scene (CSarnBarSceneRanges.cpp) ----
    void SetSceneRanges(const SBILIST& list, int32_t rate, SceneParam& scene, int32_t withDownloadRange) const;

    // ---- synchronisation roles of the V3 cameras (V3SyncRoles, its link in SarnBarLinks.h) ----
    int32_t DecideSyncRoles(int32_t useSetting) { return syncRoles_.Decide(useSetting); }

    // ---- camera acquisition add-ins and the wave-input checks (CSarnBarWaveChecks.cpp) ----
    using AddinCallbackEntry = ::AddinCallbackEntry;
    std::vector<std::shared_ptr<addin::AIWAcq>>& GetCameraAddins() { return CameraAddins; }
    std::vector<AddinCallbackEntry>& GetAddinCallbacks() { return AddinCallbacks; }
    int32_t HasCameraAddins() const { return addins_.HasAddins() ? 1 : 0; }
    int32_t HasActiveCameraAddins() const { return addins_.IsActive() ? 1 : 0; }
    CameraAddinDevices& Addins() { return addins_; }
    // The wave-input checks (CameraWaveAddins, CSarnBarWaveChecks.cpp).
    int32_t CheckAddevSampling(std::string& message) const;
    int32_t MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const;
    static int32_t AppendWaveBlockReason(int32_t paramId, std::string& message);
    static bool AddinParamsText(const std::set<int32_t>& ids, std::string& message);

    // ==== registration, icons, settings on all cameras and DIO outputs ====
    // ---- registration (CSarnBarRegistration.cpp) ----
    // The per-family forms refuse another family's document with -1.
    int32_t RegisterDoc(CDevCtlDoc* doc);
    int32_t RegisterDocKind9(CDevCtlDoc* doc);
    int32_t RegisterDocKind13(CDevCtlDoc* doc);
    int32_t RegisterDocKind15to17(CDevCtlDoc* doc);
    int32_t RegisterDocKind18(CDevCtlDoc* doc);
    int32_t RegisterDocKind8(CDevCtlDoc* doc);
    int32_t UnregisterDoc(CDevCtlDoc* doc);
    int32_t SetupJCamCameras();
    int32_t AreAllDocsAdvanced() const;
    int32_t ApplySettingToDoc(CDevCtlDoc& doc, int32_t setting);

    // ---- state icons and live images (CSarnBarStateIcons.cpp) ----
    int32_t GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const;
    void UpdateDocStateIcons(CDevCtlDoc* doc = nullptr);
    void GetSiblingHeadDocs(const CDevCtlDoc& doc, CameraDocList& list) const;
    void ShowCameraImage(int32_t family, int32_t node, std::span<const uint8_t> image);

    // ---- link values (CSarnBarLinkValues.cpp) ----
    // Every camera of the family but skipNode's; 0 when a read failed.
    int32_t SetParam1021OnOtherNodes(uint32_t value, int32_t skipNode, int32_t wait);
    int32_t SetV5LinkValue(uint32_t value, int32_t skipNode);
    int32_t SetV6LinkValue(uint32_t value, int32_t skipNode);
    int32_t SetV7LinkValue(uint32_t value, int32_t skipNode);
    int32_t SetLinkValueByFamily(uint32_t value, int32_t node, int32_t family, int32_t wait);
    int32_t SarnBarBusyWork(int32_t state);

    // ---- the V3 command ends (CSarnBarCommandEnds.cpp) ----
    int32_t ArmV3CommandEnd(int32_t kind);
    void NoteV3CommandEnd(int32_t node, int32_t value);
    int32_t CheckV3CommandEnds(int32_t& allZero, int32_t& remaining);
    void OnV3CommandEnd(int32_t node, int32_t value);
    int32_t AnyV3CameraSyncMaskSet() const;

    // ---- settings on all cameras (CSarnBarAllCameras.cpp) ----
    void ApplyCommandTimeouts();
    int32_t SetParam1026Kind9(int32_t wanted, int16_t node);
    int32_t SetParam1026Kind13(int32_t wanted, int16_t node);
    void SetTimeSyncMark(int32_t value);
    int32_t ArmAndRunV3Command164();
    bool SendLensCommand(const std::string& text, bool keep);
    bool AnyV3LensReplied() const;
    int32_t SetParam1009ForNode(int32_t node, const std::string& text);
    int32_t StartCommandEndWatch(int32_t value);
    int32_t IsCommandEndWatchDone();
    static std::string NormalizeRecModeText(const std::string& mode);
    static std::string FormatTenthsText(int32_t value);

    // ---- DIO outputs, countdown texts, error texts (CSarnBarDio.cpp) ----
    void UpdateDioOutputs();
    // 0x801C and 0x801D: the remaining seconds go to the countdown text.
    void OnDrivingStopCount(int32_t seconds);
    void OnCoolingCount(int32_t seconds);
    int32_t GetFollowUpCountdown() const { return FollowUpCountdown; }
    void SetFollowUpCountdown(int32_t seconds) { FollowUpCountdown = seconds; }
    static std::string CameraErrorText(int32_t type, int32_t number);

    // ==== commands on all cameras, status changes, storage units, list texts, family settings ====

    // The commands a family control runs for all its nodes (node 0) or one.
    enum class FamilyCommand { View, Rec, Trigger, Stop, StopPrepare, NodeTrigger };
    // Where the commands on all cameras go: the family controls. Each call
    // waits for the command's completion and answers whether it succeeded.
    class CommandTargets {
    public:
        virtual ~CommandTargets() = default;
        virtual bool Run(CameraFamily family, FamilyCommand command, int16_t node) = 0;
    };
    // Replaces the controls as the commands' receiver (tests).
    void SetCommandTargets(std::unique_ptr<CommandTargets> targets);

    // Result codes of RunCommand2OnAllCameras.
    static constexpr int kRecNoMainFrame = 0;
    static constexpr int kRecDone = 1;
    static constexpr int kRecFailed = 2;
    static constexpr int kRecStopped = 3;
    bool RunCommand1OnAllCameras();
    int RunCommand2OnAllCameras();
    void RunCommand6OnAllCameras();
    void TriggerOutAllCameras();
    // The REC step of one family; true for a family without cameras.
    bool RunV3Command2();
    bool RunV5Command2();
    bool RunV6Command2();
    bool RunV7Command2();
    int32_t IsV3ViewFirst() const { return V3ViewFirst; }
    void ClearV3ViewFirst() { V3ViewFirst = 0; }
    bool CheckBeforeCommand2();
    bool CheckBeforeCommand2Fwd() { return CheckBeforeCommand2(); }
    void WarnSyncMismatchBeforeView();
    bool CheckCamerasLinkedBeforeView();
    int32_t GetExposureTimingCode(CDevCtlDoc& doc) const;

    // ---- the acquisition add-ins beside the cameras (CameraAddinDevices, CSarnBarWaveChecks.cpp) ----
    bool CheckAddinParams(CDevCtlDoc& doc, std::set<int32_t>& ids) const;
    bool CheckAddinsConnected() const { return addins_.CheckConnected(); }
    bool WarnAddinsNotConnected() const { return addins_.WarnNotConnected(); }
    bool NotifyAddinsStatus(int status) { return addins_.NotifyStatus(status); }
    void NotifyAddinsTriggerOut() const { addins_.NotifyTriggerOut(); }
    void NotifyAddinsCameraStop() const { addins_.NotifyCameraStop(); }
    void NoteOneShotEvent(CDevCtlDoc* /*doc*/, const std::string& /*text*/) {}

    // ---- camera status changes (CSarnBarStatus.cpp) ----
    // The bar's connected flag: set once the connection sequence completed.
    void SetConnected(bool connected) { Connected = connected ? 1 : 0; }
    int32_t IsConnected() const { return Connected; }
    const std::string& GetCommonStatus() const { return CommonStatus; }
    void OnCameraStatusChanged(CDevCtlDoc& doc);
    bool CheckTriggerModes(std::string& text, int mode) const;
    int32_t CollectConversionJobs();

    // ---- PZ storage units and segment status (CSarnBarStorage.cpp) ----
    int32_t SelectPzStorageUnit(const CameraDocList& docs, const std::string& unit);
    static int32_t GetSegStatus(CDevCtlDoc& doc, int32_t segment);
    static bool HasFlaggedSegment(CDevCtlDoc& doc);

    // ---- camera list texts and the recording-method log (CSarnBarListTexts.cpp) ----
    static std::string GetExposureTimingText(int32_t code);
    std::string GetConnectStateText(int32_t family, int32_t node, int32_t code) const;
    const std::string& BuildCameraListText(std::string& out) const;
    const std::string& BuildExposureTimingText(std::string& out, const CameraDocList& docs,
                                               const std::vector<int32_t>& codes) const;
    int32_t BuildConnectResultText(std::string& out) const;
    int32_t AskEditComments() const;
    int32_t LogRecMethodChanges();

    // ---- settings pushed to the cameras of a family (CSarnBarFamilySettings.cpp) ----
    void ClearOtherV3SyncRoles(int32_t node);
    void SetTimeReference(CDevCtlDoc* reference, CameraDocList followers);
    int32_t CopyCameraTimeToGroup();
    int32_t SetBz8SyncSignal(int32_t type);
    int32_t SetV3ExposureTiming(int32_t type);
    void SetV6OutputFormat(int32_t flag);
    void SetV6Param1665(int32_t flag);
    void ApplyZeveduduvSaveSettings();
    void NotifyDocsWithoutFlaggedSegments(int32_t flag);
    int32_t IsDocSegmentPending(CDevCtlDoc& doc);
    bool IsAnyV6DocSegmentPending();
    int32_t FindConnectTimeRange(CDevCtlDoc* doc, double& begin, double& end) const;

    // ---- message lists (CameraMessageLists) ----
    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) { messages_.AddCameraMessage(doc, text); }
    void AddMissingFolder(CDevCtlDoc& doc, const std::string& text) { messages_.AddMissingFolder(doc, text); }
    void ShowDownloadErrors() { messages_.ShowDownloadErrors(); }
    void ClearStatusTexts() { CameraMessages.clear(); }
    void NoteConversionStatus(const std::string& text, uint32_t /*stringId*/) { messages_.NoteConversionStatus(text); }
    void ShowPendingMessages(uint32_t stringId) { messages_.ShowPendingMessages(stringId); }
    CameraMessageLists& Messages() { return messages_; }

    // ==== settings forwarded to the SDK families and the warnings after a connection ====
    // ---- settings forwarded to the SDK families (CSarnBarSettingForwards.cpp) ----
    void ApplyGTriggerToDAzeDocs(const CIoParamVer3& io);
    int32_t PreViewCheckV5V7();
    void ForwardEstTextToSdkDocs(const std::string& text);
    int32_t ForwardTextToDAzeDocs(const std::string& text);
    int32_t SetRecPriorityOnSdkDocs();

    // ---- the lens start-up of the V3 cameras (CSarnBarLensStart.cpp) ----
    void MarkKtLensCameras();
    bool StartV3LensAndProgram();

    // ---- warnings after a connection (CSarnBarConnectWarnings.cpp) ----
    void WarnAeWithoutTimeStamp();
    void WarnJCamWhiteBalanceNotSet();

    // ==== the continuous save of all cameras, their segments and the recording end ====
    // ---- memory-segment changes (CameraSegmentSwitch, CSarnBarSegmentChange.cpp) ----
    int32_t RunDocCommandWithBusy(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);
    int32_t ChangeDocSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);
    int32_t ChangeDocLiveSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);
    // The retried setters the busy dialog's segment modes call back.
    int32_t RetrySetSegment(uint32_t segment, CDevCtlDoc& doc);
    int32_t RetrySetPlaySegment(uint32_t segment, CDevCtlDoc& doc);
    int32_t RetrySetLiveSegment(uint32_t segment, CDevCtlDoc& doc);
    // What the busy dialog calls back for its segment modes.
    CameraRelayPort& RelayPort();

private:
    class SegmentSwitchLink;
    CameraSegmentSwitch segmentSwitch_;

public:

    // ---- download groups and repeated cameras (CSarnBarDownloadGroups.cpp) ----
    static void NumberSceneCameras(SceneList& scenes);
    int32_t UncheckSceneTwins(CDevCtlDoc* doc);

    // ---- the continuous save (CSarnBarContSave.cpp) ----
    int32_t CollectSceneParam(const CameraDocList& docs, ContDownloadParam& list, int32_t noRefresh,
                              uint32_t capability);
    int32_t ContSaveStart();
    int32_t ContSaveStartFromList(const ContDownloadParam& list);
    void AllDloadEnd(CDevCtlDoc* doc);
    void RememberCameraSegments();
    void RestoreCameraSegments();
    // The cameras the scenes of the bar's lists stand for.
    SceneCameraBook& SceneCameras() { return sceneCameras_; }
    // The continuous save's own job (ContinuousSave.h), over the bar.
    ContinuousSave& ContSave();
    static bool IsValidFolder(const std::string& folder);

    int32_t RunCommand0Kind9();
    int32_t RunCommand0Kind13();
    int32_t RunCommand0Kind15to17();
    void ReleasePcLockKind9();
    void ReleasePcLockKind13();

    // ---- the recording end and the automatic download (CSarnBarRecordingEnd.cpp) ----
    void OnRecordingEnded(uintptr_t wParam, intptr_t lParam);
    int32_t PrepareMultiSave();
    // ---- recording-end notices and segment refreshes (CSarnBarRecordingNotices.cpp, CSarnBarCommands.cpp) ----
    void NotifyAddinsOfRecording(const CameraDocList& docs);
    void UpdateDocsAfterRecording(int32_t argument);
    void RefreshDualPartnerSegments();
    bool HasSegmentStatus(CDevCtlDoc& doc);

    // ==== camera events of every family, disconnect, device lists, helpers ====
    // ---- SDK v5, v6 and v7 events (SdkCameraEvents) ----
    // Set by a status-flag-16 event; cleared by the recording end, connect and disconnect.
    int32_t IsCommandEndPending() const { return CommandEndPending; }
    void SetCommandEndPending(int32_t pending) { CommandEndPending = pending; }
    // The notice target of the speed-adjust notices (CSarnBarLiveRefresh.cpp).
    int32_t CallNotifyTarget(int32_t value);
    // ---- the third-generation control's events (V3CameraEvents) ----
    void OnLiveRedraw(int16_t node) { V3Events().OnLiveRedraw(node); }
    void OnFcStart(int16_t node, const std::string& text) { V3Events().OnFcStart(node, text); }
    void OnFcIng(int16_t node, const std::string& text) { V3Events().OnFcIng(node, text); }
    size_t HeldV3EventCount() { return V3Events().HeldCount(); }
    // ---- disconnect (CSarnBarDisconnect.cpp) ----
    int32_t StartV3Disconnect();
    int32_t StartV5Disconnect();
    int32_t StartV6Disconnect();
    int32_t StartV7Disconnect();
    int32_t StartJCamDisconnect();
    void StartDisconnectSteps();
    void EndV3Disconnect();
    void EndV5Disconnect();
    void EndV6Disconnect();
    void EndV7Disconnect();
    void EndJCamDisconnect();
    void CompleteDisconnect(uint8_t bit);
    void ReleaseAddinCallbacks();
    // ---- device lists and spreading one value (CSarnBarDeviceLists.cpp) ----
    // The registered SDK v5 / v7 cameras numbered 1..n in map order, each
    // marked found when the search (skipped with noSearch) has it; 1 when
    // the control took the list.
    int32_t BuildV5DeviceList(int32_t noSearch);
    int32_t BuildV7DeviceList(std::map<CDevCtlDoc*, camsdk::CSarnV7Device>& devices, int32_t noSearch);
    void SpreadV3Setting(uint32_t value, int32_t skipNode);
    void SpreadV6Setting(int32_t value, int32_t skipNode);
    void SpreadV5Setting(int32_t value, int32_t skipNode);
    // ---- bar helpers (CSarnBarHelpers.cpp) ----
    // -2: nothing seen, -1: the cameras differ, else the common value.
    static void MergeCommonValue(int32_t& accumulator, const std::string& text);
    static int32_t AreAllInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    static int32_t IsAnyInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    // The outside program's and the control preparation's threads; the
    // bar's going joins them.
    BarWorkerThreads& Workers() { return workers_; }
    // ---- wave data of the acquisition add-ins (CSarnBarAddinWave.cpp) ----
    // After a recording of the documents, with the add-ins armed: every
    // device's block in one wave data set for each connected document.
    void CollectAddinWaveData(const CameraDocList& docs);
    // ---- per-family document walks (CSarnBarDocHelpers.cpp) ----
    // Over the connected DAze cameras: 254 when one cannot adjust its rate,
    // else 255 (those without the capability listed) or 1; 0 without any.
    uint8_t CheckDAzeRateAdjustReady(CameraDocList& withoutCapability) const;
    // ---- the custom recording preset (CSarnBarCustomRecording.cpp) ----
    int32_t SetCustomRecording(int32_t on);
    // The end of an automatic sequence; a disconnect puts the cameras' own
    // settings back as well.
    void RestoreAfterSequence();
    // ---- wave outputs of a multi-camera save and the scenes' names (CSarnBarWaveOutputs.cpp) ----
    // The active document's wave data range written to path (mode 1: the
    // range only), its comment too; 0 without active wave data.
    int32_t SaveActiveWaveRange(const std::string& path, int32_t mode, double start, double end);
    int32_t SaveActiveWaveForAddins(const std::string& path);
    // Every checked scene's segment set writes its pending output.
    void FlushPendingWaveOutputs(int32_t range);
    // 1 without camera add-ins; a single scene's write; for several scenes
    // 1 when a pending output was registered (and written).
    int32_t PrepareWaveOutputs();
    // The range of the list's checked scenes written into its base path; 1
    // when the add-ins are not armed or nothing is active.
    int32_t SaveAddinWaveRange(const ContDownloadParam& list);
    // The scene list's output names and bases as the save will make them.
    void UpdateSceneOutputNames();
    // ---- settings walked over one family's documents (CSarnBarFamilyWalks.cpp) ----
    // The time unit of the connected PZ cameras (7 with 100 ns display);
    // a camera that refuses tells it in its message log. 1.
    int32_t ReportDisp100nsFailures();
    void SetTrig1PolarityOnGroup4(const std::string& text);
    void SetParam6202TextOnGroup4(const std::string& text);
    // Trigger input and polarity of the set on every PZ7 camera: both,
    // or the half that is set.
    void ApplyIoParamToPzDocs(const CIoParamVer3& set);
    int32_t SetFanPauseTimeOnPzDocs();
    void ApplyTextToV6Docs(const std::string& text);
    // ---- small helpers (CSarnBarFamilyWalks.cpp) ----
    // The application's attention time limits into each SDK v5 camera's
    // control.
    void ApplyAttentionTimeouts(const CameraDocList& docs) const;
    // The first document whose 2079 reads ON or OFF, else the last; null
    // for none.
    static CDevCtlDoc* FindFirstDocWithParam2079(const CameraDocList& docs);
    // The stop command on all cameras, bit 4 of the report flags after it. 1.
    int32_t RunCommand6AndReport();
    // The automatic sequence's output files, deleted at its end.
    void DeleteSequenceFiles() { sequence_.DeleteSequenceFiles(); }
    // Not empty and not "---".
    static int32_t IsSetText(const std::string& text) { return !text.empty() && text != "---" ? 1 : 0; }
    // ---- the state of the block above ----
private:
    // The cameras' events (SdkCameraEvents, V3CameraEvents), made on first use.
    class EventsLink;
    std::unique_ptr<SdkCameraEvents> sdkEvents_;
    std::unique_ptr<V3CameraEvents> v3Events_;
    SdkCameraEvents& SdkEvents();
    V3CameraEvents& V3Events();
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam);
    CameraFrameEvents* FrameCallsOf(CameraFamily family, int32_t node) const;
    int32_t CommandEndPending = 0;
    BarWorkerThreads workers_;

public:
    // ==== camera clocks and the video selection (CSarnBarVideoSelect.cpp)
    // The local time into every connected camera that keeps its own time
    // (CameraClocks; ktOnly: the kt-series cameras alone).
    int32_t SetCameraClocks(int32_t ktOnly) { return clocks_.Set(ktOnly, Connection().IsSkipSync()); }
    CameraClocks& Clocks() { return clocks_; }
    // The video output by link unit (CSarnBarVideoSelect.cpp): exactly one
    // node of every link unit but currentNode's gets value; showMessage 1
    // first shows "Under a video selection change..."; with ask the SDK-v6
    // cameras whose monitor output is off may be switched on.
    void SetVideoSelectKind18(int32_t value, int32_t currentNode, int32_t showMessage);
    void SetVideoSelectKind9(int32_t value, int32_t currentNode, int32_t showMessage);
    void SetVideoSelectKind13(int32_t value, int32_t currentNode, int32_t ask, int32_t showMessage);
    // Control > Syncing: while set the BZ, PZ and L clocks are left alone.
    void SetSkipSync(bool skip) { Connection().SetSkipSync(skip); }

    // ==== choice lists and setting targets, one setting applied to all
    // ==== cameras, the save-space check, the acquisition devices, the
    // ==== family dispatchers and the segment scan
    // ---- choice lists and setting targets (CSarnBarChoiceLists.cpp) ----
    // The choices of every connected camera for the option-list type,
    // without repeats, in the type's order; false when out stays empty.
    bool GetCommonChoiceList(uint32_t type, std::vector<std::string>& out);
    // Keeps one document per chip-selection camera (both documents of a
    // BZ5 at 1000 pps in its two-chip sizes); useKind4 picks the head's
    // model kind where a head joins kind-4 and kind-2 models.
    void FilterSettingTargets(CameraDocList& docs, bool useKind4, const std::string& sizeText) const;
    // ---- one setting on all cameras (CSarnBarApplySetting.cpp) ----
    // The documents a setting of kind made on doc goes to; 0.
    int32_t GetSettingTargetDocs(uint32_t kind, CDevCtlDoc& doc, CameraDocList& out, const std::string& value) const;
    // Every connected target gets the setting without waiting (the
    // switch follow-up for kinds 24 and 25), then one wait for all
    // completions. 1 when applied; 0 without documents or doc.
    int32_t ApplySettingToAllCameras(uint32_t kind, const std::string& value, CDevCtlDoc* doc);
    // ---- the family dispatchers (CSarnBarFamilyRanges.cpp) ----
    // Family kinds: 0 V3, 1 SDK v5, 2 SDK v6, 4 SDK v7, 5 all. The value
    // goes to the other cameras of the kind's families (node excluded), 0
    // to the cameras of the others; any other kind does nothing.
    void SetFamilyRanges(uint32_t value, int32_t node, int32_t kind);
    // The same for the video selection (kinds 0, 1, 2, 5); showMessage 1
    // first shows "Under a video selection change..." whatever the kind.
    void SetTriggerRanges(uint32_t value, int32_t node, int32_t kind, uint32_t ask, int32_t showMessage);
    // ---- the save-space check (CSarnBarSaveSpace.cpp) ----
    // Whether the folder's volume has bytesNeeded free; 0 with the reason
    // in message when not, or when the free space cannot be read.
    int32_t CheckDiskFreeSpace(const std::string& folder, uint64_t bytesNeeded, std::string& message) const;
    // The save folder exists and has room for doc's recording within the
    // file system's limits; otherwise the user is told why the automatic
    // recording and download stops, and false.
    bool CheckSaveSpaceForDoc(CDevCtlDoc* doc);
    // ---- the acquisition devices (CSarnBarAcqDevices.cpp) ----
    // Opens the devices of the add-ins ("Wacq.ini" names those in use;
    // enabledOnly opens only them) and appends them to entries; the number
    // of entries afterwards.
    int64_t CollectCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                const std::vector<std::shared_ptr<addin::AIWAcq>>& tables, int32_t enabledOnly);
    int64_t CollectAllCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                   const std::vector<std::shared_ptr<addin::AIWAcq>>& tables);
    int64_t CollectEnabledCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                       const std::vector<std::shared_ptr<addin::AIWAcq>>& tables);
    // The one-shot sequence's conversion of one downloaded recording, by
    // the application (CSarnBarAutoSequence.cpp); false when skipped.
    bool ConvertOneShotRecording(const OneShotConversion& job);
    // ---- the segment scan (CameraSegmentScan, its link in SarnBarLinks.h) ----
    uint32_t RunSegmentScan(CDevCtlDoc* doc) { return segmentScan_.Scan(doc); }
    bool RunSegmentScanAll(CDevCtlDoc* sender) { return segmentScan_.ScanAll(sender); }
    bool IsSegmentScanning() const { return segmentScan_.IsScanning(); }

private:
    class SegmentScanLink;
    CameraSegmentScan segmentScan_;
    class SyncRolesLink;
    V3SyncRoles syncRoles_;

public:

    // ==== the input/output signal settings of all SDK cameras (CameraIoSignals)
    // ==== and the chip-selection cameras' cells, views and port assignments
    // ==== (CSarnBarChipCells.cpp)
    CameraIoSignals& IoSignals() { return ioSignals_; }
    const CameraIoSignals& IoSignals() const { return ioSignals_; }
    // ---- the chip-selection cameras (ChipSelectionCameras), the values all
    // cameras share (CameraCommonValues) and the settings sent once per
    // camera (CameraKeySettings) ----
    ChipSelectionCameras& ChipCameras() { return chipCameras_; }
    const ChipSelectionCameras& ChipCameras() const { return chipCameras_; }
    CameraCommonValues& CommonValues() { return commonValues_; }
    const CameraCommonValues& CommonValues() const { return commonValues_; }
    CameraKeySettings& KeySettings() { return keySettings_; }

    // The SDK-v5 chip-selection cameras' cells: information texts and chip
    // selection read again, the cell made once per camera.
    void RefreshCameraCells();
    // Multi-chip documents of the SDK-v5 and SDK-v7 families put their
    // bitmap into their camera's cell (chip images refreshed once per
    // camera) and redraw their views.
    void RefreshCameraImages();
    // Every connected SDK-v5 chip-selection document of the camera redraws
    // its views (type and head compared trimmed).
    void UpdateViewsOfCamera(const std::string& type, const std::string& head);
    // Ports registered empty ("NONE") that hold a head get camera command 8
    // when the camera is READY and its 1538 value is at most 0; 1.
    int32_t CheckPoPortAssignments();

    // ---- the disconnect of all cameras (CSarnBarDisconnectAll.cpp) ----
    // "Disconnect..." shows and the main window stays disabled until every
    // family has reported its end (at once for a family without cameras);
    // waiting camera commands are woken first. 1, also when deferred
    // because the main frame cannot take it now; 0 without a main frame.
    int32_t Disconnect();
    int32_t DisconnectCameras() { return Disconnect(); }
    // An error box captioned with the message, which is also its first
    // line, the collected status lines below; the lines are emptied and,
    // with disconnect, the cameras disconnected.
    void ReportConnectError(const std::string& message, int32_t disconnect);
    // The deferred disconnect, closing the camera documents when that was
    // asked for.
    void RunPendingDisconnect();
    // Every connected V3 camera on the frame-time mode (1086: 0 trigger, 1
    // exposure; -1 asks nothing). A camera that takes its time from the
    // hub needs the exposure time. 1 when all took it; 0 with the refusing
    // cameras named in message, every camera tried.
    int32_t CheckFrameTimeSetting(int32_t useConnectParamSet, int32_t forceSet, int16_t requested,
                                  std::string& message);
    // A connection the user cancelled in the connecting dialog: with the
    // dialog up and its cancelled flag set, the cameras are disconnected
    // and the dialog closes. 0.
    int32_t CancelConnect();
    // The camera table of the cameras of this connection, loaded when the
    // connection starts; the cells' chip tables take its names.
    const CVeltranoKtTbl& GetConnectionTable() const { return ConnectionTable; }

private:
    CVeltranoKtTbl ConnectionTable;

public:
    // ==== the main window's widgets, download bookkeeping, the save dialog
    // ==== of a scene and the camera cells
    // ---- the main window's widgets (CSarnBarMainWindow.cpp) ----
    // 0 without a main frame; with focus it takes the keyboard focus and
    // enables Close in its system menu.
    int32_t RefreshMainFrame(bool focus);
    // The active child frame refreshes all its panels when its document
    // uses memory segments.
    void RefreshActiveCameraFrame();
    CBNLightDoc* GetActiveDocument();
    // The frame showing doc: the active one updates the main frame's bars,
    // another is activated.
    void RefreshDocFrame(CBNLightDoc& doc);
    // Empties the camera and parameter bars' camera controls after a
    // disconnect; controls a bar lacks are skipped.
    void ClearCameraBars();
    // String 187 when auto view is on at an SDK camera while automatic
    // download is set.
    void WarnAutoViewWithAutoDownload();
    void EnableCameraBarItem();
    int32_t GetCameraBarItemFlag() const { return CameraBarItemFlag; }

    // ---- download bookkeeping (CSarnBarDownloadBooks.cpp) ----
    // 1 while the registration's start-up worker runs: it stores its
    // thread id when it starts and 0 when it ends (any thread).
    static int32_t IsWorkerBusy();
    static void SetWorkerBusy(uint32_t threadId);
    // doc's scene of its current segment in the running save's list / the
    // index of its scene being saved; null and -1 when none.
    SceneParam* FindSceneOfDoc(const CDevCtlDoc* doc);
    int32_t GetSavingIdx(const CDevCtlDoc* doc) const;
    // The pending document when it is still one of the application's test
    // documents, else null; the pending pointer is cleared either way.
    void SetPendingTestDoc(CBNLightDoc* doc) { PendingTestDoc = doc; }
    CBNLightDoc* TakePendingTestDoc();
    // The positions a download of the scene takes: the range settings when
    // the download range is kept apart and they hold a value, else the
    // document's download range.
    void GetDownloadRange(CDevCtlDoc& doc, const SceneParam& scene, BlockFrame& start, BlockFrame& end) const;

    // ---- the scenes' preparation and the save dialog (CSarnBarSaveDialog.cpp) ----
    // Null: every dialog answers Cancel.
    void SetSceneSaveDialog(std::shared_ptr<SceneSaveDialogPort> dialog) { SaveDialog = std::move(dialog); }
    // Fixes every scene's download range (kept apart from the playback
    // range), output type and names; 0.
    int32_t ShowDldlg();
    // Asks where and how the scene is saved; on OK the scene and its
    // document take the choice, on Cancel the document marks its memory
    // segment (32). The dialog's result. autoConv, when given, is the
    // "Auto Format Conversion" box as it opens and, on OK, as it was left.
    int ShowSceneSaveDialog(SceneParam& scene, int32_t autoMode, int32_t& filter, int64_t& frameCount,
                            int32_t* autoConv = nullptr);

    // ---- the camera cells (CameraBarCells, CSarnBarCameraCells.cpp) ----
    // Null: no cells are made.
    void SetCameraCellFactory(std::shared_ptr<CameraCellFactory> factory) { cells_.SetFactory(std::move(factory)); }
    void AddCameraCell(const std::string& model, const std::string& head, const std::string& version,
                       const CChpSelParam& chips, const CVeltranoKtTbl& table);
    void DeleteCamBmpCtrls() { cells_.Clear(); }
    CameraCell* FindCameraCell(const std::string& model, const std::string& head) const;
    void UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                          const std::string& label, int32_t flag);

private:
    int32_t CameraBarItemFlag = 0;
    CBNLightDoc* PendingTestDoc = nullptr;
    std::shared_ptr<SceneSaveDialogPort> SaveDialog;
    CameraBarCells cells_;

public:
    // ==== the convert type, custom-size confirmations and camera cells
    // ---- the live images' convert type (CSarnBarConvertType.cpp) ----
    // Every SDK-v5-family camera gets the convert type; with the
    // full-resolution live setting its transfer is stopped and started
    // again. 1, or 0 when a stop or start failed; every camera is visited.
    int32_t SetConvertTypeOnV5Docs(int32_t type);

    // ---- custom rates and sizes against the cameras' size limits
    //      (CSarnBarCustomSizes.cpp) ----
    // A custom rate ("500*") or size ("640x480*") that a window camera with
    // a size limit cannot keep at its current (or the requested) size: the
    // cameras and the sizes they would take are listed and the user asked.
    // True to go on: no star, no camera in the way, or OK. The list is
    // emptied in every case.
    bool ConfirmCustomRateSizes(CameraDocList& docs, const std::string& rateText);
    bool ConfirmCustomFrameSizes(CameraDocList& docs, const std::string& sizeText);

    // ---- the camera cells' images (CSarnBarCellImages.cpp) ----
    // The cells the image updates reach; none: the updates do nothing.
    void SetCameraCellUpdates(std::shared_ptr<CameraCellUpdates> cells) { cellUpdates_ = std::move(cells); }
    // Every selected chip of the cell of (model, head) shows the
    // placeholder picture, one picture shared by all of them.
    void UpdateCameraCellImage(const std::string& model, const std::string& head);

    // ---- the frame-counter questions (CSarnBarFrameCounter.cpp) ----
    // When the application asks them: the cameras holding EST (or DUAL)
    // recordings are named, and Yes switches the main frame's counter to
    // frames. Nothing without such a camera.
    void AskFrameCounterForEstRecording();
    void AskFrameCounterForDualRecording();

private:
    std::shared_ptr<CameraCellUpdates> cellUpdates_;

public:

private:
    // The state of the operations above.
    CameraMainFramePort* MainFrame() const { return host_->MainFrame(); }
    std::unique_ptr<CommandTargets> Commands;
    int32_t V3ViewFirst = 0;
    int32_t Connected = 0;
    std::string CommonStatus;
    bool TriggerModeErrorShown = false;
    CDevCtlDoc* TimeReference = nullptr;
    CameraDocList TimeFollowers;
    std::vector<std::string> CameraMessages;
    class MessageListsLink;
    CameraMessageLists messages_;
    // ---- the continuous save's state (see the block above) ----
    // The continuous save's collaborator and the bar as its port; made on
    // first use.
    class ContSaveBarPort;
    std::shared_ptr<ContSaveBarPort> contSavePort_;
    std::shared_ptr<ContinuousSave> contSave_;
    std::unique_ptr<CameraRelayPort> Relay_;

protected:
    // Starts the save of a scene chosen by a start step: the camera is
    // switched to the scene's segment and its save begins into the scene's
    // folder; 0 when none started (the camera's frame is then told that its
    // save ended, and the scene reads "Failed"). CSarnBarContSave.cpp.
    virtual int32_t ContSaveNext(SceneParam& scene);

private:
    void CarryOutStep(CMultiDloadMsg& record);
    // Where doc is registered: its family, node and entry; no entry when it
    // is not.
    struct DocPlace {
        CameraFamily family = kFamilyV3;
        int32_t node = -1;
        const CameraNodeEntry* entry = nullptr;
    };
    DocPlace PlaceOf(const CDevCtlDoc* doc) const;
    std::vector<std::shared_ptr<addin::AIWAcq>> CameraAddins;
    std::vector<AddinCallbackEntry> AddinCallbacks;
    CameraAddinDevices addins_{CameraAddins, AddinCallbacks};
    class WaveAddinsLink;
    // ---- registration and the countdown (see the block above) ----
    int32_t FollowUpCountdown = 540;
    // A bar message handled by the block above (camera texts, V3 command
    // ends, countdown ticks); false for any other.
    bool OnRegistrationMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);

private:
    static CDevCtlDoc* DocOf(const CameraNodeMap& map, int32_t node);
    static ui::MessageTarget* FrameOf(const CameraNodeMap& map, int32_t node);
    CameraNodeMap& MapOf(CameraFamily family);
    void BuildSegmentStatusTable();
    void BindV3Control();
    // The relay: the payload is held from here to the end of the handler.
    // False for a message that is not a camera event.
    bool Relay(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload);
    void OnSdkEvent(const SdkEvent& event, uint16_t node, uint16_t detail, intptr_t lParam);
    void OnJCamEvent(uint32_t msg, uint16_t node, intptr_t lParam, ui::MessagePayload* payload);
    camsdk::CStoreCamCtl* SdkControl(CameraFamily family) const;

    std::shared_ptr<SarnBarHost> host_;
    WaitContext wait_;
    std::shared_ptr<ui::MessageTarget> window_;

    // Controls: the third generation's is hosted in the window, the others
    // are owned and deleted by the main frame's close.
    camsdk::CSarnCtl V3Control;
    std::shared_ptr<com::IUnknown> v3Object_;
    std::shared_ptr<camsdk::V3ControlSink> v3Sink_;
    uint32_t v3SinkCookie_ = 0;
    std::unique_ptr<camsdk::CSarnV5Ctl> V5Control;
    std::unique_ptr<camsdk::CSarnV6Ctl> V6Control;
    std::unique_ptr<camsdk::CSarnV7Ctl> V7Control;
    std::unique_ptr<camsdk::CJCamifManage> JCamManager;

    std::array<FamilyState, 5> Families{{{}, {}, {.ToDisconnect = -1}, {}, {.ToDisconnect = -1}}};
    int32_t OneShotControl = 0;
    std::unique_ptr<CFanPauseTh> CountdownThread;
    int32_t LongCommandRunning = 0;
    BarDownloads downloads_;
    uint32_t LiveTimerInterval = 0;
    uint32_t LiveTimerPausedAt = 0;
    bool LiveSwitching = false;

    CameraNodeMap V3NodeMap;
    CameraNodeMap V5NodeMap;
    CameraNodeMap V6NodeMap;
    CameraNodeMap JCamNodeMap;
    CameraNodeMap V7NodeMap;
    std::array<std::map<int32_t, int32_t>, 5> FamilyTables;
    std::map<int32_t, int32_t> SegmentStatusCodes;
    std::vector<CVeltranoKttblParam> V3ListEntries;

    // The collaborators, each behind its link to the bar (SarnBarLinks.h).
    class SaveQueueLink;
    class DocListsLink;
    MultiSaveQueue saveQueue_;
    CameraDocLists docLists_;
    class SceneCamerasLink;
    SceneCameraBook sceneCameras_;
    CameraIoSignals ioSignals_{docLists_};
    ChipSelectionCameras chipCameras_{docLists_,
                                      [this](const BarCustomMessage& m) { return host_->ShowCustomMessage(m); }};
    CameraCommonValues commonValues_{docLists_};
    CameraKeySettings keySettings_{docLists_};
    CameraClocks clocks_{docLists_};
    class AppliersLink;
    CameraSettingAppliers appliers_;
    class FamilyWalksLink;
    CameraFamilyWalks walks_;
    class LivePollLink;
    LiveImagePoll livePoll_;
    class LiveImagesLink;
    CameraLiveImages liveImages_;

public:
    // ==== the SDK-v5 live refresh (CameraLiveImages), the notice target, the
    // ==== camera add-ins' texts and the hooks their callers reach (CSarnBarLiveRefresh.cpp)
    int32_t RefreshV5LiveImage(CSarnV5Doc& doc) { return liveImages_.RefreshV5LiveImage(doc); }
    // The target CallNotifyTarget tells; the program sets none, so it
    // answers 0 there.
    void SetNotifyTarget(std::function<void(int32_t)> target) { NotifyTarget = std::move(target); }
    // The application's camera add-ins (kind 107) become the bar's; with one
    // the add-in flag is set and the first text becomes the application's
    // add-in text. The count the collector answered.
    int32_t CollectCameraAddins();
    // The first text only when the text is not empty; the second always.
    void SetAddinText1(const std::string& text) { addins_.SetText1(text); }
    void SetAddinText2(const std::string& text) { addins_.SetText2(text); }
    // The second opinion on the documents' segment lists: none, 0.
    int32_t AdvancedFallbackCheck() const { return 0; }

private:
    std::function<void(int32_t)> NotifyTarget;

public:
    // ==== connecting all cameras, its completion, the bar's timers and the
    // ==== one-shot sequence (CSarnBarConnect.cpp, CSarnBarConnectChain.cpp,
    // ==== CSarnBarTimers.cpp, CSarnBarAutoSequence.cpp) ====
    // The connection's own job (CameraConnection.h), over the bar.
    CameraConnection& Connection();
    // What the connection asks of the controls and the checks.
    CameraConnectSteps& ConnectSteps() { return Connection().Steps(); }
    // Starts connecting every listed camera document; the families report
    // their nodes through their node-event messages.
    void Connect(int32_t noSearch);
    // Each family's start: 1 when its control took the list.
    int32_t ConnectV6Cameras(int32_t noSearch);
    int32_t ConnectV7Cameras(int32_t noSearch);
    // The message box of a failed connection (mode 1: then disconnect).
    void ReportConnectError(uint32_t stringId, int32_t mode);
    // The family setup steps once all nodes of a family connected.
    void OnV3Connected(int32_t count);
    void OnV5Connected(int32_t count);
    void OnV6Connected(int32_t count);
    void OnV7Connected(int32_t count);
    void OnJCamConnected();
    // 0x8415: the connecting dialog's Cancel.
    void OnConnectCancelled();

    // The completion: master/slave roles, camera clocks (0x800B) and
    // synchronisation (0x800C wParam 18 kt, 9 BZ), then connected.
    int32_t OnAllFamiliesReady();
    int32_t SetupMasterSlave(int32_t useParamSet);
    // Control > Syncing on a connected bar; 1.
    int32_t RequestSyncSetting(uint8_t mode);
    void OnSetTimeStamp();
    SyncStepRetry& SyncRetry() { return syncRetry_; }
    void OnSetSync(uintptr_t wParam, intptr_t lParam);
    void FinishConnect(int32_t disconnect);
    void OnConnectComplete();

    // WM_TIMER of the bar's window.
    static constexpr uint32_t kMsgTimer = 0x0113;
    void OnTimer(uint32_t id);
    // Timer 114's work: the SDK cameras' live images, the active one's
    // frame told (the timer stays paused until it has shown it).
    void PollLiveImages(const CBNLightDoc* active) { livePoll_.PollLiveImages(active); }
    LiveImagePoll& LivePoll() { return livePoll_; }

    // ---- the walks of the connection over one family (CameraFamilyWalks) ----
    const CameraFamilyWalks& FamilyWalks() const { return walks_; }
    int32_t WaitV3CamerasReady(int32_t flag) const { return walks_.WaitCamerasReady(kFamilyV3, flag != 0); }
    int32_t NoV5CameraInInit() const { return walks_.NoCameraInInit(kFamilyV5); }
    int32_t NoV6CameraInInit() const { return walks_.NoCameraInInit(kFamilyV6); }
    int32_t NoV7CameraInInit() const { return walks_.NoCameraInInit(kFamilyV7); }

    // 0x800F: one step of the automatic sequence.
    void OnAutoSeqNext(uintptr_t step);
    void EndAutoSequence();
    // The sequence's own state and steps (OneShotSequence).
    OneShotSequence& Sequence() { return sequence_; }
    const OneShotSequence& Sequence() const { return sequence_; }

private:
    // A connection, completion, timer or sequence message; false for others.
    bool OnConnectMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);
    void AfterRelayedMessage(uint32_t msg, uintptr_t wParam) { Connection().AfterRelayedMessage(msg, wParam); }
    // The setup shared by the SDK families; false while their INIT lasts.
    bool RunSdkFamilySetup(CameraFamily family, int32_t count);
    // A wait on the clock that keeps messages flowing.
    void DelayMs(uint32_t ms);
    // The rounds of a failed clock or sync step (SyncStepRetry).
    SyncStepRetryPort SyncRetryPort();
    SyncStepRetry syncRetry_{SyncRetryPort()};
    class ConnectionLink;
    std::unique_ptr<CameraConnection> connection_;
    int32_t ConnectKind = 0;
    int32_t MasterGone = 0;
    int32_t OneShotAux = 0;
    uint8_t SyncMode = 0;
    int32_t SkipConnectParamSet = 0;
    class SequenceLink;
    OneShotSequence sequence_;

public:
    // ==== the download set-up and the download start
    // ==== (CSarnBarDownloadSetup.cpp, CSarnBarDownloadStart.cpp)
    // The first scene of list is confirmed in the save-file dialog (mode 0:
    // a download that starts now; 1: the automatic download's settings),
    // and a download converted afterwards is sized and its conversion
    // chosen in the scene's camera frame. 1 when confirmed and every check
    // passed; 0 when cancelled. A cancel after the dialog's OK puts the
    // document's range, the list and the remembered "Auto Format
    // Conversion" choice back as they were before the dialog.
    int32_t PrepareDownload(ContDownloadParam& list, int32_t mode);
    // The range chosen for the first scene of list goes to its document
    // (times from the scene, blocks from start and end) and the
    // application's range texts; mode 1 the automatic download's range
    // only, else the save range shown on the playback toolbar. Always 1.
    int32_t ApplyDownloadRange(const BlockFrame& start, const BlockFrame& end, ContDownloadParam& list,
                               int32_t mode);
    // No download is saving; else every scene of the bar's scene list logs
    // on its camera that the automatic download cannot start, and false.
    bool CanStartAutoSave();
    // Yes/No before a download overwrites the wave file saved beside
    // outputPath / the file the download list names; 1 to go on. Asked only
    // with active camera add-ins and a current item, the second also only
    // while the add-ins are armed.
    int32_t ConfirmWaveFileOverwrite(const std::string& outputPath) const;
    int32_t ConfirmOutputOverwrite() const;
    // File > Download... and the one-shot sequence's all-save step: the
    // scenes of the chosen cameras become the download list, are named and
    // start saving. 1 when started or the download dialog was shown, 0 when
    // there was nothing to download or the set-up was cancelled (the list
    // before the call is then put back); otherwise the save start's answer.
    int32_t StartAutoDownload();

    // ==== the heads' live images in the camera cells (CameraLiveImages) ====
    bool ShowLiveImagesInCells(CSarnV5Doc& doc) { return liveImages_.ShowLiveImagesInCells(doc); }
    // ==== the settings applied to all cameras (CameraSettingAppliers) and the
    // ==== stored input/sync settings (CSarnBarStoredSettings.cpp)
    CameraSettingAppliers& Appliers() { return appliers_; }
    // The application's stored input, output and sync settings to the
    // cameras once they are set up (with the connect-parameter set on);
    // the message box stays open for its owner. 1.
    int32_t ApplyStoredIoSettings();
};
