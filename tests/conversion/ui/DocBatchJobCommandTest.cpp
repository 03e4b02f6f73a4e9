// The file document's batch job command over a movie of the sample
// generator: the job and its ".fcv" are written and the success is told;
// a missing batch folder and a ".fcv" that cannot be written are told
// instead, the latter with the file, and leave no job.

#include "conversion/ConvParamVariants.h"
#include "conversion/ui/DocBatchJobCommand.h"
#include "docview/DocTestPorts.h"
#include "filedocs/AviDoc.h"
#include "foundation/FileSearch.h"
#include "outside/OutsideClasses.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace conversion;
namespace fs = std::filesystem;

namespace {

TEST(DocBatchJobCommand, AMovieBecomesAJobWithItsFcvOrIsToldWhyNot)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    outside::RegisterOutsideClasses();
    testing_support::TempDir dir;
    fs::create_directories(dir / "rec");
    fs::create_directories(dir / "batch");
    sample::AviOptions avi;
    avi.width = 32;
    avi.height = 16;
    avi.frames = 20;
    const std::string path = (dir / "rec" / "Take.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, avi));
    FakeMainFrame mainFrame;
    CAviDoc movie;
    movie.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(movie.OnOpenDocument(path));
    movie.SetStartFrame(BlockFrame(0, 3));
    movie.SetEndFrame(BlockFrame(0, 12));

    BatchJobSettings settings;
    settings.batchFolder = (dir / "none").string();
    settings.imageFolder = (dir / "images").string();
    ui::MessageBoxAnswers answers;
    EXPECT_FALSE(OutputConvSetting(movie, settings));
    settings.batchFolder = (dir / "batch").string();
    EXPECT_TRUE(OutputConvSetting(movie, settings));
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].text, win::LoadStringText(IDS_BATCH_FOLDER_MISSING));
    EXPECT_EQ(answers.Asked()[1].text, win::LoadStringText(IDS_BATCH_JOB_MADE));

    std::vector<std::string> jobs;
    EnumFiles((dir / "batch" / "BatchConv_*.ini").string(), jobs);
    ASSERT_EQ(jobs.size(), 1u);
    CBatchConvData job;
    ASSERT_TRUE(job.Read((dir / "batch" / jobs[0]).string()));
    EXPECT_EQ(job.SrcFileName, path);
    EXPECT_EQ(job.BaseName, "Take");
    EXPECT_EQ(job.SrcFileType, kBatchAvi);
    CConvBatParam fcv;
    ASSERT_TRUE(fcv.Read((dir / "rec" / "Take.fcv").string()));
    int32_t begin = 0, end = 0;
    ASSERT_TRUE(fcv.GetBeginFrame(begin) && fcv.GetEndFrame(end));
    EXPECT_EQ(begin, 3);
    EXPECT_EQ(end, 12);

    // The ".fcv" would go into a folder that is no longer there.
    fs::remove_all(dir / "rec" / "Take.fcv");
    fs::rename(dir / "rec", dir / "moved");
    EXPECT_FALSE(OutputConvSetting(movie, settings));
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_NE(answers.Asked()[2].text.find((dir / "rec" / "Take.fcv").string()), std::string::npos)
        << answers.Asked()[2].text;
    jobs.clear();
    EnumFiles((dir / "batch" / "BatchConv_*.ini").string(), jobs);
    EXPECT_EQ(jobs.size(), 1u);
    movie.OnCloseDocument();
}

} // namespace
