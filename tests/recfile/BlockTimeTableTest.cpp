#include "recfile/BlockTimeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const char* kTwoBlocks = "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29";

class ConverterTimes : public TimingDocument {
public:
    bool modelOk = true;
    std::map<std::pair<int16_t, int32_t>, std::string> texts;

    bool IsModelFrameSizeOk() override { return modelOk; }
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override
    {
        const auto found = texts.find({block, frame});
        if (found == texts.end())
            return false;
        text = found->second;
        return true;
    }
    // The burst list of the tests: block 0 holds frames 0..9, block 1 20..29.
    std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) override
    {
        return frame < 20 ? std::pair<int16_t, int32_t>{0, frame} : std::pair<int16_t, int32_t>{1, frame - 20};
    }
    int32_t MapFrameForRateSwitch(int32_t frame) override { return frame; }
    bool TimeUnitMicroseconds() override { return true; }
};

BlockTimeTableInput MultiBlock(ConverterTimes& doc)
{
    BlockTimeTableInput in;
    in.document = &doc;
    in.rate = 1000;
    in.triggers.Parse("2/0 200101120000 000 100/1 200101120001 000 300", 1);
    in.trigFrames = {5};
    return in;
}

TEST(BlockTimeTable, MultiBlockGolden)
{
    ConverterTimes doc;
    doc.texts[{1, 20}] = "2020/01/01 12:00:01 020 007";
    const SBILIST list(2, kTwoBlocks, 1);
    EXPECT_EQ(BlockTimeTable(MultiBlock(doc), list),
              "Block(1),+0,+0000.000000,+9,+0000.009000,20/01/01 12:00:00.000100,+0000.000000,"
              "20/01/01 12:00:00.000000,20/01/01 12:00:00.005000\n"
              "Block(2),+20,+0000.020000,+29,+0000.029000,20/01/01 12:00:01.000300,+0001.000200,"
              "20/01/01 12:00:01.000000,20/01/01 12:00:01.000000\n");
}

TEST(BlockTimeTable, ExternalSyncWithoutModelCheckGivesPlaceholders)
{
    ConverterTimes doc;
    doc.modelOk = false;
    BlockTimeTableInput in = MultiBlock(doc);
    in.estMode = 3;
    const SBILIST list(2, kTwoBlocks, 1);
    EXPECT_EQ(BlockTimeTable(in, list),
              "Block(1),+0,---.------,+9,---.------,--/--/-- --:--:--.------,---.------,"
              "--/--/-- --:--:--.------,--/--/-- --:--:--.------\n"
              "Block(2),+20,---.------,+29,---.------,--/--/-- --:--:--.------,---.------,"
              "--/--/-- --:--:--.------,--/--/-- --:--:--.------\n");
    EXPECT_EQ(GetBlockRelativeTime(in, 1, 25, list), "---.------");
}

