// The SDK-v5 document's recorded ranges (3515), save ranges (3516) and the
// camera's current frame (3001) over the simulated camera.

#include "BlockListTexts.h"
#include "SimulatedV5Camera.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;
using camdoctest::BlockItem;
using camdoctest::BlockList;

TEST(RecordedRanges, NoRecordingGivesEmptyAnswers)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3515, "0");
    sim.doc.SetLastRecRangeText("kept");
    EXPECT_EQ(sim.doc.GetStartFrame(), BlockFrame(0, 0));
    EXPECT_EQ(sim.doc.GetEndFrame(), BlockFrame(0, 0));
    BlockFrame first(7, 7);
    BlockFrame last(7, 7);
    EXPECT_FALSE(sim.doc.GetRecordedRange(first, last));
    EXPECT_EQ(first, BlockFrame(7, 7));
    EXPECT_FALSE(sim.doc.RefreshBlockList());
    EXPECT_EQ(sim.doc.GetLastRecRangeText(), "kept");
}

TEST(RecordedRanges, FirstAndLastUsedRecords)
{
    SimulatedV5Camera sim;
    const std::string ranges = BlockList({BlockItem(0, "10.250"), BlockItem(1, "0.99")});
    sim.camera->SetText(3515, ranges);
    EXPECT_EQ(sim.doc.GetStartFrame(), BlockFrame(0, 10));
    EXPECT_EQ(sim.doc.GetEndFrame(), BlockFrame(1, 99));
    BlockFrame first;
    BlockFrame last;
    EXPECT_TRUE(sim.doc.GetRecordedRange(first, last));
    EXPECT_EQ(last, BlockFrame(1, 99));
    EXPECT_EQ(sim.doc.GetRecordedBlockRange(1).end, 99);
    EXPECT_EQ(sim.doc.GetRecordedBlockRange(2), (BlockRange{0, 0, -1})) << "past the list";
    EXPECT_TRUE(sim.doc.RefreshBlockList());
    EXPECT_EQ(sim.doc.GetLastRecRangeText(), ranges);
}

// The recorded data: the frames from the first to the last used record at
// the recorded frame size (3508), and the type's fixed part.
TEST(RecordedRanges, RecordedDataSizeAndSaveRecords)
{
    SimulatedV5Camera sim;
    sim.doc.TableEntry().DevType = "bz5";
    sim.camera->SetText(3515, BlockList({BlockItem(0, "10.250"), BlockItem(1, "0.99")}));
    sim.camera->SetText(3508, "1000");
    EXPECT_EQ(sim.doc.GetRecordedDataSize(), 90 * 1000 + 1240000);

    sim.camera->SetText(3516, BlockList({BlockItem(0, "5.20"), BlockItem(1, "30.40")}));
    EXPECT_EQ(sim.doc.GetSaveBlockRange(0), (BlockRange{0, 5, 20}));
    EXPECT_EQ(sim.doc.GetSaveBlockRange(1), (BlockRange{0, 30, 40})) << "of 3516, not the recorded 3515";
    EXPECT_EQ(sim.doc.GetSaveBlockRange(2), (BlockRange{0, 0, -1})) << "past the list";

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetRecordedDataSize(), 0);
}

// The block list as the camera reports it: the stored list with the
// camera's own save ranges (3516) over it; "0" keeps the stored ranges.
TEST(RecordedRanges, CurrentBlockListTakesTheCamerasSaveRanges)
{
    SimulatedV5Camera sim;
    SBILIST stored;
    for (const int16_t number : {0, 1}) {
        SbiBlock block;
        block.number = number;
        block.first = 0;
        block.last = 99;
        block.rangeStart = 1;
        block.rangeEnd = 2;
        stored.blocks.push_back(block);
    }
    stored.count = 2;
    sim.doc.SetBlockList(stored);
    sim.camera->SetText(3015, "");
    sim.camera->SetText(3516, BlockList({BlockItem(0, "5.20"), BlockItem(1, "30.40")}));
    const SBILIST current = sim.doc.GetCurrentBlockList();
    ASSERT_EQ(current.blocks.size(), 2u);
    EXPECT_EQ(current.blocks[0].rangeStart, 5);
    EXPECT_EQ(current.blocks[0].rangeEnd, 20);
    EXPECT_EQ(current.blocks[1].rangeStart, 30);
    EXPECT_EQ(current.blocks[1].rangeEnd, 40);
    EXPECT_EQ(sim.doc.GetBlockList().blocks[1].rangeStart, 1) << "the stored list stays as it was";

    sim.camera->SetText(3516, "0");
    const SBILIST none = sim.doc.GetCurrentBlockList();
    ASSERT_EQ(none.blocks.size(), 2u);
    EXPECT_EQ(none.blocks[1].rangeStart, 1);
    EXPECT_EQ(none.blocks[1].rangeEnd, 2);
}

