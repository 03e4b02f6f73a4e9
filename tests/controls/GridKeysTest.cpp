// How the arrow keys move the current cell of a grid list.

#include "controls/GridKeys.h"

#include <gtest/gtest.h>

namespace {

using controls::GridCell;
using controls::GridKey;
using controls::GridShape;

struct KeyCase {
    const char* name;
    GridCell from;
    GridKey key;
    GridShape shape;
    GridCell to;
};

class GridKeyMove : public testing::TestWithParam<KeyCase> {};

TEST_P(GridKeyMove, MovesWithinTheGrid)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(controls::GridKeyMove(c.from, c.key, c.shape), c.to);
}

constexpr GridShape kGrid{.rowCount = 5, .lastColumn = 3, .headerColumn = false};
constexpr GridShape kHeaderGrid{.rowCount = 5, .lastColumn = 3, .headerColumn = true};

INSTANTIATE_TEST_SUITE_P(
    Table, GridKeyMove,
    testing::Values(KeyCase{"LeftMoves", {2, 2}, GridKey::Left, kGrid, {2, 1}},
                    KeyCase{"LeftStopsAtZero", {2, 0}, GridKey::Left, kGrid, {2, 0}},
                    KeyCase{"LeftStopsAtOneWithHeaderColumn", {2, 1}, GridKey::Left, kHeaderGrid, {2, 1}},
                    KeyCase{"RightMoves", {2, 1}, GridKey::Right, kGrid, {2, 2}},
                    KeyCase{"RightStopsAtLastColumn", {2, 3}, GridKey::Right, kGrid, {2, 3}},
                    KeyCase{"UpMoves", {2, 1}, GridKey::Up, kGrid, {1, 1}},
                    KeyCase{"UpStopsAtZero", {0, 1}, GridKey::Up, kGrid, {0, 1}},
                    KeyCase{"DownMoves", {2, 1}, GridKey::Down, kGrid, {3, 1}},
                    KeyCase{"DownStopsAtLastRow", {4, 1}, GridKey::Down, kGrid, {4, 1}},
                    KeyCase{"RightFromNoCellGoesToZero", {-1, -1}, GridKey::Right, kGrid, {-1, 0}},
                    KeyCase{"DownFromNoCellGoesToZero", {-1, -1}, GridKey::Down, kGrid, {0, -1}},
                    KeyCase{"LeftFromNoCellStays", {-1, -1}, GridKey::Left, kGrid, {-1, -1}},
                    KeyCase{"UpFromNoCellStays", {-1, -1}, GridKey::Up, kGrid, {-1, -1}},
                    KeyCase{"DownInEmptyListStays", {-1, -1}, GridKey::Down, GridShape{0, 3, false}, {-1, -1}},
                    KeyCase{"OtherKeyChangesNothing", {2, 2}, GridKey::Other, kGrid, {2, 2}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
