#include "SarnScenario.h"

#include "camera/sdk/CSarnV7Manage.h"
#include "camera/sdk/V7SearchRecords.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace camsdk;
using camtest::PostedMessage;

namespace {

using V7Scenario = camtest::SarnScenario<CSarnV7Manage, SarnGeneration::V7>;

CSarnV7Device Unit(const std::string& type, int16_t number, int32_t unit)
{
    return CSarnV7Device(type, number, "127.0.0.1", "00 11 22 33 44 55", unit, 0, unit > 0 ? 2 : 1,
                         unit > 0 ? 1000 + unit : -1);
}

V7ConnectionMap Entries(std::initializer_list<std::string> keys)
{
    V7ConnectionMap map;
    for (const std::string& key : keys) {
        std::vector<std::byte> record(kV7ExtendedRecordSize, std::byte{0});
        record[0] = std::byte{static_cast<unsigned char>(map.size() + 1)};
        map.emplace(key, record);
    }
    return map;
}

// A bottom-up 24-bit image of w x h with its size field set.
std::vector<std::byte> Dib(int32_t width, int32_t height, uint32_t sizeImage, size_t extra = 0)
{
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    std::vector<std::byte> image(40 + pixels + extra, std::byte{0x5A});
    const uint32_t size = 40;
    const uint16_t planes = 0, bits = 24;
    const uint32_t zero = 0;
    std::memcpy(image.data(), &size, 4);
    std::memcpy(image.data() + 4, &width, 4);
    std::memcpy(image.data() + 8, &height, 4);
    std::memcpy(image.data() + 12, &planes, 2);
    std::memcpy(image.data() + 14, &bits, 2);
    std::memcpy(image.data() + 16, &zero, 4);
    std::memcpy(image.data() + 20, &sizeImage, 4);
    std::memcpy(image.data() + 32, &zero, 4);
    return image;
}

// One camera of one unit, connected: node 1, its connection post consumed.
class V7OneCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
        ASSERT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,5"}), false), 1);
        s.Settle();
        ASSERT_TRUE(s.manager->IsConnected(1));
        s.bar->Clear();
    }

    std::shared_ptr<camsim::SimulatedSarnCamera> Camera() { return s.sim.Camera(0); }

    V7Scenario s;
};

struct EventRow {
    const char* name;
    com::DISPID dispid;
    std::vector<com::Variant> args;
    uint32_t msg;
    uint16_t low;
    intptr_t lParam;
    std::optional<std::string> text;
};

std::vector<EventRow> V7EventRows()
{
    using com::Variant;
    return {
        {"ValueOfEvent3", 3, {Variant(int32_t{42})}, 11030, 0, 42, {}},
        {"Event5", 5, {}, 11028, 0, 0, {}},
        {"Event6", 6, {}, 11029, 0, 0, {}},
        {"StatusText", 7, {Variant("Ready")}, 11031, 0, -1, "Ready"},
        {"ParameterText", 8, {Variant(int16_t{1234}), Variant("abc")}, 11032, 1234, -1, "abc"},
        {"ParameterValue", 9, {Variant(int16_t{77}), Variant(int32_t{-5}), Variant("x")}, 11033, 77, -5, {}},
        {"NumberRewritten", 11, {Variant(" 0012345678901 frames")}, 11036, 0, -1, "12345678901"},
        {"SignedNumber", 12, {Variant("-7abc")}, 11037, 0, -1, "-7"},
        {"Event13", 13, {}, 11039, 0, 0, {}},
        {"PairKeepsLowWord", 14, {Variant(int32_t{0x12345}), Variant(int32_t{9})}, 11041, 0x2345, 9, {}},
        {"Text15", 15, {Variant("t")}, 11042, 0, -1, "t"},
        {"Value16", 16, {Variant(int32_t{3})}, 11047, 0, 3, {}},
        {"Event17", 17, {}, 11048, 0, 0, {}},
        {"ValueAsText", 19, {Variant(int32_t{-12})}, 11050, 0, -1, "-12"},
        {"Event20", 20, {}, 11052, 0, 0, {}},
        {"Text21", 21, {Variant("s")}, 11051, 0, -1, "s"},
    };
}

class V7EventTable : public V7OneCamera, public ::testing::WithParamInterface<EventRow> {};

