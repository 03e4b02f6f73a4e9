// The third-generation frame's reaction to the camera's status and to its
// changed parameters.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "strings/StringIds.h"

#include <map>

namespace {

// The playback bar's live button, and the icons the camera's state gives
// the bar's buttons.
constexpr int kLiveButton = 1542;
constexpr int kIconViewArmReady = 206, kIconLiveReady = 217;
// The main bar's block combos.
constexpr int kBlockCombos[] = {1233, 1234, 1235};

constexpr int32_t kCurrentPositionParam = 3004;
constexpr int32_t kBlockParam = 3044, kShownBlockParam = 3045;

} // namespace

// ---- status --------------------------------------------------------------------

intptr_t CSarnChildFrame::OnStatusUpdate(uintptr_t wParam, intptr_t lParam)
{
    CSarnDoc* doc = GetSarnDocument();
    if (!doc)
        return 0;
    doc->IsBusyForCommand();
    // The status text's colours: the application's for it, else the defaults.
    doc->TakeStatusPlacement();
    if (!doc->IsInitialized() || !doc->IsConnected())
        return 0;
    ApplyStateActions(*doc);
    if (segmentCheckPending_)
        TakeNotifiedSegment(*doc);
    if (doc->IsFrameConnected())
        ShowStateOnBars(*doc);
    RefreshAll();
    doc->Views().UpdateAllViews();
    return CDevCtrlChildFrame::OnStatusUpdate(wParam, lParam);
}

void CSarnChildFrame::ApplyStateActions(CSarnDoc& doc)
{
    if (doc.IsReady()) {
        doc.RefreshRecordedInfo();
        doc.RefreshColorTypes();
        // A write waiting for the camera's confirmation is answered by
        // this state; the live setting is left to it.
        if (!doc.IsConfirmPending())
            doc.WriteLiveSetting(doc.GetLiveSettingText(-1));
        if (recordEndPending_) {
            recordEndPending_ = false;
            doc.SetSavedSegmentState(NoPlayDataFlag(), doc.GetCurrentSegment());
        }
        // With the camera selection restricted, the main frame follows once
        // every camera is back in READY.
        if (!Services().freeCameraSelect && !Bar().IsOneShotControl() && Bar().AreAllCamerasInStatus("READY"))
            Bar().RefreshMainFrame(1);
        doc.ReinitWaveGraph();
        MainFrame().EndBusyCursor();
    } else if (doc.IsView()) {
        doc.WriteLiveSetting(doc.GetLiveSettingText(-1));
        MainFrame().EndBusyCursor();
    } else if (doc.IsArm()) {
        if (!Services().freeCameraSelect)
            Bar().RefreshMainFrame(0);
    } else if (doc.IsRec()) {
        Bar().OnRecordingStarted(doc);
        if (!Services().freeCameraSelect)
            Bar().RefreshMainFrame(0);
        doc.SetDocModeValue(1);
        doc.SetGuideText(IDS_CAM_UNSAVED);
        Bar().UpdateDocStateIcons();
        MainFrame().EndBusyCursor();
        recordEndPending_ = true;
        doc.SetCommandEndWatch(CCommandEndStatus::Armed());
    } else if (doc.IsPlay() || doc.IsLoop()) {
        MainFrame().EndBusyCursor();
        if (doc.IsPlay())
            doc.RedrawWaveGraph();
        // Full-resolution live shows the recording the host plays: its
        // picture is made again as the camera starts playing.
        if (doc.IsPlay() && settings_.fullResolutionLive && settings_.liveSwitch && doc.IsPlaying())
            doc.RefreshDisplay();
    }
}

void CSarnChildFrame::TakeNotifiedSegment(CSarnDoc& doc)
{
    segmentCheckPending_ = false;
    SetNoPlayDataFlag(doc.IsPlayDataUnavailable() ? 1 : 0);
    const int32_t previous = doc.GetSavedSegment();
    const int32_t current = doc.GetCurrentSegment();
    if (current == previous)
        return;
    doc.SelectSegInfo(previous);
    const std::map<int32_t, int32_t> segments{{previous, 1}, {current, 1}};
    doc.OnRecSegmentsChanged(segments, previous, current);
    doc.UpdateCurSegInfo();
    doc.SetSavedSegmentState(NoPlayDataFlag(), current);
}

void CSarnChildFrame::ShowStateOnBars(CSarnDoc& doc)
{
    const bool ready = doc.IsReady();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (ready) {
        if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
            bars->ToolbarSetBlockList(doc.GetBlockList().mode, doc.GetBlockList());
        RefreshAllParamControls();
    }
    EnableSegmentCombo(ready && doc.Facts().Has(SarnV3CameraFacts::kCapSegments));
    if (bar) {
        for (int combo : kBlockCombos)
            bar->EnableBlockCombo(combo, ready && doc.Facts().Has(SarnV3CameraFacts::kCapBlockNumber));
        bar->EnableModeControls(ready);
        bar->EnableSlider(ready);
    }
    if (ready) {
        const BlockFrame position = doc.GetShownFrame();
        if (bar) {
            bar->ShowCurrentPosition(position);
            bar->ShowPlayRange(doc.GetStartFrame(), doc.GetEndFrame());
            bar->SetButtonIcon(kIconViewArmReady, kCmdViewArm);
            bar->SetButtonIcon(kIconLiveReady, kLiveButton);
        }
        if (!Download().QueuedErrors().empty() && !Bar().IsHoldFlagSet())
            ShowQueuedErrors("DrpError");
    } else if (doc.IsView() && bar) {
        bar->SetButtonIcon(kIconLiveReady, kCmdViewArm);
    }
}

