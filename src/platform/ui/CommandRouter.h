#pragma once

// Commands of the program by numeric id, one QAction each. A triggered action
// (menu, button or shortcut) is routed along the current CommandRoute; the
// update rules on that road decide each item's enable, check and text before
// a menu shows and, for buttons and shortcuts, on an idle pass. A command
// whose rule disables it at the moment it fires is refused.

#include "platform/app/CommandRoute.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QTimer;

namespace ui {

class CommandRouter : public QObject {
    Q_OBJECT
public:
    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    // Tells the router where commands go; asked afresh for every command and
    // every update, since the active view changes.
    void SetRouteSource(std::function<CommandRoute()> source);
    CommandRoute Route() const;

    // The command's action, made on first use and owned by the router; the
    // caller gives it its text and shortcut and puts it into menus and bars.
    QAction* Action(uint32_t id);
    QAction* FindAction(uint32_t id) const;
    // The command id of an action made here, 0 for any other action.
    static uint32_t CommandId(const QAction* action);

    // Routes the command unless its rules disable it now; true when a handler
    // ran. The action's look is refreshed afterwards.
    bool Execute(uint32_t id);

    // What the rules say now for an id, as for a button (no removal); for
    // items that are not actions, such as status-bar panes.
    CommandUpdate Query(uint32_t id) const;

    // A dialog-bar button that sends command id: a click routes the command,
    // and the idle pass applies the rules to it (so a button whose command
    // nobody handles is greyed). The binding ends with the button.
    void BindButton(QAbstractButton* button, uint32_t id);

    // Runs the rules for one command as for a button (no removal) and
    // applies them to its action and bound buttons.
    void UpdateAction(uint32_t id);
    // Adds the command to the menu as an item of that menu alone (its text,
    // icon and shortcut text taken from the command's action), so that a rule
    // can hide it there while toolbars and other menus keep the command.
    QAction* AddMenuItem(QMenu* menu, uint32_t id);
    // Runs the rules for every command item of the menu, as for a menu about
    // to show: a removed item is hidden in this menu until a later update
    // keeps it.
    void UpdateMenu(QMenu* menu);
    // Makes UpdateMenu run each time the menu (or one of its submenus) is
    // about to show. The command's own actions found in the menu become
    // items of the menu (AddMenuItem) in their place.
    void AttachMenu(QMenu* menu);
    // The idle pass: updates every action that sits outside menus (bar
    // buttons) or has a shortcut, so a shortcut's state is never stale, and
    // every bound button; then emits IdleUpdated.
    void UpdateIdle();
    // Runs the idle pass every intervalMs while the event loop turns.
    void StartIdleUpdates(int intervalMs = 100);
    void StopIdleUpdates();

signals:
    // After each idle pass: the place to refresh status-bar panes and other
    // items that are neither actions nor bound buttons.
    void IdleUpdated();

private:
    struct BoundButton {
        QPointer<QAbstractButton> button;
        uint32_t id;
    };

    void ApplyTo(QAction* action, const CommandUpdate& update, QMenu* menu);
    // A command's shared action found in a menu is replaced there by an item
    // of the menu's own (so hiding it hides nothing elsewhere); returns the
    // item, or the action itself when it is not a shared one.
    QAction* OwnItem(QMenu* menu, QAction* action);
    // A rule that serves the submenu's entry enables or greys it.
    void UpdateSubMenuEntry(const CommandRoute& route, QMenu* sub);
    // onlyId 0: every bound button.
    void UpdateButtons(const CommandRoute& route, uint32_t onlyId);

    std::function<CommandRoute()> routeSource_;
    std::map<uint32_t, QAction*> actions_; // children of this object
    std::vector<BoundButton> buttons_;
    QTimer* idleTimer_ = nullptr;
};

} // namespace ui
