#pragma once

// The arithmetic of the simple cut-out dialog: a cut-out of fixed size
// positioned over the whole frame shown at half size. Positions on the
// screen are preview pixels; the X and Y values are units, converted by a
// step pair per axis (units per step, preview pixels per step). The Y value
// counts upward from the image's bottom edge for a cut-out 480 units high.
// Divisions truncate toward zero.

#include "platform/win/Types.h"

#include <string>

namespace conversion {

struct CutOutAxis {
    int minimum = 0;
    int maximum = 0;
    int unitsPerStep = 1;
    int pixelsPerStep = 1;
};

class CutOutSimpleGeometry {
public:
    void SetPreviewSize(int width, int height);
    // x = left, y = top, width = right - left, height = bottom - top.
    void SetCutRect(const win::RECT& r);
    // A step of 0 counts as 1: the values divide by it.
    void SetSteps(int xUnits, int xPixels, int yUnits, int yPixels);
    void SetRanges(int xMin, int xMax, int yMin, int yMax);
    // The frame's size (the image shows at half of it) and the document's resize.
    void SetFrame(int width, int height, int resize);
    // Start: the drag start at the corner, the corner on whole steps.
    void Start();

    win::RECT ImageDisplayRect() const;
    win::RECT GetCutRect() const { return {x_, y_, x_ + width_, y_ + height_}; }
    // The part of the cut-out over the image, relative to the image's
    // top-left corner, and that part's offset inside the cut-out.
    void GetCutInImage(win::RECT& part, win::POINT& offset) const;

    // Toward a point: by its distance from the drag start, kept on or over
    // the image, then on whole steps; the drag start follows. True when no
    // limit applied.
    bool MoveCutX(int pointX);
    bool MoveCutY(int pointY);
    win::POINT DragStart() const { return dragStart_; }
    void SetDragStart(win::POINT p) { dragStart_ = p; }

    int XValue() const;
    // Units from the image's top edge to the cut-out's top edge.
    int YUnits() const;
    int YValue() const;
    // The point an X or Y value stands for.
    int TargetX(int xValue) const;
    int TargetY(int yValue) const;
    // Trailing blanks dropped, then an optional sign and digits, a whole
    // number of steps within the axis's range.
    bool ValidatePositionText(bool xAxis, const std::string& text, int& value) const;

    const CutOutAxis& XAxis() const { return xAxis_; }
    const CutOutAxis& YAxis() const { return yAxis_; }

private:
    bool MoveAxis(int& pos, int size, int imageLo, int imageHi, int imageSize, int step, int delta);
    int ResizedHeight() const;

    int previewWidth_ = 0;
    int previewHeight_ = 0;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int resize_ = 100;
    CutOutAxis xAxis_;
    CutOutAxis yAxis_;
    win::POINT dragStart_;
};

} // namespace conversion
