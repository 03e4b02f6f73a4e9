// Settings > Option and the layout's Tools > Create Report in the running
// program: the options reach the settings file at exit, and a report of a
// test's layout is written as the user asked.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "options/AppSettingsStore.h"
#include "options/ui/OptionDialog.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace {

using program_test::RunningProgram;

std::string WriteTest(const RunningProgram& program, const std::string& name)
{
    const std::string folder = program.Path(name);
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = 96;
    movie.height = 72;
    movie.frames = 30;
    movie.rate = 30;
    EXPECT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    EXPECT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    return folder;
}

TEST(OptionCommand, AChangeMadeInTheDialogIsWrittenAtExit)
{
    std::string iniText;
    {
        ui::MessageBoxAnswers boxes;
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            auto* dialog = qobject_cast<COptionDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            dialog->findChild<QCheckBox*>(QStringLiteral("commonUpDown"))->setChecked(true);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll.start();
        EXPECT_TRUE(program.Command(kCmdOptions));
        EXPECT_EQ(program.App().OptionStore().Options.Common.SelectCurrentTestOnlyByUpdown, 1);
        const std::string ini = program.App().Settings().SettingsPath();
        program.App().ExitInstance();
        iniText = testing_support::TempDir::read(ini);
    }
    EXPECT_NE(iniText.find("\"SelectCurrentTestOnlyByUpdown\":\"TRUE\""), std::string::npos) << iniText;
}

TEST(ReportCommand, ThreeFramesOfATwoPaneLayoutBecomeAWordReport)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(program.Tests().OpenTestFolder(2, WriteTest(program, "Test_A"), -1), 1);
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
    EXPECT_TRUE(program.Command(kCmdCreateReport));
    auto* dialog = frame->findChild<CReportExportDlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    for (const double f : {2.0, 4.0, 6.0})
        dialog->FramePage()->AddFrameRow(0, f);
    const std::string target = program.Path("report.docx");
    dialog->SetPathChooser([&](int32_t format, const std::string&, std::string& path) {
        EXPECT_EQ(format, 2);
        path = target;
        return true;
    });
    bool finished = false;
    ReportRunResult result;
    dialog->SetFinishedHook([&](const ReportRunResult& r) {
        result = r;
        finished = true;
    });
    dialog->OnCreate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
    EXPECT_EQ(result.pages, 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_TRUE(boxes.Asked().empty());
    // A second command shows the same dialog.
    dialog->hide();
    EXPECT_TRUE(program.Command(kCmdCreateReport));
    EXPECT_EQ(frame->findChildren<CReportExportDlg*>().size(), 1);
    EXPECT_EQ(dialog->FramePage()->FrameCount(), 3);
}

} // namespace
