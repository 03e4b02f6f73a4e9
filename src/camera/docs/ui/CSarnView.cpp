#include "camera/docs/ui/CSarnView.h"

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/LiveZoom.h"
#include "camera/docs/SarnLiveImage.h"
#include "docview/ZoomWord.h"
#include "formats/Bitmap.h"

CSarnDoc* CSarnView::GetSarnDocument() const
{
    return dynamic_cast<CSarnDoc*>(GetCameraDocument());
}

int32_t CSarnView::LiveDivisor() const
{
    const CSarnDoc* doc = GetSarnDocument();
    return doc ? doc->GetLiveDivisor() : 1;
}

void CSarnView::RebuildZoomRatios()
{
    if (auto list = RebuiltLiveZoomRatios(Geometry().ZoomRatios(), LiveDivisor()))
        Geometry().SetZoomRatios(std::move(*list));
}

bool CSarnView::SetZoomRatio(int num, int den, bool redraw)
{
    RebuildZoomRatios();
    const std::optional<LiveZoomStep> step = PlanLiveZoom(num, den, LiveDivisor(), Control().zoom);
    if (!step)
        return false;
    if (CSarnDoc* doc = GetSarnDocument())
        doc->SetZoomRatio(step->keptNum, step->keptDen);
    return SetZoom(static_cast<int>(step->viewNum), static_cast<int>(step->viewDen), redraw);
}

void CSarnView::GetZoomRatio(int& num, int& den)
{
    int32_t n = 1, d = 1;
    LiveZoomOfView(Control().zoom, LiveDivisor(), n, d);
    num = n;
    den = d;
    if (CSarnDoc* doc = GetSarnDocument())
        doc->SetZoomRatio(static_cast<uint16_t>(n), static_cast<uint16_t>(d));
}

void CSarnView::SetDisplayImage(std::shared_ptr<const Bitmap> bitmap)
{
    if (bitmap && (bitmap->width() <= 0 || bitmap->height() <= 0))
        bitmap.reset();
    CDevCtrlView::SetDisplayImage(std::move(bitmap));
    if (fitMode == FitToWindowMode)
        return;
    if (CSarnDoc* doc = GetSarnDocument()) {
        int32_t num = 1, den = 1;
        doc->GetZoomRatio(num, den);
        SetZoomRatio(num, den, true);
    }
}

void CSarnView::OnUpdate(ui::DocumentView*, intptr_t, void*)
{
    CSarnDoc* doc = GetSarnDocument();
    std::shared_ptr<const Bitmap> bitmap = doc ? doc->GetBitmap() : nullptr;
    if (!bitmap || bitmap->isNull() || bitmap->width() <= 0 || bitmap->height() <= 0)
        return;
    SetDisplayImage(std::move(bitmap));
}

void CSarnView::DrawImageOverlay(QPainter& painter)
{
    CSarnDoc* doc = GetSarnDocument();
    const std::shared_ptr<const Bitmap> bitmap = doc ? doc->GetBitmap() : nullptr;
    if (!doc || !doc->IsReticleOn() || !bitmap || bitmap->isNull())
        return;
    const SarnImagePoint c = SarnReticleCentre(bitmap->width(), bitmap->height(), doc->GetDisplayOrientationAngle(),
                                               doc->IsReversedTopBottom(), doc->IsReversedLeftRight());
    win::RECT source;
    win::RECT picture;
    Control().GetDisplayRects(source, picture);
    Reticle().DrawAt(painter, Control().ImageToClient(win::POINT{c.x, c.y}, true), picture);
}
