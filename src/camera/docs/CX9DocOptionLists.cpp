// The X9 camera's choices of the settings, by the option kinds the frames
// and the multi-camera bar ask for, and the check of its white-balance file.
// Each list is appended to the caller's; the answer is 1 unless said.

#include "camera/docs/CX9Doc.h"

#include "camera/docs/X9WhiteBalanceFile.h"
#include "foundation/StringSplit.h"

#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int16_t kFrameRateChoicesParam = 2998;
constexpr int16_t kShutterChoicesParam = 1027;
constexpr int16_t kShutterFirstParam = 2510;
constexpr const char* kFrameSize = "360x412";
constexpr const char* kLowLightRate = "15pps";

void Append(std::vector<std::string>& list, std::initializer_list<const char*> words)
{
    list.insert(list.end(), words.begin(), words.end());
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    SplitCString(text, ' ', words, false);
    return words;
}

// The rates the camera offers (its choices parameter); false without any.
bool AppendCameraFrameRates(const X9ParamAccess& camera, std::vector<std::string>& list)
{
    if (camera.Control() == nullptr)
        return false;
    const std::vector<std::string> rates = Words(camera.Text(kFrameRateChoicesParam));
    list.insert(list.end(), rates.begin(), rates.end());
    return !rates.empty();
}

} // namespace

int CX9Doc::GetRecFrameRateList(std::vector<std::string>& list)
{
    if (ReadFrameRateList(list))
        return 1;
    return AppendCameraFrameRates(access_, list) ? 1 : 0;
}

int CX9Doc::GetKind3List(std::vector<std::string>& list)
{
    if (GetRecFrameRateList(list) != 0)
        return 1;
    return AppendCameraFrameRates(access_, list) ? 1 : 0;
}

int CX9Doc::GetRecFrameSizeList(std::vector<std::string>& list)
{
    list.push_back(kFrameSize);
    return 1;
}

int CX9Doc::GetKind5List(std::vector<std::string>& list)
{
    list.push_back(kFrameSize);
    return 1;
}

int CX9Doc::GetShutterList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return ReadShutterListForRate(list) ? 1 : 0;
    if (access_.Control() == nullptr)
        return 1;
    const std::vector<std::string> shutters = Words(access_.Text(kShutterChoicesParam));
    // The first choice is offered only while the camera says so.
    if (std::strtol(access_.Text(kShutterFirstParam).c_str(), nullptr, 10) != 0 && !shutters.empty())
        list.push_back(shutters.front());
    if (shutters.size() > 1)
        list.insert(list.end(), shutters.begin() + 1, shutters.end());
    return shutters.empty() ? 0 : 1;
}

int CX9Doc::GetRecWhiteBalanceList(std::vector<std::string>& list)
{
    Append(list, {"3100K", "5000K", "9000K", "REG"});
    if (IsConnected() && IsView())
        list.push_back("SET");
    return 1;
}

int CX9Doc::GetPlayWhiteBalanceList(std::vector<std::string>& list)
{
    Append(list, {"3100K", "5000K", "9000K", "REG"});
    if (IsConnected() && IsReady())
        list.push_back("SET");
    return 1;
}

int CX9Doc::GetKneeList(std::vector<std::string>& list)
{
    list.push_back("ON");
    return 1;
}

int CX9Doc::GetGainList(std::vector<std::string>& list)
{
    Append(list, {"0db", "+6db", "+12db"});
    return 1;
}

int CX9Doc::GetGammaList(std::vector<std::string>& list)
{
    Append(list, {"OFF", "LOW"});
    return 1;
}

int CX9Doc::GetPlayChromaList(std::vector<std::string>& list)
{
    list.push_back(GetPlayChroma());
    return 1;
}

int CX9Doc::GetChromaList(std::vector<std::string>& list)
{
    list.push_back(GetRecChroma());
    return 1;
}

int CX9Doc::GetEnhanceList(std::vector<std::string>& list)
{
    Append(list, {"OFF", "LOW", "NORMAL", "HIGH"});
    return 1;
}

int CX9Doc::GetTriggerList(std::vector<std::string>& list)
{
    Append(list, {"START", "CENTER", "END", "CUSTOM"});
    return 1;
}

std::string CX9Doc::GetLowLightRateText() const
{
    return access_.Control() != nullptr ? kLowLightRate : "";
}

int CX9Doc::GetLowLightList(std::vector<std::string>& list)
{
    GetKind25List(list);
    if (IsConnected() && GetLowLightRateText().empty())
        list.clear();
    return 1;
}

int CX9Doc::GetKind25List(std::vector<std::string>& list)
{
    GetLowLightRateList(list);
    return 1;
}

void CX9Doc::GetLowLightRateList(std::vector<std::string>& list)
{
    list.push_back(kLowLightRate);
}

int CX9Doc::GetKind29List(std::vector<std::string>& list)
{
    // The camera shows one frame at a time.
    list.push_back(IsConnected() ? "1" : "---");
    return 1;
}

int CX9Doc::GetKind82List(std::vector<std::string>& list)
{
    Append(list, {"PLAY", "SETTING"});
    return 1;
}

int CX9Doc::GetSensorGainChoices(std::vector<std::string>& list)
{
    Append(list, {"0db", "6db", "12db"});
    return 1;
}

bool CX9Doc::IsWhiteBalanceFileTuned()
{
    return IsX9WhiteBalanceTuned(X9WhiteBalanceFilePath(GetMacAddressText(true)));
}
