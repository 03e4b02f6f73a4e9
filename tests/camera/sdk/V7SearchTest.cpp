#include "SarnScenario.h"

#include "camera/sdk/CSarnV7Manage.h"
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace camsdk;

namespace {

using V7Scenario = camtest::SarnScenario<CSarnV7Manage, SarnGeneration::V7>;

// One camera adapter, 127.0.0.1, listed in the registry.
class LoopbackAdapter : public AdapterSource {
public:
    bool Adapters(std::vector<AdapterRecord>& out) const override
    {
        out = {{{0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, {{"127.0.0.1", "255.0.0.0"}}}};
        return true;
    }
    bool AddressTable(std::vector<AddressRow>& out) const override
    {
        out.clear();
        return true;
    }
};

// An extended search record of an l5 camera with number 7 and its present
// units.
std::vector<std::byte> L5Record(std::initializer_list<uint8_t> units)
{
    std::vector<std::byte> record(kV7ExtendedRecordSize, std::byte{0});
    std::byte* info = record.data() + kV7InfoInExtended;
    const uint8_t ip[4] = {10, 0, 0, 7};
    std::memcpy(info + 24, ip, 4);
    std::memcpy(info + 68, "l5v ", 4);
    std::memcpy(info + 72, "7 camera", 8);
    info[214] = std::byte{1};
    size_t slot = 0;
    for (const uint8_t unit : units) {
        std::byte* entry = record.data() + 256 + 8 * slot++;
        entry[0] = std::byte{1};
        const uint16_t id = static_cast<uint16_t>(2000 + unit);
        std::memcpy(entry + 2, &id, 2);
        entry[4] = std::byte{unit};
    }
    return record;
}

class V7Search : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\NIC]\n"
                              "\"NicCount\"=dword:00000001\n\"NicMAC1\"=\"00-1A-2B-3C-4D-5E\"\n");
        s.sim.SetSearchRecords({{"127.0.0.1", {L5Record({1, 2})}}});
        s.manager->SetAdapterSource(&adapters);
    }
    void TearDown() override { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }

    LoopbackAdapter adapters;
    V7Scenario s;
};

TEST_F(V7Search, FindsTheUnitsOfAnL5CameraWithoutTouchingTheNodeList)
{
    std::vector<CSarnV7Device> found;
    V7SearchMap map;
    EXPECT_TRUE(s.manager->FindDevicesEx(found, map, 8, 0, false));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].unitNumber, 1);
    EXPECT_EQ(found[1].unitId, 2002);
    EXPECT_EQ(found[0].address, "10.0.0.7");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, "127.0.0.1,l5v ,7");
    EXPECT_EQ(s.manager->NodeCount(), 0u);
    // The search node's object got the log folder first.
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(18).size(), 1u);
}

TEST_F(V7Search, TheBasicSearchGivesEveryUnitOfAnL5Camera)
{
    const std::vector<std::byte> extended = L5Record({1, 2});
    const auto info = extended.begin() + static_cast<std::ptrdiff_t>(kV7InfoInExtended);
    s.sim.SetSearchRecords(
        {{"127.0.0.1", {std::vector<std::byte>(info, info + static_cast<std::ptrdiff_t>(kV7InfoRecordSize))}}});
    std::vector<CSarnV7Device> found;
    V7SearchMap map;
    EXPECT_TRUE(s.manager->FindDevices(found, map, 8, false));
    // Its record names no units: all four, numbered from 1.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].unitNumber, 1);
    EXPECT_EQ(found[3].unitId, 1004);
    EXPECT_EQ(found[0].address, "10.0.0.7");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, "127.0.0.1,l5v ,7");
    EXPECT_EQ(s.manager->NodeCount(), 0u);
}

TEST_F(V7Search, ReconnectingTheWantedUnitsEndsWithIndex24OnceAllAreClosed)
{
    V7ConnectionMap entries;
    std::vector<CSarnV7Device> wanted{CSarnV7Device(" l5v", 7, "", "", 1, 0, 2, 1001)};
    EXPECT_EQ(s.manager->ReconnectUnits(entries, wanted), 0);
    EXPECT_TRUE(wanted.empty());
    EXPECT_EQ(s.manager->ReconnectMode(), 2);
    EXPECT_EQ(s.manager->UnitMask(), kNoUnitsMask);
    ASSERT_EQ(s.manager->NodeCount(), 2u);
    EXPECT_EQ(s.manager->NodeAt(2)->State(), 1);
    s.Settle();
    EXPECT_TRUE(s.manager->IsConnected(2));

    s.bar->Clear();
    s.manager->CloseAllNodes();
    s.Settle();
    EXPECT_EQ(s.manager->ReconnectMode(), 0);
    EXPECT_EQ(s.manager->UnitMask(), kAllUnitsMask);
    bool ended = false;
    for (const camtest::PostedMessage& m : s.bar->Messages())
        ended = ended || (m.msg == 11049u && m.wParam == 0);
    EXPECT_TRUE(ended);
}

