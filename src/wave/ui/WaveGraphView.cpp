#include "wave/ui/WaveGraphView.h"

#include "docview/BNLightDoc.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"
#include "wave/WaveChartDrawer.h"
#include "wave/WaveDataSet.h"
#include "wave/ui/MWaveTabView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace wave {

namespace {

constexpr int kMaxCharts = 16; // the layout's cells
constexpr int32_t kChartMargin = 3;

} // namespace

WaveGraphView::WaveGraphView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<ChartRect> WaveGraphView::Cells(int width, int height, int32_t margin) const
{
    return GraphLayout(width, height, static_cast<int>(charts_.size()), margin, margin, settings_.singleColumn);
}

void WaveGraphView::SetEntries(const std::vector<DisplayEntry>& entries)
{
    if (entries.empty())
        return;
    entries_ = entries;
    lastCursor_ = std::numeric_limits<double>::max();
    wgvDrawGraph(false);
}

void WaveGraphView::wgvDrawGraph(bool keepCursor)
{
    // The charts are new objects: what each showed is carried over.
    std::vector<std::pair<int, int32_t>> cursors;
    for (const auto& chart : charts_) {
        int subset = 0;
        int32_t point = 0;
        if (keepCursor)
            chart->GetCursor(subset, point);
        cursors.emplace_back(subset, point);
    }
    charts_.clear();
    for (size_t i = 0; i < entries_.size() && i < kMaxCharts; ++i) {
        const DisplayEntry& e = entries_[i];
        auto chart = std::make_unique<WaveChartModel>();
        std::vector<const WaveChannel*> blocks;
        std::string label = win::LoadStringText(wave::IDS_VOLTAGE_AXIS);
        for (int b = 0; e.set && b < e.set->GetChannelCount(); ++b) {
            const WaveChannel* block = e.set->GetChannelData(b);
            blocks.push_back(block);
            if (block->Stroke() != 1 && block->GetChannelCount() > 0)
                label = block->Unit(0);
        }
        const WaveChannelInfo* info = e.set ? e.set->GetChannelInfo(0) : nullptr;
        PlotOptions options;
        options.timeAxis = e.kind != 0 && settings_.counterMode != 0;
        options.defaultLabel = label;
        options.cursorStyle = settings_.cursorStyle;
        options.legend = settings_.legend;
        options.zoomTool = settings_.zoomTool;
        options.nanoseconds = settings_.nanoseconds;
        options.legendTopRight = settings_.singleColumn;
        chart->SetGraphConfig(info ? *info : WaveChannelInfo());
        chart->CreatePlotGraph2(blocks, options);
        if (i == 0 && e.kind == 2 && rows_ && rows_->RowCount() > 0 && chart->IsTimeAxis()) {
            // The pulse-counted times of the list, not the sampling rate's.
            std::vector<double> x(static_cast<size_t>(chart->GetPointCount()));
            for (size_t p = 0; p < x.size(); ++p)
                x[p] = rows_->GetRowTime(p) / 1000;
            chart->FillXTimes(x);
        }
        if (keepCursor && i < cursors.size()) {
            chart->PESetLegendText(cursors[i].second);
            chart->PESetCurSubsetPoint(cursors[i].first, cursors[i].second);
        }
        charts_.push_back(std::move(chart));
    }
    PostGridUpdate();
    update();
}

void WaveGraphView::ClearEntries()
{
    charts_.clear();
    entries_.clear();
    update();
}

void WaveGraphView::PostGridUpdate()
{
    const std::vector<ChartRect> cells = Cells(width(), height(), kChartMargin);
    for (size_t i = 0; i < charts_.size() && i < cells.size(); ++i)
        charts_[i]->UpdateGrid(ComputeGeometry(charts_[i]->Snapshot(), cells[i]).plots);
}

bool WaveGraphView::SetPosition(int32_t sample)
{
    if (charts_.empty())
        return false;
    const int32_t point = sample - charts_.front()->FirstSample();
    if (point == lastCursor_)
        return false;
    const bool playing = IsPlaying();
    for (auto& chart : charts_)
        chart->PESetCurIdex(point, playing);
    lastCursor_ = point;
    UpdateOverlays();
    return true;
}

