// The fifth-generation frame's answer to a new camera status: the
// document's segment, orientation and recorded information, the busy
// cursor's level, the playback bar's block list, marks, ranges, position
// and buttons, the full-resolution source and the colour type shown.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "strings/StringIds.h"

namespace {

// The playback bar's live button, and the icons the camera's state gives
// the bar's buttons.
constexpr int kLiveButton = 1542;
constexpr int kIconViewArmReady = 206, kIconLiveReady = 217;
// The bar's current, start and end frame edits.
constexpr int kFrameEdits[] = {1015, 1107, 1105};

} // namespace

void CSarnV5ChildFrame::RequestStatusByState()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    if (doc->IsView())
        doc->OnCameraStatus(32);
    else if (doc->IsReady())
        doc->OnCameraStatus(64);
}

intptr_t CSarnV5ChildFrame::OnStatusUpdate(uintptr_t wParam, intptr_t lParam)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return 0;
    doc->RefreshStatusAndSegments();
    RequestStatusByState();
    doc->TakeStatusPlacement();
    if (!doc->IsInitialized() || !doc->IsConnected()) {
        Bar().OnCameraStatusChanged(*doc);
        return 0;
    }
    CSarnV5Doc* v5 = GetV5Document();
    if (!doc->IsWait()) {
        // The segment the document answers outside the camera's working states.
        if (v5)
            v5->SetDefaultSegment(static_cast<uint32_t>(doc->GetCurrentSegment()));
        doc->ApplyImageOrientation();
    }
    SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
    TakeStatusOnDocument(*doc);
    if (doc->IsFrameConnected())
        ShowStatusOnBars(*doc);
    const bool ready = doc->IsReady();
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        bar->EnableSlider(ready);
        for (int edit : kFrameEdits)
            bar->SetEditReadOnly(edit, !ready);
    }
    if (!doc->IsWait() && !ready)
        SetNoPlayDataFlag(0);
    RefreshAll();
    Bar().OnCameraStatusChanged(*doc);
    TakeShownColorType(*doc);
    return CDevCtrlChildFrame::OnStatusUpdate(wParam, lParam);
}

void CSarnV5ChildFrame::TakeStatusOnDocument(CDevCtlDoc& doc)
{
    if (doc.IsReady() || doc.IsError()) {
        // The recorded images the camera now holds.
        doc.ApplyRecordModeText();
        doc.RefreshRecordedInfo();
        if (CSarnV5Doc* v5 = GetV5Document())
            v5->RefreshPlayColorType();
        doc.NoteCommandEnd(1);
        // With the camera selection restricted, the main frame follows once
        // every camera is back in READY.
        if (!Services().freeCameraSelect && !Bar().IsOneShotControl() && Bar().AreAllCamerasInStatus("READY"))
            Bar().RefreshMainFrame(1);
        EndBusyLevel();
    } else if (doc.IsView()) {
        EndBusyLevel();
    } else if (doc.IsArm()) {
        Bar().CheckBeforeRecordCommand();
        doc.SetGuideText(IDS_CAM_UNSAVED);
        Bar().UpdateDocStateIcons();
        EndBusyLevel();
        doc.SetCommandEndWatch(CCommandEndStatus::Armed());
        if (!Services().freeCameraSelect)
            Bar().RefreshMainFrame(0);
        LockControl(false, nullptr, false);
    } else if (doc.IsRec()) {
        if (!Services().freeCameraSelect)
            Bar().RefreshMainFrame(0);
        if (doc.GetRecMethod() == "LINEAR") {
            EndBusyLevel();
            LockControl(false, nullptr, false);
        }
    } else if (doc.IsPlay() || doc.IsLoop()) {
        EndBusyLevel();
    } else if (doc.IsSaveOrMenu()) {
        doc.SetCommandEndWatch(CCommandEndStatus::Armed());
    }
}

void CSarnV5ChildFrame::ShowStatusOnBars(CDevCtlDoc& doc)
{
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    CToolBarkt* bar = GetMainPlayToolBar();
    const bool idle = doc.IsReady() || doc.IsError();
    if (idle) {
        if (bars)
            bars->ToolbarSetBlockList(doc.GetBlockList().mode, doc.GetBlockList());
        SyncMainFrameBar();
    }
    EnableSegmentCombo(idle);
    if (bar)
        bar->EnableModeControls(idle);
    // The recording's event marks: per block, or the camera's mark list.
    if (doc.IsMultiBlock()) {
        doc.RebuildBlockMarks();
        if (bars)
            bars->ToolbarSetBlockList(2, *doc.GetBlockListPtr());
    } else {
        doc.LoadFrameMarkText(doc.GetMarkListText());
        if (bars)
            bars->ToolbarSetFrameMarks(doc.GetFrameMarkText());
    }
    if (doc.IsReady()) {
        SetToolbarIcon(kIconViewArmReady, kCmdViewArm);
        SetToolbarIcon(kIconLiveReady, kLiveButton);
        if (bars) {
            bars->ToolbarSetSliderRange(doc.GetFirstFrame(), doc.GetLastFrame());
            ShowToolbarPlayRange(doc);
        }
        if (bar)
            bar->ShowCurrentPosition(doc.GetCurFrame());
        ApplyPendingPosition(doc);
        if (!Download().QueuedErrors().empty())
            ShowQueuedErrors("DrpError");
        doc.SendFullResSource();
    } else if (doc.IsView()) {
        DisableCameraControls();
        SetToolbarIcon(kIconLiveReady, kCmdViewArm);
        doc.SendFullResSource();
    }
}

void CSarnV5ChildFrame::TakeShownColorType(CDevCtlDoc& doc)
{
    CSarnV5Doc* v5 = GetV5Document();
    std::string* shown = doc.GetColorTypeTextRef();
    if (!v5 || !shown)
        return;
    const bool recorded = (doc.IsReady() && !doc.IsPlayDataUnavailable()) || doc.IsPlay() || doc.IsLoop();
    const bool camera = doc.IsReady() || doc.IsView() || doc.IsRec() || doc.IsArm() || doc.IsPause();
    if (recorded)
        v5->RefreshPlayColorType();
    else if (camera && doc.GetRecColorType())
        *shown = *doc.GetRecColorType();
}
