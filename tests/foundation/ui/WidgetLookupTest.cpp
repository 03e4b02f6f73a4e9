#include "foundation/ui/WidgetLookup.h"

#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WidgetLookupTest, MenuItemsByFullText)
{
    QMenu menu;
    menu.addAction("&Open");
    menu.addSeparator();
    menu.addAction("Close\tCtrl+W");
    menu.addAction("&Open");
    EXPECT_EQ(FindMenuItemByText(&menu, "&Open"), 0);
    EXPECT_EQ(FindMenuItemByText(&menu, "Open"), -1); // accelerator marks are part of the text
    EXPECT_EQ(FindMenuItemByText(&menu, "Close\tCtrl+W"), 2);
    EXPECT_EQ(FindMenuItemByText(&menu, "Close"), -1);
    EXPECT_EQ(FindMenuItemByText(nullptr, "x"), -1);
}

TEST(WidgetLookupTest, TabTexts)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, "Graph");
    tabs.addTab(new QWidget, "\xE6\x97\xA5\xE6\x9C\xAC");
    std::string text = "unchanged";
    EXPECT_TRUE(GetTabItemText(&tabs, 1, text));
    EXPECT_EQ(text, "\xE6\x97\xA5\xE6\x9C\xAC");
    text = "unchanged";
    EXPECT_FALSE(GetTabItemText(&tabs, 2, text));
    EXPECT_FALSE(GetTabItemText(&tabs, -1, text));
    EXPECT_FALSE(GetTabItemText(nullptr, 0, text));
    EXPECT_EQ(text, "unchanged");
}

TEST(WidgetLookupTest, ComboTexts)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"640x480", "1024x768", "640x480"});
    EXPECT_EQ(FindComboItem(&combo, "640x480"), 0);
    EXPECT_EQ(FindComboItem(&combo, "1024X768"), -1);
    EXPECT_EQ(FindComboItem(nullptr, "x"), -1);

    combo.setCurrentIndex(1);
    combo.setEditText("typed");
    EXPECT_EQ(GetComboText(&combo), "1024x768"); // the selected item wins over the edit text
    SelectComboText(&combo);
    EXPECT_EQ(combo.currentText().toStdString(), "1024x768");

    combo.setCurrentIndex(-1);
    combo.setEditText("typed");
    EXPECT_EQ(GetComboText(&combo), "typed");
    EXPECT_EQ(GetComboText(nullptr), "");
    SelectComboText(nullptr);
}

} // namespace
