#include "controls/FrameSliderModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameSliderModel, WritingThePositionReportsItButTheQuietMoveDoesNot)
{
    FrameSliderModel s;
    std::vector<int32_t> events;
    s.onPositionChanged = [&](int32_t v) { events.push_back(v); };
    ASSERT_TRUE(s.SetRange(0, 100));
    s.SetPosition(40);
    s.SetPosition(500); // kept inside the range
    EXPECT_TRUE(s.SetPositionQuiet(70));
    EXPECT_FALSE(s.SetPositionQuiet(101));
    EXPECT_EQ(events, (std::vector<int32_t>{40, 100}));
    EXPECT_EQ(s.Position(), 70);
}

TEST(FrameSliderModel, RangeChangesKeepThumbAndSelectionInside)
{
    FrameSliderModel s;
    s.SetRange(0, 100);
    s.SetSelection(10, 90);
    s.SetPositionQuiet(80);
    EXPECT_FALSE(s.SetRange(50, 40));
    EXPECT_TRUE(s.SetRange(20, 60));
    EXPECT_EQ(s.Position(), 60);
    EXPECT_EQ(s.SelStart(), 20);
    EXPECT_EQ(s.SelEnd(), 60);
    int32_t lo = 0;
    int32_t hi = 0;
    s.GetRange(lo, hi);
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 60);
    s.SetMax(10); // below the minimum: both move
    EXPECT_EQ(s.Min(), 10);
    EXPECT_EQ(s.Max(), 10);
}

TEST(FrameSliderModel, UserSelectionMovesReportTheirEvents)
{
    FrameSliderModel s;
    s.SetRange(0, 10);
    int32_t start = -1;
    int32_t end = -1;
    s.onSelStartChanged = [&](int32_t v) { start = v; };
    s.onSelEndChanged = [&](int32_t v) { end = v; };
    s.UserSetSelStart(3);
    s.UserSetSelEnd(42);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 10);
}

TEST(FrameSliderModel, MarksAreBlankSeparatedIndexes)
{
    FrameSliderModel s;
    EXPECT_TRUE(s.SetMarks("3 17  250"));
    EXPECT_EQ(s.Marks(), (std::vector<int32_t>{3, 17, 250}));
    EXPECT_FALSE(s.SetMarks("4 x 5"));
    EXPECT_EQ(s.Marks(), (std::vector<int32_t>{3, 17, 250}));
    EXPECT_TRUE(s.SetMarks(""));
    EXPECT_TRUE(s.Marks().empty());
}

TEST(FrameSliderModel, PointsMapToTheNearestPosition)
{
    FrameSliderModel s;
    s.SetRange(0, 10);
    EXPECT_EQ(s.PositionAt(0, 101), 0);
    EXPECT_EQ(s.PositionAt(100, 101), 10);
    EXPECT_EQ(s.PositionAt(54, 101), 5);
    EXPECT_EQ(s.PositionAt(56, 101), 6);
    EXPECT_EQ(s.PositionAt(-30, 101), 0);
    EXPECT_EQ(s.XOf(5, 101), 50);
    s.SetRange(-5, -5);
    EXPECT_EQ(s.PositionAt(40, 101), -5);
    EXPECT_EQ(s.XOf(-5, 101), 0);
}

TEST(FrameSliderModel, StoredMembersKeepTheirValues)
{
    FrameSliderModel s;
    s.SetProperty(8, 200);
    s.SetProperty(15, 1);
    EXPECT_EQ(s.Property(8), 200);
    EXPECT_EQ(s.Property(15), 1);
    EXPECT_EQ(s.Property(9), 0);
    EXPECT_TRUE(s.SetBlockListText(2, "1 0 99"));
    EXPECT_EQ(s.BlockListText(), "1 0 99");
    EXPECT_TRUE(s.SetCaption("Frame"));
    EXPECT_EQ(s.Caption(), "Frame");
}

} // namespace
