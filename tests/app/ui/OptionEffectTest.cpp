// What the user changes in Settings > Option, and the values the program
// keeps in its settings file, act in the running program: each row sets an
// option through the Options dialog and OK (or a command that keeps a
// value), runs the command that reads it and looks at the effect; a row
// whose value persists then starts the program again on the settings file
// the first run wrote and looks at the effect once more. The programs run in
// folders of the test's, with the home folder (the default image folder's
// parent) a temporary one too.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "app/Menu120CommandIds.h"
#include "app/ui/CamCtrlBar.h"
#include "app/ui/TestCommands.h"
#include "docview/BNLightDoc.h"
#include "docview/DocSettings.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "foundation/IniFile.h"
#include "options/AppSettingsStore.h"
#include "options/ui/OptionDialog.h"
#include "options/ui/ReportExportDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/DesktopEntries.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The desktop's file manager and viewer, as the program asks them to open
// a file URL.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<std::string> paths;
public slots:
    void open(const QUrl& url) { paths.push_back(url.toLocalFile().toStdString()); }
};

namespace {

using program_test::RunningProgram;

// The home folder of the programs the test starts, for the test's life.
class TemporaryHome {
public:
    TemporaryHome()
    {
        const char* before = std::getenv("HOME");
        had_ = before != nullptr;
        saved_ = before ? before : "";
        setenv("HOME", dir_.path().c_str(), 1);
    }
    ~TemporaryHome()
    {
        if (had_)
            setenv("HOME", saved_.c_str(), 1);
        else
            unsetenv("HOME");
    }

private:
    testing_support::TempDir dir_;
    bool had_ = false;
    std::string saved_;
};

// What the rows share: test folders that outlive both runs, and what the
// desktop and the message boxes were asked.
struct World {
    testing_support::TempDir data;
    testing_support::DesktopEntries desktop;
    OpenedUrls urls;
    ui::MessageBoxAnswers boxes{};

    std::string Folder(const std::string& name) const
    {
        const std::string path = (data / name).string();
        std::filesystem::create_directories(path);
        return path;
    }
    // A test folder of two movies and an image sequence.
    std::string Test(const std::string& name) const
    {
        const std::string folder = Folder(name);
        if (std::filesystem::exists(folder + "/a.avi"))
            return folder;
        std::filesystem::create_directories(folder + "/cam1");
        sample::AviOptions movie;
        movie.width = 64;
        movie.height = 48;
        movie.frames = 10;
        EXPECT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
        EXPECT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
        EXPECT_TRUE(sample::WriteSequence(folder + "/cam1", "img", "tif", 64, 48, 0, 3, 4));
        return folder;
    }
};

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// Runs Settings > Option, lets `edit` change the dialog's controls and
// presses OK.
void ChangeOptions(RunningProgram& program, const std::function<void(COptionDialog&)>& edit)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<COptionDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        edit(*dialog);
        dialog->accept();
        if (dialog->isVisible())
            dialog->reject(); // a page refused: the row's expectation fails
    });
    poll.start();
    EXPECT_TRUE(program.Command(kCmdOptions));
}