TEST(RecordedRanges, BurstRecordingNumbersNoBlocks)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3515, BlockList({BlockItem(0, "0.9"), BlockItem(1, "3.40")}));
    SBILIST burst;
    burst.mode = 1;
    sim.doc.SetBlockList(burst);
    EXPECT_EQ(sim.doc.GetEndFrame(), BlockFrame(0, 40));
}

struct SaveCountCase {
    const char* name;
    std::string ranges;
    int32_t frames;
};

class SaveFrameCount : public testing::TestWithParam<SaveCountCase> {};

TEST_P(SaveFrameCount, CountsEveryRecord)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3516, GetParam().ranges);
    EXPECT_EQ(sim.doc.GetSaveFrameCount(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SaveFrameCount,
    testing::Values(SaveCountCase{"one frame", BlockList({BlockItem(0, "5.5")}), 1},
                    SaveCountCase{"ten frames", BlockList({BlockItem(0, "10.19")}), 10},
                    SaveCountCase{"reversed counts two", BlockList({BlockItem(0, "20.10")}), 2},
                    SaveCountCase{"summed over blocks", BlockList({BlockItem(0, "5.5"), BlockItem(1, "10.19")}), 11},
                    SaveCountCase{"unparsable item skipped",
                                  BlockList({"0 201301120000 000 000 1.2", BlockItem(1, "5.5")}), 1},
                    SaveCountCase{"none selected", "0", 0}, SaveCountCase{"empty", "", 0}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(SaveRanges, SaveRangeOrTheDownloadRange)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3516, BlockList({BlockItem(0, "0.-1"), BlockItem(1, "5.8"), BlockItem(2, "1.30")}));
    EXPECT_EQ(sim.doc.GetSaveStartFrame(), BlockFrame(1, 5));
    EXPECT_EQ(sim.doc.GetSaveEndFrame(), BlockFrame(2, 30));
    sim.camera->SetText(3516, "0");
    sim.doc.SetRangeStart(0.0, 3);
    EXPECT_EQ(sim.doc.GetSaveStartFrame().block, 3) << "the download range stands in";
}

class CurrentFrame : public testing::Test {
protected:
    void SetUp() override
    {
        previousMask = GetDebugTraceMask();
        SetDebugTraceMask(previousMask | 1u);
        win::InstallDebugSink([this](const std::string& text) { traces.push_back(text); });
    }
    void TearDown() override
    {
        win::RemoveDebugSink();
        SetDebugTraceMask(previousMask);
    }
    uint32_t previousMask = 0;
    std::vector<std::string> traces;
    SimulatedV5Camera sim;
};

TEST_F(CurrentFrame, ThreeFieldsOrATraceLine)
{
    sim.camera->SetText(3001, "2,150,0");
    EXPECT_EQ(sim.doc.GetCurFrame(), BlockFrame(2, 150));
    sim.camera->SetText(3001, "-3,7,0");
    EXPECT_EQ(sim.doc.GetCurFrame(), BlockFrame(0, 7)) << "a negative block reads as 0";
    EXPECT_TRUE(traces.empty());

    sim.camera->SetText(3001, "5 10");
    std::string text;
    EXPECT_FALSE(sim.doc.GetCurrentFrameText(text));
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "get:idCurrentFrame format err 5 10\n");
    EXPECT_EQ(sim.doc.GetCurFrame(), BlockFrame(5, 0)) << "what the fields give, no crash";
}

