// The fifth-generation frame's live output (the camera whose live images
// the program shows), the live display options of its menu (reticule, live
// time, zoom magnification, the low-light mark's colour), the text of a
// camera message, and what the frame does when it goes.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <vector>

namespace {

// The range type of the bar's trigger and family ranges for a live output.
constexpr int32_t kLiveOutputRangeType = 0;

} // namespace

void CSarnV5ChildFrame::MapV5LiveOutputCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdReticle, [this] { OnReticule(); });
    t.MapUpdate(kCmdReticle, [this](ui::CommandUpdate& cmd) { OnUpdateReticule(cmd); });
    t.MapCommand(kCmdLiveTimeDisplay, [this] { OnLiveTimeDisplay(); });
    t.MapUpdate(kCmdLiveTimeDisplay, [this](ui::CommandUpdate& cmd) { OnUpdateLiveTimeDisplay(cmd); });
    t.MapCommand(kCmdZoomMagnification, [this] { OnZoomMagnificationDisplay(); });
    t.MapUpdate(kCmdZoomMagnification, [this](ui::CommandUpdate& cmd) { OnUpdateZoomMagnificationDisplay(cmd); });
    t.MapCommandRange(kCmdMarkWhite, kCmdMarkBlue, [this](uint32_t id) { OnLowLightMarkColour(id); });
    t.MapUpdateRange(kCmdMarkWhite, kCmdMarkBlue, [this](ui::CommandUpdate& cmd) { OnUpdateLowLightMarkColour(cmd); });
}

bool CSarnV5ChildFrame::SwitchLiveOutput(bool apply, bool redraw)
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc || !doc->IsInitialized())
        return false;
    if (apply) {
        LockControl(true, nullptr, true);
        MainFrame().ShowMessage(win::FormatString(win::LoadStringText(camera::IDS_LIVE_OUTPUT_CHANGED).c_str(),
                                                  doc->GetCameraDisplayName().c_str()));
        const auto node = static_cast<int16_t>(doc->GetNodeNumber());
        const int32_t divisor = doc->GetFrameRateDivisor();
        if (settings_.videoSelect && !settings_.videoOut)
            Bar().SetNodeTriggerRanges(kLiveOutputRangeType, node, divisor, 0, 0);
        // A camera with heads shows one chip live; its first images after
        // the change are thrown away.
        if (doc->CameraHasHeads() && !doc->IsMultiChipSelection()) {
            doc->SelectChipByTitle();
            doc->WaitLiveFramesCounted(settings_.liveThrowTimeMs, settings_.liveThrowFrames);
        }
        doc->SetViewActive(true);
        Bar().SetFamilyRanges(kLiveOutputRangeType, node, divisor);
        doc->RestartLiveIfOn();
        LockControl(false, nullptr, true);
        MainFrame().CloseMessage();
    }
    if (redraw)
        doc->Views().UpdateAllViews();
    return true;
}

// ---- the live display options ----

void CSarnV5ChildFrame::OnReticule()
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    doc->SetReticleOn(!doc->IsReticleOn());
    doc->Views().UpdateAllViews();
}

void CSarnV5ChildFrame::OnUpdateReticule(ui::CommandUpdate& cmd)
{
    CSarnV5Doc* doc = GetV5Document();
    cmd.SetCheck(doc && doc->IsReticleOn() ? 1 : 0);
    cmd.Enable(doc && doc->IsConnected());
}

void CSarnV5ChildFrame::OnLiveTimeDisplay()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    settings_.display->liveTimeDisplay = settings_.display->liveTimeDisplay != 0 ? 0 : 1;
    doc->Views().UpdateAllViews();
}

void CSarnV5ChildFrame::OnUpdateLiveTimeDisplay(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    cmd.SetCheck(settings_.display->liveTimeDisplay != 0 ? 1 : 0);
    cmd.Enable(doc && doc->IsConnected());
}

void CSarnV5ChildFrame::OnZoomMagnificationDisplay()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    settings_.display->liveZoom = settings_.display->liveZoom != 0 ? 0 : 1;
    doc->Views().UpdateAllViews();
}

void CSarnV5ChildFrame::OnUpdateZoomMagnificationDisplay(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    cmd.SetCheck(settings_.display->liveZoom != 0 ? 1 : 0);
    cmd.Enable(doc && doc->IsConnected() && !GatherCommandState().playbackBusy);
}

void CSarnV5ChildFrame::OnLowLightMarkColour(uint32_t id)
{
    if (!GetActiveDocument() || id < kCmdMarkWhite || id > kCmdMarkBlue)
        return;
    settings_.display->lowLightMarkColour = static_cast<int>(id - kCmdMarkWhite);
}

void CSarnV5ChildFrame::OnUpdateLowLightMarkColour(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    cmd.SetCheck(static_cast<int>(cmd.Id() - kCmdMarkWhite) == settings_.display->lowLightMarkColour ? 1 : 0);
    cmd.Enable(doc && doc->IsConnected());
}

// ---- the frame goes ----

// Run once a close is accepted: a widget's destruction comes after its
// document's camera may be gone, so the frame lets go while both are there.
void CSarnV5ChildFrame::OnDestroyFrame()
{
    SetNoPlayDataFlag(1);
    if (!GetActiveDocument())
        return;
    // A command still waiting for the camera would outlive the frame.
    if (CSarnV5Doc* v5 = GetV5Document(); v5 && v5->Control())
        v5->Control()->InterruptWait();
    RefreshAll();
}

// ---- camera messages ----

std::optional<std::string> CSarnV5ChildFrame::FormatCameraMessage(CDevCtlDoc& doc, const std::string& text)
{
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (fields.size() != 3)
        return std::nullopt;
    bool ok = true;
    const auto node = static_cast<int32_t>(win::ParseInt(fields[0], &ok));
    if (!ok || FindFrameDoc(node) != &doc || doc.GetNodeNumber() != node ||
        !Bar().AcceptsCameraMessage(node, CameraNumberText()))
        return std::nullopt;
    return win::FormatString("[%s]%s,%s\n", doc.GetCameraDisplayName().c_str(), fields[1].c_str(), fields[2].c_str());
}
