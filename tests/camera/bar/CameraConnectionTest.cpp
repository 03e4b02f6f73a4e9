// The connection's counting without the bar: the node events of each family
// counted in to one "all connected", the family setups only while a
// connection runs, the readiness of all five families, the setup that waits
// for its cameras' INIT, and on the way back the cameras counted out and
// the five families' ends gathered into one completed disconnect.

#include "camera/bar/CameraConnection.h"
#include "platform/app/MessageTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace camerabar;

namespace {

constexpr std::array<CameraFamily, 5> kAllFamilies{kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7};

struct Posted {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    bool operator==(const Posted&) const = default;
};

struct FamilySetup {
    CameraFamily family;
    int32_t count;
    bool operator==(const FamilySetup&) const = default;
};

// The bar as the connection sees it: the controls answer from the tables
// below, and every call the connection makes is kept.
struct FakeBar {
    std::array<FamilyState, 5> families{};
    std::array<CameraNodeMap, 5> maps;
    std::set<CameraFamily> withoutControl;
    std::map<CameraFamily, int32_t> connected;
    std::map<CameraFamily, int32_t> given;
    bool isConnected = false;
    std::vector<std::tuple<CameraFamily, int32_t, int32_t>> noted;
    std::vector<Posted> posted;
    std::vector<FamilySetup> setups;
    int allReady = 0;
    std::vector<std::string> dialogs;
    std::vector<std::string> disconnects;
};

struct FakePort final : CameraConnectionPort {
    explicit FakePort(FakeBar& bar) : bar(bar) {}
    FamilyState& Family(CameraFamily family) override { return bar.families[family]; }
    const CameraNodeMap& NodeMap(CameraFamily family) const override { return bar.maps[family]; }
    bool HasControl(CameraFamily family) override { return bar.withoutControl.count(family) == 0; }
    int32_t ConnectedNodes(CameraFamily family) override { return bar.connected[family]; }
    int32_t GivenNodes(CameraFamily family) override { return bar.given[family]; }
    void NoteNodeConnected(CameraFamily family, int32_t node, int32_t result) override
    {
        bar.noted.emplace_back(family, node, result);
    }
    void PostToBar(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        bar.posted.push_back({msg, wParam, lParam});
    }
    void SetUpFamily(CameraFamily family, int32_t count) override { bar.setups.push_back({family, count}); }
    void AllFamiliesReady() override { ++bar.allReady; }
    void ShowConnectingDialog(const std::string& text) override { bar.dialogs.push_back("show " + text); }
    void CloseConnectingDialog() override { bar.dialogs.push_back("close"); }
    bool IsConnected() const override { return bar.isConnected; }
    void CameraGone(CameraFamily family, int32_t node) override
    {
        bar.disconnects.push_back("gone " + std::to_string(family) + ":" + std::to_string(node));
    }
    void EndFamilyDisconnect(CameraFamily family) override
    {
        bar.disconnects.push_back("end " + std::to_string(family));
    }
    FakeBar& bar;
};

// Only its address is filed; the connection never posts to a frame.
struct NullFrame : ui::MessageTarget {
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
};

uintptr_t NodeWord(int32_t node, uint16_t code)
{
    return (static_cast<uintptr_t>(node) << 16) | code;
}

class ConnectionCounting : public ::testing::Test {
protected:
    // Nodes 1..count of the family, each with a frame unless listed.
    void File(CameraFamily family, int32_t count, std::set<int32_t> withoutFrame = {})
    {
        for (int32_t node = 1; node <= count; ++node)
            bar.maps[family][node].FrameWindow = withoutFrame.count(node) != 0 ? nullptr : &frame;
    }
    FakeBar bar;
    CameraConnection connection{std::make_unique<FakePort>(bar)};
    NullFrame frame;
};

TEST_F(ConnectionCounting, TheLastNodeOfAFamilyPostsItsAllConnectedOnce)
{
    // The V3 count is taken once from the control; an SDK family takes its
    // count again whenever it ran out, so every node that then reports
    // stands for a complete family (the control reports its nodes one by one).
    struct Case {
        CameraFamily family;
        uint32_t message;
        int32_t given;
        int32_t reports;
        std::vector<int32_t> postedAfter; // 1-based report numbers
    };
    const std::vector<Case> cases{
        {kFamilyV3, kMsgV3ConnectionState, 3, 4, {3}},
        {kFamilyV5, kMsgV5ConnectionState, 2, 4, {2, 4}},
        {kFamilyV7, kMsgV7ConnectionState, 1, 2, {1, 2}},
        {kFamilyJCam, kMsgJCamConnectionState, 2, 2, {2}},
    };
    for (const Case& row : cases) {
        FakeBar fresh;
        bar = fresh;
        File(row.family, row.reports, {2});
        bar.given[row.family] = row.given;
        bar.connected[row.family] = row.given;
        std::vector<int32_t> postedAfter;
        for (int32_t report = 1; report <= row.reports; ++report) {
            const size_t before = bar.posted.size();
            connection.OnNodeEvent(row.family, NodeWord(report, 0), 40 + report);
            if (bar.posted.size() != before) {
                EXPECT_EQ(bar.posted.back(),
                          (Posted{row.message, NodeWord(report, 2), 40 + report}))
                    << row.family;
                postedAfter.push_back(report);
            }
        }
        EXPECT_EQ(postedAfter, row.postedAfter) << row.family;
        EXPECT_EQ(bar.families[row.family].Nodes, row.given) << row.family;
        // Node 2 has no frame: its result is not filed.
        for (const auto& [family, node, result] : bar.noted) {
            EXPECT_NE(node, 2) << row.family;
            EXPECT_EQ(result, 40 + node) << row.family;
        }
        EXPECT_EQ(bar.noted.size(), static_cast<size_t>(row.reports - 1)) << row.family;
        EXPECT_TRUE(bar.setups.empty()) << "a node's connection alone sets nothing up";
    }
}

TEST_F(ConnectionCounting, AFamilyWithoutItsControlIsNotCountedButTheV3FamilyAlwaysIs)
{
    for (CameraFamily family : {kFamilyV3, kFamilyV6}) {
        File(family, 1);
        bar.withoutControl.insert(family);
        bar.given[family] = 1;
        bar.connected[family] = 1;
        connection.OnNodeEvent(family, NodeWord(1, 0), 0);
    }
    EXPECT_EQ(bar.families[kFamilyV3].Nodes, 1);
    EXPECT_EQ(bar.families[kFamilyV6].Nodes, 0);
    EXPECT_EQ(bar.families[kFamilyV6].ToConnect, -1);
    ASSERT_EQ(bar.posted.size(), 1u);
    EXPECT_EQ(bar.posted[0].msg, kMsgV3ConnectionState);
}

TEST_F(ConnectionCounting, AllConnectedRunsTheSetupOnlyWhileAConnectionRuns)
{
    bar.connected[kFamilyV6] = 3;
    connection.OnNodeEvent(kFamilyV6, NodeWord(3, 2), 0);
    EXPECT_TRUE(bar.setups.empty()) << "a stray event after the connection ended";
    connection.Start();
    connection.OnNodeEvent(kFamilyV6, NodeWord(3, 2), 0);
    connection.OnNodeEvent(kFamilyV6, NodeWord(3, 3), 0); // the disconnect's
    EXPECT_EQ(bar.setups, (std::vector<FamilySetup>{{kFamilyV6, 3}}));
    connection.Stop();
    connection.OnNodeEvent(kFamilyV6, NodeWord(3, 2), 0);
    EXPECT_EQ(bar.setups.size(), 1u);
}

TEST_F(ConnectionCounting, TheCompletionStartsWhenTheLastOfFiveFamiliesIsReady)
{
    std::array<CameraFamily, 5> order = kAllFamilies;
    std::sort(order.begin(), order.end());
    do {
        for (FamilyState& state : bar.families)
            state.Ready = false;
        bar.allReady = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            const bool last = i + 1 == order.size();
            connection.OnFamilyReady(order[i]);
            if (!last)
                connection.OnFamilyReady(order[0]); // a family ready twice is not the missing one
            ASSERT_EQ(bar.allReady, last ? 1 : 0);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ConnectionCounting, ASetupWaitingForInitRunsAgainOnItsFamilysStatusChange)
{
    struct Case {
        const char* what;
        uint32_t msg;
        bool waiting;
        bool connected;
        std::vector<FamilySetup> setups;
    };
    const std::vector<Case> cases{
        {"SDK v5 status", 0x8406, true, false, {{kFamilyV5, 2}}},
        {"SDK v6 status", 0x8422, true, false, {{kFamilyV6, 3}}},
        {"SDK v7 status", 0x8706, true, false, {{kFamilyV7, 4}}},
        {"no setup waits", 0x8406, false, false, {}},
        {"already connected", 0x8406, true, true, {}},
        {"another message", 0x8405, true, false, {}},
    };
    for (const Case& row : cases) {
        FakeBar fresh;
        bar = fresh;
        bar.connected = {{kFamilyV5, 2}, {kFamilyV6, 3}, {kFamilyV7, 4}};
        bar.isConnected = row.connected;
        connection.Start();
        if (row.waiting)
            connection.WaitForFamilyInit("wait");
        connection.AfterRelayedMessage(row.msg, NodeWord(1, 0));
        EXPECT_EQ(bar.setups, row.setups) << row.what;
        EXPECT_EQ(connection.IsHubSetupPending(), row.waiting) << row.what;
        connection.EndFamilyInitWait();
        EXPECT_FALSE(connection.IsHubSetupPending()) << row.what;
        EXPECT_FALSE(connection.IsConnectingDialogShown()) << row.what;
        EXPECT_EQ(bar.dialogs, row.waiting ? (std::vector<std::string>{"show wait", "close"})
                                           : std::vector<std::string>{})
            << row.what << ": the dialog closes once, and only when it was shown";
    }
}

TEST_F(ConnectionCounting, StartAndTheDisconnectEndTheWaitAStopLeavesIt)
{
    connection.WaitForFamilyInit("wait");
    connection.Start();
    EXPECT_FALSE(connection.IsHubSetupPending());
    connection.WaitForFamilyInit("wait");
    connection.Stop();
    EXPECT_TRUE(connection.IsHubSetupPending());
    EXPECT_FALSE(connection.IsRunning());
    connection.Start();
    connection.WaitForFamilyInit("wait");
    connection.StopForDisconnect();
    EXPECT_FALSE(connection.IsHubSetupPending());
    EXPECT_FALSE(connection.IsRunning());
}

TEST_F(ConnectionCounting, TheFamiliesWithoutCamerasAreMarkedAtTheCompletion)
{
    struct Case {
        std::set<CameraFamily> filed;
        int32_t jcamNodes;
        int32_t bits;
    };
    const std::vector<Case> cases{
        {{}, 0, 0x1F},
        {{kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7}, 1, 0},
        {{kFamilyV6}, 0, 0x1E},
        {{kFamilyV5, kFamilyJCam}, 0, 0x1D}, // X9 counts by its control's nodes
        {{kFamilyV3, kFamilyV7}, 2, 0x03},
    };
    for (const Case& row : cases) {
        FakeBar fresh;
        bar = fresh;
        for (CameraFamily family : row.filed)
            File(family, 1);
        bar.families[kFamilyJCam].Nodes = row.jcamNodes;
        connection.NoteFamiliesWithoutCameras();
        EXPECT_EQ(connection.GetNoCameraFamilies(), row.bits) << row.bits;
    }
}

TEST_F(ConnectionCounting, OnlyATakenCountCountsCamerasOutAndTheLastPostsTheEnd)
{
    bar.families[kFamilyV5].ToDisconnect = 2;
    connection.OnCameraGone(kFamilyV5, 1);
    EXPECT_TRUE(bar.posted.empty());
    connection.OnCameraGone(kFamilyV5, 2);
    EXPECT_EQ(bar.posted, (std::vector<Posted>{{kMsgV5ConnectionState, NodeWord(2, 3), 0}}));
    connection.OnCameraGone(kFamilyV5, 2);
    // A family whose count was never taken (-1) counts nothing either.
    bar.families[kFamilyV6].ToDisconnect = -1;
    connection.OnCameraGone(kFamilyV6, 1);
    EXPECT_EQ(bar.posted.size(), 1u);
    EXPECT_EQ(bar.families[kFamilyV5].ToDisconnect, 0);
    EXPECT_EQ(bar.families[kFamilyV6].ToDisconnect, -1);
}

TEST_F(ConnectionCounting, AConnectionStateMessageTellsTheBarOfACameraGoneOrAFamilysEnd)
{
    struct Case {
        int32_t code;
        bool handled;
        std::vector<std::string> calls;
        size_t posted;
    };
    const std::vector<Case> cases{
        {1, true, {"gone 1:2"}, 1}, // the last counted camera posts the family's end
        {3, true, {"end 1"}, 0},
        {0, false, {}, 0},           // the connection's own codes are not the end's
        {2, false, {}, 0},
    };
    for (const Case& row : cases) {
        FakeBar fresh;
        bar = fresh;
        bar.families[kFamilyV5].ToDisconnect = 1;
        EXPECT_EQ(connection.OnConnectionEnd(kFamilyV5, 2, row.code), row.handled) << row.code;
        EXPECT_EQ(bar.disconnects, row.calls) << row.code;
        EXPECT_EQ(bar.posted.size(), row.posted) << row.code;
    }
}

TEST_F(ConnectionCounting, TheDisconnectCompletesOnceWhenTheLastOfFiveFamiliesEndsInAnyOrder)
{
    std::array<uint8_t, 5> order{1, 2, 4, 8, 16};
    int rounds = 0;
    do {
        const int before = connection.GetDisconnectCompletions();
        for (size_t i = 0; i < order.size(); ++i) {
            const bool done = connection.NoteFamilyDisconnected(order[i]);
            const bool last = i + 1 == order.size();
            ASSERT_EQ(done, last) << "round " << rounds << " end " << i;
            ASSERT_EQ(connection.GetDisconnectCompletions() - before, last ? 1 : 0);
        }
        EXPECT_EQ(connection.GetDisconnectMask(), 0);
        ++rounds;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(rounds, 120);
    // A new disconnect's start forgets the ends of one left open.
    connection.NoteFamilyDisconnected(4);
    connection.StartDisconnectMask();
    for (uint8_t bit : {1, 2, 8, 16})
        EXPECT_FALSE(connection.NoteFamilyDisconnected(bit));
    EXPECT_EQ(connection.GetDisconnectMask(), 1 | 2 | 8 | 16);
}

TEST_F(ConnectionCounting, ADeferredDisconnectIsTakenOnceWithItsClosingWish)
{
    bool close = true;
    EXPECT_FALSE(connection.TakePendingDisconnect(close));
    EXPECT_FALSE(close);
    connection.SetDisconnectPending(true);
    connection.SetPendingDisconnectCloses(true);
    EXPECT_TRUE(connection.IsDisconnectPending());
    EXPECT_TRUE(connection.TakePendingDisconnect(close));
    EXPECT_TRUE(close);
    EXPECT_FALSE(connection.IsDisconnectPending());
    EXPECT_FALSE(connection.TakePendingDisconnect(close));
    EXPECT_FALSE(close) << "the closing wish goes with the disconnect it came with";
}

} // namespace
