// The codec table that stands in for installed codecs, and the text form of
// a compressor choice kept in settings files.

#include "AviTestSupport.h"
#include "LibraryJpeg.h"

#include "formats/ByteOrder.h"
#include "formats/CodecTable.h"
#include "formats/CompVars.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"

#include <gtest/gtest.h>

using namespace avitest;

namespace {

std::vector<uint8_t> dibFormat(int width, int height, int bits, uint32_t compression = 0,
                               const std::vector<uint32_t>& palette = {})
{
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = static_cast<uint16_t>(bits);
    h.biCompression = compression;
    h.biClrUsed = static_cast<uint32_t>(palette.size());
    std::vector<uint8_t> bytes(40 + 4 * palette.size());
    h.Write(bytes.data());
    for (size_t i = 0; i < palette.size(); ++i)
        byteorder::putU32(bytes.data() + 40 + 4 * i, palette[i], false);
    return bytes;
}

TEST(AviCodecTableTest, HoldsTheProgramsCodecs)
{
    std::vector<std::string> names;
    for (const CodecInfo& info : CodecTable::Instance().List())
        names.push_back(FourCCText(info.fccHandler));
    EXPECT_EQ(names, (std::vector<std::string>{"DIB ", "MJPG", "ZMJG", "ZMJP"}));
    const auto codec = CodecTable::Instance().Open(MakeFourCC("mjpg"));
    ASSERT_NE(codec, nullptr) << "letter case does not matter";
    EXPECT_EQ(codec->Info().fccHandler, fccMJPG);
    EXPECT_EQ(CodecTable::Instance().Open(MakeFourCC("XVID")), nullptr);

    const std::vector<uint8_t> raw = dibFormat(8, 8, 24);
    const auto dib = CodecTable::Instance().Locate(raw.data(), raw.size());
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->Info().fccHandler, fccDIB);
    const std::vector<uint8_t> xvid = dibFormat(8, 8, 24, MakeFourCC("XVID"));
    EXPECT_EQ(CodecTable::Instance().Locate(xvid.data(), xvid.size()), nullptr);
    EXPECT_EQ(CodecTable::Instance().Locate(raw.data(), 39), nullptr);
}

TEST(AviCodecTableTest, MotionJpegFormatBlock)
{
    const auto block = MjpegFormatBlock(33, 17, 1700, fccMJPG);
    const uint32_t words[] = {68, 33, 17, 0x00180001, fccMJPG, 1700, 0, 0, 0, 0, 44, 24, 0, 2, 8, 2, 1};
    for (size_t i = 0; i < std::size(words); ++i)
        EXPECT_EQ(byteorder::le32(block.data() + 4 * i), words[i]) << "byte " << 4 * i;
}

