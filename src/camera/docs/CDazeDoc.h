#pragma once

// The camera document shared by the DAze models: the fifth-generation
// document driven through the seventh-generation control, which the bar
// hands over at registration. After each connection the bar runs the four
// probes below, in their order; their flags keep their values after a
// disconnection until the next probe. Features the DAze cameras lack answer
// fixed values instead of asking the camera.

#include "camera/docs/CSarnV5Doc.h"
#include "camera/sdk/CSarnV7Device.h"
#include "camparam/ModeValueParams.h"

#include <cstdint>
#include <string>
#include <vector>

class CLCamBaseDoc : public CSarnV5Doc {
public:
    // sensorGainEnabled: PROGRAM/DAZE_SENSOR_GAIN_ENABLE as the document is
    // made; without it the camera has no sensor-gain setting.
    explicit CLCamBaseDoc(bool sensorGainEnabled = false);
    ~CLCamBaseDoc() override;

    // ---- what each model defines ----
    virtual int32_t GetMaxFrameWidth() = 0;
    virtual int32_t GetMaxFrameHeight() = 0;
    virtual int ApplyDefaultFrameSize() = 0;
    virtual int ApplyDefaultBitDepth() = 0;
    virtual bool IsWithinSpeedLimit() = 0;
    int GetDocType() const override = 0;
    bool OnNewDocument() override = 0;
    bool OnOpenDocument(const std::string& path) override = 0;

    // ---- connection probes (CDazeDocProbes.cpp) ----
    // The camera lists a partition table (1563 not empty).
    void CheckPartitionSource();
    // The camera offers the ARM output: 1092 read as hexadecimal is above 1;
    // a control older than 1.0.4.0 reports it in bits 8 to 15.
    void CheckArmStatusOutput();
    // Bit 0 and bit 4 (the G-sensor trigger) of 8003.
    void ReadCapabilityFlags();
    // Only while connected: the camera adjusts its transfer rate (8004 not
    // empty).
    void CheckRateAdjustSupport();
    // The four probes above in their order, then the model's hook.
    void RefreshDAzeState();
    // What a model does after the probes; nothing here.
    virtual void OnConnectedHook() {}
    // 8003 while connected, else "---".
    std::string GetCapabilityText();
    // The device record of the node; FALSE without a seventh-generation
    // control.
    win::BOOL GetDevice(camsdk::CSarnV7Device& record) const;

    bool UsesSdkPartitions() const { return partitionTable_; }
    bool HasCapabilityBit0() const { return capabilityBit0_; }
    bool HasGTrigger() const { return gTrigger_; }
    bool HasArmOutput() const { return armOutput_; }
    bool HasRateAdjust() const { return rateAdjust_; }

    // ---- live polling (CDazeDocProbes.cpp) ----
    // "LIVEPOLINGRATE_" + upper-case device type + the head padded with '0'
    // to four characters.
    std::string LivePollingKey();
    // The key's value in section SARN of the program's ini file; without it
    // LIVEPOLINGRATE_DAZE when capability bit 0 is set, else 67.
    int ApplyLivePollingRate() override;

    // ---- context menu (CDazeDocMenu.cpp) ----
    // The family's positions, then the AE submenu (9) and "USB Save..." (7);
    // the synchronisation sources (11 to 16) unless the camera is idle in
    // READY, the outputs (18 to 22) unless idle in READY or in VIEW; both
    // groups also while not connected or while the main window holds.
    void GetDisabledMenuPositions(std::vector<int32_t>& positions) override;

