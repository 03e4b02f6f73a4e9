// The DAze sensor gain on the simulated camera: the register sequence per
// mode and model, the waits between tries (on the message pump, in virtual
// time), and the stored mode, which changes only when the registers took
// the new code.

#include "SimulatedV5Camera.h"
#include "camera/docs/CDazeModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t kStatus = 0x2040000C;
constexpr uint32_t kGain = 0x20400004;
constexpr uint32_t kExecute = 0x20400000;
constexpr uint32_t kMode = 0x204000FC;

template <class Model>
struct WithGain : Model {
    WithGain() : Model(true) {}
};

template <class Model>
struct GainCamera : camdoctest::SimulatedCameraOf<WithGain<Model>> {
    explicit GainCamera(const char* type)
    {
        this->doc.TableEntry().DevType = type;
        this->camera->ClearLog();
    }
    int pumps = 0;
    // Counts the waits between tries.
    void CountPumps()
    {
        this->onPump = [this] {
            ++pumps;
            CountPumps();
        };
    }
};

TEST(DazeSensorGain, ModesBecomeTheirRegisterWrites)
{
    struct Case {
        const char* type;
        const char* mode;
        uint32_t modeBits; // register 0x204000FC before
        std::vector<std::string> writes;
    } cases[] = {
        {"l1v ", "MID", 0, {"0x20400004=0x608", "0x20400000=0x1"}},
        {"l1v ", "OFF", 0, {"0x20400004=0x600", "0x20400000=0x1"}},
        {"l1v ", "HIGH", 0, {"0x20400004=0x618", "0x20400000=0x1"}},
        // Any other text is the middle gain.
        {"l1v ", "medium", 0, {"0x20400004=0x608", "0x20400000=0x1"}},
        // The L1m also sets its mode bits: bit 5 for HIGH, bits 4 and 5
        // clear otherwise, the other bits kept.
        {"l1m ", "HIGH", 0x11, {"0x20400004=0x618", "0x20400000=0x1", "0x204000FC=0x21"}},
        {"l1m ", "MID", 0x3F, {"0x20400004=0x608", "0x20400000=0x1", "0x204000FC=0xF"}},
        {"l1m ", "OFF", 0x20, {"0x20400004=0x600", "0x20400000=0x1", "0x204000FC=0x0"}},
    };
    for (const Case& c : cases) {
        GainCamera<CL1vCamDoc> sim(c.type);
        sim.camera->SetRegister(kMode, c.modeBits);
        EXPECT_EQ(sim.doc.SetSensorGain(c.mode), 1) << c.type << c.mode;
        EXPECT_EQ(sim.camera->RegisterWrites(), c.writes) << c.type << c.mode;
        EXPECT_EQ(sim.doc.GetCamParam6201Text(), c.mode) << c.type << c.mode;
    }
}

TEST(DazeSensorGain, TheStoredModeNeedsNoWriteAndStartsLow)
{
    GainCamera<CL1mCamDoc> sim("l1m ");
    EXPECT_EQ(sim.doc.GetCamParam6201Text(), "LOW");
    EXPECT_EQ(sim.doc.SetSensorGain("LOW"), 1);
    EXPECT_TRUE(sim.camera->Log().empty());
    // "---" is no mode: refused before the registers.
    EXPECT_EQ(sim.doc.SetSensorGain("---"), 0);
    EXPECT_TRUE(sim.camera->Log().empty());
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetSensorGainChoices(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"OFF", "LOW", "MID", "HIGH"}));

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetCamParam6201Text(), "---");
    EXPECT_EQ(sim.doc.SetSensorGain("HIGH"), 0);
    EXPECT_TRUE(sim.camera->RegisterWrites().empty());
}

TEST(DazeSensorGain, WithoutTheSettingThereIsNoGain)
{
    camdoctest::SimulatedCameraOf<CL1mCamDoc> sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetCamParam6201Text(), "---");
    EXPECT_EQ(sim.doc.SetSensorGain("HIGH"), 0);
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetSensorGainChoices(list), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(sim.camera->Log().empty());
}

