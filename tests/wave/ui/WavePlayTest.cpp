// A recording played by its real player with the ".zwf" recorded beside it:
// the document finds the file, loads it as its time and stroke graphs, and
// both charts and the list follow every position the player shows, with
// zooming off while it plays and back once the play has ended. The player
// goes by a clock the test moves on only once the charts stand where the
// document does, so a slow user-interface thread sees every step it lets.

#include "wave/WaveSets.h"
#include "wave/ui/RecordingWithWave.h"
#include "docview/BNLightDoc.h"
#include "docview/BNLightPlayThread.h"
#include "docview/PlayerClock.h"
#include "platform/app/MessageQueue.h"
#include "wave/WaveSetFactory.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WaveListView.h"
#include "support/NoDeadline.h"
#include "support/SteppedPlayerClock.h"

#include <QCoreApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

using wave::MWaveTabView;

constexpr int32_t kFirst = -100; // the recording's first frame, 1000 per second
// The time the test lets pass at each step: a few frames' worth, so a play
// takes some steps.
constexpr uint32_t kStepMs = 20;

struct PlayCase {
    const char* name;
    int tickMaster; // 0: the player steps along the wave's samples from the graph's cursor
    int32_t last;
};

class WavePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(WavePlay, BothChartsAndTheListFollowTheRecordingsPlayer)
{
    const int32_t kLast = GetParam().last;
    WaveSets sets;
    zwffix::Options options;
    options.channels = 2;
    options.samples = kLast - kFirst + 1;
    options.first = kFirst;
    options.rate = 1000;
    ASSERT_TRUE(sets.Make("run.zwf", options)); // written beside the recording
    WaveSetFactory factory(sets.Tables(), {}, {});
    CBNLightDoc::SetWaveDataFactory(&factory);
    testing_support::SteppedPlayerClock clock;
    BNLightPlayerFactory players(clock, 50);
    CBNLightDoc::SetPlayerFactory(&players);

    Recording doc((sets.Folder() / "run.avi").string(), kFirst, kLast);
    doc.SetTickMaster(GetParam().tickMaster);
    NoMainFrameWave waves;
    MainFramePorts ports;
    ports.waves = &waves;
    doc.SetMainFramePorts(ports);
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    GraphPane pane(doc);
    doc.SetGraphFrame(&pane);
    struct Teardown {
        Recording& doc;
        GraphPane& pane;
        ~Teardown()
        {
            doc.StopPlayer();
            pane.tab.reset();
            doc.SetGraphFrame(nullptr);
            CBNLightDoc::SetPlayerFactory(nullptr);
            CBNLightDoc::SetWaveDataFactory(nullptr);
        }
    } teardown{doc, pane};

    std::vector<std::string> related;
    doc.GetRelatedFileNames("zwf", related);
    doc.AttachRelatedWaveFiles(related);
    ASSERT_TRUE(pane.tab);
    MWaveTabView& tab = *pane.tab;
    ASSERT_EQ(tab.Graph()->ChartCount(), 2); // the time graph and the stroke graph
    EXPECT_EQ(tab.Graph()->GetDisplayKind(), 1);
    EXPECT_EQ(tab.List()->Table().RowCount(), static_cast<size_t>(kLast - kFirst + 1));

    doc.SetCurFrame({0, kFirst});
    // The player takes the program's rate when it starts; then ours, forward.
    doc.StartPlayer();
    doc.SetPlayRate(1000);
    doc.SetPlayStep(1);
    doc.Play();
    std::set<int32_t> cursorsSeen;
    bool zoomOffWhilePlaying = false;
    // However long a loaded machine takes: a recording that never ends, or
    // a poll that never hears of the end, keeps the test here until its
    // timeout fails it. The time moves on only while the player waits
    // between its steps and the charts stand where the document does.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            window->Take();
            const int32_t frame = doc.GetCurFrame().frame;
            if (doc.IsPlaying() && clock.Waiting() && tab.Graph()->Chart(0).View().cursorPoint == frame - kFirst) {
                cursorsSeen.insert(frame - kFirst);
                zoomOffWhilePlaying = zoomOffWhilePlaying || !tab.Graph()->Chart(1).IsZoomEnabled();
                clock.Advance(kStepMs);
            }
            return !doc.IsPlaying() && doc.GetCurFrame().frame == kLast;
        },
        testing_support::kNoDeadline));
    // The poll hears of the end: the charts stand at it, zoomable again.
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
