#include "docview/ui/PosInView.h"

#include "formats/ui/BitmapImage.h"
#include "overlay/ColorRef.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

win::POINT PointOf(const QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

bool Inside(const win::RECT& r, win::POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

void CReticleControl::DrawAt(QPainter& painter, win::POINT c, const win::RECT& picture) const
{
    painter.save();
    painter.setPen(QPen(QColorOf(reticleColor), 1, penStyle));
    for (int d = -lineWidth / 2; d <= lineWidth / 2; ++d) {
        painter.drawLine(c.x + d, picture.top, c.x + d, picture.bottom - 1);
        painter.drawLine(picture.left, c.y + d, picture.right - 1, c.y + d);
    }
    painter.restore();
}

CPosInView::CPosInView(ui::Document* document, QWidget* parent) : ViewBase(document, parent)
{
    cursors[CursorReticleShown] = QCursor(Qt::CrossCursor);
    cursors[CursorHand] = QCursor(Qt::SizeAllCursor);
    cursors[CursorHandDragging] = QCursor(Qt::SizeAllCursor);
    cursors[CursorZoom] = QCursor(Qt::SizeVerCursor);
    cursors[CursorRubberBand] = QCursor(Qt::CrossCursor);
    cursors[CursorReticleHidden] = QCursor(Qt::CrossCursor);
    cursors[CursorRegion] = QCursor(Qt::CrossCursor);
    cursors[CursorRegionDragging] = QCursor(Qt::CrossCursor);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    repeatTimer_.setSingleShot(true);
    geometry_.SetClientSize({0, 0});
    SetGeometry(&placement_);
}

ui::ViewFrame CPosInView::FrameOf(std::shared_ptr<const Bitmap> bitmap)
{
    if (!bitmap || bitmap->isNull() || bitmap->width() < 1 || bitmap->height() < 1)
        return {};
    QImage image = BitmapImage(*bitmap);
    return {std::move(bitmap), std::move(image)};
}

void CPosInView::SetDisplayImage(std::shared_ptr<const Bitmap> bitmap)
{
    SetFrame(FrameOf(std::move(bitmap)));
}

void CPosInView::SetFrame(ui::ViewFrame frame)
{
    if (frame.image.isNull() || frame.image.width() < 1 || frame.image.height() < 1)
        frame = {};
    // The base lays the bars out again for a new size; the fit modes then
    // fit the zoom or the window to the picture.
    ViewBase::SetFrame(std::move(frame));
    if (Frame().image.isNull())
        return;
    if (fitMode == FitToWindowMode)
        FitToWindow();
    else if (fitMode == FitWindowToImageMode)
        FitWindowToImage();
}

void CPosInView::RefreshImageLayout()
{
    LayoutScrollBars();
    viewport()->update();
}

bool CPosInView::SetZoom(int numerator, int denominator, bool redraw)
{
    inZoomChange = true;
    const bool inRange = geometry_.SetZoom(numerator, denominator);
    LayoutScrollBars();
    inZoomChange = false;
    if (redraw)
        viewport()->update();
    return inRange;
}

void CPosInView::SetZoomAt(int x, int y, uint32_t zoomWord)
{
    geometry_.SetZoomAt({x, y}, zoomWord, zoomCentres);
    LayoutScrollBars();
    viewport()->update();
}

void CPosInView::ZoomInAt(int x, int y)
{
    if (geometry_.ZoomInAt({x, y}, zoomCentres)) {
        LayoutScrollBars();
        viewport()->update();
    }
}

void CPosInView::ZoomOutAt(int x, int y)
{
    if (geometry_.ZoomOutAt({x, y}, zoomCentres)) {
        LayoutScrollBars();
        viewport()->update();
    }
}

void CPosInView::ZoomIn()
{
    const win::POINT c = GetViewCentre();
    ZoomInAt(c.x, c.y);
}

void CPosInView::ZoomOut()
{
    const win::POINT c = GetViewCentre();
    ZoomOutAt(c.x, c.y);
}

void CPosInView::FitToWindow()
{
    inZoomChange = true;
    // With the whole picture in view no bar is needed: the whole view counts.
    const win::SIZE room{contentsRect().width(), contentsRect().height()};
    geometry_.SetClientSize(room);
    const bool changed = geometry_.FitToWindow(room);
    LayoutScrollBars();
    inZoomChange = false;
    if (changed)
        viewport()->update();
}

void CPosInView::FitWindowToImage()
{
    QWidget* frame = window();
    if (!Control().hasBitmap || frame->isMaximized() || frame->isMinimized() || frame->isFullScreen())
        return;
    // Sized to the picture the view needs no scroll bars: the whole view counts.
    const win::SIZE needed = geometry_.FitWindowSize();
    frame->resize(frame->size() + QSize(needed.cx - width(), needed.cy - height()));
}

void CPosInView::CenterOn(int x, int y)
{
    geometry_.CenterOn({x, y});
    SyncScrollBars();
    viewport()->update();
}

void CPosInView::ScrollToPlace(int x, int y, int clientX, int clientY, bool updateBars)
{
    geometry_.ScrollToPlace({x, y}, {clientX, clientY});
    if (updateBars) {
        SyncScrollBars();
        viewport()->update();
    }
}

void CPosInView::UpdateScrollOrigin(int x, int y, bool updateBars)
{
    geometry_.UpdateScrollOrigin({x, y});
    if (updateBars) {
        SyncScrollBars();
        viewport()->update();
    }
}

void CPosInView::resizeEvent(QResizeEvent* event)
{
    ViewBase::resizeEvent(event);
    if (inZoomChange)
        return;
    if (fitMode == FitToWindowMode || fitMode == FitWindowToImageMode) {
        if (fitMode == FitToWindowMode)
            FitToWindow();
        else
            FitWindowToImage();
        OnZoomChanged();
    }
    viewport()->update();
}

void CPosInView::PaintOverlay(QPainter& painter)
{
    win::RECT source;
    win::RECT picture;
    Control().GetDisplayRects(source, picture);
    if (reticle_.reticleShown && reticle_.reticleEnabled) {
        const win::POINT c = Control().ImageToClient(reticle_.reticlePos, true);
        if (Inside(picture, c))
            reticle_.DrawAt(painter, c, picture);
    }
    if (bandEnd_ && (toolMode == ToolRectDragging || toolMode == ToolRegionDragging)) {
        painter.setPen(QPen(QColorOf(bandColor), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(pressPoint.x, pressPoint.y), QPoint(bandEnd_->x, bandEnd_->y)).normalized());
    }
    DrawOverlay(painter);
}

win::POINT CPosInView::BandEnd(win::POINT client) const
{
    win::RECT source;
    win::RECT picture;
    Control().GetDisplayRects(source, picture);
    win::POINT p{std::clamp(client.x, picture.left, std::max(picture.left, picture.right - 1)),
                 std::clamp(client.y, picture.top, std::max(picture.top, picture.bottom - 1))};
    if (clampRect.right > clampRect.left && clampRect.bottom > clampRect.top)
        p = {std::clamp(p.x, clampRect.left, clampRect.right - 1), std::clamp(p.y, clampRect.top, clampRect.bottom - 1)};
    return p;
}

void CPosInView::UpdateToolCursor(win::POINT client)
{
    overImage = Control().hasBitmap && Control().PtInPicture(client);
    if (!overImage) {
        viewport()->unsetCursor();
        return;
    }
    int slot = CursorIdle;
    switch (toolMode) {
    case ToolZoom: slot = CursorZoom; break;
    case ToolHand: slot = CursorHand; break;
    case ToolHandDragging: slot = CursorHandDragging; break;
    case ToolRectZoom:
    case ToolRectDragging: slot = CursorRubberBand; break;
    case ToolPointer:
        slot = reticle_.reticleEnabled ? CursorIdle
                                       : (reticle_.reticleShown ? CursorReticleShown : CursorReticleHidden);
        break;
    case ToolRegion: slot = CursorRegion; break;
    case ToolRegionDragging: slot = CursorRegionDragging; break;
    default: break;
    }
    // A slot without a cursor keeps the one last set.
    if (cursors[slot])
        viewport()->setCursor(*cursors[slot]);
}

void CPosInView::mousePressEvent(QMouseEvent* event)
{
    const win::POINT p = PointOf(event);
    if (event->button() == Qt::RightButton) {
        OnRightButtonDown(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if ((toolMode == ToolZoom || toolMode == ToolHand || toolMode == ToolRegion) && !mouseCaptured)
        mouseCaptured = true;
    switch (toolMode) {
    case ToolZoom:
        pressPoint = p;
        if (repeatInterval != 0)
            repeatTimer_.start(repeatInterval);
        break;
    case ToolRectZoom:
        if (Control().PtInPicture(p)) {
            toolMode = ToolRectDragging;
            pressPoint = p;
            bandEnd_.reset();
            reticle_.reticleShown = false;
        }
        break;
    case ToolHand:
        if (Control().PtInPicture(p)) {
            toolMode = ToolHandDragging;
            reticle_.reticleShown = false;
            pressPoint = p;
            UpdateToolCursor(p);
        }
        break;
    case ToolRegion:
        pressPoint = geometry_.ClientToImageClamped(p, clampRect);
        bandEnd_.reset();
        break;
    default: break;
    }
}

void CPosInView::OnRightButtonDown(QMouseEvent* event) { rightPressPoint = PointOf(event); }

void CPosInView::leaveEvent(QEvent* event)
{
    emit PointerOver(false, 0, 0, 0);
    ViewBase::leaveEvent(event);
}

void CPosInView::mouseMoveEvent(QMouseEvent* event)
{
    const win::POINT p = PointOf(event);
    const QImage& image = Frame().image;
    if (Control().PtInPicture(p) && !image.isNull()) {
        const ImagePointF at = Control().ClientToImageF(p, true);
        const QPoint pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        emit PointerOver(true, at.x, at.y, image.valid(pixel) ? image.pixel(pixel) : 0);
    } else {
        emit PointerOver(false, 0, 0, 0);
    }
    if (event->buttons() & Qt::LeftButton) {
        switch (toolMode) {
        case ToolZoom:
            if (!repeatTimer_.isActive()) {
                const bool near = std::abs(p.x - pressPoint.x) <= dragThreshold.cx &&
                                  std::abs(p.y - pressPoint.y) <= dragThreshold.cy;
                if (near) {
                    reticle_.reticleShown = true;
                    if (bandEnd_) {
                        bandEnd_.reset();
                        viewport()->update();
                    }
                } else if (Control().PtInPicture(pressPoint)) {
                    toolMode = ToolRectDragging;
                    reticle_.reticleShown = false;
                    bandEnd_ = BandEnd(p);
                    viewport()->update();
                }
            }
            break;
        case ToolRectDragging:
        case ToolRegionDragging:
            bandEnd_ = toolMode == ToolRegionDragging ? geometry_.ClientToImageClamped(p, clampRect) : BandEnd(p);
            viewport()->update();
            break;
        case ToolRegion:
            if (Control().PtInPicture(pressPoint)) {
                toolMode = ToolRegionDragging;
                bandEnd_ = geometry_.ClientToImageClamped(p, clampRect);
                viewport()->update();
            }
            break;
        case ToolHandDragging:
            if (geometry_.HandDrag(pressPoint, p)) {
                SyncScrollBars();
                viewport()->update();
                pressPoint = p;
            }
            break;
        default: break;
        }
    }
    UpdateToolCursor(p);
}

void CPosInView::mouseReleaseEvent(QMouseEvent* event)
{
    const win::POINT p = PointOf(event);
    if (event->button() == Qt::RightButton) {
        if (toolMode == ToolZoom && Control().PtInPicture(rightPressPoint)) {
            const win::POINT image = Control().ClientToImage(rightPressPoint, false);
            ZoomOutAt(image.x, image.y);
            OnZoomChanged();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int tool = toolMode;
    // The common part first: a rectangle zoom done may show the reticle again.
    repeatTimer_.stop();
    mouseCaptured = false;
    if (tool == ToolHandDragging || tool == ToolRectDragging || tool == ToolRegion || tool == ToolRegionDragging)
        reticle_.reticleShown = false;
    switch (tool) {
    case ToolZoom:
        if (Control().PtInPicture(pressPoint)) {
            const win::POINT image = Control().ClientToImage(pressPoint, true);
            ZoomInAt(image.x, image.y);
            OnZoomChanged();
        }
        break;
    case ToolRectDragging: {
        const PosInViewGeometry::RectZoom zoom = geometry_.ComputeRectZoom(pressPoint, p);
        SetZoom(zoom.percent, 100, false);
        CenterOn(zoom.centre.x, zoom.centre.y);
        toolMode = ToolNone;
        reticle_.reticleShown = false;
        OnRectZoomDone();
        break;
    }
    case ToolHandDragging: toolMode = ToolHand; break;
    case ToolRegion:
    case ToolRegionDragging: {
        const win::POINT end = geometry_.ClientToImageClamped(p, clampRect);
        selection = {std::min(pressPoint.x, end.x), std::min(pressPoint.y, end.y), std::max(pressPoint.x, end.x),
                     std::max(pressPoint.y, end.y)};
        toolMode = ToolRegion;
        break;
    }
    default: break;
    }
    bandEnd_.reset();
    viewport()->update();
}

void CPosInView::wheelEvent(QWheelEvent* event)
{
    if (geometry_.Wheel(event->angleDelta().y())) {
        SyncScrollBars();
        viewport()->update();
    }
    event->accept();
}
