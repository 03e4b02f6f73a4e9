// Format Conversion from an open test's window, over the sample test: the
// layout's File menu opens the job list of the test's recordings, which
// registers batch jobs only of the recordings whose mode allows them, and a
// row converts into a complete movie.

#include "RunningProgram.h"
#include "SampleProgram.h"
#include "app/ui/CamCtrlBar.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvList.h"
#include "filedocs/ui/ThumbnailView.h"
#include "formats/RiffAviFile.h"
#include "platform/app/MessageBoxAnswers.h"
#include "strings/StringIds.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;
using program_test::Settle;
namespace fs = std::filesystem;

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

std::vector<std::string> FilesIn(const fs::path& folder, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    return names;
}

// The movie's video stream read back: its frames, each of its samples
// read whole, and its picture size; -1 frames when it is no AVI file, a
// sample cannot be read or the format is short.
struct ReadMovie {
    int frames = -1;
    int width = 0;
    int height = 0;
};

ReadMovie ReadBack(const std::string& path)
{
    ReadMovie movie;
    std::shared_ptr<RiffAviFile> file;
    std::shared_ptr<RiffStream> video;
    AviStreamInfo info;
    if (RiffAviFile::Open(path, OF_READ, file) != AVIERR_OK || file->GetStream(streamtypeVIDEO, 0, video) != AVIERR_OK
        || video->Info(info) != AVIERR_OK)
        return movie;
    for (int32_t i = 0; i < static_cast<int32_t>(info.dwLength); ++i) {
        int32_t bytes = 0;
        int32_t samples = 0;
        if (video->Read(i, 1, nullptr, 0, &bytes, &samples) != AVIERR_OK || bytes <= 0)
            return movie;
        std::vector<uint8_t> sample(static_cast<size_t>(bytes));
        if (video->Read(i, 1, sample.data(), bytes, &bytes, &samples) != AVIERR_OK || samples != 1)
            return movie;
    }
    // The format: a bitmap header, its width and height after its size.
    uint8_t format[40] = {};
    int32_t formatSize = sizeof(format);
    if (video->ReadFormat(0, format, &formatSize) != AVIERR_OK || formatSize < 12)
        return movie;
    std::memcpy(&movie.width, format + 4, 4);
    std::memcpy(&movie.height, format + 8, 4);
    movie.frames = static_cast<int>(info.dwLength);
    return movie;
}

using TestFormatConversion = program_test::WithConverterServer<>;

TEST_F(TestFormatConversion, TheTestWindowOpensTheJobListOfItsRecordingsAndARowConverts)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string batch = program.Path("batch");
    const std::string out = program.Path("out");
    fs::create_directories(batch);
    fs::create_directories(out);
    program.Settings().option.batchConvEnable = 1;
    program.Settings().option.batchConvFolder = batch;

    CThumbnailChildFrame* frame = program_test::OpenSampleTest(program, 30);
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    ASSERT_NE(frame, nullptr);
    // The NORMAL recording, the test's fifth, into the last pane through its
    // selector: the four panes showed the movies and the other two.
    QComboBox* selector = program.Tests().CamCtrl()->GetPaneSelector(3);
    ASSERT_NE(selector, nullptr);
    const int normal = selector->findText(QStringLiteral("Sample_500fps"), Qt::MatchStartsWith);
    ASSERT_GE(normal, 0);
    selector->setCurrentIndex(normal);
    emit selector->activated(normal);
    Settle();
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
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
    RunningProgram::Screenshot(*dialog, "test-format-conversion-dialog");

    // One job per recording of the test that is open (the movies and
    // recordings); the sequences wait for a pane, the wave data is none.
    std::set<std::string> names;
    for (const auto& job : dialog->Jobs().jobs)
        names.insert(job.srcName);
    EXPECT_EQ(names, (std::set<std::string>{"Sample_1000fps", "Sample_2000fps", "Sample_500fps", "Sample_Raw",
                                            "Sample_MJPEG"}));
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
    // normal or event mode only: the sample's NORMAL recording makes one,
    // both multi-block recordings are named as of another mode, and its
    // movies, which have no recording mode, are in no list.
    const size_t asked = boxes.Asked().size();
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog->Control(conversion::CFormatConvDlg::kRegistration)),
                      Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), asked + 1);
    EXPECT_EQ(boxes.Asked().back().text,
              win::LoadStringText(conversion::IDS_BATCH_JOB_MADE) + "\n\n      Sample_500fps\n\n"
                  + win::LoadStringText(conversion::IDS_BATCH_NOT_NORMAL)
                  + "\n\n      Sample_1000fps\n      Sample_2000fps\n\n");
    EXPECT_EQ(FilesIn(batch, ".ini").size(), 1u);
    RunningProgram::Screenshot(*dialog, "test-format-conversion-registered");

    // Only the NORMAL recording checked, by its check box, then converted.
    conversion::CFormatConvList& list = dialog->List();
    const auto clickCheck = [&](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(row).center());
        Settle();
    };
    clickCheck(0);
    ASSERT_TRUE(dialog->CheckedJobs().empty());
    const int row = rowOf("Sample_500fps");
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
    RunningProgram::Screenshot(*dialog, "test-format-conversion-dialog-done");
    // The whole recording in a movie of its own pictures.
    const conversion::FCParam& job = dialog->Jobs().jobs[static_cast<size_t>(row - 1)];
    EXPECT_EQ(fs::path(job.GetDstPath()).parent_path(), fs::path(out));
    const ReadMovie movie = ReadBack(job.GetDstPath());
    EXPECT_EQ(movie.frames, 100) << job.GetDstPath();
    EXPECT_EQ(movie.width, 64);
    EXPECT_EQ(movie.height, 64);
}

} // namespace
