#include "camera/download/ui/HeaderItemText.h"

#include <QTreeWidget>

QString GetHeaderItemText(const QTreeWidget& list, int column)
{
    const QTreeWidgetItem* header = list.headerItem();
    if (!header || column < 0 || column >= list.columnCount())
        return {};
    return header->text(column).left(255);
}
