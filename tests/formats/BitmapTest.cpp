#include "formats/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// A bitmap for a caller that writes every pixel: the layout of a zero-filled
// one, and row padding that is zero, so a row written pixel by pixel still
// leaves the zero padding the DIB rows promise.
TEST(Bitmap, AllocationForOverwriteHasTheLayoutAndZeroPadding)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t bits;
    };
    const Case cases[] = {
        {"24-bit without padding", 4, 3, 24},
        {"24-bit with one byte of padding", 1, 3, 24},
        {"24-bit with three bytes of padding", 3, 5, 24},
        {"8-bit with padding", 5, 4, 8},
        {"32-bit", 3, 2, 32},
        {"no rows", 7, 0, 24},
    };
    for (const Case& c : cases) {
        Bitmap bmp(9, 9, 8); // held something before
        std::fill(bmp.bits(), bmp.bits() + bmp.byteSize(), uint8_t{0xA5});
        ASSERT_TRUE(bmp.allocateForOverwrite(c.width, c.height, c.bits)) << c.name;
        const Bitmap zeroed(c.width, c.height, c.bits);
        EXPECT_EQ(bmp.width(), zeroed.width()) << c.name;
        EXPECT_EQ(bmp.height(), zeroed.height()) << c.name;
        EXPECT_EQ(bmp.bitCount(), zeroed.bitCount()) << c.name;
        EXPECT_EQ(bmp.stride(), zeroed.stride()) << c.name;
        EXPECT_EQ(bmp.byteSize(), zeroed.byteSize()) << c.name;
        EXPECT_TRUE(bmp.palette().empty()) << c.name;
        const int32_t used = (c.width * c.bits + 7) / 8;
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = used; x < bmp.stride(); ++x)
                EXPECT_EQ(bmp.row(y)[x], 0) << c.name << ", row " << y << ", byte " << x;
        // Once every pixel is written it equals a zero-filled bitmap written alike.
        Bitmap written = zeroed;
        for (int32_t y = 0; y < c.height; ++y) {
            std::fill(bmp.row(y), bmp.row(y) + used, uint8_t(y + 1));
            std::fill(written.row(y), written.row(y) + used, uint8_t(y + 1));
        }
        EXPECT_EQ(bmp, written) << c.name;
    }
}

TEST(Bitmap, AllocationForOverwriteRefusesWhatAZeroFilledOneRefuses)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t bits;
    };
    const Case cases[] = {
        {"unsupported depth", 2, 2, 16},
        {"negative width", -1, 2, 24},
        {"negative height", 2, -1, 24},
        {"more than 31 bits of bytes", 0x7fffffff, 2, 32},
        {"stride fits but image does not", 100000, 100000, 24},
    };
    for (const Case& c : cases) {
        Bitmap bmp(2, 2, 24);
        EXPECT_FALSE(bmp.allocateForOverwrite(c.width, c.height, c.bits)) << c.name;
        EXPECT_TRUE(bmp.isNull()) << c.name;
        EXPECT_EQ(bmp.width(), 0) << c.name;
        EXPECT_EQ(bmp.stride(), 0) << c.name;
    }
}

} // namespace

// Frames are read into the pixels: a frame-sized block starts on a page and
// a smaller one on a cache line, however the bitmap was made, so the
// kernel's copy of a read into it never depends on where the heap put it.
TEST(Bitmap, PixelsStartOnAPageForFramesAndOnACacheLineOtherwise)
{
    struct Case {
        int32_t width, height, bitCount;
        uintptr_t alignment;
    };
    const Case cases[] = {
        {1024, 1024, 24, 4096}, {1024, 1024, 8, 4096}, {1024, 1024, 32, 4096},
        {128, 128, 32, 4096},   // exactly 64 KB
        {127, 128, 32, 64},     // just under
        {3, 2, 24, 64},         {1, 1, 8, 64},
    };
    const auto offset = [](const uint8_t* p, uintptr_t alignment) {
        return reinterpret_cast<uintptr_t>(p) % alignment;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.bitCount));
        // Blocks of other sizes in between, so the heap does not hand back
        // the same place each time.
        std::vector<std::unique_ptr<uint8_t[]>> spacers;
        spacers.push_back(std::make_unique<uint8_t[]>(24));
        Bitmap made(c.width, c.height, c.bitCount);
        spacers.push_back(std::make_unique<uint8_t[]>(40));
        Bitmap overwritten;
        ASSERT_TRUE(overwritten.allocateForOverwrite(c.width, c.height, c.bitCount));
        spacers.push_back(std::make_unique<uint8_t[]>(8));
        const Bitmap copied = made;
        const std::vector<uint8_t> rows(made.byteSize(), 7);
        const Bitmap read = Bitmap::fromBottomUp(rows.data(), rows.size(), c.width, c.height, c.bitCount);
        for (const Bitmap* b : std::initializer_list<const Bitmap*>{&made, &overwritten, &copied, &read}) {
            ASSERT_FALSE(b->isNull());
            EXPECT_EQ(offset(b->bits(), c.alignment), 0u);
        }
        EXPECT_EQ(copied, made);
        EXPECT_EQ(read.row(0)[0], 7);
    }
}
