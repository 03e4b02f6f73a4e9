#include "camera/docs/ui/CX9ChildFrame.h"

#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/ParamChangeTable.h"
#include "controls/ui/ParamList.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/app/CommandUpdate.h"

#include <QComboBox>

#include <initializer_list>
#include <utility>

namespace {

constexpr uint32_t kGuideConnected = 586;
constexpr const char* kDetached = "Detached";
constexpr int32_t kSensorGainParam = 6201;
constexpr int32_t kSecondGainParam = 6202;
constexpr int32_t kSegmentCountParam = 1069;
constexpr int kParamPanelLayout = 2;
constexpr int kLowLightKind = 24;

// The commands the X9 camera has no use for: greyed whatever its state.
constexpr std::pair<uint32_t, uint32_t> kDisabledRanges[] = {
    {33073, 33073}, // Event Mark Display
    {33065, 33065}, // IRIG Lock,Event2 Display
    {33064, 33064}, // the same item of the AVI settings
    {32928, 32937}, // Memory Segment x1 to x1024
    {32947, 32948}, // Segment Display, Hide Segment
    {32955, 32956}, // the same for all cameras
    {kCmdPlayback, kCmdPlayback},
};

} // namespace

CX9ChildFrame::CX9ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services)
    : CDevCtrlChildFrame(document, docTemplate, std::move(services))
{
    if (CX9Doc* doc = GetX9Document()) {
        save_ = std::make_unique<X9SaveTracker>(*doc, Bar());
        doc->SetFrameEvents(this);
    }
    MapX9Commands();
}

CX9ChildFrame::~CX9ChildFrame()
{
    if (CX9Doc* doc = GetX9Document(); doc != nullptr && doc->FrameEvents() == this)
        doc->SetFrameEvents(nullptr);
}

CX9Doc* CX9ChildFrame::GetX9Document() const
{
    return dynamic_cast<CX9Doc*>(GetActiveDocument());
}

void CX9ChildFrame::MapX9Commands()
{
    ui::CommandTarget& t = CameraCommands();
    t.MapCommand(kCmdDetailSettings, [] {});
    t.MapCommandRange(1374, 1375, [](uint32_t) {});
    t.MapCommand(kCmdLoopPlayback, [this] { OnPlayback(kCmdPlayback); });
    for (const auto& [first, last] : kDisabledRanges)
        t.MapUpdateRange(first, last, [](ui::CommandUpdate& cmd) { cmd.Enable(false); });
}

void CX9ChildFrame::OnSaveStarted(intptr_t size)
{
    if (!save_)
        return;
    // The camera's own start counts from its size, a notice before it or not.
    downloadNoticePending_ = false;
    save_->OnSaveStarted(size);
    SaveStart(GetX9Document()->GetNodeNumber(), save_->SizeText());
}

void CX9ChildFrame::OnSaving(uintptr_t, intptr_t amount)
{
    if (!save_)
        return;
    save_->OnSaving(amount);
    SaveProgress(GetX9Document()->GetNodeNumber(), save_->ProgressText());
}

void CX9ChildFrame::OnSaveEnd()
{
    if (!save_ || !save_->IsSaving())
        return;
    save_->OnSaveEnd();
    // The download dialog closes and the bar's download goes on.
    SaveEnd(GetX9Document()->GetNodeNumber());
}

void CX9ChildFrame::OnRecordEnded()
{
    if (!GetX9Document())
        return;
    RefreshNoDataFlag();
    SyncMainFrameBar();
}

void CX9ChildFrame::PostLiveUpdate()
{
    if (const std::shared_ptr<ui::MessageTarget> target = FrameTarget())
        target->PostMessage(camframe::kMsgLiveFrame, 0, 0);
}

void CX9ChildFrame::RefreshNoDataFlag()
{
    if (CX9Doc* doc = GetX9Document())
        SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
}

void CX9ChildFrame::OnCameraConnected(int16_t, int32_t value)
{
    CX9Doc* doc = GetX9Document();
    if (!doc)
        return;
    doc->SetNodeEnabled(value);
    if (doc->IsConnected()) {
        doc->SetGuideText(kGuideConnected);
        Bar().UpdateDocStateIcons();
    }
}

void CX9ChildFrame::OnCameraDisconnected(int16_t, int32_t)
{
    CX9Doc* doc = GetX9Document();
    if (!doc)
        return;
    const bool saving = save_ && save_->IsSaving();
    SetNoPlayDataFlag(1);
    doc->InterruptControlWait();
    doc->SetStatusText(kDetached);
    doc->TakeStatusPlacement();
    if (doc->Control() != nullptr)
        doc->Control()->SetNodeValue(static_cast<int16_t>(doc->GetNodeNumber()), 0);
    Bar().UpdateDocStateIcons();
    doc->SetInitialized(false);
    if (saving) {
        save_->OnDisconnected();
        SaveEnd(doc->GetNodeNumber());
    }
}

