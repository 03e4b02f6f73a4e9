#include "libs/tone/VectorKernels.h"

#include <atomic>

namespace tone {

namespace {

std::atomic<bool> allowed{true};

} // namespace

void SetVectorKernels(bool allow)
{
    allowed = allow;
}

bool UseAvx2()
{
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && allowed;
#else
    return false;
#endif
}

bool UseAvx512Vbmi()
{
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has && allowed;
#else
    return false;
#endif
}

} // namespace tone
