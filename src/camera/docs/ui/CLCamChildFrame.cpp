#include "camera/docs/ui/CLCamChildFrame.h"

#include "app/Menu120CommandIds.h"
#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CDazeModels.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

constexpr uint32_t kImageTriggerItems[] = {40045, 40047, 40048, 40050};
constexpr int32_t kUsbSaveRefusal = 64;

struct OutputCommand {
    uint32_t id;
    const char* mode;
};
constexpr OutputCommand kOutputCommands[] = {
    {40128, "OFF"}, {40129, "SYNC1K"}, {40130, "ON"}, {40131, "THROUGH"}, {40135, "ARM"},
};

// The "Memory Segment" popup's position with the menu layout 1, and else.
constexpr int kAltSegmentMenuPos = 24, kSegmentMenuPos = 9;

bool IsJCam(CDevCtlDoc& doc) { return doc.TableEntry().DevType.find("jcam") != std::string::npos; }

} // namespace

CLCamChildFrame::CLCamChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services,
                                 SarnV5FrameSettings settings, std::shared_ptr<DazeFrameSettings> dazeSettings)
    : CSarnV5ChildFrame(document, docTemplate, std::move(services), settings), frameSettings_(settings),
      daze_(std::move(dazeSettings))
{
    MapDazeCommands();
}

CLCamChildFrame::~CLCamChildFrame() = default;

CLCamBaseDoc* CLCamChildFrame::GetDazeDocument() const { return dynamic_cast<CLCamBaseDoc*>(GetActiveDocument()); }

int CLCamChildFrame::CameraMenuPosition(int item) const
{
    if (item != kSegmentItem)
        return CSarnV5ChildFrame::CameraMenuPosition(item);
    return frameSettings_.menuType == 1 ? kAltSegmentMenuPos : kSegmentMenuPos;
}

void CLCamChildFrame::MapDazeCommands()
{
    ui::CommandTarget& t = CameraCommands();
    const auto greyed = [](ui::CommandUpdate& cmd) { cmd.Enable(false); };
    t.MapCommand(kCmdIrigView, [this] { ToggleIrigLockEvent2(); });
    for (const uint32_t id : {kCmdIrigView, kCmdIrigSettings})
        t.MapUpdate(id, [this](ui::CommandUpdate& cmd) { UpdateIrigLockItem(cmd); });
    t.MapUpdateRange(kCmdLiveFull, kCmdLiveQuarter, greyed);
    t.MapUpdateRange(kCmdAeOff, kCmdAeCycle, greyed);
    t.MapUpdate(kCmdAllVideoOn, [this](ui::CommandUpdate& cmd) { UpdateAllVideoOn(cmd); });
    for (const uint32_t id : kImageTriggerItems)
        t.MapUpdate(id, greyed);
    t.MapUpdate(kCmdEventMarkDisplay, [this](ui::CommandUpdate& cmd) { UpdateEventMarkItem(cmd); });
    t.MapCommandRange(kCmdCameraInternalTime, kCmdPeriodicSyncInput, [this](uint32_t id) { OnSyncModeCommand(id); });
    for (const OutputCommand& output : kOutputCommands)
        t.MapCommand(output.id, [this, id = output.id] { OnOutputCommand(id); });
    t.MapUpdateRange(kCmdSegmentFirst, kCmdSegmentLast, [this](ui::CommandUpdate& cmd) { UpdateSegmentItems(cmd); });
    for (const uint32_t id : {kCmdUsbSave, kCmdCustomAoi})
        t.MapUpdate(id, greyed);
    t.MapUpdate(kCmdUsbSaveFile, [this](ui::CommandUpdate& cmd) { UpdateUsbSaveFile(cmd); });
    t.MapCommand(kCmdZoomMagnification, [this] { ToggleZoomMagnification(); });
    t.MapUpdate(kCmdZoomMagnification, [this](ui::CommandUpdate& cmd) { UpdateZoomMagnificationItem(cmd); });
    t.MapCommand(kCmdLiveTimeDisplay, [this] { ToggleLiveTimeDisplay(); });
    t.MapUpdate(kCmdLiveTimeDisplay, [this](ui::CommandUpdate& cmd) { UpdateLiveTimeDisplayItem(cmd); });
}

std::vector<CDevCtlDoc*> CLCamChildFrame::Groups(std::initializer_list<int32_t> groups) const
{
    std::vector<CDevCtlDoc*> docs;
    for (const int32_t group : groups) {
        const std::vector<CDevCtlDoc*> listed = Bar().CollectDocListGroup(group);
        docs.insert(docs.end(), listed.begin(), listed.end());
    }
    return docs;
}

// ---- update rules ----

void CLCamChildFrame::UpdateIrigLockItem(ui::CommandUpdate& cmd)
{
    const std::vector<CDevCtlDoc*> docs = Bar().GetCameraDocList();
    const bool other = std::any_of(docs.begin(), docs.end(),
                                   [](CDevCtlDoc* doc) { return !doc->IsLSeries() && !IsJCam(*doc); });
    if (!other) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    cmd.SetCheck(daze_->irigLockEvent2 != 0 ? 1 : 0);
    CDevCtlDoc* doc = GetActiveDocument();
    cmd.Enable(!(doc && doc->IsBusy()));
}

