// The custom message box's growth and button places.

#include "controls/CustomMsgLayout.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(MessageLines, BareAndPairedLineEndsBothBreak)
{
    EXPECT_EQ(SplitMessageLines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitMessageLines("one"), (std::vector<std::string>{"one"}));
    EXPECT_EQ(SplitMessageLines("end\n"), (std::vector<std::string>{"end", ""}));
}

struct GrowthCase {
    const char* name;
    int widest, lineHeight, lines, editW, editH;
    MsgGrowth growth;
};

class Growth : public testing::TestWithParam<GrowthCase> {};

TEST_P(Growth, GrowsOnlyWhereTheTextDoesNotFit)
{
    const GrowthCase& c = GetParam();
    EXPECT_EQ(ComputeMsgGrowth(c.widest, c.lineHeight, c.lines, c.editW, c.editH), c.growth);
}

INSTANTIATE_TEST_SUITE_P(Table, Growth,
                         testing::Values(GrowthCase{"one fitting line", 100, 14, 1, 200, 60, {0, 0}},
                                         GrowthCase{"wide line keeps five to spare", 250, 14, 1, 200, 60, {55, 0}},
                                         GrowthCase{"exactly as wide", 200, 14, 1, 200, 60, {0, 0}},
                                         GrowthCase{"many lines", 100, 14, 6, 200, 60, {0, 24}},
                                         GrowthCase{"both ways", 300, 20, 4, 200, 60, {105, 20}}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

const std::array<MsgButtonRect, 3> kButtons{{{10, 100, 80}, {100, 100, 80}, {190, 100, 80}}};

TEST(ButtonPlaces, LayoutOneCentresTheFirstAloneAndMovesItDown)
{
    const auto p = PlaceMsgButtons(1, kButtons, {40, 30}, 300);
    EXPECT_EQ(p[0], (MsgButtonPlace{110, 130, true}));
    EXPECT_FALSE(p[1].visible);
    EXPECT_FALSE(p[2].visible);
}

TEST(ButtonPlaces, LayoutTwoSitsEitherSideOfTheMiddle)
{
    const auto p = PlaceMsgButtons(2, kButtons, {0, 0}, 300);
    EXPECT_EQ(p[0], (MsgButtonPlace{68, 100, true}));
    EXPECT_EQ(p[1], (MsgButtonPlace{152, 100, true}));
    EXPECT_EQ(150 - (p[0].x + 80), p[1].x - 150); // symmetric gaps
    EXPECT_FALSE(p[2].visible);
}

TEST(ButtonPlaces, LayoutTwoKeepsDefaultsWhenTheBoxIsTooNarrow)
{
    const auto p = PlaceMsgButtons(2, kButtons, {10, 0}, 150);
    EXPECT_EQ(p[0].x, 15); // 75 - 80 - 2 is not positive
    EXPECT_EQ(p[1].x, 105); // 77 + 80 would end beyond 150
}

TEST(ButtonPlaces, OtherLayoutsMoveAllThreeByHalfTheWidening)
{
    const auto p = PlaceMsgButtons(3, kButtons, {21, 7}, 400);
    EXPECT_EQ(p[0], (MsgButtonPlace{20, 107, true}));
    EXPECT_EQ(p[2], (MsgButtonPlace{200, 107, true}));
}

} // namespace
