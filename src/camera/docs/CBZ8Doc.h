#pragma once

// The camera document of the BZ8 cameras: the SDK-v5 document with the
// double-frame (pair image) mode, exposure steps, the synchronisation
// signal, trigger reset and the variable recording rate. Settings that
// change the recording mode go through the frame's camera state machine,
// which the frame binds as the document's state router.

#include "camera/docs/CSarnV5Doc.h"
#include "camparam/RoundFszEntryPoints.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Bz8CalcQuery;

class CBZ8Doc : public CSarnV5Doc {
public:
    static constexpr const char* kClassName = "CBZ8Doc";
    // Writes a setting through the frame's state machine; its answer.
    using StateRouter = std::function<int(int32_t id, const std::string& text)>;

    CBZ8Doc();
    ~CBZ8Doc() override;

    // The rounder first, then the SDK-v5 document.
    bool OnNewDocument() override;

    void SetStateRouter(StateRouter router) { stateRouter_ = std::move(router); }

    // ---- pair images ----
    bool IsImage1stSelected() const { return image1st_ != 0; }
    // Once the camera is known: the first image unless the camera shows the
    // second ("2nd").
    void TakeImageSelFromCamera() { image1st_ = GetRecImageSelText() == "2nd" ? 0 : 1; }
    // Per recording block: 1 when its even frames hold the first image.
    const std::vector<int32_t>& PairParity() const { return pairParity_; }

    // ---- single parameters as texts: rows of "camera/docs/SarnV5ParamTexts.def" ----
#define BZ8_TEXT(getter, prefix, parameter, offline) \
    prefix std::string getter() { return FamilyText(parameter, offline); }
#include "camera/docs/SarnV5ParamTexts.def"

    // ---- numbers shown as words ("---" offline and for other numbers) ----
    std::string GetRecImageSelText();
    std::string GetPlayImageSelText();
    int32_t GetRecExposureValue();
    std::string GetRecExposureText();
    std::string GetPlayExposureText();

    // ---- setters: trimmed, one of the allowed words, compare before set ----
    int SetRecPiv(const std::string& text);
    int SetRecSync(const std::string& text);
    int SetRecImageSel(const std::string& text);
    int SetPlayImageSel(const std::string& text);
    int SetRecVarRateText(const std::string& text);
    // Through the state machine: 0 when it refused or the wait ran out.
    int SetRecVarRateMode(const std::string& text);
    int SetRecExposure(const std::string& text);

    // ---- numbers of the recording ----
    // 2081 as a number, asked afresh first with query; 0 offline.
    int32_t GetRecParam2081(bool query);
    int32_t GetPlayParam3081() override;
    // The camera's frame count (2512); 0 offline.
    int32_t GetRecParam2015();

    // ---- variable rate (ratio and frame) ----
    // The play side's two words; false unless there are exactly two.
    bool GetRangeTextPair(std::string& ratio, std::string& frame);
    // The recording side's, the frame cut to the frame count less 2081 and
    // at least 2.
    bool GetRecRateVariableRange(std::string& ratio, std::string& frame);

    // ---- predicates ----
    bool IsSetting911On() { return GetRecPivText() == "ON"; }
    bool IsSetting929On() { return GetRecTrigResetText() == "ON"; }
    bool IsSetting910On() { return GetPlayPivText() == "ON"; }
    bool IsSetting928On() { return GetPlayTrigResetText() == "ON"; }
    // The setting reads "ON" or "OFF" (the camera has it).
    bool IsSetting911Valid();
    bool IsSetting929Valid();
    bool IsSetting940Valid();

    // ---- frame-size units ----
    // 8 bits: 16 x 8, 10 bits: 32 x 16, 12 bits: 16 x 16; other depths
    // leave both.
    static void GetBitDepthUnits(int32_t& width, int32_t& height, int32_t depth);
    // The pixel count a frame size must be a multiple of: 8 bits 128, 12
    // bits 256, otherwise 512.
    static int32_t GetFrameAreaUnit(int32_t depth);
    // By the recording bit depth (8, 10 or 12 bits): 1 for a pixel count
    // that is a multiple of the unit, else 0 with the message naming the
    // unit; 0 without a message for other depths.
    int CheckFrameArea(int32_t width, int32_t height, std::string& message);

    // ---- frame-size units (width, height) ----
    virtual void GetFrameSizeUnits(int32_t& width, int32_t& height);
    virtual void GetFrameSizeUnitsSimple(int32_t& width, int32_t& height) { GetFrameSizeUnits(width, height); }

