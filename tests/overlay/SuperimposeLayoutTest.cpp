#include "overlay/SpiItemSet.h"
#include "overlay/SpiPainter.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kCaption4 = 4;
constexpr int kValue4 = 9;

// The fixed rows in each font-size type: every caption and value shows
// whole in the font it is drawn with (the painter's own measure), no box is
// narrower than its stored width, and each row runs without gaps or overlaps
// from its left end to the frame's right edge.
struct FixedRowCase {
    const char* words;
    int slot;
    int width; // of the frame
};

class FixedLayout : public testing::TestWithParam<FixedRowCase> {};

TEST_P(FixedLayout, RowsEndAtTheRightEdgeWithEveryTextWhole)
{
    const FixedRowCase& c = GetParam();
    SpiItemSet set;
    set.SetFontSizeType(c.slot);
    set.SetTarget(nullptr, c.width, 2000);
    const SpiItemSet fresh; // the stored widths, as no layout has widened them
    const auto slot = static_cast<size_t>(c.slot);
    const auto check = [&](const SiRItem& item, const SiRItem& stored, int& right) {
        const SiLayoutRecord& caption = item.layout[slot];
        const SiLayoutRecord& value = item.layout[slot + 5];
        EXPECT_GE(caption.width, stored.layout[slot].width) << item.caption;
        EXPECT_GE(value.width, stored.layout[slot + 5].width) << item.caption;
        EXPECT_EQ(value.x + value.width, right) << item.caption;
        EXPECT_EQ(caption.x + caption.width, value.x) << item.caption;
        right = caption.x;
    };
    // What is drawn: every line of "All" fits its box in the font it is drawn with.
    set.ApplyPreset(2);
    const SiDisplayList& list = set.DisplayList();
    int lines = 0;
    for (size_t i = 0; i < list.Size(); ++i) {
        const auto* line = dynamic_cast<const SiText*>(list.At(i));
        if (!line || line->fontMode != SiText::kOwnFont || line->text.empty())
            continue;
        const SiFont font {.height = line->fontHeight, .weight = line->weight, .italic = line->italic,
                           .faceName = line->faceName};
        EXPECT_LE(SpiPainter::MeasureText(line->text, font).cx, line->rect.right - line->rect.left)
            << "\"" << line->text << "\" is cut";
        ++lines;
    }
    EXPECT_GE(lines, 16);
    int right = c.width;
    for (int i = 0; i < SpiItemSet::kTopCount; ++i)
        check(set.TopItem(i), fresh.TopItem(i), right);
    right = c.width;
    for (int i = 0; i < SpiItemSet::kBottomCount; ++i)
        check(set.BottomItem(i), fresh.BottomItem(i), right);
    // The top row on the top edge; the bottom row on the bottom edge by its caption's height.
    const int height = set.BottomItem(SpiItemSet::kBottomNickname).layout[slot].height;
    EXPECT_EQ(set.TopItem(SpiItemSet::kTopId).layout[slot].y, 0);
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomShutter).layout[slot + 5].y, 2000 - height);
}

