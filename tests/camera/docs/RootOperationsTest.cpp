// The camera document's answers to the root document's operations and its
// questions to the user.

#include "TestCameraDoc.h"
#include "camparam/CAESettingParam.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

TEST(PlayFileRange, SelectedRangeIsKeptAsTimesOfThePlayFile)
{
    TestCameraDoc doc;
    doc.SetRecordRate(1000);
    EXPECT_TRUE(doc.SetStartFrame(BlockFrame(1, 500)));
    EXPECT_TRUE(doc.SetEndFrame(BlockFrame(1, 1250)));
    EXPECT_EQ(doc.PlayParamFile().Value(CPlayParam::BEGIN_TIME), "0.500");
    EXPECT_EQ(doc.PlayParamFile().Value(CPlayParam::END_TIME), "1.250");
    EXPECT_EQ(doc.GetStartFrame(), BlockFrame(1, 500)) << "offline the file's range is the range";
    EXPECT_EQ(doc.GetEndFrame(), BlockFrame(1, 1250));
    doc.SetPlayTriggerOffset(-12);
    EXPECT_EQ(doc.PlayParamFile().Value(CPlayParam::TRGOFFSET), "-12");

    doc.connected = true;
    doc.SetNoPlayData(true);
    EXPECT_EQ(doc.GetStartFrame(), BlockFrame(1, 500)) << "a camera without play data";
    doc.SetNoPlayData(false);
    EXPECT_EQ(doc.GetStartFrame(), doc.CBNLightDoc::GetStartFrame()) << "the camera's recording is the range";
}

TEST(PlayFileRange, FileWithoutTimesLeavesTheRootRange)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.GetStartFrame(), doc.CBNLightDoc::GetStartFrame());
    EXPECT_EQ(doc.GetEndFrame(), doc.CBNLightDoc::GetEndFrame());
}

TEST(RootOperations, HostPlaybackStopStopsTheCamera)
{
    struct Host : CameraDocHost {
        bool HostPlaybackSettings() const override { return true; }
    };
    TestCameraDoc doc;
    doc.SetStatusText("PLAY");
    doc.OnPlayStopped();
    EXPECT_TRUE(doc.calls.empty()) << "without host playback the camera plays on its own";
    doc.SetHost(std::make_shared<Host>());
    doc.OnPlayStopped();
    EXPECT_EQ(doc.calls, std::vector<std::string>{"CameraCommand6"});
    doc.SetStatusText("READY");
    doc.OnPlayStopped();
    EXPECT_EQ(doc.calls.size(), 1u);
}

TEST(RootOperations, TickMasterPassesTypedRateToTheCamera)
{
    TestCameraDoc doc;
    doc.SetTickMaster(1);
    doc.SetPlayRateText("15");
    EXPECT_EQ(doc.calls, std::vector<std::string>{"ApplyPlayRate"});
    doc.SetTickMaster(0);
    doc.SetPlayRateText("30");
    EXPECT_EQ(doc.calls.size(), 1u);
}

TEST(RootOperations, TheCameraTableEntryIsCopied)
{
    CVeltranoKtTblCmpst entry;
    entry.Nickname = "CAM";
    entry.DevType = "bz8";
    TestCameraDoc doc;
    doc.SetCameraTableEntry(entry);
    EXPECT_EQ(doc.TableEntry().Nickname, "CAM");
    EXPECT_EQ(doc.TableEntry().DevType, "bz8");
    EXPECT_EQ(doc.GetStateImage(), 5) << "the families take their icon";
    EXPECT_EQ(doc.GetTitle(), "");
}

TEST(RootOperations, RateFromTextAnswersTheCamerasAcceptance)
{
    TestCameraDoc doc;
    doc.SetTickMaster(1);
    EXPECT_EQ(doc.SetPlayRateFromText("15"), 0) << "the camera's answer (the test camera refuses)";
    EXPECT_EQ(doc.calls, std::vector<std::string>{"ApplyPlayRate"});
    doc.SetPlaying(1);
    EXPECT_EQ(doc.SetPlayRateFromText("30"), 1) << "a playing document does not ask the camera";
    doc.SetPlaying(0);
    doc.SetTickMaster(0);
    EXPECT_EQ(doc.SetPlayRateFromText("30"), 1);
    EXPECT_EQ(doc.calls.size(), 1u);
}

