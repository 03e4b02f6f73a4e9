// The main frame's reference-luminance panel: made once on first use and
// kept, shown and hidden through the main frame's camera port, and the
// question whether any connected camera of the bar still needs it.

#include "app/ui/RefLumiPanelHost.h"
#include "camera/docs/TestCameraDoc.h"
#include "camera/docs/ui/CameraOperationDlgs.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// A camera whose reference-luminance mode, image trigger and status are set.
class RefLumiCamera : public camdoctest::TestCameraDoc {
public:
    RefLumiCamera(bool isConnected, const char* mode, const char* trigger, const char* status)
        : mode_(mode), trigger_(trigger)
    {
        connected = isConnected;
        SetStatusText(status);
    }
    std::string GetImageTrigRefLumiMode() override { return mode_; }
    std::string GetImageTriggerText() override { return trigger_; }

private:
    std::string mode_;
    std::string trigger_;
};

TEST(RefLumiPanelHost, NoCameraInManualOverTheBarsCameras)
{
    const struct {
        const char* name;
        bool connected;
        const char* mode;
        const char* trigger;
        const char* status;
        bool noneInManual;
    } cases[] = {
        {"armed in MANUAL with the trigger on", true, "MANUAL", "ON", "ARM", false},
        {"recording", true, "MANUAL", "ON", "REC", true},
        {"trigger off", true, "MANUAL", "OFF", "ARM", true},
        {"FOLLOW", true, "FOLLOW", "ON", "ARM", true},
        {"not connected", false, "MANUAL", "ON", "ARM", true},
    };
    QWidget window;
    for (const auto& c : cases) {
        RefLumiCamera idle(true, "FOLLOW", "ON", "READY");
        RefLumiCamera camera(c.connected, c.mode, c.trigger, c.status);
        RefLumiPanelHost host(window, [&] { return std::vector<CDevCtlDoc*>{&idle, &camera}; }, nullptr);
        EXPECT_EQ(host.NoCameraInManual(), c.noneInManual) << c.name;
        EXPECT_FALSE(host.HasPanel()) << c.name << ": asking makes no panel";
    }
    RefLumiPanelHost empty(window, [] { return std::vector<CDevCtlDoc*>{}; }, nullptr);
    EXPECT_TRUE(empty.NoCameraInManual()) << "no cameras";
}

TEST(RefLumiPanelHost, OnePanelMadeOnFirstUseShownAndHiddenThroughThePort)
{
    QWidget window;
    RefLumiCamera armed(true, "MANUAL", "ON", "ARM");
    RefLumiPanelHost host(window, [&] { return std::vector<CDevCtlDoc*>{&armed}; },
                          [&]() -> CDevCtlDoc* { return &armed; });
    MainFrameCameraPort port(host);
    CameraMainFramePort& mainFrame = port;

    mainFrame.HideRefLumiSetupDlg();
    ASSERT_TRUE(host.HasPanel()) << "hiding makes the panel first";
    CRefLumiSetupDlg* panel = &host.Panel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), &window);

    EXPECT_FALSE(mainFrame.NoCameraInManualRefLumi());
    mainFrame.ShowRefLumiSetupDlg();
    EXPECT_EQ(&host.Panel(), panel) << "kept, not made again";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->Control(2354)->isEnabled()) << "the active camera is armed in MANUAL";
    mainFrame.HideRefLumiSetupDlg();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(&host.Panel(), panel);
}

} // namespace
