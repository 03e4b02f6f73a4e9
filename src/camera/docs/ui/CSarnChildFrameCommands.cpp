// The third-generation frame's setting combos, its menu items' rules (AE
// and area, reticle, reverse play, frame counter, segment hiding), its
// recording-parameter files and its closing.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QComboBox>

namespace {

constexpr int kLowLightKind = 25;
constexpr int kAeCombo = 1567;

// The setting kind a combo applies, by the camera's state (0: none), and
// its partner on the other bar.
struct ComboRole {
    int id;
    int partner; // 0: none
    int kind;     // outside the live view
    int liveKind; // in the live view
};
constexpr ComboRole kComboRoles[] = {
    {1352, 1361, 0, 0},   {1353, 1362, 2, 2},   {1354, 1363, 4, 4},   {1355, 1364, 15, 15},
    {1356, 1365, 6, 6},   {1357, 1366, 25, 25}, {1358, 1367, 17, 8},  {1359, 1368, 21, 12},
    {1360, 1369, 19, 10}, {kAeCombo, 0, 63, 63},
};
constexpr int kSegmentKindInReady = 29;

const ComboRole* RoleOf(int controlId)
{
    // The collective bar's combos (1361-1369) act as their single partners.
    const int single = controlId >= 1361 && controlId <= 1369 ? controlId - 9 : controlId;
    for (const ComboRole& role : kComboRoles)
        if (role.id == single)
            return &role;
    return nullptr;
}

} // namespace

void CSarnChildFrame::MapSarnMenuCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdLoadRecSetting, [this] { OnLoadRecSetting(); });
    t.MapCommand(kCmdSaveRecSetting, [this] { OnSaveRecSetting(); });
    t.MapCommand(kCmdReticle, [this] { OnReticle(); });
    t.MapUpdate(kCmdReticle, [this](ui::CommandUpdate& cmd) { OnUpdateReticle(cmd); });
    t.MapUpdateRange(kCmdAeOff, kCmdAeCycle, [this](ui::CommandUpdate& cmd) { OnUpdateAeMenu(cmd); });
    t.MapCommand(kCmdReversePlay, [this] { OnReversePlayButton(); });
    t.MapUpdate(kCmdReversePlay, [this](ui::CommandUpdate& cmd) { OnUpdateReversePlay(cmd); });
    t.MapUpdateRange(kCmdFrameCounterFrame, kCmdFrameCounterTime, [this](ui::CommandUpdate& cmd) { OnUpdateCounterMode(cmd); });
    for (uint32_t id : {kCmdHideSegment, kCmdHideSegmentAll})
        t.MapUpdate(id, [](ui::CommandUpdate& cmd) { cmd.Enable(false); });
    // Items the family offers but has nothing behind.
    for (uint32_t id : {kCmdIiProperty, kCmdRecMethodBlocks, kCmdDetailSettings})
        t.MapCommand(id, [] {});
    t.MapUpdate(kCmdIiProperty, [this](ui::CommandUpdate& cmd) { cmd.Enable(!Bar().IsLocked()); });
}

// ---- the setting combos ---------------------------------------------------------------

void CSarnChildFrame::OnParamControlChanged(int controlId)
{
    CSarnDoc* doc = GetSarnDocument();
    const ComboRole* role = RoleOf(controlId);
    if (!doc || !role)
        return;
    const bool collective = controlId >= 1361 && controlId <= 1369;
    const auto comboOf = [this](int id) {
        return qobject_cast<QComboBox*>(id >= 1361 && id <= 1369 ? GetParamBarControl(id) : GetCameraPanelControl(id));
    };
    QComboBox* combo = comboOf(controlId);
    if (!combo || combo->currentIndex() < 0)
        return;
    int kind = doc->IsView() ? role->liveKind : role->kind;
    if (role->id == 1352)
        kind = doc->IsReady() ? kSegmentKindInReady : 0;
    const std::string text = combo->currentText().toStdString();
    LockControl(true, nullptr, true);
    if (role->id == 1357 && text == "CUSTOM") {
        // The custom rate is set in its own dialog; nothing is applied here.
        if (!collective)
            CDevCtrlChildFrame::OnParamControlChanged(controlId);
    } else if (kind != 0) {
        QComboBox* partner = role->partner ? comboOf(collective ? role->id : role->partner) : nullptr;
        ApplyChoice(text, kind, *doc, combo, partner, collective);
    }
    if (role->id == 1352)
        Bar().AskFrameCounterForEstRecording();
    LockControl(false, nullptr, true);
}

