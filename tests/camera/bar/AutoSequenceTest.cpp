// The one-shot sequence around a scripted record and download: the cameras
// post the steps that follow their commands (VIEW, ARM, the trigger and the
// recording end), the download script posts its end. And the bar's timers.

#include "ConnectScript.h"
#include "platform/app/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using namespace bartest;
using namespace camerabar;

// The family controls of scripted cameras: each command is logged, and the
// cameras answer with the step their new state posts in the program.
class SequenceCameras : public CSarnBar::CommandTargets {
public:
    SequenceCameras(CallLog& log, ui::MessageQueue& window) : log_(log), window_(window) {}
    bool Run(CameraFamily, CSarnBar::FamilyCommand command, int16_t) override
    {
        using Command = CSarnBar::FamilyCommand;
        switch (command) {
        case Command::View:
            log_.push_back("view");
            if (++views == stopAtView && bar != nullptr)
                bar->Sequence().RequestStop();
            Post(2);
            break;
        case Command::Rec:
            log_.push_back("rec");
            if (++recs == stopAtRec && bar != nullptr)
                bar->Sequence().RequestStop();
            Post(3);
            break;
        case Command::Trigger:
            log_.push_back("trigger");
            Post(4); // recording
            Post(5); // the recording ended
            break;
        case Command::Stop: log_.push_back("stop"); break;
        default: log_.push_back("other"); break;
        }
        return true;
    }
    int views = 0;
    int stopAtView = 0; // 0: never
    int recs = 0;
    int stopAtRec = 0;
    CSarnBar* bar = nullptr;

private:
    void Post(uintptr_t step) { window_.PostMessage(kMsgSequenceStep, step, 0); }
    CallLog& log_;
    ui::MessageQueue& window_;
};

class AutoSequence : public ::testing::Test, public ConnectFixture {
protected:
    AutoSequence()
    {
        auto targets = std::make_unique<SequenceCameras>(log, *window);
        cameras_ = targets.get();
        cameras_->bar = bar.get();
        bar->SetCommandTargets(std::move(targets));
        host->settings.zevedUduv.enable = 1;
        host->settings.debug.autoSeqAutoTrig = 1;
        Add(kFamilyV5, 1, "bz1");
        Add(kFamilyV5, 2, "bz2");
        bar->SetConnected(true);
    }
    std::vector<uintptr_t> SequenceSteps() const
    {
        std::vector<uintptr_t> steps;
        for (const auto& [msg, wParam] : delivered) {
            if (msg == kMsgSequenceStep)
                steps.push_back(wParam);
        }
        return steps;
    }
    CallLog Commands() const { return Calls({"view", "rec", "trigger", "stop", "download", "convert"}); }
    SequenceCameras* cameras_ = nullptr;
};

TEST_F(AutoSequence, TwoRoundsThenAStopInTheViewStepEndsWithStepNine)
{
    cameras_->stopAtView = 3;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    window->PostMessage(kMsgSequenceStep, 1, 0);
    DeliverAll();
    EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 9}));
    EXPECT_EQ(Commands(), (CallLog{"view", "rec", "trigger", "download", "view", "rec", "trigger", "download", "view",
                                   "stop"}));
    EXPECT_EQ(bar->Sequence().Step(), 9);
    EXPECT_EQ(bar->IsOneShotControl(), 0);
    EXPECT_FALSE(host->IsOneShotRunning());
    // The step delays are waits on the test's clock: steps 1, 2 and 5 of
    // both rounds and step 1 of the third.
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 1000u), 7);

    // The stop was served: a new sequence runs its steps until its own stop.
    delivered.clear();
    log.clear();
    cameras_->stopAtRec = cameras_->recs + 1;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    window->PostMessage(kMsgSequenceStep, 1, 0);
    DeliverAll();
    EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{1, 2, 3, 9}));
    EXPECT_EQ(Commands(), (CallLog{"view", "rec", "stop"}));
}

// The cameras' conversions reach the application, which opens nothing
// here: every job is skipped the same way and the sequence goes round.
TEST_F(AutoSequence, EachCamerasRecordingIsConvertedAndOnesThatDoNotOpenAreSkipped)
{
    struct Converting : bartest::ScriptedCameras {
        using ScriptedCameras::ScriptedCameras;
        bool ConvertJob(CSarnBar& bar, const OneShotConversion& job) override
        {
            return CameraConnectSteps::ConvertJob(bar, job);
        }
    };
    bar->Connection().SetSteps(std::make_shared<Converting>(log, window));
    host->sequenceFrame.running = true;
    host->recordingsOpen = false;
    auto& mono = *source->docs[0];
    mono.SetRotationAngle(90);
    mono.SetFlipLeftRight(1);
    mono.PrepareOneShotSave(dir.path().string() + "/", 1, 5);
    auto& colour = *source->docs[1];
    colour.SetRotationAngle(90);
    colour.PrepareOneShotSave(dir.path().string() + "/", 4, 0);

    cameras_->stopAtView = 2;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    window->PostMessage(kMsgSequenceStep, 1, 0);
    DeliverAll();
    EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 1, 2, 9}));
    ASSERT_EQ(host->conversions.size(), 2u);
    const OneShotConversion& first = host->conversions[0];
    EXPECT_EQ(first.source, mono.OneShotRecord().Text7);
    EXPECT_EQ(first.output, mono.OneShotRecord().Text8);
    EXPECT_EQ(first.rotation, 270) << "mirrored one way: turned the other way round";
    EXPECT_EQ(first.bitDepth, 8);
    EXPECT_TRUE(first.chromaZero);
    EXPECT_EQ(first.option, 5);
    EXPECT_EQ(host->conversions[1].rotation, 90);
    EXPECT_EQ(host->conversions[1].bitDepth, 24);
}

