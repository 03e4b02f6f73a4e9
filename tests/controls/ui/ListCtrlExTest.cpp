// The cell-control list: check boxes, colour buttons and push buttons are
// real controls over their cells, made as their rows paint; every value
// change reaches the parent as 9025.

#include "NoticeLog.h"

#include "controls/ui/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "controls/ui/ColorBtn.h"

namespace {

// Columns of every kind with a control: text, check box, colour, button.
void FillList(CListCtrlEx& list, int rows)
{
    list.resize(500, 300);
    list.AddColumn("Text", 100, CListCtrlEx::kEditText);
    list.AddColumn("On", 60, CListCtrlEx::kCheckBox);
    list.AddColumn("Colour", 60, CListCtrlEx::kColour);
    list.AddColumn("Action", 80, CListCtrlEx::kButton);
    for (int r = 0; r < rows; ++r)
        list.AppendRow({QString("t%1").arg(r), "FALSE", "0", "Run"});
}

int CellId(int row, int column) { return 20000 + row * 10 + column; }

class CellList : public testing::Test {
protected:
    void SetUp() override
    {
        FillList(list, 5);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        Paint();
    }

    // The rows on screen paint now, making the controls they lack.
    void Paint() { list.viewport()->repaint(); }
    void Click(const QPoint& p) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, p); }
    // A click on the control over a cell, as the user gives it.
    void ClickControl(int row, int column)
    {
        QAbstractButton* control = list.FindCellCtrl(CellId(row, column));
        ASSERT_NE(control, nullptr) << row << "," << column;
        ASSERT_TRUE(control->isVisible());
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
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
    ClickControl(3, 3);
    QApplication::processEvents();
    EXPECT_EQ(list.GetCellText(0, 0), "edited");
    EXPECT_EQ(list.CellEdit(), nullptr);
    // The edit's report, then the button press of the click that ended it.
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{0, 0}, {3, 3}}));
}

TEST_F(CellList, TickingABoxStoresTrueAndReports)
{
    ASSERT_EQ(list.FindCellCtrl(CellId(3, 1))->geometry(), list.CheckBoxRect(3, 1));
    ClickControl(3, 1);
    EXPECT_TRUE(list.GetCellBool(3, 1));
    EXPECT_EQ(list.GetCellText(3, 1), "TRUE");
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{3, 1}}));
    // Beside the box nothing changes.
    Click(list.GetCellRect(3, 1).topLeft() + QPoint(2, 2));
    EXPECT_TRUE(list.GetCellBool(3, 1));
    EXPECT_EQ(Changes().size(), 1u);
}

// The colour button's palette, red chosen: the button tells the list
// (9024) and the list its parent.
TEST_F(CellList, ColourChoiceStoresTheDecimalColour)
{
    auto* button = qobject_cast<CColorBtn*>(list.FindCellCtrl(CellId(2, 2)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(list.CellCtrlIdFromWindow(button), CellId(2, 2));
    EXPECT_EQ(button->geometry(), list.GetCellRect(2, 2));
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<CColorBtnDlg*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        QTest::mouseClick(popup->PaletteButton(13), Qt::LeftButton); // RGB(255, 0, 0)
    });
    ClickControl(2, 2);
    EXPECT_EQ(list.GetCellText(2, 2), "255");
    EXPECT_EQ(list.GetCellInt(2, 2), 255);
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{2, 2}}));
    // A colour message from a window that is no cell's control changes nothing.
    QWidget stranger;
    list.OnCellColourMessage(&stranger, 7);
    list.OnCellColourMessage(nullptr, 7);
    EXPECT_EQ(Changes().size(), 1u);
    // A value set in code shows on the button at once.
    list.SetCellInt(2, 2, 0x00FF00);
    EXPECT_EQ(button->GetColor(), 0x00FF00u);
}

TEST_F(CellList, AButtonPressReportsItsCell)
{
    EXPECT_EQ(list.FindCellCtrl(CellId(4, 3))->text(), "Run");
    ClickControl(4, 3);
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{4, 3}}));
    EXPECT_EQ(list.GetCellText(4, 3), "Run");
}

