// The segment switch on its own, without a bar: the retries wait on the
// waiter between the tries (never in a sleep), the setters count the
// camera's answers as their kind of change does, and the busy dialog is
// asked only for busy mode 1.

#include "ContSaveFixture.h"
#include "camera/bar/CameraSegmentSwitch.h"
#include "controls/BusyOperation.h"
#include "wave/AddinWrappers.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

using bartest::CallLog;
using bartest::SegmentCamera;

namespace {

struct SwitchPort : CameraSegmentSwitchPort {
    int32_t RetryCount() const override { return retries; }
    uint32_t RetryDelayMs() const override { return 500; }
    const camsdk::WaitContext& Wait() const override { return wait; }
    int RunBusyDialog(int mode, CDevCtlDoc& /*doc*/, uint32_t /*segment*/) override
    {
        modes.push_back(mode);
        return dialogAnswer;
    }

    int32_t retries = 1;
    int dialogAnswer = 1;
    std::vector<int> modes;
    std::vector<uint32_t> waits;
    camsdk::WaitContext wait{[] { return 0u; },
                             [this](const std::function<bool()>&, uint32_t ms) {
                                 waits.push_back(ms);
                                 return false;
                             }};
};

// The graph pane of the camera's frame: what a change shows there.
struct GraphPane : GraphFramePort {
    void UpdateGraphWnd(bool show) override { shown.push_back(show); }
    void SetGraphData(const std::vector<WaveDataPtr>& sets) override { data = sets; }
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}

    std::vector<bool> shown;
    std::vector<WaveDataPtr> data;
};

class SegmentSwitch : public ::testing::Test {
protected:
    SegmentSwitch()
    {
        auto owned = std::make_unique<SwitchPort>();
        port = owned.get();
        change = std::make_unique<CameraSegmentSwitch>(std::move(owned));
    }
    CallLog log;
    SegmentCamera doc{log, 9, "d"};
    SwitchPort* port = nullptr;
    std::unique_ptr<CameraSegmentSwitch> change;
};

TEST_F(SegmentSwitch, ChangesRetryOnTheWaiterNotInASleep)
{
    enum Kind { Current, Play, Live };
    struct Case {
        const char* name;
        int32_t retries;
        std::deque<int> answers;
        Kind kind; // the current segment counts only 1; the playback and live ones any non-zero answer
        int32_t result;
        size_t attempts;
        std::vector<uint32_t> waits;
        bool showsWave; // the graph shows the wave data of the segment changed to
    };
    const Case cases[] = {
        {"third attempt", 5, {0, 0, 1}, Current, 1, 3, {500, 500}, true},
        {"never", 2, {0, 0}, Current, 0, 2, {500, 500}, false},
        {"no retries", 0, {1}, Current, 0, 0, {}, false},
        {"only exactly one counts", 2, {2, 2}, Current, 0, 2, {500, 500}, false},
        {"exactly one after another answer", 3, {2, 1}, Current, 1, 2, {500}, true},
        {"any non-zero counts", 3, {0, 7}, Play, 7, 2, {500}, false},
        {"the live segment likewise", 2, {0, 3}, Live, 3, 2, {500}, false},
        {"the live segment never", 1, {0}, Live, 0, 1, {500}, false},
    };
    WaveAddinTables tables;
    const WaveDataPtr wave = std::make_shared<WaveDataSet>(&tables);
    GraphPane pane;
    doc.SetGraphFrame(&pane);
    doc.AttachWaveDataToDoc(wave);
    for (const Case& c : cases) {
        port->waits.clear();
        port->retries = c.retries;
        log.clear();
        pane = {};
        doc.switchAnswers = c.answers;
        const int32_t result = c.kind == Current ? change->RetryChangeSegment(2, doc)
                               : c.kind == Play  ? change->RetryChangePlaySegment(2, doc)
                                                 : change->RetryChangeLiveSegment(2, doc);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(log.size(), c.attempts) << c.name;
        EXPECT_EQ(port->waits, c.waits) << c.name;
        EXPECT_EQ(pane.shown, c.showsWave ? std::vector<bool>{true} : std::vector<bool>{}) << c.name;
        EXPECT_EQ(pane.data, c.showsWave ? std::vector<WaveDataPtr>{wave} : std::vector<WaveDataPtr>{}) << c.name;
    }
    doc.SetGraphFrame(nullptr);
}

TEST_F(SegmentSwitch, TheBusyDialogRunsOnlyForBusyModeOneAndItsAnswerCounts)
{
    doc.advanced = true;
    struct Case {
        const char* name;
        int32_t busyMode;
        int dialogAnswer;
        int32_t result;
        std::vector<int> modes;
        CallLog calls;
    };
    const Case cases[] = {
        {"behind the dialog", 1, 1, 1, {kBusySegmentChange}, {}},
        {"the dialog's failure", 1, 0, 0, {kBusySegmentChange}, {}},
        {"an answer other than 1 from the dialog fails", 1, 3, 0, {kBusySegmentChange}, {}},
        {"directly", 0, 1, 1, {}, {"d play 4"}},
        {"a busy mode other than 1 is direct", 2, 1, 1, {}, {"d play 4"}},
    };
    for (const Case& c : cases) {
        doc.current = doc.play = doc.live = 1;
        port->modes.clear();
        port->dialogAnswer = c.dialogAnswer;
        log.clear();
        EXPECT_EQ(change->SwitchPlay(4, &doc, c.busyMode), c.result) << c.name;
        EXPECT_EQ(port->modes, c.modes) << c.name;
        EXPECT_EQ(log, c.calls) << c.name;
    }
    EXPECT_EQ(change->SwitchCurrent(1, nullptr, 1), 0);
    EXPECT_EQ(change->SwitchPlay(1, nullptr, 1), 0);
    EXPECT_EQ(change->SwitchLive(1, nullptr, 1), 0);
}

} // namespace
