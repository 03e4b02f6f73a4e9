// Lists whose rows toggle their own check boxes, and the painted check-box
// list.

#include "controls/ui/CamSelList.h"
#include "controls/ui/ChkBoxListCtrl.h"
#include "controls/ui/HeaderCtrlEx.h"
#include "controls/ui/ItemListCtrl.h"
#include "controls/ui/ListColours.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

void Fill(ListCtrl& list, int rows)
{
    list.resize(400, 300);
    if (list.GetColumnCount() == 0)
        for (int c = 0; c < 3; ++c)
            list.InsertColumn(c, QString("C%1").arg(c), ListCtrl::kFormatLeft, 100);
    for (int r = 0; r < rows; ++r) {
        list.InsertItem(r, QString("row%1").arg(r));
        list.SetItemText(r, 1, "x");
    }
    list.show();
}

TEST(CamSelList, ClickOnRowTogglesItsBoxOnceAndSelectsIt)
{
    CCamSelList list;
    Fill(list, 4);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(1, 1).center());
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_TRUE(list.IsRowSelected(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(1).center());
    EXPECT_FALSE(list.GetCheck(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(2).center());
    EXPECT_TRUE(list.GetCheck(2));

    const QRect last = list.GetItemRect(3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 30));
    EXPECT_TRUE(list.IsRowSelected(2));
    EXPECT_FALSE(list.GetCheck(3));
}

TEST(ItemList, OnlyTheBoxTogglesAndWidthsComeFromTheirSection)
{
    testing_support::TempDir dir;
    const auto ini = dir.write("VARIR.ini", "[ItemListWidth]\nItems=4\nItemWidth0=60\nItemWidth1=33\n"
                                            "[ItemListWidth_Wide]\nItems=1\nItemWidth0=250\n");
    CItemListCtrl wide;
    wide.SetSettingsPath(ini.string());
    wide.SetWideLayout(true);
    wide.InitItemList({});
    EXPECT_EQ(wide.GetColumnWidths(), (std::vector<int>{250, 42, 67, 84}));
    EXPECT_EQ(wide.headerItem()->text(0), "   Name");
    EXPECT_EQ(wide.ColumnNames().front(), "Name");

    CItemListCtrl list;
    list.SetSettingsPath(ini.string());
    list.InitItemList({});
    EXPECT_EQ(list.GetColumnWidth(0), 60);
    EXPECT_EQ(list.GetColumnWidth(1), 33);
    EXPECT_EQ(list.GetColumnWidth(2), 18);

    controls::CameraItemOwner owner{win::RGB(1, 2, 3), win::RGB(4, 5, 6)};
    controls::CameraItemRecord record{false, &owner};
    Fill(list, 3);
    list.SetItemData(1, reinterpret_cast<quintptr>(&record));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(1, 1).center());
    EXPECT_FALSE(list.IsRowSelected(1));
    EXPECT_FALSE(list.GetCheck(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(1).center());
    EXPECT_TRUE(list.GetCheck(1));
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(list.GetCellRect(1, 2).topLeft() + QPoint(2, 2)), QColor(1, 2, 3));
}

class ColouredList : public ChkBoxListCtrl {
public:
    void GetCellBkColor(int row, int column, win::COLORREF& colour) override
    {
        if (row == 2 && column == 1)
            colour = win::RGB(0, 128, 0);
    }
};

TEST(ChkBoxList, RowsAndCellsPaintInTheirColours)
{
    ColouredList list;
    list.SetFirstRowBkColor(win::RGB(0, 255, 255));
    list.SetRowBkColor(win::RGB(192, 192, 192));
    Fill(list, 4);
    list.SetCheck(3, true);
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.SetRowSelected(1, true);
    list.SetSelectedCell(1, 2);
    const controls::SystemColours sys(list.palette());
    const QImage image = list.viewport()->grab().toImage();
    const auto at = [&](int r, int c) { return image.pixelColor(list.GetCellRect(r, c).topLeft() + QPoint(2, 2)); };
    // Row 0 from the left edge, the box's place included.
    EXPECT_EQ(image.pixelColor(list.GetCellRect(0, 0).topLeft() + QPoint(0, 1)), QColor(0, 255, 255));
    EXPECT_EQ(at(0, 1), QColor(192, 192, 192));
    EXPECT_EQ(at(2, 1), QColor(0, 128, 0));
    EXPECT_EQ(at(2, 2), QColor(192, 192, 192));
    EXPECT_EQ(at(1, 2), controls::ToQColor(sys.highlight));
    EXPECT_EQ(at(1, 1), QColor(192, 192, 192));
    EXPECT_EQ(list.GetStateImage(3), 2);
    EXPECT_EQ(list.GetStateImage(2), 1);
}

