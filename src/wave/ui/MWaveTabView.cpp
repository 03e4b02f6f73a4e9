#include "wave/ui/MWaveTabView.h"

#include "docview/BNLightDoc.h"
#include "foundation/DebugTrace.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/WaveDataSet.h"
#include "wave/WaveListValues.h"
#include "wave/ui/WaveEditView.h"
#include "wave/ui/WaveGraphPrint.h"
#include "wave/ui/WaveListView.h"

#include "common/RelTime.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/PrintModule.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/Tick.h"

#include <cmath>

namespace wave {

namespace {

constexpr uint32_t kListSaveFailedText = 5832; // string table
// The camera document kind whose position comes back while a pane moves it.
constexpr int kEchoingCameraKind = kDocCameraFirst + 1;
// The camera document kind whose own clock may drive the playback.
constexpr int kClockedCameraKind = kDocCameraFirst + 10;

QString Text(uint32_t id) { return QString::fromStdString(win::LoadStringText(id)); }

} // namespace

MWaveTabView::MWaveTabView(CBNLightDoc* doc, QWidget* parent)
    : QTabWidget(parent), doc_(doc), graph_(new WaveGraphView(this)), list_(new WaveListView(this))
{
    setObjectName(QStringLiteral("WaveTabView"));
    setTabPosition(QTabWidget::South);
    const WaveViewSettings s = CBNLightDoc::AppSettings().GetWaveViewSettings();
    WaveGraphView::Settings settings;
    settings.cursorStyle = s.cursorStyle;
    settings.zoomTool = s.dragMode;
    settings.legend = s.legend;
    settings.nanoseconds = s.timeInNanoseconds;
    settings.singleColumn = doc_ && doc_->GetGViewDiv() == 2;
    settings.counterMode = CounterMode();
    graph_->SetSettings(settings);
    graph_->SetTabView(this);
    list_->SetTabView(this);
    list_->SetNanoseconds(s.timeInNanoseconds);
    addTab(graph_, Text(wave::IDS_TAB_GRAPH));
    addTab(list_, Text(wave::IDS_TAB_LIST));
    // The layout shows no comment.
    if (!doc_ || doc_->GetDocType() != 2) {
        comment_ = new WaveEditView(doc_, this);
        addTab(comment_, Text(wave::IDS_TAB_COMMENT));
    }
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (widget(index) == graph_)
            graph_->FocusFirstChart();
        else if (QWidget* pane = widget(index))
            pane->setFocus(Qt::TabFocusReason);
    });
    connect(graph_, &WaveGraphView::CursorMoved, this, &MWaveTabView::OnGraphCursorMoved);
    connect(list_, &WaveListView::RowChosen, this, &MWaveTabView::OnListRowChosen);
    if (doc_)
        doc_->SetWaveTabView(this);
}

MWaveTabView::~MWaveTabView()
{
    if (doc_ && doc_->GetWaveTabView() == this)
        doc_->SetWaveTabView(nullptr);
    if (doc_)
        PublishWaveValues(doc_, nullptr);
}

void MWaveTabView::SetWaveData(const std::vector<WaveDataPtr>& sets)
{
    std::vector<std::shared_ptr<WaveDataSet>> waveSets;
    for (const WaveDataPtr& set : sets) {
        if (auto s = std::dynamic_pointer_cast<WaveDataSet>(set))
            waveSets.push_back(std::move(s));
    }
    std::vector<int32_t> kinds;
    if (waveSets.empty() || !ComputeDisplayKinds(waveSets, kinds))
        return;
    std::vector<DisplayEntry> entries;
    // Entry i takes the kind of block i of the list, as the panes always
    // have: with one set, the kind of its first block.
    for (size_t i = 0; i < waveSets.size(); ++i)
        entries.push_back({waveSets[i], kinds[std::min(i, kinds.size() - 1)], 0});
    SetWaveEntries(entries);
    if (comment_)
        comment_->SetDataSet(waveSets.front());
}

