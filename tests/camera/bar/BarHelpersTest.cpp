// The bar's helpers: one value for all cameras, list tests, the going of
// the bar's worker threads, the V3 cameras' sync source, the recording
// preset of the automatic sequence, and the SDK device lists.

#include "AllCamerasFixture.h"
#include "camera/sdk/SarnDevices.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

using Lines = std::vector<std::string>;

TEST(BarValues, MergeCommonValueKeepsOneValueOrTellsTheyDiffer)
{
    struct Case {
        Lines texts;
        int32_t result;
    };
    for (const Case& c : {Case{{"500", "500"}, 500}, Case{{"500", "500", "1000"}, -1}, Case{{"10", "---", "10"}, 10},
                          Case{{"-2", "7", "-2"}, 7}, Case{{"---"}, -2}, Case{{"7", "8", "7"}, -1}}) {
        int32_t accumulator = -2;
        for (const std::string& text : c.texts)
            CSarnBar::MergeCommonValue(accumulator, text);
        EXPECT_EQ(accumulator, c.result) << c.texts.size();
    }
}

TEST(BarValues, ListTests)
{
    EXPECT_EQ(CSarnBar::AreAllInList({1, 1}, {1}), 1);
    EXPECT_EQ(CSarnBar::AreAllInList({1, 2}, {1}), 0);
    EXPECT_EQ(CSarnBar::AreAllInList({}, {}), 1);
    EXPECT_EQ(CSarnBar::IsAnyInList({1}, {}), 0);
    EXPECT_EQ(CSarnBar::IsAnyInList({3, 2}, {2}), 1);
}

class BarHelpers : public ::testing::Test, public bartest::AllCamerasFixture {};

TEST_F(BarHelpers, TheBarsGoingJoinsARunningProgramsThread)
{
    ASSERT_TRUE(bar->Workers().RunProgramAndWait({"/bin/sleep", "0.2"}));
    CSarnBar* const preparing = bar.get();
    ASSERT_TRUE(bar->Workers().StartPrepare([preparing] { preparing->PrepareV3Control(); }));
    bar.reset(); // joins both threads: nothing runs on a freed bar
    SUCCEED();
}

// ---- the V3 cameras' sync source ----

class SyncDoc : public bartest::ScriptedDoc {
public:
    SyncDoc(bartest::CallLog& log, std::string m, std::string e) : ScriptedDoc(log, 18, "v3"), mask(m), est(e) {}
    std::string GetCamParam1043Text() override { return mask; }
    int SetCamParam1043(const std::string& text) override
    {
        written.push_back(text);
        mask = text;
        return 1;
    }
    std::string GetRecParam2041TextDefault() override { return est; }
    int SetEstText(const std::string& text) override
    {
        written.push_back("est " + text);
        return 1;
    }
    std::string mask;
    std::string est;
    Lines written;
};

TEST_F(BarHelpers, SyncSourceCodesOfTheConnectedCameras)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> cameras; // mask, EST
        int32_t sync;
        int32_t est;
    };
    const std::vector<Case> cases{
        {"None", {}, -2, -2},
        {"Differ", {{"10000", "ON"}, {"00000", "ON"}}, -1, 4},
        {"ThirdAgreeingCameraDoesNotMendIt", {{"10000", "ON"}, {"00000", "ON"}, {"10000", "ON"}}, -1, 4},
        {"OnlyTheFirstFlagCounts", {{"11010", "OFF"}, {"10000", "OFF"}}, 1, 1},
        {"ShortMaskIsInt", {{"1", "---"}}, 0, -2},
        {"EmptyMaskLeftOut", {{"", "ON"}, {"00000", "---"}}, 0, 4},
        {"UnknownEstText", {{"00000", "EXT"}}, 0, -2},
        {"EstDiffers", {{"00000", "ON"}, {"00000", "OFF"}}, 0, -1},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        for (const auto& [mask, est] : c.cameras)
            source->docs.push_back(std::make_shared<SyncDoc>(log, mask, est));
        int32_t sync = 0;
        int32_t est = 0;
        EXPECT_EQ(bar->CommonValues().GetSyncSourceState(sync, est), 1);
        EXPECT_EQ(sync, c.sync) << c.name;
        EXPECT_EQ(est, c.est) << c.name;
    }
}

