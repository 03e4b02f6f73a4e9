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
// Split by concern: CSarnBar.cpp (construction, window, controls and the
// private messages), CSarnBarState.cpp (state queries, bookkeeping, timers,
// countdown, segment-change retries), CSarnBarRelay.cpp (node maps and the
// event relay), CSarnBarScenes.cpp (download-list lookups),
// CSarnBarV3List.cpp (the third-generation camera list file),
// CSarnBarDownloadQueue.cpp (the steps of a multi-camera save),
// CSarnBarDocs.cpp (camera document lists and queries),
// CSarnBarSyncRoles.cpp (synchronisation roles), CSarnBarWaveChecks.cpp
// (camera add-ins and wave input).

#include "camera/bar/CFanPauseTh.h"
#include "camera/bar/CMultiDloadMsg.h"
#include "camera/bar/CTHubConnectInfo.h"
#include "camera/bar/CameraCellMap.h"
#include "camera/bar/SarnBarHost.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneList.h"
#include "camera/sdk/CJCamifManage.h"
#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/CSarnV7Ctl.h"
#include "camera/sdk/SarnUnitCtl.h"
#include "camera/sdk/WaitContext.h"
#include "docview/DocPorts.h"
#include "camparam/CamIoUserSetting.h"
#include "camparam/VeltranoKtTbl.h"
#include "platform/app/MessageTarget.h"
#include "wave/AddinWrappers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

class CDevCtlDoc;
class CIoParamVer3;
class CX9Doc;
class SceneSaveDialogPort;
namespace camsdk {
class V3ControlSink;
}

// The document and frame window that stand for one camera node; neither is
// owned.
struct CameraNodeEntry {
    CDevCtlDoc* Document = nullptr;
    ui::MessageTarget* FrameWindow = nullptr;
};
using CameraNodeMap = std::map<int32_t, CameraNodeEntry>;

// One family's connection state: the node count its control reports (the
// connected cameras), the nodes still to report "connected" (-1: not yet
// taken from the control) and "disconnected", and whether it is ready.
struct FamilyState {
    int32_t Nodes = 0;
    int32_t ToConnect = -1;
    int32_t ToDisconnect = 0;
    bool Ready = false;
};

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

