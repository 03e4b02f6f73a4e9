// The convert type the bar puts on every SDK-v5 camera, and the restart of
// the full-resolution transfer that makes it take effect.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// A camera of another family: the bar must leave it alone.
class OtherCamera : public camdoctest::TestCameraDoc {
public:
    OtherCamera() { connected = true; }
    int GetDocType() const override { return 18; }
    int SetConvertType(int32_t type) override
    {
        asked.push_back(type);
        return 1;
    }
    std::vector<int32_t> asked;
};

using Listed = bartest::ListedDocs;

class ConvertType : public ::testing::Test, public bartest::BarFixture {
protected:
    ConvertType()
    {
        for (auto* sim : {&first, &second}) {
            sim->camera->SetFullResCapable(true, 8, 4);
            int32_t width = 0;
            int32_t height = 0;
            sim->doc.ProbeFullResLive(width, height);
            source->docs.emplace_back(std::shared_ptr<CDevCtlDoc>(), &sim->doc);
        }
        source->docs.push_back(other);
        InstallCameraDocSource(source);
    }
    ~ConvertType() override { InstallCameraDocSource(nullptr); }
    void StartTransfer(camdoctest::SimulatedV5Camera& sim)
    {
        sim.doc.FullResLiveSwitch(true);
        sim.camera->ClearLog();
    }

    camdoctest::SimulatedV5Camera first;
    camdoctest::SimulatedV5Camera second;
    std::shared_ptr<OtherCamera> other = std::make_shared<OtherCamera>();
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(ConvertType, WithoutFullResolutionLiveOnlyTheTypeIsSet)
{
    StartTransfer(first);
    StartTransfer(second);
    EXPECT_EQ(bar->SetConvertTypeOnV5Docs(2), 1);
    EXPECT_EQ(first.camera->Log(), Log({"convert type 2"}));
    EXPECT_EQ(second.camera->Log(), Log({"convert type 2"}));
    EXPECT_TRUE(other->asked.empty());
}

TEST_F(ConvertType, FullResolutionLiveRestartsTheTransferOfEveryCamera)
{
    host->settings.sarn.fullResolutionLive = 1;
    StartTransfer(first);
    StartTransfer(second);
    EXPECT_EQ(bar->SetConvertTypeOnV5Docs(2), 1);
    // Stop (SDK method 88), then start again (87).
    const Log restarted{"convert type 2", "method 88", "method 87"};
    EXPECT_EQ(first.camera->Log(), restarted);
    EXPECT_EQ(second.camera->Log(), restarted);
    EXPECT_TRUE(first.camera->FullResRunning());
    EXPECT_TRUE(other->asked.empty());
}

TEST_F(ConvertType, AFailedStopIsNoStartAndTheOtherCamerasStillFollow)
{
    host->settings.sarn.fullResolutionLive = 1;
    // The first camera's transfer is not running: its stop is refused.
    first.camera->ClearLog();
    StartTransfer(second);
    EXPECT_EQ(bar->SetConvertTypeOnV5Docs(4), 0);
    EXPECT_EQ(first.camera->Log(), Log({"convert type 4", "method 88"}));
    EXPECT_FALSE(first.camera->FullResRunning());
    EXPECT_EQ(second.camera->Log(), Log({"convert type 4", "method 88", "method 87"}));
}

TEST_F(ConvertType, ACameraWithoutTheTransferCountsAsRestarted)
{
    host->settings.sarn.fullResolutionLive = 1;
    first.camera->SetFullResCapable(false);
    int32_t width = 0;
    int32_t height = 0;
    first.doc.ProbeFullResLive(width, height);
    first.camera->ClearLog();
    StartTransfer(second);
    EXPECT_EQ(bar->SetConvertTypeOnV5Docs(1), 1);
    EXPECT_EQ(first.camera->Log(), Log({"convert type 1"}));
}

} // namespace
