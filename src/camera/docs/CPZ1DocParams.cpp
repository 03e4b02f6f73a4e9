#include "camera/docs/CPZ1Doc.h"

#include "camparam/SettingWords.h"
#include "platform/win/Format.h"

#include <cstdlib>

// Setters of the PZ document's parameters (compare before set unless said)
// and the number getters they compare with.

namespace {

std::string Numbers(std::initializer_list<int32_t> values)
{
    std::string text;
    for (int32_t value : values)
        text += (text.empty() ? "" : " ") + win::FormatString("%ld", static_cast<long>(value));
    return text;
}

} // namespace

// ---- texts compared with the document's own getter ----

namespace {

// Compare before set against the given current text; 0 offline.
template <class Doc>
int SetAgainst(Doc& doc, int32_t id, const std::string& current, const std::string& text)
{
    if (!doc.IsConnected())
        return 0;
    return current == text ? 1 : doc.SetParamText(id, text);
}

} // namespace

int CPZ1Doc::SetCamParam1109(const std::string& text) { return SetAgainst(*this, 1109, GetCamParam1109Text(), text); }
int CPZ1Doc::SetDresCustomText(const std::string& text) { return SetAgainst(*this, 2117, GetRecParam2117Text(), text); }
int CPZ1Doc::SetCamParam2116(const std::string& text) { return SetAgainst(*this, 2116, GetRecParam2116Text(), text); }
int CPZ1Doc::SetCamParam3116(const std::string& text) { return SetAgainst(*this, 3116, GetPlayParam3116Text(), text); }

int CPZ1Doc::SetCamParam2114(const std::string& text)
{
    // The camera's own words are compared: the getter shows them as texts.
    return SetAgainst(*this, 2114, EdgeDisplayTextToWord(GetRecParam2114Text()), EdgeDisplayTextToWord(text));
}

// ---- formatted texts ----

int CPZ1Doc::SetCamParam1114(const std::string& first, const std::string& second)
{
    return FamilySetIfChanged(1114, first + " " + second);
}

int CPZ1Doc::SetCamParam1625(const std::string& first, const std::string& second, const std::string& third)
{
    return FamilySetIfChanged(1625, first + "," + second + "," + third);
}

int CPZ1Doc::SetCamParam2097(const std::string& word, int32_t number)
{
    return FamilySetIfChanged(2097, word + " " + Numbers({number}));
}

int CPZ1Doc::SetCamParam1119(const std::string& word, int32_t number)
{
    return FamilySetIfChanged(1119, word + " " + Numbers({number}));
}

int CPZ1Doc::SetCamParam1120(const std::string& word, int32_t number)
{
    return FamilySetIfChanged(1120, word + " " + Numbers({number}));
}

int CPZ1Doc::SetLiveResolution(const std::string& mode, int32_t first, int32_t second)
{
    return FamilySetIfChanged(1121, mode + " " + Numbers({first, second}));
}

int CPZ1Doc::SetCamParam1122Value(int32_t value) { return FamilySetIfChanged(1122, Pz1ParamAccess::Number(value & 0xFF)); }

int CPZ1Doc::SetCamParam1122Flag(const std::string& word)
{
    if (!IsConnected())
        return 0;
    const bool on = word == "ON";
    if (GetCamParam1122FlagText() == (on ? "ON" : "OFF"))
        return 1;
    return SetParamText(1122, Pz1ParamAccess::Number((on ? 0x80 : 0) | (GetCamParam1122() & 0x7F)));
}

int CPZ1Doc::SetCamParam1124(int32_t value) { return FamilySetIfChanged(1124, Pz1ParamAccess::Number(value)); }
int CPZ1Doc::SetCamParam1126(int32_t first, int32_t second) { return FamilySetIfChanged(1126, Numbers({first, second})); }
int CPZ1Doc::SetCamParam1128(int32_t value) { return FamilySetIfChanged(1128, Pz1ParamAccess::Number(value)); }

int CPZ1Doc::SetCamParam3100(int32_t first, int32_t second, int32_t third)
{
    return FamilySetIfChanged(3100, Numbers({first, second, third}));
}

int CPZ1Doc::SetCamParam1138(int32_t segment, const std::string& text)
{
    if (!IsConnected())
        return 0;
    const std::string formatted = win::FormatString("%ld,%s", static_cast<long>(segment), text.c_str());
    // Unlike the other setters an unchanged text answers 0.
    return GetParamText(1138) == formatted ? 0 : SetParamText(1138, formatted);
}

// ---- always written ----

