// The multi-camera bar and the camera frames it calls, both real: each
// case files a family's frame in the bar's node map, lets the bar handle
// the camera's event as it arrives (the X9 cameras all disconnected, an
// SDK-v6 recording ended, a V3 live redraw), and reads what the frame and
// its document show afterwards.

#include "CameraFrameFixture.h"

#include "camera/bar/BarFixture.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/SarnDocFixture.h"
#include "camera/docs/ui/CSarnChildFrame.h"
#include "camera/docs/ui/CX9ChildFrame.h"
#include "camera/sdk/V3ControlSink.h"
#include "camera/sdk/WaitContext.h"
#include "controls/ui/ExSlider.h"
#include "conversion/ui/SegScanDlg.h"
#include "docview/ui/ToolBarkt.h"
#include "outside/camsim/SimImages.h"
#include "outside/camsim/SimulatedJCam.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "platform/app/MessageQueue.h"

#include <QThread>

#include <algorithm>
#include <functional>
#include <utility>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace camerabar;
using camframetest::CameraFrame;

constexpr int16_t kNode = 1;

class BarAndFrames : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        // The frames ask the real bar.
        services.bar = std::make_shared<SarnBarFramePort>(*barSide.bar);
    }
    void TearDown() override
    {
        CameraFrame::TearDown();
        jcam.RemoveAll();
        v3Sink->Detach();
        v3->Drain();
    }

    // The opened frame and its document, filed under the family's node.
    void OpenAndRegister(CameraFamily family, const std::string& status)
    {
        Open(status);
        frameWindow = cameraFrame->FrameTarget();
        barSide.bar->SetNodeEntry(family, kNode, cameraFrame->GetActiveDocument(), frameWindow.get(), cameraFrame);
    }
    // Hands what the bar's window queued to the bar, then the frame's own
    // messages to the frame.
    void Deliver()
    {
        while (barSide.Dispatch() != 0) {
        }
        QCoreApplication::processEvents();
    }

    // ---- an X9 camera, connected; its events go to a queue nobody reads ----
    void UseX9Camera()
    {
        makeDocument = [this] {
            auto doc = std::make_unique<CX9Doc>();
            doc->SetNodeNumber(kNode);
            jcam.Connect({{"10.0.0.1", "", "setup", doc.get(), jcamEvents}});
            doc->SetControl(&jcam);
            return doc;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CX9ChildFrame(d, t, services);
        };
    }
    camsim::SimulatedJCamInstaller jcamInstalled;
    // Nobody reads the camera's events, so its completions never come: the
    // waits give up after a few milliseconds rather than the camera's limit.
    // A step set for the next wait runs inside it; whether the wait's
    // condition held right after the step is noted.
    camsdk::WaitContext JCamWaits()
    {
        camsdk::WaitContext context = camsdk::DefaultWaitContext();
        context.wait = [this, wait = context.wait](const std::function<bool()>& ready, uint32_t timeoutMs) {
            if (onJCamWait) {
                std::exchange(onJCamWait, nullptr)();
                jcamWaitEnds.push_back(ready());
                if (jcamWaitEnds.back())
                    return true;
            }
            return wait(ready, std::min<uint32_t>(timeoutMs, 20));
        };
        return context;
    }
    std::function<void()> onJCamWait;
    std::vector<bool> jcamWaitEnds;
    camsdk::CJCamifManage jcam{JCamWaits()};
    std::shared_ptr<ui::MessageQueue> jcamEvents = std::make_shared<ui::MessageQueue>();

    // ---- a third-generation camera behind the simulated control ----
    void UseV3Camera()
    {
        for (const auto& [id, text] : std::map<int32_t, std::string>{
                 {1028, "3"}, {1021, "0"}, {1025, "1"}, {1065, "0 0 640 480 1 0"}, {3021, "0"}})
            v3->SetParam(kNode, id, text);
        makeDocument = [this]() -> std::unique_ptr<ui::Document> {
            auto made = std::make_unique<CSarnDoc>();
            made->SetWaitContext(v3Context);
            made->SetNodeNumber(kNode);
            made->SetControl(v3Ctl.get());
            return made;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CSarnChildFrame(d, t, services);
        };
    }
    uint32_t v3Clock = 1000;
    std::shared_ptr<camsim::SimulatedV3Control> v3 = std::make_shared<camsim::SimulatedV3Control>();
    std::shared_ptr<v3test::DocumentWindow> v3Window = std::make_shared<v3test::DocumentWindow>();
    camsdk::WaitContext v3Context{[this] { return v3Clock; },
                                  [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                      v3->Drain();
                                      if (ready())
                                          return true;
                                      v3Clock += timeoutMs;
                                      return false;
                                  }};
    std::unique_ptr<camsdk::CSarnCtl> v3Ctl = std::make_unique<camsdk::CSarnCtl>(v3Context);
    std::shared_ptr<camsdk::V3ControlSink> v3Sink = [this] {
        auto sink = std::make_shared<camsdk::V3ControlSink>(v3Ctl.get(), v3Window);
        uint32_t cookie = 0;
        com::Advise(v3.get(), camsdk::V3EventsIid(), sink, &cookie);
        v3Ctl->AttachControl(v3);
        v3->SetLinkState(kNode, 0);
        v3->Drain();
        return sink;
    }();

    bartest::BarFixture barSide;
    std::shared_ptr<ui::MessageTarget> frameWindow;
};

