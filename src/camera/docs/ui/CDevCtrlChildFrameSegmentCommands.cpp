// The camera menu's USB Save and Download, which the main frame runs for the
// frame's camera; the commands on the camera's memory segments: their
// display, locking and erasing; the reset of the recording parameters, the
// warning of comment editing and the camera's detail settings.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "app/Menu120CommandIds.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/ui/CameraOperationDlgs.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

// The erase asks the camera to clear the segment it names.
constexpr const char* kEraseMode = "CURRENT";

} // namespace

void CDevCtrlChildFrame::MapSegmentCommands()
{
    ui::CommandTarget& t = cameraCommands_;
    t.MapCommand(kCmdUsbSave, [this] { OnCameraSave(kCmdUsbSaveFile); });
    t.MapCommand(kCmdCameraDownload, [this] { OnCameraSave(kCmdDownload); });
    for (uint32_t id : {kCmdSegmentDisplay, kCmdHideSegment})
        t.MapCommand(id, [this] {
            if (CDevCtlDoc* doc = GetActiveDocument())
                Bar().HideDocSegments(*doc);
        });
    t.MapCommand(kCmdSegmentAllLock, [this] {
        if (CDevCtlDoc* doc = GetActiveDocument())
            doc->LockAllSegments();
    });
    t.MapCommand(kCmdSegmentAllUnlock, [this] {
        if (CDevCtlDoc* doc = GetActiveDocument())
            doc->UnlockAllSegments();
    });
    t.MapCommand(kCmdSegmentAllErase, [this] { OnEraseAllSegments(); });
    t.MapCommand(kCmdResetRecordingParameters, [this] { OnResetRecordingParameters(); });
    t.MapCommand(kCmdWarnCommentEdit, [this] { *services_.warnCommentEdit = !*services_.warnCommentEdit; });
    t.MapCommand(kCmdParamDetail, [this] { OnDetailSetting(); });
}

void CDevCtrlChildFrame::OnDetailSetting()
{
    // Several cameras, or the tab form, are the bar's detail settings,
    // which this program does not have.
    if (Bar().GetAllCameraDocs().size() <= 1 && services_.oneConnectSettingDlg != "TAB")
        ShowCameraDetailDialog();
}

void CDevCtrlChildFrame::OnResetRecordingParameters()
{
    if (CDevCtlDoc* doc = GetActiveDocument()) {
        CRecResetMsgDlg dialog(*doc, this);
        dialog.DoModal();
    }
}

void CDevCtrlChildFrame::OnCameraSave(uint32_t mainFrameCommand)
{
    Bar().SetSingleDownloadDoc(GetActiveDocument());
    MainFrame().PostCommand(mainFrameCommand);
}

void CDevCtrlChildFrame::OnEraseAllSegments()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    const uint32_t question =
        doc->IsAnySegmentProtected() ? camera::IDS_ERASE_SEGMENTS_PROTECTED : camera::IDS_ERASE_SEGMENTS;
    if (ui::MessageBox(win::LoadStringText(question), ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    Bar().HideDocSegments(*doc);
    const int32_t count = doc->GetSegmentCount();
    LockControl(true, nullptr, true);
    MainFrame().ShowMessage(win::FormatString(win::LoadStringText(camera::IDS_ERASING_SEGMENTS).c_str(),
                                              doc->GetCameraDisplayName().c_str()));
    // Every segment is tried, whatever one of them answers.
    bool allErased = true;
    for (int32_t segment = 1; segment <= count; ++segment)
        allErased = doc->SetCamParam1663(win::FormatString("%s %ld", kEraseMode, static_cast<long>(segment))) != 0 &&
                    allErased;
    // The chips chosen belonged to the images now gone.
    doc->ClearChpSelParam();
    doc->SetUpdateFlag(true);
    MainFrame().CloseMessage();
    LockControl(false, nullptr, true);
    if (allErased)
        doc->ClearSegmentInTwins(count);
    else
        ui::MessageBox(camera::IDS_ERASE_SEGMENTS_FAILED, ui::MB_OK);
    Bar().UpdateDocStateIcons();
}
