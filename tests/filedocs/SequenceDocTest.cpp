#include "filedocs/BmpDoc.h"

#include "FileDocFixtures.h"
#include "platform/app/MessageBoxAnswers.h"
#include "SampleRecordings.h"
#include "obrLib/image/ZevTiffFile.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include <filesystem>

namespace {

using filedocs_test::MaxDifference;
using filedocs_test::Opened;

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 24;

struct KindCase {
    const char* name;
    std::string ext;
    int kind;
    double meanTolerance; // mean difference to the recording (JPEG rings at the drawn digits)
};

class SequenceKindTest : public testing::TestWithParam<KindCase> {
protected:
    std::unique_ptr<CBmpDoc> Make() const
    {
        if (GetParam().kind == kDocJpeg)
            return std::make_unique<CJpegDoc>();
        if (GetParam().kind == kDocTiff)
            return std::make_unique<CTiffDoc>();
        return std::make_unique<CBmpDoc>();
    }
};

TEST_P(SequenceKindTest, FramesFollowTheNumbersWithGapsShowingThePlaceholder)
{
    const KindCase& c = GetParam();
    testing_support::TempDir dir;
    // Files 10, 11 and 13: frames 0, 1 and 3.
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "a_", c.ext, kWidth, kHeight, 10, 4, 4));
    std::filesystem::remove(dir / ("a_0012." + c.ext));
    Opened<CBmpDoc> seq;
    seq.doc = Make();
    seq.doc->SetMainFramePorts(seq.mainFrame.Ports());
    seq.doc->SetFrameTarget(seq.errors);
    // Opening any member opens the same sequence.
    ASSERT_TRUE(seq.Open((dir / ("a_0013." + c.ext)).string()));
    EXPECT_EQ(seq.doc->GetDocType(), c.kind);
    EXPECT_EQ(seq.doc->IsBitmapSequence(), c.kind == kDocBmp);
    EXPECT_EQ(seq.doc->GetFirstFileNumber(), 10);
    EXPECT_EQ(seq.doc->GetFirstFrame(), BlockFrame(0, 0));
    EXPECT_EQ(seq.doc->GetLastFrame(), BlockFrame(0, 3));
    EXPECT_EQ(seq.doc->GetFileTitle(), "a");
    EXPECT_EQ(seq.doc->GetSourceFilePath(), (dir / ("a_0010." + c.ext)).string());
    for (int n : {0, 1, 3}) {
        const Bitmap frame = seq.Frame(n);
        const Bitmap expected = sample::MakeFrame(kWidth, kHeight, n, 4);
        ASSERT_EQ(frame.byteSize(), expected.byteSize()) << n;
        EXPECT_LE(avitest::Compare(frame.bits(), expected.bits(), frame.byteSize()).mean, c.meanTolerance) << n;
    }
    const Bitmap gap = seq.Frame(2);
    EXPECT_EQ(gap.width(), kWidth);
    EXPECT_GT(MaxDifference(gap, sample::MakeFrame(kWidth, kHeight, 2, 4)), 100);
    EXPECT_TRUE(seq.errors->Errors().empty());
    // Without a sidecar: 1000 frames per second, "No Information".
    EXPECT_EQ(seq.doc->GetRecordRate(), 1000);
    EXPECT_EQ(seq.doc->GetInfoText(), "No Information");
    EXPECT_EQ(seq.doc->GetTriggerModeText(), "NORMAL");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SequenceKindTest,
                         testing::Values(KindCase{"bmp", "bmp", kDocBmp, 0.0}, KindCase{"jpeg", "jpg", kDocJpeg, 8.0},
                                         KindCase{"tiff", "tif", kDocTiff, 0.0}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(SequenceDocTest, UpperCaseExtensionsJoinTheSequence)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "Shot_", "bmp", kWidth, kHeight, 0, 3, 3));
    std::filesystem::rename(dir / "Shot_001.bmp", dir / "Shot_001.BMP");
    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "Shot_000.bmp").string()));
    EXPECT_EQ(seq.doc->GetLastFrame(), BlockFrame(0, 2));
    EXPECT_EQ(seq.Frame(1), sample::MakeFrame(kWidth, kHeight, 1, 3));
}

