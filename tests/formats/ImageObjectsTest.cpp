#include "formats/BmpFileRecord.h"
#include "formats/BmpImgObject.h"
#include "formats/ByteOrder.h"
#include "formats/Dib.h"
#include "formats/YcConverter.h"
#include "support/TempDir.h"

#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Top-down R,G,B file rows without padding, every byte distinct.
Bytes fileRows(int32_t width, int32_t height)
{
    Bytes rows(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<uint8_t>(i * 7 + 1);
    return rows;
}

TEST(BmpImgObject, SetImageTurnsFileRowsIntoBitmapRowsAndBack)
{
    const Bytes rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    BmpImgObject image;
    ASSERT_TRUE(image.SetImage(3, 2, 3, 24, rgb.data(), rgb.size()));
    const Bytes bgrBottomUp = {12, 11, 10, 15, 14, 13, 18, 17, 16, 3, 2, 1, 6, 5, 4, 9, 8, 7};
    ASSERT_EQ(image.GetSize(), 18);
    EXPECT_EQ(Bytes(image.GetData(), image.GetData() + 18), bgrBottomUp);

    BmpImgObject back;
    ASSERT_TRUE(back.SetImage(3, 2, 3, 24, image.GetData(), 18));
    EXPECT_EQ(Bytes(back.GetData(), back.GetData() + 18), rgb);
    EXPECT_FALSE(back.SetImage(3, 2, 3, 24, rgb.data(), rgb.size() - 1));
}

TEST(BmpImgObject, WideSamplesKeepTheirTopEightBits)
{
    // One pixel of three 16-bit samples holding 12 significant bits.
    const uint16_t samples[3] = {0x0FFF << 4, 0x0800 << 4, 0x0010 << 4};
    BmpImgObject image;
    ASSERT_TRUE(image.SetImage(1, 1, 3, 48, reinterpret_cast<const uint8_t*>(samples), sizeof samples));
    EXPECT_EQ(image.GetData()[0], 0x01); // blue, from the third sample
    EXPECT_EQ(image.GetData()[1], 0x80);
    EXPECT_EQ(image.GetData()[2], 0xFF);
}

TEST(BmpImgObject, SamplesBecomePaddedBitmapRowsAtOddWidths)
{
    for (int32_t width : {1, 3, 5}) {
        const int32_t height = 2;
        const Bytes rows = fileRows(width, height);
        // Top-down rows in bitmap order: stored as given, padded.
        BmpImgObject image(width, -height, 3, 24, rows.data(), rows.size());
        ASSERT_EQ(image.GetDirection(), -1);
        const int32_t stride = Bitmap::strideFor(width, 24);
        ASSERT_EQ(image.GetSize(), stride * height);
        const Bitmap bitmap = image.CreateBitmap();
        ASSERT_FALSE(bitmap.isNull()) << width;
        for (int32_t y = 0; y < height; ++y) {
            EXPECT_EQ(Bytes(bitmap.row(y), bitmap.row(y) + width * 3),
                      Bytes(rows.begin() + y * width * 3, rows.begin() + (y + 1) * width * 3))
                << width;
            for (int32_t i = width * 3; i < stride; ++i)
                EXPECT_EQ(bitmap.row(y)[i], 0);
        }
        // Packed DIB and back gives the same bitmap.
        const Bytes packed = image.GetPackedDib();
        EXPECT_EQ(CreatePackedDibBitmap(packed.data(), packed.size()), bitmap) << width;
    }
}

TEST(BmpImgObject, GreyTopDownImageGetsGreyPaletteAndPaddedRows)
{
    const Bytes grey = {10, 20, 30, 40, 50, 60};
    BmpImgObject image(3, -2, 1, 8, grey.data(), grey.size());
    ASSERT_EQ(image.GetSize(), 8);
    EXPECT_EQ(Bytes(image.GetData(), image.GetData() + 8), (Bytes {10, 20, 30, 0, 40, 50, 60, 0}));
    ASSERT_EQ(image.GetPalette().size(), 256u);
    uint32_t value = 0;
    // Row 1 of a padded 8-bit image starts at byte 4, not 3.
    ASSERT_TRUE(image.GetPixel(0, 1, value));
    EXPECT_EQ(value, 0x282828u);
    EXPECT_FALSE(image.GetPixel(3, 0, value));
    const Bitmap bitmap = image.CreateBitmap();
    EXPECT_EQ(bitmap.bitCount(), 8);
    EXPECT_EQ(bitmap.row(1)[2], 60);
    // Packed: the header with colour count 0 (all 256 for 8 bits), the whole
    // palette, then the rows.
    const Bytes packed = image.GetPackedDib();
    ASSERT_EQ(packed.size(), 40u + 256 * 4 + 8);
    DibHeader header;
    ASSERT_TRUE(DibHeader::Read(packed.data(), packed.size(), header));
    EXPECT_EQ(header.biClrUsed, 0u);
    EXPECT_EQ(packed[40 + 4 * 40], 40); // grey entry 40
    EXPECT_EQ(CreatePackedDibBitmap(packed.data(), packed.size()), bitmap);
}

TEST(BmpImgObject, ThirtyTwoBitSamplesDropTheirFourthByte)
{
    const Bytes pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    BmpImgObject image;
    ASSERT_TRUE(image.CreateFromSamples(2, 1, 3, 32, pixels.data(), pixels.size()));
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    EXPECT_EQ(Bytes(image.GetData(), image.GetData() + 6), (Bytes {3, 2, 1, 7, 6, 5}));
    // A width whose row size overflows 32 bits is refused, not wrapped.
    EXPECT_FALSE(image.CreateFromSamples(0x40000007, 1, 3, 24, pixels.data(), pixels.size()));
}

TEST(BmpImgObject, ToGreyUsesLumaWeights)
{
    const Bytes red = {0, 0, 255}; // B, G, R
    BmpImgObject image(1, 1, 3, 24, red.data(), red.size());
    ASSERT_TRUE(image.ToGrey());
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetData()[0], 76);
    BmpImgObject none;
    EXPECT_FALSE(none.ToGrey());
}

