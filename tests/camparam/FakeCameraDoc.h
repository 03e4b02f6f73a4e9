#pragma once

// A scripted camera document: each answer is a field the test sets, and
// every call that would change the camera is recorded in `sent`.

#include "camparam/CameraDocQuery.h"
#include "camparam/JCamType.h"
#include "camparam/RoundFszEntryPoints.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeCameraDoc : public CameraDocQuery, public Bz8DocQuery, public Pz1DocQuery, public SarnV5DocQuery {
public:
    // Which family accessors answer.
    bool bz8 = false;
    bool pz1 = false;
    bool sarnV5 = false;

    std::map<std::string, std::string> texts; // answers of the text getters by name
    std::map<int32_t, std::string> params;    // GetParamText by parameter id
    std::map<int32_t, int32_t> capabilities;
    bool pzSeries = false;
    bool connected = true;
    int windowMode = 0;
    bool customActive = false;
    int32_t customRate = 0, customWidth = 0, customHeight = 0;
    int setResult = 1;
    CIFSZWParam2 windowList;
    CIFSZWParam2 computedList;
    CIFSZWParam2 listFromTexts;
    int32_t windowSource = 1;
    std::vector<std::string> windowTexts;
    int32_t sensorClock = 0;
    int32_t variant = 0;
    int32_t offsetClocks = 0;
    bool readoutValid = false;

    // Series, kind and functions.
    bool bzSeries = false;
    bool lSeries = false;
    bool windowMoveDoc = false;
    bool specialSizeModel = false;
    bool hasLineNoiseCorrect = false;
    bool halveDisplayRate = false;
    int32_t param2006 = 0;
    // Frame-size steps and limits (the base answers by default).
    int32_t areaUnit = 1;
    int32_t widthStep = 0, heightStep = 0;
    bool hasMinSize = false;
    int32_t minWidth = 0, minHeight = 0;
    int32_t customWidthStep = 16, customHeightStep = 4;
    std::function<int32_t(int32_t width, int32_t height)> triggerSyncMaxRate; // 0 when unset
    // The document's rounding table, when the test gives it one (not owned);
    // else a scripted rounding by entry point name; else the base's answers.
    RoundFszEntryPoints* rounding = nullptr;
    std::function<int(const std::string& entry, int32_t& rate, int32_t& width, int32_t& height)> roundScript;

    std::vector<std::string> sent;

    static bool IsOnOrOff(const std::string& text) { return text == "ON" || text == "OFF"; }

    std::string Text(const std::string& name, const std::string& fallback = "---") const
    {
        const auto it = texts.find(name);
        return it == texts.end() ? fallback : it->second;
    }

    Bz8DocQuery* AsBz8() override { return bz8 ? this : nullptr; }
    Pz1DocQuery* AsPz1() override { return pz1 ? this : nullptr; }
    SarnV5DocQuery* AsSarnV5() override { return sarnV5 ? this : nullptr; }

    std::string GetCameraHead() const override { return Text("head", ""); }
    std::string GetCamParam1032() const override { return Text("version"); }
    std::string GetDevType() const override { return Text("type"); }
    bool IsPzSeries() const override { return pzSeries; }
    bool IsBzSeries() const override { return bzSeries; }
    bool IsLSeries() const override { return lSeries; }
    bool IsWindowMoveDoc() const override { return windowMoveDoc; }
    bool IsSpecialSizeModel() const override { return specialSizeModel; }
    bool IsStoreCamType() const override { return IsJCamTypeText(Text("tableType", "")); }
    std::string GetCameraName() const override { return Text("name", ""); }
    std::string GetModelText() const override { return Text("model", ""); }
    bool IsConnected() const override { return connected; }
    int IsWindowModeOn() const override { return windowMode; }
    std::string GetParamText(int32_t id) const override
    {
        const auto it = params.find(id);
        return it == params.end() ? std::string() : it->second;
    }
    int SetParamText(int32_t id, const std::string& text) override
    {
        sent.push_back("SetParamText " + std::to_string(id) + " " + text);
        return setResult;
    }
    std::string GetAeSettingText() const override { return Text("ae", ""); }
    std::string GetDresMode() const override { return Text("dres"); }
    std::string GetEstSyncText() const override { return Text("est"); }
    std::string GetExposurePhase() const override { return Text("phase"); }
    std::string GetExposureTiming() const override { return Text("timing"); }
    std::string GetFrameStraddling() const override { return Text("straddling"); }
    std::string GetImageTrigger() const override { return Text("imageTrigger"); }
    std::string GetIrig() const override { return Text("irig"); }
    std::string GetReadoutAreaText() const override { return Text("readoutArea"); }
    std::string GetRecBitDepthText() const override { return Text("bitDepth"); }
    std::string GetRecTriggerMethod() const override { return Text("trigger"); }
    std::string GetSBKorDataRateText() const override { return Text("sbkorRate"); }
    std::string GetSBKorModeText() const override { return Text("sbkor"); }
    std::string GetSensitivityMode() const override { return Text("sensitivity"); }
    std::string GetShutterLineNoiseCorrect() const override { return Text("lineNoise"); }
    std::string GetSyncClock() const override { return Text("clock"); }
    std::string GetSyncSignal() const override { return Text("signal"); }
    std::string GetTimeStamp() const override { return Text("stamp"); }
    std::string GetTriggerReset() const override { return Text("reset"); }
    std::string GetVariableFrameRate() const override { return Text("vfr"); }
    int SetVariableFrameRate(const std::string& text) override
    {
        sent.push_back("SetVariableFrameRate " + text);
        return setResult;
    }
    int32_t GetRecParam2006() const override { return param2006; }
    int SetRecParam2006(int32_t value) override
    {
        sent.push_back("SetRecParam2006 " + std::to_string(value));
        return setResult;
    }
    std::string GetRecParam2078() const override { return Text("2078", ""); }
    int SetRecParam2078(const std::string& text) override
    {
        sent.push_back("SetRecParam2078 " + text);
        return setResult;
    }
    // The BZ8 and PZ documents have a function when its setting reads "ON" or "OFF".
    bool HasFrameStraddling() const override { return bz8 && IsOnOrOff(Text("straddling")); }
    bool IsFrameStraddlingOn() const override { return bz8 && Text("straddling") == "ON"; }
    bool HasTriggerReset() const override { return bz8 && IsOnOrOff(Text("reset")); }
    bool HasShutterLineNoiseCorrect() const override { return hasLineNoiseCorrect; }
    std::string GetFrameSizeTableText() const override { return Text("sizeTable", ""); }
    int32_t ToDisplayRate(int32_t rate) const override { return halveDisplayRate ? rate / 2 : rate; }
    int32_t GetFrameAreaUnit(int32_t) const override { return areaUnit; }
    void GetFrameSizeSteps(int32_t& w, int32_t& h, int32_t, bool) const override
    {
        w = widthStep;
        h = heightStep;
    }
    void GetMinFrameSize(int32_t& w, int32_t& h, bool) const override
    {
        if (hasMinSize) {
            w = minWidth;
            h = minHeight;
        }
    }

    int RoundFrameSize(int32_t& r, int32_t& w, int32_t& h) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundFrameSize", r, w, h);
        return rounding ? rounding->RoundFrameSize(r, w, h) : CameraDocQuery::RoundFrameSize(r, w, h);
    }
    int RoundFrameSizeEx(int32_t& r, int32_t& w, int32_t& h, int priority) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundFrameSizeEx", r, w, h);
        return rounding ? rounding->RoundFrameSizeEx(r, w, h, priority)
                        : CameraDocQuery::RoundFrameSizeEx(r, w, h, priority);
    }
    int RoundRecSetting(int32_t& r, int32_t& w, int32_t& h, int priority, int straddling) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundRecSetting", r, w, h);
        return rounding ? rounding->RoundRecSetting(r, w, h, priority, straddling)
                        : CameraDocQuery::RoundRecSetting(r, w, h, priority, straddling);
    }
    int RoundRecSettingWith(int32_t& r, int32_t& w, int32_t& h, int priority, const CRoundFszPrm& prm) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundRecSettingWith", r, w, h);
        return rounding ? rounding->RoundRecSettingWith(r, w, h, priority, prm)
                        : CameraDocQuery::RoundRecSettingWith(r, w, h, priority, prm);
    }
    int RoundTriggerSyncCustom(int32_t& r, int32_t& w, int32_t& h, int32_t depth, int32_t dataRate) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundTriggerSyncCustom", r, w, h);
        return rounding ? rounding->RoundTriggerSyncCustom(r, w, h, depth, dataRate)
                        : CameraDocQuery::RoundTriggerSyncCustom(r, w, h, depth, dataRate);
    }
    int RoundTriggerSyncToList(int32_t& r, int32_t& w, int32_t& h, int32_t depth, int32_t dataRate) override
    {
        if (roundScript && !rounding)
            return roundScript("RoundTriggerSyncToList", r, w, h);
        return rounding ? rounding->RoundTriggerSyncToList(r, w, h, depth, dataRate)
                        : CameraDocQuery::RoundTriggerSyncToList(r, w, h, depth, dataRate);
    }

    std::string GetRecFrameRateStr() const override { return Text("rate", ""); }
    std::string GetRecFrameSizeStr() const override { return Text("size", ""); }
    int SetRecFrameRateSize(const std::string& rate, const std::string& size) override
    {
        sent.push_back("SetRecFrameRateSize " + rate + " " + size);
        return setResult;
    }
    std::string GetRecShutterSpeed() const override { return Text("shutter", ""); }
    int SetRecShutterSpeed(const std::string& text) override
    {
        sent.push_back("SetRecShutterSpeed " + text);
        return setResult;
    }
    bool IsCustomFrameSize() const override { return customActive; }
    bool GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height) const override
    {
        rate = customRate;
        width = customWidth;
        height = customHeight;
        return connected;
    }
    int SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, int enable) override
    {
        sent.push_back("SetCustomFrameSize " + std::to_string(rate) + " " + std::to_string(width) + "x" +
                       std::to_string(height) + " " + std::to_string(enable));
        return setResult;
    }
    int GetWindowSizeList(CIFSZWParam2& list) const override
    {
        list = windowList;
        return 1;
    }
    int SetWindowSizeList(const CIFSZWParam2& list) override
    {
        sent.push_back("SetWindowSizeList " + list.ToString());
        return setResult;
    }

    // BZ8 family.
    int32_t GetCustomWidthStep(bool) const override { return customWidthStep; }
    int32_t GetCustomHeightStep(bool) const override { return customHeightStep; }
    int32_t GetOffsetClocks() const override { return offsetClocks; }
    int32_t GetTriggerSyncMaxRate(int32_t w, int32_t h, bool, bool, int32_t, int32_t, int32_t) const override
    {
        return triggerSyncMaxRate ? triggerSyncMaxRate(w, h) : 0;
    }

    // PZ1 family.
    CIFSZWParam2 ComputeWindowSizeList() const override { return computedList; }
    CIFSZWParam2 ComputeWindowSizeListFromTexts(const std::vector<std::string>&) const override
    {
        return listFromTexts;
    }
    int32_t GetWindowSizeSource(std::vector<std::string>& out) const override
    {
        out = windowTexts;
        return windowSource;
    }
    bool IsReadoutAreaValid() const override { return readoutValid; }
    int SetRoundedWindowSize(int32_t rate, int32_t width, int32_t height, int32_t mode) override
    {
        sent.push_back("SetRoundedWindowSize " + std::to_string(rate) + " " + std::to_string(width) + "x" +
                       std::to_string(height) + " " + std::to_string(mode));
        return setResult;
    }
    int32_t VariantValue() const override { return variant; }

    // SDK-v5 family.
    int32_t GetCapabilityValue(int32_t key) const override
    {
        const auto it = capabilities.find(key);
        return it == capabilities.end() ? -1 : it->second;
    }
    std::string GetDevTypeText() const override { return Text("type"); }
    int32_t GetSensorClock() const override { return sensorClock; }
    bool IsCustomSizeActive() const override { return customActive; }
};
