#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/ui/FrameProgressDialogs.h"
#include "controls/ui/ParamList.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlayButtons.h"
#include "docview/ui/ToolBarkt.h"
#include "foundation/DebugTrace.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/win/Tick.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

using namespace camframe;

namespace {

QWidget* ChildOf(const QWidget* parent, int controlId)
{
    return parent ? parent->findChild<QWidget*>(QString::number(controlId)) : nullptr;
}

// Deletes the command's items from the menu and its submenus.
void RemoveCommandItems(QMenu* menu, uint32_t id)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            RemoveCommandItems(sub, id);
        else if (ui::CommandRouter::CommandId(action) == id)
            menu->removeAction(action);
    }
}

// The popup at a position of the main window's menu bar; null without one.
QMenu* ShownPopup(const QWidget* frame, int index)
{
    auto* main = qobject_cast<ui::MainFrameBase*>(frame->window());
    if (!main || index >= main->ShownMenus().size())
        return nullptr;
    return main->ShownMenus().at(index);
}

// "The data of the memory disappears when recording begins. ..."
constexpr uint32_t kIdsUnsavedImagesLost = 59397;

// Without dialogs of the caller's, the frame's own progress dialogs.
CameraFrameServices WithProgressDialogs(CameraFrameServices services, QWidget* owner)
{
    if (!services.dialogs)
        services.dialogs = std::make_shared<FrameProgressDialogs>(owner);
    return services;
}

} // namespace

CDevCtrlChildFrame::CDevCtrlChildFrame(ui::Document& document, ui::DocTemplate& docTemplate,
                                       CameraFrameServices services)
    : CBNLightChildFrame(document, docTemplate), services_(WithProgressDialogs(std::move(services), this)),
      download_(*services_.bar, *services_.mainFrame, *services_.dialogs)
{
    download_.SetFrameTarget(FrameTarget());
    MapCameraCommands();
    MapCompositeCommands();
    MapFileCommands();
    MapSegmentCommands();
}

CDevCtrlChildFrame::~CDevCtrlChildFrame()
{
    DisconnectControls();
}

CDevCtlDoc* CDevCtrlChildFrame::GetActiveDocument() const
{
    return dynamic_cast<CDevCtlDoc*>(GetDoc());
}

bool CDevCtrlChildFrame::OnCreateClient()
{
    if (!CBNLightChildFrame::OnCreateClient())
        return false;
    controlMap_ = std::make_unique<ParamChangeTable>();
    BuildControlUpdateMap();
    if (CDevCtlDoc* doc = GetActiveDocument())
        doc->SetFrameConnected(true);
    return true;
}

bool CDevCtrlChildFrame::ActivateFamilyFrame(bool active, bool connected)
{
    if (active)
        Bar().UpdateDocStateIcons();
    CDevCtrlChildFrame::OnMdiActivate(active);
    if (active && connected)
        return true;
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        bar->SetButtonIcon(kIconPlayIdle, kCmdPlay);
        bar->SetButtonIcon(kIconReverseIdle, kCmdReversePlay);
    }
    return false;
}

void CDevCtrlChildFrame::OnMdiActivate(bool active)
{
    CBNLightChildFrame::OnMdiActivate(active);
    if (!active) {
        DisconnectControls();
        return;
    }
    if (!services_.recordingStatus)
        if (QMenu* view = ShownPopup(this, 1))
            RemoveCommandItems(view, kCmdRecordingStatus);
    if (!services_.pz1Functions)
        if (QMenu* settings = ShownPopup(this, 6))
            RemoveCommandItems(settings, kCmdPzEvaluation);
    ApplyParamPanelLayout();
    ConnectControls();
    MainFrame().UpdateRefLumiSetupDlg();
}

void CDevCtrlChildFrame::ApplyParamPanelLayout()
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        bars->ParamPanel()->ApplyLayoutForKind(0);
}

