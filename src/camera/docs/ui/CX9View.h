#pragma once

// The view of an X9 camera document: the camera view, which lays the
// document's picture out anew only when its size changes, so that a live
// stream of one size keeps the user's scroll position.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlView.h"

#include <cstdint>

class CX9View : public CDevCtrlView {
    Q_OBJECT
public:
    using CDevCtrlView::CDevCtrlView;

    // (A bitmap of no size shows no picture, as in every image view.)
    // Nothing while the document has no picture size; otherwise its bitmap
    // is shown, and a new size is kept and puts the scroll origin back at
    // the picture's corner.
    void OnUpdate(ui::DocumentView* sender, intptr_t hint, void* object) override;

    // The size last laid out; 0 x 0 before the first picture.
    int16_t LaidOutWidth() const { return width_; }
    int16_t LaidOutHeight() const { return height_; }

private:
    int16_t width_ = 0;
    int16_t height_ = 0;
};
