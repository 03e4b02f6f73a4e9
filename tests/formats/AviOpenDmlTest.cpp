// The OpenDML writer and reader (AVI2): byte layout, RIFF parts, index
// sizing and room, failures, and reading back.

#include "AviTestSupport.h"

#include "formats/AVI2.h"
#include "formats/AviInit.h"
#include "formats/CodecTable.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"
#include "formats/ByteOrder.h"
#include "formats/RiffAviFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

using namespace avitest;
using testing_support::TempDir;

namespace {

constexpr unsigned IndexSpanSeed = 3; // a sequence the span rule of fixed-size frames gets wrong

constexpr uint32_t fcc(const char (&text)[5])
{
    return MakeFourCC(text);
}

AviStreamInfo streamInfo(int width, int height, uint32_t handler = fccDIB, uint32_t quality = 0, uint32_t scale = 1,
                         uint32_t rate = 25)
{
    AviStreamInfo info;
    InitVideoStreamInfoRect(info, {0, 0, width, height}, 0, handler, scale, rate);
    info.dwQuality = quality;
    return info;
}

// An AVI2 writing to a counting output that the test can look into.
struct CountingAvi {
    explicit CountingAvi(size_t keep = size_t(1) << 20) : CountingAvi(std::make_unique<AviCountingOutput>(keep)) {}
    AviCountingOutput* out;
    AVI2 avi;

private:
    explicit CountingAvi(std::unique_ptr<AviCountingOutput> o) : out(o.get()), avi(std::move(o)) {}
};

AviFileModel parse(const AviCountingOutput& out)
{
    CountingInput input(out);
    AviFileModel model;
    EXPECT_EQ(RiffAviParser::Parse(input, model), AVIERR_OK);
    return model;
}

std::vector<uint8_t> bytesAt(const AviCountingOutput& out, int64_t offset, size_t size)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(out.ReadBack(offset, size, bytes)) << offset;
    return bytes;
}

TEST(AviOpenDmlWriterTest, SmallFileHasTheOpenDmlLayout)
{
    CountingAvi c;
    const AviStreamInfo info = streamInfo(4, 2);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 3, 1), 0);
    const std::vector<uint8_t> frame = MakeFrame(4, 2, 1); // 24 bytes
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    ASSERT_TRUE(c.out->Committed());

    // 3 frames of 24 bytes: 3 entries per standard index, 2 super index entries.
    const AviCountingOutput& o = *c.out;
    struct Word {
        int64_t offset;
        uint32_t value;
        const char* what;
    };
    const int64_t movi = 2048, ix = movi + 12, base = ix + 8 + 24 + 3 * 8, idx1 = base + 3 * 32;
    const Word words[] = {
        {0, fcc("RIFF"), "RIFF"},
        {4, static_cast<uint32_t>(o.Size() - 8), "RIFF size"},
        {16, 40 + 152 + 16 * 2 + 300, "hdrl size"},
        {24, fcc("avih"), "avih"},
        {32, 40000, "microseconds per frame"},
        {44, 0x830, "main flags"},
        {48, 3, "avih total frames"},
        {56, 1, "streams"},
        {100, fcc("strh"), "strh"},
        {140, 3, "strh length"},
        {164, fcc("strf"), "strf"},
        {212, fcc("indx"), "indx"},
        {216, 16 * 2 + 24, "indx size"},
        {224, 1, "super index entries in use"},
        {228, fcc("00db"), "super index chunk id"},
        {276, fcc("LIST"), "odml list"},
        {288, fcc("dmlh"), "dmlh"},
        {296, 3, "dmlh total frames"},
        {544, fcc("JUNK"), "JUNK"},
        {548, 2040 - 544, "JUNK size"},
        {movi, fcc("LIST"), "movi list"},
        {movi + 4, static_cast<uint32_t>(idx1 - movi - 8), "movi size"},
        {ix, fcc("ix00"), "standard index"},
        {ix + 12, 3, "standard index entries in use"},
        {ix + 20, static_cast<uint32_t>(base), "qwBaseOffset"},
        {ix + 32, 8, "entry 0 offset"},
        {ix + 36, 24, "entry 0 size"},
        {ix + 40, 40, "entry 1 offset"},
        {base, fcc("00db"), "first frame"},
        {idx1, fcc("idx1"), "idx1"},
        {idx1 + 4, 3 * 16, "idx1 size"},
        {idx1 + 8 + 4, 0x11, "idx1 flags"},
        {idx1 + 8 + 8, 4 + 8 + 24 + 3 * 8, "idx1 offset of the first frame"},
        {idx1 + 8 + 16 + 8, 4 + 8 + 24 + 3 * 8 + 32, "idx1 offset of the second frame"},
    };
    for (const Word& w : words)
        EXPECT_EQ(o.ReadU32(w.offset), w.value) << w.what;
    // The super index entry: the standard index chunk, its size + 8, its frames.
    const std::vector<uint8_t> entry = bytesAt(o, 244, 16);
    EXPECT_EQ(byteorder::getU64(entry.data(), false), static_cast<uint64_t>(ix));
    EXPECT_EQ(byteorder::le32(entry.data() + 8), 8u * 3 + 32);
    EXPECT_EQ(byteorder::le32(entry.data() + 12), 3u);
    EXPECT_EQ(o.Size(), idx1 + 8 + 3 * 16);

    const AviFileModel model = parse(o);
    ASSERT_EQ(model.streams.size(), 1u);
    EXPECT_EQ(model.streams[0].indexKind, AviIndexKind::OpenDml);
    ASSERT_EQ(model.streams[0].index.size(), 3u);
    EXPECT_EQ(model.streams[0].index[2].offset, base + 2 * 32 + 8);
}