TEST(SequenceDocTest, SidecarGivesRateAndModes)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "Test_", "bmp", kWidth, kHeight, 123, 2, 6));
    dir.write("Test_bmp.txt", "Frame_Rate: 500\r\nFRAME_RATE=250\r\nRec Trigger Mode: DUAL\r\nSensor Filter: BW\r\n"
                              "Rec_Time: 2026/12/17 10:00:00.000\r\n");
    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "Test_000123.bmp").string()));
    EXPECT_EQ(seq.doc->GetRecordRate(), 250);
    EXPECT_TRUE(seq.doc->IsDualTrigger());
    EXPECT_EQ(seq.doc->GetColorTypeText(), "B/W");
    EXPECT_EQ(seq.doc->GetTimeText(), "2026/12/17 10:00:00.000");
    std::vector<std::string> outputs;
    seq.doc->GetRelatedFileNames("avi", outputs);
    ASSERT_FALSE(outputs.empty());
    EXPECT_EQ(outputs[0], dir.path().string() + ".avi");
    std::vector<std::string> named;
    seq.doc->GetOutputFileNames("avi", named);
    EXPECT_EQ(named, outputs);
    EXPECT_EQ(seq.doc->GetStateText(), "");
    EXPECT_EQ(seq.doc->GetStateSubText(), "");
    std::vector<std::string> files;
    EXPECT_EQ(seq.doc->GetDocumentFiles(files), 1);
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(files.back(), (dir / "Test_bmp.txt").string());
}

TEST(SequenceDocTest, DamagedOrVanishedFilesShowThePlaceholderAndOneMessage)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "t_", "tif", kWidth, kHeight, 0, 4, 2));
    // A TIFF cut inside its pixels, and a file that goes away after the open.
    const std::string whole = testing_support::TempDir::read(dir / "t_01.tif");
    dir.write("t_01.tif", whole.substr(0, 700));
    Opened<CTiffDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "t_00.tif").string()));
    std::filesystem::remove(dir / "t_02.tif");
    const Bitmap damaged = seq.Frame(1);
    EXPECT_EQ(damaged.width(), kWidth);
    EXPECT_GT(MaxDifference(damaged, sample::MakeFrame(kWidth, kHeight, 1, 4)), 100);
    seq.Frame(2);
    seq.Frame(2);
    EXPECT_EQ(seq.Frame(3), sample::MakeFrame(kWidth, kHeight, 3, 4));
    // Played again, as in a loop: the damaged frames stay quiet.
    seq.Frame(1);
    seq.Frame(2);
    // One notice per failure and document, not one per frame shown.
    EXPECT_EQ(seq.errors->Errors(), (std::vector<uint32_t>{4028, 256}));
}

TEST(SequenceDocTest, UncompressedSixteenBitTiffGivesTheDepthMessage)
{
    testing_support::TempDir dir;
    std::vector<uint16_t> pixels(static_cast<size_t>(kWidth) * kHeight * 3, 0x1234);
    ZevTiffFile tiff;
    ASSERT_TRUE(tiff.SetImage(kWidth, kHeight, 3, 48, reinterpret_cast<const uint8_t*>(pixels.data()),
                              pixels.size() * 2));
    ASSERT_TRUE(tiff.Save((dir / "deep_0.tif").string()));
    Opened<CTiffDoc> seq;
    ui::MessageBoxAnswers boxes;
    const std::string path = (dir / "deep_0.tif").string();
    EXPECT_FALSE(seq.Open(path));
    // Told at once, with the file's name.
    EXPECT_TRUE(seq.errors->Errors().empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, path + "\nTIFF file support is limited to 8bit or 24bit color only");
}

TEST(SequenceDocTest, CompressedTiffOpensThroughQtsReader)
{
    if (!testing_support::ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    if (!QImageReader::supportedImageFormats().contains("tiff"))
        GTEST_SKIP() << "Qt has no TIFF reader (qt6-image-formats-plugins)";
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "p_", "bmp", kWidth, kHeight, 0, 1, 1));
    ASSERT_TRUE(avitest::RunFfmpeg(
        {"-i", (dir / "p_0.bmp").string(), "-compression_algo", "lzw", (dir / "lzw_0.tif").string()}));
    Opened<CTiffDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "lzw_0.tif").string()));
    EXPECT_EQ(seq.Frame(0), sample::MakeFrame(kWidth, kHeight, 0, 1));
}

TEST(SequenceDocTest, BatchConversionRefusesWidthsNotAMultipleOfFour)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "w_", "bmp", 41, kHeight, 0, 1, 1));
    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "w_0.bmp").string()));
    uint32_t id = 4099;
    EXPECT_FALSE(seq.doc->CheckConvertSource(id));
    EXPECT_EQ(id, 4268u);
    std::vector<int> disabled;
    seq.doc->CollectDisabledMenuItems(disabled);
    EXPECT_TRUE(disabled.empty());
}

TEST(SequenceDocTest, OpenNeedsTheMainFrame)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "m_", "bmp", kWidth, kHeight, 0, 1, 1));
    CBmpDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument((dir / "m_0.bmp").string()));
}

} // namespace
