#include "formats/ui/BitmapImage.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(BitmapImage, WrapsPixelsWithoutCopy)
{
    for (int32_t width : {1, 3, 5}) {
        Bitmap bitmap(width, 2, 24);
        bitmap.row(1)[0] = 0x11; // blue of the bottom-left pixel
        bitmap.row(1)[2] = 0x33; // red
        QImage image = BitmapImage(bitmap);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.constBits(), bitmap.bits()) << width;
        EXPECT_EQ(image.bytesPerLine(), bitmap.stride());
        EXPECT_EQ(image.pixel(0, 1), qRgb(0x33, 0, 0x11)) << width;
        {
            QPainter painter(&image);
            painter.fillRect(0, 0, 1, 1, QColor(10, 20, 30));
        }
        EXPECT_EQ(image.constBits(), bitmap.bits()) << "painting detached the image";
        EXPECT_EQ(bitmap.row(0)[0], 30);
        EXPECT_EQ(bitmap.row(0)[2], 10);
    }
}

TEST(BitmapImage, IndexedAndThirtyTwoBitLayouts)
{
    Bitmap grey(3, 1, 8);
    grey.setGreyPalette();
    grey.row(0)[1] = 200;
    const QImage g = BitmapImage(grey);
    EXPECT_EQ(g.constBits(), grey.bits());
    EXPECT_EQ(g.pixel(1, 0), qRgb(200, 200, 200));

    Bitmap rgbx(2, 1, 32);
    rgbx.row(0)[4] = 5; // blue of pixel 1
    rgbx.row(0)[6] = 7; // red
    EXPECT_EQ(BitmapImage(rgbx).pixel(1, 0), qRgb(7, 0, 5));
    EXPECT_TRUE(BitmapImage(Bitmap()).isNull());
}

} // namespace
