// What an SDK-v5 camera tells about itself (memory, lock, rotation, heads
// and system values) and the setters of the same parameters, on the
// simulated camera.

#include "SimulatedV5Camera.h"
#include "camparam/MemorySizeText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;

struct Info : testing::Test {
    SimulatedV5Camera sim;
    std::vector<std::string> Writes() const { return sim.camera->Writes(); }
};

TEST_F(Info, MemorySizeInDecimalUnitsWithTheTenthCut)
{
    struct Case {
        const char* mib;
        const char* text;
    } cases[] = {{"16384", "17.1 GB"}, {"953", "999 MB"}, {"954", "1.0 GB"}, {"0", "0 MB"}};
    for (const Case& c : cases) {
        sim.camera->SetText(1033, c.mib);
        EXPECT_EQ(sim.doc.GetMemorySizeText(), c.text) << c.mib;
    }
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetMemorySizeText(), "---");
    EXPECT_EQ(sim.doc.GetMemorySizeValue(), 0);
}

TEST_F(Info, PartitionEntryOfTheSegmentCountElseOneSegmentsSize)
{
    sim.camera->SetText(1033, "16384");
    sim.camera->SetText(1563, "1x  2x 4x 8x");
    EXPECT_EQ(sim.doc.GetMemoryPartitionText(), "4x") << "the fixture's four segments";
    sim.camera->SetText(1563, "1x 2x");
    EXPECT_EQ(sim.doc.GetMemoryPartitionText(), SegmentSizeTextExact(16384, 4));
}

TEST_F(Info, LocksFromTheRemoteControlSource)
{
    struct Case {
        const char* source;
        const char* pc;
        const char* ruza;
    } cases[] = {{"BOTH", "ON", "ON"}, {"PC", "ON", "OFF"}, {"RUZA", "OFF", "ON"}, {"", "OFF", "OFF"}};
    for (const Case& c : cases) {
        sim.camera->SetText(1543, c.source);
        EXPECT_EQ(sim.doc.GetPcLockText(), c.pc) << c.source;
        EXPECT_EQ(sim.doc.GetRUzaLockText(), c.ruza) << c.source;
    }
    EXPECT_TRUE(Writes().empty()) << "read without asking the camera afresh";
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetPcLockText(), "---");
}

// Which reads ask the camera for the value first (an empty write).
TEST_F(Info, ReadsAskedAfreshWriteAnEmptyTextFirst)
{
    using Read = std::function<std::string(CSarnV5Doc&)>;
    struct Case {
        const char* name;
        int16_t id;
        Read read;
        bool asks;
    } cases[] = {
        {"1549", 1549, [](CSarnV5Doc& d) { return d.GetCamParam1549Text(); }, true},
        {"1538", 1538, [](CSarnV5Doc& d) { return d.GetCamParam1538Text(); }, true},
        {"info refreshed", 1100, [](CSarnV5Doc& d) { return d.GetCamInfoText(1); }, true},
        {"info as held", 1100, [](CSarnV5Doc& d) { return d.GetCamInfoText(0); }, false},
        {"lock refreshed", 1543, [](CSarnV5Doc& d) { return d.GetRemoteControlSource(1); }, true},
        {"1088 plain", 1088, [](CSarnV5Doc& d) { return d.GetCamParam1088Text(); }, false},
        {"rotation plain", 1107, [](CSarnV5Doc& d) { return d.GetRotationText(); }, false},
    };
    for (const Case& c : cases) {
        sim.camera->SetText(c.id, "held");
        sim.camera->ClearLog();
        EXPECT_EQ(c.read(sim.doc), "held") << c.name;
        const std::vector<std::string> expected =
            c.asks ? std::vector<std::string>{std::to_string(c.id) + "="} : std::vector<std::string>{};
        EXPECT_EQ(Writes(), expected) << c.name;
    }
}

TEST_F(Info, OfflineAnswersAreTheBasesValues)
{
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetCamInfoText(1), "");
    EXPECT_EQ(sim.doc.GetCamParam1563Text(), "");
    EXPECT_EQ(sim.doc.GetCamParam1549Text(), "---");
    EXPECT_EQ(sim.doc.GetCamParam1539Text(), "---");
    EXPECT_EQ(sim.doc.GetZeroNumberText(), "---");
    EXPECT_EQ(sim.doc.GetCamParam1667Text(), "---");
    sim.doc.TableEntry().Cid = "0099";
    EXPECT_EQ(sim.doc.GetCidText(), "0099") << "the camera-table entry's";
    EXPECT_TRUE(Writes().empty());
}

TEST_F(Info, FirmwareWordAndTextsThatReadOtherwise)
{
    sim.camera->SetText(1055, "  1.2.3 build7");
    EXPECT_EQ(sim.doc.GetFirmwareWordText(), "1.2.3");
    sim.camera->SetText(1553, "PRESERVE");
    EXPECT_EQ(sim.doc.GetCamParam1553Text(), "SETTING");
    sim.camera->SetText(1667, "");
    EXPECT_EQ(sim.doc.GetCamParam1667Text(), "---");
    EXPECT_EQ(sim.doc.GetZeroNumberText(), "0");
    sim.camera->Refuse(1539, 5);
    EXPECT_EQ(sim.doc.GetCamParam1539Text(), "---") << "the camera did not answer the request";
}

