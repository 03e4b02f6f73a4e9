#include "camera/docs/ParamControlRules.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraBarPort.h"
#include "camparam/JCamType.h"

#include <algorithm>
#include <strings.h>

namespace {

// The panel controls of the settings both bars show; the bar's partner is 9 higher.
constexpr int kSegment = 1352;
constexpr int kFrameRate = 1353;
constexpr int kFrameSize = 1354;
constexpr int kTrigger = 1355;
constexpr int kShutter = 1356;
constexpr int kLiveRate = 1357;
constexpr int kWhiteBalance = 1358;
constexpr int kChroma = 1359;
constexpr int kGain = 1360;
constexpr int kBarOffset = 9;

struct PairRow {
    int panel;
    int liveKind;
    int recordedKind;
    int panelCheck;
    int barCheck;
};

constexpr PairRow kPairs[] = {
    {kSegment, 159, 29, 0, 0},          {kFrameRate, 2, 3, 1397, 1398}, {kFrameSize, 4, 5, 1399, 1400},
    {kTrigger, 15, 16, 1372, 0},        {kShutter, 6, 7, 1374, 1375},   {kLiveRate, -1, -1, 1370, 1371},
    {kWhiteBalance, 8, 17, 0, 0},       {kChroma, 12, 21, 0, 0},        {kGain, 10, 19, 0, 0},
};

struct PanelRow {
    int control;
    int liveKind;
    int recordedKind;
    int check;
};

constexpr PanelRow kPanelOnly[] = {
    {1567, 63, 64, 0},     {1569, 61, 62, 2330}, {1570, 59, 60, 0},    {1571, 106, 107, 0},
    {1780, 65, 66, 0},     {1927, 130, 131, 2347}, {2348, 130, 131, 2347}, {2130, 70, 69, 1581},
};

bool IsTextControl(int id)
{
    return id == 2130 || id == 2348;
}

bool IsKt(const CDevCtlDoc& doc)
{
    return doc.TableEntry().IsKt();
}

bool IsJCam(const CDevCtlDoc& doc)
{
    return IsJCamTypeText(doc.TableEntry().DevType);
}

// BZ, PZ, L-series and jcam cameras keep a low-light switch of their own.
bool HasLowLightSwitch(CDevCtlDoc& doc)
{
    return doc.IsBzSeries() || doc.IsPzSeries() || doc.IsLSeries() || IsJCam(doc);
}

std::vector<std::string> ChoicesOf(CDevCtlDoc& doc, const CameraBarPort& bar, int kind, bool onBar)
{
    if (onBar)
        return bar.GetCommonChoiceList(kind);
    std::vector<std::string> list;
    doc.GetOptionList(kind, list);
    return list;
}

// The first enable values of a row, before the state decides the text.
void ApplyRowRule(ParamControlPlan& plan, CDevCtlDoc& doc, const ParamControlInputs& in)
{
    const int id = plan.row.control;
    const int setting = plan.row.collective ? id - kBarOffset : id;
    const bool view = doc.IsView();
    const bool settable = (doc.IsReadyIdle() && in.noPlayData == 0) || view;
    switch (setting) {
    case kSegment:
        plan.comboEnable = doc.IsReadyIdle();
        break;
    case kFrameRate:
    case kFrameSize:
        plan.comboEnable = view;
        plan.checkEnable = view && doc.HasCustomFrameSize();
        break;
    case kTrigger:
        if (view) {
            plan.comboEnable = plan.row.collective || !in.checkBoxChecked;
            plan.checkEnable = !plan.row.collective;
        }
        if (doc.IsReadyIdle() && in.noPlayData == 0)
            doc.ApplyRecordModeText();
        break;
    case kShutter:
        if (view) {
            plan.comboEnable = !in.checkBoxChecked;
            plan.checkEnable = true;
        }
        if (IsKt(doc) && doc.GetRecParam2057() != 0)
            plan.comboEnable = false;
        break;
    case kLiveRate:
        if (view) {
            const std::string lowLight = doc.GetLowLight();
            const bool checked = !lowLight.empty() &&
                                 (HasLowLightSwitch(doc) ? doc.GetLowLightSwitch() == "ON" : lowLight != "OFF");
            plan.checkBoxChecked = checked;
            plan.checkEnable = true;
            plan.comboEnable = checked;
        } else if (HasLowLightSwitch(doc) && doc.IsReadyIdle()) {
            plan.checkBoxChecked = doc.GetLowLightSwitch() == "ON";
            plan.checkEnable = false;
        }
        break;
    case kWhiteBalance:
    case kChroma:
    case kGain:
        plan.comboEnable = settable;
        break;
    case 1567:
        plan.comboEnable = !doc.IsLSeries() && view;
        break;
    case 1569:
        if (view) {
            plan.comboEnable = doc.IsBzSeries() || doc.IsPzSeries();
            plan.checkEnable = doc.IsPzSeries();
        }
        break;
    case 1570:
        plan.comboEnable = IsJCam(doc) && view;
        break;
    case 1571:
        plan.comboEnable = IsJCam(doc) && settable;
        break;
    case 1780:
        plan.comboEnable = (doc.IsBzSeries() || doc.IsPzSeries()) && view;
        break;
    case 1927:
    case 2348:
        plan.comboEnable = (doc.IsBzSeries() || doc.IsPzSeries()) && view;
        plan.checkEnable = plan.comboEnable;
        break;
    case 2130:
        plan.comboEnable = view && !IsJCam(doc);
        plan.checkEnable = plan.comboEnable;
        break;
    default:
        break;
    }
}

} // namespace

