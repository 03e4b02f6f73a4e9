#pragma once

// The camera document of the third-generation family: one camera node of the
// multi-camera bar's synchronous control (CSarnCtl), whose numbered
// parameters it reads and writes. Getters answer the base's offline value
// while the camera is not connected; setters write only a value that differs
// from the camera's (compare before set) and answer whether the camera
// confirmed it. Camera events reach the document only as posted messages
// (OnControlEvent, on the document's thread).
//
// The implementation is split by concern: CSarnDoc.cpp (parameter access,
// commands, states, live, segments, waits), CSarnDocTexts.cpp (recording
// settings and their setters), CSarnDocPlayTexts.cpp (the held recording's
// settings and information), CSarnDocInfoTexts.cpp (camera information),
// CSarnDocServices.cpp (menu, capabilities, camera table, waits),
// CSarnDocBlocks.cpp (block ranges and the segment switch),
// CSarnDocFamily.cpp (the family operations with neutral answers).
//
// Jobs it hands to collaborators: parameter access (SarnV3ParamAccess), what
// it learnt about the camera (SarnV3CameraFacts), block ranges
// (SarnV3BlockControl), positions (SarnV3Positions), the live output
// (SarnV3LiveOutput), the live image's dark ring and event-mark dot
// (SarnV3LiveMarks), the range check (SarnV3RangeCheck) and waits that keep
// messages flowing (SlicedWait).

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/SarnV3BlockControl.h"
#include "camera/docs/SarnV3CameraFacts.h"
#include "camera/docs/SarnV3LiveMarks.h"
#include "camera/docs/SarnV3LiveOutput.h"
#include "camera/docs/SarnV3ParamAccess.h"
#include "camera/docs/SarnV3Positions.h"
#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/V3ControlSink.h"
#include "camparam/CAESettingParam.h"
#include "camparam/NumericSettingParams.h"
#include "formats/FramePool.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class CIFSZDataManeger;
struct SarnLiveDraw;

// What the multi-camera bar hands a third-generation document when it
// registers it.
struct SarnDocBarSettings {
    // The node's two hub path flags (-1 each when the node is on no hub).
    std::function<std::pair<int, int>(int32_t node)> hubPathFlags;
    // The live-off pause; the application's "SARN" "LIVEOFFDELAY".
    uint32_t liveOffDelayMs = 4000;
    // [SARN] R_CAMSEL_ENB: false restricts the camera selection.
    bool freeCameraSelect = true;
};

class CSarnDoc : public CDevCtlDoc {
public:
    static constexpr const char* kClassName = "CSarnDoc";
    using ReadFailureReporter = SarnV3ParamAccess::ReadFailureReporter;

    CSarnDoc();
    ~CSarnDoc() override;

    // The bar's control; not owned, null until the bar registers the document.
    void SetControl(camsdk::CSarnCtl* control) { access_.SetControl(control); }
    // The block ranges as the multi-camera bar sets them during downloads.
    SarnV3BlockControl& BlockControl() { return blkCtl_; }
    camsdk::CSarnCtl* Control() const { return access_.Control(); }
    void SetReadFailureReporter(ReadFailureReporter reporter) { access_.SetReadFailureReporter(std::move(reporter)); }
    SarnDocBarSettings& BarSettings() { return barSettings_; }

    // ---- document ----
    int GetDocType() const override { return 18; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return camState_; }
    // A camera event posted by the control's sink (WM_V3_CONTROL_EVENT).
    void OnControlEvent(int32_t dispid, const camsdk::V3EventArgs& args);

    // ---- parameter access ----
    bool IsConnected() const override;
    std::string GetParamText(int32_t id) const override;
    int32_t GetParamLong(int32_t id) const override;
    bool GetParamBool(int32_t id) const override;
    int16_t GetParamShort(int32_t id) const override;
    // The 16-bit read as the V3 texts name it; they take the value as signed.
    int16_t GetParamLong2(int32_t id) const { return GetParamShort(id); }
    // "%ld %ld" of method 154's two values; 0 when they cannot be read.
    int GetParamRange(int32_t id, std::string& range) const override;
    int SetParamText(int32_t id, const std::string& text) override;
    int SetParamShort(int32_t id, int32_t value) override;
    int SetParamBool(int32_t id, bool value) override;
    int SetParamLong(int32_t id, int32_t value) override;
    int SetParamRange(int32_t id, int32_t low, int32_t high);
    int WaitParamCompletion(int32_t id, uint32_t timeoutMs) override;
    void SetCommandTimeout(uint32_t timeoutMs) override;

    // ---- commands ----
    int CameraCommand6() override;
    int CameraCommand1() override;
    int CameraCommand2() override;
    int CameraCommand3() override;
    int CameraCommand5() override;
    int RefreshPositionCommand() override;

    // ---- state ----
    // Stores the code; the status text becomes its name ("UNKNOWN" outside
    // -1..23).
    void SetCameraState(int32_t code);
    int32_t ReadCameraState() const;
    // Stopped for the player: set up and connected.
    bool IsStopped() const override { return IsInitialized() && IsConnected(); }
    // The third-generation cameras' play-rate table.
    int GetPlayRateTableType() const override { return 1; }
    // Runs command 156 until the camera is READY, letting messages through
    // between tries; 0 once the wait limit has passed.
    int WaitForReady();
    // The capabilities, the camera table's entry and the settings learnt
    // from the camera.
    const SarnV3CameraFacts& Facts() const { return facts_; }

