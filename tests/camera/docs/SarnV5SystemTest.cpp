// Camera system settings of the SDK-v5 document over a simulated camera:
// the bit field 1087, numbers, a switch, the playback mode and the wait for
// it in virtual time, and what the document tells of itself.

#include "SimulatedV5Camera.h"
#include "V5SettingCases.h"

#include "camera/sdk/SarnUnitCtl.h"
#include "camparam/VeltranoKttblParam.h"
#include "outside/camsim/SimulatedSarnCamera.h"
#include "platform/app/MessageBoxAnswers.h"
#include "common/AbsTime.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// The camera holds 1087 = 37 (0x25).
TEST(BitField, CameraKeepsItsHighBits)
{
    const struct {
        const char* name;
        int32_t camera;
        std::vector<int32_t> flags; // empty: SetCamParam1087("3")
        const char* written;        // "" for none
        int answer;
    } cases[] = {
        {"TextAddsTheCamerasBits", 37, {}, "1087=35", 1},
        {"FlagsSetClearAndLeave", 6, {1, 0, 2}, "1087=5", 1},
        {"SeventeenFlags", 6, std::vector<int32_t>(17, 1), "", 0},
        {"SameValue", 3, {}, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        sim.camera->SetText(1087, std::to_string(c.camera));
        sim.camera->ClearLog();
        EXPECT_EQ(c.flags.empty() ? sim.doc.SetCamParam1087("3") : sim.doc.SetCamParam1087Bits(c.flags), c.answer);
        const std::vector<std::string> writes = sim.camera->Writes();
        if (*c.written)
            EXPECT_EQ(writes, std::vector<std::string>{c.written});
        else
            EXPECT_TRUE(writes.empty()) << writes.front();
    }
}

TEST(BitField, FlagsOfTheLowBits)
{
    SimulatedV5Camera sim;
    std::vector<int32_t> flags;
    sim.doc.GetCamParam1087Values(flags);
    EXPECT_EQ(flags, (std::vector<int32_t>{1, 0, 1, 0, 0}));
    EXPECT_EQ(sim.doc.SetCamParam1087Bits({}), 0);
    sim.camera->SetConnected(false);
    sim.doc.GetCamParam1087Values(flags);
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(sim.doc.SetCamParam1087("1"), 0);
}

// Unlike a wait that always succeeds, the time limit passing is told.
TEST(PlayStatus, WaitEndsFalseWhenTheModeNeverComes)
{
    SimulatedV5Camera sim;
    sim.doc.SetStatusWaitTimeout(1000);
    const uint32_t start = sim.clock;
    EXPECT_EQ(sim.doc.WaitForPlayStatus("REVERSE", 100), 0);
    EXPECT_GT(sim.clock - start, 1000u);
    EXPECT_LE(sim.clock - start, 1100u);
    EXPECT_EQ(sim.doc.WaitForPlayStatus("NORMAL", 100), 1);
}

class SystemSetters : public testing::TestWithParam<camdoctest::SetterRow> {};
TEST_P(SystemSetters, WriteChangedValues) { camdoctest::CheckSetterRow(GetParam()); }

int ParsesThreeFour(const std::string& text) { return text == "3 4" ? 1 : 0; }

// The camera holds 1088 "40", 2076 "OFF" and 1558 "NORMAL".
INSTANTIATE_TEST_SUITE_P(
    Camera, SystemSetters,
    testing::Values(
        camdoctest::SetterRow{"1088", [](CSarnV5Doc& d) { return d.SetCamParam1088("50"); }, {"1088=50"}, 1},
        camdoctest::SetterRow{"1088 held", [](CSarnV5Doc& d) { return d.SetCamParam1088("40"); }, {}, 1},
        camdoctest::SetterRow{"1088 refused", [](CSarnV5Doc& d) { return d.SetCamParam1088("50"); }, {"1088=50"}, 0,
                              camdoctest::Refused(1088)},
        camdoctest::SetterRow{"switch trimmed", [](CSarnV5Doc& d) { return d.SetRecParam2076(" ON "); }, {"2076=ON"},
                              1},
        camdoctest::SetterRow{"switch not a word", [](CSarnV5Doc& d) { return d.SetRecParam2076("AUTO"); }, {}, 0},
        camdoctest::SetterRow{"switch refused", [](CSarnV5Doc& d) { return d.SetRecParam2076("ON"); }, {"2076=ON"}, 0,
                              camdoctest::Refused(2076)},
        camdoctest::SetterRow{"switch offline", [](CSarnV5Doc& d) { return d.SetRecParam2076("ON"); }, {}, 0,
                              camdoctest::Offline},
        camdoctest::SetterRow{"playback mode", [](CSarnV5Doc& d) { return d.SetCamParam1558("RANGE"); },
                              {"1558=RANGE"}, 1},
        camdoctest::SetterRow{"playback mode held", [](CSarnV5Doc& d) { return d.SetCamParam1558("NORMAL"); }, {}, 1},
        camdoctest::SetterRow{"playback mode refused", [](CSarnV5Doc& d) { return d.SetCamParam1558("RANGE"); },
                              {"1558=RANGE"}, 0, camdoctest::Refused(1558)},
        camdoctest::SetterRow{"playback mode offline", [](CSarnV5Doc& d) { return d.SetCamParam1558("RANGE"); }, {},
                              0, camdoctest::Offline},
        camdoctest::SetterRow{"query", [](CSarnV5Doc& d) { return d.SetCamParam1559(ParsesThreeFour, 3, 4); },
                              {"1559=3 4"}, 1},
        camdoctest::SetterRow{"query refused",
                              [](CSarnV5Doc& d) { return d.SetCamParam1559([](const std::string&) { return 1; }, 3, 4); },
                              {"1559=3 4"}, 0, camdoctest::Refused(1559)},
        camdoctest::SetterRow{"query offline", [](CSarnV5Doc& d) { return d.SetCamParam1559(ParsesThreeFour, 3, 4); },
                              {}, 0, camdoctest::Offline}),
    [](const auto& info) { return camdoctest::RowName(info.param.name); });

TEST(SystemInfo, CopyOf1088FollowsOnlyWhatTheCameraTook)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.SetCamParam1088("50"), 1);
    EXPECT_EQ(sim.doc.GetStoredParam1088Text(), "50");
    sim.camera->Refuse(1088, 105);
    EXPECT_EQ(sim.doc.SetCamParam1088("60"), 0);
    EXPECT_EQ(sim.doc.GetStoredParam1088Text(), "50");
}