INSTANTIATE_TEST_SUITE_P(FontSizes, FixedLayout,
                         testing::Values(FixedRowCase {"small on 640", 0, 640}, FixedRowCase {"small on 514", 0, 514},
                                         FixedRowCase {"middle", 1, 1280}, FixedRowCase {"large", 2, 1920},
                                         FixedRowCase {"extra large", 3, 3000}),
                         [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(LayoutText, DefaultTextGivesFiveTopAndFiveBottomEntries)
{
    SpiItemSet set;
    EXPECT_EQ(set.ParseLayout("T: ID Scene Trigger TriggerTime Frame, U:, L:, B: Nickname CID RecRate Shutter Type"), 0);
    const auto& entries = set.LayoutEntries();
    ASSERT_EQ(entries.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(entries[static_cast<size_t>(i)].location, i < 5 ? 1 : 4) << i;
        EXPECT_EQ(entries[static_cast<size_t>(i)].itemIndex, i) << i;
    }
    EXPECT_EQ(set.FindItem(3)->caption, "Trigger Time");
    EXPECT_EQ(set.FindItem(7)->caption, "Rec");
    EXPECT_EQ(set.FindItem(9), &set.BottomItem(SpiItemSet::kBottomCameraType));
}

TEST(LayoutText, CodesAndNamesAreExactOtherwiseMinusOne)
{
    const std::tuple<const char*, int> codes[] = {{"T:", 1}, {"U:", 2}, {"L:", 3}, {"B:", 4}, {"t:", -1}, {"T", -1}};
    for (auto [code, location] : codes)
        EXPECT_EQ(SpiItemSet::LocationOfCode(code), location) << code;
    EXPECT_EQ(SpiItemSet::ItemIndexOfName("Comment"), 10);
    EXPECT_EQ(SpiItemSet::ItemIndexOfName("id"), -1);
    EXPECT_EQ(SpiItemSet::ItemNameOfIndex(-1), "Event Mark");
    EXPECT_EQ(SpiItemSet::ItemNameOfIndex(9), "zev");
    EXPECT_EQ(SpiItemSet::ItemNameOfIndex(10), "");

    SpiItemSet set;
    set.ParseLayout(" ,X: ID  Bogus,,U:,B:   CID ");
    const auto& entries = set.LayoutEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].location, -1);
    EXPECT_EQ(entries[1].itemIndex, -1);
    EXPECT_EQ(entries[2].location, 4);
    EXPECT_EQ(entries[2].itemIndex, 6);
}

TEST(LayoutText, FindItemFollowsCaptionsAsTheyChange)
{
    SpiItemSet set;
    set.SetFrameTexts("Time", "0.001");
    EXPECT_EQ(set.FindItem(4), &set.TopItem(SpiItemSet::kTopFrame));
    set.SetGateText("5");
    EXPECT_EQ(set.FindItem(8), nullptr);
    EXPECT_EQ(set.FindItem(10), nullptr);
    EXPECT_EQ(set.FindItem(-1), &set.EventMarkItem());
}

// A set in the custom font, measured in the installed font.
class CustomLayout : public testing::Test {
protected:
    CustomLayout()
    {
        set.Settings().useCustomFont = true;
        set.Settings().customFont = SiFont{.height = 16};
        set.ApplyCustomFontMetrics(set.Settings().customFont);
    }
    int Width(int index) const
    {
        const SiRItem* item = set.FindItem(index);
        return item->layout[kCaption4].width + item->layout[kValue4].width;
    }
    int CaptionX(int index) const { return set.FindItem(index)->layout[kCaption4].x; }
    int ValueX(int index) const { return set.FindItem(index)->layout[kValue4].x; }
    int Y(int index) const { return set.FindItem(index)->layout[kCaption4].y; }

    void Lay(const std::string& text, int width, int height, bool alignLeft, bool distributed)
    {
        set.Settings().alignLeft = alignLeft;
        set.Settings().alignDistributed = distributed;
        set.ParseLayout(text);
        set.SetTarget(nullptr, width, height);
    }

    SpiItemSet set;
    static constexpr int kId = 0;
    static constexpr int kScene = 1;
};

TEST_F(CustomLayout, MeasuresCaptionsWithIAndValuesWithTwoAts)
{
    const SiRItem& id = set.TopItem(SpiItemSet::kTopId);
    const win::SIZE caption = SpiPainter::MeasureText("IDI", SiFont{.height = 16});
    const win::SIZE value = SpiPainter::MeasureText("*@@", SiFont{.height = 16});
    EXPECT_EQ(id.layout[kCaption4].width, caption.cx);
    EXPECT_EQ(id.layout[kCaption4].height, caption.cy);
    EXPECT_EQ(id.layout[kValue4].width, value.cx);
}

