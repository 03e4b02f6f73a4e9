#pragma once

// The view of a third-generation camera document. The camera sends its live
// images reduced by a live divisor of 1, 2 or 4; the view's zoom list and
// the zoom it reports are kept relative to the full-resolution image, so
// the user works with the same ratios whatever the divisor.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlView.h"

#include <memory>

class CSarnDoc;

class CSarnView : public CDevCtrlView {
    Q_OBJECT
public:
    using CDevCtrlView::CDevCtrlView;

    CSarnDoc* GetSarnDocument() const;

    // The zoom relative to the full-resolution image: false, nothing
    // changed, for a zero numerator or denominator or the ratio shown
    // already; otherwise the document keeps the ratio and the view shows it
    // times the live divisor (the base setter's answer).
    bool SetZoomRatio(int num, int den, bool redraw);
    void GetZoomRatio(int& num, int& den);
    // The zoom list of the document's live divisor.
    void RebuildZoomRatios();

    // A bitmap of no size shows no picture; the document's zoom applies
    // again unless the view fits the picture to its window.
    void SetDisplayImage(std::shared_ptr<const Bitmap> bitmap) override;
    // The document's live bitmap is shown; nothing while it has none.
    void OnUpdate(ui::DocumentView* sender, intptr_t hint, void* object) override;

protected:
    // The reticle at the image centre while the document has it on.
    void DrawImageOverlay(QPainter& painter) override;

private:
    int32_t LiveDivisor() const;
};