TEST(AviOpenDmlWriterTest, OddChunkIsPaddedWithQuestionMark)
{
    CountingAvi c;
    const AviStreamInfo info = streamInfo(1, 1);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 1), 0);
    const uint8_t five[5] = {1, 2, 3, 4, 5};
    ASSERT_NE(c.avi.WriteFrame(five, 5), 0);
    ASSERT_NE(c.avi.WriteFrame(five, 4), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    const AviFileModel model = parse(*c.out);
    const std::vector<AviIndexEntry>& index = model.streams.at(0).index;
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].size, 5u);
    EXPECT_EQ(c.out->ReadU32(index[0].offset - 4), 5u);
    EXPECT_EQ(bytesAt(*c.out, index[0].offset + 5, 1).at(0), 0x3F);
    EXPECT_EQ(index[1].offset, index[0].offset + 6 + 8);
    // The legacy index carries the unpadded size; the movi size counts the pad.
    const int64_t idx1 = model.idx1.offset;
    EXPECT_EQ(c.out->ReadU32(idx1 + 12), 5u);
    EXPECT_EQ(c.out->ReadU32(model.moviOffset - 4), static_cast<uint32_t>(idx1 - 8 - model.moviOffset));
}

struct JunkCase {
    const char* name;
    int32_t textLength;
    int64_t junkAt;   // -1: no JUNK
    uint32_t junkSize;
    int64_t moviAt;
};

class AviOpenDmlJunkTest : public testing::TestWithParam<JunkCase> {};

TEST_P(AviOpenDmlJunkTest, MoviListStartsOnA2048ByteBoundary)
{
    const JunkCase& j = GetParam();
    CountingAvi c;
    const AviStreamInfo info = streamInfo(2, 2);
    const std::string text(static_cast<size_t>(j.textLength), 'x');
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, fcc("txts"), text.data(), j.textLength, 0, 0, 0), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    if (j.junkAt >= 0) {
        EXPECT_EQ(c.out->ReadU32(j.junkAt), fcc("JUNK"));
        EXPECT_EQ(c.out->ReadU32(j.junkAt + 4), j.junkSize);
    }
    EXPECT_EQ(c.out->ReadU32(j.moviAt), fcc("LIST"));
    EXPECT_EQ(c.out->ReadU32(j.moviAt + 8), fcc("movi"));
}

