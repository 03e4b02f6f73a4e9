#include "conversion/FrameComposite.h"
#include "conversion/SequenceWriters.h"
#include "formats/BmpFileRecord.h"
#include "formats/JpegCodec.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

using namespace conversion;

namespace {

std::shared_ptr<const Bitmap> Solid(int32_t w, int32_t h, uint8_t value)
{
    auto bitmap = std::make_shared<Bitmap>(w, h, 24);
    for (int32_t y = 0; y < h; ++y)
        std::memset(bitmap->row(y), value, static_cast<size_t>(3 * w));
    return bitmap;
}

class FakeGraph : public GraphImageSource {
public:
    FakeGraph(int32_t w, int32_t h) : w_(w), h_(h) {}
    bool BeginImageExport() override { return true; }
    bool EndImageExport() override { return true; }
    bool GetGraphImageSize(int32_t& w, int32_t& h) override
    {
        w = w_;
        h = h_;
        return true;
    }
    std::shared_ptr<const Bitmap> RenderGraphImage(double ms) override
    {
        times.push_back(ms);
        return Solid(w_, h_, 200);
    }
    std::vector<double> times;

private:
    int32_t w_, h_;
};

// The top-left corner of the area of `value` in a composed frame.
std::pair<int32_t, int32_t> CornerOf(const Bitmap& bitmap, uint8_t value)
{
    for (int32_t y = 0; y < bitmap.height(); ++y)
        for (int32_t x = 0; x < bitmap.width(); ++x)
            if (bitmap.row(y)[3 * x] == value)
                return {x, y};
    return {-1, -1};
}

TEST(WaveComposite, GraphToTheRightIsCentredVertically)
{
    FakeGraph graph(401, 350);
    ConvExWave wave(500, 300, &graph, GraphPlacement::Right, 2000);
    int32_t w = 0, h = 0;
    EXPECT_EQ(wave.GetOutputSize(w, h), 40 + 352 * 904 * 3);
    EXPECT_EQ(w, 904);
    EXPECT_EQ(h, 352);
    const auto out = wave.Compose(Solid(500, 300, 10), 1000);
    ASSERT_TRUE(out);
    EXPECT_EQ(CornerOf(*out, 10), (std::pair {0, 26}));
    EXPECT_EQ(CornerOf(*out, 200), (std::pair {503, 1}));
    EXPECT_EQ(out->row(0)[0], 180); // grey where neither lies
    EXPECT_EQ(graph.times, std::vector<double> {500.0});
}

TEST(WaveComposite, GraphBelowIsCentredHorizontally)
{
    FakeGraph graph(600, 200);
    ConvExWave wave(640, 480, &graph, GraphPlacement::Below, 1000);
    const auto out = wave.Compose(Solid(640, 480, 10), 0);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width(), 640);
    EXPECT_EQ(out->height(), 680);
    EXPECT_EQ(CornerOf(*out, 10), (std::pair {0, 0}));
    EXPECT_EQ(CornerOf(*out, 200), (std::pair {20, 480}));
}

TEST(WaveComposite, WithoutGraphTheFrameSitsOnGreyAndEndReportsFailure)
{
    ConvExWave wave(10, 10, nullptr, GraphPlacement::Right, 1000);
    EXPECT_TRUE(wave.BeginCompose());
    const auto out = wave.Compose(Solid(10, 10, 10), 0);
    EXPECT_EQ(out->width(), 12);
    EXPECT_EQ(out->height(), 12);
    EXPECT_EQ(CornerOf(*out, 10), (std::pair {0, 1}));
    EXPECT_FALSE(wave.EndCompose());
}

TEST(NormalComposite, HandsTheFrameOnUnchanged)
{
    ConvExNormal normal(8, 4);
    const auto frame = Solid(8, 4, 1);
    EXPECT_EQ(normal.Compose(frame, 3).get(), frame.get());
    int32_t w = 0, h = 0;
    EXPECT_EQ(normal.GetOutputSize(w, h), 40 + 4 * 24);
}

