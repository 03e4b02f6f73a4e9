// The program's own AVI file layer: what it writes reads back, its header
// room and sample rules, its exact size prediction, and failures.

#include "AviTestSupport.h"

#include "formats/AviInit.h"
#include "formats/AviRecordingText.h"
#include "formats/RiffAviFile.h"
#include "formats/VideoCodec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace avitest;
using testing_support::TempDir;

namespace {

std::vector<uint8_t> format24(int width, int height)
{
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = 24;
    h.biSizeImage = DibImageBytes(width, height, 24);
    std::vector<uint8_t> bytes(40);
    h.Write(bytes.data());
    return bytes;
}

std::shared_ptr<RiffStream> videoStream(RiffAviFile& file, int width, int height)
{
    AviStreamInfo info;
    InitVideoStreamInfo(info, width, height, 0, fccDIB, 1, 30);
    info.szName = "Video #1";
    std::shared_ptr<RiffStream> stream;
    EXPECT_EQ(file.CreateStream(info, stream), AVIERR_OK);
    const std::vector<uint8_t> format = format24(width, height);
    EXPECT_EQ(stream->SetFormat(0, format.data(), 40), AVIERR_OK);
    return stream;
}

std::vector<uint8_t> readSample(RiffStream& stream, int32_t position)
{
    int32_t size = 0;
    EXPECT_EQ(stream.Read(position, 1, nullptr, 0, &size, nullptr), AVIERR_OK);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    EXPECT_EQ(stream.Read(position, 1, bytes.data(), size, &size, nullptr), AVIERR_OK);
    return bytes;
}

std::string readData(RiffStream& stream, uint32_t ckid)
{
    int32_t size = 0;
    if (stream.ReadData(ckid, nullptr, &size) != AVIERR_OK)
        return "<none>";
    std::string bytes(static_cast<size_t>(size), '\0');
    EXPECT_EQ(stream.ReadData(ckid, bytes.data(), &size), AVIERR_OK);
    return bytes;
}

TEST(RiffAviFileTest, WhatIsWrittenReadsBack)
{
    TempDir dir;
    const std::string path = (dir / "round.avi").string();
    constexpr int w = 5, h = 3;
    {
        std::shared_ptr<RiffAviFile> file;
        ASSERT_EQ(RiffAviFile::Open(path, OF_CREATE | OF_WRITE, file), AVIERR_OK);
        std::shared_ptr<RiffStream> video = videoStream(*file, w, h);
        AviStreamInfo t;
        InitTextStreamInfoRect(t, {0, 0, 0, 0}, 0, 1, 30);
        std::shared_ptr<RiffStream> text;
        ASSERT_EQ(file->CreateStream(t, text), AVIERR_OK);
        ASSERT_EQ(video->WriteData(streamtypeTEXT, "chunk text", 10), AVIERR_OK);
        ASSERT_EQ(video->WriteData(MakeFourCC("strd"), "odd", 3), AVIERR_OK);
        ASSERT_EQ(file->WriteData(MakeFourCC("ZZFD"), "file data", 9), AVIERR_OK);
        ASSERT_EQ(text->Write(0, 1, "stream text", 11, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
        for (int i = 0; i < 3; ++i) {
            const std::vector<uint8_t> f = MakeFrame(w, h, i);
            int32_t samples = 0, bytes = 0;
            ASSERT_EQ(video->Write(i, 1, f.data(), static_cast<int32_t>(f.size()), AVIIF_KEYFRAME, &samples, &bytes),
                      AVIERR_OK);
            EXPECT_EQ(samples, 1);
            EXPECT_EQ(bytes, static_cast<int32_t>(f.size()));
        }
        EXPECT_FALSE(std::filesystem::exists(path)) << "visible before it is finished";
        ASSERT_EQ(file->Close(), AVIERR_OK);
        EXPECT_EQ(video->Write(3, 1, "x", 1, 0, nullptr, nullptr), AVIERR_READONLY);
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(path)), file->PredictedSize());
    }

    std::shared_ptr<RiffAviFile> file;
    ASSERT_EQ(RiffAviFile::Open(path, OF_READ, file), AVIERR_OK);
    AviFileInfo info;
    ASSERT_EQ(file->Info(info), AVIERR_OK);
    EXPECT_EQ(info.dwStreams, 2u);
    EXPECT_EQ(info.dwLength, 3u);
    EXPECT_EQ(info.dwRate, 30u);
    EXPECT_EQ(info.dwWidth, uint32_t(w));
    EXPECT_EQ(info.dwHeight, uint32_t(h));

    std::shared_ptr<RiffStream> video, text, none;
    ASSERT_EQ(file->GetStream(streamtypeVIDEO, 0, video), AVIERR_OK);
    ASSERT_EQ(file->GetStream(streamtypeTEXT, 0, text), AVIERR_OK);
    EXPECT_EQ(file->GetStream(streamtypeVIDEO, 1, none), AVIERR_NODATA);
    AviStreamInfo vi;
    ASSERT_EQ(video->Info(vi), AVIERR_OK);
    EXPECT_EQ(vi.dwLength, 3u);
    EXPECT_EQ(vi.fccHandler, fccDIB);
    EXPECT_EQ(vi.szName, "Video #1");
    EXPECT_EQ(vi.rcFrame, (win::RECT{0, 0, w, h}));
    int32_t size = 0;
    ASSERT_EQ(video->ReadFormat(0, nullptr, &size), AVIERR_OK);
    EXPECT_EQ(size, 40);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readSample(*video, i), MakeFrame(w, h, i)) << i;
        EXPECT_TRUE(video->IsKeyFrame(i));
    }
    EXPECT_EQ(video->Read(3, 1, nullptr, 0, &size, nullptr), AVIERR_BADPARAM);
    std::vector<uint8_t> small(4);
    EXPECT_EQ(video->Read(0, 1, small.data(), 4, &size, nullptr), AVIERR_BUFFERTOOSMALL);
    EXPECT_EQ(readData(*video, streamtypeTEXT), "chunk text");
    EXPECT_EQ(readData(*video, MakeFourCC("strd")), "odd");
    EXPECT_EQ(readData(*video, MakeFourCC("NOTE")), "<none>");
    EXPECT_EQ(readSample(*text, 0), std::vector<uint8_t>({'s', 't', 'r', 'e', 'a', 'm', ' ', 't', 'e', 'x', 't'}));
    char fileData[16] = {};
    size = sizeof fileData;
    ASSERT_EQ(file->ReadData(MakeFourCC("ZZFD"), fileData, &size), AVIERR_OK);
    EXPECT_EQ(std::string(fileData, static_cast<size_t>(size)), "file data");

    std::string recording;
    ASSERT_TRUE(ReadAviRecordingText(*file->Input(), file->Model(), recording));
    EXPECT_EQ(recording, "chunk text") << "a chunk in a stream header list comes first";
}

