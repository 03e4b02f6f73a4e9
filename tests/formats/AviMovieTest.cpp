// The movie classes: open failures, the 2 GiB rule, Motion-JPEG quality,
// the camera family's data chunks, the analysis layout and 24-bit conversion.

#include "AviTestSupport.h"

#include "formats/AviInit.h"
#include "formats/ByteOrder.h"
#include "formats/CMjpegAvi.h"
#include "formats/CPeldAvi.h"
#include "formats/CVideoAvi.h"
#include "formats/CstNoteNote.h"
#include "formats/JpegCodec.h"
#include "platform/win/DebugOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace avitest;
using testing_support::TempDir;

namespace {

AviCompressOptions uncompressed()
{
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    options.fccHandler = fccDIB;
    return options;
}

TEST(AviMovieTest, OpenFailuresThrowTheirTexts)
{
    TempDir dir;
    const std::string garbage = dir.write("garbage.avi", std::string(64, 'g')).string();
    struct Case {
        std::string path;
        uint32_t mode;
        int32_t code;
        const char* text;
    } cases[] = {
        {(dir / "missing.avi").string(), OF_READ, AVIERR_FILEOPEN, "Fail to AVIFileOpen. file open error"},
        {garbage, OF_READ, AVIERR_BADFORMAT, "Fail to AVIFileOpen. AVI bad format "},
        {garbage, OF_WRITE, AVIERR_UNSUPPORTED, "Fail to AVIFileOpen. unknown error  "},
    };
    for (const Case& c : cases) {
        try {
            CAvi avi(c.path.c_str(), c.mode);
            ADD_FAILURE() << c.path << " opened";
        } catch (const CMovieException& e) {
            EXPECT_EQ(e.code, c.code);
            EXPECT_STREQ(e.message, c.text);
        }
    }
    for (const int32_t code : {REGDB_E_CLASSNOTREG, AVIERR_BADFORMAT, AVIERR_MEMORY, AVIERR_FILEREAD,
                               AVIERR_FILEOPEN, AVIERR_BADPARAM})
        EXPECT_EQ(std::strlen(CAvi::OpenErrorText(code)), 36u) << code;
    EXPECT_STREQ(CAvi::OpenErrorText(AVIERR_MEMORY), "Fail to AVIFileOpen. memory error   ");
    EXPECT_STREQ(CAvi::OpenErrorText(AVIERR_FILEREAD), "Fail to AVIFileOpen. file read error");
}

TEST(AviMovieTest, CreatingReplacesAnOldFileAtOnce)
{
    TempDir dir;
    const std::string path = dir.write("old.avi", "an older file").string();
    CVideoAvi avi(path.c_str(), OF_CREATE | OF_WRITE);
    EXPECT_FALSE(std::filesystem::exists(path));
    AviStreamInfo info;
    InitVideoStreamInfo(info, 8, 8, 0, fccDIB, 1, 30);
    ASSERT_EQ(avi.CreateVideo(info, uncompressed(), 8, 8), AVIERR_OK);
    ASSERT_EQ(avi.Close(), AVIERR_OK);
    CAvi read(path.c_str(), OF_READ);
    AviFileInfo fileInfo;
    ASSERT_EQ(read.GetInfo(fileInfo), AVIERR_OK);
    EXPECT_EQ(fileInfo.dwStreams, 1u);
}

TEST(AviMovieTest, UnknownCodecThrows)
{
    CVideoAvi avi(RiffAviFile::Create(std::make_unique<AviCountingOutput>()));
    AviStreamInfo info;
    InitVideoStreamInfo(info, 8, 8, 0, MakeFourCC("XVID"), 1, 30);
    AviCompressOptions options = uncompressed();
    options.fccHandler = MakeFourCC("XVID");
    try {
        avi.CreateVideo(info, options, 8, 8);
        ADD_FAILURE() << "no exception";
    } catch (const CMovieException& e) {
        EXPECT_EQ(e.code, AVIERR_NOCOMPRESSOR);
        EXPECT_STREQ(e.message, "Failed make compressed stream.");
    }
}

// ---- The 2 GiB rule, on an output that only counts ----

constexpr int64_t Limit = CSizeLimitAviBase::SizeLimit;
constexpr int W = 1024, H = 1024;
constexpr int32_t FrameBytes = W * H * 3;
constexpr int64_t PerFrame = 8 + FrameBytes + 16; // chunk header, data, index entry

struct LimitedWriter {
    AviCountingOutput* out;
    std::shared_ptr<RiffAviFile> file;
    std::unique_ptr<CVideoAvi> avi;
    int32_t position = 0;

