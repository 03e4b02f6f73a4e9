// The PZ recording modes over a simulated camera: the multi-recording words
// both ways, the multi counts, what a save stops of the live images, and the
// sensor gain a parameter file carries.

#include "SimulatedPzCamera.h"

#include "camera/docs/CameraDocHost.h"
#include "camparam/SarnParamFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using SimulatedPz = camdoctest::SimulatedPzOf<>;

TEST(PzRecModes, MultiWordsReadAndWrittenInTheProgramsSpelling)
{
    const struct {
        const char* camera; // what 2038 and 3038 hold
        const char* shown;
    } reads[] = {
        {"MULTIM1(A)", "MULTI1(A)"}, {"MULTIM2(C)", "MULTI2(C)"}, {"MULTIM3(A)", "MULTI3(A)"},
        {"MULTI(A)", "MULTI(A)"},    {"DUAL", "DUAL"},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.camera);
        SimulatedPz sim;
        sim.camera->SetText(2038, c.camera);
        sim.camera->SetText(3038, c.camera);
        EXPECT_EQ(sim.doc.GetRecMethod(), c.shown);
        EXPECT_EQ(sim.doc.GetPlayRecMethod(), c.shown);
    }
    const struct {
        const char* chosen;
        const char* written;
    } writes[] = {{"MULTI2(A)", "2038=MULTIM2(A)"}, {"MULTI3(C)", "2038=MULTIM3(C)"}, {"BURST", "2038=BURST"}};
    for (const auto& c : writes) {
        SCOPED_TRACE(c.chosen);
        SimulatedPz sim;
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetRecMethodText(c.chosen), 1);
        EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{c.written});
    }
    SimulatedPz offline;
    offline.camera->SetConnected(false);
    EXPECT_EQ(offline.doc.SetRecMethodText("MULTI1(A)"), 0);
    EXPECT_TRUE(offline.camera->Writes().empty());
}

TEST(PzRecModes, MultiCountsFollowTheMode)
{
    const struct {
        const char* mode;
        const char* recCount;  // 2111 is "7 9": its leading number
        const char* playCount; // 3111 is "4"
    } cases[] = {
        {"MULTIM2(A)", "7", "4"},
        {"MULTIM1(C)", "1", "1"},
        {"MULTIM3(A)", "1", "1"},
        // Other modes: the block counts of the SDK-v5 document.
        {"MULTI(A)", "5", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SimulatedPz sim("2111 7 9\n3111 4\n2034 5\n");
        sim.camera->SetText(2038, c.mode);
        sim.camera->SetText(3038, c.mode);
        EXPECT_EQ(sim.doc.GetRecBlockCount(), c.recCount);
        EXPECT_EQ(sim.doc.GetPlayNumBlocksText(), c.playCount);
    }
}

// The save stops the live images of the newer cameras by their live
// switch alone; READY and the older ones take the SDK-v5 way, which leaves
// a live switch that is off alone.
TEST(PzRecModes, SaveStopsLiveByTheSwitchAboveLevelSeven)
{
    const struct {
        const char* name;
        const char* models;
        const char* status;
        bool switchedOff;
    } cases[] = {
        {"above level seven in VIEW", "0:9-1:3", "VIEW", true},
        {"above level seven in READY", "0:9-1:3", "READY", false},
        {"level seven in VIEW", "0:7-1:3", "VIEW", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim(std::string("1092 ") + c.models + "\n");
        sim.doc.RefreshModelTable();
        sim.doc.ReadCapabilityFlag();
        sim.doc.SetStatusText(c.status);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.StopLiveForSave(), 1);
        const std::vector<std::string> log = sim.camera->Log();
        EXPECT_EQ(std::find(log.begin(), log.end(), "command 10") != log.end(), c.switchedOff);
    }
}

struct Records : CameraDocHost {
    const CSarnParamFile& ParamFileRecords() const override { return records; }
    CSarnParamFile records;
};

// Only a record of this camera's CID, type and nickname gives its sensor
// gain, and only when it names one; the camera's own gain is not written
// again.
TEST(PzRecModes, ParameterFileGivesTheSensorGain)
{
    const struct {
        const char* name;
        const char* cid;
        const char* gain;
        std::vector<std::string> written;
    } cases[] = {
        {"this camera", "C1", "HIGH", {"2101=HIGH"}},
        {"the gain it has", "C1", "12dB", {}},
        {"no gain in the record", "C1", "", {}},
        {"another camera", "C2", "HIGH", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        auto host = std::make_shared<Records>();
        sim.doc.SetHost(host);
        sim.doc.TableEntry().Nickname = "CAM1";
        sim.doc.TableEntry().Cid = "C1";
        sim.doc.TableEntry().DevType = "pz4";
        CSarnParam record;
        record.Nickname = "CAM1";
        record.Cid = c.cid;
        record.DevType = "pz4";
        record.SensorGain = c.gain;
        host->records.push_back(record);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.ApplyParamFileRecord(""), 1);
        const std::vector<std::string> writes = sim.camera->Writes();
        std::vector<std::string> gains;
        std::copy_if(writes.begin(), writes.end(), std::back_inserter(gains),
                     [](const std::string& w) { return w.rfind("2101=", 0) == 0; });
        EXPECT_EQ(gains, c.written);
    }
}

TEST(PzRecModes, RememberedImageTriggerKnowsTheCustomLevel)
{
    SimulatedPz sim;
    sim.doc.RememberImageTrigger("ON HIGH");
    std::vector<std::string> levels;
    ASSERT_EQ(sim.doc.CheckRememberedImageTrigger(levels), 1);
    EXPECT_EQ(levels, (std::vector<std::string>{"OFF", "LOW", "MID", "HIGH", "CUSTOM"}));
}

} // namespace
