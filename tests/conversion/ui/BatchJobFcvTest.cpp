// A batch job registered for an open recording writes its ".fcv" through
// the recording's own writer: the file holds every key a ".fcv" saved from
// the recording holds, with the same values except the output and codec
// the job chose, and another recording that loads it takes the settings
// and the job's range. The recording keeps its own settings and range.

#include "TvrsFixtures.h"
#include "conversion/DocJobSource.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/TvrsJobSource.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace conversion;

// KEY=value lines of a written file.
std::map<std::string, std::string> KeysOf(const std::string& path)
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(testing_support::TempDir::read(path));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        if (eq != std::string::npos && line.front() != '[')
            keys.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return keys;
}

class BatchJobFcv : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    std::string Recording(const std::string& name)
    {
        tvrsfix::Options o;
        o.blockFrames = {40};
        const std::string path = (dir_ / name).string();
        EXPECT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        return path;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

TEST_F(BatchJobFcv, AJobKnowsItsRecordingWhileOpenAndTakesItsRangesAsAsked)
{
    auto doc = std::make_shared<CTvrsDoc>();
    ASSERT_TRUE(doc->OpenFiles(Recording("rec.tvr")));
    ASSERT_TRUE(doc->SetStartFrame({0, -5}));
    ASSERT_TRUE(doc->SetEndFrame({0, 6}));
    FCParam job = MakeRecordingJob(doc, FCTypeParam{}, (dir_ / "out").string());
    EXPECT_EQ(GetTvrsDoc(job), doc);
    EXPECT_EQ(job.beginFrame, -5);
    EXPECT_EQ(job.endFrame, 6);

    // Without the selected range only the recorded one is taken.
    FCParam recorded;
    recorded.beginFrame = 1;
    recorded.endFrame = 2;
    recorded.RangeFromDoc(*doc, 0);
    EXPECT_EQ(recorded.firstFrame, job.firstFrame);
    EXPECT_EQ(recorded.lastFrame, job.lastFrame);
    EXPECT_LE(recorded.firstFrame, -5);
    EXPECT_EQ(recorded.beginFrame, 1);
    EXPECT_EQ(recorded.endFrame, 2);

    EXPECT_EQ(GetTvrsDoc(FCParam{}), nullptr) << "a job of no document";
    doc.reset();
    EXPECT_EQ(GetTvrsDoc(job), nullptr) << "the recording was closed";
}

TEST_F(BatchJobFcv, HoldsEveryKeyOfTheRecordingsOwnFileAndRoundTrips)
{
    auto doc = std::make_shared<CTvrsDoc>();
    ASSERT_TRUE(doc->OpenFiles(Recording("rec.tvr")));
    doc->FileSet().SetGamma(2);
    doc->FileSet().SetCutoutEnable(1);
    doc->SetRotation(90);
    doc->SetSiFontSizeType(2);
    TvrsSuperimposeSettings spi = doc->GetSuperimposeSettings();
    spi.siType = 3;
    const int on = 1;
    spi.custom.SetItem(CSpiParam::kFrame, &on);
    doc->SetSuperimposeSettings(spi);
    TvrsConversionSettings own = doc->GetConversionSettings();
    own.outputTypeText = "bmp";
    own.quality = 4000;
    doc->SetConversionSettings(own);
    ASSERT_TRUE(doc->SetStartFrame({0, -5}));
    ASSERT_TRUE(doc->SetEndFrame({0, 6}));
    const std::string single = (dir_ / "single.fcv").string();
    ASSERT_TRUE(doc->SaveConvParamFile(single, 0));

    FCTypeParam type;
    type.type = kTypeAvi;
    type.quality = 9000;
    FCParam job = MakeDocumentJob(doc, type, (dir_ / "out").string());
    job.beginFrame = -3;
    job.endFrame = 4;
    CBatchConvData batchJob;
    std::string failed;
    ASSERT_TRUE(CFormatConvDlg::FillBatchJob(job, batchJob, failed)) << failed;
    ASSERT_FALSE(batchJob.FcvFileName.empty());

    // What the job chose for its output, and its range.
    const std::set<std::string> lent = {"FILE_TYPE",   "VIDEO_CODEC",   "FCC_HANDLER",   "QUALITY",
                                        "COMP_KEYFRM", "COMP_BPS",      "COMP_STATE",    "SOFT_MJPEG",
                                        "AVI_CONV_TYPE", "AVI_FPS_SCALE", "AVI_FPS_RATE", "BEGIN_FRAME",
                                        "END_FRAME",   "BEGIN_TIME",    "END_TIME"};
    const auto singleKeys = KeysOf(single);
    const auto batchKeys = KeysOf(batchJob.FcvFileName);
    ASSERT_TRUE(singleKeys.contains("BEGIN_FRAME")) << "the saved file holds the range";
    for (const auto& [key, value] : singleKeys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(batchKeys.contains(key));
        if (!lent.contains(key)) {
            EXPECT_EQ(batchKeys.at(key), value);
        }
    }
    EXPECT_EQ(batchKeys.at("FILE_TYPE"), job.GetFileExt());
    EXPECT_EQ(batchKeys.at("QUALITY"), "9000");
    EXPECT_EQ(batchKeys.at("BEGIN_FRAME"), "-3");
    EXPECT_EQ(batchKeys.at("END_FRAME"), "4");

    // The recording lent its settings and range for the write only.
    EXPECT_EQ(doc->GetConversionSettings().outputTypeText, "bmp");
    EXPECT_EQ(doc->GetConversionSettings().quality, 4000);
    EXPECT_EQ(doc->GetStartFrame(), BlockFrame(0, -5));
    EXPECT_EQ(doc->GetEndFrame(), BlockFrame(0, 6));

    CTvrsDoc other;
    ASSERT_TRUE(other.OpenFiles(Recording("other.tvr")));
    ASSERT_TRUE(other.LoadConvParamFile(batchJob.FcvFileName));
    EXPECT_EQ(other.FileSet().GetGamma(), 2);
    EXPECT_EQ(other.FileSet().GetCutoutEnable(), 1);
    EXPECT_EQ(other.FileCutoutSettings().rotation, 90);
    EXPECT_EQ(other.GetSiFontSizeType(), 2);
    EXPECT_EQ(other.GetSuperimposeSettings().siType, 3);
    EXPECT_EQ(other.GetSuperimposeSettings().custom.GetItem(CSpiParam::kFrame), 1);
    EXPECT_EQ(other.GetStartFrame(), BlockFrame(0, -3));
    EXPECT_EQ(other.GetEndFrame(), BlockFrame(0, 4));
    EXPECT_EQ(other.GetConversionSettings().quality, 9000);
}

} // namespace
