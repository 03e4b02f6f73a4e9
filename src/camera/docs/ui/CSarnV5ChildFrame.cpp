#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/ui/SegmentMenu.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/ToolBarkt.h"
#include "foundation/DebugTrace.h"
#include "platform/app/MessageBox.h"
#include "strings/StringIds.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// The family's own messages.
constexpr uint32_t kMsgSingleBlockPosition = ui::WM_APP + 3;
constexpr uint32_t kMsgPlayDataValid = ui::WM_APP + 11;
constexpr uint32_t kMsgMultiBlockPosition = ui::WM_APP + 12;
constexpr uint32_t kMsgPcLocked = ui::WM_APP + 15;

// The camera items of the main menu's third popup, for the two layouts.
constexpr std::array<int, CSarnV5ChildFrame::kMenuItemCount> kAltMenuPositions{23, 29, 27, 28, 43};
constexpr std::array<int, CSarnV5ChildFrame::kMenuItemCount> kMenuPositions{8, 14, 12, 13, 28};

// The icons the camera's state gives the playback bar's buttons.
constexpr int kIconPlayIdle = 199, kIconReverseIdle = 209;

} // namespace

CSarnV5ChildFrame::CSarnV5ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate,
                                     CameraFrameServices services, SarnV5FrameSettings settings)
    : CDevCtrlChildFrame(document, docTemplate, std::move(services)), settings_(settings)
{
    MapV5Commands();
    MapV5DisplayCommands();
    MapV5ImageTriggerCommands();
    MapV5SegmentCommands();
    MapV5LiveOutputCommands();
    MapV5JumpCommands();
    MapV5CameraMenuCommands();
}

CSarnV5Doc* CSarnV5ChildFrame::GetV5Document() const
{
    return dynamic_cast<CSarnV5Doc*>(GetActiveDocument());
}

int CSarnV5ChildFrame::CameraMenuPosition(int item) const
{
    if (item < 0 || item >= kMenuItemCount)
        return -1;
    return (settings_.menuType == 1 ? kAltMenuPositions : kMenuPositions)[static_cast<size_t>(item)];
}

void CSarnV5ChildFrame::SetToolbarIcon(int iconId, int controlId)
{
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->SetButtonIcon(iconId, controlId);
}

std::string CSarnV5ChildFrame::CameraNumberText() const
{
    CDevCtlDoc* doc = GetActiveDocument();
    return doc ? std::to_string(doc->GetNodeNumber()) : std::string();
}

void CSarnV5ChildFrame::EndBusyLevel()
{
    MainFrame().EndBusyCursor();
}

// ---- connection ------------------------------------------------------------------

void CSarnV5ChildFrame::OnConnected()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    DebugTraceFormat(0, "CSarnV5ChildFrame::OnConnected --->> CID[%s]/CameraHead[%s]\n", doc->GetCameraHead().c_str(),
                     CameraNumberText().c_str());
    if (!doc->IsConnected())
        return;
    doc->RefreshStatusAndSegments();
    doc->SetGuideText(IDS_CAM_UNSAVED);
    Bar().UpdateDocStateIcons();
}

void CSarnV5ChildFrame::OnDisconnected()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (CSarnV5Doc* v5 = GetV5Document(); v5 && v5->Control())
        v5->Control()->InterruptWait();
    doc->SetStatusText("Detached");
    DebugTraceFormat(0, "CSarnV5ChildFrame::OnDisconnected --->> CID[%s]/CameraHead[%s]\n",
                     doc->GetCameraHead().c_str(), CameraNumberText().c_str());
    doc->TakeStatusPlacement();
    Bar().UpdateDocStateIcons();
    doc->SetInitialized(false);
}

void CSarnV5ChildFrame::OnMdiActivate(bool active)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (active)
        Bar().UpdateDocStateIcons();
    CDevCtrlChildFrame::OnMdiActivate(active);
    ConnectV5Controls(active);
    if (active && doc && doc->IsConnected()) {
        OnStatusUpdate(static_cast<uintptr_t>(doc->GetNodeNumber()), 0);
        RebuildMenus();
    } else {
        SetToolbarIcon(kIconPlayIdle, kCmdPlay);
        SetToolbarIcon(kIconReverseIdle, kCmdReversePlay);
    }
    RefreshAll();
}

void CSarnV5ChildFrame::RebuildMenus()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsInitialized())
        return;
    std::vector<std::string> choices;
    doc->GetFactorList(choices);
    ReplaceWithSegmentPopup(this, CameraMenuPosition(kSegmentItem), choices);
}

bool CSarnV5ChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    switch (msg) {
    case kMsgSingleBlockPosition:
        if (doc && doc->IsFrameConnected() && !doc->IsMultiBlock())
            TakeReportedPosition(BlockFrame{0, static_cast<int32_t>(lParam)});
        return true;
    case kMsgMultiBlockPosition:
        if (doc && doc->IsFrameConnected() && doc->IsMultiBlock())
            TakeReportedPosition(BlockFrame{static_cast<int16_t>(wParam), static_cast<int32_t>(lParam)});
        return true;
    case kMsgPlayDataValid:
        if (doc) {
            const int32_t unavailable = doc->IsPlayDataUnavailable() ? 1 : 0;
            SetNoPlayDataFlag(unavailable);
            doc->SetSavedSegmentState(unavailable, doc->GetSavedSegment());
        }
        return true;
    case kMsgPcLocked: OnPcLockedNotice(); return true;
    default: return CDevCtrlChildFrame::OnMessage(msg, wParam, lParam);
    }
}

void CSarnV5ChildFrame::TakeReportedPosition(const BlockFrame& position)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->ShowCurrentPosition(position);
    doc->UpdateCurFrame(position);
}

// ---- VIEW and recording ----------------------------------------------------------

int CSarnV5ChildFrame::StartView()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !Bar().CheckCamerasBeforeView())
        return 0;
    DisableCameraControls();
    SetNoPlayDataFlag(1);
    doc->RestartLiveIfOn();
    const int result = Bar().RunCommand1OnAllCameras();
    if (result == 0)
        SetNoPlayDataFlag(0);
    doc->NotifyStatusFlag8();
    return result;
}

bool CSarnV5ChildFrame::ConfirmRecordStart()
{
    DisableCameraControls();
    SetNoPlayDataFlag(1);
    if (!CDevCtrlChildFrame::ConfirmRecordStart())
        return false;
    switch (Bar().RunCommand2OnAllCameras()) {
    case 1: return true;
    case 2:
        SetNoPlayDataFlag(0);
        ui::MessageBox(camera::IDS_REC_COMMAND_FAILED, ui::MB_OK);
        return false;
    default: SetNoPlayDataFlag(0); return false;
    }
}

void CSarnV5ChildFrame::ConnectV5Controls(bool active)
{
    for (const QMetaObject::Connection& connection : v5Connections_)
        disconnect(connection);
    v5Connections_.clear();
    if (!active)
        return;
    // The panel's combos the frame base leaves to the families.
    for (int id : {1567, 1569, 1570, 1571, 1780, 1927})
        if (auto* combo = qobject_cast<QComboBox*>(GetCameraPanelControl(id)))
            v5Connections_.push_back(connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                                             [this, id] { OnParamControlChanged(id); }));
}
