// The DAze base document on the simulated camera: the probes the bar runs
// after a connection, the live polling rate of the camera's own ini key,
// and the answers that differ from the fifth-generation document's.

#include "SimulatedV5Camera.h"
#include "camera/docs/CDazeDoc.h"
#include "camparam/MemorySizeText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The smallest model: the base itself is abstract.
class TestDazeDoc : public CLCamBaseDoc {
public:
    int32_t GetMaxFrameWidth() override { return 1280; }
    int32_t GetMaxFrameHeight() override { return 1024; }
    int ApplyDefaultFrameSize() override { return 1; }
    int ApplyDefaultBitDepth() override { return 1; }
    bool IsWithinSpeedLimit() override { return true; }
    int GetDocType() const override { return 15; }
    bool OnNewDocument() override { return true; }
    bool OnOpenDocument(const std::string&) override { return true; }
};

using SimulatedDaze = camdoctest::SimulatedCameraOf<TestDazeDoc>;

struct IniHost : CameraDocHost {
    std::string ini;
    int32_t dazeRate = 67;
    bool locked = false;
    std::string IniPath() const override { return ini; }
    int32_t DazeLivePollingRate() const override { return dazeRate; }
    bool IsSegmentLocked() const override { return locked; }
};

TEST(DazeProbes, CapabilityTextSetsBit0AndTheGTrigger)
{
    struct Case {
        const char* text;
        bool bit0;
        bool gTrigger;
    } cases[] = {
        {"17", true, true}, {"16", false, true}, {"1", true, false}, {"0", false, false},
        {"---", false, false}, {"", false, false}, {"abc", false, false},
    };
    for (const Case& c : cases) {
        SimulatedDaze sim("8003 " + std::string(c.text));
        sim.doc.ReadCapabilityFlags();
        EXPECT_EQ(sim.doc.HasCapabilityBit0(), c.bit0) << c.text;
        EXPECT_EQ(sim.doc.HasGTrigger(), c.gTrigger) << c.text;
    }

    // Offline the text is "---", which clears flags set before.
    SimulatedDaze sim("8003 17");
    sim.doc.ReadCapabilityFlags();
    ASSERT_TRUE(sim.doc.HasGTrigger());
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetCapabilityText(), "---");
    sim.doc.ReadCapabilityFlags();
    EXPECT_FALSE(sim.doc.HasCapabilityBit0());
    EXPECT_FALSE(sim.doc.HasGTrigger());
}

TEST(DazeProbes, ArmOutputByControlVersion)
{
    struct Case {
        const char* version;
        const char* param1092;
        bool armOutput;
    } cases[] = {
        // Older controls report the output flags in bits 8 to 15.
        {"1.0.3.9", "0200", true},
        {"1.0.3.9", "0100", false},
        {"1.0.3.9", "0002", false},
        {"1.0.3.9", "FF00", true},
        {"", "0200", true},
        {"1.0.4.0", "0002", true},
        {"1.0.4.0", "0001", false},
        {"1.0.4.0", "0200", true},
        {"1.1", "000A", true},
        {"1.0.4.0", "", false},
    };
    for (const Case& c : cases) {
        SimulatedDaze sim("1092 " + std::string(c.param1092));
        sim.control.SetSdkVersionText(c.version);
        sim.doc.CheckArmStatusOutput();
        EXPECT_EQ(sim.doc.HasArmOutput(), c.armOutput) << c.version << " " << c.param1092;
    }
}

TEST(DazeProbes, PartitionTableAndRateAdjust)
{
    SimulatedDaze listed("1563 1 2 4 8\n8004 ON");
    listed.doc.CheckPartitionSource();
    listed.doc.CheckRateAdjustSupport();
    EXPECT_TRUE(listed.doc.UsesSdkPartitions());
    EXPECT_TRUE(listed.doc.HasRateAdjust());

    // After a disconnection the rate-adjust flag keeps its value until a
    // connected probe; the partition flag follows the offline (empty) text.
    listed.camera->SetConnected(false);
    listed.doc.CheckRateAdjustSupport();
    EXPECT_TRUE(listed.doc.HasRateAdjust());
    listed.doc.CheckPartitionSource();
    EXPECT_FALSE(listed.doc.UsesSdkPartitions());

    SimulatedDaze bare("1563 \n8004 ");
    bare.doc.CheckPartitionSource();
    bare.doc.CheckRateAdjustSupport();
    EXPECT_FALSE(bare.doc.UsesSdkPartitions());
    EXPECT_FALSE(bare.doc.HasRateAdjust());
}

