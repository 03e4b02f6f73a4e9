#include "platform/ui/CommandBars.h"

#include "platform/ui/CommandCheckStyle.h"
#include "platform/ui/StringText.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <map>

namespace ui {

namespace {

QString EntryText(const MenuEntry& entry)
{
    return entry.id != 0 ? StringText(entry.id) : QString::fromStdString(entry.text);
}

} // namespace

CommandBars::CommandBars(CommandRouter& router, const CommandTable& table) : router_(router), table_(table) {}

QAction* CommandBars::Action(uint32_t id)
{
    QAction* action = router_.Action(id);
    if (!configured_.insert(id).second)
        return action;
    const CommandInfo* info = table_.Find(id);
    if (!info)
        return action;
    if (info->textId != 0)
        action->setText(StringText(info->textId));
    if (info->promptId != 0) {
        const CommandPrompt prompt = SplitPrompt(win::LoadStringText(info->promptId));
        action->setStatusTip(QString::fromStdString(prompt.status));
        if (!prompt.tip.empty())
            action->setToolTip(QString::fromStdString(prompt.tip));
    }
    if (!info->icon.empty())
        action->setIcon(QIcon(QString::fromStdString(info->icon)));
    if (!info->shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromStdString(info->shortcut), QKeySequence::PortableText));
    action->setCheckable(info->style != CommandStyle::Plain);
    action->setProperty(kCheckStyleProperty, info->style != CommandStyle::Plain);
    if (info->style == CommandStyle::Radio && info->group != 0) {
        // The group gives the radio look; which item is on stays the update
        // rules' business (the next update redraws the marks).
        const QString name = QStringLiteral("varirRadioGroup%1").arg(info->group);
        auto* group = router_.findChild<QActionGroup*>(name, Qt::FindDirectChildrenOnly);
        if (!group) {
            group = new QActionGroup(&router_); // owned by the router
            group->setObjectName(name);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        group->addAction(action);
    }
    return action;
}

void CommandBars::AddShortcutsTo(QWidget* window)
{
    for (const CommandInfo& info : table_.Rows())
        if (!info.shortcut.empty())
            window->addAction(Action(info.id));
}

QList<QMenu*> CommandBars::BuildMenus(const MenuItems& items, QWidget* parent)
{
    QList<QMenu*> menus;
    for (const MenuEntry& entry : items) {
        if (entry.kind == MenuEntry::Kind::SubMenu)
            menus.append(BuildMenu(entry, parent));
        else if (entry.kind == MenuEntry::Kind::Command)
            menus.append(BuildMenu(MenuEntry::SubMenu(table_.Find(entry.id) ? table_.Find(entry.id)->textId : 0,
                                                      {entry}),
                                   parent));
    }
    return menus;
}

QMenu* CommandBars::BuildMenu(const MenuEntry& subMenu, QWidget* parent)
{
    auto* menu = new QMenu(EntryText(subMenu), parent); // owned by parent
    Fill(menu, subMenu.entries);
    router_.AttachMenu(menu);
    return menu;
}

void CommandBars::Fill(QMenu* menu, const std::vector<MenuEntry>& entries)
{
    std::map<uint32_t, QActionGroup*> groups;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::SubMenu:
            menu->addMenu(BuildMenu(entry, menu));
            break;
        case MenuEntry::Kind::Command: {
            Action(entry.id); // the item copies the command's look
            QAction* item = router_.AddMenuItem(menu, entry.id);
            if (entry.itemTextId != 0) {
                // The shortcut column stays the command's.
                const QString shown = item->text();
                const qsizetype tab = shown.indexOf(QLatin1Char('\t'));
                item->setText(StringText(entry.itemTextId) + (tab >= 0 ? shown.mid(tab) : QString()));
            }
            const CommandInfo* info = table_.Find(entry.id);
            if (info && info->style == CommandStyle::Radio && info->group != 0) {
                QActionGroup*& group = groups[info->group];
                if (!group) {
                    group = new QActionGroup(menu); // owned by the menu
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                }
                group->addAction(item);
            }
            break;
        }
        }
    }
}

QToolBar* CommandBars::BuildToolBar(const std::vector<uint32_t>& ids, const QString& title, QWidget* parent)
{
    auto* bar = new QToolBar(title, parent); // owned by parent
    for (uint32_t id : ids) {
        if (id == 0)
            bar->addSeparator();
        else
            bar->addAction(Action(id));
    }
    return bar;
}

std::unique_ptr<QMenu> CommandBars::BuildContextMenu(const MenuItems& items)
{
    // No parent: the caller owns it, whatever happens to the window.
    auto menu = std::make_unique<QMenu>();
    Fill(menu.get(), items);
    router_.AttachMenu(menu.get());
    return menu;
}

bool CommandBars::ShowContextMenu(const MenuItems& items, const QPoint& globalPos)
{
    const std::unique_ptr<QMenu> menu = BuildContextMenu(items);
    // The chosen command ran through the item's own trigger.
    QAction* chosen = menu->exec(globalPos);
    return chosen && CommandRouter::CommandId(chosen) != 0;
}

} // namespace ui
