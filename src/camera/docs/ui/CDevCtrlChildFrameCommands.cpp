// The camera frame's commands: camera playback, stop, steps and fast wind,
// VIEW/ARM and trigger, AE and area, rotation and reversal, the segment
// display of all cameras; and the update rules of every camera command.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CAESettingParam.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/DocPorts.h"
#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "filedocs/Menu128CommandIds.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "strings/StringIds.h"

#include <QTimer>

namespace {

constexpr int kIconLoopPlay = 1106;
// The fast wind watches for the camera's play state this often and this
// many times before it counts as running anyway.
constexpr int kWindPollMs = 10;
constexpr int kWindPolls = 201;

} // namespace

void CDevCtrlChildFrame::MapCameraCommands()
{
    ui::CommandTarget& t = cameraCommands_;
    t.MapCommand(kCmdPlayback, [this] { OnPlayback(kCmdPlayback); });
    t.MapCommand(kCmdPlay, [this] { OnPlayback(kCmdPlay); });
    t.MapCommand(kCmdLoopPlayback, [this] { OnLoopPlayback(); });
    t.MapCommand(kKeyStopOrPlay, [this] { OnPlaybackKey(); });
    t.MapCommand(kKeyStopOrLoopPlay, [this] { OnLoopPlaybackKey(); });
    t.MapCommand(kCmdStopPlaying, [this] { OnStop(); });
    for (uint32_t id : {kCmdStepForward, kKeyStepForward})
        t.MapCommand(id, [this, id] { OnStep(true, id); });
    for (uint32_t id : {kCmdStepBackward, kKeyStepBackward})
        t.MapCommand(id, [this, id] { OnStep(false, id); });
    t.MapCommandRange(kCmdStepForwardPress, kCmdStepBackwardPress, [this](uint32_t id) { OnFastWind(id); });
    t.MapCommandRange(kCmdStepForwardRelease, kCmdStepBackwardRelease, [this](uint32_t id) { OnCommand1395(id); });
    t.MapCommand(kCmdViewArm, [this] { OnViewArm(); });
    t.MapCommand(kKeyView, [this] { OnViewCommand(); });
    t.MapCommand(kKeyArm, [this] { OnArmCommand(); });
    t.MapCommand(kCmdJumpToMark, [this] { OnTrigger(); });
    t.MapCommand(kKeyJumpToMark, [this] { OnJumpToTrigger(); });
    t.MapCommandRange(kCmdAeOff, kCmdAeCycle, [this](uint32_t id) { OnAeCommand(id); });
    t.MapCommandRange(kCmdRotate0, kCmdRotate270, [this](uint32_t id) { OnRotate(id); });
    t.MapCommand(kCmdTopBottom, [this] { OnReverse(true); });
    t.MapCommand(kCmdLeftRight, [this] { OnReverse(false); });
    t.MapCommand(kCmdSegmentDisplayAll, [this] { OnSegmentDisplayAll(); });
    t.MapCommand(kCmdHideSegmentAll, [this] { Bar().HideAllCameraSegments(); });
    t.MapUpdate(kCtlSensorGain, [this](ui::CommandUpdate& cmd) { cmd.Enable(CanSetSensorGain()); });
    t.MapUpdate(kCtlBlackBalance, [this](ui::CommandUpdate& cmd) { cmd.Enable(IsBbUpdateEnabled()); });
    for (const auto& [id, next] : {std::pair{kCmdPreviousCamera, false}, {kCmdNextCamera, true}}) {
        const bool toNext = next;
        t.MapUpdate(id, [this, toNext](ui::CommandUpdate& cmd) {
            CDevCtlDoc* active = GetActiveDocument();
            std::vector<CameraListEntry> list;
            for (CDevCtlDoc* camera : Bar().GetAllCameraDocs())
                list.push_back({camera == active, camera->IsArm() || camera->IsRec(), camera->IsPause()});
            cmd.Enable(CanSelectNeighbourCamera(list, toNext, services_.freeCameraSelect));
        });
    }
}

