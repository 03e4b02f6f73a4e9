// The option lists the PZ cameras answer differently from the SDK-v5
// cameras or add. Lists are appended to; the answer says whether the list
// is offered now.

#include "camera/docs/CPZ1Doc.h"

#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <initializer_list>

namespace {

int Append(std::vector<std::string>& list, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        list.emplace_back(word);
    return 1;
}

} // namespace

int CPZ1Doc::GetRecMethodChoices(std::vector<std::string>& list)
{
    if (!CBZ8Doc::GetKind34List(list))
        return 0;
    return Append(list, {"DUAL", "MULTI1(A)", "MULTI1(C)", "MULTI2(A)", "MULTI2(C)", "MULTI3(A)", "MULTI3(C)",
                         "LINEAR"});
}

int CPZ1Doc::GetParam2053Choices(std::vector<std::string>& list)
{
    // Offline the text reads "---", which is not empty: only "CUSTOM" then.
    if (!IsConnected() && GetRecParam2053Text().empty())
        return 0;
    CBZ8Doc::GetKind61List(list);
    list.emplace_back("CUSTOM");
    return 1;
}

int CPZ1Doc::GetPlayLuminanceEncodingChoices(std::vector<std::string>& list)
{
    if (!IsConnected() && GetPlayLutSel().empty())
        return 0;
    return Append(list, {"NORMAL", "LINEAR", "CUSTOM", "TABLE"});
}

int CPZ1Doc::GetRecLuminanceEncodingChoices(std::vector<std::string>& list)
{
    if (!IsConnected() && GetLutSel().empty())
        return 0;
    return Append(list, {"NORMAL", "LINEAR", "CUSTOM", "TABLE"});
}

int CPZ1Doc::GetSensorGainChoices(std::vector<std::string>& list) { return Append(list, {"LOW", "MID", "HIGH"}); }

int CPZ1Doc::GetCamParam1122FlagChoices(std::vector<std::string>& list) { return Append(list, {"ON", "OFF"}); }

int CPZ1Doc::GetCamParam2116Choices(std::vector<std::string>& list)
{
    return IsFirmwareAbove108() ? Append(list, {"ON", "OFF"}) : 0;
}

int CPZ1Doc::GetRecDeviceChoices(std::vector<std::string>& list)
{
    CBZ8Doc::GetKind152List(list);
    list.emplace_back("SB-Kor");
    if (!GetCamParam1679Text().empty())
        list.push_back(win::LoadStringText(camera::IDS_SB_KOR_HIGH));
    return 1;
}

int CPZ1Doc::GetCamParam1665Choices(std::vector<std::string>& list) { return Append(list, {"ON", "OFF"}); }

int CPZ1Doc::GetParam2403Choices(std::vector<std::string>& list)
{
    // The camera's own text: the getter shows an empty one as "---".
    if (!IsConnected() || GetParamText(2403).empty())
        return 0;
    list.push_back(win::LoadStringText(camparam::IDS_PRIORITY_SENSITIVE));
    list.push_back(win::LoadStringText(camparam::IDS_PRIORITY_QUALITY));
    return 1;
}

int CPZ1Doc::GetTimeSourceChoices(std::vector<std::string>& list)
{
    const int offered = CSarnV5Doc::GetTimeSourceChoices(list);
    list.push_back(win::LoadStringText(camparam::IDS_TIME_TRIGGER_RESET));
    return offered;
}

int CPZ1Doc::GetParam2120FirstChoices(std::vector<std::string>& list)
{
    // Offline the pair reads "---", which is not empty: the words are offered.
    if (!IsConnected() && GetCamParam757Default().empty())
        return 0;
    return Append(list, {"TRIGOUT", "STATUS"});
}

int CPZ1Doc::GetParam2120SecondChoices(std::vector<std::string>& list)
{
    if (!IsConnected() && GetCamParam757Default().empty())
        return 0;
    list.push_back(win::LoadStringText(camparam::IDS_EDGE_POSI));
    list.push_back(win::LoadStringText(camparam::IDS_EDGE_NEGA));
    return 1;
}

int CPZ1Doc::GetStepValueChoices(std::vector<std::string>& list)
{
    return Append(list, {"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "9.0"});
}

int CPZ1Doc::GetDirectionChoices(std::vector<std::string>& list)
{
    return Append(list, {"HORIZONTAL", "VERTICAL", "ALL"});
}
