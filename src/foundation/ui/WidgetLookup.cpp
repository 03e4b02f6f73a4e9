#include "foundation/ui/WidgetLookup.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>

int FindMenuItemByText(const QMenu* menu, const std::string& text)
{
    if (!menu)
        return -1;
    const QString wanted = QString::fromStdString(text);
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (actions[i]->text() == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

bool GetTabItemText(const QTabWidget* tabs, int index, std::string& text)
{
    if (!tabs || index < 0 || index >= tabs->count())
        return false;
    text = tabs->tabText(index).toStdString();
    return true;
}

std::string GetComboText(const QComboBox* combo)
{
    if (!combo)
        return {};
    const int selected = combo->currentIndex();
    if (selected >= 0)
        return combo->itemText(selected).toStdString();
    return combo->currentText().toStdString();
}

int FindComboItem(const QComboBox* combo, const std::string& text)
{
    if (!combo)
        return -1;
    return combo->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void SelectComboText(QComboBox* combo)
{
    if (!combo || !combo->isEditable() || combo->currentIndex() < 0)
        return;
    combo->setEditText(combo->itemText(combo->currentIndex()));
}
