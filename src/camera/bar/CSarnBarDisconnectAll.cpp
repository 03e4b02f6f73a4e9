// The disconnect of all cameras and the reports around a connection: the
// error box of a failed connection, the cancel of a connection whose
// cameras are still initialising, and the frame-time mode of the V3
// cameras.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraConnectSteps.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CSyncStatusMaskParam.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/MessageBox.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <exception>
#include <functional>

namespace {

constexpr int32_t kFrameTimeParam = 1086;

} // namespace

namespace {

// One of the disconnect's camera steps; a failure is traced and the
// disconnect goes on.
void RunDisconnectStep(const char* what, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        win::OutputDebugString(win::FormatString("CSarnBar::Disconnect %s: %s\n", what, error.what()));
    }
}

} // namespace

// "Disconnect..." shows and the main window stays disabled until every
// family has reported its end (at once for a family without cameras);
// waiting camera commands are woken first. 1, also when deferred
// because the main frame cannot take it now; 0 without a main frame.
int32_t CSarnBar::Disconnect()
{
    if (!host_->CanDisconnectNow()) {
        Connection().SetDisconnectPending(true);
        return 1;
    }
    CameraMainFramePort* mainFrame = MainFrame();
    if (mainFrame == nullptr)
        return 0;
    const std::string text = win::LoadStringText(camera::IDS_DISCONNECTING);
    OneShotAux = 0;
    OneShotControl = 0;
    // A recording preset stays on the cameras as it is: nothing is written
    // back, the bar only forgets it.
    sequence_.ForgetCustomRecording();
    host_->DisableControl(SarnBarHost::CameraBar::CamCtrl, kCmdOpenCamera);
    mainFrame->ShowMessage(text);
    host_->DisableMainWindow();
    host_->HideCameraBar();

    // The cameras leave their link value, video selection, playback and V3
    // sync roles behind them. A camera that refuses does not stop the
    // disconnect.
    RunDisconnectStep("link values", [this] { SetLinkValueByFamily(0, 0, camerabar::kAllFamilies, 0); });
    RunDisconnectStep("trigger ranges", [this] { SetTriggerRanges(1, 0, camerabar::kAllFamilies, 0, 1); });
    RunDisconnectStep("playback", [this] { docLists_.StopLinkedCameraPlayback(); });
    if (!V3NodeMap.empty())
        RunDisconnectStep("V3 sync roles", [this] { ClearOtherV3SyncRoles(0); });
    mainFrame->ShowMessage(text);

    // Commands waiting for their cameras return, so that a disconnect asked
    // for from inside such a wait goes on.
    Connection().StartDisconnectMask();
    if (!V3NodeMap.empty())
        V3Control.InterruptWait();
    if (V5Control)
        V5Control->InterruptWait();
    if (V6Control)
        V6Control->InterruptWait();
    if (JCamManager)
        JCamManager->InterruptWait();
    if (V7Control)
        V7Control->InterruptWait();
    // What the documents read from their cameras goes with the connection.
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs)
        doc->ClearDataLoaded();

    // A family without cameras reports its end at once: with none at all
    // the disconnect has completed when this returns.
    StartDisconnectSteps();

    Connected = 0;
    Connection().StopForDisconnect();
    UpdateDocStateIcons();
    ClearCameraBars();
    Connection().SetSkipSync(false);
    SetTimeSyncMark(0);
    return 1;
}

// A connection the user cancelled in the connecting dialog: with the
// dialog up and its cancelled flag set, the cameras are disconnected
// and the dialog closes. 0.
int32_t CSarnBar::CancelConnect()
{
    if (!Connection().IsConnectingDialogShown() || !Connection().Steps().ConnectingDialogCancelled(*this))
        return 0;
    Disconnect();
    Connection().CloseConnectingDialog();
    return 0;
}

// An error box captioned with the message, which is also its first
// line, the collected status lines below; the lines are emptied and,
// with disconnect, the cameras disconnected.
void CSarnBar::ReportConnectError(const std::string& message, int32_t disconnect)
{
    std::string text = message + "\n";
    for (const std::string& line : CameraMessages)
        text += line + "\n";
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, message);
    ClearStatusTexts();
    if (disconnect != 0)
        DisconnectCameras();
}

// The deferred disconnect, closing the camera documents when that was
// asked for.
void CSarnBar::RunPendingDisconnect()
{
    bool close = false;
    if (!Connection().TakePendingDisconnect(close))
        return;
    Disconnect();
    if (close) {
        host_->CloseCameraDocuments();
        host_->HideCameraBar();
    }
}

// Every connected V3 camera on the frame-time mode (1086: 0 trigger, 1
// exposure; -1 asks nothing). A camera that takes its time from the
// hub needs the exposure time. 1 when all took it; 0 with the refusing
// cameras named in message, every camera tried.
int32_t CSarnBar::CheckFrameTimeSetting(int32_t useConnectParamSet, int32_t forceSet, int16_t requested,
                                        std::string& message)
{
    if (requested == -1)
        return 1;
    std::vector<std::string> refused;
    for (const auto& [node, entry] : V3NodeMap) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !doc->IsConnected())
            continue;
        const int16_t current = doc->GetParamShort(kFrameTimeParam);
        const bool hubTime = camsdk::CSyncStatusMaskParam(doc->GetCamParam1043Text()).Flag(1) == 1;
        bool set = false;
        if (useConnectParamSet != 0) {
            if (hubTime && requested == 0)
                requested = 1;
            set = current >= 0 && current != requested;
        } else if (hubTime && current == 0) {
            requested = 1;
            set = true;
        } else {
            set = forceSet != 0;
        }
        if (set && doc->SetParamShort(kFrameTimeParam, requested) == 0)
            refused.push_back(doc->GetCameraDisplayName());
    }
    if (refused.empty())
        return 1;
    const std::string mode =
        win::LoadStringText(requested != 0 ? camparam::IDS_TRIGMODE_EXPOSURE : camparam::IDS_TRIGMODE_TRIGGER);
    message += win::FormatString(win::LoadStringText(camera::IDS_FRAME_TIME_NOT_SET).c_str(), mode.c_str()) + "\n";
    for (const std::string& name : refused)
        message += "\t" + name + "\n";
    message += win::LoadStringText(camera::IDS_CONTINUE_CAMERA_CONTROL);
    return 0;
}
