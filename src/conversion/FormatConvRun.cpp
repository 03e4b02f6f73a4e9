#include "conversion/FormatConvRun.h"

#include "conversion/OutputTypes.h"
#include "conversion/RemainingTime.h"
#include "conversion/StartChecks.h"
#include "platform/win/DebugOutput.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace conversion {

bool FormatConvRun::HasCurrentJob() const
{
    return currentJob_ >= 0 && static_cast<size_t>(currentJob_) < jobs_.jobs.size();
}

void FormatConvRun::SetStatus(int32_t status, bool uncheck)
{
    FCParam& job = Current();
    job.status = status;
    if (uncheck)
        job.enabled = 0;
    port_.JobChanged(static_cast<size_t>(currentJob_), status == kJobConverting);
}

void FormatConvRun::BeginRun()
{
    bars_ = {};
    bars_.allMax = CountCheckedJobs(jobs_) * 100;
    bars_.allPos = 0;
    port_.BarsChanged(bars_);
    abortAfterFile_ = false;
    jobsDone_ = 0;
    converting_ = true;
    currentJob_ = -1;
    port_.PostRequest(kFcRunStart, 0);
}

void FormatConvRun::OnNextJobRequest(int32_t what)
{
    // A next-job request outside a run would start converting on its own.
    if (what == 1 && converting_)
        StartNextJob();
}

void FormatConvRun::StartNextJob()
{
    for (size_t i = static_cast<size_t>(currentJob_ + 1); i < jobs_.jobs.size(); ++i) {
        if (jobs_.jobs[i].enabled != 0) {
            currentJob_ = static_cast<int32_t>(i);
            port_.PostRequest(kFcConvertJob, static_cast<int64_t>(i));
            return;
        }
    }
    EndRun();
}

void FormatConvRun::EndRun()
{
    currentJob_ = -1;
    converting_ = false;
    abortAfterFile_ = false;
    port_.RunEnded();
    port_.SendRequest(kFcRunEnd);
}

void FormatConvRun::AbortNow()
{
    if (converting_)
        port_.PostRequest(kFcStopNow, 0);
}

void FormatConvRun::HoldJob()
{
    if (converting_)
        port_.SendRequest(kFcHoldJob);
}

void FormatConvRun::ReleaseJob()
{
    port_.PostRequest(kFcReleaseJob, 0);
}

void FormatConvRun::OnNotify(int32_t code, int64_t value, int64_t frames)
{
    // Notifications that come after their run (a stop racing the job's own
    // end) change nothing: a finished run must neither start another job
    // nor report its end twice.
    const auto late = [this](const char* handler) {
        if (converting_)
            return false;
        win::OutputDebugString(std::string(handler) + "() : Not Converting !!\n");
        return true;
    };
    switch (code) {
    case kFcJobStarted:
        if (!late("ContFcTvrsStart"))
            JobStarted(value);
        break;
    case kFcFramesDone:
        if (!late("ContFcFrameInc"))
            FramesDone(value, frames);
        break;
    case kFcJobFinished:
        if (!late("ContFcTvrsEnd"))
            JobFinished();
        break;
    case kFcJobStopped:
        if (late("OnJobStopped"))
            break;
        if (HasCurrentJob())
            SetStatus(kJobStopped, false);
        EndRun();
        port_.ShowMessage(IDS_RUN_ABORTED_INCOMPLETE);
        ResetCurrentProgress();
        break;
    case kFcAbortedAfterFile:
        if (!late("OnRunAbortedAfterFile"))
            AbortedAfterFile();
        break;
    case kFcJobFailed:
        if (late("OnJobFailed"))
            break;
        if (HasCurrentJob())
            SetStatus(kJobFailed, false);
        port_.ShowPendingOpenLimitNotice();
        StartNextJob();
        break;
    case kFcJobRangeInvalid:
        if (late("OnJobRangeInvalid"))
            break;
        if (HasCurrentJob())
            SetStatus(kJobBadRange, true);
        StartNextJob();
        break;
    default:
        break;
    }
}

void FormatConvRun::JobStarted(int64_t frames)
{
    if (!HasCurrentJob())
        return;
    currentFrames_ = static_cast<int32_t>(std::clamp<int64_t>(frames, 0, INT32_MAX));
    // A recorded-data file is written in one call: its bar only says so.
    bars_.jobMax = Current().typeParam.type == kTypeRecorded ? 1 : currentFrames_;
    bars_.jobPos = 1;
    bars_.sourceName = Current().srcName;
    port_.BarsChanged(bars_);
    SetStatus(kJobConverting, false);
}

void FormatConvRun::FramesDone(int64_t seconds, int64_t frames)
{
    if (!HasCurrentJob())
        return;
    bars_.jobPos = static_cast<int32_t>(std::clamp<int64_t>(frames, 0, bars_.jobMax));
    const int32_t share = currentFrames_ > 0 ? bars_.jobPos * 100 / currentFrames_ : 0;
    bars_.allPos = share + jobsDone_ * 100;
    bars_.remaining = RemainingTime::Text(seconds);
    port_.BarsChanged(bars_);
    port_.Pump();
}

void FormatConvRun::JobFinished()
{
    if (HasCurrentJob()) {
        SetStatus(kJobFinished, true);
        bars_.jobPos = std::min(currentFrames_, bars_.jobMax);
        ++jobsDone_;
        bars_.allPos = jobsDone_ * 100;
        port_.BarsChanged(bars_);
    }
    port_.Pump();
    if (abortAfterFile_)
        AbortedAfterFile();
    else
        StartNextJob();
}

void FormatConvRun::AbortedAfterFile()
{
    EndRun();
    port_.ShowMessage(IDS_RUN_ABORTED_COMPLETE);
}

void FormatConvRun::ResetCurrentProgress()
{
    bars_.jobPos = 1;
    bars_.remaining.clear();
    port_.BarsChanged(bars_);
}

} // namespace conversion
