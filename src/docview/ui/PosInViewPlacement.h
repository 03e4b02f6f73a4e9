#pragma once

// The image view's zoom and scroll rules (PosInViewGeometry) as the view
// base's geometry: the base paints and scrolls by them and keeps no maths of
// its own. Header-only, so the paint benchmark measures what the view runs.

#include "docview/PosInViewGeometry.h"
#include "platform/ui/ViewGeometry.h"

inline QRect QRectOf(const win::RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

class PosInViewPlacement : public ui::ViewGeometry {
public:
    explicit PosInViewPlacement(PosInViewGeometry& geometry) : geometry_(geometry) {}

    bool SetImageSize(QSize size) override { return geometry_.SetImageSize({size.width(), size.height()}); }

    // A smaller room keeps the scroll origin inside the image.
    void SetViewportSize(QSize size) override
    {
        geometry_.SetClientSize({size.width(), size.height()});
        geometry_.UpdateScrollOrigin(geometry_.Control().imageOrigin);
    }

    void DisplayRects(QRect& source, QRect& target) const override
    {
        win::RECT from;
        win::RECT to;
        geometry_.Control().GetDisplayRects(from, to);
        source = QRectOf(from);
        target = QRectOf(to);
    }

    QSize ScrollSize() const override
    {
        const win::SIZE s = geometry_.ScrollSize();
        return {s.cx, s.cy};
    }
    QPoint ScrollPosition() const override
    {
        const win::POINT p = geometry_.ScrollPosition();
        return {p.x, p.y};
    }
    QSize ScrollLineSize() const override
    {
        const win::SIZE s = geometry_.ScrollLineSize();
        return {s.cx, s.cy};
    }
    void ScrollBarTo(Qt::Orientation orientation, int position, bool atEnd) override
    {
        geometry_.ScrollBarTo(orientation == Qt::Horizontal ? PosInViewGeometry::Axis::Horizontal
                                                            : PosInViewGeometry::Axis::Vertical,
                              position, atEnd);
    }

private:
    PosInViewGeometry& geometry_;
};
