#pragma once

// Where a layout pane sits in the layout's view and how its image maps into
// its cell: what the measurement marks need of the layout. The layout
// implements it over its own geometry.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

class PaneMapping {
public:
    virtual ~PaneMapping() = default;

    // The pane's cell in view coordinates; its top-left is the cell offset.
    virtual GdiRect GetCellRect(int pane) const = 0;
    // The part of the cell the image covers, in view coordinates.
    virtual GdiRect GetImageRect(int pane) const = 0;
    // An image position in the cell's own coordinates, truncated.
    virtual win::POINT ImageToCellPoint(int pane, double x, double y) const = 0;
};
