// Reading a converted file's recording state back from its lines: list
// type, time formats, block text, conversion range and frame marks.

#include "docview/InfoRestore.h"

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

} // namespace
