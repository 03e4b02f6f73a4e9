#include "PlanFixtures.h"

#include "conversion/PlanBuilder.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <map>

using namespace conversion;
using conversion_test::MakeList;
using conversion_test::SelectAll;

namespace {

struct Entry {
    int32_t src;
    int32_t out;
    bool marked;
};

std::vector<Entry> Entries(const ConvFnoBlock& block)
{
    std::vector<Entry> entries;
    for (uint64_t i = 0; i < block.count; ++i) {
        const ConvFno fno = block.GetFno(i);
        entries.push_back({fno.srcFrame, fno.outFrame, fno.marked != 0});
    }
    return entries;
}

PlanInputs Inputs(SBILIST list, int32_t rate, int32_t pps)
{
    PlanInputs in;
    in.selected = SelectAll(list);
    in.blocks = std::move(list);
    in.recordRate = rate;
    in.outputPps = pps;
    return in;
}

TEST(FramePlan, EveryFrameKeepsSourceNumbersAsOutputNumbers)
{
    PlanOutputs out;
    ASSERT_EQ(BuildFramePlan(Inputs(MakeList(2, {{-5, 5}}), 1000, 0), out), 11);
    const auto entries = Entries(out.plan.at(0));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].src, -5 + static_cast<int32_t>(i));
        EXPECT_EQ(entries[i].out, entries[i].src);
    }
}

TEST(FramePlan, ThinningIsAnchoredAtFrameZeroAndMarksOutputZero)
{
    PlanOutputs out;
    ASSERT_EQ(BuildFramePlan(Inputs(MakeList(2, {{-100, 100}}), 1000, 250), out), 51);
    const auto entries = Entries(out.plan.at(0));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t o = -25 + static_cast<int32_t>(i);
        EXPECT_EQ(entries[i].out, o);
        EXPECT_EQ(entries[i].src, 4 * o);
        EXPECT_EQ(entries[i].marked, o == 0) << "output " << o;
    }
    EXPECT_EQ(out.selList.GetBlock(0).first, -25);
    EXPECT_EQ(out.selList.GetBlock(0).last, 25);
}

TEST(FramePlan, BurstBlocksShareOneGaplessNumbering)
{
    PlanOutputs out;
    ASSERT_EQ(BuildFramePlan(Inputs(MakeList(1, {{0, 9}, {20, 29}}), 1000, 250), out), 6);
    ASSERT_EQ(out.plan.size(), 1u);
    const auto entries = Entries(out.plan[0]);
    const int32_t sources[] = {0, 4, 8, 20, 24, 28};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(entries[static_cast<size_t>(i)].src, sources[i]);
        EXPECT_EQ(entries[static_cast<size_t>(i)].out, i);
        EXPECT_EQ(entries[static_cast<size_t>(i)].marked, i == 0 || i == 3) << "output " << i;
    }
    EXPECT_EQ(out.fullList.GetBlock(0).first, 0);
    EXPECT_EQ(out.fullList.GetBlock(0).last, 2);
    EXPECT_EQ(out.fullList.GetBlock(1).first, 3);
    EXPECT_EQ(out.fullList.GetBlock(1).last, 5);
}

TEST(FramePlan, HalvesRoundAwayFromZero)
{
    PlanOutputs out;
    ASSERT_GT(BuildFramePlan(Inputs(MakeList(2, {{-10, 10}}), 1000, 400), out), 0);
    std::map<int32_t, int32_t> sourceOf;
    for (const auto& e : Entries(out.plan.at(0)))
        sourceOf[e.out] = e.src;
    EXPECT_EQ(sourceOf.at(1), 3);
    EXPECT_EQ(sourceOf.at(-1), -3);
    EXPECT_EQ(sourceOf.at(2), 5);
}

TEST(FramePlan, SelectionBetweenThinnedFramesGivesNothingAndSaysWhichRange)
{
    win::SetStringLanguage(0x0409);
    PlanInputs in = Inputs(MakeList(0, {{0, 100}}), 1000, 250);
    in.selected = {{0, 5, 7}};
    PlanOutputs out;
    EXPECT_EQ(BuildFramePlan(in, out), 0);
    EXPECT_NE(out.rateMissMessage.find("+00000005 TO +00000007"), std::string::npos) << out.rateMissMessage;
    EXPECT_NE(out.rateMissMessage.find("frame number 0"), std::string::npos);
}

