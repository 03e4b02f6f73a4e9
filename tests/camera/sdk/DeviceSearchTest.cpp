// Device searches against simulated cameras on the loopback interface, the
// answer record on its own, and the device-list file.

#include "camera/sdk/DeviceSearch.h"
#include "SimulatedCameraResponder.h"

#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/Registry.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using camsdk::AcpReply;
using camsdk::CBzAcpReply;
using camsdk::CPzAcpReply;
using camsdk::CSarnV5Device;
using camsdk::CSarnV6Device;
using camtest::ScriptedAnswer;
using camtest::SimulatedCameraResponder;

namespace {

struct Reply {
    const char* magic = "AD6R";
    std::string type = "pz8";
    uint16_t cid = 100;
    uint8_t count = 1;
    uint32_t slots = 1;
    uint16_t status = 1;
    uint8_t flag = 0;
    std::array<uint8_t, 4> address = {127, 0, 0, 1};
};

std::vector<uint8_t> Encoded(const Reply& r)
{
    std::unique_ptr<AcpReply> reply;
    if (std::string(r.magic) == "ADRR")
        reply = std::make_unique<CBzAcpReply>();
    else
        reply = std::make_unique<CPzAcpReply>();
    reply->SetDeviceType(r.type);
    reply->SetCid(r.cid);
    reply->SetUnits(r.count, r.slots);
    reply->SetStatus(r.status);
    reply->SetConnectionFlag(r.flag);
    reply->SetAddress(r.address);
    reply->SetPorts(5001, 5002, 5003);
    std::vector<uint8_t> bytes(camsdk::kAcpReplySize);
    EXPECT_NE(reply->Encode(std::span<uint8_t, camsdk::kAcpReplySize>(bytes.data(), bytes.size()), true), nullptr);
    return bytes;
}

ScriptedAnswer Datagram(std::vector<std::vector<uint8_t>> parts, bool fromSecondHost = false)
{
    ScriptedAnswer answer;
    for (const auto& part : parts)
        answer.bytes.insert(answer.bytes.end(), part.begin(), part.end());
    answer.fromSecondHost = fromSecondHost;
    return answer;
}

std::vector<uint8_t> Raw(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

struct Unit {
    std::string address;
    std::string type;
    uint16_t cid;
    int32_t unit;
    int32_t kind;
    int32_t connected = 0;
    friend bool operator==(const Unit&, const Unit&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Unit& u)
    {
        return os << u.address << " " << u.type << " cid " << u.cid << " unit " << u.unit << " kind " << u.kind
                  << " connected " << u.connected;
    }
};

template <class Device>
std::vector<Unit> UnitsOf(const std::vector<Device>& list)
{
    std::vector<Unit> units;
    for (const Device& d : list) {
        units.push_back({d.address, d.deviceType, d.cid, d.unitNumber, d.unitKind, d.connected});
        EXPECT_EQ(d.nodeNumber, -1);
        EXPECT_EQ(d.present, 1);
        EXPECT_EQ(d.statusWord, 0);
    }
    return units;
}

class SearchFixture {
public:
    explicit SearchFixture(const char* key) : key_(key) {}
    ~SearchFixture() { win::LoadRegistryText("Windows Registry Editor Version 5.00\n"); }

    void Settings(const std::string& values)
    {
        win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" + key_ + "]\n" +
                              win::FormatString("\"FindUDPPort\"=dword:%08x\n", responder.Port()) + values);
    }

    camsdk::SearchEnvironment Environment() const
    {
        return {[] { return std::vector<camsdk::Ipv4>{camsdk::Ipv4FromOctets(127, 0, 0, 1)}; },
                camtest::OpenLoopbackOnlySocket};
    }

    SimulatedCameraResponder responder;

private:
    std::string key_;
};

struct SearchCase {
    const char* name;
    std::vector<ScriptedAnswer> answers;
    bool result;
    std::vector<Unit> units;
    int retry = 1;
    size_t requests = 1;
};

class V6Search : public testing::TestWithParam<SearchCase> {};

TEST_P(V6Search, FindsTheListedUnits)
{
    const SearchCase& c = GetParam();
    SearchFixture fixture("SOFTWARE\\ZEV\\SARN_V6");
    fixture.Settings(win::FormatString("\"FindWait\"=dword:00000096\n\"FindRetry\"=dword:%08x\n", c.retry));
    fixture.responder.Answer(c.answers);
    std::vector<CSarnV6Device> list(2);
    EXPECT_EQ(camsdk::FindV6Devices(0, list, fixture.Environment()), c.result);
    EXPECT_EQ(UnitsOf(list), c.units);
    const auto requests = fixture.responder.Requests();
    EXPECT_EQ(requests.size(), c.requests);
    for (const std::string& request : requests)
        EXPECT_EQ(request, "AD6S");
}

