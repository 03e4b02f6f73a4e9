#include "wave/WaveChartDrawer.h"

#include "platform/win/Format.h"

#include <QFont>
#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace wave {

namespace {

QRect ToQRect(const ChartRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// About `count` round steps over [lo, hi].
double TickStep(double lo, double hi, int count)
{
    const double raw = (hi - lo) / std::max(count, 1);
    if (!(raw > 0) || !std::isfinite(raw))
        return 0;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / p;
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * p;
}

std::string TickText(double v, double step)
{
    if (std::fabs(v) < step * 1e-6)
        v = 0;
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, 9);
    return win::FormatString("%.*f", decimals, v);
}

struct Mapper {
    ChartRect plot;
    double x0, x1, y0, y1;
    double X(double x) const { return plot.left + (x - x0) * (plot.Width() - 1) / (x1 - x0); }
    double Y(double y) const { return plot.bottom - (y - y0) * (plot.Height() - 1) / (y1 - y0); }
};

void DrawSeries(QPainter& p, const ChartData& d, const ChartSeries& s, int subset, const Mapper& m)
{
    p.setPen(QPen(ColorRefToQColor(s.colour), 1));
    const int32_t points = d.GetPointCount();
    if (points == 0)
        return;
    if (!d.plainX) {
        QPolygonF line;
        for (int32_t i = 0; i < points; ++i) {
            if (!std::isfinite(s.y[i]) || !std::isfinite(d.X(subset, i))) {
                p.drawPolyline(line);
                line.clear();
                continue;
            }
            line << QPointF(m.X(d.X(subset, i)), m.Y(s.y[i]));
        }
        p.drawPolyline(line);
        return;
    }
    // The visible points, one beyond each edge so the line reaches it.
    const int64_t p0 = std::clamp<int64_t>(d.FirstPointAtOrAfter(m.x0) - 2, 0, points - 1);
    const int64_t p1 = std::clamp<int64_t>(d.FirstPointAtOrAfter(m.x1) + 1, 0, points - 1);
    const int32_t columns = m.plot.Width();
    if (p1 - p0 + 1 <= 2 * static_cast<int64_t>(columns)) {
        QPolygonF line;
        for (int64_t i = p0; i <= p1; ++i) {
            if (!std::isfinite(s.y[i])) {
                p.drawPolyline(line);
                line.clear();
                continue;
            }
            line << QPointF(m.X(d.PlainX(static_cast<int32_t>(i))), m.Y(s.y[i]));
        }
        p.drawPolyline(line);
        return;
    }
    // Many points per pixel column: one vertical stroke per column from the
    // column's min to its max, joined to the column before.
    std::vector<QLineF> strokes;
    strokes.reserve(columns);
    bool havePrevious = false;
    float prevLo = 0, prevHi = 0;
    for (int32_t c = 0; c < columns; ++c) {
        const double xa = m.x0 + c * (m.x1 - m.x0) / columns, xb = m.x0 + (c + 1) * (m.x1 - m.x0) / columns;
        const int64_t a = std::clamp<int64_t>(d.FirstPointAtOrAfter(xa), p0, p1 + 1);
        const int64_t b = std::clamp<int64_t>(d.FirstPointAtOrAfter(xb), p0, p1 + 1);
        float lo, hi;
        if (a >= b || !s.lod.Range(s.y.data(), static_cast<size_t>(a), static_cast<size_t>(b), lo, hi)) {
            havePrevious = false;
            continue;
        }
        float top = hi, bottom = lo;
        if (havePrevious) {
            bottom = std::min(lo, prevHi);
            top = std::max(hi, prevLo);
        }
        const double x = m.plot.left + c + 0.5;
        strokes.emplace_back(x, m.Y(bottom), x, m.Y(top));
        prevLo = lo;
        prevHi = hi;
        havePrevious = true;
    }
    p.drawLines(strokes.data(), static_cast<int>(strokes.size()));
}

// The chart's text: the painter's family at 10 pixels.
QFont ChartFont(QFont font)
{
    font.setPixelSize(10);
    return font;
}

// Where the cursor goes: one or two lines, or a square on the line.
struct CursorPlace {
    bool shown = false;
    QLineF across;               // the vertical line through every plot
    std::optional<QLineF> along; // the cross's horizontal line
    std::optional<QRectF> square;
};

CursorPlace PlaceCursor(const ChartSnapshot& snap, const ChartGeometry& g)
{
    CursorPlace place;
    const ChartData& d = *snap.data;
    const ChartView& v = snap.view;
    if (!v.cursorShown || d.IsEmpty() || g.plots.empty())
        return place;
    const int subset = std::clamp(v.cursorSubset, 0, static_cast<int>(d.series.size()) - 1);
    const int32_t point = std::clamp(v.cursorPoint, 0, d.GetPointCount() - 1);
    const int group = d.series[subset].group;
    const ChartRect& plot = g.plots[group];
    const Mapper m{plot, v.x0, v.x1, v.yRanges[group].first, v.yRanges[group].second};
    const double x = m.X(d.X(subset, point));
    if (x < plot.left || x > plot.right)
        return place;
    const float yValue = d.series[subset].y[point];
    if (v.cursorStyle == 1 || v.cursorStyle == 2) {
        place.shown = true;
        place.across = QLineF(x, g.plots.front().top, x, g.plots.back().bottom);
        if (v.cursorStyle == 2 && std::isfinite(yValue))
            place.along = QLineF(plot.left, m.Y(yValue), plot.right, m.Y(yValue));
    } else if (std::isfinite(yValue)) {
        place.shown = true;
        place.square = QRectF(x - 4, m.Y(yValue) - 4, 8, 8);
    }
    return place;
}

void DrawCursor(QPainter& p, const CursorPlace& place, uint32_t colour)
{
    if (!place.shown)
        return;
    p.setPen(QPen(ColorRefToQColor(colour), 1));
    if (place.square) {
        p.drawRect(*place.square);
        return;
    }
    p.drawLine(place.across);
    if (place.along)
        p.drawLine(*place.along);
}

// The legend table at the bottom right of the plots (top right when asked)
// and the cursor's position apart at the top left.
struct LegendPlace {
    bool shown = false;
    ChartLegend legend;
    int lineH = 0, valueW = 0, strokeW = 0, labelW = 0;
    QRect table;
    QRect position; // empty without a position text
};
constexpr int kLegendSymbolW = 18, kLegendPad = 4;

LegendPlace PlaceLegend(const ChartSnapshot& snap, const ChartGeometry& g, const QFontMetrics& fm)
{
    LegendPlace place;
    if (!snap.view.legendOn || g.plots.empty())
        return place;
    place.shown = true;
    place.legend = BuildLegend(snap);
    place.lineH = fm.height();
    place.valueW = fm.horizontalAdvance(QStringLiteral("+0000.000"));
    for (const LegendRow& r : place.legend.rows) {
        place.valueW = std::max(place.valueW, fm.horizontalAdvance(QString::fromStdString(r.value)));
        if (!r.stroke.empty())
            place.strokeW = std::max(place.strokeW, fm.horizontalAdvance(QString::fromStdString(r.stroke)) + 4);
        place.labelW = std::max(place.labelW, fm.horizontalAdvance(QString::fromStdString(r.label)));
    }
    place.valueW += place.strokeW;
    const int width = place.valueW + kLegendSymbolW + place.labelW + 4 * kLegendPad;
    const int height = static_cast<int>(place.legend.rows.size()) * place.lineH + 2 * kLegendPad;
    const ChartRect& first = g.plots.front();
    const ChartRect& last = g.plots.back();
    const int x = std::max(first.left + 2, first.right - width - 2);
    const int y = snap.view.legendTopRight ? first.top + 2 : std::max(first.top + 2, last.bottom - height - 2);
    place.table = QRect(x, y, width, height);
    if (!place.legend.position.empty()) {
        const QString pos = QString::fromStdString(place.legend.position);
        place.position = QRect(first.left + 2, first.top + 2, fm.horizontalAdvance(pos) + 2 * kLegendPad, place.lineH + 2);
    }
    return place;
}

void DrawLegend(QPainter& p, const LegendPlace& place, uint32_t textColour, uint32_t background)
{
    if (!place.shown)
        return;
    const QColor text = ColorRefToQColor(textColour);
    const int x = place.table.x(), y = place.table.y();
    const int lineH = place.lineH, valueW = place.valueW, strokeW = place.strokeW;
    p.fillRect(place.table, ColorRefToQColor(background));
    p.setPen(text);
    p.drawRect(place.table);
    int row = 0;
    for (const LegendRow& r : place.legend.rows) {
        const int top = y + kLegendPad + row++ * lineH;
        if (r.blank)
            continue;
        p.setPen(text);
        p.drawText(QRect(x + kLegendPad, top, valueW - strokeW, lineH), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(r.value));
        if (!r.stroke.empty())
            p.drawText(QRect(x + kLegendPad + valueW - strokeW, top, strokeW, lineH), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(r.stroke));
        p.setPen(QPen(ColorRefToQColor(r.colour), 2));
        const int sx = x + 2 * kLegendPad + valueW;
        p.drawLine(sx, top + lineH / 2, sx + kLegendSymbolW - 4, top + lineH / 2);
        p.setPen(text);
        p.drawText(QRect(sx + kLegendSymbolW, top, place.labelW + kLegendPad, lineH), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(r.label));
    }
    if (!place.position.isEmpty()) {
        p.fillRect(place.position, ColorRefToQColor(background));
        p.setPen(text);
        p.drawRect(place.position);
        p.drawText(place.position, Qt::AlignCenter, QString::fromStdString(place.legend.position));
    }
}

// Every pixel a placed cursor and legend may touch, with room for the pen's
// rounding and for glyphs reaching past their advance.
QRegion AreaOf(const CursorPlace& cursor, const LegendPlace& legend, const ChartRect& cell)
{
    constexpr int kRoom = 2;
    const auto around = [](const QRectF& r) { return r.adjusted(-kRoom, -kRoom, kRoom, kRoom).toAlignedRect(); };
    QRegion area;
    if (cursor.shown) {
        if (cursor.square) {
            area += around(*cursor.square);
        } else {
            area += around(QRectF(cursor.across.p1(), cursor.across.p2()).normalized());
            if (cursor.along)
                area += around(QRectF(cursor.along->p1(), cursor.along->p2()).normalized());
        }
    }
    if (legend.shown) {
        area += around(legend.table);
        if (!legend.position.isEmpty())
            area += around(legend.position);
    }
    return area & ToQRect(cell);
}

} // namespace

