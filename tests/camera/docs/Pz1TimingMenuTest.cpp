// The PZ document on the PZ timing model (the frame-size check and the
// exposure limits of the recording settings), its popup menu state, its live
// title and the command that ends a camera operation, over a simulated PZ
// camera.

#include "SimulatedPzCamera.h"

#include "camera/docs/Bz8CalcQuery.h"
#include "camera/docs/CameraDocHost.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/DocContextMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using SimulatedPz = camdoctest::SimulatedPzOf<>;

// The recording rate and size the limits are taken at.
const char* const kRecording = "2502 1000\n2503 1280x960\n2074 OFF\n2076 OFF\n2079 OFF\n";

struct OptionHost : CameraDocHost {
    bool timing = true;
    bool locked = false;
    bool PzTimingShown() const override { return timing; }
    bool IsSegmentLocked() const override { return locked; }
};

struct CompatHost : CameraDocHost {
    bool compatible = false;
    bool KtGuiCompatible() const override { return compatible; }
};

struct PzWithHost : SimulatedPz {
    explicit PzWithHost(const std::string& extra = kRecording) : SimulatedPz(extra)
    {
        doc.SetHost(host);
        doc.RefreshMaxFrameRate();
        doc.RefreshModelTable();
    }
    std::shared_ptr<OptionHost> host = std::make_shared<OptionHost>();
};

TEST(PzTiming, TheCalculatorReadsTheCameraAsThePzDocumentKnowsIt)
{
    PzWithHost sim;
    Bz8CalcQuery& query = sim.doc.CalcQuery();
    ASSERT_NE(query.AsPz1(), nullptr);
    EXPECT_EQ(query.AsPz1()->VariantValue(), 210000) << "the highest rate of 4003 picks model 11";
    EXPECT_EQ(query.AsSarnV5()->GetSensorClock(), 50000000);
    EXPECT_EQ(query.AsSarnV5()->GetCapabilityValue(1), 3) << "key 1 of 1092";
    EXPECT_EQ(query.AsSarnV5()->GetDevTypeText(), "pz4 ");
    EXPECT_EQ(query.AsBz8()->GetCustomWidthStep(true), 128);
    EXPECT_EQ(query.AsBz8()->GetCustomHeightStep(false), 8);
    int32_t width = 0;
    int32_t height = 0;
    query.GetMinFrameSize(width, height, false);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 80) << "model 11";
}

TEST(PzTiming, FrameSizeCheckRoundsDownAndFitsTheSizeToTheRate)
{
    PzWithHost sim;
    // A small size at a low rate: only the units move it.
    int32_t width = 1000;
    int32_t height = 500;
    EXPECT_EQ(sim.doc.CheckFrameSize(1000, 0, width, height, false), 1);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 496);
    width = 1000;
    height = 500;
    EXPECT_EQ(sim.doc.CheckFrameSize(1000, 0, width, height, true), 1);
    EXPECT_EQ(width, 896);
    EXPECT_EQ(height, 496);

    // The full sensor at a rate it cannot reach: a smaller size of the same aspect.
    width = 1280;
    height = 960;
    EXPECT_EQ(sim.doc.CheckFrameSize(100000, 0, width, height, false), 0);
    EXPECT_LT(width, 1280);
    EXPECT_LT(height, 960);
    int32_t again = width;
    int32_t againHeight = height;
    EXPECT_EQ(sim.doc.CheckFrameSize(100000, 0, again, againHeight, false), 1) << width << "x" << height;
}

