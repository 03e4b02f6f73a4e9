// Where the tab view places the current tab's view.

#include "controls/TabViewPlacement.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

struct PlaceCase {
    const char* name;
    TabSide side;
    int rows;
    PlacedRect rect;
};

class TabPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(TabPlacement, KeepsClearOfTheTabRows)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceTabView(c.side, c.rows, 60, 20, 400, 300), c.rect);
}

INSTANTIATE_TEST_SUITE_P(Table, TabPlacement,
                         testing::Values(PlaceCase{"top one row", TabSide::Top, 1, {4, 24, 392, 272}},
                                         PlaceCase{"top two rows", TabSide::Top, 2, {4, 44, 392, 252}},
                                         PlaceCase{"bottom", TabSide::Bottom, 1, {4, 4, 392, 272}},
                                         PlaceCase{"left", TabSide::Left, 1, {64, 4, 332, 292}},
                                         PlaceCase{"right", TabSide::Right, 1, {4, 4, 332, 292}}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
