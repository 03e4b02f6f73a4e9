#pragma once

// The camera document of the PZ series ("pz1", "pz3" to "pz7", "pz7s"): the
// BZ8 document with 64 memory segments, a model identified from the device
// type and the camera's highest frame rate, the model values of 1092 and
// many further parameters exchanged as texts. Getters answer "---" (or the
// stated number) while the camera is not connected, setters 0; setters
// write only a text that differs from the camera's.
//
// The implementation is split by concern: CPZ1Doc.cpp (construction, model
// identification, segments), CPZ1DocTexts.cpp (texts, split texts, queries
// and parameter commands), CPZ1DocParams.cpp (setters and number getters),
// CPZ1DocDerived.cpp (recording device, image trigger, signal output, PASS,
// texts that depend on model, firmware or recording mode).

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/Pz1ParamAccess.h"
#include "camera/docs/Pz1SegmentStatus.h"
#include "camera/docs/PzSensorSize.h"
#include "camparam/CustomImageParams.h"
#include "camparam/ModeValueParams.h"
#include "camparam/NumericSettingParams.h"
#include "camparam/ValueListParams.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CPZ1Doc : public CBZ8Doc {
public:
    static constexpr const char* kClassName = "CPZ1Doc";
    static constexpr int32_t kSegmentLimit = 64;
    static constexpr uint32_t kInitialMaxFrameRate = 1300000;

    // The four texts of parameters 1048 and 1622: "A B/C D".
    struct SlashRecord {
        std::string a;
        std::string b;
        std::string c;
        std::string d;
    };

    CPZ1Doc();
    ~CPZ1Doc() override;

    int GetDocType() const override { return 13; }
    bool OnNewDocument() override;

    // ---- model identification (CPZ1Doc.cpp) ----
    // The highest rate of the frame-rate table (4003): the second word of
    // every comma-separated piece from the third on; an empty table keeps
    // the value.
    void RefreshMaxFrameRate();
    uint32_t GetMaxFrameRate() const { return maxFrameRate_; }
    // Keys 0 to 7 of 1092 ("key:hex-..."), -1 for a key the text lacks; a
    // key once stored keeps its value.
    void RefreshModelTable();
    // The lowest SDK versions of the joined range parameters.
    void FillParamMinVersions();
    // Whether the camera answers a text for 1092 (one read); false offline.
    bool RefreshFirstModelCode();
    int32_t GetModelNumber();
    bool IsFirmwareAbove108();
    // The full sensor in a readout mode (PzSensorSize.h).
    int32_t GetSensorWidth(int32_t mode = 0) { return PzSensorWidth(mode, GetModelNumber()); }
    int32_t GetSensorHeight(int32_t mode = 0) { return PzSensorHeight(mode, GetModelNumber()); }
    // The device type as the camera spells it (1017, blanks kept); offline
    // the camera-table entry's.
    std::string GetDevTypeText();
    // The type names a PZ7 camera.
    bool IsPz7TypeCamera();

    // ---- segments (CPZ1Doc.cpp) ----
    // The camera's count, at most the 64 records the document keeps.
    int GetSegmentCount() const override;
    // The segment the bar stored for the next download, not the camera's own.
    int32_t GetStoredSegment() override { return storedSegment_; }
    // The status record of segment 1..64; std::out_of_range otherwise.
    uint8_t& GetSegStatus(int32_t segment);

    // ---- what the multi-camera bar keeps here ----
    void SetSavedRecDeviceSwitch(const std::string& word) { savedRecDeviceSwitch_ = word; }
    const std::string& GetSavedRecDeviceSwitch() const { return savedRecDeviceSwitch_; }
    bool IsParam1673Present() const { return param1673Present_ != 0; }

    // ---- parameter-file record ----
    void GetParamFileRecord(CSarnParam& record) override;
    // Asks 2403 afresh; "---" offline.
    std::string QueryRecParam2403Text();
    // 1 when the camera answers a recording priority mode (2403), else 0.
    int ReadCachedValue() override;

    // ---- plain texts and compare-before-set setters: rows of Pz1ParamTexts.def ----
#define PZ1_TEXT(getter, specifier, rule, parameter, offline) std::string getter() specifier;
#define PZ1_SET(setter, specifier, parameter) \
    int setter(const std::string& text) specifier { return FamilySetIfChanged(parameter, text); }
