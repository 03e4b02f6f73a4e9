#include "platform/ui/CommandRouter.h"

#include "platform/ui/CommandCheckStyle.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <utility>

namespace ui {

namespace {
constexpr const char* kCommandIdProperty = "varirCommandId";
constexpr const char* kAttachedProperty = "varirCommandMenu";
} // namespace

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

CommandRouter::~CommandRouter() = default;

void CommandRouter::SetRouteSource(std::function<CommandRoute()> source)
{
    routeSource_ = std::move(source);
}

CommandRoute CommandRouter::Route() const
{
    return routeSource_ ? routeSource_() : CommandRoute{};
}

QAction* CommandRouter::Action(uint32_t id)
{
    QAction*& action = actions_[id];
    if (action)
        return action;
    action = new QAction(this); // owned by the router
    action->setProperty(kCommandIdProperty, QVariant::fromValue(id));
    connect(action, &QAction::triggered, this, [this, action, id](bool checked) {
        // Check marks are drawn by the update rules alone; undo Qt's toggle.
        if (action->isCheckable())
            action->setChecked(!checked);
        Execute(id);
    });
    return action;
}

QAction* CommandRouter::FindAction(uint32_t id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

uint32_t CommandRouter::CommandId(const QAction* action)
{
    if (!action)
        return 0;
    const QVariant id = action->property(kCommandIdProperty);
    return id.isValid() ? id.value<uint32_t>() : 0;
}

bool CommandRouter::Execute(uint32_t id)
{
    QPointer<CommandRouter> self(this);
    const bool ran = Route().Execute(id);
    // So that a check mark or text follows at once; a command may have
    // destroyed the window that owns the router.
    if (self)
        UpdateAction(id);
    return ran;
}

CommandUpdate CommandRouter::Query(uint32_t id) const
{
    CommandUpdate update(id, false);
    Route().Update(update);
    return update;
}

void CommandRouter::BindButton(QAbstractButton* button, uint32_t id)
{
    if (!button)
        return;
    buttons_.push_back({button, id});
    connect(button, &QAbstractButton::clicked, this, [this, id] { Execute(id); });
}

void CommandRouter::UpdateAction(uint32_t id)
{
    const CommandRoute route = Route();
    if (QAction* action = FindAction(id)) {
        CommandUpdate update(id, false);
        route.Update(update);
        ApplyTo(action, update, nullptr);
    }
    UpdateButtons(route, id);
}

void CommandRouter::UpdateButtons(const CommandRoute& route, uint32_t onlyId)
{
    std::erase_if(buttons_, [](const BoundButton& b) { return b.button.isNull(); });
    for (const BoundButton& bound : buttons_) {
        if (onlyId != 0 && bound.id != onlyId)
            continue;
        CommandUpdate update(bound.id, false);
        route.Update(update);
        QAbstractButton* button = bound.button;
        if (update.Enabled())
            button->setEnabled(*update.Enabled());
        if (update.Check() || update.Radio()) {
            const bool on = update.Check() ? *update.Check() != 0 : *update.Radio();
            button->setCheckable(true);
            button->setChecked(on);
        }
        if (update.Text())
            button->setText(QString::fromStdString(*update.Text()));
    }
}

QAction* CommandRouter::AddMenuItem(QMenu* menu, uint32_t id)
{
    QAction* command = Action(id);
    auto* item = new QAction(menu); // owned by the menu
    item->setProperty(kCommandIdProperty, QVariant::fromValue(id));
    QString text = command->text();
    if (!command->shortcut().isEmpty())
        text += QLatin1Char('\t') + command->shortcut().toString(QKeySequence::NativeText);
    item->setText(text);
    item->setIcon(command->icon());
    item->setStatusTip(command->statusTip());
    item->setCheckable(command->isCheckable());
    connect(item, &QAction::triggered, this, [this, item, menu, id](bool checked) {
        // Check marks are drawn by the update rules alone; undo Qt's toggle.
        if (item->isCheckable())
            item->setChecked(!checked);
        QPointer<QAction> alive(item);
        QPointer<CommandRouter> self(this);
        Execute(id);
        // The item's look follows at once, unless the command closed its
        // menu or the window that owns the router.
        if (alive && self) {
            CommandUpdate update(id, true);
            Route().Update(update);
            ApplyTo(item, update, menu);
        }
    });
    menu->addAction(item);
    return item;
}

void CommandRouter::UpdateMenu(QMenu* menu)
{
    if (!menu)
        return;
    AttachMenu(menu);
    const CommandRoute route = Route();
    // A copy: replacing shared actions by items changes the menu's list.
    const QList<QAction*> items = menu->actions();
    for (QAction* action : items) {
        if (QMenu* sub = QMenu::menuInAction(action)) {
            AttachMenu(sub);
            UpdateSubMenuEntry(route, sub);
            continue;
        }
        const uint32_t id = CommandId(action);
        if (id == 0)
            continue;
        CommandUpdate update(id, true);
        route.Update(update);
        ApplyTo(OwnItem(menu, action), update, menu);
    }
}

void CommandRouter::UpdateSubMenuEntry(const CommandRoute& route, QMenu* sub)
{
    // A submenu's entry is asked for with its first command, as a popup.
    for (QAction* action : sub->actions()) {
        const uint32_t id = CommandId(action);
        if (id == 0)
            continue;
        CommandUpdate update(id, true, true);
        route.Update(update);
        if (update.PopupEnabled())
            sub->menuAction()->setEnabled(*update.PopupEnabled());
        return;
    }
}

QAction* CommandRouter::OwnItem(QMenu* menu, QAction* action)
{
    const uint32_t id = CommandId(action);
    if (id == 0 || action != FindAction(id))
        return action;
    QAction* item = AddMenuItem(menu, id);
    menu->removeAction(item);
    menu->insertAction(action, item);
    menu->removeAction(action);
    return item;
}

void CommandRouter::AttachMenu(QMenu* menu)
{
    if (!menu || menu->property(kAttachedProperty).toBool())
        return;
    menu->setProperty(kAttachedProperty, true);
    // The command's own actions give way to items of this menu, in place.
    const QList<QAction*> items = menu->actions();
    for (QAction* action : items)
        OwnItem(menu, action);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    for (QAction* action : menu->actions())
        if (QMenu* sub = QMenu::menuInAction(action))
            AttachMenu(sub);
}

void CommandRouter::UpdateIdle()
{
    const CommandRoute route = Route();
    for (const auto& [id, action] : actions_) {
        bool outsideMenus = !action->shortcuts().isEmpty();
        for (QObject* holder : action->associatedObjects())
            outsideMenus = outsideMenus || !qobject_cast<QMenu*>(holder);
        if (!outsideMenus)
            continue;
        CommandUpdate update(id, false);
        route.Update(update);
        ApplyTo(action, update, nullptr);
    }
    UpdateButtons(route, 0);
    emit IdleUpdated();
}

void CommandRouter::StartIdleUpdates(int intervalMs)
{
    if (!idleTimer_) {
        idleTimer_ = new QTimer(this); // owned by the router
        connect(idleTimer_, &QTimer::timeout, this, &CommandRouter::UpdateIdle);
    }
    idleTimer_->start(intervalMs);
}

void CommandRouter::StopIdleUpdates()
{
    if (idleTimer_)
        idleTimer_->stop();
}

void CommandRouter::ApplyTo(QAction* action, const CommandUpdate& update, QMenu* menu)
{
    if (menu) {
        action->setVisible(!update.Removed());
        if (update.Removed())
            return;
    }
    if (update.Enabled())
        action->setEnabled(*update.Enabled());
    if (update.Check()) {
        // An unticked command shows neither mark nor box, as in the menus the
        // commands come from; one the table makes a check item keeps its box.
        const bool on = *update.Check() != 0;
        const QAction* command = FindAction(CommandId(action));
        action->setCheckable(on || (command && command->property(kCheckStyleProperty).toBool()));
        action->setChecked(on);
    }
    if (update.Radio()) {
        action->setCheckable(true);
        action->setChecked(*update.Radio());
    }
    if (update.Text()) {
        QString text = QString::fromStdString(*update.Text());
        // A menu item keeps its command's key in the shortcut column.
        const QAction* command = FindAction(CommandId(action));
        if (menu && command && !command->shortcut().isEmpty() && !text.contains(QLatin1Char('\t')))
            text += QLatin1Char('\t') + command->shortcut().toString(QKeySequence::NativeText);
        action->setText(text);
    }
}

} // namespace ui
