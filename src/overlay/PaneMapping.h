#pragma once

// Where a layout pane sits in the layout's view and how its image maps into
// its cell: what the measurement marks need of the layout. The layout
// implements it over its own geometry.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <span>

class PaneMapping {
public:
    struct ImagePosition {
        double x = 0;
        double y = 0;
    };

    virtual ~PaneMapping() = default;

    // The pane's cell in view coordinates; its top-left is the cell offset.
    virtual GdiRect GetCellRect(int pane) const = 0;
    // The part of the cell the image covers, in view coordinates.
    virtual GdiRect GetImageRect(int pane) const = 0;
    // An image position in the cell's own coordinates, truncated.
    virtual win::POINT ImageToCellPoint(int pane, double x, double y) const = 0;
    // Each image position as ImageToCellPoint maps it, into cell[i]; a
    // mapping that needs no call per position overrides it, as a track's
    // path maps a thousand positions on every paint.
    virtual void ImageToCellPoints(int pane, std::span<const ImagePosition> image, std::span<win::POINT> cell) const
    {
        for (size_t i = 0; i < image.size(); ++i)
            cell[i] = ImageToCellPoint(pane, image[i].x, image[i].y);
    }
};
