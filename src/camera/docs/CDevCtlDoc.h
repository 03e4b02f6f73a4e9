#pragma once

// The document of one connected camera, the base every camera family derives
// from. It keeps what the families share (the status word and the recording
// sequence, the loaded parameter files, the camera's table entry, ranges and
// marks, the live-time measurement) and answers the camera interface of
// CameraDocOps.def, whose base answers are neutral.
//
// Threads: all of it runs on the user-interface thread. The status waits run
// through a WaitContext (clock and modal waiter) in which camera events and
// other commands arrive, so any handler may run inside a wait; LockAccess is
// the guard against such a nested call, not a lock between threads.
//
// The implementation is split by concern: CDevCtlDoc.cpp (construction,
// members, closing), CDevCtlDocStatus.cpp (status, predicates, waits,
// recording sequence), CDevCtlDocBase.cpp (the interface's base behaviours).

#include "app/CamSegInfo.h"
#include "camera/docs/CFcParams.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocKeptValues.h"
#include "camera/docs/CameraDocTableOps.h"
#include "camera/docs/CameraSavePorts.h"
#include "camera/docs/CameraTimeTexts.h"
#include "camera/docs/FNC_BLKRANGE.h"
#include "camera/docs/NoBaseBehaviour.h"
#include "camera/sdk/WaitContext.h"
#include "camparam/CChpSelParam.h"
#include "camparam/CamInfoParams.h"
#include "camparam/CamIoUserSetting.h"
#include "camparam/LutParams.h"
#include "camparam/NumericSettingParams.h"
#include "camparam/CLiveTimeMeasurement.h"
#include "camparam/RecPlayParam.h"
#include "camparam/ShutterValueTable.h"
#include "camparam/ThreeWordParams.h"
#include "camparam/ValueListParams.h"
#include "camparam/VeltranoKtTblCmpst.h"
#include "docview/BNLightDoc.h"
#include "foundation/BlockFrame.h"
#include "platform/win/Event.h"
#include "recfile/SbiList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CameraDocQuery;
class CSarnParam;
class CameraDocPort;

// What a one-shot image type is saved as.
struct SaveFileTypeInfo {
    std::string extension;
    int32_t formatCode = -1;
    int32_t kindCode = 5;
};
// Types 0 to 4: bitmaps, TIFF and JPEG; any other is a recording (kind 5).
SaveFileTypeInfo GetSaveFileTypeInfo(int32_t type);
// The low 16 bits: 0 "OFF", 1 "ON", anything else "---".
std::string OnOffCodeText(int32_t code);

// A command the multi-camera bar and the frames watch for its end.
struct CCommandEndStatus {
    int32_t active = 0;
    int32_t ended = 0;
    int32_t endedInReady = 0;
    // Watching for the end of a command just sent.
    static CCommandEndStatus Armed() { return {1, 0, 0}; }
};

// One way a save dialog offers to write the recording.
struct SaveFormat {
    int32_t kind = 0;
    std::string extension;
    std::string extension2;
    std::string description;
    std::string filter;
};

class CDevCtlDoc : public CBNLightDoc {
public:
    // Phases of the recording-sequence word (bits 2 to 7).
    enum SequencePhase : uint16_t {
        kPhaseNone = 0,
        kPhaseRecordEnded = 4,
        kPhaseRecording = 8,
        kPhaseArmed = 16,
        kPhaseView = 32,
        kPhaseReady = 64,
        kPhaseConnected = 128,
    };
    static constexpr uint16_t kPhaseMask = 0xFC;
    static constexpr uint16_t kNoPlayDataBit = 0x02;
    // A recorded block's frame-interval flag (SbiBlock::reserved) before or
    // without a check; a check sets 0 or 1.
    static constexpr int32_t kIntervalUnknown = 2;

    CDevCtlDoc();
    ~CDevCtlDoc() override;
    // ---- the end of a connection ----
    // The recording read from the camera is gone with the connection: the
    // document no longer counts as opened.
    void ClearDataLoaded() { opened = 0; }