    // ---- services (CSarnDocServices.cpp) ----
    // The capability bits (only ever added), the connection's block, the AE
    // setting and the custom shutter, after a connection.
    void LoadCameraCapabilities();
    // The context-menu positions to disable.
    void GetDisabledMenuItems(std::vector<int32_t>& items);
    // The camera popup of the context menu, greyed by GetDisabledMenuItems
    // and marked by UpdateSegmentMenu before it shows.
    int GetContextSubMenuIndex() const override { return kMenuCamera; }
    void CollectDisabledMenuItems(std::vector<int>& positions) const override;
    void AdjustContextMenu(PopupMenu& menu) override { UpdateSegmentMenu(menu); }
    // "Segment Display" unchecked; while the camera may take an AE setting,
    // the AE popup's item of the setting checked; "&USB Save..." removed in
    // the KT-GUI compatibility mode.
    void UpdateSegmentMenu(PopupMenu& menu);
    bool IsAeAvailable();
    // Takes over a camera-table entry: its name as the title, its model and
    // text line, and the application's connection type.
    void ApplyCameraTableEntry(const CVeltranoKttblParam& entry);
    // The base's record with the segment and EST the camera has.
    void GetParamFileRecord(CSarnParam& record) override;
    // Reads the state; 1 while the camera waits.
    int IsBusyForCommand();
    // As WaitForReady, pausing between the tries instead of letting
    // messages through.
    int WaitForReadySleep();

    // ---- memory segments, play speed, live ----
    int32_t GetCurrentSegment() override;
    int GetSegmentCount() const override;
    int32_t GetMemorySize() const;
    // Decimal MB below 1000, else GB with one decimal.
    std::string GetMemorySizeText() override;
    // Parameter 1015 without trailing blanks while connected.
    std::string GetDevType() override;
    // Refuses segments below 160 MB.
    int SetSegmentCount(int32_t count) override;
    // "%d/%d": code n << 16 | d written to 1030 unless already held.
    int SetPlaySpeed(const std::string& text);
    std::string GetPlaySpeedText() const;
    // "1/1", "1/2" or "1/4" into the live setting (1065).
    int SetLiveDivisorText(const std::string& text) override;
    std::string GetLiveDivisorText() override;
    // The frame's live-resolution command (1/1, 1/2 or 1/4 by command id).
    using LiveResolutionCommand = std::function<void(uint32_t commandId)>;
    void SetLiveResolutionCommand(LiveResolutionCommand command) { liveResolutionCommand_ = std::move(command); }
    // On: the live setting (1065) kept and the frame's command for 1/1. Off:
    // the frame's command for the kept setting's divisor. 0 without a frame.
    int ForceFullResolution(bool on) override;
    // "ON"/"OFF" (or "1"/"0"): parameter 1021. Switching off pauses for the
    // live-off delay while messages go on being handled.
    int SetLive(const std::string& text) override;
    int SetLiveOn(bool on);
    // ---- the live output with a wait for its images (CSarnDocLiveWait.cpp) ----
    // The camera's live output (1080), read while connected.
    bool IsLiveOn() const;
    // Switches the live output (1080) while live is on (1021); with wait
    // and on, waits until the camera's live image came count times (each
    // within the live-on delay). 0 while the application's live switch is
    // off, while the camera selection is restricted in ARM or REC, or while
    // live is off; 1 when the output is already so; else the write's or the
    // wait's result.
    int SetLiveAndWait(bool on, bool wait, int32_t count) { return liveOutput_.Switch(on, wait, count); }
    // Armed by a recording-rate write that the camera took.
    bool IsLiveSizeCheckArmed() const { return liveSizeCheckArmed_; }

    // The camera's live polling interval (1069) and the application's
    // setting for these cameras; 0 while not connected.
    int32_t GetLivePollingRate() override;
    int SetLivePollingRate(int32_t rate) override;
    int32_t GetLivePollingRateSetting();
    int32_t GetAppLivePollingRate() override { return GetLivePollingRateSetting(); }
    int ApplyLivePollingRate() override;
    // The V3 family's name for the camera's own polling interval.
    int32_t GetCamLivePollingRate() { return GetLivePollingRate(); }
    // Parameter 1004 of the camera; 1 while not connected.
    int32_t GetCamParam1004() override;
    // The V3 family's name for the flag above.
    int32_t GetCamFlag1004() { return GetCamParam1004(); }
    // The lens text (1011) to the camera; 1 while not connected.
    int SendCameraText1011(const std::string& text) override;
    // The camera head (1013); the camera table's while not connected.
    std::string GetCameraText1013();
    std::string GetCameraHead() override { return GetCameraText1013(); }
    // The camera's ID (1014); the recording-parameter file's while not
    // connected. Written only when it differs.
    std::string GetRecId();
    std::string GetRecIdText() override { return GetRecId(); }
    int SetCameraId(const std::string& text);
    int SetRecIdText(const std::string& text) override { return SetCameraId(text); }
    // The text 1008 the bar's common settings send.
    int SetCameraText1008(const std::string& text);
    // The camera keeps its clock as that text (the bar's PC-time walk).
    int SetCameraClock(const std::string& text) override { return SetCameraText1008(text); }
    // The held recording's value 3008, the segment records' play value; 0
    // while not connected.
    int32_t GetPlayParam3008() const;
    int32_t GetPlayFrameDataSize() override { return GetPlayParam3008(); }
    // The camera offers a custom shutter (2030 not negative).
    bool IsCustomShutterAvailable() const;