bool CDevCtrlChildFrame::HasCommand(uint32_t id) const
{
    return cameraCommands_.HasCommand(id) || CBNLightChildFrame::HasCommand(id);
}

bool CDevCtrlChildFrame::OnCommand(uint32_t id)
{
    return cameraCommands_.OnCommand(id) || CBNLightChildFrame::OnCommand(id);
}

bool CDevCtrlChildFrame::OnUpdate(ui::CommandUpdate& update)
{
    if (cameraCommands_.OnUpdate(update))
        return true;
    if (!UpdateCameraCommand(GatherCommandState(), update))
        return CBNLightChildFrame::OnUpdate(update);
    if (update.ContinuesRouting()) {
        // The camera's check passed: the root frame's rule decides.
        update.ContinueRouting(false);
        CBNLightChildFrame::OnUpdate(update);
    }
    return true;
}

CameraCommandState CDevCtrlChildFrame::GatherCommandState()
{
    CameraCommandState s;
    CameraBarPort& bar = Bar();
    s.barLocked = bar.IsLocked();
    s.allReady = bar.AreAllCamerasInStatus("READY");
    s.allView = bar.AreAllCamerasInStatus("VIEW");
    s.allError = bar.AreAllCamerasInStatus("ERROR");
    s.allArm = bar.AreAllCamerasInStatus("ARM");
    s.anyPause = bar.IsAnyCameraInStatus("PAUSE");
    s.anyConnected = bar.IsAnyCameraConnected();
    s.anyLinear = bar.IsAnyCameraInRecMode("LINEAR");
    s.anyRecLinear = bar.IsAnyCameraInRecMode("LINEAR", "REC");
    s.allListReadyIdle = bar.AreAllCamerasReadyIdle();
    s.anyMultiSegment = bar.HasMultiSegmentCamera();
    s.hasMainFrame = window() != this;
    s.shortcutKeys = services_.shortcutKeys;
    s.oneShotEnabled = services_.oneShotControl;
    s.sequenceRunning = MainFrame().IsSequenceRunning();
    s.noPlayData = noPlayData_ != 0;
    s.detailLock = detailLock_;
    s.segmentCount = segmentCount_;
    s.allSegmentDisplay = allSegmentDisplay_;
    s.warnCommentEdit = *services_.warnCommentEdit;
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return s;
    s.hasDoc = true;
    s.connected = doc->IsConnected();
    s.initialized = doc->IsInitialized();
    s.ready = doc->IsReady();
    s.readyIdle = doc->IsReadyIdle();
    s.play = doc->IsPlay();
    s.loop = doc->IsLoop();
    s.playRunning = doc->IsPlayRunning();
    s.loopRunning = doc->IsLoopRunning();
    s.wait = doc->IsWait();
    s.view = doc->IsView();
    s.arm = doc->IsArm();
    s.rec = doc->IsRec();
    s.loopPlayFlag = doc->PlaybackSnapshot()->loopPlay != 0;
    s.localPlaying = doc->IsPlaying() != 0;
    // Busy with playback: the camera or the host plays.
    s.playbackBusy = s.playRunning || s.loopRunning || s.localPlaying;
    s.burstRecording = doc->IsBurstRecording();
    s.rotation = doc->GetDisplayOrientationAngle();
    s.reverseTopBottom = doc->IsReversedTopBottom();
    s.reverseLeftRight = doc->IsReversedLeftRight();
    s.bz5Model = doc->IsBz5();
    s.l5Model = doc->IsL5();
    s.bzSeries = doc->IsBzSeries();
    s.pzSeries = doc->IsPzSeries();
    s.fontSize = doc->GetSiFontSizeType();
    return s;
}

QWidget* CDevCtrlChildFrame::PlayBarButton(int id) const
{
    CToolBarkt* bar = GetMainPlayToolBar();
    return bar ? bar->findChild<QWidget*>(QString::number(id)) : nullptr;
}

