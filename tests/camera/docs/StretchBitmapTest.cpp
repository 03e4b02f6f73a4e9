// Scaling a camera picture into a caller's bitmap: aspect kept along the
// fitted side, centred with the overhang cropped, every other line copied.

#include "camera/docs/StretchBitmapToDib.h"
#include "formats/Bitmap.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kUntouched = 0xEE;

// Each pixel's blue byte says where it came from: 10 * row + column.
Bitmap NumberedSource(int32_t width, int32_t height, int32_t bitCount)
{
    Bitmap source(width, height, bitCount);
    if (bitCount == 8) {
        std::vector<uint32_t> palette(256);
        for (uint32_t i = 0; i < 256; ++i)
            palette[i] = i; // blue = index
        source.setPalette(palette);
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            source.row(y)[x * (bitCount / 8)] = static_cast<uint8_t>(10 * y + x);
    }
    return source;
}

Bitmap Filled(int32_t width, int32_t height, int32_t bitCount)
{
    Bitmap bitmap(width, height, bitCount);
    std::fill(bitmap.bits(), bitmap.bits() + bitmap.byteSize(), kUntouched);
    return bitmap;
}

// The blue bytes of a row.
std::vector<int> Blues(const Bitmap& bitmap, int32_t y)
{
    std::vector<int> out;
    for (int32_t x = 0; x < bitmap.width(); ++x)
        out.push_back(bitmap.row(y)[x * (bitmap.bitCount() / 8)]);
    return out;
}

TEST(StretchBitmapToDib, WidthFitCentresVerticallyAndCopiesEveryOtherLine)
{
    // 4x2 into 4x6 by width: scaled 4x2, placed at rows 2..3; only row 2.
    const Bitmap source = NumberedSource(4, 2, 24);
    Bitmap destination = Filled(4, 6, 24);
    ASSERT_TRUE(StretchBitmapToDib(destination, source, false));
    const std::vector<int> untouched(4, kUntouched);
    EXPECT_EQ(Blues(destination, 1), untouched);
    EXPECT_EQ(Blues(destination, 2), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Blues(destination, 3), untouched) << "the second line of the area is skipped";
}

TEST(StretchBitmapToDib, HeightFitScalesAndCropsTheWiderSide)
{
    // 4x2 into 4x4 by height: scaled 8x4, cropped by 2 columns each side.
    for (int32_t depth : {8, 24, 32}) {
        SCOPED_TRACE(depth);
        const Bitmap source = NumberedSource(4, 2, depth);
        Bitmap destination = Filled(4, 4, 32);
        ASSERT_TRUE(StretchBitmapToDib(destination, source, true));
        EXPECT_EQ(Blues(destination, 0), (std::vector<int>{1, 1, 2, 2}));
        EXPECT_EQ(Blues(destination, 1), std::vector<int>(4, kUntouched));
        EXPECT_EQ(Blues(destination, 2), (std::vector<int>{11, 11, 12, 12}));
    }
}

TEST(StretchBitmapToDib, EmptyBitmapsFail)
{
    ui::MessageBoxAnswers boxes;
    Bitmap empty;
    EXPECT_FALSE(StretchBitmapToDib(empty, NumberedSource(2, 2, 24), true));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Bitmap file support is limited to 8bit or 24bit color only");

    Bitmap destination = Filled(2, 2, 24);
    EXPECT_FALSE(StretchBitmapToDib(destination, Bitmap(), true));
    EXPECT_EQ(boxes.Asked().size(), 1u) << "a missing source is not the user's";
    EXPECT_EQ(Blues(destination, 0), std::vector<int>(2, kUntouched));
}

} // namespace