    // ---- synchronisation ----
    // The camera synchronises to its partner (1037).
    bool GetSyncMode() const;
    std::string GetSyncRole() const;
    int SetSyncRole(const std::string& text) override;
    std::string GetSyncStatusMaskText() const;
    int SetSyncStatusMaskText(const std::string& text);
    // "IRIG" on, "NONE IRIG" off; 0 for another text, no connection or a
    // mask the camera did not take.
    int SetIrigText(const std::string& text);
    // "IRIG Sync Time" or "IRIG/T-HUB Time" on, "IRIG is not used" off:
    // the first flag of the sync status mask.
    std::string GetTimeSourceText() override;
    int SetTimeSourceText(const std::string& text);

    // ---- texts (CSarnDocTexts.cpp) ----
    std::string GetRecShutterSpeed() override;
    std::string GetRecShutterVal() override;
    std::string GetPlayShutterSpeed() override;
    std::string GetRecWhiteBalance() override;
    std::string GetLowLight() override;
    std::string GetRecIIGateTimeText() const;
    int SetIIGateTime(const std::string& text);
    bool IsIIProtectable() const;
    // The image intensifier's state (1084): 0 OFF or unknown, 1 READY,
    // 2 WARNING, 3 PROTECTED; 0 without the protection.
    int32_t GetIIStatus() const;
    // Resets a protected image intensifier (1083); 0 without the protection.
    int ClearIIReset();
    std::string GetRecTrigger() override;
    int SetRecTrigger(const std::string& text) override;
    int SetRecFrameRateStr(const std::string& text) override;
    std::string GetRecFrameRateStr() override;
    // The number the recording frame-rate text begins with; 0 without one.
    int32_t GetRecFrameRateNumber();
    std::string GetRecFrameSizeStr() override;
    int SetBlockCountText(const std::string& text);
    int32_t GetBlockCount() const;
    // "%ld" of the recording blocks set, connected or not.
    std::string GetBlockCountText() const;
    int SetBlockCount(int32_t count);
    // "%ld" of the recording blocks set; of the blocks in the held recording.
    std::string GetRecBlockCount() override;
    std::string GetPlayNumBlocksText() override;
    // The playback texts' name for the held recording's block count.
    std::string GetBlockListSizeText() { return GetPlayNumBlocksText(); }
    int SetRecBlockCountText(const std::string& text) override { return SetBlockCountText(text); }
    // "Continuous" 1, any other text 0, written without comparison (2048);
    // the family's own entry does the same.
    int SetRecMethodText(const std::string& text) override;
    int SetRecMethodText2(const std::string& text) { return SetRecMethodText(text); }
    // Leaves a burst recording for the trigger mode given.
    int LeaveBurstMode(const std::string& mode);
    int SetRecMode(const std::string& mode, const std::string& count);
    // The custom-shutter table from 1062, 2030 and 2032.
    void RefreshShutterSettings();
    // The camera's (2042) and the held recording's (3042) colour types.
    void RefreshColorTypes();
    const std::string& GetCameraColorType() { return *GetRecColorType(); }
    const std::string& GetColorType() { return *GetColorTypeTextRef(); }

    // ---- recording-side texts and setters (CSarnDocTexts.cpp) ----
    std::string GetRecKnee() override;
    std::string GetRecGamma() override;
    std::string GetRecEnhance() override;
    std::string GetRecChroma() override;
    std::string GetRecEstText();
    std::string GetRecEstSyncText();
    std::string GetEstLabel();
    bool IsBurstMode() { return GetRecTrigger() == "BURST"; }
    bool IsEventFrameOn() override;
    std::string GetRecModeText();
    std::string GetRecAESettingText();
    // The camera's value ("STANDARD", "LEGACY", "LEGACY2") and the words
    // the user sees for it.
    std::string GetRecCompatModeValue();
    std::string GetRecCompatModeText();
    std::string CompatDisplayToValue(const std::string& display);
    std::string CompatValueToDisplay(const std::string& value);
    bool IsCompatModeAvailable();
    int SetCompatMode(const std::string& display);
    int GetRecChromaList(std::vector<std::string>& list);
    int GetPlayChromaList(std::vector<std::string>& list) override;
    void GetLowLightRateList(std::vector<std::string>& list) override;
    int SetRecChroma(const std::string& text) override;
    int SetChroma(const std::string& text) override;
    int SetLowLight(const std::string& text) override;
    // "ON" stands for the remembered low-light rate.
    int SetLowLightResolved(const std::string& text);
    int SetEstOnOff(const std::string& text);
    // ---- the bar's EST "ON"/"OFF" of all cameras ----
    int SetEstOnOffText(const std::string& text) override { return SetEstOnOff(text); }
    int SetEstSyncText(const std::string& text);
    int SetTimeBaseText(const std::string& text);
    int SetRotationAngle(int32_t degrees) override;
    // The base's orientation words under the V3 family's name.
    std::string GetFlipText() { return GetOrientationText(); }
    // The orientation by name, then the camera's rotation written again so
    // the camera takes the new reverse flags; 1 when connected.
    int SetFlipText(const std::string& text);
    // The camera's flip mode (5012): 1 top-bottom, 2 left-right, 3 both.
    int SendImageOrientation(int32_t rotation, bool flipTopBottom, bool flipLeftRight) override;
    // The trigger position of the recording (2006).
    int32_t GetParam2006Value() override;
    int SetRecParam2006(int32_t value) override;
    int SetDownloadRangeMode(const std::string& text);
    // The camera keeps no download range mode to read back: always "---".
    std::string GetDownloadRangeModeText() const { return "---"; }

