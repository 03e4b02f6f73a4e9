#pragma once

// Builds the program's actions, menus, toolbars and context menus from the
// one command table, through the router: every item routes its command and
// follows the same update rules, wherever it sits.

#include "platform/app/CommandTable.h"
#include "platform/ui/CommandRouter.h"

#include <QList>

#include <memory>
#include <set>

class QAction;
class QMenu;
class QPoint;
class QToolBar;
class QWidget;

namespace ui {

class CommandBars {
public:
    CommandBars(CommandRouter& router, const CommandTable& table);

    // The command's shared action, given its text, tips, icon, shortcut and
    // check style from the table on first use.
    QAction* Action(uint32_t id);

    // Makes every shortcut of the table work in the window (and its
    // children), even for commands in no menu or bar.
    void AddShortcutsTo(QWidget* window);

    // One menu per top-level entry (a command at the top level gets a menu
    // of its own, as a submenu would), owned by parent; each updates on
    // opening.
    QList<QMenu*> BuildMenus(const MenuItems& items, QWidget* parent);
    QMenu* BuildMenu(const MenuEntry& subMenu, QWidget* parent);

    // A toolbar of shared actions (0 stands for a separator), updated by the
    // idle pass.
    QToolBar* BuildToolBar(const std::vector<uint32_t>& ids, const QString& title, QWidget* parent);

    // A context menu built from its MenuItems, with the same update rules as any menu
    // (items a rule removes are hidden); the caller shows it.
    std::unique_ptr<QMenu> BuildContextMenu(const MenuItems& items);
    // Shows it at the global position and returns once it closed; true when
    // one of its commands was chosen.
    bool ShowContextMenu(const MenuItems& items, const QPoint& globalPos);


private:
    void Fill(QMenu* menu, const std::vector<MenuEntry>& entries);

    CommandRouter& router_;
    const CommandTable& table_;
    std::set<uint32_t> configured_;
};

} // namespace ui
