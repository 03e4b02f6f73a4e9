// External synchronisation of the SDK-v5 document over a simulated camera:
// the EST words written, the remembered mode and a camera text of the
// wrong form.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// The camera holds 2036 "OFF POSI ---" and 3036 "EST2 NEGA POSI".
TEST(Est, ModesAreWrittenAndRememberedOnceTaken)
{
    const struct {
        const char* name;
        const char* type;
        const char* before;     // remembered before
        const char* operation;  // "mode:<text>" or "display:<text>"
        const char* written;    // 2036 write, "" for none
        int answer;
        const char* remembered; // afterwards
        bool refused = false;
    } cases[] = {
        {"Est1", "bz5", "", "mode:EST1", "2036=EST1 POSI ---", 1, "EST1"},
        {"Bz3WritesEst2", "bz3", "", "mode:EST1", "2036=EST2 POSI ---", 1, "EST1"},
        {"OnIsRememberedAsEst1", "bz5", "", "mode:ON", "2036=ON POSI ---", 1, "EST1"},
        {"OffKeepsTheRemembered", "bz5", "EST2", "mode:OFF", "", 1, "EST2"},
        {"NotAMode", "bz5", "", "mode:SYNC1K", "", 0, ""},
        {"DisplaySwitchesBack", "bz5", "EST2", "display:EST Sync", "2036=EST2 POSI ---", 1, "EST2"},
        {"DisplayWithNothingRemembered", "bz5", "", "display:EST Sync", "2036=EST1 POSI ---", 1, "EST1"},
        {"DisplayInternal", "bz5", "EST2", "display:Internal Sync", "", 1, "EST2"},
        // What is remembered follows only a mode the camera took.
        {"RefusedIsNotRemembered", "bz5", "EST2", "mode:EST1", "2036=EST1 POSI ---", 0, "EST2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        sim.doc.TableEntry().DevType = c.type;
        if (*c.before)
            sim.doc.RememberEstMode(c.before);
        if (c.refused)
            sim.camera->Refuse(2036, 105);
        sim.camera->ClearLog();
        const std::string op = c.operation;
        const std::string text = op.substr(op.find(':') + 1);
        const int answer = op.rfind("mode:", 0) == 0 ? sim.doc.SetRecEstMode(text) : sim.doc.SetEstModeFromDisplay(text);
        EXPECT_EQ(answer, c.answer);
        const std::vector<std::string> writes = sim.camera->Writes();
        if (*c.written) {
            EXPECT_EQ(writes, std::vector<std::string>{c.written});
        } else {
            EXPECT_TRUE(writes.empty()) << writes.front();
        }
        // The bar and the frames ask through the document base.
        CDevCtlDoc& base = sim.doc;
        EXPECT_EQ(base.GetRememberedEstMode(), c.remembered);
    }
}

TEST(Est, TextsOfTheCamera)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetRecSyncDisplayText(), "Internal Sync");
    EXPECT_EQ(sim.doc.GetPlayEstPolarity1(), "NEGA");
    EXPECT_EQ(sim.doc.GetPlayEstPolarity2(), "POSI");
    EXPECT_EQ(sim.doc.GetEstModeCode(), 3);
    EXPECT_EQ(sim.doc.SetRecEstPolarity2("NEGA"), 1);
    EXPECT_EQ(sim.camera->Text(2036), "OFF POSI NEGA");
    EXPECT_EQ(sim.doc.GetRecEstPolarity2(), "NEGA");
    EXPECT_EQ(sim.doc.SetRecEstPolarity1("---"), 0);
}

// Two words are no EST setting: nothing reads, nothing is written.
TEST(Est, CameraTextOfTwoWords)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2036, "EST1 POSI");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetRecEstMode(), "");
    EXPECT_EQ(sim.doc.GetRecEstPolarity1(), "");
    EXPECT_EQ(sim.doc.GetRecSyncDisplayText(), "---");
    EXPECT_EQ(sim.doc.SetRecEstMode("EST2"), 0);
    EXPECT_EQ(sim.doc.SetRecEstPolarity1("NEGA"), 0);
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(Est, OfflineAnswers)
{
    SimulatedV5Camera sim;
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetRecEstMode(), "---");
    EXPECT_EQ(sim.doc.GetEstModeCode(), 0xFFFF);
    EXPECT_EQ(sim.doc.GetRecEstPolarity2(), "---");
    EXPECT_EQ(sim.doc.GetPlayEstPolarity2(), "---");
    EXPECT_EQ(sim.doc.GetRecEstSetting().ToString(), "");
    EXPECT_EQ(sim.doc.SetRecEstMode("EST1"), 0);
}

} // namespace
