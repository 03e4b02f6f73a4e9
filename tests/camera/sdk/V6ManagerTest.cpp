#include "SarnScenario.h"

#include "camera/sdk/CSarnV6Manage.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

using namespace camsdk;
using camtest::PostedMessage;

namespace {

using V6Scenario = camtest::SarnScenario<CSarnV6Manage, SarnGeneration::V6>;

CSarnV6Device Unit(uint16_t cid, int32_t unit)
{
    CSarnV6Device device;
    device.address = "127.0.0.1";
    device.deviceType = "v6c ";
    device.cid = cid;
    device.searchMode = 3;
    device.unitNumber = unit;
    device.unitKind = unit > 0 ? 2 : 1;
    device.present = 1;
    return device;
}

TEST(V6Connect, UnitsOfOneCidShareTheFirstUnitsObject)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, 1), Unit(40, 2), Unit(40, -1)};
    EXPECT_TRUE(s.manager->Connect(devices, false));
    s.Settle();
    ASSERT_EQ(s.sim.Cameras().size(), 2u);
    EXPECT_EQ(s.manager->GetOpenDevices().size(), 2u);
    EXPECT_EQ(s.manager->FindOwnerNode(2), s.manager->NodeAt(1));
    EXPECT_EQ(s.manager->NodeAt(1)->LiveBuffers().Count(), 8u);
    EXPECT_EQ(s.manager->NodeAt(3)->LiveBuffers().Count(), 1u);

    auto camera = s.sim.Camera(0);
    const auto connect = camera->CallsOf(2);
    ASSERT_EQ(connect.size(), 1u);
    EXPECT_EQ(connect[0].args[0].Bstr(), "v6c ");
    EXPECT_EQ(connect[0].args[1].I2(), 40);
    ASSERT_EQ(camera->CallsOf(17).size(), 1u);
    EXPECT_EQ(camera->CallsOf(17)[0].args[0].I2(), 3);
    ASSERT_EQ(camera->CallsOf(75).size(), 1u);
    EXPECT_EQ(camera->CallsOf(75)[0].args[0].Bstr(), kAllUnitsMask);

    // Event 1 of the first camera reports both its units.
    int first = 0;
    for (const PostedMessage& m : s.bar->Messages())
        first += m.msg == 0x2B11 && (m.Node() == 1 || m.Node() == 2);
    EXPECT_EQ(first, 2);
    EXPECT_TRUE(s.manager->IsConnected(2));
}

TEST(V6Connect, AnEmptyListConnectsNothing)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices;
    EXPECT_FALSE(s.manager->Connect(devices, false));
    EXPECT_EQ(s.manager->GetNextNodeNumber(), 1);
}

TEST(V6Connect, ARefusedConnectionIsReportedAndStopsTheLaterCameras)
{
    V6Scenario s;
    camsim::SimFaults faults;
    faults.refuseConnect = true;
    s.sim.SetFaults(faults);
    std::vector<CSarnV6Device> devices{Unit(40, -1), Unit(41, -1)};
    EXPECT_FALSE(s.manager->Connect(devices, false));
    EXPECT_EQ(s.boxes.Asked().size(), 1u);
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(2).size(), 1u);
    EXPECT_TRUE(s.sim.Camera(1)->CallsOf(2).empty());
}

struct V6Row {
    const char* name;
    com::DISPID dispid;
    std::vector<com::Variant> args;
    uint32_t msg;
    std::optional<std::string> text;
};

class V6Events : public ::testing::TestWithParam<V6Row> {};

