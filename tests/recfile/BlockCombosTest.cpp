// The dialogs' block combos filled from a block list.

#include "recfile/FakeComboBox.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

using recfiletest::FakeCombo;

// Blocks 0 to 3; block 2 holds no frames.
SBILIST FourBlocks()
{
    return SBILIST(0,
                   "4/0 200101120000 000 000 0.9/1 200101120001 000 000 10.19/2 200101120002 000 000 0.-1"
                   "/3 200101120003 000 000 30.39",
                   1);
}

TEST(BlockCombos, MultiTriggerListsOfferTheirValidBlocks)
{
    SBILIST list = FourBlocks();
    FakeCombo block;
    FakeCombo first;
    FakeCombo last;
    block.items = {"1", "2", "3", "4"};
    block.selection = 3; // the user's choice survives the refill
    list.firstBlock = -1;
    list.FillBlockCombos(&block, &first, &last);
    const std::vector<std::string> offered = {"1", "2", "4"};
    EXPECT_EQ(block.items, offered);
    EXPECT_EQ(first.items, offered);
    EXPECT_EQ(block.Selected(), "4");
    EXPECT_EQ(list.firstBlock, 0);
    EXPECT_EQ(first.Selected(), "1");
    EXPECT_EQ(last.Selected(), "4"); // lastBlock 3 from the parse
    EXPECT_TRUE(block.enabled && first.enabled && last.enabled);

    // Absent combos are skipped; without a choice block 1 is selected.
    FakeCombo fresh;
    list.FillBlockCombos(&fresh, nullptr, nullptr);
    EXPECT_EQ(fresh.Selected(), "1");
}

TEST(BlockCombos, OtherListsShowOneDisabledItem)
{
    SBILIST single;
    single.SetSingleBlock(0, 99, "", 0);
    FakeCombo block;
    block.items = {"1", "2"};
    single.FillBlockCombos(&block, nullptr, nullptr);
    EXPECT_EQ(block.items, std::vector<std::string>{"1"});
    EXPECT_EQ(block.Selected(), "1");
    EXPECT_FALSE(block.enabled);

    // The next multi-block recording enables it again.
    SBILIST multi = FourBlocks();
    multi.FillBlockCombos(&block, nullptr, nullptr);
    EXPECT_TRUE(block.enabled);

    // An empty list leaves the combos alone.
    SBILIST().FillBlockCombos(&block, nullptr, nullptr);
    EXPECT_EQ(block.items.size(), 3u);
}

TEST(BlockCombos, SelectByTextHelpers)
{
    FakeCombo combo;
    combo.items = {"10", "1", "1"};
    ComboSelectByText(&combo, "1");
    EXPECT_EQ(combo.selection, 1); // the first exact match
    ComboSelectByText(&combo, "7");
    EXPECT_EQ(combo.selection, 1); // no match: unchanged
    combo.items = {"1"};
    ComboSelectByText(&combo, "1");
    EXPECT_FALSE(combo.enabled);
    ComboSelectByText(nullptr, "1");
    ComboSetSingleItem(nullptr);
}

} // namespace
