#include "platform/win/Thread.h"

#include <algorithm>
#include <cerrno>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace win {

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(gettid());
}

int UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Thread::Thread() = default;

Thread::~Thread()
{
    Join();
}

void* Thread::entry(void* arg)
{
    auto* self = static_cast<Thread*>(arg);
    self->id_ = GetCurrentThreadId();
    const DWORD code = self->body_();
    self->exitCode_ = code;
    self->finished_.Set();
    return nullptr;
}

bool Thread::Start(std::function<DWORD()> body, size_t stackSize)
{
    if (started_ || !body) {
        startError_ = EINVAL;
        return false;
    }
    body_ = std::move(body);
    exitCode_ = STILL_ACTIVE;
    id_ = 0;
    finished_.Reset();

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    int err = stackSize != 0 ? pthread_attr_setstacksize(&attr, stackSize) : 0;
    if (err == 0)
        err = pthread_create(&thread_, &attr, &Thread::entry, this);
    pthread_attr_destroy(&attr);
    startError_ = err;
    started_ = err == 0;
    if (!started_)
        body_ = nullptr;
    return started_;
}

bool Thread::Wait(DWORD timeoutMs)
{
    return finished_.Wait(timeoutMs);
}

void Thread::Join()
{
    if (!started_)
        return;
    pthread_join(thread_, nullptr);
    started_ = false;
    body_ = nullptr;
}

bool Thread::IsRunning() const
{
    return started_ && !finished_.IsSet();
}

DWORD Thread::ExitCode() const
{
    return exitCode_.load();
}

} // namespace win
