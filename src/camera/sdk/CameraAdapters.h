#pragma once

// The camera network adapters and the addresses a device search sends its
// request to. The registry lists the camera adapters by hardware address
// (HKEY_LOCAL_MACHINE "SOFTWARE\zev\NIC": "NicCount", "NicMAC1" ...); the
// search goes to the directed broadcast address (address | ~mask) of every
// IPv4 address of every listed adapter, or of every IPv4 address of the PC
// when none is listed. The system's adapters come through an AdapterSource,
// so the rules are tested on made-up adapters.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace camsdk {

// An IPv4 address as it travels: network byte order.
using Ipv4 = uint32_t;

Ipv4 Ipv4FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
// Dotted decimal text of an address ("%d.%d.%d.%d" in wire order).
std::string Ipv4Text(Ipv4 address);
// 0 for a text that is not a dotted address (as an adapter without an
// address reports "0.0.0.0" anyway).
Ipv4 Ipv4FromText(const std::string& text);

struct AdapterRecord {
    std::vector<uint8_t> hardwareAddress;
    // The adapter's IPv4 addresses with their masks, as dotted texts.
    std::vector<std::pair<std::string, std::string>> addresses;
};

struct AddressRow {
    Ipv4 address = 0;
    Ipv4 mask = 0;
};

class AdapterSource {
public:
    virtual ~AdapterSource() = default;
    // The adapters in the system's order; false when they cannot be read.
    virtual bool Adapters(std::vector<AdapterRecord>& out) const = 0;
    // Every IPv4 address of the PC with its mask, unsorted; false on failure.
    virtual bool AddressTable(std::vector<AddressRow>& out) const = 0;
};

// The adapters of this PC (getifaddrs). Loopback is an adapter like any
// other, with a hardware address of six zero bytes.
class SystemAdapterSource : public AdapterSource {
public:
    bool Adapters(std::vector<AdapterRecord>& out) const override;
    bool AddressTable(std::vector<AddressRow>& out) const override;
};

// "00-1A-2B-3C-4D-5E": each byte as two upper-case hexadecimal digits,
// joined by "-"; empty for an empty address.
std::string MacText(std::span<const uint8_t> hardwareAddress);

// The camera adapter list from the registry: one text per index 1 to
// "NicCount" (an absent or over-long value gives an empty text). Empty when
// the key is missing.
std::vector<std::string> ReadCameraAdapterList();

// The seventh generation's search addresses: for each listed MAC text in
// order, for each adapter with that text, its first non-zero IPv4 address.
std::vector<std::string> GetCameraAdapterAddresses(const std::vector<std::string>& cameraAdapters,
                                                   const AdapterSource& source);

// The ordered set of search addresses: each once, ascending by the address
// bytes read as a little-endian number (the last octet decides first).
std::vector<Ipv4> CollectSearchAddresses(const std::vector<std::string>& cameraAdapters, const AdapterSource& source);

} // namespace camsdk
