#include "LayoutFixtures.h"

#include "docview/DocTestPorts.h"
#include "docview/PlaceholderImage.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/ThumbnailRender.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using layout_test::Docs;
using layout_test::Layout;

// Blue, green, red of a picture pixel as a COLORREF (0x00BBGGRR).
win::COLORREF PixelAt(const Bitmap& picture, int32_t x, int32_t y)
{
    const uint8_t* p = picture.row(y) + 3 * x;
    return static_cast<win::COLORREF>(p[2]) | static_cast<win::COLORREF>(p[1]) << 8 |
           static_cast<win::COLORREF>(p[0]) << 16;
}

win::COLORREF PaneColour(uint8_t mark, int32_t frame)
{
    return 0x20u | static_cast<win::COLORREF>(mark) << 8 |
           static_cast<win::COLORREF>(layout_test::PaneDoc::FrameBlue(frame)) << 16;
}

win::POINT ImageCentre(const LiveBackParam& geometry, int pane)
{
    const PixelRect r = geometry.GetImageRect(pane);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(TitleColourTest, FollowsTheCharacterSumOfTheTestName)
{
    // Sums divisible by 35 give the palest cyan.
    EXPECT_EQ(TitleColor(std::string(1, static_cast<char>(35))), 0xFFFFF0u);
    EXPECT_EQ(TitleColor(std::string(1, static_cast<char>(70))), 0xFFFFF0u);
    // Same sum, same colour.
    EXPECT_EQ(TitleColor("ab"), TitleColor("ba"));
    // s = 1: level 225, colour case 1 -> RGB(255, 225, 255).
    EXPECT_EQ(TitleColor(std::string(1, '\1')), 0xFFE1FFu);
    // Bytes above 127 count as negative.
    EXPECT_EQ(CharSum(std::string(1, static_cast<char>(0xFF))), 0xFFFFFFFFu);
}

TEST(TitleTextTest, TestAndFileNamesFromThePath)
{
    EXPECT_EQ(LayoutTestName("/data/Test_000123/run1.avi"), "Test_000123");
    EXPECT_EQ(LayoutFileText("/data/Test_000123/run1.avi"), "run1");
    EXPECT_EQ(LayoutTestName("/data/Test_7/seq/frame000001.bmp"), "Test_7");
    EXPECT_EQ(LayoutFileText("/data/Test_7/seq/frame000001.JPG"), "seq");
}

TEST(LayoutRenderTest, FourPanesWithTitlesBackgroundAndImages)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}, {1000, 50, 99}}), 4, {0, 0, 900, 700});
    layout.doc.SetCurFrame(BlockFrame(0, 10));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 900);
    ASSERT_EQ(picture->height(), 700);
    const LiveBackParam geometry = layout.doc.GetImageLayout();

    // Silver to the right of the two title boxes of pane 0.
    EXPECT_EQ(PixelAt(*picture, 2 * LiveBackParam::kTitleWidth + 20, 12), kLayoutBackground);
    // The title boxes in the test's colour, inside their grey border.
    const win::COLORREF title = TitleColor("Test_A");
    const win::RECT box = geometry.GetTitleRect(0);
    EXPECT_EQ(PixelAt(*picture, box.left + 2, box.top + 2), title);
    EXPECT_EQ(PixelAt(*picture, box.right + 2, box.top + 2), title);
    EXPECT_EQ(PixelAt(*picture, box.left + 5, box.top), kLayoutFrameColor);
    // The frame outside the cell.
    const win::RECT cell = geometry.GetCellRect(2);
    EXPECT_EQ(PixelAt(*picture, cell.left + 10, cell.top - 1), kLayoutFrameColor);

    for (int pane = 0; pane < 3; ++pane) {
        SCOPED_TRACE("pane " + std::to_string(pane));
        const win::POINT c = ImageCentre(geometry, pane);
        EXPECT_EQ(PixelAt(*picture, c.x, c.y), PaneColour(layout.panes[static_cast<size_t>(pane)]->mark, 10));
    }
    // Pane 3 starts at frame 50: at frame 10 it shows the placeholder.
    EXPECT_TRUE(layout.doc.PaneShowsPlaceholder(3));
    const win::POINT c3 = ImageCentre(geometry, 3);
    EXPECT_NE(PixelAt(*picture, c3.x, c3.y), PaneColour(layout.panes[3]->mark, 10));

    layout.doc.SetCurFrame(BlockFrame(0, 60));
    const std::shared_ptr<const Bitmap> later = layout.doc.GetBitmap();
    EXPECT_FALSE(layout.doc.PaneShowsPlaceholder(3));
    EXPECT_EQ(PixelAt(*later, c3.x, c3.y), PaneColour(layout.panes[3]->mark, 60));
}