TEST_P(V6Events, PostTheSixthGenerationsMessages)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, -1)};
    ASSERT_TRUE(s.manager->Connect(devices, false));
    s.Settle();
    s.bar->Clear();
    s.sim.Camera(0)->Raise(GetParam().dispid, GetParam().args);
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, GetParam().msg);
    EXPECT_EQ(posted[0].Node(), 1);
    EXPECT_EQ(posted[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, V6Events,
    ::testing::Values(V6Row{"TextEvent23", 23, {com::Variant("t23")}, 0x2B2E, "t23"},
                      V6Row{"StatusText", 7, {com::Variant("st")}, 0x2B17, "st"},
                      V6Row{"StatusTextOfParameter1502", 8, {com::Variant(int16_t{1502}), com::Variant("via 8")}, 0x2B17,
                            "via 8"},
                      V6Row{"Completion", 4, {com::Variant(int16_t{9}), com::Variant(int32_t{3}), com::Variant(int32_t{0})},
                            0x2B13, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(V6Sink, KnowsNoEvent24)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, -1)};
    s.manager->Connect(devices, false);
    std::vector<com::Variant> args{com::Variant(int32_t{0})};
    EXPECT_EQ(s.manager->NodeAt(1)->EventSink()->Invoke(24, com::DISPATCH_METHOD, args, nullptr, nullptr),
              com::DISP_E_MEMBERNOTFOUND);
    std::vector<com::Variant> two{com::Variant(int16_t{1}), com::Variant(int32_t{0})};
    EXPECT_EQ(s.manager->NodeAt(1)->EventSink()->Invoke(4, com::DISPATCH_METHOD, two, nullptr, nullptr),
              com::DISP_E_BADPARAMCOUNT);
}

TEST(V6Sink, SelectingUnit4007PostsNothingAndRedirectsTheSelectedEvents)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, 1), Unit(40, 2)};
    s.manager->Connect(devices, false);
    s.Settle();
    s.bar->Clear();
    auto camera = s.sim.Camera(0);
    camera->Raise(8, {com::Variant(int16_t{4007}), com::Variant("1")});
    camera->Raise(15, {com::Variant("for unit 1")});
    camera->Raise(8, {com::Variant(int16_t{4007}), com::Variant("none")});
    camera->Raise(15, {com::Variant("for unit 0: dropped")});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Node(), 1);
    EXPECT_EQ(posted[0].text, "for unit 1");
}

TEST(V6Commands, NodeZeroSkipsRelayedNodesAndAnUnknownCodeFails)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, 1), Unit(40, 2)};
    s.manager->Connect(devices, false);
    EXPECT_TRUE(s.manager->SendCommand(0, 11));
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(89).size(), 1u);
    EXPECT_FALSE(s.manager->SendCommand(2, 13));
}

TEST(V6Sequence, ModeOneSetsTheParameterClosesAndEndsWithIndex24)
{
    V6Scenario s;
    s.manager->SetSequenceMode(1);
    std::vector<CSarnV6Device> devices{Unit(40, -1)};
    ASSERT_TRUE(s.manager->Connect(devices, false));
    // connected -> set 1100 -> completion -> close -> disconnected.
    for (int i = 0; i < 4; ++i)
        s.Settle();
    const auto posted = s.bar->WaitFor(1);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 0x2B29u);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_FALSE(s.manager->IsSequenceMode());
    const auto set = s.sim.Camera(0)->CallsOf(13);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].args[0].I2(), 1100);
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(3).size(), 1u);
}

TEST(V6Live, ARelayedUnitReadsItsBufferInTheMainNode)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit(40, 1), Unit(40, 3)};
    s.manager->Connect(devices, false);
    s.sim.Camera(0)->RaiseLiveFrame("3,x", {});
    s.Settle();
    int32_t flag = 0;
    CLiveData* record = s.manager->GetLiveData(2, &flag);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetText(), "3,x");
    s.manager->ReleaseLiveData(2, record);

    std::vector<CLiveData*> records;
    std::vector<int32_t> flags;
    s.manager->GetAllLiveData(2, records, flags);
    EXPECT_EQ(records.size(), 8u);
    s.manager->ReleaseAllLiveData(2, records);
    EXPECT_TRUE(records.empty());
    s.manager->GetAllLiveData(9, records, flags);
    EXPECT_TRUE(records.empty());
}

} // namespace

namespace {

TEST(V6Sequence, ModeTwoReadsTheCameraInformationChainAndEndsWithIndex24)
{
    V6Scenario s;
    s.manager->SetSequenceMode(2);
    std::vector<CSarnV6Device> devices{Unit(40, -1)};
    ASSERT_TRUE(s.manager->Connect(devices, false));
    const auto posted = s.bar->WaitFor(1);
    for (int i = 0; i < 3; ++i)
        s.Settle();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 0x2B29u);
    EXPECT_FALSE(s.manager->IsSequenceMode());
    std::vector<int16_t> set;
    for (const auto& call : s.sim.Camera(0)->CallsOf(13))
        set.push_back(call.args[0].I2());
    EXPECT_EQ(set, (std::vector<int16_t>{3073, 1100, 1103, 1104, 1564, 3035, 3015, 3018, 3046, 3095}));
    const auto countdown = s.sim.Camera(0)->CallsOf(13).at(6);
    EXPECT_EQ(countdown.args[1].Bstr(), "0");
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(3).size(), 1u);
}

} // namespace
