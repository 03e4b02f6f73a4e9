#pragma once

// The probes behind the GPU bridge's exports. The CUDA run time
// ("libcudart.so") is loaded only by absolute path from the folder of the
// converter server registered under HKEY_CLASSES_ROOT, only for the length
// of one probe; without a registered server nothing is loaded (no search
// through the library path, where any file of that name would be taken).
//
// Only the run time's stable entry points are used: the device count, the
// device attributes (the properties record changes its layout between run
// time versions) and the error texts; a device's name is read from the start
// of the properties record, into a buffer far larger than any version's.

#include <cstdint>
#include <string>

namespace gpu {

inline constexpr const char* kCudaRuntimeName = "libcudart.so";

// The converter server's library: the default value of its class key; empty
// when the key or value is missing or longer than 4096 bytes.
std::string GetConverterServerPath();
// The path up to and with its last '/'; a path without one gets '/' added;
// empty for an empty path.
std::string GetConverterServerFolder(const std::string& path);

// True when at least one device reports a compute capability other than
// 9999.9999 (the run time's answer for a device that does not exist).
// Resets the last error first.
bool CheckEnvironment();
// True when the converter server reports version 4.0 or newer.
bool ConverterSupportsGpu();

struct CudaError {
    int32_t cudaError = 0;
    int32_t systemError = 0;
    std::string text;
};
CudaError LastCudaError();

} // namespace gpu