#include "camera/docs/Pz1ParamTexts.def"
#undef PZ1_SET
#undef PZ1_TEXT
    // ---- further texts (CPZ1DocTexts.cpp) ----
    std::string GetPlayParam3095Text();
    // "LEVEL" reads "OFF(level)", "EDGE" "ON(edge)".
    std::string GetRecParam2114Text() override;
    // "ON" while bit 7 of 1122 is set, else "OFF"; "---" offline.
    std::string GetCamParam1122FlagText();
    // The setting kind 149 reads and writes that flag.
    std::string GetPzOnOffText() override { return GetCamParam1122FlagText(); }
    int SetCamParam1122B(const std::string& word) override { return SetCamParam1122Flag(word); }

    // ---- split texts (CPZ1DocTexts.cpp) ----
    // Blank-separated words, a missing one empty (a missing number 0);
    // offline every part "---" (numbers as said).
    void GetCamParam1114Pair(std::string& first, std::string& second);
    // "A B/C D"; answers 1, offline all four "---" and 0.
    int GetCamParam1622Record(SlashRecord& record);
    // Comma-separated parts.
    void GetCamParam1625Triple(std::string& first, std::string& second, std::string& third);
    // Offline "---" and 0.
    void GetRecParam2097WordAndNumber(std::string& word, int32_t& number);
    void GetPlayParam3097WordAndNumber(std::string& word, int32_t& number);
    // The word and number of 1119 (A) and 1120 (B); answers 1, offline
    // "---", -1 and 0.
    int GetIndexedSettingTextA(std::string& word, int32_t& number);
    int GetIndexedSettingTextB(std::string& word, int32_t& number);
    // True when the camera's text is not empty.
    bool GetLiveResolution(std::string& mode, int32_t& first, int32_t& second);
    // Answers 1; offline -1, -1 and 0.
    int GetCamParam1126Numbers(int32_t& first, int32_t& second);
    bool GetCamParam1655Numbers(int32_t& first, int32_t& second);
    // Exactly the count of words, else false and the outputs untouched.
    bool GetRecParam2110Numbers(int32_t& first, int32_t& second);
    bool GetPlayParam3110Numbers(int32_t& first, int32_t& second);
    // Offline 0, 0, 0 and false.
    bool GetPlayParam3100Values(int32_t& first, int32_t& second, int32_t& third);
    // The first of exactly two comma-separated parts.
    bool GetCamParam1673First(std::string& first);
    bool GetCamParam1674First(std::string& first);
    // Asks 1048 afresh; exactly three words, else false and untouched.
    bool GetParam1048Record(SlashRecord& record);
    // Writes "B/C D" when B, C and D are all given; A is read-only.
    int SetParam1048Record(const SlashRecord& record);

    // ---- setters of texts (CPZ1DocTexts.cpp) ----
    int SetCamParam2403(const std::string& text);
    // "%s %s", an empty text standing as one blank.
    int SetCamParam1626(const std::string& first, const std::string& second);
    int SetLiveRatio(const std::string& word);

    // ---- parameter commands and queries (CPZ1DocTexts.cpp) ----
    int ClearParam1603();
    // The reference-luminance setup: 1603 written with an empty text.
    int RunRefLumiSet() override { return ClearParam1603(); }
    int ClearParam1653();
    int ClearParam1659();
    // 1655 asked with an empty text; the answer of the request.
    int SendParam1655Command();
    // 1657 asked afresh, its text handed to the receiver, whose answer is
    // the answer; 0 offline or without a receiver.
    int RunParam1657Query(const std::function<int(const std::string&)>& receiver);
    std::string QueryParam1675(int32_t a, int32_t b);
    std::string QueryParam1676(int32_t number, const std::string& text, int32_t rate, int32_t width, int32_t height,
                               int32_t depth);
    std::string QueryParam1681(int32_t number, const std::string& text, int32_t width, int32_t height, int32_t depth);
    // The other arguments from the recording settings; empty and nothing
    // sent for a frame-size text without 'x'.
    std::string QueryParam1676ForRecSettings(int32_t number, const std::string& text);
    std::string QueryParam1681ForRecSettings(int32_t number, const std::string& text);
    std::string GetPlayLutTableData(const std::string& request);
    std::string GetRecLutTableData(const std::string& request);

    // ---- setters, compare before set (CPZ1DocParams.cpp) ----
    int SetCamParam1109(const std::string& text) override;
    // Compared with the getters of 2117, 2116 and 3116.
    int SetDresCustomText(const std::string& text);
    int SetCamParam2116(const std::string& text);
    int SetCamParam3116(const std::string& text);
    // The setting kind 150 writes 2116 this way.
    int SetRecParam2116(const std::string& text) override { return SetCamParam2116(text); }
    // The text goes through the on/off value conversion first.
    int SetCamParam2114(const std::string& text);
    int SetCamParam1114(const std::string& first, const std::string& second);
    int SetCamParam1625(const std::string& first, const std::string& second, const std::string& third);
    int SetCamParam1119(const std::string& word, int32_t number);
    int SetCamParam1120(const std::string& word, int32_t number);
    int SetLiveResolution(const std::string& mode, int32_t first, int32_t second);
    // "%d" of the low 8 bits.
    int SetCamParam1122Value(int32_t value);
    // Bit 7 on for "ON", bits 0-6 kept; 1 when the flag word is unchanged.
    int SetCamParam1122Flag(const std::string& word);
    int SetCamParam1124(int32_t value);
    // The time unit for the application's time display: 7 (100 ns steps)
    // when it shows 100 ns, else 6.
    int ApplyDisp100ns(bool time100ns) { return SetTimeUnitParam(time100ns ? 7 : 6); }
    int SetCamParam1126(int32_t first, int32_t second);
    int SetCamParam1128(int32_t value);
    // "%s %ld" and "%ld %ld %ld".
    int SetCamParam2097(const std::string& word, int32_t number);
    int SetCamParam3100(int32_t first, int32_t second, int32_t third);
    // "%ld,%s"; 0 when unchanged.
    int SetCamParam1138(int32_t segment, const std::string& text);
    // The interface's text forms of the setters above stay reachable.
    using CBZ8Doc::SetCamParam1114;
    using CBZ8Doc::SetCamParam1119;
    using CBZ8Doc::SetCamParam1120;
    using CBZ8Doc::SetCamParam1124;
    using CBZ8Doc::SetCamParam1126;
    using CBZ8Doc::SetCamParam1128;
    using CBZ8Doc::SetCamParam1138;
    using CBZ8Doc::SetCamParam1625;
    using CBZ8Doc::SetCamParam1626;

    // ---- plain setters, always written ----
    int SetCamParam1655(const std::string& text) override;
    int SetCamParam1665(const std::string& text) override;
    int SetCamParam1136(const std::string& text) override;
    int SetCamParam1673(const std::string& text);
    int SetCamParam1674(const std::string& text);
    int SetCamParam1673Ext(const std::string& text);
    int SetCamParam1674Ext(const std::string& text);
    // A differing live resolution (1554) goes through the frame's state
    // machine, which writes it once the camera may take it.
    int SetCamParam1554Text(const std::string& text) override;
    // The same write as the PZ setting code names it.
    int SetCamParam1554(const std::string& text) { return SetCamParam1554Text(text); }
    // The erase of a segment: its mode and number, "%s %ld".
    int SetCamParam1663(const std::string& text) override;
    int SetCamParam1656(int32_t first, int32_t second);
    using CBZ8Doc::SetCamParam1656;

    // ---- number setters against their getters ----
    int SetCamParam2108(int32_t value);
    int SetCamParam2110(int32_t first, int32_t second);
    int SetCamParam2112(int32_t value);
    // Written only while the camera reports a value above 0; else 1.
    int SetCamParam1134(int32_t value);
    int SetCamParam1135(int32_t value);
    using CBZ8Doc::SetCamParam1134;
    using CBZ8Doc::SetCamParam1135;

    // ---- number getters (the leading number; offline 0 unless said) ----
    int32_t GetCamParam1615();
    int32_t GetCamParam1122() override;
    // Offline -1.
    int32_t GetCamParam1124() override;
    int32_t GetCamParam1128() override;
    // The number into the argument, answering 1; offline 0, the argument
    // untouched.
    int GetCamParam2108(int32_t& value);
    int GetCamParam3108(int32_t& value);
    int GetCamParam2112(int32_t& value);
    int GetCamParam3112(int32_t& value);
    // The low 16 bits.
    int32_t GetCamParam2109();
    int32_t GetCamParam3109();
    int32_t GetCamParam2111();
    int32_t GetCamParam3111();
    int32_t GetCamParam2113();
    int32_t GetCamParam3113();
    int32_t GetCamParam1134() override;
    int32_t GetCamParam1135() override;

    // ---- recording device (CPZ1DocDerived.cpp) ----
    // "RAM", "SB-Kor" or "SB-Kor(High)" from the switches 1133 and 1679.
    std::string GetRecDeviceText();
    int SetRecDeviceText(const std::string& word);
    int SetRecDeviceSpeedText(const std::string& word);

    // ---- image trigger (2063 / 3063: switch word, mode word) ----
    std::string GetImageTriggerSwitchText();
    std::string GetImageTriggerModeText();
    // "OFF" switches off keeping the mode word; any other word switches on
    // ("HW") as the mode word. Written also when unchanged.
    int SetImageTriggerModeText(const std::string& word);
    std::string GetPlayImageTriggerModeText();
    // Switched off (mode word kept) only while it is on.
    void TurnOffImageTrigger() { TurnImageTriggerOff(); }
    // The PZ form of the setting (it knows the CUSTOM level) is remembered.
    const ImageTriggerParam& RememberImageTrigger(const std::string& text) override;

    // ---- signal output pair (2120 / 3120), PZ7 cameras only ----
    std::string GetCamParam757Default();
    // 2120 asked afresh, then its text.
    std::string QueryParam2120Text();
    std::string GetPlayParam3120Text();
    // Exactly two words of the text above, else false and both untouched.
    bool GetParam2120Pair(std::string& first, std::string& second);
    bool QueryParam2120Pair(std::string& first, std::string& second);
    bool GetParam3120Pair(std::string& first, std::string& second);
    // 0 (not 1) when the camera holds the text already.
    int SetParam2120Pair(const std::string& first, const std::string& second);
    int SetParam2120First(const std::string& first);
    int SetParam2120Second(const std::string& second);
    // The pair is read and its first word is "ON".
    bool IsParam2120FirstOn();

    // ---- "PASS" (1090, or 1673 / 1674 on cameras that answer 1673) ----
    // The pass command: "PASS" to 1673 in VIEW, to 1674 otherwise.
    int SetPassMode();
    int TriggerCamParam1090() override { return SetPassMode(); }
    // 1673's first word in VIEW, 1674's in READY, else 1090's text.
    std::string GetBusyText() override;

    // ---- texts by model, firmware and recording mode ----
    // "DVI" for a "pz" type other than exactly "pz1 ".
    std::string GetVideoSystem() override;
    // "CLK" up to firmware 1.08.
    std::string GetRecSyncText() override;
    std::string GetPlaySyncText() override;
    // "ON" only when the recorded frame size passes the model's check.
    std::string GetPlayParam3060Limited();
    // In dual recording twice the leading number ("*" kept); "CUSTOM" and
    // other modes unchanged.
    std::string DoubleRateText(const std::string& text);

    // ==== segment status, live image, units, dual recording, lists, LUT ====
    // ---- segment status bytes of 1138 (CPZ1DocSegments.cpp) ----
    // The status byte: see Pz1SegmentStatus.h.
    static constexpr uint8_t kLockedBit = kPz1SegmentLockedBit;
    static constexpr uint8_t kDownloadReservedBit = kPz1DownloadReservedBit;
    // 1138 read as "count,hex hex ..."; false offline or without exactly
    // two comma-separated parts.
    bool GetSegmentStatusList(int32_t& count, std::string& list);
    // The capability flag is set when the camera answers a status list.
    int QueryCapability(int32_t& value, std::string& text) override;
    // With the capability flag: a list holding exactly count words is stored
    // into the records of segments 1 to count (at most 64); any other list
    // changes no record. The segments a caller names as changed do not
    // change what is read.
    int RefreshSegmentStatus(const std::map<int32_t, int32_t>& changed) override;
    void OnParam1138Change() { RefreshSegmentStatus({}); }
    // Sets (true) or clears the mask in the chosen segments (1-based); 0 and
    // nothing written when the list is unreadable, shorter than the map or
    // a segment lies outside it.
    int SetSegmentStatusBits(uint8_t mask, const std::map<int32_t, bool>& segments);
    // Every segment of the list; the answer of the 1138 write.
    int SetAllSegmentStatusBits(uint8_t mask);
    int ClearAllSegmentStatusBits(uint8_t mask);
    int LockAllSegments() override { return SetAllSegmentStatusBits(kLockedBit); }
    int UnlockAllSegments() override { return ClearAllSegmentStatusBits(kLockedBit); }
    // A segment of 1..count is locked.
    bool HasLockedSegment();
    bool IsAnySegmentProtected() override { return HasLockedSegment(); }
    // With the capability flag the bar's status for GetSegmentStatusKey;
    // else the base's.
    int32_t GetSegmentStatusCode(int32_t segment);
    int32_t GetSegmentStateText(int32_t segment) override { return GetSegmentStatusCode(segment); }
    // The camera's recording segment (2500).
    int32_t GetLiveSegment() { return GetParamLong(2500); }
    // The first segment that is downloading; else the SDK-v5 document's.
    int32_t GetCurrentSegment() override;

    // ---- switching the memory segment (CPZ1DocSegmentSwitch.cpp) ----
    // Recording (2500) and play (3500) go to segment n; the answer is the
    // second write's. Past the segment count nothing is written. Once both
    // are taken the segment cache and the status of the old and the new
    // segment follow; in any case the dual save range follows the segment.
    bool SelectSegment(int32_t segment) override;
    // Per block of the current segment's list: whether the interval check
    // of the segment leaves its flag other than 1 (1: the longer interval
    // follows the even frame). The bar's refresh reads them again.
    void UpdateBlockFlags();
    using CBZ8Doc::UpdateBlockFlags;
    const std::vector<bool>& BlockFlags() const { return blockFlags_; }
    void RefreshBlockFlags() override { UpdateBlockFlags(); }

    // ---- live resolution, live ratio, live image size (CPZ1DocLive.cpp) ----
    // The live ratio word with "x1" as "1/1", kept for the live title.
    std::string UpdateLiveRatioText() override;
    const std::string& GetKeptLiveRatio() const { return liveRatioText_; }
    // Whether the live resolution's mode word is "FULL".
    void UpdateFullResolutionFlag();
    bool IsFullResolutionOn() const { return fullResolution_; }
    // On: keeps the mode word and ratio, then writes "FULL" (numbers kept)
    // and "x1". Off: writes the kept words back with 2560 x 1920, and only
    // once both were kept. The answer of the last write.
    int SwitchFullResolution(bool on);
    // The SDK-v5 family's full-resolution live when the application asks
    // for that kind ([SARN] FULL_LIVE_TYPE), else the switch above.
    int ForceFullResolution(bool on) override;
    const std::string& GetSavedLiveRatio() const { return savedLiveRatio_; }
    // The live bitmap scaled back by the live record's ratio factors
    // (fields 8 and 9, 1/65536) is the whole sensor.
    bool CheckLiveRatio();
    // FULL: the sensor of the recording window's mode divided by the ratio;
    // VIDEO: the numbers of 1617; VALUE: the live resolution's numbers;
    // else 0 x 0.
    void GetLiveImageSize(int32_t& width, int32_t& height);
    // The window-move documents answer the mode of their readout window.
    virtual int32_t GetRecWindowMode() { return 0; }

    // ---- frame-size units and dual recording (CPZ1DocUnits.cpp) ----
    // Width unit 128 binned, else 64; the height unit by model; raised to
    // the bit-depth units while trigger reset is on.
    void GetFrameSizeUnits(int32_t& width, int32_t& height, bool binned);
    void GetFrameSizeUnits(int32_t& width, int32_t& height) override { GetFrameSizeUnits(width, height, false); }
    bool IsDualRecMode() override { return GetRecMethod() == "DUAL"; }
    bool IsDualPlayMode() override { return GetPlayRecMethod() == "DUAL"; }
    // The recorded rate, halved in dual recording; the full form not.
    std::string GetPlayFrameRateStr() override;
    std::string GetPlayFrameRateStrFull();
    std::string GetDualPlayFrameRateText() override { return GetPlayFrameRateStrFull(); }
    int32_t HalveRate(int32_t rate) { return IsDualRecMode() ? rate / 2 : rate; }
    int32_t DoubleRate(int32_t rate) { return IsDualRecMode() ? rate * 2 : rate; }
    int32_t ToDualFrameRate(int32_t rate) override { return HalveRate(rate); }
    int32_t FromDualFrameRate(int32_t rate) override { return DoubleRate(rate); }
    // In dual recording with several segments the save range (2118) holds
    // the pair of the live segment: (d, d + 1) for odd d, (d - 1, d) for
    // even d. Answers 1.
    int SyncDualSegments();

    // ---- recording modes, multi counts, save preparation (CPZ1DocRecModes.cpp) ----
    // The multi-recording words as the program spells them, both ways.
    std::string GetRecMethod() override;
    std::string GetPlayRecMethod() override;
    int SetRecMethodText(const std::string& text) override;
    // MULTI2: the camera's count (2111, 3111); MULTI1 and MULTI3: "1".
    std::string GetRecMultiCountText();
    std::string GetPlayMultiCountText();
    std::string GetRecBlockCount() override { return GetRecMultiCountText(); }
    std::string GetPlayNumBlocksText() override { return GetPlayMultiCountText(); }
    // Above model level 7 and not READY only the live switch goes off.
    int StopLiveForSave() override;
    // The range step of a save behind the busy text: above model level 7
    // and not READY in the dialog's PZ mode, which stops a live view after
    // the range is set; otherwise as every SDK-v5 camera. True for 1.
    bool RunSaveRangeBusyPz(const std::string& text, const BlockFrame& start, const BlockFrame& end);
    bool RunSaveRangeBusy(const std::string& text, const BlockFrame& start, const BlockFrame& end) override
    {
        return RunSaveRangeBusyPz(text, start, end);
    }
    // Compare before set; a write then waits for the camera's event 9,
    // unless the bar sets every camera at once.
    int SetCamParam2101(const std::string& text);
    int SetRecParam2101(const std::string& text) override { return SetCamParam2101(text); }
    // After the common settings, the sensor gain (2101) of every record of
    // this camera's CID, device type and nickname.
    int ApplyParamFileRecord(const std::string& path) override;

    // ---- popup menu, live title and the end command (CPZ1DocMenu.cpp) ----
    // Positions of the "PZCameraALL" popup to disable, by connection, the
    // main frame's lock, the state, the segments and the storage unit.
    void GetDisabledMenuPositions(std::vector<int32_t>& positions) override;
    // The kept ratio ("x1" shown "1/1") while full resolution is on, else
    // the camera's ratio word.
    std::string GetLiveRatioDisplayText();
    // Cameras above model level 7 end with command 12 (completion 5007),
    // the others with command 7; answers 0.
    int RunCommand7Or12();
    int CameraCommand7() override { return RunCommand7Or12(); }
    // The node's live notifications on (command 9) or off (command 10).
    void SetLiveTickEnable(bool on);
    // The "PZCameraALL" popup: the SDK-v5 popup's changes, then the PZ
    // items: "&SB-Kor Save..." (40065) dropped in the KT-GUI compatibility
    // mode; connected, the recording device's submenu checks the device by
    // position (0 RAM, 1 SB-Kor, 2 its high-speed variant) and greys the
    // high-speed item while 1679 holds no text.
    int GetContextSubMenuIndex() const override { return kMenuCameraPz; }
    void AdjustContextMenu(PopupMenu& menu) override;
    // The AE popup's position in the PZ popup.
    int32_t GetAeSubmenuPos() override { return 16; }
    // The recording-device submenu's position in the popup.
    virtual int32_t GetRecDeviceMenuPos() { return kRecDeviceMenuPos; }
    static constexpr int32_t kRecDeviceMenuPos = 4;

    // ---- frame-size check, timing values and what the rounding asks (CPZ1DocTiming.cpp) ----
    // The width down to 128 (binned) or 64 and the height to 16 or 8, then
    // the timing model's fit of the size to the rate (the window mode as
    // its narrow readout): 1 when the size reaches the rate as it is, else
    // 0 with the largest size of the same aspect that does.
    int CheckFrameSize(int32_t rate, int32_t mode, int32_t& width, int32_t& height, bool binned);
    // The shortest exposure of the recording settings to 100 ns, in
    // microseconds; 0 while the application's timing option is off.
    double GetZoomFactor();
    // The longest exposure (ns, to 100 ns), the smaller of both pair modes
    // while pair images are in force; INT32_MAX while the option is off.
    int32_t GetRecTimingLimit();
    int32_t GetCustomWidthStep(bool wide) override { return wide ? 128 : 64; }
    int32_t GetCustomHeightStep(bool wide) override { return wide ? 16 : 8; }
    void GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool wide) override;
    void GetMinFrameSize(int32_t& width, int32_t& height, bool wide) override;
    // The pixel count a frame must be a multiple of (the camera's 1653
    // decides); 0 for other depths.
    int32_t FrameAreaUnitOf(int32_t bitDepth) override;
    int32_t GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow, int32_t dataRate,
                                  int32_t bitDepth) override;
    // The model table's value; -1 for a key not stored.
    int32_t GetCapabilityValue(int32_t key) override;
    std::string GetCalcDevTypeText() override { return GetDevTypeText(); }
    std::string GetSBKorModeText() override { return GetCamParam1653Text(); }
    std::string GetSBKorDataRateText() override { return GetCamParam1666Text(); }

    // ---- option lists (CPZ1DocLists.cpp) ----
    int GetRecMethodChoices(std::vector<std::string>& list);
    int GetKind34List(std::vector<std::string>& list) override { return GetRecMethodChoices(list); }
    int GetParam2053Choices(std::vector<std::string>& list);
    int GetKind61List(std::vector<std::string>& list) override { return GetParam2053Choices(list); }
    int GetPlayLuminanceEncodingChoices(std::vector<std::string>& list);
    int GetKind108List(std::vector<std::string>& list) override { return GetPlayLuminanceEncodingChoices(list); }
    int GetRecLuminanceEncodingChoices(std::vector<std::string>& list);
    int GetKind109List(std::vector<std::string>& list) override { return GetRecLuminanceEncodingChoices(list); }
    int GetSensorGainChoices(std::vector<std::string>& list);
    int GetKind146List(std::vector<std::string>& list) override { return GetSensorGainChoices(list); }
    int GetCamParam1122FlagChoices(std::vector<std::string>& list);
    int GetKind149List(std::vector<std::string>& list) override { return GetCamParam1122FlagChoices(list); }
    int GetCamParam2116Choices(std::vector<std::string>& list);
    int GetKind150List(std::vector<std::string>& list) override { return GetCamParam2116Choices(list); }
    int GetRecDeviceChoices(std::vector<std::string>& list);
    int GetKind152List(std::vector<std::string>& list) override { return GetRecDeviceChoices(list); }
    int GetCamParam1665Choices(std::vector<std::string>& list);
    int GetKind154List(std::vector<std::string>& list) override { return GetCamParam1665Choices(list); }
    int GetParam2403Choices(std::vector<std::string>& list);
    int GetKind164List(std::vector<std::string>& list) override { return GetParam2403Choices(list); }
    int GetTimeSourceChoices(std::vector<std::string>& list) override;
    // No setting kind reaches these: the words of the signal output pair,
    // the step values and the directions (the interface's list).
    int GetParam2120FirstChoices(std::vector<std::string>& list);
    int GetParam2120SecondChoices(std::vector<std::string>& list);
    int GetStepValueChoices(std::vector<std::string>& list);
    int GetDirectionChoices(std::vector<std::string>& list);
    int GetDirectionList(std::vector<std::string>& list) override { return GetDirectionChoices(list); }

    // ---- LUT pieces (CPZ1DocLut.cpp) ----
    // Binds the piece read and write to the recording side (2093, true) or
    // the recorded images' side (3093, false).
    void SelectLutTableGetter(bool recording);
    void SelectLutTableSetter(bool recording);
    std::string ReadLutTableText(const std::string& request);
    int WriteLutTableText(const std::string& text);

    // ---- record parameters (CPZ1DocRecords.cpp) ----
    // Setters write the record's text form only when it differs from the
    // camera's text (0 offline); getters parse the camera's text into the
    // caller's record and answer the parse result (0 offline, the record
    // untouched). Records whose shape is the camera's own are any type with
    // Parse and ToString.
    int SetCamParam2082(const IntTripleListParam& record) { return FamilySetIfChanged(2082, record.ToString()); }
    int SetCamParam2083(const IntTripleListParam& record) { return FamilySetIfChanged(2083, record.ToString()); }
    // A written partition re-bases the segment cache on its count.
    int SetPartitionSetting(const CustomValueList& record);
    int SetCamParam1123(const IntPairListParam& record) { return FamilySetIfChanged(1123, record.ToString()); }
    int SetSaveRange2118(const SaveRangeParam& record) { return FamilySetIfChanged(2118, record.ToString()); }
    int SetModeValue2119(const ModeValueParam& record) { return FamilySetIfChanged(2119, record.ToString()); }
    int SetModeValue3119(const ModeValueParam& record) { return FamilySetIfChanged(3119, record.ToString()); }
    template <class Record>
    int SetCamParam1111(const Record& record)
    {
        return FamilySetIfChanged(1111, record.ToString());
    }
    using CBZ8Doc::SetCamParam1111;
    using CBZ8Doc::SetCamParam1123;

    int GetCamParam2082(IntTripleListParam& record) { return Params().Read(2082, record); }
    int GetCamParam2083(IntTripleListParam& record) { return Params().Read(2083, record); }
    int GetCamParam3082(IntTripleListParam& record) { return Params().Read(3082, record); }
    // The same parameter, a second operation.
    int GetCamParam3082Alt(IntTripleListParam& record) { return GetCamParam3082(record); }
    int GetCamParam2086(CItCustomParam& record) { return Params().Read(2086, record); }
    int GetDresCustom2117(CCustomDresParam& record) { return Params().Read(2117, record); }
    int GetPartitionSetting(CustomValueList& record) { return Params().Read(1137, record); }
    // The two numbers are the live size in the VIDEO display mode.
    int GetCamParam1617(CDispModeParam& record) { return Params().Read(1617, record); }
    // 1 whenever connected, whatever the text.
    int GetCamParam1123(IntPairListParam& record);
    int GetSaveRange2118(SaveRangeParam& record) { return Params().Read(2118, record); }
    int GetSaveRange3118(SaveRangeParam& record) { return Params().Read(3118, record); }
    int GetModeValue2119(ModeValueParam& record) { return Params().Read(2119, record); }
    int GetModeValue3119(ModeValueParam& record) { return Params().Read(3119, record); }
    template <class Record> int GetCamParam1111(Record& record) { return Params().Read(1111, record); }
    template <class Record> int GetCamParam1616(Record& record) { return Params().Read(1616, record); }
    template <class Record> int GetCamParam1654(Record& record) { return Params().Read(1654, record); }

    // ---- the save-range record the multi-camera bar reads after a DUAL recording ----
    int ReadSaveRangeParam(SaveRangeParam& record) override { return GetSaveRange2118(record); }
    template <class Record> int GetCamParam1657(Record& record) { return Params().Read(1657, record); }
    template <class Record> int GetCamParam1659(Record& record) { return Params().Read(1659, record); }
    template <class Record> int GetCamParam1677(Record& record) { return Params().Read(1677, record); }
    using CBZ8Doc::GetCamParam1111;
    using CBZ8Doc::GetCamParam1123;
    using CBZ8Doc::GetCamParam1616;
    using CBZ8Doc::GetCamParam1617;
    using CBZ8Doc::GetCamParam1654;
    using CBZ8Doc::GetCamParam1657;
    using CBZ8Doc::GetCamParam1659;
    using CBZ8Doc::GetCamParam1677;
    // The recorded images' side: only while the recording can be played.
    int GetCamParam3086(CItCustomParam& record) { return IsPlayDataUnavailable() ? 0 : Params().Read(3086, record); }
    int GetDresCustom3117(CCustomDresParam& record)
    {
        return IsPlayDataUnavailable() ? 0 : Params().Read(3117, record);
    }
    // The query text is sent first, then the answer parsed.
    template <class Record> int QueryCamParam1660(int32_t number, Record& record)
    {
        return Params().Query(1660, Pz1ParamAccess::Number(number), record);
    }
    template <class Record> int QueryCamParam1661(int32_t first, int32_t second, Record& record)
    {
        return Params().Query(1661, Pz1ParamAccess::NumberPair(first, second), record);
    }
    template <class Record> int QueryCamParam1662(int32_t first, int32_t second, Record& record)
    {
        return Params().Query(1662, Pz1ParamAccess::NumberPair(first, second), record);
    }
    template <class Record> int QueryCamParam1672(int32_t number, Record& record)
    {
        return Params().Query(1672, Pz1ParamAccess::Number(number), record);
    }
    // The external-sync mode word of the current side (2119 in VIEW, else
    // 3119) as shown: "EST", "FrameRate" for INT, "CUSTOM" for INTC; "---"
    // when it cannot be read.
    std::string GetSyncModeDisplayText();

    // ---- fixed answers and small services (CPZ1DocServices.cpp) ----
    // The SDK-v5 family writes 2060; this camera has nothing to write.
    int SetCamParam2060(const std::string&) { return 1; }
    int SetRecParam2060Text(const std::string& text) override { return SetCamParam2060(text); }
    // No trigger range (the SDK-v5 family has one).
    int32_t GetTriggerRangeType() const { return 2; }
    bool CheckShutterList() override { return false; }
    // The SDK-v5 list, not limited by the BZ8 timing.
    int GetShutterList(std::vector<std::string>& list) override { return CSarnV5Doc::GetShutterList(list); }
    // Key 0 of the model values; -1 until it is there.
    int32_t GetModelLevel() override { return GetCapabilityValue(0); }
    bool IsParamValid() { return GetRecParam2092Text() == "VALID"; }
    // Whether the camera answers 1673 (it takes "PASS" there).
    void UpdateNetworkFlag() { param1673Present_ = IsConnected() && !GetCamParam1673Text().empty() ? 1 : 0; }
    // The camera's synchronisation: 1 while its system switch (1026) is on.
    int32_t GetSyncMode() { return IsCamParam1026On() ? 1 : 0; }
    // 1 for the mode the camera already has; otherwise the bar sets the node.
    int32_t SetSyncMode(int32_t mode)
    {
        return mode == GetSyncMode() ? 1 : Host().SetNodeSyncMode(mode, static_cast<int16_t>(GetNodeNumber()));
    }

    // ---- what the bar's per-family walks set on a PZ camera ----
    int SetTimeUnitParam(int32_t unit) override { return SetCamParam1124(unit); }
    int32_t GetCachedPz7Value() override { return IsPz7TypeCamera() ? 1 : 0; }
    int SetTrigInputAndPolarity(const std::string& input, const std::string& polarity) override
    {
        return SetParam2120Pair(input, polarity);
    }
    int SetTrigInputPart(const std::string& input) override { return SetParam2120First(input); }
    int SetTrigPolarityPart(const std::string& polarity) override { return SetParam2120Second(polarity); }
    int GetSBKorCopyFrame(CSBKorCopyFrm& record) override { return GetCamParam1657(record); }
    // The display label becomes the camera's word, compared before it is set.
    int SetParam2114FromLabel(const std::string& label) override { return IsConnected() ? SetCamParam2114(label) : 0; }

