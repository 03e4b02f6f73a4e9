#include "controls/FrameSpinProc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Frames at the rate from time 0: frame n starts at n / rate seconds.
class FixedRate : public FrameTimeConverter {
public:
    int32_t TimeToFrame(double ms, int32_t rate) const override
    {
        return static_cast<int32_t>(std::floor(ms * rate / 1000 + 1e-9));
    }
    double FrameToTime(int32_t frame, int32_t rate) const override { return frame * 1000.0 / rate; }
};

struct SpinCase {
    const char* name;
    int timeMode;
    double min;
    double max;
    double value;
    double delta;
    const char* expected;
};

class PlainSpin : public testing::TestWithParam<SpinCase> {};

TEST_P(PlainSpin, StepsAndClamps)
{
    const SpinCase& c = GetParam();
    const CFrameSpinProc spin(Range<double>(c.min, c.max), c.timeMode);
    EXPECT_EQ(spin.GetSpinText(c.value, c.delta), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainSpin,
                         testing::Values(SpinCase{"UpArrowRaises", 0, 0, 100, 5, -1, "6"},
                                         SpinCase{"DownArrowLowers", 0, 0, 100, 5, 1, "4"},
                                         SpinCase{"StopsAtMaximum", 0, 0, 100, 100, -1, "100"},
                                         SpinCase{"StopsAtMinimum", 0, 0, 100, 0, 1, "0"},
                                         SpinCase{"TimeStepsAMicrosecond", 1, 0, 1, 0.000010, -1, "+0.000011"},
                                         SpinCase{"TimeStopsAtMaximum", 1, 0, 1, 1, -1, "+1.000000"}),
                         [](const testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

TEST(FrameSpinProc, FrameStepsMoveByWholeFramesOfTheDocument)
{
    const FixedRate doc;
    CFrameSpinProc2 spin(Range<double>(0, 1), 1000, &doc);
    EXPECT_EQ(spin.FirstFrame(), 0);
    EXPECT_EQ(spin.LastFrame(), 1000);
    EXPECT_EQ(spin.GetSpinText(0.5, -1), "+0.501000");
    EXPECT_EQ(spin.GetSpinText(0.5, 3), "+0.497000");
    EXPECT_EQ(spin.GetSpinText(1.0, -1), "+1.000000");
    EXPECT_EQ(spin.GetSpinText(0.0, 1), "+0.000000");
    EXPECT_EQ(spin.GetFormat(), "%+.6lf");
    spin.SetRange(Range<double>(0.25, 0.75));
    EXPECT_EQ(spin.GetSpinText(0.1, 0), "+0.250000");

    const CFrameSpinProc2_100ns fine(Range<double>(0, 1), 1000, &doc);
    EXPECT_EQ(fine.GetSpinText(0.5, -1), "+0.5010000");
}

TEST(FrameSpinProc, WithoutADocumentRangesAreTakenButNoTextIsMade)
{
    CFrameSpinProc2 spin(Range<double>(0, 1), 1000, nullptr);
    spin.SetRange(Range<double>(0, 2));
    EXPECT_EQ(spin.LastFrame(), 0);
    EXPECT_EQ(spin.GetSpinText(0.5, -1), "");
}

} // namespace
