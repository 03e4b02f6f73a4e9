// The parameter controls of the camera panel and the parameter bar: their
// refresh from the active document, the combo helpers, the LOWLIGHT and
// custom-trigger check boxes and the sensor-gain combo.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camparam/VeltranoKttblParam.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include <optional>

namespace {

// "%s cannot use a lowlight."
constexpr uint32_t kIdsNoLowLight = 676;
constexpr int kFirstCombo = 1352;
constexpr int kLastCombo = 1369;

bool IsBarCombo(int id)
{
    return id >= 1361 && id <= 1369;
}

} // namespace

QComboBox* CDevCtrlChildFrame::ComboOf(int controlId, bool onBar) const
{
    return qobject_cast<QComboBox*>(onBar ? GetParamBarControl(controlId) : GetCameraPanelControl(controlId));
}

QAbstractButton* CDevCtrlChildFrame::CheckBoxOf(int controlId, bool onBar) const
{
    auto* box = qobject_cast<QAbstractButton*>(onBar ? GetParamBarControl(controlId) : GetCameraPanelControl(controlId));
    if (box)
        box->setCheckable(true);
    return box;
}

void CDevCtrlChildFrame::RefreshAllParamControls()
{
    for (int id : ParamControlRefreshOrder())
        RefreshParamControl(id);
}

void CDevCtrlChildFrame::RefreshParamControl(int controlId)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !MainFramePlaybars::Of(this) || !ParamControlRowOf(controlId))
        return;
    const bool collective = IsBarCombo(controlId);
    ParamControlInputs inputs;
    inputs.noPlayData = noPlayData_;
    GetLowLightKinds(inputs.lowLightLiveKind, inputs.lowLightRecordedKind);
    const ParamControlRow row = *ParamControlRowOf(controlId, inputs.lowLightLiveKind, inputs.lowLightRecordedKind);
    QAbstractButton* checkBox = row.checkBox ? CheckBoxOf(row.checkBox, collective) : nullptr;
    inputs.checkBoxChecked = checkBox && checkBox->isChecked();
    QWidget* control = collective ? GetParamBarControl(controlId) : GetCameraPanelControl(controlId);
    QComboBox* partner = row.partner ? ComboOf(row.partner, !collective) : nullptr;
    if (!control)
        return;

    const ParamControlPlan plan = PlanParamControl(controlId, *doc, Bar(), inputs);
    if (plan.action == ParamControlPlan::Action::Leave)
        return;
    if (plan.action == ParamControlPlan::Action::DisableAll) {
        for (QWidget* w : {static_cast<QWidget*>(checkBox), static_cast<QWidget*>(partner), control})
            if (w)
                w->setEnabled(false);
        return;
    }
    if (checkBox && plan.checkBoxChecked)
        checkBox->setChecked(*plan.checkBoxChecked);

    if (plan.isText) {
        ShowSettingAsText(controlId, plan.text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        FillChoiceControl(combo, plan.text, plan.list);
    }
    if (plan.partnerEnable && partner)
        partner->setEnabled(*plan.partnerEnable);
    if (checkBox)
        checkBox->setEnabled(plan.checkEnable);
    if (plan.filled)
        control->setEnabled(plan.comboEnable);
    if (partner)
        SelectComboText(partner, plan.text);
    if (controlId == 1353 || controlId == 1362)
        SetPriorityButtons(CheckBoxOf(1579, false), CheckBoxOf(1580, false));
}

bool CDevCtrlChildFrame::FillChoiceCombo(const std::string& text, const std::vector<std::string>& list,
                                         QComboBox* combo)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const bool connected = doc && doc->IsConnected();
    const ComboFill fill = FillChoice(text, list, connected);
    combo->clear();
    for (const std::string& entry : fill.entries)
        combo->addItem(QString::fromStdString(entry));
    if (list.empty())
        combo->setCurrentIndex(0);
    else if (fill.selectText)
        SelectComboText(combo, text);
    return fill.filled;
}

bool CDevCtrlChildFrame::FillChoiceControl(QComboBox* combo, const std::string& text,
                                           const std::vector<std::string>& list)
{
    const bool filled = FillChoiceCombo(text, list, combo);
    combo->setEnabled(filled);
    return filled;
}

