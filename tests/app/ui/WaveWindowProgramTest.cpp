// Wave windows in the whole program, with the wave add-ins and an
// acquisition device beside it: what a user does to a recording's graph
// asks nothing the program cannot keep, a load the user stopped tells
// nothing, the device's recording is listed to the multi-camera bar and
// charted, the graph bar's menus follow the window's state, and the
// window shows before the add-ins' trial starts ended.

#include "RunningProgram.h"

#include "app/ui/DocumentLayer.h"
#include "app/ui/MainFrame.h"
#include "camera/bar/CSarnBar.h"
#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "docview/ui/BNLightChildFrame.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "foundation/AppLog.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/ui/SplitterPanes.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "platform/win/StringTable.h"
#include "wave/WaveAddinHost.h"
#include "wave/GraphConfigModel.h"
#include "wave/WaveChannelInfo.h"
#include "wave/WaveDataSet.h"
#include "wave/ui/GVCfgDlg.h"
#include "wave/ui/MWaveTabView.h"

#include "SampleRecordings.h"
#include "TvrsFixtures.h"
#include "ZwfFixtures.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using program_test::RunningProgram;
using testing_support::TempDir;

// The program with the wave add-ins, the acquisition device and the trial
// program in its folder (or the add-ins named).
class WaveProgram {
public:
    // `ini`: the settings file the program starts with.
    explicit WaveProgram(const std::string& ini = {},
                         const std::vector<std::string>& addinFiles = {WAVPORT_ADM, ZWF_READER, FAKE_ACQ_ADDIN})
    {
        program_ = std::make_unique<RunningProgram>(ini, [&addinFiles](const TempDir& dir) {
            const std::filesystem::path addins = dir.path() / "addins";
            std::filesystem::create_directories(addins);
            for (const std::string& built : addinFiles)
                std::filesystem::copy_file(built, addins / std::filesystem::path(built).filename());
            std::filesystem::copy_file(ADDIN_PROBE, dir.path() / "addin_probe");
            setenv("VARIR_ADDIN_FOLDER", addins.c_str(), 1);
        });
        unsetenv("VARIR_ADDIN_FOLDER");
    }
    RunningProgram& operator*() { return *program_; }
    RunningProgram* operator->() { return program_.get(); }

    // A recording of `frames` at 30 a second with a wave file of two channels
    // at 1000 samples a second recorded beside it; its path, empty when it
    // could not be written.
    std::string WriteRecordingWithWave(int frames)
    {
        sample::AviOptions avi;
        avi.width = 64;
        avi.height = 48;
        avi.frames = frames;
        if (!sample::WriteAvi(program_->Path("run.avi"), avi))
            return {};
        zwffix::Options wave;
        wave.samples = static_cast<uint32_t>(frames) * 1000 / 30;
        if (!zwffix::WriteZwf(program_->Path("run.zwf"), wave))
            return {};
        return program_->Path("run.avi");
    }
    // That recording opened; its window is active.
    CBNLightDoc* OpenRecordingWithWave(int frames)
    {
        const std::string path = WriteRecordingWithWave(frames);
        if (path.empty() || !program_->Documents().OpenDocumentFile(path) || !program_->ActiveFrame())
            return nullptr;
        QCoreApplication::processEvents();
        return &program_->ActiveFrame()->Doc();
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

// The application log as written so far.
std::string AppLogText(RunningProgram& program)
{
    CAppLog* log = program.App().AppLog();
    if (!log)
        return {};
    log->flush();
    for (const auto& entry : std::filesystem::directory_iterator(program.Folder().path())) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, "Info.log") == 0)
            return TempDir::read(entry.path());
    }
    return {};
}

