// Every way a document is closed (its own close, Close All, the program's
// exit) against every owner that reads it (its own view, a layout pane, a
// conversion, a tracking worker) in every state (stopped, playing, pinned by
// a reader), and a layout read by a running report. A close that finds the document pinned waits for the last pin,
// and the exit is refused meanwhile; nothing is freed while anyone reads it.
// CI runs these under both sanitizers.

#include "RunningProgram.h"

#include "app/Menu120CommandIds.h"
#include "conversion/DocConversionSource.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "options/AppSettingsStore.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

using program_test::RunningProgram;

enum class Owner { View, LayoutPane, Conversion, Tracking };
enum class Request { Close, CloseAll, Exit };
enum class State { Stopped, Playing, Pinned };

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
    case Owner::Tracking:
        return "Tracking";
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
    switch (s) {
    case State::Stopped:
        return "Stopped";
    case State::Playing:
        return "Playing";
    case State::Pinned:
        return "Pinned";
    }
    return "";
}

std::vector<CloseCase> AllCases()
{
    std::vector<CloseCase> cases;
    for (Owner o : {Owner::View, Owner::LayoutPane, Owner::Conversion, Owner::Tracking})
        for (Request r : {Request::Close, Request::CloseAll, Request::Exit})
            for (State s : {State::Stopped, State::Playing, State::Pinned})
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

// Lets the event loop run until the condition holds, for at most five
// seconds: a loaded machine may take longer than a settle to carry out a
// close the last pin released.
template <class Condition>
bool SettleUntil(Condition condition)
{
    for (int waited = 0; waited < 5000 && !condition(); waited += 5) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    return condition();
}

bool IsOpen(RunningProgram& program, const CBNLightDoc* doc)
{
    const std::vector<CBNLightDoc*> open = program.Documents().OpenDocuments();
    return std::find(open.begin(), open.end(), doc) != open.end();
}

// A worker reading frames of the document as long as the test lets it; the
// pin (the conversion's source or a plain pin) is let go on the
// user-interface thread once it has stopped.
class Reader {
public:
    Reader(Owner owner, CBNLightDoc& doc)
    {
        const BlockFrame first = doc.GetFirstFrame();
        if (owner == Owner::Conversion) {
            source_ = std::make_unique<conversion::DocConversionSource>(doc, false);
            thread_ = std::thread([this, first] {
                while (!stop_)
                    Count(source_->ReadFrame(first) != nullptr);
            });
        } else {
            pin_ = doc.Pin();
            thread_ = std::thread([this, first] {
                while (!stop_)
                    Count(pin_->ReadFrame(first, true) != nullptr);
            });
        }
    }
    ~Reader() { Release(); }
    // Stops the worker and lets go of the document; true when every read
    // gave a frame.
    bool Release()
    {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
        }
        source_.reset();
        pin_.reset();
        return reads_ > 0 && failed_ == 0;
    }

private:
    void Count(bool ok)
    {
        ++reads_;
        failed_ += !ok;
    }

    std::unique_ptr<conversion::DocConversionSource> source_;
    std::shared_ptr<CBNLightDoc> pin_;
    std::atomic<bool> stop_{false};
    std::atomic<int> reads_{0};
    std::atomic<int> failed_{0};
    std::thread thread_;
};

class DocumentClose : public testing::TestWithParam<CloseCase> {};

