// A third-generation camera's working session over the simulated control,
// with the camera's side on threads of its own: connect, live output with
// frames arriving, a recording, a save whose progress arrives while the busy
// dialog waits, and the disconnection. Every event reaches the document as a
// posted message handled on the test's (user-interface) thread; the only
// waits are the document's message-pumping waits.

#include "SarnDocFixture.h"

#include "camera/docs/CameraSavePorts.h"
#include "camera/sdk/V3ControlEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int16_t kNode = 1;
constexpr com::DISPID kStateEvent = 11;
constexpr int32_t kReady = 3;
constexpr int32_t kView = 5;
constexpr int32_t kRec = 7;
constexpr int32_t kSave = 8;
constexpr int kLiveFrames = 24;
constexpr int kProgressSteps = 10;

// The busy dialog's save mode: the save starts, then the dialog waits,
// letting messages through, until the camera has reported the whole
// transfer and is READY again.
struct ProgressDialog : BusyDialogPort {
    ProgressDialog(camsim::SimulatedV3Control& control, v3test::DocumentWindow& window)
        : control_(control), window_(window)
    {
    }
    int RunSave(CDevCtlDoc& doc, const std::string& text) override
    {
        const int started = BusyDialogPort::RunSave(doc, text);
        if (started != 1)
            return started;
        std::thread camera([this] {
            control_.Raise(kStateEvent, {com::Variant(kNode), com::Variant(kSave)});
            control_.Raise(camsdk::V3_EVENT_TRANSFER_STARTED, {com::Variant(kNode), com::Variant(std::string("500"))});
            for (int step = 1; step <= kProgressSteps; ++step)
                control_.Raise(camsdk::V3_EVENT_TRANSFER_PROGRESS,
                               {com::Variant(kNode), com::Variant(std::to_string(step * 50))});
            control_.Raise(kStateEvent, {com::Variant(kNode), com::Variant(kReady)});
        });
        auto& sarn = static_cast<CSarnDoc&>(doc);
        const auto done = [&] { return progress() == kProgressSteps && sarn.GetStatusCode() == kReady; };
        // The camera's thread may not have begun yet; a broken transfer
        // keeps the test here until its time-out fails it.
        while (!done()) {
            doc.GetWaitContext().wait(done, 50);
            std::this_thread::yield();
        }
        camera.join();
        return done() ? 1 : 0;
    }
    int progress() const
    {
        return static_cast<int>(std::count_if(window_.delivered.begin(), window_.delivered.end(), [](const auto& e) {
            return e.first == camsdk::V3_EVENT_TRANSFER_PROGRESS;
        }));
    }

private:
    camsim::SimulatedV3Control& control_;
    v3test::DocumentWindow& window_;
};

// The bar with the frame counter showing frame numbers: a scene's frames
// are its range.
struct FrameCounterBar : SaveBarPort {
    bool FrameCounterMode() const override { return false; }
};

class SarnDocScenario : public v3test::SarnDocTest {
protected:
    // Lets the camera's events in until ready() holds.
    bool Settle(const std::function<bool()>& ready)
    {
        for (int tries = 0; tries < 1000 && !ready(); ++tries) {
            control->Drain();
            window->DeliverTo(doc);
        }
        return ready();
    }
    std::vector<std::string> Delivered(com::DISPID dispid) const
    {
        std::vector<std::string> texts;
        for (const auto& [id, args] : window->delivered)
            if (id == dispid && args.size() > 1)
                texts.push_back(args[1].Type() == com::VT_BSTR ? args[1].Bstr() : std::to_string(args[1].I4()));
        return texts;
    }
};

TEST_F(SarnDocScenario, ConnectLiveRecordSaveDisconnect)
{
    Camera({{1021, "0"}, {3021, "0"}, {3044, "-1"}, {3037, "0 0"}});
    doc.BarSettings().liveOffDelayMs = 0;
    auto dialog = std::make_shared<ProgressDialog>(*control, *window);
    doc.SetBusyDialog(dialog);
    doc.SetSaveBar(std::make_shared<FrameCounterBar>());
    SBILIST& list = *doc.GetBlockListPtr();
    list.mode = 2;
    SbiBlock block;
    block.number = 0;
    block.first = 0;
    block.last = 499;
    list.blocks = {block};
    list.count = 1;

    // Connected: the camera reports VIEW.
    control->Raise(kStateEvent, {com::Variant(kNode), com::Variant(kView)});
    ASSERT_TRUE(Settle([&] { return doc.GetStatusCode() == kView; }));
    ASSERT_TRUE(doc.IsConnected());

    // Live output on, and frames arrive from the camera's own thread.
    ASSERT_EQ(doc.SetLiveOn(true), 1);
    EXPECT_EQ(control->Param(kNode, 1021), "1");
    std::thread camera([&] {
        for (int i = 0; i < kLiveFrames; ++i) {
            control->RaiseWithRef(camsdk::V3_EVENT_LIVE_REDRAW, kNode, com::Variant(int32_t{i}));
        }
    });
    camera.join();
    EXPECT_TRUE(Settle([&] {
        return std::count_if(window->delivered.begin(), window->delivered.end(),
                             [](const auto& e) { return e.first == camsdk::V3_EVENT_LIVE_REDRAW; }) == kLiveFrames;
    })) << "every frame reaches the user-interface thread";

    // A recording: armed, recorded, READY again with the recording held.
    ASSERT_EQ(doc.CameraCommand2(), 1);
    control->Raise(kStateEvent, {com::Variant(kNode), com::Variant(kRec)});
    control->Raise(kStateEvent, {com::Variant(kNode), com::Variant(kReady)});
    ASSERT_TRUE(Settle([&] { return doc.GetStatusCode() == kReady; }));

    // The save: range, live output off, the save command with the path,
    // then the progress while the dialog waits.
    SaveScene scene;
    scene.startFrame = 100;
    scene.endFrame = 199;
    scene.outputBase = "/data/out/scene.tvr";
    EXPECT_EQ(doc.Save2(scene, false), 1);
    EXPECT_EQ(control->Param(kNode, 3037), "100 199");
    EXPECT_EQ(control->Param(kNode, 1021), "0");
    const std::vector<camsim::V3SimCall> calls = control->Calls();
    const auto save = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.dispid == 161; });
    ASSERT_NE(save, calls.end());
    EXPECT_EQ(save->args[1].Deref().Bstr(), "/data/out/scene.tvr");
    std::vector<std::string> expected;
    for (int step = 1; step <= kProgressSteps; ++step)
        expected.push_back(std::to_string(step * 50));
    EXPECT_EQ(Delivered(camsdk::V3_EVENT_TRANSFER_STARTED), (std::vector<std::string>{"500"}));
    EXPECT_EQ(Delivered(camsdk::V3_EVENT_TRANSFER_PROGRESS), expected) << "in the camera's order";

    // Disconnected: nothing more is written.
    control->SetLinkState(kNode, 3);
    ASSERT_TRUE(Settle([&] { return !doc.IsConnected(); }));
    NewWrites();
    EXPECT_EQ(doc.Save2(scene, false), 0);
    EXPECT_EQ(doc.SetLiveOn(true), 0);
    EXPECT_TRUE(NewWrites().empty());
}

} // namespace
