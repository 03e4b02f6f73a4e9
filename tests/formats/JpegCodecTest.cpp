#include "LibraryJpeg.h"
#include "formats/CJpeg.h"
#include "formats/CJpeg2.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "formats/RunTool.h"
#include "platform/win/DebugOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

namespace {

using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolAvailable;

// A bottom-up 24-bit frame in the DIB layout with smooth content; odd rows
// carry a different red level so that exchanged fields are visible.
std::vector<uint8_t> makeFrame(int32_t width, int32_t height, bool markOddRows = false)
{
    const size_t stride = JpegStride(width, 3);
    std::vector<uint8_t> frame(stride * height, 0);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = frame.data() + y * stride;
        for (int32_t x = 0; x < width; ++x) {
            // A gentle slope at any width, so that lossy chroma of narrow
            // pictures stays within the tolerance.
            row[3 * x + 0] = static_cast<uint8_t>(std::min(40 + 4 * x, 240));
            row[3 * x + 1] = static_cast<uint8_t>(30 + 180 * y / std::max(height - 1, 1));
            row[3 * x + 2] = static_cast<uint8_t>(markOddRows && y % 2 == 1 ? 200 : 60);
        }
    }
    return frame;
}

struct Difference {
    double mean = 0;
    int max = 0;
};

// Compares rows of two DIB images of the same size, row r of `actual` against
// row map(r) of `expected`; also fails when a padding byte is not zero.
template <typename RowMap>
Difference compare(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual, int32_t width,
                   int32_t height, RowMap map)
{
    const size_t stride = JpegStride(width, 3);
    Difference d;
    double sum = 0;
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* a = actual.data() + r * stride;
        const uint8_t* e = expected.data() + map(r) * stride;
        for (int32_t i = 0; i < width * 3; ++i) {
            const int diff = std::abs(a[i] - e[i]);
            sum += diff;
            d.max = std::max(d.max, diff);
        }
        for (size_t i = width * 3; i < stride; ++i)
            EXPECT_EQ(a[i], 0) << "padding of row " << r;
    }
    d.mean = sum / (static_cast<double>(width) * height * 3);
    return d;
}

// A two-field frame whose first stream stops with an error after its rows
// began (found by fuzzing), kept under tests/data.
std::vector<uint8_t> TwoFieldsFirstFailing()
{
    const std::string bytes =
        TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "formats" / "two_fields_first_fails.jpg");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Writes `number` into the APP0 of a two-field frame's second stream.
void SetSecondFieldNumber(std::vector<uint8_t>& jpeg, uint8_t number)
{
    for (size_t i = 2; i + 11 <= jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xD8 && jpeg[i + 2] == 0xFF && jpeg[i + 3] == 0xE0) {
            jpeg[i + 10] = number;
            return;
        }
    }
    ADD_FAILURE() << "no second stream";
}

std::vector<uint8_t> decode(const std::vector<uint8_t>& jpeg, int32_t* result = nullptr)
{
    JpegHeader header;
    EXPECT_EQ(ReadJpegHeader(jpeg.data(), jpeg.size(), header), 0);
    std::vector<uint8_t> out(header.imageSize(), 0xEE);
    const int32_t r = DecodeJpegToBuffer(jpeg.data(), jpeg.size(), out.data(), out.size(), JpegDctFast);
    if (result != nullptr)
        *result = r;
    else
        EXPECT_EQ(r, 0);
    return out;
}

// A JPEG made with the library directly, for colour spaces our encoder never writes.
std::vector<uint8_t> libraryJpeg(J_COLOR_SPACE space, int components, int width, int height)
{
    return jpegtest::LibraryJpeg({space, components, width, height}, [](int y, std::vector<uint8_t>& row) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<uint8_t>(y * 10 + i);
    });
}

class DebugCapture {
public:
    DebugCapture() { win::InstallDebugSink([this](const std::string& t) { text += t; }); }
    ~DebugCapture() { win::RemoveDebugSink(); }
    std::string text;
};

TEST(JpegCodec, OnePictureRoundTripsWithinToleranceForEveryDct)
{
    // Widths with 1, 3, 1 and 1 padding bytes a row. Pictures narrower than
    // one block lose a little more to the edge replication of the encoder,
    // hence a mean of 3; rows in the wrong order or swapped colours differ
    // by tens.
    for (const int32_t width : {1, 3, 5, 41})
    for (const int32_t dct : {JpegDctAccurate, JpegDctFast, JpegDctFloat}) {
        SCOPED_TRACE("width " + std::to_string(width) + ", dct " + std::to_string(dct));
        const int32_t height = 23;
        const auto frame = makeFrame(width, height);
        std::vector<uint8_t> jpeg;
        ASSERT_EQ(CompressJpeg(frame.data(), width, height, jpeg, 90, dct), 0);
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(jpeg.data(), jpeg.size(), header), 0);
        EXPECT_EQ(header.width, width);
        EXPECT_EQ(header.height, height);
        EXPECT_EQ(header.fields, 1);
        const auto out = decode(jpeg);
        const Difference d = compare(frame, out, width, height, [](int32_t r) { return r; });
        EXPECT_LT(d.mean, 3.0);
        EXPECT_LE(d.max, 16);
    }
}

TEST(JpegCodec, OutputIsJfifWithDensity56PerCentimetre)
{
    const auto frame = makeFrame(16, 16);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), 16, 16, jpeg, 75, JpegDctFloat), 0);
    ASSERT_GT(jpeg.size(), 20u);
    const uint8_t app0[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
    EXPECT_EQ(std::memcmp(jpeg.data(), app0, sizeof app0), 0);
    EXPECT_EQ(jpeg[13], 2);                     // dots per centimetre
    EXPECT_EQ((jpeg[14] << 8) | jpeg[15], 56); // horizontal
    EXPECT_EQ((jpeg[16] << 8) | jpeg[17], 56); // vertical
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
    EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
}

