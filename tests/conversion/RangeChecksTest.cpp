#include "conversion/JobList.h"
#include "conversion/JobSource.h"
#include "conversion/RangeChecks.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

using namespace conversion;

namespace {

// A source whose second block list the test chooses.
class FakeSource : public JobSource {
public:
    explicit FakeSource(SBILIST outer = {}, bool open = true) : outer_(std::move(outer)), open_(open) {}
    bool IsOpenRecording() const override { return open_; }
    SBILIST SecondBlockList() const override { return outer_; }
    int64_t EstimateOutputBytes(const FCParam&, int32_t) const override { return 0; }

private:
    SBILIST outer_;
    bool open_;
};

SbiBlock Block(int16_t number, int32_t first, int32_t last, int64_t relFrames = 0, int32_t rate = 1000)
{
    SbiBlock b;
    b.number = number;
    b.first = first;
    b.last = last;
    b.relTime = RelTime(rate, relFrames, 0);
    return b;
}

SBILIST List(int32_t mode, std::vector<SbiBlock> blocks)
{
    SBILIST list;
    list.mode = mode;
    list.count = static_cast<int16_t>(blocks.size());
    list.blocks = std::move(blocks);
    return list;
}

// Two trigger blocks at 1000 fps: block 0 spans -0.050..0.049 s, block 1
// 0..0.099 s.
FCParam TwoTriggerJob()
{
    FCParam job;
    job.srcName = "twotrig";
    job.recRate = 1000;
    job.blocks = List(2, {Block(0, -50, 49), Block(1, 0, 99)});
    job.source = std::make_shared<FakeSource>();
    return job;
}

struct BlockStates {
    int begin;
    int end;
};

struct CheckCase {
    const char* words;
    double begin;
    double end;
    bool fits;
    std::vector<BlockStates> states; // per block, only when the job fails
};

class MultiTriggerCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MultiTriggerCheck, ReportsEachBlockOnlyWhenTheJobDoesNotFit)
{
    const CheckCase& c = GetParam();
    const FCParam job = TwoTriggerJob();
    SceneRangeSts sts;
    EXPECT_EQ(job.CheckRange(c.begin, c.end, sts, true), c.fits);
    ASSERT_EQ(sts.entries.size(), c.states.size());
    for (size_t i = 0; i < c.states.size(); ++i) {
        EXPECT_EQ(sts.entries[i].blockNo, static_cast<int16_t>(i));
        EXPECT_EQ(sts.entries[i].beginCheck.state, c.states[i].begin) << "block " << i;
        EXPECT_EQ(sts.entries[i].endCheck.state, c.states[i].end) << "block " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, MultiTriggerCheck,
    ::testing::Values(CheckCase{"a range wider than both blocks moves every end", -1, 1, false, {{1, 1}, {1, 1}}},
                      CheckCase{"a range inside both blocks fits", 0.01, 0.02, true, {}},
                      CheckCase{"covering block 1 exactly moves block 0's end", 0, 0.099, false, {{0, 1}, {0, 0}}},
                      CheckCase{"a range beyond the recording reaches no block", 5, 6, false, {{2, 2}, {2, 2}}},
                      CheckCase{"a reversed range reaches no block", 0.02, 0.01, false, {{2, 2}, {2, 2}}}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(RangeChecks, BlocksNotReachedKeepTheirOwnTimes)
{
    const FCParam job = TwoTriggerJob();
    SceneRangeSts sts;
    ASSERT_FALSE(job.CheckRange(5, 6, sts, true));
    EXPECT_NEAR(sts.entries[0].beginCheck.value, -0.05, 1e-9);
    EXPECT_NEAR(sts.entries[0].endCheck.value, 0.049, 1e-9);
}

TEST(RangeChecks, AJobWithoutBlocksOrSourceAlwaysFits)
{
    FCParam noSource = TwoTriggerJob();
    noSource.source.reset();
    FCParam noBlocks = TwoTriggerJob();
    noBlocks.blocks = SBILIST();
    for (const FCParam* job : {&noSource, &noBlocks}) {
        SceneRangeSts sts;
        EXPECT_TRUE(job->CheckRange(5, 6, sts, true));
        EXPECT_TRUE(sts.entries.empty());
    }
}

// A burst of two blocks at 1000 fps: frames 0..99 from 0 s, 100..199 from 1 s.
FCParam BurstJob(SBILIST outer = {})
{
    FCParam job;
    job.srcName = "burst";
    job.recRate = 1000;
    job.blocks = List(1, {Block(0, 0, 99, 0), Block(1, 100, 199, 1000)});
    job.source = std::make_shared<FakeSource>(std::move(outer));
    job.SetFirstFrame(0);
    job.SetLastFrame(199);
    return job;
}

TEST(RangeChecks, BurstRangeAcrossTheGapFitsEachBlockToItsPart)
{
    const FCParam job = BurstJob();
    SceneRangeSts sts;
    EXPECT_TRUE(job.CheckRange(0.05, 1.05, sts, true));
    EXPECT_TRUE(sts.entries.empty());
}

TEST(RangeChecks, BurstRangeStartingBeforeTheRecordingMarksTheBlockBeyondItsEnd)
{
    const FCParam job = BurstJob();
    SceneRangeSts sts;
    EXPECT_FALSE(job.CheckRange(-1, 0.05, sts, true));
    ASSERT_EQ(sts.entries.size(), 2u);
    EXPECT_EQ(sts.entries[0].beginCheck.state, 1);
    EXPECT_EQ(sts.entries[0].endCheck.state, 0);
    EXPECT_EQ(sts.entries[1].beginCheck.state, 2);
    EXPECT_EQ(sts.entries[1].beginCheck.value, 0);
    EXPECT_EQ(sts.entries[1].endCheck.value, -1);
    // Counting in frames, burst lists are not checked block by block.
    SceneRangeSts frames;
    EXPECT_TRUE(job.CheckRange(-1, 0.05, frames, false));
}

struct FitCase {
    const char* words;
    double begin;
    double end;
    int which;
    bool unmoved;
    double fittedBegin;
    double fittedEnd;
};

class BurstFit : public ::testing::TestWithParam<FitCase> {};

// Own blocks 10..89 and 110..189 inside outer extents 0..99 and 100..199.
TEST_P(BurstFit, MovesOnlyEndsOutsideTheSelectablePart)
{
    const FitCase& c = GetParam();
    FCParam job = BurstJob(List(1, {Block(0, 0, 99), Block(1, 100, 199)}));
    job.blocks = List(1, {Block(0, 10, 89, 0), Block(1, 110, 189, 1000)});
    job.firstFrame = 10;
    job.lastFrame = 189;
    TimePair pair{c.begin, c.end};
    EXPECT_EQ(job.FitRangeToBlocks(pair, false, c.which), c.unmoved);
    EXPECT_EQ(pair.begin, c.fittedBegin);
    EXPECT_EQ(pair.end, c.fittedEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BurstFit,
    ::testing::Values(FitCase{"ends inside own blocks stay", 20, 150, 0, true, 20, 150},
                      FitCase{"a begin in a gap moves to the next block", 5, 150, 1, false, 110, 150},
                      FitCase{"an end in a gap moves to its block's last frame", 20, 95, 2, false, 20, 89},
                      FitCase{"fitting only the end leaves a begin in a gap", 5, 195, 2, false, 5, 189},
                      FitCase{"both ends in one gap take the recording", 2, 5, 0, false, 10, 189},
                      FitCase{"a begin after the last block stays in it", 195, 150, 1, false, 189, 150}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(RangeChecks, FittingLeavesOtherListsAndMismatchedListsAlone)
{
    FCParam trigger = TwoTriggerJob();
    TimePair pair{-3, 3};
    EXPECT_TRUE(trigger.FitRangeToBlocks(pair, true, 0));
    EXPECT_EQ(pair.begin, -3);
    // No second list: nothing to fit against.
    const FCParam burst = BurstJob();
    pair = {kNoBeginTime, 0.5};
    EXPECT_TRUE(burst.FitRangeToBlocks(pair, true, 0));
    EXPECT_EQ(pair.begin, kNoBeginTime);
}

ContFCParams TwoJobs()
{
    ContFCParams list;
    FCParam a;
    a.srcName = "a";
    a.recRate = 1000;
    a.SetFirstFrame(0);
    a.SetLastFrame(999);
    a.source = std::make_shared<FakeSource>();
    FCParam b = a;
    b.srcName = "b";
    b.SetFirstFrame(-500);
    b.SetLastFrame(499);
    list.jobs = {a, b};
    return list;
}

TEST(ApplyRange, UnsetEndsGiveEveryJobItsOwnSpanWithoutWarnings)
{
    ContFCParams list = TwoJobs();
    list.ApplyRange(kNoBeginTime, kNoEndTime, true);
    for (const FCParam& job : list.jobs) {
        EXPECT_EQ(job.beginTime, job.firstTime);
        EXPECT_EQ(job.endTime, job.lastTime);
        EXPECT_EQ(job.beginState, 0);
        EXPECT_EQ(job.endState, 0);
        EXPECT_EQ(job.rangeSet, 1);
    }
    double begin = 0, end = 0;
    ASSERT_TRUE(list.GetCommonRange(begin, end));
    EXPECT_EQ(begin, kNoBeginTime);
}

TEST(ApplyRange, StatesSayWhereAJobDiffersFromTheCommonRange)
{
    ContFCParams list = TwoJobs();
    list.jobs[1].enabled = 0;
    list.ApplyRange(-0.2, 0.3, true);
    const FCParam& a = list.jobs[0];
    EXPECT_EQ(a.beginTime, a.firstTime);
    EXPECT_EQ(a.beginState, 1); // the recording starts later
    EXPECT_DOUBLE_EQ(a.endTime, 0.3);
    EXPECT_EQ(a.endState, 0);
    EXPECT_EQ(list.jobs[1].rangeSet, 0); // unchecked jobs keep theirs

    list.jobs[1].enabled = 1;
    list.ApplyRange(5, 6, true);
    EXPECT_EQ(list.jobs[1].beginState, 2);
    EXPECT_EQ(list.jobs[1].endState, 2);
    EXPECT_EQ(list.jobs[1].beginTime, list.jobs[1].firstTime);
}

TEST(ApplyRange, FrameNumbersNearTheIntLimitsSaturate)
{
    ContFCParams list = TwoJobs();
    list.ApplyRange(-1e12, 1e12, false);
    EXPECT_EQ(list.jobs[0].beginFrame, 0);
    EXPECT_EQ(list.jobs[0].endFrame, 999);
    EXPECT_EQ(list.jobs[0].beginState, 1);
    EXPECT_EQ(list.jobs[0].endState, 1);
    list.common.recRate = 1000;
    list.ApplyRange(1e12, 2e12, true);
    EXPECT_EQ(list.common.beginFrame, INT_MAX);
    EXPECT_EQ(list.jobs[1].beginState, 2);
}

TEST(CheckRanges, OneReportPerCheckedJobThatDoesNotFitNamedAfterItsSource)
{
    ContFCParams list;
    list.jobs = {TwoTriggerJob(), TwoTriggerJob(), TwoTriggerJob()};
    list.jobs[1].srcName = "second";
    list.jobs[2].enabled = 0;
    std::vector<SceneRangeSts> out;
    EXPECT_FALSE(list.CheckRanges(5, 6, out, true));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].name, "second");
    EXPECT_EQ(out[0].entries.size() + out[1].entries.size(), 4u);
    out.clear();
    // Frame numbers, far beyond 32 bits, are read as the last frame there is.
    EXPECT_FALSE(list.CheckRanges(3e12, 4e12, out, false));
    EXPECT_TRUE(list.CheckRanges(0, 49, out, false));
}

TEST(IntersectTimeRange, OnlyValidOverlappingPairsChangeTheFirst)
{
    TimePair a{0, 10};
    EXPECT_TRUE(IntersectTimeRange(a, {5, 20}));
    EXPECT_EQ(a.begin, 5);
    EXPECT_EQ(a.end, 10);
    TimePair none{0, -1};
    EXPECT_FALSE(IntersectTimeRange(none, {-5, 5}));
    EXPECT_EQ(none.end, -1);
    TimePair reversed{3, 1};
    EXPECT_FALSE(IntersectTimeRange(reversed, {0, 5}));
    EXPECT_EQ(reversed.begin, 3);
}

} // namespace
