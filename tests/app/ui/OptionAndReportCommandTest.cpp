// Settings > Option and the layout's Tools > Create Report in the running
// program: the options reach the settings file at exit, and a report of a
// test's layout is written as the user asked.

#include "ReportRun.h"
#include "RunningProgram.h"
#include "app/ui/CamCtrlBar.h"

#include "SampleRecordings.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "options/AppSettingsStore.h"
#include "options/ui/OptionDialog.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "options/ThumbnailReportSource.h"
#include "docview/FrameCommandIds.h"
#include "foundation/IniFile.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/NoDeadline.h"
#include "support/WrittenPackage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using program_test::RunReport;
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

// The report as Word reads it: the test's information table, then one
// page per frame in the order listed, each holding the picture of the
// layout's panes at that frame over the frame's caption.
void ExpectOnePagePerFrame(const std::string& path, const std::vector<std::string>& captions)
{
    testing_support::WrittenPackage report(path);
    const std::string main = "word/document.xml";
    ASSERT_EQ(report.Count(main, "/w:document/w:body/w:tbl"), captions.size() + 1);
    EXPECT_EQ(report.Count(main, "//w:br[@w:type='page']"), captions.size() - 1);
    QSize size;
    std::vector<QImage> pages;
    for (size_t i = 0; i < captions.size(); ++i) {
        const std::string page = "/w:document/w:body/w:tbl[" + std::to_string(i + 2) + "]";
        EXPECT_EQ(report.Count(main, (page + "//w:drawing").c_str()), 1u) << page;
        EXPECT_EQ(report.Text(main, (page + "//w:p[not(.//w:drawing)]/w:r/w:t").c_str()), captions[i]) << page;
        const std::string media = "word/media/page" + std::to_string(i + 1) + ".png";
        ASSERT_TRUE(report.Parts().Has(media)) << media;
        const std::string bytes = report.Parts().Bytes(media);
        QImage image;
        ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG"))
            << media;
        // Two panes side by side.
        EXPECT_GT(image.width(), 2 * image.height()) << media;
        if (!pages.empty()) {
            EXPECT_EQ(image.size(), pages.front().size()) << media;
        }
        pages.push_back(image);
    }
    // Each page shows its own frame.
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_NE(pages[i], pages[i - 1]) << "page " << i + 1;
}

// The pictures of a Word report's pages, in order.
std::vector<QImage> PagePictures(const std::string& path, int pages)
{
    testing_support::WrittenPackage report(path);
    std::vector<QImage> pictures;
    for (int i = 1; i <= pages; ++i) {
        const std::string bytes = report.Parts().Bytes("word/media/page" + std::to_string(i) + ".png");
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
        pictures.push_back(image);
    }
    return pictures;
}

