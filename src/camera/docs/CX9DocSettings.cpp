#include "camera/docs/CX9Doc.h"

#include "camera/docs/X9SettingTexts.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdlib>

namespace {

constexpr int16_t kFirmwareParam = 1048;
constexpr int16_t kMacParam = 1018;
constexpr int16_t kTriggerInterfaceParam = 1066;
constexpr int16_t kRecTriggerParam = 2005;
constexpr int16_t kRecGammaParam = 2023;
constexpr int16_t kRecShutterParam = 2026;
constexpr int16_t kRecShutterValueParam = 2033;
constexpr int16_t kRecFrameRateParam = 2502;
constexpr int16_t kRecFrameSizeParam = 2503;
constexpr int16_t kDateTimeParam = 3046;
constexpr int16_t kSensorGainParam = 6201;

constexpr const char* kNoText = "---";
constexpr const char* kCustomShutter = "CUSTOM";

} // namespace

std::string CX9Doc::GetRecFrameRateStr()
{
    return IsConnected() ? access_.Text(kRecFrameRateParam) : kNoText;
}

int CX9Doc::SetRecFrameRateStr(const std::string& text)
{
    if (access_.Control() == nullptr)
        return 0;
    return text == GetRecFrameRateStr() ? 1 : access_.Write(kRecFrameRateParam, text);
}

std::string CX9Doc::GetRecFrameSizeStr()
{
    return IsConnected() ? access_.Text(kRecFrameSizeParam) : kNoText;
}

std::string CX9Doc::GetRecTrigger()
{
    return IsConnected() ? access_.Text(kRecTriggerParam) : kNoText;
}

int CX9Doc::SetRecTrigger(const std::string& text)
{
    if (access_.Control() == nullptr)
        return 0;
    return text == GetRecTrigger() ? 1 : access_.Write(kRecTriggerParam, text);
}

std::string CX9Doc::GetRecGamma()
{
    return IsConnected() ? access_.Text(kRecGammaParam) : CDevCtlDoc::GetRecGamma();
}

int CX9Doc::SetRecGamma(const std::string& text)
{
    return access_.Write(kRecGammaParam, text == "OFF" ? "OFF" : "ON");
}

std::string CX9Doc::GetRecShutterSpeed()
{
    if (!IsConnected())
        return kNoText;
    const std::string shutter = access_.Text(kRecShutterParam);
    return shutter == kCustomShutter ? GetRecShutterVal() : shutter;
}

int CX9Doc::SetRecShutterSpeed(const std::string& text)
{
    return access_.Write(kRecShutterParam, text.find("us") != std::string::npos ? kCustomShutter : text);
}

std::string CX9Doc::GetRecShutterVal()
{
    if (!IsConnected())
        return CDevCtlDoc::GetRecShutterVal();
    return access_.Control() != nullptr ? x9texts::ShutterValueText(access_.Text(kRecShutterValueParam)) : std::string();
}

int CX9Doc::SetRecShutterVal(const std::string& text)
{
    // The number before the unit, in microseconds; none is no value.
    const std::string number = text.substr(0, text.find_first_of("us"));
    char* end = nullptr;
    const double us = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || !(us >= 0.0) || us > 4294967.295)
        return 0;
    return access_.Write(kRecShutterValueParam, win::FormatString("%lu", static_cast<unsigned long>(us * 1000.0)));
}

std::string CX9Doc::GetMacAddressText(bool compact)
{
    if (!IsConnected())
        return CDevCtlDoc::GetMacAddressText();
    return access_.Control() != nullptr ? x9texts::MacText(access_.Text(kMacParam), compact) : std::string();
}

std::string CX9Doc::GetFirmwareVersionText()
{
    return IsConnected() ? x9texts::FirmwareText(access_.Text(kFirmwareParam)) : kNoText;
}

std::string CX9Doc::GetTimeText() const
{
    if (!IsConnected())
        return CDevCtlDoc::GetDisplayTimeText();
    return x9texts::DateTimeText(access_.Text(kDateTimeParam));
}

std::string CX9Doc::GetCamParam6201Default()
{
    return IsConnected() ? access_.Text(kSensorGainParam) : CDevCtlDoc::GetCamParam6201Text();
}

std::string CX9Doc::GetSensorGainText()
{
    return x9texts::SensorGainCodeToText(GetCamParam6201Text());
}

int CX9Doc::SetSensorGain(const std::string& code)
{
    if (access_.Control() == nullptr)
        return 0;
    return code == GetCamParam6201Text() ? 1 : access_.Write(kSensorGainParam, code);
}

int CX9Doc::SetSensorGainText(const std::string& text)
{
    const std::string code = x9texts::SensorGainTextToCode(text);
    return code.empty() ? 0 : SetSensorGain(code);
}

std::string CX9Doc::TriggerInterfaceField(size_t index)
{
    if (access_.Control() == nullptr)
        return kNoText;
    std::vector<std::string> fields;
    SplitCString(IsConnected() ? access_.Text(kTriggerInterfaceParam) : "--- --- ---", ' ', fields, false);
    return fields.size() > index ? fields[index] : kNoText;
}

std::string CX9Doc::GetTrigIFTextDefault() { return TriggerInterfaceField(0); }

std::string CX9Doc::GetTrig1PolarityText() { return TriggerInterfaceField(1); }

int CX9Doc::SetTrig1Polarity(const std::string& text)
{
    if (access_.Control() == nullptr)
        return 0;
    std::vector<std::string> fields;
    SplitCString(access_.Text(kTriggerInterfaceParam), ' ', fields, false);
    if (fields.size() < 3)
        return 0;
    return access_.Write(kTriggerInterfaceParam, fields[0] + " " + text + " " + fields[2]);
}
