#pragma once

// The executor of the format conversion dialog's run: converts the job the
// dialog asks for on a worker of the executor and reports back with the
// run's notification codes. Requests come on the UI thread and never wait for
// a conversion; notifications leave through `notify`, called on the worker
// (or on the caller for a job refused before it starts, or that no thread
// could be started for: it fails as a refused one does), which the installer
// queues to the UI thread. The job list is shared with the dialog: the job
// is read when it is asked for, on the UI thread.

#include "conversion/ConversionRun.h"
#include "conversion/FormatConvRun.h"
#include "conversion/JobList.h"
#include "platform/win/ExecutorJob.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace conversion {

// One job made ready on the UI thread (its document pinned, its writer
// open to be), then written on the worker.
class FcJobTask {
public:
    virtual ~FcJobTask() = default;
    virtual ConversionOutcome Write(const ConversionCallbacks& callbacks) = 0;
    // From any thread.
    virtual void Cancel() = 0;
    // Where the output goes: a movie or recorded-data file, or the folder of
    // an image sequence.
    virtual std::string OutputPath() const = 0;
};

enum class FcJobRefusal { None, RangeInvalid, Failed };

class FcJobFactory {
public:
    virtual ~FcJobFactory() = default;
    // Null with the reason when the job cannot be converted; `message` is
    // for the user (may be empty).
    virtual std::unique_ptr<FcJobTask> Prepare(const FCParam& job, FcJobRefusal& refusal, std::string& message) = 0;
};

class FormatConvExecutor {
public:
    // code, value, frames written (with kFcFramesDone).
    using Notify = std::function<void(int32_t code, int64_t value, int64_t frames)>;
    using NextJob = std::function<void(int32_t what)>;
    using Message = std::function<void(const std::string& text)>;

    FormatConvExecutor(std::shared_ptr<ContFCParams> jobs, FcJobFactory& factory, Notify notify, NextJob nextJob,
                       Message message = {}, win::Executor& executor = win::Executor::Shared());
    ~FormatConvExecutor();
    FormatConvExecutor(const FormatConvExecutor&) = delete;
    FormatConvExecutor& operator=(const FormatConvExecutor&) = delete;

    void Request(int32_t code, int64_t index);

    // Monotonic milliseconds for the remaining time; the system tick when
    // empty.
    std::function<int64_t()> clockMs;

private:
    void ConvertJob(int64_t index);
    void Drop();
    void Work(FcJobTask& task);
    void SetHeld(bool held);
    // On the worker: returns once the run is not held.
    void WaitWhileHeld();

    std::shared_ptr<ContFCParams> jobs_;
    FcJobFactory& factory_;
    Notify notify_;
    NextJob nextJob_;
    Message message_;
    win::Executor& executor_;
    std::unique_ptr<FcJobTask> task_;
    std::mutex holdLock_;
    std::condition_variable holdChanged_;
    bool held_ = false;     // under holdLock_
    bool dropping_ = false; // under holdLock_
    // Last: the job it writes ends before what it uses goes.
    win::ExecutorJob worker_;
};

} // namespace conversion
