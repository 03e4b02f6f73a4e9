// Camera system settings of the SDK-v5 document over a simulated camera:
// the bit field 1087 and the wait for the playback mode in virtual time.

#include "SimulatedV5Camera.h"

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

} // namespace