TEST(JpegCodec, TwoFieldFrameReadsBackInOrderOrExchanged)
{
    const int32_t width = 40, height = 32;
    const auto frame = makeFrame(width, height, true);
    // A second stream that carries the first's number (0: as written) still
    // fills the other field's rows: no row keeps what the buffer held.
    struct Case {
        int32_t orderFlag;
        uint8_t firstField;
        bool exchanged;
        uint8_t secondField = 0;
    };
    for (const Case c : {Case {0, 1, false}, Case {1, 2, true}, Case {7, 2, true}, Case {0, 1, false, 1},
                         Case {1, 2, true, 2}}) {
        std::vector<uint8_t> jpeg;
        ASSERT_EQ(CompressJpegFields(frame.data(), width, height, jpeg, 90, JpegDctAccurate, c.orderFlag), 0);
        EXPECT_EQ(jpeg[10], c.firstField);
        if (c.secondField != 0)
            SetSecondFieldNumber(jpeg, c.secondField);
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(jpeg.data(), jpeg.size(), header), 0);
        EXPECT_EQ(header.fields, 2);
        EXPECT_EQ(header.height, height);
        const auto out = decode(jpeg);
        const Difference d = compare(frame, out, width, height, [&](int32_t r) {
            return c.exchanged ? (r % 2 == 0 ? r + 1 : r - 1) : r;
        });
        EXPECT_LT(d.mean, 2.0) << "order " << c.orderFlag << ", second number " << int(c.secondField);
        EXPECT_LE(d.max, 16) << "order " << c.orderFlag << ", second number " << int(c.secondField);
    }
}

// Top-down decoding writes each row where the turned-over DIB rows have it,
// byte for byte, padding included: fields keep their order or exchange as
// their numbers say.
TEST(JpegCodec, TopDownRowsAreTheDibRowsTurnedOver)
{
    const int32_t width = 37, height = 32;
    const auto frame = makeFrame(width, height, true);
    struct Case {
        const char* name;
        std::vector<uint8_t> jpeg;
    };
    std::vector<Case> cases(3);
    cases[0].name = "one picture";
    ASSERT_EQ(CompressJpeg(frame.data(), width, height, cases[0].jpeg, 90, JpegDctAccurate), 0);
    cases[1].name = "two fields in order";
    ASSERT_EQ(CompressJpegFields(frame.data(), width, height, cases[1].jpeg, 90, JpegDctAccurate, 0), 0);
    cases[2].name = "two fields exchanged";
    ASSERT_EQ(CompressJpegFields(frame.data(), width, height, cases[2].jpeg, 90, JpegDctAccurate, 1), 0);
    cases.push_back({"grey", libraryJpeg(JCS_GRAYSCALE, 1, 5, 4)});
    for (const Case& c : cases) {
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(c.jpeg.data(), c.jpeg.size(), header), 0) << c.name;
        const size_t stride = JpegStride(header.width, header.components);
        const auto bottomUp = decode(c.jpeg);
        std::vector<uint8_t> topDown(header.imageSize(), 0xEE);
        ASSERT_EQ(DecodeJpegToBuffer(c.jpeg.data(), c.jpeg.size(), topDown.data(), topDown.size(), JpegDctFast,
                                     JpegRows::TopDown),
                  0)
            << c.name;
        for (int32_t r = 0; r < header.height; ++r)
            EXPECT_TRUE(std::equal(topDown.begin() + r * stride, topDown.begin() + (r + 1) * stride,
                                   bottomUp.begin() + (header.height - 1 - r) * stride))
                << c.name << ", row " << r;
    }
}

TEST(JpegCodec, TwoFieldFrameWithOddHeightDropsLastRow)
{
    const auto frame = makeFrame(8, 9);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpegFields(frame.data(), 8, 9, jpeg, 75, JpegDctFloat, 0), 0);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(jpeg.data(), jpeg.size(), header), 0);
    EXPECT_EQ(header.height, 8);
}

TEST(JpegCodec, OnlyRealFieldStreamsMakeATwoFieldFrame)
{
    const auto frame = makeFrame(24, 16);
    std::vector<uint8_t> single;
    ASSERT_EQ(CompressJpeg(frame.data(), 24, 16, single, 80, JpegDctFloat), 0);

    // Byte 10 nonzero without a second stream: one picture.
    std::vector<uint8_t> marked = single;
    marked[10] = 1;
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(marked.data(), marked.size(), header), 0);
    EXPECT_EQ(header.fields, 1);
    EXPECT_EQ(header.height, 16);

    // An APP1 segment first (so byte 10 is not a field number) holding a whole
    // embedded JPEG as a thumbnail: still one picture of the outer size.
    std::vector<uint8_t> thumb;
    ASSERT_EQ(CompressJpegFields(frame.data(), 8, 8, thumb, 50, JpegDctFloat, 0), 0);
    std::vector<uint8_t> exif = {0xFF, 0xD8, 0xFF, 0xE1};
    const size_t app1Length = 2 + 6 + thumb.size();
    exif.push_back(static_cast<uint8_t>(app1Length >> 8));
    exif.push_back(static_cast<uint8_t>(app1Length));
    exif.insert(exif.end(), {'E', 'x', 'i', 'f', 7, 0});
    exif.insert(exif.end(), thumb.begin(), thumb.end());
    exif.insert(exif.end(), single.begin() + 2, single.end());
    ASSERT_EQ(ReadJpegHeader(exif.data(), exif.size(), header), 0);
    EXPECT_EQ(header.fields, 1);
    EXPECT_EQ(header.width, 24);
    EXPECT_EQ(header.height, 16);
    int32_t result = -1;
    decode(exif, &result);
    EXPECT_EQ(result, 0);

    // Two field streams of different sizes are not one frame.
    std::vector<uint8_t> other;
    ASSERT_EQ(CompressJpegFields(frame.data(), 24, 16, other, 80, JpegDctFloat, 0), 0);
    const uint8_t soiApp0[] = {0xFF, 0xD8, 0xFF, 0xE0};
    const auto secondStream = [&](const std::vector<uint8_t>& v) {
        return std::search(v.begin() + 2, v.end(), std::begin(soiApp0), std::end(soiApp0)) - v.begin();
    };
    const std::ptrdiff_t thumbFirst = secondStream(thumb);
    const std::ptrdiff_t otherFirst = secondStream(other);
    std::vector<uint8_t> mixed;
    mixed.assign(thumb.begin(), thumb.begin() + thumbFirst);
    mixed.insert(mixed.end(), other.begin() + otherFirst, other.end());
    ASSERT_EQ(ReadJpegHeader(mixed.data(), mixed.size(), header), 0);
    EXPECT_EQ(header.fields, 1);
    EXPECT_EQ(header.height, 4);
}