TEST_F(BarHelpers, SettingTheSyncSourceChangesOnlyTheFirstFlag)
{
    auto camera = std::make_shared<SyncDoc>(log, "11011", "ON");
    auto shortMask = std::make_shared<SyncDoc>(log, "1", "ON");
    auto noMask = std::make_shared<SyncDoc>(log, "", "ON");
    auto offline = std::make_shared<SyncDoc>(log, "11111", "ON");
    offline->connected = false;
    source->docs = {camera, shortMask, noMask, offline};
    bar->CommonValues().SetSyncSource(0, 1);
    EXPECT_EQ(camera->written, (Lines{"01011", "est OFF"}));
    EXPECT_EQ(shortMask->written, (Lines{"00000", "est OFF"}));
    EXPECT_EQ(noMask->written, Lines{"est OFF"});
    EXPECT_TRUE(offline->written.empty());
    camera->written.clear();
    bar->CommonValues().SetSyncSource(7, 9); // neither selects anything
    EXPECT_TRUE(camera->written.empty());
}

// ---- the recording preset ----

class PresetDoc : public bartest::ScriptedDoc {
public:
    PresetDoc(bartest::CallLog& log, const std::string& name) : ScriptedDoc(log, 9, name) {}
    std::string GetRecTrigger() override { return trigger; }
    int SetRecTrigger(const std::string& text) override
    {
        trigger = text;
        return 1;
    }
    int32_t GetParam2006Value() override { return position; }
    int SetRecParam2006(int32_t value) override
    {
        position = value;
        return 1;
    }
    int32_t GetParam2512Value() override { return 1000; }
    std::string GetParam1083Text() override { return autoView; }
    int SetParam1083(const std::string& text) override
    {
        autoView = text;
        return 1;
    }
    std::string GetRecModeText() override { return recMode; }
    std::string GetRecBlockCount() override { return blocks; }
    int ApplyRecMode(const std::string& count, const std::string& text) override
    {
        blocks = count;
        recMode = text;
        ++modeWrites;
        return 1;
    }
    std::string Settings() const { return trigger + " " + std::to_string(position) + " " + autoView + " " + recMode + " " + blocks; }
    std::string trigger = "START";
    int32_t position = 20;
    std::string autoView = "ON";
    std::string recMode = "EVENT";
    std::string blocks = "4";
    int modeWrites = 0;
};

TEST_F(BarHelpers, ThePresetIsPutBackOnceAtTheEndOfASequence)
{
    auto doc = std::make_shared<PresetDoc>(log, "a");
    source->docs = {doc};
    bar->Family(kFamilyV5).Nodes = 1;
    bar->SetCustomRecording(1);
    EXPECT_EQ(doc->Settings(), "CUSTOM 999 OFF NORMAL 1");
    // Applied again: the camera's own settings are still the ones kept.
    bar->SetCustomRecording(1);
    // One camera in ARM: the preset stays.
    doc->SetStatus("ARM");
    bar->RestoreAfterSequence();
    EXPECT_TRUE(bar->Sequence().IsCustomRecording());
    doc->SetStatus("VIEW");
    bar->RestoreAfterSequence();
    EXPECT_FALSE(bar->Sequence().IsCustomRecording());
    EXPECT_EQ(doc->Settings(), "START 20 ON EVENT 4");
    // Removed again: nothing is restored a second time.
    doc->trigger = "TOUCHED";
    const int writes = doc->modeWrites;
    bar->SetCustomRecording(0);
    EXPECT_EQ(doc->trigger, "TOUCHED");
    EXPECT_EQ(doc->modeWrites, writes);
}

TEST_F(BarHelpers, AnAbortedSequencePutsThePresetBackAndADisconnectForgetsIt)
{
    auto doc = std::make_shared<PresetDoc>(log, "a");
    auto never = std::make_shared<PresetDoc>(log, "b");
    never->connected = false; // never backed up: left alone
    source->docs = {doc, never};
    bar->SetCustomRecording(1);
    bar->SetCustomRecording(0);
    EXPECT_EQ(doc->Settings(), "START 20 ON EVENT 4");
    EXPECT_EQ(never->Settings(), "START 20 ON EVENT 4");
    EXPECT_EQ(never->modeWrites, 0);
    bar->SetCustomRecording(1);
    const int writes = doc->modeWrites;
    EXPECT_EQ(bar->Disconnect(), 1);
    EXPECT_FALSE(bar->Sequence().IsCustomRecording()) << "the bar forgets the preset";
    EXPECT_EQ(doc->Settings(), "CUSTOM 999 OFF NORMAL 1");
    EXPECT_EQ(doc->modeWrites, writes) << "nothing is written back at a disconnect";
    // The next sequence's end finds no preset to take off.
    doc->SetStatus("VIEW");
    bar->RestoreAfterSequence();
    EXPECT_EQ(doc->Settings(), "CUSTOM 999 OFF NORMAL 1");
}

