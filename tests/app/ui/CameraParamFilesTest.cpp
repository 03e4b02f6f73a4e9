// The camera and recording parameter files the application loads for the
// camera frames (their commands 32882 and 32900), through what it hands the
// frames: the file the user picks is read into the application's record,
// and the ".rec" start folder follows a file once it was read. Also through
// a third-generation camera frame over the simulated camera, whose commands
// go to the application.

#include "RunningProgram.h"
#include "camera/docs/ui/CameraParamFiles.h"
#include "camera/docs/ui/SarnFrameFixture.h"
#include "controls/ui/FileDlg2.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using program_test::RunningProgram;
namespace fs = std::filesystem;

// Answers the next file dialog with the path (empty: cancels it) and tells
// the folder it started in; `accepted` runs once the dialog took the path,
// before its caller sees it.
void AnswerFileDialog(const std::string& path, std::string& startedIn, std::function<void()> accepted = {})
{
    QTimer::singleShot(0, [path, &startedIn, accepted] {
        auto* dialog = dynamic_cast<CFileDlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog for " << path;
        startedIn = dialog->directory().absolutePath().toStdString();
        if (path.empty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
        if (accepted)
            accepted();
    });
}

TEST(CameraParamFiles, TheApplicationReadsThePickedFilesAndTheRecFolderFollowsThem)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    CDuVozeApp& app = program.App();
    const std::shared_ptr<CameraParamFilePort> files = app.CameraParamFiles();
    const fs::path first = program.Folder().path() / "first";
    const fs::path second = program.Folder().path() / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    CRecParam record;
    record.SetValue(CRecParam::GAIN, "x2");
    ASSERT_TRUE(record.Write((first / "a.rec").string()));
    record.SetValue(CRecParam::GAIN, "x4");
    ASSERT_TRUE(record.Write((second / "b.rec").string()));
    const std::string firstStart = app.RecStartFolder();

    struct Case {
        const char* name;
        std::string answer;
        bool read;
        const char* gain;     // the application's record afterwards
        fs::path startsIn;    // where the dialog started (empty: the program's default)
        std::string folderAfter; // the ".rec" start folder afterwards
    };
    const Case cases[] = {
        {"cancelled: nothing read, the folder stays", "", false, "", {}, firstStart},
        {"read: the folder follows", (first / "a.rec").string(), true, "x2", {}, first.string() + "/"},
        {"another", (second / "b.rec").string(), true, "x4", first, second.string() + "/"},
        {"cancelled after a read: the folder stays", "", false, "", second, second.string() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string startedIn;
        AnswerFileDialog(c.answer, startedIn);
        EXPECT_EQ(files->OpenRecParamFileCmd(), c.read);
        if (!c.startsIn.empty())
            EXPECT_EQ(fs::path(startedIn).lexically_normal(), c.startsIn.lexically_normal());
        EXPECT_EQ(app.RecStartFolder(), c.folderAfter);
        if (c.read) {
            std::string gain;
            files->RecParam().GetValue(CRecParam::GAIN, gain);
            EXPECT_EQ(gain, c.gain);
            EXPECT_EQ(&files->RecParam(), &app.RecParam()) << "the application's own record";
        }
    }

    // A camera parameter file: loaded into the application's file.
    CSarnParamFile prm;
    prm.push_back(CSarnParam{});
    const std::string prmPath = (first / "cam.prm").string();
    ASSERT_TRUE(prm.Save(prmPath));
    std::string startedIn;
    AnswerFileDialog(prmPath, startedIn);
    EXPECT_TRUE(files->OpenParamFile());
    EXPECT_EQ(files->ParamFilePath(), prmPath);
    EXPECT_EQ(app.ParamFile().GetPath(), prmPath);
    EXPECT_EQ(app.ParamFile().size(), 1u);
    AnswerFileDialog("", startedIn);
    EXPECT_FALSE(files->OpenParamFile()) << "cancelled";
}

// The camera frame of the program's third-generation cameras, its parameter
// files served by the running application.
class AppSarnFrame : public camframetest::SarnFrame {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started());
        services.paramFiles = program.App().CameraParamFiles();
        SarnFrame::SetUp();
    }

    RunningProgram program;
};

// 32900 on a READY camera: the ".rec" file the application lets the user
// pick goes to the camera, and the application's next choice starts in its
// folder; a cancelled choice or a file that cannot be read sends nothing
// and leaves the folder where it was. 32882 loads the ".prm" file into the
// application's file.
TEST_F(AppSarnFrame, TheRecFolderMovesOnlyAfterARecordingParameterFileWasRead)
{
    OpenCamera();
    sarn->TableEntry().Cid = "C12";
    sarn->TableEntry().DevType = "ktk5";
    sarn->TableEntry().IpAddress = "10.0.0.2";
    const testing_support::TempDir dir;
    const fs::path own = dir.path() / "own";
    const fs::path other = dir.path() / "other";
    fs::create_directories(own);
    fs::create_directories(other);
    // The camera's own settings, saved by the frame with a gain of 6.
    control->SetParam(1, 2010, "6");
    *services.recFolder = own.string();
    camframetest::AnswerNextFileDialog((own / "cam.rec").string());
    cameraFrame->OnCommand(kCmdSaveRecSetting);
    ASSERT_TRUE(fs::exists(own / "cam.rec"));
    fs::copy_file(own / "cam.rec", other / "gone.rec");
    control->SetParam(1, 2010, "0");
    CDuVozeApp& app = program.App();
    const std::string start = app.RecStartFolder();

    struct Case {
        const char* name;
        std::string answer;   // empty: cancelled
        bool removed;         // the file is gone when the frame reads it
        std::string gain;     // the camera's gain afterwards
        std::string folder;   // the application's ".rec" start folder afterwards
    };
    const Case cases[] = {
        {"cancelled", "", false, "0", start},
        {"a file that is gone when read", (other / "gone.rec").string(), true, "0", start},
        {"read and applied", (own / "cam.rec").string(), false, "6", own.string() + "/"},
        {"cancelled after a read", "", false, "6", own.string() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWrites();
        ui::MessageBoxAnswers boxes;
        std::string startedIn;
        const fs::path answer = c.answer;
        AnswerFileDialog(c.answer, startedIn, [&] {
            if (c.removed)
                fs::remove(answer);
        });
        const std::string before = app.RecStartFolder();
        cameraFrame->OnCommand(kCmdLoadRecSetting);
        if (before != start)
            EXPECT_TRUE(fs::equivalent(startedIn, before)) << startedIn << " for " << before;
        EXPECT_EQ(app.RecStartFolder(), c.folder);
        EXPECT_EQ(control->Param(1, 2010), c.gain);
        if (c.answer.empty() || c.removed) {
            EXPECT_TRUE(NewWrites().empty()) << "nothing sent to the camera";
            EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
        }
        EXPECT_EQ(mainFrame->BusyCount(), 0);
    }

    // 32882: the camera parameter file the user picks is the application's.
    CSarnParamFile prm;
    prm.push_back(CSarnParam{});
    const std::string prmPath = (own / "cam.prm").string();
    ASSERT_TRUE(prm.Save(prmPath));
    ui::MessageBoxAnswers boxes{ui::IDOK};
    std::string startedIn;
    AnswerFileDialog(prmPath, startedIn);
    cameraFrame->OnCommand(kCmdLoadParamFile);
    EXPECT_EQ(app.ParamFile().GetPath(), prmPath);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

} // namespace