TEST(JpegCodec, GreyDecodesToOneBytePerPixelAndCmykIsRefused)
{
    const auto grey = libraryJpeg(JCS_GRAYSCALE, 1, 5, 4);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(grey.data(), grey.size(), header), 0);
    EXPECT_EQ(header.components, 1);
    EXPECT_EQ(header.imageSize(), 8u * 4);
    std::vector<uint8_t> out(header.imageSize(), 0xEE);
    ASSERT_EQ(DecodeJpegToBuffer(grey.data(), grey.size(), out.data(), out.size(), JpegDctFast), 0);
    for (int r = 0; r < 4; ++r)
        for (int i = 5; i < 8; ++i)
            EXPECT_EQ(out[r * 8 + i], 0);

    const auto cmyk = libraryJpeg(JCS_CMYK, 4, 5, 4);
    std::vector<uint8_t> untouched(1024, 0xEE);
    EXPECT_NE(DecodeJpegToBuffer(cmyk.data(), cmyk.size(), untouched.data(), untouched.size(), JpegDctFast), 0);
    EXPECT_EQ(std::count(untouched.begin(), untouched.end(), 0xEE), 1024);
}

// A picture decoded on two threads is the picture decoded on one, byte for
// byte, in every row order: one coded in one pass is cut in two bands (the
// lower read past the upper's coded data), wherever the cut falls against
// the blocks and with restart markers; a two-field frame's fields decode
// side by side; a progressive or small one decodes as before. Damaged
// pictures give what the one-thread decode gives, code and bytes.
TEST(JpegCodec, SharedDecodeGivesTheOneThreadDecodeByteForByte)
{
    // Noise over a slope, so the coded data is dense and any row the lower
    // band got wrong (a wrong start in the coded data, a missing context row
    // of the colour upsampling) shows.
    const auto noisy = [](int32_t width, int32_t height) {
        std::vector<uint8_t> frame = makeFrame(width, height, true);
        uint32_t state = 12345;
        for (uint8_t& b : frame) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(std::clamp(b + static_cast<int>(state >> 27) - 16, 0, 255));
        }
        return frame;
    };
    const auto ours = [&](int32_t width, int32_t height) {
        std::vector<uint8_t> jpeg;
        EXPECT_EQ(CompressJpeg(noisy(width, height).data(), width, height, jpeg, 90, JpegDctAccurate), 0);
        return jpeg;
    };
    const auto library = [](jpegtest::LibraryJpegForm form) {
        return jpegtest::LibraryJpeg(form, [](int y, std::vector<uint8_t>& row) {
            for (size_t x = 0; x < row.size(); ++x)
                row[x] = static_cast<uint8_t>((x * 37 + static_cast<size_t>(y) * 11) ^ (x * y));
        });
    };
    std::vector<uint8_t> fields;
    ASSERT_EQ(CompressJpegFields(noisy(90, 300).data(), 90, 300, fields, 85, JpegDctAccurate, 1), 0);
    std::vector<uint8_t> oneNumber = fields;
    SetSecondFieldNumber(oneNumber, oneNumber[10]);
    const auto tall = ours(96, 256);
    std::vector<uint8_t> damaged = tall;
    for (size_t i = damaged.size() * 3 / 4; i < damaged.size() * 3 / 4 + 40; ++i)
        damaged[i] = static_cast<uint8_t>(i * 7);

    struct Case {
        const char* name;
        std::vector<uint8_t> jpeg;
    };
    const Case cases[] = {
        {"one picture cut on a block row", tall},
        {"one picture cut inside a block row", ours(61, 203)},
        {"one picture just tall enough", ours(40, 64)},
        {"small", ours(33, 20)},
        {"two fields", fields},
        {"two fields of one number", oneNumber},
        // The first field fails part of the way, the second decodes: the
        // second is decoded on one thread too.
        {"two fields, the first failing", TwoFieldsFirstFailing()},
        {"grey", library({JCS_GRAYSCALE, 1, 70, 190})},
        {"colour of the library's with restart markers", library({JCS_RGB, 3, 77, 180, 90, 3})},
        {"progressive", library({JCS_RGB, 3, 50, 150, 75, 0, true})},
        {"cut in the lower band's data", std::vector<uint8_t>(tall.begin(), tall.begin() + tall.size() * 2 / 3)},
        {"damaged in the lower band's data", damaged},
    };
    for (const Case& c : cases) {
        DebugCapture quiet;
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(c.jpeg.data(), c.jpeg.size(), header), 0) << c.name;
        for (const JpegRows order : {JpegRows::BottomUp, JpegRows::TopDown, JpegRows::TopDownPaint}) {
            const size_t bytes = order == JpegRows::TopDownPaint
                                     ? JpegStride(header.width, 4) * static_cast<size_t>(header.height)
                                     : header.imageSize();
            std::vector<uint8_t> one(bytes, 0xEE);
            std::vector<uint8_t> two(bytes, 0xEE);
            const int32_t alone =
                DecodeJpegToBuffer(c.jpeg.data(), c.jpeg.size(), one.data(), one.size(), JpegDctFast, order);
            const int32_t shared =
                DecodeJpegShared(c.jpeg.data(), c.jpeg.size(), two.data(), two.size(), JpegDctFast, order);
            EXPECT_EQ(shared, alone) << c.name << ", order " << static_cast<int>(order);
            EXPECT_TRUE(one == two) << c.name << ", order " << static_cast<int>(order);
        }
    }
}