    // ---- answers of their own ----
    int GetContextSubMenuIndex() const override { return kMenuCameraDaze; }
    int GetPlayRateTableType() const override { return 3; }
    std::string GetInfoText() const override { return {}; }
    // The command without the fifth-generation preparation (command 8).
    int CameraCommand6() override;
    std::string GetCamParam1057Text() override { return {}; }
    std::string GetPlayParam3060Text() override { return "ON"; }
    int SetRecParam2060Text(const std::string&) override { return 1; }
    // The one choice of 2060.
    int GetRecParam2060Choices(std::vector<std::string>& list)
    {
        list.push_back("ON");
        return 1;
    }
    int GetKind99List(std::vector<std::string>& list) override { return GetRecParam2060Choices(list); }
    // The bar's family type of the DAze cameras.
    int32_t GetBarFamilyType() const { return 4; }
    int32_t GetFrameRateDivisor() override { return GetBarFamilyType(); }
    // The custom frame size does not exist here: its text stays empty.
    int StoreCustomSizeText() override
    {
        RefreshCustomSizeText();
        return 1;
    }
    // The cameras have no full-resolution transfer: never capable, the
    // standard live hooks.
    void SetupFullResOnConnect() override;
    bool HasAeSetting() override { return false; }

    // ---- camera registers and the sensor gain (CDazeDocSensorGain.cpp) ----
    // The control's answer: 0 when done (the read's value in value); -1
    // without a seventh-generation-style control.
    int32_t ReadRegister(uint32_t address, uint32_t& value);
    int32_t WriteRegister(uint32_t address, uint32_t value);
    // The gain code of a mode text: "OFF" 0x600, "LOW" 0x610, "HIGH" 0x618,
    // any other 0x608.
    static uint32_t SensorGainCode(const std::string& mode);
    // Waits for the gain unit (status bit 7 clear, at most 20 reads), writes
    // the code and the execute register, and on an L1m camera the mode bits
    // (bit 5 for "HIGH"); each access is tried up to 5 times. Between tries
    // it waits on the message pump, not in a sleep. 0 done, -1 failed.
    int WriteSensorGain(const std::string& mode);
    // The stored mode; empty when the camera has no sensor-gain setting.
    const std::string& SensorGainMode() const { return sensorGain_; }
    // 0 offline or without the setting, 1 when the mode is already stored;
    // else the register writes, and the mode is stored only when they
    // succeeded.
    int SetSensorGain(const std::string& mode);
    // The stored mode while connected, else "---".
    std::string GetCamParam6201Default();
    std::string GetCamParam6201Text() override { return GetCamParam6201Default(); }
    // The gain combo's setting goes to the registers.
    int GetX9ValueB(const std::string& mode) override { return SetSensorGain(mode); }
    // "OFF", "LOW", "MID", "HIGH" with the setting, else nothing (0).
    int GetSensorGainChoices(std::vector<std::string>& list);
    int GetKind146List(std::vector<std::string>& list) override { return GetSensorGainChoices(list); }