    // ---- playback-side texts (CSarnDocPlayTexts.cpp) ----
    std::string GetPlayShutterVal() override;
    std::string GetPlayKnee() override;
    std::string GetPlayGamma() override;
    std::string GetPlayEnhance() override;
    std::string GetPlayWhiteBalance() override;
    std::string GetPlayChroma() override;
    std::string GetPlayEstText();
    std::string GetPlayEstSyncText();
    std::string GetPlayTrigger();
    std::string GetPlayRecModeText();
    std::string GetPlayAESettingText();
    std::string GetPlayCompatModeValue();
    std::string GetPlayCompatModeText();
    std::string GetPlayValueText();
    std::string GetPlayBlockText();
    std::string GetPlayFrameText();
    // The live readout shows the same segment number.
    std::string GetLiveFrameText() { return GetPlayFrameText(); }
    // The block list text as the camera holds it, connected or not.
    std::string GetRecordInfoText();
    std::string GetTrigTimeInfoText();
    std::string GetEventTimeInfoText();
    std::string GetEventFramesText();
    std::string GetStateParamText();
    // The first frame of every block, blank-separated: the events of a burst.
    std::string GetBlockListEventText() const;
    bool IsIIProtectablePlay() const;
    std::string GetPlayIIGateTimeText() const;
    std::string GetPlayIIValue3052Text() const;
    std::string GetPlayIIGateModeText() const;
    std::string GetPlayIIParam3055Text() const;
    // Takes the recording's trigger mode, blocks, ranges, time lists and
    // EST mode from the camera; 1 when the block ranges changed.
    int RefreshPlayInfo();
    int RefreshRecordedInfo() override { return RefreshPlayInfo(); }
    // The root document's frame marks from the frame list; a recording of
    // one trigger (a valid block list in mode 0) also marks the images of
    // the marked frames. The root document's answer.
    bool SetEventMarksText(const std::string& text);
    bool LoadFrameMarkText(const std::string& text) override { return SetEventMarksText(text); }

    // ---- camera information (CSarnDocInfoTexts.cpp) ----
    std::string GetFirmwareVersionText();
    // The camera-table entry's last free text, which the table keeps the
    // firmware version in for cameras named by their MAC address.
    std::string GetTableVersionText() const;
    std::string GetMacAddressText() override;
    std::string GetMacIdText();
    std::string GetDeviceIdentityText();
    std::string GetHubPathText();
    std::string GetSyncStatusText();
    std::string GetCameraNumberText();
    std::string GetSegmentSizeText();
    // With refresh the camera sends 1044 again first.
    std::string GetCamParam1044Text(bool refresh);
    std::string GetPlaySpeedRatioText();
    std::string GetRotationText() override;
    std::string GetCameraTableName() const;
    bool IsEstOn() override;
    std::string GetRecIIValue2052Text() const;
    std::string GetRecIIGateModeText() const;
    std::string GetRecIIParam2055Text() const;
    std::string GetIIParam1085Text() const;
    std::string GetIIValue2058Text() const;
    std::string GetIIValue2059Text() const;
    std::string GetIIValue2062Text() const;
    // 1 us, 2 ms, other ns.
    void SetIIGateUnit(int32_t code) { gateUnit_ = code; }
    std::string GetIIGateUnitText() const;

