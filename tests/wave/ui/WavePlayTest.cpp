// A recording in its document window (the frame and its image view), played
// by its real player with the ".zwf" recorded beside it: the document finds
// the file, loads it as its time and stroke graphs into the window's graph
// pane, and each position the window shows moves both charts and the list
// (the frame's OnDocPositionChanged, through SetGraphTime), with zooming off
// while it plays and back once the play has ended. The player goes by a
// clock the test moves on only once the charts stand where the document
// does, so a slow user-interface thread sees every step it lets.

#include "wave/WaveSets.h"
#include "wave/ui/RecordingWithWave.h"
#include "docview/BNLightDoc.h"
#include "docview/BNLightPlayThread.h"
#include "docview/PlayerClock.h"
#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/BNLightView.h"
#include "docview/ui/MainFramePlaybars.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/MainFrameBase.h"
#include "wave/WaveSetFactory.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WaveListView.h"
#include "support/NoDeadline.h"
#include "support/SteppedPlayerClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using wave::MWaveTabView;

constexpr int32_t kFirst = -100; // the recording's first frame, 1000 per second
// The time the test lets pass at each step: a few frames' worth, so a play
// takes some steps.
constexpr uint32_t kStepMs = 20;

// The main window with the recording's document window in it, the graph
// pane's tab view made as the program makes it, the players on the test's
// clock and the wave files read from the test's tables.
class RecordingWindow {
public:
    RecordingWindow(PlayerClock& clock, int32_t last) : players_(clock, 50), factory_(sets.Tables(), {}, {})
    {
        // The recording stands beside its wave file.
        const std::string path = Path();
        CBNLightDoc::SetWaveDataFactory(&factory_);
        CBNLightDoc::SetPlayerFactory(&players_);
        CBNLightChildFrame::SetWaveTabMaker(
            [](CBNLightDoc* doc, QWidget* pane) -> WaveTabPort* { return new MWaveTabView(doc, pane); });
        ui::DocTemplate::Parts parts;
        parts.kind = kDocAvi;
        parts.makeDocument = [path, last] { return std::make_unique<Recording>(path, kFirst, last); };
        parts.makeFrame = [](ui::Document& d, ui::DocTemplate& t) { return new CBNLightChildFrame(d, t); };
        parts.makeView = [](ui::Document& d, QWidget* parent) {
            return new CBNLightView(dynamic_cast<CBNLightDoc*>(&d), CBNLightChildFrame::ViewFrameOf(parent), {}, parent);
        };
        app_.AddDocTemplate(std::move(parts));
        main_ = std::make_unique<ui::MainFrameBase>(app_, table_, ui::MenuItems{});
        new MainFramePlaybars(*main_, {.timeDisplay = false});
        main_->resize(1000, 700);
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    ~RecordingWindow()
    {
        if (doc)
            doc->StopPlayer();
        main_->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        CBNLightChildFrame::SetWaveTabMaker({});
        CBNLightDoc::SetPlayerFactory(nullptr);
        CBNLightDoc::SetWaveDataFactory(nullptr);
    }

    std::string Path() const { return (sets.Folder() / "run.avi").string(); }

    // Opens the recording and attaches the wave file beside it; the tab view
    // once it shows the file.
    MWaveTabView* Open()
    {
        doc = dynamic_cast<Recording*>(app_.GetDocTemplate(0)->OpenDocumentFile(Path(), true, *main_));
        QCoreApplication::processEvents();
        frame = dynamic_cast<CBNLightChildFrame*>(main_->ActiveFrame());
        if (!doc || !frame)
            return nullptr;
        MainFramePorts ports;
        ports.waves = &waves_;
        doc->SetMainFramePorts(ports);
        std::vector<std::string> related;
        doc->GetRelatedFileNames("zwf", related);
        doc->AttachRelatedWaveFiles(related);
        return dynamic_cast<MWaveTabView*>(doc->GetWaveTabView());
    }

    WaveSets sets;
    Recording* doc = nullptr;
    CBNLightChildFrame* frame = nullptr;

private:
    BNLightPlayerFactory players_;
    WaveSetFactory factory_;
    NoMainFrameWave waves_;
    ui::CommandTable table_;
    ui::AppBase app_;
    std::unique_ptr<ui::MainFrameBase> main_;
};

// A wave of two channels over the recording's frames, one sample a frame.
bool MakeWave(WaveSets& sets, int32_t last)
{
    zwffix::Options options;
    options.channels = 2;
    options.samples = last - kFirst + 1;
    options.first = kFirst;
    options.rate = 1000;
    return static_cast<bool>(sets.Make("run.zwf", options)); // written beside the recording
}

struct PlayCase {
    const char* name;
    int tickMaster; // 0: the player steps along the wave's samples from the graph's cursor
    int32_t last;
};

class WavePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(WavePlay, BothChartsAndTheListFollowTheRecordingsPlayer)
{
    const int32_t kLast = GetParam().last;
    testing_support::SteppedPlayerClock clock;
    RecordingWindow window(clock, kLast);
    ASSERT_TRUE(MakeWave(window.sets, kLast));
    MWaveTabView* opened = window.Open();
    ASSERT_NE(opened, nullptr);
    MWaveTabView& tab = *opened;
    Recording& doc = *window.doc;
    doc.SetTickMaster(GetParam().tickMaster);
    ASSERT_EQ(tab.Graph()->ChartCount(), 2); // the time graph and the stroke graph
    EXPECT_EQ(tab.Graph()->GetDisplayKind(), 1);
    EXPECT_EQ(tab.List()->Table().RowCount(), static_cast<size_t>(kLast - kFirst + 1));

