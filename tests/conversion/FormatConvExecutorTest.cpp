// The run's executor over scripted jobs on its worker: the notification
// codes of each ending, the frames and remaining seconds on the way, a stop
// at once, refusals and jobs no thread can be started for before the worker
// runs, and the incomplete output a stopped or cut-short job leaves under its
// marked name.

#include "conversion/FormatConvExecutor.h"
#include "conversion/IncompleteOutput.h"
#include "platform/win/Executor.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

using namespace conversion;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

struct Notice {
    int32_t code;
    int64_t value;
    int64_t frames;
    friend bool operator==(const Notice&, const Notice&) = default;
};

std::ostream& operator<<(std::ostream& out, const Notice& n)
{
    return out << "{" << n.code << ", " << n.value << ", " << n.frames << "}";
}

// What a scripted job does when written.
struct Script {
    int64_t frames = 3;
    int64_t waitForCancelAfter = -1; // frames written before it waits to be stopped
    ConversionOutcome outcome;       // its ending (frames written are counted)
};

class Notices {
public:
    void Add(const Notice& notice)
    {
        const std::lock_guard lock(mutex_);
        list_.push_back(notice);
        changed_.notify_all();
    }
    // Waits (bounded) until a notice with one of the final codes came.
    std::vector<Notice> UntilEnd()
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [this] {
            for (const Notice& n : list_)
                if (n.code == kFcJobFinished || n.code == kFcJobStopped || n.code == kFcJobFailed
                    || n.code == kFcJobRangeInvalid)
                    return true;
            return false;
        });
        return list_;
    }
    bool WaitFrames(int64_t frames)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] {
            return !list_.empty() && list_.back().code == kFcFramesDone && list_.back().frames >= frames;
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Notice> list_;
};

class ScriptedTask : public FcJobTask {
public:
    ScriptedTask(Script script, std::string output) : script_(std::move(script)), output_(std::move(output)) {}

    ConversionOutcome Write(const ConversionCallbacks& callbacks) override
    {
        callbacks.started(script_.frames);
        ConversionOutcome outcome = script_.outcome;
        for (int64_t i = 0; i < script_.frames; ++i) {
            if (i == script_.waitForCancelAfter) {
                std::unique_lock lock(mutex_);
                cancelledChanged_.wait_for(lock, std::chrono::seconds(20), [this] { return cancelled_; });
                outcome.cancelled = true;
                break;
            }
            callbacks.stepped(script_.frames - i);
            ++outcome.framesWritten;
        }
        outcome.framesPlanned = script_.frames;
        return outcome;
    }
    void Cancel() override
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        cancelledChanged_.notify_all();
    }
    std::string OutputPath() const override { return output_; }

private:
    Script script_;
    std::string output_;
    std::mutex mutex_;
    std::condition_variable cancelledChanged_;
    bool cancelled_ = false;
};

class ScriptedFactory : public FcJobFactory {
public:
    Script script;
    FcJobRefusal refusal = FcJobRefusal::None;
    std::string message;
    std::string output;
    std::vector<std::string> asked;

    std::unique_ptr<FcJobTask> Prepare(const FCParam& job, FcJobRefusal& r, std::string& m) override
    {
        asked.push_back(job.dstName);
        r = refusal;
        m = message;
        if (refusal != FcJobRefusal::None)
            return nullptr;
        return std::make_unique<ScriptedTask>(script, output);
    }
};

class Executor : public testing::Test {
public:
    void SetUp() override
    {
        jobs = std::make_shared<ContFCParams>();
        jobs->jobs.resize(2);
        jobs->jobs[0].dstName = "first.avi";
        jobs->jobs[1].dstName = "second.avi";
        factory.output = (dir / "first.avi").string();
        std::ofstream(factory.output) << "partial";
        executor = std::make_unique<FormatConvExecutor>(
            jobs, factory, [this](int32_t code, int64_t value, int64_t frames) { notices.Add({code, value, frames}); },
            [this](int32_t what) { nextJobs.push_back(what); },
            [this](const std::string& text) {
                const std::lock_guard lock(messagesLock);
                messages.push_back(text);
            });
        // Every frame takes two seconds.
        executor->clockMs = [this] { return tick += 2000; };
    }

    TempDir dir;
    std::shared_ptr<ContFCParams> jobs;
    ScriptedFactory factory;
    Notices notices;
    std::vector<int32_t> nextJobs;
    std::mutex messagesLock;
    std::vector<std::string> messages;
    std::atomic<int64_t> tick {0};
    std::unique_ptr<FormatConvExecutor> executor;
};

TEST_F(Executor, TheRunStartAsksForTheFirstJob)
{
    executor->Request(kFcRunStart, 0);
    EXPECT_EQ(nextJobs, std::vector<int32_t>{1});
}

struct EndingCase {
    const char* name;
    ConversionOutcome outcome;
    int32_t code;
    bool markedIncomplete;
};

const EndingCase kEndings[] = {
    {"a complete output", {.result = true}, kFcJobFinished, false},
    {"an output cut at its size limit", {.result = false, .outputLimitHit = true}, kFcJobStopped, true},
    {"a full drive that took the output away",
     {.result = false, .outputLimitHit = true, .diskFull = true, .outputRemoved = true}, kFcJobFailed, false},
    {"a failed output", {.result = false}, kFcJobFailed, false},
};

class ExecutorEndings : public Executor, public testing::WithParamInterface<EndingCase> {};