// The shared decode refuses what the one-thread decode refuses, writing
// nothing for a buffer too small.
TEST(JpegCodec, SharedDecodeRefusesAsTheOneThreadDecode)
{
    const int32_t width = 48, height = 160;
    const auto frame = makeFrame(width, height);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), width, height, jpeg, 75, JpegDctFloat), 0);
    DebugCapture quiet;
    std::vector<uint8_t> small(JpegStride(width, 3) * height - 1, 0xEE);
    EXPECT_EQ(DecodeJpegShared(jpeg.data(), jpeg.size(), small.data(), small.size(), JpegDctFast), JpegBufferTooSmall);
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](uint8_t b) { return b == 0xEE; }));
    std::vector<uint8_t> out(JpegStride(width, 3) * height, 0xEE);
    const std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + 100);
    const std::vector<uint8_t> junk(64, 0x41);
    for (const std::vector<uint8_t>* bad : {&cut, &junk}) {
        EXPECT_EQ(DecodeJpegShared(bad->data(), bad->size(), out.data(), out.size(), JpegDctFast),
                  DecodeJpegToBuffer(bad->data(), bad->size(), out.data(), out.size(), JpegDctFast));
        EXPECT_NE(DecodeJpegShared(bad->data(), bad->size(), out.data(), out.size(), JpegDctFast), 0);
    }
    EXPECT_NE(DecodeJpegShared(nullptr, 0, out.data(), out.size(), JpegDctFast), 0);
}

TEST(JpegCodec, CorruptOrOversizedInputFailsCleanly)
{
    const int32_t width = 32, height = 16;
    const auto frame = makeFrame(width, height);
    std::vector<uint8_t> good;
    ASSERT_EQ(CompressJpeg(frame.data(), width, height, good, 75, JpegDctFloat), 0);
    std::vector<uint8_t> fields;
    ASSERT_EQ(CompressJpegFields(frame.data(), width, height, fields, 75, JpegDctFloat, 0), 0);
    const size_t sofAt = CJpeg::FindSegment(good.data(), good.data() + good.size(), 0xC0).pData - good.data();

    auto hugeSize = good;
    hugeSize[sofAt + 5] = 0xFF; // height 65280
    hugeSize[sofAt + 6] = 0x00;
    hugeSize[sofAt + 7] = 0xFF; // width 65280
    hugeSize[sofAt + 8] = 0x00;
    auto zeroWidth = good;
    zeroWidth[sofAt + 7] = 0;
    zeroWidth[sofAt + 8] = 0;
    jpegtest::LibraryJpegForm progressiveForm;
    progressiveForm.width = width;
    progressiveForm.height = height;
    progressiveForm.progressive = true;
    const auto progressive = jpegtest::LibraryJpeg(progressiveForm, [](int y, std::vector<uint8_t>& row) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = static_cast<uint8_t>(x * 7 + static_cast<size_t>(y) * 3);
    });

    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        bool headerReads; // ReadJpegHeader succeeds
        bool decodes;     // DecodeJpegToBuffer returns 0
    };
    const Case cases[] = {
        {"empty", {}, false, false},
        {"only SOI", {0xFF, 0xD8}, false, false},
        {"not a JPEG", std::vector<uint8_t>(64, 0x41), false, false},
        {"cut in the headers", std::vector<uint8_t>(good.begin(), good.begin() + 100), false, false},
        // A stream cut in its scan data decodes with an inserted end marker.
        {"cut in the scan", std::vector<uint8_t>(good.begin(), good.end() - 40), true, true},
        {"second field cut", std::vector<uint8_t>(fields.begin(), fields.end() - 40), true, true},
        {"huge declared size", hugeSize, true, false},
        {"zero width", zeroWidth, false, false},
        {"progressive", progressive, true, true},
        {"progressive with a few more scans", jpegtest::WithRepeatedLastScan(progressive, 20), true, true},
        // Each scan is a pass over the picture: thousands would take minutes.
        {"progressive with thousands of scans", jpegtest::WithRepeatedLastScan(progressive, 5000), true, false},
    };
    for (const Case& c : cases) {
        DebugCapture quiet;
        JpegHeader header;
        EXPECT_EQ(ReadJpegHeader(c.data.data(), c.data.size(), header) == 0, c.headerReads) << c.name;
        std::vector<uint8_t> out(JpegStride(width, 3) * height, 0xEE);
        const int32_t r = DecodeJpegToBuffer(c.data.data(), c.data.size(), out.data(), out.size(), JpegDctFast);
        EXPECT_EQ(r == 0, c.decodes) << c.name << " gave " << r;
    }
}

// Each scan costs the decoder a pass over the whole picture, so the scans are
// counted from the markers before decoding starts: a picture of more than 500
// is refused at once (bench/jpeg_codec.cpp times one of 8192 x 8192 pixels and
// 5000 scans), one of exactly 500 still decodes. The header reads either way.
// Coded data with restart markers and stuffed 0xFF bytes in every scan must
// not end a scan or start one.
class ScanCap : public testing::TestWithParam<bool> {};

