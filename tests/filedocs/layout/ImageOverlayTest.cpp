#include "LayoutFixtures.h"

#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/RenderAreaBlend.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/PaneAreaMapping.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using layout_test::Docs;
using layout_test::Layout;

struct AlphaCase {
    std::string text;
    int percent;
};

class AlphaText : public testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaText, LeadingNumberClampedToPercent)
{
    EXPECT_EQ(ParseAlphaPercent(GetParam().text), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(ImageOverlay, AlphaText,
                         testing::Values(AlphaCase{"150", 100}, AlphaCase{"", 0}, AlphaCase{"50", 50},
                                         AlphaCase{"7x", 7}, AlphaCase{"abc", 0}, AlphaCase{"-5", 0},
                                         AlphaCase{"99999999999999999999", 100}),
                         [](const testing::TestParamInfo<AlphaCase>& info) {
                             return testing_support::CaseName(info.param.text.empty() ? "empty" : info.param.text);
                         });

TEST(ImageOverlayMaths, AlphaBytes)
{
    EXPECT_EQ(AlphaPercentToByte(50), 127);
    EXPECT_EQ(AlphaPercentToByte(100), 255);
    EXPECT_EQ(AlphaPercentToByte(0), 0);
}

TEST(ImageOverlayMaths, SegmentsTwiceAsLongScaleTheAreaInPlace)
{
    const auto shape = MapShapeBetweenPanes(GdiRect(10, 10, 30, 20), {{0, 0}, {10, 0}}, {{0, 0}, {20, 0}});
    ASSERT_TRUE(shape);
    // The turned segment's ends are truncated: a pixel either way.
    EXPECT_NEAR(shape->GetPosition().x, 20, 1);
    EXPECT_NEAR(shape->GetPosition().y, 20, 1);
    EXPECT_DOUBLE_EQ(shape->GetWidth(), 40);
    EXPECT_DOUBLE_EQ(shape->GetHeight(), 20);
}

TEST(ImageOverlayMaths, ATurnedSegmentTurnsTheAreaAndCentresOnTheTarget)
{
    // The source segment runs along the area's top edge; the target points
    // down the screen from (100, 100): the area turns a quarter clockwise and
    // the turned top edge lies on the target segment.
    const auto shape = MapShapeBetweenPanes(GdiRect(0, 0, 20, 10), {{0, 0}, {20, 0}}, {{100, 100}, {100, 120}});
    ASSERT_TRUE(shape);
    EXPECT_NEAR(std::abs(shape->GetWidth()), 20, 1e-9);
    EXPECT_NEAR(std::abs(shape->GetHeight()), 10, 1e-9);
    const win::POINT top = shape->GetCorner(0);
    const win::POINT topRight = shape->GetCorner(1);
    EXPECT_LE(std::abs(top.x - 100) + std::abs(top.y - 100), 2);
    EXPECT_LE(std::abs(topRight.x - 100) + std::abs(topRight.y - 120), 2);
}

TEST(ImageOverlayMaths, ASegmentOfNoLengthMapsNothing)
{
    EXPECT_FALSE(MapShapeBetweenPanes(GdiRect(0, 0, 20, 10), {{5, 5}, {5, 5}}, {{0, 0}, {20, 0}}));
    EXPECT_FALSE(MapShapeBetweenPanes(GdiRect(0, 0, 20, 10), {{0, 0}, {20, 0}}, {{3, 3}, {3, 3}}));
}

// A two-pane layout shown at frame 1, the areas over the whole images.
struct TwoPanes {
    TwoPanes()
    {
        layout.doc.SetCurFrame(BlockFrame(0, 1));
        SetSourceAreasToWholeImages(layout.doc);
        SetRenderAreasToWholeImages(layout.doc);
    }
    ImageOverlaySettings& settings() { return layout.doc.ImageOverlay(); }
    Layout layout{Docs({{1000, 0, 99}, {1000, 0, 99}}), 2, {0, 0, 400, 200}};
};

TEST(ImageOverlayAreas, SettingsGiveTheAreasTheirFlagsAndOpacity)
{
    TwoPanes panes;
    panes.settings().destinationPane = {0, 1, 0, 0};
    ApplySettingsToAreas(panes.layout.doc);
    const COverlayImageSuperimpose* shown = FindRenderArea(panes.layout.doc, 1, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->visible);
    EXPECT_TRUE(shown->renderSource);
    EXPECT_EQ(shown->alpha, 127);
    EXPECT_FALSE(shown->interactive);
    // Pane 1 is no source: its image is drawn nowhere, shown areas or not.
    panes.settings().showDestinationArea = 1;
    ApplySettingsToAreas(panes.layout.doc);
    const COverlayImageSuperimpose* unused = FindRenderArea(panes.layout.doc, 1, 1);
    EXPECT_FALSE(unused->visible);
    EXPECT_FALSE(unused->renderSource);
    EXPECT_FALSE(unused->fillArea);
    EXPECT_TRUE(FindRenderArea(panes.layout.doc, 1, 0)->fillArea);
    // Pane 0 is no destination.
    EXPECT_FALSE(FindRenderArea(panes.layout.doc, 0, 0)->visible);
    EXPECT_TRUE(FindSourceArea(panes.layout.doc, 0)->visible);
    EXPECT_FALSE(FindSourceArea(panes.layout.doc, 1)->visible);
}

TEST(ImageOverlayAreas, MixedMirroringIsIndeterminateUntilFlipped)
{
    TwoPanes panes;
    panes.settings().sourcePane = {1, 1, 0, 0};
    panes.settings().destinationPane = {1, 1, 0, 0};
    EXPECT_EQ(ReadFlipChecks(panes.layout.doc).horizontal, TriState::Unchecked);
    FindRenderArea(panes.layout.doc, panes.layout.doc.EditPaneOverlayList(1), 0)->shape.FlipWidth();
    FlipChecks checks = ReadFlipChecks(panes.layout.doc);
    EXPECT_EQ(checks.horizontal, TriState::Mixed);
    EXPECT_EQ(checks.vertical, TriState::Unchecked);
    FlipRenderAreas(panes.layout.doc, true, false);
    EXPECT_EQ(ReadFlipChecks(panes.layout.doc).horizontal, TriState::Unchecked);
    EXPECT_GT(FindRenderArea(panes.layout.doc, 1, 0)->shape.GetWidth(), 0);
    FlipRenderAreas(panes.layout.doc, false, true);
    checks = ReadFlipChecks(panes.layout.doc);
    EXPECT_EQ(checks.vertical, TriState::Checked);
    EXPECT_EQ(checks.horizontal, TriState::Unchecked);
}

TEST(ImageOverlayAreas, MappingThroughSegmentsAndRefusalWithoutOne)
{
    TwoPanes panes;
    ImageOverlaySettings& s = panes.settings();
    s.destinationPane = {0, 1, 0, 0};
    const OverlayShape before = FindRenderArea(panes.layout.doc, 1, 0)->shape;
    s.mappingMode = 1;
    EXPECT_TRUE(SetReferenceSegment(panes.layout.doc, 0, {0, 0}, {10, 0}));
    // Pane 1 has no segment yet: the pair the overlay shows refuses.
    EXPECT_FALSE(ApplyMapping(panes.layout.doc));
    EXPECT_EQ(FindRenderArea(panes.layout.doc, 1, 0)->shape.Corners(), before.Corners());
    EXPECT_TRUE(SetReferenceSegment(panes.layout.doc, 1, {0, 0}, {5, 0}));
    EXPECT_TRUE(ApplyMapping(panes.layout.doc));
    const OverlayShape mapped = FindRenderArea(panes.layout.doc, 1, 0)->shape;
    // Half the size: the 64 x 48 image's area (63 x 47) becomes 31 x 23.
    EXPECT_DOUBLE_EQ(mapped.GetWidth(), 31);
    EXPECT_DOUBLE_EQ(mapped.GetHeight(), 23);
    // A pane's own area is the source area itself.
    EXPECT_EQ(FindRenderArea(panes.layout.doc, 0, 0)->shape.Corners(),
              FindSourceArea(panes.layout.doc, 0)->shape.Corners());
}

TEST(ImageOverlayAreas, DrawingInAPaneThatIsNoSourceMakesItADestination)
{
    TwoPanes panes;
    ImageOverlaySettings& s = panes.settings();
    EXPECT_FALSE(SetReferenceSegment(panes.layout.doc, 1, {0, 0}, {5, 0}));
    s.mappingMode = 1;
    EXPECT_TRUE(SetReferenceSegment(panes.layout.doc, 0, {1, 2}, {3, 4}));
    EXPECT_EQ(s.destinationPane[0], 0);
    EXPECT_TRUE(SetReferenceSegment(panes.layout.doc, 1, {0, 0}, {5, 0}));
    EXPECT_EQ(s.destinationPane[1], 1);
    EXPECT_EQ(s.referenceSegment[0].b, (win::POINT{3, 4}));
}

TEST(ImageOverlayAreas, WithOnePaneMaximisedTheFlagsAreReadThroughTheSwap)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}}), 4);
    LayoutPaneTable& table = *layout.doc.Panes();
    EXPECT_EQ(MapPaneIndex(layout.doc, 2), 2);
    table.SetLayoutCount(1);
    table.SetMaximisedPane(2);
    EXPECT_EQ(MapPaneIndex(layout.doc, 0), 2);
    EXPECT_EQ(MapPaneIndex(layout.doc, 2), 0);
    EXPECT_EQ(MapPaneIndex(layout.doc, 1), 1);
    layout.doc.ImageOverlay().sourcePane = {0, 0, 1, 0};
    EXPECT_TRUE(IsSourcePane(layout.doc, 0, false));
    EXPECT_FALSE(IsSourcePane(layout.doc, 0, true));
    SetDestination(layout.doc, 0, 1, false);
    SetDestination(layout.doc, 1, 1, true);
    SetDestination(layout.doc, 4, 1, true); // no such pane
    SetDestination(layout.doc, -1, 1, false);
    EXPECT_EQ(layout.doc.ImageOverlay().destinationPane, (std::array<int32_t, 4>{0, 1, 1, 0}));
    SetDestination(layout.doc, 2, 0, false);
    EXPECT_EQ(layout.doc.ImageOverlay().destinationPane, (std::array<int32_t, 4>{0, 1, 1, 0})) << "pane 2 is 0 here";
    SetDestination(layout.doc, 0, 0, false);
    EXPECT_EQ(layout.doc.ImageOverlay().destinationPane, (std::array<int32_t, 4>{0, 1, 0, 0}));
    // Found and read through the same swap: the area for pane 0's image is
    // the one named after the maximised pane, and it shows pane 0.
    const COverlayImageSuperimpose* area = FindRenderArea(layout.doc, 3, 0);
    EXPECT_EQ(area->GetName(), "ImageSuperimposeRenderBottomLeft");
    EXPECT_EQ(RenderAreaSourceIndex(layout.doc, *area), 0);
}