// What the document tells of the camera through the family interface:
// each number from its own parameter, 0 without a camera; no rate factor
// and no status detail of this family.
TEST(SystemInfo, NumbersAndFixedAnswersThroughTheBase)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1021, "12");
    sim.camera->SetText(1108, "345");
    CDevCtlDoc& base = sim.doc;
    EXPECT_EQ(base.GetCamParam1021Value(), 12);
    EXPECT_EQ(base.GetCamParam1108Value(), 345);
    EXPECT_DOUBLE_EQ(base.GetFrameRateFactor(), 1.0);
    EXPECT_EQ(base.GetStatusDetailText(), "");
    EXPECT_EQ(base.GetPendingCompletion(), 0) << "nothing refused yet";
    sim.camera->Refuse(1088, 105);
    EXPECT_EQ(sim.doc.SetCamParam1088("60"), 0);
    EXPECT_EQ(base.GetPendingCompletion(), 105) << "the completion the camera did not accept";
    sim.camera->SetConnected(false);
    EXPECT_EQ(base.GetPendingCompletion(), 0);
    EXPECT_EQ(base.GetCamParam1021Value(), 0);
    EXPECT_EQ(base.GetCamParam1108Value(), 0);
    EXPECT_EQ(base.WaitParamCompletion(1021, 100), 0) << "nothing to wait for without a camera";
}

// The family's own forwards to the control, with the camera connected and
// not.
TEST(SystemInfo, ControlForwardsConnectedAndNot)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.CountActiveDevices(), 1);
    EXPECT_EQ(sim.doc.InterruptCameraWait(), 1);
    BlockFrame copy{9, 9};
    sim.doc.GetCurFrameCopy(copy);
    EXPECT_EQ(copy, sim.doc.GetCurFrame());
    EXPECT_TRUE(sim.doc.ParseNumberText("not a number"));
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.CountActiveDevices(), 0);
    EXPECT_EQ(sim.doc.InterruptCameraWait(), 0) << "no wait to end without a camera";
}

