#pragma once

// A scripted camera document: each answer is a field the test sets, and
// every call that would change the camera is recorded in `sent`.

#include "camparam/CameraDocQuery.h"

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

    std::vector<std::string> sent;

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
    int32_t GetCustomWidthStep(bool) const override { return 16; }
    int32_t GetCustomHeightStep(bool) const override { return 4; }
    int32_t GetOffsetClocks() const override { return offsetClocks; }
    int32_t GetTriggerSyncMaxRate(int32_t, int32_t, bool, bool, int32_t, int32_t, int32_t) const override { return 0; }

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
    int SetRoundedWindowSize(int32_t, int32_t, int32_t, int32_t) override { return setResult; }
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
