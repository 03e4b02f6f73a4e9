#include "camera/docs/CX9Doc.h"

#include "camera/docs/X9SettingTexts.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

namespace {

constexpr int16_t kParam1064 = 1064;
constexpr int16_t kParam2006 = 2006;
constexpr int16_t kParam2034 = 2034;
constexpr int16_t kParam2057 = 2057;
constexpr int16_t kParam2508 = 2508;
constexpr int16_t kParam3508 = 3508;
constexpr int16_t kParam6202 = 6202;
constexpr int16_t kSensorGain2Param = 6401;

constexpr const char* kNoText = "---";

int32_t NumberOf(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

} // namespace

std::string CX9Doc::GetRecModeValueText() { return win::FormatString("%ld", static_cast<long>(GetRecModeValue())); }

std::string CX9Doc::GetRecModeText() { return IsConnected() ? "NORMAL" : kNoText; }

std::string CX9Doc::GetTriggerLabelText()
{
    return IsConnected() ? win::LoadStringText(camparam::IDS_TRIGMODE_TRIGGER) : kNoText;
}

std::string CX9Doc::GetParam1064Text() { return access_.Text(kParam1064); }
std::string CX9Doc::GetX9Param6202Text() { return access_.Text(kParam6202); }
int CX9Doc::SetX9Param6202Text(const std::string& text) { return access_.Write(kParam6202, text); }
int32_t CX9Doc::GetRecParam2034Value() { return access_.Control() != nullptr ? NumberOf(access_.Text(kParam2034)) : 0; }
int32_t CX9Doc::GetRecParam2508Value() { return IsConnected() ? NumberOf(access_.Text(kParam2508)) : 0; }
int32_t CX9Doc::GetPlayParam3508Value() { return IsConnected() ? NumberOf(access_.Text(kParam3508)) : 0; }

int CX9Doc::SetRecParam2006(int32_t value)
{
    return access_.Write(kParam2006, win::FormatString("%ld", static_cast<long>(value)));
}

int CX9Doc::SetCamParam2057On() { return IsConnected() ? access_.Write(kParam2057, "ON") : 0; }

std::string CX9Doc::GetSensorGain2()
{
    return IsConnected() && access_.Control() != nullptr ? access_.Text(kSensorGain2Param) : "----";
}

int CX9Doc::SetSensorGain2(const std::string& code)
{
    if (access_.Control() == nullptr)
        return 0;
    return code == GetSensorGain2() ? 1 : access_.Write(kSensorGain2Param, code);
}

std::string CX9Doc::GetSensorGain2Text() { return x9texts::SensorGainCodeToText(GetSensorGain2()); }

int CX9Doc::SetSensorGain2Text(const std::string& text)
{
    const std::string code = x9texts::SensorGainTextToCode(text);
    return code.empty() ? 0 : SetSensorGain2(code);
}

int CX9Doc::SetParamNumber(int32_t id, int32_t n)
{
    if (!IsConnected())
        return 0;
    return access_.Write(static_cast<int16_t>(id), win::FormatString("%ld", static_cast<long>(n)));
}

int CX9Doc::SetParamPair(int32_t id, int32_t a, int32_t b)
{
    if (!IsConnected())
        return 0;
    return access_.Write(static_cast<int16_t>(id),
                      win::FormatString("0 %ld %ld", static_cast<long>(a), static_cast<long>(b)));
}
