#pragma once

// The frame-size steps a PZ camera's bit depths need. A camera whose 1653
// reads "ON" (the wide readout) needs coarser steps; a binned readout never
// goes below 128 x 16, a plain one below 64 x 8.

#include <cstdint>

// The steps of the depth (8, 10 or 12), each at least the binning's plain
// unit; another depth keeps the width and height given, raised to that unit.
void PzBitDepthUnits(int32_t& width, int32_t& height, int32_t depth, bool binned, bool wide);
// The pixel count a frame of the depth must be a multiple of; 0 for other
// depths.
int32_t PzFrameAreaUnit(int32_t depth, bool wide);
// A PZ model's least frame-size units: width 128 binned, else 64; the
// model's least height (MinHeightOf).
void PzFrameSizeUnits(int32_t& width, int32_t& height, bool binned, int32_t model);
// Each unit raised to the steps of the bit depth, for the extended
// recording mode.
void PzRaiseToDepthUnits(int32_t& width, int32_t& height, int32_t depth, bool binned, bool wide);