    // ---- settings and recording-parameter files (CSarnDocSettings.cpp) ----
    // Writers trim the text, map it to the camera's value and write only a
    // different one unless said otherwise.
    int SetEventFrame(int32_t on) override;
    int SetRecScene(const std::string& text) override;
    // "OPEN", "%dk", a custom "%dus" or "CUSTOM".
    int SetRecShutterSpeed(const std::string& text) override;
    int SetRecCustomShutter(const std::string& text);
    int SetRecWhiteBalance(const std::string& text) override;
    int SetRecKnee(const std::string& text) override;
    // "%ddb"; a text without "db" changes nothing.
    int SetRecGain(const std::string& text) override;
    int SetRecGamma(const std::string& text) override;
    int SetRecComment(const std::string& text) override;
    int SetRecEnhance(const std::string& text) override;
    // Without compare.
    int SetRecParam2021(int32_t value);
    int32_t GetRecParam2021() const;
    int SetEstText(const std::string& text) override;
    bool IsRecEstOn() { return GetRecEstText() == "ON"; }
    std::string GetRecScene() override;
    std::string GetRecGain() override;
    std::string GetPlayGain() override;
    std::string GetRecComment() override;
    std::string GetPlayComment() override;
    // The held recording's settings; refused without one.
    int SetWhiteBalance(const std::string& text) override;
    int SetKnee(const std::string& text) override;
    int SetGain(const std::string& text) override;
    int SetGamma(const std::string& text) override;
    int SetComment(const std::string& text) override;
    int SetEnhance(const std::string& text) override;
    // Image-intensifier settings: only with the gate open, without compare.
    int SetIIGateTimeValue(int32_t ns);
    int32_t GetPlayIIGateTimeValue() const;
    int SetRecIIValue2052Text(const std::string& text);
    int SetIIValue2053(int32_t value);
    int32_t GetPlayIIValue3053() const;
    int SetRecIIGateModeText(const std::string& text);
    int SetRecIIParam2055Text(const std::string& text);
    int SetIIValue2058(int32_t value);
    int SetIIValue2059(int32_t value);
    int SetIIFlag2060(bool on);
    int SetIIFlag2061(bool on);
    bool GetIIFlag2060() const;
    bool GetIIFlag2061() const;
    int SetIIValue2062(int32_t value);
    std::string GetIIText645() const { return {}; }
    int SetAeSetting(const std::string& text);
    // The file names this camera: name, CID, type and address.
    bool MatchesCameraTableEntry(const CRecParam& file) const;
    // Applies every setting of a file of this camera; a file of another
    // camera changes nothing and the user is told so. 1 either way.
    int LoadRecParams(const CRecParam& file);
    // False when the file could not be written.
    bool SaveRecParams(const std::string& path);

    // ---- option lists (CSarnDocOptionLists.cpp) ----
    // Each appends the choices of a setting and answers whether they are
    // offered; the kind codes reach them through GetOptionList.
    int GetShutterList(std::vector<std::string>& list) override;
    int GetRecFrameRateList(std::vector<std::string>& list) override;
    int GetRecFrameSizeList(std::vector<std::string>& list) override;
    int GetPlayFrameRateList(std::vector<std::string>& list);  // the held recording's rate
    int GetKind3List(std::vector<std::string>& list) override { return GetPlayFrameRateList(list); }
    int GetPlayFrameSizeList(std::vector<std::string>& list);  // and size
    int GetKind5List(std::vector<std::string>& list) override { return GetPlayFrameSizeList(list); }
    int GetKneeList(std::vector<std::string>& list) override;
    // The fixed choice lists: rows of "camera/docs/SarnDocFixedChoices.def".
    std::optional<int> TableChoices(CameraDocOp op, std::vector<std::string>& list) override;
    int GetRecMethodChoices(std::vector<std::string>& list) { return GetKind34List(list); }
    int GetEventFrameList(std::vector<std::string>& list) { return GetKind31List(list); }
    int GetLiveDivisorList(std::vector<std::string>& list) { return GetKind38List(list); }
    int GetSyncSourceList(std::vector<std::string>& list) { return GetKind81List(list); }
    int GetDownloadRangeModeList(std::vector<std::string>& list) { return GetKind82List(list); }
    int GetRecWhiteBalanceList(std::vector<std::string>& list);
    int GetWhiteBalanceList(std::vector<std::string>& list) override { return GetRecWhiteBalanceList(list); }
    int GetPlayWhiteBalanceList(std::vector<std::string>& list) override;
    int GetTriggerPositionList(std::vector<std::string>& list);
    int GetTriggerList(std::vector<std::string>& list) override { return GetTriggerPositionList(list); }
    // "OFF" and the rates; nothing for a camera without low light.
    int GetLowLightModeList(std::vector<std::string>& list);
    int GetLowLightList(std::vector<std::string>& list) override { return GetLowLightModeList(list); }
    int GetKind25List(std::vector<std::string>& list) override; // the rates
    int GetSegmentList(std::vector<std::string>& list); // segments
    int GetKind29List(std::vector<std::string>& list) override { return GetSegmentList(list); }
    int GetPartitionChoices(std::vector<std::string>& list); // partitions ("8.5GBx2")
    int GetKind30List(std::vector<std::string>& list) override { return GetPartitionChoices(list); }
    int GetFactorList(std::vector<std::string>& list) override; // their divisors ("x2")
    int GetSegmentCountList(std::vector<std::string>& list); // segment counts
    int GetNumberList(std::vector<std::string>& list) override { return GetSegmentCountList(list); }
    int GetBlockNumberList(std::vector<std::string>& list);
    int GetEstModeList(std::vector<std::string>& list);
    int AddSyncMenuItems(std::vector<std::string>& list) override;
    int GetOnOffList(std::vector<std::string>& list);
    int GetRecIIGateTimeList(std::vector<std::string>& list); // gate times
    int GetKind40List(std::vector<std::string>& list) override { return GetRecIIGateTimeList(list); }
    int GetRecIIValue2052List(std::vector<std::string>& list); // I.I. values
    int GetKind41List(std::vector<std::string>& list) override { return GetRecIIValue2052List(list); }
    int GetRecIIGateModeList(std::vector<std::string>& list); // gate modes
    int GetKind42List(std::vector<std::string>& list) override { return GetRecIIGateModeList(list); }
    int GetRotationList(std::vector<std::string>& list); // rotations
    int GetKind56List(std::vector<std::string>& list) override { return GetRotationList(list); }
    int GetFlipList(std::vector<std::string>& list); // flips
    int GetKind57List(std::vector<std::string>& list) override { return GetFlipList(list); }
    int GetBitDepthList(std::vector<std::string>& list); // bit depths
    int GetKind59List(std::vector<std::string>& list) override { return GetBitDepthList(list); }
    int GetCompatModeList(std::vector<std::string>& list); // compatibility modes
    int GetKind77List(std::vector<std::string>& list) override { return GetCompatModeList(list); }
    int GetAeModeList(std::vector<std::string>& list) override;
    int32_t GetIIValue2053() const;
    int32_t GetIIGateTimeValue() const;
    std::string GetSyncSourceText() override;
    std::string GetTriggerModeText() override;
    // The trigger mode's word in the interface language.
    std::string GetTimeBaseText();
    std::string GetRecBitDepthText() override;
    std::string GetPlayBitDepthText() override;
    std::string GetCamParamText446();
    // "%d" of 1047; empty offline.
    std::string GetVersionText();
    // The models that show an extra display text hold fewer partitions.
    bool HasExtraDisplayText();
    // Every file type a recording of this family saves to.
    int AddSaveFormats() override;
    // A size from its list, the rate first moved to the nearest one the
    // size allows unless the rate has priority.
    int SetRecFrameSizeStr(const std::string& text) override;
    bool FollowFrameRateToSize(const std::string& sizeText);
    // The recording size's code in the camera's table; false without a
    // usable table.
    bool RefreshFrameSizeCode();

