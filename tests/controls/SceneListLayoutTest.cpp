// Columns and cell texts of the download scene list.

#include "controls/SceneListLayout.h"
#include "controls/TimeTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(SceneListLayout, TwelveColumnLayoutDropsRateAndFolder)
{
    const auto full = SceneColumns(true);
    const auto narrow = SceneColumns(false);
    ASSERT_EQ(full.size(), 14u);
    ASSERT_EQ(narrow.size(), 12u);
    struct Case {
        SceneColumn role;
        int full, narrow;
    };
    const Case cases[] = {
        {SceneColumn::SaveStart, 7, 6}, {SceneColumn::SaveEnd, 8, 7},    {SceneColumn::SaveType, 9, 8},
        {SceneColumn::FileName, 10, 9}, {SceneColumn::SaveIn, 11, -1},   {SceneColumn::Status, 12, 10},
        {SceneColumn::Frames, 13, 11},  {SceneColumn::FrameRate, 6, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneColumnIndex(c.role, true), c.full);
        EXPECT_EQ(SceneColumnIndex(c.role, false), c.narrow);
    }
    // Widths stay indexed by position.
    EXPECT_EQ(SceneDefaultWidths(true), (std::vector<int>{100, 50, 20, 20, 90, 90, 90, 90, 90, 60, 120, 100, 60, 60}));
    EXPECT_EQ(SceneDefaultWidths(false), (std::vector<int>{100, 50, 20, 20, 90, 90, 90, 90, 90, 60, 120, 100}));
    EXPECT_EQ(full[4].headingId, 556u);
    EXPECT_EQ(full[4].frameHeadingId, 856u);
}

TEST(SceneListLayout, ActionsAndEditingFollowTheHeading)
{
    const int fullActions[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 4, 2, 3, 0, 0};
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(SceneColumnAction(c, true), fullActions[c]) << "column " << c;
        EXPECT_EQ(SceneIsEditableColumn(c, true), c == 10 ? 1 : 0);
    }
    const int narrowActions[] = {0, 0, 0, 0, 0, 0, 1, 1, 4, 2, 0, 0};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(SceneColumnAction(c, false), narrowActions[c]) << "column " << c;
        EXPECT_EQ(SceneIsEditableColumn(c, false), c == 9 ? 1 : 0);
    }
    EXPECT_EQ(SceneColumnAction(14, true), 0);
    EXPECT_EQ(SceneColumnAction(-1, true), 0);
}

SceneListEntry Scene()
{
    SceneListEntry s;
    s.cameraName = "CAM-A";
    s.typeText = "BZ8";
    s.cameraNumber = 2;
    s.segment = 3;
    s.recStart = kNoTimeStart;
    s.recEnd = 2.0;
    s.frameRate = 1000;
    s.saveStart = 0.5;
    s.saveEnd = kNoTimeEnd;
    s.saveStartFrame = 11;
    s.saveEndFrame = 22;
    s.blocks.SetSingleBlock(0, 1999, "", 0);
    s.saveFormatCount = 2;
    s.outputExt = "avi";
    s.outputName = "scene1";
    s.outputFolder = "/data/out";
    s.statusText = "Ready";
    s.framesText = "2000";
    return s;
}

TEST(SceneListLayout, RowTextsAsTimes)
{
    const auto texts = SceneRowTexts(Scene(), true, {.showTimes = true, .time100ns = false});
    EXPECT_EQ(texts, (std::vector<std::string>{"CAM-A", "BZ8", "2", "3", "---", "+2.000000", "1000", "+0.500000",
                                               "---", "avi", "scene1", "/data/out", "Ready", "2000"}));
    const auto fine = SceneRowTexts(Scene(), false, {.showTimes = true, .time100ns = true});
    EXPECT_EQ(fine, (std::vector<std::string>{"CAM-A", "BZ8", "2", "3", "---", "+2.0000000", "+0.5000000", "---",
                                              "avi", "scene1", "Ready", "2000"}));
}

TEST(SceneListLayout, PositionsAsFrameNumbers)
{
    const ScenePositionMode frames{.showTimes = false};
    SceneListEntry s = Scene();
    EXPECT_EQ(RecordedPositionText(s, false, frames), "---");
    EXPECT_EQ(RecordedPositionText(s, true, frames), "2000");
    EXPECT_EQ(SavePositionText(s, false, frames), "500");
    EXPECT_EQ(SavePositionText(s, true, frames), "---");

    // A burst recording shows the stored save frames.
    s.blocks.mode = 1;
    EXPECT_EQ(SavePositionText(s, false, frames), "11");
    EXPECT_EQ(SavePositionText(s, true, frames), "22");
}

TEST(SceneListLayout, SaveTypeAndRangeValueTexts)
{
    SceneListEntry s = Scene();
    EXPECT_EQ(SaveTypeText(s), "avi");
    s.saveFormatCount = 1;
    EXPECT_EQ(SaveTypeText(s), "tvr");

    const ScenePositionMode times{.showTimes = true};
    const ScenePositionMode frames{.showTimes = false};
    EXPECT_EQ(SaveRangeValueText(kNoTimeStart, false, frames), "---");
    EXPECT_EQ(SaveRangeValueText(kNoTimeEnd, true, times), "---");
    // Only the matching marker means "no value".
    EXPECT_EQ(SaveRangeValueText(kNoTimeEnd, false, frames), "1074");
    EXPECT_EQ(SaveRangeValueText(125.0, false, frames), "125");
    EXPECT_EQ(SaveRangeValueText(1.25, true, times), "+1.250000");
}

} // namespace
