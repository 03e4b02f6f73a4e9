// Waits on the user-interface thread: the camera's reports reach the control
// as messages posted from the camera's thread and handled inside the wait.

#include "camera/sdk/CSarnCtl.h"
#include "camera/sdk/FakeV3Control.h"
#include "platform/app/ModalWait.h"
#include "platform/app/UiThread.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/QtModalWaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kCommandEnd = 0x8402;
constexpr uint32_t kCloseControl = 0x8403;

// The host's side: turns the posted camera events into the control's calls,
// as the multi-camera bar does.
struct Host : ui::MessageHandler {
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        if (msg == kCommandEnd) {
            ctl->SignalCommandEnd(static_cast<int16_t>(wParam >> 16), static_cast<int32_t>(wParam & 0xFFFF),
                                  static_cast<int32_t>(lParam));
            return true;
        }
        if (msg == kCloseControl) {
            ctl.reset();
            return true;
        }
        return false;
    }
    std::unique_ptr<camsdk::CSarnCtl> ctl = std::make_unique<camsdk::CSarnCtl>();
};

class UiThreadWaits : public testing::Test {
protected:
    void SetUp() override
    {
        ui::InstallQtModalWaiter();
        host.ctl->AttachControl(control);
        host.ctl->SetNodeState(1, 0);
    }
    void TearDown() override
    {
        for (auto& t : cameraThreads)
            t.join();
        ui::InstallModalWaiter(nullptr);
        ui::ClearUserInterfaceThread();
    }

    // The camera reports from its own thread once the command was sent.
    void ReportFromCameraThread(com::DISPID method, uint32_t msg, uintptr_t wParam, intptr_t lParam)
    {
        control->onCall = [=, this](const camtest::V3Call& call) {
            if (call.dispid == method)
                cameraThreads.emplace_back([=, handle = target.Handle()] { handle->PostMessage(msg, wParam, lParam); });
        };
    }

    Host host;
    ui::MessageQueueTarget target{host};
    std::shared_ptr<camtest::FakeV3Control> control = std::make_shared<camtest::FakeV3Control>();
    std::vector<std::thread> cameraThreads;
};

TEST_F(UiThreadWaits, CompletionPostedFromTheCameraThreadEndsTheCommand)
{
    ReportFromCameraThread(156, kCommandEnd, (1u << 16) | 1028u, 3);
    EXPECT_EQ(host.ctl->RunCmd156(1), 1);
}

TEST_F(UiThreadWaits, ControlClosedDuringTheWaitEndsItWithoutTouchingIt)
{
    camsdk::CSarnCtl* raw = host.ctl.get();
    ReportFromCameraThread(166, kCloseControl, 0, 0);
    EXPECT_EQ(raw->RunCmd166(1), 0);
    EXPECT_EQ(host.ctl, nullptr);
}

} // namespace
