#include "docview/ChildFrameRules.h"

#include <gtest/gtest.h>

namespace {

constexpr DocEnableState kNone{};
constexpr DocEnableState kReady{true, false, true, false};
constexpr DocEnableState kPlaying{true, true, true, false};
constexpr DocEnableState kClosed{true, false, false, false};
constexpr DocEnableState kNoImage{true, false, true, true};

struct RuleCase {
    const char* name;
    DocEnableState doc;
    EnableAnswer command;
    EnableAnswer notEmpty;
    EnableAnswer paneNavigation;
};

class EnableRules : public testing::TestWithParam<RuleCase> {};

TEST_P(EnableRules, ByDocumentState)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(CanEnableCommandRule(c.doc), c.command);
    EXPECT_EQ(EnableIfNotEmptyRule(c.doc), c.notEmpty);
    EXPECT_EQ(EnablePaneNavigationRule(c.doc), c.paneNavigation);
}

INSTANTIATE_TEST_SUITE_P(
    States, EnableRules,
    testing::Values(RuleCase{"NoDocumentLeavesItemAlone", kNone, {std::nullopt, true}, {true, true}, {true, true}},
                    RuleCase{"Ready", kReady, {std::nullopt, true}, {true, true}, {true, true}},
                    RuleCase{"Playing", kPlaying, {false, false}, {true, true}, {true, true}},
                    RuleCase{"NotOpened", kClosed, {false, false}, {false, false}, {false, false}},
                    RuleCase{"NoImageData", kNoImage, {false, false}, {false, false}, {false, false}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(EnableRules, PaneCommandsFollowTheirHalf)
{
    EXPECT_EQ(CanEnablePaneCommandRule(kReady, 0, true), (EnableAnswer{false, false}));
    EXPECT_EQ(CanEnablePaneCommandRule(kReady, 1, false), (EnableAnswer{std::nullopt, true}));
    // Panes 2 and 3 have no half of their own.
    EXPECT_EQ(CanEnablePaneCommandRule(kReady, 2, true), (EnableAnswer{std::nullopt, true}));
    EXPECT_EQ(CanEnablePaneCommandRule(kClosed, 1, false), (EnableAnswer{false, false}));
    EXPECT_EQ(CanEnablePaneCommandRule(kNone, 0, true), (EnableAnswer{std::nullopt, true}));
}

TEST(GraphSplit, DivisionsPlaceTheGraphPane)
{
    EXPECT_EQ(GraphSplitOf(0), GraphSplit::Below);
    EXPECT_EQ(GraphSplitOf(2), GraphSplit::Below);
    EXPECT_EQ(GraphSplitOf(4), GraphSplit::Below);
    EXPECT_EQ(GraphSplitOf(1), GraphSplit::Right);
    EXPECT_EQ(GraphSplitOf(3), GraphSplit::Right);
    EXPECT_EQ(GraphSplitOf(5), std::nullopt);
    EXPECT_EQ(GraphSplitOf(-1), std::nullopt);
}

TEST(SliderParam8, StillPicturesAndMoviesGetZero)
{
    for (int kind : {1, 3, 4, 5, 9, 13, 15, 16, 17})
        EXPECT_EQ(SliderParam8ForKind(kind), 0) << kind;
    for (int kind : {0, 2, 6, 7, 8, 10, 11, 12, 14, 18, 30})
        EXPECT_EQ(SliderParam8ForKind(kind), 200) << kind;
}

TEST(Activation, NotOpenedDocumentEmptiesTheBars)
{
    EXPECT_EQ(FeedForActivation(true, true, false), (ActivationFeed{1, true, false}));
    EXPECT_EQ(FeedForActivation(true, false, true), (ActivationFeed{1, false, true}));
    EXPECT_EQ(FeedForActivation(false, true, true), (ActivationFeed{0, false, false}));
}

TEST(TypedPositions, OutsideTheRecordingIsRefused)
{
    const BlockFrame first{0, -10};
    const BlockFrame last{2, 50};
    EXPECT_TRUE(AcceptsCurrent({1, 0}, true, first, last));
    EXPECT_FALSE(AcceptsCurrent({1, 0}, false, first, last));
    EXPECT_FALSE(AcceptsCurrent({2, 51}, true, first, last));
    EXPECT_TRUE(AcceptsStart({0, -10}, first, {1, 5}));
    EXPECT_FALSE(AcceptsStart({1, 6}, first, {1, 5}));
    EXPECT_TRUE(AcceptsEnd({1, 5}, {1, 5}, last));
    EXPECT_FALSE(AcceptsEnd({1, 4}, {1, 5}, last));
}

TEST(Zoom, PercentOfARatio)
{
    EXPECT_EQ(ZoomPercent(1, 1), 100);
    EXPECT_EQ(ZoomPercent(1, 3), 33);
    EXPECT_EQ(ZoomPercent(16, 1), 1600);
    EXPECT_EQ(ZoomPercent(1, 0), 0);
    EXPECT_EQ(ParseZoomPercent("250"), 250);
    EXPECT_EQ(ParseZoomPercent("x"), 0);
}

} // namespace