void CDevCtrlChildFrame::UpdateMainFrameBars(bool active)
{
    CBNLightChildFrame::UpdateMainFrameBars(active);
    RefreshAll();
    RemoveOneShotMenuItem();
}

void CDevCtrlChildFrame::RemoveOneShotMenuItem()
{
    CDevCtlDoc* doc = GetActiveDocument();
    auto* main = qobject_cast<ui::MainFrameBase*>(window());
    if (!doc || services_.oneShotControl || !doc->IsActive() || !main)
        return;
    for (QMenu* menu : main->ShownMenus())
        RemoveCommandItems(menu, kCmdOneShotStart);
    main->menuBar()->update();
}

bool CDevCtrlChildFrame::ConfirmRecordStart()
{
    if (Bar().IsRecordBlocked())
        return false;
    if (!MainFrame().IsImageProtected() || MainFrame().IsAutoDownload() || MainFrame().IsSequenceRunning() ||
        Bar().IsOneShotControl())
        return true;
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || doc->IsPlayDataUnavailable() || doc->GetSegmentState() == 0)
        return true;
    if (ui::MessageBox(kIdsUnsavedImagesLost, ui::MB_OKCANCEL) == ui::IDCANCEL) {
        Bar().RunCommand6OnAllCameras();
        return false;
    }
    return true;
}

// ---- command rules -----------------------------------------------------------

bool CDevCtrlChildFrame::CanRunCommand(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || doc->IsConnected())
        return true;
    cmd.Enable(false);
    return false;
}

// ---- the camera popup ------------------------------------------------------------

void CDevCtrlChildFrame::ShowCameraPopup(const QPoint& globalPos)
{
    if (CDevCtlDoc* doc = GetActiveDocument())
        doc->ShowContextMenu({globalPos.x(), globalPos.y(), globalPos.x(), globalPos.y()});
}

void CDevCtrlChildFrame::contextMenuEvent(QContextMenuEvent* event)
{
    ShowCameraPopup(event->globalPos());
    event->accept();
}

// ---- notifications -------------------------------------------------------------

bool CDevCtrlChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case kMsgLiveFrame: OnLiveFrameMsg(wParam, lParam); return true;
    case kMsgParamChanged: OnCameraParamChanged(wParam, lParam); return true;
    case kMsgStatusUpdate: OnStatusUpdate(wParam, lParam); return true;
    case kMsgCameraError: OnCameraErrorMsg(wParam, lParam); return true;
    case kMsgSaveStart: OnSaveStartMsg(wParam, lParam); return true;
    case kMsgFcSaveStart: OnFcSaveStartMsg(wParam, lParam); return true;
    case kMsgSaveProgress: OnSaveProgressMsg(wParam, lParam); return true;
    case kMsgSaveEnd: OnSaveEndMsg(wParam, lParam); return true;
    case kMsgParamEvent:
        directNotification_ = 0;
        OnCameraParamChanged(wParam, lParam);
        directNotification_ = 1;
        return true;
    case kMsgStateEvent: OnStateEventMsg(wParam, lParam); return true;
    case kMsgDownloadMonitor: OnDownloadMonitorMsg(wParam, lParam); return true;
    case kMsgPlayState: OnPlayStateMsg(wParam, lParam); return true;
    default: return CBNLightChildFrame::OnMessage(msg, wParam, lParam);
    }
}

intptr_t CDevCtrlChildFrame::OnLiveFrameMsg(uintptr_t, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return 0;
    doc->Views().UpdateAllViews();
    const int32_t sample = static_cast<int32_t>(lParam);
    if (sample >= 0) {
        doc->SetLiveTimeSample(static_cast<int32_t>(win::timeGetTime()), static_cast<uint32_t>(sample));
        doc->EvaluateLiveRate();
    }
    Bar().ResumeTimer114();
    return 0;
}

intptr_t CDevCtrlChildFrame::OnCameraParamChanged(uintptr_t, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsInitialized() || !MainFramePlaybars::Of(this) || !controlMap_)
        return 0;
    DispatchParamChange(*controlMap_, *doc, static_cast<int32_t>(lParam & 0xFFFF), noPlayData_);
    return 0;
}

