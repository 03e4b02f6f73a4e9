// The five exports of libCudaBridge2.so.

#include "CudaBridge2.h"

#include "libs/gpu/CudaProbe.h"

#include <algorithm>
#include <cstring>
#include <memory>

struct CudaBridgeHandle {};

extern "C" {

__attribute__((visibility("default"))) int32_t GPUConvEnable(CUDA_BRIDGE_HANDLE)
{
    return gpu::ConverterSupportsGpu() ? 1 : 0;
}

__attribute__((visibility("default"))) int32_t GPU_CheckEnvironment(CUDA_BRIDGE_HANDLE)
{
    return gpu::CheckEnvironment() ? 1 : 0;
}

__attribute__((visibility("default"))) uint32_t GetCudaError(int32_t* cudaError, int32_t* systemError, char* buffer,
                                                             uint32_t size)
{
    const gpu::CudaError error = gpu::LastCudaError();
    const uint32_t needed = static_cast<uint32_t>(error.text.size() + 1);
    if (buffer != nullptr && cudaError != nullptr && systemError != nullptr && size >= needed) {
        std::memset(buffer, 0, size);
        std::memcpy(buffer, error.text.c_str(), error.text.size());
        *cudaError = error.cudaError;
        *systemError = error.systemError;
    }
    return needed;
}

__attribute__((visibility("default"))) int32_t CudaBridgeClose(CUDA_BRIDGE_HANDLE handle)
{
    std::unique_ptr<CudaBridgeHandle> owned(handle);
    return 0;
}

__attribute__((visibility("default"))) CUDA_BRIDGE_HANDLE CudaBridgeOpen()
{
    return std::make_unique<CudaBridgeHandle>().release();
}
}
