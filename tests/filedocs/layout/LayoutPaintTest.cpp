// The layout's picture while a view paints it: drawn in the views' format
// alone and published so, with the same pixels, through GetBitmap() and
// through the paint copy, as the same layout drawn without a view; also
// when a view starts or stops painting between steps. The pane documents,
// which no view paints in a layout, convert nothing.

#include "LayoutFixtures.h"

#include "docview/PaintFormat.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/LayoutMeasurement.h"
#include "overlay/MeasurementOverlays.h"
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

// Where two 24-bit pictures first differ ("" when they do not).
std::string FirstDifference(const Bitmap& got, const Bitmap& expected)
{
    if (got.bitCount() != 24 || got.width() != expected.width() || got.height() != expected.height())
        return "a picture of " + std::to_string(got.width()) + "x" + std::to_string(got.height()) + ", " +
               std::to_string(got.bitCount()) + " bits";
    for (int32_t y = 0; y < got.height(); ++y)
        for (int32_t x = 0; x < 3 * got.width(); ++x)
            if (got.row(y)[x] != expected.row(y)[x])
                return "byte " + std::to_string(x) + " of row " + std::to_string(y);
    return "";
}

// The same for a picture in the views' format against a 24-bit one.
std::string FirstPaintDifference(const Bitmap& paint, const Bitmap& expected)
{
    Bitmap converted(expected.width(), expected.height(), 32);
    if (paint.bitCount() != 32 || paint.width() != expected.width() || paint.height() != expected.height() ||
        !ConvertToPaintRows(expected, converted, 0, expected.height()))
        return "a paint picture of " + std::to_string(paint.width()) + "x" + std::to_string(paint.height()) + ", " +
               std::to_string(paint.bitCount()) + " bits";
    for (int32_t y = 0; y < paint.height(); ++y)
        if (std::memcmp(paint.row(y), converted.row(y), 4 * static_cast<size_t>(paint.width())) != 0)
            return "row " + std::to_string(y);
    return "";
}

struct PaintCase {
    const char* name;
    int selected = -1;         // the pane framed in red
    int annotated = -1;        // the pane with an annotation
    bool eightBit = false;     // pane 2's pictures are 8-bit (drawn with the layers)
    int redrawn = -1;          // then only this pane is drawn again
    bool placeholder = false;  // ... showing the placeholder
    bool smooth = true;        // smooth stretch, else nearest pixel
    bool oneToOne = false;     // pane 0's pictures the size of its cell
    int renderAreas = 0;       // pane 1 shows pane 0's image: 1 in its rows, 2 with the area's fill (layers)
    bool marks = false;        // a measured point over pane 3
    // The steps a view paints the layout at: 0 and 1 move it to a frame, 2
    // is the redraw. A view that comes or goes before a redraw leaves the
    // panes not drawn again in the picture of the other format.
    int paintingFrom = 0;
    int paintingUntil = 3;
    win::RECT view{0, 0, 901, 703};
    int count = 4;             // panes of the layout (fewer are drawn in more bands each)
};

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

// The cell size of a layout of `count` panes over `view`.
win::SIZE CellSize(const PaintCase& c)
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    for (int i = 0; i < 4; ++i)
        docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99));
    Layout probe(std::move(docs), c.count, c.view);
    probe.doc.SetCurFrame(BlockFrame(0, 1));
    return probe.doc.GetImageLayout().GetCellSize();
}

// Noisy pane pictures of several sizes.
std::vector<std::unique_ptr<PaneDoc>> Panes(const PaintCase& c)
{
    std::vector<std::array<int32_t, 2>> sizes{{640, 480}, {100, 300}, {37, 29}, {400, 400}};
    if (c.oneToOne) {
        const win::SIZE cell = CellSize(c);
        sizes[0] = {cell.cx, cell.cy};
    }
    std::vector<std::unique_ptr<PaneDoc>> docs;
    uint8_t mark = 0x10;
    for (const auto& size : sizes) {
        docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, size[0], size[1]));
        docs.back()->noisy = true;
        docs.back()->mark = mark;
        mark = static_cast<uint8_t>(mark + 0x21);
    }
    docs[2]->eightBit = c.eightBit;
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

