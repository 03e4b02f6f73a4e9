#pragma once

// The camera document of the fifth-generation family: every value is a
// camera parameter text addressed by (node, id) through the family's camera
// control, which the multi-camera bar owns and hands over when it registers
// the document. Getters answer the base's offline value while the camera is
// not connected; setters write only a text that differs from the camera's
// (compare before set) and answer whether the camera holds the value.
// Each CSarnV5Doc*.cpp holds one concern; the rules that need no camera
// live in the SarnV5* collaborators.

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/LiveComposition.h"
#include "camera/docs/LiveLabel.h"
#include "camera/docs/SarnV5BlockRanges.h"
#include "camera/docs/SarnV5LiveInfo.h"
#include "camera/docs/SarnV5LiveModes.h"
#include "camera/docs/SarnV5ParamTexts.h"
#include "camera/docs/SarnV5Positions.h"
#include "camera/docs/SarnV5SegmentSwitch.h"
#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camera/sdk/SarnDevices.h"
#include "camparam/CAESettingParam.h"
#include "camparam/CChpSelParam.h"
#include "camparam/CamInfoParams.h"
#include "camparam/CIFSZDataManeger.h"
#include "camparam/ImageTriggerParam.h"
#include "camparam/NumericSettingParams.h"
#include "camparam/ThreeWordParams.h"
#include "camparam/VeltranoKtTbl.h"
#include "foundation/Dib.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <string>

class CSarnV5Doc : public CDevCtlDoc {
public:
    // The play range of a block as camera parameter 3012 ("%d %d %d").
    class BlkCtl : public FNC_BLKRANGE {
    public:
        explicit BlkCtl(CSarnV5Doc& doc) : doc_(doc) {}
        bool SetBlockRange(int16_t block, int32_t first, int32_t last) override;
        bool SetBlockStart(int16_t block, int32_t first) override;
        bool SetBlockEnd(int16_t block, int32_t last) override;
        bool GetBlockRangeText(std::string& text) override;

    private:
        // Writes (block, first, last) when acceptable, under the access guard.
        bool Write(int16_t block, int32_t first, int32_t last);
        CSarnV5Doc& doc_;
    };

    static constexpr const char* kClassName = "CSarnV5Doc";
    // Shows a read failure's text; the default asks a message box with OK.
    using ReadFailureReporter = std::function<void(const std::string&)>;

    CSarnV5Doc();
    ~CSarnV5Doc() override;

    // The bar's control; not owned, null until the bar registers the document.
    void SetControl(camsdk::CStoreCamCtl* control) { control_ = control; }
    camsdk::CStoreCamCtl* Control() const { return control_; }
    void SetReadFailureReporter(ReadFailureReporter reporter);

    // ---- the link value the multi-camera bar spreads ----
    // 0 and no option in a family without a link value; a busy camera blocks the spread.
    virtual uint32_t GetLinkValue() { return 0; }
    virtual int SetLinkValue(uint32_t /*value*/) { return 0; }
    virtual bool HasLinkOption() { return false; }
    virtual bool IsSpreadBlocked() { return HasStatusText("BUSY"); }

    // ---- document ----
    int GetDocType() const override { return 9; }
    // The "BZCamera" popup of the documents' menu.
    int GetContextSubMenuIndex() const override { return kMenuCameraBz; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    std::string GetStatusCaption() const;

    // ---- parameter access ----
    bool IsConnected() const override;
    std::string GetParamText(int32_t id) const override;
    int32_t GetParamLong(int32_t id) const override;
    bool GetParamBool(int32_t id) const override;
    int16_t GetParamShort(int32_t id) const override;
    int GetParamRange(int32_t id, std::string& range) const override;
    bool GetParamRange(int32_t id, int32_t& low, int32_t& high) const;
    int SetParamText(int32_t id, const std::string& text) override;
    int SetParamLong(int32_t id, int32_t value) override;
    int SetParamShort(int32_t id, int32_t value) override;
    int SetParamBool(int32_t id, bool value) override;
    int WaitParamCompletion(int32_t id, uint32_t timeoutMs) override;
    int SendParamRaw(int32_t id, const std::string& text) override;
    // A request whose answer the camera then holds for GetParamText.
    int QueryParam(int32_t id, const std::string& text) { return SendParamRaw(id, text); }
    int SetParamAt(int32_t index, int32_t id, const std::string& text);

    // ---- commands ----
    int CameraCommand1() override;
    int CameraCommand2() override;
    int CameraCommand3() override;
    int CameraCommand5() override;
    int CameraCommand6() override;
    int CameraCommand7() override;
    int CameraCommand8() override;
    int RefreshPositionCommand() override;
    int SendTextCommand(int32_t node, int32_t id, const std::string& text) override;
    void SetCommandTimeout(uint32_t timeoutMs) override;
    int32_t GetPendingCompletion() override;
    // Ends a completion wait of the camera at once; 0 without a camera.
    int InterruptCameraWait();
    // The cameras of the control that are connected; 0 without a control.
    int32_t CountActiveDevices();
    // The node's device record as the fifth-generation manager keeps it;
    // FALSE without a fifth-generation control or for a node it lacks.
    win::BOOL GetDeviceRecord(camsdk::CSarnV5Device& device) const;
    // The node's two query values: this family's cameras report none, so
    // both are 0 and so is the answer.
    virtual int QueryNodeValues(int32_t& a, int32_t& b)
    {
        a = 0;
        b = 0;
        return 0;
    }
    // The current position into the caller's record.
    void GetCurFrameCopy(BlockFrame& out) const { out = GetCurFrame(); }
    // Every text counts as a number for this family.
    bool ParseNumberText(const std::string& /*text*/) const { return true; }

    // ---- family answers ----
    bool IsPlayDataInvalid() const;
    bool IsPlayDataUnavailable() const override { return IsPlayDataInvalid(); }
    int ApplyPlayRate(const std::string& rateText) override;
    double GetFrameRateFactor() override { return 1.0; }
    int32_t GetFrameRateDivisor() override { return 1; }
    int GetKind38List(std::vector<std::string>&) override { return 1; }
    std::string GetInfoText() const override { return {}; }

    int RefreshCachedSettings() override;
    int GetLowLightList(std::vector<std::string>& list) override;
    bool IsStopped() const override;
    int SetCameraPlayRateText(const std::string& text) override;
    std::string GetCameraPlayRateText() override;
    std::string GetCameraPlayRateTextCopy() override { return GetCameraPlayRateText(); }
    int SetPlayPosition(const BlockFrame&) override { return 0; }
    // The busy dialog's range mode.
    int SaveRange(const BlockFrame& start, const BlockFrame& end) override { return RunSaveRangeStep(start, end); }
    int Save2() override { return 0; }
    int SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame) override;