const std::string kHere = "127.0.0.1";

INSTANTIATE_TEST_SUITE_P(
    Cases, V6Search,
    testing::Values(
        SearchCase{"one valid reply of one unit", {Datagram({Encoded({.flag = 1})})}, true,
                   {{kHere, "pz8", 100, -1, 1, 1}}},
        SearchCase{"slot word 0x21 gives two units", {Datagram({Encoded({.count = 2, .slots = 0x21})})}, true,
                   {{kHere, "pz8", 100, -1, 1}, {kHere, "pz8", 100, 2, 2}}},
        SearchCase{"slot word 0x13 gives one unit covering four slots",
                   {Datagram({Encoded({.count = 4, .slots = 0x13})})}, true, {{kHere, "pz8", 100, 1, 3}}},
        SearchCase{"slot word 0x4 walks a whole unit past the count", {Datagram({Encoded({.slots = 0x4})})}, true,
                   {{kHere, "pz8", 100, 1, 4}}},
        SearchCase{"empty slots give no units", {Datagram({Encoded({.count = 3, .slots = 0})})}, true, {}},
        SearchCase{"two replies in one datagram are both found",
                   {Datagram({Encoded({.cid = 1}), Encoded({.type = "pz9", .cid = 2})})}, true,
                   {{kHere, "pz8", 1, -1, 1}, {kHere, "pz9", 2, -1, 1}}},
        SearchCase{"the same camera twice is kept once as first heard",
                   {Datagram({Encoded({.flag = 1})}), Datagram({Encoded({.flag = 0})})}, true,
                   {{kHere, "pz8", 100, -1, 1, 1}}},
        SearchCase{"a camera answering each of two attempts is one record",
                   {Datagram({Encoded({})})}, true, {{kHere, "pz8", 100, -1, 1}}, 2, 2},
        SearchCase{"status 2 is ignored", {Datagram({Encoded({.status = 2})})}, true, {}},
        SearchCase{"unit counts 0 and 9 are ignored",
                   {Datagram({Encoded({.count = 0})}), Datagram({Encoded({.count = 9})})}, true, {}},
        SearchCase{"a short tail after a reply is not read",
                   {Datagram({Encoded({}), Raw("AD6R" + std::string(26, '\x01'))})}, true,
                   {{kHere, "pz8", 100, -1, 1}}},
        SearchCase{"a fifth generation reply is no device here", {Datagram({Encoded({.magic = "ADRR"})})}, true, {}},
        SearchCase{"a short type text stays short", {Datagram({Encoded({.type = "ab"})})}, true,
                   {{kHere, "ab", 100, -1, 1}}},
        SearchCase{"no answer finds nothing", {}, false, {}},
        SearchCase{"no attempts send nothing", {Datagram({Encoded({})})}, false, {}, 0, 0},
        SearchCase{"an over-long datagram is dropped and ends the attempts",
                   {Datagram({Encoded({}), std::vector<uint8_t>(2100 - 44, 0)})}, false, {}, 3, 1},
        SearchCase{"another host answering for itself is a device",
                   {Datagram({Encoded({.cid = 7, .address = {127, 0, 0, 2}})}, true)}, true,
                   {{"127.0.0.2", "pz8", 7, -1, 1}}},
        SearchCase{"another host naming someone else is ignored",
                   {Datagram({Encoded({.cid = 8})}, true), Datagram({Encoded({.cid = 9})})}, true,
                   {{kHere, "pz8", 9, -1, 1}}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(V5Search, AsksWithItsOwnWordAndTakesOnlyItsOwnReplies)
{
    SearchFixture fixture("SOFTWARE\\ZEV\\SARN_V5");
    fixture.Settings("\"FindWait\"=dword:00000096\n");
    fixture.responder.Answer(
        {Datagram({Encoded({.magic = "ADRR", .type = "bz5f", .cid = 3, .count = 2, .slots = 0x22}),
                   Encoded({.magic = "AD6R", .cid = 4})})});
    std::vector<CSarnV5Device> list;
    EXPECT_TRUE(camsdk::FindV5Devices(0, list, fixture.Environment()));
    EXPECT_EQ(UnitsOf(list), (std::vector<Unit>{{kHere, "bz5f", 3, 1, 2}, {kHere, "bz5f", 3, 2, 2}}));
    EXPECT_EQ(fixture.responder.Requests(), (std::vector<std::string>{"ADRS"}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].unitInformation, -1);
    EXPECT_TRUE(list[0].IsBz5Family());
}

TEST(DeviceSearchModes, OnlySearchingModesEmptyTheList)
{
    SearchFixture fixture("SOFTWARE\\ZEV\\SARN_V6");
    fixture.Settings("\"FindWait\"=dword:00000032\n");
    std::vector<CSarnV6Device> list(3);
    for (int mode : {1, 2, 3}) {
        EXPECT_FALSE(camsdk::FindV6Devices(mode, list, fixture.Environment()));
        EXPECT_EQ(list.size(), 3u) << mode;
    }
    EXPECT_TRUE(fixture.responder.Requests().empty());
    EXPECT_FALSE(camsdk::FindV6Devices(0, list, fixture.Environment()));
    EXPECT_TRUE(list.empty());
    list.resize(3);
    EXPECT_FALSE(camsdk::FindV6Devices(-1, list, fixture.Environment())) << "no device-list file is named";
    EXPECT_TRUE(list.empty());
}

class DebugLines {
public:
    DebugLines()
    {
        win::InstallDebugSink([this](const std::string& text) { lines.push_back(text); });
    }
    ~DebugLines() { win::RemoveDebugSink(); }
    std::vector<std::string> lines;
};

TEST(DeviceSearchSettings, DefaultsAndLimitsShowInTheLog)
{
    SearchFixture fixture("SOFTWARE\\ZEV\\SARN_V6");
    fixture.responder.Answer({Datagram({Encoded({})})});
    const std::string search = win::FormatString("search [127.0.0.1]  port [%d]  timeout[", fixture.responder.Port());
    {
        fixture.Settings("\"FindDebug\"=dword:00000001\n");
        DebugLines debug;
        std::vector<CSarnV6Device> list;
        EXPECT_TRUE(camsdk::FindV6Devices(0, list, fixture.Environment()));
        EXPECT_EQ(debug.lines, (std::vector<std::string>{search + "200]", "recvfrom errorcode [10060]"}))
            << "a missing wait is 200 ms";
    }
    {
        fixture.Settings("\"FindDebug\"=dword:00000001\n\"FindWait\"=dword:00000000\n\"FindRetry\"=dword:00100000\n");
        DebugLines debug;
        std::vector<CSarnV6Device> list;
        camsdk::FindV6Devices(0, list, fixture.Environment());
        ASSERT_FALSE(debug.lines.empty());
        EXPECT_EQ(debug.lines.front(), search + "1]") << "a wait of 0 would never time out";
        EXPECT_EQ(std::count(debug.lines.begin(), debug.lines.end(), debug.lines.front()), 10);
    }
    {
        fixture.Settings("\"FindWait\"=dword:00000032\n");
        DebugLines debug;
        std::vector<CSarnV6Device> list;
        EXPECT_TRUE(camsdk::FindV6Devices(0, list, fixture.Environment()));
        EXPECT_TRUE(debug.lines.empty()) << "the log stays quiet without FindDebug";
    }
}

TEST(DeviceSearchExchange, ASocketFailureEndsTheAttemptsWithItsLine)
{
    camsdk::FindDevice device("AD6S", [](int* error) {
        *error = 10024;
        return std::unique_ptr<camsdk::DatagramSocket>();
    });
    device.destination = camsdk::Ipv4FromOctets(127, 0, 0, 1);
    device.attempts = 3;
    device.wait = 50;
    device.lastError = -1;
    EXPECT_FALSE(device.SearchAddress());
    EXPECT_EQ(device.lastError, 10024);
    EXPECT_EQ(device.logLines, (std::vector<std::string>{"search [127.0.0.1]  port [2200]  timeout[50]",
                                                         "socket(SOCK_DGRAM, IPPROTO_UDP) faild.error code [10024]"}));
}

TEST(AcpReply, DecodeChecksMagicCountAndStatus)
{
    struct Row {
        Reply reply;
        int expected;
    };
    for (const Row& row : {Row{{}, 0}, Row{{.count = 8, .slots = 0x11111111}, 0}, Row{{.count = 0}, -1},
                           Row{{.count = 9}, -1}, Row{{.status = 0}, -1}, Row{{.magic = "ADRR"}, -1}}) {
        const std::vector<uint8_t> bytes = Encoded(row.reply);
        CPzAcpReply reply;
        EXPECT_EQ(reply.Decode(std::span<const uint8_t, 44>(bytes.data(), 44), true), row.expected)
            << int(row.reply.count) << " " << row.reply.status << " " << row.reply.magic;
    }
    const std::vector<uint8_t> bytes = Encoded({.type = "pz8", .cid = 0x1234, .count = 2, .slots = 0x000000A1});
    EXPECT_EQ(bytes[10], 0x12) << "numbers are big-endian on the wire";
    EXPECT_EQ(bytes[43], 0xA1);
    CPzAcpReply reply;
    ASSERT_EQ(reply.Decode(std::span<const uint8_t, 44>(bytes.data(), 44), true), 0);
    EXPECT_EQ(reply.Cid(), 0x1234);
    EXPECT_EQ(reply.CommandPort(), 5001);
    EXPECT_EQ(reply.GetSlotKind(0), 1);
    EXPECT_EQ(reply.GetSlotKind(1), 0xA);
    EXPECT_EQ(reply.GetSlotKind(8), 0);
}

TEST(AcpReply, EncodeRefusesIncompleteReplies)
{
    std::array<uint8_t, 44> out{};
    CBzAcpReply reply;
    EXPECT_EQ(reply.Magic(), "ADRR");
    EXPECT_EQ(reply.Encode(out, true), nullptr) << "CID, address and ports are 0";
    reply.SetCid(1);
    reply.SetAddress({10, 0, 0, 1});
    reply.SetPorts(1, 2, 0);
    EXPECT_EQ(reply.Encode(out, true), nullptr);
    reply.SetPorts(1, 2, 3);
    EXPECT_EQ(reply.Encode(out, true), out.data());
    reply.SetMagic("AD6R");
    EXPECT_EQ(reply.Encode(out, true), nullptr) << "a fifth generation reply sends only its own magic";
}

TEST(DeviceListFile, EverySectionIsOneCamera)
{
    testing_support::TempDir dir;
    const auto file = dir.write("devices.ini", "[first]\nDevice=ABCDEFG\nCID=70000\nAddress=10.1.2.3\nCmdPort=70001\n"
                                               "TvrPort=5002\nLivePort=5003\n[second]\nDevice=pz8\nCID=4\n"
                                               "[third]\nDevice=pz8\nCID=4\n");
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\ZEV\\SARN_V6]\n"
                          "\"FindFile\"=\"" +
                          file.string() + "\"\n");
    camsdk::FindV6DevFile search;
    camsdk::FindDevice device("AD6S", camtest::OpenLoopbackOnlySocket);
    EXPECT_TRUE(search.Find(device));
    ASSERT_EQ(search.found.size(), 3u) << "sections are not checked for duplicates";
    const camsdk::SarnConnectParam& first = search.found[0];
    EXPECT_EQ(first.deviceType, "ABCD");
    EXPECT_EQ(first.cid, 4464);
    EXPECT_EQ(first.address, "10.1.2.3");
    EXPECT_EQ(first.commandPort, 70001 & 0xFFFF);
    EXPECT_EQ(first.livePort, 5003);
    EXPECT_FALSE(first.connectionFlag);
    EXPECT_EQ(first.unitKinds, std::vector<int32_t>{1});

    std::vector<CSarnV6Device> list;
    EXPECT_TRUE(camsdk::FindV6Devices(7, list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].searchMode, 7);
    EXPECT_EQ(list[0].unitNumber, -1);

    win::LoadRegistryText("Windows Registry Editor Version 5.00\n");
    camsdk::FindV6DevFile missing;
    EXPECT_FALSE(missing.Find(device)) << "no key";
    EXPECT_TRUE(missing.found.empty());
}

TEST(DeviceRecords, AssignmentKeepsTheTargetsParameterValues)
{
    CSarnV6Device a, b;
    a.address = "10.0.0.1";
    a.parameterValues = {{1, "x"}};
    b.parameterValues = {{2, "y"}};
    b = a;
    EXPECT_EQ(b.address, "10.0.0.1");
    EXPECT_EQ(b.parameterValues, (std::vector<std::pair<int32_t, std::string>>{{2, "y"}}));
    const CSarnV6Device c(a);
    EXPECT_EQ(c.parameterValues, a.parameterValues) << "a copy is whole";
    for (const char* type : {"bz5 ", "bz5f", "bz5"}) {
        CSarnV5Device d;
        d.deviceType = type;
        EXPECT_TRUE(d.IsBz5Family()) << type;
    }
    CSarnV5Device other;
    other.deviceType = "BZ5F";
    EXPECT_FALSE(other.IsBz5Family());
}

} // namespace
