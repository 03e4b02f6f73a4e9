// White balance without its dialog: the gains in the two- and three-gain
// forms on a recording, and the picked area turned back into file pixels
// through the cut-out zoom, the rotation and the flips.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/WhiteBalance.h"
#include "recfile/TvrsConverter.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

void PrintTo(const WbSampleArea& a, std::ostream* os)
{
    *os << "(" << a.x << ", " << a.y << ") " << a.width << " x " << a.height;
}

namespace {

// ---- the picked area ----

struct PickCase {
    const char* name;
    WbPick pick;
    std::optional<WbSampleArea> sent;
};

WbPick Drag(CutPoint start, CutPoint end, int width = 640, int height = 480)
{
    WbPick p;
    p.start = start;
    p.end = end;
    p.shownWidth = width;
    p.shownHeight = height;
    return p;
}

WbPick With(WbPick p, auto&& change)
{
    change(p);
    return p;
}

class WbPickMapping : public ::testing::TestWithParam<PickCase> {};

TEST_P(WbPickMapping, SendsTheFileArea)
{
    EXPECT_EQ(MapWbPickToFile(GetParam().pick), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WbPickMapping,
    ::testing::Values(
        PickCase{"plain click selects one pixel", Drag({100, 50}, {100, 50}), WbSampleArea{100, 50, 1, 1}},
        PickCase{"plain click takes the click size",
                 With(Drag({100, 50}, {100, 50}), [](WbPick& p) { p.clickSize = {8, 6}; }),
                 WbSampleArea{100, 50, 9, 7}},
        PickCase{"drag right to left is the same area", Drag({20, 30}, {10, 15}), WbSampleArea{10, 15, 11, 16}},
        PickCase{"drag from outside is clamped to column and row 0", Drag({-5, -7}, {9, 9}),
                 WbSampleArea{0, 0, 10, 10}},
        PickCase{"drag past the far edge is clamped", Drag({630, 470}, {700, 500}), WbSampleArea{630, 470, 10, 10}},
        PickCase{"area wholly outside sends nothing", Drag({700, 10}, {710, 20}), std::nullopt},
        PickCase{"zoom 50 doubles the points before the offset",
                 With(Drag({10, 10}, {19, 19}),
                      [](WbPick& p) {
                          p.cutoutOn = true;
                          p.zoomPercent = 50;
                          p.cutoutOffset = {8, 4};
                      }),
                 WbSampleArea{4, 12, 19, 19}},
        PickCase{"zoom 25 multiplies the points by 4",
                 With(Drag({1, 2}, {3, 4}),
                      [](WbPick& p) {
                          p.cutoutOn = true;
                          p.zoomPercent = 25;
                      }),
                 WbSampleArea{4, 8, 9, 9}},
        PickCase{"negative cut-out offset counts as 0",
                 With(Drag({5, 5}, {6, 6}),
                      [](WbPick& p) {
                          p.cutoutOn = true;
                          p.zoomPercent = 50;
                          p.cutoutOffset = {-20, -10};
                      }),
                 WbSampleArea{10, 10, 3, 3}},
        PickCase{"cut-out off ignores zoom and offset",
                 With(Drag({10, 10}, {19, 19}),
                      [](WbPick& p) {
                          p.zoomPercent = 50;
                          p.cutoutOffset = {8, 4};
                      }),
                 WbSampleArea{10, 10, 10, 10}},
        PickCase{"rotation 90", With(Drag({0, 0}, {9, 19}, 480, 640), [](WbPick& p) { p.rotation = 90; }),
                 WbSampleArea{0, 470, 20, 10}},
        PickCase{"rotation 180", With(Drag({0, 0}, {9, 9}), [](WbPick& p) { p.rotation = 180; }),
                 WbSampleArea{630, 470, 10, 10}},
        PickCase{"rotation 270", With(Drag({0, 0}, {9, 19}, 480, 640), [](WbPick& p) { p.rotation = 270; }),
                 WbSampleArea{620, 0, 20, 10}},
        PickCase{"left-right flip", With(Drag({0, 0}, {9, 9}), [](WbPick& p) { p.flipLeftRight = true; }),
                 WbSampleArea{630, 0, 10, 10}},
        PickCase{"top-bottom flip", With(Drag({0, 0}, {9, 9}), [](WbPick& p) { p.flipTopBottom = true; }),
                 WbSampleArea{0, 470, 10, 10}},
        PickCase{"rotation 90 with left-right flip",
                 With(Drag({0, 0}, {9, 19}, 480, 640),
                      [](WbPick& p) {
                          p.rotation = 90;
                          p.flipLeftRight = true;
                      }),
                 WbSampleArea{620, 470, 20, 10}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// Where a file pixel shows: the converter turns the file clockwise by the
// rotation it is sent (a mirrored image turns the other way), then the
// document mirrors the turned image.
CutPoint ShownPixel(const CutoutSettings& s, CutPoint file)
{
    const int w = s.imageWidth, h = s.imageHeight;
    CutPoint p = file;
    switch (GetConverterRotation(s)) {
    case 90: p = {h - 1 - file.y, file.x}; break;
    case 180: p = {w - 1 - file.x, h - 1 - file.y}; break;
    case 270: p = {file.y, w - 1 - file.x}; break;
    default: break;
    }
    if (s.flipLeftRight)
        p.x = GetOutputWidth(s) - 1 - p.x;
    if (s.flipTopBottom)
        p.y = GetOutputHeight(s) - 1 - p.y;
    return p;
}

TEST(WbPickMapping, EveryTurnAndFlipFindsThePixelUnderTheClick)
{
    const CutPoint filePixels[] = {{0, 0}, {63, 0}, {0, 47}, {63, 47}, {10, 30}, {50, 5}};
    for (const int16_t rotation : {0, 90, 180, 270}) {
        for (const int flips : {0, 1, 2, 3}) {
            CutoutSettings s;
            s.imageWidth = 64;
            s.imageHeight = 48;
            s.rotation = rotation;
            s.flipTopBottom = (flips & 1) != 0;
            s.flipLeftRight = (flips & 2) != 0;
            for (const CutPoint f : filePixels) {
                WbPick pick = Drag(ShownPixel(s, f), ShownPixel(s, f), GetOutputWidth(s), GetOutputHeight(s));
                pick.rotation = rotation;
                pick.flipTopBottom = s.flipTopBottom;
                pick.flipLeftRight = s.flipLeftRight;
                EXPECT_EQ(MapWbPickToFile(pick), (WbSampleArea{f.x, f.y, 1, 1}))
                    << "rotation " << rotation << " flips " << flips << " file pixel " << f.x << "," << f.y;
            }
        }
    }
}

// ---- the gains on a recording ----

class WbGainsOnRecording : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void Open(int16_t convertType, int parts = 1)
    {
        tvrsfix::Options f;
        f.format = tvrs::PixelFormat::Bgr24;
        f.parts = parts;
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, f).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
        doc_.FileSet().SetConvertType(convertType);
        ASSERT_EQ(doc_.FileSet().GetConvertType(), convertType);
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(WbGainsOnRecording, ThreeGainsAreAppliedInCustomMode)
{
    Open(2);
    RecordFileSet& files = doc_.FileSet();
    files.SetWhiteBalance(2);
    ASSERT_EQ(ApplyWbGains(files, 2, 1.25, 0.5, 8.0), WbApplyResult::Applied);
    EXPECT_EQ(files.GetWhiteBalance(), 0);
    const WbGains g = ReadWbGains(files);
    EXPECT_FALSE(g.twoGain);
    EXPECT_DOUBLE_EQ(g.r, 1.25);
    EXPECT_DOUBLE_EQ(g.g, 0.5);
    EXPECT_DOUBLE_EQ(g.b, 8.0);
}

TEST_F(WbGainsOnRecording, TwoGainFormSendsOnlyRedAndBlue)
{
    Open(1);
    RecordFileSet& files = doc_.FileSet();
    files.SetWbYGGain(-1.0); // the file has no G gain
    ASSERT_EQ(ApplyWbGains(files, 1, 2.0, 3.0, 0.0), WbApplyResult::Applied);
    EXPECT_DOUBLE_EQ(files.GetWbRGain(), 2.0);
    EXPECT_DOUBLE_EQ(files.GetWbBGain(), 0.0);
    EXPECT_DOUBLE_EQ(files.GetWbYGGain(), -1.0) << "G is not sent in the two-gain form";
    const WbGains g = ReadWbGains(files);
    EXPECT_TRUE(g.twoGain);
    EXPECT_DOUBLE_EQ(g.g, 1.0) << "a missing G shows as 1";
    EXPECT_EQ(GainText(g.r), "2.000000");
    EXPECT_EQ(GainText(-1.0), "") << "an unknown gain shows no number";
}

TEST_F(WbGainsOnRecording, GainOutsideZeroToEightChangesNothing)
{
    Open(2);
    RecordFileSet& files = doc_.FileSet();
    ASSERT_EQ(ApplyWbGains(files, 2, 1.0, 1.0, 1.0), WbApplyResult::Applied);
    files.SetWhiteBalance(3);
    for (const auto& [r, g, b] : {std::tuple{8.5, 1.0, 1.0}, {1.0, 8.01, 1.0}, {1.0, 1.0, -0.5}}) {
        EXPECT_EQ(ApplyWbGains(files, 2, r, g, b), WbApplyResult::OutOfRange) << r << " " << g << " " << b;
        EXPECT_EQ(ApplyWbGains(files, 1, r, g, b), WbApplyResult::OutOfRange) << "two-gain form too";
    }
    EXPECT_EQ(files.GetWhiteBalance(), 3) << "the mode stays";
    EXPECT_DOUBLE_EQ(files.GetWbYRGain(), 1.0);
    EXPECT_DOUBLE_EQ(files.GetWbYGGain(), 1.0);
}

TEST(WbGainText, LeadingNumberOrZero)
{
    EXPECT_EQ(ParseGainText(""), 0.0);
    EXPECT_EQ(ParseGainText("1.5"), 1.5);
    EXPECT_EQ(ParseGainText(".25"), 0.25);
    EXPECT_EQ(ParseGainText("2.5.1"), 2.5);
    EXPECT_EQ(ParseGainText("x"), 0.0);
}

TEST_F(WbGainsOnRecording, PickedAreaReachesEveryFile)
{
    Open(2, 2);
    RecordFileSet& files = doc_.FileSet();
    ASSERT_EQ(files.Files().size(), 2u);
    files.SetWhiteBalance(4);
    SendWbSampleArea(files, WbSampleArea{8, 4, 16, 12});
    EXPECT_EQ(files.GetWhiteBalance(), 0);
    for (const TvrsFileData& part : files.Files()) {
        int16_t x = 0, y = 0, w = 0, h = 0;
        part.converter->GetAwbSamplePos(&x, &y);
        part.converter->GetAwbSampleSize(&w, &h);
        EXPECT_EQ((WbSampleArea{x, y, w, h}), (WbSampleArea{8, 4, 16, 12}));
    }
}

} // namespace