    std::string GetPlayFrameRateStr() override;

    // ---- memory segments (CSarnV5DocSegments.cpp) ----
    int GetSegmentCount() const override;
    int32_t GetRecSegment() override;
    int32_t GetPlaySegment() override;
    int32_t GetCurrentSegment() override;
    std::string GetPlaySegmentText() override;
    int SwitchSegment(int32_t segment) override;
    int SwitchPlaySegment(int32_t segment) override;
    int SwitchRecSegment(int32_t segment) override;
    int SetSegmentCount(int32_t count) override;
    // Called after every recording-segment switch attempt.
    virtual int AfterRecSegmentChange() { return 1; }
    // The segment reported while the status is none of the known ones.
    void SetDefaultSegment(uint32_t segment) { defaultSegment_ = segment; }

    // ---- status refresh, READY wait, clock ----
    void UpdateCameraStatus();
    bool WaitForReady();
    int SetCameraClock(const std::string& text) override;

    BlkCtl& BlockControl() { return blkCtl_; }

    // ---- recorded and save ranges, current frame (CSarnV5DocBlocks.cpp) ----
    BlockFrame GetStartFrame() const override;
    BlockFrame GetEndFrame() const override;
    BlockFrame GetSaveStartFrame() override;
    BlockFrame GetSaveEndFrame() override;
    int32_t GetSaveFrameCount() override;
    int64_t GetRecordedDataSize() override;
    bool GetRecordedRange(BlockFrame& first, BlockFrame& last) const;
    BlockRange GetRecordedBlockRange(int16_t position) const;
    BlockRange GetSaveBlockRange(int16_t position) const;
    bool RefreshBlockList();
    std::string GetBlockInfoText() const override;
    bool GetCurrentFrameText(std::string& text) const;
    BlockFrame GetCurFrame() const override;
    int SetCameraCurrentFrame(const BlockFrame& position) override;
    const SarnV5Positions& Positions() const { return positions_; }
    int RefreshRecordedInfo() override;
    bool UpdatePlayInfoRecords();
    // The PZ documents' name for the refresh above.
    bool ReadTimeLists() { return UpdatePlayInfoRecords(); }
    // 4 burst, 5 linear, else the recording's trigger mode.
    int16_t GetRecordingModeCode() const { return trigMode; }

    // ---- play and save ranges, save formats (CSarnV5DocRanges.cpp) ----
    virtual bool IsParamAvailable(int32_t id);
    std::string GetSdkVersionText() const;
    std::string GetFirmwareWordText() override;
    int ClampPlayStart(BlockFrame& position);
    int ClampPlayEnd(BlockFrame& position);
    int SetPlayRangeBetween(const BlockFrame& start, const BlockFrame& end);
    int WritePlayRanges(std::vector<std::string>& texts, int32_t chip);
    int WriteSaveRanges(std::vector<std::string>& texts);
    void ReadFormatValues();

