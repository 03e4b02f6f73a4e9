// Menus built from the documents' popup-menu data.

#include "docview/ui/PopupMenuBuilder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

TEST(PopupMenuBuilder, ActionsCarryIdsStatesAndSubMenus)
{
    PopupMenu items = LoadDocContextMenu(kMenuCameraBz5);
    DisableMenuItemsByPosition(items, {2});
    items[3].checked = true;
    items[9].items[1].checked = true;
    QMenu menu;
    FillMenu(menu, items);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
    EXPECT_EQ(actions[0]->text(), "&Close");
    EXPECT_EQ(MenuCommandId(actions[0]), 57602u);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled());
    EXPECT_EQ(MenuCommandId(actions[2]), 32826u);
    EXPECT_TRUE(actions[3]->isEnabled());
    EXPECT_TRUE(actions[3]->isChecked());
    EXPECT_FALSE(actions[4]->isChecked());

    QMenu* ae = actions[9]->menu();
    ASSERT_NE(ae, nullptr);
    EXPECT_EQ(ae->title(), "AE");
    ASSERT_EQ(ae->actions().size(), 4);
    EXPECT_EQ(MenuCommandId(ae->actions()[3]), 32986u);
    EXPECT_TRUE(ae->actions()[1]->isChecked());
    EXPECT_FALSE(ae->actions()[0]->isChecked());
    EXPECT_EQ(MenuCommandId(actions[9]), 0u); // a sub-menu is no command
    EXPECT_EQ(MenuCommandId(nullptr), 0u);
}

TEST(PopupMenuBuilder, ExecReturnsTheChosenCommand)
{
    const PopupMenu items = LoadDocContextMenu(kMenuRecordedData);
    // Down moves past the first item (Close) to Open Related Zwf.
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(ExecPopupMenu(items, QPoint(10, 10), nullptr), 33182u);

    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
    EXPECT_EQ(ExecPopupMenu(items, QPoint(10, 10), nullptr), 0u);
}

} // namespace
