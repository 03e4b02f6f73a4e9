#pragma once

// The cell grid of the multi-head camera picture: which grid a chip
// selection asks for, the cell rectangles of a 1-pixel-gapped grid (with the
// large merged cell), which chip lands in which cell, and which cell a draw
// call stands for. The camera table is read only through the two composite
// tests and the main chip of each entry.

#include <cstdint>
#include <map>
#include <vector>

namespace controls {

struct ChipSelection {
    int kind = 0;     // below 2 single area, 4 four areas, 5 and up model layouts
    int areaBits = 0; // selected areas
    int auxCode = 0;  // 4 asks for a two-by-two display
    std::vector<int> chips; // chip ids in display order

    // The same layout: kind and areas equal.
    bool IsSame(const ChipSelection& other) const { return kind == other.kind && areaBits == other.areaBits; }
};

struct ChipTableEntry {
    bool fourArea = false; // the table's four-area composite test
    bool twoArea = false;  // the table's two-area composite test
    int mainChip = 0;      // shown in the large merged cell
};

struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0; // exclusive
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct ChipGrid {
    int rows = 2;
    int cols = 2;
    bool merge = false;
    int mainOffset = 0;
    friend bool operator==(const ChipGrid&, const ChipGrid&) = default;
};

// The grid for a new selection, starting from the current one (kinds below
// 2 keep its size). ver124 chooses 2 x 2 or 3 x 3 by the chip count the way
// firmware from "1.24" on lays its chips out.
ChipGrid ChooseChipGrid(const ChipSelection& sel, const std::vector<ChipTableEntry>& table, ChipGrid current,
                        bool ver124);

// Row-major cells of a width x height picture; with merge and nine cells the
// top-left 2 x 2 block becomes one cell (cells 1, 3 and 4 go).
std::vector<CellRect> LayOutChipCells(int width, int height, int rows, int cols, bool merge);

// The cell of each selected chip.
std::map<uint16_t, CellRect> AssignChipCells(const ChipSelection& sel, const std::vector<ChipTableEntry>& table,
                                             const std::vector<CellRect>& cells, bool merge);

// The cell index a draw of chip id stands for: its place in the chip list
// plus the offset, 0 when that runs past the list, -1 for a chip not listed.
int ChipDrawIndex(const ChipSelection& sel, int mainOffset, int id);

} // namespace controls
