#pragma once

// The third-generation camera document over the simulated control, for
// tests: the window the control's sink posts to, and a fixture that wires
// document, control and sink together and shows the camera traffic (methods
// called, values written) since the last look. Events reach the document as
// posted messages, handled on the test's thread whenever a wait lets
// messages through; the clock is virtual.

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace v3test {

using camsim::SimulatedV3Control;

// The window the control's sink posts to; its queue is handled on the test's
// thread whenever a wait lets messages through.
class DocumentWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        return PostMessage(msg, wParam, lParam, nullptr);
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t, std::unique_ptr<ui::MessagePayload> payload) override
    {
        std::lock_guard guard(lock_);
        if (auto* args = ui::PayloadValue<camsdk::V3EventArgs>(payload.get()); args && msg == camsdk::WM_V3_CONTROL_EVENT)
            queue_.push_back({static_cast<int32_t>(wParam), *args});
        return true;
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
    void DeliverTo(CSarnDoc& doc)
    {
        for (;;) {
            std::pair<int32_t, camsdk::V3EventArgs> event;
            {
                std::lock_guard guard(lock_);
                if (queue_.empty())
                    return;
                event = std::move(queue_.front());
                queue_.pop_front();
            }
            delivered.push_back(event);
            doc.OnControlEvent(event.first, event.second);
        }
    }
    // Every event handed to the document, in order (the test's thread only).
    std::vector<std::pair<int32_t, camsdk::V3EventArgs>> delivered;

private:
    std::mutex lock_;
    std::deque<std::pair<int32_t, camsdk::V3EventArgs>> queue_;
};

// The document, keeping the segments each refresh of the segment status
// was told had changed.
struct SarnDocSeen : CSarnDoc {
    std::vector<std::map<int32_t, int32_t>> changedSegments;
    int RefreshSegmentStatus(const std::map<int32_t, int32_t>& changed) override
    {
        changedSegments.push_back(changed);
        return CSarnDoc::RefreshSegmentStatus(changed);
    }
};

class SarnDocTest : public ::testing::Test {
protected:
    SarnDocTest()
    {
        const camsdk::WaitContext context{[this] { return clock; },
                                          [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                              control->Drain();
                                              window->DeliverTo(doc);
                                              if (onWait) {
                                                  auto step = std::move(onWait);
                                                  onWait = nullptr;
                                                  step();
                                              }
                                              if (ready())
                                                  return true;
                                              clock += timeoutMs;
                                              return false;
                                          }};
        ctl = std::make_unique<camsdk::CSarnCtl>(context);
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), window);
        com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie);
        ctl->AttachControl(control);
        control->SetLinkState(1, 0);
        control->Drain();
        doc.SetWaitContext(context);
        doc.SetNodeNumber(1);
        doc.SetControl(ctl.get());
        doc.SetReadFailureReporter([this](const std::string& text) { readFailures.push_back(text); });
        doc.SetHost(host);
    }
    ~SarnDocTest() override
    {
        sink->Detach();
        control->Drain();
    }

    void Camera(const std::map<int32_t, std::string>& params)
    {
        for (const auto& [id, text] : params)
            control->SetParam(1, id, text);
    }
    // The camera traffic since the last look, and forget it.
    std::vector<com::DISPID> Methods()
    {
        std::vector<com::DISPID> ids = control->MethodIds();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(seenMethods_));
        seenMethods_ += ids.size();
        return ids;
    }

    // Keeps the application's remembered low-light rate.
    struct Host : CameraDocHost {
        std::string lowLightRate = "100pps";
        bool busy = false;
        bool ratePriority = true;
        int32_t connectionType = 0;
        std::string iniPath;
        std::string IniPath() const override { return iniPath; }
        bool FrameRatePriority() const override { return ratePriority; }
        bool IsOperationRunning() const override { return busy; }
        int32_t ConnectionType() const override { return connectionType; }
        std::string LowLightRateSetting() const override { return lowLightRate; }
        void StoreLowLightRateSetting(const std::string& rate) override { lowLightRate = rate; }
    };

    // The camera writes since the last look, and forget them.
    std::vector<std::pair<int32_t, std::string>> NewWrites()
    {
        auto writes = control->Writes();
        writes.erase(writes.begin(), writes.begin() + static_cast<long>(seenWrites_));
        seenWrites_ += writes.size();
        return writes;
    }

    uint32_t clock = 1000;
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::function<void()> onWait;
    std::shared_ptr<SimulatedV3Control> control = std::make_shared<SimulatedV3Control>();
    std::shared_ptr<DocumentWindow> window = std::make_shared<DocumentWindow>();
    std::unique_ptr<camsdk::CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
    SarnDocSeen doc;
    std::vector<std::string> readFailures;

private:
    size_t seenMethods_ = 0;
    size_t seenWrites_ = 0;
};

} // namespace v3test
