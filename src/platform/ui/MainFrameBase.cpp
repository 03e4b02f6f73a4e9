#include "platform/ui/MainFrameBase.h"

#include "platform/ui/AppBase.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/StatusPanes.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace ui {

MainFrameBase::MainFrameBase(AppBase& app, const CommandTable& table, MenuItems mainMenu, QWidget* parent)
    : QMainWindow(parent), app_(app), mdiArea_(new QMdiArea(this)), router_(this), bars_(router_, table),
      status_(new StatusPanes(statusBar(), router_)), mainMenuItems_(std::move(mainMenu))
{
    setCentralWidget(mdiArea_);
    app_.SetMainFrame(this);
    router_.SetRouteSource([this] { return Route(); });
    bars_.AddShortcutsTo(this);
    mainMenus_ = bars_.BuildMenus(mainMenuItems_, this);
    ShowMenus(mainMenus_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrameBase::OnSubWindowActivated);
}

MainFrameBase::~MainFrameBase()
{
    // The child frames go while this frame is still whole: their ends may
    // ask for the route.
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        if (auto* frame = qobject_cast<ChildFrameBase*>(w))
            frame->EndActivation();
        delete w;
    }
}

CommandRoute MainFrameBase::Route() const
{
    FrameRoute route;
    if (activeFrame_)
        activeFrame_->FillRoute(route);
    route.mainFrame = const_cast<MainFrameBase*>(this);
    route.application = &app_;
    return route.Route();
}

void MainFrameBase::OnSubWindowActivated(QMdiSubWindow* window)
{
    // Losing the focus to another window leaves the current frame current.
    if (!window && mdiArea_->currentSubWindow())
        return;
    auto* next = qobject_cast<ChildFrameBase*>(window);
    if (next == activeFrame_) {
        // The active frame went without being deactivated: its menus go too.
        if (!next)
            ShowMenus(MenusFor(nullptr));
        return;
    }
    ChildFrameBase* before = activeFrame_;
    activeFrame_ = next;
    if (next)
        connect(next, &QObject::destroyed, this, &MainFrameBase::OnFrameGone,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    if (before)
        before->EndActivation();
    ShowMenus(MenusFor(next));
    if (next)
        next->OnMdiActivate(true);
    OnActiveFrameChanged(next, before);
    emit ActiveFrameChanged(next, before);
    router_.UpdateIdle();
}

void MainFrameBase::OnFrameGone()
{
    // The area tells no activation when the frame it last activated goes
    // after it was deactivated on purpose (closing everything does), or
    // while the program is in the background: the frame's menus go with it.
    if (activeFrame_)
        return;
    ShowMenus(MenusFor(nullptr));
    router_.UpdateIdle();
}

void MainFrameBase::OnActiveFrameChanged(ChildFrameBase*, ChildFrameBase*) {}

QList<QMenu*> MainFrameBase::MenusFor(ChildFrameBase* frame)
{
    if (!frame || frame->Template().Menu().empty())
        return mainMenus_;
    QList<QMenu*>& built = frame->Template().BuiltMenus();
    if (built.isEmpty())
        built = bars_.BuildMenus(frame->Template().Menu(), this);
    return built;
}

void MainFrameBase::ShowMenus(const QList<QMenu*>& menus)
{
    if (menus == shownMenus_)
        return;
    QMenuBar* bar = menuBar();
    // Only taken off the bar: the menus stay for the next swap.
    for (QMenu* m : shownMenus_)
        bar->removeAction(m->menuAction());
    for (QMenu* m : menus)
        bar->addMenu(m);
    shownMenus_ = menus;
}

} // namespace ui
