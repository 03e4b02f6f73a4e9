#pragma once

// An SDK-v5 camera document bound to one simulated camera through the real
// camera control. Time is virtual: a wait first lets the camera's thread
// post what it queued and hands the posted completions to the control on
// this thread, then either its condition holds or the clock moves by the
// wait's length.

#include "camera/docs/CSarnV5Doc.h"
#include "outside/camsim/SimStoreCamCtl.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace camdoctest {

inline std::string SarnV5Fixture()
{
    return testing_support::TempDir::read(std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camsim" /
                                          "sarn-v5.txt");
}

// Doc is the SDK-v5 document or one derived from it; extra fixture lines
// are added to (and override) the SDK-v5 camera's.
template <class Doc>
struct SimulatedCameraOf {
    explicit SimulatedCameraOf(const std::string& extraFixture = std::string())
        : camera(std::make_shared<camsim::SimCameraNode>(1, SarnV5Fixture() + "\n" + extraFixture))
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(Context());
        doc.SetControl(&control);
        doc.SetReadFailureReporter([this](const std::string& text) { readFailures.push_back(text); });
    }

    camsdk::WaitContext Context()
    {
        return {[this] { return clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    camera->Drain();
                    control.DeliverPosted();
                    if (onPump)
                        std::exchange(onPump, nullptr)();
                    if (ready())
                        return true;
                    clock += timeoutMs;
                    return false;
                }};
    }

    uint32_t clock = 1000;
    std::shared_ptr<camsim::SimCameraNode> camera;
    camsim::SimStoreCamCtl control{{camera}, Context()};
    Doc doc;
    std::vector<std::string> readFailures;

    // Re-entry: runs once inside the next wait, as a message the wait
    // lets through.
    std::function<void()> onPump;
};

using SimulatedV5Camera = SimulatedCameraOf<CSarnV5Doc>;

} // namespace camdoctest