TEST(PzTiming, ExposureLimitsFollowTheTimingOption)
{
    PzWithHost sim;
    const double shortest = sim.doc.GetZoomFactor();
    const int32_t longest = sim.doc.GetRecTimingLimit();
    EXPECT_GT(shortest, 0.0);
    EXPECT_NEAR(shortest * 10, std::round(shortest * 10), 1e-9) << "whole 100 ns";
    EXPECT_GT(longest, 0);
    EXPECT_LT(longest, 1000000) << "below the frame time at 1000 fps";
    EXPECT_EQ(longest % 100, 0);
    EXPECT_GT(longest, shortest * 1000);

    // Pair images in force take the smaller limit of both pair modes.
    sim.camera->SetText(2074, "ON");
    ASSERT_TRUE(sim.doc.GetExtModeFlagA());
    EXPECT_LE(sim.doc.GetRecTimingLimit(), longest);

    sim.host->timing = false;
    EXPECT_EQ(sim.doc.GetZoomFactor(), 0.0);
    EXPECT_EQ(sim.doc.GetRecTimingLimit(), INT32_MAX);

    // Offline the calculator knows no clock.
    sim.host->timing = true;
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetZoomFactor(), 0.0);
}

TEST(PzRounding, TheRounderOfThePzDocumentUsesItsUnits)
{
    PzWithHost sim;
    // 10 bits with 1653 "ON": 128 x 128 steps and an area of 16384.
    sim.camera->SetText(1653, "ON");
    sim.camera->SetText(2055, "10");
    int32_t rate = 1000;
    int32_t width = 300;
    int32_t height = 200;
    EXPECT_EQ(sim.doc.RoundFrameSizeUnits(rate, width, height, 10, -1), 0);
    EXPECT_EQ(width % 128, 0);
    EXPECT_EQ(height % 128, 0);
    EXPECT_EQ(width * height % 16384, 0);
}

// ---- popup menu ----

std::vector<int32_t> Sorted(std::vector<int32_t> positions)
{
    std::sort(positions.begin(), positions.end());
    return positions;
}

TEST(PzMenu, DisabledPositionsByConnectionLockAndState)
{
    const std::vector<int32_t> all = {0, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18};
    {
        PzWithHost sim;
        sim.camera->SetConnected(false);
        std::vector<int32_t> positions = {99};
        sim.doc.GetDisabledMenuPositions(positions);
        const std::vector<int32_t> disabled = Sorted(positions);
        std::vector<int32_t> enabled;
        std::set_difference(all.begin(), all.end(), disabled.begin(), disabled.end(), std::back_inserter(enabled));
        EXPECT_EQ(enabled, (std::vector<int32_t>{0, 2, 18})) << "close, attach and property stay";
    }
    {
        PzWithHost sim;
        sim.host->locked = true;
        std::vector<int32_t> positions;
        sim.doc.GetDisabledMenuPositions(positions);
        EXPECT_EQ(positions, (std::vector<int32_t>{2, 0, 3, 6, 11, 12, 13, 14, 16, 15, 18, 4}));
    }
    const struct {
        const char* name;
        const char* status;
        const char* segments;
        const char* storage;
        std::vector<int32_t> disabled;
    } cases[] = {
        // READY with four segments, no segment status read: lock and unlock off.
        {"ReadyIdle", "READY", "4", "OFF", {7, 8}},
        {"ReadyOneSegment", "READY", "1", "OFF", {6, 9, 7, 8}},
        {"ReadyStorageUnit", "READY", "4", "ON", {7, 8, 14}},
        {"View", "VIEW", "4", "OFF", {4, 6, 9, 7, 8, 12, 13, 14}},
    };
    for (const auto& c : cases) {
        PzWithHost sim;
        sim.camera->SetText(1502, c.status);
        sim.camera->SetText(1069, c.segments);
        sim.camera->SetText(1653, c.storage);
        sim.camera->SetText(2052, " ON CENTER ");
        sim.doc.UpdateCameraStatus();
        std::vector<int32_t> positions;
        sim.doc.GetDisabledMenuPositions(positions);
        EXPECT_EQ(positions, c.disabled) << c.name;
    }
}

// ---- live title and the end command ----

