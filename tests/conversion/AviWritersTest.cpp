// The AVI writers of a conversion, read back by ffprobe and ffmpeg: frame
// count, size and rate, pixels (exact for uncompressed frames), the
// conversion information inside the file, and the ways a run is refused or
// stopped.

#include "WriterFixtures.h"
#include "conversion/AviWriters.h"
#include "conversion/SequenceWriters.h"
#include "formats/AVI2.h"
#include "formats/Dib.h"
#include "formats/FramePool.h"
#include "formats/RunTool.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace conversion;
using namespace conversion_test;
using testing_support::RunTool;
using testing_support::ToolAvailable;

namespace {

constexpr int32_t W = 30; // rows of 90 bytes: DIB rows carry fill bytes
constexpr int32_t H = 20;
constexpr int32_t Frames = 12;

struct Probe {
    std::string codec, pixFmt, rate;
    int width = 0, height = 0, frames = -1;
};

Probe ProbeVideo(const std::string& path)
{
    std::string out;
    Probe p;
    if (RunTool({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=codec_name,pix_fmt,width,height,r_frame_rate,nb_read_frames", "-of",
                 "default=noprint_wrappers=1", path},
                &out) != 0)
        return p;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "codec_name")
            p.codec = value;
        else if (key == "pix_fmt")
            p.pixFmt = value;
        else if (key == "r_frame_rate")
            p.rate = value;
        else if (key == "width")
            p.width = std::stoi(value);
        else if (key == "height")
            p.height = std::stoi(value);
        else if (key == "nb_read_frames")
            p.frames = std::stoi(value);
    }
    return p;
}

