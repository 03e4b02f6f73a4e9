#include "support/CloseFailures.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cerrno>
#include <mutex>
#include <string>

namespace {

std::atomic<bool> failing{false};
std::mutex partMutex;
std::string failingPart;

bool PathHas(int fd)
{
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    const std::lock_guard lock(partMutex);
    return std::string(path, static_cast<size_t>(n)).find(failingPart) != std::string::npos;
}

} // namespace

// Every close of the process comes here, then goes to the next in the
// process (a sanitizer's, then the C library's).
extern "C" int close(int fd)
{
    using Close = int (*)(int);
    static const Close next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "close"));
    const bool fail = failing.load() && PathHas(fd);
    const int closed = next(fd);
    if (fail && closed == 0) {
        errno = EIO;
        return -1;
    }
    return closed;
}

namespace testing_support {

std::shared_ptr<void> FailClosesOf(std::string part)
{
    {
        const std::lock_guard lock(partMutex);
        failingPart = std::move(part);
    }
    failing = true;
    return std::shared_ptr<void>(nullptr, [](void*) { failing = false; });
}

} // namespace testing_support
