// The application object started against a program folder of the test's:
// the main window's menus, status panes and bars, the missing-key stop, the
// settings written at the close, the digital I/O outputs, the Japanese
// start and a second copy handing over to the first.

#include "app/FakeComponentVersions.h"
#include "app/FakeDioDriver.h"
#include "app/SettingsTestSupport.h"
#include "app/AppMenus.h"
#include "app/Menu120CommandIds.h"
#include "app/ui/CamCtrlBar.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"
#include "camera/bar/CSarnBar.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StatusPanes.h"
#include "platform/ui/StringLanguage.h"
#include "platform/ui/ViewBase.h"
#include "platform/win/ProcessLauncher.h"
#include "support/TempDir.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>

namespace {

using settings_test::RegistryContent;
using testing_support::TempDir;

const char* const kSdkKeys = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V5]\n"
                             "\"ActLogPath\"=\"/nonexistent/v5\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n"
                             "\"ActLogPath\"=\"/nonexistent/v3\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n";

// A program name of this run's own, so single-instance locks never meet
// another test's.
std::string UniqueProgramName()
{
    static std::atomic<int> counter{0};
    return "VARIRT" + std::to_string(getpid()) + "x" + std::to_string(counter++);
}

// A program folder with its settings file, registry, outside components
// (all at the versions the gates want) and a fake digital I/O card.
struct ProgramFolder {
    TempDir dir;
    std::string name = UniqueProgramName();
    RegistryContent registry;
    FakeComponentVersions versions = FakeComponentVersions::Installed({4, 0, 7, 63}, {1, 3, 2, 0});
    std::shared_ptr<FakeDioLog> dio = std::make_shared<FakeDioLog>();
    std::array<uint8_t, 2> card{0, 0};

    explicit ProgramFolder(const std::string& ini = "", const std::string& keys = kSdkKeys) : registry(keys)
    {
        if (!ini.empty())
            dir.write(name + ".ini", ini);
    }
    std::string Folder() const { return dir.path().string() + "/"; }
    std::filesystem::path IniPath() const { return dir / (name + ".ini"); }

    StartupEnvironment Environment()
    {
        StartupEnvironment env;
        env.programFolder = Folder();
        env.programName = name;
        env.versions = &versions;
        env.adapters = [](std::vector<NetworkAdapter>& list) {
            NetworkAdapter a;
            a.description = "test0";
            list.push_back(a);
            return true;
        };
        env.dioDriver = [this](const std::string&) { return std::make_unique<FakeDioDriver>(dio, card); };
        return env;
    }
};

// "-" separators, "title {" ... "}" submenus, "id text" items.
std::vector<std::string> MenuOutline(QMenu* menu)
{
    std::vector<std::string> out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            out.push_back("-");
        } else if (QMenu* sub = action->menu()) {
            out.push_back(sub->title().toStdString() + " {");
            for (const std::string& s : MenuOutline(sub))
                out.push_back(s);
            out.push_back("}");
        } else {
            out.push_back(std::to_string(ui::CommandRouter::CommandId(action)) + " " + action->text().toStdString());
        }
    }
    return out;
}

std::vector<std::string> MenuTitles(const CMainFrame& frame)
{
    std::vector<std::string> titles;
    for (QMenu* menu : frame.ShownMenus())
        titles.push_back(menu->title().toStdString());
    return titles;
}

// Restores English for the tests that follow a Japanese start.
struct EnglishAfterwards {
    ~EnglishAfterwards() { ui::InstallStringLanguage(win::LANG_ENGLISH_US); }
};

