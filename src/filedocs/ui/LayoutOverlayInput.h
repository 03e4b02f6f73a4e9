#pragma once

// The layout view's hand on its overlays: a right-click on an annotation
// opens the annotation popup (Edit, Delete and the four stacking commands)
// instead of the pane popup, a double-click on an annotation box opens its
// editor, and the Delete key deletes the selected overlay. Any right-click
// first selects the object under it alone (or clears every selection). It
// watches the view's events and lets through whatever it does not take.

#include "filedocs/LayoutOverlayEdits.h"

#include <QObject>
#include <QPoint>

class CThumbnailView;
class QMenu;

class LayoutOverlayInput : public QObject {
    Q_OBJECT
public:
    // Watches the view (a child of it).
    explicit LayoutOverlayInput(CThumbnailView& view);

    // The popup's commands for the target, greyed where they would not act.
    void BuildMenu(QMenu& menu, const LayoutOverlayTarget& target) const;
    // A command of the popup on the target; the view is drawn again.
    void RunCommand(uint32_t id, const LayoutOverlayTarget& target);
    // The right-click at a point of the layout's picture: the object
    // selected alone, and the target when it offers the popup (none: the
    // pane popup's turn).
    LayoutOverlayTarget ContextAt(QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Points of the picture (the view's PicturePointAt); the popup opens at
    // the view port's point.
    bool OnRightPress(QPoint point, QPoint viewportPoint);
    bool OnDoubleClick(QPoint point);
    int CellAt(QPoint point) const;

    CThumbnailView& view_;
};