intptr_t CDevCtrlChildFrame::OnStatusUpdate(uintptr_t, intptr_t)
{
    return 0;
}

intptr_t CDevCtrlChildFrame::OnCameraErrorMsg(uintptr_t, intptr_t)
{
    return 0;
}

void CDevCtrlChildFrame::TakePlayDataState()
{
    if (CDevCtlDoc* doc = GetActiveDocument()) {
        const int32_t unavailable = doc->IsPlayDataUnavailable() ? 1 : 0;
        SetNoPlayDataFlag(unavailable);
        doc->SetSavedSegmentState(unavailable, doc->GetSavedSegment());
    }
}

void CDevCtrlChildFrame::UpdatePlayDataValid(int32_t node)
{
    if (!GetActiveDocument())
        return;
    TakePlayDataState();
    // The level the recording command opened.
    MainFrame().EndBusyCursor();
    FrameTarget()->SendMessage(kMsgStatusUpdate, static_cast<uintptr_t>(node), 0);
}

intptr_t CDevCtrlChildFrame::OnStateEventMsg(uintptr_t, intptr_t)
{
    return 0;
}

intptr_t CDevCtrlChildFrame::OnPlayStateMsg(uintptr_t, intptr_t)
{
    RefreshAllParamControls();
    return 0;
}

// ---- downloads -----------------------------------------------------------------

intptr_t CDevCtrlChildFrame::OnSaveStartMsg(uintptr_t, intptr_t)
{
    download_.OnSaveStartMsg(GetActiveDocument());
    return 0;
}

intptr_t CDevCtrlChildFrame::OnFcSaveStartMsg(uintptr_t, intptr_t)
{
    download_.OnFcSaveStartMsg(GetActiveDocument());
    return 0;
}

intptr_t CDevCtrlChildFrame::OnSaveProgressMsg(uintptr_t wParam, intptr_t lParam)
{
    download_.OnSaveProgressMsg(GetActiveDocument(), wParam, lParam);
    return 0;
}

intptr_t CDevCtrlChildFrame::OnSaveEndMsg(uintptr_t wParam, intptr_t)
{
    download_.OnSaveEndMsg();
    // The bar tells the frame that its camera's save ended (or never
    // started): the frame's next-download step goes on with the others.
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc && reinterpret_cast<uintptr_t>(doc) == wParam)
        download_.DloadEnd_Next(*doc);
    return 0;
}

intptr_t CDevCtrlChildFrame::OnDownloadMonitorMsg(uintptr_t, intptr_t)
{
    download_.OnDownloadMonitorMsg(GetActiveDocument());
    return 0;
}

void CDevCtrlChildFrame::SaveStart(int32_t node, const std::string& sizeText)
{
    if (CDevCtlDoc* doc = GetActiveDocument())
        NullTrace("%s( node=%d, DLsize=%s) [%s:%s:%s:%s] Time[%d]  %s(%d)\n", "CDevCtrlChildFrame::SaveStart", node,
                  sizeText.c_str(), doc->GetDevType().c_str(), doc->GetCameraHead().c_str(), doc->GetTitle().c_str(),
                  std::to_string(doc->GetPlaySegment()).c_str(), static_cast<int>(win::GetTickCount()),
                  "DevCtrlChildFrame", __LINE__);
    download_.SaveStart(node, sizeText);
}

void CDevCtrlChildFrame::SaveProgress(int32_t node, const std::string& text)
{
    download_.SaveProgress(GetNodeDocument(node), node, text);
}

void CDevCtrlChildFrame::SaveEnd(int32_t node)
{
    download_.SaveEnd(GetNodeDocument(node), node);
}

void CDevCtrlChildFrame::FcSaveStart(int32_t node, const std::string& framesText)
{
    download_.FcSaveStart(node, framesText);
}