TEST(Startup, MainWindowWithMenusStatusPanesAndBars)
{
    ProgramFolder program("[OPTION]\nBASIC_MODE=0\n");
    ui::MessageBoxAnswers boxes;
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(app.StartupComplete());
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    EXPECT_EQ(app.SingleInstanceName(), program.name + program.name + "multi");
    EXPECT_TRUE(frame->isMaximized());

    EXPECT_EQ(MenuTitles(*frame),
              (std::vector<std::string>{"&File", "&View", "&AVISettings", "&Control", "&Settings", "&Help"}));
    QMenu* file = frame->ShownMenus()[0];
    EXPECT_EQ(MenuOutline(file),
              (std::vector<std::string>{"2529 Open Test by 1 divided layout\tCtrl+1",
                                        "2530 Open Test by 2 divided layout\tCtrl+2",
                                        "2532 Open Test by 4 divided layout\tCtrl+4", "-",
                                        "57601 &Open File...\tCtrl+O", "32823 Open Ca&mera...\tCtrl+C",
                                        "32892 Open &Data Cartridge...", "33027 Open Other...", "-",
                                        "32824 Do&wnload...\tCtrl+L", "32825 Au&to Download...", "-",
                                        "32827 Format Con&version...\tCtrl+Shift+J", "-",
                                        "40226 &Open Snapshot Folder\tCtrl+Alt+S",
                                        "40283 O&pen video export folder\tCtrl+Alt+V", "-", "57616 Recent File", "-",
                                        "57665 E&xit VARIR\tAlt+F4"}));
    // Opening the menu takes away what the program does not offer.
    frame->Router().UpdateMenu(file);
    std::vector<uint32_t> hidden;
    for (QAction* a : file->actions())
        if (!a->isSeparator() && !a->isVisible())
            hidden.push_back(ui::CommandRouter::CommandId(a));
    EXPECT_EQ(hidden, (std::vector<uint32_t>{57601, 32823, 32892, 33027, 57616}));
    EXPECT_EQ(GetMainFrame(), frame);

    const std::vector<std::string> avi = MenuOutline(frame->ShownMenus()[2]);
    ASSERT_GE(avi.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(avi.begin(), avi.begin() + 6),
              (std::vector<std::string>{"Super&impose {", "32902 &None", "32903 &Frame no.", "32904 &All",
                                        "32905 &CUSTOM", "}"}));

    // Menu 128 names the layout commands its own way, keeping their keys.
    const QList<QMenu*> layoutMenus = frame->Bars().BuildMenus(LayoutMenu128(), frame);
    ASSERT_EQ(layoutMenus.size(), 7);
    const std::vector<std::string> view = MenuOutline(layoutMenus[1]);
    const std::vector<std::string> layoutChoices = {"Layout {", "2529 1 division\tCtrl+1", "2530 2 division\tCtrl+2",
                                                    "2532 4 division\tCtrl+4"};
    EXPECT_NE(std::search(view.begin(), view.end(), layoutChoices.begin(), layoutChoices.end()), view.end());

    ui::StatusPanes& status = frame->Status();
    const std::map<uint32_t, std::string> panes = {{144, "  X : ----.--  Y : ----.--  "},
                                                   {142, "  R : ---  G : ---  B : ---  "},
                                                   {59137, "CAP"},
                                                   {59138, "NUM"},
                                                   {59139, "SCRL"}};
    for (const auto& [id, text] : panes) {
        ASSERT_NE(status.Pane(id), nullptr) << id;
        EXPECT_EQ(status.Pane(id)->text().toStdString(), text) << id;
    }

    struct BarCase {
        int id;
        bool visible;
        Qt::DockWidgetArea area;
    };
    const BarCase bars[] = {
        {CMainFrame::kMainPlaybackBar, false, Qt::BottomDockWidgetArea},
        {CMainFrame::kSubPlaybackBar, false, Qt::BottomDockWidgetArea},
        {CMainFrame::kCameraControlBar, false, Qt::BottomDockWidgetArea},
        {CMainFrame::kCameraInfoBar, true, Qt::LeftDockWidgetArea},
        {CMainFrame::kParameterBar, true, Qt::BottomDockWidgetArea}, // shown in the full mode
        {CMainFrame::kOverExposureBar, false, Qt::BottomDockWidgetArea},
        {CMainFrame::kExposureColorBar, false, Qt::BottomDockWidgetArea},
    };
    for (const BarCase& b : bars) {
        auto* dock = qobject_cast<QDockWidget*>(frame->Bar(b.id));
        ASSERT_NE(dock, nullptr) << b.id;
        EXPECT_EQ(dock->isVisible(), b.visible) << b.id;
        EXPECT_EQ(frame->dockWidgetArea(dock), b.area) << b.id;
    }
    ASSERT_NE(frame->Bar(CMainFrame::kMultiCameraBar), nullptr);
    EXPECT_FALSE(frame->Bar(CMainFrame::kMultiCameraBar)->isVisible());
    // The multi-camera bar is made with the frame; its hidden window is the
    // one its controls report to, and the close deletes them.
    CSarnBar& sarnBar = frame->SarnBar();
    ASSERT_NE(sarnBar.Window(), nullptr);
    EXPECT_TRUE(sarnBar.Window()->IsAlive());
    ASSERT_NE(sarnBar.GetV5Control(), nullptr);
    ASSERT_NE(sarnBar.GetV7Control(), nullptr);
    auto* paramList = qobject_cast<QDockWidget*>(frame->Bar(CMainFrame::kParameterListBar));
    ASSERT_NE(paramList, nullptr);
    EXPECT_TRUE(paramList->isFloating());
    EXPECT_FALSE(paramList->isVisible());
    EXPECT_EQ(app.Settings().conversion.siCheck, 0) << "the full mode clears SI_CHECK";
    ASSERT_NE(frame->DiskCheck(), nullptr);
    EXPECT_FALSE(frame->DiskCheck()->IsRunning());

    const std::string log = TempDir::read(program.dir / (program.name + "Info.log"));
    EXPECT_EQ(log.rfind("// VARIR 64bit AP LOG\n", 0), 0u);
    EXPECT_NE(log.find("\n// NIC Information\n(unused), test0, "), std::string::npos) << log;
    sarnBar.CreateJCamManager();
    frame->close();
    EXPECT_EQ(sarnBar.GetV5Control(), nullptr);
    EXPECT_EQ(sarnBar.GetV6Control(), nullptr);
    EXPECT_EQ(sarnBar.GetV7Control(), nullptr);
    EXPECT_EQ(sarnBar.GetJCamManager(), nullptr);
    app.ExitInstance();
}

