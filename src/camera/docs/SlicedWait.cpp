#include "camera/docs/SlicedWait.h"

#include <algorithm>

namespace {

constexpr uint32_t kSliceMs = 100;

} // namespace

bool WaitInSlices(const camsdk::WaitContext& wait, const std::function<bool()>& ready, uint32_t ms)
{
    const uint32_t start = wait.now();
    while (!ready()) {
        const uint32_t elapsed = wait.now() - start;
        if (elapsed >= ms)
            return false;
        if (wait.wait(ready, std::min(ms - elapsed, kSliceMs)))
            return true;
    }
    return true;
}
