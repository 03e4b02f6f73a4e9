#pragma once

// The bar's camera cells as the window shows them: each cell is a cell
// bitmap control (MCamBmpCtrl, or MCamBmpCtrlVer124 for the 1.24 layout)
// over a copy of the camera's table entries, whose picture the window
// shows. The bar's window installs the factory.

#include "camera/bar/CameraCellMap.h"

#include <memory>
#include <vector>

class MCamBmpCtrl;

class CamBmpCell : public CameraCell {
public:
    CamBmpCell(bool ver124, const CVeltranoKtTbl& table);
    ~CamBmpCell() override;

    void SetChipSelection(const CChpSelParam& chips) override;
    const std::vector<CameraCellItem>& Items() const override { return items_; }
    const CameraCellItem* CurrentItem() const override { return nullptr; }
    // The segment is the chip whose cell is drawn; a flag clears the grid
    // when the drawing jumps to another cell.
    void UpdateCell(int16_t segment, const Bitmap* image, const std::string& label, int32_t flag) override;

    const MCamBmpCtrl& Control() const { return *control_; }

private:
    std::unique_ptr<MCamBmpCtrl> control_;
    std::vector<CameraCellItem> items_;
};

class CamBmpCellFactory : public CameraCellFactory {
public:
    std::unique_ptr<CameraCell> Create(bool ver124, const CVeltranoKtTbl& table) override;
};
