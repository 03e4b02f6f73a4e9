#include "overlay/BitmapHelpers.h"

#include "FakeMeasureDocument.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

QImage Filled(int w, int h, const QColor& color)
{
    QImage image(w, h, QImage::Format_BGR888);
    image.fill(color);
    return image;
}

TEST(BitmapPixel, TheLastColumnAndRowAreRealPixels)
{
    QImage image = Filled(4, 3, Qt::black);
    image.setPixelColor(3, 2, QColor(1, 2, 3));
    EXPECT_EQ(GetBitmapPixel(image, {3, 2}), 0x030201u);
    for (const win::POINT& outside : {win::POINT{-1, 0}, win::POINT{4, 0}, win::POINT{0, 3}})
        EXPECT_EQ(GetBitmapPixel(image, outside), 0u) << outside.x << "," << outside.y;
    EXPECT_EQ(GetBitmapPixel(QImage(), {0, 0}), 0u);
}

TEST(BitmapArea, CopiesTheAreaAndLeavesWhatLiesOutsideBlack)
{
    QImage image = Filled(10, 10, Qt::white);
    image.setPixelColor(9, 9, Qt::red);
    const QImage area = CopyBitmapArea(image, GdiRect(8, 8, 12, 11));
    ASSERT_EQ(area.size(), QSize(4, 3));
    EXPECT_EQ(area.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(area.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(area.pixelColor(2, 0), QColor(Qt::black));
    EXPECT_TRUE(CopyBitmapArea(image, GdiRect(5, 5, 5, 9)).isNull());
}

TEST(BitmapJoin, StacksOrPutsSideBySide)
{
    const QImage a = Filled(4, 2, Qt::red);
    const QImage b = Filled(2, 3, Qt::blue);
    const QImage below = JoinBitmaps(a, b, 0, 0);
    ASSERT_EQ(below.size(), QSize(4, 5));
    EXPECT_EQ(below.pixelColor(3, 1), QColor(Qt::red));
    EXPECT_EQ(below.pixelColor(1, 4), QColor(Qt::blue));
    // A background of 0 leaves the corner nothing covers black.
    EXPECT_EQ(below.pixelColor(3, 4), QColor(Qt::black));
    const QImage beside = JoinBitmaps(a, b, 1, 0x00FF00);
    ASSERT_EQ(beside.size(), QSize(6, 3));
    EXPECT_EQ(beside.pixelColor(5, 2), QColor(Qt::blue));
    EXPECT_EQ(beside.pixelColor(0, 2), QColor(Qt::green));
    EXPECT_TRUE(JoinBitmaps(a, b, 2, 0).isNull());
    EXPECT_TRUE(JoinBitmaps(QImage(), QImage(), 0, 0).isNull());
}

struct FitCase {
    const char* name;
    win::SIZE size, box, fit;
};

class BitmapFit : public testing::TestWithParam<FitCase> {};

TEST_P(BitmapFit, KeepsTheAspectInsideTheBox)
{
    const win::SIZE fit = FitSize(GetParam().size, GetParam().box);
    EXPECT_EQ(fit.cx, GetParam().fit.cx);
    EXPECT_EQ(fit.cy, GetParam().fit.cy);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapFit,
                         testing::Values(FitCase{"wide into square", {200, 100}, {100, 100}, {100, 50}},
                                         FitCase{"tall into square", {100, 300}, {90, 90}, {30, 90}},
                                         FitCase{"no height", {100, 0}, {100, 100}, {0, 0}},
                                         FitCase{"empty box", {100, 100}, {0, 100}, {0, 0}},
                                         // The products overflow 32 bits.
                                         FitCase{"huge sizes", {100000, 50000}, {60000, 60000}, {60000, 30000}}),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(BitmapResize, KeepsTheAspectCentredOrReturnsThePictureAsItIs)
{
    const QImage wide = Filled(200, 100, Qt::white);
    const QImage same = ResizeBitmap(wide, {200, 100}, true);
    EXPECT_EQ(same.cacheKey(), wide.cacheKey());
    const QImage fitted = ResizeBitmap(wide, {100, 100}, true);
    ASSERT_EQ(fitted.size(), QSize(100, 100));
    EXPECT_EQ(fitted.pixelColor(50, 24), QColor(Qt::black));
    EXPECT_EQ(fitted.pixelColor(50, 25), QColor(Qt::white));
    EXPECT_EQ(fitted.pixelColor(50, 74), QColor(Qt::white));
    EXPECT_EQ(fitted.pixelColor(50, 75), QColor(Qt::black));
    EXPECT_EQ(ResizeBitmap(wide, {100, 100}, false).pixelColor(50, 10), QColor(Qt::white));
}

TEST(BitmapSizes, ExtentRectAndDocumentRectHaveInclusiveCorners)
{
    const QImage image = Filled(7, 5, Qt::black);
    EXPECT_EQ(GetBitmapRect(image), GdiRect(0, 0, 6, 4));
    EXPECT_EQ(GetBitmapExtent(image).cx, 7);
    EXPECT_TRUE(IsSameBitmapSize(image, Filled(7, 5, Qt::red)));
    EXPECT_FALSE(IsSameBitmapSize(image, Filled(5, 7, Qt::red)));
    FakeMeasureDocument doc;
    doc.imageSize = {640, 480};
    EXPECT_EQ(ImageRectOfDoc(doc), GdiRect(0, 0, 639, 479));
}

TEST(BitmapFiles, SaveMeasureAndRefuse)
{
    TempDir dir;
    const std::string png = (dir / "shot.png").string();
    ASSERT_TRUE(SaveBitmapFile(Filled(9, 4, Qt::red), png));
    const win::SIZE size = GetImageFileSize(png);
    EXPECT_EQ(size.cx, 9);
    EXPECT_EQ(size.cy, 4);
    EXPECT_EQ(GetImageFileSize(dir.path().string()).cx, 0);
    EXPECT_EQ(GetImageFileSize(dir.write("junk.png", "not a picture").string()).cx, 0);
    EXPECT_EQ(GetImageFileSize((dir / "none.png").string()).cx, 0);

    // Failures leave no file behind.
    EXPECT_FALSE(SaveBitmapFile(Filled(9, 4, Qt::red), (dir / "shot.unknownformat").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.unknownformat"));
    EXPECT_FALSE(SaveBitmapFile(Filled(9, 4, Qt::red), (dir / "missing" / "shot.png").string()));
    EXPECT_FALSE(SaveBitmapFile(QImage(), png));
    EXPECT_EQ(GetImageFileSize(png).cx, 9);
}

} // namespace
