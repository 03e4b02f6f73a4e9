// The main window's services to the multi-camera bar's downloads, on the
// running program: the continuous-conversion lists, the range a download
// set-up chose, the message box's parent, and File > Download carried out
// through the window's queue, after the playback bar when it is committing
// a typed position.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "app/ui/MainFrameBarHost.h"
#include "app/ui/MainFrameServices.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/MsgDlg.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Profile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

using program_test::RunningProgram;

struct Program {
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    MainFrameBarHost host{program.App(), program.MainFrame()};

    Program() { EXPECT_TRUE(program.Started()); }
    CMainFrame& Frame() { return program.MainFrame(); }
    AppSettings::Sarn& Sarn() { return program.Settings().sarn; }
    CToolBarkt* MainBar() const
    {
        MainFramePlaybars* bars = MainFramePlaybars::Of(&program.MainFrame());
        return bars ? bars->MainBar() : nullptr;
    }
    void OpenRecording()
    {
        sample::AviOptions options;
        options.width = 160;
        options.height = 120;
        options.frames = 20;
        options.motionJpeg = true;
        const std::string path = program.Path("Sample.avi");
        ASSERT_TRUE(sample::WriteAvi(path, options));
        ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
        QCoreApplication::processEvents();
    }
};

conversion::ContFCParams OneJob()
{
    conversion::ContFCParams list;
    list.jobs.emplace_back();
    return list;
}

TEST(MainFrameDownloadTest, ClearingTheListsUnmarksBoth)
{
    Program p;
    ContConvLists& lists = p.Frame().ContConv();
    EXPECT_FALSE(lists.IsList1Set());
    lists.SetContConvList1(OneJob());
    lists.SetContConvList2(OneJob());
    p.host.ClearContConvLists();
    EXPECT_FALSE(lists.IsList1Set());
    EXPECT_FALSE(lists.IsList2Set());
}

TEST(MainFrameDownloadTest, RangeTextsGoToTheirOwnSettingsAndAreWritten)
{
    struct Case {
        bool automatic;
        const char* begin;
        const char* end;
    };
    for (const Case c : {Case{false, "0.25", "1.5"}, Case{true, "-0.5", "---"}}) {
        Program p;
        AppSettings::Sarn& sarn = p.Sarn();
        sarn.dloadRangeBeg = sarn.dloadRangeEnd = "old";
        sarn.autoDloadRangeBeg = sarn.autoDloadRangeEnd = "old auto";
        p.host.SetSceneTimeTexts(c.automatic, c.begin, c.end);
        EXPECT_EQ(c.automatic ? sarn.autoDloadRangeBeg : sarn.dloadRangeBeg, c.begin);
        EXPECT_EQ(c.automatic ? sarn.autoDloadRangeEnd : sarn.dloadRangeEnd, c.end);
        // The other pair keeps its texts.
        EXPECT_EQ(c.automatic ? sarn.dloadRangeBeg : sarn.autoDloadRangeBeg, c.automatic ? "old" : "old auto");
        EXPECT_EQ(c.automatic ? sarn.dloadRangeEnd : sarn.autoDloadRangeEnd, c.automatic ? "old" : "old auto");

        ASSERT_EQ(sarn.invalidDloadRangeBeg, 1);
        p.host.ClearInvalidDloadRangeBeg();
        EXPECT_EQ(sarn.invalidDloadRangeBeg, 0);
        EXPECT_EQ(sarn.invalidDloadRangeEnd, 1) << "only the start counts again";

        // The settings file keeps them for the next start.
        AppSettingsPorts none;
        ASSERT_EQ(p.program.Settings().SaveSettings(none), 1);
        const std::string& ini = p.program.Settings().SettingsPath();
        const auto text = [&](const char* key) {
            char buffer[64] = {};
            win::GetPrivateProfileString("SARN", key, "", buffer, sizeof buffer, ini.c_str());
            return std::string(buffer);
        };
        EXPECT_EQ(text(c.automatic ? "AUTO_DLOADRANGE_BEG" : "DLOADRANGE_BEG"), c.begin);
        EXPECT_EQ(text(c.automatic ? "AUTO_DLOADRANGE_END" : "DLOADRANGE_END"), c.end);
        EXPECT_EQ(win::GetPrivateProfileInt("SARN", "INVALID_DLOADRANGEBEG", -1, ini.c_str()), 0);
    }
}