    LimitedWriter()
    {
        auto output = std::make_unique<AviCountingOutput>();
        out = output.get();
        file = RiffAviFile::Create(std::move(output));
        avi = std::make_unique<CVideoAvi>(file);
        AviStreamInfo info;
        InitVideoStreamInfo(info, W, H, 0, fccDIB, 1, 30);
        EXPECT_EQ(avi->CreateVideo(info, uncompressed(), W, H), AVIERR_OK);
    }
    int32_t Write(const std::vector<uint8_t>& data, int32_t size)
    {
        int64_t fileSize = 0;
        const int32_t result = avi->WriteFrameLimited(position, data.data(), size, nullptr, nullptr, &fileSize);
        if (result == AVIERR_OK) {
            EXPECT_EQ(fileSize, file->PredictedSize());
        }
        ++position;
        return result;
    }
    // Full frames while two more of them fit.
    void Fill(const std::vector<uint8_t>& frame)
    {
        while (file->PredictedSize() + 2 * PerFrame <= Limit)
            ASSERT_EQ(Write(frame, FrameBytes), AVIERR_OK);
    }
};

TEST(AviSizeLimitTest, SignalsWhenTheNextFrameWouldPassTwoGiB)
{
    const std::vector<uint8_t> frame(FrameBytes + 4, 0x33);
    LimitedWriter w;
    int32_t result = AVIERR_OK;
    int frames = 0;
    while ((result = w.Write(frame, FrameBytes)) == AVIERR_OK)
        ++frames;
    ASSERT_EQ(result, AVIERR_SIZELIMIT);
    ++frames; // the frame that reached the limit is stored
    const int64_t predicted = w.file->PredictedSize();
    EXPECT_LE(predicted, Limit);
    EXPECT_GT(predicted + PerFrame, Limit);
    ASSERT_EQ(w.avi->Close(), AVIERR_OK);
    EXPECT_EQ(w.out->Size(), predicted);
    EXPECT_EQ(w.out->ReadU32(4), static_cast<uint32_t>(predicted - 8));
    EXPECT_EQ(frames, static_cast<int>((Limit - 2048 - 12 - 8) / PerFrame));
}

TEST(AviSizeLimitTest, ExactlyTwoGiBStillFits)
{
    const std::vector<uint8_t> frame(FrameBytes + 4, 0x33);
    for (const int extra : {0, 1, 2}) {
        LimitedWriter w;
        w.Fill(frame);
        // A last frame that leaves room for exactly one more full frame, or
        // one byte less (an odd size also adds a pad byte).
        const int64_t room = Limit - w.file->PredictedSize() - PerFrame;
        const auto size = static_cast<int32_t>(room - 8 - 16) + extra;
        EXPECT_EQ(w.Write(frame, size), extra == 0 ? AVIERR_OK : AVIERR_SIZELIMIT) << extra;
        if (extra == 0) {
            EXPECT_EQ(w.file->PredictedSize() + PerFrame, Limit);
            EXPECT_EQ(w.Write(frame, FrameBytes), AVIERR_SIZELIMIT);
            EXPECT_EQ(w.file->PredictedSize(), Limit);
        }
    }
}

TEST(AviSizeLimitTest, AFrameThatWouldCrossTheLimitIsNotWritten)
{
    const std::vector<uint8_t> frame(FrameBytes + 4, 0x33);
    LimitedWriter w;
    w.Fill(frame);
    const int64_t before = w.file->PredictedSize();
    ASSERT_LE(before + PerFrame, Limit);
    ASSERT_GT(before + 2 * PerFrame, Limit);
    // Larger than the estimate and larger than the room left.
    const auto tooLarge = static_cast<int32_t>(Limit - before - 8 - 16 + 2);
    std::vector<uint8_t> big(static_cast<size_t>(tooLarge));
    EXPECT_EQ(w.Write(big, tooLarge), AVIERR_SIZELIMIT);
    EXPECT_EQ(w.file->PredictedSize(), before);
    ASSERT_EQ(w.avi->Close(), AVIERR_OK);
    EXPECT_LE(w.out->Size(), Limit);
}

// ---- Motion-JPEG ----

TEST(AviMovieTest, MotionJpegQualityScale)
{
    EXPECT_EQ(CMjpegAvi::JpegQuality(7500), 76);
    EXPECT_EQ(CMjpegAvi::JpegQuality(0), 1);
    EXPECT_EQ(CMjpegAvi::JpegQuality(10000), 101);

    // Quality 101 compresses as 100.
    TempDir dir;
    const std::string path = (dir / "q.avi").string();
    const std::vector<uint8_t> frame = MakeFrame(32, 16, 2);
    {
        CMjpegAvi avi;
        ASSERT_EQ(avi.Create(path.c_str(), 0, 32, 16, 25, 10000, 1), AVIERR_OK);
        ASSERT_EQ(avi.WriteJpegFrame(0, frame.data()), AVIERR_OK);
    }
    CAvi read(path.c_str(), OF_READ);
    CAviStream stream(read.File(), AviStreamType{streamtypeVIDEO});
    int32_t size = stream.GetSampleSize(0);
    std::vector<uint8_t> sample(static_cast<size_t>(size));
    ASSERT_EQ(stream.Read(sample.data(), &size, 0), AVIERR_OK);
    std::vector<uint8_t> expected;
    ASSERT_EQ(CompressJpeg(frame.data(), 32, 16, expected, 100, JpegDctFloat), 0);
    EXPECT_EQ(sample, expected);

    std::vector<uint8_t> format(static_cast<size_t>(stream.GetFormatSize()));
    size = static_cast<int32_t>(format.size());
    ASSERT_EQ(stream.ReadFormat(format.data(), &size), AVIERR_OK);
    ASSERT_EQ(format.size(), 68u);
    EXPECT_EQ(byteorder::le32(format.data() + 16), fccMJPG);
    EXPECT_EQ(byteorder::le32(format.data() + 20), 32u * 16 * 3);
    EXPECT_EQ(byteorder::le32(format.data() + 40), 44u);
    EXPECT_EQ(byteorder::le32(format.data() + 64), 1u);
    ASSERT_EQ(stream.RefreshInfo(), AVIERR_OK);
    EXPECT_EQ(stream.Info().fccHandler, fccMJPG);
    EXPECT_EQ(stream.Info().dwQuality, 10000u);
}

TEST(AviMovieTest, CameraDataChunksOfEveryStream)
{
    TempDir dir;
    CstNote::Note note;
    note.SetTitle("Test run");
    const std::vector<uint8_t> noteBytes = note.Build();
    const auto write = [&](const std::string& name, bool noteInSecond) {
        const std::string path = (dir / name).string();
        std::shared_ptr<RiffAviFile> file;
        EXPECT_EQ(RiffAviFile::Open(path, OF_CREATE | OF_WRITE, file), AVIERR_OK);
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<RiffStream> stream;
            AviStreamInfo info;
            InitVideoStreamInfo(info, 4, 4, 0, fccDIB, 1, 30);
            EXPECT_EQ(file->CreateStream(info, stream), AVIERR_OK);
            const std::string csts = "CST of stream " + std::to_string(i);
            EXPECT_EQ(stream->WriteData(MakeFourCC("CSTS"), csts.data(), static_cast<int32_t>(csts.size())),
                      AVIERR_OK);
            if (i == 0 || noteInSecond) {
                EXPECT_EQ(stream->WriteData(MakeFourCC("NOTE"), noteBytes.data(),
                                            static_cast<int32_t>(noteBytes.size())),
                          AVIERR_OK);
            }
        }
        EXPECT_EQ(file->Close(), AVIERR_OK);
        return path;
    };

