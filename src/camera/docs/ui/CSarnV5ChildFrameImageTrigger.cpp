// The fifth-generation frame's "Image Trigger" items: OFF, LOW, MID, HIGH
// and CUSTOM... (40050-40054) over the document's remembered setting.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camparam/ImageTriggerParam.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/CommandUpdate.h"

namespace {

constexpr int32_t kImageTriggerParam = 2063;
constexpr int kAnswerCancel = 2;

// The setting switched off, or on at the item's level, as its own kind
// writes it (the PZ cameras' "on" is another word).
template <class Param>
std::string ChangedSetting(Param setting, uint32_t id)
{
    if (id == kCmdImageTriggerOff) {
        setting.SetSwitch(false);
    } else {
        setting.SetLevel(static_cast<int>(id - kCmdImageTriggerLow));
        setting.SetSwitch(true);
    }
    return setting.ToString();
}

} // namespace

void CSarnV5ChildFrame::MapV5ImageTriggerCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdImageTriggerOff, kCmdImageTriggerCustom, [this](uint32_t id) { OnImageTrigger(id); });
    t.MapUpdateRange(kCmdImageTriggerOff, kCmdImageTriggerCustom, [this](ui::CommandUpdate& cmd) { OnUpdateImageTrigger(cmd); });
}

void CSarnV5ChildFrame::OnImageTrigger(uint32_t id)
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    if (id != kCmdImageTriggerCustom) {
        if (id != kCmdImageTriggerOff && doc->ConfirmAeOffForImageTrigger() == kAnswerCancel)
            return;
        const ImageTriggerParam* remembered = doc->GetRememberedImageTrigger();
        const auto* pz = dynamic_cast<const PZImgTrgParam*>(remembered);
        doc->SetImageTrigger(pz         ? ChangedSetting(*pz, id)
                             : remembered ? ChangedSetting(*remembered, id)
                                          : ChangedSetting(ImageTriggerParam(doc->GetImageTriggerText()), id));
    }
    // The image-trigger controls show what the camera holds now.
    OnCameraParamChanged(static_cast<uintptr_t>(doc->GetNodeNumber()), kImageTriggerParam);
}

void CSarnV5ChildFrame::OnUpdateImageTrigger(ui::CommandUpdate& cmd)
{
    CSarnV5Doc* doc = GetV5Document();
    const ImageTriggerParam* remembered = doc ? doc->GetRememberedImageTrigger() : nullptr;
    if (!doc || !doc->IsImageTriggerAvailable() || !remembered || Bar().IsLocked()) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    cmd.Enable(doc->IsConnected() && (doc->IsView() || doc->IsReadyIdle()));
    const bool on = remembered->Switch != "OFF";
    const bool checked = cmd.Id() == kCmdImageTriggerOff
                             ? !on
                             : on && remembered->GetLevelCode() == static_cast<int>(cmd.Id() - kCmdImageTriggerLow);
    cmd.SetCheck(checked ? 1 : 0);
}
