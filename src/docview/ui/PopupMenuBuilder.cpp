#include "docview/ui/PopupMenuBuilder.h"

#include <QAction>
#include <QMenu>

void FillMenu(QMenu& menu, const PopupMenu& items)
{
    for (const PopupMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsSubMenu()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(item.enabled);
            FillMenu(*sub, item.items);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item.text));
            action->setData(QVariant::fromValue(item.id));
            action->setEnabled(item.enabled);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
        }
    }
}

uint32_t MenuCommandId(const QAction* action)
{
    if (!action || !action->data().canConvert<uint32_t>())
        return 0;
    return action->data().value<uint32_t>();
}

uint32_t ExecPopupMenu(const PopupMenu& items, const QPoint& screenPoint, QWidget* parent)
{
    QMenu menu(parent);
    FillMenu(menu, items);
    return MenuCommandId(menu.exec(screenPoint));
}
