#include "foundation/Dib.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using testing_support::TempDir;

// A 24-bit bitmap whose pixel at memory (x, row) holds (x, row, 7) as B, G, R.
DibBitmapPtr Numbered(int width, int height)
{
    uint8_t* bits = nullptr;
    DibBitmapPtr bitmap = Create24BitDibSection(width, height, &bits);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bits + row * bitmap->Stride() + 3 * x;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(row);
            p[2] = 7;
        }
    }
    return bitmap;
}

const uint8_t* PixelOf(const DibBitmap& bitmap, int x, int memoryRow)
{
    return bitmap.bits.data() + memoryRow * bitmap.Stride() + 3 * x;
}

TEST(DibTest, CreationAndLimits)
{
    uint8_t* bits = nullptr;
    DibBitmapPtr bitmap = Create24BitDibSection(3, 2, &bits);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bits, bitmap->bits.data());
    EXPECT_EQ(bitmap->Stride(), 12u); // 9 bytes padded to 12
    EXPECT_EQ(bitmap->bits.size(), 24u);
    EXPECT_EQ(bitmap->header.biSizeImage, 24u);
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapSize(bitmap.get(), w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_FALSE(GetBitmapSize(nullptr, w, h));

    DibBitmapPtr indexed = CreateDibSectionBitmap(5, -4, 8, nullptr);
    ASSERT_TRUE(indexed);
    EXPECT_FALSE(indexed->IsBottomUp());
    EXPECT_EQ(indexed->colours.size(), 256u);
    EXPECT_EQ(indexed->Stride(), 8u);

    struct Bad {
        int width, height, bitCount;
    };
    for (const Bad& bad : {Bad{0, 1, 24}, Bad{1, 0, 24}, Bad{-1, 1, 24}, Bad{4, 4, 7}, Bad{100000, 100000, 32}})
        EXPECT_FALSE(CreateDibSectionBitmap(bad.width, bad.height, bad.bitCount, nullptr))
            << bad.width << "x" << bad.height << "x" << bad.bitCount;
}

std::string PackedDib(int width, int height, int bitCount, uint32_t colorsUsed, size_t paletteEntries,
                      size_t pixelBytes)
{
    std::string dib(DibHeader::Size, '\0');
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            dib[at + i] = static_cast<char>(v >> (8 * i));
    };
    put(0, 40, 4);
    put(4, static_cast<uint32_t>(width), 4);
    put(8, static_cast<uint32_t>(height), 4);
    put(12, 1, 2);
    put(14, static_cast<uint32_t>(bitCount), 2);
    put(32, colorsUsed, 4);
    for (size_t i = 0; i < paletteEntries; ++i)
        dib += std::string{static_cast<char>(i), 0, static_cast<char>(255 - i), 0}; // B, G, R, 0
    for (size_t i = 0; i < pixelBytes; ++i)
        dib += static_cast<char>(i);
    return dib;
}

TEST(DibTest, HeaderKeepsTheFileLayout)
{
    DibHeader header;
    header.biWidth = -2;
    header.biHeight = 0x01020304;
    header.biPlanes = 0x0506;
    header.biBitCount = 0x0708;
    header.biCompression = 0x090A0B0C;
    header.biSizeImage = 0x0D0E0F10;
    header.biXPelsPerMeter = 0x11121314;
    header.biYPelsPerMeter = 0x15161718;
    header.biClrUsed = 0x191A1B1C;
    header.biClrImportant = 0x1D1E1F20;
    uint8_t bytes[DibHeader::Size + 1] = {};
    header.Write(bytes);
    const uint8_t expected[DibHeader::Size] = {40,   0,    0,    0,    0xFE, 0xFF, 0xFF, 0xFF, 4,    3,
                                               2,    1,    6,    5,    8,    7,    0x0C, 0x0B, 0x0A, 9,
                                               0x10, 0x0F, 0x0E, 0x0D, 0x14, 0x13, 0x12, 0x11, 0x18, 0x17,
                                               0x16, 0x15, 0x1C, 0x1B, 0x1A, 0x19, 0x20, 0x1F, 0x1E, 0x1D};
    EXPECT_EQ(0, std::memcmp(bytes, expected, DibHeader::Size));
    EXPECT_EQ(bytes[DibHeader::Size], 0) << "wrote past the header";

    DibHeader back;
    ASSERT_TRUE(DibHeader::Read(bytes, DibHeader::Size, back));
    EXPECT_EQ(back, header);
    EXPECT_FALSE(DibHeader::Read(bytes, DibHeader::Size - 1, back));
}