TEST(CompositeFactory, MakesThePlainOrTheWaveCompositeOfItsKindOnly)
{
    FakeGraph graph(401, 350);
    const auto plain = ConvExFactory(0, 8, 4, &graph, GraphPlacement::Right, 1000).Create();
    ASSERT_NE(dynamic_cast<ConvExNormal*>(plain.get()), nullptr);
    const auto wave = ConvExFactory(1, 500, 300, &graph, GraphPlacement::Right, 2000).Create();
    ASSERT_NE(dynamic_cast<ConvExWave*>(wave.get()), nullptr);
    int32_t w = 0, h = 0;
    EXPECT_EQ(wave->GetOutputSize(w, h), 40 + 352 * 904 * 3) << "the graph's size, read when it was made";
    EXPECT_EQ(ConvExFactory(2, 8, 4, &graph, GraphPlacement::Right, 1000).Create(), nullptr);
    EXPECT_EQ(ConvExFactory(-1, 8, 4, &graph, GraphPlacement::Right, 1000).Create(), nullptr);
}

struct Written {
    std::unique_ptr<EncodedFrame> frame;
    std::string error;
};

Written Encode(const FrameWriter& writer, const Bitmap& frame)
{
    Written w;
    w.frame = writer.Encode(frame, 0, 0, w.error);
    return w;
}

// Frames of other depths widened to 24 bits, into a fresh bitmap or into a
// pooled one that still holds an earlier frame's bytes.
struct WideningCase {
    const char* words;
    int32_t bitCount;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> pixel;      // the bytes of every source pixel
    std::array<uint8_t, 3> expected; // blue, green, red
};

class Widening : public ::testing::TestWithParam<WideningCase> {};

