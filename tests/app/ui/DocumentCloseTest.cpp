// Every way a document is closed (its own close, Close All, the program's
// exit) against every owner that reads it (its own view, a layout pane, a
// running conversion, a running tracking of the layout's measurement) with
// the document stopped or playing, and a layout read by a running report or
// video export. A close that finds the document read by a worker waits for
// the worker to let go, and the exit is refused meanwhile; nothing is freed
// while anyone reads it. CI runs these under both sanitizers.

#include "RunningProgram.h"

#include "app/Menu120CommandIds.h"
#include "conversion/DocConversionSource.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "filedocs/ui/VideoWriterDialog.h"
#include "options/AppSettingsStore.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "overlay/IMTrackList.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementDlg.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace {

using program_test::RunningProgram;

enum class Owner { View, LayoutPane, Conversion, Tracker };
enum class Request { Close, CloseAll, Exit };
enum class State { Stopped, Playing };

struct CloseCase {
    Owner owner;
    Request request;
    State state;
};

const char* Name(Owner o)
{
    switch (o) {
    case Owner::View:
        return "View";
    case Owner::LayoutPane:
        return "LayoutPane";
    case Owner::Conversion:
        return "Conversion";
    case Owner::Tracker:
        return "Tracker";
    }
    return "";
}

const char* Name(Request r)
{
    switch (r) {
    case Request::Close:
        return "Close";
    case Request::CloseAll:
        return "CloseAll";
    case Request::Exit:
        return "Exit";
    }
    return "";
}

const char* Name(State s)
{
    return s == State::Stopped ? "Stopped" : "Playing";
}

std::vector<CloseCase> AllCases()
{
    std::vector<CloseCase> cases;
    for (Owner o : {Owner::View, Owner::LayoutPane, Owner::Conversion, Owner::Tracker})
        for (Request r : {Request::Close, Request::CloseAll, Request::Exit})
            for (State s : {State::Stopped, State::Playing})
                cases.push_back({o, r, s});
    return cases;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

// Lets the event loop run until the condition holds: a loaded machine may
// take longer than a settle to carry out a close the last pin released.
template <class Condition>
bool SettleUntil(Condition condition)
{
    return QTest::qWaitFor(condition, testing_support::kNoDeadline);
}

bool IsOpen(RunningProgram& program, const CBNLightDoc* doc)
{
    const std::vector<CBNLightDoc*> open = program.Documents().OpenDocuments();
    return std::find(open.begin(), open.end(), doc) != open.end();
}

// A conversion of the document reading its frames on a worker as long as
// the test lets it; the conversion's source (its pin) is let go on the
// user-interface thread once the worker has stopped.
class ConversionReader {
public:
    explicit ConversionReader(CBNLightDoc& doc) : source_(std::make_unique<conversion::DocConversionSource>(doc, false))
    {
        const BlockFrame first = doc.GetFirstFrame();
        thread_ = std::thread([this, first] {
            while (!stop_) {
                ++reads_;
                failed_ += source_->ReadFrame(first) == nullptr;
            }
        });
    }
    ~ConversionReader() { Release(); }
    // Stops the worker and lets go of the document; true when every read
    // gave a frame.
    bool Release()
    {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
        }
        source_.reset();
        return reads_ > 0 && failed_ == 0;
    }

private:
    std::unique_ptr<conversion::DocConversionSource> source_;
    std::atomic<bool> stop_{false};
    std::atomic<int> reads_{0};
    std::atomic<int> failed_{0};
    std::thread thread_;
};

// Runs `during` once, from inside the modal progress dialog of a run that
// `start` begins (start returns when the run has ended); false when no
// progress dialog showed.
bool DuringModalRun(const std::function<void()>& start, const std::function<void()>& during)
{
    bool done = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<CImageProcessProgressDlg*>(QApplication::activeModalWidget());
        if (done || !progress || !progress->isVisible())
            return;
        done = true;
        during();
    });
    poll.start();
    start();
    poll.stop();
    return done;
}

class DocumentClose : public testing::TestWithParam<CloseCase> {};

