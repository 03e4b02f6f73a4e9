#include "overlay/SpiItemSet.h"
#include "overlay/SpiParam.h"

#include "formats/Bitmap.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QRgb kGrey = qRgb(128, 128, 128);

std::vector<std::string> ListTexts(const SpiItemSet& set)
{
    std::vector<std::string> texts;
    const SiDisplayList& list = set.DisplayList();
    for (size_t i = 0; i < list.Size(); ++i)
        if (const auto* text = dynamic_cast<const SiText*>(list.At(i)))
            texts.push_back(text->text);
    return texts;
}

QImage GreyFrame(int width = 640, int height = 480)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

TEST(SpiItemSet, FrameOnlyTypeDrawsTheFrameItemAlone)
{
    SpiItemSet set;
    set.SetFrameTexts("Frame", "123");
    set.SetTarget(nullptr, 640, 480);
    const int idX = set.TopItem(SpiItemSet::kTopId).layout[0].x;
    set.ApplyPreset(1);
    EXPECT_EQ(ListTexts(set), (std::vector<std::string>{"Frame", "123"}));
    // The event mark gets its value flag but is never drawn by the set.
    EXPECT_TRUE(set.EventMarkItem().showValue);
    EXPECT_FALSE(set.TopItem(SpiItemSet::kTopId).showValue);
    // Hidden items keep their places.
    EXPECT_EQ(set.TopItem(SpiItemSet::kTopId).layout[0].x, idX);
}

TEST(SpiItemSet, PresetCountsOfDrawnLines)
{
    SpiItemSet set;
    set.SetTarget(nullptr, 640, 480);
    set.ApplyPreset(0);
    EXPECT_TRUE(ListTexts(set).empty());
    set.ApplyPreset(2);
    EXPECT_EQ(ListTexts(set).size(), 20u); // ten row items, two lines each
    set.ApplyPreset(5);                    // an unknown type keeps the flags
    EXPECT_EQ(ListTexts(set).size(), 20u);
    EXPECT_EQ(set.CommentItem().layout[5].y, -1);
}

TEST(SpiItemSet, CustomTypeHidesEverythingUntilACustomPresetIsSet)
{
    SpiItemSet set;
    set.SetTarget(nullptr, 640, 480);
    set.ApplyPreset(2);
    set.ApplyPreset(3);
    EXPECT_TRUE(ListTexts(set).empty());
}

TEST(SpiItemSet, CustomPresetTakesTheLowByteOfEachItem)
{
    SpiItemSet set;
    CSpiParam param;
    const int off = 256;
    param.SetItem(CSpiParam::kScene, &off);
    set.SetCustomPreset(param);
    set.SetTarget(nullptr, 640, 480);
    set.ApplyPreset(3);
    EXPECT_FALSE(set.TopItem(SpiItemSet::kTopScene).showValue);
    EXPECT_TRUE(set.TopItem(SpiItemSet::kTopId).showCaption);
    EXPECT_TRUE(set.TopItem(SpiItemSet::kTopFrame).showCaption);
    EXPECT_FALSE(set.EventMarkItem().showCaption);
    EXPECT_TRUE(set.EventMarkItem().showValue);
}

TEST(SpiItemSet, NicknameCaptionOnlyUnderTheStandardFonts)
{
    for (bool custom : {false, true}) {
        SpiItemSet set;
        set.Settings().useCustomFont = custom;
        set.SetCustomPreset(CSpiParam());
        set.ApplyPreset(3);
        const SiRItem& nickname = set.BottomItem(SpiItemSet::kBottomNickname);
        EXPECT_EQ(nickname.showCaption, !custom);
        EXPECT_TRUE(nickname.showValue);
    }
}

TEST(SpiItemSet, CustomTableIsSharedThroughTheSettings)
{
    auto shared = std::make_shared<SpiSettings>();
    SpiItemSet screen(shared);
    SpiItemSet conversion(shared);
    SpiItemSet other;
    screen.SetCustomPreset(CSpiParam());
    conversion.ApplyPreset(3);
    other.ApplyPreset(3);
    EXPECT_TRUE(conversion.TopItem(SpiItemSet::kTopId).showValue);
    EXPECT_FALSE(other.TopItem(SpiItemSet::kTopId).showValue);
}

TEST(SpiItemSet, ShutterValuesFromOneThousandShowMicroseconds)
{
    const std::pair<const char*, const char*> cases[] = {
        {"250", "250"}, {"2000", "2000us"}, {"150000", "99999us"}, {"1/500", "1/500"}, {"999", "999"},
    };
    SpiItemSet set;
    for (auto [text, shown] : cases) {
        set.SetShutterText(text);
        EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomShutter).value, shown) << text;
        EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomShutter).caption, "Shutter");
    }
    set.SetGateText("10ns");
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomShutter).caption, "Gate");
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomShutter).value, "10ns");
}

