// The parameter files the application holds for the camera dialogs: a
// camera parameter file loads into the application's record, and the
// recording parameter record goes out to a file and back.

#include "RunningProgram.h"

#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

using program_test::RunningProgram;

TEST(AppParamFiles, CameraFileLoadsAndRecordingRecordRoundTrips)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    CDuVozeApp& app = program.App();

    const std::string cameras = program.Folder().write("two.prm", "[PARAM]\nCAMCOUNT=2\n[REC_PARAM0]\nNICKNAME=left\n"
                                                                  "[REC_PARAM1]\nNICKNAME=right\n")
                                    .string();
    ASSERT_TRUE(app.LoadParamFile(cameras));
    ASSERT_EQ(app.ParamFile().size(), 2u);
    EXPECT_EQ(app.ParamFile()[1].Nickname, "right");
    EXPECT_FALSE(app.LoadParamFile(program.Path("none.prm")));

    app.RecParam().SetValue(CRecParam::NICKNAME, "cam7");
    app.RecParam().SetValue(CRecParam::SCENE, "drop test");
    const std::string rec = program.Path("rec.ini");
    ASSERT_TRUE(app.WriteRecParamFile(rec));
    app.RecParam().SetValue(CRecParam::NICKNAME, "other");
    ASSERT_TRUE(app.ReadRecParamFile(rec));
    EXPECT_EQ(app.RecParam().Value(CRecParam::NICKNAME), "cam7");
    EXPECT_EQ(app.RecParam().Value(CRecParam::SCENE), "drop test");
    EXPECT_FALSE(app.ReadRecParamFile(program.Path("missing.ini")));
    EXPECT_FALSE(app.WriteRecParamFile(""));
}

} // namespace
