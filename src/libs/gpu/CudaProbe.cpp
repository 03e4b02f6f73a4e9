#include "libs/gpu/CudaProbe.h"

#include "obrLib/utility/WinRegs.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/Module.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace gpu {

namespace {

constexpr const char* kConverterClassKey = "CLSID\\{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}\\InprocServer32";
// What the system reports for a function a library does not export.
constexpr int32_t kProcNotFound = 127;
constexpr int32_t kFileNotFound = 2;
// Larger than the device properties record of any run time version.
constexpr size_t kPropertiesBufferSize = 64 * 1024;
constexpr size_t kDeviceNameSize = 256;

// The run time's device attributes read for the device list.
enum Attribute : int {
    MaxThreadsPerBlock = 1,
    MaxBlockDimX = 2,
    MaxBlockDimY = 3,
    MaxBlockDimZ = 4,
    MaxGridDimX = 5,
    MaxGridDimY = 6,
    MaxGridDimZ = 7,
    MaxSharedMemoryPerBlock = 8,
    TotalConstantMemory = 9,
    WarpSize = 10,
    MaxPitch = 11,
    MaxRegistersPerBlock = 12,
    ClockRate = 13,
    TextureAlignment = 14,
    GpuOverlap = 15,
    MultiProcessorCount = 16,
    ComputeCapabilityMajor = 75,
    ComputeCapabilityMinor = 76,
};

using GetDeviceCount = int (*)(int*);
using DeviceGetAttribute = int (*)(int*, int, int);
using GetDeviceProperties = int (*)(void*, int);
using GetErrorString = const char* (*)(int);

std::mutex errorLock;
CudaError lastError;

void SetLastCudaError(CudaError error)
{
    std::lock_guard guard(errorLock);
    lastError = std::move(error);
}

void Debug(const std::string& text)
{
    win::OutputDebugString(text);
}

// Code -1 stands for a missing entry point.
void RecordCudaError(const win::Library& runtime, int32_t code)
{
    const auto errorString = runtime.Function<GetErrorString>("cudaGetErrorString");
    CudaError error;
    if (errorString == nullptr || code == -1) {
        error.systemError = kProcNotFound;
    } else {
        error.cudaError = code;
    }
    if (errorString != nullptr) {
        const char* text = errorString(error.cudaError);
        error.text = text != nullptr ? text : "";
    }
    SetLastCudaError(std::move(error));
}

class Device {
public:
    Device(const win::Library& runtime, DeviceGetAttribute attribute, int index)
        : runtime_(runtime), attribute_(attribute), index_(index)
    {
    }

    // 0 for an attribute the run time cannot read; the error is recorded.
    int Get(Attribute which, bool* ok = nullptr) const
    {
        int value = 0;
        const int error = attribute_(&value, which, index_);
        if (error != 0) {
            RecordCudaError(runtime_, error);
            value = 0;
        }
        if (ok != nullptr)
            *ok = error == 0;
        return value;
    }

