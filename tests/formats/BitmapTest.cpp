#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Bitmap, StrideIsRowPaddedToFourBytes)
{
    struct Case {
        int32_t width;
        int32_t bits;
        int32_t stride;
    };
    const Case cases[] = {
        {1, 24, 4}, {3, 24, 12}, {5, 24, 16}, {641, 24, 1924}, {640, 24, 1920},
        {1, 8, 4}, {5, 8, 8}, {3, 32, 12}, {0, 24, 0}, {-1, 24, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bitmap::strideFor(c.width, c.bits), c.stride) << c.width << "x" << c.bits;
}

TEST(Bitmap, BottomUpRoundTripKeepsRowsAndPadding)
{
    for (int32_t width : {1, 3, 5}) {
        const int32_t height = 3;
        const int32_t stride = Bitmap::strideFor(width, 24);
        std::vector<uint8_t> dib(static_cast<size_t>(stride) * height, 0);
        for (int32_t r = 0; r < height; ++r)
            for (int32_t i = 0; i < width * 3; ++i)
                dib[r * stride + i] = static_cast<uint8_t>(r * 50 + i + 1);

        const Bitmap bmp = Bitmap::fromBottomUp(dib.data(), dib.size(), width, height, 24);
        ASSERT_FALSE(bmp.isNull());
        // The first DIB row is the bottom line: top-down row height-1.
        EXPECT_EQ(bmp.row(height - 1)[0], 1);
        EXPECT_EQ(bmp.row(0)[0], 2 * 50 + 1);
        EXPECT_EQ(bmp.toBottomUp(), dib) << "width " << width;
    }
}

TEST(Bitmap, RefusesTooSmallOrInvalidInput)
{
    std::vector<uint8_t> dib(16);
    EXPECT_TRUE(Bitmap::fromBottomUp(dib.data(), 15, 5, 1, 24).isNull()); // needs 16
    EXPECT_FALSE(Bitmap::fromBottomUp(dib.data(), dib.size(), 5, 1, 24).isNull());
    EXPECT_TRUE(Bitmap::fromBottomUp(dib.data(), dib.size(), 1, 1, 16).isNull());

    Bitmap bmp(2, 2);
    std::vector<uint8_t> small(bmp.byteSize() - 1);
    EXPECT_FALSE(bmp.copyToBottomUp(small.data(), small.size()));

    EXPECT_THROW(Bitmap(100000, 100000, 24), std::invalid_argument);
    EXPECT_THROW(Bitmap(-1, 4, 24), std::invalid_argument);
    Bitmap huge;
    EXPECT_FALSE(huge.allocate(0x7fffffff, 2, 32));
    EXPECT_TRUE(huge.isNull());
}

TEST(Bitmap, NewBitmapIsZeroFilledWithDepthLayout)
{
    Bitmap grey(5, 2, 8);
    grey.setGreyPalette();
    EXPECT_EQ(grey.stride(), 8);
    EXPECT_EQ(grey.byteSize(), 16u);
    ASSERT_EQ(grey.palette().size(), 256u);
    EXPECT_EQ(grey.palette()[0x80], 0x808080u);
    for (size_t i = 0; i < grey.byteSize(); ++i)
        EXPECT_EQ(grey.bits()[i], 0);
}

} // namespace
