// Format Conversion from the main window as a user reaches it: two
// recordings open, the command shows one job per recording in the format
// conversion dialog, a range typed for the "Collective" row reaches every
// checked job (with the warning where a recording's blocks do not take it),
// a recording closed meanwhile cannot be checked, and asking again brings
// the same dialog forward. With VARIR_SCREENSHOT_DIR set, the dialog is
// saved there as PNGs.

#include "app/ui/RunningProgram.h"

#include "SampleRecordings.h"
#include "TvrsFixtures.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/FCRangeDlg.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvList.h"
#include "conversion/ui/MBRngWarn.h"
#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>

namespace {

using program_test::RunningProgram;

class FormatConversionCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

void Screenshot(QWidget& widget, const std::string& name)
{
    const char* folder = std::getenv("VARIR_SCREENSHOT_DIR");
    if (!folder || !*folder)
        return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png")));
}

TEST_F(FormatConversionCommand, JobsOfTheOpenRecordingsTakeOneRangeForAllRows)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    EXPECT_FALSE(program.MainFrame().Router().Query(kCmdFormatConversion).Enabled().value_or(false));
    tvrsfix::Options single;
    single.blockFrames = {40};
    tvrsfix::Options twoBlocks; // two trigger blocks of 20 and 16 frames
    const auto a = tvrsfix::WriteRecording(program.Path("Alpha.tvr"), single);
    const auto b = tvrsfix::WriteRecording(program.Path("Beta.tvr"), twoBlocks);
    ASSERT_TRUE(program.Documents().OpenDocumentFile(a[0]));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(b[0]));
    QCoreApplication::processEvents();

    ASSERT_TRUE(program.Command(kCmdFormatConversion));
    auto* dialog = program.MainFrame().findChild<conversion::CFormatConvDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    conversion::CFormatConvList& list = dialog->List();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "Alpha");
    EXPECT_EQ(list.GetItemText(2, 0), "Beta");
    // The recordings count in frame numbers, and so does the list.
    EXPECT_EQ(list.GetItemText(2, 1), "-10");
    Screenshot(*dialog, "format-conversion-opened");

    // Frames -9..9 for all rows: Beta's second block (-8..7) does not take
    // them, so the warning lists Beta's blocks; OK sets the range as shown.
    std::vector<std::vector<QString>> warned;
    dialog->runRangeDialog = [](conversion::CFCRangeDlg& range) {
        range.findChild<QLineEdit*>("startEdit")->setText("-9");
        range.findChild<QLineEdit*>("endEdit")->setText("9");
        range.accept();
        return range.result();
    };
    dialog->runRangeWarning = [&](conversion::MBRngWarn& warning) {
        warned = warning.TableLines();
        Screenshot(warning, "format-conversion-warning");
        return int(ui::IDOK);
    };
    dialog->OnRangeRequest(0, 3);
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0][0], "Beta");
    EXPECT_EQ(list.GetItemText(0, 3), "-9");
    EXPECT_EQ(list.GetItemText(1, 3), "-9");
    EXPECT_EQ(list.GetItemText(2, 4), "9");
    EXPECT_EQ(dialog->Jobs().jobs[0].beginFrame, -9);
    Screenshot(*dialog, "format-conversion-range-set");

    // Asked again, the same dialog comes forward.
    ASSERT_TRUE(program.Command(kCmdFormatConversion));
    EXPECT_EQ(program.MainFrame().findChildren<conversion::CFormatConvDlg*>().size(), 1u);

    // Alpha closed: its row cannot be checked again.
    dialog->OnCheckChanged(1, 0);
    for (CBNLightDoc* doc : program.Documents().OpenDocuments())
        if (doc->GetFilePath() == a[0])
            program.Documents().CloseDocument(doc);
    // The close is posted, and the window goes after the event that closed it.
    for (int round = 0; round < 20 && program.Documents().OpenDocuments().size() > 1; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_EQ(program.Documents().OpenDocuments().size(), 1u);
    const size_t before = boxes.Asked().size();
    dialog->OnCheckChanged(1, 1);
    ASSERT_EQ(boxes.Asked().size(), before + 1);
    EXPECT_NE(boxes.Asked().back().text.find(a[0]), std::string::npos);
    EXPECT_FALSE(list.GetCheck(1));

    dialog->close();
    QCoreApplication::processEvents();
    program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

// The user checks the two recordings and presses "Conversion start": both
// are converted one after the other by the dialog's executor, one to a
// movie, the other (of two trigger blocks) to a BMP sequence holding the
// frames of both blocks, and the rows say so.
// The File menu item of a movie's own window (the key too) opens the job
// list, which holds the movie beside the recording; the movie cannot be
// given the recorded-data converter's outputs.
TEST_F(FormatConversionCommand, TheFileMenuOfAMoviesWindowListsTheMovieAndTheRecording)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    program.Settings().conversion.defConvType = conversion::kTypeRecorded;
    tvrsfix::Options single;
    single.blockFrames = {10};
    const auto a = tvrsfix::WriteRecording(program.Path("Alpha.tvr"), single);
    sample::AviOptions movie;
    movie.frames = 8;
    ASSERT_TRUE(sample::WriteAvi(program.Path("Movie.avi"), movie));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(a[0]));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(program.Path("Movie.avi")));
    QCoreApplication::processEvents();
    ASSERT_NE(program.ActiveFrame(), nullptr);
    auto* shown = dynamic_cast<CBNLightDoc*>(&program.ActiveFrame()->GetDocument());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetFilePath(), program.Path("Movie.avi"));

    QAction* item = nullptr;
    for (QAction* top : program.MainFrame().menuBar()->actions())
        if (top->menu() && top->text() == QStringLiteral("&File"))
            for (QAction* action : top->menu()->actions())
                if (action->text().section('\t', 0, 0) ==
                    QString::fromStdString(win::LoadStringText(IDS_FORMAT_CONVERSION_MENU)))
                    item = action;
    ASSERT_NE(item, nullptr) << "the movie's File menu offers Format Conversion";
    EXPECT_EQ(item->text().section('\t', 1), QStringLiteral("Ctrl+Shift+J"));
    item->trigger();
    QCoreApplication::processEvents();
    auto* dialog = program.MainFrame().findChild<conversion::CFormatConvDlg*>();
    ASSERT_NE(dialog, nullptr) << "not a Save As of the movie alone";
    conversion::CFormatConvList& list = dialog->List();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "Alpha");
    EXPECT_EQ(list.GetItemText(2, 0), "Movie");
    EXPECT_EQ(list.GetItemText(1, conversion::kColType), "tvr");
    EXPECT_EQ(list.GetItemText(2, conversion::kColType), "avi");
    EXPECT_TRUE(list.GetCheck(2));
    Screenshot(*dialog, "format-conversion-with-a-movie");

    dialog->close();
    QCoreApplication::processEvents();
    program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

