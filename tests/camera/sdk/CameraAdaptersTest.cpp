// The search addresses from made-up adapters, the camera adapter list from
// the registry, and the system's own adapters (read, never sent to).

#include "camera/sdk/CameraAdapters.h"

#include "platform/win/Registry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using camsdk::AdapterRecord;
using camsdk::AddressRow;
using camsdk::Ipv4;
using camsdk::Ipv4FromText;

namespace {

class FakeAdapters : public camsdk::AdapterSource {
public:
    std::vector<AdapterRecord> adapters;
    bool fails = false;

    bool Adapters(std::vector<AdapterRecord>& out) const override
    {
        out = adapters;
        return !fails;
    }
    bool AddressTable(std::vector<AddressRow>& out) const override
    {
        out.clear();
        for (const AdapterRecord& adapter : adapters) {
            for (const auto& [address, mask] : adapter.addresses)
                out.push_back({Ipv4FromText(address), Ipv4FromText(mask)});
        }
        return !fails;
    }
};

const std::vector<uint8_t> kCameraMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
const std::vector<uint8_t> kOfficeMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x60};
const std::vector<uint8_t> kLoopbackMac = {0, 0, 0, 0, 0, 0};

struct AddressCase {
    const char* name;
    std::vector<AdapterRecord> adapters;
    std::vector<std::string> list;
    std::vector<std::string> expected;
};

class SearchAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(SearchAddresses, GiveTheOrderedSet)
{
    FakeAdapters source;
    source.adapters = GetParam().adapters;
    std::vector<std::string> got;
    for (Ipv4 address : camsdk::CollectSearchAddresses(GetParam().list, source))
        got.push_back(camsdk::Ipv4Text(address));
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchAddresses,
    testing::Values(
        AddressCase{"without a list every address of the PC in last octet order",
                    {{kOfficeMac, {{"192.168.1.10", "255.255.255.0"}}}, {kLoopbackMac, {{"127.0.0.1", "255.0.0.0"}}}},
                    {},
                    {"192.168.1.255", "127.255.255.255"}},
        AddressCase{"a listed adapter gives its addresses and nothing else",
                    {{kLoopbackMac, {{"127.0.0.1", "255.0.0.0"}}},
                     {kCameraMac, {{"10.0.0.5", "255.0.0.0"}, {"192.168.2.7", "255.255.255.0"}}}},
                    {"00-1A-2B-3C-4D-5E"},
                    {"192.168.2.255", "10.255.255.255"}},
        AddressCase{"the order follows the last octet then the third",
                    {{kCameraMac, {{"192.168.1.1", "255.255.255.0"}, {"10.0.0.1", "255.255.255.0"},
                                   {"192.168.0.1", "255.255.255.0"}}}},
                    {},
                    {"10.0.0.255", "192.168.0.255", "192.168.1.255"}},
        AddressCase{"one entry twice and two adapters on one subnet are searched once",
                    {{kCameraMac, {{"192.168.3.4", "255.255.255.0"}}},
                     {kOfficeMac, {{"192.168.3.9", "255.255.255.0"}}}},
                    {"00-1A-2B-3C-4D-5E", "00-1A-2B-3C-4D-5E", "00-1A-2B-3C-4D-60"},
                    {"192.168.3.255"}},
        AddressCase{"an adapter without an address adds nothing",
                    {{kCameraMac, {{"0.0.0.0", "0.0.0.0"}}}, {kOfficeMac, {{"192.168.1.10", "255.255.255.0"}}}},
                    {"00-1A-2B-3C-4D-5E"},
                    {}},
        AddressCase{"the walk goes on past a matching adapter without an address",
                    {{kCameraMac, {{"0.0.0.0", "0.0.0.0"}}}, {kCameraMac, {{"172.16.5.5", "255.255.0.0"}}},
                     {kCameraMac, {{"172.17.5.5", "255.255.0.0"}}}},
                    {"00-1A-2B-3C-4D-5E"},
                    {"172.16.255.255"}},
        AddressCase{"a lower case entry matches nothing",
                    {{kCameraMac, {{"192.168.1.10", "255.255.255.0"}}}},
                    {"00-1a-2b-3c-4d-5e"},
                    {}},
        AddressCase{"an empty entry matches only an adapter without hardware address",
                    {{kCameraMac, {{"192.168.1.10", "255.255.255.0"}}}, {{}, {{"10.1.1.1", "255.255.0.0"}}}},
                    {""},
                    {"10.1.255.255"}},
        AddressCase{"a mask of zero gives the limited broadcast",
                    {{kCameraMac, {{"192.168.1.10", "0.0.0.0"}}}},
                    {"00-1A-2B-3C-4D-5E"},
                    {"255.255.255.255"}},
        AddressCase{"no adapters give no addresses", {}, {}, {}}),
    [](const testing::TestParamInfo<AddressCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(SearchAddresses, AFailedQueryGivesNoAddresses)
{
    FakeAdapters source;
    source.adapters = {{kCameraMac, {{"192.168.1.10", "255.255.255.0"}}}};
    source.fails = true;
    EXPECT_TRUE(camsdk::CollectSearchAddresses({}, source).empty());
}

TEST(MacText, UpperCaseHexJoinedByDashes)
{
    EXPECT_EQ(camsdk::MacText(kCameraMac), "00-1A-2B-3C-4D-5E");
    EXPECT_EQ(camsdk::MacText({}), "");
}

class CameraAdapterList : public testing::Test {
protected:
    void TearDown() override { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }
    static void Load(const std::string& values)
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\NIC]\n" +
                              values);
    }
};

