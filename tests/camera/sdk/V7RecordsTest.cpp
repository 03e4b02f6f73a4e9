// The seventh generation's search records, device records, adapter addresses
// and log folder.

#include "camera/sdk/CameraAdapters.h"
#include "camera/sdk/V7SearchRecords.h"
#include "camera/sdk/SdkLogFolder.h"

#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

using camsdk::CSarnV7Device;
using camsdk::V7SearchMap;

namespace {

struct Camera {
    std::string type = "pz7 ";
    std::string name = "12 camera x";
    std::array<uint8_t, 4> address = {192, 168, 0, 20};
    uint8_t connected = 0;
    // (present, id, unit) of the extended record's unit entries.
    std::vector<std::array<int, 3>> units = {};
};

std::vector<std::byte> InfoRecord(const Camera& c)
{
    std::vector<std::byte> r(camsdk::kV7InfoRecordSize, std::byte{0});
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xE5};
    std::memcpy(r.data() + 10, mac, 6);
    std::memcpy(r.data() + 24, c.address.data(), 4);
    std::memcpy(r.data() + 68, c.type.data(), std::min<size_t>(c.type.size(), 4));
    std::memcpy(r.data() + 72, c.name.data(), std::min<size_t>(c.name.size(), 142));
    r[214] = std::byte{c.connected};
    return r;
}

std::vector<std::byte> ExtendedRecord(const Camera& c)
{
    std::vector<std::byte> r(camsdk::kV7ExtendedRecordSize, std::byte{0});
    const std::vector<std::byte> info = InfoRecord(c);
    std::copy(info.begin(), info.end(), r.begin() + 32);
    for (size_t e = 0; e < c.units.size(); ++e) {
        std::byte* entry = r.data() + 256 + 8 * e;
        entry[0] = std::byte(c.units[e][0]);
        const uint16_t id = static_cast<uint16_t>(c.units[e][1]);
        std::memcpy(entry + 2, &id, 2);
        entry[4] = std::byte(c.units[e][2]);
    }
    return r;
}

struct Unit {
    std::string type;
    int16_t number;
    int32_t unit;
    int32_t kind;
    int32_t id;
    friend bool operator==(const Unit&, const Unit&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Unit& u)
    {
        return os << "'" << u.type << "' " << u.number << " unit " << u.unit << " kind " << u.kind << " id " << u.id;
    }
};

std::vector<Unit> UnitsOf(const std::vector<CSarnV7Device>& found)
{
    std::vector<Unit> units;
    for (const CSarnV7Device& d : found)
        units.push_back({d.deviceType, d.deviceNumber, d.unitNumber, d.unitKind, d.unitId});
    return units;
}

TEST(V7SearchRecords, AnL5CameraIsFourUnits)
{
    V7SearchMap map;
    camsdk::AddV7SearchRecord(map, "192.168.0.1", InfoRecord({.type = "l5v ", .connected = 1}), false);
    camsdk::AddV7SearchRecord(map, "192.168.0.1", InfoRecord({.type = "l5v", .name = "13"}), false);
    std::vector<CSarnV7Device> found;
    camsdk::AppendV7Devices(map, found);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(UnitsOf(found), (std::vector<Unit>{{std::string("l5v\0", 4), 13, -1, 1, -1},
                                                 {"l5v ", 12, 1, 2, 1001},
                                                 {"l5v ", 12, 2, 2, 1002},
                                                 {"l5v ", 12, 3, 2, 1003},
                                                 {"l5v ", 12, 4, 2, 1004}}));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(found[i].address, "192.168.0.20");
        EXPECT_EQ(found[i].macText, "00 1A 2B 3C 4D E5");
        EXPECT_EQ(found[i].connected, 1);
        EXPECT_TRUE(found[i].IsL5Family());
    }
}

TEST(V7SearchRecords, KeysKeepTheFirstRecordAndNeedANameWord)
{
    V7SearchMap map;
    camsdk::AddV7SearchRecord(map, "10.0.0.1", InfoRecord({.connected = 1}), false);
    camsdk::AddV7SearchRecord(map, "10.0.0.1", InfoRecord({.connected = 0}), false);
    camsdk::AddV7SearchRecord(map, "10.0.1.1", InfoRecord({}), false);
    camsdk::AddV7SearchRecord(map, "10.0.0.1", InfoRecord({.name = ""}), false);
    ASSERT_EQ(map.size(), 2u) << "two adapters reporting one camera are two entries";
    EXPECT_TRUE(map.contains("10.0.0.1,pz7 ,12"));
    std::vector<CSarnV7Device> found;
    camsdk::AppendV7Devices(map, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].connected, 1) << "the first record of a key stays";
}

TEST(V7SearchRecords, ANameWithoutItsEndStaysInItsField)
{
    Camera c;
    c.name = std::string(142, '7');
    c.connected = 1;
    const std::vector<std::byte> record = InfoRecord(c);
    const auto info =
        camsdk::ReadV7DeviceInformation(std::span<const std::byte, camsdk::kV7InfoRecordSize>(record.data(), 222));
    EXPECT_EQ(info.name.size(), 142u);
    EXPECT_TRUE(info.connected);
}

