// The layout's picture in the views' format: made with the picture, band by
// band, while a view paints the layout, and then the same pixels as the
// picture converted; the pane documents, which no view paints in a layout,
// convert nothing.

#include "LayoutFixtures.h"

#include "docview/PaintFormat.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using layout_test::Layout;
using layout_test::PaneDoc;

std::shared_ptr<ui::FrameChangedSignal> AddPainter(CBNLightDoc& doc)
{
    auto painter = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
    doc.AddFrameReceiver(painter, /*pacesPlayer=*/true, /*paints=*/true);
    return painter;
}

// The first row where the shown picture's paint format differs from its
// image converted; -1 when none does.
int32_t FirstRowOff(const ShownPicture& shown)
{
    const Bitmap& image = *shown.image;
    Bitmap expected(image.width(), image.height(), 32);
    if (!ConvertToPaintRows(image, expected, 0, image.height()) || shown.paint->width() != image.width() ||
        shown.paint->height() != image.height() || shown.paint->bitCount() != 32)
        return 0;
    for (int32_t y = 0; y < image.height(); ++y)
        if (std::memcmp(shown.paint->row(y), expected.row(y), 4 * static_cast<size_t>(image.width())) != 0)
            return y;
    return -1;
}

// Noisy pane pictures of several sizes, one of them 8-bit when asked.
std::vector<std::unique_ptr<PaneDoc>> Panes(bool eightBit)
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    const std::array<std::array<int32_t, 2>, 4> sizes{{{640, 480}, {100, 300}, {37, 29}, {400, 400}}};
    uint8_t mark = 0x10;
    for (const auto& size : sizes) {
        docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, size[0], size[1]));
        docs.back()->noisy = true;
        docs.back()->mark = mark;
        mark = static_cast<uint8_t>(mark + 0x21);
    }
    docs[2]->eightBit = eightBit;
    return docs;
}

void Annotate(CThumbnailDoc& layout, int pane)
{
    auto lock = layout.LockPicture();
    auto note = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
    note->shape = OverlayShape(win::POINT{20, 30}, 60, 40, 0);
    note->backColor = 0x00FF00;
    note->alpha = 128;
    note->borderWidth = 2;
    note->borderColor = 0x0000FF;
    layout.EditPaneOverlayList(pane)->Add(std::move(note));
}

struct PaintCase {
    const char* name;
    int selected = -1;      // the pane framed in red
    int annotated = -1;     // the pane with an annotation
    bool eightBit = false;  // pane 2's pictures are 8-bit (drawn with the layers)
    int redrawn = -1;       // then only this pane is drawn again
    win::RECT view{0, 0, 901, 703};
    int count = 4;          // panes of the layout (fewer are drawn in more bands each)
};

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

class LayoutPaintTest : public testing::TestWithParam<PaintCase> {};