    // The recording's first frame shown: the charts stand there.
    doc.LoadFrame({0, kFirst}, GetFrameTime({0, kFirst}, doc));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.Graph()->Chart(0).View().cursorPoint == 0; },
                                testing_support::kNoDeadline));
    ASSERT_EQ(doc.GetCurFrame(), (BlockFrame{0, kFirst}));
    // The player takes the program's rate when it starts; then ours, forward.
    doc.StartPlayer();
    doc.SetPlayRate(1000);
    doc.SetPlayStep(1);
    doc.Play();
    std::set<int32_t> cursorsSeen;
    bool zoomOffWhilePlaying = false;
    // However long a loaded machine takes: a recording that never ends, or
    // a window that never hears of the end, keeps the test here until its
    // timeout fails it. The time moves on only while the player waits
    // between its steps and the charts stand at the time of the picture on
    // screen (a step along the wave's samples shows the frame at or before
    // the sample's time).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const int32_t point = static_cast<int32_t>(std::lround(doc.GetShownPicture()->milliseconds)) - kFirst;
            if (doc.IsPlaying() && clock.Waiting() && tab.Graph()->Chart(0).View().cursorPoint == point) {
                cursorsSeen.insert(point);
                zoomOffWhilePlaying = zoomOffWhilePlaying || !tab.Graph()->Chart(1).IsZoomEnabled();
                clock.Advance(kStepMs);
            }
            return !doc.IsPlaying() && cursorsSeen.size() >= 2;
        },
        testing_support::kNoDeadline));
    // The window hears of the end: the charts stand at it, zoomable again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int chart = 0; chart < 2; ++chart)
                if (tab.Graph()->Chart(chart).View().cursorPoint != kLast - kFirst ||
                    !tab.Graph()->Chart(chart).IsZoomEnabled())
                    return false;
            return true;
        },
        testing_support::kNoDeadline));
    EXPECT_GE(cursorsSeen.size(), 2u) << "the cursor moved while the recording played";
    EXPECT_TRUE(zoomOffWhilePlaying);
    for (int chart = 0; chart < 2; ++chart) {
        EXPECT_EQ(tab.Graph()->Chart(chart).View().cursorPoint, kLast - kFirst) << chart;
        EXPECT_TRUE(tab.Graph()->Chart(chart).IsZoomEnabled()) << chart;
    }
    double ms = 0;
    ASSERT_TRUE(tab.GetCursorTime(ms));
    EXPECT_DOUBLE_EQ(ms, kLast);
    EXPECT_EQ(tab.List()->currentIndex().row(), kLast - kFirst);
}

INSTANTIATE_TEST_SUITE_P(Players, WavePlay,
                         ::testing::Values(PlayCase{"RecordingsOwnTicks", 1, 899},
                                           // One step per cursor the graph publishes: a short one.
                                           PlayCase{"AlongTheWavesSamples", 0, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A position the window shows at a time: the graph's cursor goes to the
// time, or under EST synchronisation to the position.
struct PositionCase {
    const char* name;
    uint16_t estMode;
    int32_t cursorFrame; // where both charts and the list stand afterwards
};

class WaveGraphTime : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WaveGraphTime, ThePositionTheWindowShowsMovesTheGraph)
{
    testing_support::SteppedPlayerClock clock;
    RecordingWindow window(clock, 200);
    ASSERT_TRUE(MakeWave(window.sets, 200));
    MWaveTabView* tab = window.Open();
    ASSERT_NE(tab, nullptr);
    window.doc->estMode = GetParam().estMode;
    // A move of the document: the picture presented moves the charts.
    window.doc->LoadFrame({0, 50}, 50.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->Graph()->Chart(0).View().cursorPoint == 50 - kFirst; },
                                testing_support::kNoDeadline));
    // The same position told at another time (a step along the wave's
    // samples between two frames).
    window.frame->OnDocPositionChanged(window.doc, 80.0);
    for (int chart = 0; chart < 2; ++chart)
        EXPECT_EQ(tab->Graph()->Chart(chart).View().cursorPoint, GetParam().cursorFrame - kFirst) << chart;
    EXPECT_EQ(tab->List()->currentIndex().row(), GetParam().cursorFrame - kFirst);
}

INSTANTIATE_TEST_SUITE_P(Positions, WaveGraphTime,
                         ::testing::Values(PositionCase{"EstOffByTime", 0, 80}, PositionCase{"EstOnByPosition", 1, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