TEST(MainFrameDownloadTest, TheChosenRangeShowsOnTheMainPlaybackBar)
{
    Program p;
    p.OpenRecording();
    CToolBarkt* bar = p.MainBar();
    ASSERT_NE(bar, nullptr);
    p.host.ToolbarSetRange(BlockFrame(0, 3), BlockFrame(0, 12));
    const QString start = bar->Half().Edit(1)->text();
    const QString end = bar->Half().Edit(2)->text();
    p.host.ToolbarSetRange(BlockFrame(0, 5), BlockFrame(0, 9));
    EXPECT_NE(bar->Half().Edit(1)->text(), start);
    EXPECT_NE(bar->Half().Edit(2)->text(), end);
    p.host.ToolbarSetRange(BlockFrame(0, 3), BlockFrame(0, 12));
    EXPECT_EQ(bar->Half().Edit(1)->text(), start);
    EXPECT_EQ(bar->Half().Edit(2)->text(), end);
    p.program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

TEST(MainFrameDownloadTest, MessageBoxCloseLeavesADisabledParentDisabled)
{
    for (const bool enables : {true, false}) {
        Program p;
        MainFrameServices* services = MainFrameServices::Of(&p.Frame());
        ASSERT_NE(services, nullptr);
        EXPECT_TRUE(services->MessageDlgEnablesParent());
        p.host.SetMessageDlgEnablesParent(enables);
        EXPECT_EQ(services->MessageDlgEnablesParent(), enables);
        services->SetMessageDlgText("Downloading...");
        p.Frame().setEnabled(false);
        services->CloseMessageDlg();
        EXPECT_EQ(services->MessageDlg(), nullptr);
        EXPECT_FALSE(p.Frame().isEnabled());
        p.Frame().setEnabled(true);
    }
}

TEST(MainFrameDownloadTest, DownloadRunsOnceFromTheQueueAndWithoutACameraSaysNothing)
{
    for (const int dialogAlways : {0, 1}) {
        Program p;
        p.program.Settings().program.dlDispType = dialogAlways;
        // No camera is connected: the item is greyed, and its handler,
        // run all the same, asks for nothing.
        EXPECT_FALSE(p.program.MainFrame().Router().Query(kCmdDownload).Enabled().value_or(true));
        ASSERT_TRUE(p.Frame().OnCommand(kCmdDownload));
        EXPECT_TRUE(p.Frame().DownloadPending());
        // A second request before the first is carried out is dropped.
        ASSERT_TRUE(p.Frame().OnCommand(kCmdDownload));
        QCoreApplication::processEvents();
        EXPECT_FALSE(p.Frame().DownloadPending());
        EXPECT_TRUE(p.boxes.Asked().empty()) << "no camera: nothing to download, nothing to say";
        // Accepted again once handled.
        p.Frame().RequestDownload();
        EXPECT_TRUE(p.Frame().DownloadPending());
        QCoreApplication::processEvents();
        EXPECT_FALSE(p.Frame().DownloadPending());
    }
}

TEST(MainFrameDownloadTest, DownloadWaitsForTheTypedPositionTheBarCommits)
{
    Program p;
    p.OpenRecording();
    CToolBarkt* bar = p.MainBar();
    ASSERT_NE(bar, nullptr);
    bar->Half().EnableEditInput(true);
    QLineEdit* startEdit = bar->Half().Edit(1);
    // The request arrives while the bar applies the typed start.
    bool arrivedInCommit = false;
    bool pendingAfterArrival = false;
    QObject::connect(startEdit, &QLineEdit::textChanged, startEdit, [&] {
        if (!bar->Half().InCommit() || arrivedInCommit)
            return;
        arrivedInCommit = true;
        p.Frame().RequestDownload();
        p.Frame().OnMessage(CMainFrame::kDownloadMessage, 0, 0);
        pendingAfterArrival = p.Frame().DownloadPending();
    });
    startEdit->setText("5");
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(startEdit, &out);
    ASSERT_TRUE(arrivedInCommit);
    EXPECT_TRUE(pendingAfterArrival) << "held while the bar commits";
    // The bar hands the request back when it has finished.
    EXPECT_TRUE(p.Frame().DownloadPending());
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.Frame().DownloadPending());
    p.program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

} // namespace
