#include "docview/PaintFormat.h"

#include <gtest/gtest.h>

namespace {

// B, G, R of pixel (x, y) of a 24-bit picture; X of the paint format is 255.
Bitmap Numbered24(int32_t w, int32_t h)
{
    Bitmap b(w, h, 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t i = 0; i < 3 * w; ++i)
            b.row(y)[i] = static_cast<uint8_t>(i * 5 + y * 31);
    return b;
}

TEST(PaintFormat, TwentyFourBitPixelsKeepTheirColoursInThirtyTwoBits)
{
    // Widths with and without row padding, of the vector loop with and
    // without a rest; tall enough to be cut in bands.
    for (int32_t w : {1, 5, 17, 1024}) {
        const auto image = std::make_shared<const Bitmap>(Numbered24(w, 300));
        FramePool pool(2);
        const std::shared_ptr<const Bitmap> paint = PaintFormatOf(image, pool);
        ASSERT_TRUE(paint);
        ASSERT_EQ(paint->bitCount(), 32);
        ASSERT_EQ(paint->width(), w);
        ASSERT_EQ(paint->height(), 300);
        for (int32_t y = 0; y < 300; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t* from = image->row(y) + 3 * x;
                const uint8_t* to = paint->row(y) + 4 * x;
                ASSERT_EQ(to[0], from[0]) << w << ": " << x << "," << y;
                ASSERT_EQ(to[1], from[1]) << w << ": " << x << "," << y;
                ASSERT_EQ(to[2], from[2]) << w << ": " << x << "," << y;
                ASSERT_EQ(to[3], 255) << w << ": " << x << "," << y;
            }
    }
}

TEST(PaintFormat, EightBitPixelsGoThroughTheirPaletteOrGrey)
{
    Bitmap indexed(3, 1, 8);
    indexed.row(0)[0] = 0;
    indexed.row(0)[1] = 1;
    indexed.row(0)[2] = 200;
    Bitmap paint(3, 1, 32);
    const auto pixel = [&](int x) { return *reinterpret_cast<const uint32_t*>(paint.row(0) + 4 * x); };

    // Without a palette, grey.
    ASSERT_TRUE(ConvertToPaintRows(indexed, paint, 0, 1));
    EXPECT_EQ(pixel(0), 0xFF000000u);
    EXPECT_EQ(pixel(2), 0xFFC8C8C8u);
    // Entries past the palette's end are grey too.
    indexed.setPalette({0x00102030u, 0x00AABBCCu});
    ASSERT_TRUE(ConvertToPaintRows(indexed, paint, 0, 1));
    EXPECT_EQ(pixel(0), 0xFF102030u);
    EXPECT_EQ(pixel(1), 0xFFAABBCCu);
    EXPECT_EQ(pixel(2), 0xFFC8C8C8u);
}

TEST(PaintFormat, ThirtyTwoBitPicturesAndNoPicturePassUnchanged)
{
    FramePool pool(1);
    const auto image = std::make_shared<const Bitmap>(4, 4, 32);
    EXPECT_EQ(PaintFormatOf(image, pool), image);
    EXPECT_EQ(PaintFormatOf(nullptr, pool), nullptr);
    EXPECT_EQ(pool.InUse(), 0u);
}

TEST(PaintFormat, RowsThatDoNotFitAreRefused)
{
    const Bitmap image = Numbered24(4, 4);
    Bitmap wrongSize(4, 3, 32);
    Bitmap wrongDepth(4, 4, 24);
    Bitmap paint(4, 4, 32);
    EXPECT_FALSE(ConvertToPaintRows(image, wrongSize, 0, 3));
    EXPECT_FALSE(ConvertToPaintRows(image, wrongDepth, 0, 4));
    EXPECT_FALSE(ConvertToPaintRows(image, paint, 0, 5));
    EXPECT_FALSE(ConvertToPaintRows(image, paint, 3, 2));
    EXPECT_FALSE(ConvertToPaintRows(Bitmap(), paint, 0, 0));
}

} // namespace
