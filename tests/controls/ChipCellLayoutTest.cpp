// The multi-head picture's grid, cells and chip assignment.

#include "controls/ChipCellLayout.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(ChipCells, TwoByTwoGivesFourCellsWithOnePixelGaps)
{
    const auto cells = LayOutChipCells(644, 484, 2, 2, false);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (CellRect{1, 1, 321, 241}));
    EXPECT_EQ(cells[1], (CellRect{322, 1, 642, 241}));
    EXPECT_EQ(cells[2], (CellRect{1, 242, 321, 482}));
    EXPECT_EQ(cells[3], (CellRect{322, 242, 642, 482}));
}

TEST(ChipCells, MergedNineLeaveTheLargeCellAndFiveOthers)
{
    const auto plain = LayOutChipCells(644, 484, 3, 3, false);
    const auto cells = LayOutChipCells(644, 484, 3, 3, true);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], (CellRect{plain[0].left, plain[0].top, plain[4].right, plain[4].bottom}));
    EXPECT_EQ(cells[1], plain[2]);
    EXPECT_EQ(cells[2], plain[5]);
    EXPECT_EQ(cells[3], plain[6]);
    EXPECT_EQ(cells[5], plain[8]);
}

TEST(ChipCells, MergeNeedsNineCells)
{
    EXPECT_EQ(LayOutChipCells(644, 484, 2, 2, true).size(), 4u);
}

ChipTableEntry Four(int main = 1) { return {true, false, main}; }
ChipTableEntry Two() { return {false, true, 0}; }

struct GridCase {
    const char* name;
    int kind;
    int aux;
    size_t chipCount;
    std::vector<ChipTableEntry> table;
    bool ver124;
    ChipGrid grid;
};

class GridChoice : public testing::TestWithParam<GridCase> {};

TEST_P(GridChoice, FollowsKindTableAndFirmware)
{
    const GridCase& c = GetParam();
    ChipSelection sel{c.kind, 0, c.aux, std::vector<int>(c.chipCount, 1)};
    EXPECT_EQ(ChooseChipGrid(sel, c.table, {1, 2, false, 0}, c.ver124), c.grid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridChoice,
    testing::Values(GridCase{"single area keeps the grid", 1, 0, 1, {}, false, {1, 2, false, 0}},
                    GridCase{"four areas", 4, 0, 4, {Four()}, false, {2, 2, false, 0}},
                    GridCase{"no composite entries", 5, 0, 3, {}, false, {3, 3, false, 0}},
                    GridCase{"four and two area merge", 5, 0, 6, {Four(1), Two()}, false, {3, 3, true, 0}},
                    GridCase{"main chip five offsets", 5, 0, 6, {Four(5), Two()}, false, {3, 3, true, 1}},
                    GridCase{"four area only merges", 5, 0, 6, {Four()}, false, {3, 3, true, 0}},
                    GridCase{"two four area entries side by side", 5, 0, 2, {Four(), Four()}, false,
                             {1, 2, false, 0}},
                    GridCase{"aux four with four area", 5, 4, 1, {Four()}, false, {1, 1, false, 0}},
                    GridCase{"aux four otherwise", 5, 4, 4, {Two()}, false, {2, 2, false, 0}},
                    GridCase{"ver124 few chips", 5, 0, 4, {}, true, {2, 2, false, 0}},
                    GridCase{"ver124 five chips", 5, 0, 5, {}, true, {3, 3, false, 0}},
                    GridCase{"ver124 four area", 5, 0, 2, {Four(), Two()}, true, {3, 3, true, 0}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(ChipAssign, LowKindsFillCellsInListOrderWhileCellsRemain)
{
    const auto cells = LayOutChipCells(644, 484, 2, 2, false);
    const auto map = AssignChipCells({4, 0, 0, {7, 3, 9, 1, 5}}, {}, cells, false);
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(7), cells[0]);
    EXPECT_EQ(map.at(1), cells[3]);
    EXPECT_EQ(map.count(5), 0u);
}

TEST(ChipAssign, MergedLayoutPutsTheMainChipInTheLargeCell)
{
    const auto cells = LayOutChipCells(644, 484, 3, 3, true);
    const auto map = AssignChipCells({5, 0, 0, {5, 1, 2, 6, 9}}, {Four(5), Two()}, cells, true);
    EXPECT_EQ(map.at(5), cells[0]);
    EXPECT_EQ(map.at(1), cells[1]);
    EXPECT_EQ(map.at(2), cells[2]);
    EXPECT_EQ(map.at(6), cells[2]);
    EXPECT_EQ(map.at(9), cells[5]);
}

TEST(ChipAssign, TwoAreaEntriesPlaceChipKInCellKMinusOne)
{
    const auto cells = LayOutChipCells(644, 484, 3, 3, false);
    const auto map = AssignChipCells({6, 0, 0, {2, 9, 12}}, {Two()}, cells, false);
    EXPECT_EQ(map.at(2), cells[1]);
    EXPECT_EQ(map.at(9), cells[8]);
    EXPECT_EQ(map.count(12), 0u);
}

TEST(ChipAssign, NoMatchingTableRuleGivesNoCells)
{
    const auto cells = LayOutChipCells(644, 484, 3, 3, false);
    EXPECT_TRUE(AssignChipCells({5, 0, 0, {1, 2}}, {}, cells, false).empty());
}

TEST(ChipDraw, IndexIsListPlacePlusOffsetWrappingToZero)
{
    const ChipSelection sel{5, 0, 0, {5, 1, 2}};
    EXPECT_EQ(ChipDrawIndex(sel, 0, 1), 1);
    EXPECT_EQ(ChipDrawIndex(sel, 1, 1), 2);
    EXPECT_EQ(ChipDrawIndex(sel, 1, 2), 0);
    EXPECT_EQ(ChipDrawIndex(sel, 0, 8), -1);
}

} // namespace
