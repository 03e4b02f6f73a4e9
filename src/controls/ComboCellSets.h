#pragma once

// Which cells of a combo list are edited how: columns edited by a drop-down
// choice, by a text edit, or handed to the parent on a double-click. Row 0 is
// the list's first row; per column a flag says whether it is editable too.

#include <map>

namespace controls {

class ComboCellSets {
public:
    // Adds the column with its row-0 flag when enabled and not yet present,
    // removes it when disabled; a present column keeps its first flag.
    void SetComboColumn(int column, bool firstRow, bool enable) { Set(combo_, column, firstRow, enable); }
    void SetNotifyColumn(int column, bool firstRow, bool enable) { Set(notify_, column, firstRow, enable); }
    void SetEditColumn(int column, bool firstRow, bool enable) { Set(edit_, column, firstRow, enable); }

    // -1 when the column is not in the set; 1 for rows other than 0; for
    // row 0 the column's flag (1 or 0).
    int IsComboCell(int row, int column) const { return Is(combo_, row, column); }
    int IsNotifyCell(int row, int column) const { return Is(notify_, row, column); }
    int IsEditCell(int row, int column) const { return Is(edit_, row, column); }
    // True when none of the three answers 1.
    bool IsPlainCell(int row, int column) const;

private:
    using Columns = std::map<int, bool>;
    static void Set(Columns& set, int column, bool firstRow, bool enable);
    static int Is(const Columns& set, int row, int column);

    Columns combo_;
    Columns notify_;
    Columns edit_;
};

// The drop-down of an in-place combo reaches this many row heights below
// its cell: the entries shown at once (at most 10) plus one.
int ComboDropRows(int entryCount);

} // namespace controls