    // ---- blocks and ranges (CSarnDocBlocks.cpp) ----
    bool IsPlayDataUnavailable() const override;
    BlockFrame GetStartFrame() const override;
    BlockFrame GetEndFrame() const override;
    bool GetPlayRangeFromCamera(BlockFrame& start, BlockFrame& end) const;
    int SetRangeStartOnCamera(const BlockFrame& position, bool redraw);
    int SetRangeEndOnCamera(const BlockFrame& position, bool redraw);
    // 1 only when the camera took every write.
    int SetRangeOnCamera(const BlockFrame& start, const BlockFrame& end, bool redraw);
    int64_t GetRecordedFrameTotal() const;
    // Takes over the camera's block ranges when their text changed.
    int RefreshBlockRanges();
    // Bytes of the selected range: its frames at 10 bits per pixel of the
    // recorded frame size, and the model's overhead.
    int64_t GetPlayRangeByteSize();
    // Bytes of one frame at 10 bits per pixel: of the recording frame size
    // and of the recorded one.
    int64_t GetRecFrameBytes();
    int64_t GetPlayFrameBytes();
    using CDevCtlDoc::GetSaveFrameCount;
    // The whole save (parameter 2015) or the selected range.
    int64_t GetSaveFrameCount(bool all);
    bool SelectSegment(int32_t segment) override;
    // Writes the value, then waits for the camera's confirmation (a state
    // notification) up to 60000 ms while messages go on being handled.
    int SetAndConfirm(int32_t id, int32_t value);

    // ---- the family operations every camera document provides ----
    int ApplyPlayRate(const std::string& rateText) override;
    bool IsBurstRecording() override;
    int RefreshShutterInfo() override;
    int UpdateShutterTableIndex() override;
    int RefreshCachedSettings() override;
    int SetCameraPlayRateText(const std::string& text) override;
    std::string GetCameraPlayRateText() override;
    int SwitchSegment(int32_t segment) override;
    int SendTextCommand(int32_t node, int32_t id, const std::string& text) override;
    int SetPlayPosition(const BlockFrame& position) override;
    // The current frame sent to the camera again, while it holds a
    // recording; 0 without one.
    int ReapplyPlayPosition();
    int Save2() override;
    int SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame) override;
    double GetFrameRateFactor() override;
    int32_t GetFrameRateDivisor() override;
    int32_t GetRecFrameRateValue() override;
    std::string GetPlayFrameRateStr() override;
    std::string GetPlayFrameSizeStr() override;
    std::string GetPlayParam3005Text() override;

    // ---- the hub path and the mask as the multi-camera bar asks every camera ----
    std::string GetCamParam1027Text() override { return GetHubPathText(); }
    std::string GetCamParam1043Text() override { return GetSyncStatusMaskText(); }
    int SetCamParam1043(const std::string& text) override { return SetSyncStatusMaskText(text); }

private:

    SarnV3ParamAccess access_{node_, nullptr};
    SarnDocBarSettings barSettings_;
    int32_t camState_ = 1;
    bool liveSizeCheckArmed_ = false;
    LiveResolutionCommand liveResolutionCommand_;
    CLiveSettingParam savedLiveSetting_;
    bool confirmPending_ = false;
    std::string keptBlockRangeText_;
    // The block control's way to the camera under the access guard.
    class BlockLink : public SarnV3BlockPort {
    public:
        explicit BlockLink(CSarnDoc& doc) : doc_(doc) {}
        bool Lock() override { return doc_.LockAccess(); }
        void Unlock() override { doc_.UnlockAccess(); }
        int SetLong(int32_t id, int32_t value) override { return doc_.SetParamLong(id, value); }
        int SetRange(int32_t id, int32_t low, int32_t high) override { return doc_.SetParamRange(id, low, high); }
        std::string ReadText(int32_t id) const override { return doc_.GetParamText(id); }

    private:
        CSarnDoc& doc_;
    };
    BlockLink blockLink_{*this};
    SarnV3BlockControl blkCtl_{blockLink_};
    std::string keptBlockListText_;
    int32_t gateUnit_ = 0;
    SarnV3CameraFacts facts_;

    // ---- recording save (CSarnDocSave.cpp) and the live view's zoom ----