void CLCamChildFrame::UpdateAllVideoOn(ui::CommandUpdate& cmd)
{
    cmd.Enable(!Groups({1, 2, 3}).empty() && Bar().SceneCollectionWord() == 0);
    cmd.SetCheck(daze_->videoOut != 0 ? 1 : 0);
}

void CLCamChildFrame::UpdateEventMarkItem(ui::CommandUpdate& cmd)
{
    const std::vector<CDevCtlDoc*> docs = Bar().GetCameraDocList();
    const bool other = std::any_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return !doc->IsLSeries(); });
    cmd.Enable(other);
    cmd.SetCheck(other && daze_->eventMarkDisplay != 0 ? 1 : 0);
}

void CLCamChildFrame::UpdateSegmentItems(ui::CommandUpdate& cmd)
{
    CLCamBaseDoc* doc = GetDazeDocument();
    if (doc && doc->UsesSdkPartitions()) {
        cmd.ContinueRouting();
        return;
    }
    // Offline the items are greyed alone.
    if (doc && !doc->IsConnected()) {
        cmd.Enable(false);
        return;
    }
    if (doc) {
        const bool custom = doc->GetPartitionChoiceText(static_cast<int32_t>(SegmentCount())) == "CUSTOM";
        cmd.SetCheck(!custom && cmd.Id() == kCmdSegmentFirst + static_cast<uint32_t>(PartitionIndex()) ? 1 : 0);
    }
    cmd.Enable(false);
}

void CLCamChildFrame::UpdateUsbSaveFile(ui::CommandUpdate& cmd)
{
    const std::vector<CDevCtlDoc*> docs = Groups({2, 3});
    const bool idle = std::all_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return doc->IsReadyIdle(); });
    cmd.Enable(!docs.empty() && idle && Bar().AnyDocRejects(kUsbSaveRefusal));
}

void CLCamChildFrame::UpdateZoomMagnificationItem(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* active = GetActiveDocument();
    const std::vector<CDevCtlDoc*> docs = Groups({2, 3});
    const bool busy = std::any_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return doc->IsBusy(); });
    if (!active || !active->IsConnected() || docs.empty() || busy) {
        cmd.Enable(false);
        cmd.SetCheck(0);
        return;
    }
    cmd.Enable(true);
    cmd.SetCheck(daze_->liveZoom != 0 ? 1 : 0);
}

void CLCamChildFrame::UpdateLiveTimeDisplayItem(ui::CommandUpdate& cmd)
{
    const std::vector<CDevCtlDoc*> docs = Groups({2, 3});
    const bool other = std::any_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return !doc->IsLSeries(); });
    cmd.Enable(other);
    cmd.SetCheck(other && daze_->liveTimeDisplay != 0 ? 1 : 0);
}

bool CLCamChildFrame::IsSensorGainEnabled()
{
    CDevCtlDoc* doc = GetActiveDocument();
    return IsDazeSensorGainEnabled() && doc && doc->IsLSeries() && !doc->Host().IsSegmentLocked() &&
           !Bar().IsOneShotControl() && doc->IsView();
}

std::optional<std::string> CLCamChildFrame::FormatCameraMessage(CDevCtlDoc& doc, const std::string& text)
{
    return win::FormatString("[%s]%s\n", doc.GetCameraDisplayName().c_str(), text.c_str());
}

// ---- commands ----

void CLCamChildFrame::OnSyncModeCommand(uint32_t id)
{
    CLCamBaseDoc* doc = GetDazeDocument();
    if (!doc || id == 40122)
        return;
    const bool slow = id == kCmdBzHubSyncTime || id == kCmdIrigTHubTime;
    if (slow) {
        LockControl(true, this, true);
        MainFrame().ShowMessage(win::LoadStringText(camera::IDS_PLEASE_WAIT));
    }
    doc->ApplySyncMode(id);
    if (slow) {
        LockControl(false, this, true);
        MainFrame().CloseMessage();
    }
    doc->NotifySyncParams();
}

void CLCamChildFrame::OnOutputCommand(uint32_t id)
{
    CLCamBaseDoc* doc = GetDazeDocument();
    if (!doc)
        return;
    for (const OutputCommand& output : kOutputCommands) {
        if (output.id == id)
            doc->SetEpoSel(output.mode);
    }
    doc->NotifyOutputParam();
}

int CLCamChildFrame::ToggleZoomMagnification()
{
    daze_->liveZoom = daze_->liveZoom != 0 ? 0 : 1;
    return daze_->liveZoom;
}

int CLCamChildFrame::ToggleLiveTimeDisplay()
{
    daze_->liveTimeDisplay = daze_->liveTimeDisplay != 0 ? 0 : 1;
    return daze_->liveTimeDisplay;
}

void CLCamChildFrame::ToggleIrigLockEvent2() { daze_->irigLockEvent2 = daze_->irigLockEvent2 != 0 ? 0 : 1; }
