// The V3 cameras' synchronisation roles and masks, and the trigger node
// lists, from the hub paths the cameras report.

#include "BarFixture.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

// A V3 camera: its hub path and mask, and what the bar writes into it.
class HubCamera : public camdoctest::TestCameraDoc {
public:
    HubCamera(int32_t node, std::string hubPath, std::string head, std::string currentMask = "11111")
        : path(std::move(hubPath)), mask(std::move(currentMask))
    {
        SetNodeNumber(node);
        TableEntry().Cid = std::move(head);
        connected = true;
    }
    int GetDocType() const override { return 18; }
    std::string GetCamParam1027Text() override { return path; }
    std::string GetCamParam1043Text() override { return mask; }
    int SetCamParam1043(const std::string& text) override
    {
        writtenMasks.push_back(text);
        return 1;
    }
    int SetSyncRole(const std::string& role) override
    {
        roles.push_back(role);
        return roleResult;
    }

    std::string path;
    std::string mask;
    int roleResult = 1;
    std::vector<std::string> writtenMasks;
    std::vector<std::string> roles;
};

class SyncRoles : public ::testing::Test, public bartest::BarFixture {
protected:
    void Register(HubCamera& camera) { bar->SetNodeEntry(kFamilyV3, camera.GetNodeNumber(), &camera, nullptr); }
};

using Roles = std::vector<std::string>;
using Nodes = std::vector<int32_t>;

TEST_F(SyncRoles, WithoutAConnectedCameraNothingIsDecided)
{
    HubCamera off(1, "M.0001/F.C", "A");
    off.connected = false;
    Register(off);
    bar->SyncRoles().HubConnectInfo().AddCameraPath(9, "M.0002/F.C", "old", "t", "", "");
    EXPECT_EQ(bar->DecideSyncRoles(0), 0);
    EXPECT_TRUE(bar->SyncRoles().FirstTriggerNodes().empty());
    EXPECT_TRUE(bar->SyncRoles().TriggerNodes().empty());
    EXPECT_EQ(bar->SyncRoles().HubConnectInfo().GetEntryCount(), 0U);
    EXPECT_TRUE(off.roles.empty());
    ASSERT_EQ(host->messageDlgTexts.size(), 1U);
    EXPECT_EQ(host->messageDlgTexts[0], "Under camera synchronous initialization...");
}

TEST_F(SyncRoles, TheFirstCameraOfEachHubBecomesMasterAndStartsTheTrigger)
{
    HubCamera a(1, "M.0001/F.C;S.0002/-.C", "A");
    HubCamera b(2, "M.0001/F.C;S.0002/-.C", "B");
    HubCamera c(3, "M.0002/F.C;S.0003/-.C", "C");
    HubCamera none(4, "M.0003/F.D", "D");
    for (HubCamera* cam : {&a, &b, &c, &none})
        Register(*cam);

    EXPECT_EQ(bar->DecideSyncRoles(0), 1);
    EXPECT_EQ(a.roles, (Roles{"Slave", "Master"}));
    EXPECT_EQ(b.roles, (Roles{"Slave"}));
    EXPECT_EQ(c.roles, (Roles{"Slave", "Master"}));
    EXPECT_EQ(none.roles, (Roles{"None"}));
    EXPECT_EQ(a.writtenMasks, (Roles{"11111"}));
    EXPECT_EQ(none.writtenMasks, (Roles{"00001"}));
    EXPECT_EQ(bar->SyncRoles().FirstTriggerNodes(), (Nodes{1, 3}));
    EXPECT_EQ(bar->SyncRoles().TriggerNodes(), (Nodes{4}));
    EXPECT_EQ(bar->SyncRoles().HubConnectInfo().GetEntryCount(), 4U);
}

TEST_F(SyncRoles, IrigComesFromTheSettingOrFromTheCamerasMask)
{
    struct Case {
        int32_t useSetting;
        int irigSetting;
        const char* currentMask;
        const char* written;
    };
    for (const Case c : {Case{0, 1, "", "00111"}, Case{0, 0, "01111", "00111"}, Case{0, 0, "10000", "11111"},
                         Case{1, 1, "", "11111"}, Case{1, 0, "11111", "00111"}}) {
        HubCamera cam(1, "M.0001/F.C;S.0002/-.C", "A", c.currentMask);
        Register(cam);
        host->settings.sarn.ktIrigUse = c.irigSetting;
        bar->DecideSyncRoles(c.useSetting);
        EXPECT_EQ(cam.writtenMasks, (Roles{c.written})) << c.useSetting << " '" << c.currentMask << "'";
    }
}

TEST_F(SyncRoles, RootHubCamerasStartTheTriggerOncePerHeadAndKeepTheirRoles)
{
    HubCamera first(1, "M.0001/F.C/F.D", "R");
    HubCamera twin(2, "M.0001/F.C/F.D", "R");
    HubCamera other(3, "M.0001/F.C/F.D", "S");
    for (HubCamera* cam : {&first, &twin, &other})
        Register(*cam);
    EXPECT_EQ(bar->DecideSyncRoles(0), 1);
    EXPECT_EQ(bar->SyncRoles().FirstTriggerNodes(), (Nodes{1, 3}));
    EXPECT_TRUE(first.roles.empty());
    EXPECT_TRUE(twin.writtenMasks.empty());

    // With the IRIG box as master they are cameras like any other.
    host->settings.sarn.chgIrigBoxMaster = 1;
    first.roles.clear();
    EXPECT_EQ(bar->DecideSyncRoles(0), 1);
    EXPECT_EQ(first.roles, (Roles{"Slave", "Master"}));
    EXPECT_EQ(twin.roles, (Roles{"Slave"}));
}

TEST_F(SyncRoles, ARefusedRoleAnywhereFailsTheRunAndTheRetryIsShown)
{
    HubCamera a(1, "M.0001/F.C;S.0002/-.C", "A");
    HubCamera b(2, "M.0002/F.C;S.0003/-.C", "B");
    Register(a);
    Register(b);
    // Not the last write: the first camera's slave role.
    a.roleResult = 0;
    EXPECT_EQ(bar->DecideSyncRoles(0), 0);
    a.roleResult = 1;
    b.roleResult = 0;
    EXPECT_EQ(bar->DecideSyncRoles(0), 0);
    b.roleResult = 1;
    bar->SyncRetry().SetCount(2);
    host->settings.sarn.sinkRetry = 5;
    EXPECT_EQ(bar->DecideSyncRoles(0), 1);
    EXPECT_EQ(host->messageDlgTexts.back(), "Under camera synchronous initialization...\nRetry 2/5...");
}

} // namespace