// The add-ins' trial starts (one takes a second) do not hold the window
// back: it is shown while nothing of the add-ins is loaded or filed, and
// they arrive by themselves after, with a line in the log saying so.
TEST(WaveWindowProgram, TheWindowShowsBeforeTheAddinsTrialsEndedAndTheyArriveAfter)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program({}, {WAVPORT_ADM, ZWF_READER, FAKE_SLOW_ADDIN});
    ASSERT_TRUE(program->Started());
    EXPECT_TRUE(program->MainFrame().isVisible());
    EXPECT_FALSE(program->App().WaveAddinsReady());
    CSarnBar& bar = program->MainFrame().SarnBar();
    EXPECT_TRUE(bar.GetCameraAddins().empty());
    std::string log = AppLogText(*program);
    EXPECT_EQ(log.find("Add-ins: "), std::string::npos) << log;

    QTRY_VERIFY_WITH_TIMEOUT(program->App().WaveAddinsReady(), testing_support::kNoDeadline);
    EXPECT_EQ(bar.GetCameraAddins().size(), 1u);
    EXPECT_EQ(bar.HasCameraAddins(), 1);
    log = AppLogText(*program);
    const size_t slow = log.find("Add-ins: slow_trial.adm loaded");
    const size_t wavport = log.find("Add-ins: Wavport.adm loaded");
    const size_t ready = log.find("Add-ins: ready, 2 loaded, ");
    ASSERT_NE(slow, std::string::npos) << log;
    ASSERT_NE(wavport, std::string::npos) << log;
    ASSERT_NE(ready, std::string::npos) << log;
    EXPECT_GT(ready, std::max(slow, wavport)) << log;
    EXPECT_EQ(log.find("Add-ins: ready", ready + 1), std::string::npos) << "ready once:\n" << log;
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

// What needs the add-ins before their trials ended waits for them: a wave
// file opened at once opens through them, and the bar has its add-ins then.
TEST(WaveWindowProgram, AWaveFileOpenedBeforeTheAddinsTrialsEndedWaitsForThem)
{
    for (const bool trialsRunning : {true, false}) {
        SCOPED_TRACE(trialsRunning ? "the trials running" : "the trials not started yet");
        ui::MessageBoxAnswers boxes;
        WaveProgram program({}, {WAVPORT_ADM, ZWF_READER, FAKE_SLOW_ADDIN});
        ASSERT_TRUE(program->Started());
        if (trialsRunning)
            QCoreApplication::processEvents(); // the trials start once the window is on its way
        ASSERT_FALSE(program->App().WaveAddinsReady());
        zwffix::Options wave;
        ASSERT_TRUE(zwffix::WriteZwf(program->Path("early.zwf"), wave));
        ASSERT_TRUE(program->Documents().OpenDocumentFile(program->Path("early.zwf")));
        EXPECT_TRUE(program->App().WaveAddinsReady());
        ASSERT_NE(program->ActiveFrame(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_NE(program->ActiveFrame()->Doc().GetWaveTabView(), nullptr);
        EXPECT_EQ(program->MainFrame().SarnBar().GetCameraAddins().size(), 1u);
        EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    }
}

// The automatic camera connection at start takes the camera add-ins along:
// with it on, the start waits for the add-ins (after the window showed);
// without it, it does not.
TEST(WaveWindowProgram, OnlyTheAutomaticConnectionMakesTheStartWaitForTheAddins)
{
    const struct {
        const char* ini;
        bool readyAtStart;
    } cases[] = {{"", false}, {"[SARN]\nAUTOSEQ=1\n", true}, {"[SARN]\nAUTOSEQ=0\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        ui::MessageBoxAnswers boxes;
        WaveProgram program(c.ini, {WAVPORT_ADM, ZWF_READER, FAKE_SLOW_ADDIN});
        ASSERT_TRUE(program->Started());
        EXPECT_TRUE(program->MainFrame().isVisible());
        EXPECT_EQ(program->App().WaveAddinsReady(), c.readyAtStart);
        EXPECT_EQ(program->MainFrame().SarnBar().GetCameraAddins().size(), c.readyAtStart ? 1u : 0u);
    }
}

// Runs `drive` on the modal dialog of type T once it is shown.
template <class T, class F>
void WhenModal(F drive)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            drive(*dialog);
        }
    });
    timer->start(10);
}

