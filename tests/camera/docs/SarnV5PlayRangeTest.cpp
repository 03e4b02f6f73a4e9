// The SDK-v5 document's play position and the play and save ranges of the
// recorded blocks on the simulated camera: one entry per block, (0, -1)
// outside the range, the camera's chip ranges where it keeps them.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;
using Texts = std::vector<std::string>;

std::string Item(int block, const char* frames)
{
    return std::to_string(block) + " 200101120000 000 000 " + frames;
}

struct PlayRange : testing::Test {
    PlayRange()
    {
        sim.camera->SetText(3515, "3/" + Item(0, "0.9") + "/" + Item(1, "2.40") + "/" + Item(2, "0.20"));
        SBILIST& list = *sim.doc.GetBlockListPtr();
        list.mode = 2;
        list.count = 3;
        for (const auto& [number, last] : {std::pair<int16_t, int32_t>{0, 9}, {1, 40}, {2, 20}}) {
            SbiBlock block;
            block.number = number;
            block.first = 0;
            block.last = last;
            list.blocks.push_back(block);
        }
        sim.camera->ClearLog();
    }
    Texts Writes(std::initializer_list<const char*> ids) const
    {
        Texts writes;
        for (const std::string& write : sim.camera->Writes())
            for (const char* id : ids)
                if (write.rfind(id, 0) == 0)
                    writes.push_back(write);
        return writes;
    }
    SimulatedV5Camera sim;
};

TEST_F(PlayRange, EveryBlockGetsAnEntry)
{
    struct Case {
        const char* name;
        BlockFrame start;
        BlockFrame end;
        Texts writes;
    };
    const Case cases[] = {
        {"inside one block", {1, 5}, {1, 20}, {"3012=0 0 -1", "3012=1 5 20", "3012=2 0 -1"}},
        {"over the blocks", {0, 3}, {2, 4}, {"3012=0 3 9", "3012=1 0 40", "3012=2 0 4"}},
        {"inverted: the recorded range of the block", {1, 30}, {1, 10},
         {"3012=0 0 -1", "3012=1 2 40", "3012=2 0 -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetPlayRangeBetween(c.start, c.end), 1);
        EXPECT_EQ(Writes({"3012=", "3521="}), c.writes);
        EXPECT_FALSE(sim.doc.IsSettingRange());
    }
    sim.control.SetSdkVersionText("1.0.5.8");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetPlayRangeBetween({1, 5}, {1, 20}), 1);
    EXPECT_EQ(Writes({"3012=", "3521="}), Texts{"3521=0 0 -1,1 5 20,2 0 -1"});

    EXPECT_EQ(sim.doc.CBNLightDoc::GetStartFrame(), BlockFrame(1, 5));
    EXPECT_EQ(sim.doc.CBNLightDoc::GetEndFrame(), BlockFrame(1, 20));

    sim.control.SetSdkVersionText("1.0.5.7");
    sim.camera->Refuse(3012, 105);
    EXPECT_EQ(sim.doc.SetPlayRangeBetween({0, 1}, {2, 2}), 0);
    EXPECT_EQ(sim.doc.CBNLightDoc::GetStartFrame(), BlockFrame(1, 5)) << "a refused range is not shown";

    sim.camera->SetText(3501, "1");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetPlayRangeBetween({1, 5}, {1, 20}), 0) << "no play data";
    EXPECT_TRUE(Writes({"3012=", "3521="}).empty());
}

TEST_F(PlayRange, MoveToPositionWritesOnlyAChange)
{
    sim.camera->SetText(3001, "1,7,0");
    EXPECT_TRUE(sim.doc.MoveToPosition({1, 7}));
    EXPECT_TRUE(Writes({"3001"}).empty());

    EXPECT_TRUE(sim.doc.MoveToPosition({2, 3}));
    EXPECT_EQ(Writes({"3001"}), Texts{"3001=2 3"});

    sim.camera->SetText(3001, "");
    EXPECT_FALSE(sim.doc.MoveToPosition({0, 1})) << "the camera reports no position";
    sim.camera->SetConnected(false);
    EXPECT_FALSE(sim.doc.MoveToPosition({0, 1}));
}

