#pragma once

// One picture composed from the images of several sensor areas (chips) of a
// multi-head camera: a 644 x 484 picture divided into a grid of cells (one
// large merged cell where the camera has one), each selected chip's image
// scaled into its cell with a caption. Not a window; the owner shows Image().
// MCamBmpCtrlVer124 chooses the grid as firmware from "1.24" on does.

#include "controls/ChipCellLayout.h"
#include "platform/win/Types.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <map>
#include <vector>

class MCamBmpCtrl {
public:
    MCamBmpCtrl();
    virtual ~MCamBmpCtrl() = default;

    // The camera table as the owner read it for this camera.
    void SetModelTable(std::vector<controls::ChipTableEntry> table) { modelTable = std::move(table); }
    virtual void Layout(win::BOOL merge);
    virtual void SetChipSel(const controls::ChipSelection& selection);
    // Fills the picture and frames every cell.
    void DrawGrid();
    // A null image shows "There is no image data." in the chip's cell.
    void DrawChip(int chipId, const QImage* image, const QString& caption, win::BOOL clear);

    const QImage& Image() const { return bitmap; }
    const std::vector<controls::CellRect>& Cells() const { return cells; }
    const std::map<uint16_t, controls::CellRect>& ChipCells() const { return chipCells; }
    int Rows() const { return rows; }
    int LayoutCount() const { return layouts_; }

    win::COLORREF bkColor = 0xC0C0C0;
    win::COLORREF frameColor = 0;

protected:
    void ApplySelection(const controls::ChipSelection& selection, bool ver124);

    QFont font_;
    controls::ChipSelection chipSel;
    std::vector<controls::ChipTableEntry> modelTable;
    int mainOffset = 0;
    int rows = 2;
    int cols = 2;
    QImage bitmap;
    std::vector<controls::CellRect> cells;
    int width = 644;
    int height = 484;
    std::map<uint16_t, controls::CellRect> chipCells;
    int nextCell = 0;
    int layouts_ = 0;
};

class MCamBmpCtrlVer124 : public MCamBmpCtrl {
public:
    void SetChipSel(const controls::ChipSelection& selection) override;
};
