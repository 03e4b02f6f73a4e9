#pragma once

// The continuous run of the format conversion dialog: the checked jobs are
// converted one after the other by an executor, which the run drives with
// requests and follows through its notifications. The run keeps each job's
// status and check, the two progress bars and the remaining-time text; the
// dialog shows what the port is told. Everything here runs on the UI thread.

#include "conversion/JobList.h"

#include <cstdint>
#include <string>

namespace conversion {

// Requests to the executor.
enum FcRequest : int32_t {
    kFcRunStart = 1,  // posted; the executor answers with a next-job request
    kFcConvertJob = 2, // posted, with the job's index
    kFcStopNow = 3,   // posted; the job ends with kFcJobStopped
    kFcRunEnd = 5,    // sent: the executor has dropped the run when it returns
    kFcHoldJob = 6,   // sent: the job in hand writes no further frame until released
    kFcReleaseJob = 7, // posted, behind any stop asked meanwhile
};

// Notifications from the executor.
enum FcNotice : int32_t {
    kFcJobStarted = 2,     // value: the frames the job writes
    kFcFramesDone = 11,    // value: remaining seconds; frames: frames written
    kFcJobStopped = 12,    // the job ended early; its output is incomplete
    kFcJobFinished = 13,
    kFcAbortedAfterFile = 14,
    kFcJobFailed = 15,
    kFcJobRangeInvalid = 16,
};

struct FcRunBars {
    int32_t allMax = 100;
    int32_t allPos = 0;
    int32_t jobMax = 100;
    int32_t jobPos = 0;
    std::string sourceName;
    std::string remaining;
};

class FormatConvRunPort {
public:
    virtual ~FormatConvRunPort() = default;
    virtual void PostRequest(int32_t code, int64_t index) = 0;
    virtual void SendRequest(int32_t code) = 0;
    // The job's status or check changed; `select` brings its row forward.
    virtual void JobChanged(size_t index, bool select) = 0;
    virtual void BarsChanged(const FcRunBars& bars) = 0;
    // The dialog is idle again (controls, ratio, total size).
    virtual void RunEnded() = 0;
    virtual void ShowMessage(uint32_t stringId) = 0;
    virtual void ShowPendingOpenLimitNotice() = 0;
    // Lets the user's clicks through between two notifications.
    virtual void Pump() = 0;
};

class FormatConvRun {
public:
    FormatConvRun(ContFCParams& jobs, FormatConvRunPort& port) : jobs_(jobs), port_(port) {}

    void BeginRun();
    // `frames` is read only with kFcFramesDone.
    void OnNotify(int32_t code, int64_t value, int64_t frames = 0);
    void OnNextJobRequest(int32_t what);
    // "Abort": the run ends once the job in hand is finished.
    void AbortAfterFile() { abortAfterFile_ = true; }
    // "Abort Now".
    void AbortNow();
    // While the user is asked how to stop, the job in hand writes nothing:
    // what the answer stops is what the question showed. The release
    // follows any stop the answer asked for, so no frame slips in between.
    void HoldJob();
    void ReleaseJob();

    bool Converting() const { return converting_; }
    int32_t CurrentJob() const { return currentJob_; }
    int32_t JobsDone() const { return jobsDone_; }
    const FcRunBars& Bars() const { return bars_; }

private:
    bool HasCurrentJob() const;
    FCParam& Current() { return jobs_.jobs[static_cast<size_t>(currentJob_)]; }
    void SetStatus(int32_t status, bool uncheck);
    void StartNextJob();
    void EndRun();
    void JobStarted(int64_t frames);
    void FramesDone(int64_t seconds, int64_t frames);
    void JobFinished();
    void AbortedAfterFile();
    void ResetCurrentProgress();

    ContFCParams& jobs_;
    FormatConvRunPort& port_;
    bool converting_ = false;
    bool abortAfterFile_ = false;
    int32_t currentJob_ = -1;
    int32_t currentFrames_ = 0;
    int32_t jobsDone_ = 0;
    FcRunBars bars_;
};

} // namespace conversion