    // ---- recording frame rate and size (CSarnV5DocFrameSize.cpp) ----
    bool GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height) override;
    bool SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, bool switchOn) override;
    bool IsCustomFrameSize() override;
    bool SetCustomFrameSizeOn(bool on) override;
    // The window-move document's name for the switch above.
    bool SetCustomFrameSizeActive(bool on) { return SetCustomFrameSizeOn(on); }
    int StoreCustomSizeText() override;
    bool AllowsCustomFrameSize() const { return !customSizeText_.empty(); }
    bool HasCustomFrameSize() override { return AllowsCustomFrameSize(); }
    std::string GetRecFrameRateStr() override;
    std::string GetRecFrameSizeStr() override;
    std::string GetRecFrameSizeStr2() override;
    std::string GetRecFrameSizeStr3() override;
    int32_t GetRecFrameRateValue() override;
    std::string GetPlayFrameSizeStr() override;
    void GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool wide) override;
    int RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height) override;
    std::string GetSizeTableIndex();
    std::string GetSizeTableIndexText(const std::string& rate, const std::string& size);
    int WriteSizeTableIndex(const std::string& index);

    // ---- the size table (CSarnV5DocSizeTable.cpp) ----
    // Adds the table's entries to the manager, entry 0 left out with
    // skipFirst and entry 1 with skipSecond; false when the text holds none.
    bool FillSizeTableManager(CIFSZDataManeger& manager, bool skipFirst, bool skipSecond = false);
    // The fill every size manager of the document gets; a family whose
    // table holds an entry that is no size leaves it out.
    virtual bool FillSizeTable(CIFSZDataManeger& table, bool skipFirst)
    {
        return FillSizeTableManager(table, skipFirst);
    }
    // The size table every list and look-up of the document reads.
    std::unique_ptr<CIFSZDataManeger> CreateSizeManager(bool skipFirst) { return CreateSizeTable(skipFirst); }
    // A manager of the kind the camera's modes need, filled from the
    // table; null when the text holds no entry. The plain one here.
    virtual std::unique_ptr<CIFSZDataManeger> CreateSizeTable(bool skipFirst);
    bool IsFirstTableRate25() override;
    virtual bool GetCustomRateAndSizeText(std::string& rate, std::string& size);
    // The same texts as the size lists of the PZ documents ask them.
    bool GetCustomRateSizeTexts(std::string& rate, std::string& size) { return GetCustomRateAndSizeText(rate, size); }
    int32_t LookupSizeTableIndex(int32_t rate, const std::string& sizeText);
    bool FindSizeTableEntry(int32_t& rate, std::string& sizeText, int32_t index);
    int ListRatesForSize(std::vector<std::string>& list, int32_t rate, const std::string& sizeText);
    int ListSizesForRate(std::vector<std::string>& list, int32_t rate, const std::string& sizeText);
    int GetRecFrameRateList(std::vector<std::string>& list) override;
    int GetRecFrameSizeList(std::vector<std::string>& list) override;
    static bool IsOnlySizeCustom(const std::string& rateText, const std::string& sizeText);
    void GetVideoFrameSize(int32_t& width, int32_t& height);
    int SetRecFrameRateStr(const std::string& text) override;
    int SetRecFrameSizeStr(const std::string& text) override;

    // ---- image settings (CSarnV5DocImage.cpp) ----
    int SetRecGain(const std::string& text) override;
    int SetRecKnee(const std::string& text) override;
    int SetRecEnhance(const std::string& text) override;
    std::string GetRecChroma() override;
    int SetRecChroma(const std::string& text) override;
    std::string GetRecWhiteBalance() override;
    int SetRecWhiteBalance(const std::string& text) override;
    int SetRecScene(const std::string& text) override;
    int SetRecBitDepth(const std::string& text) override;
    int SetGain(const std::string& text) override;
    int SetGamma(const std::string& text) override;
    int SetKnee(const std::string& text) override;
    int SetEnhance(const std::string& text) override;
    std::string GetPlayChroma() override;
    int SetChroma(const std::string& text) override;
    std::string GetPlayWhiteBalance() override;
    int SetWhiteBalance(const std::string& text) override;
    int SetLowLight(const std::string& text) override;
    int SetLowLightSwitch(const std::string& text) override;

    // ---- shutter and trigger position (CSarnV5DocShutter.cpp) ----
    std::string GetRecShutterSpeed() override;
    std::string GetPlayShutterSpeed() override;
    std::string GetRecShutterVal() override;
    std::string GetPlayShutterVal() override;
    int SetRecShutterSpeed(const std::string& text) override;
    int SetRecShutterVal(const std::string& text) override;
    bool HasShutterValue() override;
    virtual int GetCameraShutterList(std::vector<std::string>& list);
    int GetShutterList(std::vector<std::string>& list) override;
    int RefreshShutterInfo() override;
    int UpdateShutterTableIndex() override;
    std::string GetRecTrigger() override;
    int SetRecTrigger(const std::string& text) override;
    int32_t GetRecFrameCount() override;
    int32_t GetRecTriggerFrame() override;
    int SetRecTriggerFrame(const std::string& frame) override;
    double GetRecTriggerPercent();
    double GetPlayTriggerPercent();

    // ---- external synchronisation (CSarnV5DocEst.cpp) ----
    int SetRecParam2036(const std::string& text);
    virtual CESTParam GetRecEstSetting();
    std::string GetRecEstMode() override;
    std::string GetRecEstPolarity1() override;
    std::string GetRecEstPolarity2() override;
    std::string GetPlayEstMode() override;
    std::string GetPlayEstPolarity1() override;
    std::string GetPlayEstPolarity2() override;
    int SetRecEstMode(const std::string& text) override;
    int SetRecEstPolarity1(const std::string& text) override;
    int SetRecEstPolarity2(const std::string& text) override;
    std::string GetRecEstModeText() override;
    void RememberEstMode(const std::string& mode) override;
    void RememberCurrentEstMode() override;
    std::string GetRememberedEstMode() override { return estMode_; }
    int SetEstModeFromDisplay(const std::string& text) override;
    std::string GetRecSyncDisplayText() override;
    uint16_t GetEstModeCode();

    // ---- system settings (CSarnV5DocSystem.cpp) ----
    int SetCamParam1087(const std::string& text) override;
    void GetCamParam1087Values(std::vector<int32_t>& flags) override;
    int SetCamParam1087Bits(const std::vector<int32_t>& flags) override;
    int WaitForPlayStatus(const std::string& text, uint32_t intervalMs) override;

    // ---- trigger interfaces and digital I/O (CSarnV5DocTriggerIO.cpp) ----
    std::string GetTrigIFInput() override;
    std::string GetTrigIFPolarity1() override;
    std::string GetTrigIFPolarity2() override;
    int SetTrigIF(const std::string& text) override;
    int SetTrigIFInput(const std::string& text) override;
    int SetTrigIFPolarity1(const std::string& text) override;
    int SetTrigIFPolarity2(const std::string& text) override;
    std::string GetTrigIF2Input() override;
    std::string GetTrigIF2Polarity1() override;
    std::string GetTrigIF2Polarity2() override;
    int SetTrigIF2Text(const std::string& text) override;
    int SetTrigIF2(const std::string& text) override;
    int SetTrigIF2Input(const std::string& text) override;
    int SetTrigIF2Polarity1(const std::string& text) override;
    int SetTrigIF2Polarity2(const std::string& text) override;
    CDIOParam GetDioSetting();
    std::string GetDioPolarity1() override;
    std::string GetDioPolarity2() override;
    std::string GetDioPolarity3() override;
    int SetDioSetting(const std::string& text) override;
    int SetDioPolarity1(const std::string& text) override;
    int SetDioPolarity2(const std::string& text) override;
    int SetDioPolarity3(const std::string& text) override;

    // ---- image trigger (CSarnV5DocImageTrigger.cpp) ----
    std::string GetImageTriggerText() override;
    std::string GetPlayImageTriggerText() override;
    bool IsImageTriggerAvailable() override;
    std::string GetImageTriggerSwitch() override;
    std::string GetImageTriggerDisplayText() override;
    std::string GetPlayImageTriggerLevel() override;
    int SetImageTriggerLevel(const std::string& text) override;
    int SetImageTrigger(const std::string& text) override;
    int CheckRememberedImageTrigger(std::vector<std::string>& list) override;
    virtual const ImageTriggerParam& RememberImageTrigger(const std::string& text);
    const ImageTriggerParam& ReplaceImageTriggerParam(std::unique_ptr<ImageTriggerParam> setting);
    const ImageTriggerParam* GetRememberedImageTrigger() const { return rememberedImageTrigger_.get(); }

    // ---- texts and setters of one parameter: rows of "camera/docs/SarnV5ParamTexts.def" ----