// Segment-change retries: up to count attempts, waiting delayMs after each
// failed one (the last too) through the modal waiter, never blocking in a
// sleep. accept judges an attempt's result; the accepted result, else 0.
int32_t RetrySegmentChange(int32_t count, uint32_t delayMs, const camsdk::WaitContext& wait,
                           const std::function<int32_t()>& attempt, bool exactlyOne);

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
    // Binds the third-generation control (when one is installed) and makes
    // window the receiver of every control's notifications; -1 without a
    // window.
    int CreateBarWindow(std::shared_ptr<ui::MessageTarget> window);
    const std::shared_ptr<ui::MessageTarget>& Window() const { return window_; }
    // Each deletes its control when there is one.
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
    // Creates the X9 family's control, which the bar then owns; the one
    // there stays.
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
    int32_t GetSequenceStep() const { return SequenceStep; }
    // 1 when one-shot control is allowed, and then on.
    int32_t StartOneShotControl();
    int32_t IsContSaving() const { return DownloadList.IsSaving(); }
    int32_t IsSingleDownload() const { return SingleDownload; }
    void SetSingleDownload(int32_t single) { SingleDownload = single; }
    CDevCtlDoc* GetSingleDownloadDoc() const { return SingleDownloadDoc; }
    void SetSingleDownloadDoc(CDevCtlDoc* doc) { SingleDownloadDoc = doc; }
    CDevCtlDoc* GetDownloadDoc() const { return DownloadDoc; }
    void SetDownloadDoc(CDevCtlDoc* doc) { DownloadDoc = doc; }
    void CancelDownload() { DownloadCancel = 1; }
    int32_t IsDownloadCancelled() const { return DownloadCancel; }
    std::string& GetSaveBaseName() { return SaveBaseName; }
    std::string& GetSaveExtension() { return SaveExtension; }
    // Positions the bar's list has are assigned, further ones appended,
    // its extra ones kept; then the output names are made unique.
    void AssignSceneList(const SceneList& scenes);
    const SceneList& GetSceneList() const { return SceneListAuto; }
    ContDownloadParam& GetDownloadList() { return DownloadList; }
    ContDownloadParam& GetAutoDownloadList() { return AutoDownloadList; }
    CTHubConnectInfo& GetHubConnectInfo() { return HubConnectInfo; }

    // The countdown: replaces a running one; each tick posts message to the
    // bar's window.
    void StartCountdown(int32_t count, uint32_t message, uint32_t intervalMs = 1000);
    // The running countdown's count left; 0 without one.
    virtual int32_t GetCountdownRemaining() const;

    // Timer 114 paces the live refresh of the SDK cameras.
    static constexpr uint32_t kLiveTimer = 114;
    void StartLiveTimer();
    void PauseTimer114();
    void ResumeTimer114();
    void StopTimer114();
    uint32_t GetLiveTimerInterval() const { return LiveTimerInterval; }
    uint32_t GetLiveTimerPausedAt() const { return LiveTimerPausedAt; }

    // Segment-change retries with the application's count and delay.
    int32_t RetryChangeSegment(const std::function<int32_t()>& change);
    int32_t RetryChangeOtherSegment(const std::function<int32_t()>& change);

    int32_t SetV3Param1037(int32_t value, int16_t node);
    int32_t RunV3Command166();
    int32_t IsLongCommandRunning() const { return LongCommandRunning; }
    // Makes the third-generation control ready for a connection; 1 when it
    // reset it.
    int32_t PrepareV3Control();
    // Waits for the SDK controls' events after a setting to all cameras; the
    // result of the last wait made, 1 without one.
    int32_t WaitAllControlEvents();
    void PostMsg8010();

    // ---- node maps and relay (CSarnBarRelay.cpp) ----
    // Files doc and frame under the node of the family (a second entry for
    // the node replaces the first) and removes them.
    void SetNodeEntry(CameraFamily family, int32_t node, CDevCtlDoc* doc, ui::MessageTarget* frame);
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
    // The first document of that name: V3, SDK v5, SDK v6, X9, SDK v7.
    CDevCtlDoc* FindDocByName(const std::string& name) const;
    void RegisterV5EventTable();
    void RegisterV6EventTable();
    void RegisterV7EventTable();
    // A node's first connection result of the family (0-4) is kept.
    void SetFamilyTableValue(int32_t family, int32_t node, int32_t value);
    const std::map<int32_t, int32_t>& FamilyTable(int32_t family) const { return FamilyTables.at(family); }
    void ClearFamilyTables();
    // 71 for a key the table does not hold.
    int32_t GetSegmentStatus(int32_t key) const;
    // Switches the live view of every X9 document.
    void SetLiveOnJCamDocs(int32_t on);
    // Set while a document switches its camera's live view.
    void SetLiveSwitching(bool switching) { LiveSwitching = switching; }
    bool IsLiveSwitching() const { return LiveSwitching; }

    // ---- download-list lookups (CSarnBarScenes.cpp) ----
    int32_t FindSceneIndex(const SceneCamera* doc, int32_t segment) const;
    SceneParam* FindKtScene(int32_t node, int32_t segment);
    SceneParam* FindBzScene(int32_t node, int32_t segment);
    SceneParam* FindPzScene(int32_t node, int32_t segment);
    SceneParam* FindDAzeScene(int32_t node, int32_t segment);
    SceneParam* FindJCamScene(int32_t node, int32_t segment);
    SceneCamera* FindBzSceneDoc(int32_t node, int32_t segment);
    SceneCamera* FindPzSceneDoc(int32_t node, int32_t segment);
    // Clears the check of the document's first scene; 0 when it has none.
    int32_t UncheckFirstSceneOfDoc(const SceneCamera* doc);
    // 0 (after telling the user) when the kept download range cannot serve
    // the recording; 1 otherwise.
    int32_t CheckDownloadRangeOption(CDevCtlDoc& doc, const SceneParam& scene, bool byTrigger);

    // ---- the third-generation camera list file (CSarnBarV3List.cpp) ----
    // Writes one line per kt-series entry to the file the registry names;
    // true when at least one line was written.
    bool WriteV3CameraList(const CVeltranoKtTbl& table);
    const std::vector<CVeltranoKttblParam>& GetV3ListEntries() const { return V3ListEntries; }

    // ---- the multi-camera save's steps and group start (CSarnBarDownloadQueue.cpp) ----
    // User-interface thread. Posts a step for doc to the bar's window and
    // marks doc's group as handed over; when the post fails the record is
    // freed, the marks it set are taken back and 0 is returned.
    int32_t PostMultiDloadMsg(CDevCtlDoc* doc, int32_t msgId, uint64_t wp, uint64_t lp);
    // The steps waiting to be carried out, in arrival order. put refuses a
    // record without a document (0, the caller keeps it); get takes the
    // first (0 when none waits); remove frees every record of doc and id.
    int32_t MdlQ_put(std::unique_ptr<CMultiDloadMsg>& record);
    int32_t MdlQ_get(std::unique_ptr<CMultiDloadMsg>& out);
    int32_t MdlQ_find(const CDevCtlDoc* doc, int32_t msgId) const;
    int32_t MdlQ_remove(const CDevCtlDoc* doc, int32_t msgId);
    // Hands every waiting record to destination (replacing its content); 0
    // and destination untouched when none waits.
    int32_t MdlQ_move(std::vector<std::unique_ptr<CMultiDloadMsg>>& destination);
    int32_t GetMdlQueueSize() const { return static_cast<int32_t>(MdlQ.size()); }
    // Posts start steps for waiting scenes of one download class while the
    // running downloads stay below the class's limit; 1 when one was posted.
    int32_t UnDloadGroupStart();
    // 1 when doc's group has no scene left to start / the save none at all.
    int32_t IsGroupDloadEnd(CDevCtlDoc* doc);
    int32_t IsAllDloadEnd(CDevCtlDoc* doc);
    // The handler of 0x8013: queues the step (a progress step only when none
    // of its document waits) and, unless a drain already runs further up the
    // stack, carries out the queue in order.
    void OnMultiSaveStateMonitor(std::unique_ptr<CMultiDloadMsg> record);
    bool IsMdlQDraining() const { return MdlQDraining; }

    // ---- camera document lists and queries (CSarnBarDocs.cpp) ----
    // Non-owning; the documents belong to the document framework. The
    // collectors append the listed documents of their kind (15 to 17
    // together) or family group; the program lists none, so every walk over
    // "all cameras" sees an empty list and gives its empty-list answer.
    using CameraDocList = std::vector<CDevCtlDoc*>;
    void GetDocsOfKind9(CameraDocList& list) const;
    void GetDocsOfKind13(CameraDocList& list) const;
    void GetDocsOfKind18(CameraDocList& list) const;
    void GetDocsOfKind8(CameraDocList& list) const;
    void GetDocsOfKind15to17(CameraDocList& list) const;
    // Groups: 1 V3, 2 SDK v5 family, 3 PZ, 4 X9, 5 DAze.
    void CollectDocListGroup(int32_t group, CameraDocList& list) const;
    // Both empty the list first: kinds 9, 13, 18, 8, 15-17 / groups 2, 3, 1, 4, 5.
    void GetAllCameraDocs(CameraDocList& list) const;
    void GetCameraDocList(CameraDocList& list) const;
    // Kind-9 documents whose camera type holds "bz8" / "bz2" anywhere.
    void GetBz8Docs(CameraDocList& list) const;
    void GetBz2Docs(CameraDocList& list) const;
    // The first connected document of the family's node map whose camera
    // type (trimmed) and head equal the texts, in node order; null for none.
    CDevCtlDoc* FindV5DocByTypeAndHead(const std::string& type, const std::string& head) const;
    CDevCtlDoc* FindV6DocByTypeAndHead(const std::string& type, const std::string& head) const;
    CDevCtlDoc* FindV7DocByTypeAndHead(const std::string& type, const std::string& head) const;
    ui::MessageTarget* FindV5FrameByTypeAndHead(const std::string& type, const std::string& head) const;
    ui::MessageTarget* FindV6FrameByTypeAndHead(const std::string& type, const std::string& head) const;
    // SDK v5, then v6, then v7.
    CDevCtlDoc* FindDocByNameAllFamilies(const std::string& type, const std::string& head) const;
    // kind: 9, 13, 15-17 or 18; any other kind asks all cameras. False for
    // an empty list or with no camera connected; documents not connected
    // are skipped.
    bool AreAllCamerasInStatus(const std::string& status, int32_t kind) const;
    bool AreAllCamerasReadyIdle() const;
    // True for no connected document.
    bool AreAllConnectedDocsAdvanced() const;
    bool IsAnyCameraInStatus(const std::string& status) const;
    // The recording mode text compared exactly.
    bool IsAnyCameraInRecMode(const std::string& mode) const;
    bool IsAnyCameraNotInRecMode(const std::string& mode) const;
    // False when a BZ or PZ camera records in a mode outside the multi-camera
    // modes, or with automatic view (1083) on; true for none.
    bool AreRecModesCompatible() const;
    // 1 when a scene of doc's segment is being saved, or the doc is a
    // V3-series camera saving or in its download menu.
    int32_t IsSceneBusy(CDevCtlDoc* doc, int32_t segment) const;

    // ---- further document lists, finders and walks (CSarnBarDocWalks.cpp) ----
    // Group-2 documents of model class 12 / with "bz8" in the type; the
    // list is emptied first.
    void GetGroup2Class12Docs(CameraDocList& list) const;
    void GetGroup2Bz8Docs(CameraDocList& list) const;
    // The documents of doc's camera unit (same device type and head, doc
    // itself included): kind 9 for a multi-head BZ camera, kinds 15-17 for
    // a DAze camera; empty for any other.
    CameraDocList GetSameUnitBzDocs(CDevCtlDoc& doc) const;
    CameraDocList GetSameUnitDAzeDocs(CDevCtlDoc& doc) const;
    // As the type-and-head finders, and the camera number text equal too.
    // The DAze finder compares only the first two characters of the types
    // when the given type begins "l5".
    CDevCtlDoc* FindV5DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                             const std::string& number) const;
    CDevCtlDoc* FindV6DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                             const std::string& number) const;
    CDevCtlDoc* FindKind15to17DocByTexts(const std::string& type, const std::string& head,
                                         const std::string& number) const;
    // SDK v5, then v6, then the DAze cameras.
    CDevCtlDoc* FindDocByTextsAllFamilies(const std::string& type, const std::string& head,
                                          const std::string& number) const;
    // Over all documents, connected or not.
    bool AnyDocRejects(int32_t code) const;
    bool AnyDocParam2057Set() const;
    // A class-18 camera of group 2 (class 12) or group 5 has the head name.
    bool IsNameUsedByOtherCamera(const std::string& name) const;
    // Some camera of the bar's list has parameter 1538 above 0 or is not READY.
    bool IsAnyCameraBusyOrNotReady() const;
    // Control > Attach / Detach: the connected documents let their wave data go.
    void AttachDetachCameras() const;
    void HideAllDocSegments() const;
    void RefreshParam2054OnDocs() const;
    // The connected documents of the list refresh their cached PZ7 value and
    // their display; 1.
    int32_t RefreshConnectedDocs(const CameraDocList& list) const;
    int32_t RefreshConnectedCameraDocs() const;
    void StopLinkedCameraPlayback() const;
    // Closes the recording sequence once every camera has ended it; true
    // when it did.
    bool ResetStateCodesWhenAllDone() const;
    // Another terminal took the control of the node's DAze camera: its mark
    // is set. The notice for the user, when the unit had no mark before;
    // empty otherwise.
    std::string OnControlTakenByOtherTerminal(int32_t node);
    // The connected cameras in REC (PAUSE) recording "LINEAR" (any case) get
    // SDK-v6 list command 11 (3) once the v6 family has a registered camera;
    // the command's answer, 0 when none was sent.
    int32_t RunLinearRecNodes();
    int32_t RunLinearPauseNodes();
    // The active document's wave data: a camera's only while it is connected.
    WaveDataPtr GetActiveWaveDataSet() const;
    int32_t HasNoActiveItem() const { return GetActiveWaveDataSet() ? 0 : 1; }
    static void ReleaseWaveDataOfConnectedDocs(const CameraDocList& list);
    static void HideDocSegments(CDevCtlDoc* doc);
    // Property 171 of the third-generation control.
    void SetV3Property171(bool value);

    // ---- the ranges of a scene (CSarnBarSceneRanges.cpp) ----
    // The recorded ranges of the block list (a burst recording as one
    // block) become the scene's recording ranges; withDownloadRange also
    // makes its download ranges anew from the playback ranges, or from the
    // range settings when the download range is kept apart (a setting off
    // or outside the recording falls back to the recording's own end).
    // Nothing for a list without a usable recording.
    void SetSceneRanges(const SBILIST& list, int32_t rate, SceneParam& scene, int32_t withDownloadRange) const;

    // ---- synchronisation roles of the V3 cameras (CSarnBarSyncRoles.cpp) ----
    // Rebuilds the hub connection list from the connected V3 cameras, writes
    // each camera's mask and role and derives the trigger node lists.
    // useSetting takes IRIG from the application, else from each camera's
    // mask. 1 when every role write was taken (or only root-hub cameras were
    // met), else the first refused write's result; 0 with no V3 camera
    // connected.
    int32_t DecideSyncRoles(int32_t useSetting);
    const std::vector<int32_t>& GetFirstTriggerNodes() const { return FirstTriggerNodes; }
    const std::vector<int32_t>& GetTriggerNodes() const { return TriggerNodes; }
    // Counted by the synchronisation request while it repeats the roles.
    void SetSyncRetryCount(int32_t count) { SyncRetryCount = count; }

    // ---- a disconnect the main frame could not take yet ----
    // While it is pending the controls stay: the main frame's close leaves
    // them for the deferred disconnect.
    void SetDisconnectPending(bool pending) { DisconnectPending = pending; }
    bool IsDisconnectPending() const { return DisconnectPending; }

    // ---- camera acquisition add-ins and the wave-input checks (CSarnBarWaveChecks.cpp) ----
    // One open acquisition device of a camera add-in.
    struct AddinCallbackEntry {
        std::shared_ptr<addin::AIWAcq> Wrapper;
        int32_t Kind = 0; // 1: an acquisition device
        uint64_t Context = 0;
        std::string DeviceName;
    };
    std::vector<std::shared_ptr<addin::AIWAcq>>& GetCameraAddins() { return CameraAddins; }
    std::vector<AddinCallbackEntry>& GetAddinCallbacks() { return AddinCallbacks; }
    int32_t HasCameraAddins() const { return CameraAddins.empty() ? 0 : 1; }
    int32_t HasActiveCameraAddins() const { return HasCameraAddins() != 0 && !AddinCallbacks.empty() ? 1 : 0; }
    // Whether the fastest connected camera suits EPO detection by the last
    // acquisition device: 0 with the message set when not, 0 without any
    // camera document, 1 otherwise (the message set only when EPO is
    // detected).
    int32_t CheckAddevSampling(std::string& message) const;
    // Whether doc may take a trigger-position (15) or recording-mode (34)
    // setting while wave input runs; 0 with the reason in message when not.
    int32_t MapSettingToParamId(CDevCtlDoc& doc, int32_t settingKind, std::string& message) const;
    // The reason a blocking parameter stops wave input, and the closing
    // notice; 0 (message emptied) for an id that blocks nothing.
    int32_t AppendWaveBlockReason(int32_t paramId, std::string& message) const;
    // The reasons of every id in ascending order, then the notice; false,
    // without the notice, when an id blocks nothing.
    bool AddinParamsText(const std::set<int32_t>& paramIds, std::string& message) const;

    // ==== registration, icons, settings on all cameras and DIO outputs ====
    // ---- registration (CSarnBarRegistration.cpp) ----
    // Files the document and its frame under its node in its family's map
    // and hands it the family's control: 0, or -1 for null or a document of
    // no family. The per-family forms check the document's kind and class
    // first and refuse another family's document with -1.
    int32_t RegisterDoc(CDevCtlDoc* doc);
    int32_t RegisterDocKind9(CDevCtlDoc* doc);
    int32_t RegisterDocKind13(CDevCtlDoc* doc);
    int32_t RegisterDocKind15to17(CDevCtlDoc* doc);
    int32_t RegisterDocKind18(CDevCtlDoc* doc);
    int32_t RegisterDocKind8(CDevCtlDoc* doc);
    // Erases the document's node from its family's map (whoever is filed
    // there); the entries left, or -1 for null or a document of no family.
    int32_t UnregisterDoc(CDevCtlDoc* doc);
    // Hands the X9 cameras of the map to the X9 control; 1.
    int32_t SetupJCamCameras();
    int32_t GetJCamConnectResult() const { return JCamConnectResult; }
    bool IsJCamConnectDone() const { return JCamConnectDone; }
    // A control's message text for a node (sent, so valid during the call)
    // goes to the log of the document registered there.
    void OnCameraText(uint32_t msg, int32_t node, const std::string& text);
    // 1 when every connected document has the extended segment list.
    int32_t AreAllDocsAdvanced() const;
    // MapSettingToParamId; its message is shown when it refuses.
    int32_t ApplySettingToDoc(CDevCtlDoc& doc, int32_t setting);

    // ---- state icons and live images (CSarnBarStateIcons.cpp) ----
    int32_t GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const;
    // Every listed document's icon, or only doc's when it is listed.
    void UpdateDocStateIcons(CDevCtlDoc* doc = nullptr);
    // The V3 documents of the same camera as doc (other heads).
    void GetSiblingHeadDocs(const CDevCtlDoc& doc, CameraDocList& list) const;
    // A live image (a packed DIB, empty for none) for the node's document
    // of the family, shown only when it is the active document; a failure
    // on the way is logged.
    void ShowCameraImage(int32_t family, int32_t node, std::span<const uint8_t> image);

    // ---- link values (CSarnBarLinkValues.cpp) ----
    // Each sets the link value on every camera of its family but the one of
    // skipNode (0: none); a non-zero value only while live is enabled. 1, or
    // 0 when a camera's read failed (the walk stops there).
    int32_t SetParam1021OnOtherNodes(uint32_t value, int32_t skipNode, int32_t wait);
    int32_t SetV5LinkValue(uint32_t value, int32_t skipNode);
    int32_t SetV6LinkValue(uint32_t value, int32_t skipNode);
    int32_t SetV7LinkValue(uint32_t value, int32_t skipNode);
    // Family 0-2 and 4 or 5 (all); 1, or 0 when a family's setter failed.
    int32_t SetLinkValueByFamily(uint32_t value, int32_t node, int32_t family, int32_t wait);
    // The busy callback's work: with state 1 switches the V3 link off.
    int32_t SarnBarBusyWork(int32_t state);

    // ---- the V3 command ends (CSarnBarCommandEnds.cpp) ----
    int32_t ArmV3CommandEnd(int32_t kind);
    void NoteV3CommandEnd(int32_t node, int32_t value);
    int32_t CheckV3CommandEnds(int32_t& allZero, int32_t& remaining);
    // 0x800D: posts 0x800C (9, 0) once every armed camera answered 0, or
    // (18, 1) once all answered and one did not.
    void OnV3CommandEnd(int32_t node, int32_t value);
    int32_t AnyV3CameraSyncMaskSet() const;
    int32_t GetSyncRetryCount() const { return SyncRetryCount; }

    // ---- settings on all cameras (CSarnBarAllCameras.cpp) ----
    void ApplyCommandTimeouts();
    int32_t SetParam1026Kind9(int32_t wanted, int16_t node);
    int32_t SetParam1026Kind13(int32_t wanted, int16_t node);
    void SetTimeSyncMark(int32_t value);
    int32_t ArmAndRunV3Command164();
    // Sends the lens text to the connected V3 cameras and waits until every
    // one replied, at most LENSCTLTIMEOUT; false on time-out.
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

    // ==== commands on all cameras, status changes, family-wide settings,
    // ==== storage units, camera list texts and message lists
    // (CSarnBarCommands.cpp, CSarnBarAddins.cpp, CSarnBarStatus.cpp,
    // CSarnBarStorage.cpp,
    // CSarnBarListTexts.cpp, CSarnBarFamilySettings.cpp,
    // CSarnBarMessages.cpp)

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
    // VIEW, REC, stop and trigger out on every connected camera, family
    // after family (V3, SDK v5, v6, v7, then each X9 document); a family
    // that fails does not stop the others.
    bool RunCommand1OnAllCameras();
    int RunCommand2OnAllCameras();
    void RunCommand6OnAllCameras();
    void TriggerOutAllCameras();
    // The REC step of one family; true for a family without cameras. READY
    // V3 cameras are first sent to VIEW (the view-first flag).
    bool RunV3Command2();
    bool RunV5Command2();
    bool RunV6Command2();
    bool RunV7Command2();
    int32_t IsV3ViewFirst() const { return V3ViewFirst; }
    void ClearV3ViewFirst() { V3ViewFirst = 0; }
    // The REC pre-check: wave input and the acquisition add-ins; false
    // stops the recording.
    bool CheckBeforeCommand2();
    bool CheckBeforeCommand2Fwd() { return CheckBeforeCommand2(); }
    // Tells the user when the cameras' exposure timings do not go together.
    void WarnSyncMismatchBeforeView();
    // False (after telling the user) when a connected camera's link is not
    // confirmed, or without cameras.
    bool CheckCamerasLinkedBeforeView();
    // The exposure-timing code of the camera's recording settings; -1 for
    // a camera without one.
    int32_t GetExposureTimingCode(CDevCtlDoc& doc) const;

    // ---- the acquisition add-ins beside the cameras (CSarnBarAddins.cpp;
    // the parameter check in CSarnBarWaveChecks.cpp) ----
    // The parameters of doc that spoil wave input go into ids; false when
    // there is one.
    bool CheckAddinParams(CDevCtlDoc& doc, std::set<int32_t>& ids) const;
    bool CheckAddinsConnected() const;
    bool WarnAddinsNotConnected() const;
    bool NotifyAddinsStatus(int status);
    void NotifyAddinsTriggerOut() const;
    void NotifyAddinsCameraStop() const;
    bool GetAddinSamplingInfo(int32_t& value, int16_t& channels) const;
    void NoteOneShotEvent(CDevCtlDoc* /*doc*/, const std::string& /*text*/) {}
    int32_t IsAddinPrepared() const { return AddinPrepared; }
    int32_t IsAddinArmed() const { return AddinArmed; }

    // ---- camera status changes (CSarnBarStatus.cpp) ----
    // The bar's connected flag: set once the connection sequence completed.
    void SetConnected(bool connected) { Connected = connected ? 1 : 0; }
    int32_t IsConnected() const { return Connected; }
    const std::string& GetCommonStatus() const { return CommonStatus; }
    // A camera frame's report that doc's status text changed.
    void OnCameraStatusChanged(CDevCtlDoc& doc);
    // False, with the report in text, when an SDK-v5 camera's trigger mode
    // keeps one-shot control from recording and downloading; mode 1 for
    // the VIEW step, 0 for the question whether to change them.
    bool CheckTriggerModes(std::string& text, int mode) const;
    // After the saves of a sequence run: the cameras' conversion jobs, then
    // the conversion step; the sequence-run flag.
    int32_t CollectConversionJobs();
    const std::vector<CZevedUduvParam>& GetConversionJobs() const { return ConversionJobs; }
    bool IsSequenceStopRequested() const { return SequenceStopRequested; }
    // The trigger-mode error is shown once until this clears it.
    void ResetTriggerModeError() { TriggerModeErrorShown = false; }

    // ---- PZ storage units and segment status (CSarnBarStorage.cpp) ----
    // Selects the storage unit ("RAM", "SB-Kor" or its high-speed variant)
    // of the PZ documents of the list; others are skipped.
    int32_t SelectPzStorageUnit(const CameraDocList& docs, const std::string& unit);
    // Bit 2 of the status of doc's segment 1 to 64; any other segment throws
    // std::out_of_range ("out of range GetSegStatus").
    static int32_t GetSegStatus(CDevCtlDoc& doc, int32_t segment);
    // Segments 1 to the document's count, at most the 64 it keeps: whether
    // one has status bit 2.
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
    // The time reference of the camera-time copy and its followers.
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
    // The begin and end time of doc's connection-parameter record; 1 when
    // one matched.
    int32_t FindConnectTimeRange(CDevCtlDoc* doc, double& begin, double& end) const;

    // ---- message lists and camera warnings (CSarnBarMessages.cpp) ----
    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text);
    void AddMissingFolder(CDevCtlDoc& doc, const std::string& text);
    void ShowDownloadErrors();
    void ClearStatusTexts() { CameraMessages.clear(); }
    void NoteConversionStatus(const std::string& text, uint32_t stringId);
    void ShowPendingMessages(uint32_t stringId);
    const std::vector<std::string>& GetCameraMessages() const { return CameraMessages; }
    const std::vector<std::string>& GetMissingFolders() const { return MissingFolders; }
    const std::vector<std::string>& GetPendingNotices() const { return PendingNotices; }

    // ==== download results from the frames, the settings forwarded to the
    // ==== SDK families and the warnings after a connection
    // ---- a camera's download result (CSarnBarDownloadResult.cpp) ----
    // The scene of doc that the running save is at takes the state (2 saved,
    // 3 failed); a non-empty message joins the camera messages.
    void NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message);

    // ---- settings forwarded to the SDK families (CSarnBarSettingForwards.cpp) ----
    // The acceleration trigger of the record on every DAze camera.
    void ApplyGTriggerToDAzeDocs(const CIoParamVer3& io);
    // The check before VIEW of the SDK-v5 and DAze cameras; 0.
    int32_t PreViewCheckV5V7();
    // The EST mode text kept by every SDK camera (v5, v6, DAze).
    void ForwardEstTextToSdkDocs(const std::string& text);
    // The output signal of every DAze camera; 1.
    int32_t ForwardTextToDAzeDocs(const std::string& text);
    // The recording priority ("QUALITY" or "SENSITIVE" by the application's
    // flag) on the DAze, then the PZ cameras that have one; 1.
    int32_t SetRecPriorityOnSdkDocs();

    // ---- the lens start-up of the V3 cameras (CSarnBarLensStart.cpp) ----
    // The first four connected kt-series cameras (device type "ktu5" or
    // "wku5") with a lens port in the camera table and a confirmed link
    // count as having replied to the lens command.
    void MarkKtLensCameras();
    // "W" to the V3 lenses unless every camera replied already, repeated
    // LENSCTLRETRYCOUNT times after a failure, under the main frame's
    // "Please Wait..."; false without a main frame.
    bool StartV3LensAndProgram();

    // ---- warnings after a connection (CSarnBarConnectWarnings.cpp) ----
    // Cameras in auto exposure without time stamps while triggered by the
    // exposure, and X9 cameras whose white balance was never set up: each
    // list is shown once, nothing when it is empty.
    void WarnAeWithoutTimeStamp();
    void WarnJCamWhiteBalanceNotSet();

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
    CameraMainFramePort* GetMainFrameWnd() const { return MainFrame(); }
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
    // segment (32). The dialog's result.
    int ShowSceneSaveDialog(SceneParam& scene, int32_t autoMode, int32_t& filter, int64_t& frameCount);

    // ---- the camera cells (CSarnBarCameraCells.cpp) ----
    // Null: no cells are made.
    void SetCameraCellFactory(std::shared_ptr<CameraCellFactory> factory) { CellFactory = std::move(factory); }
    // "model,head", each and the whole trimmed of blanks.
    static std::string CameraCellKey(const std::string& model, const std::string& head);
    // A cell for the key unless there is one (the 1.24 layout from version
    // "1.24" on), then the chip selection.
    void AddCameraCell(const std::string& model, const std::string& head, const std::string& version,
                       const CChpSelParam& chips, const CVeltranoKtTbl& table);
    void DeleteCamBmpCtrls() { CameraCells.clear(); }
    CameraCell* FindCameraCell(const std::string& model, const std::string& head) const;
    const CameraCellItem* FindCameraCellItem(const std::string& model, const std::string& head) const;
    // Draws into the segment's cell (segment above 0, key known); an empty
    // label becomes "%-4s%04s[%d]" of model and head, or the text of the
    // cell's item of that segment, and the segment.
    void UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment, const Bitmap* image,
                          const std::string& label, int32_t flag);