public:
    // A download scene's range to every block (3044, then 3037; an invalid
    // block gets (-1, 0)), the free-space check in one-shot control, live
    // output off and the output path, then the save start in the busy
    // dialog: the dialog's answer. 0 offline, when no block took part, on
    // the first failure, and when every block came out whole (nothing is
    // started then; live output stays off).
    int Save2(const SaveScene& scene, bool showMessage);
    // The V3 family's name for the base's save-file name builder.
    void BuildSaveName(const std::string& prefix, const std::string& folder, const std::string& base,
                       std::string& name, std::string& path)
    {
        MakeSaveFileName(prefix, folder, base, name, path);
    }
    // ---- the continuous save of all cameras ----
    int SaveDownloadScene(const SaveScene& scene) override { return Save2(scene, true); }
    // The range step in the busy dialog ("%s Download failed" when it
    // fails), the space check, the output path and the save start: the
    // save dialog's answer, or 0. The shown position comes back either way.
    int SaveFrameRange(const std::string& path, const BlockFrame& start, const BlockFrame& end);
    // The busy dialog's range mode: live output off, then the range
    // (SetSaveRangeDirect with OPTION/TVRS_DOWNLOAD_RANGE, else
    // SetRangeAndCheck); live output on again when the range failed.
    int SaveRange(const BlockFrame& start, const BlockFrame& end) override;
    // Both ends in one step; 1 only when the camera took every write.
    int SetSaveRangeDirect(const BlockFrame& start, const BlockFrame& end);
    // The range a download set-up chose goes to every block as the direct
    // range does, the shown position untouched.
    void SetV3SaveRange(const BlockFrame& start, const BlockFrame& end) override { SetRangeOnCamera(start, end, false); }
    // Each end apart, then read back: 1 only when the camera's range is the
    // one asked for.
    int SetSaveRangeChecked(const BlockFrame& start, const BlockFrame& end);
    // A save converted while the frames are transferred: the display record
    // goes to the control property by property, then the transfer starts
    // (method 179 with the save folder and name; no connection test, the bar
    // asks only connected cameras).
    int ApplyDisplayRecord(const CFcParams& record) override;
    int FCSaveStart() override;
    // The play range's ends go to the camera.
    win::BOOL SetStartFrame(const BlockFrame& position) override { return SetRangeStartOnCamera(position, true); }
    win::BOOL SetEndFrame(const BlockFrame& position) override { return SetRangeEndOnCamera(position, true); }

    // The live view's zoom relative to the full-resolution image, as the
    // view last set or read it (LiveZoom.h has the rules); 1/1 at first.
    void SetZoomRatio(uint16_t num, uint16_t den)
    {
        zoomNum_ = num;
        zoomDen_ = den;
    }
    void GetZoomRatio(int32_t& num, int32_t& den) const
    {
        num = zoomNum_;
        den = zoomDen_;
    }

private:
    uint16_t zoomNum_ = 1;
    uint16_t zoomDen_ = 1;

    // ---- the live image (CSarnDocLiveImage.cpp) ----
public:
    // One incoming frame becomes the live bitmap (the document's bitmap),
    // mirrored by the reverse-image flags, with the event-mark dot when the
    // application shows event marks (eventMarkOption) and the position
    // holds one; nothing for an empty frame or a display rotation other
    // than 0, 90, 180 and 270. The live divisor follows the frame's size.
    // Sensors with a dark ring at the edge of their reduced images get the
    // ring's rows hidden (the settings' counts per divisor); the camera's
    // composite picture, when it has one, is laid over the image.
    void DrawLiveImage(const Bitmap& frame, bool eventMarkOption);
    // The rows the drawing hides at each live divisor: the settings' counts
    // for a sensor with the dark ring, none for another.
    void DrawRingPixel(SarnLiveDraw& draw);
    int32_t GetLiveDivisor() const { return liveDivisor_; }
    // Whether the sensor has the dark ring is read from the camera's type
    // (1015) at the first live image of a connection; a new connection or a
    // detach makes the next image read it again.
    void ForgetCameraType() { darkRing_.Forget(); }
    // A placeholder of the live setting's size becomes the document's bitmap
    // until the first live image arrives.
    std::shared_ptr<const Bitmap> CreateLiveBitmap();
    // After a recording frame-rate change: the check ends once the live
    // bitmap has the live setting's size, or when the setting names no
    // divisor; another size sends the setting again.
    void CheckLiveBitmapSize();
    // The live bitmap is reduced by the live divisor: the file gets it
    // enlarged back, each pixel repeated, so it has the camera's size.
    bool SaveBitmapAsBmp(const std::string& path, const Bitmap& bitmap) override;