// Shows the page that holds the control and returns the control.
template <typename Control>
Control* OnPage(COptionDialog& dialog, const char* page, const char* control)
{
    const QList<QListWidgetItem*> items = dialog.PageList()->findItems(QString::fromLatin1(page), Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << page;
    if (!items.empty())
        dialog.PageList()->setCurrentItem(items.front());
    auto* widget = dialog.findChild<Control*>(QString::fromLatin1(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

void Check(COptionDialog& dialog, const char* page, const char* box)
{
    if (auto* check = OnPage<QCheckBox>(dialog, page, box))
        check->setChecked(true);
}

void Type(COptionDialog& dialog, const char* page, const char* edit, const std::string& text)
{
    if (auto* line = OnPage<QLineEdit>(dialog, page, edit))
        line->setText(QString::fromStdString(text));
}

// The folder the next folder chooser starts on (its parent shown, its name
// preset); the chooser is cancelled.
std::optional<std::string> ChooserStart(const std::function<void()>& command)
{
    std::optional<std::string> shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        const QStringList selected = dialog->selectedFiles();
        shown = selected.empty() ? std::string() : selected.front().toStdString();
        dialog->reject();
    });
    poll.start();
    command();
    return shown;
}

std::string Canonical(const std::optional<std::string>& path)
{
    std::error_code ignored;
    return path ? std::filesystem::weakly_canonical(*path, ignored).string() : "(no chooser)";
}

bool BoxSaid(const World& world, const std::string& text)
{
    for (const auto& box : world.boxes.Asked())
        if (box.text == text)
            return true;
    return false;
}

std::string Formatted(uint32_t id, const std::string& value)
{
    return win::FormatString(win::LoadStringText(id).c_str(), value.c_str());
}

// The Report command of a layout of Test_A (opened in one pane unless a
// layout is open), its dialog on the "Output settings" tab; null when a
// step failed.
CReportExportDlg* ReportSettingsTab(RunningProgram& program, World& world)
{
    if (program.Tests().PaneCount() == 0 && program.Tests().OpenTestFolder(1, world.Test("Test_A"), -1) != 1)
        return nullptr;
    if (!program.Command(kCmdCreateReport) || !program.Tests().LayoutFrame())
        return nullptr;
    auto* dialog = program.Tests().LayoutFrame()->findChild<CReportExportDlg*>();
    if (dialog)
        dialog->Tabs()->setCurrentIndex(1);
    return dialog;
}

// The number edit `name` of the dialog.
QLineEdit* ReportNumber(CReportExportDlg& dialog, const char* name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// The image layout typed into the dialog and left, as the user does.
void TypeReportLayout(CReportExportDlg& dialog, const char* vertical, const char* horizontal)
{
    for (const auto& [name, text] : {std::pair{"layoutVertical", vertical}, std::pair{"layoutHorizontal", horizontal}})
        if (QLineEdit* edit = ReportNumber(dialog, name)) {
            edit->setText(QString::fromLatin1(text));
            emit edit->editingFinished();
        }
}

// The next Report dialog shows the image layout (vertical x horizontal).
void ExpectReportLayout(RunningProgram& program, World& world, const char* vertical, const char* horizontal)
{
    CReportExportDlg* dialog = ReportSettingsTab(program, world);
    ASSERT_NE(dialog, nullptr);
    for (const auto& [name, text] : {std::pair{"layoutVertical", vertical}, std::pair{"layoutHorizontal", horizontal}})
        if (QLineEdit* edit = ReportNumber(*dialog, name)) {
            EXPECT_EQ(edit->text().toStdString(), text) << name;
        }
}

struct OptionCase {
    const char* name;
    // The option's change, made in the first run only.
    std::function<void(RunningProgram&, World&)> set;
    // The command that reads the value, and its effect; both runs.
    std::function<void(RunningProgram&, World&)> effect;
    bool persists;
};

CThumbnailDoc* Layout(RunningProgram& program) { return program.Tests().GetActiveViewerDoc(); }

const OptionCase kCases[] = {
    {"the test folder chooser starts in the default image folder",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [&](COptionDialog& d) { Type(d, "Common", "commonFolder", w.Folder("Images")); });
     },
     [](RunningProgram& p, World& w) {
         EXPECT_EQ(Canonical(ChooserStart([&] { p.Command(kCmdOpenLayout1); })), Canonical(w.Folder("Images")));
     },
     true},
    {"a test folder opened becomes the default image folder when asked",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [](COptionDialog& d) { Check(d, "Common", "commonLatest"); });
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
     },
     [](RunningProgram& p, World& w) {
         if (p.Tests().PaneCount() != 0) {
             EXPECT_TRUE(p.Command(kCmdCloseAllTests));
         }
         EXPECT_EQ(Canonical(ChooserStart([&] { p.Command(kCmdOpenLayout1); })), Canonical(w.Test("Test_A")));
     },
     true},
    {"the step buttons stay within the selected test",
     [](RunningProgram& p, World&) {
         ChangeOptions(p, [](COptionDialog& d) { Check(d, "Common", "commonUpDown"); });
     },
     [](RunningProgram& p, World& w) {
         AppTestCommands& tests = p.Tests();
         ASSERT_EQ(tests.OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         ASSERT_EQ(tests.OpenTestFolder(1, w.Test("Test_B"), -1), 1);
         TestList& list = tests.List();
         ASSERT_EQ(list.GetTestCount(), 6);
         list.AssignPane(0, 2); // Test_A's last recording
         tests.ApplyLayout();
         tests.CamCtrl()->Button(CCamCtrl::kDownIds[0])->click();
         EXPECT_EQ(list.GetPaneDoc(0), list.GetDoc(0)) << "down from Test_A's last comes back to its first";
     },
     true},
    {"the layout command's pane count is the one dropped files open with",
     [](RunningProgram& p, World& w) {
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         EXPECT_TRUE(p.Command(kCmdOpenLayout2));
         EXPECT_EQ(p.App().OptionStore().LAYOUT_SCREEN_DIV, 2);
         EXPECT_TRUE(p.Command(kCmdCloseAllTests));
     },
     [](RunningProgram& p, World& w) {
         p.Tests().OpenDroppedPaths({w.Test("Test_B")}, -1);
         EXPECT_EQ(p.Tests().PaneCount(), 2);
     },
     true},
    {"titles switched off stay off for the next layout",
     [](RunningProgram& p, World& w) {
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         EXPECT_TRUE(p.Command(kCmdShowTitles));
         EXPECT_EQ(p.App().OptionStore().LAYOUT_TITLE_VISIBLE, 0);
         EXPECT_TRUE(p.Command(kCmdCloseAllTests));
     },
     [](RunningProgram& p, World& w) {
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         Settle();
         ASSERT_NE(Layout(p), nullptr);
         EXPECT_EQ(Layout(p)->PanesPort().GetOptions().showTitles, false);
         EXPECT_EQ(Layout(p)->GetImageLayout().showTitles, 0) << "the geometry has no title strip";
         EXPECT_EQ(p.MainFrame().Router().Query(kCmdShowTitles).Check(), std::optional<int>(0));
     },
     true},
    {"centring switched on stays on for the next layout",
     [](RunningProgram& p, World& w) {
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         EXPECT_TRUE(p.Command(kCmdCentring));
         EXPECT_EQ(p.App().OptionStore().LAYOUT_ALIGN_CENTER_SCREEN, 1);
         EXPECT_TRUE(p.Command(kCmdCloseAllTests));
     },
     [](RunningProgram& p, World& w) {
         ASSERT_EQ(p.Tests().OpenTestFolder(1, w.Test("Test_A"), -1), 1);
         ASSERT_NE(Layout(p), nullptr);
         EXPECT_TRUE(Layout(p)->PanesPort().GetOptions().alignCenter);
         EXPECT_EQ(p.MainFrame().Router().Query(kCmdCentring).Check(), std::optional<int>(1));
     },
     true},
    {"Open Snapshot Folder opens the snapshot page's folder",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [&](COptionDialog& d) { Type(d, "Snapshot", "snapshotFolder", w.Folder("Shots")); });
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         w.desktop.AddViewer("inode/directory");
         EXPECT_TRUE(p.Command(kCmdSnapshotFolder));
         EXPECT_EQ(w.urls.paths, std::vector<std::string>{w.Folder("Shots")});
     },
     true},
    {"Open Snapshot Folder without a file manager names the folder in a box",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [&](COptionDialog& d) { Type(d, "Snapshot", "snapshotFolder", w.Folder("Shots")); });
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         w.desktop.AddViewer("application/pdf"); // a viewer, but of other files
         EXPECT_TRUE(p.Command(kCmdSnapshotFolder));
         EXPECT_TRUE(w.urls.paths.empty());
         EXPECT_TRUE(BoxSaid(w, Formatted(IDS_FOLDER_NOT_OPENED, w.Folder("Shots"))));
     },
     true},
    {"Open video export folder opens the video export page's folder",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [&](COptionDialog& d) { Type(d, "Video Export", "videoFolder", w.Folder("Movies")); });
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         w.desktop.AddViewer("inode/directory");
         EXPECT_TRUE(p.Command(kCmdVideoExportFolder));
         EXPECT_EQ(w.urls.paths, std::vector<std::string>{w.Folder("Movies")});
     },
     true},
    {"a snapshot folder removed after OK is reported, not opened",
     [](RunningProgram& p, World& w) {
         ChangeOptions(p, [&](COptionDialog& d) { Type(d, "Snapshot", "snapshotFolder", w.Folder("Gone")); });
         std::filesystem::remove(w.Folder("Gone"));
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         EXPECT_TRUE(p.Command(kCmdSnapshotFolder));
         EXPECT_TRUE(w.urls.paths.empty());
         EXPECT_TRUE(BoxSaid(w, Formatted(IDS_SNAPSHOT_FOLDER_MISSING, (w.data / "Gone").string())));
     },
     false},
    {"Help > Manual opens the manual the settings name",
     [](RunningProgram& p, World& w) {
         // A manual that is not there is told in a box instead of opened.
         std::ofstream(w.data / "manual.pdf") << "%PDF-1.4";
         p.App().OptionStore().MANUAL_FILE_PATH = (w.data / "manual.pdf").string();
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         w.desktop.AddViewer("application/pdf");
         EXPECT_TRUE(p.Command(kCmdManual));
         EXPECT_EQ(w.urls.paths, std::vector<std::string>{(w.data / "manual.pdf").string()});
     },
     true},
    {"Help > Manual without a PDF viewer names the file in a box",
     [](RunningProgram& p, World& w) {
         std::ofstream(w.data / "manual.pdf") << "%PDF-1.4";
         p.App().OptionStore().MANUAL_FILE_PATH = (w.data / "manual.pdf").string();
     },
     [](RunningProgram& p, World& w) {
         w.urls.paths.clear();
         w.desktop.AddViewer("image/png"); // a viewer, but of other files
         EXPECT_TRUE(p.Command(kCmdManual));
         EXPECT_TRUE(w.urls.paths.empty());
         EXPECT_TRUE(BoxSaid(w, Formatted(IDS_MANUAL_NOT_SHOWN, (w.data / "manual.pdf").string())));
     },
     true},
    {"the wave page's switch shows the display settings before wave data opens",
     [](RunningProgram& p, World&) {
         EXPECT_FALSE(CBNLightDoc::AppSettings().GetOpenGraphSettingsForNewPair());
         ChangeOptions(p, [](COptionDialog& d) { Check(d, "Wave File", "waveBefore"); });
     },
     [](RunningProgram&, World&) { EXPECT_TRUE(CBNLightDoc::AppSettings().GetOpenGraphSettingsForNewPair()); },
     true},
    {"the report image layout closed with Close comes back in the next report dialog",
     [](RunningProgram& p, World& w) {
         CReportExportDlg* dialog = ReportSettingsTab(p, w);
         ASSERT_NE(dialog, nullptr);
         TypeReportLayout(*dialog, "2", "3");
         dialog->findChild<QPushButton*>(QStringLiteral("close"))->click();
         EXPECT_FALSE(dialog->isVisible());
         EXPECT_TRUE(p.Command(kCmdCloseAllTests));
     },
     [](RunningProgram& p, World& w) {
         ExpectReportLayout(p, w, "2", "3");
         EXPECT_TRUE(p.Command(kCmdCloseAllTests));
     },
     true},
    {"the report image layout left open at exit comes back in the next report dialog",
     [](RunningProgram& p, World& w) {
         CReportExportDlg* dialog = ReportSettingsTab(p, w);
         ASSERT_NE(dialog, nullptr);
         TypeReportLayout(*dialog, "4", "2");
         EXPECT_TRUE(dialog->isVisible());
     },
     [](RunningProgram& p, World& w) { ExpectReportLayout(p, w, "4", "2"); },
     true},
    {"the graph pane's split the user chose is restored",
     [](RunningProgram&, World&) {
         CBNLightDoc::AppSettings().SetGraphPaneSizes({410, 170, 520, 260});
     },
     [](RunningProgram&, World&) {
         EXPECT_EQ(CBNLightDoc::AppSettings().GetGraphPaneSizes(), (GraphPaneSizes{410, 170, 520, 260}));
     },
     true},
};