TEST_F(CustomLayout, TwoEntriesLeftRightAndDistributed)
{
    const int total = Width(kId) + Width(kScene);
    const int W = total + 200;
    Lay("T: ID Scene", W, 480, true, false);
    EXPECT_EQ(CaptionX(kId), 0);
    EXPECT_EQ(ValueX(kId), set.TopItem(SpiItemSet::kTopId).layout[kCaption4].width);
    EXPECT_EQ(CaptionX(kScene), Width(kId));

    Lay("T: ID Scene", W, 480, false, false);
    EXPECT_EQ(CaptionX(kId), 200);
    EXPECT_EQ(CaptionX(kScene), 200 + Width(kId));

    for (bool alignLeft : {true, false}) {
        Lay("T: ID Scene", W, 480, alignLeft, true);
        EXPECT_EQ(CaptionX(kId), 0) << alignLeft;
        EXPECT_EQ(CaptionX(kScene), 200 + Width(kId)) << alignLeft;
        EXPECT_EQ(ValueX(kScene) + set.FindItem(kScene)->layout[kValue4].width, W) << alignLeft;
    }
}

TEST_F(CustomLayout, DistributionGapRoundsHalfUp)
{
    // Three entries and 5 free pixels: gaps of 3 (2.5 rounded up).
    const int W = Width(kId) + Width(kScene) + Width(2) + 5;
    Lay("T: ID Scene Trigger", W, 480, true, true);
    EXPECT_EQ(CaptionX(kScene), Width(kId) + 3);
    EXPECT_EQ(CaptionX(2), Width(kId) + Width(kScene) + 6);
}

TEST_F(CustomLayout, SingleEntryIsAlignedButNeverDistributed)
{
    Lay("B: CID", Width(6) + 100, 480, false, true);
    EXPECT_EQ(CaptionX(6), 100);
    Lay("B: CID", Width(6) + 100, 480, true, true);
    EXPECT_EQ(CaptionX(6), 0);
}

TEST_F(CustomLayout, RowWiderThanTheFrameMovesLeftOfZero)
{
    const int W = Width(kId) + Width(kScene) - 50;
    Lay("T: ID Scene", W, 480, false, true);
    EXPECT_EQ(CaptionX(kId), -50);
    EXPECT_EQ(CaptionX(kScene), Width(kId) - 50);
}

TEST_F(CustomLayout, RowHeightsByLocation)
{
    const int h = set.TopItem(SpiItemSet::kTopId).layout[kCaption4].height;
    const std::pair<const char*, int> rows[] = {
        {"T: ID", 0}, {"U: ID", h}, {"L: ID", 480 - 2 * h}, {"B: ID", 480 - h}};
    for (auto [text, y] : rows) {
        Lay(text, 640, 480, true, false);
        EXPECT_EQ(Y(kId), y) << text;
        EXPECT_EQ(set.FindItem(kId)->layout[kValue4].y, y) << text;
    }
}

TEST_F(CustomLayout, RowThatDoesNotFitTheHeightStopsWithoutAY)
{
    SiRItem& id = set.TopItem(SpiItemSet::kTopId);
    id.layout[kCaption4].y = 77;
    Lay("L: ID", 640, 10, true, false);
    EXPECT_EQ(Y(kId), 0); // the parse's 0, not a negative place
    EXPECT_EQ(CaptionX(kId), 0);
}

TEST_F(CustomLayout, RepeatedAndUnknownEntriesMoveNothing)
{
    SiRItem& scene = set.TopItem(SpiItemSet::kTopScene);
    scene.layout[kCaption4].x = 77;
    scene.layout[kCaption4].y = 33;
    Lay("T: ID ID Trigger, X: Scene", 640, 480, true, false);
    EXPECT_EQ(CaptionX(2), Width(kId)); // the second ID takes no place
    EXPECT_EQ(scene.layout[kCaption4].x, 77);
    EXPECT_EQ(scene.layout[kCaption4].y, 33);
}

TEST_F(CustomLayout, FrameCaptionedTimeIsStillPlaced)
{
    set.SetFrameTexts("Time", "0.5");
    set.ApplyCustomFontMetrics(set.Settings().customFont);
    Lay("B: Frame", 640, 480, false, false);
    EXPECT_EQ(CaptionX(4), 640 - Width(4));
    EXPECT_EQ(Y(4), 480 - set.FindItem(4)->layout[kCaption4].height);
}

} // namespace
