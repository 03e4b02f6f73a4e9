// Connection sequences of the fifth- and sixth-generation managers run by the
// sinks on the simulated camera's thread: what each node is set, what is
// recorded, and that the sequence ends with the message of index 24.

#include "SarnScenario.h"

#include "app/CameraAppServices.h"
#include "camera/sdk/CSarnV5Manage.h"
#include "camera/sdk/CSarnV6Manage.h"

#include <gtest/gtest.h>

#include <utility>

using namespace camsdk;

namespace {

using V6Scenario = camtest::SarnScenario<CSarnV6Manage, SarnGeneration::V6>;
using V5Scenario = camtest::SarnScenario<CSarnV5Manage, SarnGeneration::V5>;
using Setting = std::pair<int16_t, std::string>;
using Recorded = std::vector<std::pair<int32_t, std::string>>;

constexpr uint32_t kSequenceEnd = 0x2B29;

template <class Device>
Device Unit(const std::string& type, uint16_t cid, int32_t unit)
{
    Device device;
    device.address = "127.0.0.1";
    device.deviceType = type;
    device.cid = cid;
    device.searchMode = 3;
    device.unitNumber = unit;
    device.unitKind = 1;
    device.present = 1;
    return device;
}

std::vector<Setting> Settings(const camsim::SimulatedSarnCamera& camera)
{
    std::vector<Setting> out;
    for (const auto& call : camera.CallsOf(13))
        out.emplace_back(call.args[0].I2(), call.args[1].Bstr());
    return out;
}

// Waits for the end of the sequence; true when index 24 was posted.
template <class Scenario>
bool Ended(Scenario& s)
{
    const auto posted = s.bar->WaitFor(1);
    s.Settle();
    return posted.size() == 1 && posted[0].msg == kSequenceEnd && posted[0].wParam == 0 &&
           !s.manager->IsSequenceMode();
}

// --- Sixth generation, mode 3 ------------------------------------------------

struct ModeThreeRow {
    const char* name;
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    camsim::SimFaults faults;
    std::vector<Setting> settings;
    Recorded recorded;
    size_t closes;
};

class V6ModeThree : public ::testing::TestWithParam<ModeThreeRow> {};

TEST_P(V6ModeThree, SetsTheListRecordsWhatTheNodeReadsAndEnds)
{
    const ModeThreeRow& row = GetParam();
    V6Scenario s;
    s.sim.SetFaults(row.faults);
    auto device = Unit<CSarnV6Device>("v6c ", 40, -1);
    device.nodeNumber = 1;
    // A record of another node takes nothing.
    auto other = device;
    other.nodeNumber = 2;
    s.manager->SetDeviceList({other, device});
    ASSERT_TRUE(s.manager->SetSequenceParams(row.ids, row.texts));
    s.manager->SetSequenceMode(3);
    std::vector<CSarnV6Device> devices{device};
    s.manager->Connect(devices, false);

    ASSERT_TRUE(Ended(s));
    EXPECT_EQ(Settings(*s.sim.Camera(0)), row.settings);
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(3).size(), row.closes);
    const auto list = s.manager->DeviceList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].parameterValues.empty());
    EXPECT_EQ(list[1].parameterValues, row.recorded);
    EXPECT_EQ(s.manager->NodeAt(1)->State(), 7);
}

camsim::SimFaults Fixed(std::map<int16_t, std::string> texts)
{
    camsim::SimFaults faults;
    faults.fixedParams = std::move(texts);
    return faults;
}

camsim::SimFaults ConnectResult(int32_t result)
{
    camsim::SimFaults faults;
    faults.connectResult = result;
    return faults;
}

