// The fifth-generation frame's jumps: to the start or end of the play range
// (over several chips the range the camera gives for them), and the
// accelerators to the recording's first and last positions.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandUpdate.h"

void CSarnV5ChildFrame::MapV5JumpCommands()
{
    ui::CommandTarget& t = CameraCommands();
    for (const uint32_t id : {kCmdJumpToStart, kKeyJumpToStart})
        t.MapCommand(id, [this, id] { OnJumpToRangeEnd(id, false); });
    for (const uint32_t id : {kCmdJumpToEnd, kKeyJumpToEnd})
        t.MapCommand(id, [this, id] { OnJumpToRangeEnd(id, true); });
    for (const uint32_t id : {kKeyJumpToFirst, kKeyJumpToLast}) {
        t.MapCommand(id, [this, id] { OnJumpToRecordingEnd(id); });
        t.MapUpdate(id, [this](ui::CommandUpdate& cmd) { OnUpdateJumpToRecordingEnd(cmd); });
    }
}

void CSarnV5ChildFrame::OnJumpToRangeEnd(uint32_t id, bool toEnd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsMultiChipSelection()) {
        CBNLightChildFrame::OnCommand(id);
        return;
    }
    BlockFrame start = doc->GetStartFrame();
    BlockFrame end = doc->GetEndFrame();
    BlockFrame chipStart(0, 0);
    BlockFrame chipEnd(0, 0);
    if (doc->GetParamPlayRange(chipStart, chipEnd)) {
        start = chipStart;
        end = chipEnd;
    }
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->ShowPosition(toEnd ? end : start);
}

void CSarnV5ChildFrame::OnJumpToRecordingEnd(uint32_t id)
{
    // The camera's recording is read before the jump goes to its end.
    if (CDevCtlDoc* doc = GetActiveDocument())
        doc->RefreshRecordedInfo();
    CBNLightChildFrame::OnCommand(id);
}

void CSarnV5ChildFrame::OnUpdateJumpToRecordingEnd(ui::CommandUpdate& cmd)
{
    if (!CanRunCommand(cmd))
        return;
    CDevCtlDoc* doc = GetActiveDocument();
    cmd.Enable(doc && doc->IsReady() && !doc->IsPlayDataUnavailable() && Services().shortcutKeys);
}