TEST(Startup, BasicModeHidesTheParameterBar)
{
    ProgramFolder program("[OPTION]\nBASIC_MODE=1\n[CONVERSION]\nSI_CHECK=1\n");
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.GetMainFrame()->Bar(CMainFrame::kParameterBar)->isVisible());
    EXPECT_EQ(app.Settings().conversion.siCheck, 1);
    app.ExitInstance();
}

TEST(Startup, MissingV5KeyStopsWithItsMessageAndStillWritesTheSettings)
{
    // Only the V3 key: the V5 message shows and V3 is not examined.
    ProgramFolder program("[OPTION]\nCONVERT_TYPE=3\n",
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n\"ActLogPath\"=\"a\"\n");
    ui::MessageBoxAnswers boxes;
    program.card = {0x00, 0x00};
    program.dir.write("DioSetting.ini", "[DIO]\nDEVNAME=DIO000\nVALID_PORT=20\n");
    CDuVozeApp app(program.Environment());
    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Not Found No SARN_V5 or Nor a necessary key in the registry. ");
    EXPECT_FALSE(app.StartupComplete());
    app.ExitInstance();
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    // Written back, though no close ran.
    EXPECT_EQ(RIniFile(program.IniPath().string()).GetInt("OPTION", "CONVERT_TYPE", -1), 3);
    EXPECT_EQ(program.dio->closes, 1) << "the frame's end still closes the card";
}