// Every frame decoded to top-down B, G, R rows without fill.
std::string DecodeBgr(const std::string& path)
{
    std::string out;
    RunTool({"ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "bgr24", "-"}, &out);
    return out;
}

std::string StoredText(const std::string& path)
{
    AVI2 avi(path.c_str(), AVI2::ModeRead);
    if (avi.ReadStructure() == 0)
        return {};
    std::vector<char> text(1 << 16);
    int32_t size = 0;
    if (avi.ReadStreamChunk(0, MakeFourCC("txts"), text.data(), static_cast<int32_t>(text.size()), &size) == 0)
        return {};
    std::string stored(text.data(), static_cast<size_t>(size));
    while (!stored.empty() && stored.back() == '\0')
        stored.pop_back();
    return stored;
}

struct AviCase {
    const char* name;
    bool mjpeg;
    bool avi2;
    int32_t depth;
    bool recordingRate;
    const char* codec;     // as ffprobe names it
    const char* rate;      // r_frame_rate
    bool monochrome;       // every channel holds the source's blue byte
};

class AviOutput : public testing::TestWithParam<AviCase> {};

TEST_P(AviOutput, ReadsBackWithItsFramesSizeRateAndText)
{
    if (!ToolAvailable("ffprobe") || !ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffprobe and ffmpeg check what the writers make";
    const AviCase& c = GetParam();
    testing_support::TempDir dir;
    PatternRecording source(W, H, Frames);
    ConversionRequest request;
    request.outPath = (dir / "take.avi").string();
    request.choice.softMjpeg = c.mjpeg;
    request.avi2 = c.avi2;
    request.outputDepth = c.depth;
    request.quality = 9500;
    request.fpsScale = 1;
    request.fpsRate = 30;
    request.recRateAvi = c.recordingRate;
    request.recordRate = 1000;
    request.codecHandler = MakeFourCC("DIB ");
    const RunResult r = Convert(source, request, W, H);
    ASSERT_TRUE(r.prepared) << r.prepareError;
    ASSERT_TRUE(r.outcome.result) << (r.messages.empty() ? "" : r.messages.front());
    EXPECT_EQ(r.outcome.framesWritten, Frames);

    const std::string path = request.outPath;
    const Probe probe = ProbeVideo(path);
    EXPECT_EQ(probe.codec, c.codec);
    EXPECT_EQ(probe.width, W);
    EXPECT_EQ(probe.height, H);
    EXPECT_EQ(probe.frames, Frames);
    EXPECT_EQ(probe.rate, c.rate);

    const std::string decoded = DecodeBgr(path);
    ASSERT_EQ(decoded.size(), size_t(Frames) * W * H * 3);
    double sum = 0;
    int worst = 0;
    for (int32_t f = 0; f < Frames; ++f)
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                uint8_t want[3];
                PatternPixel(x, y, f, want);
                for (int ch = 0; ch < 3; ++ch) {
                    const int got = static_cast<uint8_t>(decoded[((size_t(f) * H + y) * W + x) * 3 + ch]);
                    const int diff = std::abs(got - (c.monochrome ? want[0] : want[ch]));
                    sum += diff;
                    worst = std::max(worst, diff);
                }
            }
    if (c.mjpeg)
        EXPECT_LT(sum / (double(Frames) * W * H * 3), 4.0);
    else
        EXPECT_EQ(worst, 0) << "uncompressed frames come back exactly";

    // The conversion information is in the file and beside it.
    const std::string info = testing_support::TempDir::read(dir / "take_avi.txt");
    EXPECT_FALSE(info.empty());
    EXPECT_EQ(StoredText(path), info);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, AviOutput,
    testing::Values(AviCase {"MotionJpegAvi1", true, false, 24, false, "mjpeg", "30/1", false},
                    AviCase {"MotionJpegAvi2", true, true, 24, false, "mjpeg", "30/1", false},
                    AviCase {"MotionJpegAvi2AtRecordingRate", true, true, 24, true, "mjpeg", "25/1", false},
                    AviCase {"MotionJpegAvi1KeepsTheJobRate", true, false, 24, true, "mjpeg", "30/1", false},
                    AviCase {"DibAvi1", false, false, 24, false, "rawvideo", "30/1", false},
                    AviCase {"DibAvi2AtRecordingRate", false, true, 24, true, "rawvideo", "25/1", false},
                    AviCase {"MonochromeDibAvi2", false, true, 8, false, "rawvideo", "30/1", true},
                    AviCase {"MonochromeDibAvi1StaysColour", false, false, 8, false, "rawvideo", "30/1", false}),
    [](const testing::TestParamInfo<AviCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(AviOutput, MonochromeAvi2StoresOneBytePerPixelWithRowsPaddedToFourBytes)
{
    testing_support::TempDir dir;
    PatternRecording source(W, H, 3);
    ConversionRequest request;
    request.outPath = (dir / "mono.avi").string();
    request.avi2 = true;
    request.outputDepth = 8;
    request.codecHandler = MakeFourCC("MJPG"); // monochrome output is stored uncompressed anyway
    const RunResult r = Convert(source, request, W, H);
    ASSERT_TRUE(r.outcome.result);
    AVI2 avi(request.outPath.c_str(), AVI2::ModeRead);
    ASSERT_NE(avi.ReadStructure(), 0);
    std::vector<uint8_t> chunk(4096);
    uint32_t size = 0;
    int32_t flags = 0;
    ASSERT_NE(avi.ReadChunk(1, 0, 1, chunk.data(), static_cast<uint32_t>(chunk.size()), &size, &flags), 0);
    ASSERT_EQ(size, 32u * H);
    // The last stored row is the top row of the picture.
    for (int32_t x = 0; x < W; ++x) {
        uint8_t want[3];
        PatternPixel(x, 0, 1, want);
        EXPECT_EQ(chunk[32 * (H - 1) + x], want[0]) << x;
    }
    EXPECT_EQ(chunk[30], 0);
    EXPECT_EQ(chunk[31], 0);
}

// The stored stream of every frame of a movie, in file order.
std::vector<std::vector<uint8_t>> StoredFrames(const std::string& path)
{
    std::vector<std::vector<uint8_t>> frames;
    AVI2 avi(path.c_str(), AVI2::ModeRead);
    if (avi.ReadStructure() == 0)
        return frames;
    for (uint32_t i = 0;; ++i) {
        uint32_t size = 0;
        int32_t flags = 0;
        if (avi.ReadChunk(1, 0, i, nullptr, 0, &size, &flags) == 0)
            return frames;
        std::vector<uint8_t> bytes(size);
        if (avi.ReadChunk(1, 0, i, bytes.data(), size, &size, &flags) == 0)
            return frames;
        frames.push_back(std::move(bytes));
    }
}

TEST(AviOutput, EachMotionJpegFrameIsTheStreamOfAWriterThatEncodedNothingBefore)
{
    // A busy picture (a long stream) and plain ones (short streams), in an
    // order where each frame is compressed by a compressor and into bytes an
    // earlier frame left, some while earlier frames are still held.
    static constexpr int32_t Side = 64;
    const auto picture = [](uint32_t seed, bool busy) {
        auto bitmap = std::make_shared<Bitmap>(Side, Side, 24);
        for (int32_t y = 0; y < Side; ++y)
            for (int32_t x = 0; x < 3 * Side; ++x) {
                seed = seed * 1103515245u + 12345u;
                bitmap->row(y)[x] = busy ? static_cast<uint8_t>(seed >> 16) : static_cast<uint8_t>(seed % 7 + x / 3);
            }
        return bitmap;
    };
    const std::vector<std::shared_ptr<Bitmap>> pictures = {picture(1, true), picture(2, false), picture(3, false),
                                                           picture(4, true), picture(5, false)};
    testing_support::TempDir dir;
    const auto settings = [&](const char* name) {
        AviWriterSettings s;
        s.path = (dir / name).string();
        s.width = Side;
        s.height = Side;
        s.avi2 = true;
        return s;
    };
    std::string error;
    MjpegAviWriter reused(settings("reused.avi"));
    reused.Prepare(static_cast<int64_t>(pictures.size()), "");
    ASSERT_TRUE(reused.OpenOutput(error)) << error;
    std::vector<std::unique_ptr<EncodedFrame>> held;
    // Two held at once, then each let go before the next is encoded.
    for (size_t i = 0; i < pictures.size(); ++i) {
        held.push_back(reused.Encode(*pictures[i], static_cast<int32_t>(i), static_cast<int32_t>(i), error));
        ASSERT_TRUE(held.back()) << i << error;
        if (i == 0)
            continue;
        for (auto& frame : held)
            ASSERT_EQ(reused.Commit(*frame, error), CommitResult::Done) << i << error;
        held.clear();
    }
    ASSERT_TRUE(reused.CloseOutput());

    MjpegAviWriter fresh(settings("fresh.avi"));
    fresh.Prepare(static_cast<int64_t>(pictures.size()), "");
    ASSERT_TRUE(fresh.OpenOutput(error)) << error;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const MjpegAviWriter alone(settings("unused.avi"));
        const auto frame = alone.Encode(*pictures[i], static_cast<int32_t>(i), static_cast<int32_t>(i), error);
        ASSERT_TRUE(frame) << i << error;
        ASSERT_EQ(fresh.Commit(*frame, error), CommitResult::Done) << i << error;
    }
    ASSERT_TRUE(fresh.CloseOutput());

    const auto got = StoredFrames(settings("reused.avi").path);
    const auto want = StoredFrames(settings("fresh.avi").path);
    ASSERT_EQ(want.size(), pictures.size());
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].size(), want[i].size()) << "frame " << i;
        EXPECT_TRUE(got[i] == want[i]) << "frame " << i << " differs from its stream encoded alone";
    }
    EXPECT_GT(want[0].size(), want[1].size()) << "the busy picture should make the longer stream";
}

