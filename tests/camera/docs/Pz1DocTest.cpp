// The PZ camera document over a simulated camera: the model found from the
// type and the highest frame rate, the model values of 1092, the segment
// records, and per operation what reaches the camera and what it answers,
// offline included.

#include "SimulatedPzCamera.h"

#include "camera/docs/CameraDocClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using SimulatedPz = camdoctest::SimulatedPzOf<>;

using Arrange = std::function<void(SimulatedPz&)>;

void Offline(SimulatedPz& sim) { sim.camera->SetConnected(false); }
Arrange Holds(int16_t id, std::string text)
{
    return [id, text](SimulatedPz& sim) { sim.camera->SetText(id, text); };
}
void Pz7(SimulatedPz& sim) { sim.doc.TableEntry().DevType = "pz7"; }
void NoPlayData(SimulatedPz& sim) { sim.camera->SetText(3501, "1"); }
// The camera's text of the id once the query was written to it.
Arrange Answers(int16_t id, std::string query, std::string answer)
{
    return [id, query, answer](SimulatedPz& sim) { sim.camera->SetQueryAnswer(id, query, answer); };
}
Arrange And(Arrange first, Arrange second)
{
    return [first, second](SimulatedPz& sim) {
        first(sim);
        second(sim);
    };
}

TEST(PzDocument, MadeByItsClassName)
{
    const std::shared_ptr<CDevCtlDoc> doc = CreateCameraDoc(CPZ1Doc::kClassName);
    ASSERT_NE(dynamic_cast<CPZ1Doc*>(doc.get()), nullptr);
    EXPECT_EQ(doc->GetDocType(), 13);
    EXPECT_NE(dynamic_cast<CBZ8Doc*>(CreateCameraDoc(CBZ8Doc::kClassName).get()), nullptr);
}

// The segment the bar stores for a download: the PZ family answers the stored
// number (none stored: -1), the other families their current segment.
TEST(PzDocument, TheStoredSegmentIsThePzFamilysOwn)
{
    const std::shared_ptr<CDevCtlDoc> pz = CreateCameraDoc(CPZ1Doc::kClassName);
    const std::shared_ptr<CDevCtlDoc> bz = CreateCameraDoc(CBZ8Doc::kClassName);
    EXPECT_EQ(pz->GetStoredSegment(), -1);
    pz->SetStoredSegment(7);
    bz->SetStoredSegment(7);
    EXPECT_EQ(pz->GetStoredSegment(), 7);
    EXPECT_EQ(bz->GetStoredSegment(), bz->GetCurrentSegment());
}

TEST(PzDocument, SixtyFourSegmentsWithPairParity)
{
    SimulatedPz sim;
    EXPECT_EQ(sim.doc.PairParity(), std::vector<int32_t>(64, 1));
    sim.doc.GetSegStatus(64) = 0x11;
    EXPECT_EQ(sim.doc.GetSegStatusRecord(64), 0x11) << "segment 64 is the last record";
    EXPECT_THROW(sim.doc.GetSegStatus(0), std::out_of_range);
    EXPECT_THROW(sim.doc.GetSegStatus(65), std::out_of_range);
    // The count the camera reports never reaches past the records.
    const struct {
        const char* count;
        int expected;
    } counts[] = {{"8", 8}, {"64", 64}, {"65", 64}, {"1000", 64}};
    for (const auto& c : counts) {
        sim.camera->SetText(1069, c.count);
        EXPECT_EQ(sim.doc.GetSegmentCount(), c.expected) << c.count;
    }
}

TEST(PzDocument, ModelFromTypeAndHighestRate)
{
    const struct {
        const char* type;
        const char* rateTable; // nullptr: no refresh
        uint32_t maxRate;
        int32_t model;
        int32_t width;
        int32_t height;
    } cases[] = {
        {"pz4 ", "2,0,1 210000 1280x960,2 100000 640x480", 210000, 11, 1280, 960},
        {"pz4 ", "2,0,1 100000 1280x960,2 50000 640x480", 100000, 4, 2560, 1920},
        {"pz4 ", nullptr, 1300000, 4, 2560, 1920},
        {"pz4 ", "", 1300000, 4, 2560, 1920},
        {"pz4 ", "2,0", 0, 4, 2560, 1920},
        {"pz1 ", "2,0,1 640000 1280x960", 640000, 7, 2560, 1920},
        {"pz3", "2,0,1 220000 1280x960", 220000, 10, 2560, 1920},
        {"pz7s", "2,0,1 210000 1280x960", 210000, 15, 2560, 1920},
        {"bz8", "2,0,1 210000 1280x960", 210000, 1, 2560, 1920},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "|" + (c.rateTable ? c.rateTable : "none"));
        SimulatedPz sim;
        sim.camera->SetText(1017, c.type);
        if (c.rateTable) {
            sim.camera->SetText(4003, c.rateTable);
            sim.doc.RefreshMaxFrameRate();
        }
        EXPECT_EQ(sim.doc.GetMaxFrameRate(), c.maxRate);
        EXPECT_EQ(sim.doc.GetModelNumber(), c.model);
        EXPECT_EQ(sim.doc.GetSensorWidth(), c.width);
        EXPECT_EQ(sim.doc.GetSensorHeight(), c.height);
    }
}