struct SeamCase {
    const char* name;
    CameraFamily family;
    std::function<void()> use;   // the family's camera and frame
    std::function<void()> raise; // the event, as it reaches the bar
    std::function<void()> check; // what the frame shows then
};

TEST_F(BarAndFrames, EachFamilysEventReachesItsRealFrame)
{
    const auto toolbar = [this] { return cameraFrame->GetMainPlayToolBar(); };
    const std::vector<SeamCase> cases{
        {"the X9 cameras all disconnected: waits end and the toolbar range is cleared", kFamilyJCam,
         [this] { UseX9Camera(); },
         [&] {
             toolbar()->SetSliderRange({0, 0}, {0, 99});
             toolbar()->ShowPlayRange({0, 10}, {0, 20});
             ASSERT_EQ(toolbar()->Half().Slider()->GetSelEnd(), 20);
             mainFrame->shown.clear();
             barSide.bar->Family(kFamilyJCam).Nodes = 1;
             barSide.bar->StartDisconnectSteps();
             // While a command waits for the camera, its last X9 camera
             // reports the disconnection.
             onJCamWait = [this] {
                 barSide.window->PostMessage(kMsgJCamConnectionState, (uintptr_t{1} << 16) | 1, 0);
                 Deliver();
             };
             static_cast<CX9Doc*>(cameraFrame->GetActiveDocument())->CameraCommand1();
         },
         [&] {
             EXPECT_EQ(jcamWaitEnds, std::vector<bool>{true}) << "the command's wait ended at the disconnect";
             EXPECT_EQ(mainFrame->shown, (std::vector<std::string>{"close"})) << "the main window's message went";
             EXPECT_EQ(toolbar()->Half().Slider()->GetSelStart(), 0);
             EXPECT_EQ(toolbar()->Half().Slider()->GetSelEnd(), 0);
         }},
        {"an SDK-v6 recording ended without play data: the frame's flag follows the document", kFamilyV6, [] {},
         [this] {
             cameraFrame->SetNoPlayDataFlag(0);
             doc->noPlayData = true;
             mainFrame->BeginBusyCursor(); // the recording command's level
             barSide.window->PostMessage(0x8421, uintptr_t{1} << 16, 0);
         },
         [this] {
             EXPECT_EQ(cameraFrame->NoPlayDataFlag(), 1);
             EXPECT_EQ(mainFrame->BusyCount(), 0) << "the command's busy level ended";
         }},
        {"an SDK-v6 recording ended with play data", kFamilyV6, [] {},
         [this] {
             cameraFrame->SetNoPlayDataFlag(1);
             doc->noPlayData = false;
             barSide.window->PostMessage(0x8421, uintptr_t{1} << 16, 0);
         },
         [this] {
             EXPECT_EQ(cameraFrame->NoPlayDataFlag(), 0);
         }},
        {"an SDK-v5 recording ended without play data: the flag follows, the busy level stays", kFamilyV5, [] {},
         [this] {
             cameraFrame->SetNoPlayDataFlag(0);
             doc->noPlayData = true;
             mainFrame->BeginBusyCursor();
             barSide.window->PostMessage(0x8405, uintptr_t{1} << 16, 0);
         },
         [this] {
             EXPECT_EQ(cameraFrame->NoPlayDataFlag(), 1);
             EXPECT_EQ(mainFrame->BusyCount(), 1);
             mainFrame->EndBusyCursor();
         }},
        {"a V3 live redraw: the image is drawn and the frame's live notice carries the sample", kFamilyV3,
         [this] { UseV3Camera(); },
         [this] {
             cameraFrame->GetActiveDocument()->ResetLiveTimeMeasurement();
             barSide.bar->V3Events().OnEvent(
                 10, {com::Variant(kNode), com::Variant(camsim::MakePackedDib(64, 48, 24, 0x40))});
         },
         [this] {
             auto* sarn = dynamic_cast<CSarnDoc*>(cameraFrame->GetActiveDocument());
             ASSERT_NE(sarn, nullptr);
             const CLiveTimeMeasurement& live = sarn->LiveTimeMeasurement();
             ASSERT_EQ(live.Samples.size(), 1u) << "one sample taken for the redraw";
             EXPECT_NE(live.Samples[0].End, 0u) << "the frame's live notice ended the sample it carried";
             const std::shared_ptr<const Bitmap> shown = sarn->GetBitmap();
             ASSERT_TRUE(shown);
             EXPECT_EQ(shown->width(), 64) << "the camera's image was drawn";
         }},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.use();
        OpenAndRegister(c.family, "READY");
        c.raise();
        Deliver();
        c.check();
        barSide.bar->RemoveNodeEntry(c.family, kNode);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        jcam.RemoveAll();
        makeDocument = nullptr;
        makeFrame = nullptr;
    }
}