// Without OpenDML the header of a 24-bit stream ends at 212 plus the text chunk.
INSTANTIATE_TEST_SUITE_P(HeaderEnds, AviOpenDmlJunkTest,
                         testing::Values(JunkCase{"PlainHeader", 0, 212, 2040 - 212, 2048},
                                         JunkCase{"EndsExactlyOn2048", 1828, -1, 0, 2048},
                                         JunkCase{"Ends2044PastIt", 1824, 2044, 2044, 4096},
                                         JunkCase{"Ends2046PastIt", 1826, 2046, 2042, 4096}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AviOpenDmlWriterTest, IndexesAreSizedFromTheAnnouncedFrameCount)
{
    struct Case {
        int width, height;
        uint32_t frameCount;
        uint32_t superEntries, entriesPerIndex;
    } cases[] = {{640, 480, 0, 256, 8192}, {640, 480, 100, 2, 100}, {4, 2, 100000, 7, 15000}};
    for (const Case& k : cases) {
        CountingAvi c;
        const AviStreamInfo info = streamInfo(k.width, k.height);
        ASSERT_NE(c.avi.CreateVideoStream(&info, k.frameCount, 1), 0);
        const std::vector<uint8_t> frame(DibImageBytes(k.width, k.height, 24), 7);
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        ASSERT_EQ(c.avi.FinishWrite(), 1);
        const AviFileModel model = parse(*c.out);
        EXPECT_EQ(model.streams.at(0).indx.size(), 8 + 24 + 16 * size_t(k.superEntries)) << k.frameCount;
        const std::vector<uint8_t>& indx = model.streams.at(0).indx;
        const uint64_t ix = byteorder::getU64(indx.data() + 32, false);
        EXPECT_EQ(c.out->ReadU32(static_cast<int64_t>(ix) + 4), 8 * k.entriesPerIndex + 24) << k.frameCount;
    }
}

TEST(AviOpenDmlWriterTest, SplitsIntoAvixPartsPastTheThreshold)
{
    CountingAvi c;
    constexpr int w = 1024, h = 1024, frames = 400;
    const AviStreamInfo info = streamInfo(w, h);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 1), 0);
    const std::vector<uint8_t> frame(DibImageBytes(w, h, 24), 0x55);
    uint64_t total = 0;
    for (int i = 0; i < frames; ++i)
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size()), nullptr, &total), 0) << i;
    EXPECT_EQ(total, uint64_t(frames) * frame.size());
    ASSERT_EQ(c.avi.FinishWrite(), 1);

    const AviCountingOutput& o = *c.out;
    const AviFileModel model = parse(o);
    EXPECT_FALSE(model.truncated);
    EXPECT_EQ(model.riffParts, 2);
    const std::vector<AviIndexEntry>& index = model.streams.at(0).index;
    ASSERT_EQ(index.size(), size_t(frames));
    EXPECT_EQ(model.streams[0].indexKind, AviIndexKind::OpenDml);
    // Every entry points at the data of a frame chunk of its size.
    for (const AviIndexEntry& e : index) {
        ASSERT_EQ(o.ReadU32(e.offset - 8), fcc("00db"));
        ASSERT_EQ(o.ReadU32(e.offset - 4), frame.size());
    }
    // The first part closes after the first chunk that starts past the threshold.
    const uint32_t firstRiff = o.ReadU32(4);
    const uint32_t firstFrames = model.main.dwTotalFrames;
    EXPECT_GT(firstRiff, AVI2::RiffThreshold);
    EXPECT_LT(firstRiff - AVI2::RiffThreshold, frame.size() + 8 + 8 + 16 * firstFrames + 8);
    EXPECT_EQ(model.idx1.size, 16 * firstFrames);
    const int64_t avix = model.idx1.offset + model.idx1.size;
    EXPECT_EQ(o.ReadU32(avix), fcc("RIFF"));
    EXPECT_EQ(o.ReadU32(avix + 8), fcc("AVIX"));
    EXPECT_EQ(o.ReadU32(avix + 12), fcc("LIST"));
    EXPECT_EQ(o.ReadU32(avix + 20), fcc("movi"));
    EXPECT_EQ(int64_t(avix) + 8 + o.ReadU32(avix + 4), o.Size());
    EXPECT_EQ(index[firstFrames].offset, avix + 24 + 8);
    EXPECT_EQ(model.streams[0].header.dwLength, uint32_t(frames));
    EXPECT_EQ(model.odmlTotalFrames, uint32_t(frames));
}

