#include "support/ThreadStartFailures.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace {

// The starts still allowed; negative: no limit.
std::atomic<int> left{-1};

} // namespace

// Every thread of the process starts here, then through the next start in
// the process (a sanitizer's, then the C library's).
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*), void* argument)
{
    using Start = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Start next = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "pthread_create"));
    for (int now = left.load(); now >= 0;) {
        if (now == 0)
            return EAGAIN;
        if (left.compare_exchange_weak(now, now - 1))
            break;
    }
    return next(thread, attributes, body, argument);
}

namespace testing_support {

std::shared_ptr<void> FailThreadStartsFrom(int k)
{
    left = k > 0 ? k - 1 : 0;
    return std::shared_ptr<void>(nullptr, [](void*) { left = -1; });
}

} // namespace testing_support