void MWaveTabView::PlaceEntries(const std::vector<DisplayEntry>& entries)
{
    if (doc_)
        PlaceExternallyClocked(entries, [this](int32_t rate) { return doc_->GetWaveTimeOffset(rate); });
}

void MWaveTabView::SetWaveEntries(const std::vector<DisplayEntry>& entries)
{
    // Before the rows and charts are made from the blocks' ranges.
    PlaceEntries(entries);
    list_->SetEntries(entries);
    PublishValues();
    graph_->SetRows(list_->SharedTable());
    graph_->SetCounterMode(CounterMode());
    graph_->SetEntries(entries);
    FollowDocument();
}

void MWaveTabView::ClearViews()
{
    graph_->ClearEntries();
    list_->ClearEntries();
    PublishValues();
}

void MWaveTabView::RefreshParts(int flags)
{
    if (flags & 2) {
        // A reset offset places the data again.
        PlaceEntries(graph_->Entries());
        list_->RebuildRows();
        PublishValues();
        graph_->SetRows(list_->SharedTable());
    }
    if (flags & 1)
        RedrawKeepingCursors();
    if ((flags & 4) && comment_)
        comment_->RefreshComment();
}

int MWaveTabView::CounterMode() const
{
    // Without a document time-based data keeps its time axis.
    return doc_ ? doc_->GetFrameCounterMode() : 1;
}

void MWaveTabView::RedrawKeepingCursors()
{
    graph_->SetCounterMode(CounterMode());
    graph_->wgvDrawGraph(true);
}

void MWaveTabView::UpdateEnableGraph(int counterMode, int cursorStyle, bool legend)
{
    graph_->ApplyCursorStyle(cursorStyle);
    graph_->ApplyLegend(legend);
    // A changed frame-counter mode changes the x axis: the charts are made
    // again; otherwise drawing them again shows the new style and legend.
    // Frame-numbered data counts samples whatever the mode.
    const bool timeAxis = counterMode != 0 && graph_->GetDisplayKind() != 0;
    if (graph_->ChartCount() == 0 || timeAxis == graph_->GetTimeAxisFlag())
        UpdateGraphDoc();
    else
        RedrawKeepingCursors();
}

void MWaveTabView::PlayStarted()
{
    playing_ = true;
    graph_->DisableZoom();
}

void MWaveTabView::PlayEnded()
{
    if (!playing_)
        return;
    playing_ = false;
    ClearPendingTime();
    if (doc_ && doc_->GetDocType() == kClockedCameraKind && doc_->IsTickMaster()) {
        // A camera that clocks the playback itself: the panes take the
        // position it stopped at.
        const BlockFrame position = doc_->GetCurFrame();
        if (graph_->GetDisplayKind() != 0)
            SetPositionQuiet(position);
        else
            SetPosition(position);
        PublishCursor();
    }
    // Otherwise the frame brought the panes to the last frame shown. Either
    // way a cursor that moved without its legend (a cursor already at the
    // stop's time stays as it is) shows its values again.
    graph_->RefreshLegend();
    graph_->EnableZoom();
}

void MWaveTabView::ReinitWave() { FollowDocument(); }

void MWaveTabView::UpdateGraphDoc() { graph_->update(); }

void MWaveTabView::RefreshFromDocument()
{
    FollowDocument();
    UpdateGraphDoc();
}

void MWaveTabView::SetPositionRedraw(const BlockFrame& position) { MovePanesTo(position, true); }

void MWaveTabView::SetPositionQuiet(const BlockFrame& position) { MovePanesTo(position, false); }

void MWaveTabView::SetPosition(const BlockFrame& position)
{
    graph_->SetPosition(position.frame);
    list_->SetSample(position.frame);
}

void MWaveTabView::SetPositionUnlessLocked(const BlockFrame& position)
{
    if (doc_ && doc_->GetDocType() == kEchoingCameraKind && paneJump_)
        return;
    SetPositionQuiet(position);
}