TEST(WaveWindowProgram, DisplaySettingsAppliedToARecordingCloseWithoutAQuestionOrAnError)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    CBNLightDoc* doc = program.OpenRecordingWithWave(60);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->HasCurWaveDataSet());
    ASSERT_NE(doc->GetWaveTabView(), nullptr);
    ASSERT_GE(doc->GetWaveDataSetCount(), 2);
    auto set = std::dynamic_pointer_cast<WaveDataSet>(doc->GetWaveDataSet(0));
    ASSERT_TRUE(set);

    bool ran = false;
    WhenModal<CGVCfgDlg>([&](CGVCfgDlg& dialog) {
        ran = true;
        auto* title = qobject_cast<QLineEdit*>(dialog.Control(1729));
        title->setText("Applied");
        emit title->editingFinished();
        qobject_cast<QPushButton*>(dialog.Control(1726))->click(); // Apply
        dialog.accept();
    });
    ASSERT_TRUE(program->Command(kCmdGraphDisplaySettings));
    ASSERT_TRUE(ran);
    EXPECT_EQ(wave::FieldText(set->GetChannelInfo(0)->frame.title, 64), "Applied");
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;

    // Nothing can write the wave file back: the change is not offered.
    ASSERT_TRUE(doc->RequestClose());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(program->MainFrame().MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(program->Documents().OpenDocuments().empty());
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

// The recording opened by File > Open with its wave file beside it charts
// the samples over time and, below, over the stroke the converter makes of
// them. The graph bar's View > Display Settings... confirmed with OK gives
// every chart the dialog's choices, yet the stroke chart's axis still reads
// its own unit, not the time chart's.
TEST(WaveWindowProgram, DisplaySettingsConfirmedKeepTheStrokeChartsAxisOnItsUnit)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    const std::string path = program.WriteRecordingWithWave(60);
    ASSERT_FALSE(path.empty());
    program_test::OpenThroughOpenOther(*program, path);
    QCoreApplication::processEvents();
    ASSERT_NE(program->ActiveFrame(), nullptr);
    CBNLightDoc& doc = program->ActiveFrame()->Doc();
    ASSERT_EQ(doc.GetFilePath(), path);
    auto* tab = dynamic_cast<wave::MWaveTabView*>(doc.GetWaveTabView());
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Graph()->ChartCount(), 2);
    const auto titles = [&](int chart) {
        const wave::ChartSnapshot shot = tab->Graph()->Chart(chart).Snapshot();
        std::vector<std::string> axes;
        for (size_t g = 0; g < shot.data->groups.size(); ++g)
            axes.push_back(shot.data->AxisTitle(g));
        return axes;
    };
    const std::vector<std::string> timeAxes = titles(0), strokeAxes{"stroke"};
    ASSERT_FALSE(timeAxes.empty());
    ASSERT_NE(timeAxes, strokeAxes);
    EXPECT_EQ(titles(1), strokeAxes);

    // The item of the graph bar's View menu, as the prepared menu shows it.
    auto* bar = program->ActiveFrame()->findChild<QWidget*>(QStringLiteral("432"));
    ASSERT_NE(bar, nullptr);
    const QList<QToolButton*> menus = bar->findChildren<QToolButton*>();
    ASSERT_EQ(menus.size(), 3);
    QMenu* view = menus[1]->menu();
    program->MainFrame().Router().UpdateMenu(view);
    QAction* item = view->actions().value(0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(ui::CommandRouter::CommandId(item), kCmdGraphDisplaySettings);
    ASSERT_EQ(item->text().toStdString(), "Display Settings...");
    ASSERT_TRUE(item->isEnabled());

    bool confirmed = false;
    WhenModal<CGVCfgDlg>([&](CGVCfgDlg& dialog) {
        qobject_cast<QPushButton*>(dialog.Control(1))->click(); // OK
        confirmed = dialog.result() == QDialog::Accepted;
    });
    item->trigger();
    ASSERT_TRUE(confirmed);
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(0), timeAxes);
    EXPECT_EQ(titles(1), strokeAxes);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(WaveWindowProgram, AWaveFileOpensInAWindowOfItsOwnWhoseGraphTakesTheWindow)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    zwffix::Options wave;
    ASSERT_TRUE(zwffix::WriteZwf(program->Path("alone.zwf"), wave));
    ASSERT_TRUE(program->Documents().OpenDocumentFile(program->Path("alone.zwf")));
    auto* frame = dynamic_cast<CBNLightChildFrame*>(program->ActiveFrame());
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(program->ActiveFrame()->Doc().GetWaveTabView(), nullptr);
    ASSERT_NE(frame->Splitter(), nullptr);
    // No picture above it: the empty image pane keeps its least height.
    const QList<int> sizes = frame->Splitter()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_LE(sizes[0], frame->Splitter()->widget(0)->minimumSizeHint().height());
    EXPECT_GT(sizes[1], 4 * sizes[0]);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

