// The batch job makers: the file document's command (numbered outputs, the
// ".fcv" beside the source, file-type codes, refusals, failed writes) and
// "Registration" (numbers spaced by row, refused rows, duplicates).

#include "conversion/BatchMakers.h"
#include "conversion/ConvParamVariants.h"
#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"
#include "foundation/FileSearch.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace conversion;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

std::tm Second()
{
    std::tm t{};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 12;
    t.tm_min = 0;
    t.tm_sec = 7;
    return t;
}

void Touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

std::vector<std::string> JobFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    EnumFiles((folder / "BatchConv_*.ini").string(), names);
    return names;
}

TEST(BatchJobTypes, SourceExtensionsAreComparedExactly)
{
    const std::pair<const char*, int32_t> rows[] = {{"avi", kBatchAvi}, {"tif", kBatchTiff}, {"bmp", kBatchBmp},
                                                    {"jpg", kBatchJpeg}, {"AVI", kBatchAvi}, {"TIF", kBatchAvi},
                                                    {"wmv", kBatchAvi}, {"", kBatchAvi}};
    for (const auto& [ext, code] : rows)
        EXPECT_EQ(BatConvFileMaker::GetSrcFileType(ext), code) << ext;
}

TEST(BatchJobTypes, OutputTypesMapToTheirFileCodes)
{
    const std::pair<int32_t, int32_t> rows[] = {{1, kBatchAvi},  {11, kBatchAvi}, {2, kBatchTiff}, {7, kBatchTiff},
                                                {8, kBatchTiff}, {9, kBatchTiff}, {10, kBatchTiff}, {3, kBatchBmp},
                                                {6, kBatchBmp},  {4, kBatchJpeg}, {5, kBatchRecorded}};
    for (const auto& [type, code] : rows) {
        EXPECT_EQ(BatConvFileMaker::GetDstFileType(type), code) << type;
        EXPECT_EQ(BatchFileTypeOfOutput(type, kBatchUnknown), code) << type;
    }
    // A type without a code: the document command writes an AVI code, a
    // registered row the unknown one.
    EXPECT_EQ(BatConvFileMaker::GetDstFileType(12), kBatchAvi);
    EXPECT_EQ(BatchFileTypeOfOutput(0, kBatchUnknown), kBatchUnknown);
}

class DocumentCommand : public testing::Test {
public:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        fs::create_directories(dir / "batch");
        fs::create_directories(dir / "images");
        settings.batchFolder = (dir / "batch").string();
        settings.imageFolder = (dir / "images").string();
        movie.path = (dir / "rec" / "Run1.avi").string();
        fs::create_directories(dir / "rec");
        movie.displayName = "Run1";
        movie.baseName = "Run1";
        movie.ext = ".avi";
        movie.recordRate = 100;
        movie.startFrame = 10;
        movie.endFrame = 59;
    }

    bool Add(const BatchJobDoc& doc)
    {
        messageId = IDS_BATCH_JOB_MADE;
        failed.clear();
        return BatConvFileMaker().AddJob(doc, settings, Second(), messageId, failed);
    }

    TempDir dir;
    BatchJobSettings settings;
    BatchJobDoc movie;
    uint32_t messageId = 0;
    std::string failed;
};

TEST_F(DocumentCommand, JobsOfOneSecondAreNumberedOneAfterTheOther)
{
    ASSERT_TRUE(Add(movie)) << failed;
    ASSERT_TRUE(Add(movie)) << failed;
    EXPECT_EQ(messageId, IDS_BATCH_JOB_MADE);
    EXPECT_EQ(JobFiles(dir / "batch"), (std::vector<std::string>{"BatchConv_20250601120007_0001.ini",
                                                                 "BatchConv_20250601120007_0002.ini"}));
    CBatchConvData job;
    ASSERT_TRUE(job.Read((dir / "batch" / "BatchConv_20250601120007_0001.ini").string()));
    EXPECT_EQ(job.SrcFileName, movie.path);
    EXPECT_EQ(job.DstFileName, (dir / "images" / "Run1.avi").string());
    EXPECT_EQ(job.FcvFileName, (dir / "rec" / "Run1.fcv").string());
    EXPECT_EQ(job.SrcFileType, kBatchAvi);
    EXPECT_EQ(job.DstFileType, kBatchAvi);
    CConvBatParam fcv;
    ASSERT_TRUE(fcv.Read(job.FcvFileName));
    int32_t begin = 0, end = 0;
    ASSERT_TRUE(fcv.GetBeginFrame(begin));
    ASSERT_TRUE(fcv.GetEndFrame(end));
    EXPECT_EQ(begin, 10);
    EXPECT_EQ(end, 59);
}

