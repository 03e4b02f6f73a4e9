#include "docview/ui/Drawing.h"

#include "overlay/ColorRef.h"

#include <QFontMetrics>
#include <QPolygon>

void CDrawing::DrawFrameRect(QPainter& p, const win::RECT& rect, int penWidth, win::COLORREF color)
{
    p.save();
    p.setPen(QPen(QColorOf(color), penWidth));
    p.setBrush(Qt::NoBrush);
    const QPoint tl(rect.left, rect.top);
    const QPoint tr(rect.right - 1, rect.top);
    const QPoint br(rect.right - 1, rect.bottom - 1);
    const QPoint bl(rect.left, rect.bottom - 1);
    p.drawLine(tl, tr);
    p.drawLine(tr, br);
    p.drawLine(br, bl);
    p.drawLine(bl, tl);
    p.restore();
}

void CDrawing::DrawThickLine(QPainter& p, win::POINT from, win::POINT to, Qt::PenStyle style, int width,
                             win::COLORREF color)
{
    p.save();
    p.setPen(QPen(QColorOf(color), 1, style));
    for (int d = -width / 2; d <= width / 2; ++d)
        p.drawLine(from.x + d, from.y + d, to.x + d, to.y + d);
    p.restore();
}

void CDrawing::DrawMarker(QPainter& p, win::POINT c, int kind, int size, win::COLORREF color)
{
    p.save();
    p.setPen(QPen(QColorOf(color), 1));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Circle: p.drawEllipse(QPoint(c.x, c.y), size, size); break;
    case TriangleUp:
        p.drawPolygon(QPolygon({QPoint(c.x, c.y - size), QPoint(c.x + size, c.y + size), QPoint(c.x - size, c.y + size)}));
        break;
    case TriangleDown:
        p.drawPolygon(QPolygon({QPoint(c.x, c.y + size), QPoint(c.x + size, c.y - size), QPoint(c.x - size, c.y - size)}));
        break;
    case Square: p.drawRect(QRect(QPoint(c.x - size, c.y - size), QPoint(c.x + size, c.y + size))); break;
    case Diamond:
        p.drawPolygon(QPolygon({QPoint(c.x, c.y - size), QPoint(c.x + size, c.y), QPoint(c.x, c.y + size), QPoint(c.x - size, c.y)}));
        break;
    default: break;
    }
    p.restore();
}

void CDrawing::DrawLabel(QPainter& p, win::POINT point, const std::string& text, int placement, win::COLORREF color,
                         const QFont* font)
{
    p.save();
    if (font)
        p.setFont(*font);
    p.setPen(QColorOf(color));
    p.setBackgroundMode(Qt::TransparentMode);
    const QString label = QString::fromStdString(text);
    const QFontMetrics metrics(p.font());
    const int w = metrics.horizontalAdvance(label);
    const int h = metrics.height();
    QRect box;
    switch (placement) {
    case LeftOf: box = QRect(point.x - w, point.y - h / 2, w, h); break;
    case Below: box = QRect(point.x - w / 2, point.y, w, h); break;
    case Above: box = QRect(point.x - w / 2, point.y - h, w, h); break;
    default: box = QRect(point.x, point.y - h / 2, w, h); break;
    }
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);
    p.restore();
}