private:
    int32_t CameraBarItemFlag = 0;
    CBNLightDoc* PendingTestDoc = nullptr;
    std::shared_ptr<SceneSaveDialogPort> SaveDialog;
    std::shared_ptr<CameraCellFactory> CellFactory;
    std::map<std::string, std::unique_ptr<CameraCell>> CameraCells;

public:

private:
    SceneParam* FindDownloadingScene(const CDevCtlDoc& doc);

public:

private:
    // The state of the operations above.
    // Whether a message list keeps the text alone: in a single-scene save
    // or a sequence run.
    bool IsShortMessageForm() const;
    CameraMainFramePort* MainFrame() const { return host_->MainFrame(); }
    std::unique_ptr<CommandTargets> Commands;
    int32_t V3ViewFirst = 0;
    int32_t AddinPrepared = 0;
    int32_t AddinArmed = 0;
    int32_t Connected = 0;
    std::string CommonStatus;
    bool SequenceStopRequested = false;
    bool TriggerModeErrorShown = false;
    std::vector<CZevedUduvParam> ConversionJobs;
    CDevCtlDoc* TimeReference = nullptr;
    CameraDocList TimeFollowers;
    std::vector<std::string> CameraMessages;
    std::vector<std::string> MissingFolders;
    std::vector<std::string> PendingNotices;

