#include "docview/PaintFormat.h"
#include "docview/ShownPicture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

Bitmap Numbered24(int32_t w, int32_t h)
{
    Bitmap b(w, h, 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t i = 0; i < 3 * w; ++i)
            b.row(y)[i] = static_cast<uint8_t>(i * 7 + y * 13);
    return b;
}

// A picture kept in the views' format alone gives its readers the 24-bit
// picture made once: the same pixels as the frame it was made of, the same
// bitmap to every reader (a copy of the picture too) however often they ask
// and whether or not an earlier reader still holds it.
TEST(ShownPicture, APictureKeptAsPaintIsMadeAgainOnceWithTheFramesPixels)
{
    // Short pictures are made in one band, the tall one in several.
    for (const auto [width, height] : {std::pair{1, 37}, std::pair{5, 37}, std::pair{640, 37}, std::pair{333, 1001}}) {
        const Bitmap frame = Numbered24(width, height);
        FramePool pool(2);
        ShownPicture shown;
        shown.paint = PaintFormatOf(std::make_shared<const Bitmap>(frame), pool);
        ASSERT_TRUE(shown.paint);
        shown.imageInPaint = true;

        std::weak_ptr<const Bitmap> first;
        {
            const std::shared_ptr<const Bitmap> image = shown.Image();
            ASSERT_TRUE(image);
            EXPECT_EQ(*image, frame) << width;
            first = image;
        } // the first reader lets go
        ASSERT_FALSE(first.expired()) << width << ": the picture made again was not kept";
        const std::shared_ptr<const Bitmap> again = shown.Image();
        EXPECT_EQ(again, first.lock()) << width << ": converted again";
        const ShownPicture copy = shown; // as a picture republished with another number
        EXPECT_EQ(copy.Image(), again) << width;

        int32_t w = 0;
        int32_t h = 0;
        ASSERT_TRUE(shown.ImageSize(w, h));
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
}

// Pictures made again in the document's pool reuse its bitmaps: the next
// frame's picture, made in the bitmap the last one gave back, holds that
// frame's pixels in every row, none left from the frame before.
TEST(ShownPicture, APictureMadeAgainInAReusedBitmapHoldsOnlyItsOwnFrame)
{
    const auto pool = std::make_shared<FramePool>(2);
    FramePool paints(2);
    const uint8_t* reused = nullptr;
    for (const int32_t n : {0, 1, 2}) {
        Bitmap frame = Numbered24(333, 1001);
        frame.row(0)[0] = static_cast<uint8_t>(n);
        frame.row(1000)[3 * 332 + 2] = static_cast<uint8_t>(100 + n);
        ShownPicture shown;
        shown.paint = PaintFormatOf(std::make_shared<const Bitmap>(frame), paints);
        ASSERT_TRUE(shown.paint);
        shown.imageInPaint = true;
        shown.remadePool = pool;
        const std::shared_ptr<const Bitmap> image = shown.Image();
        ASSERT_TRUE(image);
        EXPECT_EQ(*image, frame) << n;
        if (reused != nullptr) {
            EXPECT_EQ(image->bits(), reused) << n << ": not made in the bitmap given back";
        }
        reused = image->bits();
        EXPECT_EQ(pool->InUse(), 1u) << n;
    } // each picture lets go of its bitmap before the next is made
    EXPECT_EQ(pool->InUse(), 0u);
}

TEST(ShownPicture, APictureHeldAs24BitIsHandedOutAsItIs)
{
    ShownPicture shown;
    EXPECT_EQ(shown.Image(), nullptr) << "no picture";
    EXPECT_FALSE(shown.HasImage());
    shown.image = std::make_shared<const Bitmap>(Numbered24(4, 3));
    EXPECT_EQ(shown.Image(), shown.image);
}

} // namespace
