#include "docview/PaintFormat.h"
#include "docview/ShownPicture.h"

#include <gtest/gtest.h>

#include <memory>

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
    for (const int32_t width : {1, 5, 640}) {
        const Bitmap frame = Numbered24(width, 37);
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
        EXPECT_EQ(h, 37);
    }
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
