// The camera and recording parameter files the application loads for the
// camera frames (their commands 32882 and 32900), through what it hands the
// frames: the file the user picks is read into the application's record,
// and the ".rec" start folder follows a file once it was read.

#include "RunningProgram.h"
#include "camera/docs/ui/CameraParamFiles.h"
#include "controls/ui/FileDlg2.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using program_test::RunningProgram;
namespace fs = std::filesystem;

// Answers the next file dialog with the path (empty: cancels it) and tells
// the folder it started in.
void AnswerFileDialog(const std::string& path, std::string& startedIn)
{
    QTimer::singleShot(0, [path, &startedIn] {
        auto* dialog = dynamic_cast<CFileDlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog for " << path;
        startedIn = dialog->directory().absolutePath().toStdString();
        if (path.empty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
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

} // namespace
