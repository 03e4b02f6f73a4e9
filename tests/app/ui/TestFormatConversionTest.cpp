// Format Conversion from an open test's window, over the sample test: the
// layout's File menu opens the job list of the test's recordings, which
// registers batch jobs only of the recordings whose mode allows them, and a
// row converts.

#include "RunningProgram.h"
#include "SampleTest.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvList.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/com/HResult.h"
#include "platform/app/MessageBoxAnswers.h"
#include "strings/StringIds.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;
namespace fs = std::filesystem;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The item of the menu the main window's menu bar opens with Alt and the
// letter; null when the menu or the item is missing. The menu is closed.
QAction* MenuItem(QWidget* focus, Qt::Key letter, const QString& text)
{
    focus->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    QAction* found = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            found = action;
    menu->close();
    QCoreApplication::processEvents();
    return found;
}

// The dialog as the user sees it, beside the main window's screenshots.
void DialogScreenshot(QWidget& dialog, const std::string& name)
{
    const char* folder = std::getenv("VARIR_SCREENSHOT_DIR");
    if (!folder || !*folder)
        return;
    QCoreApplication::processEvents();
    const std::string path = std::string(folder) + "/" + name + ".png";
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(path))) << path;
}

std::vector<std::string> FilesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    return names;
}

// The recorded-data files read through the converter server.
class TestFormatConversion : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_F(TestFormatConversion, TheTestWindowOpensTheJobListOfItsRecordingsAndARowConverts)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("VARIR-Sample");
    ASSERT_EQ(sample::WriteSampleTest(folder, 30, 64, 64), std::vector<std::string>{});
    const std::string batch = program.Path("batch");
    const std::string out = program.Path("out");
    fs::create_directories(batch);
    fs::create_directories(out);
    program.Settings().option.batchConvEnable = 1;
    program.Settings().option.batchConvFolder = batch;

    QTimer poll;
    program_test::AnswerFolderChooser(poll, folder);
    ASSERT_TRUE(program.Command(kCmdOpenLayout4));
    Settle();
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    CMainFrame& main = program.MainFrame();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, testing_support::kNoDeadline));
    Settle();

    // The recording windows' item is not in the layout's menu; its own is.
    QAction* item = MenuItem(frame->LayoutView(), Qt::Key_F, "Format Con&version...");
    ASSERT_NE(item, nullptr) << "the test window's File menu offers Format Conversion";
    EXPECT_FALSE(main.Router().Query(kCmdFormatConversion).Enabled().value_or(false))
        << "one command for the key in a test's window";
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    Settle();
    conversion::CFormatConvDlg* dialog = main.ConvDlg().Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    program.Screenshot("test-format-conversion");
    DialogScreenshot(*dialog, "test-format-conversion-dialog");

    // One job per recording of the test that is open, in the four panes;
    // the sequences wait for a pane, the wave data is none.
    std::set<std::string> names;
    for (const auto& job : dialog->Jobs().jobs)
        names.insert(job.srcName);
    EXPECT_EQ(names, (std::set<std::string>{"Sample_1000fps", "Sample_2000fps", "Sample_Raw", "Sample_MJPEG"}));
    const auto rowOf = [&](const std::string& name) {
        for (size_t i = 0; i < dialog->Jobs().jobs.size(); ++i)
            if (dialog->Jobs().jobs[i].srcName == name)
                return static_cast<int>(i) + 1;
        return -1;
    };
    // Asked again, the open dialog comes back: no second one.
    item->trigger();
    Settle();
    EXPECT_EQ(main.ConvDlg().Get(), dialog);

    // Every output into the chosen folder, through the Collective row.
    dialog->browseFolder = [&](const std::string&, std::string& chosen) {
        chosen = out;
        return true;
    };
    dialog->OnSaveFolderRequest(0);

    // Registration: batch jobs are made of recorded-data recordings of the
    // normal or event mode only, so both multi-block recordings of the
    // sample are named as of another mode, and its movies and sequences,
    // which have no recording mode, are in no list.
    const size_t asked = boxes.Asked().size();
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->Control(conversion::CFormatConvDlg::kRegistration)),
                      Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), asked + 1);
    EXPECT_EQ(boxes.Asked().back().text, win::LoadStringText(conversion::IDS_BATCH_NOT_NORMAL)
                                             + "\n\n      Sample_1000fps\n      Sample_2000fps\n\n");
    EXPECT_TRUE(FilesIn(batch, ".ini").empty());

    // Only the 1000 fps recording checked, by its check box, then converted.
    conversion::CFormatConvList& list = dialog->List();
    const auto clickCheck = [&](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(row).center());
        Settle();
    };
    clickCheck(0);
    ASSERT_TRUE(dialog->CheckedJobs().empty());
    const int row = rowOf("Sample_1000fps");
    ASSERT_GT(row, 0);
    clickCheck(row);
    ASSERT_EQ(dialog->CheckedJobs(), std::vector<size_t>{static_cast<size_t>(row - 1)});
    const size_t beforeRun = boxes.Asked().size();
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->Control(ui::IDOK)), Qt::LeftButton);
    for (int i = 0; i < 3000 && dialog->Run().Converting(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(dialog->Run().Converting());
    Settle();
    for (size_t i = beforeRun; i < boxes.Asked().size(); ++i)
        ADD_FAILURE() << "asked: " << boxes.Asked()[i].text;
    program.Screenshot("test-format-conversion-done");
    DialogScreenshot(*dialog, "test-format-conversion-dialog-done");
    const conversion::FCParam& job = dialog->Jobs().jobs[static_cast<size_t>(row - 1)];
    EXPECT_TRUE(fs::exists(job.GetDstPath())) << job.GetDstPath();
    EXPECT_GT(fs::file_size(job.GetDstPath()), 0u);
    EXPECT_EQ(fs::path(job.GetDstPath()).parent_path(), fs::path(out));
}

} // namespace
