// The fifth-generation frame's commands: recording-parameter files, the
// setting combos of the camera panel and the parameter bar, the custom
// shutter boxes and the AE menu's rule.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camparam/CAESettingParam.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

constexpr int kAnswerCancel = 2;

// The setting kind, the side and the companion combo of a setting combo.
struct ComboRole {
    int id;
    int kind;
    bool onBar;
    int companion; // 0: none
};
constexpr ComboRole kComboRoles[] = {
    {1353, 2, false, 1362}, {1354, 4, false, 1363}, {1362, 2, true, 1353},  {1363, 4, true, 1354},
    {1567, 63, false, 0},   {1569, 61, false, 0},   {1570, 59, false, 0},   {1571, 107, false, 0},
    {1780, 65, false, 0},   {1927, 130, false, 0},
};
// The custom check box beside the frame-rate and frame-size combos.
int CustomBoxOf(int comboId)
{
    switch (comboId) {
    case 1353: return 1397;
    case 1354: return 1399;
    case 1362: return 1398;
    case 1363: return 1400;
    default: return 0;
    }
}

} // namespace

void CSarnV5ChildFrame::MapV5Commands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdLoadRecSetting, [this] { OnLoadRecSetting(); });
    t.MapCommand(kCmdSaveRecSetting, [this] { OnSaveRecSetting(); });
    t.MapUpdateRange(kCmdAeOff, kCmdAeCycle, [this](ui::CommandUpdate& cmd) { OnUpdateAeMenu(cmd); });
    t.MapCommand(kCmdReversePlay, [this] { OnReversePlayButton(); });
    for (uint32_t id : {kCmdReversePlay, kCmdHideSegment, kCmdHideSegmentAll})
        t.MapUpdate(id, [](ui::CommandUpdate& cmd) { cmd.Enable(false); });
}

// ---- recording-parameter files ----------------------------------------------------

void CSarnV5ChildFrame::OnLoadRecSetting()
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    if (!Services().paramFiles->OpenRecParamFileCmd() || !doc->IsConnected() || !(doc->IsReady() || doc->IsView())) {
        LockControl(false, nullptr, true);
        return;
    }
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    doc->LoadRecFileToCamera(Services().paramFiles->RecParam().Path());
    RefreshAll();
    SyncMainFrameBar();
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
}

void CSarnV5ChildFrame::OnSaveRecSetting()
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    const std::string path = AskRecSavePath();
    if (!path.empty() && doc->SaveCameraToRecFile(path))
        RememberRecFolder(path);
    LockControl(false, nullptr, true);
}

// ---- the setting combos ---------------------------------------------------------------

void CSarnV5ChildFrame::OnParamControlChanged(int controlId)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const ComboRole* role = nullptr;
    for (const ComboRole& r : kComboRoles)
        if (r.id == controlId)
            role = &r;
    if (!doc || !role) {
        CDevCtrlChildFrame::OnParamControlChanged(controlId);
        return;
    }
    const auto comboOf = [this](int id, bool onBar) {
        return qobject_cast<QComboBox*>(onBar ? GetParamBarControl(id) : GetCameraPanelControl(id));
    };
    QComboBox* combo = comboOf(controlId, role->onBar);
    if (!combo || combo->currentIndex() < 0)
        return;
    const std::string text = combo->currentText().toStdString();
    const int kind = role->kind == 107 && doc->IsView() ? 106 : role->kind;
    const bool rateOrSize = role->kind == 2 || role->kind == 4;
    if (role->kind == 130 && text != "OFF") {
        if (doc->ConfirmAeOffForImageTrigger() == kAnswerCancel) {
            SelectComboText(combo, doc->GetImageTriggerText());
            return;
        }
        SelectComboText(comboOf(1567, false), "OFF");
    } else if (role->kind == 63 && text != "OFF") {
        if (doc->ConfirmImageTriggerOffForAe() == kAnswerCancel) {
            SelectComboText(combo, CAESettingParam(doc->GetAeSettingText()).ToString());
            return;
        }
        SelectComboText(comboOf(1927, false), "OFF");
    }
    LockControl(true, nullptr, true);
    if (rateOrSize && text == "CUSTOM") {
        // The custom value comes from the box beside the combo; nothing
        // changes in the cameras yet.
        if (auto* box = qobject_cast<QAbstractButton*>(role->onBar ? GetParamBarControl(CustomBoxOf(controlId))
                                                                   : GetCameraPanelControl(CustomBoxOf(controlId)))) {
            box->setCheckable(true);
            box->setChecked(true);
        }
    } else {
        QComboBox* companion = role->companion ? comboOf(role->companion, !role->onBar) : nullptr;
        ApplyChoice(text, kind, *doc, combo, companion, role->onBar);
        if (rateOrSize && doc->GetSettingText(kind) != text) {
            // The cameras kept their value: the combo shows it again.
            SelectComboText(combo, role->kind == 2 ? doc->GetRecFrameRateStr() : doc->GetRecFrameSizeStr());
        }
    }
    LockControl(false, nullptr, true);
}

void CSarnV5ChildFrame::OnCustomShutter(int checkBoxId)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const bool onBar = checkBoxId == 1375;
    auto* box = qobject_cast<QAbstractButton*>(onBar ? GetParamBarControl(checkBoxId)
                                                     : GetCameraPanelControl(checkBoxId));
    QWidget* combo = onBar ? GetParamBarControl(1365) : GetCameraPanelControl(1356);
    if (!doc || !box || !combo)
        return;
    combo->setEnabled(false);
    if (!doc->HasShutterValue()) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_NO_CUSTOM_SHUTTER).c_str(),
                                         doc->GetCameraDisplayName().c_str()),
                       ui::MB_OK);
    }
    // The box asks for nothing the cameras would keep: it never stays checked.
    box->setChecked(false);
    combo->setEnabled(true);
}

// ---- AE and area ---------------------------------------------------------------------

void CSarnV5ChildFrame::OnUpdateAeMenu(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const uint32_t id = cmd.Id();
    const bool usable = doc && doc->IsConnected() && (doc->IsView() || doc->IsReadyIdle()) && doc->HasAeSetting() &&
                        !Bar().IsLocked() && id != kCmdAeCycle;
    if (!usable) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    const CAESettingParam ae(doc->GetAeSettingText());
    bool checked = false;
    if (id == kCmdAeOff)
        checked = ae.On == 0;
    else if (id < kCmdAreaFirst)
        checked = ae.On != 0 && ae.GetLevelCode() == static_cast<int>(id - kCmdAeLow);
    else
        checked = ae.GetAreaCode() == static_cast<int>(id - kCmdAreaFirst);
    cmd.SetCheck(checked ? 1 : 0);
    // The custom area only once the camera has one.
    const std::string area = doc->GetRecAreaText();
    cmd.Enable(id != kCmdAreaCustom || (!area.empty() && area != "---"));
}
