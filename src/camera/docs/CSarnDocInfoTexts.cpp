#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SarnDocWords.h"
#include "camparam/MemorySizeText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

using namespace sarnwords;

namespace {

constexpr int32_t kIdentityParam = 1016;
constexpr int32_t kHubPathParam = 1027;
constexpr int32_t kPlaySpeedParam = 1030;
constexpr int32_t kSyncStatusParam = 1042;
constexpr int32_t kInfoTextParam = 1044;
constexpr int32_t kFirmwareParamA = 1052;
constexpr int32_t kFirmwareParamB = 1055;
constexpr int32_t kMacAddressParam = 1053;
constexpr int32_t kIdentityTextParam = 1061;
constexpr int32_t kRotationParam = 1076;
constexpr int32_t kCameraNumberParam = 1078;
constexpr int32_t kIIParam1085 = 1085;
constexpr int32_t kRecIIValueParam = 2052;
constexpr int32_t kRecGateModeParam = 2054;
constexpr int32_t kRecIIPairParam = 2055;
constexpr int32_t kIIValueParamA = 2058;
constexpr int32_t kIIValueParamB = 2059;
constexpr int32_t kIIValueParamC = 2062;
constexpr const char* kNoMacAddress = "--:--:--:--:--:--";

// Connection types 0 and 2 name the camera by its MAC address and read the
// firmware from 1052; the others have an identity text and 1055.
bool ByMacAddress(int32_t connectionType) { return connectionType == 0 || connectionType == 2; }

std::string Hyphenated(std::string text)
{
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

} // namespace

std::string CSarnDoc::GetFirmwareVersionText()
{
    const bool byMac = ByMacAddress(facts_.connectionType);
    if (!IsConnected())
        return byMac ? GetTableVersionText() : "---";
    return GetParamText(byMac ? kFirmwareParamA : kFirmwareParamB);
}

std::string CSarnDoc::GetTableVersionText() const
{
    return TableEntry().Extra;
}

std::string CSarnDoc::GetMacAddressText()
{
    return IsConnected() ? GetParamText(kMacAddressParam) : kNoMacAddress;
}

std::string CSarnDoc::GetMacIdText()
{
    const bool byMac = ByMacAddress(facts_.connectionType);
    if (!IsConnected())
        return byMac ? Hyphenated(kNoMacAddress) : "---";
    return Hyphenated(GetParamText(byMac ? kMacAddressParam : kIdentityTextParam));
}

std::string CSarnDoc::GetDeviceIdentityText()
{
    return IsConnected() ? GetParamText(kIdentityParam) : "---";
}

std::string CSarnDoc::GetHubPathText()
{
    return IsConnected() ? GetParamText(kHubPathParam) : std::string();
}

std::string CSarnDoc::GetSyncStatusText()
{
    return IsConnected() ? GetParamText(kSyncStatusParam) : std::string();
}

std::string CSarnDoc::GetCameraNumberText()
{
    return IsConnected() ? win::FormatString("%d", GetParamShort(kCameraNumberParam)) : "---";
}

std::string CSarnDoc::GetSegmentSizeText()
{
    return IsConnected() ? SegmentSizeText(GetMemorySize(), GetSegmentCount()) : "---";
}

std::string CSarnDoc::GetCamParam1044Text(bool refresh)
{
    if (!IsConnected())
        return {};
    if (refresh)
        access_.Run([](camsdk::CSarnCtl& c, int16_t node) { return c.RunParamCmd(node, kInfoTextParam); });
    return GetParamText(kInfoTextParam);
}

std::string CSarnDoc::GetPlaySpeedRatioText()
{
    const int32_t code = GetParamLong(kPlaySpeedParam);
    return win::FormatString("%d/%d", static_cast<int16_t>(code >> 16), code & 0xFFFF);
}

std::string CSarnDoc::GetRotationText()
{
    if (!IsConnected())
        return "---";
    return win::FormatString("%d%s", GetParamShort(kRotationParam), win::LoadStringText(IDS_DEGREE_SUFFIX).c_str());
}

std::string CSarnDoc::GetCameraTableName() const
{
    return TableEntry().Nickname;
}

bool CSarnDoc::IsEstOn()
{
    const std::string est = IsArm() || IsView() || IsRec() ? GetRecEstText() : GetPlayEstText();
    return est == "ON";
}

std::string CSarnDoc::GetRecIIValue2052Text() const
{
    return IsIIProtectable() ? CustomOrNumber(GetParamShort(kRecIIValueParam)) : "---";
}

std::string CSarnDoc::GetRecIIGateModeText() const
{
    if (!IsIIProtectable())
        return "---";
    return GetParamShort(kRecGateModeParam) == 1 ? "MULTI" : "SINGLE";
}

std::string CSarnDoc::GetRecIIParam2055Text() const
{
    return IsIIProtectable() ? GetParamText(kRecIIPairParam) : "--- ---";
}

std::string CSarnDoc::GetIIParam1085Text() const
{
    return IsIIProtectable() ? GetParamText(kIIParam1085) : "---";
}

std::string CSarnDoc::GetIIValue2058Text() const
{
    return IsIIProtectable() ? win::FormatString("%d", GetParamShort(kIIValueParamA)) : std::string();
}

std::string CSarnDoc::GetIIValue2059Text() const
{
    return IsIIProtectable() ? win::FormatString("%d", GetParamShort(kIIValueParamB)) : std::string();
}

std::string CSarnDoc::GetIIValue2062Text() const
{
    return IsIIProtectable() ? win::FormatString("%d", GetParamLong(kIIValueParamC)) : std::string();
}

std::string CSarnDoc::GetIIGateUnitText() const
{
    if (gateUnit_ == 1)
        return "us";
    if (gateUnit_ == 2)
        return "ms";
    return "ns";
}