TEST_P(Widening, GivesTheColourAndCleanRowPadding)
{
    const auto& c = GetParam();
    constexpr int32_t w = 5, h = 2; // 15 bytes of pixels in a 16-byte row
    auto source = std::make_shared<Bitmap>(w, h, c.bitCount);
    source->setPalette(c.palette);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            std::memcpy(source->row(y) + x * c.pixel.size(), c.pixel.data(), c.pixel.size());
    FramePool pool(1);
    {
        auto dirty = pool.Acquire(w, h, 24);
        ASSERT_TRUE(dirty);
        for (int32_t y = 0; y < h; ++y)
            std::memset(dirty->row(y), 0xEE, static_cast<size_t>(dirty->stride()));
    }
    for (FramePool* into : {static_cast<FramePool*>(nullptr), &pool}) {
        const auto wide = To24Bit(source, into);
        ASSERT_TRUE(wide);
        ASSERT_EQ(wide->bitCount(), 24);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x)
                EXPECT_EQ(0, std::memcmp(wide->row(y) + 3 * x, c.expected.data(), 3)) << x << "," << y;
            EXPECT_EQ(wide->row(y)[15], 0) << "padding of row " << y << (into ? ", pooled" : "");
        }
    }
    EXPECT_EQ(pool.InUse(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, Widening,
    ::testing::Values(WideningCase {"grey without a colour table", 8, {}, {0x5A}, {0x5A, 0x5A, 0x5A}},
                      WideningCase {"through the colour table", 8, {0x000000, 0x00112233}, {1}, {0x33, 0x22, 0x11}},
                      WideningCase {"beyond the colour table is grey", 8, {0x000000, 0x00112233}, {7}, {7, 7, 7}},
                      WideningCase {"thirty two bits drop the fourth byte", 32, {}, {1, 2, 3, 4}, {1, 2, 3}}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(Widening, TwentyFourBitFrameIsHandedOnItself)
{
    const auto frame = Solid(4, 4, 9);
    EXPECT_EQ(To24Bit(frame), frame);
}

TEST(BmpSequence, GreyFileOfOddWidthPadsRowsAndHoldsTheBlueByte)
{
    testing_support::TempDir dir;
    BmpSequenceWriter writer(OutputNaming((dir / "g.bmp").string(), false), 1001, 3, 8);
    auto frame = std::make_shared<Bitmap>(1001, 3, 24);
    frame->row(0)[0] = 77; // blue of the top-left pixel
    frame->row(0)[1] = 5;
    auto w = Encode(writer, *frame);
    ASSERT_TRUE(w.frame) << w.error;
    std::string error;
    ASSERT_EQ(writer.Commit(*w.frame, error), CommitResult::Done);
    const auto path = dir / "g_00000000.bmp";
    EXPECT_EQ(std::filesystem::file_size(path), 1078u + 1004u * 3u);
    BmpFileRecord bmp;
    ASSERT_TRUE(bmp.Read(path.string()));
    EXPECT_EQ(bmp.FileSize(), 1078u + 1004u * 3u);
    EXPECT_EQ(bmp.PixelOffset(), 1078u);
    EXPECT_EQ(bmp.Info().biBitCount, 8);
    EXPECT_EQ(bmp.Pixels()[1004 * 2], 77); // top row is the file's last
    EXPECT_EQ(bmp.Pixels()[1001], 0);
}

TEST(BmpSequence, ColourFileHeadersAndAFrameOfAnotherSizeFails)
{
    testing_support::TempDir dir;
    BmpSequenceWriter writer(OutputNaming((dir / "c.bmp").string(), false), 5, 2, 24);
    auto w = Encode(writer, *Solid(5, 2, 9));
    ASSERT_TRUE(w.frame);
    std::string error;
    ASSERT_EQ(writer.Commit(*w.frame, error), CommitResult::Done);
    BmpFileRecord bmp;
    ASSERT_TRUE(bmp.Read((dir / "c_00000000.bmp").string()));
    EXPECT_EQ(bmp.PixelOffset(), 54u);
    EXPECT_EQ(bmp.FileSize(), 54u + 2u * 16u);
    auto wrong = Encode(writer, *Solid(6, 2, 9));
    EXPECT_FALSE(wrong.frame);
    EXPECT_EQ(wrong.error, kCannotCreateFrame);
}

// Frames handed over as packed DIBs: the rows are found after the header
// and a colour table of biClrUsed entries, of 2^biBitCount for 8 bits when
// biClrUsed is 0, of none for 24 bits. A DIB without the table or the rows
// it claims is no frame, nor is one of 1, 4 or 16 bits.
struct PackedDibCase {
    const char* words;
    uint16_t bitCount;
    uint32_t clrUsed;
    size_t tableBytes;    // the colour table the DIB carries
    size_t cutBytes;      // bytes missing at the end of the DIB
    uint8_t pixel[4];     // each source pixel (only the first byte for 8 bits)
    bool written;
    std::array<uint8_t, 3> expected; // blue, green, red in the file
};

class PackedDibFrames : public ::testing::TestWithParam<PackedDibCase> {};

TEST_P(PackedDibFrames, ComeOutOfTheRowsAfterTheColourTable)
{
    const auto& c = GetParam();
    constexpr int32_t w = 5, h = 2;
    const size_t stride = (static_cast<size_t>(w) * c.bitCount + 31) / 32 * 4;
    std::vector<uint8_t> dib(DibHeader::Size + c.tableBytes + stride * h);
    DibHeader header;
    header.biWidth = w;
    header.biHeight = h;
    header.biBitCount = c.bitCount;
    header.biClrUsed = c.clrUsed;
    header.Write(dib.data());
    // Entry i of the table is (B, G, R) = (i, 0x40 + i, 0x80 + i).
    for (size_t i = 0; i < c.tableBytes / 4; ++i) {
        uint8_t* entry = &dib[DibHeader::Size + 4 * i];
        entry[0] = static_cast<uint8_t>(i);
        entry[1] = static_cast<uint8_t>(0x40 + i);
        entry[2] = static_cast<uint8_t>(0x80 + i);
    }
    const size_t bytesPerPixel = c.bitCount / 8;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            std::memcpy(&dib[DibHeader::Size + c.tableBytes + stride * y + bytesPerPixel * x], c.pixel, bytesPerPixel);
    dib.resize(dib.size() - c.cutBytes);

    testing_support::TempDir dir;
    BmpSequenceWriter writer(OutputNaming((dir / "d.bmp").string(), false), w, h, 24);
    std::string error = "left over";
    const auto encoded = writer.WriteDib(0, dib.data(), dib.size(), 0, error);
    if (!c.written) {
        EXPECT_FALSE(encoded);
        EXPECT_EQ(error, kCannotCreateFrame);
        return;
    }
    ASSERT_TRUE(encoded) << error;
    ASSERT_EQ(writer.Commit(*encoded, error), CommitResult::Done) << error;
    BmpFileRecord bmp;
    ASSERT_TRUE(bmp.Read((dir / "d_00000000.bmp").string()));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            EXPECT_EQ(0, std::memcmp(bmp.Pixels().data() + 16 * y + 3 * x, c.expected.data(), 3)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PackedDibFrames,
    ::testing::Values(
        PackedDibCase {"eight bits with the whole table", 8, 0, 1024, 0, {100}, true, {100, 0xA4, 0xE4}},
        PackedDibCase {"eight bits with sixteen entries", 8, 16, 64, 0, {9}, true, {9, 0x49, 0x89}},
        PackedDibCase {"twenty four bits without a table", 24, 0, 0, 0, {1, 2, 3}, true, {1, 2, 3}},
        PackedDibCase {"twenty four bits with two entries", 24, 2, 8, 0, {4, 5, 6}, true, {4, 5, 6}},
        PackedDibCase {"thirty two bits", 32, 0, 0, 0, {7, 8, 9, 0xEE}, true, {7, 8, 9}},
        PackedDibCase {"thirty two bits short of its rows", 32, 0, 0, 1, {7, 8, 9, 0xEE}, false, {}},
        PackedDibCase {"more entries than eight bits index", 8, 300, 1200, 0, {1}, false, {}},
        PackedDibCase {"short of its table", 8, 0, 1024, 1024 + 16, {1}, false, {}},
        PackedDibCase {"short of its rows", 24, 0, 0, 1, {1, 2, 3}, false, {}},
        PackedDibCase {"one bit with its table", 1, 0, 8, 0, {1}, false, {}},
        PackedDibCase {"four bits with its table", 4, 0, 64, 0, {1}, false, {}},
        PackedDibCase {"sixteen bits", 16, 0, 0, 0, {1, 2}, false, {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(JpegSequence, WritesADecodableFrameOnlyWhenCommitted)
{
    testing_support::TempDir dir;
    JpegSequenceWriter writer(OutputNaming((dir / "j.jpg").string(), false), 32, 16, 7500);
    EXPECT_EQ(writer.GetQuality(), 7500);
    auto frame = std::make_shared<Bitmap>(32, 16, 24);
    for (int32_t y = 0; y < 8; ++y)
        std::memset(frame->row(y), 255, 3 * 32); // white top half
    auto w = Encode(writer, *frame);
    ASSERT_TRUE(w.frame) << w.error;
    const auto path = dir / "j_00000000.jpg";
    EXPECT_FALSE(std::filesystem::exists(path));
    std::string error;
    ASSERT_EQ(writer.Commit(*w.frame, error), CommitResult::Done);
    const std::string bytes = testing_support::TempDir::read(path);
    JpegHeader header;
    ASSERT_EQ(ReadJpegHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header), 0);
    EXPECT_EQ(header.width, 32);
    EXPECT_EQ(header.height, 16);
    std::vector<uint8_t> pixels(header.imageSize());
    ASSERT_EQ(DecodeJpegToBuffer(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pixels.data(),
                                 pixels.size(), JpegDctAccurate),
              0);
    // DIB rows are bottom-up: the white half is at the end.
    EXPECT_GT(pixels[pixels.size() - 10], 240);
    EXPECT_LT(pixels[10], 15);
}

TEST(JpegSequence, DroppedFrameLeavesNoFile)
{
    testing_support::TempDir dir;
    JpegSequenceWriter writer(OutputNaming((dir / "j.jpg").string(), false), 8, 8, 7500);
    { auto w = Encode(writer, *Solid(8, 8, 1)); }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace

#include "conversion/ConversionSetup.h"
#include "formats/RunTool.h"

namespace {

class GreyRamp : public ConversionSource {
public:
    int32_t GetRecordRate() const override { return 1000; }
    SBILIST GetBlockList() const override
    {
        SBILIST list;
        SbiBlock block;
        block.number = 0;
        block.first = 0;
        block.last = 99;
        list.blocks.push_back(block);
        list.count = 1;
        return list;
    }
    BlockRangeList GetSelectedRanges() const override { return {{0, 0, 99}}; }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
    {
        return Solid(64, 48, static_cast<uint8_t>(position.frame));
    }
    std::string GetFilePath() const override { return "ramp.tvr"; }
};

TEST(ConversionSetup, JpegOutputOfTheChosenNameOpensAsASequence)
{
    testing_support::TempDir dir;
    ConversionRequest request;
    request.outPath = (dir / "Ramp.JPG").string();
    request.outputPps = 100;
    request.imageWidth = 64;
    request.imageHeight = 48;
    request.diskMarginBytes = 0;
    std::string error;
    auto setup = PrepareConversion(request, error);
    ASSERT_TRUE(setup) << error;
    GreyRamp source;
    ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(), setup->settings, {});
    const auto outcome = run.Write();
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 10);
    EXPECT_EQ(setup->writer->ResultPath(), (dir / "Ramp_00000000.JPG").string());
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Ramp_%08d.JPG", i);
        const std::string bytes = testing_support::TempDir::read(dir / name);
        JpegHeader header;
        EXPECT_EQ(ReadJpegHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header), 0) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "Ramp_JPG.txt"));
    if (!testing_support::ToolAvailable("ffprobe"))
        return;
    std::string probe;
    ASSERT_EQ(testing_support::RunTool({"ffprobe", "-v", "error", "-f", "image2", "-count_frames", "-show_entries",
                                        "stream=codec_name,width,height,nb_read_frames", "-of",
                                        "default=noprint_wrappers=1", (dir / "Ramp_%08d.JPG").string()},
                                       &probe),
              0);
    EXPECT_NE(probe.find("codec_name=mjpeg"), std::string::npos) << probe;
    EXPECT_NE(probe.find("width=64"), std::string::npos) << probe;
    EXPECT_NE(probe.find("nb_read_frames=10"), std::string::npos) << probe;
}

TEST(ConversionSetup, OutputsWithoutAWriterAreRefusedByExtension)
{
    ConversionRequest request;
    request.outPath = "/tmp/x.mov";
    request.imageWidth = request.imageHeight = 8;
    std::string error;
    EXPECT_FALSE(PrepareConversion(request, error));
    EXPECT_EQ(error, "not support conversiontype mov");
}

// Recorded-data files and deep TIFF files are written through the
// recording's converter: their setup has the kind and no frame writer.
TEST(ConversionSetup, ConverterOutputsGetTheirKindWithoutAFrameWriter)
{
    const std::pair<const char*, WriterKind> cases[] = {{"/tmp/x.tvr", WriterKind::Recorded},
                                                        {"/tmp/x.tif", WriterKind::TiffDeep}};
    for (const auto& [path, kind] : cases) {
        ConversionRequest request;
        request.outPath = path;
        request.imageWidth = request.imageHeight = 8;
        request.choice.imageDepth = 16;
        std::string error;
        const auto setup = PrepareConversion(request, error);
        ASSERT_TRUE(setup) << path << ": " << error;
        EXPECT_EQ(setup->kind, kind) << path;
        EXPECT_EQ(setup->writer, nullptr) << path;
        EXPECT_NE(setup->diskWatch, nullptr) << path;
    }
}

} // namespace
