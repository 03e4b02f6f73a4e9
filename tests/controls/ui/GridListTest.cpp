// The grid list: current cell by keys and clicks, painted in the hooks'
// colours.

#include "controls/ui/ListColours.h"
#include "controls/ui/ObrGridCtrl.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class MarkedGrid : public CObrGridCtrl {
public:
    using CObrGridCtrl::CObrGridCtrl;
    // Greys out row 2 and frames cell (3, 2), as a deriving list would.
    void GetCellColors(int row, int column, win::COLORREF& bk, win::COLORREF& text, int& frame,
                       win::COLORREF& frameColour) override
    {
        CObrGridCtrl::GetCellColors(row, column, bk, text, frame, frameColour);
        if (row == 2)
            bk = win::RGB(128, 128, 128);
        if (row == 3 && column == 2) {
            frame = 1;
            frameColour = win::RGB(255, 0, 0);
        }
    }
};

class Grid : public testing::Test {
protected:
    void Build(CObrGridCtrl& g)
    {
        g.resize(400, 300);
        for (int c = 0; c < 4; ++c)
            g.InsertColumn(c, QString("C%1").arg(c), c == 3 ? ListCtrl::kFormatRight : ListCtrl::kFormatLeft, 80);
        for (int r = 0; r < 5; ++r) {
            g.InsertItem(r, QString("r%1").arg(r));
            for (int c = 1; c < 4; ++c)
                g.SetItemText(r, c, QString("%1.%2").arg(r).arg(c));
        }
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    }

    QColor PixelAt(CObrGridCtrl& g, const QPoint& p)
    {
        const QImage image = g.viewport()->grab().toImage();
        return image.pixelColor(p);
    }
};

TEST_F(Grid, ArrowKeysMoveTheCurrentCellWithinTheGrid)
{
    CObrGridCtrl grid;
    Build(grid);
    EXPECT_EQ(grid.GetCurRow(), -1);
    QTest::keyClick(grid.viewport(), Qt::Key_Left);
    EXPECT_EQ(grid.GetCurCol(), -1);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.GetCurCol(), 3);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.GetCurRow(), 4);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.GetCurRow(), 3);
}

TEST_F(Grid, HeaderColumnIsNeverCurrent)
{
    CObrGridCtrl grid;
    Build(grid);
    grid.SetHeaderColumn(1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(2, 0).center());
    EXPECT_EQ(grid.GetCurRow(), -1);
    EXPECT_FALSE(grid.IsRowSelected(2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(2, 2).center());
    EXPECT_EQ(grid.GetCurRow(), 2);
    EXPECT_EQ(grid.GetCurCol(), 2);
    EXPECT_TRUE(grid.IsRowSelected(2));
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.GetCurCol(), 1);
}

TEST_F(Grid, ListWithoutReportStyleKeepsItsCellOnKeys)
{
    CObrGridCtrl plain(nullptr, false);
    Build(plain);
    EXPECT_FALSE(plain.IsGridMode());
    plain.SetCurRow(1);
    plain.SetCurCol(1);
    QTest::keyClick(&plain, Qt::Key_Right);
    QTest::keyClick(&plain, Qt::Key_Down);
    EXPECT_EQ(plain.GetCurRow(), 1);
    EXPECT_EQ(plain.GetCurCol(), 1);
}

TEST_F(Grid, CellsPaintInTheHooksColours)
{
    MarkedGrid grid;
    Build(grid);
    grid.SetFirstRowMark(1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(4, 1).center());
    const controls::SystemColours sys(grid.palette());
    struct Case {
        const char* name;
        QPoint at;
        QColor colour;
    };
    const auto inside = [&](int r, int c) { return grid.GetCellRect(r, c).topLeft() + QPoint(3, 3); };
    const Case cases[] = {
        {"FirstRowMark", inside(0, 2), QColor(0, 255, 255)},
        {"GreyRow", inside(2, 2), QColor(128, 128, 128)},
        {"CurrentCell", inside(4, 1), controls::ToQColor(sys.highlight)},
        {"OtherCellOfCurrentRow", inside(4, 2), controls::ToQColor(sys.window)},
        {"Frame", grid.GetCellRect(3, 2).topLeft() + QPoint(1, 0), QColor(255, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelAt(grid, c.at), c.colour) << c.name;

    grid.SetRowSelect(1);
    EXPECT_EQ(PixelAt(grid, inside(4, 2)), controls::ToQColor(sys.highlight));
}

} // namespace