// Files open by being dropped on the main window: a recording joins the
// test in the layout window, a wave file opens a wave window of its own;
// the File menu has no Open File.
TEST(WaveWindowProgram, DroppedFilesOpenTheirWindowsAndTheFileMenuHasNoOpenFile)
{
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    // Given back however the test ends: the tests after it register it again.
    const std::shared_ptr<void> registered(nullptr, [](void*) { tvrs::UnregisterConverterClass(); });
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    QMenu* file = program->MainFrame().ShownMenus()[0];
    program->MainFrame().Router().UpdateMenu(file);
    for (QAction* action : file->actions())
        EXPECT_FALSE(ui::CommandRouter::CommandId(action) == kCmdFileOpen && action->isVisible());

    const std::string recording = program->Path("drop/run.tvr");
    std::filesystem::create_directories(program->Path("drop"));
    ASSERT_FALSE(tvrsfix::WriteRecording(recording, {}).empty());
    sample::AviOptions avi;
    avi.width = 64;
    avi.height = 48;
    avi.frames = 10;
    const std::string movie = program->Path("drop/clip.AVI");
    ASSERT_TRUE(sample::WriteAvi(movie, avi));
    const std::string wave = program->Path("drop/alone.zwf");
    ASSERT_TRUE(zwffix::WriteZwf(wave, zwffix::Options{}));

    AppTestCommands& tests = program->Tests();
    ASSERT_TRUE(program_test::DropOnTheMainWindow(*program, {recording}));
    // The layout window comes once the recording has opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tests.PaneCount() > 0; }, testing_support::kNoDeadline))
        << "the recording opened no test" << (boxes.Asked().empty() ? "" : ": " + boxes.Asked().front().text);
    ASSERT_NE(program->Documents().LayoutDoc(), nullptr);
    ASSERT_EQ(tests.List().GetTestCount(), 1);
    EXPECT_EQ(tests.List().GetPath(0), recording);
    EXPECT_EQ(tests.List().GetPaneDoc(0), tests.List().GetDoc(0));

    ASSERT_TRUE(program_test::DropOnTheMainWindow(*program, {movie}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tests.List().GetTestCount() == 2; }, testing_support::kNoDeadline));
    EXPECT_EQ(tests.List().GetPath(1), movie) << "the movie joins the open test";

    ASSERT_TRUE(program_test::DropOnTheMainWindow(*program, {wave}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program->ActiveFrame() && program->ActiveFrame()->Doc().GetFilePath() == wave; },
            testing_support::kNoDeadline));
    CBNLightDoc& waveDoc = program->ActiveFrame()->Doc();
    EXPECT_EQ(waveDoc.GetFilePath(), wave);
    EXPECT_NE(waveDoc.GetWaveTabView(), nullptr);
    EXPECT_EQ(tests.List().GetTestCount(), 2) << "a wave file joins no test";
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    EXPECT_TRUE(program->Command(kCmdCloseAllTests));
}

// A load whose progress answers "stop", as the progress window's Cancel does.
class CancellingLoad : public WaveLoadRunner {
public:
    Outcome Run(const std::string&, const std::function<bool(const JobProgress&)>& load) override
    {
        ++runs;
        load([](double) { return false; });
        return Outcome::Cancelled;
    }
    int runs = 0;
};