struct PackedRowsCase {
    const char* name;
    bool mjpeg;
    bool topDown; // a negative height
    bool pooled;  // bitmaps for the copy from a pool of one
};

class AviPackedRows : public testing::TestWithParam<PackedRowsCase> {};

// A 24-bit packed frame is compressed from its rows where they lie, or
// copied into a (reused) bitmap first: either way the file holds what the
// bitmap made from the same DIB gives.
TEST_P(AviPackedRows, StoreWhatTheBitmapOfTheSameDibStores)
{
    const PackedRowsCase& c = GetParam();
    // An odd width: each row carries a padding byte, not zero here.
    constexpr int32_t Width = 37, Height = 21, Frames = 3;
    const size_t stride = (3 * Width + 3) / 4 * 4;
    std::vector<std::vector<uint8_t>> dibs;
    uint32_t seed = 7;
    for (int f = 0; f < Frames; ++f) {
        DibHeader header;
        header.biWidth = Width;
        header.biHeight = c.topDown ? -Height : Height;
        header.biBitCount = 24;
        // The decoder's buffer, larger than the frame.
        std::vector<uint8_t> dib(DibHeader::Size + stride * Height + 100);
        header.Write(dib.data());
        for (size_t i = DibHeader::Size; i < dib.size(); ++i) {
            seed = seed * 1103515245u + 12345u;
            dib[i] = static_cast<uint8_t>(f == 1 ? (seed >> 16) : (seed >> 16) % 5 + i % 97);
        }
        dibs.push_back(std::move(dib));
    }
    testing_support::TempDir dir;
    const auto make = [&](const char* name) -> std::unique_ptr<AviWriter> {
        AviWriterSettings s;
        s.path = (dir / name).string();
        s.width = Width;
        s.height = Height;
        s.avi2 = true;
        if (c.mjpeg)
            return std::make_unique<MjpegAviWriter>(s);
        return std::make_unique<CodecAviWriter>(s);
    };
    std::string error;
    FramePool pool(1);
    const auto packed = make("packed.avi");
    const auto bitmaps = make("bitmaps.avi");
    for (AviWriter* writer : {packed.get(), bitmaps.get()}) {
        writer->Prepare(Frames, "");
        ASSERT_TRUE(writer->OpenOutput(error)) << error;
    }
    for (int f = 0; f < Frames; ++f) {
        const std::vector<uint8_t>& dib = dibs[static_cast<size_t>(f)];
        const auto fromDib = packed->WriteDib(f, dib.data(), dib.size(), f, error, c.pooled ? &pool : nullptr);
        ASSERT_TRUE(fromDib) << f << error;
        ASSERT_EQ(packed->Commit(*fromDib, error), CommitResult::Done) << f << error;
        const Bitmap bitmap = CreatePackedDibBitmap(dib.data(), dib.size());
        const auto fromBitmap = bitmaps->Encode(bitmap, f, f, error);
        ASSERT_TRUE(fromBitmap) << f << error;
        ASSERT_EQ(bitmaps->Commit(*fromBitmap, error), CommitResult::Done) << f << error;
    }
    ASSERT_TRUE(packed->CloseOutput());
    ASSERT_TRUE(bitmaps->CloseOutput());
    const auto got = StoredFrames((dir / "packed.avi").string());
    const auto want = StoredFrames((dir / "bitmaps.avi").string());
    ASSERT_EQ(want.size(), static_cast<size_t>(Frames));
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(got[i] == want[i]) << "frame " << i;
    EXPECT_EQ(pool.InUse(), 0u) << "every copy goes back to its pool";
}

