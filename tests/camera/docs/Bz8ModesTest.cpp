// The BZ8 document's interlocked modes (pair images against trigger reset
// and the variable rate), the time source "Trigger Reset", the trigger input
// of 1105, its choice lists and the shutter entries its settings allow.

#include "SimulatedV5Camera.h"

#include "camera/docs/CBZ8Doc.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SimulatedBz8 = camdoctest::SimulatedCameraOf<CBZ8Doc>;

const char* const kModes = "2074 OFF\n2075 LINE\n2076 OFF\n2079 OFF\n2038 NORMAL\n2502 1000\n2503 640x480\n";

std::string Loaded(uint32_t id) { return win::LoadStringText(id); }

TEST(Bz8Modes, PairImagesGiveWayToTriggerResetAndTheVariableRate)
{
    const struct {
        const char* piv;
        const char* trigReset;
        const char* varRate;
        bool flagA;
        bool flagB;
        bool flagAWithVarRate;
        bool flagAWithoutVarRate;
    } cases[] = {
        {"ON", "OFF", "OFF", true, false, false, true},
        {"ON", "ON", "OFF", false, true, false, false},
        {"ON", "OFF", "ON", false, false, false, true},
        {"OFF", "ON", "OFF", false, true, false, false},
        {"OFF", "OFF", "OFF", false, false, false, false},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        sim.camera->SetText(2074, c.piv);
        sim.camera->SetText(2076, c.trigReset);
        sim.camera->SetText(2079, c.varRate);
        const std::string name = std::string(c.piv) + "/" + c.trigReset + "/" + c.varRate;
        EXPECT_EQ(sim.doc.GetExtModeFlagA(), c.flagA) << name;
        EXPECT_EQ(sim.doc.GetExtModeFlagB(), c.flagB) << name;
        EXPECT_EQ(sim.doc.TestExtModeFlagA(true), c.flagAWithVarRate) << name;
        EXPECT_EQ(sim.doc.TestExtModeFlagA(false), c.flagAWithoutVarRate) << name;
    }
}

TEST(Bz8Modes, TriggerResetRaisesTheSizeUnitsToTheBitDepths)
{
    SimulatedBz8 sim(kModes);
    sim.camera->SetText(2055, "10");
    int32_t width = 0;
    int32_t height = 0;
    sim.doc.GetFrameSizeUnits(width, height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 4);
    sim.camera->SetText(2076, "ON");
    sim.doc.GetFrameSizeUnits(width, height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 16);
}

TEST(Bz8Modes, TimeSourceTriggerReset)
{
    SimulatedBz8 sim(kModes);
    const std::string triggerReset = Loaded(camparam::IDS_TIME_TRIGGER_RESET);
    EXPECT_EQ(sim.doc.GetTimeSourceText(), Loaded(camparam::IDS_TIME_INTERNAL));

    sim.camera->SetText(1085, "ON");
    sim.camera->SetText(1078, "EXT");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetTimeSourceFromDisplay(triggerReset), 1);
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"2076=ON", "1085=OFF", "1078=INT"}));
    EXPECT_EQ(sim.doc.GetTimeSourceText(), triggerReset);

    // Any other source turns trigger reset off first.
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetTimeSourceFromDisplay(Loaded(camparam::IDS_TIME_HUB)), 1);
    const std::vector<std::string> writes = sim.camera->Writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "2076=OFF");
    EXPECT_EQ(sim.camera->Text(1078), "EXT");

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetTimeSourceText(), "---");
}

TEST(Bz8Modes, TriggerInputOfTheInterfaceSetting)
{
    const struct {
        const char* name;
        std::function<int(CBZ8Doc&)> operation;
        std::vector<std::string> written;
        int answer;
        bool offline = false;
    } cases[] = {
        {"Second", [](CBZ8Doc& d) { return d.SetTriggerInput(" TRIG1 "); }, {"1105=TRIG1 NEGA POSI"}, 1},
        {"Held", [](CBZ8Doc& d) { return d.SetTriggerInput("TRIG2"); }, {}, 1},
        {"AnyRefused", [](CBZ8Doc& d) { return d.SetTriggerInput("ANY"); }, {}, 0},
        {"BothRefused", [](CBZ8Doc& d) { return d.SetTriggerInput("BOTH"); }, {}, 0},
        {"Offline", [](CBZ8Doc& d) { return d.SetTriggerInput("TRIG1"); }, {}, 0, true},
        {"PartsKeepEmpty", [](CBZ8Doc& d) { return d.SetTrigIFParts("", "POSI", ""); }, {"1105=TRIG2 POSI POSI"},
         1},
        {"PartsInvalid", [](CBZ8Doc& d) { return d.SetTrigIFParts("TRIG9", "", ""); }, {}, 0},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        if (c.offline)
            sim.camera->SetConnected(false);
        sim.camera->ClearLog();
        EXPECT_EQ(c.operation(sim.doc), c.answer) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.written) << c.name;
    }
}