TEST(WaveWindowProgram, AWaveFileLoadTheUserCancelledOpensNothingAndTellsNothing)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    zwffix::Options wave;
    ASSERT_TRUE(zwffix::WriteZwf(program->Path("alone.zwf"), wave));
    CancellingLoad cancelling;
    CBNLightDoc::SetWaveLoadRunner(&cancelling);
    EXPECT_FALSE(program->Documents().OpenDocumentFile(program->Path("alone.zwf")));
    CBNLightDoc::SetWaveLoadRunner(nullptr);
    QCoreApplication::processEvents();
    EXPECT_GE(cancelling.runs, 1);
    EXPECT_TRUE(program->MainFrame().MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(WaveWindowProgram, TheAcquisitionDeviceIsListedToTheBarAndItsRecordingChartsAsLines)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    // The bar hears of the add-ins once they are ready, after the window showed.
    QTRY_VERIFY_WITH_TIMEOUT(program->App().WaveAddinsReady(), testing_support::kNoDeadline);
    CSarnBar& bar = program->MainFrame().SarnBar();
    ASSERT_EQ(bar.GetCameraAddins().size(), 1u);
    EXPECT_EQ(bar.HasCameraAddins(), 1);

    // The bar opens the add-in's devices by name, as a connection does.
    std::vector<CSarnBar::AddinCallbackEntry> devices;
    ASSERT_EQ(bar.CollectAllCameraAddins(devices, bar.GetCameraAddins()), 1);
    EXPECT_EQ(devices[0].DeviceName, "FAKEDAQ");
    const int64_t size = devices[0].Wrapper->GetDataSize(devices[0].Context);
    ASSERT_GT(size, 0);
    WaveBuffer block = WaveBuffer::Allocate(static_cast<uint64_t>(size));
    ASSERT_TRUE(block.bytes);
    ASSERT_EQ(devices[0].Wrapper->GetData(devices[0].Context, block.bytes.get()), 1);
    std::vector<WaveBuffer> blocks;
    blocks.push_back(std::move(block));
    auto set = std::dynamic_pointer_cast<WaveDataSet>(program->App().WaveAddins()->Factory().Create());
    ASSERT_TRUE(set);
    ASSERT_TRUE(set->AdoptBlocks(std::move(blocks)));

    wave::MWaveTabView tab(nullptr, nullptr);
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->ChartCount(), 1);
    const wave::WaveChartModel& chart = tab.Graph()->Chart(0);
    ASSERT_EQ(chart.GetPointCount(), 200);
    // One line per channel, with the device's samples.
    double ms = 0, y = 0;
    ASSERT_TRUE(chart.GetPointValue(0, 100, ms, y));
    EXPECT_DOUBLE_EQ(ms, 100.0);
    EXPECT_NEAR(y, 1.0, 1e-6);
    ASSERT_TRUE(chart.GetPointValue(1, 100, ms, y));
    EXPECT_NEAR(y, -2.0, 1e-6);
    EXPECT_FALSE(chart.GetPointValue(2, 100, ms, y));
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

