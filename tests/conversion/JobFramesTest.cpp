// What the format conversion dialog tells of a job's run is worked out by
// the functions the run uses: the frames of each block between the job's
// begin and end.

#include "PlanFixtures.h"

#include "conversion/JobFrames.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

using namespace conversion;
using conversion_test::MakeList;

namespace {

// The sample's 1000 fps recording: three blocks of 100, 60 and 40 frames,
// each numbered from its trigger.
FCParam ThreeBlockJob(int32_t begin, int32_t end)
{
    FCParam job;
    job.recRate = 1000;
    job.blocks = MakeList(2, {{-50, 49}, {-30, 29}, {-20, 19}});
    job.SetFirstFrame(-50);
    job.SetLastFrame(49);
    job.SetBeginFrame(begin);
    job.SetEndFrame(end);
    return job;
}

struct WrittenCase {
    int32_t begin, end;
    BlockRangeList ranges; // what the run selects
    const char* text;
};

class JobFrames : public testing::TestWithParam<WrittenCase> {};

TEST_P(JobFrames, TheDialogsTextCountsWhatTheRunSelects)
{
    win::SetStringLanguage(0x0409);
    const WrittenCase& c = GetParam();
    const FCParam job = ThreeBlockJob(c.begin, c.end);
    EXPECT_EQ(SelectedBlockRanges(job.blocks, JobStart(job, c.begin), JobEnd(job, c.end)), c.ranges);
    EXPECT_EQ(JobWrittenFramesText(job), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, JobFrames,
    testing::Values(
        // The whole recording: the span -50 .. 49 is 200 frames over three blocks.
        WrittenCase{-50, 49, {{0, -50, 49}, {1, -30, 29}, {2, -20, 19}},
                    "The run writes 200 frames.\n  Block 1: -50 .. 49\n  Block 2: -30 .. 29\n  Block 3: -20 .. 19"},
        // A range runs from its begin in the first block to its end in the last.
        WrittenCase{-10, 10, {{0, -10, 49}, {1, -30, 29}, {2, -20, 10}},
                    "The run writes 151 frames.\n  Block 1: -10 .. 49\n  Block 2: -30 .. 29\n  Block 3: -20 .. 10"},
        WrittenCase{25, 49, {{0, 25, 49}, {1, -30, 29}, {2, -20, 19}},
                    "The run writes 125 frames.\n  Block 1: 25 .. 49\n  Block 2: -30 .. 29\n  Block 3: -20 .. 19"},
        WrittenCase{-50, -25, {{0, -50, 49}, {1, -30, -25}, {-1, 0, -1}},
                    "The run writes 106 frames.\n  Block 1: -50 .. 49\n  Block 2: -30 .. -25"}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return "Case" + std::to_string(info.index); });

TEST(JobFramesText, ARangeThatEndsBeforeItBeginsWritesNothing)
{
    win::SetStringLanguage(0x0409);
    EXPECT_EQ(JobWrittenFramesText(ThreeBlockJob(10, 5)),
              "The run writes no frame: the range holds none of the recording's frames.");
    FCParam movie;
    movie.recRate = 30;
    movie.SetFirstFrame(0);
    movie.SetLastFrame(119);
    movie.SetBeginFrame(0);
    movie.SetEndFrame(119);
    EXPECT_EQ(JobWrittenFramesText(movie), "The run writes 120 frames.");
}

} // namespace