void MWaveTabView::MovePanesTo(const BlockFrame& position, bool force)
{
    if (!doc_)
        return;
    if (graph_->GetDisplayKind() == 0)
        graph_->SetPosition(position.frame);
    else
        graph_->MoveCursorToPosition(position, force);
    list_->SetPositionIfDocument(position);
}

void MWaveTabView::SetTime(double ms)
{
    const double target = pendingTime_.value_or(ms);
    ClearPendingTime();
    if (graph_->GetDisplayKind() == 0 && doc_) {
        // Samples that are frames: the frame the document shows then.
        const int32_t frame = FrameAtTime(target);
        graph_->SetPosition(frame);
        list_->SetSample(frame);
    } else {
        graph_->MoveCursorToTime(target, true);
        list_->SyncToTime(target);
    }
    PublishCursor();
}

void MWaveTabView::FollowDocument()
{
    if (!doc_)
        return;
    if (pendingTime_) {
        SetTime(*pendingTime_);
        return;
    }
    SetPositionRedraw(doc_->GetCurFrame());
    PublishCursor();
}

void MWaveTabView::PublishValues()
{
    if (doc_)
        PublishWaveValues(doc_, list_->Values());
}

void MWaveTabView::ComputeColumnRanges()
{
    list_->ComputeColumnRanges();
    PublishValues();
}

void MWaveTabView::PublishCursor()
{
    // A player that steps along the wave's samples reads the cursor from
    // the document's published values, never from this view.
    if (doc_)
        doc_->RefreshWindowValues();
}

bool MWaveTabView::GetCursorTime(double& milliseconds) const { return graph_->GetCursorTime(milliseconds); }

void MWaveTabView::ZoomToTimeRange(double from, double to) { graph_->ZoomToRange(from, to); }

void MWaveTabView::ResetZoom() { graph_->ResetZoom(); }

void MWaveTabView::SetDragMode(int mode) { graph_->SetDragMode(mode); }

void MWaveTabView::SetCursorStyle(int style) { graph_->SetCursorStyle(style); }

void MWaveTabView::SetLegend(bool on) { graph_->SetLegend(on); }

void MWaveTabView::SetTimeInNanoseconds(bool on)
{
    list_->SetNanoseconds(on);
    graph_->SetNanoseconds(on);
}

void MWaveTabView::RecalcFrameTimes()
{
    if (!doc_ || !doc_->HasFrameTimeStamps())
        return;
    const uint32_t start = win::GetTickCount();
    const int32_t rate = doc_->GetRecordRate();
    std::map<int32_t, std::string> texts;
    int valid = 0;
    for (int32_t f = doc_->GetFirstFrame().frame, last = doc_->GetLastFrame().frame; f <= last; ++f) {
        RelTime stamp;
        if (doc_->GetFrameTimeStamp(f, rate, stamp)) {
            texts[f] = stamp.Format(2);
            ++valid;
        } else {
            texts[f] = "---";
        }
    }
    win::OutputDebugString(win::FormatString("Enum TMS Frame Time elapsed tick : %d, valid tms count %d\n",
                                             static_cast<int>(win::GetTickCount() - start), valid));
    const uint32_t shown = win::GetTickCount();
    list_->SetFrameTimes(std::move(texts));
    win::OutputDebugString(win::FormatString("RedrawItems TMS Frame Time elapsed tick : %d\n",
                                             static_cast<int>(win::GetTickCount() - shown)));
}

