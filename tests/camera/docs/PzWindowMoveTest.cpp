// The window-move PZ document over a simulated camera: positions kept on
// the sensor and on the readout grid in full and half resolution, and what
// a window write sends (nothing for the camera's own window, the state
// machine for a mode change during live view).

#include "SimulatedV5Camera.h"

#include "camera/docs/CPZWndMoveDoc.h"
#include "camera/docs/CameraDocClasses.h"
#include "camparam/CIFSZDataManeger.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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
    const std::shared_ptr<CDevCtlDoc> doc = CreateCameraDoc(CPZWndMoveDoc::kClassName);
    EXPECT_NE(dynamic_cast<CPZWndMoveDoc*>(doc.get()), nullptr);
    EXPECT_EQ(doc->SupportsWindowMove(), 1);
    EXPECT_EQ(CreateCameraDoc(CPZ1Doc::kClassName)->SupportsWindowMove(), 0) << "only the window-move document";
}

TEST(PzWindowMove, TheSensorIsHalvedInHalfResolution)
{
    const struct {
        int32_t mode, width, height;
    } cases[] = {{0, 2560, 1920}, {1, 1280, 960}, {2, 1280, 960}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SimulatedWindowMove sim;
        int32_t width = 0;
        int32_t height = 0;
        sim.doc.GetSensorSizeWm(c.mode, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(sim.doc.GetSensorWidthWm(c.mode), c.width);
        EXPECT_EQ(sim.doc.GetSensorHeightWm(c.mode), c.height);
    }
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

    std::vector<std::string> modes;
    EXPECT_EQ(sim.doc.GetWindowHalfModeList(modes), 1);
    EXPECT_EQ(modes, (std::vector<std::string>{"OFF", "ON"}));
}

TEST(PzWindowMove, ThePlayedWindowsModeIsItsFirstFlag)
{
    SimulatedWindowMove sim;
    sim.camera->SetText(3107, "500,ON,OFF,1,0 0 640 480 ");
    EXPECT_EQ(sim.doc.GetPlayWindowMode(), 1);
    sim.camera->SetText(3107, "500,OFF,OFF,1,0 0 640 480 ");
    EXPECT_EQ(sim.doc.GetPlayWindowMode(), 0);
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetPlayWindowMode(), CIFSZWParam2().Flag1) << "offline the empty window's";
}

} // namespace

namespace {

TEST(PzWindowMoveSizes, RateAndSizeAreTheWindows)
{
    const struct {
        const char* window;
        const char* rate;
        const char* size;
        bool custom;
    } cases[] = {
        {"500,OFF,ON,1,0 0 640 480 ", "500", "640x480", false},
        {"2000,ON,OFF,1,64 8 320 240 ", "2000*", "320x240*", true},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(2107, c.window);
        EXPECT_EQ(sim.doc.GetRecFrameRateStr(), c.rate) << c.window;
        EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), c.size) << c.window;
        EXPECT_EQ(sim.doc.IsCustomFrameSize(), c.custom) << c.window;
    }
    SimulatedWindowMove none;
    none.camera->SetText(2107, "500,OFF,ON,0,");
    EXPECT_EQ(none.doc.GetRecFrameSizeStr(), "") << "a window parameter without windows has no size";
}