TEST(SpiItemSet, CameraTypeShowsTheModelNameOrStars)
{
    SpiItemSet set;
    set.SetCameraTypeText("bz2");
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomCameraType).value, "Bolt BZ2");
    set.SetCameraTypeText("zz99");
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomCameraType).value, "***");
}

TEST(SpiItemSet, CustomFontSpacing)
{
    EXPECT_EQ(SpiCustomSpacing(16), 8);
    EXPECT_EQ(SpiCustomSpacing(36), 12);
    EXPECT_EQ(SpiCustomSpacing(-16), 8);
    SpiItemSet set;
    set.ApplyCustomFontSpacing(SiFont{.height = 36});
    EXPECT_EQ(set.CommentItem().customSpacing, 12);
    EXPECT_EQ(set.BottomItem(SpiItemSet::kBottomNickname).customSpacing, 12);
}

TEST(SpiItemSet, ItemColoursResetToTheTemplates)
{
    SpiItemSet set;
    set.SetItemColors(SpiItem::CameraType, 1, 2, 3, 4);
    const SiRItem& type = set.BottomItem(SpiItemSet::kBottomCameraType);
    EXPECT_EQ(type.layout[2].backColor, 2u);
    EXPECT_EQ(type.layout[7].textColor, 3u);
    set.ResetColors();
    EXPECT_EQ(type.layout[2].textColor, 0xFF0000u);
    EXPECT_EQ(type.layout[2].backColor, 0xFFFFFFu);
    EXPECT_EQ(type.layout[7].textColor, 0x000000u);
    EXPECT_EQ(type.layout[7].italic, 1);
}

struct PictureCase {
    int width, height, position;
    int x, y;       // -1: not drawn
    int preset = 0; // the items drawn under the picture
};

TEST(SpiItemSet, OverlayPictureAtItsCornerOnlyWhenItFits)
{
    const PictureCase cases[] = {
        {100, 50, 4, 536, 426},
        {100, 50, 1, 4, 4},
        {100, 50, 2, 4, 426},
        {100, 50, 3, 536, 4},
        {100, 50, 9, 0, 0},
        {641, 50, 1, -1, -1},
        // Drawn after the items, the picture lies over the bottom row's
        // right end (the camera type) at the lower right corner.
        {100, 50, 4, 536, 426, 2},
    };
    for (const PictureCase& c : cases) {
        auto picture = std::make_shared<Bitmap>(c.width, c.height, 24);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                picture->row(y)[3 * x + 2] = 0xFF; // red, stored B, G, R
        SpiItemSet set;
        set.SetFrameSize(640, 480);
        set.SetImageOverlay(1, c.position, 4);
        set.SetImageBitmap(picture);
        QImage image = GreyFrame();
        {
            SpiPainter dc(image);
            set.SetTarget(&dc, 640, 480);
            set.ApplyPreset(c.preset);
        }
        if (c.x < 0) {
            EXPECT_EQ(image.pixel(4, 4), kGrey);
            continue;
        }
        EXPECT_EQ(image.pixel(c.x, c.y), qRgb(255, 0, 0)) << c.position;
        EXPECT_EQ(image.pixel(c.x + c.width - 1, c.y + c.height - 1), qRgb(255, 0, 0)) << c.position;
        if (c.x > 0) {
            EXPECT_EQ(image.pixel(c.x - 1, c.y), kGrey) << c.position;
        }
    }
}

TEST(SpiItemSet, CustomFontSizeTypeDrawsNoMarkers)
{
    for (int type : {0, 4}) {
        SpiItemSet set;
        set.SetFrameSize(200, 100);
        set.SetFontSizeType(type);
        set.EventInfo().SetEventMark(1, "1");
        set.EventInfo().UpdateColors();
        QImage image = GreyFrame(200, 100);
        {
            SpiPainter dc(image);
            set.SetTarget(&dc, 200, 100);
            set.ApplyPreset(0);
        }
        EXPECT_EQ(image.pixel(199, 20) == kGrey, type == 4) << type;
    }
}

TEST(SpiItemSet, MonochromeMarkersRecomputeTheirColours)
{
    SpiItemSet set;
    set.EventInfo().SetEventMark(1, "1");
    set.SetMarkerMonochrome(1);
    EXPECT_EQ(set.EventInfo().eventMark.backColor, win::RGB(64, 64, 64));
    set.SetMarkerMonochrome(0);
    EXPECT_EQ(set.EventInfo().eventMark.backColor, win::RGB(255, 0, 0));
}

