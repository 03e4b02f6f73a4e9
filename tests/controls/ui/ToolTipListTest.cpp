// Tool tips of the list cells: stored per row, so they follow their row.

#include "controls/ui/ToolTipListCtrl.h"
#include "controls/ui/ToolTipWidth.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class ToolTipList : public testing::Test {
protected:
    void SetUp() override
    {
        list.resize(400, 300);
        for (int c = 0; c < 3; ++c)
            list.InsertColumn(c, QString("C%1").arg(c), ListCtrl::kFormatLeft, 100);
        for (int r = 0; r < 5; ++r) {
            list.InsertItem(r, QString("r%1").arg(r));
            list.SetItemData(r, static_cast<quintptr>(10 - r));
            list.SetItemText(r, 1, QString("cell%1").arg(r));
            list.SetCellToolTip(r, 1, QString("tip of row %1").arg(r));
        }
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QString TipAt(int row, int column) { return list.TipTextAt(list.GetCellRect(row, column).center()); }

    CToolTipListCtrl list;
};

TEST_F(ToolTipList, StoredTipOnItsCellAndNothingOverEmptyArea)
{
    EXPECT_EQ(TipAt(2, 1), "tip of row 2");
    // Setting a text stores it as the tip of the cell.
    EXPECT_EQ(TipAt(2, 0), "r2");
    EXPECT_EQ(TipAt(2, 2), "");
    const QRect last = list.GetItemRect(4);
    EXPECT_EQ(list.TipTextAt(QPoint(last.center().x(), last.bottom() + 30)), "");
    EXPECT_EQ(list.TipTextAt(QPoint(350, last.center().y())), "");
}

TEST_F(ToolTipList, TipsFollowTheirRowWhenRowsMove)
{
    ASSERT_TRUE(list.DeleteItem(2));
    // The former row 3 moved up to index 2 and brought its tip along.
    EXPECT_EQ(TipAt(2, 1), "tip of row 3");
    EXPECT_EQ(TipAt(3, 1), "tip of row 4");

    list.InsertItem(0, "new");
    EXPECT_EQ(TipAt(0, 1), "");
    EXPECT_EQ(TipAt(1, 1), "tip of row 0");
}

TEST_F(ToolTipList, InsertPastTheEndStoresOnTheRowActuallyInserted)
{
    const int row = list.InsertItem(50, "appended");
    EXPECT_EQ(row, 5);
    EXPECT_EQ(TipAt(5, 0), "appended");
    EXPECT_EQ(list.SetCellToolTip(50, 0, "nowhere"), 0);
}

TEST_F(ToolTipList, AfterSortingTipsShowTheCellText)
{
    list.SortItems([](quintptr a, quintptr b) { return a < b ? -1 : a > b ? 1 : 0; });
    ASSERT_EQ(list.GetItemText(0, 0), "r4");
    EXPECT_TRUE(list.IsSorted());
    EXPECT_EQ(TipAt(0, 1), "cell4");
    EXPECT_EQ(TipAt(0, 2), "");
}

TEST_F(ToolTipList, DeleteAllItemsLeavesNoTips)
{
    list.DeleteAllItems();
    list.InsertItem(0, "");
    EXPECT_EQ(TipAt(0, 1), "");
}

TEST_F(ToolTipList, LongTipIsCutTo79Characters)
{
    const QString hundred(100, QChar(u'\u3042'));
    list.SetCellToolTip(1, 2, hundred);
    EXPECT_EQ(TipAt(1, 2), hundred.left(79));
}

// The tips' maximum width comes from a window's font: 512 average
// characters. A line wider than the width breaks at its last blank before
// it; a word wider than the width takes a line of its own.
TEST(ToolTipWidth, FromTheFontAndBreakingAtBlanks)
{
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(13);
    window.setFont(font);
    SetToolTipWidthFromFont(window);
    EXPECT_EQ(GetToolTipMaxWidth(), QFontMetrics(font).averageCharWidth() * 512);

    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance("alpha beta");
    struct Case {
        const char* name;
        QString text;
        int maxWidth;
        QString shown;
    };
    const Case cases[] = {
        {"no width", "alpha beta gamma delta", -1, "alpha beta gamma delta"},
        {"fits", "alpha", width, "alpha"},
        {"broken at blanks", "alpha beta alpha beta", width, "alpha beta\nalpha beta"},
        {"own line breaks kept", "beta\nalpha beta", width, "beta\nalpha beta"},
        {"a word wider than the width", "alphabetaalphabeta beta", width, "alphabetaalphabeta\nbeta"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToolTipWidth(c.text, metrics, c.maxWidth), c.shown) << c.name;
}

} // namespace