// The size of the selection: the window parameter's first window, or the
// table entry's width and height (the seventh and eighth words of 2002).
TEST(PzWindowMoveSizes, SizeOfTheSelection)
{
    const struct {
        const char* name;
        const char* selection;
        const char* window;
        bool answer;
        int32_t width;
        int32_t height;
    } cases[] = {
        {"WindowMove", "1", "500,OFF,ON,1,64 8 320 240 ", true, 320, 240},
        {"WindowMoveWithoutWindows", "1", "500,OFF,ON,0,", false, -1, -1},
        {"TableEntry", "2 500 500 1280x960 0 0 1280 960", "500,OFF,ON,1,64 8 320 240 ", true, 1280, 960},
        {"ShortTableEntry", "2 500 500", "500,OFF,ON,1,64 8 320 240 ", false, -1, -1},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(2002, c.selection);
        sim.camera->SetText(2107, c.window);
        int32_t width = -1;
        int32_t height = -1;
        EXPECT_EQ(sim.doc.GetWindowSize(width, height), c.answer) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

TEST(PzWindowMoveSizes, CustomTextsOfACustomWindow)
{
    const struct {
        const char* window;
        const char* rate;
        const char* size;
        bool answer;
    } cases[] = {
        {"2000,ON,OFF,1,64 8 320 240 ", "2000*", "320x240*", true},
        // A table size: the size table's entry 0 (its rate and size marked custom).
        {"500,OFF,ON,1,0 0 640 480 ", "1000*", "1280x960*", true},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(2107, c.window);
        sim.camera->SetText(4003, "0 1000 1000 1280x960 0 960 1280 0,1 500 500 640x480 0 480 640 0");
        std::string rate;
        std::string size;
        EXPECT_EQ(sim.doc.GetCustomRateSizeTexts(rate, size), c.answer) << c.window;
        EXPECT_EQ(rate, c.rate) << c.window;
        EXPECT_EQ(size, c.size) << c.window;
    }
}

TEST(PzWindowMoveSizes, SelectionIsBroughtIntoTheWindowMoveForm)
{
    const struct {
        const char* name;
        const char* selection; // 2002
        std::vector<std::string> writes;
    } cases[] = {
        {"TableSize", "3 1000 a b c d 1280 960", {"2107=1000,OFF,ON,1,0 0 1280 960 ", "2002=1"}},
        {"CustomSizeCentred", "0 500", {"2107=500,OFF,OFF,1,960 720 640 480 ", "2002=1"}},
        {"AlreadyMoving", "1 500", {}},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.doc.SetStatusText("READY");
        sim.camera->SetText(2002, c.selection);
        sim.camera->SetText(2054, "500 500 640x480 640 480 640 480");
        sim.camera->SetText(2107, "500,OFF,OFF,1,0 0 64 8 ");
        sim.camera->ClearLog();
        sim.doc.InitFrameSizeSelection();
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
    }
}

TEST(PzWindowMoveSizes, LiveOffsetOfTheWindowOnTheGrid)
{
    const struct {
        const char* window;
        uint32_t liveWidth, liveHeight;
        uint32_t x, y;
    } cases[] = {
        {"500,OFF,ON,1,0 0 640 480 ", 1280, 1024, 320, 272},   // centred: the margins halved
        {"500,OFF,ON,1,0 0 600 470 ", 1280, 1024, 320, 272},   // 340 and 277 onto the grid
        {"500,OFF,OFF,1,1600 100 640 480 ", 2560, 1920, 1600, 96},
        {"500,ON,OFF,1,1600 100 640 480 ", 1280, 960, 768, 48}, // half resolution halves the position
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(2107, c.window);
        uint32_t x = 1;
        uint32_t y = 1;
        sim.doc.GetLiveWindowOffset(x, y, c.liveWidth, c.liveHeight);
        EXPECT_EQ(x, c.x) << c.window;
        EXPECT_EQ(y, c.y) << c.window;
    }
}

TEST(PzWindowMoveSizes, TheCustomSwitchSelectsWindowMoveEitherWay)
{
    for (const bool on : {true, false}) {
        SimulatedWindowMove sim;
        sim.camera->SetText(2002, "3 1000 a b c d 1280 960");
        sim.camera->ClearLog();
        EXPECT_TRUE(sim.doc.SetCustomFrameSizeActive(on)) << on;
        EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"2002=1"})) << on;
    }
}

TEST(PzWindowMoveSizes, RateAndSizeWrittenAsAWindow)
{
    SimulatedWindowMove sim;
    sim.doc.SetStatusText("READY");
    sim.camera->SetText(2002, "1 500");
    sim.camera->SetText(2054, "500 500 640x480 640 480 640 480");
    sim.camera->SetText(2107, "500,OFF,OFF,1,1920 0 640 480 ");
    sim.camera->SetText(4003, "0 500 500 640x480 0 480 640 0,1 2000 2000 2560x1920 0 1920 2560 0,"
                              "2 1000 1000 1280x960 0 960 1280 0");
    sim.camera->ClearLog();
    // A custom pair keeps the mode; the window moves back onto the sensor
    // and the custom size follows.
    EXPECT_EQ(sim.doc.SetRecFrameRateSize("800*", "1280x480*"), 1);
    const std::vector<std::string> custom = sim.camera->Writes();
    ASSERT_FALSE(custom.empty());
    EXPECT_EQ(custom.front(), "2107=800,OFF,OFF,1,1280 0 1280 480 ");

    // A table pair keeps the camera's position while the window moves.
    sim.camera->SetText(2107, "500,OFF,OFF,1,64 8 640 480 ");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetRecFrameRateSize("1000", "1280x960"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"2107=1000,OFF,ON,1,64 8 1280 960 "}));

    // A pair the table does not hold writes nothing; nor does the pair of
    // entry 1, which is the window-move selection and no size of the table.
    for (const auto& [rate, size] : {std::pair{"1000", "640x480"}, {"2000", "2560x1920"}}) {
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetRecFrameRateSize(rate, size), 0) << rate << " " << size;
        EXPECT_TRUE(sim.camera->Writes().empty()) << rate << " " << size;
    }
}