bool WaveGraphView::MoveCursorToTime(double ms, bool force)
{
    if (!force && ms == lastCursor_)
        return false;
    const bool byRow = GetDisplayKind() == 2 && rows_ && rows_->RowCount() > 0;
    const bool playing = IsPlaying();
    for (auto& chart : charts_) {
        if (byRow)
            chart->PESetCurIdex(static_cast<int32_t>(std::min<size_t>(rows_->GetRowAtTime(ms), INT32_MAX)), playing);
        else
            chart->PESetCurIdexAt(ms, playing);
    }
    lastCursor_ = ms;
    UpdateOverlays();
    return true;
}

bool WaveGraphView::IsPlaying() const { return owner_ && owner_->IsPlaying(); }

bool WaveGraphView::MoveCursorToPosition(const BlockFrame& position, bool force)
{
    const CBNLightDoc* doc = owner_ ? owner_->Document() : nullptr;
    return doc && MoveCursorToTime(GetFrameTime(position, *doc), force);
}

bool WaveGraphView::GetCursorTime(double& ms) const
{
    return !charts_.empty() && charts_.front()->GetCursorTime(ms);
}

void WaveGraphView::ResetZoom()
{
    for (auto& chart : charts_)
        chart->ResetZoom();
    PostGridUpdate();
    update();
}

bool WaveGraphView::ZoomToRange(double fromSeconds, double toSeconds)
{
    if (charts_.empty() || !charts_.front()->PERangeZoom(fromSeconds, toSeconds))
        return false;
    PostGridUpdate();
    update();
    return true;
}

void WaveGraphView::SetCursorStyle(int style)
{
    settings_.cursorStyle = style;
    for (int i = 0; i < ChartCount(); ++i)
        PESetCsType(i, style);
}

void WaveGraphView::PESetCsType(int chart, int style)
{
    charts_[chart]->SetCursorMode(style);
    InvalidateChart(chart);
}

void WaveGraphView::SetLegend(bool on)
{
    settings_.legend = on;
    for (int i = 0; i < ChartCount(); ++i)
        SetLegendOnOff(i, on);
}

void WaveGraphView::SetLegendOnOff(int chart, bool on)
{
    charts_[chart]->SetLegendOn(on);
    PELegendOnOff(chart);
}

void WaveGraphView::PELegendOnOff(int chart)
{
    charts_[chart]->ApplyLegendVisibility();
    PartUpdateGraph(chart);
}

void WaveGraphView::RefreshLegend()
{
    for (int i = 0; i < ChartCount(); ++i) {
        charts_[i]->RefreshLegend();
        ResetImage(i);
    }
}

void WaveGraphView::InvalidateChart(int chart)
{
    const std::vector<ChartRect> cells = Cells(width(), height(), kChartMargin);
    if (chart >= 0 && chart < static_cast<int>(cells.size()) && chart < ChartCount()) {
        const ChartRect& c = cells[chart];
        update(QRect(c.left, c.top, c.Width(), c.Height()));
    }
}

void WaveGraphView::PartUpdateGraph(int chart)
{
    if (chart >= 0 && chart < static_cast<int>(pictures_.size()))
        pictures_[chart].Clear();
    InvalidateChart(chart);
}

void WaveGraphView::ResetImage(int chart)
{
    if (chart >= 0 && chart < ChartCount() && charts_[chart]->IsLegendOn())
        PartUpdateGraph(chart);
}

void WaveGraphView::ApplyCursorStyle(int style)
{
    settings_.cursorStyle = style;
    for (auto& chart : charts_)
        chart->SetCursorMode(style);
}

void WaveGraphView::ApplyLegend(bool on)
{
    settings_.legend = on;
    for (auto& chart : charts_)
        chart->SetLegendVisible(on);
}

void WaveGraphView::SetNanoseconds(bool on)
{
    settings_.nanoseconds = on;
    for (auto& chart : charts_)
        chart->SetNanoseconds(on);
    RefreshLegend();
}

bool WaveGraphView::SetDragMode(int tool)
{
    bool all = true;
    for (auto& chart : charts_)
        all = chart->SetZoomStyle(tool) && all;
    if (all)
        settings_.zoomTool = tool;
    return all && !charts_.empty();
}