// ---- the segment scan of a camera shown in a frame with its graph pane ----

// A READY camera of three segments; each switch notes whether it ran on
// the interface thread, where the document and its panes live.
class ScannedCamera : public camframetest::ScriptedCameraDoc {
public:
    using ScriptedCameraDoc::ScriptedCameraDoc;
    int GetSegmentCount() const override { return 3; }
    int32_t GetCurrentSegment() override { return current; }
    int SwitchSegment(int32_t segment) override
    {
        switches.push_back(segment);
        onInterfaceThread = onInterfaceThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        current = segment;
        return 1;
    }
    int32_t current = 2;
    std::vector<int32_t> switches;
    bool onInterfaceThread = true;
};

// The program's scan window over the bar's switches.
struct ScanWindowHost : bartest::RecordingHost {
    int RunSegmentScanDialog(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle) override
    {
        return conversion::RunSegmentScan(switcher, cameraTitle);
    }
};

TEST_F(BarAndFrames, TheSegmentScanSwitchesTheCameraOnTheInterfaceThread)
{
    makeDocument = [this] { return std::make_unique<ScannedCamera>(log); };
    Open("READY");
    auto* camera = dynamic_cast<ScannedCamera*>(cameraFrame->GetActiveDocument());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->IsReady());
    // The bar's cameras: this one (the template owns it).
    auto listed = std::make_shared<bartest::ListedDocs>();
    listed->docs.emplace_back(std::shared_ptr<CDevCtlDoc>(), camera);
    InstallCameraDocSource(listed);

    auto host = std::make_shared<ScanWindowHost>();
    host->settings.program.chgSegRetry = 1;
    CSarnBar scanBar(host, barSide.Context());
    EXPECT_EQ(scanBar.RunSegmentScan(camera), 1u);
    EXPECT_EQ(camera->switches, (std::vector<int32_t>{1, 2, 3, 2})) << "every segment, then back to the second";
    EXPECT_EQ(camera->current, 2);
    EXPECT_TRUE(camera->onInterfaceThread) << "a switch ran on the scan's worker";
    InstallCameraDocSource(nullptr);
}

} // namespace