    // ---- the camera interface, in table order ----
#define CAMDOC_VALUE(ret, name, params, value) \
    virtual ret name params { return value; }
#define CAMDOC_VOID(name, params) \
    virtual void name params {}
#define CAMDOC_AS(ret, name, params, call) \
    virtual ret name params { return call; }
#define CAMDOC_PURE(ret, name, params) virtual ret name params = 0;
#define CAMDOC_PURE_DEFAULT(ret, name, params, value) virtual ret name params = 0;
#define CAMDOC_BASE(ret, name, params) virtual ret name params;
#define CAMDOC_ERROR(ret, name, params) \
    virtual ret name params { throw NoBaseBehaviour(#name); }
#define CAMDOC_OUT(ret, name, params, body) \
    virtual ret name params body
#define CAMDOC_CHOICES(name, value) \
    virtual int name(std::vector<std::string>& list) { return TableChoices(CameraDocOp::name, list).value_or(value); }
#define CAMDOC_TEXT(name, value) \
    virtual std::string name() { return TableText(CameraDocOp::name, false).value_or(value); }
#define CAMDOC_FRESH_TEXT(name, value) \
    virtual std::string name(int32_t refresh) { return TableText(CameraDocOp::name, refresh != 0).value_or(value); }
#define CAMDOC_SET_TEXT(name, value) \
    virtual int name(const std::string& text) { return TableSetText(CameraDocOp::name, text).value_or(value); }
#include "camera/docs/CameraDocOps.def"
#include "camera/docs/CameraDocOpsEnd.h"
    // The setting table's write of the live divisor (its kind 38).
    int SetLiveDivisor(const std::string& text) { return SetLiveDivisorText(text); }

    // ---- the family's table rows of the operations above ----
    // A family that keeps rows for the table operations answers them here;
    // no answer (no row) leaves the operation's base value. Refresh: the
    // camera is asked for the value afresh first, where the row allows it.
    virtual std::optional<int> TableChoices(CameraDocOp, std::vector<std::string>&) { return std::nullopt; }
    virtual std::optional<std::string> TableText(CameraDocOp, bool /*refresh*/) { return std::nullopt; }
    virtual std::optional<int> TableSetText(CameraDocOp, const std::string&) { return std::nullopt; }

    // ---- the root document's operations ----
    // The selected range goes to the loaded play-parameter file as times;
    // without play data on a camera the file's range is the range.
    win::BOOL SetStartFrame(const BlockFrame& position) override;
    win::BOOL SetEndFrame(const BlockFrame& position) override;
    BlockFrame GetStartFrame() const override;
    BlockFrame GetEndFrame() const override;
    // A camera records into memory segments.
    int UsesSegments() const override { return 1; }
    // The tick master that does not play passes a typed rate to the camera.
    void SetPlayRateText(const std::string& text) override;
    // The same, answering the camera's acceptance of the rate (1 when the
    // camera is not asked); the frame falls back to the stored speed index
    // when the camera refuses.
    int SetPlayRateFromText(const std::string& text);
    // The rate the text names in the document's rate table; the root's
    // nearest-number search unless the family's table is chosen by label.
    virtual void SelectPlayRateByText(const std::string& text) { CBNLightDoc::SetPlayRateText(text); }
    // Host playback stops the camera's own playback with the document's.
    void OnPlayStopped() override;
    // A camera has no file information with an external-sync mode.
    uint16_t GetInfoEstMode() const override;
    // The main window's slider is usable only while nothing plays.
    void SetPlaying(int flag) override;
    // A camera that plays its own memory keeps the document busy.
    int IsBusy() const override;
    // A camera with play data shows its current frame itself.
    void SetExposureDisplay(int mode) override;

    // ---- setting kinds (CDevCtlDocSettingKinds.cpp) ----
    // Kind 56: the angle at the start of the text goes to the camera; the
    // display turns the other way round when the image is mirrored once.
    int ApplyRotationSetting(const std::string& text);
    // Kind 57: the orientation by name, sent with the stored rotation.
    int ApplyOrientationSetting(const std::string& text);

    // ---- questions to the user ----
    // A warning with OK and Cancel: 1 for OK, 2 otherwise.
    static int ConfirmWarning(uint32_t stringId);
    // AE and image trigger exclude each other: asks before the one in use is
    // turned off; 0 when it is not in use, else the answer (1 OK, 2 Cancel).
    int ConfirmAeOffForImageTrigger();
    int ConfirmImageTriggerOffForAe();

    // ---- document life ----
    // Adds the save formats, then opens as the root does.
    bool OnNewDocument() override;
    // Writes the composite-display entry and leaves the bar while the
    // program's window is there; then closes as the root does.
    void OnCloseDocument() override;
    // What the document reaches outside itself; a neutral host until one is
    // given (no window, no bar, nothing running).
    void SetHost(std::shared_ptr<CameraDocHost> host);
    CameraDocHost& Host() const { return *host_; }
    // The clock and modal waiter of the status waits.
    void SetWaitContext(camsdk::WaitContext context) { wait_ = std::move(context); }
    const camsdk::WaitContext& GetWaitContext() const { return wait_; }

    // The seams the common dialogs and the frame-size calculations use.
    CameraDocQuery& Query();
    CameraDocPort& Port();

    // ---- status and its predicates ----
    bool HasStatusText(const std::string& text) const { return statusText_ == text; }
    bool IsReady() const { return HasStatusText("READY"); }
    bool IsPlay() const { return HasStatusText("PLAY"); }
    bool IsLoop() const { return HasStatusText("LOOP"); }
    bool IsArm() const { return HasStatusText("ARM"); }
    bool IsRec() const { return HasStatusText("REC"); }
    bool IsView() const { return HasStatusText("VIEW"); }
    bool IsWait() const { return HasStatusText("WAIT"); }
    bool IsMenu() const { return HasStatusText("MENU"); }
    bool IsPause() const { return HasStatusText("PAUSE"); }
    bool IsError() const { return HasStatusText("ERROR"); }
    bool IsExport() const { return HasStatusText("EXPORT"); }
    bool IsSaveOrMenu() const { return HasStatusText("SAVE") || HasStatusText("DMENU"); }
    // With host playback the camera stays READY while the document plays
    // its memory itself.
    bool IsReadyIdle();
    bool IsPlayRunning();
    bool IsLoopRunning();

    // ---- recording sequence and command ends ----
    // Moves the sequence word on by the status flags (0 resets it).
    void OnCameraStatus(uint16_t flags);
    void NotifyStatusFlag8() { OnCameraStatus(0x08); }
    void NotifyStatusFlag4() { OnCameraStatus(0x04); }
    RecordingSequence& Sequence() { return sequence_; }
    // Bit 1 of the sequence word: the camera holds no play data.
    void SetUpdateFlag(bool noPlayData);
    // Kind 0: the command ended; kind 1: it ended in READY.
    void NoteCommandEnd(int kind);
    const CCommandEndStatus& GetCommandEndWatch() const { return commandEndWatch_; }
    void SetStatusWaitTimeout(uint32_t ms) { statusWaitTimeout_ = ms; }
    uint32_t GetStatusWaitTimeout() const { return statusWaitTimeout_; }

    // ---- nested calls ----
    // A same-thread busy flag: false while a block-range update is already
    // running further up this thread's stack (a handler run from a wait).
    // Callers go on only after true and pair it with UnlockAccess.
    bool LockAccess();
    bool UnlockAccess();
    bool IsAccessLocked() const { return accessBusy_; }
    void SetSettingRange(bool on) { settingRange_ = on; }
    // The family's block-range control, pointed at by the bar on registration.
    void SetBlockControl(FNC_BLKRANGE* control) { blockControl_ = control; }
    FNC_BLKRANGE* GetBlockControl() const { return blockControl_; }
    bool IsSegmentChanging() const { return segmentChanging_; }

    // ---- memory segments (CDevCtlDocSegments.cpp) ----
    // The cache entry of the play segment, made or refreshed from the document.
    void UpdateCurSegInfo();
    // count default entries for segments 1..count.
    void ResetSegInfo(int32_t count);
    // Makes sure the segment has an entry; 0.
    int SelectSegInfo(int32_t segment);
    // Resets the caches of every listed document of the same camera, then its own.
    void ClearSegmentInTwins(int32_t count);
    // Forgets the chips chosen for the camera's images (the families that
    // choose chips hold them).
    virtual void ClearChpSelParam() {}
    // Refreshes the segment status of every listed document of the same
    // camera, then its own, where the cache holds every segment; whether
    // the document's own cache did.
    bool RefreshTwinSegInfo();
    // The bar's scene text for the camera's current segment.
    std::string GetSegmentSceneText();
    const std::map<int32_t, CCamSegInfo>& SegInfoCache() const { return segInfo_; }
    void SetSegmentState(int32_t value);
    int32_t GetSegmentState();
    // "%ld," of every segment with a state value not 0, in order.
    std::string GetActiveSegmentsText() const;
    // 1 when the segment has no entry.
    int32_t GetSegInfoNoData(int32_t segment) const;
    int SetSegInfoNoData(int32_t segment);
    int SetSegInfoSelected(int32_t segment, int32_t value);
    // The status byte of a segment 1..64; std::out_of_range otherwise.
    uint8_t& GetSegStatusRecord(int32_t segment);
    bool IsSegStatusBit4(int32_t segment);
    bool IsSegmentValid(int32_t segment);
    bool IsSegmentValidStrict(int32_t segment);
    bool IsSegmentValidForKind(int32_t segment, int32_t kind);

    // ---- rate tables of the main ini file (CDevCtlDocRateTables.cpp) ----
    // The lists of the first DEFINE_DEFTYPE table that names the device
    // type: FRAME_RATE, and the shutters and sizes at the recording rate.
    // False, the list untouched, without a table or a value.
    bool ReadFrameRateList(std::vector<std::string>& list);
    bool ReadShutterListForRate(std::vector<std::string>& list);
    bool ReadFrameSizeListForRate(std::vector<std::string>& list);
    static bool ReadRateTable(const std::string& iniPath, const std::string& devType, const std::string& key,
                              std::vector<std::string>& list);

    // ---- what the camera's child frame keeps in the document ----
    // The ready flag: set once the camera is set up in its frame, cleared
    // when it disconnects; parameter changes reach the frame only while set.
    bool IsInitialized() const { return initialized_; }
    void SetInitialized(bool on) { initialized_ = on; }
    // Set once the document is attached to its frame: the frame's controls
    // follow parameter changes only then.
    bool IsFrameConnected() const { return frameConnected_; }
    void SetFrameConnected(bool on) { frameConnected_ = on; }
    // The segment switches' saved play-data flag and segment.
    void SetSavedSegmentState(int32_t playData, int32_t segment)
    {
        savedPlayData_ = playData;
        savedSegment_ = segment;
    }
    // The camera's trigger-option flag: the frame offers the trigger's
    // option box (1581) in live view while it is set.
    int32_t GetTriggerOptionFlag() const { return triggerOption_; }
    // The number of recording blocks (parameter 2034) last read; -1 before.
    void SetStoredParam2034(int32_t value) { param2034_ = value; }

    // ---- the orientation the frame's rotate and reverse commands read ----
    int32_t GetDisplayOrientationAngle() const { return rotation; }
    bool IsReversedTopBottom() const { return flipTopBottom != 0; }
    bool IsReversedLeftRight() const { return flipLeftRight != 0; }

    // ---- members used by the families, the frames and the bar ----
    int32_t GetNodeNumber() const { return node_; }
    // Set by the bar while it applies one setting to many cameras: camera
    // completions are then registered, not waited for.
    void SetWaitSuppressed(bool on) { waitSuppressed_ = on ? 1 : 0; }
    bool IsWaitSuppressed() const { return waitSuppressed_ != 0; }
    void SetNodeNumber(int32_t node) { node_ = node; }
    // The camera's state icon in the multi-camera bar.
    int32_t GetStateImage() const { return stateIconIndex_; }
    void SetStateImage(int32_t index) { stateIconIndex_ = index; }
    PlayRateState& PlayRate() { return playRate_; }
    const std::string& GetLastRecRangeText() const { return lastRecRangeText_; }
    void SetLastRecRangeText(const std::string& text) { lastRecRangeText_ = text; }
    int32_t GetSavedSegment() const { return savedSegment_; }
    const std::vector<SaveFormat>& GetSaveFormats() const { return saveFormats_; }
    CVeltranoKtTblCmpst& TableEntry() { return tableEntry_; }
    const CVeltranoKtTblCmpst& TableEntry() const { return tableEntry_; }
    // The camera's name: its camera-table entry's nickname.
    std::string GetCameraName() const { return tableEntry_.Nickname; }
    // The camera's table entry, as the document that stands for it takes it
    // (a copy); the families take their title and icon from it too.
    virtual void SetCameraTableEntry(const CVeltranoKtTblCmpst& entry) { tableEntry_ = entry; }
    CRecParam& RecParamFile() { return recParam_; }
    CPlayParam& PlayParamFile() { return playParam_; }

    int32_t AddLiveTimeSample(int32_t sample);
    // 0 and nothing stored while the measurement holds no sample.
    int32_t SetLiveTimeSample(int32_t value, uint32_t index);
    void ResetLiveTimeMeasurement();
    const CLiveTimeMeasurement& LiveTimeMeasurement() const { return liveTime_; }

    int32_t GetCapabilityFlag() const { return capabilityFlag_; }
    bool IsCapabilityLevelAbove7();
    void ReadCapabilityFlag();
    int32_t GetCachedTableValue() const { return cachedValue_; }
    void RefreshCachedValue();
    // The multi-camera bar's refresh of the value above.
    void RefreshFeatureFlag() { RefreshCachedValue(); }
    // A camera text that holds a value: neither empty nor "---".
    static bool HoldsValue(const std::string& text);
    // Whether the camera answers a text for 6201 (not "---").
    void UpdateNotDashFlag();
    int32_t GetNotDashFlag() const { return notDashFlag_; }

    // Reads a recording-parameter file ("*.rec") into the loaded record. A
    // file that is unreadable, has no REC_PARAM section, a line that is not
    // a key and a value, or a number that is not one is refused with a
    // message naming the fault; the loaded record then stays as it was.
    bool LoadRecParamFile(const std::string& path);
    // The loaded files' value of a key; false while connected.
    bool GetRecParamValue(int32_t key, std::string& text);
    bool GetPlayParamValue(int32_t key, std::string& text);
    // The families' offline recording rate, size, shutter and trigger: the
    // loaded recording file's value, "---" without one or while connected.
    std::string GetRecFrameRateStrDefault();
    std::string GetRecFrameSizeStrDefault();
    std::string GetRecShutterSpeedDefault();
    std::string GetRecTriggerDefault();

    // Mode 1 arms a series of 11 tick samples; any other mode takes one.
    void RecordTickSample(int mode);
    const std::vector<uint32_t>& GetTickSamples() const { return tickSamples_; }

    // The wave graph's cursor follows a new position when the document has
    // wave data for its segment; SetPosition only when it moved.
    void SetPosition(const BlockFrame& position);
    void SetPositionEx(const BlockFrame& position, int32_t segment);
    // The state of the bar's download scene of the current segment; 5
    // without one.
    int GetDownloadSceneState();
    // Offers every selected segment, then the play segment, to the bar's
    // download list; a segment taken is no longer selected. The play
    // segment's answer.
    int CollectSegmentScenes();

    // ---- the conversion values an automatic conversion falls back to, and the status values ----
    // Kept from the program's conversion settings (the first of the four
    // values is the software Motion-JPEG flag, then the quality, the
    // key-frame interval and the data rate; the codec text is the compressor
    // state; the single value the output type the last set-up chose).
    ConvFallback GetConvFallback() const
    {
        return {codecName, convValues[1], convValues[2], convValues[3], codecFourcc, codecText, convValue3};
    }
    void SetConvOutputType(int32_t type) { convValue3 = type; }
    // The five status values (the window placement, the status colours)
    // the application keeps for the document's status text, or the
    // document's defaults without one, become the document's
    // (CDevCtlDocStatusValues.cpp).
    void TakeStatusPlacement();

    // ---- saving (CDevCtlDocSaving.cpp) ----
    // The save path as folder (ending in "/") and file name.
    void SetSaveFilePath(const std::string& path);
    std::string GetSaveFilePath() const;
    const std::string& GetSaveFolder() const { return saveFolder_; }
    const std::string& GetSaveFileName() const { return saveName_; }
    // The file name and path of a download of base with prefix, by the
    // application's download conversion type: 5 "prefix_base.tvr", 1 and 11
    // "prefix_base.avi", others a folder "prefix_base" holding the output.
    void MakeSaveFileName(const std::string& prefix, const std::string& folder, const std::string& base,
                          std::string& name, std::string& path);
    // "folder" + camera key + "_%08d" + extension, one above the largest
    // number present.
    std::string MakeNumberedImageName(const std::string& folder, const std::string& extension);
    // The base followed by the camera key: the nickname, and "-" with the
    // camera title when it has one.
    std::string AppendCameraSuffix(const std::string& base);
    SaveProgress& Saving() { return saving_; }
    // What a converted save hands the camera side; the bar sets its options.
    CFcParams& FcParams() { return fcParams_; }
    // The bar's one-shot image of the camera: the one-shot record takes a
    // cleared state, the image type's format code, the flag, the rotation,
    // both reverse flags, the camera's base name in the base folder and the
    // next numbered image name there (see CZevedUduvParam).
    void PrepareOneShotSave(const std::string& baseFolder, int32_t type, int32_t flag);

    // ---- texts (CDevCtlDocTexts.cpp) ----
    // "[camera]text" to the bar's warning log, a repeat of the last line
    // dropped.
    void LogCameraMessage(const std::string& text);
    const std::string& GetLastWarning() const { return lastWarning_; }
    // The save-state text becomes the string's text (empty when missing).
    void SetGuideText(uint32_t stringId);
    // Once the set number of live samples is in: the polling rate from
    // their mean interval, and a new measurement. False before.
    bool EvaluateLiveRate();

    // The nickname, and " CAMERA " with the title and a blank when there is one.
    std::string GetCameraDisplayName();
    // The root's caption followed by the display name.
    std::string GetCaptionText();
    // The model's display name, "(I.I.)" added with an image intensifier.
    std::string GetCameraModelText();
    // Index of "x<n>" in the factor list; -1 without one.
    int32_t FindFactorIndex(int32_t factor);
    // The partition entry of a segment count: empty without the list or an
    // entry, "CUSTOM" for a custom partition.
    std::string GetPartitionChoiceText(int32_t count);
    // What the multi-camera bar's one-shot control takes from the camera.
    const CZevedUduvParam& OneShotRecord() const { return oneShot_; }

    // ---- date-time texts and positions as times (CDevCtlDocTimeTexts.cpp) ----
    // "---" offline, the mask "**/**/** **:**:**.******" without play data,
    // else the root's text.
    std::string GetTimeText() const override;
    std::string GetDisplayTimeText() const override;
    std::string GetBlockTimeText(int16_t block) const;
    // The recording's block-list information; the frame spans and the
    // trigger stamps read it under this name.
    std::string GetBlockListInfoText() const { return GetBlockInfoText(); }
    // The root's callers (the trigger time of a block) ask under this name.
    std::string GetBlockDateTimeText(int16_t block) const override { return GetBlockTimeText(block); }
    std::string GetBlockDisplayTimeText(int16_t block) const override;
    // From the recorded images' rate when the camera holds some, else from
    // the recording rate (the loaded file's offline); the root's own rate
    // for an empty text, and for "---" offline.
    int32_t GetRecordRate() const override;
    // "***" unless connected with play data; else the time of the position
    // in its block.
    std::string PositionTimeText(const BlockFrame& position);
    // Seconds from the trigger's time stamp to the exposure centre of its
    // frame: -10 without both stamps and a shutter text, else the answer of
    // TimeOffsetInFrame (its negative codes included).
    virtual double GetTriggerOffsetInFrame();
    // The position relative times are counted from.
    BlockFrame GetZeroPosition() const { return zeroPosition_; }
    void SetZeroPosition(const BlockFrame& position) { zeroPosition_ = position; }

    // A free temporary recorded-data name beside basePath.
    std::string MakeTempTvrsName(const std::string& basePath) const;

    // ---- what the multi-camera bar keeps per camera ----
    // The V3 command-end record: the awaited command kind (0: not waited
    // for), whether the end arrived, and the value it reported (-1 armed).
    struct V3CommandEnd {
        int32_t kind = 0;
        int32_t status = 0;
        int32_t value = -1;
    };
    V3CommandEnd& V3CommandEndRecord() { return v3CommandEnd_; }
    BarCameraMarks& BarMarks() { return barMarks_; }
    // The command-end watch of the operations on all cameras.
    void SetCommandEndWatch(const CCommandEndStatus& watch) { commandEndWatch_ = watch; }

    // ---- what the multi-camera bar's lists and walks ask of a camera
    // (CDevCtlDocBarQueries.cpp) ----
    // Type "bz...", "pz..." and the DAze types.
    bool IsModelClass2() { return IsBzSeries(); }
    bool IsPzModel() { return IsPzSeries(); }
    bool IsLModel() const { return tableEntry_.IsL(); }
    // An N1W1 head numbered from 10000.
    bool IsModelClass18() const { return tableEntry_.IsN1W1HeadFrom10000(); }
    // Tests the families answer for themselves.
    virtual bool IsModelClass12() { return false; }
    virtual bool IsMultiHeadModel() { return false; }
    virtual bool IsParam2057Set() { return false; }
    virtual bool IsLinkedPlayEnabled() { return false; }
    // Whether the camera may run the operation of the code: every connected
    // camera of the bar is above capability level 7, or this one holds no
    // play data.
    virtual bool IsOperationAllowed(int32_t code);
    // The camera holds no valid recording (or is not connected).
    bool IsPlayDataMissing() const { return IsPlayDataUnavailable(); }
    // The per-segment hide hook; nothing to hide in the base.
    virtual int32_t HideSegment(int32_t /*segment*/) { return 0; }
    // The custom frame-size text is read again; the base forgets it.
    virtual void RefreshCustomSizeText() { customSizeText_.clear(); }
    // The bar's lists, walks and warnings and the frames' messages ask
    // under these names for operations of the interface: the camera's
    // label, its trigger mode, its "Auto View" setting, its segment count,
    // the 1665 switch, the sync status mask and the name the bar finds it by.
    std::string GetCameraLabel() { return GetCameraDisplayName(); }
    std::string GetRecParam3038Text() { return GetRecTrigger(); }
    std::string GetAutoViewText() { return GetParam1083Text(); }
    int32_t GetCamParam1069Value() const { return GetSegmentCount(); }
    std::string GetParam1665Text() { return GetCamParam1665Text(); }
    int SetParam1665Text(const std::string& text) { return SetCamParam1665(text); }
    int SetSyncStatusMask(const std::string& text) { return SetCamParam1043(text); }
    std::string GetNameMember() const { return GetDisplayName(); }
    // The display name of the camera's model (of its device type), as the
    // camera-type table gives it.
    std::string GetModelDisplayName();
    using WindowPlacement = WindowPlacements::Placement;
    WindowPlacements& Placements() { return placements_; }

    // ---- the bar and the busy dialog a save reaches (CameraSavePorts.h) ----
    void SetSaveBar(std::shared_ptr<SaveBarPort> bar) { saveBar_ = std::move(bar); }
    void SetBusyDialog(std::shared_ptr<BusyDialogPort> dialog) { busyDialog_ = std::move(dialog); }

protected:
    std::shared_ptr<SaveBarPort> saveBar_ = std::make_shared<SaveBarPort>();
    std::shared_ptr<BusyDialogPort> busyDialog_ = std::make_shared<BusyDialogPort>();

    // 1 when every setter of a send took its value; else the failed ones
    // are shown and 0.
    int ReportSendFailures(const std::string& failures);
    // Tells the user that the recording file belongs to another camera.
    void ReportOtherCamera(const CRecParam& record);

    // The members the base answers from, for the families.
    int32_t waitSuppressed_ = 0;
    int32_t node_ = 0;
    int32_t stateIconIndex_ = 5;
    std::string statusText_ = "Detached";
    CRecParam recParam_;
    CPlayParam playParam_;
    CCommandEndStatus commandEndWatch_;
    int32_t familyInteger_ = 0;
    std::vector<uint32_t> tickSamples_;
    int32_t tickSamplesLeft_ = 0;
    uint32_t statusWaitTimeout_ = 30000;
    bool settingRange_ = false;
    bool segmentChanging_ = false;
    win::Event commandEndEvent_{true, false};
    PlayRateState playRate_;
    std::string lastRecRangeText_;
    int32_t storedSegment_ = -1;
    int32_t familyValueD_ = 0;
    BlockFrame firstMark_{0, 0};
    BlockFrame secondMark_{0, -1};
    ShutterValueTable shutterValue_;
    std::string recColorType_;
    CVeltranoKtTblCmpst tableEntry_;
    RecordingSequence sequence_{kPhaseConnected, 0};
    struct RangePoint {
        int32_t block = 0;
        double seconds = 0.0;
    };
    RangePoint rangeStart_;
    RangePoint rangeEnd_;
    RangePoint sceneStart_;
    RangePoint sceneEnd_;
    // ---- the automatic download's range (CameraDocOps.def) ----
    RangePoint autoDloadStart_;
    RangePoint autoDloadEnd_;
    std::vector<SaveFormat> saveFormats_;
    std::string saveFolder_;
    std::string saveName_;
    SaveProgress saving_;
    CFcParams fcParams_;
    int32_t fullResCapability_ = 0;
    int32_t hostPlaybackCapability_ = 1;
    int32_t numberedListLength_ = 1;
    int16_t displayRotation_ = 0;
    CLiveTimeMeasurement liveTime_;
    std::string lastWarning_;
    // The camera's custom frame-size text, kept by the families.
    std::string customSizeText_;
    int32_t savedPlayData_ = 1;
    int32_t savedSegment_ = 1;
    int32_t notDashFlag_ = 0;
    int32_t capabilityFlag_ = 0;
    int32_t cachedValue_ = 0;
    int32_t textValid_ = 0;
    int32_t newFirmware_ = 0;
    std::map<int32_t, CCamSegInfo> segInfo_;
    std::map<int32_t, int32_t> segmentState_;
    std::array<uint8_t, 64> segStatus_{};

private:
    void PassPositionToWaveTab(const BlockFrame& position);
    void OnFileClose();

    CameraTimeTexts times_;
    bool accessBusy_ = false;
    bool initialized_ = false;
    bool frameConnected_ = false;
    int32_t triggerOption_ = 0;
    int32_t param2034_ = -1;
    BlockFrame zeroPosition_{0, 0};
    CZevedUduvParam oneShot_;
    FNC_BLKRANGE* blockControl_ = nullptr;
    // What the multi-camera bar keeps per camera.
    V3CommandEnd v3CommandEnd_;
    // ---- kept for the bar's per-family walks ----
    std::string barCachedParam1088_;
    BarCameraMarks barMarks_;
    WindowPlacements placements_;
    std::shared_ptr<CameraDocHost> host_;
    camsdk::WaitContext wait_;
    std::unique_ptr<CameraDocQuery> query_;
    std::unique_ptr<CameraDocPort> port_;
};

// The bar's end of a recording sequence: when every document has finished
// (its mark set) or stands in phase 64 or 128, each word becomes
// (word AND 0xFF43) OR 0x40 and each mark is cleared; otherwise nothing
// changes. True when it closed the sequence.
bool CloseRecordingSequence(const std::vector<std::shared_ptr<CDevCtlDoc>>& docs);
bool CloseRecordingSequence(const std::vector<CDevCtlDoc*>& docs);