bool CDevCtrlChildFrame::ShowSettingAsText(int controlId, const std::string& text)
{
    if (controlId != 2130 && controlId != 2348)
        return false;
    if (auto* label = qobject_cast<QLabel*>(GetCameraPanelControl(controlId)))
        label->setText(QString::fromStdString(text));
    return true;
}

void CDevCtrlChildFrame::SelectComboText(QComboBox* combo, const std::string& text)
{
    if (!combo)
        return;
    const int index = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CDevCtrlChildFrame::GetLowLightKinds(int&, int&)
{
}

void CDevCtrlChildFrame::OnParamControlChanged(int)
{
}

int CDevCtrlChildFrame::ApplyToDocList(const std::vector<CDevCtlDoc*>&)
{
    return 0;
}

void CDevCtrlChildFrame::ApplyChoice(const std::string& text, int kind, CDevCtlDoc& doc, QComboBox* combo,
                                     QComboBox* partner, bool collective)
{
    if (collective) {
        Bar().ApplySettingToAllCameras(kind, text, doc);
        SelectComboText(combo, doc.GetSettingText(kind));
    } else {
        doc.ApplySetting(kind, text);
    }
    if (partner)
        SelectComboText(partner, doc.GetSettingText(kind));
    Bar().ApplySettingToDoc(doc, kind);
}

void CDevCtrlChildFrame::SwitchOffSetting(bool checked, int comboId, bool collective, QComboBox* combo)
{
    if (checked) {
        OnParamControlChanged(comboId);
        return;
    }
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const int kind = GetLowLightKind();
    if (collective) {
        Bar().ApplySettingToAllCameras(kind, "OFF", *doc);
        SelectComboText(combo, doc->GetSettingText(kind));
    } else {
        doc->ApplySetting(kind, "OFF");
    }
}

void CDevCtrlChildFrame::OnLowLightCheck(int checkBoxId)
{
    const bool collective = checkBoxId == 1371;
    const int comboId = collective ? 1366 : 1357;
    QAbstractButton* box = CheckBoxOf(checkBoxId, collective);
    QComboBox* combo = ComboOf(comboId, collective);
    CDevCtlDoc* doc = GetActiveDocument();
    if (!box || !combo || !doc)
        return;
    if (doc->GetLowLight().empty()) {
        ui::MessageBox(win::FormatString(win::LoadStringText(kIdsNoLowLight).c_str(),
                                         doc->GetCameraDisplayName().c_str()),
                       ui::MB_OK);
        box->setChecked(false);
        combo->setEnabled(false);
        return;
    }
    const BusyCursorLevel busy(MainFrame());
    const bool checked = box->isChecked();
    combo->setEnabled(checked);
    SwitchOffSetting(checked, comboId, collective, combo);
    if (QAbstractButton* other = CheckBoxOf(collective ? 1370 : 1371, !collective)) {
        other->setChecked(checked);
        if (QComboBox* otherCombo = ComboOf(collective ? 1357 : 1366, !collective))
            otherCombo->setEnabled(checked);
    }
}

void CDevCtrlChildFrame::OnCustomTriggerCheck()
{
    CDevCtlDoc* active = GetActiveDocument();
    QAbstractButton* box = CheckBoxOf(1372, false);
    QComboBox* combo = ComboOf(1355, false);
    if (!active || !box || !combo)
        return;
    const std::vector<CDevCtlDoc*> docs{active};
    const BusyCursorLevel busy(MainFrame());
    combo->setEnabled(false);
    if (box->isChecked()) {
        struct Kept {
            std::string trigger;
            int32_t frame;
        };
        std::vector<Kept> kept;
        for (CDevCtlDoc* doc : docs)
            kept.push_back({doc->GetRecTrigger(), doc->GetRecTriggerFrame()});
        combo->setCurrentIndex(combo->count() - 1);
        OnParamControlChanged(1355);
        if (ApplyToDocList(docs) == 1) {
            combo->setCurrentIndex(combo->count() - 1);
            OnParamControlChanged(1355);
        } else {
            for (size_t i = 0; i < docs.size(); ++i) {
                CDevCtlDoc* doc = docs[i];
                if (!doc->IsConnected())
                    continue;
                doc->SetRecTriggerFrame(std::to_string(kept[i].frame));
                doc->SetRecTrigger(kept[i].trigger);
                const intptr_t id = doc->TableEntry().IsKt() ? 2021 : 2006;
                FrameTarget()->SendMessage(camframe::kMsgParamChanged, static_cast<uintptr_t>(doc->GetNodeNumber()),
                                           id);
            }
        }
        RefreshParamControl(1355);
        box->setChecked(false);
    }
    combo->setEnabled(true);
}

void CDevCtrlChildFrame::OnSensorGainChanged()
{
    CDevCtlDoc* doc = GetActiveDocument();
    auto* combo = qobject_cast<QComboBox*>(GetParamBarControl(2089));
    if (!doc || !combo)
        return;
    doc->GetX9ValueB(combo->currentText().toStdString());
    FrameTarget()->SendMessage(camframe::kMsgParamChanged, static_cast<uintptr_t>(doc->GetNodeNumber()), 6201);
}

void CDevCtrlChildFrame::EnableSettingControl(int controlId, bool enable, bool onBar)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (doc->IsWait() || IsRecordingState(*doc))
        enable = false;
    if (QWidget* control = onBar ? GetParamBarControl(controlId) : GetCameraPanelControl(controlId))
        control->setEnabled(enable);
}