    // ---- synchronisation and outputs (CDazeDocSync.cpp) ----
    // The synchronisation source, a time source (strings 210, 211, 230) with
    // an EST mode: codes 11 to 16 with their menu commands 40121, 40123 to
    // 40127; any other pair is 255 with command 0.
    int32_t GetSyncMode(uint32_t& command);
    // The mode of a menu command: its time source and EST mode are written
    // unless the camera already has that mode. False for another command.
    bool ApplySyncMode(uint32_t command);
    // The frame hears of 1085, 1078 and 2036 (of 8002): the last send's
    // answer, 0 without a frame.
    int NotifySyncParams();
    int NotifyOutputParam();
    // EST modes "ON", "OFF", "EST1", "EST2", "SYNC1K", "PERIOD" (trimmed);
    // a written mode is remembered ("EST2" as "EST1").
    int SetRecEstMode(const std::string& text) override;
    virtual void StoreEstMode(const std::string& mode);
    void RememberEstMode(const std::string& mode) override { StoreEstMode(mode); }
    // The mode as given: the documents of one camera share theirs.
    using CSarnV5Doc::KeepEstMode;
    // The settings for all cameras and the parameter files ("mode pol1
    // pol2"): "ON" and "EST2" become "EST1", "---" keeps the camera's mode
    // and polarity; the EST2 polarity is always "POSI". 0 offline.
    int ApplyEstSetting(const std::string& text);
    int SetRecEstSetting(const std::string& text) override { return ApplyEstSetting(text); }
    // The family's records without the second polarity, which the cameras
    // lack ("---").
    CESTParam GetEstParam();
    CESTParam GetRecEstSetting() override { return GetEstParam(); }
    // The cameras keep no mark list of their recorded images.
    std::string GetPlayParam3032Text() { return "---"; }
    std::string GetMarkListText() override { return GetPlayParam3032Text(); }
    // The EST1 input's polarity as the family sets and reads it; the
    // parameter record's EST1_INPUT reads it under this name.
    int SetEst1Polarity(const std::string& text) { return SetRecEstPolarity1(text); }
    std::string GetEst1PolarityText() { return GetRecEstPolarity1(); }
    CTrigIFParam GetTrigIfParam();
    CTrigIFParam GetTrigIFParam() override { return GetTrigIfParam(); }
    // The cameras have one trigger input: "TRIG2" becomes "TRIG1", and a
    // whole record's TRIG2 polarity "POSI".
    int SetTrigIf(const std::string& text);
    int SetTrigIF(const std::string& text) override { return SetTrigIf(text); }
    int SetTrigSource(const std::string& text);
    int SetTrigIFInput(const std::string& text) override { return SetTrigSource(text); }
    // The family's items, then strings 4662 and 4663.
    int AddSyncMenuItems(std::vector<std::string>& list) override;
    // The output signal (8002): "ON", "OFF", "SYNC1K", "THROUGH", "ARM".
    std::string GetOutputMode();
    std::string GetEpoSel() override { return GetOutputMode(); }
    int SetOutputMode(const std::string& mode);
    int SetEpoSel(const std::string& mode) override { return SetOutputMode(mode); }
    // Strings 4664, 4667, 4665, 4666, and 4673 with the ARM output.
    int GetOutputModeChoices(std::vector<std::string>& list);
    int GetKind160List(std::vector<std::string>& list) override { return GetOutputModeChoices(list); }
    // The menu's marks: the ARM item goes without the ARM output; the
    // checked synchronisation and output commands (0 for none).
    struct SyncMenuMarks {
        bool removeArmItem = false;
        uint32_t syncCommand = 0;
        uint32_t outputCommand = 0;
    };
    SyncMenuMarks GetSyncMenuMarks();
    // The loaded popup gets the family's marks, loses the ARM item without
    // the ARM output and checks the synchronisation and output in use.
    void AdjustContextMenu(PopupMenu& menu) override;

    // The low-light switch (1097) while connected, written only when it
    // differs: 1 when equal or written, 0 offline or when the write fails.
    // No completion wait: the DAze cameras report none for it.
    int SetCamParam1097(const std::string& text);
    int SetLowLightSwitch(const std::string& text) override { return SetCamParam1097(text); }

    // ---- acceleration trigger (8000: "switch delay level") ----
    // Offline or without the trigger: "---" and -1.
    std::string GetGTriggerSwitch();
    std::string GetCamParam8000Text() override { return GetGTriggerSwitch(); }
    int32_t GetGTriggerDelay();
    int32_t GetCamParam8000A() override { return GetGTriggerDelay(); }
    int32_t GetCamParam8000B() override;
    // The switch ("ON", "OFF"), the delay (0 to 65535; out of range, equal
    // or unavailable answer 1 without a write, and any write answers 1) and
    // the level (0 to 4095).
    int SetGTriggerSwitch(const std::string& text);
    int SetGtrigSel(const std::string& text) override { return SetGTriggerSwitch(text); }
    int SetGTriggerDelay(const std::string& text);
    int SetGtrigDelay(const std::string& text) override { return SetGTriggerDelay(text); }
    int SetGtrigLevel(const std::string& text) override;
    // The settings for all cameras: the fields that are valid replace the
    // camera's; 0 when none is, 1 without a write when nothing changes.
    int SetGTrigger(const std::string& sw, int32_t delay, int32_t level) override;