protected:
    // Starts the save of a scene chosen by a start step; 0 when none started
    // (the camera's frame is then told that its save ended). A bar without
    // the continuous save starts none.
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
    // The camera of the running save's list that stands for doc: same family
    // and node; null when the list has none.
    SceneCamera* SceneCameraOf(const CDevCtlDoc* doc) const;
    // The document registered for a scene's camera; null when none is.
    CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const;
    std::vector<std::unique_ptr<CMultiDloadMsg>> MdlQ;
    bool MdlQDraining = false;
    bool DisconnectPending = false;
    std::vector<std::shared_ptr<addin::AIWAcq>> CameraAddins;
    std::vector<AddinCallbackEntry> AddinCallbacks;
    std::vector<int32_t> FirstTriggerNodes;
    std::vector<int32_t> TriggerNodes;
    int32_t SyncRetryCount = 0;
    // ---- registration and the countdown (see the block above) ----
    int32_t JCamConnectResult = -1;
    bool JCamConnectDone = false;
    int32_t JCamListPending = 0;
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
    template <class Pred>
    SceneParam* FindLastScene(int32_t node, int32_t segment, Pred&& familyTest);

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
    int32_t SequenceStep = -1;
    std::unique_ptr<CFanPauseTh> CountdownThread;
    int32_t LongCommandRunning = 0;
    int32_t DownloadCancel = 0;
    CDevCtlDoc* SingleDownloadDoc = nullptr;
    int32_t SingleDownload = 0;
    CDevCtlDoc* DownloadDoc = nullptr;
    std::string SaveBaseName;
    std::string SaveExtension;
    // The automatic downloads' list and that of the running multi-camera save.
    ContDownloadParam AutoDownloadList{std::string(), 1};
    ContDownloadParam DownloadList{std::string(), 1};
    SceneList SceneListAuto;
    CTHubConnectInfo HubConnectInfo;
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
};
