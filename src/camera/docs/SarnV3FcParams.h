#pragma once

// The display record of a converted save as the third-generation control
// takes it: the node selected (property 10), then one property per value in
// the control's order and types, the RGB matrix setting last.

#include "camera/sdk/CSarnAx3.h"
#include "camera/sdk/SarnRecordSettings.h"

#include <cstdint>
#include <span>

struct SarnV3FcRow {
    int32_t property;
    void (*put)(camsdk::CSarnAx3& control, const camsdk::SarnRecordSettings& record);
};

// The rows in the order they are written (without the node and the RGB
// matrix).
std::span<const SarnV3FcRow> SarnV3FcRows();

// [CONVERSION] RGB_MATRIX is the last value; 1 always, as the puts report
// nothing.
int ApplyFcParams(camsdk::CSarnAx3& control, int16_t node, const camsdk::SarnRecordSettings& record,
                  bool rgbMatrix);
