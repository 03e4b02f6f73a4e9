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
#include "camera/bar/LiveTimerPace.h"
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
class X9FrameEvents;
class CSarnV5Doc;
class SceneSaveDialogPort;
namespace camsdk {
class V3ControlSink;
}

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
    std::string GetV6SdkVersionText() const;
    std::string GetV7SdkVersionText() const;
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
    int32_t HasCamerasKind18() const { return Families[kFamilyV3].Nodes > 0 ? 1 : 0; }
    int32_t HasCamerasKind9() const { return Families[kFamilyV5].Nodes > 0 ? 1 : 0; }
    int32_t HasCamerasKind13() const { return Families[kFamilyV6].Nodes > 0 ? 1 : 0; }
    int32_t HasCamerasKind15to17() const { return Families[kFamilyV7].Nodes > 0 ? 1 : 0; }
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
    // The main frame lets the download document go; null.
    CDevCtlDoc* ClearDownloadDoc()
    {
        downloads_.SetDownloadDoc(nullptr);
        return nullptr;
    }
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
    // The seconds the running countdown was set to; 0 when none runs.
    int32_t GetFanPauseSeconds() const;

    // Timer 114 paces the live refresh of the SDK cameras.
    static constexpr uint32_t kLiveTimer = 114;
    // Only with SDK cameras connected, at the application's polling interval.
    void StartLiveTimer();
    void StartTimer114() { StartLiveTimer(); }
    void PauseTimer114() { liveTimer_.Pause(); }
    void ResumeTimer114() { liveTimer_.Resume(); }
    void StopTimer114() { liveTimer_.Stop(); }
    const LiveTimerPace& LiveTimer() const { return liveTimer_; }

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
    CDevCtlDoc* FindDocByName(const std::string& name) const { return docLists_.FindDocByName(name); }
    void GetCameraDocList(CameraDocList& list) const { docLists_.GetCameraDocList(list); }
    // Every segment of every DAze camera of doc's unit is hidden.
    void HideUnitSegments(CDevCtlDoc& doc) const
    {
        for (CDevCtlDoc* unit : docLists_.GetSameUnitDAzeDocs(doc))
            CameraDocLists::HideDocSegments(unit);
    }
    // The documents of one family group, by the kinds CameraDocLists gives.
    void CollectDocListGroup1(CameraDocList& list) const { docLists_.CollectDocListGroup(1, list); }
    void CollectDocListGroup2(CameraDocList& list) const { docLists_.CollectDocListGroup(2, list); }
    void CollectDocListGroup3(CameraDocList& list) const { docLists_.CollectDocListGroup(3, list); }
    void CollectDocListGroup4(CameraDocList& list) const { docLists_.CollectDocListGroup(4, list); }
    void CollectDocListGroup5(CameraDocList& list) const { docLists_.CollectDocListGroup(5, list); }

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
    bool GetAddinSamplingInfo(int32_t& value, int16_t& channels) const
    {
        return addins_.GetAddinSamplingInfo(value, channels);
    }
    CameraAddinDevices& Addins() { return addins_; }
    int32_t CheckAddevSampling(std::string& message) const;
    int32_t MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const;
    static int32_t AppendWaveBlockReason(int32_t paramId, std::string& message);
    static bool AddinParamsText(const std::set<int32_t>& ids, std::string& message);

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

    static constexpr int kRecNoMainFrame = 0;
    static constexpr int kRecDone = 1;
    static constexpr int kRecFailed = 2;
    static constexpr int kRecStopped = 3;
    bool RunCommand1OnAllCameras();
    int RunCommand2OnAllCameras();
    void RunCommand6OnAllCameras();
    void TriggerOutAllCameras();
    // The cameras whose trigger goes out before the third generation's, and
    // those whose trigger goes out after the fifth's: none in this system.
    CameraDocList GetTrigOutSourceDocs() const { return {}; }
    CameraDocList GetNoTrigOutDocs() const { return {}; }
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

    // ---- SDK v5, v6 and v7 events (SdkCameraEvents) ----
    SdkCameraEvents& SdkEvents();
    // The notice target of the speed-adjust notices (CSarnBarLiveRefresh.cpp).
    int32_t CallNotifyTarget(int32_t value);
    // ---- the third-generation control's events (V3CameraEvents) ----
    void OnLiveRedraw(int16_t node, std::span<const uint8_t> image) { V3Events().OnLiveRedraw(node, image); }
    void OnFcStart(int16_t node, const std::string& text) { V3Events().OnFcStart(node, text); }
    void OnFcIng(int16_t node, const std::string& text) { V3Events().OnFcIng(node, text); }
    V3CameraEvents& V3Events();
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
    // The outside program's and the control preparation's threads, joined when the bar goes.
    BarWorkerThreads& Workers() { return workers_; }
    // ---- wave data of the acquisition add-ins (CSarnBarAddinWave.cpp) ----
    void CollectAddinWaveData(const CameraDocList& docs);
    // ---- the custom recording preset (CSarnBarCustomRecording.cpp) ----
    int32_t SetCustomRecording(int32_t on);
    void RestoreAfterSequence();
    // ---- wave outputs of a multi-camera save and the scenes' names (CSarnBarWaveOutputs.cpp) ----
    int32_t SaveActiveWaveRange(const std::string& path, int32_t mode, double start, double end);
    int32_t SaveActiveWaveForAddins(const std::string& path);
    void FlushPendingWaveOutputs(int32_t range);
    int32_t PrepareWaveOutputs();
    int32_t SaveAddinWaveRange(const ContDownloadParam& list);
    void UpdateSceneOutputNames();
    // ---- settings walked over one family's documents (CSarnBarFamilyWalks.cpp) ----
    int32_t ReportDisp100nsFailures();
    void SetTrig1PolarityOnGroup4(const std::string& text);
    void SetParam6202TextOnGroup4(const std::string& text);
    void ApplyIoParamToPzDocs(const CIoParamVer3& set);
    int32_t SetFanPauseTimeOnPzDocs();
    void ApplyTextToV6Docs(const std::string& text);
    // Each PZ camera's 1673 flag again: set while connected with a 1673 text. 1.
    int32_t RefreshPzParam1673Flags();
    // Each connected camera of the family's map caches its 1088 text anew.
    void RefreshV5Param1088Texts();
    void RefreshV6Param1088Texts();
    // 1 when a PZ camera has frames to copy in its SB-Kor copy record.
    int32_t AnyPzCopyFrameSet();
    // Two texts handed to a family: trigger 1's polarity and 6202.
    struct TextPair {
        std::string First;
        std::string Second;
    };
    void ApplyTrigTextsToGroup1(const TextPair& texts);
    static int32_t HasBothTexts(const TextPair& texts) { return !texts.First.empty() && !texts.Second.empty() ? 1 : 0; }
    // Code 114 (drive in use), 115 (not found) or 116 (short of capacity)
    // with the message for the camera.
    uint16_t FormatStorageErrorText(CDevCtlDoc& doc, std::string& text);
    // 0 without a connected DAze camera, 254 at the first one that cannot
    // adjust its rate, 255 when some lack capability bit 0 (appended to the
    // list), else 1.
    uint8_t CheckDAzeRateAdjustReady(CameraDocList& withoutCapability) const;
    // Each camera of the family is stopped out of VIEW or EXPORT, up to
    // 30 s per camera; 0 when one timed out or its status could not be read.
    int32_t WaitV5CamerasLeaveView();
    int32_t WaitV6CamerasLeaveView();
    // ---- small helpers (CSarnBarFamilyWalks.cpp) ----
    void ApplyAttentionTimeouts(const CameraDocList& docs) const;
    static CDevCtlDoc* FindFirstDocWithParam2079(const CameraDocList& docs);
    int32_t RunCommand6AndReport();
    void DeleteSequenceFiles() { sequence_.DeleteSequenceFiles(); }
    // Not empty and not "---".
    static int32_t IsSetText(const std::string& text) { return !text.empty() && text != "---" ? 1 : 0; }
    static int32_t AlwaysTrue() { return 1; }
    void TraceWithTick(const std::string& text) const;
    const CBNLightDoc* GetActiveMdiDoc() const;
    CameraMainFramePort* GetMainFrameWnd() const { return MainFrame(); }