void CDevCtrlChildFrame::SendStatusUpdate(CDevCtlDoc& doc)
{
    OnStatusUpdate(static_cast<uintptr_t>(doc.GetNodeNumber()), doc.GetLParamForStatus());
}

bool CDevCtrlChildFrame::UsesCameraPlayback(CDevCtlDoc& doc)
{
    return doc.IsTickMaster() && !doc.UsesHostPlayback();
}

CDevCtlDoc* CDevCtrlChildFrame::CameraPlaybackDocOr(uint32_t rootCommand)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || UsesCameraPlayback(*doc))
        return doc;
    CBNLightChildFrame::OnCommand(rootCommand);
    return nullptr;
}

// ---- playback ------------------------------------------------------------------

void CDevCtrlChildFrame::OnPlayback(uint32_t id)
{
    CDevCtlDoc* doc = CameraPlaybackDocOr(id);
    if (!doc)
        return;
    doc->RestartLiveIfOn();
    bool longPress = false;
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        longPress = bar->GetButtonState(kCmdPlay) == 2;
        if (longPress)
            bar->ResetButton(kCmdPlay);
    }
    if (doc->IsLSeries())
        doc->WaitForStatus("READY", 5000);
    QWidget* button = PlayBarButton(kCmdPlay);
    LockControl(true, button, true);
    const int result = RunPlayCommand(doc->IsPlay() || longPress);
    LockControl(false, button, result == 0);
}

void CDevCtrlChildFrame::OnLoopPlayback()
{
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->SetButtonIcon(kIconLoopPlay, kCmdPlay);
    CDevCtlDoc* doc = CameraPlaybackDocOr(kCmdPlayback);
    if (!doc)
        return;
    doc->RestartLiveIfOn();
    QWidget* button = PlayBarButton(kCmdPlay);
    LockControl(true, button, true);
    const int result = RunPlayCommand(true);
    LockControl(false, button, result == 0);
}

void CDevCtrlChildFrame::OnPlaybackKey()
{
    CDevCtlDoc* doc = CameraPlaybackDocOr(kKeyStopOrPlay);
    if (!doc)
        return;
    if (doc->IsPlay() || doc->IsLoop()) {
        OnStop();
        LockControl(false, PlayBarButton(kCmdPlay), true);
        return;
    }
    OnPlayback(kCmdPlay);
}

void CDevCtrlChildFrame::OnLoopPlaybackKey()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc && doc->IsLoop())
        OnStop();
    else
        OnLoopPlayback();
}

int CDevCtrlChildFrame::RunPlayCommand(bool loop)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return 0;
    const std::optional<int> command = PlayCommandFor(doc->IsReady(), doc->IsPlay(), loop);
    if (!command)
        return 0;
    int result = 0;
    if (doc->SetCameraPlayRateText(doc->GetCameraPlayRateText()) == 1 && doc->WaitForPlayStatus("RANGE", 10))
        result = *command == 4 ? doc->RefreshPositionCommand() : doc->CameraCommand5();
    ShowPlayRateLabel(doc);
    return result;
}

void CDevCtrlChildFrame::OnStop()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const bool tickMaster = doc->IsTickMaster() != 0;
    if ((doc->IsPlay() || doc->IsLoop() || doc->IsPlaying()) && !UsesCameraPlayback(*doc))
        CBNLightChildFrame::OnCommand(kCmdStopPlaying);
    bool busyCamera = false;
    for (CDevCtlDoc* camera : Bar().GetAllCameraDocs())
        busyCamera = busyCamera || camera->IsView() || camera->IsArm() || camera->IsRec() || camera->IsPause();
    QWidget* button = PlayBarButton(kCmdStopPlaying);
    LockControl(true, button, true);
    EnableDetailButton(false);
    int result = 1;
    if (busyCamera) {
        if (Bar().IsSequenceStepRunning())
            Bar().PostIdleMessage();
        else
            Bar().RunCommand6OnAllCameras();
    } else {
        result = doc->CameraCommand6();
    }
    if (tickMaster)
        doc->ReinitWaveGraph();
    EnableDetailButton(true);
    // The level stays open until the camera reports READY, unless nothing runs.
    LockControl(false, button, result == 0 || doc->IsReady());
    if (result == 0)
        SendStatusUpdate(*doc);
    while (MainFrame().EndBusyCursor() > 0) {
    }
    if (Bar().IsOneShotControl())
        Bar().SetOneShotStopRequest();
}