void WaveGraphView::EnableZoom()
{
    for (int i = 0; i < ChartCount(); ++i) {
        charts_[i]->EnableZoom(true);
        InvalidateChart(i);
    }
}

void WaveGraphView::DisableZoom()
{
    for (auto& chart : charts_)
        chart->EnableZoom(false);
    update();
}

void WaveGraphView::SaveCursors()
{
    for (auto& chart : charts_)
        chart->SaveCursor();
}

bool WaveGraphView::RestoreCursors()
{
    bool all = true;
    for (auto& chart : charts_) {
        chart->ClearCursorAnnotations(false);
        all = chart->RestoreCursor() && all;
    }
    UpdateOverlays();
    return all;
}

std::vector<ChartSnapshot> WaveGraphView::Snapshots() const
{
    std::vector<ChartSnapshot> out;
    for (const auto& chart : charts_)
        out.push_back(chart->Snapshot());
    return out;
}

void WaveGraphView::UpdateOverlays()
{
    if (pictures_.size() != charts_.size()) {
        update();
        return;
    }
    const std::vector<ChartRect> cells = Cells(width(), height(), kChartMargin);
    QRegion changed;
    for (size_t i = 0; i < charts_.size() && i < cells.size(); ++i)
        changed += pictures_[i].Changed(charts_[i]->Snapshot(), cells[i], font());
    update(changed);
}

void WaveGraphView::paintEvent(QPaintEvent* event)
{
    // Qt clips the painter to the event's region; the charts paint only
    // inside it, from their kept pictures.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const std::vector<ChartRect> cells = Cells(width(), height(), kChartMargin);
    pictures_.resize(charts_.size());
    for (size_t i = 0; i < charts_.size() && i < cells.size(); ++i)
        pictures_[i].Paint(painter, charts_[i]->Snapshot(), cells[i], event->region());
    if (showsFrames_ && showsFrames_()) {
        const std::vector<ChartRect> outer = Cells(width(), height(), 0);
        for (size_t i = 0; i < charts_.size() && i < outer.size() && i < entries_.size(); ++i)
            DrawChartFrame(painter, outer[i], entries_[i].frameColour);
    }
    if (bandStart_) {
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(QRect(*bandStart_, bandEnd_).normalized());
    }
    if (hasFocus() && focusChart_ < static_cast<int>(cells.size()) && !charts_.empty()) {
        const ChartRect& c = cells[focusChart_];
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(QRect(c.left - 2, c.top - 2, c.Width() + 3, c.Height() + 3));
    }
}

void WaveGraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PostGridUpdate();
}

int WaveGraphView::ChartAt(const QPoint& at) const
{
    const std::vector<ChartRect> cells = Cells(width(), height(), kChartMargin);
    for (size_t i = 0; i < charts_.size() && i < cells.size(); ++i) {
        if (cells[i].Contains(at.x(), at.y()))
            return static_cast<int>(i);
    }
    return -1;
}

void WaveGraphView::MoveByUser(int chart, int32_t point)
{
    // The pick's report shows the legend at the point.
    WaveChartModel& model = *charts_[chart];
    model.PESetCurIdex(point, true);
    int subset;
    model.GetCursor(subset, point);
    int32_t reported = point;
    double ms = 0, value;
    model.ReportPoint(subset, point, reported, ms, value, false);
    UpdateOverlays();
    emit CursorMoved(chart, reported, ms);
}

void WaveGraphView::mousePressEvent(QMouseEvent* event)
{
    const int chart = ChartAt(event->pos());
    if (chart < 0)
        return;
    if (chart != focusChart_) {
        focusChart_ = chart;
        update(); // the focus frame moves with it
    }
    setFocus(Qt::MouseFocusReason);
    WaveChartModel& model = *charts_[chart];
    if (event->button() == Qt::RightButton) {
        if (model.IsZoomEnabled() && model.UndoZoom()) {
            PostGridUpdate();
            update();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    dragChart_ = chart;
    if (model.ZoomTool() == 3 || !model.IsZoomEnabled()) {
        int subset;
        int32_t point;
        const ChartRect cell = Cells(width(), height(), kChartMargin)[chart];
        if (model.PickPixel(cell, event->pos().x(), event->pos().y(), subset, point)) {
            model.PESetCurSubsetPoint(subset, point);
            dragCursor_ = model.ZoomTool() == 3;
            dragThrottle_.Start(win::GetTickCount());
            MoveByUser(chart, point);
        }
        return;
    }
    bandStart_ = event->pos();
    bandEnd_ = event->pos();
}

void WaveGraphView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragChart_ < 0 || dragChart_ >= static_cast<int>(charts_.size()))
        return;
    if (dragCursor_) {
        if (dragThrottle_.Pass(win::GetTickCount(), dragInterval_ ? dragInterval_() : 0))
            DragCursorTo(event->pos());
        return;
    }
    if (bandStart_) {
        bandEnd_ = event->pos();
        update();
    }
}

