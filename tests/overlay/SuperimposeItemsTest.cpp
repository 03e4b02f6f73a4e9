#include "overlay/SpiDisplayList.h"
#include "overlay/SpiItemSet.h"
#include "overlay/SpiItems.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

namespace {

std::vector<const SiText*> Texts(const SiDisplayList& list)
{
    std::vector<const SiText*> texts;
    for (size_t i = 0; i < list.Size(); ++i)
        if (const auto* text = dynamic_cast<const SiText*>(list.At(i)))
            texts.push_back(text);
    return texts;
}

TEST(SiRItem, BlendColorMovesEachByteTowardsWhite)
{
    struct Case {
        win::COLORREF color;
        unsigned weight;
        win::COLORREF expected;
    };
    const Case cases[] = {
        {0x000000, 128, 0x808080},
        {0x000000, 0, 0xFFFFFF},
        {0x123456, 256, 0x123456},
        {0x123456, 300, 0x123456}, // weight capped at 256
        {0x0000FF, 128, 0x8080FF},
        {0x01000000, 0, 0x01FFFFFF}, // the top byte passes through
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiRItem::BlendColor(c.color, c.weight), c.expected) << std::hex << c.color << " " << c.weight;
}

TEST(SiRItem, EmptyTextsKeepTheOldOnes)
{
    SpiItemSet set;
    SiRItem& id = set.TopItem(SpiItemSet::kTopId);
    id.SetText("A1");
    id.SetText("");
    id.SetText2("");
    EXPECT_EQ(id.value, "A1");
    EXPECT_EQ(id.caption, "ID");
}

TEST(SiRItem, FontSlotFollowsTypeUnlessTheCustomFontIsOn)
{
    SpiItemSet set;
    SiRItem& item = set.TopItem(SpiItemSet::kTopScene);
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 0}, {-1, 0}};
    for (auto [type, slot] : cases) {
        item.fontSizeType = static_cast<int16_t>(type);
        set.Settings().useCustomFont = false;
        EXPECT_EQ(item.FontSlot(), slot) << type;
        set.Settings().useCustomFont = true;
        EXPECT_EQ(item.FontSlot(), 4) << type;
    }
}

TEST(SiRItem, LinesCarrySlotHeightsAndFontModes)
{
    SpiItemSet set;
    SiDisplayList list;
    SiRItem& nickname = set.BottomItem(SpiItemSet::kBottomNickname);
    SiRItem& scene = set.TopItem(SpiItemSet::kTopScene);
    nickname.SetEnable(true, true);
    scene.SetEnable(true, true);
    nickname.Emit(list);
    scene.Emit(list);
    auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 4u);
    // Slot 0 lines are 16 high with a 2-pixel margin; the nickname follows the
    // target's font, 2 pixels smaller.
    EXPECT_EQ(texts[0]->fontMode, SiText::kTargetFont);
    EXPECT_EQ(texts[0]->fontHeight, 12);
    EXPECT_EQ(texts[2]->fontMode, SiText::kOwnFont);
    EXPECT_EQ(texts[2]->fontHeight, 14);
    EXPECT_EQ(texts[2]->rect, (win::RECT{0, 0, 36, 16}));

    list.Clear();
    scene.fontSizeType = 3;
    scene.Emit(list);
    texts = Texts(list);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->fontHeight, 72 - 20);
    EXPECT_EQ(texts[0]->rect.right - texts[0]->rect.left, 162);
}

TEST(SiRItem, CustomFontColoursWithBlackFallingBackToTheRecord)
{
    SpiItemSet set;
    set.Settings().useCustomFont = true;
    SiRItem& frame = set.TopItem(SpiItemSet::kTopFrame);
    frame.SetEnable(true, true);
    for (auto [fontColor, caption, value] : {std::tuple<win::COLORREF, win::COLORREF, win::COLORREF>{
                                                 0x000000, 0x808080, 0xFFFF80},
                                             {0x0000FF, 0x8080FF, 0x0000FF}}) {
        set.Settings().fontColor = fontColor;
        SiDisplayList list;
        frame.Emit(list);
        auto texts = Texts(list);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->textColor, caption) << std::hex << fontColor;
        EXPECT_EQ(texts[1]->textColor, value) << std::hex << fontColor;
        EXPECT_EQ(texts[0]->fontMode, SiText::kCustomFont);
        EXPECT_EQ(texts[1]->fontHeight, 16 - 2);
    }
}

TEST(RIElps, MarkerOutlineAndCaptionFollowTheMarkState)
{
    SpiItemSet set;
    RIElps& mark = set.EventMarkItem();
    mark.SetEnable(true, true);
    for (char markOn : {0, 1}) {
        mark.markOn = markOn;
        SiDisplayList list;
        mark.Emit(list);
        ASSERT_EQ(list.Size(), markOn ? 2u : 1u);
        const auto* marker = dynamic_cast<const SiElps*>(list.At(list.Size() - 1));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->outline, markOn);
        EXPECT_EQ(marker->boxHeight, 16);
        EXPECT_EQ(marker->y2 - marker->y1, 16); // the circle's diameter is the record's width
        EXPECT_EQ(marker->fillColor, 0x00FFFFu);
    }
}

TEST(RIRMsg, BlankMessageHidesTheCommentAndKeepsTheOldText)
{
    SpiItemSet set;
    RIRMsg& comment = set.CommentItem();
    set.SetCommentText("  first   ");
    EXPECT_EQ(comment.value, "first");
    comment.SetEnable(false, true);
    set.SetCommentText("   ");
    EXPECT_EQ(comment.value, "first");
    EXPECT_FALSE(comment.showCaption);
    EXPECT_FALSE(comment.showValue);
    set.SetCommentText("\tword ");
    EXPECT_EQ(comment.value, "\tword");
}

