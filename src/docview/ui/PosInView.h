#pragma once

// The scrolling image view from which the image views derive: it shows one
// bitmap at a zoom taken from the ratio list, scrolls over it with its bars
// and the wheel, and offers the pointer tools (zoom by click, zoom to a
// dragged rectangle, pan by dragging, region selection, a cross-hair
// reticle). The geometry is PosInViewGeometry's: the view base lays out its
// scroll bars and paints by it, this view applies it to the pointer tools.
// The bitmap is shared and never written: a new frame is a new bitmap.

#include "docview/PosInViewGeometry.h"
#include "docview/ui/PosInViewPlacement.h"
#include "formats/Bitmap.h"
#include "platform/ui/ViewBase.h"
#include "platform/win/Types.h"

#include <QColor>
#include <QCursor>
#include <QTimer>

#include <memory>
#include <optional>

// The cross-hair drawn over the picture at an image point.
class CReticleControl {
public:
    // Draws the reticle through a client point, across the picture rectangle.
    void DrawAt(QPainter& painter, win::POINT client, const win::RECT& picture) const;

    bool reticleShown = false;
    bool reticleEnabled = false;
    Qt::PenStyle penStyle = Qt::SolidLine;
    int lineWidth = 1;
    win::COLORREF reticleColor = 0xFFFFFF;
    win::POINT reticlePos; // image pixels
};

class CPosInView : public ui::ViewBase {
    Q_OBJECT
public:
    enum ToolMode {
        ToolNone = 0,
        ToolZoom = 1,
        ToolHand = 2,
        ToolHandDragging = 3,
        ToolRectZoom = 4,
        ToolRectDragging = 5,
        ToolPointer = 6,
        ToolRegion = 7,
        ToolRegionDragging = 8,
    };
    enum FitMode { FitFree = 0, FitToWindowMode = 1, FitWindowToImageMode = 2 };
    enum CursorSlot {
        CursorIdle,
        CursorReticleShown,
        CursorUnused,
        CursorHand,
        CursorHandDragging,
        CursorZoom,
        CursorRubberBand,
        CursorReticleHidden,
        CursorRegion,
        CursorRegionDragging,
        CursorSlotCount,
    };
    static constexpr int kRepeatTimerId = 100;

    explicit CPosInView(ui::Document* document = nullptr, QWidget* parent = nullptr);

    // The frame of a bitmap: its pixels wrapped without a copy, kept alive
    // by the frame; none for a bitmap of no size.
    static ui::ViewFrame FrameOf(std::shared_ptr<const Bitmap> bitmap);

    // A bitmap of no size is no picture. A new size rebuilds the layout
    // (and the fit mode applies); the same size keeps zoom and scroll.
    virtual void SetDisplayImage(std::shared_ptr<const Bitmap> bitmap);
    void SetFrame(ui::ViewFrame frame) override;

    // False when the ratio had to be clamped to the list.
    bool SetZoom(int numerator, int denominator, bool redraw);
    void SetZoomAt(int x, int y, uint32_t zoomWord);
    void ZoomInAt(int x, int y);
    void ZoomOutAt(int x, int y);
    void ZoomIn();
    void ZoomOut();
    void FitToWindow();
    void FitWindowToImage();
    void CenterOn(int x, int y);
    void ScrollToPlace(int x, int y, int clientX, int clientY, bool updateBars);
    void UpdateScrollOrigin(int x, int y, bool updateBars);
    win::POINT GetViewCentre() const { return geometry_.GetViewCentre(); }
    void RefreshImageLayout();

    PosInViewGeometry& Geometry() { return geometry_; }
    const BmpDspControl& Control() const { return geometry_.Control(); }
    CReticleControl& Reticle() { return reticle_; }
    // The picture's area in widget coordinates, without the scroll bars.
    QSize ClientSize() const { return ViewportSize(); }
    bool IsRepeatTimerActive() const { return repeatTimer_.isActive(); }
    void OnRepeatTimer() { repeatTimer_.stop(); }

    int toolMode = ToolNone;
    int fitMode = FitFree;
    bool mouseCaptured = false;
    std::optional<QCursor> cursors[CursorSlotCount];
    win::POINT pressPoint;
    win::POINT rightPressPoint;
    win::COLORREF bandColor = 0x0000FF;
    win::SIZE dragThreshold{1, 1};
    win::RECT selection;
    bool overImage = false;
    bool inZoomChange = false;
    win::RECT clampRect;
    bool zoomCentres = true;
    int repeatInterval = 0;

signals:
    // The pointer moved over the picture (image pixels, and the colour of
    // the pixel there), or left it (onPicture false).
    void PointerOver(bool onPicture, double x, double y, QRgb colour);

protected:
    // The view is handed its frames (SetDisplayImage): a frame change shows
    // the one it has.
    ui::ViewFrame FetchFrame() override { return Frame(); }
    virtual void DrawImageOverlay(QPainter& painter) = 0;
    // Painting draws the overlays through this, after the image and the band.
    void DrawOverlay(QPainter& painter) { DrawImageOverlay(painter); }
    virtual void OnZoomChanged() {}
    virtual void OnRectZoomDone() { OnZoomChanged(); }
    virtual void OnRightButtonDown(QMouseEvent* event);

    void PaintOverlay(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Applies the cursor of the current tool when the pointer is over the picture.
    void UpdateToolCursor(win::POINT client);

private:
    win::POINT BandEnd(win::POINT client) const;

    PosInViewGeometry geometry_;
    PosInViewPlacement placement_{geometry_};
    CReticleControl reticle_;
    QTimer repeatTimer_;
    std::optional<win::POINT> bandEnd_;
};
