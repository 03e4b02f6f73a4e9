#include "SarnScenario.h"

#include "camera/sdk/CSarnV5Manage.h"
#include "outside/camsim/SimCameraNode.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace camsdk;

namespace {

using V5Scenario = camtest::SarnScenario<CSarnV5Manage, SarnGeneration::V5>;

CSarnV5Device Unit(const std::string& type, uint16_t cid, int32_t unit)
{
    CSarnV5Device device;
    device.address = "127.0.0.1";
    device.deviceType = type;
    device.cid = cid;
    device.unitNumber = unit;
    device.present = 1;
    return device;
}

struct SharingRow {
    const char* name;
    std::string type;
    size_t objects;
    size_t firstBuffers;
};

class V5Sharing : public ::testing::TestWithParam<SharingRow> {};

TEST_P(V5Sharing, ByDeviceTypeNotByUnitNumber)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit(GetParam().type, 40, 1), Unit(GetParam().type, 40, 2)};
    EXPECT_TRUE(s.manager->Connect(devices, false));
    EXPECT_EQ(s.sim.Cameras().size(), GetParam().objects);
    EXPECT_EQ(s.manager->GetOpenDevices().size(), GetParam().objects);
    EXPECT_EQ(s.manager->NodeAt(1)->LiveBuffers().Count(), GetParam().firstBuffers);
}

INSTANTIATE_TEST_SUITE_P(Types, V5Sharing,
                         ::testing::Values(SharingRow{"Bz5f", "bz5f", 1, 8}, SharingRow{"Bz5Blank", "bz5 ", 1, 8},
                                           SharingRow{"Bz8", "bz8", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(V5Units, ABz5UnitIsSelectedEvenAsMinusOneAndOtherTypesNever)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit("bz5 ", 40, -1), Unit("bz8", 41, 2)};
    s.manager->Connect(devices, false);
    s.Settle();
    ASSERT_TRUE(s.manager->IsConnected(1));
    ASSERT_TRUE(s.manager->IsConnected(2));
    s.manager->SendText(1, "a");
    s.manager->SendText(2, "b");
    const auto units = s.sim.Camera(0)->CallsOf(19);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].args[0].I2(), -1);
    EXPECT_TRUE(s.sim.Camera(1)->CallsOf(19).empty());
}

// Every connected node is closed once and every node ends its sequence.
TEST(V5Units, ResettingAllNodesClosesEachConnectedNodeOnce)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit("bz8", 40, 1), Unit("bz8", 41, 2)};
    s.manager->Connect(devices, false);
    s.Settle();
    ASSERT_TRUE(s.manager->IsConnected(1));
    ASSERT_TRUE(s.manager->IsConnected(2));
    s.manager->ResetAllNodes();
    s.Settle();
    ASSERT_EQ(s.sim.Cameras().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(s.sim.Camera(i)->CallsOf(3).size(), 1u) << "camera " << i;
    EXPECT_EQ(s.manager->NodeAt(1)->State(), 7);
    EXPECT_EQ(s.manager->NodeAt(2)->State(), 7);
}

TEST(V5Commands, Codes11And12AreNotInItsTable)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit("bz8", 41, -1)};
    s.manager->Connect(devices, false);
    EXPECT_FALSE(s.manager->SendCommand(1, 11));
    EXPECT_FALSE(s.manager->SendCommand(1, 12));
    EXPECT_TRUE(s.sim.Camera(0)->CallsOf(12).empty());
    EXPECT_TRUE(s.manager->SendCommand(1, 7));
}

TEST(V5Events, TableEndsAt28AndTheSinkKnowsNoEvent23)
{
    V5Scenario s;
    EXPECT_EQ(s.manager->EventTable().Message(28), 0x2B2D);
    EXPECT_FALSE(s.manager->SetEventMessage(29, 0x8729));
    std::vector<CSarnV5Device> devices{Unit("bz8", 41, -1)};
    s.manager->Connect(devices, false);
    std::vector<com::Variant> args{com::Variant("x")};
    EXPECT_EQ(s.manager->NodeAt(1)->EventSink()->Invoke(23, com::DISPATCH_METHOD, args, nullptr, nullptr),
              com::DISP_E_MEMBERNOTFOUND);
}

TEST(V5Events, ImagesCountRowsPaddedToFourBytes)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit("bz8", 41, -1)};
    s.manager->Connect(devices, false);
    s.Settle();
    s.bar->Clear();
    // 3 x 2 pixels of 8 bits, image size left 0: rows of 4 bytes.
    std::vector<std::byte> image(40 + 1024 + 8, std::byte{0});
    const uint32_t size = 40;
    const int32_t width = 3, height = 2;
    const uint16_t bits = 8;
    std::memcpy(image.data(), &size, 4);
    std::memcpy(image.data() + 4, &width, 4);
    std::memcpy(image.data() + 8, &height, 4);
    std::memcpy(image.data() + 14, &bits, 2);
    s.sim.Camera(0)->RaiseImage(image);
    s.Settle();
    ASSERT_EQ(s.bar->Messages().size(), 1u);
    EXPECT_EQ(s.bar->Messages()[0].imageBytes, 40u + 1024u + 8u);
}

// The camera model the thin control double uses, behind the dispatch
// objects: settings and commands reach the model, and its completions and
// its disconnection arrive at the bar as posted messages.
TEST(V5Model, DispatchLevelSharesTheCameraModel)
{
    V5Scenario s;
    auto model = std::make_shared<camsim::SimCameraNode>(1, "2020 0dB\n1502 READY\n2034 ro 1\n");
    s.sim.SetModels({model});
    std::vector<CSarnV5Device> devices{Unit("bz8", 41, -1)};
    ASSERT_TRUE(s.manager->Connect(devices, false));
    s.Settle();
    std::string text;
    ASSERT_TRUE(s.manager->GetParam(1, 2020, text));
    EXPECT_EQ(text, "0dB");

    s.bar->Clear();
    model->ClearLog();
    EXPECT_TRUE(s.manager->SetParam(1, 2020, "6dB"));
    EXPECT_TRUE(s.manager->SetParam(1, 2034, "0"));
    EXPECT_TRUE(s.manager->SendCommand(1, 6));
    model->Drain();
    s.Settle();
    EXPECT_EQ(model->Text(2020), "6dB");
    EXPECT_EQ(model->Text(2034), "1") << "read-only";
    const std::vector<std::string> log = model->Log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"write 2020=6dB", "write 2034=0", "command 6"}));

    // (parameter, result) of the completions the bar was posted, in order.
    const uint16_t completion = *s.manager->EventTable().Message(2);
    std::vector<std::pair<uint16_t, intptr_t>> completions;
    for (const auto& message : s.bar->WaitFor(3)) {
        if (message.msg == completion)
            completions.emplace_back(message.Low(), message.lParam);
    }
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_EQ(completions[0], (std::pair<uint16_t, intptr_t>{2020, 0}));
    EXPECT_EQ(completions[1], (std::pair<uint16_t, intptr_t>{2034, 105}));
    EXPECT_EQ(completions[2].first, 1502);

    s.bar->Clear();
    model->DisconnectAtCompletion(4);
    EXPECT_TRUE(s.manager->SetParam(1, 2020, "12dB"));
    model->Drain();
    s.Settle();
    EXPECT_FALSE(model->Connected());
    for (const auto& message : s.bar->Messages())
        EXPECT_NE(message.msg, completion) << "a disconnection instead of the completion";
    EXPECT_FALSE(s.bar->Messages().empty());
}

} // namespace