TEST(Bz8Modes, ChoiceListsOfferedWhileTheSettingReads)
{
    SimulatedBz8 sim(kModes);
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetSyncChoices(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"LINE", "CLK"}));
    list.clear();
    EXPECT_EQ(sim.doc.GetTriggerInputList(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"TRIG1", "TRIG2", "ANY", "BOTH"}));
    list.clear();
    sim.camera->SetText(2074, "");
    EXPECT_EQ(sim.doc.GetPivChoices(list), 0);
    EXPECT_TRUE(list.empty());

    list.clear();
    EXPECT_EQ(sim.doc.GetTimeSourceChoices(list), 1);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), Loaded(camparam::IDS_TIME_TRIGGER_RESET));
    EXPECT_EQ(list.size(), 4u);

    list.clear();
    sim.doc.AddSyncMenuItems(list);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), Loaded(camparam::IDS_SYNC_AEST));

    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetTimeSourceChoices(list), 0);
    EXPECT_EQ(sim.doc.GetExposureChoices(list), 0);
    EXPECT_EQ(sim.doc.GetImageSelChoices(list), 0);
    EXPECT_TRUE(list.empty()) << "nothing is offered offline";
}

TEST(Bz8Shutter, RatesOfSizesAndShutterTexts)
{
    // The pair mode's rate is even and never above the single rate.
    for (const auto& size : {std::pair{640, 480}, std::pair{256, 64}, std::pair{1280, 1024}}) {
        const int32_t single = CBZ8Doc::CalcMaxFrameRate(size.first, size.second, false);
        const int32_t paired = CBZ8Doc::CalcMaxFrameRate(size.first, size.second, true);
        EXPECT_GT(single, 0) << size.first;
        EXPECT_EQ(paired % 2, 0) << size.first;
        EXPECT_LE(paired, single) << size.first;
    }
    const struct {
        const char* text;
        int32_t rate;
    } texts[] = {{"OPEN", 0}, {"CUSTOM", 0}, {"1000", 1000}, {"20k", 20000}, {"10us", 10}, {"x", 0}};
    for (const auto& t : texts)
        EXPECT_EQ(CBZ8Doc::ShutterTextRate(t.text), t.rate) << t.text;
}

TEST(Bz8Shutter, ListKeepsWhatTheLimitsAllow)
{
    SimulatedBz8 sim(kModes);
    sim.camera->SetText(2509, "0");
    sim.camera->SetText(2510, "FALSE");
    sim.camera->SetText(1027, "OPEN 50 1000 2000 20k 100k 5000k 10us");
    uint32_t shortest = 0;
    uint32_t longest = 0;
    ASSERT_TRUE(sim.doc.GetShutterLimits(shortest, longest));
    // 1000 fps: no exposure reaches the 20 ms of 1/50, nor the 0.2 ns of 1/5000k.
    EXPECT_LT(longest, 1000000u);
    EXPECT_GT(shortest, 200u);
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetShutterList(list), 1);
    // "1000us" is the SDK-v5 list's entry of the camera's own value.
    EXPECT_EQ(list, (std::vector<std::string>{"OPEN", "2000", "20k", "100k", "10us", "1000us"}));
    EXPECT_TRUE(sim.doc.CheckShutterList()) << "1/50 is a timed entry of 100 or less";
    EXPECT_GE(sim.doc.GetShortestExposureUs(), 0.3);

    // A size the timing cannot take leaves the list empty.
    sim.camera->SetText(2503, "---");
    list.clear();
    EXPECT_EQ(sim.doc.GetShutterList(list), 0);
    EXPECT_TRUE(list.empty());
}

} // namespace

namespace {

struct RatePriorityHost : CameraDocHost {
    bool FrameRatePriority() const override { return true; }
};

TEST(Bz8SizeTable, KindFollowsTheModeInForce)
{
    // 336x200 (67200 pixels) is no multiple of the 512 of 10 bits; 999 fps
    // cannot be split into pairs.
    const char* const table = "0 1000 1000 512x256 0 256 512 0,1 1000 1000 336x200 0 200 336 0,"
                              "2 1000 1000 640x480 0 480 640 0,3 999 999 640x480 0 480 640 0";
    const struct {
        const char* name;
        const char* piv;
        const char* trigReset;
        int kind;
        std::vector<std::string> expected;
    } cases[] = {
        {"PlainSizes", "OFF", "OFF", 1, {"640x480", "336x200"}},
        {"TriggerResetSizes", "OFF", "ON", 1, {"640x480"}},
        {"PlainRates", "OFF", "OFF", 0, {"999", "1000"}},
        {"PairRates", "ON", "OFF", 0, {"1000"}},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        sim.doc.SetHost(std::make_shared<RatePriorityHost>());
        sim.camera->SetText(4003, table);
        sim.camera->SetText(2514, "FALSE");
        sim.camera->SetText(2055, "10");
        sim.camera->SetText(2074, c.piv);
        sim.camera->SetText(2076, c.trigReset);
        std::vector<std::string> list;
        sim.doc.GetFrameSizeList(c.kind, list, 1000, "", true);
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

} // namespace
