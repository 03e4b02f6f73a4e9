#include "filedocs/LayoutMagnifier.h"

#include <QImage>

#include <algorithm>

std::optional<MagnifierPlacement> PlaceMagnifier(win::POINT imagePoint, int32_t imageWidth, int32_t imageHeight,
                                                 win::POINT cellPoint, int32_t cellWidth, int32_t cellHeight)
{
    if (imagePoint.x < 0 || imagePoint.y < 0 || imagePoint.x >= imageWidth || imagePoint.y >= imageHeight)
        return std::nullopt;
    MagnifierPlacement at;
    const int32_t half = kMagnifierSource / 2;
    at.source = {imagePoint.x - half, imagePoint.y - half, imagePoint.x - half + kMagnifierSource,
                 imagePoint.y - half + kMagnifierSource};
    int32_t left = cellPoint.x, top = cellPoint.y;
    if (top + kMagnifierBox >= cellHeight)
        top -= kMagnifierShift;
    if (left + kMagnifierBox >= cellWidth)
        left -= kMagnifierShift;
    at.box = {left, top, left + kMagnifierBox, top + kMagnifierBox};
    return at;
}

void DrawMagnifier(QPainter& painter, const Bitmap& image, const MagnifierPlacement& at)
{
    if (image.isNull() || (image.bitCount() != 24 && image.bitCount() != 8))
        return;
    QImage square(kMagnifierSource, kMagnifierSource, QImage::Format_RGB32);
    square.fill(Qt::black);
    for (int32_t y = std::max(0, at.source.top); y < std::min(image.height(), at.source.bottom); ++y) {
        const uint8_t* row = image.row(y);
        for (int32_t x = std::max(0, at.source.left); x < std::min(image.width(), at.source.right); ++x) {
            QRgb c = 0;
            if (image.bitCount() == 24) {
                c = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            } else if (row[x] < image.palette().size()) {
                const uint32_t p = image.palette()[row[x]];
                c = qRgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
            square.setPixel(x - at.source.left, y - at.source.top, c);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setOpacity(1.0);
    painter.drawImage(QRect(at.box.left, at.box.top, kMagnifierBox, kMagnifierBox), square);
    painter.restore();
}
