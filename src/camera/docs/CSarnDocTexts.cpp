#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SarnDocWords.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr int32_t kRecShutterParam = 2019;
constexpr int32_t kPlayShutterParam = 3023;
constexpr int32_t kCustomValueParam = 2030;
constexpr int32_t kCustomUnitsParam = 2032;
constexpr int32_t kPlayCustomValueParam = 3034;
constexpr int32_t kPlayCustomUnitsParam = 3036;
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
constexpr int16_t kBurstTrigger = 4;
constexpr int32_t kRecKneeParam = 2012;
constexpr int32_t kRecGammaParam = 2011;
constexpr int32_t kRecEnhanceParam = 2005;
constexpr int32_t kRecChromaParam = 2002;
constexpr int32_t kPlayChromaParam = 3002;
constexpr int32_t kRecEstParam = 2041;
constexpr int32_t kRecAeParam = 2063;
constexpr int32_t kRecCompatParam = 2064;
constexpr int32_t kPlayColorParam = 3042;
constexpr int32_t kTimeBaseParam = 1086;
constexpr int32_t kRotationParam = 1076;
constexpr int32_t kFlipModeParam = 5012;
constexpr int32_t kTriggerPositionParam = 2006;

using namespace sarnwords;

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
    if (!IsConnected() || IsIIProtectable())
        return GetRecShutterSpeedDefault();
    return ShutterText(GetParamLong(kRecShutterParam), [this] { return GetRecShutterVal(); });
}

std::string CSarnDoc::GetPlayShutterSpeed()
{
    if (!IsConnected() || IsIIProtectablePlay())
        return "---";
    return ShutterText(GetParamLong(kPlayShutterParam), [this] { return GetPlayShutterVal(); });
}

namespace {

// String 69 of the custom time in microseconds, rounded; "---" without
// the custom-shutter table.
std::string CustomShutterText(const CSarnDoc& doc, bool tableLoaded, int32_t valueParam, int32_t unitsParam)
{
    if (!tableLoaded)
        return "---";
    const int64_t v = doc.GetParamLong(valueParam);
    const int64_t u = doc.GetParamLong(unitsParam);
    const int64_t us = u == 0 ? 0 : (v * 1000000 + u / 2) / u;
    return win::FormatString(win::LoadStringText(camera::IDS_SHUTTER_MICROSECONDS).c_str(), static_cast<long>(us));
}

} // namespace

std::string CSarnDoc::GetRecShutterVal()
{
    return CustomShutterText(*this, shutterValue_.Loaded, kCustomValueParam, kCustomUnitsParam);
}

std::string CSarnDoc::GetPlayShutterVal()
{
    return CustomShutterText(*this, shutterValue_.Loaded, kPlayCustomValueParam, kPlayCustomUnitsParam);
}

void CSarnDoc::RefreshShutterSettings()
{
    const int32_t value = GetParamLong(kCustomValueParam);
    if (value < 0)
        shutterValue_.Loaded = false;
    else
        shutterValue_.Parse(GetParamText(kShutterListParam), value, GetParamLong(kCustomUnitsParam));
    RefreshFrameSizeCode();
}

