#pragma once

// One third-generation camera node's parameter access over the simulated
// control, without a document: completions are handled whenever the access
// waits, other camera events are dropped, and the clock is virtual.

#include "camera/docs/SarnV3ParamAccess.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace v3test {

using camsim::SimulatedV3Control;

// Camera events other than completions are of no interest here.
class NoWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
};

class SarnV3ParamAccessTest : public ::testing::Test {
protected:
    SarnV3ParamAccessTest()
    {
        const camsdk::WaitContext context{[this] { return clock; },
                                          [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                              control->Drain();
                                              if (ready())
                                                  return true;
                                              clock += timeoutMs;
                                              return false;
                                          }};
        ctl = std::make_unique<camsdk::CSarnCtl>(context);
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), std::make_shared<NoWindow>());
        com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie);
        ctl->AttachControl(control);
        control->SetLinkState(1, 0);
        control->Drain();
        access.SetControl(ctl.get());
    }
    ~SarnV3ParamAccessTest() override
    {
        sink->Detach();
        control->Drain();
    }

    uint32_t clock = 1000;
    int32_t node = 1;
    std::vector<std::string> failures;
    std::shared_ptr<SimulatedV3Control> control = std::make_shared<SimulatedV3Control>();
    std::unique_ptr<camsdk::CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
    SarnV3ParamAccess access{node, [this](const std::string& text) { failures.push_back(text); }};
};

} // namespace v3test
