#include "camera/docs/ui/CPZ1ChildFrame.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CameraBarPort.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraFramePorts.h"
#include "camera/docs/ui/SegmentMenu.h"
#include "camparam/ValueListParams.h"
#include "controls/ui/ParamList.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

// The PZ frame's own commands: the live ratio, lens control, the "TABLE"
// encoding, the image trigger's reference luminance, and the update rules of
// the storage-unit save, the custom partition and the recording device; the
// memory segment popup and the reference-luminance dialog by camera status.

namespace {

constexpr std::array<const char*, 3> kRatioWords = {"x1", "1/2", "1/4"};
constexpr int kPzPanelLayout = 1;
constexpr std::array<const char*, 3> kRefLumiWords = {"FOLLOW", "START", "MANUAL"};

const char* RatioWord(uint32_t id) { return kRatioWords[id - kCmdLiveFull]; }

const char* RefLumiWord(uint32_t id)
{
    switch (id) {
    case kCmdRefLumiFollow: return kRefLumiWords[0];
    case kCmdRefLumiStart: return kRefLumiWords[1];
    default: return kRefLumiWords[2];
    }
}

std::string DeviceWord(uint32_t id)
{
    if (id == kCmdMediaRam)
        return "RAM";
    if (id == kCmdMediaSbKorHigh)
        return win::LoadStringText(camera::IDS_SB_KOR_HIGH);
    return "SB-Kor";
}

bool IsConnectedDoc(const CPZ1Doc* doc) { return doc != nullptr && doc->IsConnected(); }

} // namespace

void CPZ1ChildFrame::MapPzCommands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommandRange(kCmdLiveFull, kCmdLiveQuarter, [this](uint32_t id) { OnLiveRatio(id); });
    t.MapUpdateRange(kCmdLiveFull, kCmdLiveQuarter, [this](ui::CommandUpdate& cmd) { OnUpdateLiveRatio(cmd); });
    t.MapCommand(kCmdLensControl, [this] { OnLensControl(); });
    t.MapUpdate(kCmdLensControl, [this](ui::CommandUpdate& cmd) {
        if (CanRunCommand(cmd))
            cmd.SetCheck(lensShown_ ? 1 : 0);
    });
    t.MapCommand(kCmdLuminanceTable, [this] { OnLuminanceTable(); });
    t.MapUpdate(kCmdLuminanceTable, [this](ui::CommandUpdate& cmd) { OnUpdateLuminanceTable(cmd); });
    for (uint32_t id : {kCmdRefLumiFollow, kCmdRefLumiStart, kCmdRefLumiManual}) {
        t.MapCommand(id, [this, id] { OnImageTrigRefLumi(id); });
        t.MapUpdate(id, [this](ui::CommandUpdate& cmd) { OnUpdateImageTrigRefLumi(cmd); });
    }
    for (uint32_t id : {kCmdStorageSave, kCmdSbKorSave})
        t.MapCommand(id, [this] { OnStorageSave(); });
    t.MapUpdate(kCmdStorageSave, [this](ui::CommandUpdate& cmd) { OnUpdateStorageSave(cmd); });
    t.MapUpdate(kCmdSbKorSave,
                [this](ui::CommandUpdate& cmd) { cmd.Enable(IsConnectedDoc(GetPz1Document())); });
    t.MapUpdate(kCmdSegmentCustom, [this](ui::CommandUpdate& cmd) { OnUpdateSegmentCustom(cmd); });
    t.MapCommandRange(kCmdMediaRam, kCmdMediaSbKorHigh, [this](uint32_t id) { OnRecordingDevice(id); });
    // The SDK-v5 image trigger's OFF and levels have no effect on a PZ camera.
    t.MapCommandRange(kCmdImageTriggerOff, kCmdImageTriggerHigh, [](uint32_t) {});
    t.MapUpdateRange(kCmdMediaRam, kCmdMediaSbKorHigh, [this](ui::CommandUpdate& cmd) { OnUpdateRecordingDevice(cmd); });
}

void CPZ1ChildFrame::OnLiveRatio(uint32_t id)
{
    if (CPZ1Doc* doc = GetPz1Document())
        doc->SetLiveRatio(RatioWord(id));
}

void CPZ1ChildFrame::OnUpdateLiveRatio(ui::CommandUpdate& cmd)
{
    CPZ1Doc* doc = GetPz1Document();
    if (!IsConnectedDoc(doc)) {
        cmd.Enable(false);
        return;
    }
    std::string mode;
    int32_t first = 0;
    int32_t second = 0;
    doc->GetLiveResolution(mode, first, second);
    const CameraDocHost& host = doc->Host();
    const bool forced = host.FullResolutionLiveWanted();
    const std::string ratio = forced && host.LiveSwitchOn() ? doc->GetSavedLiveRatio() : doc->GetLiveRatio();
    cmd.SetCheck(ratio == RatioWord(cmd.Id()) ? 1 : 0);
    cmd.Enable(mode == "FULL" && !forced);
}

void CPZ1ChildFrame::OnLuminanceTable()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!IsConnectedDoc(doc))
        return;
    if (doc->IsView())
        doc->SetLutSel("TABLE");
    else if (doc->IsReady())
        doc->SetPlayLutSel("TABLE");
}

