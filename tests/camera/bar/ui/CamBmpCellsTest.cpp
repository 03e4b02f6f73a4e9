// The bar's camera cells as the window makes them: cell bitmap controls of
// the firmware's layout over the camera's table entries, drawn through the
// bar's cell updates; read back from the controls' pictures.

#include "camera/bar/CSarnBar.h"
#include "camera/bar/ui/CamBmpCells.h"
#include "camera/bar/ui/SarnBarWindow.h"
#include "controls/ui/MCamBmpCtrl.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// A head entry of the camera table: type, mode code, main chip.
CVeltranoKttblParam Head(const std::string& type, int32_t kind, int32_t mainChip = 0)
{
    CVeltranoKttblParam entry;
    entry.DevType = type;
    entry.SetKind(kind);
    entry.MainChip = mainChip;
    return entry;
}

Bitmap Filled(int width, int height, uint8_t blue, uint8_t green, uint8_t red)
{
    Bitmap image(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.row(y) + x * 3;
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    return image;
}

QPoint CentreOf(const controls::CellRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST(CamBmpCells, TheFirmwareVersionChoosesTheControlsLayout)
{
    CamBmpCellFactory factory;
    for (const bool ver124 : {false, true}) {
        const std::unique_ptr<CameraCell> cell = factory.Create(ver124, CVeltranoKtTbl());
        const auto& control = static_cast<CamBmpCell&>(*cell).Control();
        EXPECT_EQ(dynamic_cast<const MCamBmpCtrlVer124*>(&control) != nullptr, ver124);
    }
}

TEST(CamBmpCells, TheTablesCompositeEntriesShapeTheGrid)
{
    struct Case {
        const char* name;
        std::vector<CVeltranoKttblParam> heads;
        size_t cells;
        int mainCell; // the cell of chip 5; -1: none
    };
    const std::vector<Case> cases = {
        // A four-area and a two-area head: 3 x 3 with the large merged cell
        // for the four-area head's main chip.
        {"four and two areas, main chip 5", {Head("bz5", 4, 5), Head("bz5", 2)}, 6, 0},
        {"two four-area heads", {Head("bz5", 4, 1), Head("bz5", 4, 2)}, 2, -1},
        // Code 4 is a four-area head on a BZ camera only.
        {"an L5 code 4 is no composite", {Head("l5v", 4, 5), Head("l5v", 2)}, 9, 4},
        {"no composite head", {Head("bz5", 3)}, 9, -1},
    };
    for (const Case& c : cases) {
        CVeltranoKtTbl table;
        table.assign(c.heads.begin(), c.heads.end());
        CamBmpCell cell(false, table);
        cell.SetChipSelection(CChpSelParam("5 00011111"));
        const MCamBmpCtrl& control = cell.Control();
        EXPECT_EQ(control.Cells().size(), c.cells) << c.name;
        const auto chip5 = control.ChipCells().find(5);
        if (c.mainCell < 0) {
            if (chip5 != control.ChipCells().end()) {
                EXPECT_NE(chip5->second, control.Cells().front()) << c.name;
            }
        } else {
            ASSERT_NE(chip5, control.ChipCells().end()) << c.name;
            EXPECT_EQ(chip5->second, control.Cells()[static_cast<size_t>(c.mainCell)]) << c.name;
        }
    }
}

TEST(CamBmpCells, TheBarsCellUpdatesDrawIntoTheWindowsControl)
{
    CSarnBar bar;
    QWidget parent;
    ASSERT_NE(SarnBarWindow::Create(&parent, bar, 1), nullptr);
    CVeltranoKtTbl table;
    table.push_back(Head("bz5", 3));
    bar.AddCameraCell("bz5", "7", "1.24", CChpSelParam("4 00001111"), table);
    auto* cell = dynamic_cast<CamBmpCell*>(bar.FindCameraCell("bz5", "7"));
    ASSERT_NE(cell, nullptr) << "the window installs the cell controls";
    const MCamBmpCtrl& control = cell->Control();
    ASSERT_EQ(control.Cells().size(), 4U);

    const Bitmap red = Filled(32, 24, 0, 0, 255);
    bar.UpdateCameraCell("bz5", "7", 2, &red, "Left [2]", 0);
    const QPoint second = CentreOf(control.ChipCells().at(2));
    EXPECT_EQ(control.Image().pixelColor(second), QColor(255, 0, 0)) << "chip 2's cell shows the image";
    const QPoint third = CentreOf(control.ChipCells().at(3));
    EXPECT_EQ(control.Image().pixelColor(third), QColor(0xC0, 0xC0, 0xC0)) << "the other cells are untouched";

    bar.UpdateCameraCell("bz5", "7", 2, nullptr, "Left [2]", 0);
    EXPECT_NE(control.Image().pixelColor(second), QColor(255, 0, 0)) << "no image: the cell is cleared for its text";
}

} // namespace
