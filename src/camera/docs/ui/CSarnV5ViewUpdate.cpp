#include "camera/docs/ui/CSarnV5View.h"

#include "camera/docs/CSarnV5Doc.h"
#include "formats/Bitmap.h"

// What the view shows when its document changes: the composite picture of a
// camera's chips while several are selected, else the document's picture.

ui::ViewFrame CSarnV5View::FetchFrame()
{
    CSarnV5Doc* doc = GetV5Document();
    if (!doc || !doc->IsMultiChip())
        return CDevCtrlView::FetchFrame();
    std::shared_ptr<const Bitmap> composite = doc->GetMultiChipBitmap();
    if (!composite || composite->width() < 1 || composite->height() < 1)
        return Frame();
    const win::SIZE size{composite->width(), composite->height()};
    if (!(size == lastImageSize)) {
        lastImageSize = size;
        Geometry().Control().imageOrigin = {};
    }
    return FrameOf(std::move(composite));
}