TEST(AviCodecTableTest, UncompressedFramesOfEveryDepthDecodeTo24Bit)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> format;
        std::vector<uint8_t> sample;
        std::vector<uint8_t> expected; // 24-bit, bottom-up, padded rows
    } cases[] = {
        {"8-bit", dibFormat(2, 1, 8, 0, {0x112233, 0x445566}), {1, 0, 0, 0}, {0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0, 0}},
        {"16-bit", dibFormat(1, 1, 16, 0), {0xE0, 0x03, 0, 0}, {0, 0xF8, 0, 0}},
        {"32-bit", dibFormat(1, 1, 32, 0), {1, 2, 3, 4}, {1, 2, 3, 0}},
        {"24-bit top-down", dibFormat(1, -2, 24, 0), {1, 1, 1, 0, 2, 2, 2, 0}, {2, 2, 2, 0, 1, 1, 1, 0}},
        {"24-bit short sample", dibFormat(1, 2, 24, 0), {5, 5, 5, 0}, {5, 5, 5, 0, 0, 0, 0, 0}},
        {"16-bit short sample", dibFormat(1, 2, 16, 0), {0x1F, 0, 0, 0}, {0xF8, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto codec = CodecTable::Instance().Locate(c.format.data(), c.format.size());
        ASSERT_NE(codec, nullptr) << c.name;
        std::vector<uint8_t> out(c.expected.size(), 0xEE);
        ASSERT_EQ(codec->Decompress(c.format.data(), c.format.size(), c.sample.data(), c.sample.size(), out.data(),
                                    out.size()),
                  AVIERR_OK)
            << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
        EXPECT_EQ(codec->Decompress(c.format.data(), c.format.size(), c.sample.data(), c.sample.size(), out.data(),
                                    out.size() - 1),
                  AVIERR_BUFFERTOOSMALL)
            << c.name;
    }
}

TEST(AviCodecTableTest, MotionJpegCompressesAndDecodesOneOrTwoFields)
{
    constexpr int w = 40, h = 24;
    const std::vector<uint8_t> frame = MakeFrame(w, h, 3);
    const std::vector<uint8_t> input = dibFormat(w, h, 24);
    for (const auto& [fourcc, fields] : {std::pair{fccMJPG, 1}, std::pair{fccZMJP, 2}, std::pair{fccZMJG, 2}}) {
        const auto codec = CodecTable::Instance().Open(fourcc);
        std::vector<uint8_t> format;
        ASSERT_TRUE(codec->GetCompressFormat(input.data(), input.size(), format));
        EXPECT_EQ(format.size(), 68u);
        CodecSettings settings;
        settings.quality = 9500;
        ASSERT_TRUE(codec->CompressBegin(input.data(), input.size(), settings));
        std::vector<uint8_t> sample;
        bool key = false;
        ASSERT_TRUE(codec->Compress(frame.data(), frame.size(), sample, key));
        EXPECT_TRUE(key);
        EXPECT_FALSE(codec->Compress(frame.data(), frame.size() - 1, sample, key)) << "a short frame";
        ASSERT_TRUE(codec->Compress(frame.data(), frame.size(), sample, key));
        JpegHeader header;
        ASSERT_EQ(ReadJpegHeader(sample.data(), sample.size(), header), 0);
        EXPECT_EQ(header.fields, fields) << FourCCText(fourcc);

        std::vector<uint8_t> out(frame.size());
        ASSERT_EQ(codec->Decompress(format.data(), format.size(), sample.data(), sample.size(), out.data(), out.size()),
                  AVIERR_OK);
        EXPECT_LE(Compare(out.data(), frame.data(), frame.size()).mean, 3) << FourCCText(fourcc);
        EXPECT_EQ(codec->Decompress(format.data(), format.size(), sample.data(), sample.size(), out.data(),
                                    out.size() - 1),
                  AVIERR_BUFFERTOOSMALL);
        // A picture of another size than the stream's is not a frame of it.
        const std::vector<uint8_t> larger = dibFormat(w * 2, h, 24, fourcc);
        std::vector<uint8_t> big(DibImageBytes(w * 2, h, 24));
        EXPECT_EQ(codec->Decompress(larger.data(), larger.size(), sample.data(), sample.size(), big.data(), big.size()),
                  AVIERR_BADFORMAT);
        EXPECT_FALSE(codec->SetState({1})) << "the codecs keep no state";
        codec->CompressEnd();
    }
}

TEST(AviCodecTableTest, GreyPicturesDecodeTo24Bit)
{
    // A one-component JPEG of 8 x 8 pixels of value 0x80.
    const std::vector<uint8_t> jpeg =
        jpegtest::LibraryJpeg({}, [](int, std::vector<uint8_t>& row) { std::fill(row.begin(), row.end(), 0x80); });

    const std::vector<uint8_t> format = dibFormat(8, 8, 24, fccMJPG);
    const auto codec = CodecTable::Instance().Locate(format.data(), format.size());
    ASSERT_NE(codec, nullptr);
    std::vector<uint8_t> out(DibImageBytes(8, 8, 24), 0);
    ASSERT_EQ(codec->Decompress(format.data(), format.size(), jpeg.data(), jpeg.size(), out.data(), out.size()),
              AVIERR_OK);
    const std::vector<uint8_t> expected(out.size(), 0x80);
    EXPECT_LE(Compare(out.data(), expected.data(), out.size()).largest, 1);
}

// DIB rows turned over: the top-down rows of the same frame.
std::vector<uint8_t> turnedOver(const std::vector<uint8_t>& rows, size_t stride)
{
    std::vector<uint8_t> turned(rows.size());
    const size_t height = rows.size() / stride;
    for (size_t y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), stride,
                    turned.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
    return turned;
}

// Motion-JPEG decodes its rows top down in place, byte for byte the DIB rows
// turned over, whatever the fields or components; the DIB codec leaves the
// turn to its caller.
TEST(AviCodecTableTest, MotionJpegDecodesTopDownAsItsRowsTurnedOver)
{
    constexpr int w = 37, h = 24; // odd: rows padded
    const std::vector<uint8_t> frame = MakeFrame(w, h, 5);
    const std::vector<uint8_t> input = dibFormat(w, h, 24);
    struct Case {
        const char* name;
        std::vector<uint8_t> format;
        std::vector<uint8_t> sample;
    };
    std::vector<Case> cases;
    const std::pair<const char*, uint32_t> compressed[] = {
        {"one picture", fccMJPG}, {"two fields", fccZMJP}, {"two fields, the other family", fccZMJG}};
    for (const auto& [name, fourcc] : compressed) {
        const auto codec = CodecTable::Instance().Open(fourcc);
        Case c{name, {}, {}};
        ASSERT_TRUE(codec->GetCompressFormat(input.data(), input.size(), c.format));
        ASSERT_TRUE(codec->CompressBegin(input.data(), input.size(), CodecSettings{}));
        bool key = false;
        ASSERT_TRUE(codec->Compress(frame.data(), frame.size(), c.sample, key));
        codec->CompressEnd();
        cases.push_back(std::move(c));
    }
    cases.push_back({"grey", dibFormat(w, h, 24, fccMJPG),
                     jpegtest::LibraryJpeg({JCS_GRAYSCALE, 1, w, h}, [](int y, std::vector<uint8_t>& row) {
                         for (size_t i = 0; i < row.size(); ++i)
                             row[i] = static_cast<uint8_t>(y * 9 + i);
                     })});
    const size_t stride = DibRowBytes(w, 24);
    for (const Case& c : cases) {
        const auto codec = CodecTable::Instance().Locate(c.format.data(), c.format.size());
        ASSERT_NE(codec, nullptr) << c.name;
        std::vector<uint8_t> bottomUp(stride * h, 0xEE);
        std::vector<uint8_t> topDown(stride * h, 0xEE);
        ASSERT_EQ(codec->Decompress(c.format.data(), c.format.size(), c.sample.data(), c.sample.size(),
                                    bottomUp.data(), bottomUp.size()),
                  AVIERR_OK)
            << c.name;
        ASSERT_EQ(codec->DecompressTopDown(c.format.data(), c.format.size(), c.sample.data(), c.sample.size(),
                                           topDown.data(), topDown.size()),
                  AVIERR_OK)
            << c.name;
        EXPECT_EQ(topDown, turnedOver(bottomUp, stride)) << c.name;
    }

    const std::vector<uint8_t> raw = dibFormat(w, h, 24);
    const auto dib = CodecTable::Instance().Locate(raw.data(), raw.size());
    ASSERT_NE(dib, nullptr);
    std::vector<uint8_t> out(frame.size());
    EXPECT_EQ(dib->DecompressTopDown(raw.data(), raw.size(), frame.data(), frame.size(), out.data(), out.size()),
              AVIERR_UNSUPPORTED);
}

TEST(AviCompVarsTest, TextFormKeepsItsKeysAndNumbers)
{
    EXPECT_EQ(CompVarsToText(InitCompVars()),
              R"({"cbSize":"96","cbState":"0","dwFlags":"1","fccHandler":"541215044","fccType":"0",)"
              R"("lDataRate":"0","lFrame":"0","lKey":"0","lKeyCount":"0","lQ":"-1"})");

    CompVars chosen = InitCompVars();
    chosen.fccType = fccVIDC;
    chosen.fccHandler = fccMJPG;
    chosen.lKey = 15;
    chosen.lDataRate = 300;
    chosen.lQ = 7500;
    chosen.lKeyCount = 2;
    chosen.lFrame = 9;
    EXPECT_EQ(CompVarsFromText(CompVarsToText(chosen)), chosen);

    struct Case {
        const char* text;
        CompVars expected;
    } cases[] = {
        {"garbage", CompVars()},
        {"", CompVars()},
        {R"({"lQ":"50"})", [] {
             CompVars v;
             v.lQ = 50;
             return v;
         }()},
        // A state size is not kept: the state itself never is.
        {R"({"cbSize":"96","cbState":"12","fccHandler":"1196444237"})", [] {
             CompVars v;
             v.cbSize = 96;
             v.fccHandler = fccMJPG;
             return v;
         }()},
        // Saturating signed reads, unsigned reads cut to 32 bits.
        {R"({"lQ":"99999999999","lKey":"-99999999999","dwFlags":"4294967297"})", [] {
             CompVars v;
             v.lQ = INT32_MAX;
             v.lKey = INT32_MIN;
             v.dwFlags = 1;
             return v;
         }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompVarsFromText(c.text), c.expected) << c.text;
}

} // namespace