// The report dialog of a two-pane layout of the test in `folder`, listing
// `frames` frames (every second one); null when a step failed.
CReportExportDlg* OpenReportDialog(RunningProgram& program, const std::string& folder, int frames)
{
    if (program.Tests().OpenTestFolder(2, folder, -1) != 1 || !program.Tests().LayoutFrame())
        return nullptr;
    program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
    if (!program.Command(kCmdCreateReport))
        return nullptr;
    auto* dialog = program.Tests().LayoutFrame()->findChild<CReportExportDlg*>();
    for (int f = 0; dialog && f < frames; ++f)
        dialog->FramePage()->AddFrameRow(0, 2 * f);
    return dialog;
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

// The Report dialog still open on its "Output settings" tab when the user
// leaves by File > Exit: both tabs' choices are in the settings file's
// REPORT section, where the next start reads them.
TEST(ReportCommand, ChoicesOfADialogLeftOpenAtFileExitAreInTheSettingsFile)
{
    std::string exportText, frameText;
    {
        ui::MessageBoxAnswers boxes;
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        ASSERT_EQ(program.Tests().OpenTestFolder(2, WriteTest(program, "Test_S"), -1), 1);
        ASSERT_TRUE(program.Command(kCmdCreateReport));
        auto* dialog = program.Tests().LayoutFrame()->findChild<CReportExportDlg*>();
        ASSERT_NE(dialog, nullptr);
        const auto type = [&](const char* name, const char* text) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(edit, nullptr) << name;
            ASSERT_TRUE(edit->isVisible()) << name;
            edit->setText(QString::fromLatin1(text));
            emit edit->editingFinished();
        };
        type("intervalValue", "20");
        dialog->Tabs()->setCurrentIndex(1);
        type("layoutVertical", "3");
        type("layoutHorizontal", "2");
        ASSERT_TRUE(dialog->isVisible());
        const std::string ini = program.App().Settings().SettingsPath();
        EXPECT_TRUE(program.Command(kCmdExit));
        program.App().ExitInstance();
        const RIniFile file(ini);
        exportText = file.GetString("REPORT", "REPORT_EXPORT_SETTINGS", "");
        frameText = file.GetString("REPORT", "REPORT_FRAME_SETTINGS", "");
        EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    }
    EXPECT_NE(exportText.find("\"LayoutVerticalCount\":\"3\""), std::string::npos) << exportText;
    EXPECT_NE(exportText.find("\"LayoutHorizontalCount\":\"2\""), std::string::npos) << exportText;
    EXPECT_NE(frameText.find("\"BatchIntervalValue\":\"20"), std::string::npos) << frameText;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
    EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
    EXPECT_EQ(result.pages, 3);
    ASSERT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_TRUE(boxes.Asked().empty());
    ExpectOnePagePerFrame(target, {"Frame: 2 [F]", "Frame: 4 [F]", "Frame: 6 [F]"});
    // A second command shows the same dialog, and so does the camera
    // control bar's Report button.
    dialog->hide();
    EXPECT_TRUE(program.Command(kCmdCreateReport));
    EXPECT_EQ(frame->findChildren<CReportExportDlg*>().size(), 1);
    EXPECT_EQ(dialog->FramePage()->FrameCount(), 3);
    dialog->hide();
    program.Tests().CamCtrl()->Button(kCmdReportButton)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(frame->findChildren<CReportExportDlg*>().size(), 1);
}

// The layout's frame lock held on a thread of the test's own, so that a
// run waits at its first page until the test lets go.
class HeldLayout {
public:
    explicit HeldLayout(CThumbnailDoc& layout)
        : thread_([this, &layout] {
              layout.Lock();
              std::unique_lock lock(mutex_);
              held_ = true;
              changed_.notify_all();
              changed_.wait(lock, [&] { return released_; });
              lock.unlock();
              layout.Unlock(layout.GetCurFrame());
          })
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    ~HeldLayout()
    {
        Release();
        thread_.join();
    }
    void Release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    std::thread thread_;
};

// Answers the boxes as MessageBoxAnswers does, and calls `asked` at each.
class AnswersTelling : public ui::MessageBoxAnswers {
public:
    std::function<void()> asked;
    int Show(const ui::MessageBoxRequest& request) override
    {
        if (asked)
            asked();
        return MessageBoxAnswers::Show(request);
    }
};

// The layout window's own close while a report runs: the run reads the
// layout through a pin, so the close asks it to stop; the user is told, no
// report is left, and the window goes once the run has let go. A run that
// ended first wrote its report and nobody is told. The running run is held
// at its first page (the layout's frame lock) until the user has been told.
TEST(ReportCommand, TheWindowsOwnCloseStopsARunningReportAndClosesWhenItHasEnded)
{
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "closed while the run is at its first page" : "closed after the run ended");
        AnswersTelling boxes;
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        ASSERT_EQ(program.Tests().OpenTestFolder(2, WriteTest(program, "Test_C"), -1), 1);
        QPointer<CThumbnailChildFrame> frame = program.Tests().LayoutFrame();
        ASSERT_NE(frame, nullptr);
        program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
        ASSERT_TRUE(program.Command(kCmdCreateReport));
        auto* dialog = frame->findChild<CReportExportDlg*>();
        ASSERT_NE(dialog, nullptr);
        for (int f = 0; f < 30; ++f)
            dialog->FramePage()->AddFrameRow(0, f);
        const std::string target = program.Path("closed.docx");
        dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
            path = target;
            return true;
        });
        bool finished = false;
        ReportRunResult result;
        dialog->SetFinishedHook([&](const ReportRunResult& r) {
            result = r;
            finished = true;
        });
        const std::weak_ptr<ui::Document> layout = frame->Layout().weak_from_this();
        {
            std::optional<HeldLayout> held;
            if (running)
                held.emplace(frame->Layout());
            // The box is asked inside the close, after the stop was asked.
            boxes.asked = [&] {
                if (held)
                    held->Release();
            };
            dialog->OnCreate();
            ASSERT_TRUE(dialog->IsRunning());
            if (!running) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
            }
            frame->close();
        }
        boxes.asked = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.Tests().LayoutFrame() == nullptr; },
                                    testing_support::kNoDeadline))
            << "the window closes once the run has let go of the layout";
        EXPECT_TRUE(QTest::qWaitFor([&] { return layout.expired(); }, testing_support::kNoDeadline))
            << "and the layout is freed";
        if (running) {
            EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Cancelled) << result.message;
            EXPECT_FALSE(std::filesystem::exists(target));
            ASSERT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_REPORT_STOPPED_BY_CLOSE));
        } else {
            EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
            EXPECT_TRUE(std::filesystem::is_regular_file(target));
            EXPECT_TRUE(boxes.Asked().empty());
        }
    }
}