class OptionEffectTest : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionEffectTest, TakesEffectAtOnceAndAfterARestart)
{
    const OptionCase& c = GetParam();
    TemporaryHome home;
    World world;
    std::string ini;
    {
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        c.set(program, world);
        c.effect(program, world);
        if (!c.persists)
            return;
        if (program.Tests().PaneCount() != 0)
            program.Command(kCmdCloseAllTests);
        const std::string path = program.Settings().SettingsPath();
        ASSERT_EQ(program.App().ExitInstance(), 0);
        ini = testing_support::TempDir::read(path);
    }
    RunningProgram restarted(ini);
    ASSERT_TRUE(restarted.Started());
    c.effect(restarted, world);
}

// The settings file's per-kind colours reach every recording the program
// opens, by the kind's name; a kind the table lacks keeps none.
TEST(KindColours, EveryOpenedRecordingTakesItsKindsColours)
{
    TemporaryHome home;
    World world;
    RunningProgram program("[COLOR]\nREGCOUNT=2\nMODE0=AVI\nBKCOLOR0=0x000102\nBKTEXT0=0x030405\nTEXT0=0x060708\n"
                           "MODE1=REC\nBKCOLOR1=0x0000FF\n");
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(program.Tests().OpenTestFolder(4, world.Test("Test_A"), -1), 1);
    TestList& list = program.Tests().List();
    ASSERT_EQ(list.GetTestCount(), 3);
    for (int i = 0; i < list.GetTestCount(); ++i) {
        CBNLightDoc* doc = list.GetDoc(i);
        ASSERT_NE(doc, nullptr);
        const CBNLightDoc::KindValues expected =
            doc->GetDocType() == kDocAvi ? CBNLightDoc::KindValues{0x000102, 0x030405, 0x060708, 0, 0}
                                                      : CBNLightDoc::KindValues{};
        EXPECT_EQ(doc->GetKindValues(), expected) << list.GetPath(i);
    }
}