TEST_P(ScanCap, ThousandsOfScansAreRefusedWhileReadingMarkers)
{
    const bool restarts = GetParam();
    jpegtest::LibraryJpegForm form;
    form.width = 16;
    form.height = 16;
    form.progressive = true;
    form.quality = restarts ? 100 : form.quality;
    form.restartInterval = restarts ? 1 : 0;
    const auto picture = jpegtest::LibraryJpeg(form, [restarts](int y, std::vector<uint8_t>& row) {
        uint32_t state = static_cast<uint32_t>(y) * 2654435761u + 1;
        for (size_t x = 0; x < row.size(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = restarts ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>(x + static_cast<size_t>(y));
        }
    });
    if (restarts) {
        size_t stuffed = 0;
        size_t markers = 0;
        for (size_t i = 0; i + 1 < picture.size(); ++i) {
            stuffed += picture[i] == 0xFF && picture[i + 1] == 0x00 ? 1 : 0;
            markers += picture[i] == 0xFF && picture[i + 1] >= 0xD0 && picture[i + 1] <= 0xD7 ? 1 : 0;
        }
        ASSERT_GT(stuffed, 0u);
        ASSERT_GT(markers, 0u);
    }
    size_t scans = 0;
    for (size_t i = 0; i + 1 < picture.size(); ++i)
        scans += picture[i] == 0xFF && picture[i + 1] == 0xDA ? 1 : 0;
    ASSERT_GT(scans, 1u);
    struct Case {
        const char* name;
        size_t scans;
        bool decodes;
    };
    const Case cases[] = {
        {"as written", scans, true},
        {"at the cap", 500, true},
        {"one past the cap", 501, false},
        {"thousands", 5000, false},
    };
    for (const Case& c : cases) {
        const auto crafted = jpegtest::WithRepeatedLastScan(picture, c.scans - scans);
        JpegHeader header;
        DebugCapture capture;
        EXPECT_EQ(ReadJpegHeader(crafted.data(), crafted.size(), header), 0) << c.name;
        std::vector<uint8_t> out(JpegStride(16, 1) * 16);
        const int32_t decoded = DecodeJpegToBuffer(crafted.data(), crafted.size(), out.data(), out.size(), JpegDctFast);
        EXPECT_EQ(decoded == 0, c.decodes) << c.name << " gave " << decoded;
        EXPECT_EQ(JpegScansWithinLimit(crafted.data(), crafted.size()), c.decodes) << c.name;
        EXPECT_EQ(capture.text.find("Picture has more than 500 scans") != std::string::npos, !c.decodes) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(JpegCodec, ScanCap, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "RestartMarkersAndStuffedBytes" : "PlainScans");
});

TEST(JpegCodec, DecoderRefusesPictureLargerThanBuffer)
{
    const auto frame = makeFrame(10, 10);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), 10, 10, jpeg, 75, JpegDctFloat), 0);
    std::vector<uint8_t> out(JpegStride(10, 3) * 10 - 1, 0xEE);
    DebugCapture quiet;
    EXPECT_EQ(DecodeJpegToBuffer(jpeg.data(), jpeg.size(), out.data(), out.size(), JpegDctFast), JpegBufferTooSmall);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0xEE), static_cast<std::ptrdiff_t>(out.size()));
}

// The picture decoded at a reduced size against the whole picture decoded and
// averaged over the pixels each reduced pixel stands for (per field for a
// two-field frame, the last row and column of a field taking what is left).
TEST(JpegCodec, ScaledDecodeIsTheWholePictureAveraged)
{
    const int32_t width = 101, height = 70;
    const size_t stride = JpegStride(width, 3);
    // Slopes across and down; the frame of two fields has the odd rows
    // redder, so a field in the other's rows shows.
    const auto picture = [&](bool markOddRows) {
        std::vector<uint8_t> frame(stride * height, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* px = frame.data() + y * stride + 3 * x;
                px[0] = static_cast<uint8_t>(20 + 2 * x);
                px[1] = static_cast<uint8_t>(30 + 180 * y / (height - 1));
                px[2] = static_cast<uint8_t>(40 + (x + y) / 2 + (markOddRows && y % 2 ? 80 : 0));
            }
        return frame;
    };
    std::vector<uint8_t> single, fields;
    ASSERT_EQ(CompressJpeg(picture(false).data(), width, height, single, 95, JpegDctAccurate), 0);
    ASSERT_EQ(CompressJpegFields(picture(true).data(), width, height, fields, 95, JpegDctAccurate, 0), 0);
    struct Case {
        const char* name;
        const std::vector<uint8_t>& jpeg;
        int32_t fields;
        int32_t denominator;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {"one picture, 1/2", single, 1, 2, 51, 35},  {"one picture, 1/4", single, 1, 4, 26, 18},
        {"one picture, 1/8", single, 1, 8, 13, 9},   {"two fields, 1/2", fields, 2, 2, 51, 36},
        {"two fields, 1/4", fields, 2, 4, 26, 18},   {"two fields, 1/8", fields, 2, 8, 13, 10},
    };
    for (const Case& c : cases) {
        const auto whole = decode(c.jpeg);
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(c.jpeg.data(), c.jpeg.size(), header), 0) << c.name;
        const JpegHeader scaled = JpegScaledHeader(header, c.denominator);
        EXPECT_EQ(scaled.width, c.width) << c.name;
        EXPECT_EQ(scaled.height, c.height) << c.name;
        std::vector<uint8_t> out(scaled.imageSize(), 0xEE);
        ASSERT_EQ(DecodeJpegScaled(c.jpeg.data(), c.jpeg.size(), c.denominator, out.data(), out.size(), JpegDctFast),
                  0)
            << c.name;
        const size_t outStride = JpegStride(scaled.width, 3);
        const int32_t d = c.denominator;
        const int32_t fieldRows = height / c.fields;
        const int32_t scaledFieldRows = scaled.height / c.fields;
        double sum = 0;
        int worst = 0;
        for (int32_t r = 0; r < scaled.height; ++r) {
            // Bottom-up rows: the field's reduced row q, from the bottom.
            const int32_t field = r % c.fields;
            const int32_t q = scaledFieldRows - 1 - r / c.fields;
            for (int32_t x = 0; x < scaled.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    int total = 0, count = 0;
                    for (int32_t p = q * d; p < std::min(q * d + d, fieldRows); ++p)
                        for (int32_t u = x * d; u < std::min(x * d + d, width); ++u, ++count)
                            total += whole[(c.fields * (fieldRows - 1 - p) + field) * stride + 3 * u + k];
                    const int diff = std::abs(out[r * outStride + 3 * x + k] - (total + count / 2) / count);
                    sum += diff;
                    worst = std::max(worst, diff);
                }
            for (size_t i = 3 * scaled.width; i < outStride; ++i)
                EXPECT_EQ(out[r * outStride + i], 0) << c.name << ", padding of row " << r;
        }
        EXPECT_LT(sum / (3.0 * scaled.width * scaled.height), 1.5) << c.name;
        EXPECT_LE(worst, 8) << c.name;
    }
}