std::optional<ParamControlRow> ParamControlRowOf(int controlId, int lowLightLiveKind, int lowLightRecordedKind)
{
    for (const PairRow& pair : kPairs) {
        const bool onBar = controlId == pair.panel + kBarOffset;
        if (controlId != pair.panel && !onBar)
            continue;
        ParamControlRow row{controlId, pair.liveKind, pair.recordedKind, onBar ? pair.barCheck : pair.panelCheck,
                            onBar ? pair.panel : pair.panel + kBarOffset, onBar};
        if (pair.panel == kLiveRate) {
            row.liveKind = lowLightLiveKind;
            row.recordedKind = lowLightRecordedKind;
        }
        return row;
    }
    for (const PanelRow& panel : kPanelOnly)
        if (controlId == panel.control)
            return ParamControlRow{controlId, panel.liveKind, panel.recordedKind, panel.check, 0, false};
    return std::nullopt;
}

const std::vector<int>& ParamControlRefreshOrder()
{
    static const std::vector<int> order{1352, 1353, 1354, 1355, 1356, 1358, 1357, 1360, 2089,
                                        1359, 1567, 1780, 1927, 2348, 1569, 2130, 1570, 1571,
                                        1361, 1362, 1363, 1364, 1365, 1367, 1369, 1368, 1366};
    return order;
}

bool IsRecordingState(CDevCtlDoc& doc)
{
    return doc.IsArm() || doc.IsRec() || doc.IsPause();
}

ComboFill FillChoice(const std::string& text, const std::vector<std::string>& list, bool connected)
{
    ComboFill fill;
    fill.entries = list.empty() ? std::vector<std::string>{"---"} : list;
    fill.selectText = list.empty() || (!text.empty() && connected);
    fill.filled = list.size() >= 2 && !text.empty() && connected;
    return fill;
}

std::vector<std::string> WithoutBurstAndLinear(std::vector<std::string> list)
{
    std::erase_if(list, [](const std::string& entry) {
        return entry == "BURST" || strcasecmp(entry.c_str(), "LINEAR") == 0;
    });
    return list;
}

ParamControlPlan PlanParamControl(int controlId, CDevCtlDoc& doc, const CameraBarPort& bar,
                                  const ParamControlInputs& in)
{
    ParamControlPlan plan;
    const std::optional<ParamControlRow> row =
        ParamControlRowOf(controlId, in.lowLightLiveKind, in.lowLightRecordedKind);
    if (!row)
        return plan;
    plan.row = *row;
    plan.isText = IsTextControl(controlId);
    ApplyRowRule(plan, doc, in);

    const bool onBar = row->collective;
    std::vector<std::string> list = ChoicesOf(doc, bar, row->recordedKind, onBar);
    const bool kt = IsKt(doc);
    const int setting = onBar ? controlId - kBarOffset : controlId;
    if (doc.IsView()) {
        plan.text = doc.GetSettingText(row->liveKind);
        if (setting == kLiveRate && doc.GetLowLight() != "OFF")
            plan.text = doc.GetLowLight();
        list = ChoicesOf(doc, bar, row->liveKind, onBar);
    } else if (IsRecordingState(doc)) {
        plan.text = doc.GetSettingText(row->liveKind);
        list.clear();
        plan.comboEnable = false;
    } else if (kt && doc.IsReadyIdle()) {
        if (in.noPlayData == 0) {
            plan.text = doc.GetSettingText(row->recordedKind);
            if (row->liveKind == 2 || row->liveKind == 4)
                list.push_back(plan.text);
        }
    } else if (doc.IsWait()) {
        plan.action = ParamControlPlan::Action::DisableAll;
        return plan;
    } else {
        plan.text = doc.GetSettingText(row->recordedKind);
        if (kt) {
            list.clear();
            plan.comboEnable = false;
        }
    }
    plan.action = ParamControlPlan::Action::Show;

    if (list.empty() && !plan.text.empty())
        list.push_back(plan.text);
    plan.list = list;
    if (plan.isText) {
        plan.entries = list;
        plan.filled = !list.empty();
    } else {
        if (controlId == kTrigger + kBarOffset)
            plan.list = list = WithoutBurstAndLinear(std::move(list));
        ComboFill fill = FillChoice(plan.text, list, doc.IsConnected());
        plan.entries = std::move(fill.entries);
        plan.selectText = fill.selectText;
        plan.filled = fill.filled;
    }

    if (kt && setting == kTrigger) {
        if (plan.text == "BURST") {
            plan.comboEnable = false;
            plan.checkEnable = false;
            plan.partnerEnable = false;
        } else {
            plan.partnerEnable = plan.comboEnable;
        }
    }
    if ((setting == kFrameRate || setting == kFrameSize) && plan.entries.size() < 2)
        plan.comboEnable = false;
    if (bar.IsLocked()) {
        plan.comboEnable = false;
        plan.checkEnable = false;
    }
    return plan;
}

std::string SettingTextForState(CDevCtlDoc& doc, int liveKind, int otherKind)
{
    return doc.GetSettingText(doc.IsView() || IsRecordingState(doc) ? liveKind : otherKind);
}

void BuildChoiceList(CDevCtlDoc& doc, const CameraBarPort& bar, int liveKind, int otherKind, bool onBar,
                     std::vector<std::string>& list, std::string& text)
{
    list = ChoicesOf(doc, bar, doc.IsView() ? liveKind : otherKind, onBar);
    text = SettingTextForState(doc, liveKind, otherKind);
    if (list.empty() || IsRecordingState(doc))
        list = {text};
}