std::string CSarnDoc::GetRecWhiteBalance()
{
    if (IsConnected() && GetParamText(kCameraColorParam) == "BW")
        return "---";
    if (!IsConnected())
        return CDevCtlDoc::GetRecWhiteBalance();
    return WhiteBalanceWord(GetParamShort(kWhiteBalanceParam));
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

int32_t CSarnDoc::GetIIStatus() const
{
    if (!IsIIProtectable())
        return 0;
    const std::string state = GetParamText(1084);
    if (state == "READY")
        return 1;
    if (state == "WARNING")
        return 2;
    if (state == "PROTECTED")
        return 3;
    return 0;
}

int CSarnDoc::ClearIIReset()
{
    return IsIIProtectable() ? SetParamShort(1083, 0) : 0;
}

std::string CSarnDoc::GetRecIIGateTimeText() const
{
    return IsIIProtectable() ? GateTimeText(GetParamLong(kGateTimeParam)) : "---";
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
    return access_.WriteLong(kGateTimeParam, static_cast<int32_t>(value));
}

std::string CSarnDoc::GetRecTrigger()
{
    if (!IsConnected())
        return "---";
    return TriggerModeText(GetParamShort(kTriggerParam));
}

int CSarnDoc::SetRecTrigger(const std::string& text)
{
    const int16_t code = TriggerModeFromText(TrimText(text));
    if (code < 0)
        return 0;
    // A burst recording keeps its trigger; LeaveBurstMode changes it.
    if (GetParamShort(kTriggerParam) == kBurstTrigger) {
        trigMode = kBurstTrigger;
        return 1;
    }
    return SetParamShort(kTriggerParam, code);
}

std::string CSarnDoc::GetRecFrameRateStr()
{
    return IsConnected() ? GetParamText(kRecRateParam) : "---";
}

int32_t CSarnDoc::GetRecFrameRateNumber()
{
    return static_cast<int32_t>(std::strtol(GetRecFrameRateStr().c_str(), nullptr, 10));
}

int CSarnDoc::SetRecFrameRateStr(const std::string& text)
{
    std::vector<std::string> rates;
    GetRecFrameRateList(rates);
    if (!IsConnected() || !ContainsTrimmedText(text, rates))
        return 0;
    const int result = access_.WriteText(kRecRateParam, text);
    // Only a rate the camera took changes the live image's size.
    if (result == 1)
        liveSizeCheckArmed_ = true;
    return result;
}

int CSarnDoc::SetEventFrame(int32_t on)
{
    return SetParamBool(kEventFrameParam, on != 0);
}

int32_t CSarnDoc::GetBlockCount() const
{
    return GetParamLong(kBlockCountParam);
}

int CSarnDoc::SetBlockCount(int32_t count)
{
    return SetParamLong(kBlockCountParam, count);
}

int CSarnDoc::SetBlockCountText(const std::string& text)
{
    return SetBlockCount(static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)));
}

std::string CSarnDoc::GetBlockCountText() const
{
    return win::FormatString("%ld", static_cast<long>(GetBlockCount()));
}

std::string CSarnDoc::GetRecBlockCount()
{
    return IsConnected() ? GetBlockCountText() : "---";
}

std::string CSarnDoc::GetPlayNumBlocksText()
{
    return win::FormatString("%ld", static_cast<long>(blockList.GetBlockCount()));
}

int CSarnDoc::SetRecMethodText(const std::string& text)
{
    return access_.WriteShort(kRecMethodParam, text == "Continuous" ? 1 : 0);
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
        steps = {[&] { return LeaveBurstMode("CENTER"); }, [&] { return SetEventFrame(mode == "EVENT" ? 1 : 0); },
                 [&] { return SetBlockCountText(count); }};
    } else if (mode == "BURST") {
        steps = {[&] { return SetBlockCountText(count); }, [&] { return SetRecTrigger("BURST"); },
                 [&] { return SetEventFrame(0); }, [&] { return SetBlockCountText(count); }};
    } else if (mode == "MULTI(A)" || mode == "MULTI(C)") {
        steps = {[&] { return LeaveBurstMode("CENTER"); },
                 [&] { return SetRecMethodText(mode == "MULTI(C)" ? "Continuous" : "All Blocks"); },
                 [&] { return SetEventFrame(0); }, [&] { return SetBlockCountText(count); }};
    }
    int result = 1;
    for (const auto& step : steps) {
        if (step() != 1)
            result = 0;
    }
    return result;
}

void CSarnDoc::RefreshColorTypes()
{
    *GetRecColorType() = GetParamText(kCameraColorParam);
    *GetColorTypeTextRef() = GetParamText(kPlayColorParam);
}

std::string CSarnDoc::GetRecKnee()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecKnee();
    return KneeWord(GetParamShort(kRecKneeParam));
}