TEST(DazeLivePolling, KeyOfTheCameraElseTheDefaultByCapability)
{
    testing_support::TempDir dir;
    struct Case {
        const char* type;
        const char* head;
        const char* capability;
        const char* ini;
        const char* key;
        std::vector<std::string> writes;
    } cases[] = {
        {"l1v", "7", "0", "", "LIVEPOLINGRATE_L1V0007", {"1801=67"}},
        {"l1v", "7", "1", "", "LIVEPOLINGRATE_L1V0007", {"1801=40"}},
        {"l1m", "12", "1", "[SARN]\nLIVEPOLINGRATE_L1M0012=25\n", "LIVEPOLINGRATE_L1M0012", {"1801=25"}},
        {"L5v", "12345", "0", "[SARN]\nLIVEPOLINGRATE_L5V12345=90\n", "LIVEPOLINGRATE_L5V12345", {"1801=90"}},
        // Another camera's key is not this one's; the camera already polls at 30.
        {"l1m", "12", "0", "[SARN]\nLIVEPOLINGRATE_L1M0013=25\nLIVEPOLINGRATE_L1M0012=30\n",
         "LIVEPOLINGRATE_L1M0012", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SimulatedDaze sim("1017 ro " + std::string(c.type) + "\n8003 " + c.capability);
        auto host = std::make_shared<IniHost>();
        host->ini = dir.write("varir" + std::to_string(n++) + ".ini", c.ini).string();
        host->dazeRate = 40;
        sim.doc.SetHost(host);
        sim.doc.TableEntry().Cid = c.head;
        sim.doc.ReadCapabilityFlags();
        EXPECT_EQ(sim.doc.LivePollingKey(), c.key);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.ApplyLivePollingRate(), 1) << c.key;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.key;
    }
}

TEST(DazeAnswers, CommandSixRunsWithoutTheFamilysPreparation)
{
    SimulatedDaze sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.CameraCommand6(), 1);
    EXPECT_EQ(sim.camera->Log(), std::vector<std::string>{"command 6"});
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.CameraCommand6(), 0);
}

TEST(DazeAnswers, FixedAnswersNeedNoCamera)
{
    SimulatedDaze sim("1057 MONO\n3060 OFF\n2060 OFF");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetPlayRateTableType(), 3);
    EXPECT_EQ(sim.doc.GetInfoText(), "");
    EXPECT_EQ(sim.doc.GetCamParam1057Text(), "");
    EXPECT_EQ(sim.doc.GetPlayParam3060Text(), "ON");
    EXPECT_EQ(sim.doc.SetRecParam2060Text("ON"), 1);
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetKind99List(list), 1);
    EXPECT_EQ(list, std::vector<std::string>{"ON"});
    EXPECT_EQ(sim.doc.GetFrameRateDivisor(), 4) << "the bar's DAze family type";
    EXPECT_TRUE(sim.camera->Log().empty());
}

