#include "conversion/CutOutImgGeometry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>

using namespace conversion;
using testing_support::CaseName;

namespace {

// A 640 x 480 image at 1/1 lies at (80, 160)-(720, 640) in output units.
CutOutImgGeometry Vga(win::SIZE cut = {320, 240}, win::POINT offset = {0, 0}, int resize = 100, int binning = 0,
                      const CutOutLimits& limits = StandardCutOutLimits())
{
    return CutOutImgGeometry(limits, 640, 480, cut, offset, resize, binning);
}

TEST(CutOutSpaces, ImageRectCentredAtEveryScale)
{
    struct Row {
        int resize, binning;
        win::RECT image;
    };
    for (const Row& row : {Row{100, 0, {80, 160, 720, 640}}, Row{50, 0, {240, 280, 560, 520}},
                           Row{50, 1, {320, 340, 480, 460}}, Row{100, 2, {240, 280, 560, 520}},
                           Row{100, -1, {80, 160, 720, 640}}, Row{100, 7, {240, 280, 560, 520}}}) {
        const CutOutImgGeometry g = Vga({320, 240}, {0, 0}, row.resize, row.binning);
        EXPECT_EQ(g.ImageRect(), row.image) << row.resize << " binning " << row.binning;
    }
    // Odd sizes truncate: 641 x 479 at 1/2 is 320 x 239 units.
    const CutOutImgGeometry odd(StandardCutOutLimits(), 641, 479, {4, 4}, {0, 0}, 50, 0);
    EXPECT_EQ(odd.ImageRect(), (win::RECT{240, 280, 560, 519}));
}

TEST(CutOutSpaces, OutputFramePreviewRoundTrips)
{
    for (const CutOutLimits* limits : {&StandardCutOutLimits(), &PzCutOutLimits()}) {
        CutOutImgGeometry g = Vga({320, 240}, {0, 0}, 100, 0, *limits);
        while (g.ZoomOut()) {
        }
        do {
            for (const win::RECT r : {win::RECT{80, 160, 400, 400}, win::RECT{-240, -100, 1040, 900},
                                      win::RECT{0, 0, 4, 4}}) {
                const win::RECT frame = g.OutputToFrameSpace(r);
                EXPECT_EQ(g.FrameSpaceToOutput(frame), r);
                // A preview pixel of a corner comes back as that corner in
                // frame space, while the magnification keeps it on a pixel.
                const win::RECT shown = g.OutputToPreview(r);
                if (g.Zoom() >= 100) {
                    EXPECT_EQ(g.FrameSpacePoint({shown.left, shown.top}), (win::POINT{frame.left, frame.top}))
                        << "zoom " << g.Zoom();
                    EXPECT_EQ(g.FrameSpacePoint({shown.right, shown.bottom}), (win::POINT{frame.right, frame.bottom}))
                        << "zoom " << g.Zoom();
                }
            }
        } while (g.ZoomIn());
    }
}

TEST(CutOutSpaces, PreviewMapsByCentreAndHalfSize)
{
    CutOutImgGeometry g = Vga();
    ASSERT_EQ(g.Zoom(), 50);
    // 50 %: the centre moves halfway toward 400, the half size halves.
    EXPECT_EQ(g.OutputToPreview({80, 160, 720, 640}), (win::RECT{240, 280, 560, 520}));
    EXPECT_EQ(g.ImageRectInPreview(), (win::RECT{240, 280, 560, 520}));
    ASSERT_TRUE(g.ZoomIn() && g.ZoomIn() && g.ZoomIn());
    ASSERT_EQ(g.Zoom(), 400);
    EXPECT_EQ(g.OutputToPreview({380, 380, 420, 420}), (win::RECT{320, 320, 480, 480}));
    EXPECT_EQ(g.ImageRectInPreview(), (win::RECT{-880, -560, 1680, 1360}));
    // The preview shows 200 x 200 image pixels around the image centre.
    EXPECT_EQ(g.PreviewSourceRect(), (win::RECT{220, 140, 200, 200}));
}

TEST(CutOutSpaces, FrameSpacePointsLieOnMultiplesOf4)
{
    CutOutImgGeometry g = Vga();
    // 50 %: (403 - 400) * 2 + 1500 = 1506 -> 1504.
    EXPECT_EQ(g.FrameSpacePoint({403, 401}), (win::POINT{1504, 1500}));
    const CutOutImgGeometry pz = Vga({320, 240}, {0, 0}, 100, 0, PzCutOutLimits());
    // 25 %: (0 - 400) * 4 + 3000.
    EXPECT_EQ(pz.FrameSpacePoint({0, 799}), (win::POINT{1400, 4596}));
}

TEST(CutOutZoom, EndsOfTheStepsChangeNothing)
{
    CutOutImgGeometry g = Vga();
    EXPECT_FALSE(g.ZoomOut());
    EXPECT_EQ(g.Zoom(), 50);
    CutOutImgGeometry pz = Vga({320, 240}, {0, 0}, 100, 0, PzCutOutLimits());
    EXPECT_EQ(pz.Zoom(), 25);
    EXPECT_FALSE(pz.ZoomOut());
    while (g.ZoomIn()) {
    }
    EXPECT_EQ(g.Zoom(), 400);
    EXPECT_FALSE(g.ZoomIn());
    EXPECT_EQ(g.Zoom(), 400);
}

struct ClampCase {
    const char* name;
    bool pz;
    int typed;
    int width;
};

class CutOutWidthClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(CutOutWidthClamp, RoundsTowardZeroThenLimits)
{
    const ClampCase& c = GetParam();
    const CutOutImgGeometry g = Vga({320, 240}, {0, 0}, 100, 0, c.pz ? PzCutOutLimits() : StandardCutOutLimits());
    EXPECT_EQ(g.ClampCutWidth(c.typed), c.width);
    EXPECT_EQ(g.ClampCutHeight(c.typed), c.width);
}

INSTANTIATE_TEST_SUITE_P(Typed, CutOutWidthClamp,
                         ::testing::Values(ClampCase{"above the maximum", false, 1502, 1500},
                                           ClampCase{"not a multiple of 4", false, 5, 4},
                                           ClampCase{"below the minimum", false, 2, 4},
                                           ClampCase{"negative", false, -8, 4},
                                           ClampCase{"text that is no number reads 0", false, 0, 4},
                                           ClampCase{"kept", false, 644, 644},
                                           ClampCase{"pz just below its maximum", true, 2999, 2996},
                                           ClampCase{"pz above its maximum", true, 3004, 3000},
                                           ClampCase{"pz allows more than the plain one", true, 2000, 2000}),
                         [](const auto& info) { return CaseName(info.param.name); });

struct SnapCase {
    const char* name;
    win::RECT cut;    // output units, before the rule
    win::RECT result; // after it
};

class CutOutSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(CutOutSnap, KeepsWithinOrCovering)
{
    const SnapCase& c = GetParam();
    CutOutImgGeometry g = Vga();
    g.SetCutRect(c.cut);
    EXPECT_EQ(g.KeepCutInsideImage(), !(c.cut == c.result));
    EXPECT_EQ(g.CutRect(), c.result);
}

// The image lies at (80, 160)-(720, 640).
INSTANTIATE_TEST_SUITE_P(
    Edges, CutOutSnap,
    ::testing::Values(
        SnapCase{"within stays", {100, 200, 420, 440}, {100, 200, 420, 440}},
        SnapCase{"covering stays", {-240, -100, 1040, 924}, {-240, -100, 1040, 924}},
        SnapCase{"on the edges stays", {80, 160, 720, 640}, {80, 160, 720, 640}},
        SnapCase{"over the left edge near it moves right", {40, 200, 240, 400}, {80, 200, 280, 400}},
        SnapCase{"over the right edge moves left", {600, 200, 800, 400}, {520, 200, 720, 400}},
        SnapCase{"over the top edge moves down", {100, 150, 300, 350}, {100, 160, 300, 360}},
        SnapCase{"over the bottom edge moves up", {100, 600, 300, 700}, {100, 540, 300, 640}},
        SnapCase{"wholly left goes to the left edge", {-300, 200, -100, 400}, {80, 200, 280, 400}},
        SnapCase{"wholly below goes to the bottom edge", {100, 900, 300, 1000}, {100, 540, 300, 640}},
        SnapCase{"an image wide cut-out off by 8 meets both edges", {72, 200, 712, 400}, {80, 200, 720, 400}},
        SnapCase{"wider than the image on one side only", {-100, 200, 700, 400}, {-80, 200, 720, 400}},
        SnapCase{"both axes at once", {700, 620, 900, 700}, {520, 560, 720, 640}}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(CutOutCut, LargerThanTheImageKeepsItsPlaceAndGivesTheWholeImage)
{
    CutOutImgGeometry g = Vga({1280, 1024}, {320, 272});
    EXPECT_FALSE(g.KeepCutInsideImage());
    EXPECT_EQ(g.GetImageOffset(), (win::POINT{320, 272}));
    EXPECT_EQ(g.GetCutRectInImage(), (win::RECT{0, 0, 639, 479}));
}

TEST(CutOutCut, TopLeftVgaCutIsTheWholeFrame)
{
    // The caller records such a cut-out as state 1.
    CutOutImgGeometry g = Vga({640, 480}, {0, 0});
    EXPECT_EQ(g.GetCutPosition(), (win::POINT{0, 0}));
    EXPECT_EQ(g.GetCutRectInImage(), (win::RECT{0, 0, 639, 479}));
}

TEST(CutOutCut, PositionsCountFromTheImagesLeftAndBottom)
{
    CutOutImgGeometry g = Vga({320, 240}, {0, 0});
    EXPECT_EQ(g.SetCutX(100), 100);
    EXPECT_EQ(g.SetCutY(40), 40);
    EXPECT_EQ(g.CutRect(), (win::RECT{180, 360, 500, 600}));
    EXPECT_EQ(g.GetCutRectInImage(), (win::RECT{100, 200, 419, 439}));
    // Out of the image: the cut-out meets its edge.
    EXPECT_EQ(g.SetCutX(400), 320);
    EXPECT_EQ(g.SetCutY(-50), 0);
    EXPECT_EQ(g.GetImageOffset(), (win::POINT{-320, -240}));
}

TEST(CutOutCut, PositionsAtTheEndsOf32BitsSnapLikeAnyOther)
{
    CutOutImgGeometry g = Vga();
    EXPECT_EQ(g.SetCutX(INT32_MAX), 320);
    EXPECT_EQ(g.SetCutX(INT32_MIN), 0);
    EXPECT_EQ(g.SetCutY(INT32_MIN), 0);
    EXPECT_EQ(g.SetCutY(INT32_MAX), 240);
    CutOutImgGeometry far = Vga({320, 240}, {INT32_MIN, INT32_MAX});
    far.KeepCutInsideImage();
    EXPECT_EQ(far.GetCutRectInImage(), (win::RECT{320, 0, 639, 239}));
}

TEST(CutOutCut, SizeChangesKeepLeftAndBottomEdges)
{
    CutOutImgGeometry g = Vga({320, 240}, {-100, -100});
    ASSERT_EQ(g.CutRect(), (win::RECT{180, 260, 500, 500}));
    // Wider than the image from the left edge at 180: over the right edge
    // only and nearer the left one, it moves to cover the image from there.
    EXPECT_EQ(g.SetCutWidth(1280), 1280);
    EXPECT_EQ(g.CutRect(), (win::RECT{80, 260, 1360, 500}));
    // Taller upward from the bottom edge at 500: over the top edge only and
    // nearer the bottom one.
    EXPECT_EQ(g.SetCutHeight(720), 720);
    EXPECT_EQ(g.CutRect(), (win::RECT{80, -80, 1360, 640}));
    EXPECT_EQ(g.CutSize(), (win::SIZE{1280, 720}));
    // Widths within the image keep the left edge.
    EXPECT_EQ(g.SetCutWidth(320), 320);
    EXPECT_EQ(g.CutRect().left, 80);
}

TEST(CutOutCut, QuarterScaleStepsOneUnitAndScalesByFour)
{
    CutOutImgGeometry g = Vga({80, 60}, {-10, -20}, 50, 1);
    ASSERT_EQ(g.GetEffectiveScale(), 25);
    EXPECT_EQ(g.PositionStep(), 1);
    // Image (320, 340)-(480, 460); the cut-out (330, 360)-(410, 420).
    EXPECT_EQ(g.GetCutRectInImage(), (win::RECT{40, 80, 359, 319}));
    EXPECT_EQ(Vga().PositionStep(), 4);
    EXPECT_EQ(Vga({320, 240}, {0, 0}, 50, 0).PositionStep(), 2);
    // Binning not available leaves the scale as the resize.
    EXPECT_EQ(Vga({320, 240}, {0, 0}, 50, -1).GetEffectiveScale(), 50);
}

TEST(CutOutCut, ResultRoundsToMultiplesOf4InsideTheImage)
{
    struct Row {
        const char* name;
        win::RECT cut;
        win::RECT image;
    };
    for (const Row& row : {
             Row{"odd edges round toward zero", {83, 163, 403, 403}, {0, 0, 319, 239}},
             Row{"misses the image", {0, 0, 40, 40}, {0, 0, 0, 0}},
             Row{"clipped at the right", {600, 160, 760, 320}, {520, 0, 639, 159}},
         }) {
        CutOutImgGeometry g = Vga();
        g.SetCutRect(row.cut);
        EXPECT_EQ(g.GetCutRectInImage(), row.image) << row.name;
    }
    // An odd image covered whole: its size rounded down to multiples of 4.
    CutOutImgGeometry odd(StandardCutOutLimits(), 642, 479, {1000, 1000}, {200, 200}, 100, 0);
    EXPECT_EQ(odd.GetCutRectInImage(), (win::RECT{0, 0, 639, 475}));
}

TEST(CutOutCut, OkRoundsTheSizeOut)
{
    for (int width : {641, 642, 643}) {
        CutOutImgGeometry g = Vga();
        g.SetCutRect({100, 200, 100 + width, 441});
        g.RoundSizeUpTo4();
        EXPECT_EQ(g.CutRect(), (win::RECT{100, 200, 744, 444})) << width;
        EXPECT_EQ(g.CutSize(), (win::SIZE{644, 244})) << width;
    }
}

TEST(CutOutCut, CentringAndPresetsSetExactSizes)
{
    CutOutImgGeometry g = Vga();
    g.SetCutWidth(1280);
    g.SetCutHeight(720);
    EXPECT_EQ(g.CutSize(), (win::SIZE{1280, 720}));
    g.CentreCut();
    EXPECT_EQ(g.CutRect(), (win::RECT{-240, 40, 1040, 760}));
    int w = 0, h = 0;
    EXPECT_TRUE(ParseCutOutSizeText("1280x720", w, h));
    EXPECT_EQ(w * 10000 + h, 1280 * 10000 + 720);
    EXPECT_FALSE(ParseCutOutSizeText("wide", w, h));
    EXPECT_EQ(CutOutSizeText(2560, 1920), "2560x1920");
    EXPECT_EQ(PzCutOutLimits().sizePresets.back(), "2560x1920");
    EXPECT_EQ(StandardCutOutLimits().sizePresets.size(), 7u);
}

TEST(CutOutCut, ResizeAndBinningKeepTheRectangleAndSnap)
{
    CutOutImgGeometry g = Vga({320, 240}, {-320, -240});
    ASSERT_EQ(g.CutRect(), (win::RECT{400, 400, 720, 640}));
    // At 1/2 the image shrinks to (240, 280)-(560, 520); the cut-out of the
    // same size now covers the image's right part and snaps to its edges.
    g.SetResize(50);
    EXPECT_EQ(g.CutSize(), (win::SIZE{320, 240}));
    EXPECT_EQ(g.CutRect(), (win::RECT{240, 280, 560, 520}));
    g.SetBinning(1);
    EXPECT_EQ(g.CutRect(), (win::RECT{240, 280, 560, 520}));
    EXPECT_EQ(g.GetCutRectInImage(), (win::RECT{0, 0, 639, 479}));
}

TEST(CutOutFrame, NormalizeKeepsLeftAndBottom)
{
    const CutOutImgGeometry g = Vga();
    struct Row {
        const char* name;
        win::RECT in, out;
    };
    for (const Row& row : {
             Row{"fine", {1000, 1000, 1400, 1300}, {1000, 1000, 1400, 1300}},
             Row{"too narrow", {1000, 1000, 1002, 1300}, {1000, 1000, 1004, 1300}},
             Row{"too wide keeps the left edge", {100, 1000, 1700, 1300}, {100, 1000, 1600, 1300}},
             Row{"too tall keeps the bottom edge", {1000, 100, 1300, 1700}, {1000, 200, 1300, 1700}},
             Row{"flat", {1000, 1000, 1400, 1001}, {1000, 1000, 1400, 1004}},
         }) {
        win::RECT r = row.in;
        EXPECT_EQ(g.NormalizeFrameRect(r), row.in == row.out) << row.name;
        EXPECT_EQ(r, row.out) << row.name;
    }
    win::RECT unset{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
    EXPECT_TRUE(g.NormalizeFrameRect(unset));
}

} // namespace

// ---- the simple cut-out dialog ----

#include "conversion/CutOutSimpleGeometry.h"

namespace {

// A 640 x 480 frame at half size in a 400 x 300 preview: the image shows at
// (40, 30)-(360, 270); 4 units a step, 2 preview pixels a step.
CutOutSimpleGeometry Simple(win::RECT cut)
{
    CutOutSimpleGeometry g;
    g.SetPreviewSize(400, 300);
    g.SetCutRect(cut);
    g.SetSteps(4, 2, 4, 2);
    g.SetRanges(0, 640, -480, 480);
    g.SetFrame(640, 480, 100);
    g.Start();
    return g;
}

TEST(CutOutSimple, StartPutsTheCornerOnWholeSteps)
{
    const CutOutSimpleGeometry g = Simple({45, 31, 205, 151});
    EXPECT_EQ(g.ImageDisplayRect(), (win::RECT{40, 30, 360, 270}));
    EXPECT_EQ(g.GetCutRect(), (win::RECT{44, 30, 204, 150}));
    EXPECT_EQ(g.DragStart(), (win::POINT{45, 31}));
    EXPECT_EQ(g.XValue(), 8);
}

TEST(CutOutSimple, DragMovesByWholeStepsAndStaysOnTheImage)
{
    CutOutSimpleGeometry g = Simple({40, 30, 200, 150});
    // 3 pixels at 2 pixels a step: 2 pixels, 4 units.
    g.SetDragStart({100, 100});
    EXPECT_TRUE(g.MoveCutX(103));
    EXPECT_EQ(g.GetCutRect().left, 42);
    EXPECT_EQ(g.XValue(), 4);
    EXPECT_EQ(g.DragStart().x, 42);
    // A narrower cut-out cannot leave the image.
    g.SetDragStart({0, 0});
    EXPECT_FALSE(g.MoveCutX(1000));
    EXPECT_EQ(g.GetCutRect().right, 360);
    EXPECT_FALSE(g.MoveCutY(-1000));
    EXPECT_EQ(g.GetCutRect().top, 30);
    // A wider one cannot show the image's sides.
    CutOutSimpleGeometry wide = Simple({0, 30, 400, 150});
    wide.SetDragStart({0, 0});
    EXPECT_FALSE(wide.MoveCutX(100));
    EXPECT_EQ(wide.GetCutRect().left, 40);
    wide.SetDragStart({0, 0});
    EXPECT_FALSE(wide.MoveCutX(-1000));
    EXPECT_EQ(wide.GetCutRect(), (win::RECT{-40, 30, 360, 150}));
    // No distance, no move.
    wide.SetDragStart({-40, 30});
    EXPECT_TRUE(wide.MoveCutX(-40));
}

TEST(CutOutSimple, YCountsUpFromTheBottomForA480UnitCutOut)
{
    // 240 pixels are 480 units: the whole image height.
    const CutOutSimpleGeometry g = Simple({40, 30, 360, 270});
    EXPECT_EQ(g.YUnits(), 0);
    EXPECT_EQ(g.YValue(), 0);
    EXPECT_EQ(g.TargetY(0), 30);
    EXPECT_EQ(g.TargetX(8), 44);
    CutOutSimpleGeometry half;
    half.SetPreviewSize(400, 300);
    half.SetFrame(640, 480, 50);
    half.SetCutRect({40, 30, 200, 150});
    EXPECT_EQ(half.YValue(), 240 - 480);
}

TEST(CutOutSimple, PositionTextsAreWholeStepsInRange)
{
    const CutOutSimpleGeometry g = Simple({40, 30, 200, 150});
    struct Row {
        const char* text;
        bool x, valid;
    };
    for (const Row& row : {Row{"8", true, true}, Row{"8  ", true, true}, Row{"+8", true, true},
                           Row{"6", true, false}, Row{"-4", true, false}, Row{"-4", false, true},
                           Row{"644", true, false}, Row{"abc", true, false}, Row{"", true, false},
                           Row{" 8", true, false}, Row{"99999999999", true, false}}) {
        int value = 12345;
        EXPECT_EQ(g.ValidatePositionText(row.x, row.text, value), row.valid) << '"' << row.text << '"';
    }
}

TEST(CutOutSimple, CutInImageIsThePartOverTheImage)
{
    CutOutSimpleGeometry g = Simple({20, 10, 220, 160});
    win::RECT part;
    win::POINT offset;
    g.GetCutInImage(part, offset);
    EXPECT_EQ(part, (win::RECT{0, 0, 180, 130}));
    EXPECT_EQ(offset, (win::POINT{20, 20}));
}

} // namespace
