// The application's conversion parameter file: with automatic conversion
// on, the ".fcv" file the settings name is loaded at start and every
// recording opened takes its settings; with it off nothing is applied. The
// refill from the conversion settings ends the loaded state (the command's
// check mark). The application remembers the range of the recording the
// file was applied to, and the file's output type as its last one.

#include "RunningProgram.h"
#include "TvrsFixtures.h"

#include "app/Menu120CommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using program_test::RunningProgram;

class AutoConvParam : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    // A ".fcv" file with gamma LOW and superimpose type 2.
    std::string WriteFcv()
    {
        conversion::CConvParam record;
        record.gammaSel = 2;
        record.siType = 2;
        record.fileType = "bmp";
        const std::string path = (fcvDir_.path() / "auto.fcv").string();
        EXPECT_TRUE(record.Write(path));
        return path;
    }

    // The gamma of a recording opened in the program.
    static int16_t OpenedGamma(RunningProgram& program)
    {
        const std::string source = program.Path("rec.tvr");
        if (tvrsfix::WriteRecording(source, tvrsfix::Options{}).empty())
            return -100;
        if (!program.Documents().OpenDocumentFile(source) || program.ActiveFrame() == nullptr)
            return -100;
        auto* doc = dynamic_cast<CTvrsDoc*>(&program.ActiveFrame()->Doc());
        return doc ? doc->FileSet().GetGamma() : int16_t(-100);
    }

    testing_support::TempDir fcvDir_;
    ui::MessageBoxAnswers boxes_;
};

TEST_F(AutoConvParam, OnTheFileIsAppliedToEveryRecordingThatOpens)
{
    const std::string fcv = WriteFcv();
    RunningProgram program("[OPTION]\nAUTO_CONV=1\nDEF_AUTO_CONV_FILE=" + fcv + "\n[CONVERSION]\nSI_TYPE=0\n");
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(program.App().ConvParam().Loaded());
    // The file's superimpose type holds over the settings' own.
    EXPECT_EQ(program.App().Settings().conversion.siType, 2);
    EXPECT_EQ(OpenedGamma(program), 2);
    const AppConvMemory& memory = program.App().ConvMemory();
    const auto* doc = dynamic_cast<CTvrsDoc*>(&program.ActiveFrame()->Doc());
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(memory.rangeSet);
    EXPECT_EQ(memory.rangeStart, doc->GetStartFrame());
    EXPECT_EQ(memory.rangeEnd, doc->GetEndFrame());
    EXPECT_EQ(program.App().Settings().conversion.lastCompType, "bmp");

    // The refill from the conversion settings ends the loaded state: no
    // further recording takes the file.
    EXPECT_TRUE(program.Command(kCmdConvParamFromSettings));
    EXPECT_FALSE(program.App().ConvParam().Loaded());
    EXPECT_EQ(program.App().ConvParam().gammaSel, conversion::CConvParam().gammaSel);
}

TEST_F(AutoConvParam, OffNothingIsLoadedNorApplied)
{
    const std::string fcv = WriteFcv();
    RunningProgram program("[OPTION]\nAUTO_CONV=0\nDEF_AUTO_CONV_FILE=" + fcv + "\n[CONVERSION]\nSI_TYPE=0\n");
    ASSERT_TRUE(program.Started());
    EXPECT_FALSE(program.App().ConvParam().Loaded());
    EXPECT_EQ(program.App().Settings().conversion.siType, 0);
    const int16_t gamma = OpenedGamma(program);
    EXPECT_NE(gamma, -100);
    EXPECT_NE(gamma, 2);
    EXPECT_FALSE(program.App().ConvMemory().rangeSet);
    EXPECT_NE(program.App().Settings().conversion.lastCompType, "bmp");
}

} // namespace