TEST_P(DocumentClose, APinnedDocumentClosesWhenItsLastPinGoesAndNothingIsFreedBefore)
{
    const CloseCase c = GetParam();
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    movie.frames = 40;
    movie.rate = 200;
    const std::string folder = program.Path("Test_A");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    ASSERT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));

    CBNLightDoc* doc = nullptr;
    CThumbnailDoc* layout = nullptr;
    if (c.owner == Owner::LayoutPane) {
        ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
        Settle();
        layout = program.Tests().LayoutDoc();
        ASSERT_NE(layout, nullptr);
        doc = program.Tests().List().GetPaneDoc(0);
    } else {
        ASSERT_TRUE(program.Documents().OpenDocumentFile(folder + "/a.avi"));
        Settle();
        ASSERT_FALSE(program.Documents().OpenDocuments().empty());
        doc = program.Documents().OpenDocuments().back();
    }
    ASSERT_NE(doc, nullptr);
    if (c.state == State::Playing) {
        CBNLightDoc& player = layout ? *layout : *doc;
        player.SetLoopPlay(1);
        player.Play();
        Settle();
    }
    const bool pinned = c.state == State::Pinned || c.owner == Owner::Conversion || c.owner == Owner::Tracking;
    std::unique_ptr<Reader> reader;
    if (pinned)
        reader = std::make_unique<Reader>(c.owner == Owner::View || c.owner == Owner::LayoutPane ? Owner::Tracking
                                                                                                  : c.owner,
                                          *doc);
    // Kept by the test to tell the document's identity only.
    const std::weak_ptr<ui::Document> watched = doc->weak_from_this();

    switch (c.request) {
    case Request::Close:
        if (layout) {
            program.Tests().List().ClosePane(0);
            program.Tests().ApplyLayout();
        } else {
            ASSERT_TRUE(doc->RequestClose());
        }
        break;
    case Request::CloseAll:
        ASSERT_TRUE(program.Command(kCmdCloseAllTests));
        break;
    case Request::Exit:
        program.MainFrame().close();
        break;
    }
    Settle();
    EXPECT_EQ(IsOpen(program, doc), pinned) << "a pinned document stays open, any other closes";
    if (c.request == Request::Exit)
        EXPECT_EQ(program.MainFrame().isVisible(), pinned) << "the exit waits for the pinned document";
    if (!pinned) {
        EXPECT_TRUE(watched.expired()) << "a closed document nobody pins is gone";
        return;
    }
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(reader->Release()) << "every read while the close waited gave a frame";
    EXPECT_TRUE(SettleUntil([&] { return !IsOpen(program, doc) && watched.expired(); }))
        << "the close asked meanwhile is carried out with the last pin";
    if (c.request == Request::Exit) {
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

// The layout read by a running report, closed by each request: the close
// asks the run to stop and says so, and the window goes once the run has let
// go of the layout (the exit is refused meanwhile and goes through when asked
// again); nothing the run reads is freed before.
class ReportRunClose : public testing::TestWithParam<Request> {};

TEST_P(ReportRunClose, TheRunIsStoppedTheUserToldAndTheLayoutClosesWhenItHasEnded)
{
    const Request request = GetParam();
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    movie.frames = 40;
    movie.rate = 200;
    const std::string folder = program.Path("Test_R");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    ASSERT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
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
    const std::weak_ptr<ui::Document> layout = frame->Layout().weak_from_this();
    dialog->OnCreate();
    ASSERT_TRUE(dialog->IsRunning());
    switch (request) {
    case Request::Close:
        frame->close();
        break;
    case Request::CloseAll:
        ASSERT_TRUE(program.Command(kCmdCloseAllTests));
        break;
    case Request::Exit:
        program.MainFrame().close();
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    ASSERT_EQ(result.outcome, ReportRunResult::Outcome::Cancelled) << "forty pages outlast the request";
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_REPORT_STOPPED_BY_CLOSE));
    EXPECT_TRUE(SettleUntil([&] { return program.Tests().LayoutFrame() == nullptr && layout.expired(); }))
        << "the close asked meanwhile is carried out once the run lets go";
    if (request == Request::Exit) {
        EXPECT_TRUE(program.MainFrame().isVisible()) << "the exit waited for the run";
        program.MainFrame().close();
        Settle();
        EXPECT_FALSE(program.MainFrame().isVisible()) << "the exit asked again goes through";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ReportRunClose, testing::Values(Request::Close, Request::CloseAll, Request::Exit),
                         [](const auto& info) { return std::string(Name(info.param)); });

} // namespace