TEST(ImageOverlayPainting, TheLeftImageIsDrawnOverTheRightAtHalfOpacity)
{
    TwoPanes panes;
    panes.settings().destinationPane = {0, 1, 0, 0};
    ApplySettingsToAreas(panes.layout.doc);
    panes.layout.doc.DrawAllPanes();
    const std::shared_ptr<const Bitmap> picture = panes.layout.doc.GetBitmap();
    const PixelRect r = panes.layout.doc.GetImageLayout().GetImageRect(1);
    const win::POINT c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    const uint8_t* p = picture->row(c.y) + 3 * c.x;
    // Green carries each pane's mark: 0x40 over 0x70 at 127 / 255.
    const int expected = 0x70 + static_cast<int>(std::lround((0x40 - 0x70) * 127 / 255.0));
    EXPECT_NEAR(p[1], expected, 2);
    EXPECT_EQ(p[2], 0x20);
    // Switched off, pane 1 shows its own image.
    panes.settings().overlayEnabled = 0;
    ApplySettingsToAreas(panes.layout.doc);
    panes.layout.doc.DrawAllPanes();
    const std::shared_ptr<const Bitmap> plain = panes.layout.doc.GetBitmap();
    EXPECT_EQ(plain->row(c.y)[3 * c.x + 1], 0x70);
}