// A pane outside its recording shows the placeholder tile at its own size,
// from the image area's top-left corner, whatever the size of the pane's
// pictures: a large recording's placeholder is not shrunk into a texture.
TEST(LayoutRenderTest, ThePlaceholderKeepsItsScaleInPanesOfAnySize)
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 99, 1024, 1024));
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 99, 200, 150));
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 199, 64, 48));
    Layout layout(std::move(docs), 4, {0, 0, 900, 700});
    layout.doc.SetCurFrame(BlockFrame(0, 150));
    ASSERT_TRUE(layout.doc.PaneShowsPlaceholder(0));
    ASSERT_TRUE(layout.doc.PaneShowsPlaceholder(1));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const Bitmap& tile = PlaceholderTile();
    for (int pane = 0; pane < 2; ++pane) {
        SCOPED_TRACE("pane " + std::to_string(pane));
        const PixelRect r = geometry.GetImageRect(pane);
        ASSERT_GE(r.Width(), 2 * tile.width());
        ASSERT_GE(r.Height(), 2 * tile.height());
        int differing = 0;
        for (int32_t y = 0; y < 2 * tile.height(); ++y)
            for (int32_t x = 0; x < 2 * tile.width(); ++x)
                differing += PixelAt(*picture, r.left + x, r.top + y) != PixelAt(tile, x % tile.width(), y % tile.height());
        EXPECT_EQ(differing, 0);
    }
}

TEST(LayoutRenderTest, WithTitlesHiddenThereIsNoTitleStrip)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}}), 2, {0, 0, 600, 300});
    LayoutOptions options;
    options.showTitles = false;
    layout.doc.Panes()->SetOptions(options);
    layout.doc.SetLayoutStale();
    layout.doc.SetCurFrame(BlockFrame(0, 5));
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    EXPECT_EQ(geometry.GetCellRect(0).top, 1);
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    // Where the first title box would be, the picture shows the pane's cell.
    EXPECT_NE(PixelAt(*picture, 10, 12), TitleColor("Test_A"));
}

TEST(LayoutRenderTest, TheSelectedPaneIsFramedInRed)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}}), 4, {0, 0, 800, 600});
    layout.doc.SetPaneSelection(true);
    layout.doc.SetSelectedPane(1);
    layout.doc.SetCurFrame(BlockFrame(0, 3));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::RECT selected = geometry.GetCellRect(1);
    for (int inset = 0; inset < kSelectedPaneFrameWidth; ++inset)
        EXPECT_EQ(PixelAt(*picture, selected.left + inset, selected.top + 40), kSelectedPaneColor) << inset;
    EXPECT_NE(PixelAt(*picture, selected.left + kSelectedPaneFrameWidth, selected.top + 40), kSelectedPaneColor);
    const win::RECT other = geometry.GetCellRect(0);
    EXPECT_NE(PixelAt(*picture, other.left + 1, other.top + 40), kSelectedPaneColor);
}

TEST(LayoutRenderTest, AnAnnotationOfThePaneIsDrawnOverItsImage)
{
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 500, 400});
    {
        auto lock = layout.doc.LockPicture();
        auto note = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
        note->shape = OverlayShape(win::POINT{60, 80}, 40, 30, 0);
        note->backColor = 0x00FF00;
        note->alpha = 255;
        note->borderWidth = 0;
        note->text.clear();
        layout.doc.EditPaneOverlayList(0)->Add(std::move(note));
    }
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const win::POINT offset = layout.doc.GetImageLayout().GetCellOffset(0);
    EXPECT_EQ(PixelAt(*picture, offset.x + 70, offset.y + 88), 0x00FF00u);
}