TEST_P(V7EventTable, RaisedOnTheCamerasThreadBecomesOnePostedMessage)
{
    const EventRow& row = GetParam();
    Camera()->Raise(row.dispid, row.args);
    s.Settle();
    const std::vector<PostedMessage> posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, row.msg);
    EXPECT_EQ(posted[0].Node(), 1);
    EXPECT_EQ(posted[0].Low(), row.low);
    EXPECT_FALSE(posted[0].sent);
    if (row.text) {
        ASSERT_TRUE(posted[0].text.has_value());
        EXPECT_EQ(*posted[0].text, *row.text);
    } else {
        EXPECT_EQ(posted[0].lParam, row.lParam);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, V7EventTable, ::testing::ValuesIn(V7EventRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(V7OneCamera, Event23PostsAnOwnedRecordWithTheLowWordsOfItsFirstTwoValues)
{
    Camera()->Raise(23, {com::Variant(uint32_t{0x10002}), com::Variant(uint32_t{0x30004}), com::Variant(uint32_t{5}),
                         com::Variant(int32_t{-6})});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 11055u);
    ASSERT_TRUE(posted[0].record.has_value());
    EXPECT_EQ(posted[0].record->third, 5u);
    EXPECT_EQ(posted[0].record->fourth, -6);
    EXPECT_EQ(posted[0].record->first, 2);
    EXPECT_EQ(posted[0].record->second, 4);
}

TEST_F(V7OneCamera, Event24WithResult0DisconnectsAndPostsIndex32)
{
    Camera()->Raise(24, {com::Variant(int32_t{0})});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, 11056u);
    EXPECT_FALSE(s.manager->IsConnected(1));
}

TEST_F(V7OneCamera, Event24WithAnErrorKeepsTheConnection)
{
    Camera()->Raise(24, {com::Variant(int32_t{4})});
    s.Settle();
    EXPECT_EQ(s.bar->Messages().at(0).lParam, 4);
    EXPECT_TRUE(s.manager->IsConnected(1));
}

TEST_F(V7OneCamera, BarMessagesReplaceTheDefaultsByLowWord)
{
    EXPECT_TRUE(s.manager->SetEventMessage(5, 0x18705));
    EXPECT_FALSE(s.manager->SetEventMessage(31, 0x8731));
    Camera()->Raise(3, {com::Variant(int32_t{1})});
    s.Settle();
    EXPECT_EQ(s.bar->Messages().at(0).msg, 0x8705u);
}

TEST_F(V7OneCamera, NothingIsPostedToAWindowThatIsGone)
{
    s.bar->Close();
    Camera()->Raise(7, {com::Variant("lost")});
    Camera()->Raise(23, {com::Variant(uint32_t{1}), com::Variant(uint32_t{2}), com::Variant(uint32_t{3}),
                         com::Variant(int32_t{4})});
    s.Settle();
    EXPECT_TRUE(s.bar->Messages().empty());
}

TEST_F(V7OneCamera, SaveProgressIsSentWithTheRecordOfThisEvent)
{
    Camera()->Raise(18, {com::Variant(int16_t{3}), com::Variant(int64_t{1} << 40), com::Variant(uint32_t{77})});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].sent);
    EXPECT_EQ(posted[0].msg, 11038u);
    EXPECT_EQ(posted[0].Node(), 1);
    ASSERT_TRUE(posted[0].save.has_value());
    EXPECT_EQ(posted[0].save->GetNode(), 3);
    EXPECT_EQ(posted[0].save->GetValue(), 77);
    EXPECT_EQ(posted[0].save->GetValue64(), int64_t{1} << 40);
}

TEST_F(V7OneCamera, TheSinkAnswersBadCallsWithoutHandlingThem)
{
    CSarnV7Events* sink = s.manager->NodeAt(1)->EventSink();
    ASSERT_NE(sink, nullptr);
    std::vector<com::Variant> none;
    EXPECT_EQ(sink->Invoke(25, com::DISPATCH_METHOD, none, nullptr, nullptr), com::DISP_E_MEMBERNOTFOUND);
    std::vector<com::Variant> two{com::Variant(int16_t{1}), com::Variant(int64_t{2})};
    EXPECT_EQ(sink->Invoke(18, com::DISPATCH_METHOD, two, nullptr, nullptr), com::DISP_E_BADPARAMCOUNT);
    std::vector<com::Variant> text{com::Variant("not a number")};
    EXPECT_EQ(sink->Invoke(3, com::DISPATCH_METHOD, text, nullptr, nullptr), com::DISP_E_TYPEMISMATCH);
    EXPECT_TRUE(s.bar->Messages().empty());
}

