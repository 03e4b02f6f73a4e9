// The third-generation frame's activation, its refresh of the main bars
// and menus, the live output's selection and the start of a recording.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "app/Menu120CommandIds.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/ui/SegmentMenu.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QMenu>

namespace {

constexpr int kControlPopup = 2;
constexpr int32_t kVideoOutputParam = 1079;
// The trigger ranges start again for the live output's camera.
constexpr int32_t kTriggerRangeType = 5;
// The state whose live setting a recording starts with.
constexpr int32_t kViewState = 5;

} // namespace

void CSarnChildFrame::OnMdiActivate(bool active)
{
    CSarnDoc* doc = GetSarnDocument();
    if (ActivateFamilyFrame(active, doc && doc->IsConnected())) {
        OnStatusUpdate(static_cast<uintptr_t>(doc->GetNodeNumber()), doc->GetStatusCode());
        RebuildSegmentMenu();
    }
    RefreshAll();
}

void CSarnChildFrame::UpdateMainFrameBars(bool active)
{
    CSarnDoc* doc = GetSarnDocument();
    const bool shown = active && doc && doc->IsConnected();
    CDevCtrlChildFrame::UpdateMainFrameBars(shown);
    if (!doc)
        return;
    if (shown) {
        if (!Bar().IsHoldFlagSet())
            SelectLiveOutput(true, false);
        if (MainFrame().WantsSyncedOperation())
            MainFrame().PostCommand(kCmdSyncing);
    } else if (doc->IsConnected())
        doc->SetLiveAndWait(false, false, 1);
    RebuildSegmentMenu();
    if (!shown)
        return;
    auto* main = qobject_cast<ui::MainFrameBase*>(window());
    if (!main || main->ShownMenus().size() <= kControlPopup)
        return;
    const QList<QAction*> items = main->ShownMenus().at(kControlPopup)->actions();
    const bool ae = doc->IsAeAvailable();
    for (int position : {GetAeMenuPos(), GetAoiMenuPos()})
        if (position >= 0 && position < items.size())
            items.at(position)->setEnabled(ae);
}

void CSarnChildFrame::RebuildSegmentMenu()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc || !doc->IsFrameConnected())
        return;
    std::vector<std::string> choices;
    doc->GetPartitionChoices(choices);
    ReplaceWithSegmentPopup(this, GetSegmentMenuPos(), choices);
}

int CSarnChildFrame::SelectLiveOutput(bool select, bool redraw)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc || !doc->IsInitialized())
        return 0;
    if (select) {
        LockControl(true, nullptr, true);
        MainFrame().ShowMessage(win::FormatString(win::LoadStringText(camera::IDS_LIVE_OUTPUT_CHANGED).c_str(),
                                                  doc->GetCameraDisplayName().c_str()));
        const auto node = static_cast<int16_t>(doc->GetNodeNumber());
        if (settings_.videoSelect && !settings_.videoOut)
            Bar().SelectVideoOutput(node);
        Bar().SetNodeSyncMode(1, node);
        Bar().SetTriggerRanges(0, 0, kTriggerRangeType);
        // Without live images the camera's video output shows them.
        if (doc->SetLiveAndWait(true, false, 1) != 1)
            doc->SetParamBool(kVideoOutputParam, true);
        // The series-5 models keep their position when the live output comes to them.
        if (doc->IsReady() && !IsSarnSeries5Type(doc->TableEntry().DevType))
            doc->SetPlayPosition(doc->GetCurFrame());
        LockControl(false, nullptr, true);
        MainFrame().CloseMessage();
    }
    if (redraw)
        doc->Views().UpdateAllViews();
    return 1;
}

bool CSarnChildFrame::ConfirmRecordStart()
{
    if (!CDevCtrlChildFrame::ConfirmRecordStart())
        return false;
    // The bar's own check only informs: the cameras arm all the same.
    if (std::string reason; Bar().IsPreRecordCheckEnabled() && !Bar().PassesPreRecordCheck(reason))
        ui::MessageBox(reason, ui::MB_OK);
    if (Bar().HasHiddenSegments()) {
        ui::MessageBox(camera::IDS_AUTO_SEGMENT_HIDES_SEGMENT, ui::MB_OK);
        Bar().HideAllCameraSegments();
    }
    const int result = Bar().RunCommand2OnAllCameras();
    if (result == 1)
        DisableCameraControls();
    else if (result == 2)
        ui::MessageBox(camera::IDS_REC_COMMAND_FAILED, ui::MB_OK);
    if (CSarnDoc* doc = GetSarnDocument(); doc && doc->IsFrameConnected())
        doc->SetLiveOn(true);
    return result == 1;
}

int CSarnChildFrame::StartView()
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc || !Bar().CheckCamerasBeforeView())
        return 0;
    DisableCameraControls();
    doc->WriteLiveSetting(doc->GetLiveSettingText(kViewState));
    const int result = Bar().RunCommand1OnAllCameras();
    doc->RecordTickSample(1);
    return result;
}