TEST_P(LayoutPaintTest, ThePaintFormatIsThePictureConverted)
{
    const PaintCase& c = GetParam();
    Layout layout(Panes(c.eightBit), c.count, c.view);
    const auto painter = AddPainter(layout.doc);
    if (c.selected >= 0) {
        layout.doc.SetPaneSelection(true);
        layout.doc.SetSelectedPane(c.selected);
    }
    if (c.annotated >= 0)
        Annotate(layout.doc, c.annotated);
    layout.doc.SetCurFrame(BlockFrame(0, 7));
    if (c.redrawn >= 0) {
        layout.doc.SetSelectedPane(c.redrawn);
        ASSERT_TRUE(layout.doc.DrawPaneImage(c.redrawn, false));
    }
    const ShownPicturePtr shown = layout.doc.GetShownPicture();
    ASSERT_TRUE(shown->image && shown->paint);
    EXPECT_EQ(FirstRowOff(*shown), -1);
    for (const auto& pane : layout.panes)
        EXPECT_EQ(pane->GetShownPicture()->paint, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPaintTest,
    testing::Values(PaintCase{"PlainPanes"}, PaintCase{"ASelectedPane", 1}, PaintCase{"AnAnnotatedPane", -1, 3},
                    PaintCase{"AnEightBitPane", -1, -1, true}, PaintCase{"SelectionMovedByARedraw", 0, 2, false, 3},
                    PaintCase{"AnEightBitPaneRedrawn", -1, -1, true, 2},
                    PaintCase{"APictureOfOddSize", 2, 0, false, -1, {0, 0, 333, 211}},
                    PaintCase{"OnePane", 0, 0, false, -1, {0, 0, 640, 500}, 1},
                    PaintCase{"TwoPanesOneRedrawn", 1, -1, false, 0, {0, 0, 900, 400}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutPaintWithoutViewTest, NothingIsConvertedUntilAViewPaintsTheLayout)
{
    Layout layout(Panes(false), 4, {0, 0, 800, 600});
    layout.doc.SetCurFrame(BlockFrame(0, 3));
    ASSERT_TRUE(layout.doc.GetShownPicture()->image);
    EXPECT_EQ(layout.doc.GetShownPicture()->paint, nullptr);

    // A view that comes now paints the picture shown, converted once.
    const auto painter = AddPainter(layout.doc);
    ShownPicturePtr shown = layout.doc.GetShownPicture();
    ASSERT_TRUE(shown->paint);
    EXPECT_EQ(shown->position, BlockFrame(0, 3));
    EXPECT_EQ(FirstRowOff(*shown), -1);

    layout.doc.SetCurFrame(BlockFrame(0, 4));
    shown = layout.doc.GetShownPicture();
    ASSERT_TRUE(shown->paint);
    EXPECT_EQ(FirstRowOff(*shown), -1);

    layout.doc.RemoveFrameReceiver(painter);
    layout.doc.SetCurFrame(BlockFrame(0, 5));
    EXPECT_EQ(layout.doc.GetShownPicture()->paint, nullptr);
}

// Panes at full and half the layout's rate, one whose recording ends early
// (the placeholder from then on), one drawn in 8 bits.
std::vector<std::unique_ptr<PaneDoc>> MixedPanes()
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    const std::array<std::array<int32_t, 5>, 4> panes{
        {{1000, 0, 39, 320, 240}, {500, 0, 19, 200, 300}, {1000, 0, 9, 64, 48}, {1000, 0, 39, 90, 70}}};
    uint8_t mark = 0x10;
    for (const auto& p : panes) {
        docs.push_back(std::make_unique<PaneDoc>(p[0], p[1], p[2], p[3], p[4]));
        docs.back()->noisy = true;
        docs.back()->mark = mark;
        mark = static_cast<uint8_t>(mark + 0x21);
    }
    docs[3]->eightBit = true;
    return docs;
}

// The first row where two pictures differ; -1 when none does.
int32_t FirstRowDiffering(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height() || a.bitCount() != b.bitCount())
        return 0;
    for (int32_t y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width() * a.bitCount() / 8)) != 0)
            return y;
    return -1;
}

struct StepCase {
    const char* name;
    int count = 4;
    bool painted = true;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class LayoutStepTest : public testing::TestWithParam<StepCase> {};

// A layout that steps back and forth, redraws a pane and changes its
// selection between steps shows at every step what a new layout shows at
// that position: every pane the frame of its own position, nothing left of
// an earlier step where its pane did not change.
TEST_P(LayoutStepTest, EveryStepShowsWhatAFreshLayoutShows)
{
    const StepCase& c = GetParam();
    Layout layout(MixedPanes(), c.count, {0, 0, 700, 520});
    const auto painter = c.painted ? AddPainter(layout.doc) : nullptr;
    const std::vector<int32_t> steps{0, 1, 2, 3, 3, 4, 12, 13, 11, 10, 10, 25, 26, 0, 39, 38, 1};
    for (size_t n = 0; n < steps.size(); ++n) {
        const int32_t frame = steps[n];
        SCOPED_TRACE("step " + std::to_string(n) + " to frame " + std::to_string(frame));
        if (n == 5) {
            ASSERT_TRUE(layout.doc.DrawPaneImage(1, false));
        }
        if (n == 8) {
            layout.doc.SetPaneSelection(true);
            layout.doc.SetSelectedPane(0);
        }
        if (n == 10)
            layout.doc.SetPaneSelection(false);
        layout.doc.SetCurFrame(BlockFrame(0, frame));
        const ShownPicturePtr shown = layout.doc.GetShownPicture();
        ASSERT_TRUE(shown->image);

        // Shown once at the start first: a pane never loaded has no size
        // yet, and the layout places it as the placeholder's.
        Layout fresh(MixedPanes(), c.count, {0, 0, 700, 520});
        fresh.doc.SetCurFrame(BlockFrame(0, 0));
        fresh.doc.SetPaneSelection(layout.doc.IsPaneSelection());
        fresh.doc.SetSelectedPane(layout.doc.GetSelectedPane());
        fresh.doc.SetCurFrame(BlockFrame(0, frame));
        const ShownPicturePtr expected = fresh.doc.GetShownPicture();
        ASSERT_TRUE(expected->image);
        EXPECT_EQ(FirstRowDiffering(*shown->image, *expected->image), -1);
        if (c.painted) {
            ASSERT_TRUE(shown->paint);
            EXPECT_EQ(FirstRowOff(*shown), -1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutStepTest,
                         testing::Values(StepCase{"FourPanesPainted"}, StepCase{"FourPanesNotPainted", 4, false},
                                         StepCase{"TwoPanesPainted", 2}, StepCase{"OnePanePainted", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