    // ---- pair images in played positions (CBZ8DocPairs.cpp) ----
    // Which pair image (1 first, 2 second) the camera says a frame of a
    // block holds; any other answer tells nothing.
    using PairImageQuery = std::function<int(int16_t block, int32_t frame)>;
    // Per block of the list (empty blocks skipped): whether its even
    // frames hold the first image, from the image of its reference frame.
    void UpdateBlockFlags(const SBILIST& list, const PairImageQuery& pairImageOfFrame);
    // Moves the frame onto the selected pair image within its block while
    // pair images are shown (the application's live switches on and the
    // recording made in PIV mode). A block past the parity list gives
    // (0, 0) and 0; otherwise 1.
    int AdjustPosition(const SBILIST& list, int16_t& block, int32_t& frame, bool liveSwitchesOn);
    // The application's live and full-resolution live switches, both of
    // which pair images need.
    bool PairLiveSwitchesOn() const;
    // While pair images are shown of a recording made in PIV mode, a step
    // goes two frames, from one pair to the next; otherwise one.
    int GetFrameStepFactor();
    // The root's const question; the answer reads the camera's setting.
    int GetStepSize() const override { return const_cast<CBZ8Doc&>(*this).GetFrameStepFactor(); }
    // A position the playback bar or the frame moves to lands on the chosen
    // pair image; a block without a known pair order keeps it.
    win::BOOL RoundFramePosition(BlockFrame& position, int32_t& frame) const override;

    // ---- extended modes, time source, trigger input, choices (CBZ8DocModes.cpp) ----
    // The pair-image (PIV) and trigger-reset modes as they stand once the
    // interlock rules of the recording settings have run.
    bool GetExtModeFlagA();
    bool GetExtModeFlagB();
    // GetExtModeFlagA with the variable-rate mode taken as on or off.
    bool TestExtModeFlagA(bool variableRateOn);
    int SetRecTrigReset(const std::string& text);
    // "Trigger Reset" while trigger reset is on; offline the default.
    std::string GetTimeSourceText() override;
    // "Trigger Reset" turns trigger reset on, IRIG off and selects the
    // internal source (that answer); any other text turns trigger reset off
    // and goes to the SDK-v5 setter.
    int SetTimeSourceFromDisplay(const std::string& text) override;
    // The trigger interface (1105): "TRIG1" or "TRIG2" as its input, or the
    // given non-empty words of "input polarity polarity".
    std::string GetTrigIFSetting();
    int SetTriggerInput(const std::string& text);
    int SetTrigIFParts(const std::string& input, const std::string& polarity1, const std::string& polarity2);
    // The lists: 1 when filled, 0 offline or while the setting reads empty.
    int GetPivChoices(std::vector<std::string>& list);
    int GetImageSelChoices(std::vector<std::string>& list);
    int GetExposureChoices(std::vector<std::string>& list);
    int GetSyncChoices(std::vector<std::string>& list);
    // The inputs the trigger list offers; "ANY" and "BOTH" are refused by
    // SetTriggerInput.
    int GetTriggerInputList(std::vector<std::string>& list);
    int GetTimeSourceChoices(std::vector<std::string>& list) override;
    int AddSyncMenuItems(std::vector<std::string>& list) override;

    // ---- rates and shutter limits (CBZ8DocShutter.cpp) ----
    // The highest rate of the size; with pair images made even.
    static int32_t CalcMaxFrameRate(int32_t width, int32_t height, bool pairMode);
    // The rate of a shutter text: 0 for "OPEN" and "CUSTOM", else the
    // leading number, times 1000 with "k".
    static int32_t ShutterTextRate(const std::string& text);
    // The camera's list holds a timed entry of 100 or less.
    virtual bool CheckShutterList();
    // The shortest and longest exposure (ns) of the recording settings.
    bool GetShutterLimits(uint32_t& shortestNs, uint32_t& longestNs);
    // The SDK-v5 list less the entries outside the limits ("OPEN" and the
    // "us" entries stay); empty when the limits cannot be had.
    int GetShutterList(std::vector<std::string>& list) override;
    // The shortest exposure to 100 ns, in microseconds, at least 0.3.
    double GetShortestExposureUs();