// The frame counter a window was last switched to is the one the next window
// starts in: times from the program's start, and a wave window's charts on a
// time axis exactly when it counts in times.
TEST(WaveWindowProgram, TheNextWindowOpensInTheLastFrameCounterDisplay)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    CBNLightDoc* recording = program.OpenRecordingWithWave(30);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->GetFrameCounterMode(), 1) << "times from the start";
    const auto openWave = [&](const std::string& name) -> CBNLightDoc* {
        zwffix::Options wave;
        if (!zwffix::WriteZwf(program->Path(name), wave) ||
            !program->Documents().OpenDocumentFile(program->Path(name)))
            return nullptr;
        QCoreApplication::processEvents();
        return program->ActiveFrame() ? &program->ActiveFrame()->Doc() : nullptr;
    };
    const auto chartsOnTime = [](CBNLightDoc& doc) {
        auto* tab = dynamic_cast<wave::MWaveTabView*>(doc.GetWaveTabView());
        return tab && tab->Graph() && tab->Graph()->GetTimeAxisFlag();
    };
    int opened = 0;
    for (const int mode : {0, 1, 0}) {
        SCOPED_TRACE(mode);
        recording->SetFrameCounterMode(mode);
        CBNLightDoc* wave = openWave("w" + std::to_string(++opened) + ".zwf");
        ASSERT_NE(wave, nullptr);
        ASSERT_NE(wave, recording);
        EXPECT_EQ(wave->GetFrameCounterMode(), mode);
        EXPECT_EQ(chartsOnTime(*wave), mode == 1);
    }
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(WaveWindowProgram, TheGraphBarsMenusFollowTheGraphPaneAndThePlayer)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    CBNLightDoc* doc = program.OpenRecordingWithWave(900); // half a minute at the play rate
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->HasCurWaveDataSet());
    auto* frame = dynamic_cast<CBNLightChildFrame*>(program->ActiveFrame());
    ASSERT_NE(frame, nullptr);
    auto* bar = frame->findChild<QWidget*>(QStringLiteral("432"));
    ASSERT_NE(bar, nullptr);
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    ui::CommandRouter& router = program->MainFrame().Router();
    // Where each command sits in the three menus and their submenus: a menu
    // may show an item of its own in the command's place once prepared.
    std::map<uint32_t, std::pair<QMenu*, qsizetype>> places;
    std::vector<QMenu*> menus;
    for (QToolButton* button : buttons) {
        menus.push_back(button->menu());
        for (QAction* action : button->menu()->actions())
            if (action->menu())
                menus.push_back(action->menu());
    }
    for (QMenu* menu : menus)
        for (uint32_t id : {kCmdGraphProperties, kCmdGraphShow, kCmdGraphDisplaySettings, kCmdGraphCursorLine,
                            kCmdGraphCursorCross, kCmdGraphCursorSquare, kCmdGraphLegendOn, kCmdGraphLegendOff,
                            kCmdGraphMoveCurrentFrame, kCmdGraphRectangleZoom, kCmdGraphBandZoom,
                            kCmdGraphZoomToPlayRange, kCmdGraphResetZoom})
            if (const qsizetype at = menu->actions().indexOf(router.Action(id)); at >= 0)
                places[id] = {menu, at};
    // The item as the prepared menu shows it.
    const auto item = [&](uint32_t id) -> const QAction* {
        const auto found = places.find(id);
        if (found == places.end())
            return nullptr;
        router.UpdateMenu(found->second.first);
        return found->second.first->actions().value(found->second.second);
    };
    const uint32_t whilePlayingGrey[] = {kCmdGraphShow,        kCmdGraphDisplaySettings, kCmdGraphCursorLine,
                                         kCmdGraphCursorCross, kCmdGraphCursorSquare,    kCmdGraphLegendOn,
                                         kCmdGraphLegendOff,   kCmdGraphZoomToPlayRange, kCmdGraphResetZoom};
    const uint32_t alwaysOn[] = {kCmdGraphProperties, kCmdGraphMoveCurrentFrame, kCmdGraphRectangleZoom,
                                 kCmdGraphBandZoom};
    const struct {
        bool shown, playing;
        const char* showText;
    } cases[] = {
        {true, false, "Hide Graph"},
        {false, false, "Display Graph"},
        {false, true, "Display Graph"},
        {true, true, "Hide Graph"},
    };
    for (const auto& c : cases) {
        // The pane is shown or hidden while stopped: not while playing.
        if (frame->IsGraphShown() != c.shown) {
            if (doc->IsPlaying() != 0) {
                ASSERT_TRUE(program->Command(kCmdStopPlaying));
                ASSERT_TRUE(QTest::qWaitFor([&] { return doc->IsPlaying() == 0; }, testing_support::kNoDeadline));
            }
            ASSERT_TRUE(program->Command(kCmdGraphShow));
        }
        ASSERT_EQ(frame->IsGraphShown(), c.shown);
        if ((doc->IsPlaying() != 0) != c.playing) {
            ASSERT_TRUE(program->Command(c.playing ? kCmdPlay : kCmdStopPlaying));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return (doc->IsPlaying() != 0) == c.playing; },
            testing_support::kNoDeadline)) << c.playing;
        const std::string state = std::string(c.shown ? "shown" : "hidden") + (c.playing ? " playing" : "");
        const QAction* show = item(kCmdGraphShow);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->text().toStdString(), c.showText) << state;
        for (uint32_t id : whilePlayingGrey) {
            ASSERT_NE(item(id), nullptr) << id;
            EXPECT_EQ(item(id)->isEnabled(), !c.playing) << state << " " << id;
        }
        for (uint32_t id : alwaysOn) {
            ASSERT_NE(item(id), nullptr) << id;
            EXPECT_TRUE(item(id)->isEnabled()) << state << " " << id;
        }
    }
    // The graph display settings sit at the head of the View menu.
    ASSERT_NE(item(kCmdGraphDisplaySettings), nullptr);
    EXPECT_EQ(item(kCmdGraphDisplaySettings)->text().toStdString(), "Display Settings...");
    EXPECT_EQ(places[kCmdGraphDisplaySettings].first, buttons[1]->menu());
    EXPECT_EQ(places[kCmdGraphDisplaySettings].second, 0);
    ASSERT_TRUE(program->Command(kCmdStopPlaying));
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(WaveWindowProgram, ACursorStyleOrLegendChosenInOneWaveWindowReachesEveryOpenOne)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    CBNLightDoc* recording = program.OpenRecordingWithWave(60);
    ASSERT_NE(recording, nullptr);
    zwffix::Options wave;
    ASSERT_TRUE(zwffix::WriteZwf(program->Path("alone.zwf"), wave));
    ASSERT_TRUE(program->Documents().OpenDocumentFile(program->Path("alone.zwf")));
    QCoreApplication::processEvents();
    CBNLightDoc* alone = &program->ActiveFrame()->Doc();
    ASSERT_NE(alone, recording);
    const auto graph = [](CBNLightDoc* doc) { return dynamic_cast<wave::MWaveTabView*>(doc->GetWaveTabView())->Graph(); };
    ASSERT_GE(graph(recording)->ChartCount(), 1);
    ASSERT_GE(graph(alone)->ChartCount(), 1);
    const struct {
        uint32_t command;
        int style;
        bool legend;
    } steps[] = {{kCmdGraphCursorLine, 1, true}, {kCmdGraphLegendOff, 1, false}, {kCmdGraphCursorSquare, 3, false},
                 {kCmdGraphLegendOn, 3, true}};
    for (const auto& step : steps) {
        ASSERT_TRUE(program->Command(step.command)) << step.command;
        for (CBNLightDoc* doc : {recording, alone})
            for (int i = 0; i < graph(doc)->ChartCount(); ++i) {
                EXPECT_EQ(graph(doc)->Chart(i).View().cursorStyle, step.style) << step.command;
                EXPECT_EQ(graph(doc)->Chart(i).IsLegendOn(), step.legend) << step.command;
            }
    }
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(WaveWindowProgram, TheGraphBarsMenusSpeakJapaneseInAJapaneseProgram)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program("[PROGRAM]\nLocalizationUS=2\n");
    ASSERT_TRUE(program->Started());
    ASSERT_EQ(win::GetStringLanguage(), win::LANG_JAPANESE);
    ASSERT_NE(program.OpenRecordingWithWave(60), nullptr);
    auto* bar = program->ActiveFrame()->findChild<QWidget*>(QStringLiteral("432"));
    ASSERT_NE(bar, nullptr);
    ui::CommandRouter& router = program->MainFrame().Router();
    int items = 0;
    const auto check = [&](QMenu& menu) {
        router.UpdateMenu(&menu);
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            const QString text = action->menu() ? action->menu()->title() : action->text();
            const bool japanese = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
            EXPECT_TRUE(japanese) << "\"" << text.toStdString() << "\" is still English";
        }
    };
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        check(*button->menu());
        for (QAction* action : button->menu()->actions())
            if (action->menu())
                check(*action->menu());
    }
    EXPECT_GE(items, 20);
}

