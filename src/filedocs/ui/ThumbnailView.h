#pragma once

// The view of the thumbnail layout: it shows the layout document's picture
// 1:1 from its origin (the picture is made at the view's size), and turns
// pointer, wheel and context-menu input into operations on the layout's panes:
// zoom and pan one pane, fit or show it at actual size, select a pane, turn
// and mirror its document, maximise one pane of a larger layout, and move the
// layout's overlay objects. Its refresh entry points bring the picture up to
// date when nothing plays; while something plays, the player draws.

#include "docview/ui/BNLightView.h"

#include <QPoint>

#include <functional>

class CThumbnailDoc;
class QMenu;

class CThumbnailView : public CBNLightView {
    Q_OBJECT
public:
    enum Command : uint32_t {
        kActualSize = 40161,
        kFullScreen = 40164,
        kMaximize = 33135,
        kRotate0 = 40204, // to kRotate0 + 3 for 270
        kTopBottom = 40208,
        kLeftRight = 40209,
        kImageQuality = 40270,
    };

    CThumbnailView(CThumbnailDoc* layout, BNLightViewFrame* frame, QWidget* parent = nullptr);

    CThumbnailDoc* Layout() const { return layout_; }
    // One pane again, unless the layout plays.
    void RefreshPane(int pane, bool updateViews);
    // Every pane.
    void RefreshPanes(bool updateViews);
    // The refresh after any change: nothing while the layout plays.
    void RefreshIfIdle(bool updateViews);
    // Fits every pane (changedOnly: those not zoomed by the user).
    void FitAllPanes(bool changedOnly);
    // The popup of a pane at a view point; empty outside every cell.
    void BuildPaneMenu(QMenu& menu, QPoint point);
    // A command of the pane popup on the pane under the point.
    void RunPaneCommand(uint32_t id, QPoint point);
    // Called after the view changed the image overlay's settings or areas.
    void SetOverlayChangedHook(std::function<void()> hook) { overlayChanged_ = std::move(hook); }
    // The measurement dialog's share of the mouse: a press, move or release
    // it answers true for goes no further (LayoutMeasurementCommand.h).
    void SetMeasurementMouseHook(std::function<bool(QMouseEvent*)> hook) { measurementMouse_ = std::move(hook); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void OnRightButtonDown(QMouseEvent* event) override;

private:
    void ShowWholePicture();

    CThumbnailDoc* layout_;
    bool panning_ = false;
    int panPane_ = -1;
    QPoint lastPan_;
    std::function<void()> overlayChanged_;
    std::function<bool(QMouseEvent*)> measurementMouse_;
    // A reference segment being drawn in the overlay's mapping mode.
    int segmentPane_ = -1;
    win::POINT segmentStart_{};
};