TEST_F(V7Search, NothingWantedIsNothingReconnected)
{
    V7ConnectionMap entries;
    std::vector<CSarnV7Device> wanted{CSarnV7Device("l5v ", 8, "", "", 1, 0, 2, 1001)};
    EXPECT_EQ(s.manager->ReconnectUnits(entries, wanted), 2);
    EXPECT_EQ(s.manager->ReconnectMode(), 0);
    EXPECT_EQ(s.manager->DeviceList().size(), 2u);
}

} // namespace

namespace {

TEST(V7Information, IsReadThroughTheMainNodeOfTheFirstConnectedUnit)
{
    V7Scenario s;
    std::vector<CSarnV7Device> devices{CSarnV7Device("l5_ ", 12, "127.0.0.1", "", 1, 0, 2, 1001),
                                       CSarnV7Device("l5_ ", 12, "127.0.0.1", "", 2, 0, 2, 1002)};
    V7ConnectionMap entries;
    entries.emplace("127.0.0.1,l5_ ,12", std::vector<std::byte>(kV7ExtendedRecordSize));
    ASSERT_EQ(s.manager->Connect(devices, entries, false), 1);
    s.Settle();
    s.sim.Camera(0)->SetParamText(1104, "second name");
    s.manager->ReadCameraInformation();
    const std::vector<CamInfoSet> information = s.manager->Information();
    ASSERT_EQ(information.size(), 1u);
    EXPECT_EQ(information[0].TypeText, "l5 ");
    EXPECT_EQ(information[0].Name, "12");
    std::vector<int16_t> asked;
    for (const auto& call : s.sim.Camera(0)->CallsOf(11))
        asked.push_back(call.args[0].I2());
    EXPECT_EQ(asked, (std::vector<int16_t>{1564, 1100, 1103, 3073, 1104}));
}

TEST(V7Information, NothingWithoutAConnectedNode)
{
    V7Scenario s;
    s.manager->ReadCameraInformation();
    EXPECT_TRUE(s.manager->Information().empty());
}

} // namespace

namespace {

// Cameras placed on the adapter are what the search finds, by address.
TEST_F(V7Search, PlacedCamerasAreFoundAtTheirAddresses)
{
    s.sim.SetSearchRecords({});
    camsim::SimV7Device l1m{"192.168.3.21", "l1m ", "12 L1m", {}, false};
    camsim::SimV7Device l1v{"192.168.3.22", "l1v ", "4 L1v", {}, true};
    s.sim.PlaceV7Device("127.0.0.1", l1m, false);
    s.sim.PlaceV7Device("127.0.0.1", l1v, false);
    // Another adapter's camera is not searched.
    s.sim.PlaceV7Device("10.9.9.9", {"10.9.9.10", "l1m ", "99 other", {}, false}, false);
    std::vector<CSarnV7Device> found;
    V7SearchMap map;
    EXPECT_TRUE(s.manager->FindDevices(found, map, 8, false));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].address, "192.168.3.21");
    EXPECT_EQ(found[0].deviceType, "l1m ");
    EXPECT_EQ(found[0].deviceNumber, 12);
    EXPECT_EQ(found[1].address, "192.168.3.22");
    EXPECT_EQ(found[1].deviceNumber, 4);
    EXPECT_EQ(map.count("127.0.0.1,l1v ,4"), 1u);

    // The extended search reads the same camera from its longer record.
    s.sim.SetSearchRecords({});
    s.sim.PlaceV7Device("127.0.0.1", l1m, true);
    found.clear();
    map.clear();
    EXPECT_TRUE(s.manager->FindDevicesEx(found, map, 8, 1, false));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].address, "192.168.3.21");
    EXPECT_EQ(found[0].deviceNumber, 12);
}

} // namespace
