#include "controls/ChipCellLayout.h"

#include <algorithm>

namespace controls {

namespace {

struct TableScan {
    int fourCount = 0; // F
    int mainChip = 0;  // M, of the last four-area entry
    bool twoArea = false; // T
};

TableScan Scan(const std::vector<ChipTableEntry>& table)
{
    TableScan s;
    for (const ChipTableEntry& e : table) {
        if (e.fourArea) {
            ++s.fourCount;
            s.mainChip = e.mainChip;
        }
        if (e.twoArea)
            s.twoArea = true;
    }
    return s;
}

} // namespace

ChipGrid ChooseChipGrid(const ChipSelection& sel, const std::vector<ChipTableEntry>& table, ChipGrid current,
                        bool ver124)
{
    ChipGrid g{current.rows, current.cols, false, 0};
    if (sel.kind < 2)
        return g;
    if (sel.kind == 4) {
        g.rows = g.cols = 2;
        return g;
    }
    const TableScan s = Scan(table);
    if (ver124)
        g.rows = g.cols = (s.fourCount > 0 || sel.chips.size() >= 5) ? 3 : 2;
    else
        g.rows = g.cols = 3;
    g.merge = s.fourCount > 0 && s.twoArea;
    if (g.merge)
        g.mainOffset = s.mainChip == 5 ? 1 : 0;
    if (sel.auxCode == 4) {
        g.rows = g.cols = (s.fourCount > 0 && !s.twoArea) ? 1 : 2;
    } else if (s.fourCount > 0 && !s.twoArea) {
        if (s.fourCount == 2) {
            g.rows = 1;
            g.cols = 2;
            g.merge = false;
        } else {
            g.merge = true;
        }
    }
    return g;
}

std::vector<CellRect> LayOutChipCells(int width, int height, int rows, int cols, bool merge)
{
    std::vector<CellRect> cells;
    if (rows <= 0 || cols <= 0)
        return cells;
    const int cw = (width - cols - 1) / cols;
    const int ch = (height - rows - 1) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int x = c * (cw + 1) + 1;
            const int y = r * (ch + 1) + 1;
            cells.push_back({x, y, x + cw, y + ch});
        }
    if (merge && cells.size() == 9) {
        cells[0] = {cells[0].left, cells[0].top, cells[4].right, cells[4].bottom};
        cells.erase(cells.begin() + 3, cells.begin() + 5);
        cells.erase(cells.begin() + 1);
    }
    return cells;
}

std::map<uint16_t, CellRect> AssignChipCells(const ChipSelection& sel, const std::vector<ChipTableEntry>& table,
                                             const std::vector<CellRect>& cells, bool merge)
{
    std::map<uint16_t, CellRect> out;
    auto give = [&](int chip, int cell) {
        if (cell >= 0 && cell < static_cast<int>(cells.size()))
            out[static_cast<uint16_t>(chip)] = cells[static_cast<size_t>(cell)];
    };
    if (sel.kind < 5) {
        for (size_t i = 0; i < sel.chips.size() && i < cells.size(); ++i)
            give(sel.chips[i], static_cast<int>(i));
        return out;
    }
    const TableScan s = Scan(table);
    if (s.twoArea && s.fourCount == 0) {
        for (int chip : sel.chips)
            give(chip, chip - 1);
    } else if (merge) {
        for (int chip : sel.chips) {
            if (chip == s.mainChip)
                give(chip, 0);
            else if (chip >= 1 && chip <= 4)
                give(chip, chip);
            else
                give(chip, chip - 4);
        }
    } else if (s.fourCount == 2) {
        if (!sel.chips.empty())
            give(sel.chips[0], 0);
        if (sel.chips.size() > 1)
            give(sel.chips[1], 1);
    } else if (s.fourCount > 0 && sel.auxCode == 4) {
        if (!sel.chips.empty())
            give(sel.chips[0], 0);
    }
    return out;
}

int ChipDrawIndex(const ChipSelection& sel, int mainOffset, int id)
{
    const auto it = std::find(sel.chips.begin(), sel.chips.end(), id);
    if (it == sel.chips.end())
        return -1;
    const int index = static_cast<int>(it - sel.chips.begin()) + mainOffset;
    return index >= static_cast<int>(sel.chips.size()) ? 0 : index;
}

} // namespace controls