INSTANTIATE_TEST_SUITE_P(
    Writers, AviPackedRows,
    testing::Values(PackedRowsCase {"MotionJpegBottomUp", true, false, false},
                    PackedRowsCase {"MotionJpegTopDown", true, true, true},
                    PackedRowsCase {"DibBottomUpIntoAPool", false, false, true},
                    PackedRowsCase {"DibTopDownIntoAPool", false, true, true},
                    PackedRowsCase {"DibTopDownIntoNewBitmaps", false, true, false}),
    [](const testing::TestParamInfo<PackedRowsCase>& info) { return testing_support::CaseName(info.param.name); });

// ---- Refusals and stops ----

constexpr uint32_t kDib = MakeFourCC("DIB ");
constexpr uint32_t kXvid = MakeFourCC("XVID");

enum class Said { Nothing, CannotCreateFrame, NoCompressor, OutputPath, AviOpenFailed };

struct StopCase {
    const char* name;
    bool avi2;
    bool mjpeg;
    uint32_t handler;
    bool missingFolder;
    int32_t oddFrom;        // frames from here on come at another size
    uint64_t fileLimit;     // the file system's limit (0: none)
    // Expected.
    bool result;
    bool limitHit;
    int framesInFile;       // -1: no file
    Said message;           // the first message
    win::UINT cause;        // the bar note's cause string, 0 none
    bool removed = false;   // the run failed: the frames it wrote are gone again
};