TEST(JpegCodec, ScaledDecodeRefusesOtherScalesAndSmallBuffers)
{
    const auto frame = makeFrame(40, 24);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), 40, 24, jpeg, 80, JpegDctFloat), 0);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(jpeg.data(), jpeg.size(), header), 0);
    // At 1 / 1 the picture is the one the whole decode gives, byte for byte.
    std::vector<uint8_t> same(header.imageSize());
    ASSERT_EQ(DecodeJpegScaled(jpeg.data(), jpeg.size(), 1, same.data(), same.size(), JpegDctFast), 0);
    EXPECT_EQ(same, decode(jpeg));
    DebugCapture quiet;
    for (const int32_t denominator : {0, 3, 16, -2}) {
        EXPECT_EQ(JpegScaledHeader(header, denominator).width, 0) << denominator;
        std::vector<uint8_t> out(header.imageSize(), 0xEE);
        EXPECT_EQ(DecodeJpegScaled(jpeg.data(), jpeg.size(), denominator, out.data(), out.size(), JpegDctFast),
                  JpegFailed)
            << denominator;
        EXPECT_EQ(std::count(out.begin(), out.end(), 0xEE), static_cast<std::ptrdiff_t>(out.size())) << denominator;
    }
    std::vector<uint8_t> small(JpegScaledHeader(header, 2).imageSize() - 1, 0xEE);
    EXPECT_EQ(DecodeJpegScaled(jpeg.data(), jpeg.size(), 2, small.data(), small.size(), JpegDctFast),
              JpegBufferTooSmall);
    EXPECT_EQ(std::count(small.begin(), small.end(), 0xEE), static_cast<std::ptrdiff_t>(small.size()));
}

TEST(JpegCodec, ShownScaleKeepsThePictureAtLeastTheShownSize)
{
    struct Case {
        int32_t width, height, shownWidth, shownHeight, denominator;
    };
    const Case cases[] = {
        {1024, 1024, 424, 424, 2}, {1024, 1024, 512, 512, 2}, {1024, 1024, 513, 100, 1},
        {1024, 1024, 256, 256, 4}, {1024, 1024, 100, 100, 8}, {1024, 1024, 1, 1, 8},
        {1024, 768, 1024, 768, 1}, {1024, 768, 2000, 1500, 1}, {1024, 768, 100, 400, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegShownScale(c.width, c.height, c.shownWidth, c.shownHeight), c.denominator)
            << c.width << "x" << c.height << " shown at " << c.shownWidth << "x" << c.shownHeight;
}

TEST(CJpeg, CompressKeepsOutputAndFindsSegments)
{
    const auto frame = makeFrame(32, 16);
    CJpeg one;
    ASSERT_EQ(one.Compress(frame.data(), 32, 16, 80, 1, JpegDctFloat), 0);
    const auto& out = one.Output();
    for (const JpegSegment* s : {&one.Dqt(), &one.Dht(), &one.Sof(), &one.Sos()}) {
        ASSERT_TRUE(s->found());
        EXPECT_EQ(s->pData[0], 0xFF);
        EXPECT_EQ(s->length, ((s->pData[2] << 8) | s->pData[3]) + 2);
    }
    EXPECT_EQ(one.Sof().pData[1], 0xC0);
    ASSERT_TRUE(one.Odd().found());
    EXPECT_EQ(one.Odd().pData, one.Sos().pData + one.Sos().length);
    EXPECT_EQ(one.Odd().pData + one.Odd().length, out.data() + out.size() - 2);

    CJpeg two;
    ASSERT_EQ(two.Compress(frame.data(), 32, 16, 80, 2, JpegDctFloat), 0);
    ASSERT_TRUE(two.Even().found());
    const uint8_t* end = two.Output().data() + two.Output().size();
    EXPECT_EQ(two.Even().pData + two.Even().length, end - 2);
    EXPECT_LT(two.Odd().pData + two.Odd().length, two.Even().pData);
    two.FreeBuffer();
    EXPECT_TRUE(two.Output().empty());
    EXPECT_FALSE(two.Even().found());
}

TEST(CJpeg, StaticHelpersSwapBytesAndDecodeWithTheFastDct)
{
    uint8_t word[2] = {0x12, 0x34};
    CJpeg::SwapWordBytes(word);
    EXPECT_EQ(word[0], 0x34);
    EXPECT_EQ(word[1], 0x12);

    const auto frame = makeFrame(41, 23);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), 41, 23, jpeg, 90, JpegDctAccurate), 0);
    const auto expected = decode(jpeg);
    std::vector<uint8_t> fast(expected.size(), 0xEE);
    ASSERT_EQ(CJpeg::DecodeFast(jpeg.data(), jpeg.size(), fast.data(), fast.size()), 0);
    EXPECT_EQ(fast, expected);
    // A failure comes back as the decoder gives it.
    std::vector<uint8_t> small(8);
    EXPECT_EQ(CJpeg::DecodeFast(jpeg.data(), jpeg.size(), small.data(), small.size()), JpegBufferTooSmall);
}

