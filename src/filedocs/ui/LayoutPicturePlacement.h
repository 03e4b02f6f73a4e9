#pragma once

// Where the layout view shows the layout's picture: 1:1 from the view's
// top-left corner, never scrolled. The picture is made at the view's size,
// so its cells are where the pointer finds them; a picture still of an older
// size (the view resized while a player draws) is cut, or leaves a strip, at
// the right and bottom, and shifts nothing. With nothing to scroll no bar
// ever takes a strip of the view: a bar shown over one picture would make
// the next one smaller than the view, and centring that one would move it
// away from the pointer. The image view's display mapping (Control()) stays
// the one the picture is painted by.

#include "docview/ui/PosInViewPlacement.h"

class LayoutPicturePlacement : public PosInViewPlacement {
public:
    explicit LayoutPicturePlacement(PosInViewGeometry& geometry) : PosInViewPlacement(geometry)
    {
        geometry.Control().alignFlags = BmpDspControl::AlignTop | BmpDspControl::AlignLeft;
    }

    QSize ScrollSize() const override { return {}; }
};
