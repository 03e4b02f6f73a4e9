#pragma once

// The zoom and scroll maths of a view, as its kind works them out. The view
// base keeps none of its own: it tells the geometry the frame's and the
// viewport's sizes and the scroll bars' moves, and paints and scrolls by
// what the geometry answers. Header-only apart from widgets, so code that
// measures painting runs exactly what the view runs.

#include "platform/ui/PageSafeDraw.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace ui {

class ViewGeometry {
public:
    virtual ~ViewGeometry() = default;

    // The frame's size (empty: no frame); true when it changed.
    virtual bool SetImageSize(QSize size) = 0;
    // The room the picture has, without the scroll bars.
    virtual void SetViewportSize(QSize size) = 0;

    // The part of the frame in view (image pixels) and the viewport
    // rectangle it is stretched onto.
    virtual void DisplayRects(QRect& source, QRect& target) const = 0;

    // Scroll extent, position and line step in display pixels.
    virtual QSize ScrollSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    virtual QSize ScrollLineSize() const = 0;
    // A scroll bar moved to position; atEnd when its thumb reached the far end.
    virtual void ScrollBarTo(Qt::Orientation orientation, int position, bool atEnd) = 0;
};

// Draws the frame's visible part where the geometry places it, one image
// pixel to a block of screen pixels (no smoothing); nothing when no part is
// in view. The image wraps the frame's pixels: no copy is made.
inline void PaintViewFrame(QPainter& painter, const ViewGeometry& geometry, const QImage& image)
{
    QRect source;
    QRect target;
    geometry.DisplayRects(source, target);
    if (image.isNull() || source.isEmpty() || target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawImagePageSafe(painter, target, image, source);
}

} // namespace ui
