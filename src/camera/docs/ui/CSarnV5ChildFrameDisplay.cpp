// The fifth-generation frame's live-image resolution (1/1, 1/2, 1/4 of the
// camera's video output) and its luminance encoding (NORMAL, LINEAR,
// CUSTOM) for the live images or the recorded ones.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camparam/LutParams.h"
#include "camparam/NumericSettingParams.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <array>

namespace {

constexpr int32_t kFullScale = 0x4000;

int32_t ScaleOf(uint32_t id)
{
    return kFullScale << (id - kCmdLiveFull);
}

const char* LutWordOf(uint32_t id)
{
    switch (id) {
    case kCmdLuminanceNormal: return "NORMAL";
    case kCmdLuminanceLinear: return "LINEAR";
    default: return "CUSTOM";
    }
}

bool IsSwitchableLut(const std::string& word)
{
    constexpr std::array<const char*, 4> words{"NORMAL", "LINEAR", "CUSTOM", "TABLE"};
    for (const char* w : words)
        if (word == w)
            return true;
    return false;
}

} // namespace

void CSarnV5ChildFrame::MapV5DisplayCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdLiveFull, kCmdLiveQuarter, [this](uint32_t id) { OnLiveResolution(id); });
    t.MapUpdateRange(kCmdLiveFull, kCmdLiveQuarter, [this](ui::CommandUpdate& cmd) { OnUpdateLiveResolution(cmd); });
    for (const uint32_t id : {kCmdLuminanceNormal, kCmdLuminanceLinear, kCmdLuminanceCustom}) {
        t.MapCommand(id, [this, id] { OnLuminanceEncoding(id); });
        t.MapUpdate(id, [this](ui::CommandUpdate& cmd) { OnUpdateLuminanceEncoding(cmd); });
    }
}

// ---- live-image resolution ---------------------------------------------------------

void CSarnV5ChildFrame::OnLiveResolution(uint32_t id)
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    CVideoSettingParam setting(doc->GetAreaText(0));
    setting.HScale = setting.VScale = ScaleOf(id);
    const std::string text = setting.ToString();
    if (doc->SetVideoOutputText(text) == 0)
        ui::MessageBox(win::LoadStringText(uitext::LiveSettingsFailed) + text, ui::MB_OK);
}

void CSarnV5ChildFrame::OnUpdateLiveResolution(ui::CommandUpdate& cmd)
{
    if (!CanRunCommand(cmd))
        return;
    CSarnV5Doc* doc = GetV5Document();
    if (!doc || !(doc->IsReady() || doc->IsView() || doc->IsPlay() || doc->IsLoop())) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    const CVideoSettingParam setting(doc->GetAreaText(0));
    cmd.SetCheck(setting.HScale == setting.VScale && setting.HScale == ScaleOf(cmd.Id()) ? 1 : 0);
    cmd.Enable(!doc->UsesHostPlayback());
}

// ---- luminance encoding ------------------------------------------------------------

void CSarnV5ChildFrame::OnLuminanceEncoding(uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsConnected())
        return;
    if (doc->IsView())
        doc->SetLutSel(LutWordOf(id));
    else if (doc->IsReady())
        doc->SetPlayLutSel(LutWordOf(id));
}

void CSarnV5ChildFrame::OnUpdateLuminanceEncoding(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    bool enable = false;
    bool check = false;
    if (doc && doc->IsConnected()) {
        const bool live = doc->IsView();
        const bool recorded = doc->IsReadyIdle() && !doc->IsPlayDataUnavailable();
        if (live || recorded) {
            const std::string word = live ? doc->GetLutSel() : doc->GetPlayLutSel();
            check = word == LutWordOf(cmd.Id());
            if (cmd.Id() == kCmdLuminanceCustom)
                enable = (live ? doc->GetCustomLut() : doc->GetPlayCustomLut()).Kind == 1;
            else
                enable = IsSwitchableLut(word);
        }
    }
    cmd.Enable(enable);
    cmd.SetCheck(check ? 1 : 0);
}