// The job's ".fcv" carries what a recording's own file takes from the
// program: the superimposed information, the key-frame interval and the
// analysis software's keys, read back as they were set.
TEST_F(DocumentCommand, TheFcvCarriesTheProgramsSuperimposeAndAnalysisSettings)
{
    settings.siType = 3;
    const int on = 1;
    settings.spiCustom.SetItem(CSpiParam::kId, &on);
    settings.siRecComment = 1;
    settings.siFrameType = 4;
    settings.siFontSizeType = 2;
    settings.compKeyFrm = 7;
    settings.peld.jpegQuality = 6000;
    settings.peld.relativeTime = 1;
    settings.peld.spiImgSet = 1;
    settings.peld.spiImgFileName = "logo.bmp";
    settings.peld.spiImgSize = 2;
    settings.peld.spiImgPosition = 3;
    settings.peld.spiImgCornorPt = 9;
    settings.peld.spiCommentPosition = 1;
    settings.peld.irigLockEvent2 = 1;
    settings.peld.spiEventDebug = 1;
    ASSERT_TRUE(Add(movie)) << failed;
    CConvBatParam fcv;
    ASSERT_TRUE(fcv.Read((dir / "rec" / "Run1.fcv").string()));
    int16_t v16 = 0;
    int32_t v32 = 0;
    ASSERT_TRUE(fcv.GetSiType(v16));
    EXPECT_EQ(v16, 3);
    CSpiParam custom;
    ASSERT_TRUE(fcv.GetSpiParam(custom));
    EXPECT_EQ(custom.GetItem(CSpiParam::kId), 1);
    ASSERT_TRUE(fcv.GetSiRecComment(v32));
    EXPECT_EQ(v32, 1);
    ASSERT_TRUE(fcv.GetSiFrameType(v16));
    EXPECT_EQ(v16, 1) << "the custom relative time is written as relative time";
    ASSERT_TRUE(fcv.GetSiFontSizeType(v16));
    EXPECT_EQ(v16, 2);
    ASSERT_TRUE(fcv.GetCompKeyFrm(v32));
    EXPECT_EQ(v32, 7);
    EXPECT_EQ(fcv.jpegSeqQuality, 6000);
    EXPECT_EQ(fcv.frameTime, 1);
    EXPECT_EQ(fcv.spiImgSet, 1);
    EXPECT_EQ(fcv.spiImgFileName, "logo.bmp");
    EXPECT_EQ(fcv.spiImgSize, 2);
    EXPECT_EQ(fcv.spiImgPosition, 3);
    EXPECT_EQ(fcv.spiCornorPt, 9);
    EXPECT_EQ(fcv.siCommentPos, 1);
    EXPECT_EQ(fcv.irigLockEvent2, 1);
    EXPECT_EQ(fcv.spiEventDebug, 1);
    EXPECT_EQ(fcv.nodeTitle, "NickName");
    EXPECT_EQ(fcv.nodeName, "Run1");
}

TEST_F(DocumentCommand, ATakenOutputGetsTheNumberAboveTheHighestBesideIt)
{
    Touch(dir / "images" / "Run1.avi");
    Touch(dir / "images" / "Run1-N001.avi");
    Touch(dir / "images" / "Run1-N007.avi");
    std::string name;
    EXPECT_EQ(BatConvFileMaker::MakeDstPath(movie, settings, name), (dir / "images" / "Run1-N008.avi").string());
    EXPECT_EQ(name, "Run1-N008");
    EXPECT_EQ(BatConvFileMaker::MakeFcvPath(movie, name), (dir / "rec" / "Run1-N008.fcv").string());
    // A name numbered already starts again from its base.
    Touch(dir / "images" / "Run1-N003.avi");
    BatchJobDoc numbered = movie;
    numbered.displayName = "Run1-N003";
    EXPECT_EQ(BatConvFileMaker::MakeDstPath(numbered, settings, name), (dir / "images" / "Run1-N008.avi").string());
    // A free name stays as it is.
    numbered.displayName = "Run2";
    EXPECT_EQ(BatConvFileMaker::MakeDstPath(numbered, settings, name), (dir / "images" / "Run2.avi").string());
}

TEST_F(DocumentCommand, ASequenceOutputIsNumberedByItsFolders)
{
    settings.defConvType = kTypeBmp24;
    settings.defConvTypeExt = ".bmp";
    fs::create_directories(dir / "images" / "Run1");
    fs::create_directories(dir / "images" / "Run1-N002");
    std::string name;
    EXPECT_EQ(BatConvFileMaker::MakeDstPath(movie, settings, name), (dir / "images" / "Run1-N003").string());
}