TEST(FramePlan, EventsBelowTheOnlyBlockWidenThePlanButNotTheSelection)
{
    PlanInputs in = Inputs(MakeList(0, {{10, 20}}), 1000, 0);
    in.eventFrames = {2};
    PlanOutputs out;
    ASSERT_EQ(BuildFramePlan(in, out), 11);
    EXPECT_EQ(out.fullList.GetBlock(0).first, 2);
    EXPECT_EQ(Entries(out.plan.at(0)).front().src, 10);
    EXPECT_EQ(out.srcMarkTexts, "2 ");
}

TEST(FramePlan, SeveralEventsAtOneSampledFrameMarkItOnceAndEachAddAPair)
{
    PlanInputs in = Inputs(MakeList(2, {{0, 20}}), 1000, 250);
    in.eventFrames = {1, 2, 3};
    PlanOutputs out;
    ASSERT_GT(BuildFramePlan(in, out), 0);
    EXPECT_EQ(out.srcMarkTexts, "4 4 4 ");
    EXPECT_EQ(out.outMarkTexts, "1 1 1 ");
    EXPECT_TRUE(out.plan[0].GetFno(1).marked);
}

TEST(FramePlan, TriggerAndWhiteBalanceFramesGetOutputNumbers)
{
    PlanInputs in = Inputs(MakeList(2, {{-100, 100}}), 1000, 250);
    in.triggerFrames = {30};
    in.whiteBalanceFrame = -50;
    PlanOutputs out;
    ASSERT_GT(BuildFramePlan(in, out), 0);
    EXPECT_EQ(out.awbOutFrame, -12); // first sampled source at or after -50 is -48
    EXPECT_EQ(out.convTriggers, std::vector<int32_t>{8}); // source 32
    EXPECT_TRUE(out.plan[0].GetFno(25 + 8).trigger);
}

TEST(FramePlan, ExtractedRangeResolvesAsTheFullPlan)
{
    PlanInputs in = Inputs(MakeList(2, {{0, 999}}), 1000, 300);
    PlanOutputs full;
    ASSERT_GT(BuildFramePlan(in, full), 0);
    ConvFnoBlock part;
    ASSERT_TRUE(full.plan[0].ExtractRange(100, 200, part));
    for (uint64_t i = 0; i < part.count; ++i) {
        const ConvFno fno = part.GetFno(i);
        EXPECT_GE(fno.srcFrame, 100);
        EXPECT_LE(fno.srcFrame, 200);
        EXPECT_EQ(fno.srcFrame, RoundHalfAway(1000.0 / 300 * fno.outFrame));
    }
}

// A recording with the converter's two-state mode: the plan is the main
// list's, the list and the marks that the information text reports are the
// mode-0 list's, and a mode-0 list without blocks converts nothing.
TEST(FramePlan, ModeZeroListGivesTheReportedListAndMarks)
{
    PlanInputs in = Inputs(MakeList(2, {{-10, 10}}), 1000, 0);
    in.eventFrames = {-8, 8};
    in.whiteBalanceFrame = 0;
    PlanOutputs plain;
    ASSERT_EQ(BuildFramePlan(in, plain), 21);
    EXPECT_FALSE(plain.modeList.IsValid()) << "no mode-0 list asked for";
    EXPECT_EQ(plain.srcMarkTexts, "-8 8 ");

    in.modeBlocks = MakeList(2, {{-4, 6}});
    PlanOutputs out;
    ASSERT_EQ(BuildFramePlan(in, out), 21) << "the frames are the main list's";
    EXPECT_EQ(Entries(out.plan.at(0)).front().src, -10);
    EXPECT_EQ(out.fullList.GetBlock(0).first, -10);
    ASSERT_EQ(out.modeList.GetBlockCount(), 1);
    EXPECT_EQ(out.modeList.GetBlock(0).first, -4);
    EXPECT_EQ(out.modeList.GetBlock(0).last, 6);
    EXPECT_EQ(out.srcMarkTexts, "-4 ") << "the marks of the mode-0 list";
    EXPECT_EQ(out.awbOutFrame, 0);

    in.modeBlocks = SBILIST{};
    EXPECT_EQ(BuildFramePlan(in, out), 0);
}

TEST(FramePlan, NoValidListOrNoSelectionPlansNothingSilently)
{
    PlanInputs empty;
    empty.recordRate = 1000;
    PlanOutputs out;
    EXPECT_EQ(BuildFramePlan(empty, out), 0);
    PlanInputs unselected = Inputs(MakeList(2, {{0, 10}}), 1000, 0);
    unselected.selected = {{-1, 0, 10}};
    EXPECT_EQ(BuildFramePlan(unselected, out), 0);
    EXPECT_TRUE(out.rateMissMessage.empty());
}

} // namespace
