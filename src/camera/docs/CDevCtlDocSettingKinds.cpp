#include "camera/docs/CDevCtlDoc.h"

#include "camparam/CAESettingParam.h"
#include "camparam/RecParamTexts.h"
#include "camparam/ThreeWordParams.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

// The settings the bars, dialogs and bindings address by kind: one row per
// kind holds its caption, where its text comes from, how a text is applied
// to the camera and how it is stored offline. A missing column answers an
// empty text or FALSE.

namespace {

using Getter = std::string (*)(CDevCtlDoc&);
using Setter = int (*)(CDevCtlDoc&, const std::string&);

struct SettingKind {
    int32_t kind;
    uint32_t caption;
    Getter text;
    Setter apply;
    Setter store;
};

std::string LoadedText(uint32_t id)
{
    std::string text;
    win::LoadStringText(id, text);
    return text;
}

std::string OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

// The white balance is measured while the camera answers "SET"; the
// message window stays up for that time, whatever the setter answers.
int ApplyWhiteBalance(CDevCtlDoc& d, const std::string& text, int (CDevCtlDoc::*setter)(const std::string&))
{
    if (text != "SET")
        return (d.*setter)(text);
    d.Host().ShowMessageWindow(LoadedText(IDS_WHITE_BALANCE_CALCULATING));
    const int result = (d.*setter)(text);
    d.Host().CloseMessageWindow();
    return result;
}

// One field of the camera's AE setting changed, the rest kept.
template <typename Change>
int ChangeAeSetting(CDevCtlDoc& d, Change change)
{
    CAESettingParam setting(d.GetAeSettingText());
    if (!change(setting))
        return 0;
    return d.SetAeSettingText(setting.ToString());
}

int ApplyAeMode(CDevCtlDoc& d, const std::string& text)
{
    // A setting without an area is one the camera does not offer.
    return ChangeAeSetting(d, [&text](CAESettingParam& s) {
        if (s.Area.empty())
            return false;
        s.On = text == "OFF" ? 0 : 1;
        return true;
    });
}

int ApplyAeArea(CDevCtlDoc& d, const std::string& text)
{
    return ChangeAeSetting(d, [&text](CAESettingParam& s) {
        s.Area = TrimText(text);
        return true;
    });
}

int ApplyAeLevel(CDevCtlDoc& d, const std::string& text)
{
    return ChangeAeSetting(d, [&text](CAESettingParam& s) {
        s.Value = static_cast<int32_t>(win::ParseLeadingInt(text));
        return true;
    });
}

std::string AeText(const std::string& text, int field)
{
    const CAESettingParam setting(text);
    if (field == 0)
        return setting.GetOnOffText();
    if (field == 1)
        return setting.Area;
    return win::FormatString("%ld", static_cast<long>(setting.Value));
}

int ApplyEstMode(CDevCtlDoc& d, const std::string& text)
{
    const int result = d.SetEstModeFromDisplay(text);
    if (d.IsModel8Type())
        d.SetSyncClock(text == LoadedText(camparam::IDS_SYNC_AEST) ? "CLK" : "LINE");
    return result;
}

int ApplyTrigIF(CDevCtlDoc& d, const std::string& text)
{
    if (d.IsModel8Type() || d.IsPzSeries())
        return d.SetTrigIF(text);
    CTrigIFParam param(text);
    if (param.Input() == "ANY" || param.Input() == "BOTH")
        param.SetInput({});
    // The record's words as they stand: a cleared input word makes the
    // record invalid, and its text form would then be empty.
    return d.SetTrigIF(param.Input() + " " + param.Polarity1() + " " + param.Polarity2());
}

int ApplyNumber2051(CDevCtlDoc& d, const std::string& text)
{
    return d.SetRecParam2051(win::FormatString("%d", static_cast<int>(win::ParseLeadingInt(text))));
}

int ApplyNumber2053(CDevCtlDoc& d, const std::string& text)
{
    return d.SetRecParam2053(win::FormatString("%d", static_cast<int>(win::ParseLeadingInt(text))));
}

// Offline storing: the text must be one the kind offers. No list at all
// stores an empty text and fails.
using ListOperation = int (CDevCtlDoc::*)(std::vector<std::string>&);

std::optional<std::string> OfferedValue(CDevCtlDoc& d, ListOperation list, const std::string& text,
                                        bool* listed = nullptr)
{
    std::vector<std::string> entries;
    const bool available = (d.*list)(entries) != 0;
    if (listed)
        *listed = available;
    if (!available)
        return std::string();
    if (!ContainsTrimmedText(text, entries))
        return std::nullopt;
    return text;
}

template <ListOperation List, int32_t Key>
int StoreInRecord(CDevCtlDoc& d, const std::string& text)
{
    bool listed = false;
    const std::optional<std::string> value = OfferedValue(d, List, text, &listed);
    if (!value)
        return 0;
    d.RecParamFile().SetValue(Key, *value);
    return listed ? 1 : 0;
}

template <int32_t Key>
int StoreText(CDevCtlDoc& d, const std::string& text)
{
    d.RecParamFile().SetValue(Key, text);
    return 1;
}

template <ListOperation List, int (CDevCtlDoc::*Setter)(const std::string&)>
int StoreToSetter(CDevCtlDoc& d, const std::string& text)
{
    const std::optional<std::string> value = OfferedValue(d, List, text);
    if (!value)
        return 0;
    return (d.*Setter)(*value);
}

int StoreTrigger(CDevCtlDoc& d, const std::string& text)
{
    if (!StoreInRecord<&CDevCtlDoc::GetTriggerList, CRecParam::TRIGGER>(d, text))
        return 0;
    d.RecParamFile().SetValue(CRecParam::TRIGGER_VAL,
                              win::FormatString("%ld", static_cast<long>(d.GetRecTriggerFrame())));
    return 1;
}

int StoreAeMode(CDevCtlDoc& d, const std::string& text)
{
    const std::optional<std::string> value = OfferedValue(d, &CDevCtlDoc::GetAeModeList, text);
    return value ? ApplyAeMode(d, *value) : 0;
}

int StoreAeArea(CDevCtlDoc& d, const std::string& text)
{
    const std::optional<std::string> value = OfferedValue(d, &CDevCtlDoc::GetAeAreaList, text);
    return value ? ApplyAeArea(d, *value) : 0;
}

#define GET(expr) [](CDevCtlDoc& d) -> std::string { return expr; }
#define SET(expr) [](CDevCtlDoc& d, const std::string& t) -> int { return expr; }

// clang-format off
const SettingKind kSettingKinds[] = {
    {0, IDS_SETTING_ID, GET(d.GetRecIdText()), SET(d.SetRecIdText(t)), &StoreText<CRecParam::ID>},
    {1, IDS_SETTING_SCENE, GET(d.GetRecScene()), SET(d.SetRecScene(t)), &StoreText<CRecParam::SCENE>},
    {2, IDS_SETTING_FRAME_RATE, GET(d.ToDisplayFrameRate(d.GetRecFrameRateStr())),
     SET(d.SetRecFrameRateStr(d.FromDisplayFrameRate(t))),
     &StoreInRecord<&CDevCtlDoc::GetRecFrameRateList, CRecParam::FRAME_RATE_STR>},
    {3, IDS_SETTING_FRAME_RATE, GET(d.GetPlayFrameRateStr()), nullptr, nullptr},
    {4, IDS_SETTING_FRAME_SIZE, GET(d.GetRecFrameSizeStr()), SET(d.SetRecFrameSizeStr(t)),
     &StoreInRecord<&CDevCtlDoc::GetRecFrameSizeList, CRecParam::FRAME_SIZE_STR>},
    {5, IDS_SETTING_FRAME_SIZE, GET(d.GetPlayFrameSizeStr()), nullptr, nullptr},
    {6, IDS_SETTING_SHUTTER, GET(d.GetRecShutterSpeed()), SET(d.SetRecShutterSpeed(t)),
     &StoreInRecord<&CDevCtlDoc::GetShutterList, CRecParam::SHUTTER>},
    {7, IDS_SETTING_SHUTTER, GET(d.GetPlayShutterSpeed()), nullptr, nullptr},
    {8, IDS_SETTING_WHITE_BALANCE, GET(d.GetRecWhiteBalance()),
     SET(ApplyWhiteBalance(d, t, &CDevCtlDoc::SetRecWhiteBalance)),
     &StoreInRecord<&CDevCtlDoc::GetWhiteBalanceList, CRecParam::WB>},
    {9, IDS_SETTING_KNEE, GET(d.GetRecKnee()), SET(d.SetRecKnee(t)),
     &StoreInRecord<&CDevCtlDoc::GetKneeList, CRecParam::KNEE>},
    {10, IDS_SETTING_GAIN, GET(d.GetRecGain()), SET(d.SetRecGain(t)),
     &StoreInRecord<&CDevCtlDoc::GetGainList, CRecParam::GAIN>},
    {11, IDS_SETTING_GAMMA, GET(d.GetRecGamma()), SET(d.SetRecGamma(t)),
     &StoreInRecord<&CDevCtlDoc::GetGammaList, CRecParam::GAMMA>},
    {12, IDS_SETTING_CHROMA, GET(d.GetRecChroma()), SET(d.SetRecChroma(t)),
     &StoreInRecord<&CDevCtlDoc::GetChromaList, CRecParam::CHROMA>},
    {13, IDS_COMMENT_CAPTION, GET(d.GetRecComment()), SET(d.SetRecComment(t)), &StoreText<CRecParam::COMMENT>},
    {14, IDS_SETTING_EDGE_ENHANCE, GET(d.GetRecEnhance()), SET(d.SetRecEnhance(t)),
     &StoreInRecord<&CDevCtlDoc::GetEnhanceList, CRecParam::ENHANCE>},
    {15, IDS_SETTING_TRIGGER_TIMING, GET(d.GetRecTrigger()), SET(d.SetRecTrigger(t)), &StoreTrigger},
    {16, IDS_SETTING_TRIGGER_TIMING, GET(d.GetPlayParam3005Text()), nullptr, nullptr},
    {17, IDS_SETTING_WHITE_BALANCE, GET(d.GetPlayWhiteBalance()),
     SET(ApplyWhiteBalance(d, t, &CDevCtlDoc::SetWhiteBalance)),
     &StoreToSetter<&CDevCtlDoc::GetPlayWhiteBalanceList, &CDevCtlDoc::SetWhiteBalance>},
    // The play kinds 18 to 21 pass an offered value on to their play
    // setters, as their neighbours 17 and 22 to 24 do.
    {18, IDS_SETTING_KNEE, GET(d.GetPlayKnee()), SET(d.SetKnee(t)),
     &StoreToSetter<&CDevCtlDoc::GetKneeList, &CDevCtlDoc::SetKnee>},
    {19, IDS_SETTING_GAIN, GET(d.GetPlayGain()), SET(d.SetGain(t)),
     &StoreToSetter<&CDevCtlDoc::GetGainList, &CDevCtlDoc::SetGain>},
    {20, IDS_SETTING_GAMMA, GET(d.GetPlayGamma()), SET(d.SetGamma(t)),
     &StoreToSetter<&CDevCtlDoc::GetGammaList, &CDevCtlDoc::SetGamma>},
    {21, IDS_SETTING_CHROMA, GET(d.GetPlayChroma()), SET(d.SetChroma(t)),
     &StoreToSetter<&CDevCtlDoc::GetPlayChromaList, &CDevCtlDoc::SetChroma>},
    {22, IDS_SETTING_EDGE_ENHANCE, GET(d.GetPlayEnhance()), SET(d.SetEnhance(t)),
     &StoreToSetter<&CDevCtlDoc::GetEnhanceList, &CDevCtlDoc::SetEnhance>},
    {23, IDS_COMMENT_CAPTION, GET(d.GetPlayComment()), SET(d.SetComment(t)), SET(d.SetComment(t))},
    {24, IDS_SETTING_LOW_LIGHT, GET(d.GetLowLight()), SET(d.SetLowLight(t)),
     &StoreToSetter<&CDevCtlDoc::GetLowLightList, &CDevCtlDoc::SetLowLight>},
    {25, 0, GET(d.Host().LowLightRateSetting()), SET(d.SetLowLight(t)), nullptr},
    {26, 0, GET(d.GetStartTimeText()), nullptr, nullptr},
    {27, 0, GET(d.GetEndTimeText()), nullptr, nullptr},
    {28, 0, GET(d.GetCurrentTimeText()), nullptr, nullptr},
    {29, IDS_SETTING_SEGMENT, GET(d.GetPlaySegmentText()), SET(d.SelectSegmentText(t)), nullptr},
    {30, IDS_SETTING_SEGMENT, GET(d.GetMemoryPartitionText()), SET(d.SelectPartitionByText(t)), nullptr},
    {31, 0, GET(OnOff(d.IsEventFrameOn())), SET(d.SetEventFrame(t == "ON")), nullptr},
    {33, 0, GET(d.GetRecBlockCount()), SET(d.SetRecBlockCountText(t)), nullptr},
    {34, 0, GET(d.GetRecMethod()), SET(d.SetRecMethodText(t)), nullptr},
    {35, 0, GET(d.GetRecSyncDisplayText()), nullptr, nullptr},
    {36, 0, GET(d.GetPlayEstMode()), nullptr, nullptr},
    {37, 0, GET(d.Saving().stateText), SET((d.Saving().stateText = t, 1)), nullptr},
    {38, 0, GET(d.GetLiveDivisorText()), SET(d.SetLiveDivisor(t)), nullptr},
    {39, 0, GET(OnOff(d.IsCamParam1026On())), SET(d.SetCamParam1026(t == "ON")), nullptr},
    {40, 0, GET(d.GetRecParam2050Text()), SET(d.SetRecParam2050(t)), nullptr},
    {41, 0, GET(d.GetRecParam2052Text()), SET(d.SetRecParam2052(t)), nullptr},
    {42, 0, GET(d.GetRecParam2054Text()), SET(d.SetRecParam2054(t)), nullptr},
    {43, 0, nullptr, &ApplyNumber2051, nullptr},
    {44, 0, nullptr, &ApplyNumber2053, nullptr},
    {45, 0, GET(d.GetPlayParam3050Text()), nullptr, nullptr},
    {46, 0, GET(d.GetPlayParam3052Text()), nullptr, nullptr},
    {47, 0, GET(d.GetPlayParam3054Text()), nullptr, nullptr},
    {55, 0, nullptr, SET((d.SetFamilyValueD(static_cast<int32_t>(win::ParseLeadingInt(t))), 1)), nullptr},
    {56, 0, GET(win::FormatString("%d%s", d.GetRotationAngle(), LoadedText(IDS_DEGREE_SUFFIX).c_str())),
     SET(d.ApplyRotationSetting(t)), nullptr},
    {57, 0, GET(d.GetOrientationText()), SET(d.ApplyOrientationSetting(t)), nullptr},
    {59, 0, GET(d.GetRecBitDepthText()), SET(d.SetRecBitDepth(t)), nullptr},
    {60, 0, GET(d.GetPlayBitDepthText()), nullptr, nullptr},
    {61, 0, GET(d.GetRecParam2053Text()), SET(d.SetRecParam2053Text(t)), nullptr},
    {62, 0, GET(d.GetPlayParam3053Text()), nullptr, nullptr},
    {63, 0, GET(AeText(d.GetAeSettingText(), 0)), &ApplyAeMode, &StoreAeMode},
    {64, 0, GET(AeText(d.GetPlayAeSettingText(), 0)), nullptr, nullptr},
    {65, 0, GET(AeText(d.GetAeSettingText(), 1)), &ApplyAeArea, &StoreAeArea},
    {66, 0, GET(AeText(d.GetPlayAeSettingText(), 1)), nullptr, nullptr},
    {67, 0, GET(AeText(d.GetAeSettingText(), 2)), &ApplyAeLevel, nullptr},
    {68, 0, GET(AeText(d.GetPlayAeSettingText(), 2)), nullptr, nullptr},
    {69, 0, GET(d.GetPlayRecMethod()), nullptr, nullptr},
    {70, 0, GET(d.GetRecMethod()), nullptr, nullptr},
    {71, 0, GET(d.GetTrigIFInput()), SET(d.SetTrigIFInput(t)), nullptr},
    {74, 0, GET(d.GetPolarity1084Text()), SET(d.SetPolarity1084(t)), nullptr},
    {75, 0, GET(d.GetParam1083Text()), SET(d.SetParam1083(t)), nullptr},
    {76, 0, GET(d.GetVideoSystem()), SET(d.SetVideoSystem(t)), nullptr},
    {77, 0, GET(d.GetPlayExposureTimingText()), nullptr, nullptr},
    {78, 0, GET(d.GetExposureTimingDisplayText()), SET(d.SetExposureTiming(t)), nullptr},
    {79, 0, GET(d.GetRUzaLockText()), SET(d.SetRUzaLockText(t)), nullptr},
    {80, 0, GET(d.GetPcLockText()), SET(d.SetPcLockText(t)), nullptr},
    {81, 0, GET(d.GetSyncSourceText()), SET(d.SetSyncSourceText(t)), nullptr},
    {82, 0, GET(d.GetCamParam1553Text()), SET(d.SetCamParam1553Text(t)), nullptr},
    {83, 0, GET(d.GetBusyText()), SET((static_cast<void>(t), d.TriggerCamParam1090())), nullptr},
    {84, 0, GET(d.GetRecParam2057Text()), SET(d.SetRecParam2057Text(t)), nullptr},
    {85, 0, GET(d.GetPlayParam3057Text()), SET(d.SetPlayParam3057Text(t)), nullptr},
    {86, 0, GET(d.GetRecSyncDisplayText()), &ApplyEstMode, nullptr},
    {88, 0, GET(d.GetTimeSourceText()), SET(d.SetTimeSourceFromDisplay(t)), nullptr},
    {89, 0, GET(d.GetCamParam1088Text()), SET(d.SetCamParam1088(t)), nullptr},
    {92, 0, GET(d.GetPlayParam3058Text()), nullptr, nullptr},
    {93, 0, GET(d.GetRecParam2058Text()), SET(d.SetRecParam2058Text(t)), nullptr},
    {95, 0, nullptr, SET(d.SetCamParam1095Text(t)), nullptr},
    {99, 0, GET(d.GetRecParam2060Text()), SET(d.SetRecParam2060Text(t)), nullptr},
    {101, 0, nullptr, SET(d.SetCamParam1096Text(t)), nullptr},
    {103, 0, nullptr, SET(d.SetLowLightSwitch(t)), nullptr},
    {104, 0, GET(TimeBaseText(d.GetCamParam1098Text())), SET(d.SetCamParam1098Text(t)), nullptr},
    {106, 0, GET(d.GetRecParam2061Text()), SET(d.SetRecParam2061Text(t)), nullptr},
    {107, 0, GET(d.GetPlayParam3061Text()), SET(d.SetPlayParam3061Text(t)), nullptr},
    {108, IDS_SETTING_LUMINANCE_ENCODING, GET(d.GetPlayLutSel()), SET(d.SetPlayLutSel(t)), nullptr},
    {109, IDS_SETTING_LUMINANCE_ENCODING, GET(d.GetLutSel()), SET(d.SetLutSel(t)), nullptr},
    {112, 0, GET(DisplayTimingText(d.GetCamParam1804Text())), SET(d.SetCamParam1804(t)), nullptr},
    {119, 0, GET(TriggerModeDisplayText(d.GetTriggerModeText())), SET(d.SetTriggerMode(t)), nullptr},
    {121, 0, GET(OverlayColorText(d.GetCamParam1081Text())), SET(d.SetCamParam1081Text(t)), nullptr},
    {123, 0, GET(TimeDisplayText(d.GetCamParam1024Text())), SET(d.SetCamParam1024Text(t)), nullptr},
    {124, 0, GET(DisplayRangeText(d.GetCamParam1052Text())), SET(d.SetCamParam1052Text(t)), nullptr},
    {125, 0, nullptr, SET(d.SetEstParamText(t)), nullptr},
    {126, 0, nullptr, SET(d.SetCamParam1091(t)), nullptr},
    {127, 0, nullptr, &ApplyTrigIF, nullptr},
    {128, 0, GET(TriggerTimeText(d.GetCamParam1102Text())), SET(d.SetFrameRelativeTime(t)), nullptr},
    {129, 0, GET(SyncModeText(d.GetRecParam2068Text())), SET(d.SetEstView(t)), nullptr},
    {130, 0, GET(d.GetImageTriggerDisplayText()), SET(d.SetImageTriggerLevel(t)),
     &StoreToSetter<&CDevCtlDoc::CheckRememberedImageTrigger, &CDevCtlDoc::SetImageTriggerLevel>},
    {131, 0, GET(d.GetPlayImageTriggerLevel()), nullptr, nullptr},
    {132, 0, GET(d.GetHeadSwitchText()), SET(d.SetHeadSwitch(t)), nullptr},
    {134, 0, GET(d.GetPulseWidthText()), SET(d.SetPulseWidth(t)), nullptr},
    {136, 0, GET(d.GetHeadSelectAText()), SET(d.SetHeadSelectA(t)), nullptr},
    {137, 0, GET(d.GetHeadSelectBText()), SET(d.SetHeadSelectB(t)), nullptr},
    {140, 0, GET(d.GetRotationText()), SET(d.SetRotationText(t)), nullptr},
    {146, 0, GET(d.GetSensorGainText()), SET(d.GetX9ValueB(t)), nullptr},
    {149, 0, GET(d.GetPzOnOffText()), SET(d.SetCamParam1122B(t)), nullptr},
    {150, 0, GET(d.GetRecParam2116Text()), SET(d.SetRecParam2116(t)), nullptr},
    {152, 0, GET(d.GetStorageText()), SET(d.SetStorage(t)), nullptr},
    {154, 0, GET(d.GetCamParam1665Text()), SET(d.SetCamParam1665(t)), nullptr},
    {158, 0, GET(d.GetStorageText()), SET(d.SetStorage(t)), nullptr},
    {159, 0, GET(d.GetRecSegmentText()), SET(d.SwitchRecSegmentText(t)), nullptr},
    {160, 0, GET(OutputSignalText(d.GetEpoSel())), SET(d.SetEpoSel(OutputSignalCode(t))), nullptr},
    {164, 0, GET(PriorityText(d.GetRecParam2403Text())), SET(d.SetRecParam2403(PriorityCode(t))), nullptr},
};
// clang-format on

#undef GET
#undef SET

const SettingKind* FindKind(int32_t kind)
{
    for (const SettingKind& row : kSettingKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

} // namespace

std::string CDevCtlDoc::GetSettingCaption(int32_t kind)
{
    const SettingKind* row = FindKind(kind);
    return row && row->caption != 0 ? LoadedText(row->caption) : std::string();
}

std::string CDevCtlDoc::GetSettingText(int32_t kind)
{
    const SettingKind* row = FindKind(kind);
    return row && row->text ? row->text(*this) : std::string();
}

int CDevCtlDoc::ApplySetting(int32_t kind, const std::string& text)
{
    const SettingKind* row = FindKind(kind);
    return row && row->apply ? row->apply(*this, text) : 0;
}

int CDevCtlDoc::StoreSetting(int32_t kind, const std::string& text)
{
    const SettingKind* row = FindKind(kind);
    return row && row->store ? row->store(*this, text) : 0;
}

int CDevCtlDoc::ApplyRotationSetting(const std::string& text)
{
    const int32_t angle = static_cast<int32_t>(win::ParseLeadingInt(text));
    const bool topBottom = flipTopBottom != 0;
    const bool leftRight = flipLeftRight != 0;
    SendImageOrientation(angle, topBottom, leftRight);
    if (IsReady())
        SendPlayImageOrientation(angle, topBottom, leftRight);
    int32_t display = angle;
    if (topBottom != leftRight && (angle == 90 || angle == 270))
        display = angle == 90 ? 270 : 90;
    const int result = SetRotationAngle(display);
    if (result) {
        SetRotation(static_cast<uint16_t>(angle));
        Views().UpdateAllViews();
    }
    return result;
}

int CDevCtlDoc::ApplyOrientationSetting(const std::string& text)
{
    const bool equalBefore = (flipTopBottom != 0) == (flipLeftRight != 0);
    const int result = SetOrientationByName(text);
    if (!result)
        return result;
    const bool topBottom = flipTopBottom != 0;
    const bool leftRight = flipLeftRight != 0;
    const int32_t angle = rotation;
    SendImageOrientation(angle, topBottom, leftRight);
    if (IsReady())
        SendPlayImageOrientation(angle, topBottom, leftRight);
    if (equalBefore != (topBottom == leftRight)) {
        if (displayRotation_ == 90)
            displayRotation_ = 270;
        else if (displayRotation_ == 270)
            displayRotation_ = 90;
    }
    Views().UpdateAllViews();
    return result;
}

// ---- the option lists the base answers ----

int CDevCtlDoc::GetKind56List(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    const std::string suffix = LoadedText(IDS_DEGREE_SUFFIX);
    for (int angle : {0, 90, 180, 270})
        list.push_back(win::FormatString("%d%s", angle, suffix.c_str()));
    return 1;
}

int CDevCtlDoc::GetKind57List(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    for (uint32_t id : {IDS_ORIENTATION_NONE, IDS_ORIENTATION_TOP_BOTTOM, IDS_ORIENTATION_LEFT_RIGHT,
                        IDS_ORIENTATION_ALL})
        list.push_back(LoadedText(id));
    return 1;
}

int CDevCtlDoc::GetKind119List(std::vector<std::string>& list)
{
    list.push_back(LoadedText(camparam::IDS_TRIGMODE_TRIGGER));
    list.push_back(LoadedText(camparam::IDS_TRIGMODE_EXPOSURE));
    return 1;
}

int CDevCtlDoc::GetKind152List(std::vector<std::string>& list)
{
    list.push_back("RAM");
    return 1;
}