// Frames of varying size (as a codec makes them) across the 4 GiB span of a
// standard index: every entry must still point at its chunk.
TEST(AviOpenDmlWriterTest, IndexOffsetsStayWithinTheSpanOfTheirBase)
{
    CountingAvi c(size_t(1) << 17); // keeps the indexes, not the frames
    const AviStreamInfo info = streamInfo(4, 2);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 1), 0);
    std::mt19937 random(IndexSpanSeed);
    std::uniform_int_distribution<int32_t> pick(10, 2000000);
    const std::vector<uint8_t> data(2000000, 9);
    std::vector<uint32_t> sizes;
    uint64_t total = 0;
    while (total < 4700000000ull) {
        const int32_t size = pick(random);
        ASSERT_NE(c.avi.WriteFrame(data.data(), size), 0);
        sizes.push_back(static_cast<uint32_t>(size));
        total += static_cast<uint64_t>(size);
    }
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    const AviFileModel model = parse(*c.out);
    EXPECT_EQ(byteorder::le32(model.streams.at(0).indx.data() + 12), 2u) << "the span ended the first index";
    const std::vector<AviIndexEntry>& index = model.streams[0].index;
    ASSERT_EQ(index.size(), sizes.size());
    for (size_t i = 0; i < index.size(); ++i) {
        ASSERT_EQ(c.out->ReadU32(index[i].offset - 8), fcc("00db")) << i;
        ASSERT_EQ(c.out->ReadU32(index[i].offset - 4), sizes[i]) << i;
    }
}

// A frame-counting codec that makes every other frame a delta frame.
class AlternatingCodec : public VideoCodec {
public:
    CodecInfo Info() const override { return {fccVIDC, fcc("ALTK"), 0, 0, "ALTK", "test", ""}; }
    bool GetCompressFormat(const uint8_t* input, size_t size, std::vector<uint8_t>& format) const override
    {
        format.assign(input, input + size);
        byteorder::putU32(format.data() + 16, fcc("ALTK"), false);
        return true;
    }
    bool CompressBegin(const uint8_t*, size_t, const CodecSettings&) override { return true; }
    bool Compress(const uint8_t* frame, size_t, std::vector<uint8_t>& out, bool& key) override
    {
        out.assign(frame, frame + 10);
        key = (n_++ % 2) == 0;
        return true;
    }
    bool CanDecompress(const uint8_t*, size_t) const override { return false; }
    int32_t Decompress(const uint8_t*, size_t, const uint8_t*, size_t, uint8_t*, size_t) override
    {
        return AVIERR_BADFORMAT;
    }

private:
    int n_ = 0;
};

TEST(AviOpenDmlWriterTest, CodecFramesCarryTheCodecsKeyFlags)
{
    CodecTable::Instance().Register(fcc("ALTK"), [] { return std::make_unique<AlternatingCodec>(); });
    CountingAvi c;
    const AviStreamInfo info = streamInfo(8, 8, fcc("ALTK"));
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 1), 0);
    const std::vector<uint8_t> frame = MakeFrame(8, 8, 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    CodecTable::Instance().Unregister(fcc("ALTK"));

    const AviFileModel model = parse(*c.out);
    const std::vector<AviIndexEntry>& index = model.streams.at(0).index;
    ASSERT_EQ(index.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.out->ReadU32(index[i].offset - 8), fcc("00dc"));
        EXPECT_EQ(index[i].key, i % 2 == 0) << i;
        EXPECT_EQ(c.out->ReadU32(model.idx1.offset + 16 * i + 4), i % 2 == 0 ? 0x10u : 0u) << i;
    }
}

TEST(AviOpenDmlWriterTest, OwnJpegUsesTheQualityOfTheStreamInfo)
{
    for (const auto& [quality, jpegQuality] : {std::pair{7500u, 75}, std::pair{90u, 90}}) {
        CountingAvi c;
        const AviStreamInfo info = streamInfo(32, 24, fccMJPG, quality);
        ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 0, nullptr, 0, 1, 1, 0), 0);
        const std::vector<uint8_t> frame = MakeFrame(32, 24, 3);
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        ASSERT_EQ(c.avi.FinishWrite(), 1);
        const AviFileModel model = parse(*c.out);
        const AviIndexEntry& e = model.streams.at(0).index.at(0);
        EXPECT_EQ(c.out->ReadU32(e.offset - 8), fcc("00db"));
        EXPECT_EQ(c.out->ReadU32(model.idx1.offset + 4), 0x11u);

        CJpeg2 reference;
        ASSERT_TRUE(reference.Create(32, 24, jpegQuality, JpegDctFloat));
        std::vector<uint8_t> expected(frame.size() + 768);
        expected.resize(static_cast<size_t>(reference.Compress(frame.data(), expected.data(), expected.size())));
        EXPECT_EQ(bytesAt(*c.out, e.offset, e.size), expected) << quality;
        EXPECT_EQ(model.streams[0].strf.size(), 68u);
    }
}

