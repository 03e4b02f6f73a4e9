#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <initializer_list>

namespace {

using CameraBar = SarnBarHost::CameraBar;

// The camera controls that lose their content after a disconnect: the combo
// boxes of the camera and parameter bars, their check boxes and texts.
constexpr std::initializer_list<int32_t> kCamCtrlCombos = {1361, 1362, 1363, 1364, 1365, 1367, 1369, 1368, 1366};
constexpr std::initializer_list<int32_t> kParamListCtrlCombos = {1352, 1353, 1354, 1355, 1356,
                                                                 1358, 1360, 1359, 1357};

} // namespace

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

void CSarnBar::RefreshActiveCameraFrame()
{
    CBNLightDoc* active = host_->ActiveFrameDocument();
    if (active != nullptr && active->UsesSegments() != 0)
        host_->RefreshActiveFrame();
}

CBNLightDoc* CSarnBar::GetActiveDocument() { return host_->ActiveFrameDocument(); }

void CSarnBar::RefreshDocFrame(CBNLightDoc& doc)
{
    // The active document's frame refreshes the bars; another frame is
    // brought forward.
    if (doc.IsActive() != 0)
        host_->UpdateFrameMainBars(doc);
    else
        host_->ActivateDocFrame(doc);
}

void CSarnBar::ClearCameraBars()
{
    // A control a bar does not have is skipped by the host.
    for (const CameraBar bar : {CameraBar::CamCtrl, CameraBar::ParamList}) {
        for (const int32_t id : kCamCtrlCombos)
            host_->ResetComboBox(bar, id);
        host_->SetCheckBox(bar, 1371, false);
    }
    for (const CameraBar bar : {CameraBar::ParamListCtrl, CameraBar::ToolBarKt})
        for (const int32_t id : kParamListCtrlCombos)
            host_->ResetComboBox(bar, id);
    host_->SetCheckBox(CameraBar::ParamListCtrl, 1370, false);
    host_->SetCheckBox(CameraBar::ParamListCtrl, 1799, false);
    for (const int32_t id : {1020, 1021, 1026})
        host_->SetControlText(CameraBar::CamCtrl, id, {});
    host_->SetControlText(CameraBar::ToolBarKt, 1032, "0");
    for (const int32_t id : {1023, 1107, 1105, 1015})
        host_->SetControlText(CameraBar::ToolBarKt, id, {});
}

void CSarnBar::WarnAutoViewWithAutoDownload()
{
    if (host_->AnyCameraParam1083On() && host_->Settings().sarn.autoDload != 0)
        ui::MessageBox(win::LoadStringText(camera::IDS_AUTO_VIEW_BLOCKS_AUTO_DOWNLOAD), ui::MB_OK);
}

void CSarnBar::EnableCameraBarItem()
{
    CameraBarItemFlag = 0;
    host_->EnableControl(CameraBar::CamCtrl, 2092);
}