camsim::SimFaults DisconnectAtFirstCompletion()
{
    camsim::SimFaults faults;
    faults.disconnectAtCompletion = 1;
    return faults;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, V6ModeThree,
    ::testing::Values(
        ModeThreeRow{"EachIdInTurnThenClosed", {1100, 1200, 1300}, {"a", "b", "c"}, {},
                     {{1100, "a"}, {1200, "b"}, {1300, "c"}}, {{1100, "a"}, {1200, "b"}, {1300, "c"}}, 1},
        ModeThreeRow{"TheValueReadIsRecordedNotTheTextSet", {1100, 1200}, {"a", "b"}, Fixed({{1200, "camera"}}),
                     {{1100, "a"}, {1200, "b"}}, {{1100, "a"}, {1200, "camera"}}, 1},
        ModeThreeRow{"OneIdIsSetThenClosed", {1100}, {"a"}, {}, {{1100, "a"}}, {{1100, "a"}}, 1},
        ModeThreeRow{"AnEmptyListClosesAtOnce", {}, {}, {}, {}, {}, 1},
        ModeThreeRow{"ARefusedConnectionSetsNothing", {1100}, {"a"}, ConnectResult(13), {}, {}, 0},
        ModeThreeRow{"ADisconnectionInPlaceOfACompletionFinishes", {1100, 1200}, {"a", "b"},
                     DisconnectAtFirstCompletion(), {{1100, "a"}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(V6ModeThreeParams, ListsOfDifferentLengthOrRepeatedIdsAreRefused)
{
    CSarnV6Manage manager;
    EXPECT_FALSE(manager.SetSequenceParams({1100, 1200}, {"a"}));
    // A repeated id would send the sequence back to the first place it
    // holds, for ever.
    EXPECT_FALSE(manager.SetSequenceParams({1100, 1200, 1100}, {"a", "b", "c"}));
    EXPECT_TRUE(manager.SetSequenceParams({1100, 1200}, {"a", "b"}));
}

TEST(V6DeviceParams, GoToTheFirstRecordOfTheNodeOnly)
{
    CSarnV6Manage manager;
    CSarnV6Device a, b, c;
    a.nodeNumber = 3;
    b.nodeNumber = 3;
    c.nodeNumber = 4;
    manager.SetDeviceList({a, b, c});
    manager.AddDeviceParam(3, 1100, "x");
    manager.AddDeviceParam(3, 1200, "y");
    manager.AddDeviceParam(9, 1100, "lost");
    const auto list = manager.DeviceList();
    EXPECT_EQ(list[0].parameterValues, (Recorded{{1100, "x"}, {1200, "y"}}));
    EXPECT_TRUE(list[1].parameterValues.empty());
    EXPECT_TRUE(list[2].parameterValues.empty());
}

// What a search recorded of a device is read back by property id, and the
// application picks the PZ document kind from property 2084 of the first
// device with the camera's CID.
TEST(V6DeviceParams, AnswerByPropertyIdAndChooseThePzKind)
{
    const auto device = [](int32_t node, uint16_t cid) {
        CSarnV6Device record;
        record.nodeNumber = node;
        record.cid = cid;
        return record;
    };
    CSarnV6Manage manager;
    manager.SetDeviceList({device(1, 12), device(2, 12), device(3, 40)});
    manager.AddDeviceParam(1, 2084, "PZ1");
    manager.AddDeviceParam(1, 2084, "later");
    manager.AddDeviceParam(3, 1100, "x");
    const auto list = manager.DeviceList();
    EXPECT_EQ(list[0].GetPropertyText(2084), "PZ1") << "the first pair of the id wins";
    EXPECT_EQ(list[0].GetPropertyText(1100), "");
    EXPECT_EQ(list[2].GetPropertyText(1100), "x");
    EXPECT_EQ(PzTemplateFor(list, "12"), kPzDocTemplate);
    EXPECT_EQ(PzTemplateFor(list, "40"), kPzWindowMoveDocTemplate) << "its device has no 2084";
    EXPECT_EQ(PzTemplateFor(list, "13"), kPzWindowMoveDocTemplate) << "no device of the CID";
}

// --- Fifth generation, modes 1 and 2 -----------------------------------------

TEST(V5ModeOne, WritesEachUnitsValueIntoTheMatchingRecordOnly)
{
    V5Scenario s;
    // Items "unit port type head value": port 1 -> 5, port 2 -> 6, port 3 -> 7.
    s.sim.SetFaults(Fixed({{1100, "1 1 N1W1 5 0,1 2 G1R4 6 0,1 3 N1W1 7 0,"}}));
    s.manager->SetDeviceList({Unit<CSarnV5Device>("bz8", 41, 1), Unit<CSarnV5Device>("bz8", 41, 2),
                              Unit<CSarnV5Device>("bz8", 42, 1), Unit<CSarnV5Device>("bz5 ", 41, 1),
                              Unit<CSarnV5Device>("bz8", 41, 2)});
    s.manager->SetSequenceMode(1);
    std::vector<CSarnV5Device> devices{Unit<CSarnV5Device>("bz8", 41, -1)};
    s.manager->Connect(devices, false);

    ASSERT_TRUE(Ended(s));
    EXPECT_EQ(Settings(*s.sim.Camera(0)), (std::vector<Setting>{{1100, ""}}));
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(3).size(), 1u);
    std::vector<int32_t> information;
    for (const CSarnV5Device& d : s.manager->DeviceList())
        information.push_back(d.unitInformation);
    // Other CID, other type and the second record of a unit keep -1.
    EXPECT_EQ(information, (std::vector<int32_t>{5, 6, -1, -1, -1}));
    EXPECT_TRUE(s.manager->Information().empty());
}

struct ModeTwoRow {
    const char* name;
    std::map<int16_t, std::string> fixed;
    std::vector<int16_t> settings;
    // What the stored set holds.
    int32_t nCamItems;
    int32_t firstHead;
    int32_t camcfgExItems;
};

class V5ModeTwo : public ::testing::TestWithParam<ModeTwoRow> {};

TEST_P(V5ModeTwo, StoresTheCameraInformationOnceBeforeClosing)
{
    const ModeTwoRow& row = GetParam();
    V5Scenario s;
    auto fixed = row.fixed;
    fixed.emplace(1564, "1 N1W1 0 0,2 N1W1 0 0,");
    fixed.emplace(1100, "1 1 N1W1 5 0,");
    fixed.emplace(1104, "second");
    s.sim.SetFaults(Fixed(fixed));
    s.manager->SetSequenceMode(2);
    std::vector<CSarnV5Device> devices{Unit<CSarnV5Device>("bz8", 41, -1)};
    s.manager->Connect(devices, false);

    ASSERT_TRUE(Ended(s));
    std::vector<int16_t> ids;
    for (const Setting& setting : Settings(*s.sim.Camera(0)))
        ids.push_back(setting.first);
    EXPECT_EQ(ids, row.settings);
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(3).size(), 1u);
    const auto information = s.manager->Information();
    ASSERT_EQ(information.size(), 1u);
    const CamInfoSet& set = information[0];
    EXPECT_EQ(set.TypeText, "bz8");
    EXPECT_EQ(set.Name, "41");
    EXPECT_EQ(set.CamInfo.GetCount(), 1);
    EXPECT_EQ(set.PoInfo.GetCount(), 2);
    EXPECT_EQ(set.CamcfgEx.GetCount(), row.camcfgExItems);
    ASSERT_EQ(set.NCamInfo.GetCount(), row.nCamItems);
    if (row.nCamItems > 0) {
        EXPECT_EQ(set.NCamInfo.GetItems()[0].HeadId, row.firstHead);
    }
}

const std::vector<int16_t> kChain{3073, 1100, 1103, 1104, 1564};

std::vector<int16_t> ChainThen(std::vector<int16_t> more)
{
    std::vector<int16_t> ids = kChain;
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, V5ModeTwo,
    ::testing::Values(
        // The camera reports its N-camera information: stored after 1564.
        ModeTwoRow{"NCameraTextReported",
                   {{3073, "1/1 N1W1 9 3 120304 05:06:07.89"}, {1103, "1 1 N1W1 5 0,"}},
                   kChain, 1, 9, 1},
        // 3501 reads "1": stored when the countdown has run out.
        ModeTwoRow{"StateOneAfterTheCountdown", {{3501, "1"}}, ChainThen({3035, 3015}), 0, 0, 2},
        // 3501 reads "0": the last unit sets 3046 only (no 3095), and the
        // N-camera text is made from 3004, 3018 and 3046.
        ModeTwoRow{"StateZeroBuildsTheNCameraText",
                   {{3501, "0"}, {3004, "20"}, {3018, "10"}, {3046, "a/X 120304050607 8 9/b"}},
                   ChainThen({3035, 3015, 3018, 3046}), 1, 10, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(V5ModeTwoUnits, EachUnitTakesTheLastSettingsInTurnAndEveryUnitIsRead)
{
    V5Scenario s;
    s.sim.SetFaults(Fixed({{1564, "1 N1W1 0 0,2 N1W1 0 0,"},
                           {1100, "1 1 N1W1 5 0,2 2 N1W1 6 0,"},
                           {3501, "0"},
                           {3004, "20"},
                           {3018, "10"},
                           {3046, "a/X 120304050607 8 9/b"}}));
    s.manager->SetSequenceMode(2);
    std::vector<CSarnV5Device> devices{Unit<CSarnV5Device>("bz5 ", 40, 1), Unit<CSarnV5Device>("bz5 ", 40, 2)};
    s.manager->Connect(devices, false);

    ASSERT_TRUE(Ended(s));
    ASSERT_EQ(s.sim.Cameras().size(), 1u);
    std::vector<int16_t> ids;
    for (const Setting& setting : Settings(*s.sim.Camera(0)))
        ids.push_back(setting.first);
    // 3018 and 3046 go to the first unit, then are passed on to the second.
    EXPECT_EQ(ids, ChainThen({3035, 3015, 3018, 3018, 3046, 3046}));
    // Each unit's 3004, 3018 and 3046 were read, the second unit selected for
    // its own.
    int reads3004 = 0;
    for (const auto& call : s.sim.Camera(0)->CallsOf(11))
        reads3004 += call.args[0].I2() == 3004;
    EXPECT_EQ(reads3004, 2);
    const auto information = s.manager->Information();
    ASSERT_EQ(information.size(), 1u) << "one set per camera";
    EXPECT_EQ(information[0].NCamInfo.GetCount(), 2);
    EXPECT_EQ(information[0].Name, "40");
    EXPECT_EQ(s.manager->NodeAt(1)->State(), 7);
    EXPECT_EQ(s.manager->NodeAt(2)->State(), 7);
}

TEST(V5OtherModes, StepNothingButTheConnectionStillCounts)
{
    V5Scenario s;
    s.manager->SetSequenceMode(3);
    std::vector<CSarnV5Device> devices{Unit<CSarnV5Device>("bz8", 41, -1)};
    s.manager->Connect(devices, false);
    s.Settle();
    EXPECT_TRUE(s.manager->IsConnected(1));
    EXPECT_TRUE(s.manager->IsSequenceMode());
    EXPECT_EQ(s.manager->NodeAt(1)->State(), 1);
    EXPECT_TRUE(s.sim.Camera(0)->CallsOf(13).empty());
    EXPECT_TRUE(s.bar->Messages().empty());
}

// --- Calls nothing in the program makes ------------------------------------

TEST(V6RareCalls, ReachTheMainNodeAndNodeZeroTakesTheLargestUnsignedValue)
{
    V6Scenario s;
    std::vector<CSarnV6Device> devices{Unit<CSarnV6Device>("v6c ", 40, 1), Unit<CSarnV6Device>("v6c ", 40, 2),
                                       Unit<CSarnV6Device>("v6c ", 41, -1)};
    s.manager->Connect(devices, false);
    s.Settle();
    auto first = s.sim.Camera(0);
    auto second = s.sim.Camera(1);

    EXPECT_TRUE(s.manager->SetProperty20(2, 7));
    int16_t value = 0;
    EXPECT_TRUE(s.manager->GetProperty20(2, value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(first->CallsOf(20).size(), 2u);

    first->SetProperty(21, com::Variant(int32_t{5}));
    second->SetProperty(21, com::Variant(int32_t{-2}));
    int32_t largest = 0;
    EXPECT_TRUE(s.manager->GetProperty21(0, largest));
    EXPECT_EQ(largest, -2) << "0xFFFFFFFE is the largest unsigned value";
    int32_t own = 0;
    EXPECT_TRUE(s.manager->GetProperty21(2, own));
    EXPECT_EQ(own, 5);

    EXPECT_TRUE(s.manager->CallMethod22(3, int64_t{1} << 40, 9u));
    const auto method22 = second->CallsOf(22);
    ASSERT_EQ(method22.size(), 1u);
    EXPECT_EQ(method22[0].args[0].I8(), int64_t{1} << 40);
    EXPECT_EQ(method22[0].args[1].UI4(), 9u);
    EXPECT_TRUE(s.manager->CallMethod23(1));
    EXPECT_EQ(first->CallsOf(23).size(), 1u);

    EXPECT_FALSE(s.manager->SetProperty20(4, 1));
    EXPECT_FALSE(s.manager->GetProperty21(4, own));
    EXPECT_FALSE(s.manager->CallMethod23(0));
}

TEST(V6RareCalls, NodeZeroOfAnEmptyListIsZero)
{
    CSarnV6Manage manager;
    int32_t largest = 3;
    EXPECT_TRUE(manager.GetProperty21(0, largest));
    EXPECT_EQ(largest, 0);
}

TEST(V5RareCalls, AreThereForTheFifthGenerationToo)
{
    V5Scenario s;
    std::vector<CSarnV5Device> devices{Unit<CSarnV5Device>("bz8", 41, -1)};
    s.manager->Connect(devices, false);
    EXPECT_TRUE(s.manager->SetProperty20(1, 3));
    int16_t value = 0;
    EXPECT_TRUE(s.manager->GetProperty20(1, value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(s.manager->CallMethod23(1));
    EXPECT_EQ(s.sim.Camera(0)->CallsOf(23).size(), 1u);
}

} // namespace
