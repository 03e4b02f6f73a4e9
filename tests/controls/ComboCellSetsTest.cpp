// Which cells of a combo list are edited how.

#include "controls/ComboCellSets.h"

#include <gtest/gtest.h>

namespace {

using controls::ComboCellSets;

TEST(ComboCellSets, RowZeroFollowsTheColumnFlag)
{
    ComboCellSets sets;
    sets.SetComboColumn(2, false, true);
    sets.SetEditColumn(3, true, true);
    sets.SetNotifyColumn(4, false, true);

    struct Case {
        int row, column, combo, edit, notify;
        bool plain;
    };
    const Case cases[] = {
        {0, 2, 0, -1, -1, true},  // combo column, row 0 not editable
        {4, 2, 1, -1, -1, false}, // combo column, other row
        {0, 3, -1, 1, -1, false}, // edit column editable in row 0 too
        {5, 3, -1, 1, -1, false},
        {0, 4, -1, -1, 0, true}, // notify column, row 0 flag false
        {1, 4, -1, -1, 1, false},
        {1, 1, -1, -1, -1, true}, // in no set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.column);
        EXPECT_EQ(sets.IsComboCell(c.row, c.column), c.combo);
        EXPECT_EQ(sets.IsEditCell(c.row, c.column), c.edit);
        EXPECT_EQ(sets.IsNotifyCell(c.row, c.column), c.notify);
        EXPECT_EQ(sets.IsPlainCell(c.row, c.column), c.plain);
    }
}

TEST(ComboCellSets, PresentColumnKeepsItsFirstFlagUntilRemoved)
{
    ComboCellSets sets;
    sets.SetComboColumn(1, false, true);
    sets.SetComboColumn(1, true, true);
    EXPECT_EQ(sets.IsComboCell(0, 1), 0);
    sets.SetComboColumn(1, true, false);
    EXPECT_EQ(sets.IsComboCell(3, 1), -1);
    sets.SetComboColumn(1, true, true);
    EXPECT_EQ(sets.IsComboCell(0, 1), 1);
}

TEST(ComboCellSets, DropDownRowsCapAtTenEntries)
{
    EXPECT_EQ(controls::ComboDropRows(0), 1);
    EXPECT_EQ(controls::ComboDropRows(3), 4);
    EXPECT_EQ(controls::ComboDropRows(10), 11);
    EXPECT_EQ(controls::ComboDropRows(25), 11);
}

} // namespace