TEST(Startup, CloseWritesSettingsAndBarLayout)
{
    ProgramFolder program("[OPTION]\nBASIC_MODE=0\n");
    {
        CDuVozeApp app(program.Environment());
        ASSERT_TRUE(app.InitInstance());
        app.Settings().option.convertType = 10;
        CMainFrame* frame = app.GetMainFrame();
        // The user moves the camera information bar to the right.
        frame->addDockWidget(Qt::RightDockWidgetArea, qobject_cast<QDockWidget*>(frame->Bar(CMainFrame::kCameraInfoBar)));
        // File/Exit closes the window through its close procedure.
        EXPECT_TRUE(frame->Router().Execute(kCmdExit));
        EXPECT_FALSE(frame->isVisible());
        app.ExitInstance();
    }
    const RIniFile ini(program.IniPath().string());
    EXPECT_EQ(ini.GetInt("OPTION", "CONVERT_TYPE", -1), 10);
    EXPECT_FALSE(ini.GetString("COTROLBAR-Summary", "State", "").empty());

    // The next start finds the bar where the last one left it.
    CDuVozeApp again(program.Environment());
    ASSERT_TRUE(again.InitInstance());
    CMainFrame* frame = again.GetMainFrame();
    EXPECT_EQ(frame->dockWidgetArea(qobject_cast<QDockWidget*>(frame->Bar(CMainFrame::kCameraInfoBar))),
              Qt::RightDockWidgetArea);
    EXPECT_FALSE(frame->Bar(CMainFrame::kMainPlaybackBar)->isVisible()) << "test bars start hidden";
    again.ExitInstance();
}