TEST(RIRMsg, MessageWidthIsItsMeasuredTextPlusTen)
{
    SpiItemSet set;
    set.SetCommentText("a comment");
    const RIRMsg& comment = set.CommentItem();
    const win::SIZE slot0 = SpiPainter::MeasureText("a commentI", SiFont{.height = 14, .weight = 400});
    EXPECT_EQ(comment.layout[5].width, slot0.cx + 10);
    const win::SIZE slot4 = SpiPainter::MeasureText("a commentI", set.Settings().customFont);
    EXPECT_EQ(comment.layout[9].width, slot4.cx + 10);
    EXPECT_GT(comment.layout[8].width, comment.layout[5].width);
}

TEST(RIRMsg, PlacementByPositionAndTypeOnA640By480Frame)
{
    SpiItemSet set;
    set.SetCommentText("note");
    set.SetTarget(nullptr, 640, 480);
    const RIRMsg& comment = set.CommentItem();
    const int W = comment.layout[5].width;
    const int H = 16;
    // The event mark's and the frame item's caption x after the fixed layout.
    const int E = set.TopItem(SpiItemSet::kTopEventMark).layout[0].x;
    const int T = set.TopItem(SpiItemSet::kTopFrame).layout[0].x;
    EXPECT_EQ(E, 624);
    EXPECT_LE(T, 504) << "the frame caption's box holds its text";
    struct Case {
        int position, type, x, y;
    };
    const Case cases[] = {
        {1, 0, 126, 0},          {1, 1, 126, 0},          {1, 2, 126, H},          {1, 3, 126, H},
        {2, 0, 126, 480 - H},    {2, 2, 126, 480 - 2 * H},
        {3, 0, E - W, 0},        {3, 1, T - W, 0},        {3, 2, E - W, H},
        {4, 1, 640 - W, 480 - H}, {4, 3, 640 - W, 480 - 2 * H},
        {5, 2, 0, -1},           {1, 5, 0, -1},
    };
    for (const Case& c : cases) {
        set.SetCommentOptions(true, c.position);
        set.ApplyPreset(static_cast<unsigned>(c.type));
        EXPECT_EQ(comment.layout[5].x, c.x) << "position " << c.position << " type " << c.type;
        EXPECT_EQ(comment.layout[5].y, c.y) << "position " << c.position << " type " << c.type;
    }
}

TEST(RIRMsg, RowWidthGrowsWithTheSlotAndXNeverGoesNegative)
{
    SpiItemSet set;
    set.SetFontSizeType(1);
    set.SetCommentText("note");
    set.SetTarget(nullptr, 1000, 700);
    set.SetCommentOptions(true, 1);
    set.ApplyPreset(0);
    EXPECT_EQ(set.CommentItem().layout[6].x, 1000 - 771);

    set.SetFontSizeType(0);
    set.SetCommentText(std::string(200, 'W'));
    set.SetTarget(nullptr, 640, 480);
    set.SetCommentOptions(true, 4);
    EXPECT_GT(set.CommentItem().layout[5].width, 640);
    EXPECT_EQ(set.CommentItem().layout[5].x, 0);
}

TEST(SiDisplayList, DrawNeedsATarget)
{
    SiDisplayList list;
    QImage image(8, 8, QImage::Format_RGB32);
    SpiPainter dc(image);
    EXPECT_TRUE(list.Draw(&dc, SiFont{}));
    list.AddBox(0, 0, 4, 4, 0, 0);
    EXPECT_FALSE(list.Draw(nullptr, SiFont{}));
    list.Clear();
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
}

TEST(SiDisplayList, BoxSpansItsOwnHeightAndTheEllipseMayReachBelow)
{
    constexpr QRgb kGrey = qRgb(128, 128, 128);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(kGrey);
    SiDisplayList list;
    list.AddMarker(0, 0, 16, 30, 0x0000FF, 0x00FF00, 0, 10); // box only, whatever y2 is
    list.AddMarker(20, 0, 36, 16, 0x0000FF, 0x00FF00, 1, 4);  // ellipse below a 4-pixel box
    {
        SpiPainter dc(image);
        list.Draw(&dc, SiFont{});
    }
    EXPECT_EQ(image.pixel(0, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 10), kGrey);
    EXPECT_EQ(image.pixel(28, 8), qRgb(0, 255, 0)); // the ellipse's fill
    EXPECT_EQ(image.pixel(20, 3), qRgb(255, 0, 0));
}

TEST(SiDisplayList, CustomModeTextUsesTheCustomFontsOwnHeight)
{
    const SiFont custom{.height = 30, .weight = 400};
    QImage drawn(120, 40, QImage::Format_RGB32);
    QImage expected(120, 40, QImage::Format_RGB32);
    {
        SiDisplayList list;
        list.AddText(0, 0, 120, 40, 0xFFFFFF, 0, "Hg", 8, 400, false, SiText::kCustomFont);
        SpiPainter dc(drawn);
        list.Draw(&dc, custom);
    }
    {
        SiDisplayList list;
        list.AddText(0, 0, 120, 40, 0xFFFFFF, 0, "Hg", 30, 400, false, SiText::kOwnFont);
        SpiPainter dc(expected);
        list.Draw(&dc, SiFont{});
    }
    EXPECT_EQ(drawn, expected);
}

} // namespace
