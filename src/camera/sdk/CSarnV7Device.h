#pragma once

// One seventh-generation camera unit as a search found it; the v7 node
// derives from it. Units of an l5-family camera (type beginning "l5") are
// separate records with unit numbers 1 to 4.

#include <cstdint>
#include <string>

namespace camsdk {

class CSarnV7Device {
public:
    CSarnV7Device() = default;
    // The type is cut to its first 4 characters; a unit outside 1..4 is -1.
    CSarnV7Device(const std::string& type, int16_t deviceNumber, const std::string& address,
                  const std::string& macText, int32_t unit, int32_t connected, int32_t unitKind, int32_t unitId);
    virtual ~CSarnV7Device() = default;
    CSarnV7Device(const CSarnV7Device&) = default;
    CSarnV7Device& operator=(const CSarnV7Device&) = default;

    bool IsL5Family() const { return deviceType.rfind("l5", 0) == 0; }

    int32_t nodeNumber = -1;
    std::string address;
    // First 4 characters of the type code (may end in blanks).
    std::string deviceType;
    // "%02X %02X %02X %02X %02X %02X".
    std::string macText;
    int16_t deviceNumber = 0;
    int16_t second = 0;
    int32_t unitNumber = -1;
    // 1 a whole camera, 2 one unit of a multi-unit camera.
    int32_t unitKind = 1;
    int32_t present = 1;
    int32_t unitId = -1;
    int32_t statusWord = 0;
    int32_t connected = 0;
    int32_t lastConnectionResult = 0;
};

} // namespace camsdk