TEST_F(DocumentCommand, AnImageSequenceIsItsFolderWithTheFcvAboveIt)
{
    BatchJobDoc tiff;
    tiff.path = (dir / "Test" / "Seq" / "img0001.tif").string();
    tiff.displayName = "Seq";
    tiff.ext = ".tif";
    tiff.image = true;
    tiff.recordRate = 30;
    tiff.firstFileNumber = 1;
    Touch(tiff.path);
    settings.defConvType = kTypeAviMono;
    settings.defConvTypeExt = ".avi";
    ASSERT_TRUE(Add(tiff)) << failed;
    CBatchConvData job;
    ASSERT_TRUE(job.Read((dir / "batch" / JobFiles(dir / "batch").at(0)).string()));
    EXPECT_EQ(job.SrcFileName, (dir / "Test" / "Seq").string());
    EXPECT_EQ(job.FcvFileName, (dir / "Test" / "Seq.fcv").string());
    EXPECT_EQ(job.SrcFileType, kBatchTiff);
}

TEST_F(DocumentCommand, RefusalsComeInTheirOrder)
{
    struct Row {
        const char* why;
        uint32_t source, setting;
        bool folder;
        uint32_t id;
    };
    const Row rows[] = {
        {"the image before the folder", IDS_NOT_BMP24, IDS_CONV_TYPE_UNSUPPORTED, false, IDS_NOT_BMP24},
        {"the folder before the conversion type", 0, IDS_CONV_TYPE_UNSUPPORTED, false, IDS_BATCH_FOLDER_MISSING},
        {"the conversion type", 0, IDS_CONV_TYPE_UNSUPPORTED, true, IDS_CONV_TYPE_UNSUPPORTED},
    };
    for (const Row& row : rows) {
        BatchJobDoc image = movie;
        image.image = true;
        image.sourceRefusal = row.source;
        image.settingRefusal = row.setting;
        settings.batchFolder = row.folder ? (dir / "batch").string() : (dir / "none").string();
        EXPECT_FALSE(Add(image)) << row.why;
        EXPECT_EQ(messageId, row.id) << row.why;
        EXPECT_TRUE(JobFiles(dir / "batch").empty()) << row.why;
    }
}

TEST_F(DocumentCommand, AFailedFcvWriteIsToldWithItsFileAndNoJobIsLeft)
{
    // The folder the ".fcv" goes into is gone.
    movie.path = (dir / "vanished" / "Run1.avi").string();
    EXPECT_FALSE(Add(movie));
    EXPECT_EQ(messageId, IDS_BATCH_WRITE_FAILED);
    EXPECT_EQ(failed, (dir / "vanished" / "Run1.fcv").string());
    EXPECT_TRUE(JobFiles(dir / "batch").empty());
}

TEST_F(DocumentCommand, AFailedJobWriteIsToldWithTheBatchFolderFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop root";
    ::chmod((dir / "batch").c_str(), 0555);
    const bool added = Add(movie);
    ::chmod((dir / "batch").c_str(), 0755);
    EXPECT_FALSE(added);
    EXPECT_EQ(messageId, IDS_BATCH_WRITE_FAILED);
    EXPECT_NE(failed.find("BatchConv_20250601120007_0001.ini"), std::string::npos) << failed;
}

class RowRecording : public JobSource {
public:
    std::string name;
    int32_t files = 1;
    bool ko = false;
    int32_t forms = 1;
    bool recordedData = true;
    bool IsOpenRecording() const override { return true; }
    bool HasConverterForms() const override { return recordedData; }
    SBILIST SecondBlockList() const override { return {}; }
    int64_t EstimateOutputBytes(const FCParam&, int32_t) const override { return 0; }
    std::string DisplayName() const override { return name; }
    bool IsKoSeries() const override { return ko; }
    int32_t QueryFormCount(int16_t) const override { return forms; }
    int32_t FileCount() const override { return files; }
};

class Registration : public testing::Test {
public:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        fs::create_directories(dir / "batch");
        for (int i = 0; i < 5; ++i) {
            auto source = std::make_shared<RowRecording>();
            source->name = "Rec" + std::to_string(i);
            sources.push_back(source);
            FCParam job;
            job.SetSrcFile("/data/" + source->name + ".tvr");
            job.typeParam.type = kTypeAvi;
            job.SetDstFolder("/out");
            job.dstName = source->name + ".avi";
            job.recModeText = "NORMAL";
            job.source = source;
            jobs.jobs.push_back(job);
        }
        fill = [this](const FCParam& job, CBatchConvData& batch, std::string& failedFile) {
            if (job.dstName == failingRow) {
                failedFile = "/data/" + job.dstName + ".fcv";
                return false;
            }
            batch.SrcFileName = job.srcPath;
            batch.DstFileName = job.GetDstPath();
            batch.FcvFileName = "/data/x.fcv";
            return true;
        };
    }

    RegistrationOutcome Register()
    {
        return RegisterBatchJobs(jobs, (dir / "batch").string(), fill, Second());
    }
    std::vector<std::string> Numbers()
    {
        std::vector<std::string> numbers;
        for (const std::string& name : JobFiles(dir / "batch"))
            numbers.push_back(name.substr(name.size() - 8, 4));
        return numbers;
    }

    TempDir dir;
    ContFCParams jobs;
    std::vector<std::shared_ptr<RowRecording>> sources;
    FillBatchJobFn fill;
    std::string failingRow;
};