TEST(PzLiveTitle, KeptRatioWhileFullResolution)
{
    PzWithHost sim;
    sim.camera->SetText(1131, "1/4");
    EXPECT_EQ(sim.doc.GetLiveRatioDisplayText(), "1/4");
    sim.camera->SetText(1121, "FULL 2560 1920");
    sim.camera->SetText(1131, "x1");
    sim.doc.UpdateFullResolutionFlag();
    sim.doc.UpdateLiveRatioText();
    sim.camera->SetText(1131, "1/2");
    EXPECT_EQ(sim.doc.GetLiveRatioDisplayText(), "1/1") << "the kept word, x1 shown 1/1";
}

TEST(PzCommands, AdvancedCamerasEndWithCommandTwelve)
{
    const struct {
        const char* models;
        bool readStatus;
        const char* command;
    } cases[] = {
        {"0:9-1:3", true, "command 12"},
        {"0:9-1:3", false, "command 7"},
        {"0:7-1:3", true, "command 7"},
    };
    for (const auto& c : cases) {
        PzWithHost sim(std::string(kRecording) + "1092 " + c.models + "\n");
        if (c.readStatus)
            sim.doc.ReadCapabilityFlag();
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.CameraCommand7(), 0) << c.models;
        const std::vector<std::string> log = sim.camera->Log();
        EXPECT_NE(std::find(log.begin(), log.end(), c.command), log.end()) << c.models << " " << c.readStatus;
        EXPECT_EQ(sim.control.GetArmedCode(), 0) << "the completion arrived";
    }
    PzWithHost live;
    live.camera->ClearLog();
    live.doc.SetLiveTickEnable(true);
    live.doc.SetLiveTickEnable(false);
    EXPECT_EQ(live.camera->Log(), (std::vector<std::string>{"command 9", "command 10"}));

    PzWithHost offline;
    offline.camera->SetConnected(false);
    offline.camera->ClearLog();
    EXPECT_EQ(offline.doc.CameraCommand7(), 0);
    EXPECT_TRUE(offline.camera->Log().empty());
}

TEST(PzMenu, RecordingDeviceSubmenuAndTheStorageSaveItem)
{
    const struct {
        const char* sw1133;
        const char* sw1679;
        int32_t item;
        bool highSpeedGreyed;
    } cases[] = {
        {"OFF", "ON", 0, false},
        {"ON", "OFF", 1, false},
        {"ON", "ON", 2, false},
        {"ON", "", 1, true},
    };
    for (const auto& c : cases) {
        SimulatedPz sim(std::string("1133 ") + c.sw1133 + "\n1679 " + c.sw1679 + "\n");
        auto host = std::make_shared<CompatHost>();
        sim.doc.SetHost(host);
        PopupMenu menu = LoadDocContextMenu(sim.doc.GetContextSubMenuIndex());
        sim.doc.AdjustContextMenu(menu);
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const PopupMenuItem& item) { return item.id == kCmdSbKorSave; }))
            << "the storage save stays outside the KT-GUI mode";
        const PopupMenu& devices = menu[CPZ1Doc::kRecDeviceMenuPos].items;
        ASSERT_EQ(devices.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(devices[static_cast<size_t>(i)].checked, i == c.item) << c.sw1133 << c.sw1679 << " " << i;
        EXPECT_EQ(devices[2].enabled, !c.highSpeedGreyed) << c.sw1133 << c.sw1679;
    }
    SimulatedPz offline;
    auto compatible = std::make_shared<CompatHost>();
    compatible->compatible = true;
    offline.doc.SetHost(compatible);
    offline.camera->SetConnected(false);
    PopupMenu menu = LoadDocContextMenu(offline.doc.GetContextSubMenuIndex());
    offline.doc.AdjustContextMenu(menu);
    for (const PopupMenuItem& item : menu) {
        EXPECT_NE(item.id, kCmdSbKorSave) << "the storage save goes in the KT-GUI mode";
        EXPECT_NE(item.id, kCmdUsbSave) << "and the USB save";
        EXPECT_FALSE(item.checked);
    }
    for (const PopupMenuItem& device : menu[CPZ1Doc::kRecDeviceMenuPos].items)
        EXPECT_FALSE(device.checked) << device.text << ": nothing checked offline";
}

} // namespace
