#include "outside/MovieDecoder.h"

#include "SampleRecordings.h"
#include "formats/AviTestSupport.h"
#include "formats/Bitmap.h"
#include "foundation/Dib.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr int kFrames = 24;

struct CodecCase {
    const char* name;
    std::vector<std::string> encode; // ffmpeg arguments between input and output
    const char* extension;
    int tolerance; // largest difference to ffmpeg's own decode of the frame
};

class MovieDecoderTest : public testing::TestWithParam<CodecCase> {
protected:
    // Our own uncompressed AVI as ffmpeg's input, so every codec sees the
    // same moving pictures.
    void SetUp() override
    {
        if (!testing_support::ToolAvailable("ffmpeg"))
            GTEST_SKIP() << "ffmpeg is not installed";
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = kFrames;
        options.rate = 25;
        source = (dir / "source.avi").string();
        ASSERT_TRUE(sample::WriteAvi(source, options));
        movie = (dir / (std::string("movie.") + GetParam().extension)).string();
        std::vector<std::string> args{"-i", source};
        args.insert(args.end(), GetParam().encode.begin(), GetParam().encode.end());
        args.push_back(movie);
        ASSERT_TRUE(avitest::RunFfmpeg(args));
        ASSERT_TRUE(avitest::FfmpegFrames(movie, reference));
    }

    // Frame n as ffmpeg decodes it, in DIB rows.
    std::vector<uint8_t> Reference(int n) const
    {
        const size_t rowBytes = kWidth * 3;
        const size_t stride = DibStride(kWidth, 24);
        std::vector<uint8_t> dib(stride * kHeight);
        const char* frame = reference.data() + static_cast<size_t>(n) * rowBytes * kHeight;
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(dib.data() + stride * static_cast<size_t>(kHeight - 1 - y), frame + rowBytes * y, rowBytes);
        return dib;
    }

    testing_support::TempDir dir;
    std::string source;
    std::string movie;
    std::string reference;
};

TEST_P(MovieDecoderTest, EveryFrameInAnyOrderIsFfmpegsFrameN)
{
    outside::MovieDecoder decoder;
    ASSERT_TRUE(decoder.Open(movie));
    EXPECT_EQ(decoder.Width(), kWidth);
    EXPECT_EQ(decoder.Height(), kHeight);
    EXPECT_NEAR(decoder.FrameRate(), 25.0, 0.01);
    EXPECT_EQ(decoder.FrameCount(), kFrames);
    ASSERT_EQ(reference.size(), size_t(kWidth) * 3 * kHeight * kFrames);
    std::vector<uint8_t> frame(decoder.FrameBytes());
    // Forward play, a jump back, a jump ahead, the same frame twice, the end.
    for (const int n : {0, 1, 2, 3, 17, 5, 6, 6, 22, 23, 0, 12}) {
        ASSERT_TRUE(decoder.ReadFrame(n, frame.data(), frame.size())) << n;
        DibHeader header;
        ASSERT_TRUE(DibHeader::Read(frame.data(), frame.size(), header));
        EXPECT_EQ(header.biHeight, kHeight);
        const std::vector<uint8_t> expected = Reference(n);
        const avitest::Difference d =
            avitest::Compare(frame.data() + DibHeader::Size, expected.data(), expected.size());
        EXPECT_LE(d.largest, GetParam().tolerance) << "frame " << n;
    }
    EXPECT_FALSE(decoder.ReadFrame(kFrames, frame.data(), frame.size()));
    EXPECT_FALSE(decoder.ReadFrame(0, frame.data(), frame.size() - 1));
}

TEST_P(MovieDecoderTest, RowsTopDownAreThePackedFrameTurnedUpright)
{
    outside::MovieDecoder packed;
    outside::MovieDecoder rows;
    ASSERT_TRUE(packed.Open(movie));
    ASSERT_TRUE(rows.Open(movie));
    std::vector<uint8_t> frame(packed.FrameBytes());
    Bitmap bitmap(kWidth, kHeight, 24);
    for (const int n : {0, 1, 9, 4, 23}) {
        ASSERT_TRUE(packed.ReadFrame(n, frame.data(), frame.size())) << n;
        std::fill(bitmap.bits(), bitmap.bits() + bitmap.byteSize(), uint8_t{0xA5});
        ASSERT_TRUE(rows.ReadFrameRows(n, bitmap.bits(), bitmap.byteSize())) << n;
        EXPECT_EQ(bitmap, Bitmap::fromBottomUp(frame.data() + DibHeader::Size, frame.size() - DibHeader::Size, kWidth,
                                               kHeight, 24))
            << n;
    }
    EXPECT_FALSE(rows.ReadFrameRows(kFrames, bitmap.bits(), bitmap.byteSize()));
    EXPECT_FALSE(rows.ReadFrameRows(0, bitmap.bits(), bitmap.byteSize() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, MovieDecoderTest,
    testing::Values(CodecCase{"rawvideo", {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}, "avi", 0},
                    CodecCase{"wmv2", {"-c:v", "wmv2", "-g", "8", "-q:v", "3"}, "wmv", 2},
                    CodecCase{"mpeg4 with b frames", {"-c:v", "mpeg4", "-g", "6", "-bf", "2", "-q:v", "3"}, "avi", 2},
                    CodecCase{"mjpeg", {"-c:v", "mjpeg", "-q:v", "3"}, "avi", 2}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(MovieDecoderOpenTest, FilesWithoutPicturesDoNotOpen)
{
    testing_support::TempDir dir;
    outside::MovieDecoder decoder;
    EXPECT_FALSE(decoder.Open((dir / "missing.wmv").string()));
    EXPECT_FALSE(decoder.Open(dir.write("text.wmv", std::string(4096, 'x')).string()));
    EXPECT_FALSE(decoder.IsOpen());
    if (!testing_support::ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    const std::string audio = (dir / "audio.wav").string();
    ASSERT_TRUE(avitest::RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", audio}));
    EXPECT_FALSE(decoder.Open(audio));
}

} // namespace
