#pragma once

// The main window: an MDI area of child frames, the command router whose
// route runs from the active child frame's view to the application, the
// menus (swapped for the active document's kind), toolbars and status panes
// built from the command table. Activation changes reach the child frames,
// and only real ones: the program losing the focus to a dialog or another
// program deactivates nothing.

#include "platform/app/CommandRoute.h"
#include "platform/app/CommandTable.h"
#include "platform/app/CommandTarget.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/CommandBars.h"
#include "platform/ui/CommandRouter.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace ui {

class AppBase;
class StatusPanes;

class MainFrameBase : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    // mainMenu: the menus shown while no child frame is active, and for
    // kinds without menus of their own. Registers itself as the
    // application's main frame.
    MainFrameBase(AppBase& app, const CommandTable& table, MenuItems mainMenu, QWidget* parent = nullptr);
    ~MainFrameBase() override;

    AppBase& App() const { return app_; }
    QMdiArea* MdiArea() const { return mdiArea_; }
    CommandRouter& Router() { return router_; }
    CommandBars& Bars() { return bars_; }
    StatusPanes& Status() { return *status_; }

    // The child frame that is active (kept while the program is in the
    // background); null with none open.
    ChildFrameBase* ActiveFrame() const { return activeFrame_; }
    // The route from the active frame: view, document, template, child
    // frame, this frame, the application.
    CommandRoute Route() const;

    // The menus on the menu bar now.
    QList<QMenu*> ShownMenus() const { return shownMenus_; }

signals:
    void ActiveFrameChanged(ChildFrameBase* now, ChildFrameBase* before);

protected:
    // After the child frames were told and the menus swapped.
    virtual void OnActiveFrameChanged(ChildFrameBase* now, ChildFrameBase* before);

private:
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnFrameGone();
    void ShowMenus(const QList<QMenu*>& menus);
    QList<QMenu*> MenusFor(ChildFrameBase* frame);

    AppBase& app_;
    QMdiArea* mdiArea_; // the central widget
    CommandRouter router_;
    CommandBars bars_;
    StatusPanes* status_; // child of the status bar
    MenuItems mainMenuItems_;
    QList<QMenu*> mainMenus_; // children of this window
    QList<QMenu*> shownMenus_;
    QPointer<ChildFrameBase> activeFrame_;
};

} // namespace ui