// A cell's underscores sit on the font's lowest line of pixels: with grid
// lines the row makes room for the line beneath them, whatever the font's
// size, and the line does not paint over them.
TEST(ChkBoxList, UnderscoresShowAboveTheGridLineAtEveryFontSize)
{
    for (int pixels = 7; pixels <= 22; ++pixels) {
        SCOPED_TRACE(pixels);
        ChkBoxListCtrl list;
        QFont font = list.font();
        font.setPixelSize(pixels);
        list.setFont(font);
        list.SetGridLines(true);
        Fill(list, 2);
        list.SetItemText(0, 1, "________");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        const QRect cell = list.GetCellRect(0, 1);
        EXPECT_GE(cell.height(), list.fontMetrics().height() + 1);
        int dark = 0;
        for (int y = cell.top(); y < cell.bottom(); ++y)
            for (int x = cell.left(); x < cell.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_GT(dark, 0);
    }
}

TEST(ChkBoxList, FullRowVariantHighlightsEveryCellOfTheSelectedRow)
{
    CFullLowSelOwnListCtrl list;
    list.SetRowBkColor(win::RGB(192, 192, 192));
    Fill(list, 3);
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.SetRowSelected(1, true);
    list.SetSelectedCell(1, 0);
    const controls::SystemColours sys(list.palette());
    const QImage image = list.viewport()->grab().toImage();
    for (int c = 1; c < 3; ++c) {
        EXPECT_EQ(image.pixelColor(list.GetCellRect(1, c).topLeft() + QPoint(2, 2)), controls::ToQColor(sys.highlight))
            << "column " << c;
        EXPECT_EQ(image.pixelColor(list.GetCellRect(2, c).topLeft() + QPoint(2, 2)), QColor(192, 192, 192));
    }
}

TEST(ChkBoxList, ShortenedTextEndsInDots)
{
    ChkBoxListCtrl list;
    const QString text = "a rather long cell text that cannot fit";
    bool shortened = false;
    const QString fitted = list.FitTextToWidth(text, 60, 12, &shortened);
    EXPECT_TRUE(shortened);
    EXPECT_TRUE(fitted.endsWith("..."));
    EXPECT_TRUE(text.startsWith(fitted.chopped(3)));
    EXPECT_LE(list.fontMetrics().horizontalAdvance(fitted) + 12, 60);
    EXPECT_EQ(list.FitTextToWidth("ok", 200, 12), "ok");
}

TEST(ToolTipEvent, TipShownForTheCellUnderTheMouse)
{
    CToolTipListCtrl list;
    Fill(list, 3);
    list.SetCellToolTip(1, 2, "stored tip");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QPoint pos = list.GetCellRect(1, 2).center();
    QHelpEvent help(QEvent::ToolTip, pos, list.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "stored tip");
    QToolTip::hideText();
}

TEST(HeaderCtrlEx, SectionsAreButtonsWithCentredText)
{
    ListCtrl list;
    auto* header = new CHeaderCtrlEx(&list);
    list.setHeader(header);
    list.InsertColumn(0, "Channel", ListCtrl::kFormatRight, 120);
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage image = header->grab().toImage();
    // Text pixels lie around the middle of the section, none at its right end.
    int left = image.width();
    int right = 0;
    const QColor face = image.pixelColor(60, 2);
    for (int x = 2; x < 118; ++x)
        for (int y = 3; y < image.height() - 3; ++y)
            if (image.pixelColor(x, y) != face && image.pixelColor(x, y).lightness() < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2, 60, 6);
}

} // namespace
