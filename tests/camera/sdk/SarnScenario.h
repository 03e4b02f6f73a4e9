#pragma once

// A camera manager of one generation over simulated cameras, with the bar's
// window recording what the sinks post. The manager goes before the
// simulation, as the bar's controls go before the components at shutdown.

#include "PostRecorder.h"
#include "outside/camsim/SimulatedSarnCamera.h"
#include "platform/app/MessageBoxAnswers.h"

#include <memory>

namespace camtest {

template <class Manager, camsdk::SarnGeneration G>
class SarnScenario {
public:
    SarnScenario() : manager(std::make_unique<Manager>()) { manager->SetNotifyWindow(bar); }
    ~SarnScenario() { manager.reset(); }

    // Waits until the camera's thread has delivered every event so far.
    void Settle()
    {
        for (const auto& camera : sim.Cameras())
            camera->Drain();
    }

    ui::MessageBoxAnswers boxes;
    camsim::SimulatedCameraInstaller sim{G};
    std::shared_ptr<PostRecorder> bar = std::make_shared<PostRecorder>();
    std::unique_ptr<Manager> manager;
};

} // namespace camtest
