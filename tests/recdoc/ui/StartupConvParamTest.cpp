// The application's conversion parameter record applied to a recording as
// it opens: its image settings and its range reach the recording, the
// application remembers that range and takes the output type as its last
// conversion type, and the recording stays at its first frame; without a
// record nothing is applied.

#include "TvrsFixtures.h"
#include "conversion/ConvParam.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class TestHost : public TvrsOpenHost {
public:
    const conversion::CConvParam* StartupConvParam() override { return record; }
    void StoreConversionRange(const BlockFrame& start, const BlockFrame& end, const std::string& text) override
    {
        storedRange = {start, end};
        storedType = text;
    }

    const conversion::CConvParam* record = nullptr;
    std::pair<BlockFrame, BlockFrame> storedRange{{-1, -1}, {-1, -1}};
    std::string storedType = "none";
};

class StartupConvParam : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::SetOpenHost(&host_); }
    void TearDown() override { CTvrsDoc::SetOpenHost(nullptr); }

    std::string Write(const std::string& name, std::vector<int32_t> blocks = {20, 16})
    {
        tvrsfix::Options o;
        o.format = tvrs::PixelFormat::Bgr24;
        o.blockFrames = std::move(blocks);
        const std::string path = (dir_ / name).string();
        EXPECT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        return path;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    TestHost host_;
};

TEST_F(StartupConvParam, TheApplicationsRecordIsAppliedAsTheRecordingOpens)
{
    conversion::CConvParam record;
    record.gammaSel = 2;
    record.contrast = 30;
    record.fileType = "avi";
    host_.record = &record;
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("rec.tvr")));
    EXPECT_EQ(doc.FileSet().GetGamma(), 2);
    EXPECT_EQ(doc.FileSet().GetContrast(), 30);
    EXPECT_EQ(host_.storedType, "avi") << "the output type becomes the application's last";
    EXPECT_EQ(doc.GetCurFrame(), doc.GetFirstFrame());
    EXPECT_EQ(host_.storedRange, std::make_pair(doc.GetStartFrame(), doc.GetEndFrame()))
        << "the application remembers the recording's range";
}

// A file with a range gives it to the recording, which shows a frame of it;
// the application remembers that range.
TEST_F(StartupConvParam, TheRecordsRangeIsTheRecordingsAndTheApplicationsRemembered)
{
    const std::string fcv = (dir_ / "startup.fcv").string();
    {
        CTvrsDoc saved;
        ASSERT_TRUE(saved.OpenFiles(Write("saved.tvr", {20})));
        ASSERT_TRUE(saved.SetStartFrame({0, -3}));
        ASSERT_TRUE(saved.SetEndFrame({0, 4}));
        ASSERT_TRUE(saved.SaveConvParamFile(fcv, 0));
    }
    conversion::CConvParam record;
    ASSERT_TRUE(record.Read(fcv));
    host_.record = &record;
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("rec.tvr", {20})));
    EXPECT_EQ(doc.GetStartFrame(), BlockFrame(0, -3));
    EXPECT_EQ(doc.GetEndFrame(), BlockFrame(0, 4));
    EXPECT_FALSE(doc.GetCurFrame() < doc.GetStartFrame() || doc.GetEndFrame() < doc.GetCurFrame())
        << "a frame of the range is shown";
    EXPECT_EQ(host_.storedRange, std::make_pair(BlockFrame(0, -3), BlockFrame(0, 4)));
}

TEST_F(StartupConvParam, WithoutARecordNothingIsApplied)
{
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("plain.tvr")));
    EXPECT_NE(doc.FileSet().GetGamma(), 2);
    EXPECT_NE(doc.FileSet().GetContrast(), 30);
    EXPECT_EQ(host_.storedType, "none");
    EXPECT_EQ(host_.storedRange.first, BlockFrame(-1, -1));
}

} // namespace
