#include "controls/ComboCellSets.h"

#include <algorithm>

namespace controls {

void ComboCellSets::Set(Columns& set, int column, bool firstRow, bool enable)
{
    const bool present = set.count(column) != 0;
    if (enable && !present)
        set.emplace(column, firstRow);
    else if (!enable && present)
        set.erase(column);
}

int ComboCellSets::Is(const Columns& set, int row, int column)
{
    const auto it = set.find(column);
    if (it == set.end())
        return -1;
    if (row != 0)
        return 1;
    return it->second ? 1 : 0;
}

bool ComboCellSets::IsPlainCell(int row, int column) const
{
    return IsComboCell(row, column) != 1 && IsNotifyCell(row, column) != 1 && IsEditCell(row, column) != 1;
}

int ComboDropRows(int entryCount)
{
    return std::min(std::max(entryCount, 0), 10) + 1;
}

} // namespace controls
