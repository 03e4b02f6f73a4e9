// Other tools read what the AVI writers make, and the readers read what
// ffmpeg makes.

#include "AviTestSupport.h"

#include "formats/AVI2.h"
#include "formats/AviInit.h"
#include "formats/CAviStream.h"
#include "formats/CMjpegAvi.h"
#include "formats/CVideoAvi.h"
#include "formats/JpegCodec.h"
#include "formats/RiffAviFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace avitest;
using testing_support::TempDir;

namespace {

enum class Writer { VideoAviRaw, VideoAviMjpg, MjpegAvi, OpenDmlRaw, OpenDmlOwnJpeg, OpenDmlGrey };

struct WriterCase {
    const char* name;
    Writer writer;
    int width;
    int height;
    uint32_t rate;
    uint32_t scale;
    const char* codec;
    const char* probeRate;
    // Largest difference between ffmpeg's frames and the frames written;
    // 0 means equal.
    int tolerance;
};

const WriterCase writerCases[] = {
    {"VideoAviRawOddWidth", Writer::VideoAviRaw, 33, 17, 25, 1, "rawvideo", "25/1", 0},
    {"VideoAviMjpgCodec", Writer::VideoAviMjpg, 64, 48, 30, 1, "mjpeg", "30/1", 12},
    {"MjpegAvi", Writer::MjpegAvi, 62, 46, 30000, 1001, "mjpeg", "30000/1001", 12},
    {"OpenDmlRawOddWidth", Writer::OpenDmlRaw, 35, 9, 50, 1, "rawvideo", "50/1", 0},
    {"OpenDmlOwnJpeg", Writer::OpenDmlOwnJpeg, 64, 48, 24, 1, "mjpeg", "24/1", 12},
    {"OpenDmlGrey", Writer::OpenDmlGrey, 31, 8, 10, 1, "rawvideo", "10/1", 0},
};

constexpr int FrameCount = 6;

// Files past the first RIFF part take over a gigabyte of disk each; the split
// rules themselves are checked on a counting output in every run.
bool LargeFileTestsWanted()
{
    const char* wanted = std::getenv("VARIR_LARGE_FILE_TESTS");
    return wanted && *wanted && std::strcmp(wanted, "0") != 0;
}

// Grey frames: 8-bit rows padded to 4 bytes, bottom-up.
std::vector<uint8_t> greyFrame(int width, int height, int seed)
{
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t(3);
    std::vector<uint8_t> frame(stride * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame[stride * static_cast<size_t>(y) + static_cast<size_t>(x)] =
                static_cast<uint8_t>((x * 7 + y * 13 + seed * 29) & 0xFF);
    return frame;
}

// Writes the file; `expected` receives the frames ffmpeg should decode, as
// top-down bgr24 rows.
void writeFile(const WriterCase& c, const std::string& path, std::string& expected)
{
    const std::string text = "; File Information ----\r\nFrame_Rate: 25\r\n";
    for (int i = 0; i < FrameCount; ++i) {
        if (c.writer == Writer::OpenDmlGrey) {
            const std::vector<uint8_t> g = greyFrame(c.width, c.height, i);
            const size_t stride = (static_cast<size_t>(c.width) + 3) & ~size_t(3);
            for (int y = c.height - 1; y >= 0; --y)
                for (int x = 0; x < c.width; ++x)
                    expected.append(3, static_cast<char>(g[stride * static_cast<size_t>(y) + x]));
        } else {
            const std::vector<uint8_t> f = TopDown(MakeFrame(c.width, c.height, i), c.width, c.height);
            expected.append(f.begin(), f.end());
        }
    }
    switch (c.writer) {
    case Writer::VideoAviRaw:
    case Writer::VideoAviMjpg: {
        CVideoAvi avi(path.c_str(), OF_CREATE | OF_WRITE);
        AviStreamInfo info;
        InitVideoStreamInfoRect(info, {0, 0, c.width, c.height}, 0, 0, c.scale, c.rate);
        AviCompressOptions options;
        options.fccType = streamtypeVIDEO;
        options.fccHandler = c.writer == Writer::VideoAviRaw ? fccDIB : fccMJPG;
        options.dwQuality = 9000;
        ASSERT_EQ(avi.CreateVideo(info, options, c.width, c.height), AVIERR_OK);
        ASSERT_EQ(avi.WriteData(streamtypeTEXT, text.c_str(), static_cast<int32_t>(text.size() + 1)), AVIERR_OK);
        for (int i = 0; i < FrameCount; ++i) {
            const std::vector<uint8_t> f = MakeFrame(c.width, c.height, i);
            ASSERT_EQ(avi.WriteFrame(i, f.data(), static_cast<int32_t>(f.size())), AVIERR_OK);
        }
        ASSERT_EQ(avi.Close(), AVIERR_OK);
        break;
    }
    case Writer::MjpegAvi: {
        CMjpegAvi avi;
        ASSERT_EQ(avi.Create(path.c_str(), 0, c.width, c.height, c.rate, 9000, c.scale), AVIERR_OK);
        ASSERT_EQ(avi.WriteData(streamtypeTEXT, text.c_str(), static_cast<int32_t>(text.size() + 1)), AVIERR_OK);
        for (int i = 0; i < FrameCount; ++i)
            ASSERT_EQ(avi.WriteJpegFrame(i, MakeFrame(c.width, c.height, i).data()), AVIERR_OK);
        ASSERT_EQ(avi.Close(), AVIERR_OK);
        break;
    }
    default: {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        AviStreamInfo info;
        InitVideoStreamInfoRect(info, {0, 0, c.width, c.height}, 0,
                                c.writer == Writer::OpenDmlOwnJpeg ? fccMJPG : fccDIB, c.scale, c.rate);
        info.dwQuality = 9000;
        ASSERT_NE(avi.CreateVideoStream(&info, FrameCount, streamtypeTEXT, text.c_str(),
                                        static_cast<int32_t>(text.size()), c.writer == Writer::OpenDmlOwnJpeg, 1,
                                        c.writer == Writer::OpenDmlGrey),
                  0);
        for (int i = 0; i < FrameCount; ++i) {
            const std::vector<uint8_t> f =
                c.writer == Writer::OpenDmlGrey ? greyFrame(c.width, c.height, i) : MakeFrame(c.width, c.height, i);
            ASSERT_NE(avi.WriteFrame(f.data(), static_cast<int32_t>(f.size())), 0);
        }
        ASSERT_EQ(avi.FinishWrite(), 1);
        break;
    }
    }
}

class AviWrittenFileTest : public testing::TestWithParam<WriterCase> {};

TEST_P(AviWrittenFileTest, FfprobeAndFfmpegReadIt)
{
    if (!HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    const WriterCase& c = GetParam();
    TempDir dir;
    const std::string path = (dir / "out.avi").string();
    std::string expected;
    writeFile(c, path, expected);
    if (testing::Test::HasFatalFailure())
        return;

    Probe probe;
    ASSERT_TRUE(ProbeFile(path, probe));
    EXPECT_EQ(probe.codec, c.codec);
    EXPECT_EQ(probe.width, c.width);
    EXPECT_EQ(probe.height, c.height);
    EXPECT_EQ(probe.rate, c.probeRate);
    EXPECT_EQ(probe.frames, FrameCount);

    std::string frames;
    ASSERT_TRUE(FfmpegFrames(path, frames));
    ASSERT_EQ(frames.size(), expected.size());
    const Difference d = Compare(reinterpret_cast<const uint8_t*>(frames.data()),
                                 reinterpret_cast<const uint8_t*>(expected.data()), frames.size());
    EXPECT_LE(d.largest, c.tolerance);
    EXPECT_LE(d.mean, c.tolerance / 4.0);
}

INSTANTIATE_TEST_SUITE_P(Writers, AviWrittenFileTest, testing::ValuesIn(writerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files ffmpeg writes ----

enum class Damage { None, MissingIdx1, Idx1PastEnd, Truncated };

struct ReadCase {
    const char* name;
    const char* codec; // "rawvideo" or "mjpeg"
    int width;
    int height;
    Damage damage;
    int frames; // frames the reader must find
    int tolerance;
};

const ReadCase readCases[] = {
    {"RawOddWidth", "rawvideo", 33, 17, Damage::None, 5, 0},
    {"Mjpeg", "mjpeg", 48, 32, Damage::None, 5, 6},
    {"RawMissingIdx1", "rawvideo", 33, 17, Damage::MissingIdx1, 5, 0},
    {"MjpegIdx1EntryPastEnd", "mjpeg", 48, 32, Damage::Idx1PastEnd, 5, 6},
    {"RawTruncatedInLastFrame", "rawvideo", 33, 17, Damage::Truncated, 4, 0},
};

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

uint32_t word(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void damage(const std::string& path, Damage kind)
{
    std::string bytes = readAll(path);
    const size_t idx1 = bytes.rfind("idx1");
    ASSERT_NE(idx1, std::string::npos);
    switch (kind) {
    case Damage::None: break;
    case Damage::MissingIdx1: bytes.replace(idx1, 4, "JUNK"); break;
    case Damage::Idx1PastEnd: {
        const uint32_t far = 0x7FFFFF00u;
        std::memcpy(bytes.data() + idx1 + 8 + 16 * 2 + 8, &far, 4);
        break;
    }
    case Damage::Truncated: {
        // Cut the file in the middle of the last frame chunk.
        const uint32_t last = word(bytes, idx1 + 8 + 16 * 4 + 8);
        const size_t movi = bytes.find("movi");
        bytes.resize(movi + last + 8 + 10);
        break;
    }
    }
    writeAll(path, bytes);
}

class AviFfmpegFileTest : public testing::TestWithParam<ReadCase> {};

TEST_P(AviFfmpegFileTest, ReadersFindTheFramesFfmpegDecodes)
{
    if (!HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    const ReadCase& c = GetParam();
    TempDir dir;
    const std::string path = (dir / "ffmpeg.avi").string();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    std::vector<std::string> args{"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25", "-frames:v", "5"};
    if (std::string(c.codec) == "rawvideo")
        args.insert(args.end(), {"-c:v", "rawvideo", "-pix_fmt", "bgr24"});
    else
        args.insert(args.end(), {"-c:v", "mjpeg", "-q:v", "2"});
    args.push_back(path);
    ASSERT_TRUE(RunFfmpeg(args));
    std::string reference;
    ASSERT_TRUE(FfmpegFrames(path, reference));
    damage(path, c.damage);
    const size_t frameBytes = static_cast<size_t>(c.width) * 3 * static_cast<size_t>(c.height);

    // The stream interface with decoded frames.
    std::shared_ptr<RiffAviFile> file;
    ASSERT_EQ(RiffAviFile::Open(path, OF_READ, file), AVIERR_OK);
    CAviStream stream(file, AviStreamType{streamtypeVIDEO});
    ASSERT_EQ(stream.RefreshInfo(), AVIERR_OK);
    EXPECT_EQ(stream.Info().dwLength, static_cast<uint32_t>(c.frames));
    CAviStream::CGetFrame reader(stream.Handle(), nullptr);
    for (int i = 0; i < c.frames; ++i) {
        const uint8_t* frame = reader.GetFrame(i);
        ASSERT_NE(frame, nullptr) << "frame " << i;
        const std::vector<uint8_t> dib(frame + 40, frame + reader.FrameSize());
        const std::vector<uint8_t> ours = TopDown(dib, c.width, c.height);
        const Difference d =
            Compare(ours.data(), reinterpret_cast<const uint8_t*>(reference.data()) + i * frameBytes, frameBytes);
        EXPECT_LE(d.largest, c.tolerance) << "frame " << i;
        EXPECT_LE(d.mean, 1.5) << "frame " << i;
    }
    EXPECT_EQ(reader.GetFrame(c.frames), nullptr);

    // The OpenDML reader on the same file.
    AVI2 avi(path.c_str(), AVI2::ModeRead);
    ASSERT_NE(avi.ReadStructure(), 0);
    EXPECT_EQ(avi.FrameCount(0), static_cast<uint32_t>(c.frames));
    std::vector<uint8_t> out(avitest::Stride(c.width) * static_cast<size_t>(c.height));
    EXPECT_NE(avi.GetFrame(0, c.frames - 1, nullptr, out.data(), out.size()), 0);
    EXPECT_EQ(avi.GetFrame(0, c.frames, nullptr, out.data(), out.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, AviFfmpegFileTest, testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ffmpeg moves to OpenDML (super index, 'AVIX' parts) past 1 GiB.
TEST(AviFfmpegOpenDmlTest, ReadsEveryPartOfALargeFile)
{
    if (!LargeFileTestsWanted())
        GTEST_SKIP() << "writes over 1 GiB; set VARIR_LARGE_FILE_TESTS=1 to run it";
    if (!HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    TempDir dir;
    const std::string path = (dir / "large.avi").string();
    constexpr int frames = 360; // 1024 x 1024 x 3 bytes each: past the first RIFF part
    ASSERT_TRUE(RunFfmpeg({"-f", "lavfi", "-i", "color=c=0x204080:size=1024x1024:rate=25", "-frames:v",
                           std::to_string(frames), "-c:v", "rawvideo", "-pix_fmt", "bgr24", path}));

    std::shared_ptr<RiffAviFile> file;
    ASSERT_EQ(RiffAviFile::Open(path, OF_READ, file), AVIERR_OK);
    EXPECT_EQ(file->Model().riffParts, 2);
    ASSERT_EQ(file->Model().streams.size(), 1u);
    EXPECT_EQ(file->Model().streams[0].indexKind, AviIndexKind::OpenDml);
    CAviStream stream(file, AviStreamType{streamtypeVIDEO});
    stream.RefreshInfo();
    EXPECT_EQ(stream.Info().dwLength, static_cast<uint32_t>(frames));
    CAviStream::CGetFrame reader(stream.Handle(), nullptr);
    for (const int i : {0, 341, 342, frames - 1}) {
        const uint8_t* frame = reader.GetFrame(i);
        ASSERT_NE(frame, nullptr) << i;
        // B, G, R of the colour in the middle of the frame.
        const uint8_t* pixel = frame + 40 + 512 * 3072 + 512 * 3;
        // ffmpeg's colour source goes through YUV: the colour comes back near.
        EXPECT_NEAR(pixel[0], 0x80, 3);
        EXPECT_NEAR(pixel[1], 0x40, 3);
        EXPECT_NEAR(pixel[2], 0x20, 3);
    }

    AVI2 avi(path.c_str(), AVI2::ModeRead);
    ASSERT_NE(avi.ReadStructure(), 0);
    EXPECT_TRUE(avi.UsesOpenDmlIndex());
    EXPECT_TRUE(avi.HasOpenDmlHeader());
    EXPECT_EQ(avi.FrameCount(0), static_cast<uint32_t>(frames));
}

// Our OpenDML files past the first RIFF part ('AVIX') play in other tools.
TEST(AviOpenDmlToolsTest, FfprobeReadsEveryPartOfALargeFile)
{
    if (!LargeFileTestsWanted())
        GTEST_SKIP() << "writes over 1 GiB; set VARIR_LARGE_FILE_TESTS=1 to run it";
    if (!HaveFfmpeg())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    TempDir dir;
    const std::string path = (dir / "large.avi").string();
    constexpr int w = 1024, h = 1024, frames = 360;
    {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        AviStreamInfo info;
        InitVideoStreamInfoRect(info, {0, 0, w, h}, 0, fccDIB, 1, 25);
        ASSERT_NE(avi.CreateVideoStream(&info, 0, 1), 0);
        std::vector<uint8_t> frame(static_cast<size_t>(w) * h * 3);
        for (int i = 0; i < frames; ++i) {
            for (size_t p = 0; p < frame.size(); p += 3) {
                frame[p] = static_cast<uint8_t>(i);
                frame[p + 1] = static_cast<uint8_t>(i >> 8);
                frame[p + 2] = 0x77;
            }
            ASSERT_NE(avi.WriteFrame(frame.data(), static_cast<int32_t>(frame.size())), 0);
        }
        ASSERT_EQ(avi.FinishWrite(), 1);
    }
    Probe probe;
    ASSERT_TRUE(ProbeFile(path, probe));
    EXPECT_EQ(probe.frames, frames);
    EXPECT_EQ(probe.codec, "rawvideo");
    std::string last;
    ASSERT_EQ(testing_support::RunTool({"ffmpeg", "-v", "error", "-i", path, "-vf", "select=eq(n\\,359)",
                                        "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "bgr24", "-"},
                                       &last),
              0);
    ASSERT_EQ(last.size(), size_t(w) * h * 3);
    EXPECT_EQ(static_cast<uint8_t>(last[0]), uint8_t(359 & 0xFF));
    EXPECT_EQ(static_cast<uint8_t>(last[1]), uint8_t(359 >> 8));
    EXPECT_EQ(static_cast<uint8_t>(last[2]), 0x77);
}

} // namespace
