#include "common/ParkedThreads.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

struct ParkedThreads::State {
    explicit State(std::chrono::milliseconds l) : linger(l) {}
    const std::chrono::milliseconds linger;
    mutable std::mutex mutex;
    std::condition_variable queued;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<Job>>> work;
    int waiting = 0;
    bool ending = false;
    // Every thread started and not yet joined, and those whose life is over.
    std::vector<std::thread> threads;
    std::vector<std::thread::id> over;

    // The threads whose life is over, taken out to be joined. Under mutex.
    std::vector<std::thread> TakeOver()
    {
        std::vector<std::thread> done;
        for (auto it = threads.begin(); it != threads.end();) {
            if (std::find(over.begin(), over.end(), it->get_id()) != over.end()) {
                done.push_back(std::move(*it));
                it = threads.erase(it);
            } else {
                ++it;
            }
        }
        over.clear();
        return done;
    }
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

ParkedThreads::~ParkedThreads() { EndWaits(); }

std::shared_ptr<ParkedThreads::Job> ParkedThreads::Run(std::function<void()> work)
{
    auto job = std::make_shared<Job>();
    std::vector<std::thread> over;
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->waiting > static_cast<int>(state_->work.size())) {
            state_->work.emplace_back(std::move(work), job);
            state_->queued.notify_one();
            return job;
        }
        over = state_->TakeOver();
        state_->threads.reserve(state_->threads.size() + 1);
        state_->threads.emplace_back([state = state_, work = std::move(work), job]() mutable {
            Serve(state, std::move(work), std::move(job));
        });
    }
    for (std::thread& thread : over)
        thread.join();
    return job;
}

int ParkedThreads::Waiting() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->waiting;
}

void ParkedThreads::EndWaits()
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(state_->mutex);
        state_->ending = true;
        threads.swap(state_->threads);
        state_->over.clear();
    }
    state_->queued.notify_all();
    for (std::thread& thread : threads)
        thread.join();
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
        const bool more = state->queued.wait_for(lock, state->linger,
                                                 [&] { return !state->work.empty() || state->ending; }) &&
                          !state->work.empty();
        --state->waiting;
        if (!more) {
            // Joined by the next Run or by EndWaits.
            state->over.push_back(std::this_thread::get_id());
            return;
        }
        std::tie(work, job) = std::move(state->work.front());
        state->work.pop_front();
    }
}
