#pragma once

// A square tone-curve graph: a framed plot area with four tick-marked axes,
// the curve of a CustomLut drawn over it, and three square handles on the
// curve (start, middle, end) that can be hit-tested for dragging.

#include "platform/win/Types.h"

#include <vector>

class QPainter;

namespace tone {

class CustomLut;

// One value mark of an axis.
class TickVal {
public:
    virtual ~TickVal() = default;
    int32_t x = 0;
    int32_t y = 0;
    int32_t value = 0;
};

// One axis with its tick marks and value marks.
class AxisParam {
public:
    enum Orientation : int32_t { Horizontal = 0, Vertical = 1 };
    enum TickSide : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    virtual ~AxisParam() = default;
    int32_t orientation = Horizontal;
    win::POINT start;
    win::POINT end;
    int32_t tickSide = Left;
    std::vector<win::POINT> ticks;
    std::vector<TickVal> marks;
};

class GammaGraph {
public:
    enum Handle : int { None = 0, Start = 1, End = 3, Middle = 4 };

    virtual ~GammaGraph() = default;

    // Lays the graph out over a rectangle (right and bottom exclusive, as a
    // client area) for input values min..max.
    void Layout(const win::RECT& rect, const win::RECT& extra, int32_t min, int32_t max);

    // Draws axes, ticks, the curve and its handles, and remembers where the
    // handles are. Draws no curve or handles while the preview has no table.
    void Paint(QPainter& painter, const CustomLut& preview);

    // The handle under a point: with allHandles the start, middle and end
    // handles grown by 20 pixels on every side, tested in that order;
    // otherwise only the middle handle's own square.
    int HitTest(win::POINT point, bool allHandles) const;

    const win::RECT& Outer() const { return outer_; }
    const win::RECT& Inner() const { return inner_; }
    const std::vector<AxisParam>& Axes() const { return axes_; }
    const win::RECT& HandleRect(Handle which) const;
    win::POINT HandleCentre(Handle which) const;
    int32_t RangeMin() const { return min_; }
    int32_t RangeMax() const { return max_; }

    win::COLORREF curveColour = 0x00FF0000;
    win::COLORREF handleColour = 0x000000FF;

private:
    win::RECT outer_;
    win::RECT inner_;
    std::vector<AxisParam> axes_;
    win::RECT extra_;
    win::POINT centres_[3];
    win::RECT squares_[3];
    int32_t min_ = 0;
    int32_t max_ = 0;
};

} // namespace tone
