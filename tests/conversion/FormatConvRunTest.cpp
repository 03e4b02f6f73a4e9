// The continuous run of the format conversion dialog driven by scripted
// executor notifications: each row starts a run over checked jobs, feeds
// notifications (and the user's Abort / Abort Now) and checks the job
// states, the bars, the requests the run sent and the messages it showed.

#include "conversion/FormatConvRun.h"
#include "conversion/OutputTypes.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace conversion;

namespace {

using Request = std::pair<int32_t, int64_t>;

struct RecordingPort : FormatConvRunPort {
    std::vector<Request> posted;
    std::vector<int32_t> sent;
    std::vector<uint32_t> messages;
    std::vector<size_t> selected;
    int ended = 0;
    int notices = 0;
    FcRunBars bars;

    void PostRequest(int32_t code, int64_t index) override { posted.emplace_back(code, index); }
    void SendRequest(int32_t code) override { sent.push_back(code); }
    void JobChanged(size_t index, bool select) override
    {
        if (select)
            selected.push_back(index);
    }
    void BarsChanged(const FcRunBars& b) override { bars = b; }
    void RunEnded() override { ++ended; }
    void ShowMessage(uint32_t id) override { messages.push_back(id); }
    void ShowPendingOpenLimitNotice() override { ++notices; }
    void Pump() override {}
};

// Steps below zero are the user's buttons.
constexpr int32_t kPressAbort = -1;
constexpr int32_t kPressAbortNow = -2;
constexpr int32_t kNextJob = -3; // the executor's next-job request

struct Step {
    int32_t code;
    int64_t value = 0;
    int64_t frames = 0;
};

struct RunCase {
    const char* name;
    std::vector<int32_t> types;     // one checked job each
    std::vector<int32_t> unchecked; // indices left unchecked
    std::vector<Step> steps;        // after BeginRun
    std::vector<int32_t> status;
    std::vector<int32_t> enabled;
    int32_t allMax;
    int32_t allPos;
    int32_t jobMax;
    int32_t jobPos;
    std::string remaining;
    std::vector<Request> posted;
    std::vector<uint32_t> messages;
    bool converting;
};

constexpr int32_t A = kTypeAvi;

const RunCase kCases[] = {
    {.name = "first of three jobs finished",
     .types = {A, A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 100}, {kFcFramesDone, 3, 100}, {kFcJobFinished}},
     .status = {kJobFinished, kJobNotConverting, kJobNotConverting},
     .enabled = {0, 1, 1},
     .allMax = 300, .allPos = 100, .jobMax = 100, .jobPos = 100, .remaining = "0min 3sec remaining",
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcConvertJob, 1}},
     .converting = true},
    {.name = "halfway through the second job",
     .types = {A, A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kFcJobFinished}, {kFcJobStarted, 1000}, {kFcFramesDone, 125, 500}},
     .status = {kJobFinished, kJobConverting, kJobNotConverting},
     .enabled = {0, 1, 1},
     .allMax = 300, .allPos = 150, .jobMax = 1000, .jobPos = 500, .remaining = "2min 5sec remaining",
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcConvertJob, 1}},
     .converting = true},
    {.name = "negative remaining seconds",
     .types = {A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kFcFramesDone, -5, 2}},
     .status = {kJobConverting},
     .enabled = {1},
     .allMax = 100, .allPos = 20, .jobMax = 10, .jobPos = 2, .remaining = "0min -5sec remaining",
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}},
     .converting = true},
    {.name = "recorded data output has a bar of one",
     .types = {kTypeRecorded},
     .steps = {{kNextJob}, {kFcJobStarted, 500}},
     .status = {kJobConverting},
     .enabled = {1},
     .allMax = 100, .allPos = 0, .jobMax = 1, .jobPos = 1,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}},
     .converting = true},
    {.name = "unchecked jobs are skipped and the run ends after the last",
     .types = {A, A, A},
     .unchecked = {0, 2},
     .steps = {{kNextJob}, {kFcJobStarted, 4}, {kFcJobFinished}},
     .status = {kJobNotConverting, kJobFinished, kJobNotConverting},
     .enabled = {0, 0, 0},
     .allMax = 100, .allPos = 100, .jobMax = 4, .jobPos = 4,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 1}},
     .converting = false},
    {.name = "abort lets the job finish then ends the run",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kPressAbort}, {kFcJobFinished}},
     .status = {kJobFinished, kJobNotConverting},
     .enabled = {0, 1},
     .allMax = 200, .allPos = 100, .jobMax = 10, .jobPos = 10,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}},
     .messages = {IDS_RUN_ABORTED_COMPLETE},
     .converting = false},
    {.name = "abort now stops the job and ends the run",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kFcFramesDone, 9, 4}, {kPressAbortNow}, {kFcJobStopped}},
     .status = {kJobStopped, kJobNotConverting},
     .enabled = {1, 1},
     .allMax = 200, .allPos = 40, .jobMax = 10, .jobPos = 1,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcStopNow, 0}},
     .messages = {IDS_RUN_ABORTED_INCOMPLETE},
     .converting = false},
    {.name = "a failed job stays checked and the next one follows",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kFcJobFailed}},
     .status = {kJobFailed, kJobNotConverting},
     .enabled = {1, 1},
     .allMax = 200, .allPos = 0, .jobMax = 10, .jobPos = 1,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcConvertJob, 1}},
     .converting = true},
    {.name = "an invalid range unchecks the job without a start",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcJobRangeInvalid}},
     .status = {kJobBadRange, kJobNotConverting},
     .enabled = {0, 1},
     .allMax = 200, .allPos = 0, .jobMax = 100, .jobPos = 0,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcConvertJob, 1}},
     .converting = true},
    {.name = "the executor ends the run after a complete file",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcAbortedAfterFile}},
     .status = {kJobNotConverting, kJobNotConverting},
     .enabled = {1, 1},
     .allMax = 200, .allPos = 0, .jobMax = 100, .jobPos = 0,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}},
     .messages = {IDS_RUN_ABORTED_COMPLETE},
     .converting = false},
    {.name = "progress before a job is asked for is ignored",
     .types = {A},
     .steps = {{kFcJobStarted, 10}, {kFcFramesDone, 1, 5}},
     .status = {kJobNotConverting},
     .enabled = {1},
     .allMax = 100, .allPos = 0, .jobMax = 100, .jobPos = 0,
     .posted = {{kFcRunStart, 0}},
     .converting = true},
    {.name = "late notifications after the run change nothing",
     .types = {A, A},
     .steps = {{kNextJob}, {kFcJobStarted, 10}, {kPressAbortNow}, {kFcJobStopped}, {kFcFramesDone, 1, 9},
               {kFcJobFinished}, {kFcJobFailed}, {kFcJobRangeInvalid}, {kFcJobStopped}, {kNextJob}},
     .status = {kJobStopped, kJobNotConverting},
     .enabled = {1, 1},
     .allMax = 200, .allPos = 0, .jobMax = 10, .jobPos = 1,
     .posted = {{kFcRunStart, 0}, {kFcConvertJob, 0}, {kFcStopNow, 0}},
     .messages = {IDS_RUN_ABORTED_INCOMPLETE},
     .converting = false},
};

