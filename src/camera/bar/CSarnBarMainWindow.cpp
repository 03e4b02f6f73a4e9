#include "camera/bar/CSarnBar.h"

#include "camera/bar/CameraBarControlIds.h"

#include "camera/docs/CDevCtlDoc.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

using CameraBar = SarnBarHost::CameraBar;
using namespace camerabar;

} // namespace

// 0 without a main frame; with focus it takes the keyboard focus and
// enables Close in its system menu.
int32_t CSarnBar::RefreshMainFrame(bool focus)
{
    if (!host_->HasMainFrame())
        return 0;
    if (focus) {
        host_->FocusMainFrame();
        host_->EnableSysMenuClose();
    }
    return 1;
}

// The active child frame refreshes all its panels when its document
// uses memory segments.
void CSarnBar::RefreshActiveCameraFrame()
{
    CBNLightDoc* active = host_->ActiveFrameDocument();
    if (active != nullptr && active->UsesSegments() != 0)
        host_->RefreshActiveFrame();
}

CBNLightDoc* CSarnBar::GetActiveDocument() { return host_->ActiveFrameDocument(); }

// The frame showing doc: the active one updates the main frame's bars,
// another is activated.
void CSarnBar::RefreshDocFrame(CBNLightDoc& doc)
{
    // The active document's frame refreshes the bars; another frame is
    // brought forward.
    if (doc.IsActive() != 0)
        host_->UpdateFrameMainBars(doc);
    else
        host_->ActivateDocFrame(doc);
}

// Empties the camera and parameter bars' camera controls after a
// disconnect; controls a bar lacks are skipped.
void CSarnBar::ClearCameraBars()
{
    // A control a bar does not have is skipped by the host.
    for (const CameraBar bar : {CameraBar::CamCtrl, CameraBar::ParamList}) {
        for (const int32_t id : kAllCamerasSettingCombos)
            host_->ResetComboBox(bar, id);
        host_->SetCheckBox(bar, kAllCamerasLowLightCheck, false);
    }
    for (const CameraBar bar : {CameraBar::ParamListCtrl, CameraBar::ToolBarKt})
        for (const int32_t id : kCameraPanelSettingCombos)
            host_->ResetComboBox(bar, id);
    host_->SetCheckBox(CameraBar::ParamListCtrl, kCameraPanelLowLightCheck, false);
    host_->SetCheckBox(CameraBar::ParamListCtrl, kCmdCustomAoi, false);
    for (const int32_t id : kCamCtrlEdits)
        host_->SetControlText(CameraBar::CamCtrl, id, {});
    host_->SetControlText(CameraBar::ToolBarKt, kPlaybackFrameSkipEdit, "0");
    for (const int32_t id : {kPlaybackFrameRateText, kPlaybackStartFrameEdit, kPlaybackEndFrameEdit,
                             kPlaybackCurrentFrameEdit})
        host_->SetControlText(CameraBar::ToolBarKt, id, {});
}

// String 187 when auto view is on at an SDK camera while automatic
// download is set.
void CSarnBar::WarnAutoViewWithAutoDownload()
{
    if (host_->AnyCameraParam1083On() && host_->Settings().sarn.autoDload != 0)
        ui::MessageBox(win::LoadStringText(camera::IDS_AUTO_VIEW_BLOCKS_AUTO_DOWNLOAD), ui::MB_OK);
}

void CSarnBar::EnableCameraBarItem()
{
    host_->EnableControl(CameraBar::CamCtrl, kCamCtrlCountdownText);
}
