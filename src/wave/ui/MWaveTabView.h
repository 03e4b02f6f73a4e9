#pragma once

// The wave tab view in a document window's graph pane: "Graph", "List" and
// (outside the layout) "Comment". It is what the document and its frame talk
// to (WaveTabPort), and it keeps the panes and the document in step: a user's
// cursor move or row choice moves the other pane and the document; the
// document's frame window moves the cursor and the selection to each
// position the document shows (CBNLightChildFrame::SetGraphTime), on the
// user-interface thread, so the player never reaches a widget.

#include "docview/DocPorts.h"
#include "docview/WaveTabViews.h"
#include "wave/WaveDisplay.h"
#include "wave/ui/WaveGraphImageSource.h"
#include "wave/ui/WaveGraphView.h"

#include <QTabWidget>

#include <functional>

class CBNLightDoc;

namespace wave {

class WaveEditView;
class WaveListView;

class MWaveTabView : public QTabWidget, public WaveTabPort, public WaveGraphSettingsPort {
public:
    MWaveTabView(CBNLightDoc* doc, QWidget* parent);
    ~MWaveTabView() override;

    WaveGraphView* Graph() const { return graph_; }
    WaveListView* List() const { return list_; }
    WaveEditView* Comment() const { return comment_; }
    CBNLightDoc* Document() const { return doc_; }
    // Between PlayStarted and PlayEnded.
    bool IsPlaying() const { return playing_; }

    // The frame's graph data: builds the display entries for the panes.
    void SetWaveData(const std::vector<WaveDataPtr>& sets) override;
    void SetWaveEntries(const std::vector<DisplayEntry>& entries);

    // WaveTabPort
    void ClearViews() override;
    void RefreshParts(int flags) override;
    void PlayStarted() override;
    void PlayEnded() override;
    void ReinitWave() override;
    void UpdateGraphDoc() override;
    void RefreshFromDocument() override;
    void SetPositionRedraw(const BlockFrame& position) override;
    // As SetPositionRedraw, but the graph leaves a cursor already at the
    // position's time alone.
    void SetPositionQuiet(const BlockFrame& position);
    // SetPositionQuiet, except for a camera document while a pane is moving
    // the others: the position is then the echo of that move.
    void SetPositionUnlessLocked(const BlockFrame& position) override;
    // The position's frame as the sample of both panes' point.
    void SetPosition(const BlockFrame& position) override;
    bool GetCursorTime(double& milliseconds) const override;
    // Both panes to a time of the data, whatever their cursors showed: the
    // pending time instead when one is set (it is used up); frame-numbered
    // data to the document's frame at the time.
    void SetTime(double ms) override;
    void SetPendingTime(double ms) override { pendingTime_ = ms; }
    void ClearPendingTime() { pendingTime_.reset(); }
    void ZoomToTimeRange(double from, double to) override;
    void ResetZoom() override;
    void SetDragMode(int mode) override;
    void SetCursorStyle(int style) override;
    void SetLegend(bool on) override;
    void UpdateEnableGraph(int counterMode, int cursorStyle, bool legend) override;
    void SetTimeInNanoseconds(bool on) override;
    // The list's frame-numbered rows take the recording's frame time stamps.
    void RecalcFrameTimes() override;
    // The list's column minima and maxima, for the annotation macros.
    void ComputeColumnRanges();
    // The first chart, through the print dialog.
    void PrintGraph() override;
    bool SaveList(const std::string& path, char separator) override;
    bool SaveListRange(const std::string& path, char separator, double from, double to) override;

    // The frame the document shows for a time: never before the first
    // frame, and the next frame when the time's row lies past the frame's.
    int32_t FrameAtTime(double ms) const;
    // Both panes to the document's position now.
    void FollowDocument();
    // The layout bar's play mode: in independent play (1) a cursor the user
    // moves in the graph moves the list but not the document.
    void SetPlayModeQuery(std::function<int()> mode) { playMode_ = std::move(mode); }
    // The graph as it is now, for a conversion that composes it.
    conversion::GraphImageSource* ImageSource();
    // The graph's picture at a time, as a conversion composes it; null
    // without charts.
    std::shared_ptr<const Bitmap> GetGraphBitmap(double ms) { return ImageSource()->RenderGraphImage(ms); }

private:
    // Tells the user of a list that could not be saved; gives `saved`.
    bool ReportListSave(bool saved, const std::string& path);
    void OnGraphCursorMoved(int chart, int32_t point, double ms);
    // A pane the user moved (source) moves the other pane and the document:
    // to a time of a time-based chart, or to a frame (kind 0, whose samples
    // are frames). Without a document only the panes move (false).
    bool NotifyTimeJump(const QWidget* source, double ms);
    bool NotifyFrameJump(const QWidget* source, int32_t frame);
    bool MovesDocument(const QWidget* source) const;
    void OnListRowChosen(size_t row, double ms);
    void ShowDocumentAt(int32_t frame);
    void MovePanesTo(const BlockFrame& position, bool force);
    void PlaceEntries(const std::vector<DisplayEntry>& entries);
    // The document's frame-counter mode, which sets the charts' x axis.
    int CounterMode() const;
    // The charts made again from their entries, each cursor where it was.
    void RedrawKeepingCursors();
    void PublishCursor();
    // The list's values for the document's annotation macros.
    void PublishValues();

    CBNLightDoc* doc_;
    WaveGraphView* graph_;
    WaveListView* list_;
    WaveEditView* comment_ = nullptr;
    WaveGraphImageSource imageSource_;
    bool playing_ = false;
    bool paneJump_ = false;
    std::function<int()> playMode_;
    std::optional<double> pendingTime_;
};

} // namespace wave