// The SDK-v5 features the DAze cameras lack answer neutral values while
// the camera holds a value for every one of them, and nothing is sent.
TEST(DazeAnswers, FeaturesTheCamerasLackAnswerNeutrallyWhateverTheCameraHolds)
{
    SimulatedDaze sim("1024 ON\n1052 ON\n1081 ON\n1087 1 1 1\n1088 ON\n1098 ON\n1554 ON\n1804 ON\n1083 ON\n"
                      "1026 ON\n2034 4\n1805 3\n1091 POSI POSI POSI\n1016 REC01\n1084 POSI\n2054 500 640 480");
    sim.camera->ClearLog();
    TestDazeDoc& doc = sim.doc;
    struct Text {
        const char* name;
        std::string answer;
        const char* expected;
    };
    const std::vector<Text> texts = {
        {"1024", doc.GetCamParam1024Text(), "---"},     {"1052", doc.GetCamParam1052Text(), "---"},
        {"1081", doc.GetCamParam1081Text(), "---"},     {"1087", doc.GetCamParam1087Text(), "---"},
        {"1088", doc.GetCamParam1088Text(), "---"},     {"1098", doc.GetCamParam1098Text(), "---"},
        {"1554", doc.GetCamParam1554Text(), "---"},     {"1804", doc.GetCamParam1804Text(), "---"},
        {"auto view", doc.GetParam1083Text(), "---"},   {"2018/3018", doc.GetParam2018Or3018Text(), "---"},
        {"DIO 1", doc.GetDioPolarity1(), "---"},        {"DIO 3", doc.GetDioPolarity3(), "---"},
        {"recording id", doc.GetRecIdText(), "---"},    {"1084", doc.GetPolarity1084Text(), "---"},
        {"PC lock", doc.GetPcLockText(), "---"},        {"RUza lock", doc.GetRUzaLockText(), "---"},
        {"image trigger", doc.GetImageTriggerText(), "---"},
        {"time stamp", doc.GetTimeStampText(), "ON"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(t.answer, t.expected) << t.name;
    const std::vector<std::pair<const char*, int>> setters = {
        {"1087", doc.SetCamParam1087("1 0 1")}, {"1088", doc.SetCamParam1088("OFF")},
        {"1804", doc.SetCamParam1804("OFF")},   {"auto view", doc.SetParam1083("OFF")},
        {"DIO", doc.SetDioSetting("NEGA NEGA NEGA")}, {"DIO 2", doc.SetDioPolarity2("NEGA")},
        {"recording id", doc.SetRecIdText("REC02")}, {"1098", doc.SetCamParam1098Text("OFF")},
        {"image trigger", doc.SetImageTrigger("ON 10")},
    };
    for (const auto& [name, result] : setters)
        EXPECT_EQ(result, 0) << name;
    EXPECT_EQ(doc.SetRecParam2060("ON"), 1);
    EXPECT_FALSE(doc.IsCamParam1026On());
    EXPECT_FALSE(doc.HasCustomFrameSize());
    EXPECT_FALSE(doc.SupportsVideoOutput());
    EXPECT_EQ(doc.GetParam2034Value(), -1);
    EXPECT_EQ(doc.GetCamParam1805(), -1);
    std::vector<int32_t> flags;
    doc.GetCamParam1087Values(flags);
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(doc.StopLiveForSave(), 1) << "the live image stays on through a save";
    EXPECT_EQ(doc.StoreCustomSizeText(), 1);
    EXPECT_FALSE(doc.CSarnV5Doc::HasCustomFrameSize()) << "the custom size text stays empty despite 2054";
    sim.camera->SetFullResCapable(true, 640, 480);
    doc.SetupFullResOnConnect();
    EXPECT_EQ(doc.GetFullResCapability(), 0) << "no full-resolution transfer";
    EXPECT_TRUE(sim.camera->Writes().empty()) << "nothing reaches the camera";
}

// The second EST polarity, the second trigger input, the PC and remote
// locks, the AE setting and the two words of 1089 are answered without
// the camera, whatever it holds.
TEST(DazeAnswers, FixedAnswersNeitherReadNorWriteTheCamera)
{
    SimulatedDaze sim("2036 EST1 POSI NEGA\n1105 TRIG2 NEGA NEGA\n1089 3 4\n2052 ON 1 1\n");
    sim.camera->ClearLog();
    TestDazeDoc& doc = sim.doc;
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"EST2 polarity", doc.GetRecEstPolarity2()},  {"TRIG2 polarity", doc.GetTrigIFPolarity2()},
        {"1089 first", doc.GetCamParam1089()},        {"1089 second", doc.GetCamParam1089Text()},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(text, "---") << name;
    const std::vector<std::pair<const char*, int>> setters = {
        {"EST2 polarity", doc.SetRecEstPolarity2("POSI")}, {"TRIG2 polarity", doc.SetTrigIFPolarity2("POSI")},
        {"PC lock", doc.SetPcLockText("ON")},              {"RUza lock", doc.SetRUzaLockText("ON")},
        {"AE", doc.SetAeSettingText("OFF 0 0")},
    };
    for (const auto& [name, result] : setters)
        EXPECT_EQ(result, 0) << name;
    EXPECT_EQ(sim.camera->Log(), std::vector<std::string>{}) << "nothing read or written";
}

TEST(DazeAnswers, RecordingMethodIsNormalWhileConnected)
{
    SimulatedDaze sim;
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetKind34List(list), 1);
    EXPECT_EQ(list, std::vector<std::string>{"NORMAL"});
    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetKind34List(list), 0);
    EXPECT_TRUE(list.empty());
}