#define SARN_V5_TEXT(getter, specifier, rule, parameter, offline) std::string getter() specifier;
#define SARN_V5_BASE_TEXT(getter, rule, parameter) std::string getter() override;
#define SARN_V5_SET(setter, specifier, rule, parameter) int setter(const std::string& text) specifier;
#include "camera/docs/SarnV5ParamTexts.def"

    // ---- the family's table rows ("camera/docs/SarnV5FixedChoices.def") ----
    std::optional<int> TableChoices(CameraDocOp op, std::vector<std::string>& list) override;
    std::optional<std::string> TableText(CameraDocOp op, bool refresh) override;
    std::optional<int> TableSetText(CameraDocOp op, const std::string& text) override;

    // ---- camera information and status texts (CSarnV5DocInfo.cpp) ----
    std::string GetCamParam1539Text();
    std::string GetMemorySizeText() override;
    std::string GetMemoryPartitionText() override;
    std::string GetHeadNumberText() override;
    std::string GetZeroNumberText() override;
    std::string GetPcLockText() override;
    std::string GetRUzaLockText() override;
    std::string GetCamParam1553Text() override;
    std::string GetCamParam1667Text() override;
    std::string QueryParam3070(int32_t a, int32_t b, int32_t c);
    int SetPcLockText(const std::string& text) override;
    int SetRUzaLockText(const std::string& text) override;
    int SetCamParam1553Text(const std::string& text) override;
    int SetCamParam1549Text(const std::string& text) override;
    int TriggerCamParam1090() override;
    int SetCamParam1098Text(const std::string& text) override;
    int SetCamParam1103Text(const std::string& text) override;
    int32_t GetMemorySizeValue() override;
    int32_t GetCamParam1021Value() override;
    int32_t GetCamParam1108Value() override;
    bool IsCamParam1026On() override;
    int SetCamParam1026(int32_t on) override;
    std::string GetRecIdText() override;
    std::string GetDevTypeCopy() override;
    std::string GetCidText() override;
    int GetAngleList1107(std::vector<std::string>& list);
    int GetRotationOptions(std::vector<std::string>& list) override { return GetAngleList1107(list); }
    int SetRotationText(const std::string& text) override;
    CVeltranoKtTbl BuildHeadTableRows();

    // ---- recording file, camera save start, mode tests (CSarnV5DocRecFile.cpp) ----
    std::string GetDevType() override;
    bool IsRecParamFileForCamera(const CRecParam& record) override;
    int LoadRecFileToCamera(const std::string& path);
    bool SaveCameraToRecFile(const std::string& path);
    int FCSaveStart() override;
    int ApplyDisplayRecord(const CFcParams& record) override;
    bool HasAeSetting() override;
    bool IsBurstRecording() override;
    bool IsBurstOrLinearMode();
    int ApplyRecordModeText() override;
    int32_t GetTransferFrameCount(int32_t all) override;
    int64_t EstimateTransferBytes(int32_t all) override;

    // ---- save preparation, busy test, menu (CSarnV5DocSavePrep.cpp) ----
    bool IsStandardLiveOn() override;
    virtual int SetLiveSwitch(bool on);
    // The standard live mode's state, as the live switch reads it.
    virtual bool GetLiveSwitch() { return IsStandardLiveOn(); }
    virtual int StopLiveForSave();
    virtual bool IsSameCameraBusy();
    virtual void GetDisabledMenuPositions(std::vector<int32_t>& positions);
    void CheckIrigEventWarning();

    // ---- live rate and polling (CSarnV5DocLiveRate.cpp) ----
    int32_t GetLiveRate() override;
    int SetLiveRateText(const std::string& text) override;
    int32_t GetLivePollingRate() override;
    int SetLivePollingRate(int32_t rate) override;
    int32_t GetLivePollingRateSetting();
    int32_t GetAppLivePollingRate() override { return GetLivePollingRateSetting(); }
    int ApplyLivePollingRate() override;

    // ---- live image intake (CSarnV5DocLiveIntake.cpp) ----
    // The bar's last live record and head name text, and the picture composed from them.
    SarnV5LiveInfo& LiveInfo() { return liveInfo_; }
    const std::string& GetLiveInfoText() const { return liveInfo_.InfoText(); }
    // ---- the centre mark the live view draws ----
    bool IsReticleOn() const { return reticleOn_; }
    void SetReticleOn(bool on) { reticleOn_ = on; }
    void SetLiveBitmap(const Bitmap& image);
    BlockFrame GetDisplayFrame();
    bool IsLiveScaleFitted();
    int MapAreaToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out);
    int MapAreaToLiveTruncated(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out);
    int ApplyLivePosition(const BlockFrame& position) override;
    void SetViewActive(bool active) { viewActive_ = active; }
    const SpiEventInfo& LiveMarkers() const { return liveMarkers_; }

    // ---- recorded positions, play speeds, marks (CSarnV5DocPlayback.cpp) ----
    BlockFrame GetFirstFrame() const override;
    BlockFrame GetLastFrame() const override;
    int GetPlayRateTableType() const override;
    bool IsFrameMarked(const BlockFrame& position);
    void RaiseNodeFlag() override;
    void ResumeStandardLive() override;
    void ReshowCurrentPosition() override;

    // ---- the recording frame on the live image (CSarnV5DocLiveGeometry.cpp) ----
    win::POINT GetImageCentreOffset(const camsdk::CLiveData& live);
    bool MapFrameToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out);

    // ---- frame intervals (CSarnV5DocIntervals.cpp) ----
    int CheckBlockFrameIntervals(int32_t segment, SBILIST& list) override;
    // The check on the current segment's own block list, whatever the
    // camera's time-stamp settings.
    void CheckCurrentSegmentIntervals();

    // ---- heads and chip selection (CSarnV5DocChips.cpp) ----
    // The selection spans several chips when its kind is above 1.
    bool IsMultiChipSelection() override { return chipSel_.Kind > 1; }
    // The selection holds more than one chip.
    bool IsMultiChip() const { return chipSel_.Areas.size() > 1; }
    CChpSelParam& ChipSelection() { return chipSel_; }
    void ClearChpSelParam() override { chipSel_.Areas.clear(); }
    std::vector<int32_t> GetG1R4HeadList();
    std::vector<int32_t> GetN1W1HeadList();
    std::vector<int32_t> GetHeadList();
    std::vector<int32_t> GetPoInfoHeadList();
    CChpSelParam GetChipSelection();
    int ApplyChipSelection(int32_t kind, const std::vector<int32_t>& chips);
    int SetChipSelection(const CChpSelParam& setting);
    virtual void RefreshChipSelection();
    virtual int SelectChipByTitle();
    int ExecuteChipCommand() override;
    void RefreshPoInfo();
    void RefreshCamInfo();
    const CPoInfoParam& PoInfo() const { return poInfo_; }
    const CCamInfoParam& CamInfo() const { return camInfo_; }

    // ---- the bar's head checks and chip selections ----
    CPoInfoParam GetPoInfoPart() override { return poInfo_; }
    CChpSelParam GetChipSelectionRecord() override { return GetChipSelection(); }
    int ApplyChipSelectionKind(int32_t kind, const std::vector<int32_t>& chips) override
    {
        return ApplyChipSelection(kind, chips);
    }

    // ---- what the bar's chip-selection cells read ----
    bool HasMultiChipSelection() override { return IsMultiChip(); }

    // ---- full-resolution live and position moves (CSarnV5DocFullRes.cpp,
    int32_t ProbeFullResLive(int32_t& width, int32_t& height);
    void SetupFullResOnConnect() override;
    void SetFullResLive(bool on) override;
    void ApplyFullResSetting() override;
    void SelectLiveMode(bool fullRes);
    void SetFullResSwitchMode(bool switching);
    int FullResLiveSwitch(bool on);
    int RecordFullResRequest(bool on);
    int OnFullResToggle(bool on);
    int32_t GetFullResRequest() override { return liveRequested_; }
    bool IsFullResRequestOff() const { return liveRequested_ == 0; }
    int SendFullResSource() override;
    int32_t SelectFullResSource(int32_t value);
    int32_t StopFullResTransfer();
    void GetLiveRequestParams(int32_t& block, int32_t& frame, int32_t& count, int32_t& index, int32_t lastBlock,
                              int32_t lastFrame) const;
    std::unique_ptr<Bitmap> FetchFullResFrame();
    size_t FullResBufferSize() const { return fullResBuf_.size(); }

    int SwitchLive(bool on);
    int SetLiveAndWait(bool on, bool wait, int32_t count);
    int SetLivePosition(const BlockFrame& position);
    int RestartLiveIfOn() override;
    int ShowLastLivePosition();
    bool WaitLiveFrames(uint32_t ms);
    bool WaitOneLiveFrame(uint32_t ms);
    bool WaitLiveFramesCounted(uint32_t ms, int32_t n);
    bool IsWaitDone() const { return waitDone_; }
    win::BOOL SetCurFrame(const BlockFrame& position) override;
    int UpdateCurFrame(const BlockFrame& position) override;
    virtual int MoveToPosition(const BlockFrame& position, bool keepLive);
    int ShowPositionFullRes(const BlockFrame& position);
    int SendPositionFullRes(const BlockFrame& position);
    void ShowFrameAt(const BlockFrame& position);
    void UpdateDisplayedPosition(const BlockFrame& position);
    void GetModeOrientation(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight);

    // ---- frame rate, video output, chip list, labels ----
    double MeasureFrameRate(int32_t segment, const BlockFrame& start, const BlockFrame& end);
    int SetVideoOutputText(const std::string& text);
    const CVideoSettingParam& VideoSetting() const { return videoSetting_; }
    std::vector<int32_t> GetEmptyChipList();
    struct CameraMenuUpdate {
        bool uncheckSegmentDisplay = true;
        int32_t aePopup = -1; // none to check
        int32_t aeItem = -1;
        bool removeUsbSave = false;
    };
    CameraMenuUpdate UpdateSegmentMenu();
    void AdjustContextMenu(PopupMenu& menu) override;
    // The popup greys GetDisabledMenuPositions' positions.
    void CollectDisabledMenuItems(std::vector<int>& positions) const override;
    // The AE popup's position in the camera menu.
    virtual int32_t GetAeSubmenuPos() { return 9; }
    // The last text of 1088, as its setter and change handler keep it.
    void KeepParam1088Text(const std::string& text) { param1088Text_ = text; }
    std::string GetStoredParam1088Text() const { return param1088Text_; }
    LiveLabel DescribeZoomLabel(int32_t x, int32_t y, int32_t w, int32_t h);
    LiveLabel DescribeTextLabel(int32_t x, int32_t y, const std::string& text, int32_t w, int32_t h,
                                uint32_t colour);
    // ---- recording and playback settings (CSarnV5DocRecPlay.cpp) ----
    int32_t GetRecFrameDataSize() override;
    int32_t GetPlayFrameDataSize() override;
    // The recorded images' values 3512 and 3006 the play-side image
    // settings read; 0 offline.
    int32_t GetPlayParam3512Value();
    int32_t GetPlayParam3006Value();
    int32_t GetPlayParam3019Value() override;
    CCustomLutParam GetCustomLut() override;
    CCustomLutParam GetPlayCustomLut() override;
    int32_t GetParam2034Value() override;
    int32_t GetRecBlockCountValue() override;
    int SetAeSettingText(const std::string& text) override;
    int SetRecParam2053Text(const std::string& text) override;
    int SetRecParam2058Text(const std::string& text) override;
    int SetRecParam2061Text(const std::string& text) override;
    int SetPlayParam3061Text(const std::string& text) override;
    int SetCustomLut(const std::string& text) override;
    int SetPlayCustomLut(const std::string& text) override;
    int SetRecBlockCountValue(int32_t count) override;
    int SetRecBlockCountText(const std::string& text) override;
    int SetRecMethod(const std::string& blockCount, const std::string& method) override;

    // ---- option setters (CSarnV5DocOptions.cpp) ----
    int SetEstParamText(const std::string& text) override;
    bool IsEstOn() override;
    int SetTrigIFFromText(const std::string& text) override;
    virtual CTrigIFParam GetTrigIFParam();
    CTrigIFParam GetTrigIF2Param();
    int SetCamParam1091(const std::string& text) override;
    int SetFrameTimeMode(const std::string& text) override;
    int SetTriggerMode(const std::string& text) override;
    std::string GetTriggerModeText() override;
    int SetCamParam1804(const std::string& text) override;
    int SetFrameRelativeTime(const std::string& text) override;
    int SetEstView(const std::string& text) override;
    int32_t GetCamParam1805() override;
    int SetCamParam1805(const std::string& text) override;
    int SetParam1089Pair(int32_t first, int32_t second);
    int SetCamParam1089First(const std::string& text) override;
    int SetCamParam1089Second(const std::string& text) override;

    // ---- synchronisation source and time source (CSarnV5DocSyncSource.cpp) ----
    int SetRecEstSetting(const std::string& text) override;
    std::string GetPlaySyncDisplayText() override;
    bool IsExtSync() override;
    int SetSyncSource(const std::string& text) override;
    int SetSyncSourceByFlag(const std::string& flag) override;
    int SetIrigMode(const std::string& text) override;
    std::string GetSyncSourceText() override;
    int SetSyncSourceText(const std::string& text) override;
    std::string GetTimeSourceText() override;
    int GetTimeSourceChoices(std::vector<std::string>& list) override;
    int SetTimeSourceFromDisplay(const std::string& text) override;

    // ---- further settings, texts, parameter-file record (CSarnV5DocFurther.cpp) ----
    int SetExposureTiming(const std::string& text) override;
    std::string GetExposureTimingDisplayText() override;
    std::string GetPlayExposureTimingDisplayText() override;
    std::string GetPolarity1084Text() override;
    int SetPolarity1084(const std::string& text) override;
    int SetEventFrame(int32_t on) override;
    std::string GetMarkListText() override;
    std::string GetAddressText() override;
    std::string GetMacAddressText() override;
    std::string GetCamParam1061Text() override;
    std::string GetParam1093Text() override;
    std::string GetParam1093Text(int32_t refresh);
    std::string GetParam2018Or3018Text() override;
    int ExecuteParam1537() override;
    int ExecuteParam1562() override;
    int ResetRecordingParameters() override;
    void GetParamFileRecord(CSarnParam& record) override;

    // ---- system settings and document information (CSarnV5DocSystem.cpp) ----
    int SetCamParam1088(const std::string& text) override;
    int SetRecParam2076(const std::string& text) override;
    int SetCamParam1559(const std::function<int(const std::string&)>& parse, int32_t a, int32_t b);
    virtual std::string GetParamTextEx(int32_t id, int32_t argument) const;
    std::string GetRecBlockCount() override;
    std::string GetPlayNumBlocksText() override;
    std::string GetRecSegmentText() override;
    std::string GetFrameDateTimeText(int32_t frames) override;
    std::string GetTableEntryName() const;
    int32_t GetIntMapValue(int32_t key) const;
    void RefreshColorTypes();
    void RefreshPlayColorType();
    void SetCompositeEntry(const CVeltranoKtTblCmpst& entry) override;
    void SetCameraTableEntry(const CVeltranoKtTblCmpst& entry) override { SetCompositeEntry(entry); }
    const std::string& GetModelName() const { return modelName_; }
    const std::string& GetEntryTextLine() const { return entryTextLine_; }
    // ==== rate-size pair, option lists, word texts, live fetch, save start ====
    // ---- frame-size lists and the rate-size pair (CSarnV5DocSizeLists.cpp) ----
    virtual bool GetFrameSizeList(int kind, std::vector<std::string>& list, int32_t rate, const std::string& size,
                                  bool flag);
    std::string HalveRateText(const std::string& text);
    bool SetRecFrameRateSize(const std::string& rate, const std::string& size);

    // ---- play position and ranges (CSarnV5DocPlayRange.cpp) ----
    bool MoveToPosition(const BlockFrame& position);
    bool ApplySaveRange(const BlockFrame& start, const BlockFrame& end);
    bool FindParam4003Record(const std::string& a, const std::string& b);

    // ---- the play range the playback toolbar shows (CSarnV5DocToolbarRange.cpp) ----
    bool GetParamPlayRange(BlockFrame& start, BlockFrame& end) override;
    bool GetBlockPlayRange(BlockFrame& start, BlockFrame& end) override;

    // ---- the AE setting (2052) as the camera last reported it ----
    void RefreshAeSetting() { aeSetting_.Parse(GetAeSettingText()); }
    const CAESettingParam& GetAeSetting() const { return aeSetting_; }

    // ---- the chip display (CSarnV5DocChipDisplay.cpp) ----
    // The chips the document shows, as its selection holds them.
    std::vector<int32_t> GetChipList() const { return chipSel_.Areas; }
    // Readies the chip display before the thumbnails show it (nothing here: 0).
    virtual int PrepareChipDisplay() { return 0; }
    virtual void ApplyChipPreset();
    // The chip display starts again from the position; this family keeps what it shows.
    virtual void ResetChipDisplay(int32_t /*x*/, int32_t /*y*/) {}

