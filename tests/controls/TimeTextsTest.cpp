// Texts of times in seconds.

#include "controls/TimeTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

struct TimeCase {
    const char* name;
    double seconds;
    const char* layout3;
    const char* layout10;
};

class SecondsText : public testing::TestWithParam<TimeCase> {};

TEST_P(SecondsText, FormatsOrShowsDashesForMarkers)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(FormatSecondsText(c.seconds), c.layout3);
    EXPECT_EQ(FormatSecondsText100ns(c.seconds), c.layout10);
}

INSTANTIATE_TEST_SUITE_P(Table, SecondsText,
                         testing::Values(TimeCase{"StartMarker", -1073.741824, "---", "---"},
                                         TimeCase{"EndMarker", 1073.7418235, "---", "---"},
                                         TimeCase{"Zero", 0.0, "+0.000000", "+0.0000000"},
                                         TimeCase{"OneAndAHalf", 1.5, "+1.500000", "+1.5000000"},
                                         TimeCase{"Negative", -2.25, "-2.250000", "-2.2500000"},
                                         TimeCase{"JustInsideMarker", -1073.741823, "-1073.741823",
                                                  "-1073.7418230"}),
                         [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(TimeTipText, TimeWithSignedOffsetAndExtraLine)
{
    EXPECT_EQ(FormatTimeTipText(1.5, -3, ""), "+1.500000 ( -3 )");
    EXPECT_EQ(FormatTimeTipText(1.5, 0, ""), "+1.500000 ( +0 )");
    EXPECT_EQ(FormatTimeTipText(2.0, 12, "Block 2"), "+2.000000 ( +12 )\nBlock 2");
    EXPECT_EQ(FormatTimeTipText(kNoTimeEnd, 5, ""), "---");
    EXPECT_EQ(FormatTimeTipText(kNoTimeStart, 5, "x"), "---\nx");
}

} // namespace