TEST_F(V7OneCamera, StillImagesArePostedAsOwnedCopiesAndAnEmptyOneRepostsTheLast)
{
    Camera()->RaiseImage(Dib(4, 2, 0));
    Camera()->RaiseImage({});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].msg, 11053u);
    EXPECT_EQ(posted[0].imageBytes, 40u + 24u);
    EXPECT_EQ(posted[1].imageBytes, 40u + 24u);
}

TEST_F(V7OneCamera, ALiveFrameOfACameraOfOneUnitLandsInItsOnlyBuffer)
{
    // Its status text names no unit.
    Camera()->RaiseLiveFrame("", Dib(4, 2, 0, 16));
    s.Settle();
    int32_t flag = 0;
    CLiveData* record = s.manager->GetLiveData(1, &flag);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetText(), "");
    EXPECT_EQ(record->GetImage()[40], 0x5A);
    s.manager->ReleaseLiveData(1, record);
    EXPECT_TRUE(s.bar->Messages().empty());
}

TEST_F(V7OneCamera, AFrameWhoseHeaderClaimsMoreThanItCarriesIsDropped)
{
    std::vector<std::byte> image = Dib(4, 2, 0);
    const uint32_t claimed = 1000;
    std::memcpy(image.data() + 20, &claimed, 4);
    Camera()->RaiseLiveFrame("1", image);
    Camera()->RaiseLiveFrame("1", Dib(2000, 2000, 0));
    s.Settle();
    int32_t flag = 0;
    EXPECT_EQ(s.manager->GetLiveData(1, &flag), nullptr);
    EXPECT_EQ(s.manager->NodeAt(1)->LiveBuffers().DroppedFrames(), 2u);
}

class V7TwoUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices = {Unit("l5v ", 7, 1), Unit("l5v ", 7, 2)};
        ASSERT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,l5v ,7", "127.0.0.1,k7  ,9"}), false), 1);
    }

    std::shared_ptr<camsim::SimulatedSarnCamera> Camera() { return s.sim.Camera(0); }

    V7Scenario s;
    std::vector<CSarnV7Device> devices;
};

TEST_F(V7TwoUnits, OneObjectPerCameraWithTheSecondUnitRelayedThroughTheFirst)
{
    s.Settle();
    ASSERT_EQ(s.sim.Cameras().size(), 1u);
    EXPECT_EQ(devices[0].nodeNumber, 1);
    EXPECT_EQ(devices[1].nodeNumber, 2);
    EXPECT_EQ(s.manager->GetNextNodeNumber(), 3);
    EXPECT_EQ(s.manager->GetOpenDevices().size(), 1u);
    EXPECT_EQ(s.manager->NodeAt(1)->LiveBuffers().Count(), 4u);
    EXPECT_EQ(s.manager->NodeAt(2)->LiveBuffers().Count(), 0u);

    const auto connects = Camera()->CallsOf(2);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].args[0].Bstr(), "127.0.0.1");
    ASSERT_EQ(connects[0].args[1].Bytes().size(), kV7ExtendedRecordSize);
    EXPECT_EQ(connects[0].args[1].Bytes()[0], 1);
    const auto logFolder = Camera()->CallsOf(18);
    ASSERT_EQ(logFolder.size(), 1u);
    EXPECT_EQ(logFolder[0].args[0].Bstr(), s.manager->LogFolder());

    // Event 1 reports for both units, each with its own node number.
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].msg, 11025u);
    EXPECT_EQ(posted[0].Node(), 2);
    EXPECT_EQ(posted[1].Node(), 1);
    EXPECT_TRUE(s.manager->IsConnected(1));
    EXPECT_TRUE(s.manager->IsConnected(2));
}