TEST(LayoutRenderTest, ASelectedAnnotationShowsItsPictureAndHandles)
{
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 500, 400});
    {
        auto lock = layout.doc.LockPicture();
        auto note = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
        note->shape = OverlayShape(win::POINT{60, 80}, 40, 30, 0);
        note->image = std::make_unique<QImage>(4, 4, QImage::Format_BGR888);
        note->image->fill(Qt::blue);
        note->imageSize = {4, 4};
        note->borderWidth = 0;
        note->text.clear();
        note->selected = 1;
        layout.doc.EditPaneOverlayList(0)->Add(std::move(note));
    }
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const win::POINT offset = layout.doc.GetImageLayout().GetCellOffset(0);
    EXPECT_EQ(PixelAt(*picture, offset.x + 70, offset.y + 100), 0xFF0000u);
    // The handle in the middle of the top edge is white inside, the rotation
    // handle 40 pixels above it green.
    EXPECT_EQ(PixelAt(*picture, offset.x + 80, offset.y + 80), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(*picture, offset.x + 80, offset.y + 40), 0x00FF00u);
}

// 8-bit pictures without a colour table are grey, as the views show them.
TEST(LayoutRenderTest, AnEightBitPaneWithoutColourTableIsDrawnInGrey)
{
    auto docs = Docs({{1000, 0, 99}});
    docs[0]->eightBit = true;
    Layout layout(std::move(docs), 1, {0, 0, 500, 400});
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const PixelRect image = layout.doc.GetImageLayout().GetImageRect(0);
    int notSilver = 0;
    for (int32_t y = image.top; y <= image.bottom; y += 5)
        for (int32_t x = image.left; x <= image.right; x += 5) {
            const win::COLORREF c = PixelAt(*picture, x, y);
            ASSERT_EQ(c & 0xFF, (c >> 8) & 0xFF) << x << "," << y;
            ASSERT_EQ(c & 0xFF, (c >> 16) & 0xFF) << x << "," << y;
            notSilver += c != kLayoutBackground;
        }
    EXPECT_GT(notSilver, 0);
}

// Noisy pictures of several sizes in four panes.
std::vector<std::unique_ptr<layout_test::PaneDoc>> NoisyDocs()
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    const std::array<std::array<int32_t, 2>, 4> sizes{{{640, 480}, {100, 300}, {37, 29}, {400, 400}}};
    uint8_t mark = 0x10;
    for (const auto& size : sizes) {
        docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 99, size[0], size[1]));
        docs.back()->noisy = true;
        docs.back()->mark = mark;
        mark = static_cast<uint8_t>(mark + 0x21);
    }
    return docs;
}

bool SamePixels(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int32_t y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), 3 * static_cast<size_t>(a.width())) != 0)
            return false;
    return true;
}

// Whether every pixel of the cell's rectangle that lies outside `except` is silver.
bool SilverOutside(const Bitmap& picture, const win::RECT& cell, const PixelRect& except)
{
    for (int32_t y = cell.top; y < cell.bottom; ++y)
        for (int32_t x = cell.left; x < cell.right; ++x)
            if (!except.Contains({x, y}) && PixelAt(picture, x, y) != kLayoutBackground)
                return false;
    return true;
}

TEST(LayoutRenderTest, TheCellAroundThePaneImageIsSilver)
{
    Layout layout(NoisyDocs(), 4, {0, 0, 901, 703});
    layout.doc.SetCurFrame(BlockFrame(0, 7));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    for (int pane = 0; pane < 4; ++pane) {
        SCOPED_TRACE("pane " + std::to_string(pane));
        const PixelRect image = geometry.GetImageRect(pane);
        EXPECT_TRUE(SilverOutside(*picture, geometry.GetCellRect(pane), image));
        // The image's corners are noise, not silver.
        int silver = 0;
        for (const win::POINT p : {win::POINT{image.left, image.top}, win::POINT{image.right, image.bottom},
                                   win::POINT{image.left, image.bottom}, win::POINT{image.right, image.top}})
            silver += PixelAt(*picture, p.x, p.y) == kLayoutBackground;
        EXPECT_LT(silver, 4);
    }
}

