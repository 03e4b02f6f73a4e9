#pragma once

// A digital I/O card driver as the binding calls it: open a device by name,
// write or read back the two output ports, close. Results are the driver's
// (0 = success). The binding finds the card vendor's library in the program
// folder; tests give it a fake or a library of their own.

#include "platform/win/Module.h"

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

// The entry points of a loaded driver library, by the names of one interface
// generation; null when one is missing. The library stays the caller's and
// must outlive the driver.
std::unique_ptr<DioDriver> BindDio98Entries(win::HMODULE library);
std::unique_ptr<DioDriver> BindDioWdmEntries(win::HMODULE library);
