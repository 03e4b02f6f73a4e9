#pragma once

// A camera family that provides nothing of its own: every operation each
// family must provide answers an empty value and is logged, so the base's
// answers and forwards show. The camera side is a small script: whether it
// is connected, the texts its parameters read, and what a command does.

#include "camera/docs/CDevCtlDoc.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace camdoctest {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// Every operation a family must provide, answering an empty value.
class EmptyFamilyDoc : public CDevCtlDoc {
public:
    int GetDocType() const override { return 9; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 0; }

#define CAMDOC_VALUE(ret, name, params, value)
#define CAMDOC_VOID(name, params)
#define CAMDOC_AS(ret, name, params, call)
#define CAMDOC_PURE(ret, name, params) \
    ret name params override           \
    {                                  \
        calls.push_back(#name);        \
        return ret();                  \
    }
#define CAMDOC_PURE_DEFAULT(ret, name, params, value) CAMDOC_PURE(ret, name, params)
#define CAMDOC_BASE(ret, name, params)
#define CAMDOC_ERROR(ret, name, params)
#define CAMDOC_OUT(ret, name, params, body)
#define CAMDOC_CHOICES(name, value)
#define CAMDOC_TEXT(name, value)
#define CAMDOC_FRESH_TEXT(name, value)
#define CAMDOC_SET_TEXT(name, value)
#include "camera/docs/CameraDocOps.def"
#include "camera/docs/CameraDocOpsEnd.h"

    mutable std::vector<std::string> calls;
};

#pragma GCC diagnostic pop

class TestCameraDoc : public EmptyFamilyDoc {
public:
    bool IsConnected() const override { return connected; }
    int CameraCommand6() override
    {
        calls.push_back("CameraCommand6");
        if (onCommand6)
            onCommand6();
        return 1;
    }
    // The camera's parameters as the script holds them.
    std::string GetParamText(int32_t id) const override
    {
        const auto it = params.find(id);
        return it == params.end() ? std::string() : it->second;
    }

    // Drives the sequence word and the flags a test looks at.
    void SetNoPlayData(bool on) { noPlayData = on; }
    bool IsPlayDataUnavailable() const override { return noPlayData; }
    void SetHostPlaybackCapability(int value) { hostPlaybackCapability_ = value; }
    void SetCapabilityFlag(int value) { capabilityFlag_ = value; }

    std::string GetAeSettingText() override { return aeSetting; }
    int SetAeSettingText(const std::string& text) override
    {
        aeSetting = text;
        return 1;
    }
    bool IsImageTriggerOn() override { return imageTrigger; }
    void TurnImageTriggerOff() override { imageTrigger = false; }

    bool connected = false;
    std::string aeSetting = "---";
    bool imageTrigger = false;
    bool noPlayData = true;
    std::map<int32_t, std::string> params;
    std::function<void()> onCommand6;
};

} // namespace camdoctest
