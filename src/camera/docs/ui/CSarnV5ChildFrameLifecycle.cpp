// The fifth-generation frame's set-up of a camera once connected, its reset
// when the camera is detached, the main frame's bars while it is active,
// its close, and the main frame's "PC is locked" notice.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "app/Menu120CommandIds.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/app/MessageBox.h"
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

void CSarnV5ChildFrame::InitCameraSettings()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    ClearToolbarRanges(this);
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(IDS_SETTING_PARAMETERS_TO).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    CSarnV5Doc* v5 = GetV5Document();
    if (v5 && v5->CameraHasHeads()) {
        v5->RefreshPoInfo();
        v5->RefreshCamInfo();
    }
    if (v5)
        v5->ReadFormatValues();
    doc->RefreshShutterInfo();
    doc->HasShutterValue();
    doc->RefreshCachedSettings();
    if (v5)
        v5->RefreshColorTypes();
    doc->ApplyRecordModeText();
    doc->RefreshRecordedInfo();
    doc->ApplyImageOrientation();
    doc->ApplyLivePollingRate();
    doc->SetDisplayProperty(settings_.convertType);
    doc->SetupFullResOnConnect();
    doc->ApplyFullResSetting();
    if (doc->Host().LiveEnabled()) {
        if (settings_.initLiveRedraw && v5) {
            v5->SwitchLive(true);
            if (v5->SwitchLive(false) != 0) {
                doc->SetGuideText(IDS_CAM_UNSAVED);
                if (!doc->IsConnected()) {
                    doc->SetStatusText(kDetached);
                    doc->TakeStatusPlacement();
                    Bar().UpdateDocStateIcons();
                }
            }
        }
    } else {
        // Without live images the view shows the camera's still picture.
        FrameTarget()->PostMessage(camframe::kMsgLiveFrame, 0, -1);
    }
    ApplySegmentCount(*doc);
    SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
    doc->SetSavedSegmentState(NoPlayDataFlag(), doc->GetCurrentSegment());
    Download().TakeQueuedErrors({});
    doc->SetInitialized(true);
    // The set-up is over: its message goes.
    MainFrame().CloseMessage();
}

void CSarnV5ChildFrame::ResetOnDetach()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    SetNoPlayDataFlag(1);
    if (doc->IsFrameConnected())
        ClearToolbarRanges(this);
    UpdateMainFrameBars(doc->IsActive());
    if (CSarnV5Doc* v5 = GetV5Document(); v5 && v5->Control())
        v5->Control()->InterruptWait();
    doc->SetStatusText(kDetached);
    doc->TakeStatusPlacement();
    Bar().UpdateDocStateIcons();
    // The level the camera's set-up or command left open.
    LockControl(false, nullptr, true);
    MainFrame().CloseMessage();
}

void CSarnV5ChildFrame::UpdateMainFrameBars(bool active)
{
    CDevCtlDoc* doc = GetActiveDocument();
    const bool show = active && doc && doc->IsConnected();
    CDevCtrlChildFrame::UpdateMainFrameBars(show);
    if (show) {
        ShowToolbarPlayRange(*doc);
        SwitchLiveOutput(!Bar().IsLiveOutputLocked(), false);
        if (MainFrame().WantsSyncedOperation())
            MainFrame().PostCommand(kCmdSyncing);
        if (CSarnV5Doc* v5 = GetV5Document(); v5 && !MainFrame().IsClosingAllDocuments())
            v5->CheckIrigEventWarning();
    }
    RebuildMenus();
}

bool CSarnV5ChildFrame::OnClose()
{
    // A command waiting for the camera would hold the frame open.
    if (CSarnV5Doc* v5 = GetV5Document(); v5 && v5->Control())
        v5->Control()->InterruptWait();
    const bool closing = CDevCtrlChildFrame::OnClose();
    if (closing)
        OnDestroyFrame();
    return closing;
}

void CSarnV5ChildFrame::OnPcLockedNotice()
{
    if (!MainFrame().TakePcLockedFlag())
        return;
    ui::MessageBox(camera::IDS_PC_LOCKED, ui::MB_OK);
    MainFrame().EndBusyCursor();
}
