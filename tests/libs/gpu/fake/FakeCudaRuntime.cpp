// A tiny stand-in of the CUDA run time for the GPU bridge's tests. Its devices
// come from FAKE_CUDA_DEVICES, compute capabilities separated by ';' ("2.1;
// 9999.9999"); FAKE_CUDA_COUNT_ERROR makes the device count fail with that
// code. Built a second time without the attribute entry point.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Capability {
    int major;
    int minor;
};

std::vector<Capability> Devices()
{
    std::vector<Capability> devices;
    const char* text = std::getenv("FAKE_CUDA_DEVICES");
    std::string list = text != nullptr ? text : "";
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        Capability c{};
        if (std::sscanf(list.substr(start, end - start).c_str(), "%d.%d", &c.major, &c.minor) == 2)
            devices.push_back(c);
        start = end + 1;
    }
    return devices;
}

} // namespace

extern "C" {

int cudaGetDeviceCount(int* count)
{
    if (const char* error = std::getenv("FAKE_CUDA_COUNT_ERROR"))
        return std::atoi(error);
    *count = static_cast<int>(Devices().size());
    return 0;
}

#ifndef FAKE_CUDA_WITHOUT_ATTRIBUTES
int cudaDeviceGetAttribute(int* value, int attribute, int device)
{
    const std::vector<Capability> devices = Devices();
    if (device < 0 || device >= static_cast<int>(devices.size()))
        return 101;
    if (attribute == 75)
        *value = devices[device].major;
    else if (attribute == 76)
        *value = devices[device].minor;
    else
        *value = attribute * 10;
    return 0;
}
#endif

int cudaGetDeviceProperties(void* properties, int device)
{
    std::snprintf(static_cast<char*>(properties), 256, "Fake GPU %d", device);
    return 0;
}

const char* cudaGetErrorString(int error)
{
    static thread_local char text[64];
    std::snprintf(text, sizeof text, "fake error %d", error);
    return error == 0 ? "no error" : text;
}
}