void CDevCtrlChildFrame::OnStep(bool forward, uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !GetMainPlayToolBar() || !windRateText_.empty())
        return;
    const bool hostPlays = doc->PlaybackSnapshot()->PlaysOrLoops();
    if (doc->IsReady() &&
        (!doc->IsTickMaster() || (doc->UsesHostPlayback() && (!forward || hostPlays)))) {
        CBNLightChildFrame::OnCommand(id);
        return;
    }
    const uint32_t buttonId = forward ? kCmdStepForward : kCmdStepBackward;
    QWidget* button = PlayBarButton(static_cast<int>(buttonId));
    LockControl(true, button, true);
    if (doc->IsPlay() || doc->IsLoop()) {
        StepPlaySpeed(!forward);
    } else if (doc->IsReady()) {
        const TimedPosition target = forward ? GetPositionTime2(*doc) : GetPositionTime(*doc);
        if (WaveTabPort* graph = doc->GetWaveTabView())
            graph->SetPendingTime(target.time);
        SetPendingPosition(target.position, *doc);
    }
    LockControl(false, button, true);
}

int CDevCtrlChildFrame::StepPlaySpeed(bool down)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return 0;
    std::vector<std::string> rates;
    doc->GetPlayRateList(rates);
    const std::optional<size_t> index = StepPlayRateIndex(rates, doc->GetCameraPlayRateText(), down);
    int result = 0;
    if (index) {
        result = doc->SetCameraPlayRateText(rates[*index]);
        if (result == 1) {
            doc->ShowPlayRateInBar();
            ShowPlayRate();
            SendStatusUpdate(*doc);
        }
    }
    ShowPlayRateLabel(doc);
    return result;
}

// ---- fast wind -----------------------------------------------------------------

void CDevCtrlChildFrame::OnFastWind(uint32_t id)
{
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!bar || !GetActiveDocument())
        return;
    CDevCtlDoc* doc = CameraPlaybackDocOr(id);
    if (!doc)
        return;
    fastWindRunning_ = false;
    fastWindReleased_ = false;
    MainFrame().BeginBusyCursor();
    windRateText_ = doc->GetCameraPlayRateText();
    std::string rate = windRateText_;
    const bool backward = bar->GetButtonState(kCmdStepBackward) != 0;
    const bool forward = bar->GetButtonState(kCmdStepForward) != 0;
    if (backward)
        rate = "-" + rate;
    if (backward || forward)
        rate += services_.stepPlayRate;
    if (doc->IsPlay() || doc->IsLoop()) {
        bar->ResetButton(kCmdStepForward);
        bar->ResetButton(kCmdStepBackward);
    }
    if (doc->SetPlayRateFromText(rate) != 1)
        doc->ApplyPlaySpeedIndex();
    ShowPlayRate();
    doc->SetCamParam1558("FF/FR");
    MainFrame().BeginBusyCursor();
    if (doc->RefreshPositionCommand() == 0)
        MainFrame().EndBusyCursor();
    ShowPlayRateLabel(doc);
    if (fastWindReleased_) {
        // Released while the camera was being asked.
        EndFastWind();
        return;
    }
    // Watch for the camera's wind on the event loop, never sleeping on
    // the user-interface thread.
    fastWindPolls_ = 0;
    if (!fastWindTimer_) {
        fastWindTimer_ = new QTimer(this);
        fastWindTimer_->setInterval(kWindPollMs);
        connect(fastWindTimer_, &QTimer::timeout, this, [this] { PollFastWind(); });
    }
    fastWindTimer_->start();
}