QColor ColorRefToQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void DrawChartFrame(QPainter& painter, const ChartRect& rect, uint32_t colour)
{
    painter.save();
    painter.setPen(QPen(ColorRefToQColor(colour), 4));
    painter.setBrush(Qt::NoBrush);
    const QPoint pts[5] = {{rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom},
                           {rect.right, rect.top}, {rect.left, rect.top}};
    painter.drawPolyline(pts, 5);
    painter.restore();
}

void PaintChartBase(QPainter& p, const ChartSnapshot& snap, const ChartRect& cell)
{
    const ChartData& d = *snap.data;
    const ChartView& v = snap.view;
    const GraphFrameSettings& f = d.frame;
    p.save();
    p.setClipRect(ToQRect(cell));
    // The first background is the one inside the plots, the second the one
    // around them, on which the titles and tick texts stand.
    p.fillRect(ToQRect(cell), ColorRefToQColor(f.colBk2));
    p.setFont(ChartFont(p.font()));
    const ChartGeometry g = ComputeGeometry(snap, cell);
    const QColor text = ColorRefToQColor(f.colBk2 ^ 0xFFFFFF);
    p.setPen(text);
    if (f.title[0])
        p.drawText(ToQRect(g.title), Qt::AlignCenter,
                   QString::fromLocal8Bit(f.title, static_cast<int>(strnlen(f.title, sizeof f.title))));
    if (f.subtitle[0])
        p.drawText(ToQRect(g.subtitle), Qt::AlignCenter,
                   QString::fromLocal8Bit(f.subtitle, static_cast<int>(strnlen(f.subtitle, sizeof f.subtitle))));
    const double xStep = TickStep(v.x0, v.x1, std::max(2, cell.Width() / 90));
    for (size_t gi = 0; gi < g.plots.size(); ++gi) {
        const ChartRect& plot = g.plots[gi];
        if (plot.Height() < 4 || plot.Width() < 4)
            continue;
        const auto [y0, y1] = v.yRanges[gi];
        const Mapper m{plot, v.x0, v.x1, y0, y1};
        p.fillRect(ToQRect(plot), ColorRefToQColor(f.colBk1));
        const GroupGrid grid = gi < v.grid.size() ? v.grid[gi] : GroupGrid();
        p.setPen(QPen(ColorRefToQColor(f.colGrid ? f.colGrid : 0xC0C0C0), 1, Qt::DotLine));
        if ((grid.mode == 0 || grid.mode == 1) && grid.yInterval > 0)
            for (double y = std::ceil(y0 / grid.yInterval) * grid.yInterval; y <= y1; y += grid.yInterval)
                p.drawLine(QPointF(plot.left, m.Y(y)), QPointF(plot.right, m.Y(y)));
        if ((grid.mode == 0 || grid.mode == 2) && grid.xInterval > 0)
            for (double x = std::ceil(v.x0 / grid.xInterval) * grid.xInterval; x <= v.x1; x += grid.xInterval)
                p.drawLine(QPointF(m.X(x), plot.top), QPointF(m.X(x), plot.bottom));
        // Y ticks and labels.
        p.setPen(text);
        const double yStep = TickStep(y0, y1, std::max(2, plot.Height() / 30));
        if (yStep > 0) {
            for (double y = std::ceil(y0 / yStep) * yStep; y <= y1 + yStep * 1e-9; y += yStep) {
                const double py = m.Y(y);
                p.drawLine(QPointF(plot.left - 4, py), QPointF(plot.left, py));
                p.drawText(QRectF(cell.left, py - 6, plot.left - cell.left - 6, 12), Qt::AlignRight | Qt::AlignVCenter,
                           QString::fromStdString(TickText(y, yStep)));
            }
        }
        const std::string& name = d.AxisTitle(gi);
        p.save();
        p.translate(cell.left + 8, (plot.top + plot.bottom) / 2.0);
        p.rotate(-90);
        p.drawText(QRectF(-plot.Height() / 2.0, -6, plot.Height(), 12), Qt::AlignCenter, QString::fromStdString(name));
        p.restore();
        // X ticks on every plot, labels under the last.
        if (xStep > 0) {
            for (double x = std::ceil(v.x0 / xStep) * xStep; x <= v.x1 + xStep * 1e-9; x += xStep) {
                const double px = m.X(x);
                p.drawLine(QPointF(px, plot.bottom), QPointF(px, plot.bottom + 3));
                if (gi + 1 == g.plots.size())
                    p.drawText(QRectF(px - 40, plot.bottom + 4, 80, 12), Qt::AlignCenter,
                               QString::fromStdString(TickText(x, xStep)));
            }
        }
        p.setPen(text);
        p.drawRect(ToQRect(plot));
        p.save();
        p.setClipRect(ToQRect(plot));
        const ChartGroup& group = d.groups[gi];
        for (int n = group.firstSubset; n < group.firstSubset + group.lineCount; ++n)
            DrawSeries(p, d, d.series[n], n, m);
        p.restore();
    }
    p.restore();
}