void MWaveTabView::PrintGraph()
{
    if (graph_->ChartCount() == 0)
        return;
    // The chart as it is when the user confirms the dialog.
    const ui::PrintOutcome outcome = ui::PrintWithDialog(this, [this](QPaintDevice& printer) {
        return graph_->ChartCount() > 0 && PrintChart(printer, graph_->Chart(0).Snapshot());
    });
    if (outcome == ui::PrintOutcome::Failed || outcome == ui::PrintOutcome::Unavailable)
        ui::MessageBox(win::LoadStringText(wave::IDS_PRINT_FAILED), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool MWaveTabView::SaveList(const std::string& path, char separator)
{
    return ReportListSave(list_->SaveList(path, separator), path);
}

bool MWaveTabView::SaveListRange(const std::string& path, char separator, double from, double to)
{
    return ReportListSave(list_->SaveTimeRange(path, separator, from, to), path);
}

bool MWaveTabView::ReportListSave(bool saved, const std::string& path)
{
    // A save the user stopped is no failure to tell.
    if (!saved && !list_->LastSaveStopped())
        ui::MessageBox(win::FormatString(win::LoadStringText(kListSaveFailedText).c_str(), path.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return saved;
}

conversion::GraphImageSource* MWaveTabView::ImageSource()
{
    imageSource_.Refresh(*graph_);
    return &imageSource_;
}

int32_t MWaveTabView::FrameAtTime(double ms) const
{
    if (!doc_)
        return 0;
    const int32_t first = doc_->GetFirstFrame().frame;
    const int32_t f = doc_->TimeToFrameFloor(ms);
    if (f < first)
        return first;
    const double frameMs = GetFrameTime({0, f}, *doc_);
    const WaveRowTable& rows = list_->Table();
    return rows.GetNearestRowTime(frameMs) != rows.GetNearestRowTime(ms) ? f + 1 : f;
}

void MWaveTabView::ShowDocumentAt(int32_t frame)
{
    if (!doc_)
        return;
    auto request = std::make_shared<SeekRequest>();
    request->position = {0, frame};
    doc_->Seek(std::move(request));
}

bool MWaveTabView::MovesDocument(const QWidget* source) const
{
    // In independent play each pane keeps its own position: the graph's
    // cursor is the user's look at the wave, not a move of the picture.
    return source != graph_ || !playMode_ || playMode_() != 1;
}

bool MWaveTabView::NotifyTimeJump(const QWidget* source, double ms)
{
    DebugTraceFormat(0, "%d WvNotifyFJump. begin --- time: %f\n", static_cast<int>(win::GetTickCount()), ms);
    if (source != list_)
        list_->SyncToTimeFromOther(ms);
    if (source != graph_)
        graph_->FollowTime(ms);
    if (!doc_)
        return false;
    if (MovesDocument(source)) {
        // The frame shown for it brings the cursors back to this time, not
        // to the frame's own.
        SetPendingTime(ms);
        ShowDocumentAt(FrameAtTime(ms));
    }
    return true;
}

bool MWaveTabView::NotifyFrameJump(const QWidget* source, int32_t frame)
{
    if (source != list_)
        list_->SetPositionFromOther(frame);
    if (source != graph_)
        graph_->SetPositionFromOther(frame);
    if (!doc_)
        return false;
    if (MovesDocument(source))
        ShowDocumentAt(frame);
    return true;
}

void MWaveTabView::OnGraphCursorMoved(int /*chart*/, int32_t point, double ms)
{
    paneJump_ = true;
    if (graph_->GetDisplayKind() == 0) {
        const int32_t sample = point + graph_->Chart(0).FirstSample();
        graph_->SetPosition(sample);
        NotifyFrameJump(graph_, sample);
    } else {
        // A camera-synchronised chart's point is a list row.
        const WaveRowTable& rows = list_->Table();
        const double rowMs = rows.RowCount() == 0       ? ms
                             : graph_->GetDisplayKind() == 2 ? rows.GetRowTime(static_cast<size_t>(std::max(point, 0)))
                                                         : rows.GetNearestRowTime(ms);
        graph_->MoveCursorToTime(rowMs, true);
        NotifyTimeJump(graph_, rowMs);
    }
    PublishCursor();
    paneJump_ = false;
}

void MWaveTabView::OnListRowChosen(size_t row, double ms)
{
    paneJump_ = true;
    if (graph_->GetDisplayKind() == 0)
        NotifyFrameJump(list_, static_cast<int32_t>(list_->Table().Row(row)[0]));
    else
        NotifyTimeJump(list_, ms);
    PublishCursor();
    paneJump_ = false;
}

} // namespace wave
