// The "Split Display" submenu of a multi-head camera: the items kept, their
// labels, the position checked and the greying, by the chips in use, the
// firmware's age and the chip selection.

#include "camera/docs/SplitDisplayMenu.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int32_t> kEight = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int32_t> kFour = {1, 2, 3, 4};

struct MenuCase {
    const char* name;
    SplitDisplayChips chips;
    SplitDisplayMenu menu;
};

TEST(SplitDisplayMenu, ItemsLabelsAndCheckByChipsAndSelection)
{
    const std::string all = "Split ( ALL )";
    const std::string first = "Split ( 1 ,2 ,3 ,4 , )";
    const std::string second = "Split ( 5 ,6 ,7 ,8 , )";
    const std::string none = "Split (  )";
    const MenuCase cases[] = {
        // Eight N1W1 chips: both split items, labels of the first and last four.
        {"eight, one chip", {kEight, {}, kEight, false, 1, {3}}, {first, second, false, false, false, 0, false}},
        {"eight, chip of the first four", {kEight, {}, kEight, false, 2, {3}},
         {first, second, false, false, false, 1, false}},
        {"eight, chip of the last four", {kEight, {}, kEight, false, 3, {6}},
         {first, second, false, false, false, 2, false}},
        {"eight, all chips", {kEight, {}, kEight, false, 5, kEight}, {first, second, false, false, false, 3, false}},
        // Four N1W1 chips, no G1R4: one "ALL" item; an older camera has none.
        {"four, new firmware, all", {kFour, {}, kFour, false, 5, kFour}, {all, none, true, true, false, 1, false}},
        {"four, old firmware, split", {kFour, {}, kFour, true, 2, {2}}, {all, none, false, true, true, 1, false}},
        {"four, old firmware, all", {kFour, {}, kFour, true, 5, kFour}, {all, none, false, true, true, 2, false}},
        // G1R4 heads only: the labels come from them; fewer than two N1W1
        // chips drop the first split item.
        {"G1R4 only", {{}, {1, 5}, {1, 5}, false, 1, {1}},
         {"Split ( 1 ,5 , )", "Split (  )", true, true, false, 0, false}},
        {"G1R4 only, split", {{}, {1, 5}, {1, 5}, false, 2, {5}},
         {"Split ( 1 ,5 , )", "Split (  )", true, true, false, 2, false}},
        // Both kinds: the N1W1 labels stay.
        {"mixed", {{1, 2}, {5}, {1, 2, 5}, false, 5, {1, 2, 5}},
         {"Split ( 1 ,2 , )", "Split (  )", false, true, false, 2, false}},
        // One chip in use: the submenu is greyed in the single-chip mode.
        {"one chip", {{1}, {}, {1}, false, 1, {1}}, {all, none, true, true, false, 0, true}},
        {"not connected", {{}, {}, {}, false, 1, {}}, {all, none, true, true, false, 0, true}},
    };
    for (const MenuCase& c : cases) {
        const SplitDisplayMenu menu = DescribeSplitDisplayMenu(c.chips);
        EXPECT_EQ(menu.firstLabel, c.menu.firstLabel) << c.name;
        EXPECT_EQ(menu.secondLabel, c.menu.secondLabel) << c.name;
        EXPECT_EQ(menu.removeFirst, c.menu.removeFirst) << c.name;
        EXPECT_EQ(menu.removeSecond, c.menu.removeSecond) << c.name;
        EXPECT_EQ(menu.removeAll, c.menu.removeAll) << c.name;
        EXPECT_EQ(menu.checkPosition, c.menu.checkPosition) << c.name;
        EXPECT_EQ(menu.greyed, c.menu.greyed) << c.name;
    }
}

} // namespace