class AviStops : public testing::TestWithParam<StopCase> {};

TEST_P(AviStops, EndTheRunAsTheOutputAllows)
{
    const StopCase& c = GetParam();
    testing_support::TempDir dir;
    PatternRecording source(W, H, Frames, c.oddFrom);
    ConversionRequest request;
    request.outPath = ((c.missingFolder ? dir / "none" : dir.path()) / "take.avi").string();
    request.avi2 = c.avi2;
    request.choice.softMjpeg = c.mjpeg;
    request.codecHandler = c.handler;
    request.fileSystemMarginBytes = 0;
    const uint64_t limit = c.fileLimit;
    request.fileLimit = [limit](const std::string&) { return limit; };
    const RunResult r = Convert(source, request, W, H);
    ASSERT_TRUE(r.prepared);
    EXPECT_EQ(r.outcome.result, c.result);
    EXPECT_EQ(r.outcome.outputLimitHit, c.limitHit);
    if (c.framesInFile >= 0) {
        EXPECT_EQ(r.outcome.framesWritten, c.framesInFile);
    }
    if (c.message == Said::Nothing) {
        EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    } else {
        const std::string start = c.message == Said::CannotCreateFrame ? std::string(kCannotCreateFrame)
                                  : c.message == Said::NoCompressor
                                      ? win::LoadStringText(IDS_NO_COMPRESSOR).substr(0, 20)
                                  : c.message == Said::AviOpenFailed ? std::string("Fail to AVIFileOpen.")
                                                                      : request.outPath;
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages.front().rfind(start, 0), 0u) << r.messages.front();
    }
    if (c.cause == 0) {
        EXPECT_TRUE(r.notes.empty());
    } else {
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].first, request.outPath + " " + win::LoadStringText(c.cause));
        EXPECT_EQ(r.notes[0].second, IDS_CONVERSION_ABORTED);
    }
    EXPECT_EQ(r.outcome.outputRemoved, c.removed);
    if (c.framesInFile < 0 || c.removed) {
        EXPECT_FALSE(std::filesystem::exists(request.outPath));
        return;
    }
    if (!ToolAvailable("ffprobe"))
        return;
    EXPECT_EQ(ProbeVideo(request.outPath).frames, c.framesInFile) << "the file stays playable";
}

constexpr uint64_t kDibFrame = 92 * H; // stored bytes of one 24-bit frame