// The node's device record comes from a fifth-generation control's
// manager; the thin control double and an unknown node have none.
TEST(SystemInfo, DeviceRecordOfTheNode)
{
    SimulatedV5Camera sim;
    camsdk::CSarnV5Device record;
    EXPECT_EQ(sim.doc.GetDeviceRecord(record), win::FALSE) << "not a fifth-generation control";

    ui::MessageBoxAnswers boxes;
    camsim::SimulatedCameraInstaller cameras{camsdk::SarnGeneration::V5};
    camsdk::CSarnV5Ctl control;
    camsdk::CSarnV5Device unit;
    unit.address = "127.0.0.1";
    unit.deviceType = "bz8";
    unit.cid = 41;
    unit.present = 1;
    std::vector<camsdk::CSarnV5Device> devices{unit};
    ASSERT_TRUE(control.Connect(devices));
    CSarnV5Doc doc;
    doc.SetControl(&control);
    doc.SetNodeNumber(1);
    ASSERT_EQ(doc.GetDeviceRecord(record), win::TRUE);
    EXPECT_EQ(record.deviceType, "bz8");
    EXPECT_EQ(record.cid, 41);
    EXPECT_EQ(record.nodeNumber, 1);
    doc.SetNodeNumber(2);
    EXPECT_EQ(doc.GetDeviceRecord(record), win::FALSE) << "the manager holds no second node";
    for (const auto& camera : cameras.Cameras())
        camera->Drain();
}

TEST(SystemInfo, SegmentBlocksAndColourTypes)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetRecSegmentText(), "1");
    EXPECT_EQ(sim.doc.GetPlayNumBlocksText(), "0");
    sim.doc.RefreshColorTypes();
    EXPECT_EQ(*sim.doc.GetRecColorType(), "COLOR");
    EXPECT_EQ(*sim.doc.GetColorTypeTextRef(), "BW");
    // The recorded images' colour type does not hide the camera's chroma.
    EXPECT_EQ(sim.doc.GetRecChroma(), " 50%");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetRecSegmentText(), "---");
}

TEST(SystemInfo, FrameDateTimeCountsFromTheRecordingsStart)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3502, "1000");
    SBILIST list;
    list.count = 1;
    SbiBlock block;
    block.number = 0;
    block.first = 0;
    block.last = 1999;
    block.time = AbsTime::FromFracText("26/12/18 08:00:00.000000000", 0, 2);
    list.blocks.push_back(block);
    sim.doc.SetBlockList(list);
    EXPECT_EQ(sim.doc.GetFrameDateTimeText(1500), "26/12/18 08:00:01 500.0");

    // The mask of a camera without recorded images has no date.
    sim.camera->SetText(3501, "1");
    EXPECT_EQ(sim.doc.GetFrameDateTimeText(1500), "");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetFrameDateTimeText(0), "");
}

TEST(SystemInfo, MapValuesByKind)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1092, "1:1A-3:ff");
    sim.doc.ReadFormatValues();
    EXPECT_EQ(sim.doc.GetIntMapValue(9), 0x1A);
    EXPECT_EQ(sim.doc.GetIntMapValue(2), 0xFF);
    EXPECT_EQ(sim.doc.GetIntMapValue(1), -1) << "key 2 is not in the text";
    EXPECT_EQ(sim.doc.GetIntMapValue(77), -1) << "never stored";
}

TEST(SystemInfo, CameraTableEntryIsTakenOver)
{
    CVeltranoKtTblCmpst entry;
    entry.Nickname = "CAM-A";
    entry.DevType = "bz5";
    entry.Cid = "0012";
    // The document's own form and the interface's, which a camera's opening uses.
    for (const bool throughInterface : {false, true}) {
        SCOPED_TRACE(throughInterface ? "SetCameraTableEntry" : "SetCompositeEntry");
        SimulatedV5Camera sim;
        CDevCtlDoc& doc = sim.doc;
        if (throughInterface)
            doc.SetCameraTableEntry(entry);
        else
            sim.doc.SetCompositeEntry(entry);
        EXPECT_EQ(sim.doc.GetTableEntryName(), "CAM-A");
        EXPECT_EQ(sim.doc.GetTitle(), "CAM-A");
        EXPECT_EQ(sim.doc.TableEntry().Cid, "0012");
        EXPECT_EQ(sim.doc.GetModelName(), DeviceTypeToModelName("bz5"));
        EXPECT_EQ(sim.doc.GetEntryTextLine(), entry.GetText());
        EXPECT_EQ(sim.doc.GetStateImage(), 7);
    }
}

TEST(SystemInfo, TheNodeQueryGivesNoValues)
{
    SimulatedV5Camera sim;
    int32_t a = 5;
    int32_t b = 6;
    EXPECT_EQ(sim.doc.QueryNodeValues(a, b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

} // namespace