TEST(AviOpenDmlWriterTest, FileWithoutFramesHasEmptyIndexes)
{
    CountingAvi c;
    const AviStreamInfo info = streamInfo(16, 16);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 1), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    const AviFileModel model = parse(*c.out);
    EXPECT_EQ(c.out->ReadU32(model.moviOffset - 4), 4u);
    EXPECT_EQ(model.idx1.size, 0u);
    EXPECT_EQ(byteorder::le32(model.streams.at(0).indx.data() + 12), 0u);
    EXPECT_TRUE(model.streams[0].index.empty());
    // Finishing twice changes nothing.
    const int64_t size = c.out->Size();
    EXPECT_EQ(c.avi.FinishWrite(), 0);
    EXPECT_EQ(c.out->Size(), size);
}

TEST(AviOpenDmlWriterTest, RefusesFramesItHasNoIndexRoomFor)
{
    CountingAvi c;
    const AviStreamInfo info = streamInfo(640, 480);
    // Two frames announced: 2 entries per index, room for 2 indexes.
    ASSERT_NE(c.avi.CreateVideoStream(&info, 2, 1), 0);
    const std::vector<uint8_t> frame(DibImageBytes(640, 480, 24), 1);
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0) << i;
    EXPECT_EQ(c.avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);
    const AviFileModel model = parse(*c.out);
    EXPECT_EQ(model.streams.at(0).index.size(), 4u);
    EXPECT_EQ(model.streams[0].header.dwLength, 4u);
}

