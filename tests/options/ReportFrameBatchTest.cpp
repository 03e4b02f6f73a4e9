#include "options/ReportFrameBatch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A recording at `rate` frames per second whose frame 0 is at time 0.
class Axis : public ReportTimeAxis {
public:
    explicit Axis(int32_t rate, int32_t start = 0, int32_t end = 99) : rate_(rate), start_(start), end_(end) {}
    int32_t Rate() const override { return rate_; }
    int32_t CurrentFrame() const override { return 42; }
    int16_t CurrentBlock() const override { return block; }
    int32_t PlayRangeStart() const override { return start_; }
    int32_t PlayRangeEnd() const override { return end_; }
    double FrameToTime(int32_t frame) const override { return double(frame) / rate_; }
    int32_t TimeToFrame(double seconds) const override { return int32_t(std::floor(seconds * rate_ + 1e-9)); }

    int16_t block = 0;

private:
    int32_t rate_, start_, end_;
};

struct BatchCase {
    const char* name;
    ReportFrameSettings settings;
    int32_t rate;
    std::vector<ReportFrameEntry> rows;
};

ReportFrameSettings Batch(int32_t startType, double start, int32_t intervalType, double interval, int32_t countType,
                          double count)
{
    ReportFrameSettings s;
    s.BatchStartType = startType;
    s.BatchStartValue = start;
    s.BatchIntervalType = intervalType;
    s.BatchIntervalValue = interval;
    s.BatchOutputCountType = countType;
    s.BatchOutputCountValue = count;
    return s;
}

const BatchCase kBatches[] = {
    {"FramesByCount", Batch(0, 100, 0, 10, 0, 3), 1000, {{0, 100}, {0, 110}, {0, 120}}},
    {"TimesBySpanEndIncluded", Batch(1, 0.5, 1, 0.1, 1, 0.3), 1000, {{1, 0.5}, {1, 0.6}, {1, 0.7}, {1, 0.8}}},
    {"FractionalCountRoundsUp", Batch(0, 0, 0, 1, 0, 2.5), 100, {{0, 0}, {0, 1}, {0, 2}}},
    {"TimeBeginFrameInterval", Batch(1, 0.01, 0, 5, 0, 2), 100, {{1, 0.01}, {1, 0.06}}},
    {"FrameBeginTimeSpan", Batch(0, 10, 1, 0.05, 1, 0.1), 100, {{0, 10}, {0, 15}, {0, 20}}},
};

class BatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchTest, GivesTheRowsInTheBeginsKind)
{
    const BatchCase& c = GetParam();
    ASSERT_EQ(CheckBatch(c.settings, c.rate), BatchCheck::Ok);
    const std::vector<ReportFrameEntry> rows = GenerateBatch(c.settings, Axis(c.rate));
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, c.rows[i].kind) << i;
        EXPECT_NEAR(rows[i].value, c.rows[i].value, 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchTest, testing::ValuesIn(kBatches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchCheck, RefusesWhatCannotMakeRows)
{
    EXPECT_EQ(CheckBatch(Batch(0, 0, 0, 0, 0, 3), 1000), BatchCheck::NotPositive);
    EXPECT_EQ(CheckBatch(Batch(0, 0, 0, 1, 0, 0), 1000), BatchCheck::NotPositive);
    EXPECT_EQ(CheckBatch(Batch(0, 0, 1, 0.0001, 0, 3), 1000), BatchCheck::IntervalBelowFrame);
    EXPECT_EQ(CheckBatch(Batch(0, 0, 0, 0.0001, 0, 3), 1000), BatchCheck::Ok); // frames: no question
    EXPECT_TRUE(GenerateBatch(Batch(0, 0, 0, 0, 0, 3), Axis(1000)).empty());
}

TEST(BatchBlock, RowsKeepTheBlockOfTheCurrentPosition)
{
    Axis axis(1000);
    axis.block = 2;
    for (int32_t countType : {0, 1})
        for (const ReportFrameEntry& row : GenerateBatch(Batch(1, 0, 0, 10, countType, countType == 0 ? 3 : 0.02), axis))
            EXPECT_EQ(row.block, 2) << countType;
}

TEST(BatchLimit, AHugeCountIsCut)
{
    EXPECT_EQ(GenerateBatch(Batch(0, 0, 0, 1, 0, 1e12), Axis(1000), 50).size(), 50u);
}

TEST(FollowPlayRange, TakesBeginAndCountFromTheRange)
{
    ReportFrameSettings s = Batch(0, 7, 0, 10, 0, 1);
    EXPECT_FALSE(FollowPlayRange(s, Axis(1000)));
    s.BatchFollowPlayRange = 1;
    ASSERT_TRUE(FollowPlayRange(s, Axis(1000, 0, 99)));
    EXPECT_DOUBLE_EQ(s.BatchStartValue, 0);
    EXPECT_DOUBLE_EQ(s.BatchOutputCountValue, 10);

    ReportFrameSettings t = Batch(1, 0, 1, 0.01, 1, 1);
    t.BatchFollowPlayRange = 1;
    ASSERT_TRUE(FollowPlayRange(t, Axis(100, 10, 60)));
    EXPECT_DOUBLE_EQ(t.BatchStartValue, 0.1);
    EXPECT_DOUBLE_EQ(t.BatchOutputCountValue, 0.5);
}

TEST(FrameRows, TextsAndEntries)
{
    EXPECT_EQ(FrameRowValueText(0, 25.9), "25");
    EXPECT_EQ(FrameRowValueText(1, 0.25), "0.25");
    EXPECT_EQ(FrameRowValueText(1, 2.0), "2");
    EXPECT_EQ(ParseFrameRow("RelTime", "0.5"), (ReportFrameEntry{1, 0.5}));
    EXPECT_EQ(ParseFrameRow("Frame", "12"), (ReportFrameEntry{0, 12}));
    EXPECT_EQ(ParseFrameRow("Other", "3abc"), (ReportFrameEntry{0, 3}));
}

} // namespace
