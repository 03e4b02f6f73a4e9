#pragma once

// The records the seventh-generation control object writes when it searches
// an adapter, and how they become device records.
//
// Device information record (222 bytes): 10 hardware address (6), 24 IPv4
// address (4, first octet first), 68 type code (4, e.g. "l5v "), 72 name text
// (NUL-terminated within 142 bytes; its first blank-separated word is the
// device number), 214 connected (1). Extended record (288 bytes): a 32-byte
// header, the device information record at 32, and at 256 four unit entries
// of 8 bytes (0 present, 2..3 unit id, 4 unit number).

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "camera/sdk/CSarnV7Device.h"

namespace camsdk {

inline constexpr size_t kV7InfoRecordSize = 222;
inline constexpr size_t kV7ExtendedRecordSize = 288;
inline constexpr size_t kV7InfoInExtended = 32;

struct V7DeviceInformation {
    std::string address;
    std::string typeCode;
    std::string name;
    std::string macText;
    bool connected = false;
    // The first blank-separated word of the name; empty when there is none.
    std::string FirstWord() const;
    int16_t DeviceNumber() const;
};

V7DeviceInformation ReadV7DeviceInformation(std::span<const std::byte, kV7InfoRecordSize> record);

// Search results by "adapter address,type code,first word of the name"; a key
// already present keeps its first record. A value holds the extended record,
// or the information record in its first 222 bytes.
using V7SearchMap = std::map<std::string, std::vector<std::byte>>;

// Adds one record found on an adapter (222 or 288 bytes); a record whose name
// has no first word is not added.
void AddV7SearchRecord(V7SearchMap& map, const std::string& adapterAddress, std::span<const std::byte> record,
                       bool extended);

// The device records of a basic search's map, in key order: one per camera,
// four units (ids 1001..1004) for the types "l5v " and "l5_ ".
void AppendV7Devices(const V7SearchMap& map, std::vector<CSarnV7Device>& found);
// The same for an extended search's map: with mode bit 0 one record per
// camera; otherwise an l5 camera gives one record per present unit entry (one
// default record when none is present).
void AppendV7DevicesEx(const V7SearchMap& map, int32_t mode, std::vector<CSarnV7Device>& found);

// The pieces between separators, empty ones included; after the last
// separator the rest only when it is not empty. Returns their number.
int SplitText(const std::string& text, std::vector<std::string>& out, char separator);

} // namespace camsdk