TEST(CJpeg, CompressWritesItsDebugLineAlsoOnFailure)
{
    CJpeg jpeg;
    DebugCapture capture;
    const uint8_t pixel[4] = {};
    EXPECT_NE(jpeg.Compress(pixel, 0, 0, 60, 1, JpegDctFloat), 0);
    EXPECT_NE(capture.text.find("  RGB  len = 0  JPEG len = 0  [Quality = 60]\n\n"), std::string::npos) << capture.text;
}

TEST(CJpeg, RestartFieldsSplitOneScanAtFfD0)
{
    const auto frame = makeFrame(16, 16);
    CJpeg source;
    ASSERT_EQ(source.Compress(frame.data(), 16, 16, 80, 1, JpegDctFloat), 0);
    const auto& out = source.Output();
    const size_t headerEnd = source.Odd().pData - out.data();
    // Headers, then scan AAAA, FF D0, scan BBB, FF D9.
    std::vector<uint8_t> frameData(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(headerEnd));
    frameData.insert(frameData.end(), {0x11, 0x22, 0x33, 0x44, 0xFF, 0xD0, 0x55, 0x66, 0x77, 0xFF, 0xD9});

    CJpeg parsed;
    ASSERT_TRUE(parsed.ParseRestartFields(frameData.data(), frameData.size(), true));
    EXPECT_EQ(parsed.Odd().length, 4);
    EXPECT_EQ(parsed.Even().length, 3);
    EXPECT_EQ(parsed.Even().pData[0], 0x55);
    EXPECT_FALSE(parsed.Dht().found());

    // Ended by FF D9 instead of FF D0: no second field.
    auto noRestart = frameData;
    noRestart[headerEnd + 5] = 0xD9;
    EXPECT_FALSE(parsed.ParseRestartFields(noRestart.data(), noRestart.size(), true));
    // Cut anywhere: never a field that runs past the data.
    for (size_t cut = 0; cut < frameData.size(); ++cut) {
        if (parsed.ParseRestartFields(frameData.data(), cut, true)) {
            EXPECT_LE(parsed.Even().pData + parsed.Even().length, frameData.data() + cut);
        }
    }
}

TEST(CJpeg2, CompressesEveryFrameIntoCallerBuffer)
{
    const int32_t width = 24, height = 12;
    CJpeg2 encoder;
    std::vector<uint8_t> buffer(JpegStride(width, 3) * height + 768);
    EXPECT_EQ(encoder.Compress(makeFrame(width, height).data(), buffer.data(), buffer.size()), 0); // not created
    ASSERT_TRUE(encoder.Create(width, height, 90, JpegDctFloat));
    for (int i = 0; i < 3; ++i) {
        auto frame = makeFrame(width, height);
        for (auto& b : frame)
            b = static_cast<uint8_t>(b + i * 10);
        const int32_t length = encoder.Compress(frame.data(), buffer.data(), buffer.size());
        ASSERT_GT(length, 0);
        // Same settings as a one-off compression, so the same stream.
        std::vector<uint8_t> oneOff;
        ASSERT_EQ(CompressJpeg(frame.data(), width, height, oneOff, 90, JpegDctFloat), 0);
        EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + length), oneOff) << "frame " << i;
        const auto out = decode(oneOff);
        EXPECT_LT(compare(frame, out, width, height, [](int32_t r) { return r; }).mean, 3.0);
    }
    DebugCapture quiet;
    std::vector<uint8_t> tiny(100);
    EXPECT_EQ(encoder.Compress(makeFrame(width, height).data(), tiny.data(), tiny.size()), 0);
    // The object stays usable after a failed frame.
    EXPECT_GT(encoder.Compress(makeFrame(width, height).data(), buffer.data(), buffer.size()), 0);
}

TEST(JpegCodec, DjpegDecodesOurOutput)
{
    if (!ToolAvailable("djpeg"))
        GTEST_SKIP() << "djpeg is not installed";
    const int32_t width = 37, height = 20;
    const auto frame = makeFrame(width, height);
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(CompressJpeg(frame.data(), width, height, jpeg, 90, JpegDctFloat), 0);
    TempDir dir;
    const auto path = dir.write("frame.jpg", std::string(jpeg.begin(), jpeg.end()));
    std::string ppm;
    ASSERT_EQ(RunTool({"djpeg", "-pnm", path.string()}, &ppm), 0);
    const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    ASSERT_EQ(ppm.compare(0, header.size(), header), 0) << ppm.substr(0, 20);
    ASSERT_EQ(ppm.size(), header.size() + static_cast<size_t>(width) * height * 3);
    // PPM rows are top-down R,G,B; turn them into our layout to compare.
    std::vector<uint8_t> dib(JpegStride(width, 3) * height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                dib[(height - 1 - y) * JpegStride(width, 3) + 3 * x + c]
                    = static_cast<uint8_t>(ppm[header.size() + (y * width + x) * 3 + 2 - c]);
    const Difference d = compare(frame, dib, width, height, [](int32_t r) { return r; });
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LE(d.max, 16);
}

} // namespace

