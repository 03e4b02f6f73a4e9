// The SDK-v5 document's frame-rate and frame-size choices from the camera's
// size table (4003), with and without rate priority, and the recording rate
// and size written as one pair; which SDK control takes the joined lists.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;
using Texts = std::vector<std::string>;

// Entry 0 is the custom one; rate 1000 has two sizes, 2000 one.
constexpr const char* kSizeTable = "0 1000 1000 512x256 0 256 512 0,1 1000 1000 320x240 0 240 320 0,"
                                   "2 2000 2000 640x480 0 480 640 0,3 1000 1000 640x480 0 480 640 0";

struct PriorityHost : CameraDocHost {
    bool FrameRatePriority() const override { return priority; }
    bool priority = true;
};

struct SizeLists : testing::Test {
    SizeLists()
    {
        sim.doc.SetHost(host);
        sim.camera->SetText(4003, kSizeTable);
        sim.camera->SetText(2502, "1000");
        sim.camera->SetText(2503, "640x480");
        sim.camera->SetText(2514, "FALSE");
        sim.camera->SetText(2054, "1000 1000 512x256 512 256 512 256");
        sim.camera->ClearLog();
    }
    Texts List(int kind, int32_t rate, const std::string& size)
    {
        Texts list;
        answer = sim.doc.GetFrameSizeList(kind, list, rate, size, true);
        return list;
    }
    SimulatedV5Camera sim;
    std::shared_ptr<PriorityHost> host = std::make_shared<PriorityHost>();
    bool answer = false;
};

TEST_F(SizeLists, RatePriorityDecidesWhichEntriesAreOffered)
{
    struct Case {
        bool priority;
        int kind;
        int32_t rate;
        const char* size;
        Texts expected;
    };
    const Case cases[] = {
        {true, 0, 0, "320x240", {"1000", "2000"}},
        {false, 0, 0, "640x480", {"1000", "2000"}},
        {false, 0, 0, "320x240", {"1000"}},
        {true, 1, 1000, "", {"640x480", "320x240"}},
        {true, 1, 2000, "", {"640x480"}},
        {false, 1, 2000, "", {"640x480", "320x240"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.priority) + " kind " + std::to_string(c.kind) + " " + c.size);
        host->priority = c.priority;
        EXPECT_EQ(List(c.kind, c.rate, c.size), c.expected);
        EXPECT_TRUE(answer);
    }
    EXPECT_TRUE(List(2, 1000, "").empty());
    EXPECT_FALSE(answer) << "no other kind";
}

TEST_F(SizeLists, CustomEntriesOnlyWithTheCustomOption)
{
    EXPECT_EQ(List(1, 1000, ""), (Texts{"640x480", "320x240"})) << "no custom size kept: no CUSTOM";
    sim.doc.StoreCustomSizeText();
    EXPECT_EQ(List(1, 1000, ""), (Texts{"640x480", "320x240", "512x256*", "CUSTOM"}));
    EXPECT_EQ(List(0, 0, ""), (Texts{"1000", "2000", "1000*", "CUSTOM"}));

    EXPECT_EQ(List(1, 5000, ""), (Texts{"512x256*", "CUSTOM"}));
    EXPECT_FALSE(answer) << "the table has no size of the rate";
    sim.camera->SetText(2514, "TRUE");
    List(1, 5000, "");
    EXPECT_TRUE(answer) << "an active custom size is always offered";

    sim.camera->SetText(4003, "");
    EXPECT_TRUE(List(1, 1000, "").empty());
    EXPECT_FALSE(answer) << "no table";
}

TEST_F(SizeLists, RateAndSizeAsOnePair)
{
    struct Case {
        const char* rate;
        const char* size;
        bool result;
        Texts writes;
    };
    const Case cases[] = {
        {"1000", "640x480", true, {}},
        {"2000", "640x480", true, {"2002=2"}},
        {"1000 ", "320x240", true, {"2002=1"}},
        {"3000", "640x480", false, {}},
        {"2000", "320x240", false, {}},
        {"2000*", "640x480", false, {}},
        {"1000", "512x256*", false, {}},
        {"2000*", "512x256*", true, {"2054=2000 2000 512x256 512 256 512 256", "2514=TRUE"}},
        {"2000*", "800x600*", true, {"2054=2000 2000 800x600 800 600 800 600", "2514=TRUE"}},
        {"*", "x*", true, {"2054=1000 1000 512x256 512 256 512 256", "2514=TRUE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.size);
        SimulatedV5Camera other;
        other.doc.SetHost(host);
        for (const auto& [id, text] : std::vector<std::pair<int16_t, std::string>>{
                 {4003, kSizeTable}, {2502, "1000"}, {2503, "640x480"}, {2514, "FALSE"},
                 {2054, "1000 1000 512x256 512 256 512 256"}})
            other.camera->SetText(id, text);
        other.doc.StoreCustomSizeText();
        other.camera->ClearLog();
        EXPECT_EQ(other.doc.SetRecFrameRateSize(c.rate, c.size), c.result);
        EXPECT_EQ(other.camera->Writes(), c.writes);
    }
}

TEST(SarnV5ParamAvailable, JoinedRangesFromControlVersion1058)
{
    const std::pair<const char*, bool> cases[] = {
        {"1.0.5.8", true}, {"1.0.6.0", true}, {"1.0.5.7", false}, {"0.9.9.9", false}, {"", false},
    };
    for (const auto& [version, available] : cases) {
        SCOPED_TRACE(version);
        SimulatedV5Camera sim;
        sim.control.SetSdkVersionText(version);
        EXPECT_EQ(sim.doc.IsParamAvailable(3521), available);
        EXPECT_EQ(sim.doc.IsParamAvailable(3522), available);
        EXPECT_TRUE(sim.doc.IsParamAvailable(3012)) << "ids without a minimum";
    }
}

} // namespace