// ---- device lists ----

TEST_F(BarHelpers, SeventhGenerationDevicesAreNumberedInNodeOrderAndMarkedFound)
{
    struct Camera {
        int32_t node;
        const char* type;
        const char* cid;
    };
    std::vector<std::shared_ptr<bartest::ScriptedDoc>> docs;
    for (const Camera& c : {Camera{30, "l5v ", "3"}, Camera{4, "l1m ", "1"}, Camera{12, "l1v ", "2"}}) {
        auto doc = std::make_shared<bartest::ScriptedDoc>(log, 15, c.type);
        doc->TableEntry().DevType = c.type;
        doc->TableEntry().Cid = c.cid;
        bar->SetNodeEntry(kFamilyV7, c.node, doc.get(), nullptr);
        docs.push_back(doc);
    }
    int searches = 0;
    bar->Connection().SetDeviceSearches(nullptr, [&](std::vector<camsdk::CSarnV7Device>& found) {
        ++searches;
        camsdk::CSarnV7Device l5;
        l5.deviceType = "L5X"; // another l5 model, other case
        l5.deviceNumber = 3;
        found.push_back(l5);
        camsdk::CSarnV7Device l1;
        l1.deviceType = "l1m ";
        l1.deviceNumber = 9; // another camera
        found.push_back(l1);
        return true;
    });
    std::map<CDevCtlDoc*, camsdk::CSarnV7Device> devices;
    bar->BuildV7DeviceList(devices, 0);
    EXPECT_EQ(searches, 1);
    // Node order 4, 12, 30 numbers them 1, 2, 3.
    EXPECT_EQ(docs[1]->GetNodeNumber(), 1);
    EXPECT_EQ(docs[2]->GetNodeNumber(), 2);
    EXPECT_EQ(docs[0]->GetNodeNumber(), 3);
    EXPECT_EQ(devices.at(docs[0].get()).present, 1);
    EXPECT_EQ(devices.at(docs[1].get()).present, 0);
    EXPECT_EQ(devices.at(docs[2].get()).present, 0);
    // Without a search every camera counts as found.
    devices.clear();
    bar->BuildV7DeviceList(devices, 1);
    EXPECT_EQ(searches, 1);
    for (const auto& [doc, device] : devices)
        EXPECT_EQ(device.present, 1);
}

TEST_F(BarHelpers, AnEmptyFifthGenerationMapSetsItsFlag)
{
    int searches = 0;
    bar->Connection().SetDeviceSearches([&](std::vector<camsdk::CSarnV5Device>&) { return ++searches, true; }, nullptr);
    EXPECT_EQ(bar->BuildV5DeviceList(0), 0);
    EXPECT_TRUE(bar->Connection().HasNoV5Cameras());
    EXPECT_EQ(searches, 1);
}

// A bar trace is the tick count and the text, written only while the
// general trace category is on.
TEST_F(BarHelpers, TracesCarryTheTickAndOnlyUnderTheGeneralCategory)
{
    const uint32_t previous = GetDebugTraceMask();
    Lines traces;
    win::InstallDebugSink([&](const std::string& text) { traces.push_back(text); });
    SetDebugTraceMask(previous & ~1u);
    bar->TraceWithTick("hidden");
    SetDebugTraceMask(previous | 1u);
    bar->TraceWithTick("connect start");
    win::RemoveDebugSink();
    SetDebugTraceMask(previous);
    ASSERT_EQ(traces.size(), 1u);
    const std::string& line = traces[0];
    const size_t colon = line.find(" : ");
    ASSERT_NE(colon, std::string::npos) << line;
    EXPECT_EQ(line.substr(colon), " : connect start\n");
    EXPECT_GT(colon, 0u) << line;
    EXPECT_EQ(line.find_first_not_of("-0123456789"), colon) << "the tick count first: " << line;
}

} // namespace