    // ---- frame-size rounding and the timing calculator (CBZ8DocRounding.cpp) ----
    // 1 when the interlocked recording settings are in standard sync once
    // their rules have run, else 0.
    int CheckBZ8ExtendedMode();
    // The rounder of this document; its pair-image mode starts as the
    // camera's PIV setting. Made new with the document (or on first use).
    void CreateFrameSizeRounder();
    // Each rounds the three values in place and answers 1 when none moved.
    // The custom-size rounding while the custom size is on, else the
    // listed rates and sizes; with or without pair images as told.
    using CSarnV5Doc::RoundFrameSize;
    int RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height, int ratePriority, bool pairMode);
    // The same with the caller's rounding record in place of the pair-image
    // flag; the BZ8 documents themselves answer 1 and leave the values.
    int RoundFrameSizeWithPrm(int32_t& rate, int32_t& width, int32_t& height, int ratePriority,
                              const CRoundFszPrm& prm);
    // The listed rates and sizes with pair images.
    int RoundRateSize(int32_t& rate, int32_t& width, int32_t& height, int ratePriority);
    // The rate into 100 .. the size's highest (even), the size at least 640 x 480.
    int LimitRateForSize(int32_t& rate, int32_t& width, int32_t& height);
    int RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height) override
    {
        return LimitRateForSize(rate, width, height);
    }
    // Without pair images: the size onto the bit depth's grid and area unit,
    // or onto the nearest table entry that keeps them.
    int RoundFrameSizeUnits(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth, int32_t dataRate);
    int RoundFrameSizeTable(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth, int32_t dataRate);
    // What the rounding asks of the family: the custom-search steps, the
    // size steps of a bit depth, the smallest size, the area unit and the
    // highest trigger-reset rate of a size.
    virtual int32_t GetCustomWidthStep(bool wide);
    virtual int32_t GetCustomHeightStep(bool wide);
    void GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool wide) override;
    virtual void GetMinFrameSize(int32_t& width, int32_t& height, bool wide);
    virtual int32_t FrameAreaUnitOf(int32_t bitDepth) { return GetFrameAreaUnit(bitDepth); }
    virtual int32_t GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow,
                                          int32_t dataRate, int32_t bitDepth);
    // The leading number of 2080; 0 offline.
    int32_t GetOffsetClocks();
    // The sensor clock in Hz (1108); 0 offline.
    int32_t GetSensorClock();
    // 2514 reads "TRUE"; false offline.
    bool IsCustomSizeActive();
    // The capability table's value of a key; -1 for none (this family keeps none).
    virtual int32_t GetCapabilityValue(int32_t /*key*/) { return -1; }
    virtual std::string GetCalcDevTypeText() { return GetDevType(); }
    // The storage unit's switch and data rate ("---" and empty here).
    virtual std::string GetSBKorModeText() { return "---"; }
    virtual std::string GetSBKorDataRateText() { return {}; }
    // The document as the calculations ask it.
    Bz8CalcQuery& CalcQuery();
    // ---- the bar's variable-rate test ----
    bool IsParam2079OnOff() override
    {
        const std::string mode = IsConnected() ? GetRecVarRateModeText() : std::string();
        return mode == "ON" || mode == "OFF";
    }

protected:
    virtual std::unique_ptr<Bz8CalcQuery> NewCalcQuery();
    virtual RoundFszEntryPoints::Family RounderFamily() const { return RoundFszEntryPoints::Family::Bz8; }

private:
    RoundFszEntryPoints& Rounder();

    std::unique_ptr<Bz8CalcQuery> calcQuery_;
    std::unique_ptr<RoundFszEntryPoints> rounder_;

protected:
    // With trigger reset in force the trigger-reset table at the recording
    // bit depth, with pair images in force the PIV table, else the plain one.
    std::unique_ptr<CIFSZDataManeger> CreateSizeTable(bool skipFirst) override;
    // Empties the per-block parity list and gives it count entries of 1.
    void ResetPairParity(int32_t count);
    // ---- for the documents whose other settings the machine carries ----
    // Writes through the frame's state machine; 0 without a frame.
    int RouteSetting(int32_t id, const std::string& text) { return stateRouter_ ? stateRouter_(id, text) : 0; }

private:
    // The word's index in words, or -1.
    static int WordIndex(const std::string& text, const std::vector<const char*>& words);
    // Writes written[index of the trimmed text in words] when it differs.
    int SetChoice(int32_t id, const std::string& text, const std::vector<const char*>& words,
                  const std::vector<const char*>& written);

    StateRouter stateRouter_;
    uint8_t image1st_ = 1;
    std::vector<int32_t> pairParity_;
};