// Create pressed while the layout plays, Play and Step pressed during the
// run: every page shows the frame its caption names, page for page as a
// report made of the layout standing still.
TEST(ReportCommand, AReportMadeWhileTheLayoutPlaysShowsTheFramesAStillOneShows)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const int frames = 12;
    CReportExportDlg* dialog = OpenReportDialog(program, WriteTest(program, "Test_P"), frames);
    ASSERT_NE(dialog, nullptr);
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    const std::string still = program.Path("still.docx");
    ASSERT_EQ(RunReport(*dialog, still).outcome, ReportRunResult::Outcome::Written);
    const std::vector<QImage> expected = PagePictures(still, frames);
    CThumbnailDoc& layout = frame->Layout();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        layout.SetLoopPlay(1);
        const int32_t start = layout.GetCurFrame().frame;
        layout.Play();
        ASSERT_TRUE(layout.IsPlaying());
        // Create is pressed once the play has moved the layout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return layout.GetCurFrame().frame != start; }, testing_support::kNoDeadline));
        const std::string played = program.Path("played" + std::to_string(round) + ".docx");
        // While the run goes on the layout plays and steps for nobody else.
        bool refused = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!dialog->IsRunning())
                return;
            ui::CommandRouter& router = program.MainFrame().Router();
            refused = refused || (!router.Query(kCmdPlay).Enabled().value_or(true) &&
                                  !router.Query(kCmdStepForward).Enabled().value_or(true));
            program.Command(kCmdPlay);
            program.Command(kCmdStepForward);
        });
        poll.start();
        ASSERT_EQ(RunReport(*dialog, played).outcome, ReportRunResult::Outcome::Written);
        poll.stop();
        EXPECT_TRUE(refused) << "Play and Step are greyed while the report runs";
        // The run stopped the layout's play, and Play did not start it again.
        EXPECT_FALSE(layout.PlaybackSnapshot()->playing) << "the layout stands still";
        const std::vector<QImage> pages = PagePictures(played, frames);
        for (int i = 0; i < frames; ++i)
            EXPECT_TRUE(pages[size_t(i)] == expected[size_t(i)]) << "page " << i + 1;
    }
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST(ReportCommand, TheLayoutsMeasurementDialogMakesTheReportCutThePanesFromTheLayout)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    // The measurement is there while one pane is shown.
    ASSERT_EQ(program.Tests().OpenTestFolder(1, WriteTest(program, "Test_A"), -1), 1);
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(NeedsComposedImage(&frame->Layout()));
    EXPECT_TRUE(program.Command(kCmdLayoutMeasurement));
    EXPECT_TRUE(NeedsComposedImage(&frame->Layout()));
    EXPECT_TRUE(boxes.Asked().empty());
}

// A change of the panes tried while a report runs: the run reads the panes
// it took at its start, so every change is refused and every page is, pixel
// for pixel, the page of a run that nobody disturbed.
struct PaneChangeCase {
    const char* name;
    // Tries the change; `other` is a second test's folder.
    std::function<void(RunningProgram&, const std::string& other)> change;
    // The menu command of the change, greyed while the run goes on; 0 for none.
    uint32_t command = 0;
};

void PrintTo(const PaneChangeCase& c, std::ostream* os) { *os << c.name; }

class ReportWhilePanesChange : public testing::TestWithParam<PaneChangeCase> {};

