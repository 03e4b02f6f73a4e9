// The automatic recording sequence's steps over a scripted port: what each
// step asks of the cameras and posts next, how a stop request ends it at
// each step, and the conversions of a round one job per step.

#include "camera/bar/OneShotSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class ScriptedSequence : public OneShotSequencePort {
public:
    uint32_t StepDelayMs() const override { return 25; }
    bool TriggersItself() const override { return triggers; }
    bool IsOneShotRunning() const override { return oneShotRunning; }
    bool IsOneShotControl() const override { return oneShotControl; }
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    void Post(uintptr_t step) override { log.push_back("post " + std::to_string(step)); }
    void Delay(uint32_t ms) override { log.push_back("delay " + std::to_string(ms)); }
    bool AllCamerasIn(const std::string&) override { return allInView; }
    void View() override { log.push_back("view"); }
    void Arm() override { log.push_back("arm"); }
    void Stop() override { log.push_back("stop"); }
    void TriggerOut() override { log.push_back("trigger"); }
    void SetCustomRecording(bool on) override { log.push_back(on ? "preset on" : "preset off"); }
    void ApplyConversionSettings() override { log.push_back("conversion settings"); }
    bool StartAllDownload() override
    {
        log.push_back("download");
        return downloads;
    }
    bool CollectConversionJobs() override
    {
        log.push_back("collect");
        return collects;
    }
    void Convert(const CZevedUduvParam& job) override { log.push_back("convert " + job.Text8); }
    void EndSequence() override { log.push_back("end"); }

    bool triggers = false;
    bool oneShotRunning = false;
    bool oneShotControl = true;
    bool allInView = false;
    bool downloads = true;
    bool collects = true;
    int busy = 0;
    Log log;
};

TEST(OneShotSequence, EachStepAsksTheCamerasAndPostsWhatFollows)
{
    struct Case {
        const char* name;
        uintptr_t step;
        bool stop;
        bool oneShotRunning;
        bool allInView;
        bool triggers;
        bool downloads;
        Log log;
        int32_t stepAfter;
    };
    const Case cases[] = {
        {"ready to view", 1, false, false, false, false, true, {"delay 25", "view"}, 1},
        {"already in view", 1, false, false, true, false, true, {"delay 25", "post 2"}, 1},
        {"one-shot run sets the preset", 1, false, true, false, false, true, {"delay 25", "preset on", "view"}, 1},
        {"view to arm", 2, false, false, false, false, true, {"delay 25", "arm"}, 2},
        {"arm with the automatic trigger", 3, false, false, false, true, true, {"trigger"}, 3},
        {"arm waits for the trigger", 3, false, false, false, false, true, {}, 3},
        {"recording", 4, false, false, false, false, true, {}, 4},
        {"all save", 5, false, false, false, false, true, {"delay 25", "download"}, 5},
        {"all save of a one-shot run", 5, false, true, false, false, true,
         {"conversion settings", "delay 25", "download"}, 5},
        {"no download started ends it", 5, false, false, false, false, false, {"delay 25", "download", "end"}, 9},
        {"transfer goes round again", 8, false, false, false, false, true, {"post 1"}, 8},
        {"end", 9, false, false, false, false, true, {"end"}, 9},
        // A stop request while the cameras are at a step ends it at once;
        // at a step of a one-shot run the step itself winds down.
        {"stop outside a run", 3, true, false, false, true, true, {"end"}, 9},
        {"stop at view to arm", 2, true, true, false, false, true, {"stop", "post 9"}, 2},
        {"stop at arm", 3, true, true, false, true, true, {"stop", "post 9"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSequence port;
        port.oneShotRunning = c.oneShotRunning;
        port.allInView = c.allInView;
        port.triggers = c.triggers;
        port.downloads = c.downloads;
        OneShotSequence sequence;
        if (c.stop) {
            // The run is at the step already, so the request meets a step in progress.
            sequence.Next(c.step == 2 ? 1 : 2, port);
            port.log.clear();
            sequence.RequestStop();
        }
        sequence.Next(c.step, port);
        EXPECT_EQ(port.log, c.log);
        EXPECT_EQ(sequence.Step(), c.stepAfter);
        EXPECT_EQ(port.busy, 0) << "every busy cursor is ended";
        if (c.stepAfter == 9 && !port.log.empty() && port.log.back() == "end") {
            EXPECT_FALSE(sequence.IsStopRequested()) << "the end serves the request";
        }
    }
}

TEST(OneShotSequence, WithoutControlOrARunningSequenceNoStepRuns)
{
    ScriptedSequence port;
    port.oneShotControl = false;
    OneShotSequence sequence;
    sequence.Next(OneShotSequence::kReadyView, port);
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(sequence.Step(), -1);
    // Started by the V3 command it runs until the ARM step, then stops.
    sequence.SetRunning(true);
    sequence.Next(OneShotSequence::kViewArm, port);
    EXPECT_EQ(port.log, (Log{"delay 25", "arm"}));
    port.log.clear();
    sequence.Next(OneShotSequence::kArmRec, port);
    EXPECT_TRUE(port.log.empty());
}

TEST(OneShotSequence, TheConversionsRunOneJobPerStepThenTheTransfer)
{
    ScriptedSequence port;
    port.oneShotRunning = true;
    OneShotSequence sequence;
    for (const char* output : {"a.out", "b.out"}) {
        CZevedUduvParam job;
        job.Text8 = output;
        sequence.ConversionJobs().push_back(job);
    }
    sequence.Next(OneShotSequence::kAllSaveEnd, port);
    EXPECT_EQ(port.log, (Log{"collect"})) << "the collector posts the conversion step";
    port.log.clear();
    for (int i = 0; i < 3; ++i)
        sequence.Next(OneShotSequence::kConvert, port);
    EXPECT_EQ(port.log, (Log{"convert a.out", "post 7", "convert b.out", "post 7", "post 8"}));

    // Without a sequence run the collector gathers nothing: the old jobs go
    // and the conversion step is posted here.
    port.log.clear();
    port.collects = false;
    sequence.Next(OneShotSequence::kAllSaveEnd, port);
    EXPECT_EQ(port.log, (Log{"collect", "post 7"}));
    EXPECT_TRUE(sequence.ConversionJobs().empty());
}

} // namespace