intptr_t CX9ChildFrame::OnStatusUpdate(uintptr_t wParam, intptr_t lParam)
{
    if (CX9Doc* doc = GetX9Document())
        Bar().OnCameraStatusChanged(*doc);
    CDevCtrlChildFrame::OnStatusUpdate(wParam, lParam);
    return 0;
}

int CX9ChildFrame::StopForFrame(CDevCtlDoc& doc)
{
    doc.CameraCommand6();
    return 0;
}

void CX9ChildFrame::GetPanelMetrics(int& liveKind, int& recordedKind)
{
    liveKind = kLowLightKind;
    recordedKind = kLowLightKind;
}

int CX9ChildFrame::ClearParamList(std::vector<CDevCtlDoc*> list)
{
    std::vector<CDevCtlDoc*>().swap(list);
    return 0;
}

int CX9ChildFrame::StartFromReady()
{
    CX9Doc* doc = GetX9Document();
    if (!doc)
        return 0;
    doc->SetLive(1, 0, 1);
    return Bar().RunCommand1OnAllCameras();
}

bool CX9ChildFrame::ConfirmRecordStart()
{
    if (!CDevCtrlChildFrame::ConfirmRecordStart())
        return false;
    SetNoPlayDataFlag(1);
    return Bar().RunCommand2OnAllCameras() == 1;
}

bool CX9ChildFrame::IsSensorGainEnabled()
{
    CDevCtlDoc* doc = GetActiveDocument();
    return doc != nullptr && !MainFrame().IsSequenceRunning() && doc->IsView();
}

bool CX9ChildFrame::IsBbUpdateEnabled()
{
    CDevCtlDoc* doc = GetActiveDocument();
    return doc != nullptr && !MainFrame().IsSequenceRunning() && (doc->IsReady() || doc->IsView());
}

void CX9ChildFrame::BuildControlUpdateMap()
{
    CDevCtrlChildFrame::BuildControlUpdateMap();
    ParamChangeTable& map = *ControlMap();
    map.Erase(kSensorGainParam);
    map.Erase(kSecondGainParam);
    map.Insert(
        kSensorGainParam,
        [this](CDevCtlDoc& doc) {
            if (doc.IsView())
                if (auto* combo = qobject_cast<QComboBox*>(GetParamBarControl(kCtlSensorGain)))
                    SelectComboText(combo, doc.GetSensorGainText());
            return 1;
        },
        nullptr);
    map.Insert(kSecondGainParam, [](CDevCtlDoc&) { return 1; }, nullptr);
    // A new segment count: the segment selectors follow whether or not the
    // frame is active; the count itself is applied while it is.
    map.Erase(kSegmentCountParam);
    map.Insert(
        kSegmentCountParam, [this](CDevCtlDoc& doc) { return UpdSegmentCombos(doc); },
        [this](CDevCtlDoc& doc) {
            ApplySegmentCount(doc);
            doc.SetSavedSegmentState(1, 1);
            return 1;
        });
}

void CX9ChildFrame::SwitchOffSetting(bool checked, int, bool collective, QComboBox* combo)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const std::string text = checked ? "15pps" : "OFF";
    const int kind = GetLowLightKind();
    if (!collective) {
        doc->ApplySetting(kind, text);
        return;
    }
    Bar().ApplySettingToAllCameras(kind, text, *doc);
    if (combo)
        SelectComboText(combo, doc->GetSettingText(kind));
}

void CX9ChildFrame::ApplyParamBarLayout()
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        bars->ParamPanel()->ApplyLayoutForKind(kParamPanelLayout);
}

void CX9ChildFrame::OpenDownloadDialog(int16_t camera, int64_t)
{
    // Only a scene of the document's has a dialog to open.
    CX9Doc* doc = GetX9Document();
    if (!save_ || !doc || !Bar().FindSceneOfDoc(*doc))
        return;
    downloadNoticePending_ = true;
    SaveStart(camera, "0");
}

intptr_t CX9ChildFrame::OnSaveStartMsg(uintptr_t wParam, intptr_t lParam)
{
    if (std::exchange(downloadNoticePending_, false) && save_)
        save_->OnSaveStarted(0);
    return CDevCtrlChildFrame::OnSaveStartMsg(wParam, lParam);
}