void CDevCtrlChildFrame::ShowSettingText(int controlId, int liveKind, int otherKind)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || doc->IsWait())
        return;
    if (auto* label = qobject_cast<QLabel*>(GetCameraPanelControl(controlId)))
        label->setText(QString::fromStdString(SettingTextForState(*doc, liveKind, otherKind)));
}

void CDevCtrlChildFrame::RefreshChoiceCombo(int controlId, int liveKind, int otherKind, bool enable, bool onBar)
{
    CDevCtlDoc* doc = GetActiveDocument();
    QComboBox* combo = ComboOf(controlId, onBar);
    if (!doc || !combo || doc->IsWait())
        return;
    std::vector<std::string> list;
    std::string text;
    BuildChoiceList(*doc, Bar(), liveKind, otherKind, onBar, list, text);
    if (onBar && controlId == 1364)
        list = WithoutBurstAndLinear(std::move(list));
    const bool filled = FillChoiceControl(combo, text, list);
    if (IsRecordingState(*doc))
        enable = false;
    if (filled)
        combo->setEnabled(enable);
}

void CDevCtrlChildFrame::UpdateLowLightCheck(QAbstractButton* checkBox, int& comboEnable, int& checkEnable)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !checkBox)
        return;
    checkBox->setCheckable(true);
    if (doc->IsView()) {
        checkEnable = doc->GetLowLight().empty() ? checkEnable : 1;
        checkBox->setChecked(doc->GetLowLightSwitch() == "ON" && checkEnable != 0);
        checkEnable = 1;
        if (checkBox->isChecked())
            comboEnable = 1;
    } else if (doc->IsReady()) {
        checkBox->setChecked(doc->GetLowLightSwitch() == "ON");
        checkEnable = 0;
    }
}

// ---- the controls talk to the active frame -------------------------------------

void CDevCtrlChildFrame::ConnectControls()
{
    DisconnectControls();
    for (int id = kFirstCombo; id <= kLastCombo; ++id) {
        if (auto* combo = ComboOf(id, IsBarCombo(id)))
            connections_.push_back(
                connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, id] { OnParamControlChanged(id); }));
    }
    for (const auto& [boxId, onBar] : {std::pair{1370, false}, {1371, true}}) {
        const int id = boxId;
        if (QAbstractButton* box = CheckBoxOf(id, onBar))
            connections_.push_back(connect(box, &QAbstractButton::clicked, this, [this, id] { OnLowLightCheck(id); }));
    }
    if (QAbstractButton* box = CheckBoxOf(1372, false))
        connections_.push_back(connect(box, &QAbstractButton::clicked, this, [this] { OnCustomTriggerCheck(); }));
    for (const auto& [boxId, onBar] : {std::pair{1374, false}, {1375, true}}) {
        const int id = boxId;
        if (QAbstractButton* box = CheckBoxOf(id, onBar))
            connections_.push_back(connect(box, &QAbstractButton::clicked, this, [this, id] { OnCustomShutter(id); }));
    }
    if (auto* gain = qobject_cast<QComboBox*>(GetParamBarControl(2089)))
        connections_.push_back(
            connect(gain, QOverload<int>::of(&QComboBox::activated), this, [this] { OnSensorGainChanged(); }));
}

void CDevCtrlChildFrame::DisconnectControls()
{
    for (const QMetaObject::Connection& connection : connections_)
        disconnect(connection);
    connections_.clear();
}