TEST(AeAndImageTrigger, AeInUseIsTurnedOffOnlyOnOk)
{
    TestCameraDoc doc;
    {
        ui::MessageBoxAnswers answers;
        EXPECT_EQ(doc.ConfirmAeOffForImageTrigger(), 0) << "no camera setting";
        doc.aeSetting = "OFF CENTER";
        EXPECT_EQ(doc.ConfirmAeOffForImageTrigger(), 0) << "AE off";
        EXPECT_TRUE(answers.Asked().empty());
    }
    doc.aeSetting = "ON CENTER HIGH";
    {
        ui::MessageBoxAnswers answers{ui::IDCANCEL};
        EXPECT_EQ(doc.ConfirmAeOffForImageTrigger(), 2);
        EXPECT_EQ(doc.aeSetting, "ON CENTER HIGH");
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].type, ui::MB_OKCANCEL | ui::MB_ICONWARNING);
    }
    {
        ui::MessageBoxAnswers answers{ui::IDOK};
        EXPECT_EQ(doc.ConfirmAeOffForImageTrigger(), 1);
        EXPECT_EQ(CAESettingParam(doc.aeSetting).On, 0);
        EXPECT_EQ(CAESettingParam(doc.aeSetting).Area, "CENTER");
    }
}

TEST(AeAndImageTrigger, ImageTriggerInUseIsTurnedOffOnlyOnOk)
{
    TestCameraDoc doc;
    ui::MessageBoxAnswers answers{ui::IDCANCEL, ui::IDOK};
    EXPECT_EQ(doc.ConfirmImageTriggerOffForAe(), 0);
    doc.imageTrigger = true;
    EXPECT_EQ(doc.ConfirmImageTriggerOffForAe(), 2);
    EXPECT_TRUE(doc.imageTrigger);
    EXPECT_EQ(doc.ConfirmImageTriggerOffForAe(), 1);
    EXPECT_FALSE(doc.imageTrigger);
}

} // namespace

namespace {

struct Slider : CameraDocHost {
    void EnableSlider(bool enable) override { states.push_back(enable); }
    std::vector<bool> states;
};

// The same family under another document kind.
struct KindDoc : TestCameraDoc {
    int GetDocType() const override { return kind; }
    int kind = 9;
};

TEST(RootOperations, SliderIsUsableOnlyWhileNothingPlays)
{
    TestCameraDoc doc;
    auto slider = std::make_shared<Slider>();
    doc.SetHost(slider);
    doc.SetPlaying(1);
    doc.SetPlaying(0);
    EXPECT_EQ(slider->states, (std::vector<bool>{false, true}));
}

// The camera's own playback keeps the camera kinds busy; other kinds ask
// the root document (which counts a document never opened as busy).
TEST(RootOperations, BusyWhileTheCameraPlaysForCameraKinds)
{
    const struct {
        int kind;
        const char* status;
        int busy;
    } cases[] = {
        {9, "PLAY", 1}, {13, "LOOP", 1}, {18, "PLAY", 1}, {9, "READY", 0}, {17, "READY", 0}, {2, "READY", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.status);
        KindDoc doc;
        doc.kind = c.kind;
        doc.SetStatusText(c.status);
        EXPECT_EQ(doc.IsBusy(), c.busy);
    }
}

} // namespace

namespace {

struct FrameDoc : TestCameraDoc {
    int SetCameraCurrentFrame(const BlockFrame& position) override
    {
        cameraFrames.push_back(position);
        return 1;
    }
    std::vector<BlockFrame> cameraFrames;
};

// A camera with play data shows the frame from its own memory, so a new
// exposure display goes to the camera; without play data nothing is sent.
TEST(RootOperations, ExposureDisplayReappliesTheFrameOnTheCamera)
{
    FrameDoc doc;
    doc.SetCurFrame(BlockFrame(2, 40));
    doc.SetExposureDisplay(1);
    EXPECT_EQ(doc.GetExposureDisplay(), 1);
    EXPECT_TRUE(doc.cameraFrames.empty());

    doc.SetNoPlayData(false);
    doc.SetExposureDisplay(2);
    EXPECT_EQ(doc.GetExposureDisplay(), 2);
    EXPECT_EQ(doc.cameraFrames, std::vector<BlockFrame>{BlockFrame(2, 40)});
}

TEST(RootOperations, StateTextIsTheCameraStatus)
{
    TestCameraDoc doc;
    const CBNLightDoc& root = doc;
    EXPECT_EQ(root.GetStatusText(), "Detached");
    doc.SetStatusText("REC");
    EXPECT_EQ(root.GetStatusText(), "REC");
}

} // namespace
