#include "docview/BlockLists.h"
#include "docview/PlaybarIds.h"
#include "docview/PlaybarModel.h"

#include <gtest/gtest.h>

namespace {

// Three trigger blocks: 0 holds -10..9, 1 holds 0..4, 2 holds 100..199.
SBILIST MultiBlock()
{
    return MultiList({{-10, 9}, {0, 4}, {100, 199}});
}

SBILIST Single(int32_t first, int32_t last)
{
    return SingleList(first, last);
}

SBILIST Burst(int32_t first, int32_t last)
{
    SBILIST list;
    list.mode = 1;
    list.AddBlock(ListBlock(0, first, last));
    return list;
}

PlaybarModel Model(SBILIST list, int32_t rate = 0)
{
    PlaybarModel m;
    m.blockList = std::move(list);
    m.recordRate = rate;
    return m;
}

struct IndexCase {
    const char* name;
    SBILIST list;
    BlockFrame position;
    std::optional<int32_t> index;
};

class PlaybarIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(PlaybarIndex, PositionToIndexAndBack)
{
    const IndexCase& c = GetParam();
    const PlaybarModel m = Model(c.list);
    EXPECT_EQ(m.IndexOf(c.position), c.index);
    if (c.index) {
        EXPECT_EQ(m.PositionOf(*c.index), c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PlaybarIndex,
    testing::Values(IndexCase{"FirstBlockStart", MultiBlock(), {0, -10}, 0},
                    IndexCase{"SecondBlockRunsOn", MultiBlock(), {1, 2}, 22},
                    IndexCase{"ThirdBlockStart", MultiBlock(), {2, 100}, 25},
                    IndexCase{"UnlistedBlockRefused", MultiBlock(), {7, 3}, std::nullopt},
                    IndexCase{"BurstIndexIsFrame", Burst(-50, 50), {0, -20}, -20},
                    IndexCase{"NoListIndexIsFrame", SBILIST(), {0, 42}, 42},
                    IndexCase{"SingleBlockShifted", Single(-100, 99), {0, 0}, 100}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    SBILIST list;
    int32_t rate;
    BlockFrame position;
    PositionTexts texts;
};

class PlaybarTexts : public testing::TestWithParam<TextCase> {};

TEST_P(PlaybarTexts, BlockAndFrameTexts)
{
    const TextCase& c = GetParam();
    const PositionTexts t = Model(c.list, c.rate).TextsOf(c.position);
    EXPECT_EQ(t.block, c.texts.block);
    EXPECT_EQ(t.frame, c.texts.frame);
    EXPECT_EQ(t.blockApplies, c.texts.blockApplies);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlaybarTexts,
    testing::Values(TextCase{"FrameZero", Single(-10, 10), 0, {0, 0}, {"1", "+00000000", false}},
                    TextCase{"NegativeFrame", Single(-10, 10), 0, {0, -5}, {"1", "-00000005", false}},
                    TextCase{"NineDigits", Single(0, 200000000), 0, {0, 123456789}, {"1", "+123456789", false}},
                    TextCase{"MultiBlockNumberIsOneBased", MultiBlock(), 0, {2, 10}, {"3", "+00000010", true}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(PlaybarTexts, TimeDisplayDiffersFromFrameDisplay)
{
    const PlaybarModel frames = Model(Single(0, 2000), 0);
    const PlaybarModel times = Model(Single(0, 2000), 1000);
    EXPECT_NE(times.TextsOf({0, 500}).frame, frames.TextsOf({0, 500}).frame);
    EXPECT_NE(times.TextsOf({0, 500}).frame.find('5'), std::string::npos);
}

struct TypedCase {
    const char* name;
    int32_t rate;
    std::string block;
    std::string frame;
    bool timeInput;
    std::optional<BlockFrame> result;
};

class PlaybarTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(PlaybarTyped, ReadsWholeTextsOnly)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(Model(Single(0, 5000), c.rate).ReadTyped(c.block, c.frame, c.timeInput), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlaybarTyped,
    testing::Values(TypedCase{"PlainNumber", 0, "", "12", true, BlockFrame{0, 12}},
                    TypedCase{"ShownForm", 0, "1", "+00000123", true, BlockFrame{0, 123}},
                    TypedCase{"BlockTextIsOneBased", 0, "3", "7", true, BlockFrame{2, 7}},
                    TypedCase{"TrailingLetters", 0, "", "12a", true, std::nullopt},
                    TypedCase{"Empty", 0, "", "", true, std::nullopt},
                    TypedCase{"FractionWithoutRate", 0, "", "0.5", true, std::nullopt},
                    TypedCase{"SecondsAtRate", 1000, "", "0.5", true, BlockFrame{0, 500}},
                    TypedCase{"SecondsNotAskedFor", 1000, "", "0.5", false, std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

struct SelectionCase {
    const char* name;
    bool start; // the start moves, else the end
    int32_t i, s, e, lo, hi;
    SelectionMove move;
};

class PlaybarSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(PlaybarSelection, CheckedMove)
{
    const SelectionCase& c = GetParam();
    EXPECT_EQ(c.start ? CheckSelStart(c.i, c.s, c.e, c.lo, c.hi) : CheckSelEnd(c.i, c.s, c.e, c.lo, c.hi), c.move);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PlaybarSelection,
    testing::Values(SelectionCase{"StartInside", true, 10, 0, 50, 0, 100, SelectionMove::Accepted},
                    SelectionCase{"StartOnEnd", true, 50, 0, 50, 0, 100, SelectionMove::Accepted},
                    SelectionCase{"StartBehindEnd", true, 51, 0, 50, 0, 100, SelectionMove::Rejected},
                    SelectionCase{"StartBelowRange", true, -1, 0, 50, 0, 100, SelectionMove::Rejected},
                    SelectionCase{"EndEqualsStart", false, 20, 20, 50, 0, 100, SelectionMove::Accepted},
                    SelectionCase{"EndBeforeStart", false, 19, 20, 50, 0, 100, SelectionMove::Rejected},
                    SelectionCase{"EndPastRange", false, 101, 20, 50, 0, 100, SelectionMove::Rejected},
                    SelectionCase{"EmptyRangeIsValid", true, 0, 0, 0, 0, -1, SelectionMove::Rejected},
                    SelectionCase{"InvertedRangeRestores", true, 5, 0, 50, 10, 2, SelectionMove::Restored},
                    SelectionCase{"InvertedRangeRestoresEnd", false, 5, 0, 50, 10, 2, SelectionMove::Restored}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(PlaybarMarks, KeepsMarksStrictlyInsideTheRecording)
{
    EXPECT_EQ(Model(Single(0, 1000)).FilterFrameMarks("5 10 1000 0  "), "5 10");
    // Marks are slider indexes: a shifted block starts at index 0.
    EXPECT_EQ(Model(Single(-100, 100)).FilterFrameMarks("-50 0"), "50 100");
    EXPECT_EQ(Model(MultiBlock()).FilterFrameMarks("-9 5 9 20"), "1 15");
    EXPECT_EQ(Model(SBILIST()).FilterFrameMarks("7 x 9 \t\n"), "7 x 9");
}

TEST(PlaybarRange, WholeBlockShowsNoBand)
{
    const PlaybarModel m = Model(MultiBlock());
    EXPECT_EQ(m.PlayRangeIndexes({1, 0}, {1, -1}, -3), std::make_pair(-3, -3));
    EXPECT_EQ(m.PlayRangeIndexes({0, -10}, {2, 100}, 0), std::make_pair(0, 25));
}

TEST(PlaybarIcons, KindsPickTheirIcons)
{
    EXPECT_EQ(PlayStateIconId(1), 284);
    EXPECT_EQ(PlayStateIconId(2), 285);
    EXPECT_EQ(PlayStateIconId(0), 202);
    EXPECT_EQ(PlayStateIconId(-1), 202);
}

TEST(SplitBarRules, RateListSelectsTheNormalRateOnly)
{
    EXPECT_EQ(SplitBarInitialRate({"<-<-", "->->->", "->"}), 1);
    EXPECT_EQ(SplitBarInitialRate({"->->", "->"}), -1);
    EXPECT_EQ(SplitBarFrameOffset(100), -100);
}

} // namespace
