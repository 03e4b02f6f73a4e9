// Reading a converted file's recording state back from its lines: list
// type, time formats, block text, conversion range and frame marks.

#include "docview/InfoRestore.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

struct ListTypeCase {
    const char* name;
    int16_t trigMode;
    int blocks;
    int32_t type;
};

class InfoListTypeTest : public testing::TestWithParam<ListTypeCase> {};

TEST_P(InfoListTypeTest, FollowsTheTriggerModeThenTheBlockCount)
{
    EXPECT_EQ(InfoListType(GetParam().trigMode, GetParam().blocks), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Types, InfoListTypeTest,
                         testing::Values(ListTypeCase{"BurstWithThreeBlocksIsBurst", 4, 3, 1},
                                         ListTypeCase{"Linear", 5, 1, 3},
                                         ListTypeCase{"OneBlockIsSingle", -1, 1, 0},
                                         ListTypeCase{"TwoBlocksAreMultiTrigger", 0, 2, 2},
                                         ListTypeCase{"NoCountIsSingle", 3, 0, 0}),
                         [](const testing::TestParamInfo<ListTypeCase>& info) { return info.param.name; });

TEST(InfoTimeFormats, CoarseCameraTypesUseCoarseTimes)
{
    EXPECT_EQ(UsesFineListTimes({"Type: ko"}), 0);
    EXPECT_EQ(UsesFineListTimes({"Type: KT9"}), 0);
    EXPECT_EQ(UsesFineListTimes({"Type: PZ4"}), 1);
    EXPECT_EQ(UsesFineBlockTimes({"Type: PJ2"}, 0), 0);
    // A KT file's fine block text must give blocks to be used.
    EXPECT_EQ(UsesFineBlockTimes({"Type: KT9", "BlockInfoUS: nonsense"}, 0), 0);
    EXPECT_EQ(UsesFineBlockTimes({"Type: PZ4"}, 0), 1);
}

TEST(InfoBlockText, TheCoarseTextWinsForCoarseFormats)
{
    const InfoLines lines{"BlockInfo: coarse", "BlockInfoUS: fine"};
    EXPECT_EQ(SelectBlockText(lines, 1), "fine");
    EXPECT_EQ(SelectBlockText(lines, 0), "coarse");
    EXPECT_EQ(SelectBlockText({"BlockInfo_NS: ns", "BlockInfoUS: fine"}, 0), "ns");
}

TEST(InfoRangeValue, ReadsStartAndEnd)
{
    int32_t start = 7;
    int32_t end = 7;
    EXPECT_TRUE(ParseRangeValue("100  -> 250", start, end));
    EXPECT_EQ(start, 100);
    EXPECT_EQ(end, 250);
    EXPECT_TRUE(ParseRangeValue("-5->9", start, end));
    EXPECT_EQ(start, -5);
    EXPECT_FALSE(ParseRangeValue("whole", start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, -1);
}

TEST(InfoFrameMarks, TriggerAndEventFramesWithoutTheRangeStart)
{
    const InfoLines lines{"TriggerFrameList: 100 250", "EventFrameList: 300"};
    EXPECT_EQ(FrameMarkTextFromLines(lines, 0, 100), "250 300");
    EXPECT_EQ(FrameMarkTextFromLines(lines, 10, 100), "110 260 300");
    EXPECT_EQ(TriggerFramesFromLines(lines), (std::set<BlockFrame>{{0, 100}, {1, 250}}));
}

// Blocks as (number, first, last, range start, range end); cleared blocks
// read 0, -1.
struct BlockRow {
    int16_t number;
    int32_t first;
    int32_t last;
    int32_t rangeStart;
    int32_t rangeEnd;
    friend bool operator==(const BlockRow&, const BlockRow&) = default;
};

void PrintTo(const BlockRow& b, std::ostream* os)
{
    *os << b.number << ": " << b.first << ".." << b.last << " range " << b.rangeStart << ".." << b.rangeEnd;
}

std::vector<BlockRow> Rows(const SBILIST& list)
{
    std::vector<BlockRow> rows;
    for (const SbiBlock& b : list.blocks)
        rows.push_back({b.number, b.first, b.last, b.rangeStart, b.rangeEnd});
    return rows;
}

// Three trigger blocks of frames -20 to 29.
const SBILIST kThreeBlocks(2,
                           "3/0 261217 120000 000 000 -20..29/1 261217 120001 000 000 -20..29"
                           "/2 261217 120002 000 000 -20..29",
                           1);

struct MultiTriggerCase {
    const char* name;
    InfoLines lines;
    std::vector<BlockRow> blocks;
    int16_t firstBlock;
    int16_t lastBlock;
};

class MultiTriggerRestore : public testing::TestWithParam<MultiTriggerCase> {};

TEST_P(MultiTriggerRestore, KeepsTheConvertedFramesOfEachBlock)
{
    const SBILIST list = RestoreMultiTriggerList(kThreeBlocks, GetParam().lines);
    EXPECT_EQ(list.mode, 2);
    EXPECT_EQ(Rows(list), GetParam().blocks);
    EXPECT_EQ(list.firstBlock, GetParam().firstBlock);
    EXPECT_EQ(list.lastBlock, GetParam().lastBlock);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, MultiTriggerRestore,
    testing::Values(
        MultiTriggerCase{"EveryBlockConverted",
                         {"Conversion Range : -20  -> 29", "Conversion Range2 : -20  -> 29",
                          "Conversion Range3 : -20  -> 29"},
                         {{0, -20, 29, -20, 29}, {1, -20, 29, -20, 29}, {2, -20, 29, -20, 29}},
                         0,
                         2},
        // The second block has no line: it keeps no frames and does not
        // count for the first and last block.
        MultiTriggerCase{"MiddleBlockLeftOut",
                         {"Conversion Range : -10  -> 9", "Conversion Range3 : 0  -> 4"},
                         {{0, -10, 9, -10, 9}, {1, 0, -1, 0, -1}, {2, 0, 4, 0, 4}},
                         0,
                         2},
        MultiTriggerCase{"OnlyTheLastBlock",
                         {"Conversion Range3 : 5  -> 5"},
                         {{0, 0, -1, 0, -1}, {1, 0, -1, 0, -1}, {2, 5, 5, 5, 5}},
                         2,
                         2},
        // A range without numbers: the block was converted whole.
        MultiTriggerCase{"RangeWithoutNumbers",
                         {"Conversion Range :   -> ", "Conversion Range2 : 0  -> 3"},
                         {{0, -20, 29, -20, 29}, {1, 0, 3, 0, 3}, {2, 0, -1, 0, -1}},
                         0,
                         1},
        // A range beyond its block leaves only the frames the block had.
        MultiTriggerCase{"RangePastTheBlock",
                         {"Conversion Range2 : 20  -> 90"},
                         {{0, 0, -1, 0, -1}, {1, 20, 29, 20, 90}, {2, 0, -1, 0, -1}},
                         1,
                         1},
        MultiTriggerCase{"NoLines",
                         {},
                         {{0, 0, -1, 0, -1}, {1, 0, -1, 0, -1}, {2, 0, -1, 0, -1}},
                         32767,
                         -32768}),
    [](const testing::TestParamInfo<MultiTriggerCase>& info) { return info.param.name; });

TEST(BurstClip, BlocksOutsideAreClearedAndCrossingBlocksCut)
{
    SBILIST list(1,
                 "3/0 261217 120000 000 000 0..49/1 261217 120000 100 000 100..149"
                 "/2 261217 120000 200 000 200..249",
                 1);
    ASSERT_EQ(list.GetBlockCount(), 3);
    const RelTime before = list.GetBlock(1).relTime;
    ClipBlocksToRange(list, 120, 180, 1000);
    EXPECT_EQ(Rows(list), (std::vector<BlockRow>{{0, 0, -1, 0, -1}, {1, 120, 149, 120, 149}, {2, 0, -1, 0, -1}}));
    EXPECT_EQ(list.firstBlock, 1);
    EXPECT_EQ(list.lastBlock, 1);
    // Its times move on by the 20 frames cut at 1000 frames a second.
    EXPECT_EQ(list.GetBlock(1).relTime.TotalNanoseconds() - before.TotalNanoseconds(), 20'000'000);
    EXPECT_EQ(list.GetBlock(1).time.Format(2), AbsTime::AbsTimePlusFrames(
                                                   SBILIST(1, "1/0 261217 120000 100 000 100..149", 1).GetBlock(0).time,
                                                   1000, 20, 2)
                                                   .Format(2));
}

TEST(BurstClip, ARangeOutsideEveryBlockLeavesNone)
{
    SBILIST list(1, "2/0 261217 120000 000 000 0..49/1 261217 120000 100 000 100..149", 1);
    ClipBlocksToRange(list, 60, 90, 1000);
    EXPECT_EQ(Rows(list), (std::vector<BlockRow>{{0, 0, -1, 0, -1}, {1, 0, -1, 0, -1}}));
    EXPECT_EQ(list.firstBlock, 63);
    EXPECT_EQ(list.lastBlock, 0);
}

TEST(ConversionBlockInfo, GivesTheBurstBlocksTheirConvertedFrames)
{
    SBILIST list(1, "2/0 261217 120000 000 000 0..49/1 261217 120000 100 000 100..149", 1);
    ApplyConversionBlockInfo(list, "2/0 10..19/1 100..104/7 1..2/garbage");
    EXPECT_EQ(Rows(list), (std::vector<BlockRow>{{0, 10, 19, 10, 19}, {1, 100, 104, 100, 104}}));
}

TEST(SingleRange, TakesTheRecordingsTimeForTheConvertedFrames)
{
    const SBILIST parsed(0, "1/0 261217 120000 250 000 -50..49", 1);
    const SBILIST list = SingleRangeList(parsed, -20, 9);
    EXPECT_EQ(Rows(list), (std::vector<BlockRow>{{0, -20, 9, -20, 9}}));
    EXPECT_EQ(list.GetBlock(0).time.Format(2), parsed.GetBlock(0).time.Format(2));
}

TEST(ConvertAngle, OnlyQuarterTurnsStand)
{
    const std::pair<const char*, uint16_t> cases[] = {{"0", 0},   {"90", 90}, {"180", 180}, {"270", 270},
                                                      {"45", 0},  {"-90", 0}, {"360", 0},   {"abc", 0}};
    for (const auto& [text, angle] : cases)
        EXPECT_EQ(ConvertAngleFromText(text), angle) << text;
}

} // namespace
