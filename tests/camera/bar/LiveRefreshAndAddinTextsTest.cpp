// The SDK-v5 live refresh of the bar's live timer on the simulated camera,
// the notice target, the camera add-ins the application hands the bar and
// the texts kept for the automatic download.

#include "BarFixture.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimImages.h"

#include <gtest/gtest.h>

namespace {

// The application's add-ins of one kind, and its add-in text.
struct AddinHost : bartest::RecordingHost {
    std::vector<std::shared_ptr<addin::AIWAcq>> addins;
    std::vector<int32_t> kindsAsked;
    std::string text = "Acq A";
    int32_t CollectAddinsOfKind(int32_t kind, std::vector<std::shared_ptr<addin::AIWAcq>>& out) override
    {
        kindsAsked.push_back(kind);
        out.insert(out.end(), addins.begin(), addins.end());
        return static_cast<int32_t>(addins.size());
    }
    std::string AddinText() const override { return text; }
};

class LiveRefresh : public ::testing::Test {
protected:
    LiveRefresh()
    {
        sim.doc.SetViewActive(true);
        sim.control.AddEventWait(1, 1900, 0, 5000);
    }
    std::shared_ptr<AddinHost> host = std::make_shared<AddinHost>();
    CSarnBar bar{host};
    camdoctest::SimulatedV5Camera sim;
};

TEST_F(LiveRefresh, TheLiveFrameBecomesTheDocumentsPictureAndItsRedrawIsSignalled)
{
    sim.control.SetLiveFrame("0,3,120,x", camsim::MakePackedDib(6, 2, 24, 0x40));
    EXPECT_EQ(bar.RefreshV5LiveImage(sim.doc), 1);
    ASSERT_TRUE(sim.doc.GetBitmap());
    EXPECT_EQ(sim.doc.GetBitmap()->width(), 6);
    EXPECT_EQ(sim.doc.GetBitmap()->height(), 2);
    EXPECT_EQ(sim.doc.GetBitmap()->row(0)[0], 0x40) << "the camera's pixels, not a blank picture";
    EXPECT_EQ(sim.doc.GetLiveInfoText(), "0,3,120,x");
    EXPECT_EQ(sim.control.GetWaitEntries().front().Done, 1) << "the node's redraw wait is released";
    EXPECT_EQ(sim.control.LiveRecordsHeld(), 0);
}

TEST_F(LiveRefresh, NothingIsTakenWithLiveImagesOffOrWithoutAFrame)
{
    EXPECT_EQ(bar.RefreshV5LiveImage(sim.doc), 0) << "the camera has no frame";
    EXPECT_FALSE(sim.doc.GetBitmap());

    std::vector<uint8_t> broken = camsim::MakePackedDib(6, 2, 24, 0x40);
    broken[4] = 0; // width 0
    sim.control.SetLiveFrame("0,3,121", broken);
    EXPECT_EQ(bar.RefreshV5LiveImage(sim.doc), 0) << "an unreadable frame";
    EXPECT_FALSE(sim.doc.GetBitmap());

    host->settings.sarn.liveEnable = 0;
    sim.control.SetLiveFrame("0,3,122", camsim::MakePackedDib(6, 2, 24, 0x40));
    EXPECT_EQ(bar.RefreshV5LiveImage(sim.doc), 0);
    EXPECT_FALSE(sim.doc.GetBitmap());
    EXPECT_EQ(sim.control.LiveReleases(), 1) << "the frame stays with the camera while live images are off";
}

TEST_F(LiveRefresh, WhileTheFullResolutionTransferIsAskedForItsFrameIsTaken)
{
    sim.camera->SetFullResCapable(true, 8, 4);
    sim.camera->SetText(1502, "VIEW");
    sim.doc.UpdateCameraStatus();
    sim.doc.SetupFullResOnConnect();
    sim.doc.SetFullResLive(true);
    ASSERT_NE(sim.doc.GetFullResRequest(), 0);
    sim.control.SetLiveFrame("0,3,120", camsim::MakePackedDib(6, 2, 24, 0x40));
    sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 0x21));
    sim.camera->Drain();
    sim.control.DeliverPosted();

    EXPECT_EQ(bar.RefreshV5LiveImage(sim.doc), 1);
    ASSERT_TRUE(sim.doc.GetBitmap());
    EXPECT_EQ(sim.doc.GetBitmap()->width(), 8) << "the full-resolution frame, not the live-data one";
    EXPECT_EQ(sim.control.LiveReleases(), 0) << "the live-data frame is not taken";
}

TEST_F(LiveRefresh, TheNoticeTargetIsToldOnlyOnceOneIsSet)
{
    EXPECT_EQ(bar.CallNotifyTarget(4), 0);
    std::vector<int32_t> told;
    bar.Wiring().notifyTarget = [&](int32_t value) { told.push_back(value); };
    EXPECT_EQ(bar.CallNotifyTarget(4), 1);
    EXPECT_EQ(told, std::vector<int32_t>{4});
}

TEST_F(LiveRefresh, CameraAddinsAndTheTextsOfTheAutomaticDownload)
{
    // Without camera add-ins the flag and the first text stay.
    EXPECT_EQ(bar.CollectCameraAddins(), 0);
    EXPECT_EQ(host->kindsAsked, std::vector<int32_t>{107});
    EXPECT_EQ(bar.Addins().Flag(), 0);
    EXPECT_EQ(bar.Addins().Text1(), "");
    EXPECT_EQ(bar.HasCameraAddins(), 0);

    host->addins = {std::make_shared<addin::AIWAcq>(), std::make_shared<addin::AIWAcq>()};
    EXPECT_EQ(bar.CollectCameraAddins(), 2);
    EXPECT_EQ(bar.HasCameraAddins(), 1);
    EXPECT_EQ(bar.HasActiveCameraAddins(), 0) << "no device of them is open";
    EXPECT_EQ(bar.Addins().Flag(), 1);
    EXPECT_EQ(bar.Addins().Text1(), "Acq A");

    bar.SetAddinText1("");
    EXPECT_EQ(bar.Addins().Text1(), "Acq A") << "an empty choice keeps the text";
    bar.SetAddinText1("Acq B");
    EXPECT_EQ(bar.Addins().Text1(), "Acq B");
    bar.SetAddinText2("wave 1");
    bar.SetAddinText2("");
    EXPECT_EQ(bar.Addins().Text2(), "") << "the second text always takes the new one";
}

} // namespace
