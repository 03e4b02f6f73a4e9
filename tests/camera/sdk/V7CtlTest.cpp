#include "PostRecorder.h"
#include "ScriptedWait.h"

#include "camera/sdk/CSarnV7Ctl.h"
#include "outside/camsim/SimulatedSarnCamera.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

using namespace camsdk;

namespace {

CSarnV7Device Unit(const std::string& type, int16_t number, int32_t unit)
{
    return CSarnV7Device(type, number, "127.0.0.1", "00 11 22 33 44 55", unit, 0, unit > 0 ? 2 : 1,
                         unit > 0 ? 1000 + unit : -1);
}

V7ConnectionMap Entries(std::initializer_list<std::string> keys)
{
    V7ConnectionMap map;
    for (const std::string& key : keys)
        map.emplace(key, std::vector<std::byte>(kV7ExtendedRecordSize, std::byte{0}));
    return map;
}

// The v7 control over its manager and simulated cameras: two units of an l5
// camera (nodes 1 and 2) and a camera of one unit (node 3), all connected.
class V7CtlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl.SetNotifyWindow(bar);
        ctl.SetCommandDelay(0);
        ctl.SetRetry(5, 0);
        std::vector<CSarnV7Device> devices{Unit("l5v ", 7, 1), Unit("l5v ", 7, 2), Unit("k7  ", 9, -1)};
        ASSERT_EQ(ctl.V7Manager().Connect(devices, Entries({"127.0.0.1,l5v ,7", "127.0.0.1,k7  ,9"}), false), 1);
        for (const auto& camera : sim.Cameras())
            camera->Drain();
        ASSERT_TRUE(ctl.IsConnected(3));
    }

    size_t Sets(int16_t id)
    {
        size_t n = 0;
        for (const auto& call : sim.Camera(1)->CallsOf(12))
            n += call.args[0].I2() == id;
        return n;
    }

    ui::MessageBoxAnswers boxes;
    camsim::SimulatedCameraInstaller sim{SarnGeneration::V7};
    std::shared_ptr<camtest::PostRecorder> bar = std::make_shared<camtest::PostRecorder>();
    camtest::ScriptedWait script;
    CSarnV7Ctl ctl{script.Context()};
};

TEST_F(V7CtlTest, ASettingAnswered105IsRepeatedUntilAccepted)
{
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 105); });
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 0); });
    EXPECT_TRUE(ctl.SetShort(3, 1100, 12));
    EXPECT_EQ(Sets(1100), 2u);
    EXPECT_EQ(ctl.LastCommandValue(), 0);
}

TEST_F(V7CtlTest, ASettingThatKeepsAnswering105FailsAfterTheLastAttempt)
{
    ctl.SetRetry(3, 0);
    for (int i = 0; i < 3; ++i)
        script.Then([&] { ctl.OnCommandEnd(3, 1100, 105); });
    EXPECT_FALSE(ctl.SetBoolean(3, 1100, win::TRUE));
    EXPECT_EQ(Sets(1100), 3u);
}

TEST_F(V7CtlTest, AnotherRefusalIsNotRepeated)
{
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 7); });
    EXPECT_FALSE(ctl.SetParamAndWait(3, 1100, "x"));
    EXPECT_EQ(Sets(1100), 1u);
}

TEST_F(V7CtlTest, WithoutRetriesNothingIsAttempted)
{
    ctl.SetRetry(0, 0);
    EXPECT_FALSE(ctl.SetShort(3, 1100, 1));
    EXPECT_FALSE(ctl.SetParamAndWait(3, 1100, "1"));
    EXPECT_EQ(Sets(1100), 0u);
}

TEST_F(V7CtlTest, TheRetryPauseKeepsTheWindowsMessagesFlowing)
{
    ctl.SetRetry(2, 300);
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 105); });
    script.Then([] {}); // the pause
    script.Then([&] { ctl.OnCommandEnd(3, 1100, 0); });
    EXPECT_TRUE(ctl.SetShort(3, 1100, 12));
    ASSERT_GE(script.passes.size(), 2u);
    EXPECT_EQ(script.passes[1], 300u);
}

