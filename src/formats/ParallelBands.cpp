#include "formats/ParallelBands.h"

#include "platform/win/Executor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace ParallelBands {

namespace {

constexpr int32_t kMaxThreads = 4;
constexpr int32_t kMinBandRows = 64;

int32_t Threads()
{
    static const int32_t threads =
        std::clamp(static_cast<int32_t>(std::thread::hardware_concurrency()), 1, kMaxThreads);
    return threads;
}

// One caller's bands. Workers hold it while they work on it, so one that
// comes late to a finished run only finds its bands all taken. A band that
// throws ends the run: the bands not yet started are skipped, and the caller
// gets the exception once every band it handed out has come back, so no
// worker is left running a band of a caller that has gone.
struct Job {
    Job(int32_t n, const std::function<void(int32_t)>& f) : count(n), band(f) {}
    bool Open() const { return next.load() < count; }
    const int32_t count;
    const std::function<void(int32_t)>& band;
    std::atomic<int32_t> next{0};
    std::atomic<bool> failed{false};
    int32_t done = 0;         // under the workers' lock
    int32_t working = 0;      // workers inside Work on it, under the workers' lock
    std::exception_ptr error; // under the workers' lock
};

class Workers {
public:
    // Callers at once queue their runs: the helpers take the bands of the
    // earliest run with bands left, then those of the next, while every
    // caller works on its own: a second player's frame gets the helpers as
    // soon as the first one's bands are all taken. The helpers run on the
    // executor while there are bands to take, no more of them at once than
    // the threads beside a caller's.
    void Run(int32_t count, const std::function<void(int32_t)>& band)
    {
        auto job = std::make_shared<Job>(count, band);
        int32_t helpers = 0;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(job);
            helpers = std::max(0, std::min(count, Threads()) - 1 - serving_);
            serving_ += helpers;
        }
        for (int32_t i = 0; i < helpers; ++i) {
            // Without a helper the caller runs its bands alone.
            if (win::Executor::Shared().Run([this] { Serve(); })) {
                std::lock_guard lock(mutex_);
                --serving_;
            }
        }
        std::exception_ptr error;
        const int32_t mine = Work(*job, error);
        std::unique_lock lock(mutex_);
        Account(*job, mine, error);
        std::erase(jobs_, job);
        finished_.wait(lock, [&] { return job->done == count && job->working == 0; });
        if (job->error)
            std::rethrow_exception(job->error);
    }

private:
    // Takes bands until none is left; returns how many it took, run or
    // skipped after a failure.
    static int32_t Work(Job& job, std::exception_ptr& error)
    {
        int32_t taken = 0;
        for (int32_t i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
            ++taken;
            if (job.failed.load())
                continue;
            try {
                job.band(i);
            } catch (...) {
                if (!error)
                    error = std::current_exception();
                job.failed.store(true);
            }
        }
        return taken;
    }

    // Under the workers' lock.
    static void Account(Job& job, int32_t taken, const std::exception_ptr& error)
    {
        job.done += taken;
        if (error && !job.error)
            job.error = error;
    }

    // The earliest run with a band left, under the workers' lock; the runs
    // before it, whose bands are all taken, leave the queue.
    std::shared_ptr<Job> FirstOpen()
    {
        while (!jobs_.empty() && !jobs_.front()->Open())
            jobs_.pop_front();
        return jobs_.empty() ? nullptr : jobs_.front();
    }

    // A helper: takes bands while any run has some left.
    void Serve()
    {
        std::unique_lock lock(mutex_);
        while (const std::shared_ptr<Job> job = FirstOpen()) {
            ++job->working;
            lock.unlock();
            std::exception_ptr error;
            const int32_t taken = Work(*job, error);
            lock.lock();
            Account(*job, taken, error);
            --job->working;
            if (job->done == job->count && job->working == 0)
                finished_.notify_all();
        }
        --serving_;
    }

    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> jobs_; // runs whose bands may not all be taken, earliest first
    int32_t serving_ = 0;                   // helpers on the executor
};

Workers& Shared()
{
    static Workers workers;
    return workers;
}

} // namespace

void Run(int32_t count, const std::function<void(int32_t)>& band)
{
    if (count <= 0)
        return;
    if (count > 1 && Threads() > 1) {
        Shared().Run(count, band);
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        band(i);
}

int32_t CountFor(int32_t rows) { return std::clamp(rows / kMinBandRows, 1, Threads()); }

void RunRows(int32_t rows, const std::function<void(int32_t first, int32_t end)>& band)
{
    const int32_t count = CountFor(rows);
    Run(count, [&](int32_t i) {
        int32_t first = 0;
        int32_t end = 0;
        BandRows(i, count, rows, first, end);
        band(first, end);
    });
}

} // namespace ParallelBands
