#include "app/ui/DocImageView.h"

#include "docview/BNLightDoc.h"

DocImageView::DocImageView(CBNLightDoc& doc, BNLightViewFrame* frame, QWidget* parent)
    : CBNLightView(&doc, frame, {}, parent)
{
    doc.SetFrameChangedSignal(FrameChanged());
}

DocImageView::~DocImageView()
{
    // The player must not pace on a view that is gone.
    if (CBNLightDoc* doc = GetDocument(); doc && doc->GetFrameChangedSignal() == FrameChanged())
        doc->SetFrameChangedSignal(nullptr);
}

ui::ViewFrame DocImageView::FetchFrame()
{
    CBNLightDoc* doc = GetDocument();
    if (!doc)
        return Frame();
    ui::ViewFrame frame = FrameOf(doc->GetBitmap());
    return frame.image.isNull() ? Frame() : frame;
}
