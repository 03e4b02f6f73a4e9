// The fifth-generation frame's camera-menu commands: the RUza and PC locks
// of every camera of the bar, the camera configuration of cameras with
// heads, the split display of a camera's chips, the image tools refused
// while the image is measured, and the position a step or jump makes
// current.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/ChildFrameRules.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <vector>

namespace {

// The flag the frames hand the bar's camera configuration.
constexpr int32_t kConfigureFromFrame = 1;
// The selection kinds of one chip, of up to four and of every chip.
constexpr int32_t kOneChip = 1, kFourChips = 4, kAllChips = 8;

// The lock command of an item, and the lock owners the item changes.
struct RemoteLock {
    uint32_t id;
    const char* command;
    const char* owners[2];
};
constexpr RemoteLock kRemoteLocks[] = {
    {kCmdLockRuza, "JPLK", {"NONE", "PC"}},
    {kCmdUnlockRuza, "JPULK", {"RUZA", "BOTH"}},
    {kCmdUnlockPc, "PCULK", {"PC", "BOTH"}},
};

const RemoteLock* RemoteLockOf(uint32_t id)
{
    for (const RemoteLock& lock : kRemoteLocks)
        if (lock.id == id)
            return &lock;
    return nullptr;
}

// The fifth-generation documents among the bar's cameras (the BZ, PZ and
// DAze families derive from it).
std::vector<CSarnV5Doc*> V5Docs(const std::vector<CDevCtlDoc*>& docs)
{
    std::vector<CSarnV5Doc*> v5;
    for (CDevCtlDoc* doc : docs)
        if (auto* d = dynamic_cast<CSarnV5Doc*>(doc))
            v5.push_back(d);
    return v5;
}

bool IsConfigurable(CDevCtlDoc& doc)
{
    return doc.IsConnected() && doc.CameraHasHeads() != 0 && doc.IsReady();
}

} // namespace

void CSarnV5ChildFrame::MapV5CameraMenuCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdLockRuza, kCmdUnlockPc, [this](uint32_t id) { OnRemoteLock(id); });
    t.MapUpdateRange(kCmdLockRuza, kCmdUnlockPc, [this](ui::CommandUpdate& cmd) { OnUpdateRemoteLock(cmd); });
    t.MapCommandRange(kCmdCameraConfiguration, kCmdAllCameraConfiguration,
                      [this](uint32_t id) { OnCameraConfiguration(id); });
    t.MapUpdateRange(kCmdCameraConfiguration, kCmdAllCameraConfiguration,
                     [this](ui::CommandUpdate& cmd) { OnUpdateCameraConfiguration(cmd); });
    t.MapCommandRange(kCmdSplitDisplayOff, kCmdSplitDisplayAll, [this](uint32_t id) { OnSplitDisplay(id); });
    for (uint32_t id : {kCmdHandTool, kCmdZoomTool, kCmdFullScreen})
        t.MapCommand(id, [this, id] { OnImageTool(id); });
    t.MapCommandRange(BarIds::kCurBlock, BarIds::kEndBlock, [this](uint32_t id) { OnBlockChange(id); });
    t.MapCommand(kCmdEventMarkDisplay, [this] { OnEventMarkDisplay(); });
    t.MapCommand(kCmdCustomAoi, [this] { OnCustomAoi(); });
    t.MapUpdate(kCmdCustomAoi, [this](ui::CommandUpdate& cmd) { OnUpdateCustomAoi(cmd); });
}

void CSarnV5ChildFrame::OnImageTool(uint32_t id)
{
    CSarnV5Doc* doc = GetV5Document();
    if (doc && doc->IsMeasuring()) {
        const uint32_t refusal = id == kCmdHandTool   ? camera::IDS_HAND_TOOL_MEASURING
                                 : id == kCmdZoomTool ? camera::IDS_ZOOM_TOOL_MEASURING
                                                      : camera::IDS_FULL_SCREEN_MEASURING;
        ui::MessageBox(refusal, ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    CBNLightChildFrame::OnCommand(id);
}

void CSarnV5ChildFrame::SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc)
{
    doc.UpdateCurFrame(position);
}

// ---- the RUza and PC locks ----

void CSarnV5ChildFrame::OnRemoteLock(uint32_t id)
{
    const RemoteLock* lock = RemoteLockOf(id);
    if (!lock || !GetActiveDocument())
        return;
    for (CSarnV5Doc* doc : V5Docs(Bar().GetAllCameraDocs()))
        doc->SetRemoteControlSource(lock->command);
    Bar().UpdateDocStateIcons();
}

void CSarnV5ChildFrame::OnUpdateRemoteLock(ui::CommandUpdate& cmd)
{
    const RemoteLock* lock = RemoteLockOf(cmd.Id());
    bool enable = false;
    if (lock && GetActiveDocument()) {
        for (CSarnV5Doc* doc : V5Docs(Bar().GetAllCameraDocs())) {
            const std::string owner = doc->GetRemoteControlSource(0);
            enable = enable || owner == lock->owners[0] || owner == lock->owners[1];
        }
    }
    cmd.Enable(enable);
}

// ---- the camera configuration ----

void CSarnV5ChildFrame::OnCameraConfiguration(uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    std::vector<CDevCtlDoc*> docs{doc};
    if (id == kCmdAllCameraConfiguration) {
        docs.clear();
        for (CSarnV5Doc* v5 : V5Docs(Bar().GetAllCameraDocs()))
            docs.push_back(v5);
    }
    Bar().ConfigureCameras(docs, kConfigureFromFrame);
}

void CSarnV5ChildFrame::OnUpdateCameraConfiguration(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc) {
        cmd.Enable(false);
        return;
    }
    if (cmd.Id() == kCmdCameraConfiguration) {
        cmd.Enable(IsConfigurable(*doc));
        return;
    }
    const std::vector<CSarnV5Doc*> docs = V5Docs(Bar().GetAllCameraDocs());
    cmd.Enable(std::any_of(docs.begin(), docs.end(), [](CSarnV5Doc* d) { return IsConfigurable(*d); }));
}

// ---- the split display ----

void CSarnV5ChildFrame::OnSplitDisplay(uint32_t id)
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc)
        return;
    const std::vector<int32_t> chips = doc->GetChipList();
    if (id != kCmdSplitDisplayOff && chips.empty())
        return;
    const BusyCursorLevel busy(MainFrame());
    doc->SetLiveAndWait(false, false, 1);
    const auto from = [&chips](size_t first) {
        const size_t begin = std::min(first, chips.size());
        return std::vector<int32_t>(chips.begin() + static_cast<std::ptrdiff_t>(begin),
                                    chips.begin() + static_cast<std::ptrdiff_t>(std::min(begin + 4, chips.size())));
    };
    switch (id) {
    case kCmdSplitDisplayOff:
        // The chip the camera's title numbers.
        doc->ApplyChipSelection(kOneChip, {static_cast<int32_t>(win::ParseLeadingInt(doc->GetTitle()))});
        break;
    case kCmdSplitDisplay1To4: doc->ApplyChipSelection(kFourChips, from(0)); break;
    case kCmdSplitDisplay5To8: doc->ApplyChipSelection(kFourChips, from(4)); break;
    case kCmdSplitDisplayAll: doc->ApplyChipSelection(kAllChips, chips); break;
    default: return;
    }
    ShowToolbarPlayRange(*doc);
    RefreshCameraEntry();
    if (doc->Host().LiveEnabled()) {
        doc->RestartLiveIfOn();
        Bar().UpdateViewsOfCamera(doc->GetDevType(), doc->GetCameraHead());
    } else {
        doc->Views().UpdateAllViews();
    }
}
