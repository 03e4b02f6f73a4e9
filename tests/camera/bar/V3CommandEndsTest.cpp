// The V3 cameras' command ends during the synchronisation setup: the next
// step is posted once every armed camera has answered.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

constexpr uint32_t kSyncStep = 0x800C;

class V3Camera : public camdoctest::TestCameraDoc {
public:
    V3Camera(int32_t node, std::string hubPath, std::string mask = "00001") : path(std::move(hubPath)), mask_(std::move(mask))
    {
        SetNodeNumber(node);
        TableEntry().Cid = "H" + std::to_string(node);
        connected = true;
    }
    int GetDocType() const override { return 18; }
    std::string GetCamParam1027Text() override { return path; }
    std::string GetCamParam1043Text() override { return mask_; }
    int SetCamParam1043(const std::string&) override { return 1; }
    int SetSyncRole(const std::string&) override { return 1; }

    std::string path;

private:
    std::string mask_;
};

using Listed = bartest::ListedDocs;

class V3CommandEnds : public ::testing::Test, public bartest::BarFixture {
protected:
    ~V3CommandEnds() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<V3Camera> Add(int32_t node, const std::string& path = "M.0001/F.C;S.0002/-.C",
                                  const std::string& mask = "00001")
    {
        auto camera = std::make_shared<V3Camera>(node, path, mask);
        source->docs.push_back(camera);
        bar->SetNodeEntry(kFamilyV3, node, camera.get(), nullptr);
        InstallCameraDocSource(source);
        return camera;
    }
    // The command end of a node as the V3 control reports it.
    void End(int32_t node, int32_t value)
    {
        bar->OnMessage(kMsgV3CommandEnd, static_cast<uintptr_t>(static_cast<uint16_t>(node)), value);
    }
    std::vector<std::pair<uintptr_t, intptr_t>> Steps()
    {
        std::vector<std::pair<uintptr_t, intptr_t>> steps;
        for (const auto& m : window->Take()) {
            if (m.msg == kSyncStep)
                steps.emplace_back(m.wParam, m.lParam);
        }
        return steps;
    }
    using StepList = std::vector<std::pair<uintptr_t, intptr_t>>;
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(V3CommandEnds, TheNextStepWaitsForEveryArmedCamera)
{
    struct Case {
        const char* name;
        int32_t firstValue;
        int32_t secondValue;
        StepList posted;
    };
    const Case cases[] = {
        {"both answer 0", 0, 0, {{9, 0}}},
        {"the second answers 5", 0, 5, {{18, 1}}},
        {"the first answers -2", -2, 0, {{18, 1}}},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        auto a = Add(1);
        auto b = Add(2);
        bar->SyncRetry().SetCount(3);
        ASSERT_EQ(bar->ArmV3CommandEnd(1), 1);
        EXPECT_EQ(a->V3CommandEndRecord().kind, 1);
        EXPECT_EQ(a->V3CommandEndRecord().value, -1);

        End(1, c.firstValue);
        EXPECT_TRUE(Steps().empty()) << c.name << ": the second camera has not answered";
        EXPECT_EQ(a->V3CommandEndRecord().status, 1) << c.name;
        End(2, c.secondValue);
        EXPECT_EQ(Steps(), c.posted) << c.name;
        EXPECT_EQ(bar->SyncRetry().Count(), c.posted[0].first == 9 ? 0 : 3) << c.name;
        for (const auto& camera : {a, b}) {
            EXPECT_EQ(camera->V3CommandEndRecord().kind, 0) << c.name << ": disarmed";
            EXPECT_EQ(camera->V3CommandEndRecord().value, -1) << c.name;
        }
    }
}

TEST_F(V3CommandEnds, TriggerNodesAndUnconnectedCamerasAreNeverWaitedFor)
{
    auto master = Add(1);
    auto trigger = Add(4, "M.0003/F.D");
    auto off = Add(5);
    ASSERT_EQ(bar->DecideSyncRoles(0), 1);
    ASSERT_EQ(bar->SyncRoles().TriggerNodes(), (std::vector<int32_t>{4}));
    off->connected = false;
    window->Take();

    ASSERT_EQ(bar->ArmV3CommandEnd(7), 1);
    EXPECT_EQ(master->V3CommandEndRecord().kind, 7);
    EXPECT_EQ(trigger->V3CommandEndRecord().kind, 0);
    EXPECT_EQ(off->V3CommandEndRecord().kind, 0);

    // The trigger camera's own end changes nothing of its record.
    End(4, 3);
    EXPECT_EQ(trigger->V3CommandEndRecord().status, 0);
    int32_t allZero = -1;
    int32_t remaining = -1;
    EXPECT_EQ(bar->CheckV3CommandEnds(allZero, remaining), 0) << "the master still works";
    EXPECT_EQ(remaining, 3) << "counted down only past the documents before the waiting one";
    EXPECT_EQ(allZero, 1);
    EXPECT_TRUE(Steps().empty());
    End(1, 0);
    EXPECT_EQ(Steps(), (StepList{{9, 0}})) << "the trigger's 3 does not count";
}

TEST_F(V3CommandEnds, AnEndWithNoCameraArmedStillMovesTheSetupOn)
{
    // No V3 camera at all: nothing to arm and nothing posted.
    EXPECT_EQ(bar->ArmV3CommandEnd(1), 0);
    End(1, 0);
    EXPECT_TRUE(Steps().empty());
    int32_t allZero = -1;
    int32_t remaining = -1;
    EXPECT_EQ(bar->CheckV3CommandEnds(allZero, remaining), 0);
    EXPECT_EQ(allZero, 0);
    EXPECT_EQ(remaining, -1);

    Add(1);
    End(2, 6); // a node without a document
    EXPECT_EQ(Steps(), (StepList{{9, 0}}));
}

TEST_F(V3CommandEnds, TheSyncMaskOfAConnectedCameraDecidesTheV3Step)
{
    EXPECT_EQ(bar->AnyV3CameraSyncMaskSet(), 0);
    auto plain = Add(1, "M.0001/F.C", "00001");
    EXPECT_EQ(bar->AnyV3CameraSyncMaskSet(), 0) << "flag 5 does not count";
    auto masked = Add(2, "M.0001/F.C", "00101");
    EXPECT_EQ(bar->AnyV3CameraSyncMaskSet(), 1);
    masked->connected = false;
    EXPECT_EQ(bar->AnyV3CameraSyncMaskSet(), 0);
}

} // namespace
