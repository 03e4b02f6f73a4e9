#pragma once

// The current cell of a grid list and how the arrow keys move it.

namespace controls {

enum class GridKey { Left, Right, Up, Down, Other };

struct GridCell {
    int row = -1;
    int column = -1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct GridShape {
    int rowCount = 0;
    int lastColumn = 0;        // index of the last column
    bool headerColumn = false; // column 0 is a row header and never current
};

// The cell after the key; the same cell when the key does not move it.
// From -1 (no current cell) Right and Down move to 0, Left and Up stay.
GridCell GridKeyMove(GridCell cell, GridKey key, const GridShape& shape);

} // namespace controls
