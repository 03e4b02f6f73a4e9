// The cell-control list: every value change reaches the parent as 9025.

#include "NoticeLog.h"

#include "controls/ui/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

class CellList : public testing::Test {
protected:
    void SetUp() override
    {
        list.resize(500, 300);
        list.AddColumn("Text", 100, CListCtrlEx::kEditText);
        list.AddColumn("On", 60, CListCtrlEx::kCheckBox);
        list.AddColumn("Colour", 60, CListCtrlEx::kColour);
        list.AddColumn("Action", 80, CListCtrlEx::kButton);
        for (int r = 0; r < 5; ++r)
            list.AppendRow({QString("t%1").arg(r), "FALSE", "0", "Run"});
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    }

    void Click(const QPoint& p) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, p); }
    std::vector<std::pair<int, int>> Changes() const
    {
        std::vector<std::pair<int, int>> cells;
        for (const auto& n : log.Of(controls::kCellValueChanged))
            cells.push_back({n.row, n.column});
        return cells;
    }

    CListCtrlEx list;
    NoticeLog log{list};
};

TEST_F(CellList, EditOpensOnClickAndEndsWhenClickingElsewhere)
{
    Click(list.GetCellRect(0, 0).center());
    ASSERT_NE(list.CellEdit(), nullptr);
    EXPECT_EQ(list.CellEdit()->text(), "t0");
    list.CellEdit()->setText("edited");
    Click(list.GetCellRect(3, 3).center());
    QApplication::processEvents();
    EXPECT_EQ(list.GetCellText(0, 0), "edited");
    EXPECT_EQ(list.CellEdit(), nullptr);
    // The edit's report, then the button press of the click that ended it.
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{0, 0}, {3, 3}}));
}

TEST_F(CellList, TickingABoxStoresTrueAndReports)
{
    Click(list.CheckBoxRect(3, 1).center());
    EXPECT_TRUE(list.GetCellBool(3, 1));
    EXPECT_EQ(list.GetCellText(3, 1), "TRUE");
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{3, 1}}));
    // Beside the box nothing changes.
    Click(list.GetCellRect(3, 1).topLeft() + QPoint(2, 2));
    EXPECT_TRUE(list.GetCellBool(3, 1));
    EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(CellList, ColourChoiceStoresTheDecimalColour)
{
    list.SetColourChooser([](win::COLORREF& c) {
        c = win::RGB(255, 0, 0);
        return true;
    });
    Click(list.GetCellRect(2, 2).center());
    EXPECT_EQ(list.GetCellText(2, 2), "255");
    EXPECT_EQ(list.GetCellInt(2, 2), 255);
    list.SetColourChooser([](win::COLORREF&) { return false; });
    Click(list.GetCellRect(1, 2).center());
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(CellList, ValuesOnlyWhereTheKindAllowsThem)
{
    list.SetCellText(3, 1, "TRUE");
    list.SetCellText(3, 1, "false");
    EXPECT_FALSE(list.GetCellBool(3, 1));
    list.SetCellInt(3, 1, 7);
    EXPECT_EQ(list.GetCellText(3, 1), "false");
    list.SetCellBool(3, 2, true);
    EXPECT_EQ(list.GetCellText(3, 2), "0");
    EXPECT_FALSE(list.GetCellBool(3, 2));
    EXPECT_EQ(list.GetCellInt(3, 0), 0);
    EXPECT_EQ(list.GetCellCtrlId(3, 1), 20031);
    EXPECT_EQ(list.GetCellCtrlId(3, 0), 0);
    list.SetCellText(5, 0, "out of range");
    EXPECT_EQ(list.GetCellText(5, 0), "");
}

TEST_F(CellList, DeletedRowLeavesNoStateForTheRowsBelow)
{
    Click(list.CheckBoxRect(2, 1).center());
    ASSERT_TRUE(list.GetCellBool(2, 1));
    EXPECT_FALSE(list.DeleteItem(5));
    ASSERT_TRUE(list.DeleteItem(2));
    // The row that moved up keeps its own value and reports under its new row.
    EXPECT_FALSE(list.GetCellBool(2, 1));
    log.notices.clear();
    Click(list.CheckBoxRect(2, 1).center());
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(list.GetCellText(2, 0), "t3");
}

// Controls over cells are kept by their cell id: one per id, of the three
// types only, and gone with their row (the rows below keep theirs) or with
// all rows.
TEST_F(CellList, CellControlsByTheirCellId)
{
    struct Case {
        const char* name;
        int id;
        int type;
        bool made;
        const char* className;
    };
    const Case cases[] = {
        {"push button", 20003, CListCtrlEx::kCellPushButton, true, "QPushButton"},
        {"check box", 20011, CListCtrlEx::kCellCheckBox, true, "QCheckBox"},
        {"colour button", 20022, CListCtrlEx::kCellColourButton, true, "CColorBtn"},
        {"an id taken", 20011, CListCtrlEx::kCellPushButton, false, "QCheckBox"},
        {"no such type", 20031, 3, false, nullptr},
        {"a row below", 20041, CListCtrlEx::kCellCheckBox, true, "QCheckBox"},
    };
    for (const Case& c : cases) {
        QAbstractButton* made = list.CreateCellCtrl(c.id, QRect(2, 3, 20, 16), c.type, true, "x");
        EXPECT_EQ(made != nullptr, c.made) << c.name;
        QAbstractButton* found = list.FindCellCtrl(c.id);
        ASSERT_EQ(found != nullptr, c.className != nullptr) << c.name;
        if (found)
            EXPECT_STREQ(found->metaObject()->className(), c.className) << c.name;
        if (made) {
            EXPECT_EQ(made->parentWidget(), list.viewport()) << c.name;
            EXPECT_EQ(made->geometry(), QRect(2, 3, 20, 16)) << c.name;
            EXPECT_EQ(made->font(), list.font()) << c.name;
        }
    }
    QPointer<QAbstractButton> below = list.FindCellCtrl(20041);
    list.DestroyCellCtrl(20003);
    EXPECT_EQ(list.FindCellCtrl(20003), nullptr);
    ASSERT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(list.FindCellCtrl(20011), nullptr) << "the deleted row's control";
    EXPECT_EQ(list.FindCellCtrl(20041), below.data()) << "a row below keeps its id";
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.FindCellCtrl(20022), nullptr);
    EXPECT_TRUE(below.isNull()) << "destroyed, not only forgotten";
}

TEST(CellListHelpers, SelectionHelpers)
{
    CListCtrlEx list;
    list.AddColumn("A", 50, CListCtrlEx::kPlainText);
    for (int r = 0; r < 3; ++r)
        list.AppendRow({QString::number(r)});
    EXPECT_EQ(ListCtrlGetSelected(list), -1);
    ListCtrlSelectItem(list, 1);
    EXPECT_EQ(ListCtrlGetSelected(list), 1);
    EXPECT_EQ(list.GetFocusRow(), 1);
    std::vector<int> rows;
    EXPECT_EQ(list.GetSelectedRows(rows), 1);
    ListCtrlSelectItem(list, 3);
    EXPECT_EQ(ListCtrlGetSelected(list), -1);
}

} // namespace