TEST(DibTest, FromPackedDib)
{
    const std::string eight = PackedDib(2, 2, 8, 0, 256, 8);
    uint8_t* bits = nullptr;
    DibBitmapPtr bitmap =
        CreateBitmapFromDib(reinterpret_cast<const uint8_t*>(eight.data()), eight.size(), &bits);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->colours.size(), 256u);
    EXPECT_EQ(bitmap->colours[3], 0x00FC0003u);
    EXPECT_EQ(bits[5], 5);

    const std::string used = PackedDib(2, 1, 4, 2, 2, 4);
    bitmap = CreateBitmapFromDib(reinterpret_cast<const uint8_t*>(used.data()), used.size(), nullptr);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->colours.size(), 2u);

    struct Bad {
        const char* what;
        std::string bytes;
    };
    const Bad bad[] = {
        {"pixels cut short", PackedDib(2, 2, 24, 0, 0, 15)},
        {"palette cut short", PackedDib(2, 2, 8, 0, 100, 0)},
        {"colour count beyond the data", PackedDib(1, 1, 24, 0x40000000, 0, 4)},
        {"more colours than 8 bits index", PackedDib(1, 1, 8, 257, 257, 4)},
        {"header only", PackedDib(1, 1, 24, 0, 0, 0).substr(0, 39)},
        {"no width", PackedDib(0, 1, 24, 0, 0, 4)},
        // Refused before the 2 GB the claim stands for is taken.
        {"top-down claim of 23405 x 30580", PackedDib(23405, -30580, 24, 0, 0, 16)},
        {"bottom-up claim of 23405 x 30580", PackedDib(23405, 30580, 24, 0, 0, 16)},
    };
    for (const Bad& b : bad)
        EXPECT_FALSE(CreateBitmapFromDib(reinterpret_cast<const uint8_t*>(b.bytes.data()), b.bytes.size(), nullptr))
            << b.what;
}

TEST(DibTest, Rotate24InMemoryOrder)
{
    DibBitmap* original = nullptr;
    DibBitmapPtr source = Numbered(3, 2);
    original = source.get();
    const std::vector<uint8_t> originalBits = source->bits;

    DibBitmapPtr turned = RotateBitmap24(std::move(source), 90);
    ASSERT_TRUE(turned);
    EXPECT_NE(turned.get(), original);
    EXPECT_EQ(turned->Width(), 2);
    EXPECT_EQ(turned->Height(), 3);
    EXPECT_TRUE(turned->IsBottomUp());
    // Source column x of row y goes to column y of row W - 1 - x.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* p = PixelOf(*turned, y, 3 - 1 - x);
            EXPECT_EQ(p[0], x);
            EXPECT_EQ(p[1], y);
        }

    DibBitmapPtr back = RotateBitmap24(std::move(turned), 270);
    ASSERT_EQ(back->Width(), 3);
    EXPECT_EQ(back->bits, originalBits);

    DibBitmapPtr half = RotateBitmap24(RotateBitmap24(std::move(back), 180), 180);
    EXPECT_EQ(half->bits, originalBits);

    DibBitmap* kept = half.get();
    DibBitmapPtr same = RotateBitmap24(std::move(half), 45);
    EXPECT_EQ(same.get(), kept);
    DibBitmapPtr indexed = CreateDibSectionBitmap(2, 2, 8, nullptr);
    DibBitmap* indexedRaw = indexed.get();
    EXPECT_EQ(RotateBitmap24(std::move(indexed), 90).get(), indexedRaw);
}

TEST(DibTest, RotatePlgMatchesMemoryRotationForBottomUpAndReadsPalettes)
{
    for (int angle : {90, 180, 270}) {
        DibBitmapPtr a = RotateBitmap24(Numbered(3, 2), angle);
        DibBitmapPtr b = RotateBitmapPlg(Numbered(3, 2), angle);
        EXPECT_EQ(a->bits, b->bits) << angle;
    }

    uint8_t* bits = nullptr;
    DibBitmapPtr indexed = CreateDibSectionBitmap(2, 1, 8, &bits);
    indexed->colours[1] = 0x00112233;
    bits[0] = 1;
    DibBitmapPtr turned = RotateBitmapPlg(std::move(indexed), 90);
    ASSERT_EQ(turned->header.biBitCount, 24);
    ASSERT_EQ(turned->Width(), 1);
    ASSERT_EQ(turned->Height(), 2);
    // The left pixel ends at the top, which is the last row in memory.
    const uint8_t* top = PixelOf(*turned, 0, 1);
    EXPECT_EQ(top[0], 0x33);
    EXPECT_EQ(top[1], 0x22);
    EXPECT_EQ(top[2], 0x11);
}

TEST(DibTest, SaveBitmapFileWritesBmpOrNothing)
{
    TempDir dir;
    DibBitmapPtr bitmap = Numbered(3, 2);
    const std::string path = (dir / "a.bmp").string();
    ASSERT_EQ(SaveBitmapFile(path, *bitmap), 1);
    const std::string file = TempDir::read(path);
    ASSERT_EQ(file.size(), 54u + 24u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    uint32_t size = 0, offset = 0;
    std::memcpy(&size, file.data() + 2, 4);
    std::memcpy(&offset, file.data() + 10, 4);
    EXPECT_EQ(size, 78u);
    EXPECT_EQ(offset, 54u);
    EXPECT_EQ(std::string(file.begin() + 54, file.end()),
              std::string(bitmap->bits.begin(), bitmap->bits.end()));

    DibBitmapPtr topDown = CreateDibSectionBitmap(1, -2, 24, nullptr);
    topDown->bits[0] = 0xAA; // the top row is first in memory
    ASSERT_EQ(SaveBitmapFile(path, *topDown), 1);
    EXPECT_EQ(static_cast<uint8_t>(TempDir::read(path)[54 + 4]), 0xAA); // ...and last in the file

    const std::string underFile = dir.write("plain", "x").string() + "/b.bmp";
    EXPECT_EQ(SaveBitmapFile(underFile, *bitmap), 0);
    const auto existing = dir.write("keep.bmp", "old");
    DibBitmap broken = *bitmap;
    broken.bits.resize(5);
    EXPECT_EQ(SaveBitmapFile(existing.string(), broken), 0);
    EXPECT_EQ(TempDir::read(existing), "old");
}

} // namespace
