// The BZ8 document's frame-size rounding through its own rounder and the
// standard-sync test of its interlocked settings, over a simulated camera:
// what the calculations read of the document is what the camera holds.

#include "SimulatedPzCamera.h"
#include "SimulatedV5Camera.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camera/docs/CBZ8Doc.h"
#include "camparam/Bz8RateLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

using SimulatedBz8 = camdoctest::SimulatedCameraOf<CBZ8Doc>;

const char* const kModes = "2074 OFF\n2075 LINE\n2076 OFF\n2079 OFF\n2036 OFF POSI ---\n2502 1000\n2503 640x480\n";

TEST(Bz8Rounding, ExtendedModeIsStandardSyncUnlessPairsOrClockedEst)
{
    const struct {
        const char* est;
        const char* piv;
        const char* sync;
        const char* ae;
        int expected;
    } cases[] = {
        {"OFF POSI ---", "OFF", "LINE", " ON CENTER ", 1},
        {"OFF POSI ---", "ON", "LINE", " ON CENTER ", 0},
        {"EST1 POSI ---", "OFF", "LINE", " ON CENTER ", 1},
        {"EST1 POSI ---", "OFF", "CLK", " ON CENTER ", 0},
        {"OFF POSI ---", "OFF", "LINE", " OFF CENTER ", 0},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        sim.camera->SetText(2036, c.est);
        sim.camera->SetText(2074, c.piv);
        sim.camera->SetText(2075, c.sync);
        sim.camera->SetText(2052, c.ae);
        EXPECT_EQ(sim.doc.CheckBZ8ExtendedMode(), c.expected)
            << c.est << " / " << c.piv << " / " << c.sync << " /" << c.ae;
    }
}

TEST(Bz8Rounding, RateLimitOfTheSize)
{
    const int32_t highest = CBZ8Doc::CalcMaxFrameRate(640, 480, true);
    const struct {
        int32_t rate;
        int32_t width;
        int32_t height;
        int32_t rateOut;
        int32_t widthOut;
        int32_t heightOut;
        int kept;
    } cases[] = {
        {1000, 640, 480, 1000, 640, 480, 1},
        {50, 320, 240, 100, 640, 480, 0},
        {highest + 1000, 640, 480, highest, 640, 480, 0},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        int32_t rate = c.rate;
        int32_t width = c.width;
        int32_t height = c.height;
        EXPECT_EQ(sim.doc.LimitRateForSize(rate, width, height), c.kept) << c.rate;
        EXPECT_EQ(rate, c.rateOut) << c.rate;
        EXPECT_EQ(width, c.widthOut) << c.rate;
        EXPECT_EQ(height, c.heightOut) << c.rate;
    }
}

