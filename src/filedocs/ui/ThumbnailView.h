#pragma once

// The view of the thumbnail layout: it shows the layout document's picture
// 1:1 from its origin (the picture is made at the view's size, and nothing
// scrolls: LayoutPicturePlacement.h), and turns
// pointer, wheel and context-menu input into operations on the layout's panes:
// zoom and pan one pane, fit or show it at actual size, select a pane, turn
// and mirror its document, maximise one pane of a larger layout, and move the
// layout's overlay objects. Its refresh entry points bring the picture up to
// date when nothing plays; while something plays, the player draws.

#include "docview/ui/BNLightView.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ui/LayoutPicturePlacement.h"

#include <QPoint>
#include <QPointF>

#include <functional>

class CThumbnailDoc;
class QMenu;

// What the view asks of its window: the tone dialogs' state, and the pane
// popup's commands that act beyond the view.
class LayoutViewHost {
public:
    virtual ~LayoutViewHost() = default;
    virtual bool ToneDialogsOpen() const = 0;
    // The view hid the panes' tone dialogs.
    virtual void ToneDialogsHidden() = 0;
    // Property, Close this file, Annotation and Adjust image quality on a pane.
    virtual void RunPaneWindowCommand(uint32_t id, int pane) = 0;
};

class CThumbnailView : public CBNLightView {
    Q_OBJECT
public:
    CThumbnailView(CThumbnailDoc* layout, BNLightViewFrame* frame, QWidget* parent = nullptr);

    CThumbnailDoc* Layout() const { return layout_; }
    // The point of the layout's picture under a point of the view port, by
    // the mapping the picture is painted with. Every pointer position goes
    // through it before the layout's cells and images are looked at.
    win::POINT PicturePointAt(QPointF viewportPoint) const;
    // One pane again, unless the layout plays.
    void RefreshPane(int pane, bool updateViews);
    // The pane drawn into the layout's picture, playing or not.
    void DrawPane(int pane, bool updateViews);
    // Every pane.
    void RefreshPanes(bool updateViews);
    // The refresh after any change: nothing while the layout plays.
    void RefreshIfIdle(bool updateViews);
    // Fits every pane (changedOnly: those not zoomed by the user).
    void FitAllPanes(bool changedOnly);
    // Every pane at actual size.
    void ActualSizeAllPanes();
    // The panes' tone dialogs hidden and the pane selection ended.
    void HideToneDialogs();
    void SetHost(LayoutViewHost* host) { host_ = host; }
    // The status bar's read-outs under the last pointer position: the pixel
    // of the pane document's picture (forced: also over a playing pane).
    void UpdatePixelInfo(bool forced);
    void RefreshImage() override;
    // The popup of a pane at a point of the picture; empty outside every cell.
    void BuildPaneMenu(QMenu& menu, QPoint point);
    // A command of the pane popup on the pane under the picture's point.
    void RunPaneCommand(uint32_t id, QPoint point);
    // The pane under the picture's point fits its cell, or shows its image
    // at actual size; the layout is drawn again unless it plays.
    void FitImageAt(win::POINT at);
    void ActualSizeAt(win::POINT at);
    // Called after the view changed the image overlay's settings or areas.
    void SetOverlayChangedHook(std::function<void()> hook) { overlayChanged_ = std::move(hook); }
    // The measurement dialog's share of the mouse, given the event and its
    // point of the picture: a press, move or release it answers true for goes
    // no further (LayoutMeasurementCommand.h).
    using MeasurementMouseHook = std::function<bool(QMouseEvent*, QPoint)>;
    void SetMeasurementMouseHook(MeasurementMouseHook hook) { measurementMouse_ = std::move(hook); }
    // The layout's pointer handling. A press sees every button: the middle
    // one starts a pan, the right one opens the pane popup.
    void HandleLButtonDown(QMouseEvent* event) override;
    void HandleLButtonUp(QMouseEvent* event) override;
    void HandleMouseMove(QMouseEvent* event) override;
    void HandleRButtonDown(QMouseEvent* event) override;
    // The point of the picture where the last popup was asked for.
    win::POINT GetContextPoint() const { return PicturePointAt(contextPoint_); }

signals:
    // The image point under the pointer, y counted from the picture's
    // bottom; not valid outside every pane's cell.
    void ImagePointOver(bool valid, double x, double y);
    // The pane picture's pixel under the pointer; not valid off every image.
    void PixelValueOver(bool valid, QRgb colour);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowWholePicture();
    // A pan of the image under the point (middle button or hand tool) and its end.
    void BeginMiddleDrag(win::POINT at);
    void EndMiddleDrag();
    // Pointer input beside the overlays (ThumbnailViewInput.cpp): the zoom
    // and hand tools, the trimming area's drag and the read-outs. Each
    // answers true when it took the event.
    bool ToolPress(QMouseEvent* event, win::POINT at);
    bool ToolRelease(QMouseEvent* event);
    bool BeginTrimDrag(int cell, win::POINT at);
    bool DragTrim(QMouseEvent* event, win::POINT at);
    void UpdatePointInfo(win::POINT at);
    // A click on another pane while the tone dialogs are open moves the
    // dialog to it.
    void SwitchToneDialog(int before, int now);
    void AddTrimmingMenu(QMenu& menu, int pane);
    bool RunTrimmingCommand(uint32_t id, int pane, win::POINT at);

    CThumbnailDoc* layout_;
    LayoutPicturePlacement placement_{Geometry()};
    bool panning_ = false;
    int panPane_ = -1;
    QPoint lastPan_;
    std::function<void()> overlayChanged_;
    MeasurementMouseHook measurementMouse_;
    // A reference segment being drawn in the overlay's mapping mode.
    int segmentPane_ = -1;
    win::POINT segmentStart_{};
    LayoutViewHost* host_ = nullptr;
    win::POINT lastMouse_{-1, -1};
    // Where the last right press was, in viewport coordinates.
    QPointF contextPoint_;
    // A drag of the trimming area: its pane, handle (0..8, 9 the body), the
    // press point and the area when it began.
    int trimPane_ = -1;
    int trimHandle_ = -1;
    win::POINT trimDown_{};
    win::RECT trimStart_{};
};