TEST(V7SearchRecords, ExtendedRecordsGiveTheirPresentUnits)
{
    V7SearchMap map;
    camsdk::AddV7SearchRecord(map, "a", ExtendedRecord({.type = "l5_ ", .name = "3", .units = {{1, 71, 1}, {0, 72, 2}, {1, 73, 3}}}), true);
    camsdk::AddV7SearchRecord(map, "b", ExtendedRecord({.type = "l5_ ", .name = "4"}), true);
    camsdk::AddV7SearchRecord(map, "c", ExtendedRecord({.name = "5", .units = {{1, 9, 1}}}), true);
    std::vector<CSarnV7Device> found;
    camsdk::AppendV7DevicesEx(map, 0, found);
    EXPECT_EQ(UnitsOf(found), (std::vector<Unit>{{"l5_ ", 3, 1, 2, 71},
                                                 {"l5_ ", 3, 3, 2, 73},
                                                 {"l5_ ", 4, -1, 1, -1},
                                                 {"pz7 ", 5, -1, 1, -1}}));
    found.clear();
    camsdk::AppendV7DevicesEx(map, 1, found);
    EXPECT_EQ(found.size(), 3u) << "one record per camera";
    EXPECT_EQ(map.begin()->second.size(), 288u);
}

TEST(V7Device, FullConstructorCutsTypeAndUnit)
{
    const CSarnV7Device d("l5v extra", 9, "10.0.0.9", "00 00 00 00 00 01", 5, 1, 2, 1005);
    EXPECT_EQ(d.deviceType, "l5v ");
    EXPECT_EQ(d.unitNumber, -1);
    EXPECT_EQ(d.nodeNumber, -1);
    EXPECT_EQ(d.present, 1);
    EXPECT_EQ(d.unitId, 1005);
    EXPECT_FALSE(CSarnV7Device("L5v ", 1, "", "", 1, 0, 1, -1).IsL5Family());
}

TEST(SplitText, KeepsEmptyPiecesButNotAnEmptyTail)
{
    std::vector<std::string> out;
    EXPECT_EQ(camsdk::SplitText("a,,b,", out, ','), 3);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(camsdk::SplitText("", out, ','), 0);
    EXPECT_EQ(camsdk::SplitText("abc", out, ','), 1);
}

TEST(SdkLogFolder, PathThenTheTimeFolder)
{
    EXPECT_EQ(camsdk::AddTrailingBackslash("/var/log"), "/var/log/");
    EXPECT_EQ(camsdk::AddTrailingBackslash("/var/log/"), "/var/log/");
    EXPECT_EQ(camsdk::AddTrailingBackslash("ab"), "ab/");
    EXPECT_EQ(camsdk::AddTrailingBackslash("a/"), "a//") << "short paths always get one";
    EXPECT_EQ(camsdk::AddTrailingBackslash(""), "/");
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    EXPECT_EQ(camsdk::SdkLogFolder("/logs/v7", t), "/logs/v7/20261207 090503/");
}

TEST(SdkLogFolder, ReadFromTheGenerationsKey)
{
    using camsdk::SarnGeneration;
    std::string folder = "kept";
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    EXPECT_FALSE(camsdk::ReadSdkLogFolder(SarnGeneration::V7, folder));
    EXPECT_EQ(folder, "kept");
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V7]\n"
                          "\"ActLogPath\"=\"/data/sdklog\"\n");
    EXPECT_FALSE(camsdk::ReadSdkLogFolder(SarnGeneration::V6, folder)) << "another generation's key";
    EXPECT_TRUE(camsdk::ReadSdkLogFolder(SarnGeneration::V7, folder));
    EXPECT_EQ(folder.rfind("/data/sdklog/", 0), 0u) << folder;
    EXPECT_EQ(folder.size(), std::string("/data/sdklog/20261207 090503/").size());
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V7]\n");
    EXPECT_TRUE(camsdk::ReadSdkLogFolder(SarnGeneration::V7, folder));
    EXPECT_EQ(folder.front(), '/') << "a missing value gives the time folder alone";
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
}

class TwoAdapters : public camsdk::AdapterSource {
public:
    bool Adapters(std::vector<camsdk::AdapterRecord>& out) const override
    {
        const std::vector<uint8_t> mac = {0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        out = {{mac, {{"0.0.0.0", "0.0.0.0"}, {"10.1.1.1", "255.0.0.0"}, {"10.2.2.2", "255.0.0.0"}}},
               {{1, 2, 3, 4, 5, 6}, {{"172.16.0.1", "255.255.0.0"}}},
               {mac, {{"192.168.9.9", "255.255.255.0"}}}};
        return true;
    }
    bool AddressTable(std::vector<camsdk::AddressRow>& out) const override
    {
        out.clear();
        return true;
    }
};

TEST(V7AdapterAddresses, FirstUsableAddressOfEachListedAdapter)
{
    EXPECT_EQ(camsdk::GetCameraAdapterAddresses({"00-1A-2B-3C-4D-5E"}, TwoAdapters()),
              (std::vector<std::string>{"10.1.1.1", "192.168.9.9"}));
    EXPECT_TRUE(camsdk::GetCameraAdapterAddresses({}, TwoAdapters()).empty());
}

} // namespace