void CDevCtrlChildFrame::PollFastWind()
{
    CDevCtlDoc* doc = GetActiveDocument();
    const bool winding = doc && (doc->IsPlay() || doc->WaitForPlayStatus("FF/FR", kWindPollMs) != 0);
    if (doc && !winding && ++fastWindPolls_ < kWindPolls) {
        doc->RefreshStatusAndSegments();
        return;
    }
    fastWindTimer_->stop();
    fastWindRunning_ = true;
    // A release that came while the wind was starting ends it now.
    if (fastWindReleased_)
        EndFastWind();
}

void CDevCtrlChildFrame::OnFastWindRelease(uint32_t id)
{
    CDevCtlDoc* doc = CameraPlaybackDocOr(id);
    if (!doc)
        return;
    if (fastWindRunning_)
        EndFastWind();
    fastWindReleased_ = true;
}

void CDevCtrlChildFrame::EndFastWind()
{
    CDevCtlDoc* doc = GetActiveDocument();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    fastWindRunning_ = false;
    for (int id : {static_cast<int>(kCmdStepForward), static_cast<int>(kCmdStepBackward)})
        if (bar->GetButtonState(id) != 0)
            bar->ResetButton(id);
    if (!windRateText_.empty()) {
        OnWindEnd(*doc);
        MainFrame().BeginBusyCursor();
        const std::string rate = windRateText_;
        windRateText_.clear();
        doc->SetCamParam1558("RANGE");
        doc->SetPlayRateText(rate);
        ShowPlayRate();
        ShowPlayRateLabel(doc);
        MainFrame().EndBusyCursor();
    }
    MainFrame().EndBusyCursor();
}

// ---- VIEW, ARM and trigger -----------------------------------------------------

void CDevCtrlChildFrame::OnViewArm()
{
    QWidget* button = PlayBarButton(kCmdViewArm);
    LockControl(true, button, true);
    const bool mixedLinear = Bar().IsAnyCameraInRecMode("LINEAR") && Bar().IsAnyCameraNotInRecMode("LINEAR");
    if (Bar().AreAllCamerasInStatus("READY") || Bar().AreAllCamerasInStatus("ERROR")) {
        if (mixedLinear)
            ui::MessageBox(camera::IDS_LINEAR_TRIGGER_MIXED, ui::MB_OK);
        if (StartView() == 0)
            MainFrame().EndBusyCursor();
    } else if (Bar().AreAllCamerasInStatus("VIEW")) {
        if (mixedLinear)
            ui::MessageBox(camera::IDS_LINEAR_TRIGGER_MIXED, ui::MB_OK);
        if (!ConfirmRecordStart())
            MainFrame().EndBusyCursor();
    } else {
        if (Bar().IsAnyCameraInStatus("PAUSE"))
            Bar().ResumePausedCameras();
        MainFrame().EndBusyCursor();
    }
}

void CDevCtrlChildFrame::OnViewCommand()
{
    CDevCtlDoc* doc = GetActiveDocument();
    LockControl(true, PlayBarButton(kCmdViewArm), true);
    if (doc && (doc->IsReady() || doc->IsError()) && StartView() != 0)
        return;
    MainFrame().EndBusyCursor();
}

void CDevCtrlChildFrame::OnArmCommand()
{
    CDevCtlDoc* doc = GetActiveDocument();
    LockControl(true, PlayBarButton(kCmdViewArm), true);
    if (doc && doc->IsView() && ConfirmRecordStart())
        return;
    MainFrame().EndBusyCursor();
}

