// A registered SDK-v5 camera whose save fails on the simulated camera
// writes its error line, after the tick, into the application's
// "VARIRError.log" through the bar.

#include "app/CameraAppServices.h"
#include "camera/bar/CSarnBar.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "docview/BlockLists.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::TempDir;

// The application's side: its error log in the program folder.
struct LoggingHost : SarnBarHost {
    explicit LoggingHost(const std::string& folder) : log(folder) {}
    bool WriteErrorLogTicked(const std::string& text) override { return log.Write(tick, text); }
    TickedErrorLog log;
    uint32_t tick = 987;
};

TEST(SaveErrorLog, AFailingSaveOfARegisteredCameraAddsATickedLine)
{
    TempDir dir;
    auto host = std::make_shared<LoggingHost>(dir.path().string());
    camdoctest::SimulatedV5Camera sim;
    CSarnBar bar(host, sim.Context());
    ASSERT_EQ(bar.RegisterDoc(&sim.doc), 0);
    // The bar's own control is not the simulated camera's.
    sim.doc.SetControl(&sim.control);
    SBILIST& blocks = *sim.doc.GetBlockListPtr();
    blocks.mode = 2;
    blocks.count = 1;
    blocks.blocks = {ListBlock(0, 0, 9)};
    sim.doc.UpdateCameraStatus();
    sim.camera->Refuse(3047, 105);

    SaveScene scene;
    scene.cameraName = "CAM1";
    scene.outputBase = (dir / "take").string();
    EXPECT_EQ(sim.doc.Save2(scene, false), 0);

    const std::string text = TempDir::read(dir / CRUZeduErrLog::kFileName);
    const std::string ticked = ",000000987 :CSarnV5Doc::Save2() " + sim.doc.GetCameraDisplayName() +
                               ": SaveRange setting error. ";
    ASSERT_GT(text.size(), 19u) << text;
    EXPECT_EQ(text.substr(19, ticked.size()), ticked) << text;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";

    // Unregistered, the document's saves reach no log.
    bar.UnregisterDoc(&sim.doc);
    EXPECT_EQ(sim.doc.Save2(scene, false), 0);
    EXPECT_EQ(TempDir::read(dir / CRUZeduErrLog::kFileName), text);
}

} // namespace
