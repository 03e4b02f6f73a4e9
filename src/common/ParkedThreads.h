#pragma once

// Threads for work that comes back, such as a conversion's workers: a thread
// whose work has ended waits a while for the next before it ends. What a
// thread builds up for itself then serves the next run as well (the text
// engine keeps its fonts and glyphs per thread, and loading them again on
// every new thread takes a lock all threads share), and no thread is
// started for it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ParkedThreads {
public:
    // Waits for its work to end.
    class Job {
    public:
        void Wait();

    private:
        friend class ParkedThreads;
        std::mutex mutex_;
        std::condition_variable done_;
        bool finished_ = false;
    };

    static constexpr std::chrono::milliseconds kLinger{10000};

    // The process's own, which lives as long as the process; the program
    // ends its waits before the application's objects go (EndWaits).
    static ParkedThreads& Shared();

    explicit ParkedThreads(std::chrono::milliseconds linger = kLinger);
    // Ends the waits as EndWaits does.
    ~ParkedThreads();
    ParkedThreads(const ParkedThreads&) = delete;
    ParkedThreads& operator=(const ParkedThreads&) = delete;

    // Runs `work` on a waiting thread, or on a new one when none waits;
    // throws std::system_error when none can be started.
    std::shared_ptr<Job> Run(std::function<void()> work);
    // Threads now waiting for work (for tests).
    int Waiting() const;
    // The threads waiting end now, and those at work once their work is
    // done; returns once every thread has ended, with what it kept for
    // itself gone: before the objects that is made from go (a thread's
    // fonts before the application). Work run later ends its thread at once.
    // Not from a thread of this set.
    void EndWaits();

private:
    struct State;
    // A thread's life: the work it was started for, then whatever comes
    // while it waits.
    static void Serve(const std::shared_ptr<State>& state, std::function<void()> work, std::shared_ptr<Job> job);
    const std::shared_ptr<State> state_;
};