TEST(Bz8Rounding, SizeOntoTheBitDepthGridAndAreaUnit)
{
    SimulatedBz8 sim(kModes);
    // 8 bits: steps 16 x 8, area a multiple of 128.
    int32_t rate = 1000;
    int32_t width = 100;
    int32_t height = 3;
    EXPECT_EQ(sim.doc.RoundFrameSizeUnits(rate, width, height, 8, -1), 0);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(width * height % CBZ8Doc::GetFrameAreaUnit(8), 0);
    EXPECT_LE(rate, CBZ8Doc::CalcMaxFrameRate(96, 8, false));

    // A size already on the unit keeps it; only the rate is held to the size's highest.
    rate = 1000;
    width = 640;
    height = 480;
    EXPECT_EQ(sim.doc.RoundFrameSizeUnits(rate, width, height, 8, -1), 1);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

// With pair images the rate and size go onto the listed ones, as the
// recording's rounding does while no custom size is set.
TEST(Bz8Rounding, RateAndSizeWithPairImages)
{
    const struct {
        int32_t rate;
        int32_t width;
        int32_t height;
    } cases[] = {{1000, 640, 480}, {50, 320, 240}, {999999, 1280, 1024}};
    for (const auto& c : cases) {
        SimulatedBz8 sim(kModes);
        int32_t rate = c.rate, width = c.width, height = c.height;
        int32_t rate2 = c.rate, width2 = c.width, height2 = c.height;
        EXPECT_EQ(sim.doc.RoundRateSize(rate, width, height, 0), sim.doc.RoundFrameSize(rate2, width2, height2, 0, true))
            << c.rate;
        EXPECT_EQ(std::tuple(rate, width, height), std::tuple(rate2, width2, height2)) << c.rate;
    }
}

// A rounding record of the caller's is the PZ documents' only: the BZ8
// document leaves the values as they are, the PZ document rounds with the
// record as it does with the frame-straddling flag the record carries.
TEST(Bz8Rounding, AGivenRoundingRecord)
{
    const CRoundFszPrm straddling(1, -1, -1, -1);
    SimulatedBz8 bz8(kModes);
    int32_t rate = 999999, width = 1280, height = 1024;
    EXPECT_EQ(bz8.doc.RoundFrameSizeWithPrm(rate, width, height, 0, straddling), 1);
    EXPECT_EQ(std::tuple(rate, width, height), std::tuple(999999, 1280, 1024));

    camdoctest::SimulatedPzOf<> pz;
    int32_t rate2 = rate, width2 = width, height2 = height;
    const int given = pz.doc.RoundFrameSizeWithPrm(rate, width, height, 0, straddling);
    EXPECT_EQ(given, pz.doc.RoundFrameSize(rate2, width2, height2, 0, true));
    EXPECT_EQ(std::tuple(rate, width, height), std::tuple(rate2, width2, height2));
}

// Without pair images a size on the bit depth's area unit stays; any other
// moves onto an entry of the camera's size table (4003) that is on it, and
// without a table nothing is rounded.
TEST(Bz8Rounding, SizeOntoTheTableWithoutPairImages)
{
    SimulatedBz8 sim(kModes);
    sim.camera->SetText(4003, "0 1000 1000 640x480 0 480 640 0,1 1000 1000 512x256 0 256 512 0");
    int32_t rate = 1000;
    int32_t width = 640;
    int32_t height = 480;
    EXPECT_EQ(sim.doc.RoundFrameSizeTable(rate, width, height, 8, -1), 1);
    EXPECT_EQ(std::tuple(rate, width, height), std::tuple(1000, 640, 480));
    width = 100;
    height = 3;
    EXPECT_EQ(sim.doc.RoundFrameSizeTable(rate, width, height, 8, -1), 0);
    const std::pair size(width, height);
    EXPECT_TRUE(size == std::pair(640, 480) || size == std::pair(512, 256)) << width << "x" << height;

    sim.camera->SetText(4003, "");
    width = 100;
    height = 3;
    EXPECT_EQ(sim.doc.RoundFrameSizeTable(rate, width, height, 8, -1), 0);
    EXPECT_EQ(std::pair(width, height), std::pair(100, 3)) << "no table";
}

TEST(Bz8Rounding, WhatTheCalculationsReadOfTheCamera)
{
    SimulatedBz8 sim(std::string(kModes) + "2080 14\n1108 50000000\n2514 TRUE\n");
    Bz8CalcQuery& query = sim.doc.CalcQuery();
    ASSERT_NE(query.AsBz8(), nullptr);
    ASSERT_NE(query.AsSarnV5(), nullptr);
    EXPECT_EQ(query.AsPz1(), nullptr);
    EXPECT_EQ(query.AsBz8()->GetOffsetClocks(), 14);
    EXPECT_EQ(query.AsSarnV5()->GetSensorClock(), 50000000);
    EXPECT_TRUE(query.AsSarnV5()->IsCustomSizeActive());
    EXPECT_EQ(query.AsSarnV5()->GetCapabilityValue(5), -1);
    EXPECT_EQ(query.GetFrameAreaUnit(12), 256);
    EXPECT_EQ(query.AsBz8()->GetTriggerSyncMaxRate(640, 480, true, false, 0, -1, -1),
              Bz8MaxFrameRate(640, 480, true) & ~1);

    // Trigger reset in force: the smallest size is the bit depth's step.
    int32_t width = 0;
    int32_t height = 0;
    query.GetMinFrameSize(width, height, false);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 4);
    sim.camera->SetText(2076, "ON");
    query.GetMinFrameSize(width, height, false);
    EXPECT_EQ(width, 16) << "12 bits";
    EXPECT_EQ(height, 16);

    sim.camera->SetConnected(false);
    EXPECT_EQ(query.AsBz8()->GetOffsetClocks(), 0);
    EXPECT_EQ(query.AsSarnV5()->GetSensorClock(), 0);
    EXPECT_FALSE(query.AsSarnV5()->IsCustomSizeActive());
}

} // namespace