TEST(AviOpenDmlWriterTest, TextChunkIsPaddedAndCanBeReplaced)
{
    TempDir dir;
    const std::string path = (dir / "text.avi").string();
    {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(4, 4);
        ASSERT_NE(avi.CreateVideoStream(&info, 0, fcc("txts"), "abc", 3, 0, 1, 0), 0);
        struct Case {
            const char* text;
            int32_t length;
            int32_t result;
        } cases[] = {{"xyz!", 4, 0}, {"xy", 2, 0}, {"12345", 5, 7}, {nullptr, 2, 8}};
        for (const Case& k : cases)
            EXPECT_EQ(avi.ReplaceText(k.text, k.length), k.result) << k.length;
        const std::vector<uint8_t> frame = MakeFrame(4, 4, 0);
        ASSERT_NE(avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        ASSERT_EQ(avi.FinishWrite(), 1);
        EXPECT_EQ(avi.ReplaceText("a", 1), 1);
    }
    AVI2 reader(path.c_str(), AVI2::ModeRead);
    ASSERT_NE(reader.ReadStructure(), 0);
    char text[8] = {};
    int32_t size = 0;
    ASSERT_NE(reader.ReadStreamChunk(0, fcc("txts"), text, sizeof text, &size), 0);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(std::string(text, 4), std::string("xyz!", 4));
    EXPECT_EQ(reader.ReadStreamChunk(0, fcc("txts"), text, 3, &size), 0);
    EXPECT_EQ(reader.ReadStreamChunk(0, fcc("NOTE"), text, sizeof text, &size), 0);

    AVI2 plain(std::make_unique<AviCountingOutput>());
    const AviStreamInfo info = streamInfo(4, 4);
    ASSERT_NE(plain.CreateVideoStream(&info, 0, 1), 0);
    EXPECT_EQ(plain.ReplaceText("a", 1), 6);
}

TEST(AviOpenDmlWriterTest, DestructionFinishesTheFile)
{
    TempDir dir;
    const std::string path = (dir / "dropped.avi").string();
    {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(8, 8);
        ASSERT_NE(avi.CreateVideoStream(&info, 0, 1), 0);
        const std::vector<uint8_t> frame = MakeFrame(8, 8, 0);
        ASSERT_NE(avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        ASSERT_NE(avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        EXPECT_FALSE(std::filesystem::exists(path)) << "visible before it is finished";
    }
    AVI2 reader(path.c_str(), AVI2::ModeRead);
    ASSERT_NE(reader.ReadStructure(), 0);
    EXPECT_EQ(reader.FrameCount(0), 2u);
}

// A full disk: the file keeps the frames written before the failure, or is
// not made at all.
TEST(AviOpenDmlWriterTest, FullDiskKeepsTheCompleteFramesOrNoFile)
{
    constexpr int w = 64, h = 64;
    const std::vector<uint8_t> frame = MakeFrame(w, h, 5);
    struct Case {
        int64_t limit;
        bool created;
        int frames; // -1: no file
    } cases[] = {
        {30000, true, 2}, // the third frame (12288 bytes) does not fit
        {1000, false, -1},            // not even the headers fit
    };
    for (const Case& k : cases) {
        TempDir dir;
        const std::string path = (dir / "full.avi").string();
        {
            AVI2 avi(std::make_unique<FullDiskOutput>(std::make_unique<AviFileOutput>(path), k.limit));
            const AviStreamInfo info = streamInfo(w, h);
            ASSERT_EQ(avi.CreateVideoStream(&info, 10, 1) != 0, k.created);
            int written = 0;
            while (k.created && avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())) != 0)
                ++written;
            EXPECT_EQ(written, std::max(k.frames, 0));
            EXPECT_EQ(avi.FinishWrite(), 0) << "a failed write is never reported as success";
        }
        if (k.frames < 0) {
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        AVI2 reader(path.c_str(), AVI2::ModeRead);
        ASSERT_NE(reader.ReadStructure(), 0);
        ASSERT_EQ(reader.FrameCount(0), static_cast<uint32_t>(k.frames));
        std::vector<uint8_t> out(frame.size());
        ASSERT_NE(reader.GetFrame(0, k.frames - 1, nullptr, out.data(), out.size()), 0);
        EXPECT_EQ(out, frame);
        Probe probe;
        if (HaveFfmpeg() && ProbeFile(path, probe)) {
            EXPECT_EQ(probe.frames, k.frames);
        }
    }
}

// ---- Reading ----

TEST(AviOpenDmlReaderTest, ReadsWhatTheWriterWrote)
{
    TempDir dir;
    const std::string path = (dir / "mjpg.avi").string();
    constexpr int w = 48, h = 32, frames = 5;
    {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(w, h, fccMJPG, 9500, 1001, 30000);
        ASSERT_NE(avi.CreateVideoStream(&info, frames, 0, nullptr, 0, 1, 1, 0), 0);
        for (int i = 0; i < frames; ++i) {
            const std::vector<uint8_t> f = MakeFrame(w, h, i);
            ASSERT_NE(avi.WriteFrame(f.data(), static_cast<int32_t>(f.size())), 0);
        }
        ASSERT_EQ(avi.FinishWrite(), 1);
    }
    AVI2 avi(path.c_str(), AVI2::ModeRead);
    ASSERT_NE(avi.ReadStructure(), 0);
    EXPECT_TRUE(avi.UsesOpenDmlIndex());
    int32_t width = 0, height = 0;
    ASSERT_NE(avi.GetVideoSize(&width, &height), 0);
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    EXPECT_DOUBLE_EQ(avi.GetFrameRate(0), 30000.0 / 1001.0);
    EXPECT_EQ(avi.GetFrameRate(1), 0.0);
    std::vector<uint8_t> format;
    uint64_t size = 0;
    ASSERT_NE(avi.GetDecompressedFormat(&format, &size, 0), 0);
    DibHeader decoded;
    ASSERT_TRUE(DibHeader::Read(format.data(), format.size(), decoded));
    EXPECT_EQ(size, 40u);
    EXPECT_EQ(decoded.biCompression, 0u);
    EXPECT_EQ(decoded.biSizeImage, DibImageBytes(w, h, 24));
    EXPECT_EQ(avi.BeginDecompress(0), 1);
    EXPECT_EQ(avi.FindKeyFrame(0, 3), 3);

    std::vector<uint8_t> out(decoded.biSizeImage);
    for (int i : {3, 4, 0}) {
        ASSERT_NE(avi.GetFrame(0, i, nullptr, out.data(), out.size()), 0) << i;
        const std::vector<uint8_t> expected = MakeFrame(w, h, i);
        EXPECT_LE(Compare(out.data(), expected.data(), out.size()).largest, 12) << i;
    }
    // Buffers too small are refused, not overrun.
    EXPECT_EQ(avi.GetFrame(0, 0, nullptr, out.data(), out.size() - 1), 0);
    uint32_t chunk = 0;
    int32_t flags = 0;
    ASSERT_NE(avi.ReadChunk(1, 0, 0, nullptr, 0, &chunk, &flags), 0);
    std::vector<uint8_t> sample(chunk);
    EXPECT_EQ(avi.ReadChunk(1, 0, 0, sample.data(), chunk - 1, &chunk, &flags), 0);
    EXPECT_NE(avi.ReadChunk(1, 0, 0, sample.data(), chunk, &chunk, &flags), 0);
    EXPECT_EQ(flags, 0) << "a key frame leaves the flags";
    EXPECT_EQ(avi.ReadChunk(1, 0, frames, sample.data(), chunk, &chunk, &flags), 0);

    // Without a codec for "MJPG" the own decoder gives the same frames.
    std::vector<uint8_t> viaCodec(out.size());
    ASSERT_NE(avi.GetFrame(0, 2, nullptr, viaCodec.data(), viaCodec.size()), 0);
    CodecTable::Instance().Unregister(fccMJPG);
    AVI2 own(path.c_str(), AVI2::ModeRead);
    const int32_t structure = own.ReadStructure();
    const int32_t frame = own.GetFrame(0, 2, nullptr, out.data(), out.size());
    CodecTable::Instance().Register(fccMJPG, [] { return std::make_unique<MjpegCodec>(fccMJPG, false); });
    ASSERT_NE(structure, 0);
    ASSERT_NE(frame, 0);
    EXPECT_EQ(out, viaCodec);
}

TEST(AviOpenDmlReaderTest, GreyFramesComeWithTheirPalette)
{
    CountingAvi c;
    const AviStreamInfo info = streamInfo(6, 4);
    ASSERT_NE(c.avi.CreateVideoStream(&info, 0, 0, nullptr, 0, 0, 1, 1), 0);
    const std::vector<uint8_t> grey(8 * 4, 0x40);
    ASSERT_NE(c.avi.WriteFrame(grey.data(), static_cast<int32_t>(grey.size())), 0);
    ASSERT_EQ(c.avi.FinishWrite(), 1);

    AVI2 avi(std::make_unique<CountingInput>(*c.out));
    ASSERT_NE(avi.ReadStructure(), 0);
    std::vector<uint8_t> format;
    uint64_t size = 0;
    ASSERT_NE(avi.GetDecompressedFormat(&format, &size, 0), 0);
    EXPECT_EQ(size, 40u + 1024u);
    EXPECT_EQ(format[40 + 4 * 200], 200);
    std::vector<uint8_t> out(grey.size());
    ASSERT_NE(avi.GetFrame(0, 0, nullptr, out.data(), out.size()), 0);
    EXPECT_EQ(out, grey);
}

TEST(AviOpenDmlReaderTest, KeepsTheFramesOfItsOwnStreamOnly)
{
    // Video and a text stream interleaved, indexed only by 'idx1'.
    auto output = std::make_unique<AviCountingOutput>(size_t(1) << 20);
    AviCountingOutput& o = *output;
    // The file owns the output: it must outlive the reading below.
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
    {
        std::shared_ptr<RiffStream> text, video;
        AviStreamInfo t;
        InitTextStreamInfoRect(t, {0, 0, 0, 0}, 0, 1, 1);
        ASSERT_EQ(file->CreateStream(t, text), AVIERR_OK);
        ASSERT_EQ(file->CreateStream(streamInfo(4, 4), video), AVIERR_OK);
        DibHeader h;
        h.biWidth = 4;
        h.biHeight = 4;
        h.biBitCount = 24;
        uint8_t format[40];
        h.Write(format);
        ASSERT_EQ(video->SetFormat(0, format, 40), AVIERR_OK);
        const std::vector<uint8_t> frame = MakeFrame(4, 4, 0);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(text->Write(i, 1, "t", 1, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
            ASSERT_EQ(video->Write(i, 1, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
        }
        ASSERT_EQ(file->Close(), AVIERR_OK);
    }
    AVI2 avi(std::make_unique<CountingInput>(o));
    ASSERT_NE(avi.ReadStructure(), 0);
    EXPECT_FALSE(avi.UsesOpenDmlIndex());
    ASSERT_EQ(avi.VideoStreamCount(), 1u);
    EXPECT_EQ(avi.FrameCount(0), 3u);
    uint32_t size = 0;
    int32_t flags = 0;
    ASSERT_NE(avi.ReadChunk(1, 0, 2, nullptr, 0, &size, &flags), 0);
    EXPECT_EQ(size, 48u);
}

} // namespace