private:
    int32_t liveDivisor_ = 1;
    SarnV3DarkRing darkRing_;
    SarnV3MarkDot markDot_;

    // ---- the live setting sent to the camera, and the reticle (CSarnDocLiveSetting.cpp) ----
public:
    // The camera's live setting (1065) for a state code (-1: the current
    // state) with its full size replaced by the frame size that state
    // shows: the held recording's (3006) in READY, PLAY, SAVE and LOOP
    // with a recording, else the next recording's (2004). The text as read
    // in WAIT, FATAL and BUSY and while no frame size is known (0); empty
    // when none can be read.
    std::string GetLiveSettingText(int32_t state);
    // 1 when the camera holds the text afterwards.
    int WriteLiveSetting(const std::string& text);
    // The view draws the reticle at the image centre while it is on.
    bool IsReticleOn() const { return reticleOn_; }
    void SetReticleOn(bool on) { reticleOn_ = on; }
    // What the frame's status and parameter handling read and set: a write
    // waiting for the camera's confirmation, the document's mode value and
    // the AE setting taken again from the camera.
    bool IsConfirmPending() const { return confirmPending_; }
    void SetDocModeValue(int32_t mode) { facts_.docMode = mode; }
    void RefreshAeSetting() { facts_.aeSetting.Parse(GetRecAESettingText()); }

private:
    bool reticleOn_ = false;
    // The live frames in exposure colours.
    FramePool exposurePool_{2};

    // ---- positions in the recording (CSarnDocPositions.cpp, SarnV3Positions.h) ----
public:
    // Read from the camera (the block is 0 in a burst recording).
    BlockFrame GetCurFrame() const override;
    BlockFrame GetFirstFrame() const override;
    BlockFrame GetLastFrame() const override;
    // The current frame in the block of the image the camera displays.
    BlockFrame GetShownFrame() const { return positions_.Shown(); }
    // Remembers the position asked for, then moves the camera there.
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    int MoveToPosition(const BlockFrame& position) { return positions_.MoveTo(position); }
    // The move of a position the document holds itself, which the move
    // rewrites: it takes its own copy first.
    int MoveToPositionCopy(BlockFrame position) { return MoveToPosition(position); }
    // Remembers the position as SetCurFrame does, then the play position.
    int SetCurFramePosition(const BlockFrame& position);
    bool IsSamePositionAsked() const { return samePositionAsked_; }
    // A recorded position shown through the live output, in READY: live
    // output off, the position with its live images awaited (the
    // application's live event count for the cameras that need more than
    // one), live output off again.
    int ShowFrameAt(const BlockFrame& position) { return liveOutput_.ShowFrame(position); }
    // The live output on at a recorded position, waiting for count live
    // images; 1 at once when live output is on or the position is held.
    int SetLivePosition(const BlockFrame& position, int32_t count) { return liveOutput_.ShowPosition(position, count); }

private:
    // The positions' way to the camera and to the document's shown position.
    class PositionLink : public SarnV3PositionPort {
    public:
        explicit PositionLink(CSarnDoc& doc) : doc_(doc) {}
        bool IsConnected() const override { return doc_.IsConnected(); }
        const SBILIST& BlockList() const override { return doc_.blockList; }
        int32_t ReadLong(int32_t id) const override { return doc_.GetParamLong(id); }
        int SetLong(int32_t id, int32_t value) override { return doc_.SetParamLong(id, value); }
        int WriteLong(int32_t id, int32_t value) override;
        int WriteDirect(int32_t id, int32_t value) override;
        void TakeShownPosition(const BlockFrame& position) override { doc_.CBNLightDoc::SetCurFrame(position); }
        void RefreshPositionDisplay() override;

    private:
        CSarnDoc& doc_;
    };
    PositionLink positionLink_{*this};
    SarnV3Positions positions_{positionLink_};
    BlockFrame requestedPosition_;
    bool samePositionAsked_ = false;

    // The live output's way to the camera, the control's wait entries and
    // the application (CSarnDocLiveWait.cpp).
    class LiveLink : public SarnV3LivePort {
    public:
        explicit LiveLink(CSarnDoc& doc) : doc_(doc) {}
        bool IsConnected() const override { return doc_.IsConnected(); }
        bool LiveSwitchOn() const override;
        bool SelectionHeld() const override;
        bool LiveOn() const override;
        bool OutputOn() const override { return doc_.IsLiveOn(); }
        int SetLive(bool on) override { return doc_.SetLiveOn(on); }
        int WriteOutput(bool on) override;
        void ResetLiveTime() override { doc_.ResetLiveTimeMeasurement(); }
        bool CanWait() const override { return doc_.access_.Control() != nullptr; }
        void ArmWait() override;
        void RestartWait() override;
        int WaitLiveImages(int32_t count) override;
        void EndWait() override;
        bool IsPlaying() const override { return doc_.IsPlaying(); }
        bool ShowsRecording() const override { return doc_.IsReady() && !doc_.IsPlayDataUnavailable(); }
        int SetPlayPosition(const BlockFrame& position) override { return doc_.SetPlayPosition(position); }
        int32_t ImagesAfterMove() const override;
        void ReportLiveStopFailed() override;
        void RefreshFrame() override;

    private:
        CSarnDoc& doc_;
    };
    LiveLink liveLink_{*this};
    SarnV3LiveOutput liveOutput_{liveLink_};
};