private:
    int32_t WaitCamerasLeaveView(CameraFamily family);
    void RefreshParam1088Texts(const CameraNodeMap& map);
    // The cameras' events (SdkCameraEvents, V3CameraEvents), made on first use.
    class EventsLink;
    std::unique_ptr<SdkCameraEvents> sdkEvents_;
    std::unique_ptr<V3CameraEvents> v3Events_;
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam);
    CameraFrameEvents* FrameCallsOf(CameraFamily family, int32_t node) const;
    BarWorkerThreads workers_;

public:
    // ==== camera clocks and the video selection (CSarnBarVideoSelect.cpp)
    // The local time into every connected camera that keeps its own (ktOnly: the kt series alone).
    int32_t SetCameraClocks(int32_t ktOnly) { return clocks_.Set(ktOnly, Connection().IsSkipSync()); }
    CameraClocks& Clocks() { return clocks_; }
    // "Under a video selection change..." in the main window's modeless box.
    void ShowVideoSelectionChangingMsg() const;
    void SetVideoSelectKind18(int32_t value, int32_t currentNode, int32_t showMessage);
    void SetVideoSelectKind9(int32_t value, int32_t currentNode, int32_t showMessage);
    void SetVideoSelectKind13(int32_t value, int32_t currentNode, int32_t ask, int32_t showMessage);

    // ---- choice lists and setting targets (CSarnBarChoiceLists.cpp) ----
    bool GetCommonChoiceList(uint32_t type, std::vector<std::string>& out);
    void FilterSettingTargets(CameraDocList& docs, bool useKind4, const std::string& sizeText) const;
    // ---- one setting on all cameras (CSarnBarApplySetting.cpp) ----
    int32_t GetSettingTargetDocs(uint32_t kind, CDevCtlDoc& doc, CameraDocList& out, const std::string& value) const;
    int32_t ApplySettingToAllCameras(uint32_t kind, const std::string& value, CDevCtlDoc* doc);
    // ---- the family dispatchers (CSarnBarFamilyRanges.cpp) ----
    void SetFamilyRanges(uint32_t value, int32_t node, int32_t kind);
    void SetTriggerRanges(uint32_t value, int32_t node, int32_t kind, uint32_t ask, int32_t showMessage);
    // ---- the save-space check (CSarnBarSaveSpace.cpp) ----
    int32_t CheckDiskFreeSpace(const std::string& folder, uint64_t bytesNeeded, std::string& message) const;
    bool CheckSaveSpaceForDoc(CDevCtlDoc* doc);
    // ---- the acquisition devices (CSarnBarAcqDevices.cpp) ----
    int64_t CollectCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                const std::vector<std::shared_ptr<addin::AIWAcq>>& tables, int32_t enabledOnly);
    int64_t CollectAllCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                   const std::vector<std::shared_ptr<addin::AIWAcq>>& tables);
    int64_t CollectEnabledCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                       const std::vector<std::shared_ptr<addin::AIWAcq>>& tables);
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
    // ==== the SDK cameras' signal settings and the chip-selection cameras (CSarnBarChipCells.cpp)
    CameraIoSignals& IoSignals() { return ioSignals_; }
    // ---- chip-selection cameras, the values all cameras share, the settings sent once per camera ----
    ChipSelectionCameras& ChipCameras() { return chipCameras_; }
    CameraCommonValues& CommonValues() { return commonValues_; }
    CameraKeySettings& KeySettings() { return keySettings_; }

    void RefreshCameraCells();
    void RefreshCameraImages();
    void UpdateViewsOfCamera(const std::string& type, const std::string& head);
    int32_t CheckPoPortAssignments();

    // ---- the disconnect of all cameras (CSarnBarDisconnectAll.cpp) ----
    int32_t Disconnect();
    int32_t DisconnectCameras() { return Disconnect(); }
    void ReportConnectError(const std::string& message, int32_t disconnect);
    void RunPendingDisconnect();
    int32_t CheckFrameTimeSetting(int32_t useConnectParamSet, int32_t forceSet, int16_t requested,
                                  std::string& message);
    int32_t CancelConnect();

    // ---- the main window's widgets (CSarnBarMainWindow.cpp) ----
    int32_t RefreshMainFrame(bool focus);
    void RefreshActiveCameraFrame();
    CBNLightDoc* GetActiveDocument();
    void RefreshDocFrame(CBNLightDoc& doc);
    void ClearCameraBars();
    void WarnAutoViewWithAutoDownload();
    void EnableCameraBarItem();

    // ---- download bookkeeping (CSarnBarDownloadBooks.cpp) ----
    static int32_t IsWorkerBusy();
    static void SetWorkerBusy(uint32_t threadId);
    SceneParam* FindSceneOfDoc(const CDevCtlDoc* doc);
    int32_t GetSavingIdx(const CDevCtlDoc* doc) const;
    CBNLightDoc* TakePendingTestDoc();
    void GetDownloadRange(CDevCtlDoc& doc, const SceneParam& scene, BlockFrame& start, BlockFrame& end) const;

    // ---- the scenes' preparation and the save dialog (CSarnBarSaveDialog.cpp) ----
    // What the program or a test plugs into the bar; each may stay empty.
    struct WiringPorts {
        std::shared_ptr<SceneSaveDialogPort> sceneSaveDialog; // none: every dialog answers Cancel
        std::shared_ptr<CameraCellUpdates> cellUpdates;       // none: the cells' image updates do nothing
        std::function<void(int32_t)> notifyTarget;            // the program sets none
        CBNLightDoc* PendingTestDoc = nullptr;                // handed back when all downloads end; none set
    };
    WiringPorts& Wiring() { return wiring_; }
    int32_t ShowDldlg();
    int ShowSceneSaveDialog(SceneParam& scene, int32_t autoMode, int32_t& filter, int64_t& frameCount,
                            int32_t* autoConv = nullptr);

    // ---- the camera cells (CameraBarCells, CSarnBarCameraCells.cpp) ----
    // Null: no cells are made.
    void SetCameraCellFactory(std::shared_ptr<CameraCellFactory> factory) { cells_.SetFactory(std::move(factory)); }
    void AddCameraCell(const std::string& model, const std::string& head, const std::string& version,
                       const CChpSelParam& chips, const CVeltranoKtTbl& table);
    void DeleteCamBmpCtrls() { cells_.Clear(); }
    CameraCell* FindCameraCell(const std::string& model, const std::string& head) const;
    // The item the cell shows now; null without the cell.
    const CameraCellItem* FindCameraCellItem(const std::string& model, const std::string& head) const
    {
        return cells_.FindItem(model, head);
    }
    void UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                          const std::string& label, int32_t flag);

