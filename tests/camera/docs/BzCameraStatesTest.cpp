// The BZ frames' camera state machine over a scripted camera: the posted
// messages run whenever a wait lets messages through, as on the frame's
// window; time is virtual.

#include "camera/docs/BzCameraStates.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// A frame's window queue and a camera that reports what the test scripts.
struct ScriptedFrame {
    ScriptedFrame()
        : machine({[this](int id, intptr_t argument) {
                       (holdSettings && id > BzCameraStates::kLastStateEvent ? held : queue).emplace_back(id, argument);
                       return postable;
                   },
                   [this](int32_t id, const std::string& text) {
                       writes.emplace_back(id, text);
                       for (const std::string& status : afterWrite)
                           machine.OnStatusText(status);
                       return writeResult;
                   },
                   [this] { return cameraStatus; }},
                  {[this] { return clock; },
                   [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                       const uint32_t start = clock;
                       for (;;) {
                           Deliver();
                           if (onPump) {
                               auto step = std::move(onPump);
                               onPump = nullptr;
                               step();
                               Deliver();
                           }
                           if (ready())
                               return true;
                           if (clock - start >= timeoutMs)
                               return false;
                           clock += 10;
                       }
                   }})
    {
    }

    void Deliver()
    {
        while (!queue.empty()) {
            const auto [id, argument] = queue.front();
            queue.pop_front();
            machine.OnStateEvent(id, argument);
        }
    }
    void Status(const std::string& status)
    {
        machine.OnStatusText(status);
        Deliver();
    }

    std::deque<std::pair<int, intptr_t>> queue;
    // Setting messages kept back, as if the window were slow to get to them.
    bool holdSettings = false;
    std::deque<std::pair<int, intptr_t>> held;
    std::vector<std::pair<int32_t, std::string>> writes;
    std::vector<std::string> afterWrite;
    std::string cameraStatus = "VIEW";
    std::function<void()> onPump;
    bool postable = true;
    int writeResult = 1;
    uint32_t clock = 0;
    BzCameraStates machine;
};

class BzCameraStatesTest : public ::testing::Test, public ScriptedFrame {};

TEST_F(BzCameraStatesTest, StatusReportsMoveTheMachineByItsTable)
{
    const struct {
        std::vector<const char*> statuses;
        const char* state;
    } rows[] = {
        {{}, "DISCONNECT"},
        {{"READY"}, "READY"},
        {{"ARM"}, "ARM_REC"},
        {{"READY", "ARM", "REC"}, "READY"},
        {{"READY", "REC", "VIEW"}, "VIEW"},
        {{"LOOP"}, "PLAY"},
        {{"PLAY", "VIEW"}, "PLAY"},
        {{"PLAY", "READY"}, "READY"},
        {{"VIEW", "WAIT", "Detached", "?"}, "VIEW"},
        {{"VIEW", "VIEW", "READY"}, "READY"},
        {{"ARM", "VIEW"}, "VIEW"},
    };
    for (const auto& row : rows) {
        ScriptedFrame fresh;
        for (const char* status : row.statuses)
            fresh.Status(status);
        EXPECT_STREQ(fresh.machine.StateName(), row.state) << row.state;
    }
}

TEST_F(BzCameraStatesTest, SettingsAreWrittenWaitedOutOrRefusedByState)
{
    Status("READY");
    EXPECT_EQ(machine.SetParam2079ThroughStates("ON"), 1);
    EXPECT_EQ(clock, 0u) << "READY writes at once";

    Status("VIEW");
    afterWrite = {"WAIT"};
    onPump = [this] { machine.OnStatusText("VIEW"); };
    EXPECT_EQ(machine.SetParam2079ThroughStates("OFF"), 1);
    EXPECT_STREQ(machine.StateName(), "VIEW") << "back from WAIT";

    afterWrite.clear();
    EXPECT_EQ(machine.RequestSetting(BzCameraStates::kPlayVariableRateParam, "ON 2"), 1);
    EXPECT_STREQ(machine.StateName(), "VIEW") << "3078 does not pass WAIT";

    Status("READY");
    Status("PLAY");
    writeResult = 7;
    EXPECT_EQ(machine.SetParam2079ThroughStates("ON"), 0);
    EXPECT_EQ(machine.RequestSetting(1234, "x"), 0) << "an id no state accepts";
    const std::vector<std::pair<int32_t, std::string>> expected{{2079, "ON"}, {2079, "OFF"}, {3078, "ON 2"}};
    EXPECT_EQ(writes, expected) << "PLAY writes nothing";
}

TEST_F(BzCameraStatesTest, AWaitThatRunsOutFailsAndFollowsTheCamera)
{
    Status("VIEW");
    cameraStatus = "READY";
    EXPECT_EQ(machine.SetParam2079ThroughStates("ON"), 0) << "the camera never came back to VIEW";
    EXPECT_GE(clock, BzCameraStates::kSettingWaitMs);
    Deliver();
    EXPECT_STREQ(machine.StateName(), "READY") << "the camera's status, read after the wait";

    postable = false;
    EXPECT_EQ(machine.SetParam2079ThroughStates("ON"), 0) << "a message that could not be posted";
}

TEST_F(BzCameraStatesTest, ANestedRequestIsRefusedAndALateMessageWritesNothing)
{
    Status("VIEW");
    afterWrite = {"WAIT"};
    int nested = -1;
    onPump = [this, &nested] { nested = machine.RequestSetting(BzCameraStates::kPlayVariableRateParam, "ON 1"); };
    EXPECT_EQ(machine.SetParam2079ThroughStates("ON"), 0);
    EXPECT_EQ(nested, 0) << "refused while the first one waits";
    EXPECT_EQ(writes.size(), 1u);

    // A request whose message is still queued when its wait gives up.
    ScriptedFrame late;
    late.Status("READY");
    late.holdSettings = true;
    EXPECT_EQ(late.machine.RequestSetting(2079, "ON", 50), 0);
    ASSERT_EQ(late.held.size(), 1u);
    late.machine.OnStateEvent(late.held.front().first, late.held.front().second);
    EXPECT_TRUE(late.writes.empty()) << "a request that gave up is not written later";
    late.holdSettings = false;
    EXPECT_EQ(late.machine.RequestSetting(2079, "OFF"), 1) << "the next request has its own answer";
}

} // namespace