TEST_F(V7TwoUnits, CompletionsGoToTheNodesInTheOrderTheyWereSent)
{
    s.Settle();
    s.bar->Clear();
    EXPECT_TRUE(s.manager->SendText(2, "first"));
    EXPECT_TRUE(s.manager->SendText(1, "second"));
    Camera()->Raise(4, {com::Variant(int16_t{1500}), com::Variant(int32_t{0}), com::Variant(int32_t{0})});
    Camera()->Raise(4, {com::Variant(int16_t{1501}), com::Variant(int32_t{0}), com::Variant(int32_t{0})});
    s.Settle();
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].msg, 11027u);
    EXPECT_EQ(posted[0].wParam, (uintptr_t{2} << 16) | 1500u);
    EXPECT_EQ(posted[1].wParam, (uintptr_t{1} << 16) | 1501u);
    // The unit was selected before each text went out.
    const auto units = Camera()->CallsOf(19);
    ASSERT_GE(units.size(), 2u);
    EXPECT_EQ(units[units.size() - 2].args[0].I2(), 2);
    EXPECT_EQ(units.back().args[0].I2(), 1);
}

TEST_F(V7TwoUnits, LiveFramesLandInTheBufferOfTheirUnit)
{
    s.Settle();
    Camera()->RaiseLiveFrame("2,unit two", Dib(4, 2, 0));
    Camera()->RaiseLiveFrame("9,no such unit", Dib(4, 2, 0));
    s.Settle();
    int32_t flag = 0;
    EXPECT_EQ(s.manager->GetLiveData(1, &flag), nullptr);
    CLiveData* record = s.manager->GetLiveData(2, &flag);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetText(), "2,unit two");
    s.manager->ReleaseLiveData(2, record);
    EXPECT_EQ(s.manager->NodeAt(1)->LiveBuffers().DroppedFrames(), 1u);
}

TEST_F(V7TwoUnits, AllUnitLiveDataTakesEveryBufferAndAfterARepeatTheCurrentRecordOnce)
{
    s.Settle();
    Camera()->RaiseLiveFrame("1,unit one", Dib(4, 2, 0));
    s.Settle();
    std::vector<CLiveData*> records;
    std::vector<int32_t> flags;
    auto takeAll = [&] {
        records.clear();
        flags.clear();
        s.manager->GetAllLiveData(2, records, flags);
        std::vector<int32_t> taken = flags;
        s.manager->ReleaseAllLiveData(2, records);
        EXPECT_TRUE(records.empty());
        return taken;
    };
    s.manager->GetAllLiveData(2, records, flags);
    ASSERT_EQ(records.size(), 4u);
    ASSERT_NE(records[0], nullptr);
    EXPECT_EQ(records[0]->GetText(), "1,unit one");
    EXPECT_EQ(flags, (std::vector<int32_t>{1, 0, 0, 0}));
    s.manager->ReleaseAllLiveData(2, records);

    EXPECT_EQ(takeAll(), (std::vector<int32_t>{0, 0, 0, 0})) << "nothing newer";
    // The repeat is asked for the unit whose buffer holds a record.
    s.manager->RequestLiveRepeat(1);
    EXPECT_EQ(takeAll(), (std::vector<int32_t>{1, 0, 0, 0})) << "the current record again";
    EXPECT_EQ(takeAll(), (std::vector<int32_t>{0, 0, 0, 0})) << "the repeat is used up";
}

TEST_F(V7TwoUnits, StatusCodesSetTheStatusOfTheConnectedUnits)
{
    s.Settle();
    s.bar->Clear();
    s.manager->SetHeadParam(1, 1, 5002, "");
    s.Settle();
    EXPECT_EQ(s.manager->GetNodeStatus(1), 1);
    EXPECT_EQ(s.manager->GetNodeStatus(2), 1);
    const auto posted = s.bar->Messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].msg, 11043u);
    EXPECT_EQ(posted[1].Node(), 1);
}

camsim::SimFaults Faults(void (*set)(camsim::SimFaults&))
{
    camsim::SimFaults faults;
    set(faults);
    return faults;
}

struct FaultRow {
    const char* name;
    camsim::SimFaults faults;
    // What reaches the bar after SetHeadParam(1, 1, 1100, "x").
    std::vector<std::pair<uint32_t, intptr_t>> expected;
    bool connectedAfter;
};

class V7Faults : public ::testing::TestWithParam<FaultRow> {};