TEST_P(DocumentClose, AReadDocumentClosesWhenItsReaderLetsGoAndNothingIsFreedBefore)
{
    const CloseCase c = GetParam();
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    movie.frames = c.owner == Owner::Tracker ? 400 : 40;
    movie.rate = 200;
    const std::string folder = program.Path("Test_A");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    // The measurement works on a layout of one pane.
    if (c.owner != Owner::Tracker) {
        ASSERT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    }

    const bool inLayout = c.owner == Owner::LayoutPane || c.owner == Owner::Tracker;
    CBNLightDoc* doc = nullptr;
    CThumbnailDoc* layout = nullptr;
    if (inLayout) {
        ASSERT_EQ(program.Tests().OpenTestFolder(c.owner == Owner::Tracker ? 1 : 2, folder, -1), 1);
        Settle();
        layout = program.Tests().GetActiveViewerDoc();
        ASSERT_NE(layout, nullptr);
        doc = program.Tests().List().GetPaneDoc(0);
    } else {
        ASSERT_TRUE(program.Documents().OpenDocumentFile(folder + "/a.avi"));
        Settle();
        ASSERT_FALSE(program.Documents().OpenDocuments().empty());
        doc = program.Documents().OpenDocuments().back();
    }
    ASSERT_NE(doc, nullptr);
    // Kept by the test to tell the document's identity only.
    const std::weak_ptr<ui::Document> watched = doc->weak_from_this();

    // The measurement's point to track, placed by a click on the pane.
    CImageMeasurementActualConvDlg* points = nullptr;
    if (c.owner == Owner::Tracker) {
        CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(program.Command(kCmdLayoutMeasurement));
        auto* dialog = frame->findChild<CImageMeasurementDlg*>();
        ASSERT_NE(dialog, nullptr);
        points = dialog->PointPage();
        if (points->GetMode() != CImageMeasurementActualConvDlg::kModeAddPoints)
            points->findChild<QPushButton*>(QStringLiteral("2676"))->click();
        points->findChild<QRadioButton*>(QStringLiteral("2687"))->setChecked(true);
        const LiveBackParam geometry = layout->GetImageLayout();
        const win::POINT inCell = geometry.ImageToViewPoint(0, {32, 24});
        const win::POINT cell = geometry.GetCellOffset(0);
        QTest::mouseClick(frame->LayoutView()->viewport(), Qt::LeftButton, {},
                          QPoint(inCell.x + cell.x, inCell.y + cell.y));
        const DocMeasurement* measurement = MeasurementOf(doc, false);
        ASSERT_TRUE(measurement && measurement->points.GetCount() == 1) << "the click placed a track point";
    }
    if (c.state == State::Playing) {
        CBNLightDoc& player = layout ? *layout : *doc;
        player.SetLoopPlay(1);
        player.Play();
        Settle();
    }

    const auto request = [&] {
        switch (c.request) {
        case Request::Close:
            if (layout) {
                program.Tests().List().ClosePane(0);
                program.Tests().ApplyLayout();
            } else {
                EXPECT_TRUE(doc->RequestClose());
            }
            break;
        case Request::CloseAll:
            EXPECT_TRUE(program.Command(kCmdCloseAllTests));
            break;
        case Request::Exit:
            program.MainFrame().close();
            break;
        }
    };
    const bool read = c.owner == Owner::Conversion || c.owner == Owner::Tracker;
    std::unique_ptr<ConversionReader> conversion;
    if (c.owner == Owner::Conversion)
        conversion = std::make_unique<ConversionReader>(*doc);
    if (c.owner == Owner::Tracker) {
        // The worker reads the pane's document through its pin. A pane's
        // close lets the run go on to its last frame and waits for it; Close
        // All and the exit close the layout window, which stops the run
        // first.
        const bool runGoesOn = c.request == Request::Close;
        bool openWhileRead = false;
        bool aliveWhileRead = false;
        const bool ran = DuringModalRun([&] { points->findChild<QPushButton*>(QStringLiteral("2650"))->click(); },
                                        [&] {
                                            request();
                                            Settle();
                                            openWhileRead = IsOpen(program, doc);
                                            aliveWhileRead = !watched.expired();
                                        });
        ASSERT_TRUE(ran) << "the tracking run showed its progress";
        if (runGoesOn) {
            EXPECT_TRUE(openWhileRead) << "the document read by the run stays open";
            EXPECT_TRUE(aliveWhileRead);
        }
    } else {
        request();
        Settle();
    }
    if (c.owner != Owner::Tracker) {
        EXPECT_EQ(IsOpen(program, doc), read) << "a document read by a worker stays open, any other closes";
        if (c.request == Request::Exit) {
            EXPECT_EQ(program.MainFrame().isVisible(), read) << "the exit waits for the worker";
        }
    }
    if (!read) {
        EXPECT_TRUE(watched.expired()) << "a closed document nobody reads is gone";
        return;
    }
    if (conversion) {
        EXPECT_FALSE(watched.expired());
        EXPECT_TRUE(conversion->Release()) << "every read while the close waited gave a frame";
    }
    EXPECT_TRUE(SettleUntil([&] { return !IsOpen(program, doc) && watched.expired(); }))
        << "the close asked meanwhile is carried out once the worker lets go";
    if (c.request == Request::Exit) {
        if (program.MainFrame().isVisible())
            program.MainFrame().close();
        Settle();
        EXPECT_FALSE(program.MainFrame().isVisible()) << "the exit asked again goes through";
    }
    EXPECT_TRUE(boxes.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(Owners, DocumentClose, testing::ValuesIn(AllCases()), [](const auto& info) {
    const CloseCase& c = info.param;
    return std::string(Name(c.owner)) + Name(c.request) + Name(c.state);
});

// The layout read by a running report or video export, closed by each
// request: the close asks the run to stop (a report's stop is told), and the
// window goes once the run has let go of the layout (the exit is refused
// meanwhile and goes through when asked again); nothing the run reads is
// freed before.
enum class Run { Report, VideoExport };

struct RunCase {
    Run run;
    Request request;
};

class RunningWorkClose : public testing::TestWithParam<RunCase> {};

TEST_P(RunningWorkClose, TheRunIsStoppedAndTheLayoutClosesWhenItHasEnded)
{
    const RunCase c = GetParam();
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    movie.frames = c.run == Run::Report ? 40 : 400;
    movie.rate = 200;
    const std::string folder = program.Path("Test_R");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    ASSERT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    const std::weak_ptr<ui::Document> layout = frame->Layout().weak_from_this();
    const auto request = [&] {
        switch (c.request) {
        case Request::Close:
            frame->close();
            break;
        case Request::CloseAll:
            EXPECT_TRUE(program.Command(kCmdCloseAllTests));
            break;
        case Request::Exit:
            program.MainFrame().close();
            break;
        }
    };

    if (c.run == Run::Report) {
        program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
        ASSERT_TRUE(program.Command(kCmdCreateReport));
        auto* dialog = frame->findChild<CReportExportDlg*>();
        ASSERT_NE(dialog, nullptr);
        // Enough pages that the run outlasts the request.
        for (int f = 0; f < 40; ++f)
            dialog->FramePage()->AddFrameRow(0, f);
        const std::string target = program.Path("report.docx");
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
        dialog->OnCreate();
        ASSERT_TRUE(dialog->IsRunning());
        request();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
        ASSERT_EQ(result.outcome, ReportRunResult::Outcome::Cancelled) << "forty pages outlast the request";
        EXPECT_FALSE(std::filesystem::exists(target));
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_REPORT_STOPPED_BY_CLOSE));
    } else {
        ASSERT_TRUE(program.Command(kCmdExportVideo));
        VideoWriterDialog* dialog = frame->ExportDialog();
        ASSERT_NE(dialog, nullptr);
        const std::string target = program.Path("run.avi");
        dialog->folderEdit->setText(QString::fromStdString(program.Path("")));
        dialog->nameEdit->setText(QStringLiteral("run.avi"));
        bool runningAtRequest = false;
        bool aliveWhileRead = false;
        const bool ran = DuringModalRun([&] { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); },
                                        [&] {
                                            runningAtRequest = dialog->IsExportRunning();
                                            request();
                                            Settle();
                                            aliveWhileRead = !layout.expired() && program.Tests().LayoutFrame();
                                        });
        ASSERT_TRUE(ran) << "the export showed its progress";
        EXPECT_TRUE(runningAtRequest);
        EXPECT_TRUE(aliveWhileRead) << "the layout and its window stay while the export reads them";
        EXPECT_FALSE(std::filesystem::exists(target)) << "four hundred frames outlast the request";
    }
    EXPECT_TRUE(SettleUntil([&] { return program.Tests().LayoutFrame() == nullptr && layout.expired(); }))
        << "the close asked meanwhile is carried out once the run lets go";
    if (c.request == Request::Exit) {
        EXPECT_TRUE(program.MainFrame().isVisible()) << "the exit waited for the run";
        program.MainFrame().close();
        Settle();
        EXPECT_FALSE(program.MainFrame().isVisible()) << "the exit asked again goes through";
    }
}

std::vector<RunCase> RunCases()
{
    std::vector<RunCase> cases;
    for (Run run : {Run::Report, Run::VideoExport})
        for (Request r : {Request::Close, Request::CloseAll, Request::Exit})
            cases.push_back({run, r});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Requests, RunningWorkClose, testing::ValuesIn(RunCases()), [](const auto& info) {
    return std::string(info.param.run == Run::Report ? "Report" : "VideoExport") + Name(info.param.request);
});

} // namespace
