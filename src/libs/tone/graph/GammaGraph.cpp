#include "libs/tone/graph/GammaGraph.h"

#include "libs/tone/graph/CustomLut.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tone {

namespace {

QColor FromColorRef(win::COLORREF c)
{
    return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

bool Holds(const win::RECT& r, win::POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

win::RECT Grown(const win::RECT& r, int32_t by)
{
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// A horizontal or vertical line that stops one pixel short of `to`, as the
// axes and ticks are measured: QPainter's drawLine would draw `to` as well.
void DrawUpToEnd(QPainter& painter, QPoint from, QPoint to)
{
    if (from == to)
        return;
    const QPoint back((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    painter.drawLine(from, to - back);
}

int SlotOf(GammaGraph::Handle which)
{
    switch (which) {
    case GammaGraph::Start: return 0;
    case GammaGraph::Middle: return 1;
    default: return 2;
    }
}

} // namespace

void GammaGraph::Layout(const win::RECT& rect, const win::RECT& extra, int32_t min, int32_t max)
{
    outer_ = rect;
    extra_ = extra;
    min_ = min;
    max_ = max;
    const int32_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    inner_ = {L + 2, T + 2, R - 2, B - 2};
    const int32_t l = inner_.left, t = inner_.top, r = inner_.right, b = inner_.bottom;

    axes_.assign(4, AxisParam{});
    AxisParam& bottom = axes_[0];
    AxisParam& left = axes_[1];
    AxisParam& top = axes_[2];
    AxisParam& right = axes_[3];
    bottom.orientation = AxisParam::Horizontal;
    bottom.start = {L, B};
    bottom.end = {R + 1, B};
    bottom.tickSide = AxisParam::Down;
    left.orientation = AxisParam::Vertical;
    left.start = {L, B};
    left.end = {L, T - 1};
    left.tickSide = AxisParam::Left;
    top.orientation = AxisParam::Horizontal;
    top.start = {L, T};
    top.end = {R + 1, T};
    top.tickSide = AxisParam::Up;
    right.orientation = AxisParam::Vertical;
    right.start = {R, B};
    right.end = {R, T - 1};
    right.tickSide = AxisParam::Right;
    for (int32_t k = 0; k <= 4; ++k) {
        const int32_t x = l + (r - l) * k / 4;
        const int32_t y = t + (b - t) * k / 4;
        bottom.ticks.push_back({x, B});
        left.ticks.push_back({L, y});
        top.ticks.push_back({x, T});
        right.ticks.push_back({R, y});
    }
    for (int32_t j = 0; j <= 2; ++j) {
        TickVal across;
        across.x = l + (r - l) * j / 2;
        across.y = B;
        across.value = static_cast<int32_t>(j * (max - min + 0.1) * 0.5 + min + 0.5);
        bottom.marks.push_back(across);
        TickVal up;
        up.x = L;
        up.y = t + (b - t) * (2 - j) / 2;
        up.value = static_cast<int32_t>(j * 255.1 * 0.5 + 0.5);
        left.marks.push_back(up);
    }
}

void GammaGraph::Paint(QPainter& painter, const CustomLut& preview)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    for (const AxisParam& axis : axes_) {
        DrawUpToEnd(painter, QPoint(axis.start.x, axis.start.y), QPoint(axis.end.x, axis.end.y));
        for (const win::POINT& p : axis.ticks) {
            const int dx = axis.tickSide == AxisParam::Left ? -4 : axis.tickSide == AxisParam::Right ? 4 : 0;
            const int dy = axis.tickSide == AxisParam::Up ? -4 : axis.tickSide == AxisParam::Down ? 4 : 0;
            DrawUpToEnd(painter, QPoint(p.x, p.y), QPoint(p.x + dx, p.y + dy));
        }
    }

    const std::vector<int16_t>* table = preview.Table();
    if (table != nullptr && !table->empty()) {
        const std::vector<int16_t>& T = *table;
        const int n = static_cast<int>(T.size());
        const int c = inner_.left;
        const int a = inner_.bottom;
        const int d = inner_.right - inner_.left + 1;
        const int e = inner_.bottom - inner_.top + 1;
        auto yOf = [&](int v) { return a - v * e / 256; };
        auto xOf = [&](double f) { return c + static_cast<int>(f * d / n); };

        painter.setPen(QPen(FromColorRef(curveColour), 1));
        QPoint last(c, yOf(T[0]));
        const int step = std::max(n / std::max(d, 1), 1);
        for (int f = step; f < n; f += step) {
            const QPoint next(xOf(f), yOf(T[f]));
            painter.drawLine(last, next);
            last = next;
        }
        painter.drawLine(last, QPoint(xOf(n - 1), yOf(T[n - 1])));

        const int s = std::clamp(preview.Low(), 0, n - 1);
        const int t = std::clamp(preview.High(), 0, n - 1);
        const int m = preview.Crossing();
        centres_[0] = {xOf(s), yOf(T[s])};
        centres_[2] = {xOf(t), yOf(T[t])};
        centres_[1] = {s <= m && m <= t ? xOf(m) : (centres_[0].x + centres_[2].x) / 2, a - e / 2};
        const QColor handle = FromColorRef(handleColour);
        painter.setPen(QPen(handle, 1));
        for (int i = 0; i < 3; ++i) {
            const win::POINT p = centres_[i];
            squares_[i] = {p.x - 3, p.y - 3, p.x + 4, p.y + 4};
            painter.fillRect(p.x - 3, p.y - 3, 7, 7, handle);
        }
    }
    painter.restore();
}

int GammaGraph::HitTest(win::POINT point, bool allHandles) const
{
    if (!allHandles)
        return Holds(squares_[1], point) ? Middle : None;
    if (Holds(Grown(squares_[0], 20), point))
        return Start;
    if (Holds(Grown(squares_[1], 20), point))
        return Middle;
    if (Holds(Grown(squares_[2], 20), point))
        return End;
    return None;
}

const win::RECT& GammaGraph::HandleRect(Handle which) const
{
    return squares_[SlotOf(which)];
}

win::POINT GammaGraph::HandleCentre(Handle which) const
{
    return centres_[SlotOf(which)];
}

} // namespace tone
