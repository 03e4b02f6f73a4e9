#pragma once

// How one pane of a multi-image layout places its image in its cell: fitted,
// at actual size or zoomed through its zoom steps; which part of the image is
// visible (srcRect, image pixels) and where it is drawn (destRect, relative
// to the cell), and how far the pane may scroll.

#include "docview/Zoom.h"
#include "platform/win/Types.h"

#include <cstdint>

// Both edges belong to the rectangle: a one-pixel rectangle has left == right.
struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left + 1; }
    int32_t Height() const { return bottom - top + 1; }
    bool Contains(win::POINT p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class LiveDrawCamParam {
public:
    enum Mode { Fit = 0, Actual = 1, Zoomed = 2 };

    explicit LiveDrawCamParam(int32_t index = 0) : index(index) {}
    virtual ~LiveDrawCamParam() = default;
    // A copy keeps the placement for drawing but starts with fresh zoom steps,
    // no anchors and no close-to-centre flag.
    LiveDrawCamParam(const LiveDrawCamParam& other);
    LiveDrawCamParam& operator=(const LiveDrawCamParam& other);

    // layoutPanes is the number of panes of the layout (for the move of the
    // images toward its centre). Nothing happens while the pane is not dirty
    // and neither size changed.
    void Layout(win::SIZE image, win::SIZE cell, int32_t layoutPanes);
    double GetDisplayRatio() const;
    double ZoomIn(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint);
    double ZoomOut(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint);
    // Scrolls the visible part against the delta (display pixels); answers
    // the move in image pixels.
    win::POINT Scroll(int32_t dx, int32_t dy);

    bool valid = false;
    int32_t index = 0;
    int32_t mode = Fit;
    int32_t closeToCentre = 0;
    Zoom zoom;
    win::POINT cellAnchor;
    win::POINT imageAnchor;
    win::SIZE imageSize;
    win::POINT scroll;
    int32_t scrollMinX = 0;
    int32_t scrollMaxX = 0;
    int32_t scrollMinY = 0;
    int32_t scrollMaxY = 0;
    PixelRect destRect;
    PixelRect srcRect;
    bool dirty = true;

private:
    void LayoutFit(win::SIZE image, win::SIZE cell);
    void LayoutActual(win::SIZE image, win::SIZE cell);
    bool LayoutZoomed(win::SIZE image, win::SIZE cell);
    void MoveCloseToCentre(int32_t layoutPanes);
    double ZoomStep(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint, bool in);

    win::SIZE lastCell_;
};