TEST_F(CellList, ValuesOnlyWhereTheKindAllowsThem)
{
    list.SetCellText(3, 1, "TRUE");
    EXPECT_TRUE(list.FindCellCtrl(CellId(3, 1))->isChecked());
    list.SetCellText(3, 1, "false");
    EXPECT_FALSE(list.GetCellBool(3, 1));
    EXPECT_FALSE(list.FindCellCtrl(CellId(3, 1))->isChecked()) << "an existing box is unticked";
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
    ClickControl(2, 1);
    ClickControl(3, 1);
    ClickControl(1, 1);
    ClickControl(1, 1);
    ASSERT_TRUE(list.GetCellBool(2, 1));
    ASSERT_FALSE(list.GetCellBool(4, 1));
    EXPECT_FALSE(list.DeleteItem(5));
    ASSERT_TRUE(list.DeleteItem(2));
    Paint();
    // The row that moved up keeps its own value and reports under its new
    // row; each box shows its own row's tick.
    EXPECT_TRUE(list.GetCellBool(2, 1));
    EXPECT_FALSE(list.GetCellBool(3, 1));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list.FindCellCtrl(CellId(r, 1))->isChecked(), list.GetCellBool(r, 1)) << "row " << r;
    // The control of the id past the last row stands over nothing: hidden.
    ASSERT_NE(list.FindCellCtrl(CellId(4, 1)), nullptr);
    EXPECT_FALSE(list.FindCellCtrl(CellId(4, 1))->isVisible());
    log.notices.clear();
    ClickControl(3, 1);
    EXPECT_EQ(Changes(), (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_TRUE(list.GetCellBool(3, 1));
    EXPECT_EQ(list.GetCellText(3, 0), "t4");
}

// Controls over cells are kept by their cell id: made by painting their
// row or by CreateCellCtrl, one per id, of the three types only, and gone
// with their row (the rows below keep theirs) or with all rows. Rows 0 to 4
// are painted; rows from 10 on never are.
TEST(CellListControls, CellControlsByTheirCellId)
{
    constexpr int kPainted = -1;
    struct Case {
        const char* name;
        int id;
        int type; // kPainted: the painting makes it
        bool made;
        const char* className;
    };
    const Case cases[] = {
        {"painted check box", CellId(3, 1), kPainted, true, "QCheckBox"},
        {"painted colour button", CellId(3, 2), kPainted, true, "CColorBtn"},
        {"painted push button", CellId(3, 3), kPainted, true, "QPushButton"},
        {"painted row below", CellId(4, 1), kPainted, true, "QCheckBox"},
        {"no control for an edit cell", CellId(3, 0), kPainted, false, nullptr},
        {"a painted id taken", CellId(3, 1), CListCtrlEx::kCellPushButton, false, "QCheckBox"},
        {"push button", CellId(10, 3), CListCtrlEx::kCellPushButton, true, "QPushButton"},
        {"check box", CellId(11, 1), CListCtrlEx::kCellCheckBox, true, "QCheckBox"},
        {"colour button", CellId(12, 2), CListCtrlEx::kCellColourButton, true, "CColorBtn"},
        {"an id taken", CellId(11, 1), CListCtrlEx::kCellPushButton, false, "QCheckBox"},
        {"no such type", CellId(13, 1), 3, false, nullptr},
    };
    CListCtrlEx list;
    FillList(list, 30);
    list.resize(500, 150);
    NoticeLog log{list};
    EXPECT_EQ(list.GetCellCtrlId(3, 1), 0) << "not painted yet";
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.viewport()->repaint();
    ASSERT_LE(list.GetItemRect(4).bottom(), list.viewport()->height()) << "row 4 is on screen";
    ASSERT_GT(list.GetItemRect(10).top(), list.viewport()->height()) << "row 10 is not";
    for (const Case& c : cases) {
        if (c.type != kPainted) {
            QAbstractButton* made = list.CreateCellCtrl(c.id, QRect(2, 3, 20, 16), c.type, true, "x");
            EXPECT_EQ(made != nullptr, c.made) << c.name;
            if (made) {
                EXPECT_EQ(made->parentWidget(), list.viewport()) << c.name;
                EXPECT_EQ(made->geometry(), QRect(2, 3, 20, 16)) << c.name;
                EXPECT_EQ(made->font(), list.font()) << c.name;
            }
        }
        QAbstractButton* found = list.FindCellCtrl(c.id);
        ASSERT_EQ(found != nullptr, c.className != nullptr) << c.name;
        EXPECT_EQ(list.HasCellCtrl(c.id), found != nullptr) << c.name;
        if (!found)
            continue;
        EXPECT_STREQ(found->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(list.CellCtrlIdFromWindow(found), c.id) << c.name;
        if (c.type == kPainted) {
            EXPECT_TRUE(found->isVisible()) << c.name;
            EXPECT_TRUE(list.GetCellRect((c.id - 20000) / 10, c.id % 10).contains(found->geometry())) << c.name;
        }
    }
    EXPECT_EQ(list.GetCellCtrlId(3, 1), CellId(3, 1)) << "a painted box";
    EXPECT_EQ(list.GetCellCtrlId(25, 1), 0) << "a row never painted has no box";
    EXPECT_FALSE(list.HasCellCtrl(CellId(25, 1)));
    EXPECT_EQ(list.CellCtrlIdFromWindow(nullptr), 0);
    EXPECT_EQ(list.CellCtrlIdFromWindow(&list), 0);

    QPointer<QAbstractButton> deleted = list.FindCellCtrl(CellId(3, 1));
    QPointer<QAbstractButton> deletedColour = list.FindCellCtrl(CellId(3, 2));
    QPointer<QAbstractButton> deletedButton = list.FindCellCtrl(CellId(3, 3));
    QPointer<QAbstractButton> below = list.FindCellCtrl(CellId(4, 1));
    list.DestroyCellCtrl(CellId(10, 3));
    EXPECT_FALSE(list.HasCellCtrl(CellId(10, 3)));
    ASSERT_TRUE(list.DeleteItem(3));
    EXPECT_TRUE(deleted.isNull()) << "the deleted row's box is destroyed";
    EXPECT_TRUE(deletedColour.isNull());
    EXPECT_TRUE(deletedButton.isNull());
    EXPECT_EQ(list.FindCellCtrl(CellId(4, 1)), below.data()) << "a row below keeps its id";
    list.viewport()->repaint();
    EXPECT_TRUE(list.HasCellCtrl(CellId(3, 1))) << "the row that moved up gets a box of its own";
    EXPECT_TRUE(log.notices.empty());
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_FALSE(list.HasCellCtrl(CellId(12, 2)));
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
