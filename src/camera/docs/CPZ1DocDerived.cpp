#include "camera/docs/CPZ1Doc.h"

#include "camparam/ImageTriggerParam.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <vector>

// Settings of the PZ document derived from two parameters or from the
// camera's model, firmware and recording mode.

namespace {

constexpr int32_t kSignalOutputParam = 2120;
constexpr int32_t kPlaySignalOutputParam = 3120;
constexpr int32_t kDevTypeParam = 1017;
// The value of the model table that selects the frame-size check.
constexpr int32_t kFrameSizeModeKey = 1;

std::string HighSpeedDeviceText() { return win::LoadStringText(camera::IDS_SB_KOR_HIGH); }

} // namespace

// ---- recording device ----

std::string CPZ1Doc::GetRecDeviceText()
{
    if (GetCamParam1133Text() != "ON")
        return "RAM";
    return GetCamParam1679Text() != "ON" ? "SB-Kor" : HighSpeedDeviceText();
}

int CPZ1Doc::SetRecDeviceText(const std::string& word)
{
    return SetCamParam1133(word == "SB-Kor" || word == HighSpeedDeviceText() ? "ON" : "OFF");
}

int CPZ1Doc::SetRecDeviceSpeedText(const std::string& word)
{
    if (word == HighSpeedDeviceText())
        return SetCamParam1679("ON");
    if (word == "SB-Kor")
        return SetCamParam1679("OFF");
    return 0;
}

// ---- image trigger ----

std::string CPZ1Doc::GetImageTriggerSwitchText()
{
    const PZImgTrgParam setting(GetImageTriggerText());
    return setting.Level.empty() ? "---" : setting.Switch;
}

std::string CPZ1Doc::GetImageTriggerModeText()
{
    const PZImgTrgParam setting(GetImageTriggerText());
    if (setting.Level.empty())
        return "---";
    return setting.Switch == "OFF" ? "OFF" : setting.Level;
}

int CPZ1Doc::SetImageTriggerModeText(const std::string& word)
{
    PZImgTrgParam setting(GetImageTriggerText());
    if (!setting.Level.empty()) {
        if (word == "OFF") {
            setting.Switch = "OFF";
        } else {
            setting.Switch = "HW";
            setting.Level = word;
        }
    }
    return SetImageTrigger(setting.ToString());
}

std::string CPZ1Doc::GetPlayImageTriggerModeText()
{
    const PZImgTrgParam setting(GetPlayImageTriggerText());
    return setting.Level.empty() ? "---" : setting.Level;
}

const ImageTriggerParam& CPZ1Doc::RememberImageTrigger(const std::string& text)
{
    return ReplaceImageTriggerParam(std::make_unique<PZImgTrgParam>(text));
}

// ---- signal output pair ----

std::string CPZ1Doc::GetCamParam757Default()
{
    return IsConnected() && IsPz7TypeCamera() ? GetParamText(kSignalOutputParam) : "---";
}

std::string CPZ1Doc::QueryParam2120Text()
{
    return IsConnected() && IsPz7TypeCamera() ? Params().QueryAnswer(kSignalOutputParam, std::string()) : "---";
}

std::string CPZ1Doc::GetPlayParam3120Text()
{
    return IsConnected() && IsPz7TypeCamera() ? GetParamText(kPlaySignalOutputParam) : "---";
}

namespace {

// The signal output pair as one text to the camera.
int WriteSignalOutput(CPZ1Doc& doc, const std::string& text)
{
    if (!doc.IsConnected() || !doc.IsPz7TypeCamera())
        return 0;
    // Unlike the other setters an unchanged text answers 0.
    return text == doc.GetCamParam757Default() ? 0 : doc.SetParamText(kSignalOutputParam, text);
}

} // namespace

bool CPZ1Doc::GetParam2120Pair(std::string& first, std::string& second)
{
    return IsConnected() && IsPz7TypeCamera() && Pz1ParamAccess::SplitPair(GetCamParam757Default(), first, second);
}

bool CPZ1Doc::QueryParam2120Pair(std::string& first, std::string& second)
{
    return IsConnected() && IsPz7TypeCamera() && Pz1ParamAccess::SplitPair(QueryParam2120Text(), first, second);
}

bool CPZ1Doc::GetParam3120Pair(std::string& first, std::string& second)
{
    return IsConnected() && IsPz7TypeCamera() && Pz1ParamAccess::SplitPair(GetPlayParam3120Text(), first, second);
}

int CPZ1Doc::SetParam2120Pair(const std::string& first, const std::string& second)
{
    return WriteSignalOutput(*this, first + " " + second);
}

int CPZ1Doc::SetParam2120First(const std::string& first)
{
    std::string current;
    std::string second;
    if (!GetParam2120Pair(current, second))
        second.clear();
    return WriteSignalOutput(*this, first + " " + second);
}

int CPZ1Doc::SetParam2120Second(const std::string& second)
{
    std::string first;
    std::string current;
    if (!GetParam2120Pair(first, current))
        first.clear();
    return WriteSignalOutput(*this, first + " " + second);
}

bool CPZ1Doc::IsParam2120FirstOn()
{
    std::string first;
    std::string second;
    return GetParam2120Pair(first, second) && first == "ON";
}

// ---- texts by model, firmware and recording mode ----

std::string CPZ1Doc::GetVideoSystem()
{
    const std::string type = IsConnected() ? GetParamText(kDevTypeParam) : TableEntry().DevType;
    if (type.rfind("pz", 0) == 0 && type != "pz1 ")
        return "DVI";
    return CBZ8Doc::GetVideoSystem();
}

std::string CPZ1Doc::GetRecSyncText()
{
    return IsFirmwareAbove108() ? CBZ8Doc::GetRecSyncText() : "CLK";
}

std::string CPZ1Doc::GetPlaySyncText()
{
    return IsFirmwareAbove108() ? CBZ8Doc::GetPlaySyncText() : "CLK";
}

std::string CPZ1Doc::GetPlayParam3060Limited()
{
    const std::string text = GetPlayParam3060Text();
    if (text != "ON")
        return text;
    int32_t width = 0;
    int32_t height = 0;
    ParseSizeText(GetPlayFrameSizeStr(), width, height);
    return CheckModelFrameSize(GetCapabilityValue(kFrameSizeModeKey), width, height, GetDevType()) ? "ON" : "OFF";
}

std::string CPZ1Doc::DoubleRateText(const std::string& text)
{
    if (text == "CUSTOM" || !IsDualRecMode())
        return text;
    const long rate = std::strtol(text.c_str(), nullptr, 10) * 2;
    return win::FormatString("%ld", rate) + (text.find('*') != std::string::npos ? "*" : "");
}

// ---- "PASS" ----

int CPZ1Doc::SetPassMode()
{
    if (!IsParam1673Present())
        return CBZ8Doc::TriggerCamParam1090();
    return IsView() ? SetCamParam1673("PASS") : SetCamParam1674("PASS");
}

std::string CPZ1Doc::GetBusyText()
{
    if (!IsParam1673Present())
        return CBZ8Doc::GetBusyText();
    std::string text;
    if (IsView())
        text = GetCamParam1673Text();
    else if (IsReady())
        text = GetCamParam1674Text();
    else
        text = CBZ8Doc::GetBusyText();
    std::vector<std::string> parts;
    SplitCStringToArray(text, ' ', parts);
    return parts.size() > 1 ? parts[0] : text;
}
