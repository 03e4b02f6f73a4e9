// The video output setting, the chip list that stays empty, the labels
// over the live image and the camera popup menu's changes, on the
// simulated camera.

#include "SimulatedV5Camera.h"

#include "docview/CameraMenuCommandIds.h"
#include "docview/DocContextMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using camdoctest::SimulatedV5Camera;

TEST(VideoOutput, AShownSettingIsNotWrittenAgain)
{
    struct Doc : CSarnV5Doc {
        std::string GetAreaText(int32_t) override { return shown; }
        std::string shown = "0 0 640 480 16384 16384";
    };
    SimulatedV5Camera sim;
    Doc doc;
    doc.SetNodeNumber(1);
    doc.SetWaitContext(sim.Context());
    doc.SetControl(&sim.control);
    EXPECT_EQ(doc.SetVideoOutputText("0 0 640 480 16384 16384"), 1);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(doc.SetVideoOutputText("0 0 640 480 32768 32768"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"1079=0 0 640 480 32768 32768"});
    EXPECT_EQ(doc.VideoSetting().HScale, 32768);
    sim.camera->SetConnected(false);
    EXPECT_EQ(doc.SetVideoOutputText("0 0 640 480 65536 65536"), 0) << "offline";
}

TEST(ChipList, EmptyWhateverTheCameraReports)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1100, "2 G1R4 1 2 N1W1 3 4");
    EXPECT_TRUE(sim.doc.GetEmptyChipList().empty());
}

TEST(LiveLabels, BoxesShrinkToSmallImages)
{
    const struct {
        int32_t w;
        int32_t h;
        win::RECT zoom;
        win::RECT text;
    } rows[] = {
        {640, 480, {100, 50, 164, 80}, {-92, 50, 83, 74}},
        {40, 20, {100, 50, 141, 71}, {-92, 50, -51, 71}},
        {64, 30, {100, 50, 164, 80}, {-92, 50, -27, 74}},
        {174, 23, {100, 50, 164, 74}, {-92, 50, 83, 74}},
    };
    SimulatedV5Camera sim;
    sim.doc.KeepParam1088Text("x2");
    for (const auto& row : rows) {
        const LiveLabel zoom = sim.doc.DescribeZoomLabel(100, 50, row.w, row.h);
        EXPECT_EQ(zoom.box, row.zoom) << row.w << "x" << row.h;
        const LiveLabel text = sim.doc.DescribeTextLabel(100, 50, "REC", row.w, row.h, 0xFF);
        EXPECT_EQ(text.box, row.text) << row.w << "x" << row.h;
    }
    const LiveLabel zoom = sim.doc.DescribeZoomLabel(0, 0, 40, 40);
    EXPECT_EQ(zoom.box.right - zoom.box.left, 41) << "a 40-pixel image: 41 wide";
    EXPECT_EQ(zoom.text, "x2");
    EXPECT_EQ(zoom.background, 0x80FFFFu);
    EXPECT_EQ(zoom.fontHeight, 30);
}

TEST(CameraMenu, TheAeItemOfTheSettingIsChecked)
{
    struct Host : CameraDocHost {
        bool IsOperationRunning() const override { return running; }
        bool KtGuiCompatible() const override { return kt; }
        bool running = false;
        bool kt = false;
    };
    struct Doc : CSarnV5Doc {
        std::string GetAeSettingText() override { return ae; }
        std::string ae = "ON FULL HIGH";
    };
    const struct {
        const char* name;
        const char* status;
        const char* ae;
        bool running;
        bool kt;
        int32_t popup;
        int32_t item;
    } rows[] = {
        {"AE off", "READY", "OFF FULL LOW", false, false, 9, 0},
        {"AE at HIGH", "READY", "ON FULL HIGH", false, false, 9, 3},
        {"AE at LOW in VIEW", "VIEW", "ON CENTER LOW", false, false, 9, 1},
        {"recording", "REC", "ON FULL HIGH", false, false, -1, -1},
        {"an operation runs", "READY", "ON FULL HIGH", true, false, -1, -1},
        {"no AE setting", "READY", "", false, false, -1, -1},
        {"KT-GUI mode", "READY", "ON FULL NORMAL", false, true, 9, 2},
    };
    for (const auto& row : rows) {
        SimulatedV5Camera sim;
        Doc doc;
        auto host = std::make_shared<Host>();
        host->running = row.running;
        host->kt = row.kt;
        doc.SetHost(host);
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        doc.ae = row.ae;
        sim.camera->SetText(1502, row.status);
        sim.camera->SetText(2052, row.ae);
        doc.UpdateCameraStatus();
        const CSarnV5Doc::CameraMenuUpdate update = doc.UpdateSegmentMenu();
        EXPECT_TRUE(update.uncheckSegmentDisplay) << row.name;
        EXPECT_EQ(update.aePopup, row.popup) << row.name;
        EXPECT_EQ(update.aeItem, row.item) << row.name;
        EXPECT_EQ(update.removeUsbSave, row.kt) << row.name;

        // The loaded popup shows the same: "Segment Display" without its
        // mark, the one AE item of the setting checked.
        PopupMenu menu = LoadDocContextMenu(doc.GetContextSubMenuIndex());
        for (PopupMenuItem& item : menu)
            item.checked = item.id == kCmdSegmentDisplay;
        doc.AdjustContextMenu(menu);
        const bool usb = std::any_of(menu.begin(), menu.end(), [](const PopupMenuItem& i) { return i.id == kCmdUsbSave; });
        EXPECT_EQ(usb, !row.kt) << row.name;
        for (const PopupMenuItem& item : menu)
            EXPECT_FALSE(item.checked) << row.name << " " << item.text;
        const auto aePopup =
            std::find_if(menu.begin(), menu.end(), [](const PopupMenuItem& i) { return i.IsSubMenu(); });
        ASSERT_NE(aePopup, menu.end()) << row.name;
        const PopupMenu& ae = aePopup->items;
        ASSERT_EQ(ae.size(), 4u) << row.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ae[static_cast<size_t>(i)].checked, i == row.item) << row.name << " " << ae[static_cast<size_t>(i)].text;
    }
}

} // namespace
