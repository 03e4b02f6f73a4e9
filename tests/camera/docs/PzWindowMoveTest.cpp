// The window-move PZ document over a simulated camera: positions kept on
// the sensor and on the readout grid in full and half resolution, and what
// a window write sends (nothing for the camera's own window, the state
// machine for a mode change during live view).

#include "SimulatedV5Camera.h"

#include "camera/docs/CPZWndMoveDoc.h"
#include "camera/docs/CameraDocClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string PzFixture()
{
    return testing_support::TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camsim" /
                                          "pz1.txt") +
           "\n1017 pz1 \n4003 2,0,1 640000 1280x960\n";
}

struct SimulatedWindowMove : camdoctest::SimulatedCameraOf<CPZWndMoveDoc> {
    SimulatedWindowMove() : SimulatedCameraOf<CPZWndMoveDoc>(PzFixture()) { doc.RefreshMaxFrameRate(); }
};

TEST(PzWindowMove, MadeByItsClassName)
{
    EXPECT_NE(dynamic_cast<CPZWndMoveDoc*>(CreateCameraDoc(CPZWndMoveDoc::kClassName).get()), nullptr);
}

TEST(PzWindowMove, PositionsStayOnTheSensor)
{
    const struct {
        int32_t x, y, width, height, mode;
        int32_t keptX, keptY, keptWidth, keptHeight;
    } cases[] = {
        {1600, 0, 1280, 960, 0, 1280, 0, 1280, 960}, // 1600 + 1280 = 2880: back by 320
        {1600, 0, 1280, 960, 1, 800, 0, 1280, 960},  // 800 + 1280 = 2080: back by 800
        {-64, -8, 640, 480, 0, 0, 0, 640, 480},
        {0, 1600, 640, 480, 0, 0, 1440, 640, 480}, // 1600 + 480 = 2080: back by 160
        {0, 0, 2560, 1920, 1, 0, 0, 1280, 960},     // too large for half resolution
        {1920, 1440, 640, 480, 0, 1920, 1440, 640, 480}, // touching the edge is on it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height << " mode "
                                        << c.mode);
        SimulatedWindowMove sim;
        int32_t x = c.x, y = c.y, width = c.width, height = c.height;
        sim.doc.ClampWindowPosition(x, y, width, height, c.mode);
        EXPECT_EQ(x, c.keptX);
        EXPECT_EQ(y, c.keptY);
        EXPECT_EQ(width, c.keptWidth);
        EXPECT_EQ(height, c.keptHeight);
    }
}

TEST(PzWindowMove, CentredPositionsLieOnTheGrid)
{
    const struct {
        int32_t width, height, mode, x, y;
    } cases[] = {
        {640, 480, 0, 960, 720},
        {650, 481, 0, 896, 720}, // 955 truncated to 896
        {640, 480, 1, 320, 240},
        {2560, 1920, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << c.mode);
        SimulatedWindowMove sim;
        int32_t x = -1;
        int32_t y = -1;
        sim.doc.GetCenteredWindowPos(c.width, c.height, c.mode, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(PzWindowMove, WindowWritesWhatDiffersAndRoutesAModeChangeDuringLiveView)
{
    const std::string current = "500,OFF,OFF,1,0 0 640 480 ";
    const struct {
        const char* name;
        const char* status;
        const char* readout; // 1097
        std::string written;
        std::vector<std::string> writes;
        std::vector<std::string> routed;
    } cases[] = {
        {"CamerasOwnWindow", "VIEW", "ON", current, {}, {}},
        {"MovedInView", "VIEW", "ON", "500,OFF,OFF,1,64 0 640 480 ", {"2107=500,OFF,OFF,1,64 0 640 480 "}, {}},
        {"HalfInViewWithReadout", "VIEW", "ON", "500,ON,OFF,1,0 0 640 480 ", {},
         {"2107=500,ON,OFF,1,0 0 640 480 "}},
        {"HalfInViewWithoutReadout", "VIEW", "OFF", "500,ON,OFF,1,0 0 640 480 ",
         {"2107=500,ON,OFF,1,0 0 640 480 "}, {}},
        {"HalfInReady", "READY", "ON", "500,ON,OFF,1,0 0 640 480 ", {"2107=500,ON,OFF,1,0 0 640 480 "}, {}},
        {"HalfTooLargeIsLimited", "READY", "OFF", "500,ON,OFF,1,0 0 2560 1920 ",
         {"2107=500,ON,OFF,1,0 0 1280 960 "}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedWindowMove sim;
        sim.camera->SetText(2107, current);
        sim.camera->SetText(1097, c.readout);
        sim.doc.SetStatusText(c.status);
        std::vector<std::string> routed;
        sim.doc.SetStateRouter([&](int32_t id, const std::string& text) {
            routed.push_back(std::to_string(id) + "=" + text);
            return 1;
        });
        sim.camera->ClearLog();
        CIFSZWParam2 window(c.written);
        EXPECT_EQ(sim.doc.SetRecWindowParam(window), 1);
        EXPECT_EQ(sim.camera->Writes(), c.writes);
        EXPECT_EQ(routed, c.routed);
    }
    SimulatedWindowMove offline;
    offline.camera->SetConnected(false);
    CIFSZWParam2 window(current);
    EXPECT_EQ(offline.doc.SetRecWindowParam(window), 0);
}

TEST(PzWindowMove, HalfModeKeepsACustomWindowOnTheSmallerSensor)
{
    SimulatedWindowMove sim;
    sim.doc.SetStatusText("READY");
    sim.camera->SetText(2002, "1 500");
    sim.camera->SetText(2107, "500,OFF,OFF,1,1600 0 1280 960 ");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetWindowHalfMode("ON"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"2107=500,ON,OFF,1,800 0 1280 960 "}));
    EXPECT_EQ(sim.doc.GetRecWindowMode(), 1);
    EXPECT_TRUE(sim.doc.IsCustomFrameSize());

    sim.camera->SetText(2002, "3 500");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetWindowHalfMode("OFF"), 0) << "only while the window moves";
    EXPECT_TRUE(sim.camera->Writes().empty());
}

} // namespace
