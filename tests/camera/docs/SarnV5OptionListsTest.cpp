// The SDK-v5 document's choices by option kind on the simulated camera:
// each list as the camera's texts and state make it, and offline.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;
using Texts = std::vector<std::string>;

struct ListCase {
    const char* name;
    int32_t kind;
    std::function<void(SimulatedV5Camera&)> arrange;
    Texts expected;
};

void Nothing(SimulatedV5Camera&) {}

void ShowMonochrome(SimulatedV5Camera& sim)
{
    *sim.doc.GetRecColorType() = "BW";
    *sim.doc.GetColorTypeTextRef() = "BW";
}

TEST(SarnV5OptionLists, EachKindFromTheCamerasTexts)
{
    const Texts whiteBalance{"AUTO", "3100K", "5000K", "9000K", "REG"};
    const ListCase cases[] = {
        {"recorded rate", 3, [](SimulatedV5Camera& s) { s.camera->SetText(3502, "500"); }, {"500"}},
        {"recorded size", 5, [](SimulatedV5Camera& s) { s.camera->SetText(3503, "640x480"); }, {"640x480"}},
        {"white balance in READY", 8, Nothing, whiteBalance},
        {"white balance in VIEW adds SET", 8,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(1502, "VIEW");
             s.doc.UpdateCameraStatus();
         },
         {"AUTO", "3100K", "5000K", "9000K", "REG", "SET"}},
        {"monochrome white balance", 8, ShowMonochrome, {"---"}},
        {"monochrome played white balance", 17, ShowMonochrome, {"---"}},
        {"knee", 9, Nothing, {"OFF", "ON"}},
        {"a camera without knee", 18, [](SimulatedV5Camera& s) { s.camera->SetText(2025, ""); }, {}},
        {"gain", 19, Nothing, {"LOW", "NORMAL", "HIGH"}},
        {"gamma", 11, Nothing, {"OFF", "LOW", "NORMAL"}},
        {"chroma", 12, Nothing, {"  0%", " 50%", "100%", "150%", "200%"}},
        {"monochrome chroma", 21, ShowMonochrome, {"---"}},
        {"enhance", 22, Nothing, {"OFF", "LOW", "NORMAL", "HIGH"}},
        {"trigger position", 15, Nothing, {"START", "CENTER", "END", "CUSTOM"}},
        {"segments", 29, Nothing, {"1", "2", "3", "4"}},
        {"partitions from memory", 30, [](SimulatedV5Camera& s) { s.camera->SetText(1033, "1024"); },
         {"1.0GBx1", "536MBx2", "268MBx4"}},
        {"large memory", 30, [](SimulatedV5Camera& s) { s.camera->SetText(1033, "16384"); },
         {"17GBx1", "8.5GBx2", "4.2GBx4", "2.1GBx8", "1.0GBx16", "536MBx32", "268MBx64"}},
        {"partitions the camera lists", 30,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(1033, "1024");
             s.camera->SetText(1563, "2GBx1  1GBx2");
         },
         {"2GBx1", "1GBx2"}},
        {"event frame", 31, Nothing, {"OFF", "ON"}},
        {"recording methods", 34, Nothing,
         {"NORMAL", "NORMAL(A)", "NORMAL(L)", "EVENT", "EVENT(A)", "EVENT(L)", "BURST", "BURST(A)", "BURST(L)",
          "MULTI(A)", "MULTI(C)", "MULTIS(A)", "MULTIS(L)"}},
        {"sync menu", 86, Nothing, {"Internal Sync", "EST Sync"}},
        {"sync menu without EST", 35, [](SimulatedV5Camera& s) { s.camera->SetText(2036, ""); }, {}},
        {"bit depth of a bz5 camera", 59, Nothing, {"8bit", "10bit"}},
        {"bit depth of another camera", 60, [](SimulatedV5Camera& s) { s.camera->SetText(1017, "bz8 "); },
         {"8bit", "10bit", "12bit"}},
        {"bit depth of a bz5f camera", 59, [](SimulatedV5Camera& s) { s.camera->SetText(1017, "bz5f"); },
         {"8bit", "10bit"}},
        {"2053 levels", 61, [](SimulatedV5Camera& s) { s.camera->SetText(2053, "LOW"); },
         {"OFF", "LOW", "MID", "HIGH"}},
        {"2053 not offered", 62, [](SimulatedV5Camera& s) { s.camera->SetText(2053, ""); }, {}},
        {"polarity", 74, Nothing, {"Posi", "Nega"}},
        {"compatibility", 78, Nothing, {"Y3 Compatible", "Y4 Compatible", "BZ NATIVE"}},
        {"sync source", 81, Nothing, {"INT", "EXT", "IRIG"}},
        {"time source", 88, Nothing, {"Internal Sync Time", "BZ-HUB Time", "IRIG/T-HUB Time"}},
        {"live zoom", 89, Nothing, {"FIT1", "FIT2", "1/2", "x1", "x2", "x4"}},
        {"2061 in colour", 106, [](SimulatedV5Camera& s) { s.camera->SetText(2061, "ON"); }, {"ON", "OFF"}},
        {"2061 in monochrome", 106,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(2061, "ON");
             ShowMonochrome(s);
         },
         {}},
        {"3061 in monochrome", 107,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(3061, "ON");
             ShowMonochrome(s);
         },
         {}},
        {"played encoding with a custom table", 108,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(3064, "NORMAL");
             s.camera->SetText(3071, "1 2 3");
         },
         {"NORMAL", "LINEAR", "CUSTOM"}},
        {"recording encoding without one", 109,
         [](SimulatedV5Camera& s) {
             s.camera->SetText(2064, "LINEAR");
             s.camera->SetText(2071, "bad");
         },
         {"NORMAL", "LINEAR"}},
        {"counter modes", 123, Nothing, {"FRAME", "TIME", "MEMORY%", "ABS.TIME"}},
        {"EST view", 129, [](SimulatedV5Camera& s) { s.camera->SetText(2068, "EST"); },
         {"OFF (Internal Sync)", "ON (EST/A-EST)"}},
        {"follow", 151, Nothing, {"FOLLOW", "START", "MANUAL"}},
        {"download range modes", 82, Nothing, {"PLAY", "SETTING"}},
        {"segment counts", 32, Nothing,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
        {"rotation angles", 140, [](SimulatedV5Camera& s) { s.camera->SetText(1107, "0"); }, {"0", "270"}},
        {"no rotation", 140, [](SimulatedV5Camera& s) { s.camera->SetText(1107, ""); }, {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        sim.doc.UpdateCameraStatus();
        c.arrange(sim);
        Texts list;
        sim.doc.GetOptionList(c.kind, list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(SarnV5OptionLists, AnswersOfListsThatAreNotOffered)
{
    SimulatedV5Camera sim;
    ShowMonochrome(sim);
    Texts list;
    EXPECT_EQ(sim.doc.GetRecWhiteBalanceList(list), 0);
    EXPECT_EQ(sim.doc.GetPlayChromaList(list), 0);
    EXPECT_EQ(sim.doc.GetRecChromaList(list), 0);
    EXPECT_EQ(list, (Texts{"---", "---", "---"})) << "one entry each";

    sim.camera->SetText(2025, "");
    list.clear();
    EXPECT_EQ(sim.doc.GetKneeList(list), 1) << "an emptied knee list is still offered";
    EXPECT_TRUE(list.empty());
}

// The block numbers of a multi-block recording, counted from 1; the answer
// tells whether the list holds anything afterwards.
TEST(SarnV5OptionLists, BlockNumbersOfAMultiBlockRecording)
{
    const struct {
        const char* name;
        int32_t mode;
        Texts before;
        Texts after;
        int answer;
    } cases[] = {
        {"MultiBlock", 2, {}, {"1", "3", "4"}, 1},
        {"MultiBlockAppends", 2, {"x"}, {"x", "1", "3", "4"}, 1},
        {"OneBlockRecording", 0, {}, {}, 0},
        {"BurstAddsNothingToAFilledList", 1, {"x"}, {"x"}, 1},
    };
    for (const auto& c : cases) {
        SimulatedV5Camera sim;
        SBILIST blocks;
        blocks.mode = c.mode;
        for (const int16_t number : {0, 2, 3}) {
            SbiBlock block;
            block.number = number;
            blocks.blocks.push_back(block);
        }
        blocks.count = 3;
        sim.doc.SetBlockList(blocks);
        Texts list = c.before;
        EXPECT_EQ(sim.doc.GetBlockNumberList(list), c.answer) << c.name;
        EXPECT_EQ(list, c.after) << c.name;
    }
}

TEST(SarnV5OptionLists, OfflineOnlyTheSegmentListIsOffered)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2053, "LOW");
    sim.camera->SetText(1033, "1024");
    sim.camera->SetConnected(false);
    using ListOf = int (CSarnV5Doc::*)(Texts&);
    const std::pair<const char*, ListOf> connectedOnly[] = {
        {"methods", &CSarnV5Doc::GetRecMethodChoices},       {"sync menu", &CSarnV5Doc::AddSyncMenuItems},
        {"bit depth", &CSarnV5Doc::GetBitDepthList},         {"2053", &CSarnV5Doc::GetParam2053Choices},
        {"trigger input", &CSarnV5Doc::GetKind71List},       {"compatibility", &CSarnV5Doc::GetCompatModeList},
        {"2057", &CSarnV5Doc::GetOnOffList2057},             {"time source", &CSarnV5Doc::GetTimeSourceChoices},
        {"live zoom", &CSarnV5Doc::GetLiveZoomList},         {"1098", &CSarnV5Doc::GetTriggerCurrentList},
        {"trigger mode", &CSarnV5Doc::GetTriggerModeList},   {"on/off B", &CSarnV5Doc::GetOnOffListB},
    };
    for (const auto& [name, operation] : connectedOnly) {
        SCOPED_TRACE(name);
        Texts list;
        EXPECT_EQ((sim.doc.*operation)(list), 0);
        EXPECT_TRUE(list.empty());
    }
    Texts list;
    EXPECT_EQ(sim.doc.GetSegmentList(list), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(sim.doc.GetPartitionChoices(list), 1);
    EXPECT_TRUE(list.empty()) << "no partitions without the camera";
    EXPECT_EQ(sim.doc.GetTriggerPositionList(list), 1);
    EXPECT_EQ(list, (Texts{"START", "CENTER", "END"})) << "no CUSTOM offline";
}

TEST(SarnV5OptionLists, SecondOnOffListWhileConnected)
{
    SimulatedV5Camera sim;
    Texts list;
    EXPECT_EQ(sim.doc.GetOnOffListB(list), 1);
    EXPECT_EQ(list, (Texts{"ON", "OFF"}));
}

TEST(SarnV5OptionLists, EstModesFollowTheStoredCameraType)
{
    const std::pair<const char*, Texts> cases[] = {
        {"bz3 ", {"OFF", "EST2"}},
        {"bz5 ", {"OFF", "EST1", "EST2"}},
    };
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(type);
        SimulatedV5Camera sim;
        sim.doc.TableEntry().DevType = type;
        Texts list;
        EXPECT_EQ(sim.doc.GetEstModeList(list), 1);
        EXPECT_EQ(list, expected);
    }
}

TEST(SarnV5OptionLists, FactorsAndTriggerWords)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1563, "1GBx1 512MBx 2 256MBx4");
    Texts list;
    EXPECT_EQ(sim.doc.GetFactorList(list), 1);
    EXPECT_EQ(list, (Texts{"x1", "x4"})) << "a piece without a factor is passed over";

    sim.camera->SetText(1563, "");
    sim.camera->SetText(1033, "1024");
    list.clear();
    sim.doc.GetFactorList(list);
    EXPECT_EQ(list, (Texts{"x1", "x2", "x4"}));

    list.clear();
    EXPECT_EQ(sim.doc.GetTrigger2PolarityList(list), 1);
    EXPECT_EQ(list, (Texts{"POSI", "NEGA"}));
    sim.camera->SetText(1105, "TRIG2 NEGA");
    list.clear();
    EXPECT_EQ(sim.doc.GetTrigger2PolarityList(list), 0) << "no second polarity word";
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(sim.doc.GetTrigger1PolarityList(list), 1) << "the first polarity word";
    EXPECT_EQ(list, (Texts{"POSI", "NEGA"}));
    sim.camera->SetText(1105, "TRIG2");
    list.clear();
    EXPECT_EQ(sim.doc.GetTrigger1PolarityList(list), 0);
    sim.camera->SetText(1105, "TRIG2 NEGA");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetTrigger1PolarityList(list), 0) << "offline";
    EXPECT_TRUE(list.empty());
}

TEST(SarnV5OptionLists, LowLightAddsTheCurrentRateOnce)
{
    struct LowLightDoc : CSarnV5Doc {
        std::string GetLowLight() override { return current; }
        std::string current;
    };
    SimulatedV5Camera sim;
    LowLightDoc doc;
    doc.SetNodeNumber(1);
    doc.SetControl(&sim.control);
    Texts list;
    EXPECT_EQ(doc.GetKind25List(list), 0);
    EXPECT_TRUE(list.empty());
    doc.current = "250pps ";
    EXPECT_EQ(doc.GetKind25List(list), 1);
    EXPECT_EQ(list, (Texts{"100pps", "250pps", "500pps", "1000pps", "CUSTOM"}));
    doc.current = "2000pps";
    list.clear();
    doc.GetKind25List(list);
    EXPECT_EQ(list, (Texts{"100pps", "250pps", "500pps", "1000pps", "2000pps", "CUSTOM"}));
}

} // namespace