// A test of two recordings that show different pictures at one time: the
// second runs at half the rate, and is of another size.
std::string WriteTwoKindTest(const RunningProgram& program, const std::string& name)
{
    const std::string folder = program.Path(name);
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = 96;
    movie.height = 72;
    EXPECT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    movie.width = 80;
    movie.rate = 15;
    EXPECT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    return folder;
}

TEST_P(ReportWhilePanesChange, EveryPageShowsThePanesTheRunTook)
{
    const PaneChangeCase& c = GetParam();
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string other = WriteTwoKindTest(program, "Test_Q");
    const int frames = 12;
    CReportExportDlg* dialog = OpenReportDialog(program, WriteTwoKindTest(program, "Test_P"), frames);
    ASSERT_NE(dialog, nullptr);
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    const std::string reference = program.Path("reference.docx");
    ASSERT_EQ(RunReport(*dialog, reference).outcome, ReportRunResult::Outcome::Written);
    const std::vector<QImage> expected = PagePictures(reference, frames);
    ASSERT_NE(expected.front(), expected.back());

    CThumbnailDoc& layout = frame->Layout();
    const auto panes = [&] {
        return std::vector<const CBNLightDoc*>{layout.GetLayoutPaneDoc(0), layout.GetLayoutPaneDoc(1),
                                               layout.GetLayoutPaneDoc(2), layout.GetLayoutPaneDoc(3)};
    };
    const std::vector<const CBNLightDoc*> before = panes();
    const int countBefore = program.Tests().PaneCount();
    const int testsBefore = program.Tests().List().GetTestCount();
    bool tried = false;
    bool greyed = c.command == 0;
    bool busy = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (tried || !dialog->IsRunning())
            return;
        tried = true;
        busy = program.Tests().IsLayoutBusy();
        if (c.command != 0)
            greyed = !program.MainFrame().Router().Query(c.command).Enabled().value_or(true);
        if (c.change)
            c.change(program, other);
    });
    poll.start();
    const std::string changed = program.Path("changed.docx");
    ASSERT_EQ(RunReport(*dialog, changed).outcome, ReportRunResult::Outcome::Written);
    poll.stop();
    ASSERT_TRUE(tried) << "the change was tried while the report ran";
    EXPECT_TRUE(busy);
    EXPECT_TRUE(greyed) << "the command is greyed while the report runs";
    EXPECT_FALSE(program.Tests().IsLayoutBusy()) << "the layout is free again after the run";
    EXPECT_EQ(panes(), before) << "the panes stay";
    EXPECT_EQ(program.Tests().PaneCount(), countBefore);
    EXPECT_EQ(program.Tests().List().GetTestCount(), testsBefore);
    const std::vector<QImage> pages = PagePictures(changed, frames);
    for (int i = 0; i < frames; ++i)
        EXPECT_TRUE(pages[size_t(i)] == expected[size_t(i)]) << "page " << i + 1;
    EXPECT_TRUE(boxes.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportWhilePanesChange,
    testing::Values(
        PaneChangeCase{"Reference", nullptr},
        PaneChangeCase{"PaneSelector", [](RunningProgram& p, const std::string&) { p.Tests().OnSelectorChosen(0, 1); }},
        PaneChangeCase{"PaneStep", [](RunningProgram& p, const std::string&) { p.Tests().OnStepPane(0, 1); }},
        PaneChangeCase{"PaneCount", [](RunningProgram& p, const std::string&) { p.Tests().OnLayout(1); },
                       kCmdOpenLayout1},
        PaneChangeCase{"CloseThisFile", [](RunningProgram& p, const std::string&) { p.Tests().ClosePaneFile(0); }},
        PaneChangeCase{"AppendTest",
                       [](RunningProgram& p, const std::string& other) {
                           EXPECT_EQ(p.Tests().OpenTestFolder(p.Tests().PaneCount(), other, -1), 0);
                       },
                       kCmdAppendTest},
        PaneChangeCase{"DropOntoAPane",
                       [](RunningProgram& p, const std::string& other) {
                           p.Tests().OpenDroppedPaths({other + "/a.avi"}, 1);
                       }}),
    [](const testing::TestParamInfo<PaneChangeCase>& info) { return std::string(info.param.name); });

} // namespace
