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
#include <stdexcept>
#include <string>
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

TEST(PzDocument, MadeByItsClassName)
{
    const std::shared_ptr<CDevCtlDoc> doc = CreateCameraDoc(CPZ1Doc::kClassName);
    ASSERT_NE(dynamic_cast<CPZ1Doc*>(doc.get()), nullptr);
    EXPECT_EQ(doc->GetDocType(), 13);
    EXPECT_NE(dynamic_cast<CBZ8Doc*>(CreateCameraDoc(CBZ8Doc::kClassName).get()), nullptr);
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
                     }}),
    camdoctest::RowName<OperationRow>);

// ---- getters ----

struct TextRow {
    const char* name;
    std::function<std::string(CPZ1Doc&)> getter;
    std::string text;
    Arrange arrange = {};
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
}

std::string Number(int32_t value) { return std::to_string(value); }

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
        TextRow{"Query1675", [](CPZ1Doc& d) { return d.QueryParam1675(3, 4); }, "ANSWER",
                [](SimulatedPz& s) { s.camera->SetQueryAnswer(1675, "3 4", "ANSWER"); }},
        TextRow{"Query1675Offline", [](CPZ1Doc& d) { return d.QueryParam1675(3, 4); }, "---", Offline},
        TextRow{"Query1681NoSize", [](CPZ1Doc& d) { return d.QueryParam1681ForRecSettings(1, "a"); }, "",
                Offline}),
    [](const testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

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
        EXPECT_EQ(sim.doc.TriggerCamParam1090(), 1);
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
