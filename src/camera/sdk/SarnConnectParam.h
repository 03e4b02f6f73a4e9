#pragma once

// One camera found by a device search, before it is split into units.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Range.h"

namespace camsdk {

// The base record of the connection parameters. The search fills none of its
// fields beyond their starting values; they travel with the record.
class SarnFuncParam {
public:
    SarnFuncParam(int32_t first = 0, int32_t second = 0, int32_t third = -1);
    virtual ~SarnFuncParam() = default;
    SarnFuncParam(const SarnFuncParam&) = default;
    SarnFuncParam& operator=(const SarnFuncParam&) = default;

    std::array<int32_t, 3> arguments;
    int32_t value4 = -1;
    // The millisecond tick count when the record was made.
    uint32_t creationTick = 0;
    uint16_t word6 = 0;
    int32_t value7 = 0;
    int32_t value8 = -1;
    uint16_t word9 = 0xFFFF;
    std::string text10, text11;
    int64_t value12 = -1;
    // A range can only exist valid (low at most high, or the empty form 0, -1),
    // so copying a record never meets an illegal one.
    Range<int32_t> range{0, 0};
    int64_t value14 = 0;
    int32_t value15 = 0, value16 = 0;
};

class SarnConnectParam : public SarnFuncParam {
public:
    // Keeps the first 4 characters.
    void SetDeviceType(const std::string& type) { deviceType = type.substr(0, 4); }

    // Same type text (same bytes and length) and same CID.
    bool IsSameDevice(const SarnConnectParam& other) const
    {
        return deviceType == other.deviceType && cid == other.cid;
    }

    std::string deviceType;
    uint16_t cid = 0;
    uint16_t commandPort = 0;
    uint16_t tvrPort = 0;
    uint16_t livePort = 0;
    std::string address;
    std::array<uint8_t, 6> field6{};
    bool connectionFlag = false;
    // One kind per slot walked: a unit's first slot has its kind, the slots it
    // covers 0.
    std::vector<int32_t> unitKinds;
};

} // namespace camsdk
