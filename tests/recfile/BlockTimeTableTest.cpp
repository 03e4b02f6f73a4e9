#include "recfile/BlockTimeTable.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(BlockRelativeTime(in, 1, 25, list), "---.------");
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
    EXPECT_EQ(BlockRelativeTime(in, 1, 25, list), "+0000.025000");
    // Counted from each block's trigger instead.
    in.triggerRelative = true;
    EXPECT_EQ(BlockRelativeTime(in, 1, 25, list), "+0000.024700");
    // A block without a trigger entry counts from a zero stamp, not past the list.
    in.triggers = CTrigTimeList();
    EXPECT_NO_THROW(BlockRelativeTime(in, 1, 25, list));
    // The converter's times win where it has both.
    in.triggerRelative = false;
    doc.texts[{1, 25}] = "2020/01/01 12:00:01 030 000";
    doc.texts[{1, 0}] = "2020/01/01 12:00:01 000 000";
    EXPECT_EQ(BlockRelativeTime(in, 1, 25, list), "+0000.030000");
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

} // namespace