// The size table without its window-move entry (entry 1), and without the
// custom entry (entry 0) where that is asked; an empty text makes no table.
TEST(PzWindowMoveSizes, SizeTableLeavesOutTheWindowMoveEntry)
{
    const struct {
        const char* name;
        const char* table;
        bool skipFirst;
        bool filled;
        std::vector<int32_t> indexes;
    } cases[] = {
        {"AllButEntry1", "0 500 500 640x480 0 480 640 0,1 2000 2000 2560x1920 0 1920 2560 0,"
                         "2 1000 1000 1280x960 0 960 1280 0", false, true, {0, 2}},
        {"WithoutTheCustomEntry", "0 500 500 640x480 0 480 640 0,1 2000 2000 2560x1920 0 1920 2560 0,"
                                  "2 1000 1000 1280x960 0 960 1280 0", true, true, {2}},
        {"OnlyTheWindowMoveEntry", "0 500 500 640x480 0 480 640 0,1 2000 2000 2560x1920 0 1920 2560 0", true,
         true, {}},
        {"Empty", "", false, false, {}},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(4003, c.table);
        const std::unique_ptr<CIFSZDataManeger> table = sim.doc.CreateSizeManager(c.skipFirst);
        ASSERT_EQ(table != nullptr, c.filled) << c.name;
        std::vector<int32_t> indexes;
        CIFSZData entry;
        for (int i = 0; table && table->GetEntry(i, entry); ++i)
            indexes.push_back(entry.Index);
        EXPECT_EQ(indexes, c.indexes) << c.name;
    }
}

// The window-move document's size table is the PZ one over the camera's
// timing and model: a pair the camera's timing cannot record is no choice,
// where the PZ1 document's table (the BZ8 kind) takes every entry. With
// trigger reset in force it keeps the recording bit depth and 1653's mode.
TEST(PzWindowMoveSizes, TheSizeTableIsThePzOneOfTheCamerasTiming)
{
    const char* const table = "0 500 500 640x480 0 480 640 0,1 2000 2000 2560x1920 0 1920 2560 0,"
                              "2 1000 1000 1280x960 0 960 1280 0,3 900000 900000 2560x1920 0 1920 2560 0";
    const struct {
        const char* name;
        const char* trigReset;
        int32_t depth;
        const char* mode;
    } cases[] = {
        {"TriggerResetOff", "OFF", -1, ""},
        {"TriggerResetOn", "ON", 10, "ON"},
    };
    for (const auto& c : cases) {
        SimulatedWindowMove sim;
        sim.camera->SetText(4003, table);
        sim.camera->SetText(2076, c.trigReset);
        sim.camera->SetText(2055, "10");
        sim.camera->SetText(1653, "ON");
        const std::unique_ptr<CIFSZDataManeger> pz = sim.doc.CreateSizeManager(false);
        ASSERT_NE(pz, nullptr) << c.name;
        EXPECT_EQ(pz->GetBitDepth(), c.depth) << c.name;
        EXPECT_EQ(pz->GetModeText(), c.mode) << c.name;
        EXPECT_TRUE(pz->AcceptForSizeList(1000, "1280x960")) << c.name;
        EXPECT_FALSE(pz->AcceptForSizeList(900000, "2560x1920")) << c.name << ": beyond the camera's timing";

        camdoctest::SimulatedCameraOf<CPZ1Doc> pz1(PzFixture());
        pz1.doc.RefreshMaxFrameRate();
        pz1.camera->SetText(4003, table);
        const std::unique_ptr<CIFSZDataManeger> bz8 = pz1.doc.CreateSizeManager(false);
        ASSERT_NE(bz8, nullptr) << c.name;
        EXPECT_TRUE(bz8->AcceptForSizeList(900000, "2560x1920")) << c.name << ": the PZ1 table takes every entry";
    }
    SimulatedWindowMove empty;
    empty.camera->SetText(4003, "");
    EXPECT_EQ(empty.doc.CreateSizeManager(false), nullptr) << "no table without entries";
}

} // namespace
