#include "common/ParkedThreads.h"

#include <deque>
#include <thread>
#include <utility>

struct ParkedThreads::State {
    explicit State(std::chrono::milliseconds l) : linger(l) {}
    const std::chrono::milliseconds linger;
    mutable std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<Job>>> work;
    int waiting = 0;
};

void ParkedThreads::Job::Wait()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_; });
}

ParkedThreads& ParkedThreads::Shared()
{
    // Never destroyed: its threads may still wait at exit.
    static ParkedThreads* const shared = new ParkedThreads();
    return *shared;
}

ParkedThreads::ParkedThreads(std::chrono::milliseconds linger) : state_(std::make_shared<State>(linger)) {}

ParkedThreads::~ParkedThreads() = default;

std::shared_ptr<ParkedThreads::Job> ParkedThreads::Run(std::function<void()> work)
{
    auto job = std::make_shared<Job>();
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->waiting > static_cast<int>(state_->work.size())) {
            state_->work.emplace_back(std::move(work), job);
            state_->queued.notify_one();
            return job;
        }
    }
    std::thread([state = state_, work = std::move(work), job]() mutable {
        Serve(state, std::move(work), std::move(job));
    }).detach();
    return job;
}

int ParkedThreads::Waiting() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->waiting;
}

void ParkedThreads::Serve(const std::shared_ptr<State>& state, std::function<void()> work, std::shared_ptr<Job> job)
{
    for (;;) {
        work();
        work = nullptr;
        {
            const std::lock_guard lock(job->mutex_);
            job->finished_ = true;
        }
        job->done_.notify_all();
        job.reset();
        std::unique_lock lock(state->mutex);
        ++state->waiting;
        const bool more = state->queued.wait_for(lock, state->linger, [&] { return !state->work.empty(); });
        --state->waiting;
        if (!more)
            return;
        std::tie(work, job) = std::move(state->work.front());
        state->work.pop_front();
    }
}