TEST(PzDocument, ModelValuesComeOnceFromTheFirstRefresh)
{
    const struct {
        const char* text;
        std::vector<int32_t> values; // keys 0 to 7
    } cases[] = {
        {"0:9-1:3", {9, 3, -1, -1, -1, -1, -1, -1}},
        {"0:1A-7:ff", {0x1A, -1, -1, -1, -1, -1, -1, 0xFF}},
        {"", {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"garbage without form", {-1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SimulatedPz sim;
        sim.camera->SetText(1092, c.text);
        sim.doc.RefreshModelTable();
        sim.camera->SetText(1092, "0:5-1:5-2:5");
        sim.doc.RefreshModelTable();
        std::vector<int32_t> values;
        for (int32_t key = 0; key < 8; ++key)
            values.push_back(sim.doc.GetCapabilityValue(key));
        EXPECT_EQ(values, c.values);
    }
}

TEST(PzDocument, FirmwareDecidesTheSyncTexts)
{
    const struct {
        const char* identity;
        bool above;
        const char* sync;
    } cases[] = {
        {"1.07 0001", false, "CLK"},
        {"1.08 0001", false, "CLK"},
        {"1.09 0001", true, "LINE"},
        {"1.10 0001", true, "LINE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        SimulatedPz sim;
        sim.camera->SetText(1032, c.identity);
        sim.camera->SetText(2075, "LINE");
        sim.camera->SetText(3075, "LINE");
        EXPECT_EQ(sim.doc.IsFirmwareAbove108(), c.above);
        EXPECT_EQ(sim.doc.GetRecSyncText(), c.sync);
        EXPECT_EQ(sim.doc.GetPlaySyncText(), c.sync);
    }
}

TEST(PzDocument, ParamFileRecordCarriesTheSensorGain)
{
    SimulatedPz sim;
    CSarnParam record;
    sim.doc.GetParamFileRecord(record);
    EXPECT_EQ(record.SensorGain, "12dB");
    sim.camera->SetText(2101, "");
    sim.doc.GetParamFileRecord(record);
    EXPECT_EQ(record.SensorGain, "---");
}

TEST(PzDocument, NewDocumentTakesTheFamilysVersionsAndFirstModelCode)
{
    SimulatedPz sim;
    // The joined range parameters came earlier with the PZ cameras' SDK.
    sim.control.SetSdkVersionText("1.0.2.0");
    EXPECT_FALSE(sim.doc.IsParamAvailable(3521)) << "the SDK-v5 family's lowest version";
    ASSERT_TRUE(sim.doc.OnNewDocument());
    EXPECT_TRUE(sim.doc.IsParamAvailable(3521));
    EXPECT_TRUE(sim.doc.IsParamAvailable(3522));
    sim.control.SetSdkVersionText("1.0.1.8");
    EXPECT_FALSE(sim.doc.IsParamAvailable(3522));
    EXPECT_TRUE(sim.doc.RefreshFirstModelCode());
    sim.camera->SetText(1092, "");
    EXPECT_FALSE(sim.doc.RefreshFirstModelCode());
    Offline(sim);
    EXPECT_FALSE(sim.doc.RefreshFirstModelCode());
    EXPECT_EQ(sim.doc.QueryRecParam2403Text(), "---");
}

// ---- operations: what reaches the camera and the answer ----

using OperationRow = camdoctest::PzWriteRow<SimulatedPz>;

// The bar's synchronisation setter: 7 for synchronisation on at the
// document's own node, -1 for anything else.
void SyncThroughTheBar(SimulatedPz& sim)
{
    struct SyncBar : CameraDocHost {
        int32_t SetNodeSyncMode(int32_t mode, int16_t node) override { return mode == 1 && node == expected ? 7 : -1; }
        int16_t expected = 0;
    };
    auto bar = std::make_shared<SyncBar>();
    bar->expected = static_cast<int16_t>(sim.doc.GetNodeNumber());
    sim.doc.SetHost(bar);
}

class PzOperations : public testing::TestWithParam<OperationRow> {};

TEST_P(PzOperations, WriteWhatDiffers) { camdoctest::ExpectWrites(GetParam()); }

CPZ1Doc::SlashRecord Record(const char* a, const char* b, const char* c, const char* d) { return {a, b, c, d}; }

// The camera holds the texts of pz1.txt.
INSTANTIATE_TEST_SUITE_P(
    Camera, PzOperations,
    testing::Values(
        OperationRow{"Text1109Changed", [](CPZ1Doc& d) { return d.SetCamParam1109("OFF"); }, {"1109=OFF"}, 1},
        OperationRow{"Text1109Same", [](CPZ1Doc& d) { return d.SetCamParam1109("ON"); }, {}, 1},
        OperationRow{"Text1109Offline", [](CPZ1Doc& d) { return d.SetCamParam1109("OFF"); }, {}, 0, Offline},
        OperationRow{"Text1109Refused", [](CPZ1Doc& d) { return d.SetCamParam1109("OFF"); }, {"1109=OFF"}, 0,
                     [](SimulatedPz& s) { s.camera->Refuse(1109, 105); }},
        OperationRow{"Edge2114ShownSame", [](CPZ1Doc& d) { return d.SetCamParam2114("ON(edge)"); }, {}, 1},
        OperationRow{"Edge2114ToLevel", [](CPZ1Doc& d) { return d.SetCamParam2114("OFF(level)"); }, {"2114=LEVEL"},
                     1},
        OperationRow{"Seg1138Same", [](CPZ1Doc& d) { return d.SetCamParam1138(1, "00"); }, {}, 0},
        OperationRow{"Seg1138Changed", [](CPZ1Doc& d) { return d.SetCamParam1138(2, "80"); }, {"1138=2,80"}, 1},
        OperationRow{"Flag1122On", [](CPZ1Doc& d) { return d.SetCamParam1122Flag("ON"); }, {"1122=133"}, 1},
        OperationRow{"Flag1122AlreadyOff", [](CPZ1Doc& d) { return d.SetCamParam1122Flag("OFF"); }, {}, 1},
        OperationRow{"Flag1122OffKeepsLowBits", [](CPZ1Doc& d) { return d.SetCamParam1122Flag("OFF"); },
                     {"1122=5"}, 1, Holds(1122, "133")},
        OperationRow{"Value1122LowByte", [](CPZ1Doc& d) { return d.SetCamParam1122Value(0x1FF); }, {"1122=255"}, 1},
        OperationRow{"Number1124Same", [](CPZ1Doc& d) { return d.SetCamParam1124(7); }, {}, 1},
        OperationRow{"TimeUnitFor100nsHeld", [](CPZ1Doc& d) { return d.ApplyDisp100ns(true); }, {}, 1},
        OperationRow{"TimeUnitForNanoseconds", [](CPZ1Doc& d) { return d.ApplyDisp100ns(false); }, {"1124=6"}, 1},
        OperationRow{"Number1128Offline", [](CPZ1Doc& d) { return d.SetCamParam1128(9); }, {}, 0, Offline},
        OperationRow{"Pair2110Same", [](CPZ1Doc& d) { return d.SetCamParam2110(10, 20); }, {}, 1},
        OperationRow{"Pair2110ThreeWordsWritten", [](CPZ1Doc& d) { return d.SetCamParam2110(10, 20); },
                     {"2110=10 20"}, 1, Holds(2110, "10 20 30")},
        OperationRow{"Blanks1626", [](CPZ1Doc& d) { return d.SetCamParam1626("", ""); }, {"1626=   "}, 1},
        OperationRow{"Same1626", [](CPZ1Doc& d) { return d.SetCamParam1626("A", "B"); }, {}, 1},
        OperationRow{"Only1134WhenAboveZero", [](CPZ1Doc& d) { return d.SetCamParam1134(5); }, {}, 1},
        OperationRow{"Write1135AboveZero", [](CPZ1Doc& d) { return d.SetCamParam1135(5); }, {"1135=5"}, 1},
        OperationRow{"Plain1673AlwaysWritten", [](CPZ1Doc& d) { return d.SetCamParam1673("PASS"); },
                     {"1673=PASS"}, 1, Holds(1673, "PASS")},
        OperationRow{"Plain1673ExtAlwaysWritten", [](CPZ1Doc& d) { return d.SetCamParam1673Ext("PASS"); },
                     {"1673=PASS"}, 1, Holds(1673, "PASS"), 0},
        OperationRow{"Plain1674ExtAlwaysWritten", [](CPZ1Doc& d) { return d.SetCamParam1674Ext("PASS"); },
                     {"1674=PASS"}, 1, Holds(1674, "PASS"), 0},
        OperationRow{"Plain1674ExtRefused", [](CPZ1Doc& d) { return d.SetCamParam1674Ext("PASS"); },
                     {"1674=PASS"}, 0, [](SimulatedPz& s) { s.camera->Refuse(1674, 105); }},
        // The live resolution goes to the frame's state machine, not to the camera.
        OperationRow{"Live1554ThroughTheFrame",
                     [](CPZ1Doc& d) {
                         d.SetStateRouter(
                             [](int32_t id, const std::string& t) { return id == 1554 && t == "ON" ? 7 : 0; });
                         return d.SetCamParam1554Text("ON");
                     },
                     {}, 7, Holds(1554, "OFF"), 0},
        OperationRow{"Live1554WithoutFrame", [](CPZ1Doc& d) { return d.SetCamParam1554Text("ON"); }, {}, 0,
                     Holds(1554, "OFF")},
        OperationRow{"Live1554Same", [](CPZ1Doc& d) { return d.SetCamParam1554("OFF"); }, {}, 1,
                     Holds(1554, "OFF")},
        // The sensor gain: compare before set (its wait for event 9 below).
        OperationRow{"Gain2101Changed", [](CPZ1Doc& d) { return d.SetCamParam2101("HIGH"); }, {"2101=HIGH"}, 1, {},
                     0},
        OperationRow{"Gain2101Same", [](CPZ1Doc& d) { return d.SetCamParam2101("12dB"); }, {}, 1},
        OperationRow{"Gain2101Refused", [](CPZ1Doc& d) { return d.SetCamParam2101("HIGH"); }, {"2101=HIGH"}, 0,
                     [](SimulatedPz& s) { s.camera->Refuse(2101, 105); }},
        // The synchronisation: the mode the system switch (1026) already has
        // needs nothing; another goes to the bar for the node.
        OperationRow{"SyncModeHeld", [](CPZ1Doc& d) { return d.SetSyncMode(0); }, {}, 1, SyncThroughTheBar},
        OperationRow{"SyncModeHeldOn", [](CPZ1Doc& d) { return d.SetSyncMode(1); }, {}, 1,
                     [](SimulatedPz& s) {
                         SyncThroughTheBar(s);
                         s.camera->SetText(1026, "ON");
                     }},
        OperationRow{"SyncModeThroughTheBar", [](CPZ1Doc& d) { return d.SetSyncMode(1); }, {}, 7, SyncThroughTheBar},
        OperationRow{"Plain1655AlwaysWritten", [](CPZ1Doc& d) { return d.SetCamParam1655("ON"); }, {"1655=ON"}, 1,
                     Holds(1655, "ON")},
        OperationRow{"Plain1655Offline", [](CPZ1Doc& d) { return d.SetCamParam1655("ON"); }, {}, 0, Offline},
        OperationRow{"Plain1136AlwaysWritten", [](CPZ1Doc& d) { return d.SetCamParam1136("12"); }, {"1136=12"}, 1,
                     Holds(1136, "12")},
        OperationRow{"Plain1136Refused", [](CPZ1Doc& d) { return d.SetCamParam1136("12"); }, {"1136=12"}, 0,
                     [](SimulatedPz& s) { s.camera->Refuse(1136, 105); }},
        OperationRow{"Clear1603", [](CPZ1Doc& d) { return d.ClearParam1603(); }, {"1603="}, 1},
        OperationRow{"Clear1603Offline", [](CPZ1Doc& d) { return d.ClearParam1603(); }, {}, 0, Offline},
        OperationRow{"Record1048Same", [](CPZ1Doc& d) { return d.SetParam1048Record(Record("X", "12", "34", "56")); },
                     {"1048="}, 1},
        OperationRow{"Record1048Changed",
                     [](CPZ1Doc& d) { return d.SetParam1048Record(Record("", "12", "34", "78")); },
                     {"1048=", "1048=12/34 78"}, 1},
        OperationRow{"Record1048NoFourth",
                     [](CPZ1Doc& d) { return d.SetParam1048Record(Record("", "12", "34", "")); }, {}, 0},
        OperationRow{"DeviceHighSpeed", [](CPZ1Doc& d) { return d.SetRecDeviceSpeedText("SB-Kor(High)"); },
                     {"1679=ON"}, 1},
        OperationRow{"DeviceSpeedRam", [](CPZ1Doc& d) { return d.SetRecDeviceSpeedText("RAM"); }, {}, 0},
        OperationRow{"DeviceRam", [](CPZ1Doc& d) { return d.SetRecDeviceText("RAM"); }, {"1133=OFF"}, 1},
        OperationRow{"TriggerModeOff", [](CPZ1Doc& d) { return d.SetImageTriggerModeText("OFF"); },
                     {"2063=OFF EDGE"}, 1, Holds(2063, "HW EDGE")},
        OperationRow{"TriggerModeOn", [](CPZ1Doc& d) { return d.SetImageTriggerModeText("LEVEL"); },
                     {"2063=HW LEVEL"}, 1, Holds(2063, "OFF EDGE")},
        OperationRow{"SignalPairNotPz7", [](CPZ1Doc& d) { return d.SetParam2120Pair("STATUS", "Nega"); }, {}, 0},
        OperationRow{"SignalPairSame", [](CPZ1Doc& d) { return d.SetParam2120Pair("TRIGOUT", "Posi"); }, {}, 0,
                     Pz7},
        OperationRow{"SignalFirst", [](CPZ1Doc& d) { return d.SetParam2120First("STATUS"); },
                     {"2120=STATUS Posi"}, 1, Pz7},
        OperationRow{"SignalSecondOfBadText", [](CPZ1Doc& d) { return d.SetParam2120Second("Nega"); },
                     {"2120= Nega"}, 1, [](SimulatedPz& s) {
                         Pz7(s);
                         s.camera->SetText(2120, "ONE");
                     }},
        // Texts written only when they differ; offline 0 and nothing sent.
        OperationRow{"Text2090", [](CPZ1Doc& d) { return d.SetCamParam2090("X"); }, {"2090=X"}, 1, {}, 0},
        OperationRow{"Text2090Same", [](CPZ1Doc& d) { return d.SetCamParam2090("X"); }, {}, 1, Holds(2090, "X")},
        OperationRow{"Text2088", [](CPZ1Doc& d) { return d.SetCamParam2088("X"); }, {"2088=X"}, 1, {}, 0},
        OperationRow{"Text3088", [](CPZ1Doc& d) { return d.SetCamParam3088("X"); }, {"3088=X"}, 1, {}, 0},
        OperationRow{"Text2086", [](CPZ1Doc& d) { return d.SetCamParam2086("RATE 9 1"); }, {"2086=RATE 9 1"}, 1, {},
                     0},
        OperationRow{"Text2091", [](CPZ1Doc& d) { return d.SetCamParam2091("X"); }, {"2091=X"}, 1, {}, 0},
        OperationRow{"Text2092", [](CPZ1Doc& d) { return d.SetCamParam2092("VALID"); }, {"2092=VALID"}, 1, {}, 0},
        OperationRow{"Text2102", [](CPZ1Doc& d) { return d.SetCamParam2102("X"); }, {"2102=X"}, 1, {}, 0},
        OperationRow{"Dres2117", [](CPZ1Doc& d) { return d.SetDresCustomText("2 1 2 3 4"); }, {"2117=2 1 2 3 4"}, 1,
                     {}, 0},
        OperationRow{"Dres2117Same", [](CPZ1Doc& d) { return d.SetDresCustomText("1 5 6"); }, {}, 1,
                     Holds(2117, "1 5 6")},
        OperationRow{"Text2116", [](CPZ1Doc& d) { return d.SetCamParam2116("OFF"); }, {"2116=OFF"}, 1,
                     Holds(2116, "ON"), 0},
        OperationRow{"Text2116Same", [](CPZ1Doc& d) { return d.SetCamParam2116("ON"); }, {}, 1, Holds(2116, "ON")},
        OperationRow{"Text3116", [](CPZ1Doc& d) { return d.SetCamParam3116("OFF"); }, {"3116=OFF"}, 1,
                     Holds(3116, "ON"), 0},
        OperationRow{"Text3116SameWithoutPlayData", [](CPZ1Doc& d) { return d.SetCamParam3116("ON"); }, {}, 1,
                     And(NoPlayData, Holds(3116, "ON"))},
        // The setting kinds 149 and 150 reach the flag of 1122 and 2116.
        OperationRow{"Kind149WritesTheFlag", [](CPZ1Doc& d) { return d.ApplySetting(149, "ON"); }, {"1122=133"}, 1,
                     {}, 0},
        OperationRow{"Kind150Writes2116", [](CPZ1Doc& d) { return d.ApplySetting(150, "OFF"); }, {"2116=OFF"}, 1,
                     Holds(2116, "ON"), 0},
        OperationRow{"WordNumber2097", [](CPZ1Doc& d) { return d.SetCamParam2097("AUTO", 5); }, {"2097=AUTO 5"}, 1,
                     {}, 0},
        OperationRow{"WordNumber2097Same", [](CPZ1Doc& d) { return d.SetCamParam2097("AUTO", 5); }, {}, 1,
                     Holds(2097, "AUTO 5")},
        OperationRow{"Numbers3100", [](CPZ1Doc& d) { return d.SetCamParam3100(1, 2, 3); }, {"3100=1 2 3"}, 1, {}, 0},
        // Numbers compared with the getter's number.
        OperationRow{"Number2108Same", [](CPZ1Doc& d) { return d.SetCamParam2108(5); }, {}, 1, Holds(2108, "5 x"),
                     0},
        OperationRow{"Number2108", [](CPZ1Doc& d) { return d.SetCamParam2108(6); }, {"2108=6"}, 1, Holds(2108, "5")},
        OperationRow{"Number2112", [](CPZ1Doc& d) { return d.SetCamParam2112(-3); }, {"2112=-3"}, 1,
                     Holds(2112, "4"), 0},
        // Parameter commands.
        OperationRow{"Clear1653", [](CPZ1Doc& d) { return d.ClearParam1653(); }, {"1653="}, 1, {}, 0},
        OperationRow{"Clear1659", [](CPZ1Doc& d) { return d.ClearParam1659(); }, {"1659="}, 1, {}, 0},
        OperationRow{"Command1655", [](CPZ1Doc& d) { return d.SendParam1655Command(); }, {"1655="}, 1, {}, 0},
        OperationRow{"Command1655Refused", [](CPZ1Doc& d) { return d.SendParam1655Command(); }, {"1655="}, 0,
                     [](SimulatedPz& s) { s.camera->Refuse(1655, 105); }},
        OperationRow{"Query1657ToTheReceiver",
                     [](CPZ1Doc& d) {
                         return d.RunParam1657Query([](const std::string& text) { return text == "COPY 3" ? 7 : -1; });
                     },
                     {"1657="}, 7, Answers(1657, "", "COPY 3"), 0},
        OperationRow{"Query1657WithoutReceiver", [](CPZ1Doc& d) { return d.RunParam1657Query({}); }, {}, 0},
        // The image trigger goes off only while it is on; the mode word stays.
        OperationRow{"TriggerTurnedOff",
                     [](CPZ1Doc& d) {
                         d.TurnOffImageTrigger();
                         return 0;
                     },
                     {"2063=OFF EDGE"}, 0, Holds(2063, "HW EDGE"), 0},
        OperationRow{"TriggerAlreadyOff",
                     [](CPZ1Doc& d) {
                         d.TurnOffImageTrigger();
                         return 0;
                     },
                     {}, 0, Holds(2063, "OFF EDGE")}),
    camdoctest::RowName<OperationRow>);

// ---- getters ----

struct TextRow {
    const char* name;
    std::function<std::string(CPZ1Doc&)> getter;
    std::string text;
    Arrange arrange = {};
    // The answer with the camera not connected (nothing sent then).
    std::optional<std::string> offline = {};
};

void PrintTo(const TextRow& row, std::ostream* out) { *out << row.name; }

class PzTexts : public testing::TestWithParam<TextRow> {};

TEST_P(PzTexts, ReadTheCamera)
{
    const TextRow& row = GetParam();
    SimulatedPz sim;
    if (row.arrange)
        row.arrange(sim);
    EXPECT_EQ(row.getter(sim.doc), row.text);
    if (row.offline)
        camdoctest::CheckOffline<SimulatedPz>(
            row.arrange, [&row](CPZ1Doc& doc) { EXPECT_EQ(row.getter(doc), *row.offline) << "not connected"; });
}

std::string Number(int32_t value) { return std::to_string(value); }

std::string FeatureFlag(CPZ1Doc& doc)
{
    doc.RefreshFeatureFlag();
    return Number(doc.GetCachedTableValue());
}

// The parts of a split answer, "|" between them.
std::string Join(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "|") + part;
    return text;
}

// A list operation's answer and its words.
std::string ListOf(const std::function<int(std::vector<std::string>&)>& operation)
{
    std::vector<std::string> list;
    std::string text = Number(operation(list));
    for (const std::string& word : list)
        text += "|" + word;
    return text;
}

// A record getter's answer and the record's text afterwards.
template <class Record>
std::function<std::string(CPZ1Doc&)> RecordOf(int (CPZ1Doc::*getter)(Record&), const char* initial = "")
{
    return [getter, initial](CPZ1Doc& d) {
        Record record(initial);
        const int answer = (d.*getter)(record);
        return Join({Number(answer), record.ToString()});
    };
}

template <class T> T Unset();
template <> int32_t Unset<int32_t>() { return 99; }
template <> std::string Unset<std::string>() { return "x"; }
std::string Shown(int32_t value) { return Number(value); }
std::string Shown(const std::string& text) { return text; }

// A getter that splits its text into its arguments, which start at 99 (a
// number) or "x" (a text): its answer, unless it has none, and what it left
// in each argument.
template <class Answer, class... Parts>
std::function<std::string(CPZ1Doc&)> SplitInto(Answer (CPZ1Doc::*getter)(Parts&...))
{
    return [getter](CPZ1Doc& d) {
        std::tuple<Parts...> parts{Unset<Parts>()...};
        std::vector<std::string> shown;
        std::apply(
            [&](Parts&... part) {
                if constexpr (std::is_void_v<Answer>)
                    (d.*getter)(part...);
                else
                    shown.push_back(Number((d.*getter)(part...)));
                (shown.push_back(Shown(part)), ...);
            },
            parts);
        return Join(shown);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Camera, PzTexts,
    testing::Values(
        TextRow{"EdgeShown", [](CPZ1Doc& d) { return d.GetRecParam2114Text(); }, "ON(edge)"},
        TextRow{"LevelShown", [](CPZ1Doc& d) { return d.GetRecParam2114Text(); }, "OFF(level)", Holds(2114, "LEVEL")},
        TextRow{"EdgeOffline", [](CPZ1Doc& d) { return d.GetRecParam2114Text(); }, "---", Offline},
        TextRow{"P3095Offline", [](CPZ1Doc& d) { return d.GetPlayParam3095Text(); }, "---", Offline},
        TextRow{"P3095NoPlayData", [](CPZ1Doc& d) { return d.GetPlayParam3095Text(); }, "", Holds(3501, "1")},
        TextRow{"P3101NoPlayData", [](CPZ1Doc& d) { return d.GetPlayParam3101Text(); }, "---", Holds(3501, "1")},
        TextRow{"P3116NoPlayData", [](CPZ1Doc& d) { return d.GetPlayParam3116Text(); }, "X",
                [](SimulatedPz& s) {
                    s.camera->SetText(3501, "1");
                    s.camera->SetText(3116, "X");
                }},
        TextRow{"Storage1133Offline", [](CPZ1Doc& d) { return d.GetCamParam1133Text(); }, "OFF", Offline},
        TextRow{"Flag1122Off", [](CPZ1Doc& d) { return d.GetCamParam1122FlagText(); }, "OFF"},
        TextRow{"Flag1122On", [](CPZ1Doc& d) { return d.GetCamParam1122FlagText(); }, "ON", Holds(1122, "128")},
        TextRow{"Flag1122Offline", [](CPZ1Doc& d) { return d.GetCamParam1122FlagText(); }, "---", Offline},
        TextRow{"Number1124Offline", [](CPZ1Doc& d) { return Number(d.GetCamParam1124()); }, "-1", Offline},
        TextRow{"Number1128Offline", [](CPZ1Doc& d) { return Number(d.GetCamParam1128()); }, "-1", Offline},
        TextRow{"Number1615Offline", [](CPZ1Doc& d) { return Number(d.GetCamParam1615()); }, "0", Offline},
        TextRow{"Number1122LowByte", [](CPZ1Doc& d) { return Number(d.GetCamParam1122()); }, "4", Holds(1122, "260")},
        TextRow{"DeviceSbKor", [](CPZ1Doc& d) { return d.GetRecDeviceText(); }, "SB-Kor"},
        TextRow{"DeviceHigh", [](CPZ1Doc& d) { return d.GetRecDeviceText(); }, "SB-Kor(High)", Holds(1679, "ON")},
        TextRow{"DeviceRam", [](CPZ1Doc& d) { return d.GetRecDeviceText(); }, "RAM",
                [](SimulatedPz& s) {
                    s.camera->SetText(1133, "OFF");
                    s.camera->SetText(1679, "ON");
                }},
        TextRow{"DeviceOffline", [](CPZ1Doc& d) { return d.GetRecDeviceText(); }, "RAM", Offline},
        TextRow{"TriggerSwitch", [](CPZ1Doc& d) { return d.GetImageTriggerSwitchText(); }, "HW",
                Holds(2063, "HW EDGE")},
        TextRow{"TriggerModeWhileOff", [](CPZ1Doc& d) { return d.GetImageTriggerModeText(); }, "OFF",
                Holds(2063, "OFF EDGE")},
        TextRow{"TriggerNoMode", [](CPZ1Doc& d) { return d.GetImageTriggerModeText(); }, "---", Holds(2063, "HW")},
        TextRow{"PlayTriggerMode", [](CPZ1Doc& d) { return d.GetPlayImageTriggerModeText(); }, "MID"},
        TextRow{"SignalNotPz7", [](CPZ1Doc& d) { return d.GetCamParam757Default(); }, "---"},
        TextRow{"SignalPz7", [](CPZ1Doc& d) { return d.GetCamParam757Default(); }, "TRIGOUT Posi", Pz7},
        TextRow{"VideoPz4IsDvi", [](CPZ1Doc& d) { return d.GetVideoSystem(); }, "DVI"},
        TextRow{"VideoPz1Kept", [](CPZ1Doc& d) { return d.GetVideoSystem(); }, "PAL", Holds(1017, "pz1 ")},
        TextRow{"Query2403", [](CPZ1Doc& d) { return d.QueryRecParam2403Text(); }, "PASS1"},
        // The bar's refresh keeps whether 2403 holds a value (PZ7 types only).
        TextRow{"FeatureFlag", FeatureFlag, "1", Pz7, "0"},
        TextRow{"FeatureFlagDashed", FeatureFlag, "0", And(Pz7, Answers(2403, "", "---"))},
        TextRow{"FeatureFlagEmpty", FeatureFlag, "0", And(Pz7, Answers(2403, "", ""))},
        TextRow{"FeatureFlagNotPz7", FeatureFlag, "0"},
        TextRow{"Query1675", [](CPZ1Doc& d) { return d.QueryParam1675(3, 4); }, "ANSWER",
                [](SimulatedPz& s) { s.camera->SetQueryAnswer(1675, "3 4", "ANSWER"); }},
        TextRow{"Query1675Offline", [](CPZ1Doc& d) { return d.QueryParam1675(3, 4); }, "---", Offline},
        TextRow{"Query1681NoSize", [](CPZ1Doc& d) { return d.QueryParam1681ForRecSettings(1, "a"); }, "",
                Offline},
        TextRow{"Play3403", [](CPZ1Doc& d) { return d.GetPlayParam3403Default(); }, "Q", Holds(3403, "Q"), "---"},
        TextRow{"Play3403Empty", [](CPZ1Doc& d) { return d.GetPlayParam3403Default(); }, "---", Holds(3403, "")},
        TextRow{"Play3403NoPlayData", [](CPZ1Doc& d) { return d.GetPlayParam3403Default(); }, "---",
                And(NoPlayData, Holds(3403, "Q"))},
        // Split texts: a missing part is empty, a missing number 0.
        TextRow{"Pair1114", SplitInto(&CPZ1Doc::GetCamParam1114Pair), "A|", Holds(1114, "A"), "---|---"},
        TextRow{"Record1622",
                [](CPZ1Doc& d) {
                    CPZ1Doc::SlashRecord r;
                    const int answer = d.GetCamParam1622Record(r);
                    return Join({Number(answer), r.a, r.b, r.c, r.d});
                },
                "1|X|12|34|Y", Holds(1622, "X 12/34 Y"), "0|---|---|---|---"},
        TextRow{"Triple1625", SplitInto(&CPZ1Doc::GetCamParam1625Triple), "a|b|", Holds(1625, "a,b"), "---|---|---"},
        TextRow{"WordNumber2097", SplitInto(&CPZ1Doc::GetRecParam2097WordAndNumber), "AUTO|12", Holds(2097, "AUTO 12"),
                "---|0"},
        TextRow{"WordNumber3097", SplitInto(&CPZ1Doc::GetPlayParam3097WordAndNumber), "FIX|0", Holds(3097, "FIX"),
                "---|0"},
        TextRow{"Indexed1119", SplitInto(&CPZ1Doc::GetIndexedSettingTextA), "1|W|3", Holds(1119, "W 3"), "0|---|-1"},
        TextRow{"Indexed1120", SplitInto(&CPZ1Doc::GetIndexedSettingTextB), "1|V|4", Holds(1120, "V 4"), "0|---|-1"},
        TextRow{"Numbers1126", SplitInto(&CPZ1Doc::GetCamParam1126Numbers), "1|4|5", Holds(1126, "4 5"), "0|-1|-1"},
        TextRow{"Numbers3110", SplitInto(&CPZ1Doc::GetPlayParam3110Numbers), "1|1|2", Holds(3110, "1 2"), "0|99|99"},
        TextRow{"Numbers3110ThreeWords", SplitInto(&CPZ1Doc::GetPlayParam3110Numbers), "0|99|99", Holds(3110, "1 2 3")},
        TextRow{"Values3100", SplitInto(&CPZ1Doc::GetPlayParam3100Values), "1|1|2|3", Holds(3100, "1 2 3"), "0|0|0|0"},
        TextRow{"Values3100TwoWords", SplitInto(&CPZ1Doc::GetPlayParam3100Values), "0|99|99|99", Holds(3100, "1 2")},
        TextRow{"First1674", SplitInto(&CPZ1Doc::GetCamParam1674First), "1|PASS", Holds(1674, "PASS,2"), "0|x"},
        TextRow{"First1674OnePart", SplitInto(&CPZ1Doc::GetCamParam1674First), "0|x", Holds(1674, "PASS")},
        // Numbers: the leading number, or its low 16 bits.
        TextRow{"Number2108", SplitInto(&CPZ1Doc::GetCamParam2108), "1|12", Holds(2108, "12"), "0|99"},
        TextRow{"Number3108", SplitInto(&CPZ1Doc::GetCamParam3108), "1|13", Holds(3108, "13 2"), "0|99"},
        TextRow{"Number2112NoDigits", SplitInto(&CPZ1Doc::GetCamParam2112), "1|0", Holds(2112, "x"), "0|99"},
        TextRow{"Number3112", SplitInto(&CPZ1Doc::GetCamParam3112), "1|7", Holds(3112, "7"), "0|99"},
        TextRow{"Low16Of2109", [](CPZ1Doc& d) { return Number(d.GetCamParam2109()); }, "4464", Holds(2109, "70000"),
                "0"},
        TextRow{"Low16Of3109", [](CPZ1Doc& d) { return Number(d.GetCamParam3109()); }, "1", Holds(3109, "65537"),
                "0"},
        TextRow{"Low16Of2113", [](CPZ1Doc& d) { return Number(d.GetCamParam2113()); }, "5", Holds(2113, "5"), "0"},
        TextRow{"Low16Of3113", [](CPZ1Doc& d) { return Number(d.GetCamParam3113()); }, "65535", Holds(3113, "-1"),
                "0"},
        // Records: parsed while connected, else 0 and the record untouched.
        TextRow{"Triples2083", RecordOf(&CPZ1Doc::GetCamParam2083), "1|1,1,5 6 7 ", Holds(2083, "1,1,5 6 7"),
                "0|" + IntTripleListParam("").ToString()},
        TextRow{"Triples3082", RecordOf(&CPZ1Doc::GetCamParam3082), "1|2,1,1 2 3 ", Holds(3082, "2,1,1 2 3"),
                "0|" + IntTripleListParam("").ToString()},
        TextRow{"Triples3082Alt", RecordOf(&CPZ1Doc::GetCamParam3082Alt), "1|2,1,1 2 3 ",
                Holds(3082, "2,1,1 2 3"), "0|" + IntTripleListParam("").ToString()},
        TextRow{"Custom2086", RecordOf(&CPZ1Doc::GetCamParam2086, "RATE 7 7"), "1|RATE 500 2",
                Holds(2086, "RATE 500 2"), "0|RATE 7 7"},
        TextRow{"Dres2117", RecordOf(&CPZ1Doc::GetDresCustom2117, "1 9 9"), "1|2 10 20 30 40",
                Holds(2117, "2 10 20 30 40"), "0|1 9 9"},
        TextRow{"Dres3117", RecordOf(&CPZ1Doc::GetDresCustom3117, "1 9 9"), "1|1 5 6", Holds(3117, "1 5 6"),
                "0|1 9 9"},
        TextRow{"Dres3117NoPlayData", RecordOf(&CPZ1Doc::GetDresCustom3117, "1 9 9"), "0|1 9 9",
                And(NoPlayData, Holds(3117, "1 5 6"))},
        TextRow{"SaveRange3118", RecordOf(&CPZ1Doc::GetSaveRange3118), "1|3,4,1,1,START,START,0,0,1,1",
                Holds(3118, "3,4,1,1,START,START,0,0,1,1"), "0|" + SaveRangeParam("").ToString()},
        // The signal output pair: PZ7 cameras only.
        TextRow{"Query2120", [](CPZ1Doc& d) { return d.QueryParam2120Text(); }, "STATUS Nega",
                And(Pz7, Answers(2120, "", "STATUS Nega")), "---"},
        TextRow{"Query2120NotPz7", [](CPZ1Doc& d) { return d.QueryParam2120Text(); }, "---"},
        TextRow{"QueryPair2120", SplitInto(&CPZ1Doc::QueryParam2120Pair), "1|STATUS|Nega",
                And(Pz7, Answers(2120, "", "STATUS Nega")), "0|x|x"},
        TextRow{"Pair3120", SplitInto(&CPZ1Doc::GetParam3120Pair), "1|TRIGOUT|Nega",
                And(Pz7, Holds(3120, "TRIGOUT Nega")), "0|x|x"},
        TextRow{"Pair3120OneWord", SplitInto(&CPZ1Doc::GetParam3120Pair), "0|x|x", And(Pz7, Holds(3120, "TRIGOUT"))},
        TextRow{"FirstOn2120", [](CPZ1Doc& d) { return Number(d.IsParam2120FirstOn()); }, "1",
                And(Pz7, Holds(2120, "ON Posi")), "0"},
        TextRow{"FirstOn2120Trigout", [](CPZ1Doc& d) { return Number(d.IsParam2120FirstOn()); }, "0", Pz7},
        // Queries with arguments.
        TextRow{"Query1676", [](CPZ1Doc& d) { return d.QueryParam1676(1, "a", 500, 640, 480, 8); }, "FIT",
                Answers(1676, "1,a,500,640,480,8", "FIT"), "---"},
        TextRow{"Query1676ForRecSettings", [](CPZ1Doc& d) { return d.QueryParam1676ForRecSettings(2, "b"); }, "FIT",
                [](SimulatedPz& s) {
                    s.camera->SetText(2502, "2000");
                    s.camera->SetText(2503, "640x480");
                    s.camera->SetQueryAnswer(1676, "2,b,2000,640,480,12", "FIT");
                },
                ""},
        // Lists no setting kind reaches.
        TextRow{"Signal2120FirstWords",
                [](CPZ1Doc& d) { return ListOf([&d](auto& l) { return d.GetParam2120FirstChoices(l); }); },
                "1|TRIGOUT|STATUS", {}, "1|TRIGOUT|STATUS"},
        TextRow{"Signal2120SecondWords",
                [](CPZ1Doc& d) { return ListOf([&d](auto& l) { return d.GetParam2120SecondChoices(l); }); },
                "1|Posi|Nega", {}, "1|Posi|Nega"},
        TextRow{"StepValues", [](CPZ1Doc& d) { return ListOf([&d](auto& l) { return d.GetStepValueChoices(l); }); },
                "1|1.0|1.5|2.0|2.5|3.0|3.5|4.0|4.5|5.0|6.0|7.0|8.0|9.0", {},
                "1|1.0|1.5|2.0|2.5|3.0|3.5|4.0|4.5|5.0|6.0|7.0|8.0|9.0"},
        TextRow{"Directions", [](CPZ1Doc& d) { return ListOf([&d](auto& l) { return d.GetDirectionChoices(l); }); },
                "1|HORIZONTAL|VERTICAL|ALL", {}, "1|HORIZONTAL|VERTICAL|ALL"},
        TextRow{"DirectionsOfTheInterface",
                [](CPZ1Doc& d) {
                    CDevCtlDoc& doc = d;
                    return ListOf([&doc](auto& l) { return doc.GetDirectionList(l); });
                },
                "1|HORIZONTAL|VERTICAL|ALL"}),
    [](const testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

// A written sensor gain settles only when the camera sends event 9: the
// document waits for it, unless the bar sets every camera at once and waits
// itself. The simulated camera never sends it, so a wait runs out and the
// control keeps its report.
TEST(PzDocument, SensorGainWaitsForItsEventUnlessTheBarSetsAll)
{
    struct Case {
        const char* name;
        bool collective;
        const char* gain;
        bool waited;
    };
    const Case cases[] = {
        {"alone", false, "HIGH", true},
        {"collective", true, "HIGH", false},
        {"unchanged", false, "12dB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        sim.doc.SetWaitSuppressed(c.collective);
        const uint32_t before = sim.clock;
        EXPECT_EQ(sim.doc.SetCamParam2101(c.gain), 1);
        EXPECT_EQ(!sim.control.WaitReports().empty(), c.waited);
        EXPECT_EQ(sim.clock != before, c.waited);
    }
}

TEST(PzDocument, PassGoesToTheSideOfTheState)
{
    const struct {
        const char* name;
        bool present; // the camera answers 1673
        const char* status;
        std::vector<std::string> written;
        const char* busy;
    } cases[] = {
        {"ViewTo1673", true, "VIEW", {"1673=PASS"}, "P1"},
        {"ReadyTo1674", true, "READY", {"1674=PASS"}, "P2"},
        {"OtherStateTo1674", true, "PLAY", {"1674=PASS"}, "BUSY"},
        {"WithoutTheParameter", false, "VIEW", {"1090="}, "BUSY NOW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        sim.camera->SetText(1673, c.present ? "P0 x" : "");
        sim.doc.UpdateNetworkFlag();
        ASSERT_EQ(sim.doc.IsParam1673Present(), c.present);
        sim.doc.SetStatusText(c.status);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetPassMode(), 1);
        EXPECT_EQ(sim.camera->Writes(), c.written);
        // What the camera answers afterwards.
        sim.camera->SetText(1673, "P1 x");
        sim.camera->SetText(1674, "P2 y");
        sim.camera->SetText(1090, c.present ? "BUSY" : "BUSY NOW");
        EXPECT_EQ(sim.doc.GetBusyText(), c.busy);
    }
}

TEST(PzDocument, RecordedTimeStampsOnlyForSizesTheModelChecks)
{
    const struct {
        const char* modelValues; // 1092, key 1 the check's mode
        const char* size;
        const char* shown;
    } cases[] = {
        {"1:3", "320x240", "ON"},
        {"1:3", "256x240", "OFF"},
        {"1:4", "80x16", "ON"},
        {"1:4", "32x16", "OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.modelValues) + " " + c.size);
        SimulatedPz sim;
        sim.camera->SetText(1092, c.modelValues);
        sim.doc.RefreshModelTable();
        sim.camera->SetText(3060, "ON");
        sim.camera->SetText(3503, c.size);
        EXPECT_EQ(sim.doc.GetPlayParam3060Limited(), c.shown);
    }
    SimulatedPz sim;
    sim.camera->SetText(3060, "OFF");
    EXPECT_EQ(sim.doc.GetPlayParam3060Limited(), "OFF");
    EXPECT_EQ(sim.doc.DoubleRateText("2000*"), "2000*") << "unchanged outside dual recording";
}

TEST(PzSplitTexts, PartsOrNothing)
{
    SimulatedPz sim;
    int32_t a = 99;
    int32_t b = 99;
    EXPECT_TRUE(sim.doc.GetRecParam2110Numbers(a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(10, 20));
    sim.camera->SetText(2110, "1 2 3");
    a = b = 99;
    EXPECT_FALSE(sim.doc.GetRecParam2110Numbers(a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(99, 99)) << "a wrong word count changes nothing";

    CPZ1Doc::SlashRecord record = Record("a", "b", "c", "d");
    sim.camera->SetText(1048, "MAC 12 56 78");
    EXPECT_FALSE(sim.doc.GetParam1048Record(record));
    EXPECT_EQ(record.d, "d");
    sim.camera->SetText(1048, "MAC 12 56");
    EXPECT_TRUE(sim.doc.GetParam1048Record(record));
    EXPECT_EQ(record.b + "|" + record.c + "|" + record.d, "12||56");

    std::string mode;
    EXPECT_TRUE(sim.doc.GetCamParam1673First(mode) == false);
    sim.camera->SetText(1673, "PASS,3");
    EXPECT_TRUE(sim.doc.GetCamParam1673First(mode));
    EXPECT_EQ(mode, "PASS");

    sim.camera->SetText(1655, "4  5");
    EXPECT_TRUE(sim.doc.GetCamParam1655Numbers(a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(4, 0)) << "every blank separates";

    Offline(sim);
    EXPECT_FALSE(sim.doc.GetLiveResolution(mode, a, b));
    EXPECT_EQ(mode + Number(a) + Number(b), "----1-1");
}

} // namespace
