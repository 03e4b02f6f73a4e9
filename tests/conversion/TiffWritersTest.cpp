// The TIFF sequence writers, read back through libtiff: the tags of each
// output type, the private tag with the bits per pixel, and every pixel.

#include "WriterFixtures.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace conversion;
using namespace conversion_test;

namespace {

constexpr ttag_t kPrivateTag = 0x7900;

struct TiffTags {
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, samples = 0, photometric = 0, compression = 0, planar = 0;
    int privateBits = -1;
    std::string software;
};

using TiffPtr = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

TiffPtr OpenTiff(const std::string& path)
{
    TIFFSetWarningHandler(nullptr);
    return TiffPtr(TIFFOpen(path.c_str(), "r"), &TIFFClose);
}

TiffTags ReadTags(TIFF* tif)
{
    TiffTags t;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &t.samples);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &t.photometric);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &t.compression);
    TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &t.planar);
    char* software = nullptr;
    if (TIFFGetField(tif, TIFFTAG_SOFTWARE, &software) && software != nullptr)
        t.software = software;
    // libtiff knows the private tag only as an anonymous field: a count and its values.
    uint32_t count = 0;
    void* values = nullptr;
    if (TIFFGetField(tif, kPrivateTag, &count, &values) && count == 1 && values != nullptr)
        t.privateBits = *static_cast<const uint16_t*>(values);
    return t;
}

struct TiffCase {
    const char* name;
    int32_t depth;
    uint16_t samples;
    uint16_t photometric;
    int privateBits;
};

class TiffSequence : public testing::TestWithParam<TiffCase> {};

TEST_P(TiffSequence, EveryFrameReadsBackWithItsTagsAndPixels)
{
    const TiffCase& c = GetParam();
    testing_support::TempDir dir;
    constexpr int32_t W = 1025, H = 6, Frames = 4; // rows of 1025 pixels carry no fill bytes
    PatternRecording source(W, H, Frames);
    ConversionRequest request;
    request.outPath = (dir / "shot.tif").string();
    request.outputDepth = c.depth;
    const RunResult r = Convert(source, request, W, H);
    ASSERT_TRUE(r.prepared) << r.prepareError;
    ASSERT_TRUE(r.outcome.result);
    for (int32_t f = 0; f < Frames; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "shot_%08d.tif", f);
        const TiffPtr tif = OpenTiff((dir / name).string());
        ASSERT_TRUE(tif) << name;
        const TiffTags t = ReadTags(tif.get());
        EXPECT_EQ(t.width, uint32_t(W));
        EXPECT_EQ(t.height, uint32_t(H));
        EXPECT_EQ(t.bits, 8);
        EXPECT_EQ(t.samples, c.samples);
        EXPECT_EQ(t.photometric, c.photometric);
        EXPECT_EQ(t.compression, COMPRESSION_NONE);
        EXPECT_EQ(t.planar, PLANARCONFIG_CONTIG);
        EXPECT_EQ(t.privateBits, c.privateBits);
        EXPECT_EQ(t.software, "VARIR");
        ASSERT_EQ(TIFFScanlineSize(tif.get()), W * c.samples);
        std::vector<uint8_t> row(static_cast<size_t>(W) * c.samples);
        for (int32_t y = 0; y < H; ++y) {
            ASSERT_EQ(TIFFReadScanline(tif.get(), row.data(), static_cast<uint32_t>(y)), 1);
            for (int32_t x = 0; x < W; ++x) {
                uint8_t bgr[3];
                PatternPixel(x, y, f, bgr);
                if (c.samples == 1) {
                    ASSERT_EQ(row[x], bgr[0]) << "grey is the blue byte, top row first";
                } else {
                    ASSERT_EQ(row[3 * x], bgr[2]) << "R before G before B";
                    ASSERT_EQ(row[3 * x + 1], bgr[1]);
                    ASSERT_EQ(row[3 * x + 2], bgr[0]);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, TiffSequence,
                         testing::Values(TiffCase {"Monochrome8Bit", 8, 1, PHOTOMETRIC_MINISBLACK, 8},
                                         TiffCase {"Colour24Bit", 24, 3, PHOTOMETRIC_RGB, 24}),
                         [](const testing::TestParamInfo<TiffCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(TiffSequence, AFrameOfAnotherSizeEndsTheOnlyBlockAndRemovesTheFilesBefore)
{
    testing_support::TempDir dir;
    PatternRecording source(16, 8, 6, 3);
    ConversionRequest request;
    request.outPath = (dir / "shot.tif").string();
    const RunResult r = Convert(source, request, 16, 8);
    EXPECT_FALSE(r.outcome.result);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], kCannotCreateFrame);
    EXPECT_EQ(r.outcome.framesWritten, 3);
    EXPECT_TRUE(r.outcome.outputRemoved);
    for (int f = 0; f < 6; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "shot_%08d.tif", f);
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    }
}

} // namespace