TEST_F(V7CtlTest, HeadsOfOneCameraCountOnce)
{
    EXPECT_EQ(ctl.CountDevices(), 3);
    EXPECT_EQ(ctl.CountConnectedDevices(), 3);
    EXPECT_EQ(ctl.CountDistinctDevices(), 2);
    sim.Camera(1)->Raise(2, {com::Variant(int32_t{0})});
    sim.Camera(1)->Drain();
    EXPECT_EQ(ctl.CountConnectedDevices(), 2);
    EXPECT_EQ(ctl.CountDistinctDevices(), 1);
}

TEST_F(V7CtlTest, NodeSlotsFollowTheNodeList)
{
    NodeMap map;
    EXPECT_EQ(ctl.MapNodes(0, map), 4);
    EXPECT_EQ(map, (NodeMap{{1, 1}, {2, 2}, {3, 3}}));
    bool attention = true;
    EXPECT_TRUE(ctl.ArmListWait({2, 1}, 1502, &attention));
    EXPECT_FALSE(attention);
    EXPECT_EQ(ctl.GetEventCount(), 3u);
    ctl.ClearNodeEvents(true);
}

TEST_F(V7CtlTest, NeverWaitsForAttentionAndOffersNoMethods83To89)
{
    EXPECT_EQ(ctl.AttentionKindOf(3, 2021, "SET"), 0);
    bool attention = true;
    EXPECT_TRUE(ctl.SetParamArmed(3, 1065, "", &attention));
    EXPECT_FALSE(attention);
    ctl.ClearNodeEvents(true);
    int32_t c = 0;
    EXPECT_EQ(ctl.CallMethod88(3), -2);
    EXPECT_EQ(ctl.CallMethod85(3, &c, &c), -2);
}

TEST_F(V7CtlTest, Param2IsSentWithoutWaiting)
{
    EXPECT_TRUE(ctl.SetParam2AndWait(3, 1100, "v"));
    EXPECT_TRUE(script.passes.empty());
    EXPECT_EQ(sim.Camera(1)->CallsOf(13).size(), 1u);
}

TEST_F(V7CtlTest, AWaitThatRunsOutIsSentToTheBarAs0x8022)
{
    EXPECT_FALSE(ctl.SetShort(3, 1100, 1));
    bool found = false;
    for (const camtest::PostedMessage& m : bar->Messages())
        found = found || (m.sent && m.msg == 0x8022u && m.wParam == 3u);
    EXPECT_TRUE(found);
}

// The control's three pauses are the v7 manager's, each on its own.
TEST_F(V7CtlTest, ThePausesAreTheManagersEachOnItsOwn)
{
    const struct {
        const char* name;
        void (CSarnV7Ctl::*set)(int32_t);
        int32_t (CSarnV7Ctl::*get)() const;
        int32_t (CSarnV7Manage::*managerGet)() const;
    } cases[] = {
        {"SetParam", &CSarnV7Ctl::SetParamDelay, &CSarnV7Ctl::GetParamDelay, &CSarnV7Manage::ParamDelay},
        {"SetParam2", &CSarnV7Ctl::SetParam2Delay, &CSarnV7Ctl::GetParam2Delay, &CSarnV7Manage::Param2Delay},
        {"SendCommand", &CSarnV7Ctl::SetCommandDelay, &CSarnV7Ctl::GetCommandDelay, &CSarnV7Manage::CommandDelay},
    };
    for (const auto& c : cases) {
        for (const auto& other : cases)
            (ctl.*other.set)(0);
        (ctl.*c.set)(25);
        for (const auto& other : cases) {
            const int32_t expected = &other == &c ? 25 : 0;
            EXPECT_EQ((ctl.*other.get)(), expected) << c.name << " set, " << other.name << " read";
            EXPECT_EQ((ctl.V7Manager().*other.managerGet)(), expected) << c.name << " set, " << other.name << " read";
        }
    }
    ctl.SetCommandDelay(0);
}

} // namespace