class FormatConvRunTable : public testing::TestWithParam<RunCase> {};

TEST_P(FormatConvRunTable, NotificationsMoveTheJobsBarsAndRequests)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    const RunCase& c = GetParam();
    ContFCParams jobs;
    for (size_t i = 0; i < c.types.size(); ++i) {
        FCParam job;
        job.srcName = "Run" + std::to_string(i + 1);
        job.typeParam.type = c.types[i];
        jobs.jobs.push_back(job);
    }
    for (int32_t i : c.unchecked)
        jobs.jobs[static_cast<size_t>(i)].enabled = 0;
    RecordingPort port;
    FormatConvRun run(jobs, port);
    run.BeginRun();
    for (const Step& step : c.steps) {
        if (step.code == kPressAbort)
            run.AbortAfterFile();
        else if (step.code == kPressAbortNow)
            run.AbortNow();
        else if (step.code == kNextJob)
            run.OnNextJobRequest(1);
        else
            run.OnNotify(step.code, step.value, step.frames);
    }
    for (size_t i = 0; i < jobs.jobs.size(); ++i) {
        EXPECT_EQ(jobs.jobs[i].status, c.status[i]) << "status of job " << i;
        EXPECT_EQ(jobs.jobs[i].enabled, c.enabled[i]) << "check of job " << i;
    }
    EXPECT_EQ(run.Bars().allMax, c.allMax);
    EXPECT_EQ(run.Bars().allPos, c.allPos);
    EXPECT_EQ(run.Bars().jobMax, c.jobMax);
    EXPECT_EQ(run.Bars().jobPos, c.jobPos);
    EXPECT_EQ(run.Bars().remaining, c.remaining);
    EXPECT_EQ(port.posted, c.posted);
    EXPECT_EQ(port.messages, c.messages);
    EXPECT_EQ(run.Converting(), c.converting);
    // Every run that ended told the dialog and the executor once.
    EXPECT_EQ(port.ended, c.converting ? 0 : 1);
    EXPECT_EQ(port.sent, c.converting ? std::vector<int32_t>{} : std::vector<int32_t>{kFcRunEnd});
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatConvRunTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(FormatConvRun, ProgressAfterTheRunIsTracedAndDropped)
{
    std::vector<std::string> traced;
    win::InstallDebugSink([&](const std::string& text) { traced.push_back(text); });
    ContFCParams jobs;
    jobs.jobs.resize(1);
    RecordingPort port;
    FormatConvRun run(jobs, port);
    run.OnNotify(kFcFramesDone, 10, 3);
    run.OnNotify(kFcJobStarted, 10);
    run.OnNotify(kFcJobFinished, 0);
    win::RemoveDebugSink();
    EXPECT_EQ(traced, (std::vector<std::string>{"ContFcFrameInc() : Not Converting !!\n",
                                                "ContFcTvrsStart() : Not Converting !!\n",
                                                "ContFcTvrsEnd() : Not Converting !!\n"}));
    EXPECT_TRUE(port.posted.empty());
    EXPECT_EQ(jobs.jobs[0].status, kJobNotConverting);
}

TEST(FormatConvRun, AFailedJobIsTriedAgainByTheNextRunAndTheOpenLimitNoticeIsAsked)
{
    ContFCParams jobs;
    jobs.jobs.resize(2);
    RecordingPort port;
    FormatConvRun run(jobs, port);
    run.BeginRun();
    run.OnNextJobRequest(1);
    run.OnNotify(kFcJobFailed, 0);
    run.OnNotify(kFcJobFinished, 0);
    ASSERT_FALSE(run.Converting());
    EXPECT_EQ(port.notices, 1);
    port.posted.clear();
    run.BeginRun();
    run.OnNextJobRequest(1);
    EXPECT_EQ(port.posted, (std::vector<Request>{{kFcRunStart, 0}, {kFcConvertJob, 0}}));
    EXPECT_EQ(run.Bars().allMax, 100);
}

} // namespace