void CDevCtrlChildFrame::FcSaveProgress(int32_t node, const std::string& text)
{
    download_.FcSaveProgress(GetNodeDocument(node), node, text);
}

void CDevCtrlChildFrame::DloadEnd_Next(CDevCtlDoc& doc)
{
    download_.DloadEnd_Next(doc);
}

void CDevCtrlChildFrame::QueueCameraError(int32_t node, int32_t first, int32_t second, const std::string& text)
{
    download_.QueueCameraError(GetNodeDocument(node), node, first, second, text);
}

void CDevCtrlChildFrame::ShowQueuedErrors(const std::string& caption)
{
    ui::MessageBox(download_.TakeQueuedErrors(caption), ui::MB_TASKMODAL | ui::MB_ICONERROR, caption);
}

CDevCtlDoc* CDevCtrlChildFrame::GetNodeDocument(int32_t)
{
    return GetActiveDocument();
}

// ---- the main frame's bars -----------------------------------------------------

QWidget* CDevCtrlChildFrame::GetParamBarControl(int controlId) const
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (!bars)
        return nullptr;
    if (services_.basicMode)
        if (QWidget* control = ChildOf(bars->CamCtrlBar(), controlId))
            return control;
    return ChildOf(bars->ParamList(), controlId);
}

QWidget* CDevCtrlChildFrame::GetCameraPanelControl(int controlId) const
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    return bars ? ChildOf(bars->ParamPanel(), controlId) : nullptr;
}

void CDevCtrlChildFrame::LockControl(bool lock, QWidget* control, bool withCursor)
{
    if (control)
        control->setEnabled(!lock);
    if (!withCursor)
        return;
    if (lock)
        MainFrame().BeginBusyCursor();
    else
        MainFrame().EndBusyCursor();
}

void CDevCtrlChildFrame::SyncMainFrameBar()
{
    CDevCtlDoc* doc = GetActiveDocument();
    int32_t rate = 0;
    if (doc && doc->GetEstMode() != 1 && doc->GetFrameCounterMode() != 0)
        rate = doc->GetRecordRate();
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (!bars || !doc || !doc->IsActive())
        return;
    bars->SetRecordRate(rate);
    if (CToolBarkt* bar = bars->MainBar())
        bar->RefreshFromSlider();
}

void CDevCtrlChildFrame::DisableCameraControls()
{
    SyncMainFrameBar();
    resyncRequest_ = true;
    EnableSegmentCombo(false);
    EnableDetailButton(false);
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        if (CToolBarkt* bar = bars->MainBar())
            bar->EnableModeControls(false);
}

void CDevCtrlChildFrame::EnableDetailButton(bool enable)
{
    if (QWidget* button = GetParamBarControl(1090))
        button->setEnabled(enable);
}

void CDevCtrlChildFrame::EnableSegmentCombo(bool enable)
{
    if (QWidget* combo = GetCameraPanelControl(1352))
        combo->setEnabled(enable);
}

void CDevCtrlChildFrame::RefreshAll()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsActive() || !doc->IsInitialized())
        return;
    RefreshAllParamControls();
    ShowPlayRate();
    if (!Bar().IsLocked())
        EnablePriorityButtons();
}

void CDevCtrlChildFrame::ShowPlayRate()
{
    CDevCtlDoc* doc = GetActiveDocument();
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (!doc || !bars || !bars->MainBar())
        return;
    const std::string rate = doc->GetCameraPlayRateTextCopy();
    if (QWidget* box = ChildOf(bars->MainBar(), 1023))
        if (auto* combo = qobject_cast<QComboBox*>(box))
            combo->setCurrentText(QString::fromStdString(rate));
    doc->SetPlayRateFromText(rate);
}

void CDevCtrlChildFrame::SetPriorityButtons(QAbstractButton* rateButton, QAbstractButton* sizeButton)
{
    if (!rateButton || !sizeButton)
        return;
    rateButton->setCheckable(true);
    sizeButton->setCheckable(true);
    rateButton->setChecked(services_.fratePriority);
    sizeButton->setChecked(!services_.fratePriority);
}