// The bars that start hidden get their controls on their way to the
// screen, however they are first reached: shown by the user, asked for by
// the code, or both; one bar each, in its own dock, acting on the settings
// of the start.
TEST(Startup, HiddenBarsGetTheirControlsWhenFirstReached)
{
    struct Case {
        const char* how;
        int barId;
        bool askFirst; // asked for through its owner before it is shown
    };
    const Case cases[] = {
        {"playback bar shown", CMainFrame::kMainPlaybackBar, false},
        {"playback bar asked for", CMainFrame::kMainPlaybackBar, true},
        {"two-pane bar shown", CMainFrame::kSubPlaybackBar, false},
        {"two-pane bar asked for", CMainFrame::kSubPlaybackBar, true},
        {"camera-selector bar shown", CMainFrame::kCameraControlBar, false},
        {"camera-selector bar asked for", CMainFrame::kCameraControlBar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The basic mode hides the playback bar's cut-out button.
        ProgramFolder program("[OPTION]\nBASIC_MODE=1\n");
        CDuVozeApp app(program.Environment());
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.GetMainFrame();
        MainFramePlaybars* bars = MainFramePlaybars::Of(frame);
        ASSERT_NE(bars, nullptr);
        auto* dock = qobject_cast<QDockWidget*>(frame->Bar(c.barId));
        ASSERT_NE(dock, nullptr);
        ASSERT_FALSE(dock->isVisible());
        const auto owned = [&]() -> QWidget* {
            switch (c.barId) {
            case CMainFrame::kMainPlaybackBar: return bars->MainBar();
            case CMainFrame::kSubPlaybackBar: return bars->SubBar();
            default: return app.Tests().CamCtrl();
            }
        };
        QWidget* asked = c.askFirst ? owned() : nullptr;
        dock->show();
        QCoreApplication::processEvents();
        QWidget* shown = dock->widget();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(owned(), shown) << "the bar its owner gives is the one in its dock";
        if (c.askFirst)
            EXPECT_EQ(asked, shown) << "made once";
        EXPECT_TRUE(shown->isVisible());
        EXPECT_GE(shown->height(), shown->minimumSizeHint().height());
        switch (c.barId) {
        case CMainFrame::kMainPlaybackBar:
            EXPECT_NE(qobject_cast<CToolBarkt*>(shown), nullptr);
            ASSERT_NE(BarControl(shown, 1233), nullptr);
            EXPECT_TRUE(BarControl(shown, 1233)->isHidden()) << "the start's basic mode holds";
            break;
        case CMainFrame::kSubPlaybackBar: EXPECT_NE(qobject_cast<CToolBarSubkt*>(shown), nullptr); break;
        default:
            auto* selector = qobject_cast<CCamCtrl*>(shown);
            ASSERT_NE(selector, nullptr);
            EXPECT_EQ(bars->CamCtrlBar(), selector) << "the documents reach the same bar";
            EXPECT_EQ(frame->findChildren<CCamCtrl*>().size(), 1);
            break;
        }
        app.ExitInstance();
    }
}

// Every reload of the bars saves their layout (the start reloads twice): a
// settings file that holds that layout already is left as it is, and a
// changed layout is written.
TEST(Startup, AnUnchangedBarLayoutLeavesTheSettingsFileAlone)
{
    ProgramFolder program("[OPTION]\nBASIC_MODE=0\n");
    const auto fileId = [&] {
        struct stat st{};
        EXPECT_EQ(stat(program.IniPath().c_str(), &st), 0);
        return std::pair{st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000LL};
    };
    const auto savedState = [&] {
        return RIniFile(program.IniPath().string()).GetString("COTROLBAR-Summary", "State", "");
    };
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    // The layout as the shown window has it.
    frame->ReloadBarState(false);
    const std::string saved = savedState();
    ASSERT_EQ(QByteArray::fromStdString(saved), frame->saveState().toBase64());
    const auto before = fileId();
    frame->ReloadBarState(false);
    frame->ReloadBarState(true);
    EXPECT_EQ(fileId(), before) << "the file is not replaced by the same layout";
    EXPECT_EQ(savedState(), saved);

    frame->addDockWidget(Qt::RightDockWidgetArea, qobject_cast<QDockWidget*>(frame->Bar(CMainFrame::kCameraInfoBar)));
    frame->ReloadBarState(false);
    EXPECT_NE(fileId(), before);
    EXPECT_NE(savedState(), saved);
    EXPECT_EQ(QByteArray::fromStdString(savedState()), frame->saveState().toBase64());
    app.ExitInstance();
}

// No bar shows a window of its own on the way to the main window: not the
// floating parameter list, not even when it was left shown at the last close.
TEST(Startup, NoBarWindowFlashesOnTheWayToTheMainWindow)
{
    ProgramFolder program("[OPTION]\nBASIC_MODE=0\n");
    {
        CDuVozeApp app(program.Environment());
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.GetMainFrame();
        frame->ShowParamListBar(true);
        EXPECT_TRUE(frame->Router().Execute(kCmdExit));
        app.ExitInstance();
    }
    struct BarWindowsShown : QObject {
        int count = 0;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            const auto* dock = qobject_cast<QDockWidget*>(object);
            if (dock != nullptr && event->type() == QEvent::Show && dock->isWindow())
                ++count;
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    CDuVozeApp again(program.Environment());
    const bool started = again.InitInstance();
    qApp->removeEventFilter(&shown);
    ASSERT_TRUE(started);
    EXPECT_EQ(shown.count, 0);
    auto* paramList = qobject_cast<QDockWidget*>(again.GetMainFrame()->Bar(CMainFrame::kParameterListBar));
    ASSERT_NE(paramList, nullptr);
    EXPECT_TRUE(paramList->isFloating());
    EXPECT_FALSE(paramList->isVisible());
    again.ExitInstance();
}

TEST(Startup, DigitalOutputsOpenKeepingTheirStatesAndEndOff)
{
    ProgramFolder program;
    program.card = {0x0F, 0x02};
    program.dir.write("DioSetting.ini",
                      "[DIO]\nDEVNAME=DIO000\nARM_PORT=25\nARM_PORT_ON=0\nVALID_PORT=31\nVALID_PORT_ON=1\n");
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(program.dio->opened, std::vector<std::string>{"DIO000"});
    ASSERT_EQ(program.dio->writes.size(), 1u);
    EXPECT_EQ(program.dio->writes[0], (std::array<uint8_t, 2>{0x0F, 0x02}));
    app.GetMainFrame()->close();
    app.ExitInstance();
    ASSERT_EQ(program.dio->writes.size(), 2u);
    // ARM off sets bit 5 (its on-level is 0); VALID off clears bit 1 of port 1.
    EXPECT_EQ(program.dio->writes[1], (std::array<uint8_t, 2>{0x2F, 0x00}));
    EXPECT_EQ(program.dio->closes, 1);
}

TEST(Startup, TheMultiCameraBarDrivesTheProgramsCard)
{
    ProgramFolder program;
    program.card = {0x0F, 0x02};
    program.dir.write("DioSetting.ini",
                      "[DIO]\nDEVNAME=DIO000\nARM_PORT=25\nARM_PORT_ON=0\nVALID_PORT=31\nVALID_PORT_ON=1\n");
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(program.dio->writes.size(), 1u);
    // No camera document: both signals go to their off levels.
    app.GetMainFrame()->SarnBar().UpdateDioOutputs();
    ASSERT_EQ(program.dio->writes.size(), 2u);
    EXPECT_EQ(program.dio->writes[1], (std::array<uint8_t, 2>{0x2F, 0x00}));
    app.ExitInstance();
}

TEST(Startup, NoDeviceNameOpensNothing)
{
    ProgramFolder program;
    program.dir.write("DioSetting.ini", "[DIO]\nARM_PORT=25\n");
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    app.ExitInstance();
    EXPECT_TRUE(program.dio->opened.empty());
    EXPECT_TRUE(program.dio->writes.empty());
}

TEST(Startup, VersionGatesShowOneBoxAndLowerTheMethod)
{
    ProgramFolder program("[OPTION]\nCONVERT_TYPE=8\n");
    program.versions = FakeComponentVersions::Installed({4, 0, 7, 62}, {1, 3, 1, 0});
    ui::MessageBoxAnswers boxes;
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Could not use Method B(B2).\nCould not use Method D(D2).\nchanges into D(D1).");
    EXPECT_EQ(boxes.Asked()[0].caption, "VARIR");
    app.ExitInstance();
    EXPECT_EQ(RIniFile(program.IniPath().string()).GetInt("OPTION", "CONVERT_TYPE", -1), 4);
}

TEST(Startup, CommandLineFileOpensNothing)
{
    class Documents : public OpenPort {
    public:
        int registered = 0;
        std::vector<std::string> opened;
        void RegisterDocTemplates() override { ++registered; }
        bool OpenDocumentFile(const std::string& path) override
        {
            opened.push_back(path);
            return true;
        }
    } documents;
    ProgramFolder program;
    StartupEnvironment env = program.Environment();
    env.documents = &documents;
    env.arguments = {"/data/picture.bmp"};
    CDuVozeApp app(std::move(env));
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(documents.registered, 1);
    EXPECT_TRUE(documents.opened.empty());
    EXPECT_EQ(app.CommandLine().fileName, "/data/picture.bmp");
    app.ExitInstance();
}

TEST(Startup, JapaneseSettingShowsJapaneseMenus)
{
    EnglishAfterwards english;
    ProgramFolder program("[PROGRAM]\nLocalizationUS=2\n");
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(MenuTitles(*app.GetMainFrame()),
              (std::vector<std::string>{"ファイル(&F)", "表示(&V)", "AVI設定(&A)", "コントロール(&C)", "設定(&S)",
                                        "ヘルプ(&H)"}));
    EXPECT_EQ(app.GetMainFrame()->ShownMenus()[0]->actions()[0]->text().toStdString(),
              "1分割レイアウトでテストを開く\tCtrl+1");
    app.ExitInstance();
}

// A document layer with the thumbnail layout's kind only; its Close All
// fails while the test "plays".
class LayoutDocuments : public OpenPort {
public:
    bool busy = false;
    int closeAllCalls = 0;
    void RegisterDocTemplates() override
    {
        ui::DocTemplate::Parts parts;
        parts.kind = 2;
        parts.makeDocument = [] { return std::make_unique<ui::Document>(); };
        parts.makeView = [](ui::Document& d, QWidget* parent) { return new ui::ViewBase(&d, parent); };
        layout = &TheApp()->AddDocTemplate(std::move(parts));
    }
    int DocumentKind(const ui::Document&) const override { return 2; }
    void CloseAll() override
    {
        ++closeAllCalls;
        if (!busy)
            layout->CloseAllDocuments();
    }
    ui::DocTemplate* layout = nullptr;
};

TEST(Startup, CloseWithAnOpenTestClosesTheTestFirst)
{
    for (const bool busy : {false, true}) {
        ProgramFolder program;
        LayoutDocuments documents;
        documents.busy = busy;
        StartupEnvironment env = program.Environment();
        env.documents = &documents;
        CDuVozeApp app(std::move(env));
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.GetMainFrame();
        QApplication::setActiveWindow(frame);
        ASSERT_NE(documents.layout->OpenDocumentFile("", true, *frame), nullptr);
        QCoreApplication::processEvents();
        ASSERT_NE(frame->ActiveFrame(), nullptr);

        EXPECT_FALSE(frame->close()) << "the close waits for the test";
        EXPECT_TRUE(frame->ClosePending());
        EXPECT_EQ(documents.closeAllCalls, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->isVisible(), busy) << "busy: " << busy;
        EXPECT_EQ(frame->ClosePending(), busy) << "a test that cannot close keeps the close pending";
        app.ExitInstance();
    }
}

// The second copy, run as a child process by the test below.
TEST(SecondStart, ChildProcess)
{
    const char* folder = std::getenv("VARIR_SECOND_START_FOLDER");
    const char* name = std::getenv("VARIR_SECOND_START_NAME");
    if (!folder || !name)
        GTEST_SKIP() << "runs only as the second copy";
    StartupEnvironment env;
    env.programFolder = folder;
    env.programName = name;
    CDuVozeApp app(std::move(env));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.IsSecondInstance());
    EXPECT_TRUE(app.RaisedFirstCopy());
    EXPECT_EQ(app.ExitInstance(), 0);
}

std::map<std::string, std::string> FolderContent(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        content[entry.path().string()] = entry.is_regular_file() ? TempDir::read(entry.path()) : "<folder>";
    return content;
}

TEST(SecondStart, RaisesTheFirstWindowAndTouchesNoFile)
{
    ProgramFolder program;
    CDuVozeApp app(program.Environment());
    ASSERT_TRUE(app.InitInstance());
    const auto before = FolderContent(program.dir.path());

    // Started the way the program starts others (posix_spawn): a child that
    // forks this process would leave the thread sanitizer's picture of this
    // process wrong for every later test.
    win::ProcessStart start;
    start.program = QCoreApplication::applicationFilePath().toStdString();
    start.arguments = {"--gtest_filter=SecondStart.ChildProcess"};
    start.environment = {"VARIR_SECOND_START_FOLDER=" + program.Folder(), "VARIR_SECOND_START_NAME=" + program.name};
    for (const char* passed : {"QT_QPA_PLATFORM", "TSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(passed))
            start.environment.push_back(std::string(passed) + "=" + value);
    const std::unique_ptr<win::ChildProcess> child = win::DefaultProcessLauncher().Start(start);
    ASSERT_TRUE(child);
    // The first copy keeps answering while the second asks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return child->HasEnded(); }, testing_support::kNoDeadline))
        << "the second copy did not end";
    EXPECT_EQ(child->ExitCode(), 0) << "the second copy failed";
    EXPECT_EQ(FolderContent(program.dir.path()), before);
    app.ExitInstance();
}

} // namespace