// In the mapping mode each pane shows its reference segment as a red arrow;
// leaving the mode takes the arrows away.
TEST(ImageOverlayPainting, TheMappingModeShowsEachPanesSegment)
{
    TwoPanes panes;
    panes.settings().mappingMode = 1;
    ApplySettingsToAreas(panes.layout.doc);
    ASSERT_TRUE(SetReferenceSegment(panes.layout.doc, 1, {4, 24}, {60, 24}));
    const LiveBackParam geometry = panes.layout.doc.GetImageLayout();
    const win::POINT offset = geometry.GetCellOffset(1);
    const win::POINT cell = geometry.ImageToViewPoint(1, {32, 24});
    const win::POINT at{cell.x + offset.x, cell.y + offset.y};
    const auto colour = [&] {
        panes.layout.doc.DrawAllPanes();
        const uint8_t* p = panes.layout.doc.GetBitmap()->row(at.y) + 3 * at.x;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(colour(), (std::array<int, 3>{0, 0, 255})) << "the segment's middle";
    panes.settings().mappingMode = 0;
    ApplySettingsToAreas(panes.layout.doc);
    EXPECT_NE(colour(), (std::array<int, 3>{0, 0, 255})) << "no arrow outside the mapping";
}

// The source pane's frame is loaded in the same drawing as the pane that
// shows it: each step shows both panes' pictures of the new frame (blue
// carries the frame number, so mixing it with itself keeps it).
TEST(ImageOverlayPainting, EachStepShowsTheSourcePanesNewFrame)
{
    TwoPanes panes;
    panes.settings().destinationPane = {0, 1, 0, 0};
    ApplySettingsToAreas(panes.layout.doc);
    panes.layout.doc.DrawAllPanes();
    const PixelRect r = panes.layout.doc.GetImageLayout().GetImageRect(1);
    const win::POINT c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    for (const int32_t frame : {5, 9, 2, 60}) {
        panes.layout.doc.SetCurFrame(BlockFrame(0, frame));
        const std::shared_ptr<const Bitmap> picture = panes.layout.doc.GetBitmap();
        EXPECT_EQ(picture->row(c.y)[3 * c.x], layout_test::PaneDoc::FrameBlue(frame)) << "frame " << frame;
    }
}

struct BlendCase {
    std::string name;
    win::POINT origin;
    int32_t width;
    GdiRect sourceRect;
    GdiRect clip;
    int alpha;
    std::vector<int> expected; // the first row's grey values
};

class AreaBlend : public testing::TestWithParam<BlendCase> {};

// A source row of greys 10, 20, 30, 40 onto a picture row of 100s.
TEST_P(AreaBlend, StretchesMirrorsClipsAndMixes)
{
    const BlendCase& c = GetParam();
    Bitmap source(4, 1, 24);
    for (int x = 0; x < 4; ++x)
        std::fill_n(source.row(0) + 3 * x, 3, static_cast<uint8_t>(10 * (x + 1)));
    Bitmap picture(6, 1, 24);
    std::fill_n(picture.row(0), 18, uint8_t{100});
    ASSERT_TRUE(BlendAreaInto(picture, c.clip, c.origin, c.width, 1, source, c.sourceRect, c.alpha));
    std::vector<int> row;
    for (int x = 0; x < 6; ++x)
        row.push_back(picture.row(0)[3 * x + 1]);
    EXPECT_EQ(row, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ImageOverlay, AreaBlend,
    testing::Values(BlendCase{"one to one", {1, 0}, 4, {0, 0, 4, 1}, {0, 0, 6, 1}, 255, {100, 10, 20, 30, 40, 100}},
                    BlendCase{"mirrored", {5, 0}, -4, {0, 0, 4, 1}, {0, 0, 6, 1}, 255, {100, 40, 30, 20, 10, 100}},
                    BlendCase{"stretched twice", {0, 0}, 4, {1, 0, 3, 1}, {0, 0, 6, 1}, 255, {20, 20, 30, 30, 100, 100}},
                    BlendCase{"clipped", {0, 0}, 4, {0, 0, 4, 1}, {2, 0, 6, 1}, 255, {100, 100, 30, 40, 100, 100}},
                    BlendCase{"source beyond the picture", {0, 0}, 4, {2, 0, 6, 1}, {0, 0, 6, 1}, 255,
                              {30, 40, 100, 100, 100, 100}},
                    BlendCase{"source wholly beyond the picture", {0, 0}, 4, {4, 0, 8, 1}, {0, 0, 6, 1}, 255,
                              {100, 100, 100, 100, 100, 100}},
                    BlendCase{"half opacity", {0, 0}, 2, {0, 0, 2, 1}, {0, 0, 6, 1}, 127, {55, 60, 100, 100, 100, 100}}),
    [](const testing::TestParamInfo<BlendCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(ImageOverlayAreas, BlendRefusesPicturesThatAreNot24Bit)
{
    Bitmap source(4, 1, 8);
    Bitmap picture(4, 1, 24);
    EXPECT_FALSE(BlendAreaInto(picture, {0, 0, 4, 1}, {0, 0}, 4, 1, source, {0, 0, 4, 1}, 255));
}

} // namespace
