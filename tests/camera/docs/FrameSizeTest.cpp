// The SDK-v5 document's recording frame rate and size: table entries by
// their index (2002), anything with '*' as the custom size (2054, 2514).

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// Entry 0 is the custom one; rates 1000 (two sizes) and 2000.
constexpr const char* kSizeTable = "0 1000 1000 512x256 0 256 512 0,,1 1000 1000 640x480 0 480 640 0,"
                                   "2 2000 2000 640x480 0 480 640 0,3 1000 1000 320x240 0 240 320 0";

std::vector<std::string> WritesOf(const camsim::SimCameraNode& camera, std::initializer_list<const char*> ids)
{
    std::vector<std::string> writes;
    for (const std::string& write : camera.Writes()) {
        for (const char* id : ids)
            if (write.rfind(id, 0) == 0)
                writes.push_back(write);
    }
    return writes;
}

struct FrameSize : testing::Test {
    FrameSize()
    {
        sim.camera->SetText(4003, kSizeTable);
        sim.camera->SetText(2502, "1000");
        sim.camera->SetText(2503, "640x480");
        sim.camera->SetText(2514, "FALSE");
        sim.camera->SetText(2054, "1000 1000 512x256 512 256 512 256");
        sim.camera->ClearLog();
    }
    SimulatedV5Camera sim;
};

TEST_F(FrameSize, CustomSizeTextAndItsSwitch)
{
    EXPECT_TRUE(sim.doc.SetCustomFrameSize(500, 640, 480, true));
    EXPECT_EQ(WritesOf(*sim.camera, {"2054=", "2514="}),
              (std::vector<std::string>{"2054=500 500 640x480 640 480 640 480", "2514=TRUE"}));
    sim.camera->ClearLog();
    EXPECT_TRUE(sim.doc.SetCustomFrameSize(500, 640, 480, true));
    EXPECT_EQ(WritesOf(*sim.camera, {"2514="}), std::vector<std::string>{}) << "already on";
}

TEST_F(FrameSize, RecordingTextsMarkACustomSize)
{
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "1000");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), "640x480");
    sim.camera->SetText(2514, "TRUE");
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "1000*");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), "512x256*");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr2(), "512x256");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr3(), "512x256");
    EXPECT_EQ(sim.doc.GetRecFrameRateValue(), 1000);
}

struct SetterCase {
    const char* name;
    bool rate;
    const char* text;
    int result;
    std::vector<std::string> writes;
};

class FrameSizeSetters : public FrameSize, public testing::WithParamInterface<SetterCase> {};

TEST_P(FrameSizeSetters, TableIndexOrCustomSize)
{
    const SetterCase& c = GetParam();
    const int result = c.rate ? sim.doc.SetRecFrameRateStr(c.text) : sim.doc.SetRecFrameSizeStr(c.text);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(WritesOf(*sim.camera, {"2002=", "2054=", "2514="}), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSizeSetters,
    testing::Values(SetterCase{"CurrentRate", true, "1000", 1, {}},
                    SetterCase{"CurrentSize", false, "640x480", 1, {}},
                    SetterCase{"TableRate", true, "2000", 1, {"2002=2"}},
                    SetterCase{"TableSizeTrailingBlanks", false, "320x240  ", 1, {"2002=3"}},
                    SetterCase{"RateNotInTable", true, "5000", 0, {}},
                    SetterCase{"CustomRate", true, "1500*", 1, {"2054=1500 1500 512x256 512 256 512 256", "2514=TRUE"}},
                    SetterCase{"CustomSize", false, "256x128*", 1,
                               {"2054=1000 1000 256x128 256 128 256 128", "2514=TRUE"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSizeOffline, SizeSetterRefusesAndTextsFallBack)
{
    SimulatedV5Camera sim;
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.SetRecFrameSizeStr("640x480"), 0);
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "---");
    int32_t rate = 7;
    int32_t width = 7;
    int32_t height = 7;
    EXPECT_FALSE(sim.doc.GetCustomFrameSize(rate, width, height));
    EXPECT_EQ(rate, 7) << "outputs untouched";
}

} // namespace