private:
    CAESettingParam aeSetting_;

public:

    // ---- the live images' convert type (CSarnV5DocConvertType.cpp) ----
    int SetConvertType(int32_t type) override;

    // ---- option lists by kind (CSarnV5DocOptionLists.cpp) ----
    int GetPlayFrameRateList(std::vector<std::string>& list);
    int GetKind3List(std::vector<std::string>& list) override { return GetPlayFrameRateList(list); }
    int GetPlayFrameSizeList(std::vector<std::string>& list);
    int GetKind5List(std::vector<std::string>& list) override { return GetPlayFrameSizeList(list); }
    int GetRecWhiteBalanceList(std::vector<std::string>& list);
    int GetWhiteBalanceList(std::vector<std::string>& list) override { return GetRecWhiteBalanceList(list); }
    int GetPlayWhiteBalanceList(std::vector<std::string>& list) override;
    int GetKneeList(std::vector<std::string>& list) override;
    int GetPlayChromaList(std::vector<std::string>& list) override;
    int GetRecChromaList(std::vector<std::string>& list);
    int GetTriggerPositionList(std::vector<std::string>& list);
    int GetTriggerList(std::vector<std::string>& list) override { return GetTriggerPositionList(list); }
    void GetLowLightRateList(std::vector<std::string>& list) override;
    int GetKind25List(std::vector<std::string>& list) override;
    int GetSegmentList(std::vector<std::string>& list);
    int GetKind29List(std::vector<std::string>& list) override { return GetSegmentList(list); }
    int GetPartitionChoices(std::vector<std::string>& list);
    int GetKind30List(std::vector<std::string>& list) override { return GetPartitionChoices(list); }
    int GetFactorList(std::vector<std::string>& list) override;
    int GetBitDepthList(std::vector<std::string>& list);
    int GetKind59List(std::vector<std::string>& list) override { return GetBitDepthList(list); }
    int GetPlayLuminanceEncodingChoices(std::vector<std::string>& list);
    int GetKind108List(std::vector<std::string>& list) override { return GetPlayLuminanceEncodingChoices(list); }
    int GetRecLuminanceEncodingChoices(std::vector<std::string>& list);
    int GetKind109List(std::vector<std::string>& list) override { return GetRecLuminanceEncodingChoices(list); }
    int GetAeModeList(std::vector<std::string>& list) override;
    int GetAeAreaList(std::vector<std::string>& list) override;
    // The fixed lists of the family's table, by what they hold.
    int GetEventFrameList(std::vector<std::string>& list) { return GetKind31List(list); }
    int GetRecMethodChoices(std::vector<std::string>& list) { return GetKind34List(list); }
    int GetParam2053Choices(std::vector<std::string>& list) { return GetKind61List(list); }
    int GetPolarityList(std::vector<std::string>& list) { return GetKind74List(list); }
    int GetAutoLoopList(std::vector<std::string>& list) { return GetKind75List(list); }
    int GetVideoFormatList(std::vector<std::string>& list) { return GetKind76List(list); }
    int GetCompatModeList(std::vector<std::string>& list) { return GetKind77List(list); }
    int GetOnOffListA(std::vector<std::string>& list) { return GetKind79List(list); }
    int GetOffOnlyList(std::vector<std::string>& list) { return GetKind80List(list); }
    int GetSyncSourceList(std::vector<std::string>& list) { return GetKind81List(list); }
    int GetNoneBusyValidList(std::vector<std::string>& list) { return GetKind83List(list); }
    int GetOnOffList2057(std::vector<std::string>& list) { return GetKind84List(list); }
    int GetLiveZoomList(std::vector<std::string>& list) { return GetKind89List(list); }
    int GetOnOffList2060(std::vector<std::string>& list) { return GetKind99List(list); }
    int GetTriggerCurrentList(std::vector<std::string>& list) { return GetKind104List(list); }
    int GetOnOffList2061(std::vector<std::string>& list) { return GetKind106List(list); }
    int GetOnOffList3061(std::vector<std::string>& list) { return GetKind107List(list); }
    int GetAlwaysStopList(std::vector<std::string>& list) { return GetKind112List(list); }
    int GetOffWhiteBlackList(std::vector<std::string>& list) { return GetKind121List(list); }
    int GetCounterModeList(std::vector<std::string>& list) { return GetKind123List(list); }
    int GetNoneFrameAllList(std::vector<std::string>& list) { return GetKind124List(list); }
    int GetTriggerTimeKindList(std::vector<std::string>& list) { return GetKind128List(list); }
    int GetEstSyncList(std::vector<std::string>& list) { return GetKind129List(list); }
    int GetFollowStartManualList(std::vector<std::string>& list) { return GetKind151List(list); }
    int GetDownloadRangeModeList(std::vector<std::string>& list) { return GetKind82List(list); }
    // "1" to the document's segment limit.
    int GetSegmentCountList(std::vector<std::string>& list) { return GetNumberList(list); }
    virtual int AppendEstModes(std::vector<std::string>& list);
    int GetEstModeList(std::vector<std::string>& list);
    int GetTriggerModeList(std::vector<std::string>& list);
    int GetTrigger1PolarityList(std::vector<std::string>& list);
    int GetTrigger2PolarityList(std::vector<std::string>& list);
    int GetBlockNumberList(std::vector<std::string>& list);
    bool IsBz5Type();

    // ---- word texts (CSarnV5DocWordTexts.cpp) ----
    std::string GetDeviceIdentityText();
    std::string GetCamParamText446();
    std::string GetCamParam1089Text1();
    std::string GetCamParam1089() override { return GetCamParam1089Text1(); }
    std::string GetCamParam1089Text2();
    std::string GetCamParam1089Text() override { return GetCamParam1089Text2(); }
    std::string GetCamParam1051Text() override;
    int32_t GetCamParam1538Number();
    int32_t GetCamParam1538() override { return GetCamParam1538Number(); }
    std::string GetCamParam1538Text2();
    std::string GetCamParam1539Text1();
    std::string GetCamParam1539Text2(bool refresh);
    // The first 79 characters of the text, trailing blanks cut.
    static std::string TrimText79(const std::string& text);

    // ---- live data by command (CSarnV5DocLiveFetch.cpp) ----
    DibBitmapPtr FetchLiveData(bool signal);

    // ---- recording save start (CSarnV5DocSaveStart.cpp) ----
    int Save2(const SaveScene& scene, bool showMessage);
    // ---- the continuous save of all cameras ----
    int SaveDownloadScene(const SaveScene& scene) override { return Save2(scene, true); }
    int SaveFrameRange(const std::string& path, const BlockFrame& start, const BlockFrame& end);
    bool SetSaveRangeForScene(const SaveScene& scene, bool showMessage);
    bool SetSaveRangeByBlockFrame(const BlockFrame& start, const BlockFrame& end);
    bool SetSaveRangeSameFrames(const BlockFrame& start, const BlockFrame& end);
    virtual bool RunSaveRangeBusy(const std::string& text, const BlockFrame& start, const BlockFrame& end);
    int RunSaveRangeStep(const BlockFrame& start, const BlockFrame& end);
    SBILIST GetCurrentBlockList();

    // ==== video output, camera live position, measuring, positions, image size ====
    // (CSarnV5DocViewState.cpp)
    // The family's cameras offer their video output to "All Video ON".
    bool SupportsVideoOutput() override { return true; }
    // The newest live position the camera reported.
    void SetCameraLivePos(const BlockFrame& position) { positions_.SetLastLive(position); }
    // While a measurement runs on the camera image the frame refuses the hand and zoom tools.
    bool IsMeasuring() const { return measuring_; }
    void SetMeasuring(bool on) { measuring_ = on; }
    using CDevCtlDoc::SetPositionAndCurFrame;
    void SetPositionAndCurFrame(const BlockFrame& position, int32_t segment);
    win::BOOL GetImageSize(int32_t& width, int32_t& height) const override;

    // ---- what the bar's clocks and chip-selection walks ask (CSarnV5DocBarWalks.cpp) ----
    bool IsCameraClockSet() override { return clockSet_; }
    bool HasChipSelection() override;
    int SetRecRateAndSizePair(const std::string& rate, const std::string& size) override;

    // ---- the live state for the PZ frame's status step ----
    // What the current mode hooks answer for the live state; 0 without hooks.
    int InvokeModeHook5() { return liveModes_.IsLive(); }

    // ---- the composite picture of several chips (CSarnV5DocMultiChip.cpp) ----
    std::shared_ptr<const Bitmap> GetMultiChipBitmap() const;