// The whole information over a frame: the rows at the top and bottom edges,
// the markers at the right edge, and no event-mark item over them.
TEST(SpiItemSet, AllItemsDrawnOverAFrame)
{
    SpiItemSet set;
    set.SetFrameSize(640, 480);
    set.SetIdText("A");
    set.SetFrameTexts("Frame", "1234");
    set.SetTriggerTimeText("2026/12/17 17:05:18");
    set.SetCameraTypeText("bz5");
    set.SetCommentText("first run");
    set.ShowEventMark(true);
    set.EventInfo().SetEventMark(1, "1");
    set.EventInfo().UpdateColors();
    QImage image = GreyFrame();
    {
        SpiPainter dc(image);
        set.SetTarget(nullptr, 640, 480);
        set.ApplyPreset(2);
        set.SetTarget(&dc, 640, 480);
        set.SetCommentOptions(true, 4);
    }
    const int idX = set.TopItem(SpiItemSet::kTopId).layout[0].x; // the row's left end
    EXPECT_EQ(image.pixel(idX, 0), qRgb(0, 0, 0));         // the ID caption's box
    EXPECT_EQ(image.pixel(623, 15), qRgb(0, 0, 0));        // the frame value's box ends at 624
    EXPECT_EQ(image.pixel(630, 8), kGrey);                 // no event-mark item
    EXPECT_EQ(image.pixel(630, 20), qRgb(255, 0, 0));      // the event-mark cell
    EXPECT_EQ(image.pixel(563, 479), qRgb(255, 255, 255)); // the camera type's white box
    EXPECT_EQ(image.pixel(639, 463), qRgb(0, 0, 0));       // the comment, one row above the bottom row
    EXPECT_EQ(image.pixel(idX - 1, 0), kGrey);
    EXPECT_EQ(image.pixel(300, 240), kGrey);
}

// A drawing taken from the set paints what the set itself renders on its
// target, also once the set has gone on to another frame's texts.
TEST(SpiItemSet, DrawingTakenPaintsWhatTheSetRendersAfterTheSetMovesOn)
{
    auto picture = std::make_shared<Bitmap>(20, 10, 24);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            picture->row(y)[3 * x] = 0xFF;
    SpiItemSet set;
    set.SetFrameSize(640, 480);
    set.SetImageOverlay(1, 4, 4);
    set.SetImageBitmap(picture);
    set.SetIdText("A");
    set.SetFrameTexts("Frame", "1234");
    set.SetCommentText("first run");
    set.SetCommentOptions(true, 4);
    set.ShowEventMark(true);
    set.EventInfo().SetEventMark(1, "1");
    set.EventInfo().UpdateColors();
    set.SetTarget(nullptr, 640, 480);
    set.ApplyPreset(2);

    const SpiDrawing drawing = set.Drawing(640, 480);
    QImage rendered = GreyFrame();
    {
        SpiPainter dc(rendered);
        set.SetTarget(&dc, 640, 480);
        set.Render();
        set.SetTarget(nullptr, 640, 480);
    }
    set.SetFrameTexts("Frame", "98765");
    set.EventInfo().SetEventMark(1, "0");
    set.EventInfo().UpdateColors();
    set.SetImageBitmap(nullptr);
    set.Render();

    QImage drawn = GreyFrame();
    {
        SpiPainter dc(drawn);
        drawing.Draw(dc);
    }
    EXPECT_NE(rendered, GreyFrame());
    EXPECT_EQ(drawn, rendered);
}

} // namespace

namespace {

TEST(SpiItemSet, RenderTracesItsLinesOnlyUnderItsCategory)
{
    std::vector<std::string> lines;
    win::InstallDebugSink([&](const std::string& text) { lines.push_back(text); });
    const uint32_t mask = GetDebugTraceMask();
    SpiItemSet set;
    set.SetFrameTexts("Frame", "42");
    set.SetTarget(nullptr, 640, 480);
    SetDebugTraceMask(0);
    set.ApplyPreset(1);
    const size_t closed = lines.size();
    SetDebugTraceMask(1u << 17);
    set.ApplyPreset(1);
    SetDebugTraceMask(mask);
    // The comment, still without a message, is 0 wide at the right edge.
    win::RemoveDebugSink();
    EXPECT_EQ(closed, 0u);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SpiType=1 FontType=0 Pos=4  =>  cod=(640,464)\n");
    EXPECT_EQ(lines[1], " ,string,x1,x2,y1,y2,w,h,cw,ch,Italic,nFontSel\n");
    // The caption's box is as wide as its text needs, ending where the value starts.
    const int captionWidth = set.TopItem(SpiItemSet::kTopFrame).layout[0].width;
    EXPECT_GE(captionWidth, 31);
    EXPECT_EQ(lines[2], "SiText::SiText(),Frame," + std::to_string(534 - captionWidth) + ",534,0,16," +
                            std::to_string(captionWidth + 1) + ",17,400,14,0,0\n");
    EXPECT_EQ(lines[3], "SiText::SiText(),42,534,624,0,16,91,17,400,14,0,0\n");
}

} // namespace
