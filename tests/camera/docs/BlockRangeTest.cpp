// The SDK-v5 document's block-range control over camera parameter 3012.

#include "SimulatedV5Camera.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;

struct RangeCase {
    const char* name;
    const char* camera; // 3012 before
    std::function<bool(FNC_BLKRANGE&)> operation;
    const char* written; // empty: nothing written
    bool answer;
};

class BlockRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(BlockRanges, WritesOnlyAcceptableRanges)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3012, GetParam().camera);
    sim.camera->ClearLog();
    EXPECT_EQ(GetParam().operation(sim.doc.BlockControl()), GetParam().answer);
    const auto writes = sim.camera->Writes();
    if (*GetParam().written == '\0')
        EXPECT_TRUE(writes.empty());
    else
        EXPECT_EQ(writes, std::vector<std::string>{std::string("3012=") + GetParam().written});
    EXPECT_FALSE(sim.doc.IsAccessLocked()) << "the guard is released on every path";
}

INSTANTIATE_TEST_SUITE_P(
    Camera, BlockRanges,
    testing::Values(
        RangeCase{"whole block", "1 0 80", [](FNC_BLKRANGE& c) { return c.SetBlockRange(2, 0, -1); }, "2 0 -1", true},
        RangeCase{"reversed range", "1 0 80", [](FNC_BLKRANGE& c) { return c.SetBlockRange(2, 10, 5); }, "", false},
        RangeCase{"start after end", "3 0 50", [](FNC_BLKRANGE& c) { return c.SetBlockStart(3, 100); }, "", false},
        RangeCase{"start kept end", "3 0 50", [](FNC_BLKRANGE& c) { return c.SetBlockStart(3, 20); }, "3 20 50", true},
        RangeCase{"end to whole block", "1 0 80", [](FNC_BLKRANGE& c) { return c.SetBlockEnd(1, -1); }, "1 0 -1", true},
        RangeCase{"short text reads zeros", "4", [](FNC_BLKRANGE& c) { return c.SetBlockEnd(4, 9); }, "4 0 9", true},
        RangeCase{"no range on camera", "", [](FNC_BLKRANGE& c) { return c.SetBlockStart(1, 0); }, "", false}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(BlockRangeText, EmptyRangeLeavesTheCallersText)
{
    SimulatedV5Camera sim;
    std::string text = "before";
    sim.camera->SetText(3012, "");
    EXPECT_FALSE(sim.doc.BlockControl().GetBlockRangeText(text));
    EXPECT_EQ(text, "before");
    sim.camera->SetText(3012, "2 5 9");
    EXPECT_TRUE(sim.doc.BlockControl().GetBlockRangeText(text));
    EXPECT_EQ(text, "2 5 9");
}

TEST(BlockRangeText, NestedUpdateInsideAWaitIsRefused)
{
    SimulatedV5Camera sim;
    ASSERT_TRUE(sim.doc.LockAccess()) << "an update already running further up the stack";
    sim.camera->ClearLog();
    EXPECT_FALSE(sim.doc.BlockControl().SetBlockRange(2, 0, -1));
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_TRUE(sim.doc.IsAccessLocked()) << "the outer update keeps its guard";
    EXPECT_TRUE(sim.doc.UnlockAccess());
}

} // namespace