    std::vector<std::vector<uint8_t>> csts;
    std::vector<CstNote::Note> notes;
    CMjpegAvi reader;
    ASSERT_EQ(reader.ReadDataChunks(write("both.avi", true).c_str(), csts, notes), 0);
    ASSERT_EQ(csts.size(), 2u);
    EXPECT_EQ(std::string(csts[1].begin(), csts[1].end()), "CST of stream 1");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].Title(), "Test run");
    EXPECT_EQ(reader.MainHeader().dwStreams, 2u);

    std::vector<std::string> trace;
    win::InstallDebugSink([&trace](const std::string& text) { trace.push_back(text); });
    csts.clear();
    notes.clear();
    EXPECT_EQ(reader.ReadDataChunks(write("no-note.avi", false).c_str(), csts, notes), -1);
    EXPECT_EQ(reader.ReadDataChunks((dir / "missing.avi").c_str(), csts, notes), -1);
    win::RemoveDebugSink();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Error NOTES chunk!!!\n"), trace.end());
}

TEST(AviMovieTest, AnalysisLayoutRoundTrip)
{
    TempDir dir;
    const std::string path = (dir / "peld.avi").string();
    const std::vector<uint8_t> picture = MakeFrame(640, 480, 4);
    std::vector<uint8_t> fields;
    ASSERT_EQ(CompressJpegFields(picture.data(), 640, 480, fields, 75, JpegDctAccurate, 0), 0);
    {
        CPeldAvi avi(path.c_str(), OF_CREATE | OF_WRITE);
        ASSERT_EQ(avi.AddVideoStream(30), AVIERR_OK);
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(avi.Write(CPeldAvi::KindVideo, fields.data(), static_cast<int32_t>(fields.size()), i, 0),
                      AVIERR_OK);
        ASSERT_EQ(avi.Write(CPeldAvi::KindNote, "first note", 10, 0, 0), AVIERR_OK);
        ASSERT_EQ(avi.Write(CPeldAvi::KindNote, "second note", 11, 1, 0), AVIERR_OK);
        ASSERT_EQ(avi.Write(CPeldAvi::KindCsts, "settings", 8, 0, 0), AVIERR_OK);
        EXPECT_EQ(avi.Write(2, "x", 1, 0, 0), AVIERR_BADPARAM);
        EXPECT_EQ(avi.Write(CPeldAvi::KindVideo, "x", 1, 2, 1), AVIERR_BADPARAM);
        ASSERT_EQ(avi.Close(), AVIERR_OK);
    }
    std::vector<std::string> trace;
    win::InstallDebugSink([&trace](const std::string& text) { trace.push_back(text); });
    {
        CPeldAvi avi(path.c_str(), OF_READ);
        ASSERT_EQ(avi.Load(), 1);
        const std::vector<uint8_t>& note = avi.NoteStream()->Data();
        EXPECT_EQ(std::string(note.begin(), note.end()), "second note");
        EXPECT_EQ(avi.CstsStream()->GetDataSize(), 8);
        ASSERT_EQ(avi.VideoStreams().size(), 1u);
        EXPECT_EQ(avi.VideoStreams()[0]->Info().fccHandler, fccZMJP);
        int32_t size = 0;
        EXPECT_EQ(avi.GetFrameImageSize(1, size, 0), AVIERR_OK);
        EXPECT_EQ(size, 921600);
        EXPECT_EQ(avi.GetFrameImageSize(0, size, 1), AVIERR_BADPARAM);
        // The raw sample is the two-field frame as written.
        int32_t bytes = static_cast<int32_t>(fields.size());
        std::vector<uint8_t> sample(fields.size());
        ASSERT_EQ(avi.VideoStreams()[0]->Read(sample.data(), &bytes, 1), AVIERR_OK);
        EXPECT_EQ(sample, fields);
    }
    win::RemoveDebugSink();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "AVIFileRelease:0\n"), trace.end());

    // A file without the data streams cannot be loaded.
    const std::string plain = (dir / "plain.avi").string();
    {
        CMjpegAvi avi;
        ASSERT_EQ(avi.Create(plain.c_str(), 0, 8, 8, 30, 7500, 1), AVIERR_OK);
    }
    CPeldAvi avi(plain.c_str(), OF_READ);
    try {
        avi.Load();
        ADD_FAILURE() << "loaded";
    } catch (const CMovieException& e) {
        EXPECT_STREQ(e.message, "Failed. Get AVI file stream");
    }
}