struct SetterCase {
    const char* name;
    int16_t id;
    const char* held; // nullptr: the camera does not know the id
    std::function<int(CSarnV5Doc&)> set;
    int result;
    std::vector<std::string> writes;
};

class InfoSetters : public Info, public testing::WithParamInterface<SetterCase> {};

TEST_P(InfoSetters, WriteWhatTheCameraNeeds)
{
    const SetterCase& c = GetParam();
    if (c.held)
        sim.camera->SetText(c.id, c.held);
    sim.camera->SetText(1107, "0");
    sim.camera->ClearLog();
    EXPECT_EQ(c.set(sim.doc), c.result);
    EXPECT_EQ(Writes(), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoSetters,
    testing::Values(
        SetterCase{"PcLockOn", 1543, "", [](CSarnV5Doc& d) { return d.SetPcLockText("ON"); }, 1, {"1543=PCLK"}},
        SetterCase{"RuzaLockOff", 1543, "", [](CSarnV5Doc& d) { return d.SetRUzaLockText("OFF"); }, 1, {"1543=JPULK"}},
        SetterCase{"LockWordRefused", 1543, "", [](CSarnV5Doc& d) { return d.SetPcLockText("YES"); }, 0, {}},
        SetterCase{"LockHeld", 1543, "PCLK", [](CSarnV5Doc& d) { return d.SetPcLockText("ON"); }, 1, {}},
        SetterCase{"SettingIsPreserve", 1553, "OFF", [](CSarnV5Doc& d) { return d.SetCamParam1553Text("SETTING"); },
                   1, {"1553=PRESERVE"}},
        SetterCase{"PreserveHeldAsSetting", 1553, "SETTING",
                   [](CSarnV5Doc& d) { return d.SetCamParam1553Text("SETTING"); }, 1, {}},
        SetterCase{"1549ComparedAfterAsking", 1549, "A", [](CSarnV5Doc& d) { return d.SetCamParam1549Text("A"); }, 1,
                   {"1549="}},
        SetterCase{"1549Changed", 1549, "A", [](CSarnV5Doc& d) { return d.SetCamParam1549Text("B"); }, 1,
                   {"1549=", "1549=B"}},
        SetterCase{"1098WithoutValue", 1098, "", [](CSarnV5Doc& d) { return d.SetCamParam1098Text("5"); }, 1, {}},
        SetterCase{"1098Changed", 1098, "4", [](CSarnV5Doc& d) { return d.SetCamParam1098Text("5"); }, 1,
                   {"1098=5"}},
        SetterCase{"1554EvenWhenEmpty", 1554, "", [](CSarnV5Doc& d) { return d.SetCamParam1554Text("5"); }, 1,
                   {"1554=5"}},
        SetterCase{"1551WithoutComparing", 1551, "5", [](CSarnV5Doc& d) { return d.SetCamParam1551Text("5"); }, 1,
                   {"1551=5"}},
        SetterCase{"1103WithoutHeads", 1103, "", [](CSarnV5Doc& d) { return d.SetCamParam1103Text("1"); }, 0, {}},
        SetterCase{"1090OneShot", 1090, "", [](CSarnV5Doc& d) { return d.TriggerCamParam1090(); }, 1, {"1090="}},
        SetterCase{"RotationWithBlank", 1107, nullptr, [](CSarnV5Doc& d) { return d.SetRotationText(" 270"); }, 1,
                   {"1107= 270"}},
        SetterCase{"RotationHeld", 1107, nullptr, [](CSarnV5Doc& d) { return d.SetRotationText("0"); }, 1, {}},
        SetterCase{"RotationNotOffered", 1107, nullptr, [](CSarnV5Doc& d) { return d.SetRotationText("90"); }, 0,
                   {}},
        SetterCase{"1052Changed", 1052, "A", [](CSarnV5Doc& d) { return d.SetCamParam1052Text("B"); }, 1,
                   {"1052=B"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Info, RefusedWritesAnswerFailure)
{
    sim.camera->SetText(1024, "A");
    sim.camera->Refuse(1024, 5);
    EXPECT_EQ(sim.doc.SetCamParam1024Text("B"), 0);
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.SetCamParam1024Text("B"), 0);
    EXPECT_EQ(sim.doc.SetPcLockText("ON"), 0);
}

// A multi-head camera's rows: one per valid head that is not "NONE".
TEST_F(Info, HeadRowsFromTheCameraInformation)
{
    struct HeadDoc : CSarnV5Doc {
        int CameraHasHeads() override { return 1; }
    } doc;
    doc.SetNodeNumber(1);
    doc.SetWaitContext(sim.Context());
    doc.SetControl(&sim.control);
    doc.TableEntry().DevType = "bz5";
    doc.TableEntry().Cid = "12";
    sim.camera->SetText(1100, "1 1 N1W1 7 3,2 2 NONE 0 0,3 5 G1R4 8 5,");
    const CVeltranoKtTbl rows = doc.BuildHeadTableRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Nickname, "bz5 0012");
    EXPECT_EQ(rows[0].PortNo, 1);
    EXPECT_EQ(rows[0].PortText, "1");
    EXPECT_EQ(rows[0].Kind, 2);
    EXPECT_EQ(rows[0].HeadId, "3");
    EXPECT_EQ(rows[1].Kind, 4);
    EXPECT_EQ(rows[1].PortNo, 5);
    EXPECT_TRUE(sim.doc.BuildHeadTableRows().empty()) << "a camera without heads";
}

} // namespace
