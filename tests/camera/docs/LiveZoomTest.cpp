// The live view's zoom relative to the full-resolution image: the lists per
// live divisor, the list switch, the ratio the view's base zoom takes and the
// one the document keeps, and the way back.

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/LiveZoom.h"
#include "docview/ZoomWord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(uint32_t word)
{
    return std::to_string(ZoomNumerator(word)) + "/" + std::to_string(ZoomDenominator(word));
}

struct ListCase {
    int32_t divisor;
    const char* first;
    const char* fifteenth; // the standard 1/1
    const char* sixteenth; // the standard 1/2
    const char* seventeenth;
    const char* last;
};

class LiveZoomLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(LiveZoomLists, EntriesScaledByTheDivisor)
{
    const ListCase& c = GetParam();
    const std::vector<uint32_t> list = LiveZoomRatios(c.divisor);
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(Text(list[0]), c.first);
    EXPECT_EQ(Text(list[15]), c.fifteenth);
    EXPECT_EQ(Text(list[16]), c.sixteenth);
    EXPECT_EQ(Text(list[17]), c.seventeenth);
    EXPECT_EQ(Text(list[30]), c.last);
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(ZoomKey(list[i]), ZoomKey(list[i - 1])) << "largest first, entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Divisors, LiveZoomLists,
                         ::testing::Values(ListCase{1, "16/1", "1/1", "1/2", "1/3", "1/16"},
                                           ListCase{2, "32/1", "2/1", "1/1", "2/3", "2/16"},
                                           ListCase{4, "64/1", "4/1", "2/1", "4/3", "4/16"},
                                           ListCase{3, "16/1", "1/1", "1/2", "1/3", "1/16"}));

TEST(LiveZoom, ListRebuiltOnlyForAnotherDivisor)
{
    const std::vector<uint32_t> standard = LiveZoomRatios(1);
    EXPECT_FALSE(RebuiltLiveZoomRatios(standard, 1));
    EXPECT_EQ(RebuiltLiveZoomRatios(standard, 2), LiveZoomRatios(2));
    EXPECT_EQ(RebuiltLiveZoomRatios(LiveZoomRatios(4), 1), standard);
    EXPECT_EQ(RebuiltLiveZoomRatios(LiveZoomRatios(4), 3), standard) << "an odd divisor falls back";
    EXPECT_FALSE(RebuiltLiveZoomRatios({MakeZoomWord(1, 1)}, 2)) << "a list of the view's own is kept";
}

struct StepCase {
    int32_t num;
    int32_t den;
    int32_t divisor;
    uint32_t current;
    bool planned;
    LiveZoomStep step;
};

class LiveZoomSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(LiveZoomSteps, KeptAndShownRatio)
{
    const StepCase& c = GetParam();
    const auto step = PlanLiveZoom(c.num, c.den, c.divisor, c.current);
    ASSERT_EQ(step.has_value(), c.planned);
    if (step) {
        EXPECT_EQ(*step, c.step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Divisors, LiveZoomSteps,
    ::testing::Values(StepCase{1, 2, 1, MakeZoomWord(1, 1), true, {1, 2, 1, 2}},
                      StepCase{1, 2, 2, MakeZoomWord(1, 1), true, {1, 2, 2, 2}},
                      StepCase{1, 2, 4, MakeZoomWord(1, 1), true, {1, 2, 4, 2}},
                      StepCase{2, 4, 2, MakeZoomWord(1, 1), true, {1, 2, 2, 2}},  // 2/4 kept as 1/2
                      StepCase{2, 3, 4, MakeZoomWord(1, 1), true, {2, 3, 8, 3}},
                      StepCase{3, 1, 2, MakeZoomWord(1, 1), true, {3, 1, 6, 1}},
                      StepCase{1, 2, 2, MakeZoomWord(2, 2), false, {}},            // shown already
                      StepCase{0, 2, 2, MakeZoomWord(1, 1), false, {}},
                      StepCase{1, 0, 2, MakeZoomWord(1, 1), false, {}}));

TEST(LiveZoom, ViewRatioReadRelativeToFullResolution)
{
    struct Case {
        uint32_t view;
        int32_t divisor;
        int32_t num;
        int32_t den;
    };
    const Case cases[] = {{MakeZoomWord(2, 2), 2, 2, 4}, {MakeZoomWord(32, 1), 2, 32, 2}, {MakeZoomWord(4, 3), 4, 4, 12},
                          {MakeZoomWord(1, 1), 1, 1, 1}};
    for (const Case& c : cases) {
        int32_t num = 0;
        int32_t den = 0;
        LiveZoomOfView(c.view, c.divisor, num, den);
        EXPECT_EQ(num, c.num) << Text(c.view);
        EXPECT_EQ(den, c.den) << Text(c.view);
    }
}

TEST(LiveZoom, DocumentKeepsTheLastRatio)
{
    CSarnDoc doc;
    int32_t num = 0;
    int32_t den = 0;
    doc.GetZoomRatio(num, den);
    EXPECT_EQ(std::make_pair(num, den), std::make_pair(1, 1));
    const auto step = PlanLiveZoom(1, 2, 2, MakeZoomWord(1, 1));
    ASSERT_TRUE(step);
    doc.SetZoomRatio(step->keptNum, step->keptDen);
    doc.GetZoomRatio(num, den);
    EXPECT_EQ(std::make_pair(num, den), std::make_pair(1, 2));
}

} // namespace