namespace {

// Noise compresses badly: its streams outgrow the encoder's first guess of
// the output size.
std::vector<uint8_t> noisyFrame(int32_t width, int32_t height, uint32_t seed)
{
    std::vector<uint8_t> frame(JpegStride(width, 3) * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < 3 * width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            frame[y * JpegStride(width, 3) + x] = static_cast<uint8_t>(seed >> 24);
        }
    return frame;
}

// The stream an encoder of its own writes into a caller's buffer: the bytes
// the library makes, with no buffer of the encoder's in between.
std::vector<uint8_t> fixedBufferStream(const std::vector<uint8_t>& frame, int32_t width, int32_t height,
                                       int32_t quality)
{
    JpegEncoder encoder;
    const JpegInputRows rows{frame.data(), width, height, static_cast<std::ptrdiff_t>(JpegStride(width, 3))};
    std::vector<uint8_t> out(JpegStride(width, 3) * static_cast<size_t>(height) + 4096);
    size_t written = 0;
    EXPECT_EQ(encoder.encode(rows, quality, JpegDctFloat, out.data(), out.size(), written), 0);
    out.resize(written);
    return out;
}

} // namespace

// One encoder kept for a run of pictures of changing sizes and contents,
// each growing its output or not, writes each picture's stream byte for byte
// as an encoder of its own does; a stream over its limit fails and leaves
// what the vector held, and the next picture is whole again.
TEST(JpegCodec, AKeptEncoderWritesEveryPictureAsAFreshOne)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        bool noisy;
        int32_t quality;
    };
    const Case cases[] = {
        {"smooth", 64, 48, false, 75},        {"noisy, larger than the first guess", 300, 200, true, 100},
        {"small after large", 16, 16, false, 75}, {"noisy again", 300, 200, true, 95},
        {"odd width", 101, 70, false, 90},
    };
    JpegEncoder kept;
    for (const Case& c : cases) {
        const auto frame = c.noisy ? noisyFrame(c.width, c.height, 7u) : makeFrame(c.width, c.height);
        const std::vector<uint8_t> want = fixedBufferStream(frame, c.width, c.height, c.quality);
        ASSERT_FALSE(want.empty()) << c.name;
        std::vector<uint8_t> got;
        ASSERT_EQ(CompressJpeg(kept, frame.data(), c.width, c.height, got, c.quality, JpegDctFloat), 0) << c.name;
        EXPECT_EQ(got, want) << c.name;
        // Appended after what the vector holds.
        std::vector<uint8_t> appended{1, 2, 3};
        const JpegInputRows rows{frame.data(), c.width, c.height, static_cast<std::ptrdiff_t>(JpegStride(c.width, 3))};
        ASSERT_EQ(kept.encode(rows, c.quality, JpegDctFloat, appended, 3 * frame.size() + 768), 0) << c.name;
        ASSERT_EQ(appended.size(), 3 + want.size()) << c.name;
        EXPECT_TRUE(std::equal(want.begin(), want.end(), appended.begin() + 3)) << c.name;
        // Into the encoder's own buffer, the same bytes.
        std::span<const uint8_t> own;
        ASSERT_EQ(kept.encode(rows, c.quality, JpegDctFloat, 3 * frame.size() + 768, own), 0) << c.name;
        EXPECT_TRUE(std::equal(want.begin(), want.end(), own.begin(), own.end())) << c.name;
        // Over its limit: nothing of it stays.
        std::vector<uint8_t> cut{9, 9};
        EXPECT_NE(kept.encode(rows, c.quality, JpegDctFloat, cut, want.size() / 2), 0) << c.name;
        EXPECT_EQ(cut, (std::vector<uint8_t>{9, 9})) << c.name;
        EXPECT_NE(kept.encode(rows, c.quality, JpegDctFloat, want.size() / 2, own), 0) << c.name;
        EXPECT_TRUE(own.empty()) << c.name;
    }
    // Two fields through the kept encoder, as through a fresh one.
    const auto frame = noisyFrame(120, 90, 3u);
    std::vector<uint8_t> fresh;
    std::vector<uint8_t> again;
    ASSERT_EQ(CompressJpegFields(frame.data(), 120, 90, fresh, 90, JpegDctFloat, 1), 0);
    ASSERT_EQ(CompressJpegFields(kept, frame.data(), 120, 90, again, 90, JpegDctFloat, 1), 0);
    EXPECT_EQ(again, fresh);
}

// A picture still being made: the encoder asks for its rows from the top,
// each once they are all it needs so far, ending with the last, and writes
// the picture's own stream; rows that never come fail the encode with
// nothing kept, and the encoder writes the next picture whole.
TEST(JpegCodec, APictureStillBeingMadeIsReadOnlyAsItsRowsCome)
{
    const int32_t width = 90, height = 70;
    const auto frame = noisyFrame(width, height, 5u);
    const std::vector<uint8_t> want = fixedBufferStream(frame, width, height, 90);
    const JpegInputRows rows{frame.data(), width, height, static_cast<std::ptrdiff_t>(JpegStride(width, 3))};
    JpegEncoder kept;
    std::vector<int32_t> asked;
    std::vector<uint8_t> got;
    ASSERT_EQ(kept.encode(rows, 90, JpegDctFloat, got, 3 * frame.size() + 768,
                          [&](int32_t n) {
                              asked.push_back(n);
                              return true;
                          }),
              0);
    EXPECT_EQ(got, want);
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));
    EXPECT_EQ(asked.back(), height);
    std::vector<uint8_t> kept9{9};
    EXPECT_EQ(kept.encode(rows, 90, JpegDctFloat, kept9, 3 * frame.size() + 768, [](int32_t n) { return n <= 32; }),
              JERR_INPUT_EOF);
    EXPECT_EQ(kept9, std::vector<uint8_t>{9});
    std::span<const uint8_t> own;
    EXPECT_EQ(kept.encode(rows, 90, JpegDctFloat, 3 * frame.size() + 768, own, [](int32_t) { return false; }),
              JERR_INPUT_EOF);
    EXPECT_TRUE(own.empty());
    std::vector<uint8_t> again;
    ASSERT_EQ(kept.encode(rows, 90, JpegDctFloat, again, 3 * frame.size() + 768), 0);
    EXPECT_EQ(again, want);
}
