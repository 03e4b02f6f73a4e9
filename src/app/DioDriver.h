#pragma once

// A digital I/O card driver as the binding calls it: open a device by name,
// write or read back the two output ports, close. Results are the driver's
// (0 = success). The program has no driver unless DioSetting.ini names a
// driver library; tests give the binding a fake.

#include <cstdint>
#include <memory>
#include <string>

class DioDriver {
public:
    // The driver's interface generation: 0 = API-DIO(98/PC), 1 = API-DIO(WDM).
    virtual ~DioDriver() = default;
    virtual uint8_t InterfaceKind() const = 0;
    // Opens the named device; the handle is the driver's own.
    virtual long Open(const std::string& deviceName, intptr_t& handle) = 0;
    virtual long Close(intptr_t handle) = 0;
    // Ports 0 and 1, two bytes.
    virtual long WriteOutputs(intptr_t handle, const uint8_t bytes[2]) = 0;
    virtual long EchoBack(intptr_t handle, uint8_t bytes[2]) = 0;
};

// A driver library by absolute path, bound by the entry-point names of either
// interface generation (98/PC first). Null when the path is not absolute,
// the library cannot be loaded or lacks an entry point; the reason goes to
// the debug trace.
std::unique_ptr<DioDriver> LoadDioDriverLibrary(const std::string& path);
