// The three drawing operations of the region frames, on QPainter. Each
// leaves the painter as it found it.

#include "overlay/OverlayDrawing.h"
#include "overlay/RegionFrame.h"
#include "overlay/SquareFrame.h"

#include <QPainter>

namespace {

QPen FramePen(int penStyle, win::COLORREF colour)
{
    QPen pen(QColorOf(colour), 1, static_cast<Qt::PenStyle>(penStyle), Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

void SquareFrame::DrawOutline(QPainter& painter, const win::RECT& r, int penStyle, win::COLORREF colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(FramePen(penStyle, colour));
    painter.setBrush(Qt::NoBrush);
    // A dotted line leaves its gaps transparent.
    painter.setBackgroundMode(Qt::TransparentMode);
    const QPoint corners[5] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    painter.drawPolyline(corners, 5);
    painter.restore();
}

void ShapeCtrl::DrawHandles(QPainter& painter, std::vector<win::POINT> points, int penStyle, win::COLORREF fill,
                            win::COLORREF pen) const
{
    for (const win::POINT& p : points)
        DrawHandle(painter, p, penStyle, fill, pen, dragSize);
}

void ShapeCtrl::DrawHandle(QPainter& painter, const win::POINT& p, int penStyle, win::COLORREF fill,
                           win::COLORREF pen, int halfSize)
{
    if (IsUnsetPoint(p))
        return;
    const int s = halfSize;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(p.x - s, p.y - s, 2 * s + 1, 2 * s + 1), QColorOf(fill));
    // The shaded right and bottom edge; a line leaves out its end point.
    painter.setPen(FramePen(penStyle, pen));
    painter.drawLine(QPoint(p.x + s, p.y - s), QPoint(p.x + s, p.y + s - 1));
    painter.drawLine(QPoint(p.x + s, p.y + s), QPoint(p.x - s, p.y + s));
    painter.restore();
}
