// A camera frame over an SDK-v5 document bound to a simulated camera: a
// parameter the camera changes, reported from the camera's side as a posted
// notice, reaches the frame's controls through the real document.

#include "CameraFrameFixture.h"

#include "camera/docs/SimulatedV5Camera.h"

#include <thread>

namespace {

using namespace camframe;
using camframetest::CameraFrame;

TEST_F(CameraFrame, ASimulatedCamerasGainChangeReachesBothGainCombos)
{
    const std::shared_ptr<camsim::SimCameraNode> camera =
        std::make_shared<camsim::SimCameraNode>(1, camdoctest::SarnV5Fixture());
    uint32_t clock = 1000;
    camsim::SimStoreCamCtl* delivering = nullptr;
    const camsdk::WaitContext context{[&clock] { return clock; },
                                      [&](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                          camera->Drain();
                                          if (delivering)
                                              delivering->DeliverPosted();
                                          if (ready())
                                              return true;
                                          clock += timeoutMs;
                                          return false;
                                      }};
    camsim::SimStoreCamCtl control{{camera}, context};
    delivering = &control;
    makeDocument = [&]() -> std::unique_ptr<ui::Document> {
        auto v5 = std::make_unique<CSarnV5Doc>();
        v5->SetNodeNumber(1);
        v5->SetWaitContext(context);
        v5->SetControl(&control);
        return v5;
    };
    camera->SetText(1502, "VIEW");
    camera->SetText(2020, "NORMAL");
    Open();
    auto* v5 = dynamic_cast<CSarnV5Doc*>(frame->GetActiveDocument());
    ASSERT_NE(v5, nullptr);
    v5->UpdateCameraStatus();
    ASSERT_TRUE(v5->IsView());
    v5->SetInitialized(true);

    frame->RefreshAllParamControls();
    EXPECT_EQ(Combo(1360)->currentText(), "NORMAL");

    const std::shared_ptr<ui::MessageTarget> target = frame->FrameTarget();
    std::thread cameraSide([camera, target] {
        camera->SetText(2020, "HIGH");
        target->PostMessage(kMsgParamChanged, 1, 2020);
    });
    cameraSide.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(Combo(1360)->currentText(), "HIGH");
    EXPECT_EQ(Combo(1369)->currentText(), "HIGH") << "the bar's gain shows the live value too";
    main->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

} // namespace
