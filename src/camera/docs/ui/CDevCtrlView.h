#pragma once

// The view of every camera document's window: the image view of its
// document with the camera's context menu on the right button (the popup
// of menu 473 its family names), which the main frame's commands answer.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "docview/ui/BNLightView.h"

#include <cstdint>

class CDevCtlDoc;
class CDevCtrlChildFrame;
class QContextMenuEvent;
class QMenu;

class CDevCtrlView : public CBNLightView {
    Q_OBJECT
public:
    // The composite-image commands (33067-33070) go on to the camera frame
    // the view sits in, so the view and the frame answer them alike.
    CDevCtrlView(CBNLightDoc* doc, BNLightViewFrame* frame, const ZoomViewSettings& settings = {},
                 QWidget* parent = nullptr);

    // The camera document; null for a document of another kind.
    CDevCtlDoc* GetCameraDocument() const;
    // The popup of menu 473 the view shows (1: "Image").
    virtual int GetContextMenuIndex() { return 1; }
    // A family changes the popup before it shows; nothing here.
    virtual void AdjustContextMenu(QMenu& /*popup*/) {}
    // The fifth-generation live views' names for the two above, which their
    // popup checks ask.
    int GetContextPopupIndex() { return GetContextMenuIndex(); }
    void PrepareContextMenu(QMenu& popup) { AdjustContextMenu(popup); }

    // The camera frame the view sits in; null outside one.
    CDevCtrlChildFrame* GetCameraFrame() const;

protected:
    // The camera's context menu, then the image view's own handling.
    void HandleRButtonDown(QMouseEvent* event) override;
    // Shows the popup at the point and answers the command chosen (0:
    // none); the main frame then runs it.
    virtual uint32_t TrackContextMenu(QMenu& popup, const QPoint& globalPos);
    // A right click on the picture is the view's own, its popup or none;
    // other context-menu requests go on to the frame's camera popup.
    void contextMenuEvent(QContextMenuEvent* event) override;
};