// Ctrl+Tab walks every window shown, in the order they opened, and round
// again to the first; Ctrl+Shift+Tab walks back. Here: a test's layout and
// two wave files dropped after it, with the test's recordings' windows
// kept hidden behind the layout.
TEST(WaveWindowProgram, CtrlTabWalksEveryWindowRound)
{
    ui::MessageBoxAnswers boxes;
    WaveProgram program;
    ASSERT_TRUE(program->Started());
    const std::string folder = program->Path("Test_W");
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = 64;
    movie.height = 48;
    for (const char* name : {"/a.avi", "/b.avi"})
        ASSERT_TRUE(sample::WriteAvi(folder + name, movie));
    ASSERT_EQ(program->Tests().OpenTestFolder(2, folder, -1), 1);
    QCoreApplication::processEvents();
    QMdiSubWindow* layout = program->Tests().LayoutFrame();
    ASSERT_NE(layout, nullptr);
    zwffix::Options wave;
    for (const char* name : {"first.zwf", "second.zwf"}) {
        ASSERT_TRUE(zwffix::WriteZwf(program->Path(name), wave));
        ASSERT_TRUE(program_test::DropOnTheMainWindow(*program, {program->Path(name)}));
        QCoreApplication::processEvents();
    }
    QMdiArea* area = program->MainFrame().MdiArea();
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden())
            shown.push_back(window);
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(shown[0], layout);
    const auto press = [&](Qt::KeyboardModifiers keys) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : area->activeSubWindow(), Qt::Key_Tab, keys);
        QCoreApplication::processEvents();
        return area->activeSubWindow();
    };
    area->setActiveSubWindow(layout);
    EXPECT_EQ(press(Qt::ControlModifier), shown[1]);
    program->Screenshot("ctrl-tab-1");
    EXPECT_EQ(press(Qt::ControlModifier), shown[2]);
    program->Screenshot("ctrl-tab-2");
    EXPECT_EQ(press(Qt::ControlModifier), layout) << "round again to the layout";
    program->Screenshot("ctrl-tab-3");
    EXPECT_EQ(press(Qt::ControlModifier | Qt::ShiftModifier), shown[2]);
    EXPECT_EQ(press(Qt::ControlModifier | Qt::ShiftModifier), shown[1]);
    // The hidden windows stay hidden.
    size_t visible = 0;
    for (QMdiSubWindow* window : area->subWindowList())
        visible += window->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 3u);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

} // namespace
