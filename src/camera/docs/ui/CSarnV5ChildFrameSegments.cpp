// The fifth-generation frame's "Memory Segment" items (32928 upward, one
// per partition choice): a confirmed change of the camera's segment count.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraWordHelpers.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

void CSarnV5ChildFrame::MapV5SegmentCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdSegmentFirst, kCmdSegmentLast, [this](uint32_t id) { OnSegmentChoice(id); });
    t.MapUpdateRange(kCmdSegmentFirst, kCmdSegmentLast, [this](ui::CommandUpdate& cmd) { OnUpdateSegmentChoice(cmd); });
}

void CSarnV5ChildFrame::OnSegmentChoice(uint32_t id)
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    // The partitions, in the order of the popup's factors.
    std::vector<std::string> choices;
    doc->GetPartitionChoices(choices);
    const size_t index = id - kCmdSegmentFirst;
    if (index >= choices.size())
        return;
    const std::string& chosen = choices[index];
    const int32_t count = PartitionSegmentCount(chosen);
    const std::string current = doc->GetPartitionChoiceText(doc->GetSegmentCount());
    std::string question = win::FormatString(win::LoadStringText(camera::IDS_SEGMENT_SIZE_CHANGE).c_str(),
                                             current.c_str(), chosen.c_str());
    // One segment leaves no room for DUAL recording.
    const bool leavesDual = count == 1 && doc->IsDualRecMode();
    if (leavesDual)
        question += "\n\n" + win::LoadStringText(camera::IDS_DUAL_NEEDS_SEGMENTS);
    if (ui::MessageBox(question, ui::MB_OKCANCEL | ui::MB_ICONWARNING, win::LoadStringText(IDS_WARNING_CAPTION)) !=
        ui::IDOK)
        return;

    LockControl(true, nullptr, true);
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(camera::IDS_SETTING_SEGMENTS).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    // The recorded images of every document on this camera are gone.
    std::vector<CDevCtlDoc*> sharing = Bar().GetAllCameraDocs();
    if (std::find(sharing.begin(), sharing.end(), doc) == sharing.end())
        sharing.push_back(doc);
    for (CDevCtlDoc* other : sharing) {
        if (dynamic_cast<CSarnV5Doc*>(other) && other->GetCameraHead() == doc->GetCameraHead()) {
            other->SetSavedSegmentState(1, 1);
            other->SetGuideText(IDS_CAM_UNSAVED);
        }
    }
    if (leavesDual)
        doc->SetRecMethodText("NORMAL");
    doc->ReleaseWaveData();
    const int written = doc->SetSegmentCount(count);
    ApplySegmentCount(*doc);
    doc->ReshowCurrentPosition();
    doc->ChipSelection().Areas.clear();
    doc->SetUpdateFlag(true);
    MainFrame().CloseMessage();
    LockControl(false, nullptr, true);
    doc->AllocWaveDataSets();
    if (written != 0)
        Bar().UpdateDocStateIcons();
    else
        ui::MessageBox(camera::IDS_SEGMENT_COUNT_FAILED, ui::MB_OK);
}

void CSarnV5ChildFrame::OnUpdateSegmentChoice(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc) {
        cmd.Enable(false);
        return;
    }
    const bool custom = doc->GetPartitionChoiceText(doc->GetSegmentCount()) == "CUSTOM";
    cmd.SetCheck(!custom && static_cast<int32_t>(cmd.Id() - kCmdSegmentFirst) == PartitionIndex() ? 1 : 0);
    cmd.Enable(doc->IsReadyIdle());
}