void CDevCtrlChildFrame::OnTrigger()
{
    QWidget* button = PlayBarButton(kCmdJumpToMark);
    LockControl(true, button, true);
    switch (TriggerActionFor(Bar().AreAllCamerasInStatus("READY"), Bar().AreAllCamerasInStatus("ARM"),
                             Bar().IsAnyCameraInRecMode("LINEAR"), Bar().IsAnyCameraInStatus("REC"))) {
    case TriggerAction::JumpToTrigger:
        if (CDevCtlDoc* doc = GetActiveDocument())
            SetPendingPosition(GetNextMarkFrame(*doc), *doc);
        break;
    case TriggerAction::TriggerOut:
        // The level stays open until the cameras report the recording.
        Bar().TriggerOutAllCameras();
        LockControl(false, button, false);
        return;
    case TriggerAction::EndLinearRecording: Bar().EndLinearRecordings(); break;
    case TriggerAction::NoTrigger:
    case TriggerAction::None: break;
    }
    LockControl(false, button, true);
}

void CDevCtrlChildFrame::OnJumpToTrigger()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || doc->IsAccessLocked())
        return;
    QWidget* button = PlayBarButton(kCmdJumpToMark);
    LockControl(true, button, true);
    SetPendingPosition(GetNextMarkFrame(*doc), *doc);
    LockControl(false, button, true);
}

// ---- AE, rotation, segments ------------------------------------------------------

void CDevCtrlChildFrame::OnAeCommand(uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (id != kCmdAeCycle) {
        CAESettingParam ae(doc->GetAeSettingText());
        if (id == kCmdAeOff) {
            ae.On = 0;
        } else if (id < kCmdAreaFirst) {
            if (doc->ConfirmImageTriggerOffForAe() == 2)
                return;
            ae.SetLevel(static_cast<int>(id - kCmdAeLow));
            ae.On = 1;
        } else {
            ae.SetArea(static_cast<int>(id - kCmdAreaFirst));
        }
        doc->SetAeSettingText(ae.ToString());
    }
    OnCameraParamChanged(static_cast<uintptr_t>(doc->GetNodeNumber()), AeRefreshParamId(doc->GetDocType()));
}

void CDevCtrlChildFrame::OnRotate(uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const int32_t angle = RotationOfCommand(id);
    const bool topBottom = doc->IsReversedTopBottom(), leftRight = doc->IsReversedLeftRight();
    doc->SendImageOrientation(angle, topBottom, leftRight);
    if (doc->IsReady())
        doc->SendPlayImageOrientation(angle, topBottom, leftRight);
    doc->SetRotation(static_cast<uint16_t>(angle));
    doc->SetRotationAngle(DisplayRotation(angle, topBottom, leftRight));
    RefreshLayoutPanes();
    doc->Views().UpdateAllViews();
}

void CDevCtrlChildFrame::OnReverse(bool topBottom)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (topBottom)
        doc->SetFlipTopBottom(doc->IsReversedTopBottom() ? 0 : 1);
    else
        doc->SetFlipLeftRight(doc->IsReversedLeftRight() ? 0 : 1);
    const bool tb = doc->IsReversedTopBottom(), lr = doc->IsReversedLeftRight();
    doc->SendImageOrientation(doc->GetDisplayOrientationAngle(), tb, lr);
    if (doc->IsReady())
        doc->SendPlayImageOrientation(doc->GetDisplayOrientationAngle(), tb, lr);
    doc->SetRotationAngle(DisplayRotation(doc->GetDisplayOrientationAngle(), tb, lr));
    RefreshLayoutPanes();
    doc->Views().UpdateAllViews();
}

void CDevCtrlChildFrame::OnSegmentDisplayAll()
{
    if (allSegmentDisplay_) {
        Bar().HideAllCameraSegments();
        allSegmentDisplay_ = false;
    } else {
        Bar().ShowAllCameraSegments(GetActiveDocument());
        allSegmentDisplay_ = true;
    }
}
