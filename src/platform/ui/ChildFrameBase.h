#pragma once

// The window around one document's views inside the main frame's MDI area.
// It is a command target on the route (after the view, its document and the
// template), learns when it becomes the active frame or stops being it, and
// sees the Enter and Escape keys of its views and bars before they do.

#include "platform/app/CommandRoute.h"
#include "platform/app/CommandTarget.h"
#include "platform/ui/ViewBase.h"

#include <QMdiSubWindow>
#include <QPointer>

class QKeyEvent;

namespace ui {

class Document;
class DocTemplate;

class ChildFrameBase : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    ChildFrameBase(Document& document, DocTemplate& docTemplate);
    ~ChildFrameBase() override;

    Document& GetDocument() const { return document_; }
    DocTemplate& Template() const { return template_; }

    // Makes the frame's views. The base makes the template's one view as
    // the frame's widget; frames with panes override it. False when a view
    // cannot be made (the frame is then discarded).
    virtual bool OnCreateClient();

    // Shows and activates the frame (maximised, as the program's frames are).
    virtual void ActivateFrame();

    // The frame became the main frame's active one (true) or stopped being
    // it (false); the main frame has already swapped its menus. An active
    // frame that closes is told it stops being active first.
    virtual void OnMdiActivate(bool active);
    // Tells an active frame it stops being active (before it goes).
    void EndActivation();

    // The view commands go to; the last one that had the focus.
    ViewBase* ActiveView() const { return activeView_; }
    void SetActiveView(ViewBase* view);

    // This frame's part of the route: its active view, the document, the
    // template and itself.
    void FillRoute(FrameRoute& route);

    // Closing was asked (the close box, Ctrl+F4); false keeps the frame.
    virtual bool OnClose() { return true; }

    // Enter and Escape of any widget in the frame come here first; true
    // eats the key. The base eats nothing.
    virtual bool PreTranslateKey(QKeyEvent* key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:

    Document& document_;
    DocTemplate& template_;
    QPointer<ViewBase> activeView_;
    bool active_ = false;
};

} // namespace ui
