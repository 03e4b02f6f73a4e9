// The chip picture: cell frames, scaled images and the no-image text, read
// back from its pixels.

#include "controls/ui/MCamBmpCtrl.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using controls::ChipSelection;
using controls::ChipTableEntry;

const QColor kGrey(0xC0, 0xC0, 0xC0);

MCamBmpCtrl FourChips()
{
    MCamBmpCtrl ctrl;
    ctrl.SetModelTable({ChipTableEntry{true, false, 1}});
    ctrl.SetChipSel({4, 0x0F, 0, {1, 2, 3, 4}});
    return ctrl;
}

TEST(MCamBmpCtrl, TwoByTwoGridIsFramedWhereTheCellsSay)
{
    MCamBmpCtrl ctrl = FourChips();
    const QImage& img = ctrl.Image();
    ASSERT_EQ(img.size(), QSize(644, 484));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));      // frame around cell 0
    EXPECT_EQ(img.pixelColor(1, 1), kGrey);                  // cell 0's first pixel
    EXPECT_EQ(img.pixelColor(320, 240), kGrey);              // cell 0's last pixel
    EXPECT_EQ(img.pixelColor(321, 100), QColor(Qt::black));  // gap between cells 0 and 1
    EXPECT_EQ(img.pixelColor(322, 1), kGrey);                // cell 1 starts
    EXPECT_EQ(img.pixelColor(100, 241), QColor(Qt::black));  // gap between rows
    EXPECT_EQ(img.pixelColor(322, 242), kGrey);              // cell 3 starts
    EXPECT_EQ(img.pixelColor(643, 483), kGrey);              // outside every frame
}

TEST(MCamBmpCtrl, SameSelectionDoesNotLayOutAgain)
{
    MCamBmpCtrl ctrl = FourChips();
    EXPECT_EQ(ctrl.LayoutCount(), 1);
    ctrl.SetChipSel({4, 0x0F, 0, {1, 2, 3, 4}});
    EXPECT_EQ(ctrl.LayoutCount(), 1);
}

TEST(MCamBmpCtrl, EmptyCameraTableChangesNothing)
{
    MCamBmpCtrl ctrl;
    ctrl.SetChipSel({4, 0x0F, 0, {1, 2, 3, 4}});
    EXPECT_EQ(ctrl.LayoutCount(), 0);
    EXPECT_TRUE(ctrl.Image().isNull());
}

TEST(MCamBmpCtrl, WideImageIsLetterBoxedInTheMiddleOfItsCell)
{
    MCamBmpCtrl ctrl = FourChips();
    QImage wide(640, 120, QImage::Format_RGB888);
    wide.fill(Qt::blue);
    ctrl.DrawChip(2, &wide, QString(), win::FALSE);
    const QImage& img = ctrl.Image();
    // Cell 1 is 320 x 240 at (322, 1): the image scales by 0.5 to 320 x 60,
    // centred at rows 91 to 150.
    EXPECT_EQ(img.pixelColor(480, 120), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(323, 92), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(480, 60), kGrey);
    EXPECT_EQ(img.pixelColor(480, 160), kGrey);
    EXPECT_EQ(img.pixelColor(100, 120), kGrey); // cell 0 untouched
}

TEST(MCamBmpCtrl, MissingImageShowsTheNoImageText)
{
    MCamBmpCtrl ctrl = FourChips();
    ctrl.DrawChip(1, nullptr, QString(), win::FALSE);
    const QImage& img = ctrl.Image();
    int dark = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 1; x < 321; ++x)
            dark += img.pixelColor(x, y) != kGrey;
    EXPECT_GT(dark, 20);
    int elsewhere = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 323; x < 642; ++x)
            elsewhere += img.pixelColor(x, y) != kGrey;
    EXPECT_EQ(elsewhere, 0);
}

TEST(MCamBmpCtrl, ChipsNotSelectedOrSingleAreaDrawNothing)
{
    MCamBmpCtrl ctrl = FourChips();
    const QImage before = ctrl.Image();
    QImage red(10, 10, QImage::Format_RGB888);
    red.fill(Qt::red);
    ctrl.DrawChip(9, &red, "x", win::TRUE);
    EXPECT_EQ(ctrl.Image(), before);
}

TEST(MCamBmpCtrlVer124, FewChipsGetATwoByTwoGrid)
{
    MCamBmpCtrlVer124 ctrl;
    ctrl.SetModelTable({ChipTableEntry{false, false, 0}});
    ctrl.SetChipSel({6, 0x07, 0, {1, 2, 3}});
    EXPECT_EQ(ctrl.Rows(), 2);
    MCamBmpCtrl older;
    older.SetModelTable({ChipTableEntry{false, false, 0}});
    older.SetChipSel({6, 0x07, 0, {1, 2, 3}});
    EXPECT_EQ(older.Rows(), 3);
}

} // namespace