void CSarnChildFrame::GetLowLightKinds(int& liveKind, int& recordedKind)
{
    liveKind = kLowLightKind;
    recordedKind = kLowLightKind;
}

// ---- menu items ---------------------------------------------------------------------

void CSarnChildFrame::OnReticle()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    doc->SetReticleOn(!doc->IsReticleOn());
    doc->Views().UpdateAllViews();
}

void CSarnChildFrame::OnUpdateReticle(ui::CommandUpdate& cmd)
{
    const CSarnDoc* doc = GetSarnDocument();
    cmd.SetCheck(doc && doc->IsReticleOn() ? 1 : 0);
}

void CSarnChildFrame::OnUpdateAeMenu(ui::CommandUpdate& cmd)
{
    CSarnDoc* doc = GetSarnDocument();
    const uint32_t id = cmd.Id();
    const bool usable =
        doc && doc->IsConnected() && (doc->IsView() || doc->IsReadyIdle()) && doc->IsAeAvailable() && !Bar().IsLocked();
    if (!usable) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    cmd.Enable(true);
    const CAESettingParam& ae = doc->Facts().aeSetting;
    bool checked = false;
    if (id == kCmdAeOff)
        checked = ae.On == 0;
    else if (id < kCmdAreaFirst)
        checked = ae.On != 0 && ae.GetLevelCode() == static_cast<int>(id - kCmdAeLow);
    else if (id < kCmdAreaCustom)
        checked = ae.GetAreaCode() == static_cast<int>(id - kCmdAreaFirst);
    cmd.SetCheck(checked ? 1 : 0);
}

void CSarnChildFrame::OnUpdateReversePlay(ui::CommandUpdate& cmd)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc || !doc->IsConnected()) {
        cmd.Enable(false);
        return;
    }
    const bool fromReady = NoPlayDataFlag() == 0 && doc->IsReady();
    const bool reverseLoop = doc->IsLoop() && doc->GetPlaySpeedRatioText().find('-') != std::string::npos;
    cmd.Enable(fromReady || reverseLoop);
}

void CSarnChildFrame::OnUpdateCounterMode(ui::CommandUpdate& cmd)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    const bool relative = cmd.Id() == kCmdFrameCounterTime;
    const bool enabled = !doc->IsPlaying() && !doc->IsPlayDataUnavailable() && !(relative && doc->IsEstOn());
    cmd.Enable(enabled);
    cmd.SetCheck(doc->GetFrameCounterMode() == (relative ? 1 : 0) ? 1 : 0);
}

// ---- recording-parameter files ----------------------------------------------------

void CSarnChildFrame::OnLoadRecSetting()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    if (!Services().paramFiles->OpenRecParamFileCmd() || !doc->IsConnected() || !(doc->IsReady() || doc->IsView())) {
        LockControl(false, nullptr, true);
        return;
    }
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    doc->LoadRecParams(Services().paramFiles->RecParam());
    RefreshAll();
    RefreshAllParamControls();
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
}

void CSarnChildFrame::OnSaveRecSetting()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return;
    LockControl(true, nullptr, true);
    const std::string path = AskRecSavePath();
    if (!path.empty() && doc->SaveRecParams(path))
        RememberRecFolder(path);
    LockControl(false, nullptr, true);
}

// ---- closing ----------------------------------------------------------------------

bool CSarnChildFrame::OnClose()
{
    if (CSarnDoc* doc = GetSarnDocument()) {
        // A command waiting for the camera would hold the frame open.
        if (doc->Control())
            doc->Control()->InterruptWait();
        SetNoPlayDataFlag(1);
    }
    return CDevCtrlChildFrame::OnClose();
}