void CPZ1ChildFrame::OnUpdateLuminanceTable(ui::CommandUpdate& cmd)
{
    CPZ1Doc* doc = GetPz1Document();
    const bool enabled = CanTransferLutTable();
    cmd.Enable(enabled);
    if (!enabled) {
        cmd.SetCheck(0);
        return;
    }
    cmd.SetCheck((doc->IsView() ? doc->GetLutSel() : doc->GetPlayLutSel()) == "TABLE" ? 1 : 0);
}

void CPZ1ChildFrame::OnImageTrigRefLumi(uint32_t id)
{
    if (CPZ1Doc* doc = GetPz1Document())
        doc->SetImageTrigRefLumiMode(RefLumiWord(id));
}

void CPZ1ChildFrame::OnUpdateImageTrigRefLumi(ui::CommandUpdate& cmd)
{
    CPZ1Doc* doc = GetPz1Document();
    if (!IsConnectedDoc(doc)) {
        cmd.Enable(false);
        return;
    }
    cmd.SetCheck(doc->GetImageTrigRefLumiMode() == RefLumiWord(cmd.Id()) ? 1 : 0);
    cmd.Enable(doc->IsView() || doc->IsReadyIdle());
}

void CPZ1ChildFrame::OnUpdateStorageSave(ui::CommandUpdate& cmd)
{
    if (!IsConnectedDoc(GetPz1Document())) {
        cmd.Enable(false);
        return;
    }
    for (CDevCtlDoc* doc : Bar().GetCameraDocList()) {
        if (!doc->IsReadyIdle() || doc->GetCamParam1653Text() == "ON") {
            cmd.Enable(false);
            return;
        }
    }
    cmd.Enable(true);
}

void CPZ1ChildFrame::OnStorageSave()
{
    if (CPZ1Doc* doc = GetPz1Document())
        Bar().SaveToStorage(*doc);
}

void CPZ1ChildFrame::OnRecordingDevice(uint32_t id)
{
    if (CPZ1Doc* doc = GetPz1Document())
        Bar().SetRecordingDevice({doc}, DeviceWord(id));
}

void CPZ1ChildFrame::OnUpdateSegmentCustom(ui::CommandUpdate& cmd)
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc || !CanRunCommand(cmd))
        return;
    CustomValueList setting;
    if (!doc->GetPartitionSetting(setting)) {
        cmd.Enable(false);
        return;
    }
    cmd.SetCheck(setting.IsCustom() ? 1 : 0);
    cmd.Enable(doc->IsReadyIdle());
}

void CPZ1ChildFrame::OnUpdateRecordingDevice(ui::CommandUpdate& cmd)
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc)
        return;
    if (doc->Host().IsSegmentLocked()) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    cmd.SetCheck(doc->GetRecDeviceText() == DeviceWord(cmd.Id()) ? 1 : 0);
    cmd.Enable(doc->IsConnected() && (doc->IsView() || doc->IsReadyIdle()));
}

void CPZ1ChildFrame::RebuildMenus()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc || !doc->IsInitialized())
        return;
    std::vector<std::string> choices;
    doc->GetFactorList(choices);
    choices.erase(std::remove(choices.begin(), choices.end(), "CUSTOM"), choices.end());
    ReplaceWithSegmentPopup(this, CameraMenuPosition(kSegmentItem), choices, kCmdSegmentCustom,
                            win::LoadStringText(camera::IDS_SEGMENT_CUSTOM_ITEM));
}

intptr_t CPZ1ChildFrame::OnStatusUpdate(uintptr_t wParam, intptr_t lParam)
{
    const intptr_t result = CBZ8ChildFrame::OnStatusUpdate(wParam, lParam);
    CPZ1Doc* doc = GetPz1Document();
    if (!IsConnectedDoc(doc))
        return result;
    const std::string status = doc->GetParamText(1502);
    if (status == "ARM") {
        if (doc->GetImageTrigRefLumiMode() == "MANUAL" && doc->GetImageTriggerModeText() != "OFF")
            MainFrame().ShowRefLumiSetupDlg();
    } else if (status == "REC") {
        if (MainFrame().NoCameraInManualRefLumi())
            MainFrame().HideRefLumiSetupDlg();
    }
    // Back in READY over a flagged play segment: live notices stop while
    // the live hooks still report live images.
    if (doc->GetCapabilityFlag() != 0 && status == "READY" && IsPlaySegmentFlagged(*doc) &&
        doc->InvokeModeHook5() != 0)
        doc->SetLiveTickEnable(false);
    return result;
}

void CPZ1ChildFrame::ApplyParamPanelLayout()
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        bars->ParamPanel()->ApplyLayoutForKind(kPzPanelLayout);
}

bool CPZ1ChildFrame::IsPlaySegmentFlagged(CPZ1Doc& doc)
{
    // A play segment the camera reports outside the 64 kept records has no
    // status: it counts as not flagged rather than ending the handler.
    try {
        return Bar().IsSegmentStatusSet(doc, doc.GetPlaySegment());
    } catch (const std::out_of_range&) {
        return false;
    }
}