private:
    WiringPorts wiring_;
    CameraBarCells cells_;

public:
    // ---- the live images' convert type (CSarnBarConvertType.cpp) ----
    int32_t SetConvertTypeOnV5Docs(int32_t type);

    // ---- custom rates and sizes against the cameras' size limits (CSarnBarCustomSizes.cpp) ----
    bool ConfirmCustomRateSizes(CameraDocList& docs, const std::string& rateText);
    bool ConfirmCustomFrameSizes(CameraDocList& docs, const std::string& sizeText);

    // ---- the camera cells' images (CSarnBarCellImages.cpp) ----
    void UpdateCameraCellImage(const std::string& model, const std::string& head);

    // ---- the frame-counter questions (CSarnBarFrameCounter.cpp) ----
    void AskFrameCounterForEstRecording();
    void AskFrameCounterForDualRecording();

private:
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
    // The continuous save and the bar as its port, made on first use.
    class ContSaveBarPort;
    std::shared_ptr<ContSaveBarPort> contSavePort_;
    // The busy dialog's work: SarnBarBusyWork of the state it is made with.
    class SarnBarBusyCb;
    std::shared_ptr<ContinuousSave> contSave_;
    std::unique_ptr<CameraRelayPort> Relay_;

protected:
    virtual int32_t ContSaveNext(SceneParam& scene);