TEST_F(CurrentFrame, PositionKeptOnlyOnceTheCameraTookIt)
{
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetCameraCurrentFrame(BlockFrame(1, 40)), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"3001=1 40"});
    EXPECT_EQ(sim.doc.Positions().LastSync(), BlockFrame(1, 40));
    EXPECT_EQ(sim.doc.CBNLightDoc::GetCurFrame(), BlockFrame(1, 40));

    sim.camera->Refuse(3001, 105);
    EXPECT_EQ(sim.doc.SetCameraCurrentFrame(BlockFrame(1, 80)), 0);
    EXPECT_EQ(sim.doc.Positions().LastSync(), BlockFrame(1, 40)) << "a refused position is not kept";
    EXPECT_EQ(sim.doc.CBNLightDoc::GetCurFrame(), BlockFrame(1, 40));

    sim.camera->SetText(3501, "1");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetCameraCurrentFrame(BlockFrame(1, 90)), 0);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "no play data";
}

} // namespace

namespace {

TEST(RecordedRanges, RangesFollowThePlaySegment)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusText("READY");
    sim.camera->SetSegmentBlocks(1, BlockList({BlockItem(0, "0.99")}), BlockList({BlockItem(0, "5.5")}));
    sim.camera->SetSegmentBlocks(2, BlockList({BlockItem(0, "0.499")}), BlockList({BlockItem(0, "10.19")}));
    EXPECT_EQ(sim.doc.GetSaveFrameCount(), 1);
    ASSERT_EQ(sim.doc.SwitchPlaySegment(2), 1);
    EXPECT_EQ(sim.doc.GetSaveFrameCount(), 10);
    EXPECT_EQ(sim.doc.GetEndFrame(), BlockFrame(0, 499));
}

} // namespace

namespace {

// What the camera reports about its recording -> the document's recording
// mode code, EST code and whether the block list was refreshed.
TEST(RecordedInfo, ModeEstAndBlockListFromTheCamera)
{
    const struct {
        const char* trigger; // 3005
        const char* mode;    // 3038
        const char* info;    // 3015
        int16_t code;
        uint16_t est;
        int refreshed;
    } cases[] = {
        {"CENTER", "NORMAL", "1", 1, 2, 1},
        {"START", "BURST 4", "1", 4, 2, 1},
        {"END", "LINEAR", "1", 5, 2, 1},
        {"END", "MULTI", "", 2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SimulatedV5Camera sim;
        sim.camera->SetText(3005, c.trigger);
        sim.camera->SetText(3038, c.mode);
        sim.camera->SetText(3015, c.info);
        sim.camera->SetText(3036, "EST1 POS NEG");
        sim.camera->SetText(3515, BlockList({BlockItem(0, "0.9")}));
        EXPECT_EQ(sim.doc.RefreshRecordedInfo(), c.refreshed);
        EXPECT_EQ(sim.doc.GetRecordingModeCode(), c.code);
        EXPECT_EQ(sim.doc.GetEstMode(), c.est);
        EXPECT_EQ(sim.doc.GetLastRecRangeText().empty(), c.refreshed == 0) << "3015 empty: the list is not read";
        EXPECT_EQ(sim.doc.GetBlockListInfoText(), c.info);
    }
}

TEST(RecordedInfo, NoPlayDataReadsNoTriggerMode)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3501, "1");
    sim.camera->SetText(3005, "CENTER");
    sim.camera->SetText(3038, "NORMAL");
    sim.doc.RefreshRecordedInfo();
    EXPECT_EQ(sim.doc.GetRecordingModeCode(), -1);
}

// With several chips selected the position goes to one chip: the first
// selected, else the one the document's title numbers.
TEST(CurrentFrameChips, PositionGoesToTheChipInUse)
{
    const struct {
        int32_t kind;
        std::vector<int32_t> chips;
        const char* title;
        const char* write;
    } cases[] = {
        {1, {3}, "2 CAM", "3001=1 40"},
        {2, {3, 5}, "2 CAM", "3001@3=1 40"},
        {2, {}, "2 CAM", "3001@2=1 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        SimulatedV5Camera sim;
        sim.doc.ChipSelection().Kind = c.kind;
        sim.doc.ChipSelection().Areas = c.chips;
        sim.doc.SetTitle(c.title);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetCameraCurrentFrame(BlockFrame(1, 40)), 1);
        EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{c.write});
        EXPECT_EQ(sim.doc.Positions().LastSync(), BlockFrame(1, 40));
    }
}

} // namespace