TEST_F(Registration, NumbersFollowTheRowsSoRefusedRowsLeaveGaps)
{
    jobs.jobs[1].enabled = 0;
    jobs.jobs[4].recModeText = "BURST";
    const RegistrationOutcome outcome = Register();
    EXPECT_EQ(outcome.refusal, 0u);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0001", "0003", "0004"}));
    EXPECT_EQ(outcome.made, (std::vector<std::string>{"Rec0", "Rec2", "Rec3"}));
    EXPECT_EQ(outcome.notNormal, (std::vector<std::string>{"Rec4"}));
    EXPECT_EQ(RegistrationReportText(outcome),
              win::LoadStringText(IDS_BATCH_JOB_MADE) + "\n\n      Rec0\n      Rec2\n      Rec3\n\n"
                  + win::LoadStringText(IDS_BATCH_NOT_NORMAL) + "\n\n      Rec4\n\n");
}

TEST_F(Registration, EachRuleSendsItsRowToItsList)
{
    jobs.jobs[0].typeParam.type = kTypeTiff48;
    sources[0]->ko = true;
    sources[1]->files = 2;
    jobs.jobs[2].typeParam.type = kTypeTiff16Raw;
    sources[2]->forms = 0;
    jobs.jobs[3].recModeText = "EVENT(L)";
    failingRow = "Rec4.avi";
    // A movie has no recording mode: it makes no job and is in no list.
    auto movie = std::make_shared<RowRecording>();
    movie->name = "Movie";
    movie->recordedData = false;
    FCParam movieJob = jobs.jobs[3];
    movieJob.recModeText.clear();
    movieJob.dstName = "Movie.avi";
    movieJob.source = movie;
    jobs.jobs.push_back(movieJob);
    const RegistrationOutcome outcome = Register();
    EXPECT_TRUE(outcome.notNormal.empty());
    EXPECT_EQ(outcome.unsupported, (std::vector<std::string>{"Rec0", "Rec2"}));
    EXPECT_EQ(outcome.connected, (std::vector<std::string>{"Rec1"}));
    EXPECT_EQ(outcome.made, (std::vector<std::string>{"Rec3"}));
    // The row whose ".fcv" could not be written is told, not dropped silently.
    EXPECT_EQ(outcome.failedFiles, (std::vector<std::string>{"/data/Rec4.avi.fcv"}));
    EXPECT_NE(RegistrationReportText(outcome).find("/data/Rec4.avi.fcv could not be written"), std::string::npos);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0004"}));
}

TEST_F(Registration, NumbersStartAboveTheHighestJobOfTheSecond)
{
    Touch(dir / "batch" / "BatchConv_20250601120007_0002.ini");
    Touch(dir / "batch" / "BatchConv_20250601120007_0005.ini");
    Touch(dir / "batch" / "BatchConv_20250601120006_0009.ini"); // the second before
    jobs.jobs.resize(3);
    Register();
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0009", "0002", "0005", "0006", "0007", "0008"}));
}

TEST_F(Registration, RefusalsWriteNothing)
{
    struct Row {
        const char* why;
        std::function<void()> arrange;
        uint32_t id;
    };
    const Row rows[] = {
        {"outputs differing in letter case", [this] { jobs.jobs[3].dstName = "REC1.AVI"; }, IDS_SAME_OUTPUT_NAME},
        {"no row checked", [this] { for (auto& job : jobs.jobs) job.enabled = 0; }, IDS_NO_JOB_CHECKED},
    };
    for (const Row& row : rows) {
        row.arrange();
        const RegistrationOutcome outcome = Register();
        EXPECT_EQ(outcome.refusal, row.id) << row.why;
        EXPECT_TRUE(JobFiles(dir / "batch").empty()) << row.why;
    }
    EXPECT_EQ(RegisterBatchJobs(jobs, (dir / "none").string(), fill, Second()).refusal, IDS_BATCH_FOLDER_MISSING);
}

} // namespace