// ---- 24-bit conversion ----

std::vector<uint8_t> packed(int width, int height, int bits, const std::vector<uint32_t>& palette,
                            const std::vector<uint8_t>& rows)
{
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = static_cast<uint16_t>(bits);
    h.biClrUsed = static_cast<uint32_t>(palette.size());
    std::vector<uint8_t> out(40 + 4 * palette.size());
    h.Write(out.data());
    for (size_t i = 0; i < palette.size(); ++i)
        byteorder::putU32(out.data() + 40 + 4 * i, palette[i], false);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

TEST(AviMovieTest, ConvertTo24Bit)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> source;
        int32_t result;
        std::vector<uint8_t> pixels; // bottom row first, padded to 4 bytes
    } cases[] = {
        {"8-bit with colour table, odd width",
         packed(3, 2, 8, {0x000000, 0x0000FF, 0x00FF00}, {0, 1, 2, 0, 2, 2, 1, 0}), 1,
         {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0}},
        {"16-bit 5-5-5", packed(1, 1, 16, {}, {0x1F, 0x7C, 0, 0}), 1, {0xF8, 0, 0xF8, 0}},
        {"4-bit", packed(2, 1, 4, {0x102030, 0x405060}, {0x10, 0, 0, 0}), 1, {0x60, 0x50, 0x40, 0x30, 0x20, 0x10, 0, 0}},
        {"1-bit", packed(2, 1, 1, {0x000000, 0xFFFFFF}, {0x80, 0, 0, 0}), 1, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}},
        {"24-bit", packed(1, 1, 24, {}, {1, 2, 3, 0}), 1, {1, 2, 3, 0}},
        {"32-bit", packed(1, 1, 32, {}, {1, 2, 3, 4}), 0, {}},
        {"rows missing", packed(4, 4, 24, {}, {1, 2, 3}), 0, {}},
        {"colour table longer than the depth", packed(1, 1, 1, {0, 0, 0}, {0, 0, 0, 0}), 0, {}},
    };
    for (const Case& c : cases) {
        CAvi movie;
        std::vector<uint8_t> out;
        int32_t total = 0;
        ASSERT_EQ(movie.ConvertTo24Bit(c.source.data(), c.source.size(), 0, out, total), c.result) << c.name;
        if (c.result == 0)
            continue;
        EXPECT_EQ(total, static_cast<int32_t>(out.size())) << c.name;
        DibHeader h;
        ASSERT_TRUE(DibHeader::Read(out.data(), out.size(), h));
        EXPECT_EQ(h.biBitCount, 24) << c.name;
        EXPECT_EQ(h.biSizeImage, c.pixels.size()) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 40, out.end()), c.pixels) << c.name;
    }
}

} // namespace