std::string CSarnDoc::GetRecGamma()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecGamma();
    return GammaWord(GetParamShort(kRecGammaParam));
}

std::string CSarnDoc::GetRecEnhance()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecEnhance();
    return EnhanceWord(GetParamShort(kRecEnhanceParam));
}

std::string CSarnDoc::GetRecChroma()
{
    if (GetCameraColorType() == "BW")
        return "---";
    if (!IsConnected())
        return CDevCtlDoc::GetRecChroma();
    return ChromaText(GetParamShort(kRecChromaParam));
}

std::string CSarnDoc::GetRecEstText()
{
    return IsConnected() ? OnOffCodeText(GetParamShort(kRecEstParam)) : "---";
}

std::string CSarnDoc::GetRecEstSyncText()
{
    return EstSyncText(GetRecEstText());
}

std::string CSarnDoc::GetEstLabel()
{
    return GetRecEstText() == "---" ? "---" : "EST";
}

bool CSarnDoc::IsEventFrameOn()
{
    return IsConnected() && GetParamBool(kEventFrameParam);
}

std::string CSarnDoc::GetRecModeText()
{
    if (!IsConnected())
        return "---";
    if (IsBurstMode())
        return "BURST";
    const int32_t blocks = GetBlockCount();
    return RecModeWord(false, blocks, blocks == 1 && IsEventFrameOn(), GetParamShort(kRecMethodParam) != 0);
}

std::string CSarnDoc::GetRecAESettingText()
{
    return IsConnected() ? TrimText(GetParamText(kRecAeParam)) : "---";
}

std::string CSarnDoc::GetRecCompatModeValue()
{
    if (!IsConnected())
        return "---";
    return CompatValueOrDefault(GetParamText(kRecCompatParam), GetDevType());
}

std::string CSarnDoc::CompatValueToDisplay(const std::string& value)
{
    const bool y3 = IsKGroup(GetDevType()) ? value == "LEGACY" : value != "LEGACY2";
    return win::LoadStringText(y3 ? camera::IDS_COMPAT_Y3 : camera::IDS_COMPAT_Y4);
}

std::string CSarnDoc::GetRecCompatModeText()
{
    return CompatValueToDisplay(GetRecCompatModeValue());
}

std::string CSarnDoc::CompatDisplayToValue(const std::string& display)
{
    const bool kGroup = IsKGroup(GetDevType());
    if (display == win::LoadStringText(camera::IDS_COMPAT_Y3))
        return kGroup ? "LEGACY" : "STANDARD";
    if (display == win::LoadStringText(camera::IDS_COMPAT_Y4))
        return kGroup ? "STANDARD" : "LEGACY2";
    if (display == win::LoadStringText(camera::IDS_COMPAT_PZ_NATIVE) && !kGroup)
        return "STANDARD";
    return display;
}

bool CSarnDoc::IsCompatModeAvailable()
{
    return !TrimText(GetParamText(kRecCompatParam)).empty();
}

int CSarnDoc::SetCompatMode(const std::string& display)
{
    if (!IsConnected())
        return 0;
    std::string value = CompatDisplayToValue(display);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    if (value != "STANDARD" && value != "LEGACY" && value != "LEGACY2")
        return 0;
    if (!IsCompatModeAvailable())
        return 0;
    return access_.WriteText(kRecCompatParam, value);
}

namespace {

int WriteChroma(CSarnDoc& doc, int32_t param, const std::string& text)
{
    std::string number = text.substr(0, text.find('%'));
    number.erase(std::remove_if(number.begin(), number.end(), [](unsigned char c) { return std::isspace(c); }),
                 number.end());
    return doc.SetParamShort(param, static_cast<int32_t>(std::strtol(number.c_str(), nullptr, 10)));
}

} // namespace

int CSarnDoc::SetRecChroma(const std::string& text)
{
    if (GetCameraColorType() == "BW")
        return 0;
    std::vector<std::string> choices;
    GetRecChromaList(choices);
    if (!ContainsTrimmedText(text, choices))
        return 0;
    return WriteChroma(*this, kRecChromaParam, text);
}