private:
    bool measuring_ = false;

protected:
    // ---- for the BZ and PZ documents built on this one ----
    // The parameter's text, offline the given answer; compare before set
    // while connected, 0 offline; the lowest SDK versions of the joined
    // parameters, which those families fill their own way.
    std::string FamilyText(int32_t id, const char* offline) const { return texts_.Plain(id, offline); }
    int FamilySetIfChanged(int32_t id, const std::string& text) { return texts_.GuardedSetIfChanged(id, text); }
    std::map<int32_t, std::string>& FamilyParamMinVersions() { return paramMinVersion_; }
    // ---- the live bitmap's size, for the PZ live ratio check ----
    int32_t FamilyLiveBitmapWidth() const { return liveInfo_.ImageWidth(); }
    int32_t FamilyLiveBitmapHeight() const { return liveInfo_.ImageHeight(); }
    void FamilySetLiveBitmapSize(int32_t width, int32_t height) { liveInfo_.SetImageSize(width, height); }

    // ---- the size table's kind, for the BZ and PZ documents ----
    // The manager, filled (FillSizeTable); null when the fill fails.
    std::unique_ptr<CIFSZDataManeger> FilledSizeTable(std::unique_ptr<CIFSZDataManeger> manager, bool skipFirst);

    // ---- for the DAze documents ----
    // The remembered EST mode as given, whatever the mode.
    void KeepEstMode(const std::string& mode) { estMode_ = mode; }

