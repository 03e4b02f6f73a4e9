#pragma once

// The source area and the render areas of the image superimpose function:
// image-bound boxes that start invisible and inert until the image overlay
// settings switch them on.

#include "overlay/OverlayRect.h"

#include <string>

class COverlayImageSuperimpose : public COverlayRect {
public:
    explicit COverlayImageSuperimpose(std::string name);

    // As for any object, but the rotation handle is also offered while the
    // frame is shown.
    int HitTest(int pane, const win::POINT& p) const override;

    int showFrame = 0;   // outline and handles drawn, whatever the selection
    int fillArea = 0;    // filled with the back colour at a low opacity
    int renderSource = 0; // another pane's image drawn into the shape
};