TEST_F(CameraAdapterList, HasOneEntryPerCountedIndex)
{
    Load("\"NicCount\"=dword:00000003\n\"NicMAC1\"=\"00-1A-2B-3C-4D-5E\"\n\"NicMAC3\"=\"00-1A-2B-3C-4D-60\"\n");
    EXPECT_EQ(camsdk::ReadCameraAdapterList(),
              (std::vector<std::string>{"00-1A-2B-3C-4D-5E", "", "00-1A-2B-3C-4D-60"}));
}

TEST_F(CameraAdapterList, AnOverLongValueGivesAnEmptyEntry)
{
    Load("\"NicCount\"=dword:00000001\n\"NicMAC1\"=\"" + std::string(4096, 'A') + "\"\n");
    EXPECT_EQ(camsdk::ReadCameraAdapterList(), (std::vector<std::string>{""}));
}

TEST_F(CameraAdapterList, MissingKeyOrCountGivesNoEntries)
{
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    EXPECT_TRUE(camsdk::ReadCameraAdapterList().empty());
    Load("\"NicMAC1\"=\"00-1A-2B-3C-4D-5E\"\n");
    EXPECT_TRUE(camsdk::ReadCameraAdapterList().empty());
}

TEST_F(CameraAdapterList, ADamagedCountDoesNotDriveBillionsOfReads)
{
    Load("\"NicCount\"=dword:ffffffff\n\"NicMAC1\"=\"00-1A-2B-3C-4D-5E\"\n");
    const auto list = camsdk::ReadCameraAdapterList();
    ASSERT_FALSE(list.empty());
    EXPECT_LE(list.size(), 3u);
    EXPECT_EQ(list.front(), "00-1A-2B-3C-4D-5E");
}

TEST(SystemAdapters, LoopbackIsAnAdapterWithItsAddress)
{
    camsdk::SystemAdapterSource source;
    std::vector<AdapterRecord> adapters;
    std::vector<AddressRow> table;
    ASSERT_TRUE(source.Adapters(adapters));
    ASSERT_TRUE(source.AddressTable(table));
    bool loopback = false;
    for (const AdapterRecord& adapter : adapters) {
        for (const auto& [address, mask] : adapter.addresses)
            loopback = loopback || address == "127.0.0.1";
    }
    EXPECT_TRUE(loopback);
    bool inTable = false;
    for (const AddressRow& row : table)
        inTable = inTable || row.address == camsdk::Ipv4FromOctets(127, 0, 0, 1);
    EXPECT_TRUE(inTable);
}

} // namespace