int CPZ1Doc::SetCamParam1655(const std::string& text) { return Params().WritePlain(1655, text); }
int CPZ1Doc::SetCamParam1665(const std::string& text) { return Params().WritePlain(1665, text); }
int CPZ1Doc::SetCamParam1136(const std::string& text) { return Params().WritePlain(1136, text); }
int CPZ1Doc::SetCamParam1673(const std::string& text) { return Params().WritePlain(1673, text); }
int CPZ1Doc::SetCamParam1674(const std::string& text) { return Params().WritePlain(1674, text); }
int CPZ1Doc::SetCamParam1673Ext(const std::string& text) { return Params().WritePlain(1673, text); }
int CPZ1Doc::SetCamParam1674Ext(const std::string& text) { return Params().WritePlain(1674, text); }

int CPZ1Doc::SetCamParam1554Text(const std::string& text)
{
    constexpr int32_t kLiveResolutionParam = 1554;
    if (!IsConnected())
        return 0;
    if (GetParamText(kLiveResolutionParam) == text)
        return 1;
    return RouteSetting(kLiveResolutionParam, text);
}

int CPZ1Doc::SetCamParam1663(const std::string& text) { return Params().WritePlain(1663, text); }

int CPZ1Doc::SetCamParam1656(int32_t first, int32_t second) { return Params().WritePlain(1656, Numbers({first, second})); }

// ---- numbers against their getters ----

namespace {

// The getter's number decides; 0 when it cannot be read.
template <class Doc>
int SetNumberAgainst(Doc& doc, int32_t id, int (Doc::*getter)(int32_t&), int32_t value)
{
    int32_t current = 0;
    if ((doc.*getter)(current) == 0)
        return 0;
    return current == value ? 1 : doc.SetParamText(id, Pz1ParamAccess::Number(value));
}

} // namespace

int CPZ1Doc::SetCamParam2108(int32_t value) { return SetNumberAgainst(*this, 2108, &CPZ1Doc::GetCamParam2108, value); }
int CPZ1Doc::SetCamParam2112(int32_t value) { return SetNumberAgainst(*this, 2112, &CPZ1Doc::GetCamParam2112, value); }

int CPZ1Doc::SetCamParam2110(int32_t first, int32_t second)
{
    if (!IsConnected())
        return 0;
    int32_t a = 0;
    int32_t b = 0;
    if (GetRecParam2110Numbers(a, b) && a == first && b == second)
        return 1;
    return SetParamText(2110, Pz1ParamAccess::Number(first) + " " + Pz1ParamAccess::Number(second));
}

int CPZ1Doc::SetCamParam1134(int32_t value)
{
    if (!IsConnected())
        return 0;
    return GetCamParam1134() > 0 ? SetParamLong(1134, value) : 1;
}

int CPZ1Doc::SetCamParam1135(int32_t value)
{
    if (!IsConnected())
        return 0;
    return GetCamParam1135() > 0 ? SetParamLong(1135, value) : 1;
}

// ---- number getters ----

int32_t CPZ1Doc::GetCamParam1615() { return Params().LeadingNumber(1615, 0); }
int32_t CPZ1Doc::GetCamParam1122() { return Params().LeadingNumber(1122, 0) & 0xFF; }
int32_t CPZ1Doc::GetCamParam1124() { return Params().LeadingNumber(1124, -1); }
int32_t CPZ1Doc::GetCamParam1128() { return Params().LeadingNumber(1128, -1); }
int CPZ1Doc::GetCamParam2108(int32_t& value) { return Params().LeadingNumberInto(2108, value); }
int CPZ1Doc::GetCamParam3108(int32_t& value) { return Params().LeadingNumberInto(3108, value); }
int CPZ1Doc::GetCamParam2112(int32_t& value) { return Params().LeadingNumberInto(2112, value); }
int CPZ1Doc::GetCamParam3112(int32_t& value) { return Params().LeadingNumberInto(3112, value); }
int32_t CPZ1Doc::GetCamParam2109() { return Params().LeadingNumber(2109, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam3109() { return Params().LeadingNumber(3109, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam2111() { return Params().LeadingNumber(2111, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam3111() { return Params().LeadingNumber(3111, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam2113() { return Params().LeadingNumber(2113, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam3113() { return Params().LeadingNumber(3113, 0) & 0xFFFF; }
int32_t CPZ1Doc::GetCamParam1134() { return IsConnected() ? GetParamLong(1134) : 0; }
int32_t CPZ1Doc::GetCamParam1135() { return IsConnected() ? GetParamLong(1135) : 0; }