private:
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
    int32_t FollowUpCountdown = 540;
    bool OnRegistrationMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);
    // The camera message texts of each family's control.
    void LogCameraText(CameraFamily family, uintptr_t wParam, intptr_t lParam);
    void OnV3CameraText(uintptr_t wParam, intptr_t lParam) { LogCameraText(kFamilyV3, wParam, lParam); }
    void OnV5CameraText(uintptr_t wParam, intptr_t lParam) { LogCameraText(kFamilyV5, wParam, lParam); }
    void OnV6CameraText(uintptr_t wParam, intptr_t lParam) { LogCameraText(kFamilyV6, wParam, lParam); }
    void OnJCamCameraText(uintptr_t wParam, intptr_t lParam) { LogCameraText(kFamilyJCam, wParam, lParam); }
    void OnV7CameraText(uintptr_t wParam, intptr_t lParam) { LogCameraText(kFamilyV7, wParam, lParam); }
    CameraNodeMap& MapOf(CameraFamily family);
    void BuildSegmentStatusTable();
    void BindV3Control();
    bool Relay(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload);
    void OnJCamEvent(uint32_t msg, uint16_t node, intptr_t lParam, ui::MessagePayload* payload);
    // ---- the X9 cameras' events, each with the node's document and frame ----
    struct JCamEvent {
        uint16_t node;
        intptr_t lParam;
        ui::MessagePayload* payload;
        CX9Doc* doc;
        ui::MessageTarget* frame;
    };
    static X9FrameEvents* FrameEventsOf(const JCamEvent& e);
    void OnJCamDisconnected(const JCamEvent& e);
    void OnJCamModeChanged(const JCamEvent& e);
    void OnJCamLiveRedraw(const JCamEvent& e);
    void OnJCamRecStarted(const JCamEvent& e);
    void OnJCamParameterChanged(const JCamEvent& e);
    void OnJCamCommandEnd(const JCamEvent& e);
    void OnJCamFrameChanged(const JCamEvent& e);
    void OnJCamDrpError(const JCamEvent& e);
    void OnJCamFrameNotice(const JCamEvent& e);
    void OnJCamRecEnded(const JCamEvent& e);
    void OnJCamSaveEnd(const JCamEvent& e);
    camsdk::CStoreCamCtl* SdkControl(CameraFamily family) const;

    std::shared_ptr<SarnBarHost> host_;
    WaitContext wait_;
    std::shared_ptr<ui::MessageTarget> window_;

    // The third generation's control is hosted in the window; the main frame's close deletes the others.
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
    LiveTimerPace liveTimer_{{[this](uint32_t ms) { host_->SetTimer(kLiveTimer, ms); },
                              [this] { host_->KillTimer(kLiveTimer); }, [this] { return wait_.now(); }}};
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
    // ==== the SDK-v5 live refresh, the notice target and the camera add-ins' texts (CSarnBarLiveRefresh.cpp)
    int32_t RefreshV5LiveImage(CSarnV5Doc& doc) { return liveImages_.RefreshV5LiveImage(doc); }
    int32_t CollectCameraAddins();
    // The first text only when the text is not empty; the second always.
    void SetAddinText1(const std::string& text) { addins_.SetText1(text); }
    void SetAddinText2(const std::string& text) { addins_.SetText2(text); }
    // The second opinion on the documents' segment lists, and whether a
    // document's other name builds file names: neither, 0.
    int32_t AdvancedFallbackCheck() const { return 0; }
    int32_t UseAlternativeDocName() const { return 0; }
    // What the frames and the main frame tell the bar that it keeps no
    // work for: the counter display changed, a USB or SB-Kor save was
    // asked for, the download cancel was set.
    void OnFrameCounterDisplay() {}
    void StartUsbSave() {}
    void StartSbKorSave(CDevCtlDoc* /*doc*/) {}
    void OnDownloadCancelRequested() {}
    // ==== connecting all cameras, its completion, the bar's timers and the one-shot sequence
    CameraConnection& Connection();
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
    // Timer 114's work; the timer stays paused until the active frame has shown its image.
    void PollLiveImages(const CBNLightDoc* active) { livePoll_.PollLiveImages(active); }

    // ---- the walks of the connection over one family (CameraFamilyWalks) ----
    const CameraFamilyWalks& FamilyWalks() const { return walks_; }
    int32_t WaitV3CamerasReady(int32_t flag) const { return walks_.WaitCamerasReady(kFamilyV3, flag != 0); }
    int32_t WaitV5CamerasReady(int32_t flag) const { return walks_.WaitCamerasReady(kFamilyV5, flag != 0); }
    int32_t WaitV6CamerasReady(int32_t flag) const { return walks_.WaitCamerasReady(kFamilyV6, flag != 0); }
    int32_t WaitV7CamerasReady(int32_t flag) const { return walks_.WaitCamerasReady(kFamilyV7, flag != 0); }
    int32_t WaitAllFamiliesReady(int32_t flag) const { return walks_.WaitAllFamiliesReady(flag != 0); }
    int32_t NoV5CameraInInit() const { return walks_.NoCameraInInit(kFamilyV5); }
    int32_t NoV6CameraInInit() const { return walks_.NoCameraInInit(kFamilyV6); }
    int32_t NoV7CameraInInit() const { return walks_.NoCameraInInit(kFamilyV7); }

    // 0x800F: one step of the automatic sequence.
    void OnAutoSeqNext(uintptr_t step);
    void EndAutoSequence();
    OneShotSequence& Sequence() { return sequence_; }
    const OneShotSequence& Sequence() const { return sequence_; }