// The camera I/O user settings and the on-screen-display settings are read
// at start and written back at exit, each value as its record takes it.
TEST(CameraIoSettings, AreReadAtStartAndWrittenBackAtExit)
{
    TemporaryHome home;
    RunningProgram program("[USER_SETTING2]\nBZ_SYNC_TIME=2\nBZ_SYNC_SIGNAL=9\n[OPTION]\nOSD_DISP=NONE\n");
    ASSERT_TRUE(program.Started());
    const std::string path = program.Settings().SettingsPath();
    ASSERT_EQ(program.App().ExitInstance(), 0);
    const RIniFile ini(path);
    EXPECT_EQ(ini.GetInt("USER_SETTING2", "BZ_SYNC_TIME", -1), 2);
    EXPECT_EQ(ini.GetInt("USER_SETTING2", "BZ_SYNC_SIGNAL", -1), 0) << "a value out of its range is not kept";
    for (const char* section : {"USER_SETTING1", "USER_SETTING3"})
        EXPECT_EQ(ini.GetInt(section, "BZ_EXP_TIMING", -1), 1) << section;
    EXPECT_EQ(ini.GetString("OPTION", "OSD_DISP", ""), "NONE");
    EXPECT_EQ(ini.GetString("OPTION", "OSD_DISP_MODE", ""), "ALWAYS");
}