// One layout of the case, set up, with or without a view painting it.
struct CaseLayout {
    explicit CaseLayout(const PaintCase& c)
        : c(c), measured(c.marks ? std::make_shared<PaneDoc>(1000, 0, 99, 400, 400) : nullptr),
          layout(Panes(c), c.count, c.view)
    {
        LayoutOptions options = layout.doc.Panes()->GetOptions();
        options.smoothScaling = c.smooth;
        layout.doc.Panes()->SetOptions(options);
        if (c.selected >= 0) {
            layout.doc.SetPaneSelection(true);
            layout.doc.SetSelectedPane(c.selected);
        }
        if (c.annotated >= 0)
            Annotate(layout.doc, c.annotated);
        if (c.renderAreas > 0) {
            SetSourceAreasToWholeImages(layout.doc);
            SetRenderAreasToWholeImages(layout.doc);
            layout.doc.ImageOverlay().destinationPane = {0, 1, 0, 0};
            layout.doc.ImageOverlay().showDestinationArea = c.renderAreas > 1 ? 1 : 0;
            ApplySettingsToAreas(layout.doc);
        }
        if (measured) {
            // A measurement belongs to a shared document.
            measured->noisy = true;
            layout.doc.Panes()->SetPaneDoc(3, measured.get());
            layout.doc.UpdateLayoutBar();
            DocMeasurement* measurement = MeasurementOf(measured.get(), true);
            const IMPointData* point = measurement->points.AddPoint("0", 150, 120, 0xFFFFFF);
            layout.doc.EditPaneOverlayList(3)->Add(MakePointOverlay(point->id, 0xFFFFFF, true));
            PublishMarks(measured.get(), CopyMarks(measurement->points, measurement->analyses));
        }
    }
    ~CaseLayout()
    {
        if (measured)
            PublishMarks(measured.get(), nullptr);
    }
    // Step `step` (0, 1, then the redraw as 2) with the view painting or not.
    void Step(int step, bool painted)
    {
        if (painted && !painter)
            painter = AddPainter(layout.doc);
        if (!painted && painter) {
            layout.doc.RemoveFrameReceiver(painter);
            painter = nullptr;
        }
        if (step < 2) {
            layout.doc.SetCurFrame(BlockFrame(0, step == 0 ? 3 : 7));
            return;
        }
        if (c.selected >= 0)
            layout.doc.SetSelectedPane(c.redrawn);
        ASSERT_TRUE(layout.doc.DrawPaneImage(c.redrawn, c.placeholder));
    }
    const PaintCase& c;
    // Pane 3 with a measured point; outlives the layout that shows it.
    std::shared_ptr<PaneDoc> measured;
    Layout layout;
    std::shared_ptr<ui::FrameChangedSignal> painter;
};

class LayoutPaintTest : public testing::TestWithParam<PaintCase> {};

TEST_P(LayoutPaintTest, APaintedLayoutShowsThePixelsOfOneWithoutAView)
{
    const PaintCase& c = GetParam();
    CaseLayout plain(c);
    CaseLayout painted(c);
    const int steps = c.redrawn >= 0 ? 3 : 2;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const bool painting = step >= c.paintingFrom && step < c.paintingUntil;
        plain.Step(step, false);
        painted.Step(step, painting);
        const std::shared_ptr<const Bitmap> expected = plain.layout.doc.GetBitmap();
        ASSERT_TRUE(expected && expected->bitCount() == 24);
        const ShownPicturePtr shown = painted.layout.doc.GetShownPicture();
        if (painting) {
            // One copy of the pixels: in the views' format alone.
            EXPECT_TRUE(shown->imageInPaint);
            EXPECT_EQ(shown->image, nullptr);
            ASSERT_NE(shown->paint, nullptr);
            EXPECT_EQ(FirstPaintDifference(*shown->paint, *expected), "");
        } else {
            EXPECT_EQ(shown->paint, nullptr);
        }
        const std::shared_ptr<const Bitmap> got = painted.layout.doc.GetBitmap();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(FirstDifference(*got, *expected), "");
    }
    for (const auto& pane : painted.layout.panes)
        EXPECT_EQ(pane->GetShownPicture()->paint, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPaintTest,
    testing::Values(PaintCase{.name = "PlainPanes"}, PaintCase{.name = "NearestPixel", .smooth = false},
                    PaintCase{.name = "APaneShownOneToOne", .oneToOne = true},
                    PaintCase{.name = "ASelectedPane", .selected = 1},
                    PaintCase{.name = "AnAnnotatedPane", .annotated = 3},
                    PaintCase{.name = "AnEightBitPane", .eightBit = true},
                    PaintCase{.name = "RenderAreasInTheRows", .renderAreas = 1},
                    PaintCase{.name = "RenderAreasOverAPaneShownOneToOne", .oneToOne = true, .renderAreas = 1},
                    PaintCase{.name = "RenderAreasWithTheLayers", .renderAreas = 2},
                    PaintCase{.name = "MeasureMarks", .marks = true},
                    PaintCase{.name = "SelectionMovedByARedraw", .selected = 0, .annotated = 2, .redrawn = 3},
                    PaintCase{.name = "APlaceholderPane", .redrawn = 1, .placeholder = true},
                    PaintCase{.name = "AnEightBitPaneRedrawn", .eightBit = true, .redrawn = 2},
                    PaintCase{.name = "AViewStartsPainting", .selected = 1, .redrawn = 2, .paintingFrom = 1},
                    PaintCase{.name = "AViewStopsPainting", .selected = 1, .redrawn = 2, .paintingUntil = 1},
                    PaintCase{.name = "AViewStartsPaintingAtARedraw", .selected = 1, .redrawn = 2, .paintingFrom = 2},
                    PaintCase{.name = "AViewStopsPaintingAtARedraw", .selected = 1, .redrawn = 2, .paintingUntil = 2},
                    PaintCase{.name = "AViewStartsPaintingOverRenderAreas", .redrawn = 0, .renderAreas = 1,
                              .paintingFrom = 1},
                    PaintCase{.name = "APictureOfOddSize", .selected = 2, .annotated = 0, .view = {0, 0, 333, 211}},
                    PaintCase{.name = "OnePane", .selected = 0, .annotated = 0, .view = {0, 0, 640, 500}, .count = 1},
                    PaintCase{.name = "TwoPanesOneRedrawn", .selected = 1, .redrawn = 0, .view = {0, 0, 900, 400},
                              .count = 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