TEST(RiffAviFileTest, RecordingTextFromATextStream)
{
    auto output = std::make_unique<AviCountingOutput>(size_t(1) << 20);
    AviCountingOutput& o = *output;
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
    std::shared_ptr<RiffStream> video = videoStream(*file, 4, 4);
    AviStreamInfo t;
    InitTextStreamInfoRect(t, {0, 0, 0, 0}, 0, 1, 30);
    std::shared_ptr<RiffStream> text;
    ASSERT_EQ(file->CreateStream(t, text), AVIERR_OK);
    const char recording[] = "Frame_Rate: 1000\r\n";
    ASSERT_EQ(text->Write(0, 1, recording, sizeof recording, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    ASSERT_EQ(file->Close(), AVIERR_OK);

    CountingInput input(o);
    AviFileModel model;
    ASSERT_EQ(RiffAviParser::Parse(input, model), AVIERR_OK);
    std::string found;
    ASSERT_TRUE(ReadAviRecordingText(input, model, found));
    EXPECT_EQ(found, "Frame_Rate: 1000\r\n") << "without the zero byte that ends it";
}

TEST(RiffAviFileTest, SamplesAreAppendedAndGapsFilled)
{
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::make_unique<AviCountingOutput>(size_t(1) << 20));
    std::shared_ptr<RiffStream> video = videoStream(*file, 4, 4);
    const std::vector<uint8_t> frame = MakeFrame(4, 4, 0);
    ASSERT_EQ(video->Write(3, 1, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    AviStreamInfo info;
    video->Info(info);
    EXPECT_EQ(info.dwLength, 4u) << "positions 0 to 2 become empty samples";
    EXPECT_FALSE(video->IsKeyFrame(2));
    EXPECT_TRUE(video->IsKeyFrame(3));
    EXPECT_EQ(video->Write(1, 1, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_UNSUPPORTED);
    EXPECT_EQ(video->Write(-1, 1, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    EXPECT_EQ(video->Write(5, 0, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_BADPARAM);
    // The format describes the samples already written.
    const std::vector<uint8_t> other = format24(8, 8);
    EXPECT_EQ(video->SetFormat(0, other.data(), 40), AVIERR_UNSUPPORTED);
    ASSERT_EQ(file->Close(), AVIERR_OK);
}

TEST(RiffAviFileTest, HeaderChangesMustFitTheRoomLeftBeforeTheFrames)
{
    auto output = std::make_unique<AviCountingOutput>(size_t(1) << 20);
    AviCountingOutput& o = *output;
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
    std::shared_ptr<RiffStream> video = videoStream(*file, 4, 4);
    const std::vector<uint8_t> frame = MakeFrame(4, 4, 0);
    ASSERT_EQ(video->Write(0, 1, frame.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    const std::string large(4000, 'L');
    EXPECT_EQ(video->WriteData(streamtypeTEXT, large.data(), static_cast<int32_t>(large.size())), AVIERR_UNSUPPORTED);
    EXPECT_EQ(file->WriteData(MakeFourCC("ZZFD"), large.data(), static_cast<int32_t>(large.size())),
              AVIERR_UNSUPPORTED);
    std::shared_ptr<RiffStream> extra;
    AviStreamInfo info;
    InitVideoStreamInfo(info, 4, 4, 0, fccDIB, 1, 30);
    ASSERT_EQ(file->CreateStream(info, extra), AVIERR_OK) << "a stream header still fits";
    EXPECT_EQ(video->WriteData(streamtypeTEXT, "late", 4), AVIERR_OK);
    ASSERT_EQ(file->Close(), AVIERR_OK);

    CountingInput input(o);
    AviFileModel model;
    ASSERT_EQ(RiffAviParser::Parse(input, model), AVIERR_OK);
    ASSERT_EQ(model.streams.size(), 2u);
    EXPECT_EQ(model.moviOffset, 2048 + 8);
    std::string text;
    ASSERT_TRUE(ReadAviRecordingText(input, model, text));
    EXPECT_EQ(text, "late");
    EXPECT_EQ(model.streams[0].index.size(), 1u);
}

// The size a file will have is known exactly before it is finished: the
// 2 GiB rule of the writers depends on it.
TEST(RiffAviFileTest, PredictedSizeIsTheFinishedSize)
{
    struct Case {
        int dataSize;
        int frames;
        int frameSize;
    } cases[] = {{0, 0, 0}, {0, 3, 48}, {800, 3, 47}, {1900, 2, 1}, {5000, 1, 100}};
    for (const Case& c : cases) {
        auto output = std::make_unique<AviCountingOutput>(size_t(1) << 20);
        AviCountingOutput& o = *output;
        std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
        std::shared_ptr<RiffStream> video = videoStream(*file, 4, 4);
        const std::string data(static_cast<size_t>(c.dataSize), 'd');
        ASSERT_EQ(video->WriteData(streamtypeTEXT, data.data(), c.dataSize), AVIERR_OK);
        const std::vector<uint8_t> frame(static_cast<size_t>(c.frameSize), 1);
        for (int i = 0; i < c.frames; ++i)
            ASSERT_EQ(video->Write(i, 1, frame.data(), c.frameSize, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
        const int64_t predicted = file->PredictedSize();
        ASSERT_EQ(file->Close(), AVIERR_OK);
        EXPECT_EQ(o.Size(), predicted) << c.dataSize << " " << c.frames;
        EXPECT_EQ(o.ReadU32(4), static_cast<uint32_t>(predicted - 8));
    }
}

TEST(RiffAviFileTest, RefusesSamplesPastItsSizeLimit)
{
    auto output = std::make_unique<AviCountingOutput>();
    AviCountingOutput& o = *output;
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
    std::shared_ptr<RiffStream> video = videoStream(*file, 4, 4);
    const std::vector<uint8_t> frame(1000, 1);
    ASSERT_EQ(video->Write(0, 1, frame.data(), 1000, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    // Room for exactly one more frame of 1000 bytes (chunk header and index entry included).
    file->SetSizeLimit(file->PredictedSize() + 8 + 1000 + 16);
    EXPECT_EQ(video->Write(1, 1, frame.data(), 1000, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    EXPECT_EQ(video->Write(2, 1, frame.data(), 2, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_BADSIZE);
    const int64_t predicted = file->PredictedSize();
    ASSERT_EQ(file->Close(), AVIERR_OK);
    EXPECT_EQ(o.Size(), predicted);
}

TEST(RiffAviFileTest, FullDiskKeepsTheCompleteFramesOrNoFile)
{
    const std::vector<uint8_t> frame = MakeFrame(32, 32, 1); // 3072 bytes
    struct Case {
        int64_t limit;
        int frames; // -1: no file
    } cases[] = {{2048 + 12 + 2 * 3080 + 100, 2}, {1000, -1}};
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = (dir / "full.avi").string();
        std::shared_ptr<RiffAviFile> file =
            RiffAviFile::Create(std::make_unique<FullDiskOutput>(std::make_unique<AviFileOutput>(path), c.limit));
        std::shared_ptr<RiffStream> video = videoStream(*file, 32, 32);
        int written = 0;
        int32_t result = AVIERR_OK;
        while ((result = video->Write(written, 1, frame.data(), 3072, AVIIF_KEYFRAME, nullptr, nullptr)) == AVIERR_OK)
            ++written;
        EXPECT_EQ(result, AVIERR_FILEWRITE);
        EXPECT_EQ(written, std::max(c.frames, 0));
        EXPECT_EQ(file->Close(), AVIERR_FILEWRITE) << "a failed write is never reported as success";
        if (c.frames < 0) {
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        std::shared_ptr<RiffAviFile> read;
        ASSERT_EQ(RiffAviFile::Open(path, OF_READ, read), AVIERR_OK);
        EXPECT_EQ(read->Model().streams.at(0).indexKind, AviIndexKind::Legacy);
        std::shared_ptr<RiffStream> stream;
        ASSERT_EQ(read->GetStream(streamtypeVIDEO, 0, stream), AVIERR_OK);
        AviStreamInfo info;
        stream->Info(info);
        EXPECT_EQ(info.dwLength, uint32_t(c.frames));
        EXPECT_EQ(readSample(*stream, c.frames - 1), frame);
    }
}

TEST(RiffAviFileTest, OpenFailures)
{
    TempDir dir;
    const std::string garbage = dir.write("garbage.avi", std::string(100, 'g')).string();
    const std::string blocked = dir.write("file", "x").string() + "/below.avi";
    struct Case {
        std::string path;
        uint32_t mode;
        int32_t result;
    } cases[] = {
        {(dir / "missing.avi").string(), OF_READ, AVIERR_FILEOPEN},
        {dir.path().string(), OF_READ, AVIERR_FILEOPEN},
        {garbage, OF_READ, AVIERR_BADFORMAT},
        {blocked, OF_CREATE | OF_WRITE, AVIERR_FILEOPEN},
        {garbage, OF_WRITE, AVIERR_UNSUPPORTED},
    };
    for (const Case& c : cases) {
        std::shared_ptr<RiffAviFile> file;
        EXPECT_EQ(RiffAviFile::Open(c.path, c.mode, file), c.result) << c.path;
        EXPECT_EQ(file, nullptr);
    }
}

} // namespace
