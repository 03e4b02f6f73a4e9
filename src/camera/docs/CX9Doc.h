#pragma once

// The camera document of the X9 family: one camera of the multi-camera
// bar's shared X9 control, addressed by the document's node number. The
// document never owns the control; without one every camera operation
// answers 0 and nothing is sent. Live records come from the bar's
// live-redraw handler as copies the document keeps; the shown picture is
// built from the latest one. Everything runs on the user-interface thread;
// the control's completion waits let messages through, so a seek that
// arrives during another only records its frame (the newest wins).
//
// Split by concern: CX9Doc.cpp (binding, commands, fixed answers),
// CX9DocLive.cpp (live view, seeks and the live picture), CX9DocFamily.cpp
// (the family operations with neutral answers), CX9DocSettings.cpp,
// CX9DocOptionLists.cpp (choices and the white-balance file),
// CX9DocMemory.cpp (positions, block list, play speed) and
// CX9DocDownload.cpp (saving a range of the recording to a file). The
// camera's parameters are reached through X9ParamAccess alone.

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/X9FrameEvents.h"
#include "camera/docs/X9LiveRecord.h"
#include "camera/docs/X9ParamAccess.h"
#include "camera/sdk/CJCamEvents.h"
#include "camera/sdk/CJCamifManage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CX9Doc : public CDevCtlDoc, public camsdk::JCamDocument {
public:
    static constexpr const char* kClassName = "CX9Doc";
    // The live-redraw event the live waits count.
    static constexpr int32_t kLiveRedrawEvent = 1900;

    CX9Doc();
    ~CX9Doc() override;

    // ---- binding ----
    // The bar's X9 control; not owned, null until the bar registers the
    // document and again before the application closes documents.
    void SetControl(camsdk::CJCamifManage* control) { access_.SetControl(control); }
    camsdk::CJCamifManage* Control() const { return access_.Control(); }
    bool IsConnected() const override;
    // Writes the inverse of flag into the control's node value; returns it.
    int32_t SetNodeEnabled(int32_t flag);
    void InterruptControlWait();

    // ---- the sink's view of the document ----
    int16_t NodeNumber() const override { return static_cast<int16_t>(GetNodeNumber()); }
    std::string GetStatusText() const override { return CDevCtlDoc::GetStatusText(); }
    void SetStatusText(const std::string& text) override { CDevCtlDoc::SetStatusText(text); }
    void SetPrevStatusText(const std::string& text) override { prevStatus_ = text; }

    // ---- commands: each answers the control's result ----
    int CameraCommand1() override;
    int CameraCommand2() override;
    int CameraCommand3() override;
    // Commands 4 and 5 run the same camera command.
    int CameraCommand4();
    int CameraCommand5() override;
    int CameraCommand6() override;
    void SetCommandTimeout(uint32_t timeoutMs) override;

    // ---- live view and positions (CX9DocLive.cpp) ----
    // Switches the live view; with wait, waits for count live images (on)
    // through the control's event wait. Nonzero on success.
    using CDevCtlDoc::SetLive;
    int SetLive(int32_t on, int32_t wait, int32_t count);
    // Moves the camera's play position and waits for the live image of it.
    int SeekWithLive(const BlockFrame& position);
    int SeekFrameWithLive(const BlockFrame& position, bool keepLive);
    void MoveToFrame(const BlockFrame& position);
    // Refused outside the first and last frames; a call during a seek only
    // records its frame.
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    // Camera parameter 3001 (the play position), written and read as its
    // frame number; the last frame is CX9DocMemory.cpp's.
    int SetPlayPosition(const BlockFrame& position) override;
    BlockFrame GetCurFrame() const override;
    BlockFrame GetLastFrame() const override;

    // The latest live record: the bar's copy of the camera's.
    X9LiveRecord& LiveRecord() { return liveRecord_; }
    // The live record as the shown picture: R,G,B pixels turned to B,G,R,
    // coloured, mirrored and turned as the document says.
    void BuildLiveImage();
    // In ARM or REC: builds the picture and updates the views; 1 when it did.
    int RefreshLiveImage();

    // The X9 popup's positions to grey: 3, 4 and 5 (Control..., Detail
    // Settings..., Download...) while not connected, 5 while not READY or
    // without play data.
    void GetDisabledContextItems(std::vector<int>& items);
    // The X9 camera popup of the context menu, greyed as above.
    int GetContextMenuIndex() const { return kMenuCameraX9; }
    int GetContextSubMenuIndex() const override { return GetContextMenuIndex(); }
    void CollectDisabledMenuItems(std::vector<int>& positions) const override;

    // ---- camera parameters as texts (CX9DocParamTexts.cpp) ----
    // One parameter each: rows of X9ParamTexts.def.