TEST_F(FormatConversionCommand, TwoCheckedRecordingsAreConvertedOneAfterTheOther)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    tvrsfix::Options options;
    options.blockFrames = {12};
    const auto a = tvrsfix::WriteRecording(program.Path("Alpha.tvr"), options);
    tvrsfix::Options twoBlocks; // two trigger blocks of 20 and 16 frames
    const auto b = tvrsfix::WriteRecording(program.Path("Beta.tvr"), twoBlocks);
    ASSERT_TRUE(program.Documents().OpenDocumentFile(a[0]));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(b[0]));
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.Command(kCmdFormatConversion));
    auto* dialog = program.MainFrame().findChild<conversion::CFormatConvDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const std::string out = program.Path("out");
    std::filesystem::create_directories(out);
    for (conversion::FCParam& job : dialog->Jobs().jobs)
        job.SetDstFolder(out);
    conversion::FCParam& beta = dialog->Jobs().jobs.at(1);
    beta.typeParam.type = conversion::kTypeBmp24;
    beta.dstName = "Beta";
    dialog->OnCheckChanged(0, 0);
    dialog->OnCheckChanged(1, 1);
    dialog->OnCheckChanged(2, 1);

    auto* start = qobject_cast<QPushButton*>(dialog->Control(ui::IDOK));
    ASSERT_TRUE(start && start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(dialog->Run().Converting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Run().Converting(); }, testing_support::kNoDeadline));
    for (const conversion::FCParam& job : dialog->Jobs().jobs) {
        EXPECT_EQ(job.status, conversion::kJobFinished) << job.srcName;
        EXPECT_EQ(job.enabled, 0) << job.srcName;
    }
    EXPECT_GT(std::filesystem::file_size(dialog->Jobs().jobs[0].GetDstPath()), 0u);
    size_t frames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out + "/Beta"))
        frames += entry.path().extension() == ".bmp";
    EXPECT_EQ(frames, 36u);
    EXPECT_EQ(dialog->List().GetItemText(2, conversion::kColStatus).toStdString(),
              win::LoadStringText(conversion::IDS_STATUS_FINISHED));
    Screenshot(*dialog, "format-conversion-run-finished");

    dialog->close();
    QCoreApplication::processEvents();
    program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

} // namespace
