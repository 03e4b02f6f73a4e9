#pragma once

// Paints the visible part of a bitmap where the display control places it,
// one image pixel to a block of screen pixels (no smoothing). Header-only,
// so the paint benchmark measures the code the view runs.

#include "docview/BmpDspControl.h"

#include <QImage>
#include <QPainter>
#include <QRect>

inline QRect QRectOf(const win::RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// image wraps the view's bitmap (no copy); nothing is drawn when the
// visible part is empty.
inline void PaintDisplayedImage(QPainter& painter, const BmpDspControl& control, const QImage& image)
{
    win::RECT source;
    win::RECT target;
    control.GetDisplayRects(source, target);
    if (image.isNull() || source.right <= source.left || source.bottom <= source.top || target.right <= target.left ||
        target.bottom <= target.top)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectOf(target), image, QRectOf(source));
}