struct ChartOverlay::Place {
    ChartSnapshot snapshot;
    ChartRect cell;
    QFont font; // the chart's
    CursorPlace cursor;
    LegendPlace legend;
    QRegion area;
};

ChartOverlay::ChartOverlay(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font)
    : place_(std::make_unique<Place>())
{
    Place& p = *place_;
    p.snapshot = snapshot;
    p.cell = cell;
    p.font = ChartFont(font);
    const ChartGeometry g = ComputeGeometry(snapshot, cell);
    p.cursor = PlaceCursor(snapshot, g);
    p.legend = PlaceLegend(snapshot, g, QFontMetrics(p.font));
    p.area = AreaOf(p.cursor, p.legend, cell);
}

ChartOverlay::ChartOverlay(ChartOverlay&&) noexcept = default;
ChartOverlay& ChartOverlay::operator=(ChartOverlay&&) noexcept = default;
ChartOverlay::~ChartOverlay() = default;

bool ChartOverlay::PlacedFor(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font) const
{
    const Place& p = *place_;
    return snapshot.data == p.snapshot.data && snapshot.view == p.snapshot.view && cell == p.cell &&
           ChartFont(font) == p.font;
}

const QRegion& ChartOverlay::Area() const { return place_->area; }

void ChartOverlay::Paint(QPainter& painter) const
{
    const Place& p = *place_;
    const GraphFrameSettings& f = p.snapshot.data->frame;
    painter.save();
    // Intersected, so that a caller's clip to the changed area holds.
    painter.setClipRect(ToQRect(p.cell), Qt::IntersectClip);
    painter.setFont(p.font);
    DrawCursor(painter, p.cursor, ~f.colBk1 & 0xFFFFFF);
    DrawLegend(painter, p.legend, f.colBk2 ^ 0xFFFFFF, f.colBk2);
    painter.restore();
}

void PaintChartOverlay(QPainter& p, const ChartSnapshot& snap, const ChartRect& cell)
{
    ChartOverlay(snap, cell, p.font()).Paint(p);
}

void PaintChart(QPainter& p, const ChartSnapshot& snap, const ChartRect& cell)
{
    PaintChartBase(p, snap, cell);
    PaintChartOverlay(p, snap, cell);
}

QImage RenderChart(const ChartSnapshot& snapshot, int32_t width, int32_t height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, snapshot, {0, 0, width - 1, height - 1});
    return image;
}

} // namespace wave
