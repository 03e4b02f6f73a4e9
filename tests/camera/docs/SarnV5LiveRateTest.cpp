// The SDK-v5 camera's live frame rate and its live polling rate, on the
// simulated camera.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

TEST(SarnV5LiveRate, RateTextsInPpsGoInAsTheirNumber)
{
    struct Case {
        const char* text;
        int result;
        std::vector<std::string> writes;
    } cases[] = {
        {"250pps", 1, {"1065=250"}},
        {"250pps  ", 1, {"1065=250"}},
        {"15pps", 1, {"1065=15"}},
        {"250", 0, {}},
        {"pps", 0, {}},
    };
    for (const Case& c : cases) {
        SimulatedV5Camera sim;
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetLiveRateText(c.text), c.result) << c.text;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.text;
    }
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetLiveRate(), 30) << "the fixture's 1065";
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetLiveRate(), 0);
    EXPECT_EQ(sim.doc.SetLiveRateText("250pps"), 0);
}

TEST(SarnV5LiveRate, PollingRateWrittenOnlyWhenItDiffers)
{
    SimulatedV5Camera sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetLivePollingRate(), 30);
    EXPECT_EQ(sim.doc.SetLivePollingRate(30), 1);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(sim.doc.ApplyLivePollingRate(), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"1801=10"}) << "the application's default";
}

} // namespace