protected:
    // The rounding and the timing calculator see the PZ answers.
    std::unique_ptr<Bz8CalcQuery> NewCalcQuery() override;
    RoundFszEntryPoints::Family RounderFamily() const override { return RoundFszEntryPoints::Family::Pz1; }

private:
    // The rules by which the parameters are read and written.
    Pz1ParamAccess& Params();

    uint32_t maxFrameRate_ = kInitialMaxFrameRate;
    // The model values of 1092 by key; apart from the fifth-generation
    // format values, whose kinds would otherwise take the keys first.
    std::map<int32_t, int32_t> modelTable_;
    // ---- live resolution and LUT pieces ----
    std::string liveRatioText_;
    std::string savedLiveResolution_;
    std::vector<bool> blockFlags_;
    std::string savedLiveRatio_;
    bool fullResolution_ = false;
    bool lutReadRecording_ = true;
    bool lutWriteRecording_ = true;
    std::string savedRecDeviceSwitch_ = "OFF";
    int64_t param1673Present_ = 1;
    std::unique_ptr<Pz1ParamAccess> params_;

public:
    // ---- the download scene (CPZ1DocScene.cpp) ----
    // The bar's scene for the node and current segment of a PZ camera.
    std::optional<DownloadScene> FindSceneParam() override;
};