// ---- parameter changes ---------------------------------------------------------------

void CSarnChildFrame::BuildControlUpdateMap()
{
    // Not the base's table: on these cameras its ids name other settings
    // (2020 is a trigger setting here, a gain there).
    ParamChangeTable& map = *ControlMap();
    using Routine = ParamChangeTable::Routine;
    const auto bind = [this](int (CSarnChildFrame::*routine)(CDevCtlDoc&)) -> Routine {
        return [this, routine](CDevCtlDoc& doc) { return (this->*routine)(doc); };
    };
    const auto sarn = [this](void (*action)(CSarnChildFrame&, CSarnDoc&)) -> Routine {
        return [this, action](CDevCtlDoc& doc) {
            if (auto* s = dynamic_cast<CSarnDoc*>(&doc))
                action(*this, *s);
            return 1;
        };
    };
    const Routine handled = [](CDevCtlDoc&) { return 1; };
    const Routine none;

    map.Insert({69, 2020, 2021, 2047, 3024, 3025}, none, bind(&CSarnChildFrame::UpdTriggerCombos));
    map.Insert(1025,
               sarn([](CSarnChildFrame& f, CSarnDoc& doc) {
                   f.ApplySegmentCount(doc);
                   doc.SelectSegInfo(doc.GetCurrentSegment());
                   doc.UpdateCurSegInfo();
               }),
               bind(&CSarnChildFrame::UpdSegmentCombos));
    map.Insert(1070,
               sarn([](CSarnChildFrame& f, CSarnDoc& doc) {
                   if (doc.IsMenu())
                       f.Bar().AskFrameCounterForEstRecording();
                   // Only a change the camera made itself: one of our own
                   // writes or a running save brings its segment along.
                   if (f.DirectNotificationFlag() && !doc.IsConfirmPending() && !f.Bar().IsContSaving())
                       f.segmentCheckPending_ = true;
               }),
               bind(&CSarnChildFrame::UpdSegmentCombos));
    map.Insert(2004, sarn([](CSarnChildFrame&, CSarnDoc& doc) { doc.WriteLiveSetting(doc.GetLiveSettingText(-1)); }),
               none);
    map.Insert({2030, 2031}, sarn([](CSarnChildFrame&, CSarnDoc& doc) { doc.RefreshShutterSettings(); }),
               bind(&CSarnChildFrame::UpdShutterCombos));
    map.Insert(2032,
               sarn([](CSarnChildFrame&, CSarnDoc& doc) {
                   doc.RefreshShutterSettings();
                   doc.UpdateShutterTableIndex();
               }),
               bind(&CSarnChildFrame::UpdShutterCombos));
    map.Insert(2063, sarn([](CSarnChildFrame&, CSarnDoc& doc) { doc.RefreshAeSetting(); }),
               [this](CDevCtlDoc&) {
                   RefreshParamControl(1567);
                   return 1;
               });
    map.Insert(2064, handled, none);
    map.Insert({3037, 3046}, bind(&CSarnChildFrame::OnPlayRangeChanged),
               bind(&CSarnChildFrame::UpdPlayRangeBar));
    map.Insert(1030, none, bind(&CSarnChildFrame::UpdPlayRateDisplay));
    map.Insert(1063, none, bind(&CSarnChildFrame::UpdLiveRateCombos));
    map.Insert({2002, 3002}, none, bind(&CSarnChildFrame::UpdChromaCombos));
    map.Insert({2010, 3011}, none, bind(&CSarnChildFrame::UpdGainCombos));
    map.Insert({2013, 2018, 2019, 3023, 3034, 3035, 3036}, none, bind(&CSarnChildFrame::UpdShutterCombos));
    map.Insert({2022, 3026}, none, bind(&CSarnChildFrame::UpdWhiteBalanceCombos));
    map.Insert({2027, 3029}, none, bind(&CSarnChildFrame::UpdFrameRateCombos));
    map.Insert({2028, 3030}, none, bind(&CSarnChildFrame::UpdFrameSizeCombos));
    map.Insert({2041, 3041}, none, [this](CDevCtlDoc&) {
        RefreshAllParamControls();
        return 1;
    });
    map.Insert(kCurrentPositionParam, none, [this](CDevCtlDoc& doc) {
        const BlockFrame position = doc.GetCurFrame();
        if (CToolBarkt* bar = GetMainPlayToolBar())
            bar->ShowCurrentPosition(position);
        doc.SetPosition(position);
        return 1;
    });
    map.Insert({3018, 3019}, none, [this](CDevCtlDoc& doc) {
        if (CToolBarkt* bar = GetMainPlayToolBar())
            bar->ShowPlayRange(doc.GetStartFrame(), doc.GetEndFrame());
        return 1;
    });
    map.Insert(kBlockParam, none, [this](CDevCtlDoc& doc) { return UpdBlockPosition(doc, kBlockParam); });
    map.Insert(kShownBlockParam, handled, [this](CDevCtlDoc& doc) { return UpdBlockPosition(doc, kShownBlockParam); });
}

int CSarnChildFrame::UpdBlockPosition(CDevCtlDoc& doc, int32_t param)
{
    if (param == kShownBlockParam && doc.IsSettingRange())
        return 1;
    TakeReportedBlock(static_cast<int16_t>(doc.GetParamLong(param)));
    return 1;
}

void CSarnChildFrame::TakeReportedBlock(int16_t block)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsFrameConnected() || doc->IsMultiBlock())
        return;
    BlockFrame position = doc->GetCurFrame();
    position.block = block;
    TakeReportedPosition(position);
}