TEST_P(ExecutorEndings, EachEndingHasItsCodeAndAShortOutputIsMarked)
{
    factory.script.frames = 3;
    factory.script.outcome = GetParam().outcome;
    executor->Request(kFcConvertJob, 0);
    const std::vector<Notice> got = notices.UntilEnd();
    // Frames done count up; the seconds are what is left at two a frame.
    const std::vector<Notice> expected = {{kFcJobStarted, 3, 0}, {kFcFramesDone, 4, 1}, {kFcFramesDone, 2, 2},
                                          {kFcFramesDone, 0, 3}, {GetParam().code, 0, 0}};
    EXPECT_EQ(got, expected);
    executor->Request(kFcRunEnd, 0);
    EXPECT_EQ(fs::exists(dir / "first-incomplete.avi"), GetParam().markedIncomplete);
    EXPECT_EQ(fs::exists(dir / "first.avi"), !GetParam().markedIncomplete);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecutorEndings, testing::ValuesIn(kEndings),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(Executor, StopAtOnceEndsTheJobWithItsOutputMarkedIncomplete)
{
    factory.script.frames = 10;
    factory.script.waitForCancelAfter = 4;
    factory.script.outcome.result = true;
    executor->Request(kFcConvertJob, 0);
    ASSERT_TRUE(notices.WaitFrames(4));
    executor->Request(kFcStopNow, 0);
    const std::vector<Notice> got = notices.UntilEnd();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().code, kFcJobStopped);
    EXPECT_EQ(got[got.size() - 2].frames, 4);
    executor->Request(kFcRunEnd, 0);
    EXPECT_TRUE(fs::exists(dir / "first-incomplete.avi"));
    EXPECT_EQ(TempDir::read(dir / "first-incomplete.avi"), "partial");
}

TEST_F(Executor, TheRunsEndStopsAJobInHandWithoutLosingIt)
{
    factory.script.frames = 10;
    factory.script.waitForCancelAfter = 2;
    executor->Request(kFcConvertJob, 1);
    ASSERT_TRUE(notices.WaitFrames(2));
    executor->Request(kFcRunEnd, 0); // returns once the worker is gone
    EXPECT_EQ(notices.UntilEnd().back().code, kFcJobStopped);
    EXPECT_EQ(factory.asked, std::vector<std::string>{"second.avi"});
}

// A job refused, or one no thread can be started for, fails on the caller
// before any worker runs; the run's next job is written as any other.
TEST_F(Executor, JobsRefusedBeforeTheyStartAreToldAtOnce)
{
    struct Row {
        FcJobRefusal refusal;
        int failedStarts; // thread starts that fail before the next ones can
        int32_t code;
    };
    const Row rows[] = {{FcJobRefusal::RangeInvalid, 0, kFcJobRangeInvalid},
                        {FcJobRefusal::Failed, 0, kFcJobFailed},
                        {FcJobRefusal::None, 1, kFcJobFailed}};
    const std::string refusalText = "not support conversiontype xyz";
    factory.script.outcome.result = true;
    for (const Row& row : rows) {
        factory.message = refusalText;
        std::atomic<int> starts{0};
        win::Executor threads(win::Clock::Steady(), win::Executor::kLinger, [&](std::function<void()> body) {
            if (starts++ < row.failedStarts)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(body));
        });
        Notices refusedNotices;
        Notices nextNotices;
        std::atomic<Notices*> into{&refusedNotices};
        factory.refusal = row.refusal;
        FormatConvExecutor refused(
            jobs, factory, [&](int32_t c, int64_t v, int64_t f) { into.load()->Add({c, v, f}); }, [](int32_t) {},
            [this](const std::string& text) {
                const std::lock_guard lock(messagesLock);
                messages.push_back(text);
            },
            threads);
        refused.Request(kFcConvertJob, 0);
        EXPECT_EQ(refusedNotices.UntilEnd(), (std::vector<Notice>{{row.code, 0, 0}}));
        into = &nextNotices;
        factory.refusal = FcJobRefusal::None;
        factory.message.clear();
        refused.Request(kFcConvertJob, 1);
        const std::vector<Notice> next = nextNotices.UntilEnd();
        ASSERT_FALSE(next.empty());
        EXPECT_EQ(next.back().code, kFcJobFinished);
        refused.Request(kFcRunEnd, 0);
    }
    EXPECT_EQ(messages, (std::vector<std::string>(3, refusalText)));
    EXPECT_EQ(factory.asked, (std::vector<std::string>{"first.avi", "second.avi", "first.avi", "second.avi",
                                                       "first.avi", "second.avi"}));
    // An index outside the list fails without asking for a job.
    Notices outside;
    FormatConvExecutor executorOutside(
        jobs, factory, [&](int32_t c, int64_t v, int64_t f) { outside.Add({c, v, f}); }, [](int32_t) {});
    executorOutside.Request(kFcConvertJob, 7);
    EXPECT_EQ(outside.UntilEnd(), (std::vector<Notice>{{kFcJobFailed, 0, 0}}));
}

TEST(IncompleteOutput, FilesAndSequenceFoldersTakeAMarkedNameThatIsFree)
{
    TempDir dir;
    std::ofstream(dir / "run.avi") << "a";
    std::ofstream(dir / "run-incomplete.avi") << "earlier";
    EXPECT_EQ(MarkOutputIncomplete((dir / "run.avi").string()), (dir / "run-incomplete2.avi").string());
    EXPECT_EQ(TempDir::read(dir / "run-incomplete.avi"), "earlier");
    fs::create_directories(dir / "shots");
    std::ofstream(dir / "shots" / "shots_00000000.bmp") << "b";
    EXPECT_EQ(MarkOutputIncomplete((dir / "shots").string()), (dir / "shots-incomplete").string());
    EXPECT_TRUE(fs::exists(dir / "shots-incomplete" / "shots_00000000.bmp"));
    EXPECT_EQ(MarkOutputIncomplete((dir / "nothing.avi").string()), "");
}

} // namespace