TEST(BlockTimeTable, ExternalSyncWithModelCheckUsesOnlyConverterTimes)
{
    ConverterTimes doc;
    doc.texts[{1, 0}] = "2020/01/01 12:00:01 000 000";
    BlockTimeTableInput in = MultiBlock(doc);
    in.estMode = 1;
    const SBILIST list(2, kTwoBlocks, 1);
    const std::string table = BlockTimeTable(in, list);
    EXPECT_NE(table.find("Block(1),+0,+0000.000000,+9,+0000.009000,20/01/01 12:00:00.000100,+0000.000000,"
                         "--/--/-- --:--:--.------,--/--/-- --:--:--.------\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find(",20/01/01 12:00:01.000000,20/01/01 12:00:01.000000\n"), std::string::npos) << table;
}

TEST(BlockTimeTable, RelativeTimes)
{
    ConverterTimes doc;
    const SBILIST list(2, kTwoBlocks, 1);
    BlockTimeTableInput in = MultiBlock(doc);
    // Mode 2 counts from the block's own frame 0.
    EXPECT_EQ(GetBlockRelativeTime(in, 1, 25, list), "+0000.025000");
    // Counted from each block's trigger instead.
    in.triggerRelative = true;
    EXPECT_EQ(GetBlockRelativeTime(in, 1, 25, list), "+0000.024700");
    // A block without a trigger entry counts from a zero stamp, not past the list.
    in.triggers = CTrigTimeList();
    EXPECT_NO_THROW(GetBlockRelativeTime(in, 1, 25, list));
    // The converter's times win where it has both.
    in.triggerRelative = false;
    doc.texts[{1, 25}] = "2020/01/01 12:00:01 030 000";
    doc.texts[{1, 0}] = "2020/01/01 12:00:01 000 000";
    EXPECT_EQ(GetBlockRelativeTime(in, 1, 25, list), "+0000.030000");
}

TEST(BlockTimeTable, BurstGolden)
{
    ConverterTimes doc;
    BlockTimeTableInput in = MultiBlock(doc);
    in.trigFrames = {2, 3};
    const SBILIST list(1, kTwoBlocks, 1);
    EXPECT_EQ(BlockTimeTable(in, list),
              "Block(1),+0,+0000.000000,+9,+0000.009000,20/01/01 12:00:00.000100,+0000.000000,"
              "20/01/01 12:00:00.000000,-0000.000100\n"
              "Block(2),+20,+0001.000000,+29,+0001.009000,20/01/01 12:00:01.000300,+0001.000200,"
              "20/01/01 12:00:01.000000,+0000.999900\n");
}

const char* kThreeBlocks =
    "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49";

ConvBlockPlan PlanOf(int16_t blockNo, int32_t firstSource, int32_t lastSource, int32_t firstOutput)
{
    ConvBlockPlan plan;
    plan.blockNo = blockNo;
    for (int32_t f = firstSource; f <= lastSource; ++f)
        plan.frames.push_back({firstOutput + (f - firstSource), f});
    return plan;
}

TEST(BlockTimeTable, ConversionSkipsBlocksWithoutRangeAndKeepsCounting)
{
    ConverterTimes doc;
    BlockTimeTableInput in = MultiBlock(doc);
    ConvBlockTableInput conv;
    conv.blocks = SBILIST(2, kThreeBlocks, 1);
    conv.blocks.GetBlock(0).rangeStart = 2;
    conv.blocks.GetBlock(0).rangeEnd = 8;
    conv.blocks.GetBlock(1).rangeStart = 0;
    conv.blocks.GetBlock(1).rangeEnd = -1;
    conv.blocks.GetBlock(2).rangeStart = 41;
    conv.blocks.GetBlock(2).rangeEnd = 45;
    conv.docBlocks = conv.blocks;
    conv.plan = {PlanOf(0, 2, 8, 0), PlanOf(2, 41, 45, 7)};
    // The T0 time comes from the converter only: block 3 has none.
    doc.texts[{0, 0}] = "2020/01/01 12:00:00 000 000";
    EXPECT_EQ(GetConvBlockTimeTable(in, conv),
              "Block(1),+2,+0000.002000,+8,+0000.008000,20/01/01 12:00:00.000100,+0000.000000,"
              "20/01/01 12:00:00.000000,20/01/01 12:00:00.005000\n"
              "Block(3),+41,+0000.041000,+45,+0000.045000,20/01/01 12:00:02.000000,+0001.999900,"
              ",20/01/01 12:00:02.000000\n");
}

TEST(BlockTimeTable, ConversionBlockWithoutPlanTimesFrameZero)
{
    ConverterTimes doc;
    BlockTimeTableInput in = MultiBlock(doc);
    ConvBlockTableInput conv;
    conv.blocks = SBILIST(2, kTwoBlocks, 1);
    conv.blocks.GetBlock(0).rangeStart = 2;
    conv.blocks.GetBlock(0).rangeEnd = 8;
    conv.blocks.GetBlock(1).rangeStart = 21;
    conv.blocks.GetBlock(1).rangeEnd = 22;
    // Block 0's plan has no output frames, block 1 has no plan at all.
    conv.plan = {ConvBlockPlan{0, {}}};
    const std::string table = GetConvBlockTimeTable(in, conv);
    EXPECT_NE(table.find("Block(1),+2,+0000.000000,+8,+0000.000000,"), std::string::npos) << table;
    EXPECT_NE(table.find("Block(2),+21,+0000.000000,+22,+0000.000000,"), std::string::npos) << table;
}

TEST(BlockTimeTable, GetBurstRangeEnd)
{
    struct Case {
        const char* name;
        int32_t rangeStart, rangeEnd, selStart, selEnd, end;
    };
    const Case cases[] = {
        {"no range", 0, -1, 5, 8, -1},
        {"selection ends inside", 100, 199, 150, 180, 180},
        {"selection ends beyond", 100, 199, 150, 300, 199},
        {"no selection", 100, 199, 0, -1, 199},
        {"reversed selection", 100, 199, 180, 120, 199},
        {"selection before the range", 100, 199, 10, 20, 199},
    };
    for (const Case& c : cases) {
        SbiBlock block;
        block.rangeStart = c.rangeStart;
        block.rangeEnd = c.rangeEnd;
        EXPECT_EQ(GetBurstRangeEnd(block, c.selStart, c.selEnd), c.end) << c.name;
    }
}

TEST(BlockTimeTable, BurstConversion)
{
    ConverterTimes doc;
    BlockTimeTableInput in = MultiBlock(doc);
    in.trigFrames = {2, 3};
    ConvBlockTableInput conv;
    conv.blocks = SBILIST(1, kTwoBlocks, 1);
    conv.blocks.GetBlock(0).rangeStart = 4;
    conv.blocks.GetBlock(0).rangeEnd = 9;
    conv.blocks.GetBlock(1).rangeStart = 20;
    conv.blocks.GetBlock(1).rangeEnd = 25;
    conv.docBlocks = conv.blocks;
    conv.infoList = conv.blocks;
    conv.selStart = 0;
    conv.selEnd = 23;
    // One plan over the burst: sources 4..25, outputs 0..21.
    conv.plan = {PlanOf(0, 4, 25, 0)};
    const std::string table = GetConvBlockTimeTable(in, conv);
    // Block 0: sources 4 and (25 is beyond its last, 9; the output numbered
    // 9 was read from source 13) 13. Top absolute time: frame 4 + 2 - 0.
    EXPECT_NE(table.find("Block(1),+4,+0000.004000,+9,+0000.013000,20/01/01 12:00:00.000100,+0000.000000,"
                         "20/01/01 12:00:00.006000,+0000.005900\n"),
              std::string::npos)
        << table;
    // Block 1: the selection ends inside its range.
    EXPECT_NE(table.find("Block(2),+20,"), std::string::npos) << table;
    EXPECT_NE(table.find(",+23,"), std::string::npos) << table;
    // A block beyond the block information shows the placeholders.
    conv.infoList = SBILIST(1, "1/0 200101120000 000 000 0.9", 1);
    EXPECT_NE(GetConvBlockTimeTable(in, conv).find(",--/--/-- --:--:--.------,---.------\n"), std::string::npos);
}

// A block text of many thousand items (a hostile file's) costs a bounded
// amount of work per block: the document is asked a fixed number of times
// per line, and every line finds its block by number, not by a scan. Two
// blocks sharing a number take the first one's time, as the list's own
// lookup does.
class CountingTimes : public ConverterTimes {
public:
    int64_t asked = 0;
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override
    {
        ++asked;
        return ConverterTimes::GetValidFrameTimeText(block, frame, text);
    }
};

TEST(BlockTimeTable, WorkPerBlockIsBounded)
{
    constexpr int kBlocks = 8000;
    std::string text = std::to_string(kBlocks);
    for (int i = 0; i < kBlocks; ++i)
        text += "/" + std::to_string(i) + " 200101120000 000 000 " + std::to_string(i * 10) + "." +
                std::to_string(i * 10 + 9);
    CountingTimes doc;
    const SBILIST list(2, text, 1);
    ASSERT_EQ(list.GetBlockCount(), kBlocks);
    const std::string table = BlockTimeTable(MultiBlock(doc), list);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), kBlocks);
    EXPECT_LE(doc.asked, 8 * kBlocks);
    EXPECT_NE(table.rfind("Block(8000),+79990,+0079.990000,+79999,+0079.999000,"), std::string::npos)
        << table.substr(table.rfind("Block("));
}

TEST(BlockTimeTable, BlocksSharingANumberTakeTheFirstOnesTime)
{
    ConverterTimes doc;
    const SBILIST list(2, "2/0 200101120000 000 000 0.9/0 200101120005 000 000 20.29", 1);
    const std::string table = BlockTimeTable(MultiBlock(doc), list);
    EXPECT_NE(table.find("Block(2),+20,+0000.020000,+29,+0000.029000,"), std::string::npos) << table;
    EXPECT_EQ(table.find("12:00:05"), std::string::npos) << table;
}

} // namespace
