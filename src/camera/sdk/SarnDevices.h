#pragma once

// The device records of the fifth and sixth generations: one camera unit that
// can be connected, as a device search finds it. The v5 and v6 nodes derive
// from them. Copies are deep.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace camsdk {

// What both generations record of a unit.
struct SarnUnitRecord {
    int32_t nodeNumber = -1;
    std::string address;
    std::string deviceType;
    uint16_t cid = 0;
    uint16_t searchMode = 0;
    // Slot position plus 1, or -1 for a kind-1 unit.
    int32_t unitNumber = -1;
    int32_t unitKind = 0;
    // Set when a search found the camera.
    int32_t present = 0;
    int32_t statusWord = 0;
    int32_t connected = 0;
    int32_t lastConnectionResult = 0;
};

class CSarnV6Device : public SarnUnitRecord {
public:
    virtual ~CSarnV6Device() = default;
    CSarnV6Device() = default;
    CSarnV6Device(const CSarnV6Device&) = default;
    // Assigns every field except the parameter values, which the target keeps.
    CSarnV6Device& operator=(const CSarnV6Device& other);
    // The text stored for the property id; empty when the id is absent. The
    // first pair with the id wins.
    std::string GetPropertyText(int32_t id) const;

    int32_t reserved = -1;
    std::vector<std::pair<int32_t, std::string>> parameterValues;
};

class CSarnV5Device : public SarnUnitRecord {
public:
    virtual ~CSarnV5Device() = default;

    // True for the device types "bz5 ", "bz5f" and "bz5" (whole text, case
    // sensitive): units of one such camera share its control object.
    bool IsBz5Family() const;

    int32_t unitInformation = -1;
};

} // namespace camsdk