void WaveGraphView::DragCursorTo(const QPoint& at)
{
    int subset;
    int32_t point;
    const ChartRect cell = Cells(width(), height(), kChartMargin)[dragChart_];
    if (charts_[dragChart_]->PickPixel(cell, at.x(), at.y(), subset, point) &&
        point != charts_[dragChart_]->View().cursorPoint)
        MoveByUser(dragChart_, point);
}

void WaveGraphView::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag ends where the mouse was let go, whatever moves were skipped.
    if (dragCursor_ && dragChart_ >= 0 && dragChart_ < static_cast<int>(charts_.size()))
        DragCursorTo(event->pos());
    const int chart = dragChart_;
    dragChart_ = -1;
    dragCursor_ = false;
    if (!bandStart_ || chart < 0 || chart >= static_cast<int>(charts_.size()))
        return;
    const QPoint start = *bandStart_;
    bandStart_.reset();
    update();
    WaveChartModel& model = *charts_[chart];
    const ChartRect cell = Cells(width(), height(), kChartMargin)[chart];
    const ChartGeometry g = ComputeGeometry(model.Snapshot(), cell);
    if (std::abs(event->pos().x() - start.x()) < 3 || g.plots.empty())
        return;
    const ChartView& v = model.View();
    const ChartRect& plot = g.plots.front();
    double x0 = WaveChartModel::PixelToX(v, plot, start.x()), x1 = WaveChartModel::PixelToX(v, plot, event->pos().x());
    if (x0 > x1)
        std::swap(x0, x1);
    int group = -1;
    double y0 = 0, y1 = 0;
    if (model.ZoomTool() == 2) {
        for (size_t i = 0; i < g.plots.size(); ++i) {
            const ChartRect& p = g.plots[i];
            if (start.y() >= p.top && start.y() <= p.bottom) {
                group = static_cast<int>(i);
                const double lo = v.yRanges[i].first;
                const double hi = v.yRanges[i].second;
                const auto toY = [&](int py) { return hi - (py - p.top) * (hi - lo) / std::max(p.Height() - 1, 1); };
                y0 = toY(start.y());
                y1 = toY(event->pos().y());
            }
        }
    }
    if (model.ZoomTo(x0, x1, group, y0, y1)) {
        PostGridUpdate();
        update();
    }
}

void WaveGraphView::FocusFirstChart()
{
    if (charts_.empty())
        return;
    focusChart_ = 0;
    setFocus(Qt::TabFocusReason);
    update();
}

void WaveGraphView::keyPressEvent(QKeyEvent* event)
{
    if (charts_.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    focusChart_ = std::clamp(focusChart_, 0, static_cast<int>(charts_.size()) - 1);
    WaveChartModel& model = *charts_[focusChart_];
    const int32_t page = std::max(model.GetPointCount() / 20, 1);
    int32_t point = model.View().cursorPoint;
    switch (event->key()) {
    case Qt::Key_Left: point -= 1; break;
    case Qt::Key_Right: point += 1; break;
    case Qt::Key_PageUp: point -= page; break;
    case Qt::Key_PageDown: point += page; break;
    case Qt::Key_Home: point = 0; break;
    case Qt::Key_End: point = model.GetPointCount() - 1; break;
    case Qt::Key_Tab:
        focusChart_ = (focusChart_ + 1) % static_cast<int>(charts_.size());
        update();
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    // With Shift the cursor moves without moving the document.
    if (event->modifiers() & Qt::ShiftModifier) {
        model.PESetCurIdex(point, false);
        UpdateOverlays();
        return;
    }
    MoveByUser(focusChart_, point);
}

} // namespace wave
