#include "camera/docs/CX9Doc.h"

#include "camera/docs/X9SettingTexts.h"

#include <cstdlib>

// Each setting is one camera parameter. A getter reads it while the camera
// is connected and otherwise answers as the base does; a setter writes the
// text and answers the camera's write result.

namespace {

constexpr int16_t kDevTypeParam = 1017;
constexpr int16_t kParam1032 = 1032;
constexpr int16_t kParam1553 = 1553;
constexpr int16_t kLowLightParam = 1097;
constexpr int16_t kSegmentCountParam = 1069;
constexpr int16_t kRecIdParam = 1016;
constexpr int16_t kRecSceneParam = 2004;
constexpr int16_t kParam2006 = 2006;
constexpr int16_t kRecCommentParam = 2014;
constexpr int16_t kRecGainParam = 2020;
constexpr int16_t kRecWhiteBalanceParam = 2021;
constexpr int16_t kRecEnhanceParam = 2022;
constexpr int16_t kRecKneeParam = 2025;
constexpr int16_t kParam2057 = 2057;
constexpr int16_t kParam2512 = 2512;
constexpr int16_t kParam3004 = 3004;
constexpr int16_t kParam3005 = 3005;
constexpr int16_t kPlayCommentParam = 3014;
constexpr int16_t kPlayGainParam = 3020;
constexpr int16_t kPlayWhiteBalanceParam = 3021;
constexpr int16_t kPlayEnhanceParam = 3022;
constexpr int16_t kPlayGammaParam = 3023;
constexpr int16_t kPlayKneeParam = 3025;
constexpr int16_t kPlayShutterParam = 3026;
constexpr int16_t kPlayShutterValueParam = 3033;
constexpr int16_t kParam3057 = 3057;
constexpr int16_t kPlayFrameRateParam = 3502;
constexpr int16_t kPlayFrameSizeParam = 3503;

constexpr const char* kCustomShutter = "CUSTOM";
constexpr const char* kFullChroma = "100%";

std::string OnOff(const std::string& text) { return text == "OFF" ? "OFF" : "ON"; }

int32_t NumberOf(const std::string& text) { return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

} // namespace

#define X9_CONNECTED_TEXT(name, id) \
    std::string CX9Doc::name() { return IsConnected() ? access_.Text(id) : CDevCtlDoc::name(); }
#define X9_WRITE(name, id) \
    int CX9Doc::name(const std::string& text) { return access_.Write(id, text); }

X9_CONNECTED_TEXT(GetRecIdText, kRecIdParam)
X9_WRITE(SetRecIdText, kRecIdParam)
X9_CONNECTED_TEXT(GetRecScene, kRecSceneParam)
X9_WRITE(SetRecScene, kRecSceneParam)
X9_CONNECTED_TEXT(GetRecGain, kRecGainParam)
X9_WRITE(SetRecGain, kRecGainParam)
X9_CONNECTED_TEXT(GetRecWhiteBalance, kRecWhiteBalanceParam)
X9_WRITE(SetRecWhiteBalance, kRecWhiteBalanceParam)
X9_CONNECTED_TEXT(GetRecEnhance, kRecEnhanceParam)
X9_WRITE(SetRecEnhance, kRecEnhanceParam)
X9_CONNECTED_TEXT(GetRecKnee, kRecKneeParam)
X9_CONNECTED_TEXT(GetRecComment, kRecCommentParam)
X9_WRITE(SetRecComment, kRecCommentParam)

X9_CONNECTED_TEXT(GetPlayGain, kPlayGainParam)
X9_WRITE(SetGain, kPlayGainParam)
X9_CONNECTED_TEXT(GetPlayWhiteBalance, kPlayWhiteBalanceParam)
X9_CONNECTED_TEXT(GetPlayEnhance, kPlayEnhanceParam)
X9_WRITE(SetEnhance, kPlayEnhanceParam)
X9_CONNECTED_TEXT(GetPlayGamma, kPlayGammaParam)
X9_CONNECTED_TEXT(GetPlayKnee, kPlayKneeParam)
X9_CONNECTED_TEXT(GetPlayComment, kPlayCommentParam)
X9_WRITE(SetComment, kPlayCommentParam)
X9_CONNECTED_TEXT(GetPlayFrameRateStr, kPlayFrameRateParam)
X9_CONNECTED_TEXT(GetPlayFrameSizeStr, kPlayFrameSizeParam)
X9_CONNECTED_TEXT(GetPlayParam3005Text, kParam3005)

X9_CONNECTED_TEXT(GetCamParam1032Text, kParam1032)
X9_CONNECTED_TEXT(GetPlayParam3004Text, kParam3004)
X9_CONNECTED_TEXT(GetCamParam1553Text, kParam1553)
X9_WRITE(SetCamParam1553Text, kParam1553)
X9_CONNECTED_TEXT(GetRecParam2057Text, kParam2057)
X9_CONNECTED_TEXT(GetPlayParam3057Text, kParam3057)

#undef X9_CONNECTED_TEXT
#undef X9_WRITE

int CX9Doc::SetGamma(const std::string& text) { return access_.Write(kPlayGammaParam, OnOff(text)); }

std::string CX9Doc::GetRecChroma() { return IsConnected() ? kFullChroma : CDevCtlDoc::GetRecChroma(); }
std::string CX9Doc::GetPlayChroma() { return kFullChroma; }

std::string CX9Doc::GetPlayShutterVal()
{
    if (!shutterValue_.Loaded)
        return kCustomShutter;
    return x9texts::ShutterValueText(GetParamText(kPlayShutterValueParam));
}

std::string CX9Doc::GetPlayShutterSpeed()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayShutterSpeed();
    const std::string shutter = access_.Text(kPlayShutterParam);
    return shutter == kCustomShutter ? GetPlayShutterVal() : shutter;
}

std::string CX9Doc::GetDevType() { return IsConnected() ? access_.Text(kDevTypeParam) : TableEntry().DevType; }
std::string CX9Doc::GetDevTypeOrStored() { return IsConnected() ? GetDevType() : TableEntry().DevType; }
std::string CX9Doc::GetCamParam1061Text() { return GetMacAddressText(false); }

std::string CX9Doc::GetMemorySizeText() { return IsConnected() ? "25MB" : CDevCtlDoc::GetMemorySizeText(); }
std::string CX9Doc::GetRecBitDepthText() { return IsConnected() ? "10bit" : CDevCtlDoc::GetRecBitDepthText(); }
std::string CX9Doc::GetPlayBitDepthText() { return IsConnected() ? "10bit" : CDevCtlDoc::GetPlayBitDepthText(); }

std::string CX9Doc::GetLowLight() { return access_.Text(kLowLightParam); }
int CX9Doc::SetLowLight(const std::string& text) { return access_.Write(kLowLightParam, OnOff(text)); }

int CX9Doc::GetSegmentCount() const { return access_.Control() != nullptr ? NumberOf(access_.Text(kSegmentCountParam)) : 0; }
int32_t CX9Doc::GetParam2006Value() { return access_.Control() != nullptr ? NumberOf(access_.Text(kParam2006)) : 0; }
int32_t CX9Doc::GetParam2512Value() { return IsConnected() ? NumberOf(access_.Text(kParam2512)) : 0; }

std::string CX9Doc::GetParamText(int32_t id) const
{
    return IsConnected() ? access_.Text(static_cast<int16_t>(id)) : std::string();
}

int CX9Doc::SetParamText(int32_t id, const std::string& text)
{
    return IsConnected() ? access_.Write(static_cast<int16_t>(id), text) : 0;
}