private:
    SarnV5SegmentSwitch segments_;

    bool Connected() const;
    SarnV5ParamTexts texts_;
    bool IsBz3Type() const;
    void ReportReadFailure(const std::string& text) const;

    camsdk::CStoreCamCtl* control_ = nullptr;
    std::unique_ptr<ImageTriggerParam> rememberedImageTrigger_;
    std::string estMode_;
    ReadFailureReporter reportReadFailure_;
    uint32_t defaultSegment_ = 0;
    bool clockSet_ = false;
    BlkCtl blkCtl_{*this};
    SarnV5Positions positions_;
    bool chipBlock_ = false;
    CChpSelParam chipSel_;
    CPoInfoParam poInfo_;
    CCamInfoParam camInfo_;
    class SarnV5LiveFrame LiveFrame(const camsdk::CLiveData& live);
    bool reticleOn_ = false;
    SarnV5LiveInfo liveInfo_;
    bool viewActive_ = false;
    bool positionGuard_ = false;
    SpiEventInfo liveMarkers_;

    std::map<int32_t, std::string> paramMinVersion_;
    std::map<int32_t, int32_t> formatValues_;
    // The block-list information text (3015) last given to the block list.
    std::string appliedBlockInfo_;

    // ---- full-resolution live and position moves ----
    SarnV5LiveModes liveModes_;
    int32_t liveRequested_ = 0;
    bool fullResStarted_ = false;
    // A live view other than the document's own wants live images; this
    // program opens none.
    bool secondLive_ = false;
    bool waitDone_ = true;
    BlockFrame reqPos_{0, 0};
    std::vector<uint8_t> fullResBuf_;
    CVideoSettingParam videoSetting_;
    // ---- kept by the system settings ----
    std::string param1088Text_;
    std::string modelName_;
    std::string entryTextLine_;

    // ==== rate-size pair, option lists, word texts, live fetch, save start ====
    struct FamilyTablePort TablePort();
    int BuildPartitionList(std::vector<std::string>& list, bool factors);
    // The block ranges' way to the camera (CSarnV5DocBlocks.cpp).
    class RangeLink : public SarnV5RangePort {
    public:
        explicit RangeLink(CSarnV5Doc& doc) : doc_(doc) {}
        std::string ReadText(int32_t id) const override { return doc_.GetParamText(id); }
        int WriteText(int32_t chip, int32_t id, const std::string& text) override;
        bool IsParamSupported(int32_t id) override { return doc_.IsParamAvailable(id); }
        const SBILIST& BlockList() const override { return doc_.blockList; }
        int32_t TimeFormat() const override { return doc_.trigTextFormat; }

    private:
        CSarnV5Doc& doc_;
    };
    RangeLink rangeLink_{*this};
    SarnV5BlockRanges ranges_{rangeLink_};

public:
    // ==== one head's live image of a multi-head camera, the download scene ====
    std::optional<DownloadScene> FindSceneParam() override;
};