TEST(DazeSensorGain, TheGainComboGoesToTheRegisters)
{
    GainCamera<CL1vCamDoc> sim("l1v ");
    EXPECT_EQ(sim.doc.ApplySetting(146, "HIGH"), 1);
    EXPECT_EQ(sim.camera->Register(kGain), 0x618u);
    EXPECT_EQ(sim.doc.GetSettingText(146), "HIGH");
}

TEST(DazeSensorGain, ABusyUnitIsAskedTwentyTimesWaitingOnThePump)
{
    struct Case {
        int busyReads;
        int answer;
        const char* stored;
        int pumps; // waits between tries, 1 ms each
    } cases[] = {
        {0, 1, "HIGH", 0},
        {19, 1, "HIGH", 19},
        // The twentieth read is the last: busy, the gain is left alone.
        {20, 0, "LOW", 19},
        {25, 0, "LOW", 19},
    };
    for (const Case& c : cases) {
        GainCamera<CL1vCamDoc> sim("l1v ");
        sim.camera->ScriptRegisterReads(kStatus, std::vector<uint32_t>(static_cast<size_t>(c.busyReads), 0x80));
        sim.CountPumps();
        const uint32_t start = sim.clock;
        EXPECT_EQ(sim.doc.SetSensorGain("HIGH"), c.answer) << c.busyReads;
        EXPECT_EQ(sim.doc.SensorGainMode(), c.stored) << c.busyReads;
        EXPECT_EQ(sim.pumps, c.pumps) << c.busyReads;
        EXPECT_EQ(sim.clock - start, static_cast<uint32_t>(c.pumps)) << c.busyReads;
        if (c.answer == 0) {
            EXPECT_TRUE(sim.camera->RegisterWrites().empty()) << c.busyReads;
        }
    }
}

TEST(DazeSensorGain, OtherStatusBitsDoNotMeanBusy)
{
    GainCamera<CL1vCamDoc> sim("l1v ");
    sim.camera->SetRegister(kStatus, 0xFF7F);
    EXPECT_EQ(sim.doc.SetSensorGain("OFF"), 1);
}

TEST(DazeSensorGain, EachAccessIsTriedFiveTimes)
{
    struct Case {
        const char* name;
        uint32_t address;
        int failures;
        uint32_t code; // 0: the call throws
        int answer;
    } cases[] = {
        {"gain four refusals", kGain, 4, 7, 1},
        {"gain five refusals", kGain, 5, 7, 0},
        {"gain throws five times", kGain, 5, 0, 0},
        {"execute four throws", kExecute, 4, 0, 1},
        {"execute five refusals", kExecute, 5, 2, 0},
        {"mode bits four refusals", kMode, 4, 2, 1},
        {"mode bits five refusals", kMode, 5, 2, 0},
        {"status throws twenty times", kStatus, 20, 0, 0},
    };
    for (const Case& c : cases) {
        GainCamera<CL1mCamDoc> sim("l1m ");
        sim.camera->FailRegister(c.address, c.failures, c.code);
        EXPECT_EQ(sim.doc.SetSensorGain("MID"), c.answer) << c.name;
        EXPECT_EQ(sim.doc.SensorGainMode(), c.answer == 1 ? "MID" : "LOW") << c.name;
    }
}

TEST(DazeSensorGain, RegistersOfANodeTheControlLacksFail)
{
    GainCamera<CL1vCamDoc> sim("l1v ");
    uint32_t value = 0;
    sim.doc.SetNodeNumber(2);
    EXPECT_EQ(sim.doc.ReadRegister(kStatus, value), 3);
    EXPECT_EQ(sim.doc.WriteRegister(kGain, 1), 3);
    sim.doc.SetNodeNumber(1);
    sim.camera->FailRegister(kGain, 1, 0);
    EXPECT_EQ(sim.doc.WriteRegister(kGain, 1), 31);
    EXPECT_EQ(sim.doc.WriteRegister(kGain, 0x610), 0);
    EXPECT_EQ(sim.doc.ReadRegister(kGain, value), 0);
    EXPECT_EQ(value, 0x610u);
}

} // namespace