private:
    // A connection, completion, timer or sequence message; false for others.
    bool OnConnectMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);
    // The setup shared by the SDK families; false while their INIT lasts.
    bool RunSdkFamilySetup(CameraFamily family, int32_t count);
    // A wait on the clock that keeps messages flowing.
    void DelayMs(uint32_t ms);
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
    // ==== the download set-up and start (CSarnBarDownloadSetup.cpp, CSarnBarDownloadStart.cpp)
    int32_t PrepareDownload(ContDownloadParam& list, int32_t mode);
    int32_t ApplyDownloadRange(const BlockFrame& start, const BlockFrame& end, ContDownloadParam& list,
                               int32_t mode);
    // 1 while no download saves; otherwise every scene's camera logs that
    // the automatic download cannot start, and 0.
    int32_t CanStartAutoDownload();
    bool CanStartAutoSave() { return CanStartAutoDownload() != 0; }
    int32_t ConfirmWaveFileOverwrite(const std::string& outputPath) const;
    int32_t ConfirmOutputOverwrite() const;
    int32_t StartAutoDownload();

    // ==== the heads' live images in the camera cells (CameraLiveImages) ====
    bool ShowLiveImagesInCells(CSarnV5Doc& doc) { return liveImages_.ShowLiveImagesInCells(doc); }
    // ==== the settings applied to all cameras and the stored input/sync settings (CSarnBarStoredSettings.cpp)
    CameraSettingAppliers& Appliers() { return appliers_; }
    int32_t ApplyStoredIoSettings();
};