// Drawing some panes again keeps the others as they were drawn; after the
// layout was made anew (a new background), the panes not drawn since stay
// silver until they are.
TEST(LayoutRenderTest, RedrawingSomePanesKeepsTheOthersAsDrawn)
{
    Layout layout(NoisyDocs(), 4, {0, 0, 800, 600});
    layout.doc.SetCurFrame(BlockFrame(0, 20));
    const std::shared_ptr<const Bitmap> all = layout.doc.GetBitmap();
    ASSERT_TRUE(all);

    ASSERT_TRUE(layout.doc.DrawPaneImage(2, false));
    const std::shared_ptr<const Bitmap> again = layout.doc.GetBitmap();
    EXPECT_NE(again.get(), all.get());
    EXPECT_TRUE(SamePixels(*again, *all));

    layout.doc.SetSelectedPane(1);
    layout.doc.SetPaneSelection(true);
    ASSERT_TRUE(layout.doc.DrawPaneImage(1, false));
    const std::shared_ptr<const Bitmap> selected = layout.doc.GetBitmap();
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::RECT cell1 = geometry.GetCellRect(1);
    EXPECT_EQ(PixelAt(*selected, cell1.left + 1, cell1.top + 40), kSelectedPaneColor);
    for (int pane : {0, 2, 3}) {
        const win::RECT cell = geometry.GetCellRect(pane);
        for (int32_t y = cell.top; y < cell.bottom; y += 7)
            ASSERT_EQ(std::memcmp(selected->row(y) + 3 * cell.left, all->row(y) + 3 * cell.left,
                                  3 * static_cast<size_t>(cell.right - cell.left)),
                      0)
                << "pane " << pane << " row " << y;
    }

    layout.doc.SetLayoutStale();
    ASSERT_TRUE(layout.doc.DrawPaneImage(3, false));
    const std::shared_ptr<const Bitmap> rebuilt = layout.doc.GetBitmap();
    for (int pane : {0, 1, 2})
        EXPECT_TRUE(SilverOutside(*rebuilt, geometry.GetCellRect(pane), PixelRect{-1, -1, -2, -2})) << pane;
    const PixelRect image3 = geometry.GetImageRect(3);
    EXPECT_EQ(PixelAt(*rebuilt, image3.left + 3, image3.top + 3), PixelAt(*all, image3.left + 3, image3.top + 3));
}

// In independent two-pane play each pane is drawn at the frame its half of
// the split bar shows, also where both panes show one document; in any
// other play, layout or without the bar, the panes stay where the layout
// put them.
struct HalfCase {
    const char* name;
    bool oneDocument;     // both panes show the first document
    bool independent;
    int count;            // panes shown
    bool bar;             // the split bar is there
    std::vector<int> drawn; // empty: DrawAllPanes
    std::array<int32_t, 2> shown; // the frame each pane then shows
    int16_t rightBlock = 0;       // the block the right half shows
};

class LayoutHalves : public testing::TestWithParam<HalfCase> {};

TEST_P(LayoutHalves, EachPaneIsDrawnAtItsHalfsFrame)
{
    const HalfCase& c = GetParam();
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}}), c.count, {0, 0, 800, 600});
    LayoutPaneTable& table = *layout.doc.Panes();
    if (c.oneDocument)
        table.SetPaneDoc(1, layout.panes[0].get());
    layout.doc.SetCurFrame(BlockFrame(0, 10));
    FakeMainFrame mainFrame;
    if (c.bar) {
        mainFrame.halfPositions[0] = BlockFrame(0, 5);
        mainFrame.halfPositions[1] = BlockFrame(c.rightBlock, 9);
    }
    layout.doc.SetMainFramePorts(mainFrame.Ports());
    table.SetIndependentPlay(c.independent);
    if (c.drawn.empty())
        layout.doc.DrawAllPanes();
    for (const int pane : c.drawn)
        ASSERT_TRUE(layout.doc.DrawPaneImage(pane, false));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    for (const int pane : {0, 1}) {
        const uint8_t mark = layout.panes[c.oneDocument ? 0 : static_cast<size_t>(pane)]->mark;
        const win::POINT centre = ImageCentre(geometry, pane);
        EXPECT_EQ(PixelAt(*picture, centre.x, centre.y), PaneColour(mark, c.shown[static_cast<size_t>(pane)]))
            << "pane " << pane;
    }
    if (c.shown[1] == 9)
        EXPECT_EQ(layout.panes[c.oneDocument ? 0 : 1]->GetCurFrame(), BlockFrame(c.rightBlock, 9));
}