    // ---- exposure timing (2056): only "STANDARD" and "LEGACY2" ----
    int SetExposureTiming(const std::string& text) override;
    // Strings 893 and 899 while connected.
    int GetExposureTimingChoices(std::vector<std::string>& list);
    int GetKind77List(std::vector<std::string>& list) override { return GetExposureTimingChoices(list); }

    // ---- memory partitions (CDazeDocPartitions.cpp) ----
    // With a partition table the fifth-generation choices; without one a
    // single segment of the whole memory (and "CUSTOM" for a custom
    // partition setting), offered while open and connected. Always 1.
    int GetPartitionChoices(std::vector<std::string>& list);
    int GetKind30List(std::vector<std::string>& list) override { return GetPartitionChoices(list); }
    int GetFactorChoices(std::vector<std::string>& list);
    int GetFactorList(std::vector<std::string>& list) override { return GetFactorChoices(list); }

    // ---- image rotation (CDazeDocRotation.cpp) ----
    // "angle flips" (as a parameter file keeps it) to the recording
    // settings and, while playing, the play settings: the OR of the two
    // answers, 0 for a text that is no orientation. The angle is stored
    // whatever the camera answered; with one flip set the display turns
    // 90 and 270 the other way.
    int SetImageRotation(const std::string& text);
    int SetImageOrientation(const std::string& text) override { return SetImageRotation(text); }

    // ---- fixed answers for the SDK-v5 features DAze cameras lack ----
    // None needs the camera: texts "---" (a few "ON" or empty), setters and
    // tests 0, numbers -1.
    std::string GetCamParam1024Text() override { return "---"; }
    std::string GetCamParam1052Text() override { return "---"; }
    std::string GetCamParam1081Text() override { return "---"; }
    std::string GetCamParam1087Text() override { return "---"; }
    std::string GetCamParam1088Text() override { return "---"; }
    std::string GetCamParam1098Text() override { return "---"; }
    std::string GetCamParam1554Text() override { return "---"; }
    std::string GetCamParam1804Text() override { return "---"; }
    std::string GetImageTriggerText() override { return "---"; }
    std::string GetPlayImageTriggerText() override { return "---"; }
    std::string GetRecParam2053Text() override { return "---"; }
    std::string GetPlayParam3053Text() override { return "---"; }
    std::string GetPcLockText() override { return "---"; }
    std::string GetRUzaLockText() override { return "---"; }
    int SetPcLock(const std::string& /*text*/) { return 0; }
    int SetPcLockText(const std::string& text) override { return SetPcLock(text); }
    int SetRUzaLock(const std::string& /*text*/) { return 0; }
    int SetRUzaLockText(const std::string& text) override { return SetRUzaLock(text); }
    int SetAeSetting(const std::string& /*text*/) { return 0; }
    int SetAeSettingText(const std::string& text) override { return SetAeSetting(text); }
    // The cameras have no second EST polarity and no second trigger input.
    std::string GetEst2PolarityText() { return "---"; }
    std::string GetRecEstPolarity2() override { return GetEst2PolarityText(); }
    int SetEst2Polarity(const std::string& /*text*/) { return 0; }
    int SetRecEstPolarity2(const std::string& text) override { return SetEst2Polarity(text); }
    std::string GetTrig2PolarityText() { return "---"; }
    std::string GetTrigIFPolarity2() override { return GetTrig2PolarityText(); }
    int SetTrig2Polarity(const std::string& /*text*/) { return 0; }
    int SetTrigIFPolarity2(const std::string& text) override { return SetTrig2Polarity(text); }
    // Nor the two words of 1089.
    std::string GetCamParam1089Default() { return "---"; }
    std::string GetCamParam1089() override { return GetCamParam1089Default(); }
    std::string GetCamParam1089Item2Text() { return "---"; }
    std::string GetCamParam1089Text() override { return GetCamParam1089Item2Text(); }
    std::string GetParam1083Text() override { return "---"; }
    std::string GetParam2018Or3018Text() override { return "---"; }
    std::string GetTimeStampText() override { return "ON"; }
    void GetCamParam1087Values(std::vector<int32_t>& /*flags*/) override {}
    int SetCamParam1087(const std::string&) override { return 0; }
    int SetCamParam1088(const std::string&) override { return 0; }
    int SetCamParam1804(const std::string&) override { return 0; }
    int SetCamParam1089First(const std::string&) override { return 0; }
    int SetCamParam1089Second(const std::string&) override { return 0; }
    int SetParam1083(const std::string&) override { return 0; }
    int SetImageTrigger(const std::string&) override { return 0; }
    int SetRecParam2060(const std::string&) override { return 1; }
    bool IsCamParam1026On() override { return false; }
    bool HasCustomFrameSize() override { return false; }
    bool GetCustomFrameSize(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/) override { return false; }
    bool SetCustomFrameSize(int32_t, int32_t, int32_t, bool) override { return false; }
    bool SupportsVideoOut() const { return false; }
    bool SupportsVideoOutput() override { return SupportsVideoOut(); }
    int32_t GetRecParam2034Value() const { return -1; }
    int32_t GetParam2034Value() override { return GetRecParam2034Value(); }
    // The L5v answers as the fifth generation.
    virtual int32_t GetCamParam1805Value() { return -1; }
    int32_t GetCamParam1805() override { return GetCamParam1805Value(); }
    std::string GetDioPolarity1() override { return "---"; }
    std::string GetDioPolarity2() override { return "---"; }
    std::string GetDioPolarity3() override { return "---"; }
    int SetDioSetting(const std::string&) override { return 0; }
    int SetDioPolarity1(const std::string&) override { return 0; }
    int SetDioPolarity2(const std::string&) override { return 0; }
    int SetDioPolarity3(const std::string&) override { return 0; }
    bool IsImageTriggerAvailable() override { return false; }
    int SetImageTriggerLevel(const std::string&) override { return 0; }
    std::string GetRecIdText() override { return "---"; }
    int SetRecIdText(const std::string&) override { return 0; }
    int SetCamParam1081Text(const std::string&) override { return 0; }
    int SetCamParam1098Text(const std::string&) override { return 0; }
    std::string GetPolarity1084Text() override { return "---"; }
    int SetPolarity1084(const std::string&) override { return 0; }

