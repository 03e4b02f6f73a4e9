// The convert type the SDK-v5 document puts on its device.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

TEST(SarnV5ConvertType, ReachesTheDeviceOnlyWhileConnected)
{
    struct Case {
        const char* name;
        bool connected;
        int answer;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"connected", true, 1, {"convert type 3"}},
        {"offline", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        sim.camera->SetConnected(c.connected);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetConvertType(3), c.answer);
        EXPECT_EQ(sim.camera->Log(), c.log);
        EXPECT_EQ(sim.camera->ConvertType(), c.answer == 1 ? 3 : 0);
    }
}

} // namespace
