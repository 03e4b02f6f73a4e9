// Shutter values by index clamped to the frame period, and live frame timing.

#include "camparam/CLiveTimeMeasurement.h"
#include "camparam/ShutterValueTable.h"

#include <gtest/gtest.h>

namespace {

TEST(ShutterValueTable, ParseSetsTableUnitAndLimit)
{
    ShutterValueTable t;
    t.Parse("3 100 200 300", 1000, 1000000);
    EXPECT_TRUE(t.Loaded);
    EXPECT_EQ(t.Table, (std::map<int32_t, int32_t>{{0, 100}, {1, 200}, {2, 300}}));
    EXPECT_EQ(t.Unit, 1000000u);
    EXPECT_EQ(t.Current, 1000);
    EXPECT_EQ(t.Limit, 1000);
    t.Index = 2;
    EXPECT_EQ(t.GetValueText(), "300");

    t.SetLimit(250);
    EXPECT_EQ(t.Limit, 250);
    EXPECT_EQ(t.GetValueText(), "250") << "clamped to the frame period";
    EXPECT_EQ(t.Current, 250);
}

TEST(ShutterValueTable, NonPositiveValuesAndEmptyTexts)
{
    ShutterValueTable t;
    t.Parse("2 0 -5", 10, 0);
    EXPECT_EQ(t.Table, (std::map<int32_t, int32_t>{{0, 1}, {1, 1}}));
    EXPECT_EQ(t.Unit, 1u);

    ShutterValueTable untouched;
    untouched.Parse("   ", 10, 1000);
    untouched.Parse("", 10, 1000);
    EXPECT_FALSE(untouched.Loaded);
    EXPECT_EQ(untouched.Unit, 1u);
    EXPECT_TRUE(untouched.Table.empty());
}

TEST(ShutterValueTable, NanosecondUnitAndMissingIndex)
{
    ShutterValueTable t;
    t.Parse("2 5000 20000", 10000, 1000000000);
    EXPECT_EQ(t.Limit, 10) << "microseconds";
    t.Index = 1;
    EXPECT_EQ(t.GetValueText(), "10000");
    t.Index = 0;
    EXPECT_EQ(t.GetValueText(), "5000");
    t.Index = 9;
    EXPECT_EQ(t.GetValue(), 0);
    EXPECT_EQ(t.GetValueText(), "0");
    EXPECT_EQ(t.Table.size(), 2u) << "reading a missing index adds nothing";
    EXPECT_EQ(t.LimitNs(), 0) << "of the current value, now 0";
}

TEST(LiveTimeMeasurement, AveragesOverSamples)
{
    CLiveTimeMeasurement m;
    EXPECT_EQ(m.AveragePeriod(), 0u);
    EXPECT_EQ(m.AverageDuration(), 0u);
    EXPECT_EQ(m.SetEnd(5, 0), 0) << "no samples: nothing to end";

    EXPECT_EQ(m.AddSample(100), 0);
    EXPECT_EQ(m.Base, 100u);
    EXPECT_EQ(m.SetEnd(110, 0), 0);
    EXPECT_EQ(m.AddSample(120), 1);
    EXPECT_EQ(m.SetEnd(131, 1), 1);
    EXPECT_EQ(m.AveragePeriod(), 15u);
    EXPECT_EQ(m.AverageDuration(), 10u);
    EXPECT_EQ(m.GetDuration(5), 0u);
    EXPECT_EQ(m.GetInterval(2), 0u);
    EXPECT_EQ(m.SetEnd(999, 7), 0);
    EXPECT_EQ(m.Samples[1].End, 131u) << "an index past the samples writes nothing";

    m.Restart();
    EXPECT_EQ(m.Base, 131u);
    EXPECT_TRUE(m.Samples.empty());
    m.AddSample(140);
    EXPECT_EQ(m.Base, 131u);
    m.Reset();
    EXPECT_EQ(m.Base, 0u);
}

TEST(LiveTimeMeasurement, TickWrapKeepsDifferences)
{
    CLiveTimeMeasurement m;
    m.AddSample(0xFFFFFFF0u);
    m.SetEnd(0x00000004u, 0);
    EXPECT_EQ(m.GetDuration(0), 20u);
    EXPECT_EQ(m.AveragePeriod(), 20u);
}

} // namespace