    std::string Name() const
    {
        const auto properties = runtime_.Function<GetDeviceProperties>("cudaGetDeviceProperties");
        if (properties == nullptr)
            return {};
        std::vector<char> record(kPropertiesBufferSize, 0);
        const int error = properties(record.data(), index_);
        if (error != 0) {
            RecordCudaError(runtime_, error);
            return {};
        }
        return std::string(record.data(), strnlen(record.data(), kDeviceNameSize));
    }

private:
    const win::Library& runtime_;
    DeviceGetAttribute attribute_;
    int index_;
};

void WriteDeviceList(const Device& d, int index)
{
    Debug(win::FormatString("\n device = %d", index));
    Debug(win::FormatString("\n name = %s", d.Name().c_str()));
    Debug(win::FormatString("\n sharedMemPerBlock = %d", d.Get(MaxSharedMemoryPerBlock)));
    Debug(win::FormatString("\n regsPerBlock = %d", d.Get(MaxRegistersPerBlock)));
    Debug(win::FormatString("\n warpSize = %d", d.Get(WarpSize)));
    Debug(win::FormatString("\n memPitch = %d", d.Get(MaxPitch)));
    Debug(win::FormatString("\n maxThreadsPerBlock = %d", d.Get(MaxThreadsPerBlock)));
    Debug(win::FormatString("\n maxThreadsDim[0] = %d, [1] = %d, [2] = %d", d.Get(MaxBlockDimX),
                            d.Get(MaxBlockDimY), d.Get(MaxBlockDimZ)));
    Debug(win::FormatString("\n maxGridSize[0] = %d, [1] = %d, [2] = %d", d.Get(MaxGridDimX), d.Get(MaxGridDimY),
                            d.Get(MaxGridDimZ)));
    Debug(win::FormatString("\n totalConstMem = %d", d.Get(TotalConstantMemory)));
    Debug(win::FormatString("\n major = %d minor=%d", d.Get(ComputeCapabilityMajor), d.Get(ComputeCapabilityMinor)));
    Debug(win::FormatString("\n clockRate = %d", d.Get(ClockRate)));
    Debug(win::FormatString("\n textureAlignment = %d", d.Get(TextureAlignment)));
    Debug(win::FormatString("\n deviceOverlap = %d", d.Get(GpuOverlap)));
    Debug(win::FormatString("\n multiProcessorCount = %d\n", d.Get(MultiProcessorCount)));
}

// A device counts when it reports its capability and that is not the one
// of a device that does not exist.
bool IsRealDevice(const Device& d)
{
    bool majorOk = false, minorOk = false;
    const int major = d.Get(ComputeCapabilityMajor, &majorOk);
    const int minor = d.Get(ComputeCapabilityMinor, &minorOk);
    return majorOk && minorOk && !(major == 9999 && minor == 9999);
}

bool ParseVersion(const char* text, unsigned (&parts)[4])
{
    char end = 0;
    return text != nullptr &&
           std::sscanf(text, "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &end) == 4;
}

} // namespace

std::string GetConverterServerPath()
{
    try {
        CRreg key(kConverterClassKey, win::HKEY_CLASSES_ROOT);
        std::string path;
        return key.GetString("", path) == win::ERROR_SUCCESS ? path : std::string();
    } catch (...) {
        return {};
    }
}

std::string GetConverterServerFolder(const std::string& path)
{
    if (path.empty())
        return {};
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path + '/' : path.substr(0, slash + 1);
}

bool CheckEnvironment()
{
    SetLastCudaError({});
    const std::string folder = GetConverterServerFolder(GetConverterServerPath());
    const std::string path = folder + kCudaRuntimeName;
    win::Library runtime;
    if (std::filesystem::path(path).is_absolute())
        runtime = win::Library(std::filesystem::path(path));
    Debug(win::FormatString("CudaBridge2.dll - Load %s %s library\n", runtime.IsLoaded() ? "Success" : "Failed",
                            path.c_str()));
    if (!runtime.IsLoaded())
        return false;

    const auto getCount = runtime.Function<GetDeviceCount>("cudaGetDeviceCount");
    const auto getAttribute = runtime.Function<DeviceGetAttribute>("cudaDeviceGetAttribute");
    if (getCount == nullptr || getAttribute == nullptr) {
        RecordCudaError(runtime, -1);
        Debug("  Failed Load function.\n");
        return false;
    }
    int count = 0;
    int devices = 0;
    if (const int error = getCount(&count); error != 0) {
        RecordCudaError(runtime, error);
        Debug("GPU_CheckEnvironment::Faled cudaGetDeviceCount().\n");
    } else if (count == 0) {
        Debug("GPU_CheckEnvironment::Not exist cudaDevice().\n");
    } else {
        for (int i = 0; i < count; ++i) {
            const Device device(runtime, getAttribute, i);
            WriteDeviceList(device, i);
            if (IsRealDevice(device))
                ++devices;
        }
    }
    return devices > 0;
}

bool ConverterSupportsGpu()
{
    const std::string path = GetConverterServerPath();
    win::Library server;
    if (std::filesystem::path(path).is_absolute())
        server = win::Library(std::filesystem::path(path));
    using Version = const char* (*)(const char*);
    const auto version = server.Function<Version>("ServerFileVersion");
    unsigned parts[4] = {};
    if (version == nullptr || !ParseVersion(version("server"), parts)) {
        Debug(win::FormatString("GetFileVersionInfoSize() Error = %d\n", server.IsLoaded() ? kProcNotFound
                                                                                           : kFileNotFound));
        return false;
    }
    Debug(win::FormatString("KT_TVRS_FC VERSION = %u.%u.%u.%u\n", parts[0], parts[1], parts[2], parts[3]));
    const uint32_t fileVersionMs = (parts[0] & 0xFFFF) << 16 | (parts[1] & 0xFFFF);
    return fileVersionMs >= 0x00040000u;
}

CudaError LastCudaError()
{
    std::lock_guard guard(errorLock);
    return lastError;
}

} // namespace gpu
