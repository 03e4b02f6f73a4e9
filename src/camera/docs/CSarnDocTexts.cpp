#include "camera/docs/CSarnDoc.h"

#include "platform/win/Format.h"

#include <cstdlib>

namespace {

constexpr int32_t kRecShutterParam = 2019;
constexpr int32_t kPlayShutterParam = 3023;
constexpr int32_t kCustomValueParam = 2030;
constexpr int32_t kCustomUnitsParam = 2032;
constexpr int32_t kShutterListParam = 1062;
constexpr int32_t kWhiteBalanceParam = 2022;
constexpr int32_t kCameraColorParam = 2042;
constexpr int32_t kLowLightParam = 1063;
constexpr int32_t kGateTimeParam = 2050;
constexpr int32_t kIIProtectParam = 2057;
constexpr int32_t kTriggerParam = 2020;
constexpr int32_t kRecRateParam = 2027;
constexpr int32_t kEventFrameParam = 1060;
constexpr int32_t kBlockCountParam = 2047;
constexpr int32_t kRecMethodParam = 2048;

// "OPEN", the custom text, "%ldk", or empty for 1 to 999.
std::string ShutterText(int32_t value, const std::function<std::string()>& custom)
{
    if (value == 0)
        return "OPEN";
    if (value < 0)
        return custom();
    if (value >= 1000)
        return win::FormatString("%ldk", static_cast<long>(value / 1000));
    return {};
}

} // namespace

std::string CSarnDoc::GetRecShutterSpeed()
{
    if (!IsConnected() || IsIIProtectable()) {
        std::string text;
        return GetRecParamValue(CRecParam::SHUTTER, text) ? text : "---";
    }
    return ShutterText(GetParamLong(kRecShutterParam), [this] { return GetRecShutterVal(); });
}

std::string CSarnDoc::GetPlayShutterSpeed()
{
    if (!IsConnected())
        return "---";
    return ShutterText(GetParamLong(kPlayShutterParam), [this] { return GetRecShutterVal(); });
}

std::string CSarnDoc::GetRecShutterVal()
{
    if (!shutterValue_.Loaded)
        return "---";
    const int64_t v = GetParamLong(kCustomValueParam);
    const int64_t u = GetParamLong(kCustomUnitsParam);
    const int64_t us = u == 0 ? 0 : (v * 1000000 + u / 2) / u;
    return win::FormatString("%ldus", static_cast<long>(us));
}

void CSarnDoc::RefreshShutterSettings()
{
    const int32_t value = GetParamLong(kCustomValueParam);
    if (value < 0) {
        shutterValue_.Loaded = false;
        return;
    }
    shutterValue_.Parse(GetParamText(kShutterListParam), value, GetParamLong(kCustomUnitsParam));
}

std::string CSarnDoc::GetRecWhiteBalance()
{
    if (IsConnected() && GetParamText(kCameraColorParam) == "BW")
        return "---";
    if (!IsConnected())
        return CDevCtlDoc::GetRecWhiteBalance();
    static const char* const kWords[] = {"AUTO", "3100K", "5000K", "9000K", "REG", "SET"};
    const int16_t code = GetParamShort(kWhiteBalanceParam);
    return code >= 0 && code < 6 ? kWords[code] : std::string();
}

std::string CSarnDoc::GetLowLight()
{
    const int16_t rate = GetParamShort(kLowLightParam);
    if (rate < 0)
        return {};
    if (rate == 0)
        return "OFF";
    return win::FormatString("%ldpps", static_cast<long>(rate));
}

bool CSarnDoc::IsIIProtectable() const
{
    return IsConnected() && GetParamBool(kIIProtectParam);
}

std::string CSarnDoc::GetRecIIGateTimeText() const
{
    if (!IsIIProtectable())
        return "---";
    const int32_t ns = GetParamLong(kGateTimeParam);
    if (ns == -1)
        return "CUSTOM";
    if (ns >= 1000000)
        return win::FormatString("%dms", ns / 1000000);
    if (ns < 1000)
        return win::FormatString("%dns", ns);
    return win::FormatString("%dus", ns / 1000);
}

int CSarnDoc::SetIIGateTime(const std::string& text)
{
    if (!IsIIProtectable())
        return 0;
    int64_t value = -1;
    if (text != "CUSTOM") {
        if (text.size() < 2)
            return 0;
        const std::string unit = text.substr(text.size() - 2);
        std::string number = text;
        number.erase(number.find(unit), 2);
        value = std::strtoll(number.c_str(), nullptr, 10);
        if (unit == "us")
            value *= 1000;
        else if (unit == "ms")
            value *= 1000000;
    }
    if (!WriteAllowed())
        return 0;
    return control_->SetLong(Node(), kGateTimeParam, static_cast<int32_t>(value));
}

std::string CSarnDoc::GetRecTrigger()
{
    if (!IsConnected())
        return "---";
    return TriggerModeText(GetParamShort(kTriggerParam));
}

int CSarnDoc::SetRecTrigger(const std::string& text)
{
    const int16_t code = TriggerModeFromText(text);
    if (code < 0)
        return 0;
    return SetParamShort(kTriggerParam, code);
}

std::string CSarnDoc::GetRecFrameRateStr()
{
    return IsConnected() ? GetParamText(kRecRateParam) : "---";
}

int CSarnDoc::SetRecFrameRateStr(const std::string& text)
{
    if (!WriteAllowed())
        return 0;
    const int result = control_->SetString(Node(), kRecRateParam, text);
    // Only a rate the camera took changes the live image's size.
    if (result == 1)
        liveSizeCheckArmed_ = true;
    return result;
}

int CSarnDoc::SetEventFrameOn(bool on)
{
    return SetParamBool(kEventFrameParam, on);
}

int CSarnDoc::SetBlockCountText(const std::string& text)
{
    return SetParamLong(kBlockCountParam, static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
}

int CSarnDoc::SetRecMethodText(const std::string& text)
{
    return SetParamShort(kRecMethodParam, text == "Continuous" ? 1 : 0);
}

int CSarnDoc::LeaveBurstMode(const std::string& mode)
{
    if (GetRecTrigger() != "BURST")
        return 1;
    const int16_t code = TriggerModeFromText(mode);
    if (code == GetParamShort(kTriggerParam))
        return 1;
    return SetParamShort(kTriggerParam, code);
}

int CSarnDoc::SetRecMode(const std::string& mode, const std::string& count)
{
    std::vector<std::function<int()>> steps;
    if (mode == "NORMAL" || mode == "EVENT") {
        steps = {[&] { return LeaveBurstMode("CENTER"); }, [&] { return SetEventFrameOn(mode == "EVENT"); },
                 [&] { return SetBlockCountText(count); }};
    } else if (mode == "BURST") {
        steps = {[&] { return SetBlockCountText(count); }, [&] { return SetRecTrigger("BURST"); },
                 [&] { return SetEventFrameOn(false); }, [&] { return SetBlockCountText(count); }};
    } else if (mode == "MULTI(A)" || mode == "MULTI(C)") {
        steps = {[&] { return LeaveBurstMode("CENTER"); },
                 [&] { return SetRecMethodText(mode == "MULTI(C)" ? "Continuous" : "All Blocks"); },
                 [&] { return SetEventFrameOn(false); }, [&] { return SetBlockCountText(count); }};
    }
    int result = 1;
    for (const auto& step : steps) {
        if (step() != 1)
            result = 0;
    }
    return result;
}
