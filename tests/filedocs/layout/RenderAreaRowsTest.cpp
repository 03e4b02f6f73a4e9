// The render areas blended into a pane's rows as they are drawn give the
// pixels of drawing the image first and then each area over it in turn.

#include "docview/LiveBackParam.h"
#include "docview/PaintFormat.h"
#include "filedocs/RenderAreaBlend.h"
#include "filedocs/ThumbnailRender.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::shared_ptr<Bitmap> Noise(int32_t width, int32_t height, uint32_t seed)
{
    auto image = std::make_shared<Bitmap>(width, height, 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < 3 * width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image->row(y)[x] = static_cast<uint8_t>(seed >> 24);
        }
    return image;
}

// Every pair of picture byte d and source byte s, at every opacity, against
// the rounded quotient (d (255 - a) + s a) / 255 worked out apart. The row
// is no whole number of blocks long, so its end is mixed apart too.
class OneMix : public testing::TestWithParam<int> {};

TEST_P(OneMix, EveryByteIsTheRoundedWeightedMean)
{
    const int a = GetParam();
    constexpr int32_t kWidth = 21846; // 65538 bytes: each pair once, and two more
    Bitmap picture(kWidth, 1, 24);
    Bitmap source(kWidth, 1, 24);
    for (int32_t i = 0; i < 3 * kWidth; ++i) {
        picture.row(0)[i] = static_cast<uint8_t>((i >> 8) & 0xFF);
        source.row(0)[i] = static_cast<uint8_t>(i & 0xFF);
    }
    ASSERT_TRUE(BlendAreaInto(picture, {0, 0, kWidth, 1}, {0, 0}, kWidth, 1, source, {0, 0, kWidth, 1}, a));
    int wrong = 0;
    for (int32_t i = 0; i < 3 * kWidth; ++i) {
        const int d = (i >> 8) & 0xFF;
        const int s = i & 0xFF;
        const int expected = (2 * (d * (255 - a) + s * a) + 255) / 510;
        if (picture.row(0)[i] != expected && ++wrong <= 5)
            ADD_FAILURE() << "d " << d << " s " << s << ": " << int(picture.row(0)[i]) << ", not " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(RenderAreaRows, OneMix, testing::Range(0, 256));

struct AreaSetup {
    int source;        // which render area name, so which source image
    OverlayShape shape; // in cell pixels
    int alpha;
    bool frame = false;
};

struct FusedCase {
    std::string name;
    std::vector<AreaSetup> areas;
};

void PrintTo(const FusedCase& c, std::ostream* os) { *os << c.name; }

const char* const kRenderNames[] = {"ImageSuperimposeRenderTopLeft", "ImageSuperimposeRenderTopRight",
                                    "ImageSuperimposeRenderBottomLeft", "ImageSuperimposeRenderBottomRight"};

// How a pane shows its image: fitted into the cell or at its actual size.
struct ImageCase {
    const char* name;
    win::SIZE size;
    bool actual = false;
    bool oneToOne = false; // whether it comes out unscaled
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

// An image in a cell of 46 x 35, and four small source pictures cut at
// different areas.
struct Scene {
    explicit Scene(const ImageCase& shown = {"stretched", {40, 30}})
    {
        const win::SIZE imageSize = shown.size;
        layout.showTitles = 0;
        layout.clientRect = {0, 0, 46, 36};
        if (shown.actual)
            layout.panes[0].mode = LiveDrawCamParam::Actual;
        layout.Layout(1, {imageSize, {}, {}, {}}, 0, 0);
        image = Noise(imageSize.cx, imageSize.cy, 7);
        const win::SIZE sizes[] = {{16, 12}, {9, 21}, {30, 30}, {5, 4}};
        const GdiRect cuts[] = {{2, 1, 14, 11}, {0, 0, 9, 21}, {3, 4, 30, 30}, {1, 1, 5, 4}};
        for (size_t k = 0; k < 4; ++k)
            sources[k] = {Noise(sizes[k].cx, sizes[k].cy, 100 + static_cast<uint32_t>(k)), cuts[k]};
    }

    Bitmap Blank() const
    {
        Bitmap picture(layout.clientRect.right, layout.clientRect.bottom, 24);
        std::fill_n(picture.bits(), picture.byteSize(), uint8_t{0x5A});
        return picture;
    }

    LiveBackParam layout;
    std::shared_ptr<Bitmap> image;
    std::array<OverlaySource, 4> sources;
};

void AddAreas(OverlayList& list, const std::vector<AreaSetup>& setups)
{
    for (const AreaSetup& setup : setups) {
        auto area = std::make_unique<COverlayImageSuperimpose>(kRenderNames[setup.source]);
        area->imageBound = 0;
        area->visible = 1;
        area->renderSource = 1;
        area->alpha = setup.alpha;
        area->showFrame = setup.frame;
        area->rotatable = 0;
        area->shape = setup.shape;
        list.Add(std::move(area));
    }
}

// A stretched image is drawn into the rows first; one shown one to one is
// read as the blends' base, the whole row or between margins.
const ImageCase kImageCases[] = {{"stretched", {40, 30}},
                                 {"one to one", {46, 35}, false, true},
                                 {"one to one between margins", {30, 20}, true, true}};

class FusedRows : public testing::TestWithParam<std::tuple<FusedCase, ImageCase>> {};

TEST_P(FusedRows, EqualTheImageWithEachAreaDrawnOverItInTurn)
{
    const FusedCase& c = std::get<0>(GetParam());
    const ImageCase& shown = std::get<1>(GetParam());
    Scene scene(shown);
    OverlayList areas;
    AddAreas(areas, c.areas);
    const PanePlacement placed = PaneCellPainter(scene.layout, 0, PaneCellInput{.image = scene.image}).Placement();
    ASSERT_EQ(placed.source.Width() == placed.dest.Width() && placed.source.Height() == placed.dest.Height(),
              shown.oneToOne);

    // The fused drawing, in uneven bands, and the same into a picture in
    // the views' format: there the same pixels, the layers too.
    Bitmap fused = scene.Blank();
    Bitmap paint(fused.width(), fused.height(), 32);
    ASSERT_TRUE(ConvertToPaintRows(fused, paint, 0, fused.height()));
    PaneCellPainter painter(scene.layout, 0, PaneCellInput{.image = scene.image, .overlays = &areas});
    painter.SetOverlaySources(scene.sources);
    const win::RECT cell = painter.Cell();
    for (const auto& [top, bottom] : {std::pair{0, 7}, {7, 8}, {8, 23}, {23, 36}}) {
        painter.DrawRows(fused, top, bottom);
        painter.DrawRows(paint, top, bottom);
    }
    painter.RenderPane(fused);
    painter.RenderPane(paint);
    for (int32_t y = 0; y < fused.height(); ++y)
        for (int32_t x = 0; x < fused.width(); ++x) {
            const uint8_t* p = fused.row(y) + 3 * x;
            const uint32_t expected = 0xFF000000u | p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
            ASSERT_EQ(reinterpret_cast<const uint32_t*>(paint.row(y))[x], expected) << x << ", " << y;
        }

    // The image alone, then each area by itself: unturned ones blended
    // straight, turned ones (and all after a frame) through QPainter.
    Bitmap separate = scene.Blank();
    PaneCellPainter plain(scene.layout, 0, PaneCellInput{.image = scene.image});
    plain.DrawRows(separate, 0, separate.height());
    const Bitmap imageAlone = separate;
    QImage canvas(separate.row(cell.top) + 3 * cell.left, cell.right - cell.left, cell.bottom - cell.top,
                  separate.stride(), QImage::Format_BGR888);
    for (const AreaSetup& setup : c.areas) {
        const OverlaySource& source = scene.sources[static_cast<size_t>(setup.source)];
        if (setup.shape.GetAngle() == 0) {
            const win::POINT o = setup.shape.GetPosition();
            BlendAreaInto(separate, GdiRect::FromWin(cell), {cell.left + o.x, cell.top + o.y},
                          static_cast<int32_t>(setup.shape.GetWidth()), static_cast<int32_t>(setup.shape.GetHeight()),
                          *source.image, source.area, setup.alpha);
        } else {
            QPainter qp(&canvas);
            qp.setRenderHint(QPainter::Antialiasing, false);
            DrawImageInShape(qp, setup.shape, PixelsOf(*source.image), source.area, MakeRgba(0, 0, setup.alpha, 0));
        }
        if (setup.frame) {
            QPainter qp(&canvas);
            DrawShapeSelection(qp, setup.shape, false);
        }
    }
    int differing = 0;
    for (int32_t y = 0; y < fused.height(); ++y)
        for (int32_t x = 0; x < 3 * fused.width(); ++x)
            if (fused.row(y)[x] != separate.row(y)[x] && ++differing <= 5)
                ADD_FAILURE() << "byte " << x << " of row " << y << ": " << int(fused.row(y)[x]) << ", not "
                              << int(separate.row(y)[x]);
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(separate == imageAlone) << "the areas show nothing";
}

const OverlayShape kWhole({0, 0}, 46, 36, 0);
const OverlayShape kPartial({-6, 20}, 20, 25, 0);    // past the cell's left and bottom edges
const OverlayShape kMirrored({33, 2}, -14, 22, 0);   // runs left, and stretched
const OverlayShape kOneToOne({5, 3}, 27, 26, 0);     // the source area's own size
const OverlayShape kTurned({12, 4}, 20, 14, 30);
const OverlayShape kFlippedDown({2, 28}, 12, -9, 0); // runs up

INSTANTIATE_TEST_SUITE_P(
    RenderAreaRows, FusedRows,
    testing::Combine(testing::Values(
        FusedCase{"one straight area", {{2, kOneToOne, 127}}},
        FusedCase{"four areas over the whole cell", {{0, kWhole, 127}, {1, kWhole, 127}, {2, kWhole, 127}, {3, kWhole, 127}}},
        FusedCase{"partial mirrored and flipped areas of different opacities",
                  {{0, kPartial, 200}, {1, kMirrored, 64}, {3, kFlippedDown, 255}, {2, kOneToOne, 1}}},
        // At the default half opacity the chain takes its own mix, through
        // runs shorter than a block and ends past the last whole block.
        FusedCase{"partial overlapping areas all at half opacity",
                  {{0, kPartial, 127}, {1, kMirrored, 127}, {3, kFlippedDown, 127}, {2, kOneToOne, 127}}},
        FusedCase{"an area at opacity 0 and one at 255 between half ones",
                  {{0, kWhole, 127}, {1, kMirrored, 0}, {2, kOneToOne, 255}, {3, kPartial, 127}}},
        FusedCase{"a turned area between straight ones",
                  {{2, kOneToOne, 127}, {3, kTurned, 150}, {0, kPartial, 90}, {1, kMirrored, 127}}},
        FusedCase{"a turned area first", {{3, kTurned, 127}, {2, kOneToOne, 127}}},
        FusedCase{"a framed area between straight ones",
                  {{2, kOneToOne, 127}, {0, kPartial, 127, true}, {1, kMirrored, 127}}}),
                     testing::ValuesIn(kImageCases)),
    [](const testing::TestParamInfo<std::tuple<FusedCase, ImageCase>>& info) {
        return testing_support::CaseName(std::get<0>(info.param).name + ", image " + std::get<1>(info.param).name);
    });

// Blending outside the image depends on the other panes: a cell with areas
// is drawn whole even when asked for its image only.
TEST(RenderAreaRowsCell, AnAreaOutsideTheImageIsNotBlendedTwice)
{
    Scene scene;
    OverlayList areas;
    AddAreas(areas, {{0, kWhole, 127}});
    PaneCellPainter painter(scene.layout, 0, PaneCellInput{.image = scene.image, .overlays = &areas});
    painter.SetOverlaySources(scene.sources);
    Bitmap once = scene.Blank();
    painter.DrawRows(once, 0, once.height());
    Bitmap twice = once;
    painter.DrawRows(twice, 0, twice.height(), true);
    EXPECT_EQ(std::vector<uint8_t>(once.bits(), once.bits() + once.byteSize()),
              std::vector<uint8_t>(twice.bits(), twice.bits() + twice.byteSize()));
}

} // namespace