// The low-light switch goes to the camera without the fifth generation's
// completion wait, and only when it changes.
TEST(DazeAnswers, LowLightSwitchIsWrittenOnlyWhenItDiffers)
{
    struct Case {
        const char* name;
        bool connected;
        const char* text;
        int result;
        std::vector<std::string> writes;
    } cases[] = {
        {"a change is written", true, "ON", 1, {"1097=ON"}},
        {"the same text is not", true, "OFF", 1, {}},
        {"offline nothing", false, "ON", 0, {}},
    };
    for (const Case& c : cases) {
        SimulatedDaze sim("1097 OFF");
        sim.camera->SetConnected(c.connected);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetLowLightSwitch(c.text), c.result) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
    }
}

TEST(DazeParamRecord, TheDazeKeysComeFromTheirCameraParameters)
{
    SimulatedDaze sim("1097 ON\n1553 ALL\n1071 ON\n1096 23\n1095 5\n2068 ON\n2057 AUTO\n2058 0\n"
                      "2061 ON\n1102 OFF\n2056 LEGACY2");
    sim.doc.SetRotation(90);
    sim.doc.SetFlipTopBottom(1);
    CSarnParam record;
    sim.doc.GetParamFileRecord(record);
    EXPECT_EQ(record.LowLightState, "ON");
    EXPECT_EQ(record.RotateImage, 90);
    EXPECT_EQ(record.ReverseImageTB, 1);
    EXPECT_EQ(record.ReverseImageLR, 0);
    EXPECT_EQ(record.SaveRangeMode, "ALL");
    EXPECT_EQ(record.FrameTime, "ON");
    EXPECT_EQ(record.Est1Filter, "2.3") << "tenths";
    EXPECT_EQ(record.Trig1Filter, "0.5");
    EXPECT_EQ(record.EstView, "ON");
    EXPECT_EQ(record.BbSel, "AUTO");
    EXPECT_EQ(record.ExposurePhase, "0");
    EXPECT_EQ(record.RgbMatrix, "ON");
    EXPECT_EQ(record.FrameRelativeTime, "OFF");
    EXPECT_EQ(record.ExposureTiming, "LEGACY2") << "the file writer names it";
    EXPECT_EQ(record.Cid, sim.doc.TableEntry().Cid) << "the family's part of the record is kept";
}

TEST(DazeMenu, GreyedPositionsAddTheDazeGroupsByState)
{
    const std::vector<int32_t> sync{11, 12, 13, 14, 15, 16};
    const std::vector<int32_t> outputs{18, 19, 20, 21, 22};
    const auto join = [](std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        bool connected;
        bool locked;
        const char* status;
        std::vector<int32_t> greyed;
    } cases[] = {
        // The family's offline list already holds 7 and 9: neither twice.
        {"offline", false, false, "READY", join(join({3, 4, 5, 6, 7, 8, 9}, sync), outputs)},
        {"held", true, true, "READY", join(join({2, 0, 3, 4, 5, 6, 7, 9, 8, 11}, sync), outputs)},
        // One segment and no AE: the family greys 4 and 9, then "USB Save...".
        {"ready", true, false, "READY", {4, 9, 7}},
        {"view", true, false, "VIEW", join({4, 6, 7, 9}, sync)},
        {"recording", true, false, "REC", join(join({4, 6, 7, 9}, sync), outputs)},
    };
    for (const Case& c : cases) {
        SimulatedDaze sim("1069 1");
        auto host = std::make_shared<IniHost>();
        host->locked = c.locked;
        sim.doc.SetHost(host);
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        sim.camera->SetConnected(c.connected);
        std::vector<int32_t> greyed{42};
        sim.doc.GetDisabledMenuPositions(greyed);
        EXPECT_EQ(greyed, c.greyed) << c.name;
        std::vector<int> collected;
        static_cast<const CBNLightDoc&>(sim.doc).CollectDisabledMenuItems(collected);
        EXPECT_EQ(collected, c.greyed) << c.name << ": the popup greys the same";
    }
}

} // namespace

