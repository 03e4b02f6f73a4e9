#include "docview/ui/BNLightView.h"
#include "docview/CameraMenuCommandIds.h"

#include "docview/BNLightDoc.h"
#include "platform/win/Tick.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

CBNLightView::CBNLightView(CBNLightDoc* doc, BNLightViewFrame* frame, const ZoomViewSettings& settings,
                           QWidget* parent)
    : CPosInView(doc, parent), doc_(doc), frame_(frame)
{
    cursors[CursorHand] = QCursor(Qt::OpenHandCursor);
    cursors[CursorHandDragging] = QCursor(Qt::ClosedHandCursor);
    cursors[CursorZoom] = QCursor(Qt::PointingHandCursor);
    cursors[CursorReticleHidden] = QCursor(Qt::ArrowCursor);
    cursors[CursorRubberBand] = QCursor(Qt::CrossCursor);
    cursors[CursorRegion] = QCursor(Qt::CrossCursor);
    cursors[CursorRegionDragging] = QCursor(Qt::CrossCursor);
    cursors[CursorReticleShown] = QCursor(Qt::CrossCursor);
    toolMode = ToolPointer;
    Reticle().reticleShown = false;
    dragThreshold = {settings.rectModeX, settings.rectModeY};
    repeatInterval = settings.interval;
    // Zooming keeps the clicked point under the pointer.
    zoomCentres = false;
    // The image context menu's exposure commands reach the view along the
    // route while its frame is the active one.
    MapCommandRange(kCmdOverExposure, kCmdExposureColorAll, [this](uint32_t id) { OnExposureCommand(id); });
    // It paints once shown.
    if (doc_)
        doc_->AddFrameReceiver(FrameChanged(), /*pacesPlayer=*/true, /*paints=*/false);
}

void CBNLightView::showEvent(QShowEvent* event)
{
    CPosInView::showEvent(event);
    if (doc_)
        doc_->SetFrameReceiverPaints(FrameChanged(), true);
}

void CBNLightView::hideEvent(QHideEvent* event)
{
    CPosInView::hideEvent(event);
    if (doc_)
        doc_->SetFrameReceiverPaints(FrameChanged(), false);
}

CBNLightView::~CBNLightView()
{
    // Nobody paces on, or tells, a view that is gone.
    if (doc_)
        doc_->RemoveFrameReceiver(FrameChanged());
}

void CBNLightView::OnInitialUpdate()
{
    if (doc_)
        doc_->StartPlayer();
}

ui::ViewFrame CBNLightView::FetchFrame()
{
    if (!doc_)
        return Frame();
    ShownPicturePtr shown = doc_->GetShownPicture();
    // Drawn in the format made where the frame loaded: the paint converts
    // nothing. It has the picture's size.
    std::shared_ptr<const Bitmap> paint = shown->paint ? shown->paint : shown->image;
    if (!paint || paint->width() < 1 || paint->height() < 1)
        return Frame();
    const win::SIZE size{paint->width(), paint->height()};
    if (!(size == lastImageSize)) {
        lastImageSize = size;
        Geometry().Control().imageOrigin = {};
    }
    presented_ = std::move(shown);
    return FrameOf(std::move(paint));
}

void CBNLightView::RefreshImage()
{
    const uint32_t t0 = win::GetTickCount();
    RefreshFrame();
    if (doc_)
        doc_->SetDrawTime(win::GetTickCount() - t0);
}

void CBNLightView::ToggleFullScreen()
{
    if (frame_)
        frame_->OnFullScreen();
}

void CBNLightView::ZoomActualSize()
{
    if (frame_)
        frame_->ZoomTo100();
}

void CBNLightView::GetZoom(int& numerator, int& denominator) const
{
    numerator = ZoomNumerator(Control().zoom);
    denominator = ZoomDenominator(Control().zoom);
}

void CBNLightView::OnZoomChanged()
{
    int n = 1;
    int d = 1;
    GetZoom(n, d);
    if (frame_ && d != 0)
        frame_->ShowZoomPercent(n * 100 / d);
}

void CBNLightView::OnRectZoomDone()
{
    toolMode = ToolZoom;
    Reticle().reticleShown = true;
    OnZoomChanged();
}

void CBNLightView::HandleRButtonDown(QMouseEvent* event)
{
    CPosInView::OnRightButtonDown(event);
    // The zoom tool takes the right button to zoom out.
    if (doc_ && toolMode != ToolZoom) {
        const QPoint at = viewport()->mapToGlobal(event->position().toPoint());
        doc_->ShowContextMenu({at.x(), at.y(), at.x(), at.y()});
    }
}

void CBNLightView::OnExposureCommand(uint32_t id)
{
    if (!doc_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (id) {
    case kCmdOverExposure: doc_->SetExposureDisplay(1); break;
    case kCmdExposureColor: doc_->SetExposureDisplay(2); break;
    case kCmdOriginalAll:
    case kCmdOverExposureAll:
    case kCmdExposureColorAll: {
        // "All On" applies to every open document, this one included.
        const int mode = static_cast<int>(id - kCmdOriginalAll);
        std::vector<CBNLightDoc*> docs = frame_ ? frame_->OpenDocuments() : std::vector<CBNLightDoc*>{};
        if (std::find(docs.begin(), docs.end(), doc_) == docs.end())
            docs.push_back(doc_);
        for (CBNLightDoc* doc : docs) {
            doc->SetExposureDisplay(mode);
            if (doc != doc_)
                doc->ApplyDisplayChange();
        }
        break;
    }
    default: doc_->SetExposureDisplay(0); break;
    }
    if (id >= kCmdOverExposure && id <= kCmdExposureColorAll)
        doc_->ApplyDisplayChange();
    QApplication::restoreOverrideCursor();
}

bool CBNLightView::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg != kFrameChangedMessage)
        return CPosInView::OnMessage(msg, wParam, lParam);
    RefreshImage();
    if (doc_)
        doc_->TraceFrameTiming();
    return true;
}

CBNLightView* GetBNLightView(CBNLightDoc& doc)
{
    const ui::ViewList& views = doc.Views();
    for (size_t i = 0; i < views.ViewCount(); ++i)
        if (auto* view = dynamic_cast<CBNLightView*>(views.View(i)))
            return view;
    return nullptr;
}
