// The SDK-v5 document's standard live switch on the simulated camera: the
// bar's switching flag around the camera's switch, the wait a thumbnail
// layout does without, and the default chip before a live position.

#include "SimulatedV5Camera.h"

#include "camera/docs/CameraDocHost.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

struct LiveHost : CameraDocHost {
    bool thumbnail = false;
    std::vector<std::string> calls;
    bool LiveThumbnailWithoutWaits(const CDevCtlDoc&) const override { return thumbnail; }
    void SetLiveSwitching(bool switching) override { calls.push_back(switching ? "switching" : "switched"); }
};

struct HeadDoc : CSarnV5Doc {
    int heads = 1;
    int CameraHasHeads() override { return heads; }
};

struct LiveSwitch : testing::Test {
    LiveSwitch()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        doc.SetHost(host);
        doc.SetViewActive(true);
        doc.SelectLiveMode(false);
        sim.camera->SetText(1502, "VIEW");
        doc.UpdateCameraStatus();
        sim.camera->ClearLog();
    }
    std::vector<std::string> LiveAndChipWrites() const
    {
        std::vector<std::string> writes;
        // The control turns the live switch into the camera's commands 9 and 10.
        for (const std::string& line : sim.camera->Log())
            if (line == "command 9" || line == "command 10" || line.rfind("write 1070", 0) == 0)
                writes.push_back(line);
        return writes;
    }

    SimulatedV5Camera sim;
    std::shared_ptr<LiveHost> host = std::make_shared<LiveHost>();
    HeadDoc doc;
};

TEST_F(LiveSwitch, TheBarKnowsWhileTheCameraSwitches)
{
    EXPECT_EQ(doc.SetLiveAndWait(true, false, 1), 1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"switching", "switched"}));
    EXPECT_EQ(LiveAndChipWrites(), std::vector<std::string>{"command 9"});
}

TEST_F(LiveSwitch, AThumbnailLayoutDoesNotWaitForTheFirstImage)
{
    for (const bool thumbnail : {false, true}) {
        SCOPED_TRACE(thumbnail ? "thumbnail" : "no thumbnail");
        doc.SetLiveSwitch(false);
        host->thumbnail = thumbnail;
        const uint32_t before = sim.clock;
        const int result = doc.SetLiveAndWait(true, true, 1);
        if (thumbnail) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(sim.clock, before) << "no wait";
        } else {
            EXPECT_GE(sim.clock - before, host->LiveOnDelayMs()) << "waited for an image that never came";
        }
    }
}

TEST_F(LiveSwitch, HeadsChooseTheTitlesChipAndRepeatASwitchInTheSameState)
{
    struct Row {
        const char* name;
        int heads;
        bool liveBefore;
        bool wait;
        std::vector<std::string> writes;
    };
    const Row rows[] = {
        {"heads, waiting: the chip first", 1, false, true, {"write 1070=1 00000100", "command 9"}},
        {"heads, not waiting: no chip", 1, false, false, {"command 9"}},
        {"heads, already live: switched again", 1, true, false, {"command 9"}},
        {"no heads, waiting: no chip", 0, false, true, {"command 9"}},
        {"no heads, already live: nothing", 0, true, false, {}},
    };
    doc.SetTitle("3 front");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc.heads = row.heads;
        sim.camera->SetText(1070, "1 00000001");
        doc.SetLiveSwitch(row.liveBefore);
        sim.camera->ClearLog();
        doc.SetLiveAndWait(true, row.wait, 1);
        EXPECT_EQ(LiveAndChipWrites(), row.writes);
    }
}

TEST_F(LiveSwitch, ALivePositionSelectsTheDefaultChipFirst)
{
    sim.camera->SetText(1070, "1 00000001");
    doc.SetTitle("3 front");
    // The live image shows the asked position already.
    doc.LiveInfo().SetInfoText("0,0,7,t,8,4,0,0,65536,65536,-1,-1,0,READY,1,");
    sim.camera->ClearLog();
    doc.SetLivePosition({0, 7});
    const std::vector<std::string> writes = LiveAndChipWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "write 1070=1 00000100") << "the title's chip, before the live switch";

    sim.camera->SetText(1070, "2 00010001");
    doc.RefreshChipSelection();
    sim.camera->ClearLog();
    doc.SetLivePosition({0, 7});
    for (const std::string& write : LiveAndChipWrites())
        EXPECT_NE(write.rfind("write 1070", 0), 0u) << "a multi-chip selection stays: " << write;
}

} // namespace