TEST_P(V7Faults, DriveTheErrorPathsOfACommand)
{
    V7Scenario s;
    s.sim.SetFaults(GetParam().faults);
    std::vector<CSarnV7Device> devices{Unit("l5v ", 7, 1), Unit("l5v ", 7, 2)};
    ASSERT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,l5v ,7"}), false), 1);
    s.Settle();
    s.bar->Clear();
    EXPECT_TRUE(s.manager->SetHeadParam(1, 1, 1100, "x"));
    s.Settle();
    std::vector<std::pair<uint32_t, intptr_t>> got;
    for (const PostedMessage& m : s.bar->Messages())
        got.emplace_back(m.msg, m.lParam);
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(s.manager->IsConnected(1), GetParam().connectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Simulated, V7Faults,
    ::testing::Values(FaultRow{"Completed", {}, {{11027, 0}}, true},
                      FaultRow{"RefusedParameter", Faults([](camsim::SimFaults& f) { f.refusedParams = {1100}; }), {{11027, 105}}, true},
                      FaultRow{"CompletionNeverComes", Faults([](camsim::SimFaults& f) { f.silentParams = {1100}; }), {}, true},
                      FaultRow{"DisconnectedInstead", Faults([](camsim::SimFaults& f) { f.disconnectAtCompletion = 1; }), {{11026, 0}, {11026, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(V7Connect, ARefusedConnectionIsReportedAndFailsTheConnectButKeepsTheNodes)
{
    V7Scenario s;
    s.sim.SetFaults(Faults([](camsim::SimFaults& f) { f.refuseConnect = true; }));
    std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
    EXPECT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,5"}), false), 0);
    EXPECT_EQ(s.manager->NodeCount(), 1u);
    ASSERT_EQ(s.boxes.Asked().size(), 1u);
    EXPECT_EQ(s.boxes.Asked()[0].text, "The camera refused the connection.");
    EXPECT_FALSE(s.manager->IsConnected(1));
}

TEST(V7Connect, TheExtendedFormHandsMethod2OnlyTheDevicePartOfTheRecord)
{
    struct Case {
        const char* name;
        bool extended;
        const char* key;
        int32_t result;
        size_t blob; // the record bytes method 2 is given; 0: not called
    };
    const Case cases[] = {
        {"whole record", false, "127.0.0.1,k7  ,5", 1, kV7ExtendedRecordSize},
        {"from byte 32", true, "127.0.0.1,k7  ,5", 1, kV7ExtendedRecordSize - kV7InfoInExtended},
        {"extended, no matching entry", true, "127.0.0.1,k7  ,6", 0, 0},
    };
    for (const Case& c : cases) {
        V7Scenario s;
        std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
        const int32_t result = c.extended ? s.manager->ConnectExtended(devices, Entries({c.key}), 9, false)
                                          : s.manager->Connect(devices, Entries({c.key}), false);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(s.manager->NodeCount(), 1u) << c.name;
        const auto calls = s.sim.Camera(0)->CallsOf(2);
        ASSERT_EQ(calls.size(), c.blob != 0 ? 1u : 0u) << c.name;
        if (c.blob != 0) {
            EXPECT_EQ(calls[0].args[0].Bstr(), "127.0.0.1") << c.name;
            EXPECT_EQ(calls[0].args[1].Bytes().size(), c.blob) << c.name;
        }
        s.Settle();
    }
}

TEST(V7Connect, WithoutAMatchingEntryTheNodesAreMadeButNothingConnects)
{
    V7Scenario s;
    std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
    EXPECT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,6"}), false), 0);
    EXPECT_EQ(s.manager->NodeCount(), 1u);
    EXPECT_TRUE(s.sim.Camera(0)->CallsOf(2).empty());
}

TEST(V7Connect, AnUnconnectedAdjustedResultIs21WhenTheDeviceIsNotPresent)
{
    V7Scenario s;
    CSarnV7Device device = Unit("k7  ", 5, -1);
    device.present = 0;
    std::vector<CSarnV7Device> devices{device};
    EXPECT_EQ(s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,5"}), false), 1);
    s.Settle();
    ASSERT_EQ(s.bar->Messages().size(), 1u);
    EXPECT_EQ(s.bar->Messages()[0].lParam, 21);
    EXPECT_FALSE(s.manager->IsConnected(1));
}

TEST(V7Reconnection, ClosingEveryNodeEndsItWithIndex24)
{
    V7Scenario s;
    std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
    s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,5"}), false);
    s.Settle();
    s.bar->Clear();

    s.manager->CloseAllNodes();
    s.Settle();
    EXPECT_FALSE(s.manager->AreAllNodesClosed());
    for (const PostedMessage& m : s.bar->Messages())
        EXPECT_NE(m.msg, 11049u);

    s.bar->Clear();
    s.manager->SetReconnectMode(2);
    s.manager->SetUnitMask(kNoUnitsMask);
    s.manager->CloseAllNodes();
    s.Settle();
    EXPECT_EQ(s.manager->ReconnectMode(), 0);
    EXPECT_EQ(s.manager->UnitMask(), kAllUnitsMask);
    const auto posted = s.bar->Messages();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0].msg, 11049u);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_EQ(posted[0].lParam, 0);
}

TEST(V7Commands, CodesMapToTheirMethodsAndAnUnknownCodeFails)
{
    V7Scenario s;
    s.manager->SetCommandDelay(0);
    std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
    s.manager->Connect(devices, Entries({"127.0.0.1,k7  ,5"}), false);
    EXPECT_TRUE(s.manager->SendCommand(1, 7));
    EXPECT_FALSE(s.manager->SendCommand(0, 11));
    EXPECT_FALSE(s.manager->SendCommand(2, 1));
    const auto sets = s.sim.Camera(0)->CallsOf(12);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].args[0].I2(), 5006);
    EXPECT_EQ(sets[0].args[1].Bstr(), "");
    EXPECT_TRUE(s.sim.Camera(0)->CallsOf(89).empty());
}

TEST(V7Commands, SetParamSkipsAnUnconnectedNodeButSetParam2Sends)
{
    V7Scenario s;
    std::vector<CSarnV7Device> devices{Unit("k7  ", 5, -1)};
    s.manager->Connect(devices, Entries({}), false);
    EXPECT_TRUE(s.manager->SetParam(1, 1100, "a"));
    EXPECT_TRUE(s.manager->SetParam2(1, 1100, "b"));
    EXPECT_TRUE(s.sim.Camera(0)->CallsOf(12).empty());
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(13).size(), 1u);
}

TEST(V7Commands, ControlInfoWithoutNodesUsesATemporaryNode)
{
    V7Scenario s;
    std::string text;
    EXPECT_EQ(s.manager->GetControlInfoText(text, true), "SimulatedSarn V7");
    EXPECT_EQ(s.manager->NodeCount(), 0u);
    ASSERT_EQ(s.sim.Cameras().size(), 1u);
    EXPECT_TRUE(s.sim.Camera(0)->Extended());
}

TEST(V7Lifetime, NodesDeletedWhileTheCameraFiresAreNeverTouched)
{
    V7Scenario s;
    std::vector<CSarnV7Device> devices{Unit("l5v ", 7, 1), Unit("l5v ", 7, 2)};
    s.manager->Connect(devices, Entries({"127.0.0.1,l5v ,7"}), false);
    auto camera = s.sim.Camera(0);
    for (int i = 0; i < 200; ++i) {
        camera->Raise(7, {com::Variant("status")});
        camera->RaiseLiveFrame("1", Dib(4, 2, 0));
    }
    s.manager->DeleteAllNodes();
    camera->Drain();
    EXPECT_EQ(s.manager->NodeCount(), 0u);
    EXPECT_EQ(camera->Connections(), 0u);
}

} // namespace

namespace {

TEST(V7ForceIp, OneCallPerRequestWithTheResultsTheCameraWrites)
{
    V7Scenario s;
    std::vector<ForceIpRequest> requests{{"00 11 22 33 44 55", "10.0.0.1", "10.0.0.20", "255.0.0.0", "10.0.0.254"},
                                         {"00 11 22 33 44 56", "10.0.0.1", "10.0.0.21", "255.0.0.0", "10.0.0.254"}};
    std::vector<ForceIpResult> results;
    EXPECT_TRUE(s.manager->ForceIP(requests, results, false));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].words[1], 1u);
    const auto calls = s.sim.Camera(0)->CallsOf(76);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0].Bstr(), "10.0.0.1");
    EXPECT_EQ(calls[0].args[1].Bstr(), "00 11 22 33 44 55");
    EXPECT_EQ(calls[1].args[2].Bstr(), "10.0.0.21");
    // The temporary node stays out of the node list.
    EXPECT_EQ(s.manager->NodeCount(), 0u);
}

TEST(V7ForceIp, WithoutTheComponentTheResultsStayPreset)
{
    CSarnV7Manage manager;
    std::vector<ForceIpResult> results;
    EXPECT_TRUE(manager.ForceIP({ForceIpRequest{}}, results, false));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].words[0], 1u);
    EXPECT_EQ(results[0].words[1], 0u);
}

} // namespace
