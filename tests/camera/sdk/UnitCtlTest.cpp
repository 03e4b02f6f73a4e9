#include "PostRecorder.h"
#include "ScriptedWait.h"

#include "camera/sdk/CSarnV7Ctl.h"
#include "camera/sdk/SarnUnitCtl.h"
#include "outside/camsim/SimulatedSarnCamera.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace camsdk;

namespace {

struct WaitMessageRow {
    const char* name;
    std::function<std::unique_ptr<CStoreCamCtl>()> make;
    uint32_t msg;
};

class WaitMessages : public ::testing::TestWithParam<WaitMessageRow> {};

TEST_P(WaitMessages, AreSentWithTheControlsOwnNumber)
{
    auto bar = std::make_shared<camtest::PostRecorder>();
    std::unique_ptr<CStoreCamCtl> ctl = GetParam().make();
    ctl->SetNotifyWindow(bar);
    std::string text = "ran out";
    EXPECT_TRUE(ctl->ReportWaitMessage(-3, text));
    const auto sent = bar->Messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sent);
    EXPECT_EQ(sent[0].msg, GetParam().msg);
    EXPECT_EQ(static_cast<intptr_t>(sent[0].wParam), -3);
    EXPECT_EQ(sent[0].text, "ran out");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WaitMessages,
    ::testing::Values(WaitMessageRow{"V5", [] { return std::make_unique<CSarnV5Ctl>(); }, 0x8018},
                      WaitMessageRow{"V6", [] { return std::make_unique<CSarnV6Ctl>(); }, 0x8019},
                      WaitMessageRow{"V7", [] { return std::make_unique<CSarnV7Ctl>(); }, 0x8022}),
    [](const auto& info) { return std::string(info.param.name); });

CSarnV6Device V6Unit(uint16_t cid, int32_t unit)
{
    CSarnV6Device device;
    device.deviceType = "v6c ";
    device.cid = cid;
    device.unitNumber = unit;
    device.present = 1;
    return device;
}

class V6CtlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl.SetNotifyWindow(bar);
        std::vector<CSarnV6Device> devices{V6Unit(40, 1), V6Unit(40, 2), V6Unit(41, -1)};
        ASSERT_TRUE(ctl.UnitManager().Connect(devices, false));
        for (const auto& camera : sim.Cameras())
            camera->Drain();
    }

    ui::MessageBoxAnswers boxes;
    camsim::SimulatedCameraInstaller sim{SarnGeneration::V6};
    std::shared_ptr<camtest::PostRecorder> bar = std::make_shared<camtest::PostRecorder>();
    camtest::ScriptedWait script;
    CSarnV6Ctl ctl{script.Context()};
};

TEST_F(V6CtlTest, HeadsOfOneCameraCountOnce)
{
    EXPECT_EQ(ctl.CountDevices(), 3);
    EXPECT_EQ(ctl.CountConnectedDevices(), 3);
    EXPECT_EQ(ctl.CountDistinctDevices(), 2);
}

TEST_F(V6CtlTest, ListCommandsGoOutAndLeaveTheControlIdle)
{
    EXPECT_FALSE(ctl.RunListCommand11({1, 3}));
    EXPECT_EQ(ctl.GetArmedCode(), 0);
    EXPECT_EQ(sim.Camera(0)->CallsOf(89).size(), 1u);
    EXPECT_EQ(sim.Camera(1)->CallsOf(89).size(), 1u);
}

TEST_F(V6CtlTest, AllLiveDataOfARelayedUnitAreItsMainNodesBuffers)
{
    std::vector<CLiveData*> records;
    ctl.GetAllLiveData(2, records);
    EXPECT_EQ(records.size(), 8u);
    EXPECT_EQ(ctl.ReleaseAllLiveData(2, records), 0);
    EXPECT_TRUE(records.empty());
}

TEST_F(V6CtlTest, ASettingCompletesThroughTheBarsReport)
{
    script.Then([&] { ctl.OnCommandEnd(3, 2021, 0); });
    script.Then([&] { ctl.SignalEventKey(3, 5); });
    bool attention = false;
    ASSERT_TRUE(ctl.SetParamArmed(3, 2021, "SET", &attention));
    EXPECT_TRUE(attention);
    EXPECT_TRUE(ctl.WaitArmed(3, attention));
}

} // namespace

namespace {

TEST_F(V6CtlTest, GroupTwoTakesItsReportWhileTheBaseGroupWaitsForAnother)
{
    ASSERT_TRUE(ctl.SetWaitEvent(1502));
    ctl.PrepareNodeEvents(3);
    win::BOOL nested = win::TRUE;
    script.Then([&] {
        nested = ctl.SetParamOnGroup2(3, 1101, "busy");
        ctl.OnCommandEnd(3, 1100, 0);
    });
    EXPECT_TRUE(ctl.SetParamOnGroup2(3, 1100, "x"));
    EXPECT_FALSE(nested);
    EXPECT_EQ(ctl.Group2Code(), 0);
    EXPECT_EQ(ctl.GetArmedCode(), 1502);
    EXPECT_EQ(ctl.GetEventCount(), 2u);
    ctl.ClearNodeEvents(true);
}

TEST_F(V6CtlTest, GroupTwoRefusedValueFailsAndFreesTheGroup)
{
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 105); });
    EXPECT_FALSE(ctl.SetParam2OnGroup2(3, 1100, "x"));
    EXPECT_EQ(ctl.LastGroup2Value(), 105);
    EXPECT_EQ(ctl.Group2Code(), 0);
    EXPECT_FALSE(ctl.SetParamOnGroup2(7, 1100, "x")) << "no such node";
}

} // namespace
