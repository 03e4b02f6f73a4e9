// The system switch (1026) the bar sets on a camera through its own SDK-v5
// and SDK-v6 controls, connected to simulated cameras: written only when
// the camera's state differs from the wanted one, and the write's answer.

#include "BarFixture.h"
#include "outside/camsim/SimulatedSarnCamera.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Writes = std::vector<std::string>;

struct WithSimulatedSdk {
    camsim::SimulatedCameraInstaller v5{camsdk::SarnGeneration::V5};
    camsim::SimulatedCameraInstaller v6{camsdk::SarnGeneration::V6};
};

// A bar whose controls reach the simulated cameras.
class Rig : public WithSimulatedSdk, public bartest::BarFixture {
public:
    // One camera on node 1 of the family's control, its switch showing the
    // text; refused writes complete with an error.
    std::shared_ptr<camsim::SimCameraNode> Connect(bool sixth, const std::string& shown, bool refused)
    {
        model = std::make_shared<camsim::SimCameraNode>(1, "1026 " + shown + "\n1502 READY\n");
        if (refused)
            model->Refuse(1026, 105);
        (sixth ? v6 : v5).SetModels({model});
        if (sixth) {
            std::vector<camsdk::CSarnV6Device> devices(1);
            devices[0].address = "127.0.0.1";
            devices[0].deviceType = "pz1 ";
            devices[0].cid = 40;
            devices[0].present = 1;
            EXPECT_TRUE(bar->GetV6Control()->UnitManager().Connect(devices, false));
        } else {
            std::vector<camsdk::CSarnV5Device> devices(1);
            devices[0].address = "127.0.0.1";
            devices[0].deviceType = "bz8";
            devices[0].cid = 40;
            devices[0].present = 1;
            EXPECT_TRUE(bar->GetV5Control()->UnitManager().Connect(devices, false));
        }
        beforeDispatch = [this, sixth] {
            for (const auto& camera : (sixth ? v6 : v5).Cameras())
                camera->Drain();
            model->Drain();
        };
        beforeDispatch();
        Dispatch();
        model->ClearLog();
        return model;
    }
    int32_t Set(bool sixth, int32_t wanted)
    {
        return sixth ? bar->SetParam1026Kind13(wanted, 1) : bar->SetParam1026Kind9(wanted, 1);
    }
    std::shared_ptr<camsim::SimCameraNode> model;
};

TEST(SystemSwitch, WrittenOnlyWhenTheCameraDiffersFromTheWantedState)
{
    const struct {
        const char* name;
        const char* shown;
        int32_t wanted;
        bool refused;
        int32_t result;
        Writes writes;
    } cases[] = {
        {"on wanted, camera off", "OFF", 1, false, 1, {"1026=ON"}},
        {"on wanted, camera on", "ON", 1, false, 0, {}},
        {"off wanted, camera on", "ON", 0, false, 1, {"1026=OFF"}},
        {"off wanted, camera off", "OFF", 0, false, 0, {}},
        // Any state but 1 means off, yet only 0 equals a camera showing OFF.
        {"state 2, camera on", "ON", 2, false, 1, {"1026=OFF"}},
        {"state 2, camera off", "OFF", 2, false, 1, {"1026=OFF"}},
        // Only "ON" counts as on.
        {"on wanted, camera on in lower case", "on", 1, false, 1, {"1026=ON"}},
        {"the camera refuses", "OFF", 1, true, 0, {"1026=ON"}},
    };
    for (const bool sixth : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(sixth ? "SDK v6: " : "SDK v5: ") + c.name);
            Rig rig;
            const auto model = rig.Connect(sixth, c.shown, c.refused);
            EXPECT_EQ(rig.Set(sixth, c.wanted), c.result);
            EXPECT_EQ(model->Writes(), c.writes);
        }
    }
}

TEST(SystemSwitch, WithoutTheFamilysControlNothingIsWritten)
{
    for (const bool sixth : {false, true}) {
        SCOPED_TRACE(sixth ? "SDK v6" : "SDK v5");
        Rig rig;
        const auto model = rig.Connect(sixth, "OFF", false);
        if (sixth)
            rig.bar->DeleteV6Control();
        else
            rig.bar->DeleteV5Control();
        EXPECT_EQ(rig.Set(sixth, 1), 0);
        EXPECT_TRUE(model->Writes().empty());
    }
}

} // namespace