// The I/O signal records go back to the settings file at exit as they were
// read: the user set, the set under unsuffixed keys and the choice of set.
TEST(CameraIoSettings, IoSignalRecordsGoBackToTheSettingsFileAtExit)
{
    TemporaryHome home;
    RunningProgram program("[OPTION]\nIN_SIGNAL_TRIG_SEL_USER=2\nIN_SIGNAL_TRIG_SEL=4\nIN_SIGNAL_SETTING=2\n"
                           "[SARN]\nTRIGGER_FILTER_USER=3.5\n");
    ASSERT_TRUE(program.Started());
    const std::string path = program.Settings().SettingsPath();
    ASSERT_EQ(program.App().ExitInstance(), 0);
    const RIniFile ini(path);
    EXPECT_EQ(ini.GetInt("OPTION", "IN_SIGNAL_TRIG_SEL_USER", -1), 2);
    EXPECT_EQ(ini.GetInt("OPTION", "IN_SIGNAL_TRIG_SEL", -1), 4);
    EXPECT_EQ(ini.GetInt("OPTION", "IN_SIGNAL_SETTING", -1), 2);
    EXPECT_EQ(ini.GetString("SARN", "TRIGGER_FILTER_USER", ""), "3.5");
}

INSTANTIATE_TEST_SUITE_P(Options, OptionEffectTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace

#include "OptionEffectTest.moc"
