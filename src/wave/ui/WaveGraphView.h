#pragma once

// The "Graph" pane: one chart per display entry in the layout's cells, each
// a WaveChartModel drawn by the shared drawer. The cursor moves by click,
// drag (the "Move current frame" tool) and the arrow, page, Home and End
// keys; the band and rectangle tools zoom with a dragged band, the right
// button undoes a zoom. A user's cursor move is reported through
// CursorMoved; moves asked by the tab view are not.

#include "wave/ChartDragThrottle.h"
#include "wave/ChartPictureCache.h"
#include "wave/WaveChartModel.h"
#include "wave/WaveDisplay.h"
#include "wave/WaveRowTable.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct BlockFrame;

namespace wave {

class MWaveTabView;

class WaveGraphView : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        int cursorStyle = 3;
        int zoomTool = 3;
        bool legend = true;
        bool nanoseconds = false;
        bool singleColumn = false;
        // 0: the x axis counts samples, as the document counts frames;
        // else time-based data is drawn over time. Kind 0 always counts.
        int counterMode = 1;
    };

    explicit WaveGraphView(QWidget* parent = nullptr);

    // The tab view whose document the pane follows; none for a pane alone.
    void SetTabView(MWaveTabView* owner) { owner_ = owner; }

    void SetSettings(const Settings& settings) { settings_ = settings; }
    // Takes effect at the next SetEntries.
    void SetCounterMode(int mode) { settings_.counterMode = mode; }
    // Whether the charts get coloured frames, asked at each paint (the
    // layout's pane count changes under a shown graph).
    void SetFrameQuery(std::function<bool()> shows) { showsFrames_ = std::move(shows); }
    // The least milliseconds between two cursor moves of a drag, asked at
    // each move; none without one.
    void SetDragInterval(std::function<int32_t()> interval) { dragInterval_ = std::move(interval); }
    // The list's rows: a camera-synchronised view's first chart takes their
    // times as its x values, and its cursors go to the row nearest a time.
    void SetRows(std::shared_ptr<const WaveRowTable> rows) { rows_ = std::move(rows); }
    const std::shared_ptr<const WaveRowTable>& Rows() const { return rows_; }
    bool IsSingleColumn() const { return settings_.singleColumn; }
    // The keys act on the first chart from now on; nothing without charts.
    void FocusFirstChart();
    // Rebuilds the charts; entries beyond the layout's 16 cells are not shown.
    void SetEntries(const std::vector<DisplayEntry>& entries);
    // The charts made again from the entries (new settings, new data);
    // with keepCursor each cursor where it was.
    void wgvDrawGraph(bool keepCursor);
    void ClearEntries();
    const std::vector<DisplayEntry>& Entries() const { return entries_; }
    int ChartCount() const { return static_cast<int>(charts_.size()); }
    WaveChartModel& Chart(int i) { return *charts_[i]; }
    const WaveChartModel& Chart(int i) const { return *charts_[i]; }
    int GetDisplayKind() const { return entries_.empty() ? 0 : entries_.front().kind; }

    // Cursor moves asked from outside; false when nothing moved.
    bool SetPosition(int32_t sample);
    bool MoveCursorToTime(double ms, bool force);
    // To the time of a document position; false without a document.
    bool MoveCursorToPosition(const BlockFrame& position, bool force);
    // Moves another pane made: the tab view tells the document's echo of
    // them from a move of its own, so they move as any other.
    bool SetPositionFromOther(int32_t sample) { return SetPosition(sample); }
    bool FollowTime(double ms) { return MoveCursorToTime(ms, true); }
    bool GetCursorTime(double& ms) const;

    void ResetZoom();
    bool ZoomToRange(double fromSeconds, double toSeconds);
    void SetCursorStyle(int style);
    // Chart i's cursor style, the chart repainted.
    void PESetCsType(int chart, int style);
    void SetLegend(bool on);
    // Chart i's legend switch, then PELegendOnOff.
    void SetLegendOnOff(int chart, bool on);
    // Chart i's legend shown as its switch stands, the chart drawn anew.
    void PELegendOnOff(int chart);
    // Every chart with its legend on shows it again, drawn anew.
    void RefreshLegend();
    // Chart i repainted: from its kept picture (InvalidateChart), drawn
    // anew (PartUpdateGraph), drawn anew when its legend is on (ResetImage).
    void InvalidateChart(int chart);
    void PartUpdateGraph(int chart);
    void ResetImage(int chart);
    // As the two above, without a repaint.
    void ApplyCursorStyle(int style);
    void ApplyLegend(bool on);
    // The first chart's: its x values are times; false without charts.
    bool GetTimeAxisFlag() const { return !charts_.empty() && charts_.front()->IsTimeAxis(); }
    void SetNanoseconds(bool on);
    bool SetDragMode(int tool);
    // Playback keeps the charts from zooming; its end gives it back and repaints.
    void EnableZoom();
    void DisableZoom();
    void SaveCursors();
    bool RestoreCursors();

    // The picture of every chart at a time, as the conversion composes it.
    std::vector<ChartSnapshot> Snapshots() const;
    std::vector<ChartRect> Cells(int width, int height, int32_t margin) const;

signals:
    // A user moved chart `chart`'s cursor to the point and time.
    void CursorMoved(int chart, int32_t point, double ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int ChartAt(const QPoint& at) const;
    // The owner's document plays: the charts' legends stay put.
    bool IsPlaying() const;
    void MoveByUser(int chart, int32_t point);
    // The dragged chart's cursor to the point under the mouse.
    void DragCursorTo(const QPoint& at);
    // Asks a repaint of what the cursors and legends changed alone.
    void UpdateOverlays();
    void PostGridUpdate();

    Settings settings_;
    MWaveTabView* owner_ = nullptr;
    std::shared_ptr<const WaveRowTable> rows_;
    std::vector<DisplayEntry> entries_;
    std::vector<std::unique_ptr<WaveChartModel>> charts_;
    std::vector<ChartPictureCache> pictures_; // per chart, kept across cursor moves
    double lastCursor_ = std::numeric_limits<double>::max();
    std::function<bool()> showsFrames_;
    std::function<int32_t()> dragInterval_;
    ChartDragThrottle dragThrottle_;
    int dragChart_ = -1;
    bool dragCursor_ = false;
    std::optional<QPoint> bandStart_;
    QPoint bandEnd_;
    int focusChart_ = 0;
};

} // namespace wave
