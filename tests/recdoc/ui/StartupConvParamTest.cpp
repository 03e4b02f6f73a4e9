// The application's conversion parameter record applied to a recording as
// it opens: its image settings reach the converter, its output type becomes
// the application's last conversion type and the recording stays at its
// first frame; without a record nothing is applied.

#include "TvrsFixtures.h"
#include "conversion/ConvParam.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TestHost : public TvrsOpenHost {
public:
    const conversion::CConvParam* StartupConvParam() override { return record; }
    void StoreConversionType(const std::string& text) override { storedType = text; }

    const conversion::CConvParam* record = nullptr;
    std::string storedType = "none";
};

class StartupConvParam : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::SetOpenHost(&host_); }
    void TearDown() override { CTvrsDoc::SetOpenHost(nullptr); }

    std::string Write(const std::string& name)
    {
        tvrsfix::Options o;
        o.format = tvrs::PixelFormat::Bgr24;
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
}

TEST_F(StartupConvParam, WithoutARecordNothingIsApplied)
{
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(Write("plain.tvr")));
    EXPECT_NE(doc.FileSet().GetGamma(), 2);
    EXPECT_NE(doc.FileSet().GetContrast(), 30);
    EXPECT_EQ(host_.storedType, "none");
}

} // namespace
