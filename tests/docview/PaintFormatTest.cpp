#include "docview/PaintFormat.h"
#include "platform/win/Types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// An area copied between pictures of either format: its pixels keep their
// colours, the unused byte is 255 in the paint format, and nothing outside
// the area is written (a neighbour's last pixel included).
struct AreaCase {
    const char* name;
    int32_t fromBits;
    int32_t toBits;
};

class CopyAreaCases : public testing::TestWithParam<AreaCase> {};

TEST_P(CopyAreaCases, PixelsInsideKeepTheirColoursAndNothingOutsideChanges)
{
    constexpr int32_t kWidth = 7;
    constexpr int32_t kHeight = 5;
    constexpr uint8_t kUntouched = 0x5A;
    const win::RECT area{1, 2, 6, 4};
    const Bitmap image = Numbered24(kWidth, kHeight);
    Bitmap from(kWidth, kHeight, GetParam().fromBits);
    if (GetParam().fromBits == 32)
        ASSERT_TRUE(ConvertToPaintRows(image, from, 0, kHeight));
    else
        from = image;
    Bitmap to(kWidth, kHeight, GetParam().toBits);
    for (int32_t y = 0; y < kHeight; ++y)
        std::fill_n(to.row(y), to.stride(), kUntouched);
    ASSERT_TRUE(CopyArea(from, to, area.left, area.top, area.right, area.bottom));
    const int32_t bytes = GetParam().toBits / 8;
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            for (int32_t c = 0; c < bytes; ++c) {
                const uint8_t expected = !inside ? kUntouched : c < 3 ? image.row(y)[3 * x + c] : 255;
                ASSERT_EQ(to.row(y)[bytes * x + c], expected) << x << "," << y << " byte " << c;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(PaintFormat, CopyAreaCases,
                         testing::Values(AreaCase{"TwentyFourBits", 24, 24}, AreaCase{"IntoThePaintFormat", 24, 32},
                                         AreaCase{"OutOfThePaintFormat", 32, 24}, AreaCase{"PaintFormat", 32, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaintFormat, AreasThatDoNotFitAreRefused)
{
    const Bitmap image = Numbered24(4, 4);
    Bitmap paint(4, 4, 32);
    Bitmap other(4, 3, 32);
    Bitmap indexed(4, 4, 8);
    EXPECT_FALSE(CopyArea(image, other, 0, 0, 4, 3));
    EXPECT_FALSE(CopyArea(indexed, paint, 0, 0, 4, 4));
    EXPECT_FALSE(CopyArea(image, indexed, 0, 0, 4, 4));
    EXPECT_FALSE(CopyArea(image, paint, 0, 0, 5, 4));
    EXPECT_FALSE(CopyArea(image, paint, 3, 0, 2, 4));
    EXPECT_FALSE(CopyArea(Bitmap(), paint, 0, 0, 0, 0));
}

} // namespace