INSTANTIATE_TEST_SUITE_P(
    Independent, LayoutHalves,
    testing::Values(HalfCase{"TwoDocuments", false, true, 2, true, {}, {5, 9}},
                    HalfCase{"OneDocumentAtTwoFrames", true, true, 2, true, {}, {5, 9}},
                    HalfCase{"OnlyTheRightPaneDrawn", true, true, 2, true, {1}, {10, 9}},
                    HalfCase{"EachPaneDrawnAlone", true, true, 2, true, {0, 1}, {5, 9}},
                    HalfCase{"SynchronisedPlay", false, false, 2, true, {}, {10, 10}},
                    HalfCase{"NoSplitBar", false, true, 2, false, {}, {10, 10}},
                    HalfCase{"FourPanes", false, true, 4, true, {}, {10, 10}},
                    HalfCase{"TheHalfsBlockIsKept", false, true, 2, true, {}, {5, 9}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The image of the right pane laid over the left one is the right pane at
// its own half's frame, also when the left pane alone is drawn.
TEST(LayoutHalvesOverlay, TheRightPaneLaidOverTheLeftShowsItsHalfsFrame)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}}), 2, {0, 0, 800, 600});
    layout.doc.SetCurFrame(BlockFrame(0, 10));
    ImageOverlaySettings& overlay = layout.doc.ImageOverlay();
    overlay.sourcePane = {0, 1, 0, 0};
    overlay.destinationPane = {1, 0, 0, 0};
    ApplySettingsToAreas(layout.doc);
    SetSourceAreasToWholeImages(layout.doc);
    SetRenderAreasToWholeImages(layout.doc);
    FakeMainFrame mainFrame;
    mainFrame.halfPositions[0] = BlockFrame(0, 5);
    mainFrame.halfPositions[1] = BlockFrame(0, 60);
    layout.doc.SetMainFramePorts(mainFrame.Ports());
    layout.doc.Panes()->SetIndependentPlay(true);
    ASSERT_TRUE(layout.doc.DrawPaneImage(0, false));
    EXPECT_EQ(layout.panes[1]->GetCurFrame(), BlockFrame(0, 60));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    const win::POINT centre = ImageCentre(layout.doc.GetImageLayout(), 0);
    // Blue carries the frame: frame 60 over frame 5 at half opacity.
    const int blue = picture->row(centre.y)[3 * centre.x];
    EXPECT_NEAR(blue, 5 + (60 - 5) * 127 / 255, 2);
}

TEST(OverlayListsTest, EachPaneStartsWithTheSystemObjectsAndCanBeSwapped)
{
    auto owned = std::make_unique<CThumbnailDoc>();
    CThumbnailDoc& doc = *owned;
    const OverlayList* first = doc.GetPaneOverlayList(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetCount(), 6);
    EXPECT_EQ(first->GetAt(0)->GetName(), "ImageSuperimposeRenderTopLeft");
    EXPECT_EQ(first->GetAt(4)->GetName(), "ImageSuperimposeSourceArea");
    EXPECT_EQ(first->GetAt(5)->GetName(), kPartitionSplitterName);
    const OverlayList* third = doc.GetPaneOverlayList(2);
    EXPECT_TRUE(doc.SwapPaneOverlays(0, 2));
    EXPECT_EQ(doc.GetPaneOverlayList(0), third);
    EXPECT_EQ(doc.GetPaneOverlayList(2), first);
    EXPECT_FALSE(doc.SwapPaneOverlays(0, 4));
    EXPECT_EQ(doc.GetPaneOverlayList(0), third);
}

} // namespace