int CSarnDoc::SetChroma(const std::string& text)
{
    if (IsPlayDataUnavailable())
        return 0;
    std::vector<std::string> choices;
    GetPlayChromaList(choices);
    if (!ContainsTrimmedText(text, choices))
        return 0;
    return WriteChroma(*this, kPlayChromaParam, text);
}

namespace {

// A low-light choice written; a text that is none may stand for the
// remembered rate once.
int WriteLowLight(CSarnDoc& doc, const std::string& word, bool mayResolve)
{
    if (doc.GetLowLight().empty())
        return 0;
    // The mode list without its own test of the function, made just above.
    std::vector<std::string> choices{"OFF"};
    doc.GetKind25List(choices);
    if (!ContainsTrimmedText(word, choices))
        return mayResolve ? doc.SetLowLightResolved("ON") : 0;
    if (word != "OFF" && word.find("pps") == std::string::npos)
        return 0;
    const int32_t rate = word == "OFF" ? 0 : static_cast<int32_t>(win::ParseLeadingInt(word));
    const int result = doc.SetParamShort(kLowLightParam, rate); // answers 1 for the rate already held
    if (result == 1 && rate != 0)
        doc.Host().StoreLowLightRateSetting(word);
    return result;
}

} // namespace

int CSarnDoc::SetLowLight(const std::string& text)
{
    return WriteLowLight(*this, TrimText(text), true);
}

int CSarnDoc::SetLowLightResolved(const std::string& text)
{
    if (text == "ON")
        return WriteLowLight(*this, TrimText(Host().LowLightRateSetting()), false);
    return SetLowLight(text);
}


int CSarnDoc::SetEstOnOff(const std::string& text)
{
    if (text != "ON" && text != "OFF")
        return 0;
    return SetParamShort(kRecEstParam, text == "ON" ? 1 : 0);
}

int CSarnDoc::SetEstSyncText(const std::string& text)
{
    return SetEstOnOff(text == win::LoadStringText(camparam::IDS_SYNC_INTERNAL) ? "OFF" : "ON");
}

int CSarnDoc::SetTimeBaseText(const std::string& text)
{
    int32_t value = -1;
    if (text == win::LoadStringText(camparam::IDS_TRIGMODE_TRIGGER))
        value = 0;
    else if (text == win::LoadStringText(camparam::IDS_TRIGMODE_EXPOSURE))
        value = 1;
    if (value < 0)
        return 0;
    const int16_t current = GetParamShort(kTimeBaseParam);
    if (current < 0)
        return 0;
    if (current == value)
        return 1;
    return access_.WriteShort(kTimeBaseParam, static_cast<int16_t>(value));
}

int CSarnDoc::SetRotationAngle(int32_t degrees)
{
    const int result = access_.WriteShort(kRotationParam, static_cast<int16_t>(degrees));
    if (result == 1)
        Host().ResetViewScrollSizes(*this);
    return result;
}

int CSarnDoc::SetFlipText(const std::string& text)
{
    if (!SetOrientationByName(text))
        return 0;
    SetRotationAngle(GetParamLong2(kRotationParam));
    return 1;
}

int CSarnDoc::SendImageOrientation(int32_t, bool flipTopBottom, bool flipLeftRight)
{
    const int32_t mode = flipTopBottom ? (flipLeftRight ? 3 : 1) : (flipLeftRight ? 2 : 0);
    return SetParamShort(kFlipModeParam, mode);
}

int32_t CSarnDoc::GetParam2006Value()
{
    return GetParamLong(kTriggerPositionParam);
}

int CSarnDoc::SetRecParam2006(int32_t value)
{
    return SetParamLong(kTriggerPositionParam, value);
}

int CSarnDoc::SetDownloadRangeMode(const std::string& text)
{
    if (!IsConnected())
        return 0;
    Host().SetDownloadRangeMode(text == "SETTING" || text == "PRESERVE");
    return 1;
}