TEST_F(AutoSequence, ADownloadThatCannotStartEndsTheSequenceAndOneShotMode)
{
    cameras->downloadStarts = false;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    window->PostMessage(kMsgSequenceStep, 1, 0);
    DeliverAll();
    EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{1, 2, 3, 4, 5}));
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_EQ(BoxTexts().back(), "The download of the cameras could not start.\nThe one-shot control ends.");
    EXPECT_EQ(bar->Sequence().Step(), 9);
    EXPECT_EQ(bar->IsOneShotControl(), 0);
    EXPECT_FALSE(host->IsOneShotRunning());
}

TEST_F(AutoSequence, StepsWaitForOneShotControlOrARunningSequence)
{
    window->PostMessage(kMsgSequenceStep, 3, 0);
    DeliverAll();
    EXPECT_EQ(bar->Sequence().Step(), -1);
    EXPECT_TRUE(Commands().empty());

    // Started by the V3 command, the sequence runs without one-shot control.
    bar->Sequence().SetRunning(true);
    window->PostMessage(kMsgSequenceStep, 4, 0);
    DeliverAll();
    EXPECT_EQ(bar->Sequence().Step(), 4);
}

TEST_F(AutoSequence, CamerasAlreadyInViewGoStraightToArm)
{
    for (const auto& doc : source->docs)
        static_cast<ScriptedDoc&>(*doc).SetStatus("VIEW");
    cameras_->stopAtRec = 1;
    ASSERT_EQ(bar->StartOneShotControl(), 1);
    window->PostMessage(kMsgSequenceStep, 1, 0);
    DeliverAll();
    EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{1, 2, 3, 9}));
    EXPECT_EQ(Commands(), (CallLog{"rec", "stop"}));
}

TEST_F(AutoSequence, StopRequestsAreHonouredInTheArmAndSaveSteps)
{
    for (uintptr_t step : {uintptr_t{3}, uintptr_t{5}}) {
        log.clear();
        delivered.clear();
        ASSERT_EQ(bar->StartOneShotControl(), 1);
        // Step 1 alone: the step its VIEW command posts is dropped.
        bar->OnAutoSeqNext(1);
        window->Take();
        bar->Sequence().RequestStop();
        window->PostMessage(kMsgSequenceStep, step, 0);
        DeliverAll();
        EXPECT_EQ(SequenceSteps(), (std::vector<uintptr_t>{step, 9})) << step;
        EXPECT_EQ(bar->IsOneShotControl(), 0) << step;
        EXPECT_EQ(std::count(log.begin(), log.end(), "download"), 0) << step;
    }
}

// ---- the bar's timers ----

class BarTimers : public ::testing::Test, public ConnectFixture {};

TEST_F(BarTimers, TheSearchAndOneShotTimersOnlyStopThemselves)
{
    for (uint32_t id : {111u, 113u}) {
        host->timers.clear();
        window->PostMessage(CSarnBar::kMsgTimer, id, 0);
        DeliverAll();
        EXPECT_EQ(host->timers, (std::vector<std::pair<uint32_t, uint32_t>>{{id, 0}})) << id;
    }
    host->timers.clear();
    window->PostMessage(CSarnBar::kMsgTimer, 112, 0);
    DeliverAll();
    EXPECT_TRUE(host->timers.empty());
}

TEST_F(BarTimers, TheLivePollPausesAndResumesWhenNoFrameIsTold)
{
    host->settings.program.appLivePolingTimer = 50;
    Add(kFamilyV5, 1, "bz1");
    bar->StartTimer114();
    host->timers.clear();
    window->PostMessage(CSarnBar::kMsgTimer, CSarnBar::kLiveTimer, 0);
    DeliverAll();
    // Paused, then armed again: no active camera frame was told.
    EXPECT_EQ(host->timers, (std::vector<std::pair<uint32_t, uint32_t>>{{114, 0}, {114, 50}}));
    EXPECT_EQ(bar->LiveTimer().PausedAt(), 0u);
}

} // namespace
