#include "conversion/FormatConvExecutor.h"

#include "conversion/ConversionEnding.h"
#include "conversion/IncompleteOutput.h"
#include "conversion/RemainingTime.h"
#include "platform/win/Tick.h"

namespace conversion {

FormatConvExecutor::FormatConvExecutor(std::shared_ptr<ContFCParams> jobs, FcJobFactory& factory, Notify notify,
                                       NextJob nextJob, Message message, win::Executor& executor)
    : jobs_(std::move(jobs)), factory_(factory), notify_(std::move(notify)), nextJob_(std::move(nextJob)),
      message_(std::move(message)), executor_(executor)
{
}

FormatConvExecutor::~FormatConvExecutor()
{
    Drop();
}

void FormatConvExecutor::Request(int32_t code, int64_t index)
{
    switch (code) {
    case kFcRunStart:
        nextJob_(1);
        break;
    case kFcConvertJob:
        ConvertJob(index);
        break;
    case kFcStopNow:
        if (task_)
            task_->Cancel();
        break;
    case kFcRunEnd:
        Drop();
        SetHeld(false); // the next run starts free
        break;
    case kFcHoldJob:
        SetHeld(true);
        break;
    case kFcReleaseJob:
        SetHeld(false);
        break;
    default:
        break;
    }
}

void FormatConvExecutor::SetHeld(bool held)
{
    {
        std::lock_guard lock(holdLock_);
        held_ = held;
    }
    holdChanged_.notify_all();
}

void FormatConvExecutor::WaitWhileHeld()
{
    std::unique_lock lock(holdLock_);
    holdChanged_.wait(lock, [this] { return !held_ || dropping_; });
}

void FormatConvExecutor::Drop()
{
    // A held worker could not see the cancel; the hold itself stays for
    // the next job of the run.
    {
        std::lock_guard lock(holdLock_);
        dropping_ = true;
    }
    holdChanged_.notify_all();
    if (task_)
        task_->Cancel();
    // The worker's last act is its final notification, so by the time the
    // dialog asks again the worker has nothing left to do but return.
    worker_.Wait();
    task_.reset();
    std::lock_guard lock(holdLock_);
    dropping_ = false;
}

void FormatConvExecutor::ConvertJob(int64_t index)
{
    Drop();
    if (index < 0 || static_cast<size_t>(index) >= jobs_->jobs.size()) {
        notify_(kFcJobFailed, 0, 0);
        return;
    }
    const FCParam& job = jobs_->jobs[static_cast<size_t>(index)];
    FcJobRefusal refusal = FcJobRefusal::None;
    std::string message;
    task_ = factory_.Prepare(job, refusal, message);
    if (!message.empty() && message_)
        message_(message);
    if (!task_) {
        notify_(refusal == FcJobRefusal::RangeInvalid ? kFcJobRangeInvalid : kFcJobFailed, 0, 0);
        return;
    }
    if (worker_.Start([this, task = task_.get()] { Work(*task); }, executor_)) {
        // No thread to write it on: the job goes, and the run goes on as
        // after any failed job.
        task_.reset();
        notify_(kFcJobFailed, 0, 0);
    }
}

void FormatConvExecutor::Work(FcJobTask& task)
{
    const std::function<int64_t()> clock =
        clockMs ? clockMs : [] { return static_cast<int64_t>(win::GetTickCount64()); };
    RemainingTime estimate;
    int64_t done = 0;
    int64_t last = clock();
    ConversionCallbacks callbacks;
    callbacks.started = [&](int64_t total) { notify_(kFcJobStarted, total, 0); };
    callbacks.stepped = [&](int64_t remaining) {
        WaitWhileHeld();
        ++done;
        const int64_t now = clock();
        const int64_t seconds = estimate.Step(now - last, remaining - 1);
        last = now;
        notify_(kFcFramesDone, seconds, done);
    };
    if (message_)
        callbacks.message = message_;
    const ConversionOutcome outcome = task.Write(callbacks);
    // A full drive ends the job with the reason and how far it got.
    if (outcome.diskFull && message_)
        message_(ConversionEndingText(outcome, task.OutputPath()));
    const bool cutShort = outcome.outputLimitHit && !outcome.diskFull;
    if ((outcome.cancelled || cutShort) && outcome.framesWritten > 0 && !outcome.outputRemoved) {
        MarkOutputIncomplete(task.OutputPath());
        notify_(kFcJobStopped, 0, 0);
    } else if (outcome.cancelled) {
        notify_(kFcJobStopped, 0, 0);
    } else if (outcome.result) {
        notify_(kFcJobFinished, 0, 0);
    } else if (outcome.framesPlanned == 0 && outcome.framesWritten == 0) {
        notify_(kFcJobRangeInvalid, 0, 0);
    } else {
        notify_(kFcJobFailed, 0, 0);
    }
}

} // namespace conversion