void CDevCtrlChildFrame::EnablePriorityButtons()
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    for (int id : {1579, 1580}) {
        if (QWidget* button = bars ? ChildOf(bars->CamCtrlBar(), id) : nullptr)
            button->setEnabled(true);
        if (QWidget* button = GetCameraPanelControl(id))
            button->setEnabled(true);
    }
}

void CDevCtrlChildFrame::SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc)
{
    pendingPosition_ = 1;
    doc.SetCurFrame(position);
}

void CDevCtrlChildFrame::ApplyPendingPosition(CDevCtlDoc& doc)
{
    if (pendingPosition_ != 1)
        return;
    pendingPosition_ = 0;
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (bars && bars->MainBar())
        bars->MainBar()->SetPos2(doc.GetCurFrame());
}

BlockFrame CDevCtrlChildFrame::MovePlayPosition(BlockFrame& out, const BlockFrame& position, CBNLightDoc* doc)
{
    out = position;
    auto* camera = dynamic_cast<CDevCtlDoc*>(doc);
    if (!camera)
        return out;
    out.frame = camera->GetBlockList().ClampFrame(out.block, out.frame);
    int32_t frame = out.frame;
    camera->RoundFramePosition(out, frame);
    out.frame = frame;
    camera->SetCurFrame(out);
    return out;
}

void CDevCtrlChildFrame::SetTimePosition(CBNLightDoc* doc, double seconds)
{
    ShowDocPosition(doc);
    // A document that keeps the ticks itself moves its graph on its own.
    if (doc && !doc->IsTickMaster())
        SetGraphTime(seconds * 1000.0);
}

void CDevCtrlChildFrame::ApplyPlayRangeFromMainFrame()
{
    CDevCtlDoc* doc = GetActiveDocument();
    BlockFrame start, end;
    if (!doc || !services_.tvrsDownloadRange || !Bar().GetDocDownloadRange(*doc, start, end))
        return;
    doc->SetStartFrame(start);
    doc->SetEndFrame(end);
}

CDevCtlDoc* CDevCtrlChildFrame::SetDocumentStateIcon()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc)
        doc->SetStateIconIndex(8);
    return doc;
}

void CDevCtrlChildFrame::SetPlayButtonIcon(int type)
{
    CDevCtlDoc* doc = GetActiveDocument();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !doc->IsActive() || !bar)
        return;
    int icon = 0;
    switch (type) {
    case 0: icon = Loops(doc) ? kIconLoopPlayback : Plays(doc) ? kIconPlayRunning : kIconPlayIdle; break;
    case 1: icon = kIconPlayRunning; break;
    case 2: icon = kIconLoopRunning; break;
    default: return;
    }
    bar->SetButtonIcon(icon, kCmdPlay);
}

void CDevCtrlChildFrame::BringLastPopupToFront()
{
    if (!services_.warningTimelyDisp)
        return;
    *services_.warningDisplay = true;
    QWidget* last = nullptr;
    for (QObject* child : window()->children())
        if (auto* popup = qobject_cast<QWidget*>(child); popup && popup->isWindow() && popup->isVisible())
            last = popup;
    if (last) {
        last->raise();
        last->activateWindow();
    }
}

int32_t CDevCtrlChildFrame::ApplySegmentCount(CDevCtlDoc& doc)
{
    segmentCount_ = static_cast<uint32_t>(doc.GetSegmentCount());
    partitionIndex_ = doc.FindFactorIndex(static_cast<int32_t>(segmentCount_));
    noPlayData_ = 1;
    return partitionIndex_;
}

void CDevCtrlChildFrame::RequestStatusByState()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (doc->IsView())
        doc->OnCameraStatus(32);
    else if (doc->IsArm())
        doc->OnCameraStatus(16);
    else if (doc->IsReady())
        doc->OnCameraStatus(64);
}
