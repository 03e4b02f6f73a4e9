#include "camera/docs/ui/CX9View.h"

#include "docview/BNLightDoc.h"

void CX9View::OnUpdate(ui::DocumentView*, intptr_t, void*)
{
    const CBNLightDoc* doc = GetDocument();
    int32_t width = 0;
    int32_t height = 0;
    if (doc == nullptr || !doc->GetImageSize(width, height))
        return;
    SetDisplayImage(doc->GetBitmap());
    if (width == width_ && height == height_)
        return;
    width_ = static_cast<int16_t>(width);
    height_ = static_cast<int16_t>(height);
    UpdateScrollOrigin(0, 0, true);
}
