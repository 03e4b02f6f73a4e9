// The seventh-generation manager's register access and its own events on the
// simulated camera: the codes for a node it lacks and for a call that
// threw, the camera's answers otherwise, and the two events only this
// generation raises.

#include "SarnScenario.h"

#include "camera/sdk/CSarnV7Manage.h"

#include <gtest/gtest.h>

using namespace camsdk;

namespace {

using V7Scenario = camtest::SarnScenario<CSarnV7Manage, SarnGeneration::V7>;

class V7Registers : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.sim.SetModels({model});
        std::vector<CSarnV7Device> devices{
            CSarnV7Device("l1m ", 5, "127.0.0.1", "00 11 22 33 44 55", -1, 0, 1, -1)};
        V7ConnectionMap entries;
        entries.emplace("127.0.0.1,l1m ,5", std::vector<std::byte>(kV7ExtendedRecordSize, std::byte{0}));
        ASSERT_EQ(s.manager->Connect(devices, entries, false), 1);
        s.Settle();
        s.bar->Clear();
    }

    std::shared_ptr<camsim::SimCameraNode> model = std::make_shared<camsim::SimCameraNode>(1, "1502 READY");
    V7Scenario s;
};

TEST_F(V7Registers, ReadAndWriteReachTheCameraWithItsAnswer)
{
    EXPECT_EQ(s.manager->CallMethod74(1, 0x20400004, 0x610), 0u);
    EXPECT_EQ(model->Register(0x20400004), 0x610u);
    uint32_t value = 0;
    EXPECT_EQ(s.manager->CallMethod75(1, 0x20400004, &value), 0u);
    EXPECT_EQ(value, 0x610u);
    EXPECT_EQ(model->RegisterWrites(), std::vector<std::string>{"0x20400004=0x610"});

    // A refusal is the camera's own code; the value is left as it was.
    model->FailRegister(0x2040000C, 1, 9);
    value = 77;
    EXPECT_EQ(s.manager->CallMethod75(1, 0x2040000C, &value), 9u);
    EXPECT_EQ(value, 77u);
}

TEST_F(V7Registers, ANodeWithoutCameraAnswers3AndAThrowingCall31)
{
    struct Case {
        const char* name;
        int16_t node;
        bool throws;
        uint32_t code;
    } cases[] = {
        {"no such node", 4, false, 3},
        {"node 0", 0, false, 3},
        {"the call throws", 1, true, 31},
    };
    for (const Case& c : cases) {
        if (c.throws)
            model->FailRegister(0x20400000, 2, 0);
        uint32_t value = 0;
        EXPECT_EQ(s.manager->CallMethod74(c.node, 0x20400000, 1), c.code) << c.name;
        EXPECT_EQ(s.manager->CallMethod75(c.node, 0x20400000, &value), c.code) << c.name;
    }
    // Only the throwing write reached the camera.
    EXPECT_EQ(model->RegisterWrites().size(), 1u);
}

TEST_F(V7Registers, AcquisitionNoticeAndControlTakenArePostedAsIndices30And32)
{
    s.sim.Camera(0)->RaiseAcquisitionNotice(0x10002, 0x30004, 5, -6);
    s.sim.Camera(0)->RaiseControlTaken(0);
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].msg, 11055u);
    ASSERT_TRUE(posted[0].record.has_value());
    EXPECT_EQ(posted[0].record->first, 2);
    EXPECT_EQ(posted[0].record->fourth, -6);
    EXPECT_EQ(posted[1].msg, 11056u);
    // Taken by another program: the manager closes the node.
    EXPECT_FALSE(s.manager->IsConnected(1));
}

} // namespace