    // ---- recording methods and the save's live stop ----
    // The one method "NORMAL" while connected (1); 0 offline.
    int GetRecMethodChoices(std::vector<std::string>& list)
    {
        if (!IsConnected())
            return 0;
        list.push_back("NORMAL");
        return 1;
    }
    int GetKind34List(std::vector<std::string>& list) override { return GetRecMethodChoices(list); }
    // The camera keeps its live image through a save: nothing to stop.
    int StopLiveBeforeSave() const { return 1; }
    int StopLiveForSave() override { return StopLiveBeforeSave(); }

    // ---- the parameter file record (CDazeDocParamRecord.cpp) ----
    // The family's record and the keys the DAze cameras add: low light,
    // orientation, save range, times, EST1 and TRIG1 inputs with their
    // filters ("%0.1f" of tenths), output, G trigger, exposure, bit depth,
    // black balance, matrix and scene.
    void GetParamFileRecord(CSarnParam& record) override;

    // ---- the download scene (CDazeDocScene.cpp) ----
    // The bar's scene for the node and current segment of a DAze camera.
    std::optional<DownloadScene> FindSceneParam() override;

private:
    int WriteGTrigger(const GSensorPrm& record);
    // Repeats an access until it answers 0, at most tries times.
    template <class Access>
    bool Retried(int tries, Access&& access);
    std::string sensorGain_;

    bool partitionTable_ = false;
    bool capabilityBit0_ = false;
    bool gTrigger_ = false;
    bool armOutput_ = false;
    bool rateAdjust_ = false;
};
