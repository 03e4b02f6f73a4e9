#pragma once

// The bar's cell control of one camera for the chip-selection display, as
// the bar sees it: the window side makes the real control (a grid of chip
// cells, with the 1.24 layout from that firmware version on).

#include "camparam/CChpSelParam.h"
#include "camparam/VeltranoKtTbl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bitmap;

// A labelled memory segment of the cell.
struct CameraCellItem {
    int16_t segment = 0;
    std::string text;
};

class CameraCell {
public:
    virtual ~CameraCell() = default;
    virtual void SetChipSelection(const CChpSelParam& chips) = 0;
    virtual const std::vector<CameraCellItem>& Items() const = 0;
    // Null when none is current.
    virtual const CameraCellItem* CurrentItem() const = 0;
    // Draws the image (null: none) and the label into the segment's cell.
    virtual void UpdateCell(int16_t segment, const Bitmap* image, const std::string& label, int32_t flag) = 0;
};

class CameraCellFactory {
public:
    virtual ~CameraCellFactory() = default;
    // ver124: the layout of firmware from "1.24" on. The cell keeps a copy
    // of the camera table.
    virtual std::unique_ptr<CameraCell> Create(bool ver124, const CVeltranoKtTbl& table) = 0;
};