INSTANTIATE_TEST_SUITE_P(
    Writers, AviStops,
    testing::Values(
        // AVI 2.0 stops after the frame that brings the file to its file
        // system's limit; what was written is the result.
        StopCase {"Avi2AtTheFileSystemLimit", true, false, kDib, false, -1, 4 * kDibFrame, true, true, 4,
                  Said::Nothing, IDS_CAUSE_FS_LIMIT},
        StopCase {"Avi2WithoutFileSystemLimit", true, false, kDib, false, -1, 0, true, false, Frames, Said::Nothing,
                  0},
        StopCase {"Avi1IgnoresTheFileSystemLimit", false, false, kDib, false, -1, 4 * kDibFrame, true, false, Frames,
                  Said::Nothing, 0},
        // A frame of another size than the stream's is refused; it ends the
        // only block, so the run fails and leaves no file.
        StopCase {"FrameOfAnotherSizeAvi2", true, true, kDib, false, 5, 0, false, false, 5, Said::CannotCreateFrame,
                  0, true},
        StopCase {"FrameOfAnotherSizeAvi1", false, false, kDib, false, 5, 0, false, false, 5,
                  Said::CannotCreateFrame, 0, true},
        StopCase {"FolderMissingAvi2", true, true, kDib, true, -1, 0, false, false, -1, Said::OutputPath, 0},
        StopCase {"FolderMissingAvi1", false, false, kDib, true, -1, 0, false, false, -1, Said::AviOpenFailed, 0},
        StopCase {"UnknownCompressorAvi1", false, false, kXvid, false, -1, 0, false, false, -1, Said::NoCompressor,
                  0},
        StopCase {"UnknownCompressorAvi2", true, false, kXvid, false, -1, 0, false, false, -1, Said::NoCompressor,
                  0}),
    [](const testing::TestParamInfo<StopCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(AviOutput, AWriteThatFailsIsNeverReportedAsDone)
{
    testing_support::TempDir dir;
    PatternRecording source(256, 256, 40);
    ConversionRequest request;
    request.outPath = (dir / "cut.avi").string();
    request.avi2 = true;
    RunResult r;
    {
        // Writes past 1 MB fail as on a full disk.
        testing_support::FileSizeLimit limit(1 << 20);
        r = Convert(source, request, 256, 256);
    }
    EXPECT_FALSE(r.outcome.result);
    EXPECT_FALSE(r.messages.empty());
}

enum class AtPath { Nothing, OldMovie, Fifo };

struct ReplaceCase {
    const char* name;
    bool avi2;
    AtPath before;
};

class AviReplaces : public testing::TestWithParam<ReplaceCase> {};

// The output takes the place of whatever is at its path; the file it
// replaces is never written, so a reader still holding it reads it whole,
// and a pipe at the path never stalls the run.
TEST_P(AviReplaces, WhatIsAtItsPathWithoutTouchingIt)
{
    const ReplaceCase& c = GetParam();
    testing_support::TempDir dir;
    const std::string path = (dir / "again.avi").string();
    const std::string oldBytes(100000, 'o');
    std::ifstream oldReader;
    if (c.before == AtPath::OldMovie) {
        std::ofstream(path, std::ios::binary) << oldBytes;
        oldReader.open(path, std::ios::binary);
        ASSERT_TRUE(oldReader.is_open());
    } else if (c.before == AtPath::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    PatternRecording source(W, H, Frames);
    ConversionRequest request;
    request.outPath = path;
    request.avi2 = c.avi2;
    request.choice.softMjpeg = true;
    const RunResult r = Convert(source, request, W, H);
    ASSERT_TRUE(r.prepared);
    EXPECT_TRUE(r.outcome.result);
    EXPECT_EQ(r.outcome.framesWritten, Frames);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    std::ifstream written(path, std::ios::binary);
    std::string riff(4, '\0');
    written.read(riff.data(), 4);
    EXPECT_EQ(riff, "RIFF");
    if (oldReader.is_open()) {
        const std::string kept((std::istreambuf_iterator<char>(oldReader)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, oldBytes) << "the replaced file was changed";
    }
    if (ToolAvailable("ffprobe")) {
        EXPECT_EQ(ProbeVideo(path).frames, Frames);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, AviReplaces,
    testing::Values(ReplaceCase {"NothingAvi2", true, AtPath::Nothing},
                    ReplaceCase {"OldMovieAvi2", true, AtPath::OldMovie},
                    ReplaceCase {"OldMovieAvi1", false, AtPath::OldMovie},
                    ReplaceCase {"FifoAvi2", true, AtPath::Fifo},
                    ReplaceCase {"FifoAvi1", false, AtPath::Fifo}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(AviRate, RecordingRateGivesTwentyFivePicturesPerSecond)
{
    uint32_t scale = 0, rate = 0;
    AviRateOf(1, 30, true, 1000, scale, rate);
    EXPECT_EQ(scale, 40u);
    EXPECT_EQ(rate, 1000u);
    AviRateOf(1001, 30000, false, 1000, scale, rate);
    EXPECT_EQ(scale, 1001u);
    EXPECT_EQ(rate, 30000u);
}

} // namespace