namespace {

// A DAze camera whose partition setting the test sets, opened as a
// connection opens it.
class PartitionDaze : public TestDazeDoc {
public:
    PartitionDaze() { opened = 1; }
    void Close() { opened = 0; }
    CustomValueList setting;
    CustomValueList GetCamParam1137() override { return setting; }
};

using SimulatedPartitionDaze = camdoctest::SimulatedCameraOf<PartitionDaze>;

TEST(DazePartitions, WithoutAPartitionTableTheWholeMemoryIsOneSegment)
{
    // 4 GiB of memory, no partition table.
    SimulatedPartitionDaze sim("1033 4096\n1563 ");
    sim.doc.CheckPartitionSource();
    ASSERT_FALSE(sim.doc.UsesSdkPartitions());
    std::vector<std::string> partitions, factors;
    EXPECT_EQ(sim.doc.GetKind30List(partitions), 1);
    EXPECT_EQ(sim.doc.GetFactorList(factors), 1);
    EXPECT_EQ(partitions, (std::vector<std::string>{SegmentSizeTextExact(4096, 1)}));
    EXPECT_EQ(factors, (std::vector<std::string>{"x1"}));

    sim.doc.setting = CustomValueList("CUSTOM,2,100 200");
    partitions.clear();
    factors.clear();
    sim.doc.GetKind30List(partitions);
    sim.doc.GetFactorList(factors);
    EXPECT_EQ(partitions.size(), 2U);
    EXPECT_EQ(factors, (std::vector<std::string>{"x1", "CUSTOM"}));

    // Offline, or not open: no choice, and still an answer of 1.
    for (const bool offline : {true, false}) {
        SimulatedPartitionDaze other("1033 4096\n1563 ");
        if (offline)
            other.camera->SetConnected(false);
        else
            other.doc.Close();
        std::vector<std::string> none;
        EXPECT_EQ(other.doc.GetKind30List(none), 1);
        EXPECT_EQ(other.doc.GetFactorList(none), 1);
        EXPECT_TRUE(none.empty()) << (offline ? "offline" : "not open");
    }
}

TEST(DazePartitions, WithAPartitionTableTheFifthGenerationChoicesApply)
{
    SimulatedPartitionDaze sim("1033 4096\n1563 4.2GBx1 2.1GBx2");
    sim.doc.CheckPartitionSource();
    ASSERT_TRUE(sim.doc.UsesSdkPartitions());
    std::vector<std::string> partitions, factors;
    sim.doc.GetKind30List(partitions);
    sim.doc.GetFactorList(factors);
    EXPECT_EQ(partitions, (std::vector<std::string>{"4.2GBx1", "2.1GBx2"}));
    EXPECT_EQ(factors, (std::vector<std::string>{"x1", "x2"}));
}

} // namespace

namespace {

TEST(DazeRotation, RecordingAlwaysPlayOnlyWhilePlayingAndTheAngleIsKept)
{
    struct Case {
        const char* name;
        const char* status;
        const char* text;
        const char* live;    // 2072 afterwards
        const char* play;    // 3072 afterwards
        int result;
        int32_t display;
    } cases[] = {
        {"ready", "READY", "90 N", "90 N", "0 N", 1, 90},
        {"playing", "PLAY", "180 B", "180 B", "180 B", 1, 180},
        {"one flip turns the display back", "READY", "90 H", "90 H", "0 N", 1, 270},
        {"both flips do not", "READY", "270 B", "270 B", "0 N", 1, 270},
    };
    for (const Case& c : cases) {
        SimulatedDaze sim("2072 0 N\n3072 0 N");
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        EXPECT_EQ(sim.doc.SetImageOrientation(c.text), c.result) << c.name;
        EXPECT_EQ(sim.camera->Text(2072), c.live) << c.name;
        EXPECT_EQ(sim.camera->Text(3072), c.play) << c.name;
        EXPECT_EQ(sim.doc.GetRotationAngle(), c.display) << c.name;
    }

    // A camera that answers no orientation takes nothing, yet the angle is
    // stored; a text that is no orientation changes nothing.
    SimulatedDaze bare("2072 \n3072 ");
    EXPECT_EQ(bare.doc.SetImageOrientation("90 N"), 0);
    EXPECT_EQ(bare.doc.GetDisplayOrientationAngle(), 90);
    EXPECT_EQ(bare.doc.SetImageOrientation("90"), 0);
    EXPECT_TRUE(bare.camera->Writes().empty());
}

} // namespace
