#include "docview/ui/FrameMarkPainter.h"

#include "docview/BNLightDoc.h"
#include "docview/FrameMarkSign.h"

#include <QImage>
#include <QPainter>

namespace {

QColor ColourOf(win::COLORREF c) { return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)); }

} // namespace

void DrawMarkCircle(QPainter& painter, const QPoint& topRight, int32_t size)
{
    const win::RECT r = MarkCircleBounds(win::POINT{topRight.x(), topRight.y()}, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ColourOf(kMarkSignOutline), kMarkSignPenWidth));
    painter.setBrush(ColourOf(kMarkSignFill));
    // An outlined QRect ellipse covers width + 1 pixels: this spans left to
    // right - 1, as the system's ellipse with an exclusive right edge does.
    painter.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    painter.restore();
}

void DrawMarkSign(QPainter& painter, int32_t imageWidth)
{
    const win::RECT r = MarkSignBounds(imageWidth);
    DrawMarkCircle(painter, QPoint(r.right, r.top), kMarkSignSize);
}

bool DrawMarkOnBitmap(Bitmap& bitmap)
{
    if (bitmap.isNull() || (bitmap.bitCount() != 24 && bitmap.bitCount() != 32))
        return false;
    QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(),
                 bitmap.bitCount() == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    QPainter painter(&image);
    DrawMarkSign(painter, bitmap.width());
    return true;
}

void MarkFrameImage(const CBNLightDoc& doc, Bitmap& bitmap, const BlockFrame& position)
{
    if (doc.IsImageMarked(position))
        DrawMarkOnBitmap(bitmap);
}