#define X9_TEXT(getter, rule, parameter, fixed) std::string getter() override;
#define X9_NAMED_TEXT(getter, slot, rule, parameter, fixed) \
    std::string getter();                                   \
    std::string slot() override { return getter(); }
#define X9_SET(setter, rule, parameter) int setter(const std::string& text) override;
#include "camera/docs/X9ParamTexts.def"
#undef X9_SET
#undef X9_NAMED_TEXT
#undef X9_TEXT
    // Always "100%".
    std::string GetPlayChroma() override;
    // Play shutter: "CUSTOM" until the shutter record is loaded, then the
    // value of parameter 3033.
    std::string GetPlayShutterVal() override;
    // Connected: 1017; otherwise the camera-table entry's type.
    std::string GetDevType() override;
    std::string GetDevTypeOrStored() override;
    // The MAC address with dashes.
    std::string GetCamParam1061Default() { return GetMacAddressText(false); }
    std::string GetCamParam1061Text() override { return GetCamParam1061Default(); }
    std::string GetCamParam1061TextFwd() { return GetMacAddressText(false); }
    // Numbers: 1069 and 2006 with a control, 2512 while connected; 0 else.
    int GetSegmentCount() const override;
    int32_t GetParam2006Value() override;
    int32_t GetParam2512Value() override;
    // Any parameter while connected with a control; empty / 0 otherwise.
    std::string GetParamText(int32_t id) const override;
    int SetParamText(int32_t id, const std::string& text) override;

    // ---- mode changes and the live output (CX9DocModes.cpp) ----
    // After the camera reported a mode change: the window placement kept
    // for the new status (else the defaults), the VIEW/ARM button's icon,
    // the frame's refresh and one busy-cursor level less.
    void ApplyModeDefaults();
    // The frame was activated with a connected camera: its status goes to
    // the frame, the playback buttons get the camera's icons, the position
    // is applied again and the live view comes on.
    void ActivateLiveOutput();

    // ---- the camera-table entry ----
    // The base's copy, then the entry's name as the title, the model's name
    // of its type, its text line and state icon 7.
    void SetCameraTableEntry(const CVeltranoKtTblCmpst& entry) override;
    const std::string& GetModelName() const { return modelName_; }
    const std::string& GetEntryTextLine() const { return entryTextLine_; }

    // ---- fixed answers ----
    int GetDocType() const override { return 8; }
    int GetPlayRateTableType() const override { return 5; }
    // The play rate as the playback bars label it: the rate's divisor.
    std::string GetCameraPlayRateLabel() const { return PlaybackSnapshot()->rates->FpsDivisorText(); }
    std::string GetPlayRateLabel() const override { return GetCameraPlayRateLabel(); }
    std::string GetInfoText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }
    int SaveStart() override { return 1; }
    // A save to a path starts nothing here: the downloads take their scene.
    int StartSaveToPath(int32_t /*node*/, int32_t /*id*/, const std::string& /*path*/) { return 1; }
    int SetRecFrameSizeStr(const std::string&) override { return 1; }
    int UpdateCurFrame(const BlockFrame&) override { return 1; }
    // The camera keeps one recording: its segment is 1, a change to any
    // segment is done at once.
    int32_t GetCurrentFrame() const { return 1; }
    int32_t GetCurrentSegment() override { return GetCurrentFrame(); }
    int ChangeSegment(int32_t /*segment*/) { return 1; }

    // ---- family operations with neutral answers (CX9DocFamily.cpp) ----
    bool IsBurstRecording() override;
    int RefreshShutterInfo() override;
    int UpdateShutterTableIndex() override;
    int RefreshCachedSettings() override;
    int SetCameraPlayRateText(const std::string& text) override;
    std::string GetCameraPlayRateText() override;
    int SwitchSegment(int32_t segment) override { return ChangeSegment(segment); }
    int SendTextCommand(int32_t node, int32_t id, const std::string& text) override
    {
        return StartSaveToPath(node, id, text);
    }
    int RefreshPositionCommand() override;
    int SaveRange(const BlockFrame& start, const BlockFrame& end) override;
    int Save2() override;
    int SetParamLong(int32_t id, int32_t value) override;
    int WaitParamCompletion(int32_t id, uint32_t timeoutMs) override;
    int SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame) override;
    bool IsPlayDataUnavailable() const override;
    std::string GetPlayShutterSpeed() override;
    int GetRecShutterList(std::vector<std::string>& list);
    int GetShutterList(std::vector<std::string>& list) override { return GetRecShutterList(list); }
    int GetRecFrameRateList(std::vector<std::string>& list) override;
    int GetRecFrameSizeList(std::vector<std::string>& list) override;
    int GetFrameRateList2(std::vector<std::string>& list);
    int GetKind3List(std::vector<std::string>& list) override { return GetFrameRateList2(list); }
    int GetFrameSizeList2(std::vector<std::string>& list);
    int GetKind5List(std::vector<std::string>& list) override { return GetFrameSizeList2(list); }
    double GetFrameRateFactor() override;
    // The bar routes the ranges of the X9 family by it.
    int32_t GetBarFamilyType() const { return 3; }
    int32_t GetFrameRateDivisor() override { return GetBarFamilyType(); }
    int32_t GetRecFrameRateValue() override;

    // ---- camera settings and information texts (CX9DocSettings.cpp) ----
    // Read from the camera while it is connected ("---" or the recording
    // file's value otherwise). Each setter answers the camera's write result
    // (0 without a control); the frame rate and trigger are written only when
    // they differ from the camera's.
    std::string GetRecFrameRateStr() override;
    int SetRecFrameRateStr(const std::string& text) override;
    std::string GetRecFrameSizeStr() override;
    std::string GetRecTrigger() override;
    int SetRecTrigger(const std::string& text) override;
    std::string GetRecGamma() override;
    // "OFF" is sent as it is, every other text as "ON".
    int SetRecGamma(const std::string& text) override;
    // "CUSTOM" on the camera reads as the custom shutter value; a text with
    // "us" is written as "CUSTOM".
    std::string GetRecShutterSpeed() override;
    int SetRecShutterSpeed(const std::string& text) override;
    std::string GetRecShutterVal() override;
    // "<microseconds>us", written in nanoseconds.
    int SetRecShutterVal(const std::string& text) override;
    std::string GetMacAddressText() override { return GetMacAddressText(false); }
    std::string GetMacAddressText(bool compact);
    std::string GetFirmwareVersionText();
    std::string GetTimeText() const override;
    std::string GetCamParam6201Default();
    std::string GetCamParam6201Text() override { return GetCamParam6201Default(); }
    // The sensor-gain code ("0", "1", "2"), written when it differs; 1 when
    // it is the camera's already.
    int SetSensorGain(const std::string& code);
    // "0db", "6db" or "12db"; 0 and nothing sent for any other text.
    int SetSensorGainText(const std::string& text);
    // The first and second fields of the trigger interface text ("---"
    // without them); the polarity's setter keeps the first and third and
    // sends nothing when the camera's text lacks them.
    std::string GetTrigIFTextDefault();
    std::string GetTrig1PolarityText();
    int SetTrig1Polarity(const std::string& text);

    // The sensor gain as the combo box shows it ("0db", "6db", "12db";
    // empty for another code).
    std::string GetSensorGainText() override;

    // ---- option lists and the white-balance file (CX9DocOptionLists.cpp) ----
    int GetRecWhiteBalanceList(std::vector<std::string>& list);
    int GetWhiteBalanceList(std::vector<std::string>& list) override { return GetRecWhiteBalanceList(list); }
    // "SET" ends the list while the camera is READY.
    int GetPlayWhiteBalanceList(std::vector<std::string>& list) override;
    int GetKneeList(std::vector<std::string>& list) override;
    int GetGainList(std::vector<std::string>& list) override;
    int GetGammaList(std::vector<std::string>& list) override;
    int GetPlayChromaList(std::vector<std::string>& list) override;
    int GetChromaList(std::vector<std::string>& list) override;
    int GetEnhanceList(std::vector<std::string>& list) override;
    int GetTriggerList(std::vector<std::string>& list) override;
    int GetLowLightList(std::vector<std::string>& list) override;
    int GetKind25List(std::vector<std::string>& list) override;
    void GetLowLightRates(std::vector<std::string>& list);
    void GetLowLightRateList(std::vector<std::string>& list) override { GetLowLightRates(list); }
    std::string GetPlayFrameTextDefault();
    int GetPlayFrameList(std::vector<std::string>& list);
    int GetKind29List(std::vector<std::string>& list) override { return GetPlayFrameList(list); }
    int GetPlaySourceList(std::vector<std::string>& list);
    int GetKind82List(std::vector<std::string>& list) override { return GetPlaySourceList(list); }
    int GetSensorGainChoices(std::vector<std::string>& list);
    int GetKind146List(std::vector<std::string>& list) override { return GetSensorGainChoices(list); }
    // "15pps" with a control, empty without.
    std::string GetLowLightRateText() const;
    // Whether the camera's white-balance file was set up
    // (X9WhiteBalanceFile.h); throws RegError without the JCam server.
    bool IsWhiteBalanceFileTuned();

    // ---- recorded memory, positions and play speed (CX9DocMemory.cpp) ----
    // The camera owns every position; each getter asks it again. Block 0
    // always; frame 0 without a control, for an empty or short text, and
    // (memory positions) while the camera holds no play data.
    BlockFrame GetStartFrame() const override;
    BlockFrame GetEndFrame() const override;
    BlockFrame GetFirstFrame() const override;
    BlockFrame GetSaveRangeStart() const;
    BlockFrame GetSaveRangeEnd() const;
    // The camera's play range; always true.
    bool GetPlayRange(BlockFrame& start, BlockFrame& end) const;
    BlockFrame GetCurFramePos() const { return GetCurFrame(); }
    // The recording rate as the document base answers it: the camera's
    // while connected, the one last known otherwise.
    int32_t GetRecordRateFwd() const { return GetRecordRate(); }
    // The play range (3012) with the other end kept; always true.
    win::BOOL SetStartFrame(const BlockFrame& position) override;
    win::BOOL SetEndFrame(const BlockFrame& position) override;
    // Writes the play range to the camera, then mirrors it into the block
    // list and the root's positions; 1.
    int SetPlayRange(const BlockFrame& start, const BlockFrame& end);
    // The save range (3047): the camera's write result, 0 without a control.
    int SetSaveRange(const BlockFrame& start, const BlockFrame& end);
    // One end of the save range, the camera's other end kept.
    int SetSaveRangeStart(const BlockFrame& position);
    int SetSaveRangeEnd(const BlockFrame& position);
    static int32_t CountFrames(const BlockFrame& a, const BlockFrame& b) { return b.frame - a.frame + 1; }
    // 0 unless connected with play data; kind 0: the save range's frames,
    // else the camera's recorded length (2512).
    int32_t GetRecordedLength(int kind);
    // The recording's date and time (3046) as the camera gives it; empty
    // without a control.
    std::string GetDisplayTimeText() const override;
    // The root's first and last positions, and its start and end.
    int SetFirstLastFrames(const BlockFrame& first, const BlockFrame& last) override;
    void ApplyPlayRange(const BlockFrame& start, const BlockFrame& end);
    // The block list from the camera's texts.
    int RefreshBlockInfo();
    // The camera's play range into the block list and the root's positions
    // (its play range changed).
    void RebuildBlockListFromRange();
    void RefreshAllRanges();
    // The document's block list with the camera's block information and
    // save range, for a download scene.
    SBILIST BuildBlockList() const;
    // The camera finished recording: ranges, position and comment again.
    // 0 without a control.
    int OnRecordEnded();
    // After any command end of the camera the command's busy-cursor level
    // ends.
    void OnCommandEnd(int32_t /*id*/) { Host().EndBusyCursor(); }
    // The play speeds "7" down to "0"; index i plays at speed 7 - i.
    int GetPlaySpeedList(std::vector<std::string>& list);
    int GetPlayRateList(std::vector<std::string>& list) override { return GetPlaySpeedList(list); }
    int SetPlaySpeedIndex(int32_t index);
    // Written (1025) only when it differs from the camera's; 0 without a control.
    int SetPlaySpeedCode(const std::string& code);
    std::string GetPlaySpeedCode() const;
    // The document's play-speed index to the camera; Restore first takes
    // back the saved index.
    int ApplyPlaySpeed() { return SetPlaySpeedIndex(playRate_.speedIndex); }
    void RestorePlaySpeed();
    void ApplyPlaySpeedIndex() override { RestorePlaySpeed(); }
    // The rate table is chosen by its labels (the bar's rate list shows
    // them); a label chosen while the document keeps the ticks becomes the
    // camera's speed (ApplyPlayRate).
    void SelectPlayRateByText(const std::string& text) override { SetPlayRateLabel(text); }
    int ApplyPlayRate(const std::string& rateText) override;
    // The rate whose label an item of the playback bar's rate list shows;
    // nothing for an empty item.
    void SelectPlayRateItem(int32_t item);

    // ---- downloads (CX9DocDownload.cpp) ----
    // The scene's frames of the recording become the save range, and the
    // camera starts saving them to the scene's output base. 0, nothing
    // sent, without a control or without frames in the scene's times.
    int Save2(const SaveScene& scene);
    // ---- the continuous save of all cameras ----
    int SaveDownloadScene(const SaveScene& scene) override { return Save2(scene); }
    int SaveRangeToFile(const std::string& path, const BlockFrame& start, const BlockFrame& end);
    // Every save-progress step then stops the camera's save; 1.
    int RequestSaveCancel();
    bool IsSaveCancelRequested() const { return saveCancel_ != 0; }
    // The application closing the camera documents forgets a cancel asked.
    void ClearSaveCancel() { saveCancel_ = 0; }

    // The frame's handlers of the camera's events, which the bar calls;
    // none without a frame. Not owned: the frame clears it as it goes.
    void SetFrameEvents(X9FrameEvents* events) { frameEvents_ = events; }
    X9FrameEvents* FrameEvents() const { return frameEvents_; }

    // ---- further parameters, the second sensor gain and writes by id
    // ---- (CX9DocMoreParams.cpp) ----
    int32_t GetRecModeValue() override { return 1; }
    // "%ld" of the recording-mode value; "1".
    std::string GetRecModeValueText();
    std::string GetNumberText451() const { return "1"; }
    // Connected: "NORMAL", string 832; else "---".
    std::string GetRecModeText();
    std::string GetTriggerLabelText();
    // The recorded images' method: "NORMAL" like the recording's; the
    // mark list of the recorded images: none.
    std::string GetPlayParam3038Default() { return GetRecModeText(); }
    std::string GetPlayRecMethod() override { return GetPlayParam3038Default(); }
    std::string GetPlayParam3032Text() { return {}; }
    std::string GetMarkListText() override { return GetPlayParam3032Text(); }
    // With a control: parameters 1064 and 6202, the number of 2034; else
    // empty and 0.
    std::string GetParam1064Text();
    std::string GetX9Param6202Text();
    int SetX9Param6202Text(const std::string& text);
    int32_t GetRecParam2034Value();
    int32_t GetParam2034Value() override { return GetRecParam2034Value(); }
    // Connected: the numbers of 2508 and 3508; else 0.
    int32_t GetRecParam2508Value();
    int32_t GetPlayParam3508Value();
    // "%ld" of the number to 2006; the write's result.
    int SetRecParam2006(int32_t value);
    // "ON" to 2057 while connected; the write's result, 0 offline.
    int SetCamParam2057On();
    // The second sensor gain (6401): "----" unless connected; a code is
    // written only when it differs (1 when equal, else the write's result).
    std::string GetSensorGain2();
    int SetSensorGain2(const std::string& code);
    std::string GetSensorGain2Text();
    int SetSensorGain2Text(const std::string& text);
    // While connected: "%ld" of n / "0 %ld %ld" of a and b to the parameter;
    // the write's result, 0 offline.
    int SetParamNumber(int32_t id, int32_t n);
    int SetParamPair(int32_t id, int32_t a, int32_t b);

private:
    // The play range into the block list and the root's positions.
    void ShowPlayRange(const BlockFrame& start, const BlockFrame& end);
    // A blank-separated field of 1066; "--- --- ---" offline.
    std::string TriggerInterfaceField(size_t index);

    X9FrameEvents* frameEvents_ = nullptr;
    int32_t saveCancel_ = 0;

    X9ParamAccess access_{node_};
    X9LiveRecord liveRecord_;
    int32_t requestedFrame_ = 0;
    bool seeking_ = false;
    std::string prevStatus_;
    std::string modelName_;
    std::string entryTextLine_;

public:
    // ---- the set-up's trigger mode, the area default and the table name
    //      (CX9DocSetupTexts.cpp) ----
    // The document keeps the trigger-mode code of the text ("START" 0 ...
    // "LINEAR" 5, any other -1).
    void SetTriggerModeText(const std::string& text);
    int16_t GetTriggerModeCode() const { return trigMode; }
    // Connected: the camera's whole picture, "0 0 360 410 0 0"; else empty.
    std::string GetAreaTextDefault();
    std::string GetAreaText(int32_t /*refresh*/) override { return GetAreaTextDefault(); }
    // The name field of the camera-table entry.
    std::string GetCameraTableName() const;
};