TEST(IMGObject, RotateTurnsByQuarterTurnsOnly)
{
    // 3x2 one-byte pixels: rows {1,2,3}, {4,5,6}.
    const Bytes pixels = {1, 2, 3, 4, 5, 6};
    IMGObject plain(3, 2, 1, 8, 1, 0);
    std::copy(pixels.begin(), pixels.end(), plain.GetData());
    EXPECT_FALSE(plain.Rotate(45));
    EXPECT_FALSE(plain.Rotate(360));
    ASSERT_TRUE(plain.Rotate(90));
    EXPECT_EQ(plain.GetWidth(), 2);
    EXPECT_EQ(plain.GetHeight(), 3);
    // Stored row y, column x moves to row x, column height-1-y.
    EXPECT_EQ(Bytes(plain.GetData(), plain.GetData() + 6), (Bytes {4, 1, 5, 2, 6, 3}));
    ASSERT_TRUE(plain.Rotate(-90));
    EXPECT_EQ(Bytes(plain.GetData(), plain.GetData() + 6), pixels);
    ASSERT_TRUE(plain.RotateTo(180));
    EXPECT_EQ(plain.GetAngle(), 180);
    EXPECT_EQ(Bytes(plain.GetData(), plain.GetData() + 6), (Bytes {6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(plain.RotateTo(180));
    EXPECT_FALSE(plain.RotateTo(45));
}

TEST(IMGObject, FlipReversesRowsAndDirection)
{
    IMGObject image(2, 3, 1, 8, 1, 0);
    const Bytes pixels = {1, 2, 3, 4, 5, 6};
    std::copy(pixels.begin(), pixels.end(), image.GetData());
    const MemoryObject copy = image.FlipCopy();
    EXPECT_EQ(Bytes(copy.GetData(), copy.GetData() + 6), (Bytes {5, 6, 3, 4, 1, 2}));
    image.Flip();
    EXPECT_EQ(image.GetDirection(), -1);
    EXPECT_EQ(Bytes(image.GetData(), image.GetData() + 6), (Bytes {5, 6, 3, 4, 1, 2}));
}

TEST(IMGObject, CropRoundsWidthUpAndKeepsRowsInside)
{
    // 10x3 one-byte pixels, pixel (x, y) = 10y + x.
    IMGObject image(10, 3, 1, 8, 1, 0);
    for (int i = 0; i < 30; ++i)
        image.GetData()[i] = static_cast<uint8_t>(i);
    struct Case {
        int32_t x, y, width, rows;
        int32_t cutWidth; // 0: refused
        int32_t firstX;   // column the cut starts at
    };
    const Case cases[] = {
        {1, 1, 4, 2, 4, 1},
        {2, 0, 3, 1, 4, 2},  // 3 rounds up to 4
        {8, 1, 2, 2, 4, 6},  // 2 -> 4 would cross the right edge: moved left
        {0, 2, 2, 2, 0, 0},  // rows past the bottom
        {0, 0, 11, 1, 0, 0}, // wider than the image
    };
    for (const Case& c : cases) {
        const auto cut = image.Crop(c.x, c.y, c.width, c.rows);
        if (c.cutWidth == 0) {
            EXPECT_EQ(cut, nullptr) << c.x << "," << c.y;
            continue;
        }
        ASSERT_NE(cut, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(cut->GetAttribute(), 1);
        ASSERT_EQ(cut->GetWidth(), c.cutWidth);
        ASSERT_EQ(cut->GetHeight(), c.rows);
        for (int32_t r = 0; r < c.rows; ++r)
            for (int32_t x = 0; x < c.cutWidth; ++x)
                EXPECT_EQ(cut->GetData()[r * c.cutWidth + x], 10 * (c.y + r) + c.firstX + x) << c.x << "," << c.y;
    }
}

TEST(BmpImgObject, WidenShiftsSamplesIntoWiderElements)
{
    const Bytes pixel = {0x01, 0x80, 0xFF};
    struct Case {
        int16_t target;
        bool reverse;
        std::vector<uint32_t> samples; // empty: refused
        int16_t channels;              // as Create records the depth
    };
    const Case cases[] = {
        {32, false, {0x004, 0x200, 0x3FC}, 3},       // 10 bits in 16-bit elements
        {36, false, {0x010, 0x800, 0xFF0}, 1},       // 12 bits in 16-bit elements
        {48, true, {0xFF00, 0x8000, 0x0100}, 1},     // 16 bits, order reversed
        {60, false, {0x1000, 0x80000, 0xFF000}, 1},  // 20 bits in 32-bit elements
        {24, false, {}, 0},
    };
    for (const Case& c : cases) {
        BmpImgObject image;
        const bool ok = image.Widen(1, 1, 3, 24, pixel.data(), pixel.size(), c.target, c.reverse);
        ASSERT_EQ(ok, !c.samples.empty()) << c.target;
        if (!ok)
            continue;
        const size_t element = c.target / 3 > 16 ? 4 : 2;
        ASSERT_EQ(static_cast<size_t>(image.GetSize()), 3 * element) << c.target;
        EXPECT_EQ(image.GetChannels(), c.channels) << c.target;
        EXPECT_EQ(image.GetBitsPerPixel(), c.target);
        for (size_t i = 0; i < 3; ++i) {
            uint32_t v = 0;
            std::memcpy(&v, image.GetData() + i * element, element);
            EXPECT_EQ(v, c.samples[i]) << c.target << " sample " << i;
        }
    }
    BmpImgObject grey;
    EXPECT_FALSE(grey.Widen(1, 1, 1, 8, pixel.data(), pixel.size(), 48, false));
}

TEST(IMGObject, ExtractChannelTakesOneSampleOfEveryPixel)
{
    IMGObject image(2, 2, 3, 24, 1, 0);
    for (int i = 0; i < 12; ++i)
        image.GetData()[i] = static_cast<uint8_t>(i);
    for (const bool third : {false, true}) {
        const auto channel = image.ExtractChannel(third);
        ASSERT_NE(channel, nullptr);
        const uint8_t o = third ? 2 : 0;
        EXPECT_EQ(Bytes(channel->GetData(), channel->GetData() + channel->GetSize()),
                  (Bytes {o, uint8_t(3 + o), uint8_t(6 + o), uint8_t(9 + o)}));
    }
    // A one-channel image is its own channel: its block as it stands.
    IMGObject grey(2, 2, 1, 8, 1, 0);
    for (int i = 0; i < 4; ++i)
        grey.GetData()[i] = static_cast<uint8_t>(10 + i);
    const auto own = grey.ExtractChannel(true);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Bytes(own->GetData(), own->GetData() + own->GetSize()), (Bytes {10, 11, 12, 13}));
}

TEST(MemoryObject, SaveToFileReportsFailureAndKeepsTheTarget)
{
    testing_support::TempDir dir;
    MemoryObject block(5);
    std::memcpy(block.GetData(), "abcde", 5);
    const auto path = dir / "block.bin";
    ASSERT_TRUE(block.SaveToFile(path.string()));
    EXPECT_EQ(testing_support::TempDir::read(path), "abcde");
    // A folder that is a regular file cannot hold the file.
    const auto blocker = dir.write("file", "x");
    EXPECT_FALSE(block.SaveToFile((blocker / "block.bin").string()));
}

TEST(YcConverter, GroupsBecomeBgrPixels)
{
    struct Case {
        int layout;
        Bytes group;
        Bytes bgr; // both pixels
    };
    const Case cases[] = {
        {0, {100, 200, 128, 128}, {100, 100, 100, 200, 200, 200}},
        {1, {128, 100, 128, 200}, {100, 100, 100, 200, 200, 200}},
        // Cb' 50, Cr' -30: the products are shifted arithmetically (rounded down).
        {0, {100, 250, 178, 98}, {188, 105, 57, 255, 255, 207}},
        {1, {178, 100, 98, 250}, {188, 105, 57, 255, 255, 207}},
    };
    for (const Case& c : cases) {
        YcConverter converter(2, 1, false, c.layout);
        const Bitmap bitmap = converter.Convert(c.group.data(), c.group.size());
        ASSERT_FALSE(bitmap.isNull());
        EXPECT_EQ(Bytes(bitmap.row(0), bitmap.row(0) + 6), c.bgr) << c.layout;
    }
    // Odd width: the last group of each row gives one pixel.
    const Bytes twoRows = {10, 20, 128, 128, 30, 0, 128, 128, 40, 50, 128, 128, 60, 0, 128, 128};
    YcConverter odd(3, 2, false, 0);
    const Bitmap bitmap = odd.Convert(twoRows.data(), twoRows.size());
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(odd.Converted(), 6);
    EXPECT_EQ(bitmap.row(1)[6], 60);
    EXPECT_TRUE(odd.Convert(twoRows.data(), twoRows.size() - 1).isNull());

    YcConverter turned(3, 2, false, 0);
    turned.SetAngle(90);
    const Bitmap rotated = turned.Convert(twoRows.data(), twoRows.size());
    EXPECT_EQ(rotated.width(), 2);
    EXPECT_EQ(rotated.height(), 3);
    YcConverter stretched(3, 5, true, 0);
    const Bytes five(4 * 2 * 5, 128);
    EXPECT_EQ(stretched.Convert(five.data(), five.size()).height(), 8);
}

TEST(Dib, PackedBitsFollowHeaderAndPalette)
{
    struct Case {
        uint16_t bits;
        uint32_t clrUsed;
        size_t bitsAt; // 0: refused
    };
    const Case cases[] = {{8, 0, 1064}, {24, 0, 40}, {8, 16, 104}, {8, 70000, 0}, {24, 70000, 0}};
    for (const Case& c : cases) {
        DibHeader header;
        header.biWidth = 2;
        header.biHeight = 1;
        header.biBitCount = c.bits;
        header.biClrUsed = c.clrUsed;
        Bytes packed(2000, 0);
        header.Write(packed.data());
        if (c.bitsAt != 0)
            packed[c.bitsAt] = 0x5A;
        const Bitmap bitmap = CreatePackedDibBitmap(packed.data(), packed.size());
        EXPECT_EQ(bitmap.isNull(), c.bitsAt == 0) << c.bits << "/" << c.clrUsed;
        if (!bitmap.isNull()) {
            EXPECT_EQ(bitmap.row(0)[0], 0x5A) << c.bits << "/" << c.clrUsed;
        }
    }
    DibHeader header;
    header.biWidth = 4;
    header.biHeight = 4;
    header.biBitCount = 24;
    Bytes tooShort(40 + 47, 0);
    header.Write(tooShort.data());
    EXPECT_TRUE(CreatePackedDibBitmap(tooShort.data(), tooShort.size()).isNull());
}

Bytes bmpFile(uint32_t pixelOffset, size_t pixelBytes)
{
    Bytes file(std::max<size_t>(pixelOffset, 54) + pixelBytes, 0);
    file[0] = 'B';
    file[1] = 'M';
    byteorder::putU32(file.data() + 2, static_cast<uint32_t>(file.size()), false);
    byteorder::putU32(file.data() + 10, pixelOffset, false);
    DibHeader info;
    info.biWidth = 1;
    info.biHeight = 1;
    info.biBitCount = 24;
    info.Write(file.data() + 14);
    return file;
}

TEST(BmpFileRecord, PixelOffsetMustLieBetweenHeadersAndFileEnd)
{
    struct Case {
        const char* name;
        Bytes file;
        bool ok;
    };
    Bytes noSignature = bmpFile(54, 4);
    noSignature[0] = 'X';
    const Case cases[] = {
        {"plain", bmpFile(54, 4), true},
        {"palette gap", bmpFile(58, 4), true},
        {"offset inside headers", bmpFile(20, 40), false},
        {"offset past the end", [] { Bytes f = bmpFile(54, 4); byteorder::putU32(f.data() + 10, 1000, false); return f; }(), false},
        {"no signature", noSignature, false},
        {"short", Bytes(30, 'B'), false},
    };
    for (const Case& c : cases) {
        BmpFileRecord record;
        EXPECT_EQ(record.Parse(c.file.data(), c.file.size()), c.ok) << c.name;
    }
    // A gap the header states no table for is passed over, not read.
    BmpFileRecord record;
    const Bytes gap = bmpFile(58, 4);
    ASSERT_TRUE(record.Parse(gap.data(), gap.size()));
    EXPECT_EQ(record.Palette().size(), 0u);
    EXPECT_EQ(record.Pixels().size(), 4u);
    EXPECT_FALSE(record.ToBitmap().isNull());
}

} // namespace

namespace {

// A one-channel image of the given samples (8, 16 or 32 bits each).
IMGObject samplesImage(int16_t bits, std::initializer_list<uint32_t> values)
{
    IMGObject image(static_cast<int32_t>(values.size()), 1, 1, bits, 1, 0);
    size_t i = 0;
    for (uint32_t v : values)
        std::memcpy(image.GetData() + (i++) * (bits / 8), &v, bits / 8);
    return image;
}

std::vector<uint32_t> samplesOf(const IMGObject& image)
{
    std::vector<uint32_t> out;
    for (int32_t i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        out.push_back(image.GetSample(i));
    return out;
}

TEST(IMGObject, SampleArithmeticClampsToTheSampleRange)
{
    using Op = std::function<bool(IMGObject&)>;
    const IMGObject eight = samplesImage(8, {2, 0, 100});
    const IMGObject zeros = samplesImage(8, {0, 0, 0});
    struct Case {
        const char* name;
        int16_t bits;
        std::initializer_list<uint32_t> in;
        Op op;
        std::vector<uint32_t> out;
    };
    const Case cases[] = {
        {"gain and offset", 8, {10, 200, 250}, [](IMGObject& i) { return i.GainOffset(2.0, 5); }, {25, 255, 255}},
        {"add", 8, {10, 200, 250}, [](IMGObject& i) { return i.AddValue(10); }, {20, 210, 255}},
        {"subtract", 8, {10, 200, 250}, [](IMGObject& i) { return i.SubtractValue(20); }, {0, 180, 230}},
        {"scale", 8, {10, 200, 250}, [](IMGObject& i) { return i.Scale(0.5); }, {5, 100, 125}},
        {"divide by factor", 8, {10, 200, 250}, [](IMGObject& i) { return i.DivideByFactor(2.0); }, {5, 100, 125}},
        {"add 8-bit image to 16-bit", 16, {65535, 7, 1}, [&](IMGObject& i) { return i.AddImage(eight); }, {65535, 7, 101}},
        {"subtract image", 16, {1, 7, 1000}, [&](IMGObject& i) { return i.SubtractImage(eight); }, {0, 7, 900}},
        {"multiply image", 16, {40000, 7, 3}, [&](IMGObject& i) { return i.MultiplyImage(eight); }, {65535, 0, 300}},
        {"divide by zero samples", 16, {5, 0, 8}, [&](IMGObject& i) { return i.DivideImage(zeros); }, {65535, 0, 65535}},
        {"multiply scaled", 16, {10, 7, 3}, [&](IMGObject& i) { return i.MultiplyImageScaled(eight, 4.0); }, {5, 0, 75}},
        {"divide scaled", 32, {10, 7, 300}, [&](IMGObject& i) { return i.DivideImageScaled(eight, 2.0); },
         {10, 4294967295u, 6}},
        {"add at", 8, {1, 2, 3}, [](IMGObject& i) { return i.AddAt(1, 0, 250); }, {1, 252, 3}},
        // Factors go to 1/1024 truncated: 1.0009 is 1024/1024, 1.9999 is 2047/1024.
        {"scale truncates its factor", 16, {60000, 1000, 2}, [](IMGObject& i) { return i.Scale(1.0009); },
         {60000, 1000, 2}},
        {"gain truncates its factor", 16, {60000, 1000, 2}, [](IMGObject& i) { return i.GainOffset(1.0009, 1); },
         {60001, 1001, 3}},
        {"divide truncates its factor", 16, {60000, 2047, 2}, [](IMGObject& i) { return i.DivideByFactor(1.9999); },
         {30014, 1024, 1}},
        {"scale by a huge factor", 16, {0, 1, 2}, [](IMGObject& i) { return i.Scale(1e300); }, {0, 65535, 65535}},
        {"scale by not a number", 16, {0, 1, 2}, [](IMGObject& i) { return i.Scale(std::nan("")); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        IMGObject image = samplesImage(c.bits, c.in);
        EXPECT_TRUE(c.op(image)) << c.name;
        EXPECT_EQ(samplesOf(image), c.out) << c.name;
    }
    IMGObject other = samplesImage(8, {1, 2});
    IMGObject longer = samplesImage(8, {1, 2, 3});
    EXPECT_FALSE(longer.AddImage(other)); // fewer samples in the other image
    IMGObject odd(1, 1, 1, 12, 1, 0);
    EXPECT_FALSE(odd.AddValue(1));
    EXPECT_FALSE(longer.AddAt(3, 0, 1));
}

TEST(IMGObject, WideSamplesWindowToEightBits)
{
    IMGObject image = samplesImage(16, {0x0100, 0x8000, 0x00FF});
    ASSERT_TRUE(image.To8BitWindow(1));
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(samplesOf(image), (std::vector<uint32_t> {2, 255, 1}));
    IMGObject eight = samplesImage(8, {1});
    EXPECT_FALSE(eight.To8BitWindow(1));
    IMGObject wide = samplesImage(32, {0x01000000, 0x00FFFFFF});
    ASSERT_TRUE(wide.To8BitWindow(0));
    EXPECT_EQ(samplesOf(wide), (std::vector<uint32_t> {1, 0}));
}

TEST(IMGObject, BinAveragesBlocks)
{
    IMGObject image(4, 2, 1, 8, 1, 0);
    const Bytes pixels = {1, 3, 5, 7, 3, 5, 7, 9};
    std::copy(pixels.begin(), pixels.end(), image.GetData());
    ASSERT_TRUE(image.Bin(2, 2));
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 1);
    EXPECT_EQ(samplesOf(image), (std::vector<uint32_t> {3, 7}));
    // A block as large as the image leaves it.
    EXPECT_TRUE(image.Bin(2, 1));
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(samplesOf(image), (std::vector<uint32_t> {3, 7}));
}

TEST(IMGObject, StretchesInterpolateRows)
{
    IMGObject image(1, 2, 3, 24, 1, 0);
    const Bytes pixels = {0, 0, 0, 100, 100, 100};
    std::copy(pixels.begin(), pixels.end(), image.GetData());
    const MemoryObject twice = image.Stretch2();
    ASSERT_EQ(twice.GetSize(), 12);
    EXPECT_EQ(Bytes(twice.GetData(), twice.GetData() + 12), (Bytes {0, 0, 0, 50, 50, 50, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(image.StretchBy(1, 2).GetSize(), 12);
    EXPECT_EQ(image.StretchBy(0, 2).GetSize(), 0);

    IMGObject flat(2, 5, 3, 24, 1, 0);
    std::fill(flat.GetData(), flat.GetData() + flat.GetSize(), 77);
    for (const MemoryObject& stretched : {flat.Stretch16(), flat.Stretch16Filtered()}) {
        ASSERT_EQ(stretched.GetSize(), 2 * 3 * 8);
        for (int32_t i = 0; i < stretched.GetSize(); ++i)
            ASSERT_EQ(stretched.GetData()[i], 77) << i;
    }
}

TEST(YcConverter, PartsGiveTheSamePictureAsOneCall)
{
    const Bytes groups = {10, 20, 128, 128, 30, 0, 128, 128, 40, 50, 128, 128, 60, 0, 128, 128};
    YcConverter whole(3, 2, false, 0);
    const Bitmap expected = whole.Convert(groups.data(), groups.size());
    YcConverter parts(3, 2, false, 0);
    EXPECT_TRUE(parts.ConvertPart(groups.data(), 8, false).isNull());
    EXPECT_EQ(parts.ConvertPart(groups.data() + 8, 8, false), expected);
    // Ended early: the rest of the picture stays black.
    YcConverter early(3, 2, false, 0);
    const Bitmap cut = early.ConvertPart(groups.data(), 8, true);
    ASSERT_FALSE(cut.isNull());
    EXPECT_EQ(cut.row(0)[6], 30);
    EXPECT_EQ(cut.row(1)[0], 0);
}

TEST(BmpImgObject, ThirtyTwoBitBitmapBecomesTwentyFourBitWithItsColours)
{
    Bitmap bitmap(3, 2, 32);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            for (int32_t c = 0; c < 4; ++c)
                bitmap.row(y)[4 * x + c] = static_cast<uint8_t>(40 * y + 10 * x + c + 1);
    BmpImgObject image;
    ASSERT_TRUE(image.SetFromBitmap(bitmap));
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    EXPECT_EQ(image.GetChannels(), 3);
    const Bitmap shown = image.CreateBitmap();
    ASSERT_EQ(shown.bitCount(), 24);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(Bytes(shown.row(y) + 3 * x, shown.row(y) + 3 * x + 3),
                      Bytes(bitmap.row(y) + 4 * x, bitmap.row(y) + 4 * x + 3))
                << x << "," << y; // B, G, R kept; the fourth byte dropped
}

TEST(BmpImgObject, BitmapPixelsComeBackAsTheSameBitmap)
{
    for (int32_t bits : {8, 24}) {
        Bitmap bitmap(3, 2, bits);
        // Pixels only: the row padding stays zero, as a bitmap's does.
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t i = 0; i < 3 * bits / 8; ++i)
                bitmap.row(y)[i] = static_cast<uint8_t>(16 * y + i + 1);
        if (bits == 8)
            bitmap.setGreyPalette();
        BmpImgObject image;
        ASSERT_TRUE(image.SetFromBitmap(bitmap));
        EXPECT_EQ(image.CreateBitmap(), bitmap) << bits;
    }
    EXPECT_FALSE(BmpImgObject().SetFromBitmap(Bitmap()));
}

// A window's bitmap holds the same colours in the 32-bit form the views
// draw, whatever the depth of the image.
TEST(BmpImgObject, AWindowsBitmapHoldsTheColoursInThePaintFormat)
{
    for (int32_t bits : {8, 24, 32}) {
        Bitmap bitmap(3, 2, bits);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t i = 0; i < 3 * bits / 8; ++i)
                bitmap.row(y)[i] = static_cast<uint8_t>(40 * y + 7 * i + 1);
        if (bits == 8)
            bitmap.setGreyPalette();
        BmpImgObject image;
        ASSERT_TRUE(image.SetFromBitmap(bitmap)) << bits;
        const Bitmap plain = image.CreateBitmap();
        const Bitmap shown = image.CreateBitmapForWindow();
        ASSERT_EQ(shown.bitCount(), 32) << bits;
        ASSERT_EQ(shown.width(), 3);
        ASSERT_EQ(shown.height(), 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 3; ++x) {
                const uint8_t* p = shown.row(y) + 4 * x;
                if (plain.bitCount() == 8) {
                    const uint8_t grey = plain.row(y)[x];
                    EXPECT_EQ(Bytes(p, p + 3), Bytes({grey, grey, grey})) << bits << ": " << x << "," << y;
                } else {
                    const int32_t size = plain.bitCount() / 8;
                    EXPECT_EQ(Bytes(p, p + 3), Bytes(plain.row(y) + size * x, plain.row(y) + size * x + 3))
                        << bits << ": " << x << "," << y;
                }
                if (plain.bitCount() != 32)
                    EXPECT_EQ(p[3], 255) << bits;
            }
    }
    EXPECT_TRUE(BmpImgObject().CreateBitmapForWindow().isNull());
}

// The peak memory of the process so far, in kilobytes.
long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file's header may claim any size: the pixel bytes it holds are checked
// against the claim before any memory is taken, whichever way its rows run.
// A 70-byte file claiming 23,405 x 30,580 pixels of 24 bits would otherwise
// take just under 2 GB, which shows in the process's peak memory.
TEST(BmpFileRecord, ClaimedSizeIsCheckedBeforeAllocating)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height; // negative: rows top-down
        size_t pixelBytes;
        bool converts;
    };
    const Case cases[] = {
        {"top-down claim of 23405 x 30580", 23405, -30580, 16, false},
        {"bottom-up claim of 23405 x 30580", 23405, 30580, 16, false},
        {"top-down one row short", 4, -3, 32, false},
        {"top-down whole", 4, -3, 36, true},
        {"bottom-up whole", 4, 3, 36, true},
    };
    for (const Case& c : cases) {
        Bytes file = bmpFile(54, c.pixelBytes);
        DibHeader info;
        info.biWidth = c.width;
        info.biHeight = c.height;
        info.biBitCount = 24;
        info.Write(file.data() + 14);
        for (size_t i = 54; i < file.size(); ++i)
            file[i] = static_cast<uint8_t>(i);
        const long before = PeakKilobytes();
        BmpFileRecord record;
        // A file short of the rows its header states is refused as it is parsed.
        EXPECT_EQ(record.Parse(file.data(), file.size()), c.converts) << c.name;
        const Bitmap bitmap = record.ToBitmap();
        EXPECT_LT(PeakKilobytes() - before, 256 * 1024) << c.name;
        EXPECT_EQ(!bitmap.isNull(), c.converts) << c.name;
        if (c.converts) {
            // The first row of the file is the top row of a top-down bitmap.
            const int32_t fileTop = c.height < 0 ? 0 : bitmap.height() - 1;
            EXPECT_EQ(bitmap.row(fileTop)[0], 54) << c.name;
        }
    }
    EXPECT_EQ(bmpFile(54, 16).size(), 70u);
}

} // namespace
