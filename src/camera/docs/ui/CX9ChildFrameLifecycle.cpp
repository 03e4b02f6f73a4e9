// The X9 frame's activation, its set-up of a freshly connected camera and
// its reset once the JCam cameras are disconnected.

#include "camera/docs/ui/CX9ChildFrame.h"

#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

constexpr const char* kDetached = "Detached";

void ClearToolbarRanges(QWidget* frame)
{
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(frame)) {
        bars->ToolbarSetSliderRange(BlockFrame(0, 0), BlockFrame(0, 0));
        bars->ToolbarSetRange(BlockFrame(0, 0), BlockFrame(0, 0));
    }
}

} // namespace

void CX9ChildFrame::OnMdiActivate(bool active)
{
    CX9Doc* doc = GetX9Document();
    if (ActivateFamilyFrame(active, doc && doc->IsConnected())) {
        LockControl(true, nullptr, true);
        MainFrame().ShowMessage(win::FormatString(win::LoadStringText(camera::IDS_LIVE_OUTPUT_CHANGED).c_str(),
                                                  doc->GetCameraLabel().c_str()));
        doc->ActivateLiveOutput();
        LockControl(false, nullptr, true);
        MainFrame().CloseMessage();
    }
    RefreshAll();
    MainFrame().UpdateLockTitle(true);
}

void CX9ChildFrame::InitCameraSettings()
{
    CX9Doc* doc = GetX9Document();
    if (!doc)
        return;
    ClearToolbarRanges(this);
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetNickname().c_str()));
    doc->RefreshShutterInfo();
    doc->HasShutterValue();
    doc->RefreshCachedSettings();
    doc->ActivateLiveOutput();
    doc->SetTriggerModeText(doc->GetPlayParam3005Text());
    if (doc->Host().LiveEnabled()) {
        if (!doc->IsConnected()) {
            doc->SetStatusText(kDetached);
            doc->TakeStatusPlacement();
        }
        doc->SetStateImage(Bar().GetDocStateImageIndex(doc->GetStateImage(), *doc));
    } else {
        // Without live images the view shows a blank picture of the area.
        doc->ResizeLiveBitmap();
        FrameTarget()->PostMessage(camframe::kMsgLiveFrame, 0, -1);
    }
    SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
    doc->SetInitialized(true);
    if (NoPlayDataFlag() == 0) {
        doc->RefreshAllRanges();
        SyncMainFrameBar();
    }
}

void CX9ChildFrame::OnCameraDetached()
{
    CX9Doc* doc = GetX9Document();
    if (!doc)
        return;
    doc->InterruptControlWait();
    if (doc->IsActive())
        ClearToolbarRanges(this);
    UpdateMainFrameBars(false);
    // The level the camera's set-up or command left open.
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
}