TEST_F(PlayRange, SaveRangeOfSeveralChips)
{
    EXPECT_FALSE(sim.doc.ApplySaveRange({1, 5}, {1, 20})) << "one chip";
    sim.doc.ChipSelection().Areas = {3, 4};
    sim.control.SetSdkVersionText("1.0.5.8");
    EXPECT_TRUE(sim.doc.ApplySaveRange({1, 5}, {1, 20}));
    EXPECT_EQ(sim.camera->Writes(), Texts{"3521@3=0 0 -1,1 5 20,2 0 -1"}) << "the first selected chip";

    sim.camera->SetText(1573, " /3/0 0 9/1 0 40/2 0 20/ ");
    sim.camera->ClearLog();
    EXPECT_TRUE(sim.doc.ApplySaveRange({1, 30}, {1, 10}));
    EXPECT_EQ(sim.camera->Writes(), Texts{"1573=3/0 0 -1/1 30 10/2 0 -1"})
        << "the camera's chip ranges take the list as given";
    EXPECT_FALSE(sim.doc.IsSettingRange());
}

TEST_F(PlayRange, RecordedRangeFromTheChipRangesOrTheBlocks)
{
    BlockFrame first;
    BlockFrame last;
    EXPECT_TRUE(sim.doc.GetRecordedRange(first, last));
    EXPECT_EQ(first, BlockFrame(0, 0));
    EXPECT_EQ(last, BlockFrame(2, 20));

    sim.camera->SetText(1573, "3/0 0 -1/1 4 12/2 0 -1/bad entry");
    EXPECT_TRUE(sim.doc.GetRecordedRange(first, last));
    EXPECT_EQ(first, BlockFrame(1, 4));
    EXPECT_EQ(last, BlockFrame(1, 12));

    sim.camera->SetText(1573, "/3/");
    first = BlockFrame(9, 9);
    EXPECT_FALSE(sim.doc.GetRecordedRange(first, last)) << "chip ranges without an entry";
    EXPECT_EQ(first, BlockFrame(9, 9));
}

TEST_F(PlayRange, SizeTableRecordsByTheirSecondAndFourthWord)
{
    sim.camera->SetText(4003, "0 1000 1000 512x256 0,1 2000 2000 640x480 0,2 3000 3000 320x240");
    EXPECT_TRUE(sim.doc.FindParam4003Record("2000", "640x480"));
    EXPECT_FALSE(sim.doc.FindParam4003Record("3000", "320x240")) << "a record of four words";
    EXPECT_FALSE(sim.doc.FindParam4003Record("1000", "640x480"));
    sim.camera->SetConnected(false);
    EXPECT_FALSE(sim.doc.FindParam4003Record("2000", "640x480"));
}

} // namespace

namespace {

TEST_F(PlayRange, ToolbarRangeFromTheChipRangesOrTheSelectedBlocks)
{
    const BlockFrame unset(9, 9);
    struct ChipCase {
        const char* name;
        const char* chipRanges;
        bool found;
        BlockFrame start;
        BlockFrame end;
    };
    for (const ChipCase& c : {ChipCase{"the used entries", "3/0 0 -1/1 4 12/2 3 7", true, {1, 4}, {2, 7}},
                              ChipCase{"no entry used", "3/0 0 -1/1 0 -1", false, {9, 9}, {9, 9}},
                              ChipCase{"no chip ranges", "", false, {9, 9}, {9, 9}}}) {
        SCOPED_TRACE(c.name);
        sim.camera->SetText(1573, c.chipRanges);
        BlockFrame start = unset;
        BlockFrame end = unset;
        EXPECT_EQ(sim.doc.GetParamPlayRange(start, end), c.found);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }

    // The block list's selection, with no camera read.
    SBILIST& list = *sim.doc.GetBlockListPtr();
    list.blocks[1].rangeStart = 5;
    list.blocks[2].rangeEnd = 15;
    struct BlockCase {
        const char* name;
        int32_t mode;
        int16_t firstBlock;
        int16_t lastBlock;
        BlockFrame start;
        BlockFrame end;
    };
    for (const BlockCase& c : {BlockCase{"multi-trigger: block numbers too", 2, 1, 2, {1, 5}, {2, 15}},
                               BlockCase{"single list: the frames only", 0, 1, 2, {9, 5}, {9, 15}},
                               BlockCase{"no range blocks", 2, -1, -1, {9, 9}, {9, 9}},
                               BlockCase{"a range block past the list", 2, 1, 3, {1, 5}, {9, 9}}}) {
        SCOPED_TRACE(c.name);
        list.mode = c.mode;
        list.firstBlock = c.firstBlock;
        list.lastBlock = c.lastBlock;
        sim.camera->ClearLog();
        BlockFrame start = unset;
        BlockFrame end = unset;
        EXPECT_TRUE(sim.doc.GetBlockPlayRange(start, end));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        EXPECT_TRUE(sim.camera->Log().empty());
    }
    list.blocks.clear();
    BlockFrame start = unset;
    BlockFrame end = unset;
    EXPECT_FALSE(sim.doc.GetBlockPlayRange(start, end)) << "a list without blocks";
    EXPECT_EQ(start, unset);
}

} // namespace
