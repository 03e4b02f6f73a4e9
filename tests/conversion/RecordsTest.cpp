#include "PlanFixtures.h"

#include "conversion/CodecNames.h"
#include "conversion/ConvFileName.h"
#include "conversion/JobList.h"
#include "conversion/JobRecords.h"
#include "conversion/OutputNaming.h"
#include "conversion/OutputTypes.h"
#include "conversion/RateTables.h"
#include "conversion/WriterChoice.h"
#include "platform/win/StringTable.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using namespace conversion;

namespace {

struct NameCase {
    const char* words;
    const char* name;
    bool valid;
};

class ConvFileNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConvFileNameRule, AcceptsOnlyPlainTitles)
{
    EXPECT_EQ(IsValidConvFileName(GetParam().name), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, ConvFileNameRule,
                         ::testing::Values(NameCase {"COM3 is reserved", "COM3", false},
                                           NameCase {"nul in lower case is reserved", "nul", false},
                                           NameCase {"COM10 passes", "COM10", true},
                                           NameCase {"console passes", "console", true},
                                           NameCase {"empty fails", "", false},
                                           NameCase {"a dot fails", "take.1", false},
                                           NameCase {"a semicolon fails", "a;b", false},
                                           NameCase {"a double quote fails", "a\"b", false},
                                           NameCase {"letters digits underscores pass", "run_01", true}),
                         [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(OutputTypes, ExtensionsAndPixelFormsFollowTheTypeTable)
{
    std::string ext = "keep";
    EXPECT_TRUE(GetOutputTypeExt(5, ext));
    EXPECT_EQ(ext, "tvr");
    EXPECT_TRUE(GetOutputTypeExt(8, ext));
    EXPECT_EQ(ext, "tif");
    EXPECT_FALSE(GetOutputTypeExt(12, ext));
    EXPECT_FALSE(GetOutputTypeExt(0, ext));
    EXPECT_EQ(ext, "tif");
    EXPECT_EQ(ExtToOutputType("AVI"), 1);
    EXPECT_EQ(ExtToOutputType("mov"), -1);
    EXPECT_EQ(FileExtOfType(0), "tvr");
    EXPECT_EQ(FileExtOfType(12), "tvr");
    EXPECT_EQ(GetOutputBitDepth(kTypeBmpMono), 8);
    EXPECT_EQ(GetOutputColorText(kTypeTiff16Raw), "RAW2");
    EXPECT_EQ(GetOutputChannels(kTypeTiff48), 3);
    EXPECT_EQ(GetOutputBitDepth(99), 24);
    EXPECT_TRUE(IsImageSequenceType(kTypeJpeg));
    EXPECT_FALSE(IsImageSequenceType(kTypeAviMono));
}

TEST(OutputTypes, JpegQualityHasOneScale)
{
    EXPECT_EQ(JpegQualityPercent(7500), 75);
    EXPECT_EQ(JpegQualityPercent(10000), 100);
    EXPECT_EQ(JpegQualityPercent(100), 1);
    EXPECT_EQ(JpegQualityPercent(0), 1);
}

TEST(RateTables, AviRatesAndTheirTexts)
{
    EXPECT_EQ(FindAviFpsEntry(1000, 14985), 9);
    EXPECT_EQ(FindAviFpsEntry(1, 7), -1);
    EXPECT_EQ(FindAviFpsEntry(0, 25), 15);
    int32_t rate = 0, scale = 0;
    ASSERT_TRUE(ParseAviFpsText("29.97", rate, scale));
    EXPECT_EQ(rate, 2997);
    EXPECT_EQ(scale, 100);
    ASSERT_TRUE(ParseAviFpsText("7.5", rate, scale));
    EXPECT_EQ(rate, 7500);
    EXPECT_EQ(scale, 1000);
    EXPECT_FALSE(ParseAviFpsText("0.0004", rate, scale));
    EXPECT_FALSE(ParseAviFpsText("abc", rate, scale));
    std::vector<AviFpsEntry> offered;
    GetAviFpsEntries(offered);
    EXPECT_EQ(offered.size(), 16u);
    win::SetStringLanguage(0x0409);
    EXPECT_EQ(BuildPpsList().back(), "recording frame rate");
}

TEST(RateTables, CountConvFramesTruncatesScaledEnds)
{
    const SBILIST one = conversion_test::MakeList(0, {{0, 999}});
    EXPECT_EQ(CountConvFrames({0, 0}, {0, 999}, one, 1000, 500), 500);
    EXPECT_EQ(CountConvFrames({0, 0}, {0, 999}, one, 1000, 0), 1000);
    const SBILIST multi = conversion_test::MakeList(2, {{0, 99}, {0, 99}, {0, 99}});
    EXPECT_EQ(CountConvFrames({0, 50}, {2, 9}, multi, 1000, 0), 50 + 100 + 10);
    EXPECT_EQ(CountConvFrames({2, 0}, {0, 9}, multi, 1000, 0), 0);
    EXPECT_EQ(CountConvFrames({0, 0}, {1, 9}, one, 1000, 0), 0);
}

TEST(JobRecords, DefaultsFoldersAndFramePaths)
{
    FCParam job;
    EXPECT_EQ(job.rangeBegin, kNoBeginTime);
    EXPECT_EQ(job.rangeEnd, kNoEndTime);
    EXPECT_EQ(job.beginTime, 0.0);
    job.SetDstFolder("/data/out/");
    EXPECT_EQ(job.dstFolder, "/data/out");
    EXPECT_EQ(job.dstFolderName, "out");
    job.SetDstFolder("/data/out//");
    EXPECT_EQ(job.dstFolder, "/data/out/");
    EXPECT_EQ(job.dstFolderName, "");
    win::SetStringLanguage(0x0409);
    job.SetDstFolder("/d/out");
    job.dstName = "run1";
    job.typeParam.type = kTypeTiff24;
    EXPECT_EQ(job.GetFramePath(12), "/d/out/run1/run1_00000012.tif");
    job.status = 2;
    EXPECT_EQ(job.GetStatusText(), "Convert finished");
    job.status = 9;
    EXPECT_EQ(job.GetStatusText(), ""); // checked, not read past the table
    EXPECT_EQ(MsecToFrames(2.5, 1000), 3);
    EXPECT_EQ(MsecToFrames(-2.5, 1000), -3);
}

TEST(OutputNaming, FramesAndInformationFileBesideTheOutput)
{
    const OutputNaming normal("/out/name.jpg", false);
    EXPECT_EQ(normal.MakeFrameFileName(0), "/out/name_00000000.jpg");
    EXPECT_EQ(normal.MakeFrameFileName(1), "/out/name_00000001.jpg");
    EXPECT_EQ(normal.InfoFilePath(), "/out/name_jpg.txt");
    const OutputNaming hidden("/out/shot0123.tif", true);
    EXPECT_EQ(hidden.MakeFrameFileName(0), "/out/shot00000123.tif");
    EXPECT_EQ(hidden.MakeFrameFileName(1), "/out/shot00000124.tif");
}

TEST(CodecNames, TableCodecsAndTheMotionJpegFallback)
{
    win::SetStringLanguage(0x0409);
    std::string name;
    EXPECT_TRUE(GetCodecDisplayName(0x20424944, name)); // "DIB "
    EXPECT_EQ(name, "(Uncompressed)");
    EXPECT_FALSE(GetCodecDisplayName(0x5A5A5A5A, name)); // "ZZZZ"
    EXPECT_EQ(name, "The specified compression program does not exist on this system. [ZZZZ]");
    int32_t flag = 1;
    uint32_t fourcc = 0x5A5A5A5A;
    EXPECT_TRUE(GetCodecName(flag, fourcc, name));
    EXPECT_EQ(name, "MJPEG");
    EXPECT_EQ(fourcc, 0x5A5A5A5Au);
}

TEST(WriterChoice, ExtensionPicksTheWriterAndTheComposite)
{
    const WriterChoiceInputs wave {.softMjpeg = true, .imageDepth = 16, .hasWaveGraph = true, .waveComposite = true};
    EXPECT_EQ(ChooseWriter("AVI", wave).kind, WriterKind::None);
    EXPECT_EQ(ChooseWriter("avi", wave).kind, WriterKind::MjpegAvi);
    EXPECT_EQ(ChooseWriter("jpg", wave).compositeKind, 1);
    EXPECT_EQ(ChooseWriter("tif", wave).kind, WriterKind::TiffDeep);
    EXPECT_EQ(ChooseWriter("tif", wave).compositeKind, 0);
    EXPECT_EQ(ChooseWriter("tvr", wave).compositeKind, 0);
    EXPECT_EQ(ChooseWriter("bmp", {}).compositeKind, 0);
}

} // namespace

namespace {

TEST(JobRecords, OutputNamesNeverNameAnExistingOutput)
{
    testing_support::TempDir dir;
    const std::string folder = dir.path().string();
    EXPECT_EQ(MakeDefaultOutputName("rec", folder, "avi"), "rec.avi");
    dir.write("rec.avi", "x");
    dir.write("rec-N004.avi", "x");
    EXPECT_EQ(MakeDefaultOutputName("rec", folder, "avi"), "rec-N005.avi");
    EXPECT_EQ(MakeDefaultOutputName("rec", folder, "jpg"), "rec");

    FCParam job;
    job.srcName = "rec";
    job.SetDstFolder(folder);
    job.typeParam.type = kTypeAvi;
    job.dstName = "take.mov";
    EXPECT_EQ(job.MakeDstName(), "take.avi");
    dir.write("take.avi", "x");
    EXPECT_EQ(job.MakeDstName(), "rec-N005.avi");
    job.typeParam.type = kTypeJpeg;
    job.dstName = "seq.jpg";
    EXPECT_EQ(job.MakeDstName(), "seq");
    std::filesystem::create_directories(dir / "seq");
    EXPECT_EQ(job.MakeDstName(), "rec");
}

TEST(JobRecords, FramesAndTimesStayPairedThroughTheTimeBase)
{
    FCParam job;
    job.recRate = 1000;
    job.SetBeginFrame(INT_MIN);
    EXPECT_EQ(job.beginTime, kNoBeginTime);
    job.SetEndTime(kNoEndTime, 0);
    EXPECT_EQ(job.endFrame, INT_MAX);
    job.SetBeginTime(0.0125, 1);
    EXPECT_EQ(job.beginFrame, 13);
    EXPECT_EQ(job.beginState, 1);
    job.SetLastFrame(500);
    EXPECT_NEAR(job.lastTime, 0.5, 1e-9);
}

TEST(JobList, AppliedFolderAndTypeRenameOnlySelectedJobs)
{
    testing_support::TempDir dir;
    ContFCParams list;
    for (const char* name : {"a", "b"}) {
        FCParam job;
        job.srcName = name;
        job.dstName = std::string(name) + ".avi";
        job.SetDstFolder(dir.path().string());
        list.jobs.push_back(job);
    }
    list.jobs[1].enabled = 0;
    list.ApplyFolder(dir.path().string() + "/");
    EXPECT_EQ(list.folderSet, 1);
    EXPECT_EQ(list.jobs[0].dstFolder, dir.path().string());
    FCTypeParam jpeg;
    jpeg.type = kTypeJpeg;
    list.ApplyType(jpeg);
    EXPECT_EQ(list.jobs[0].dstName, "a");
    EXPECT_EQ(list.jobs[1].dstName, "b.avi");
    list.rangeSet = 1;
    list.Clear();
    EXPECT_EQ(list.rangeSet, 1);
    EXPECT_EQ(list.typeSet, 0);
    EXPECT_THROW(list.GetJob(0), std::out_of_range);
}

} // namespace
