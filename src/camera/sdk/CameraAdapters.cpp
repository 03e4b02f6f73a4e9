#include "camera/sdk/CameraAdapters.h"

#include "obrLib/utility/WinRegs.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

namespace camsdk {

namespace {

constexpr const char* kAdapterKey = "SOFTWARE\\zev\\NIC";

// The address bytes in wire order read as a little-endian number.
uint32_t OrderKey(Ipv4 address)
{
    uint8_t b[4];
    std::memcpy(b, &address, 4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

struct ByOrderKey {
    bool operator()(Ipv4 a, Ipv4 b) const { return OrderKey(a) < OrderKey(b); }
};

Ipv4 DirectedBroadcast(Ipv4 address, Ipv4 mask)
{
    return address | ~mask;
}

// How many values the key holds: list entries past them can only be empty.
win::DWORD CountValues()
{
    win::HKEY key = nullptr;
    if (win::RegOpenKeyEx(win::HKEY_LOCAL_MACHINE, kAdapterKey, 0, win::KEY_READ, &key) != win::ERROR_SUCCESS)
        return 0;
    win::DWORD count = 0;
    char name[256];
    for (;; ++count) {
        win::DWORD size = sizeof name;
        const win::LONG status = win::RegEnumValue(key, count, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (status != win::ERROR_SUCCESS && status != win::ERROR_MORE_DATA)
            break;
    }
    win::RegCloseKey(key);
    return count;
}

std::string InterfaceName(const ifaddrs& entry)
{
    return entry.ifa_name != nullptr ? entry.ifa_name : "";
}

} // namespace

Ipv4 Ipv4FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t bytes[4] = {a, b, c, d};
    Ipv4 address = 0;
    std::memcpy(&address, bytes, 4);
    return address;
}

std::string Ipv4Text(Ipv4 address)
{
    uint8_t b[4];
    std::memcpy(b, &address, 4);
    return win::FormatString("%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

Ipv4 Ipv4FromText(const std::string& text)
{
    in_addr parsed{};
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 ? parsed.s_addr : 0;
}

std::string MacText(std::span<const uint8_t> hardwareAddress)
{
    std::string text;
    for (size_t i = 0; i < hardwareAddress.size(); ++i) {
        if (i > 0)
            text += '-';
        text += win::FormatString("%02X", hardwareAddress[i]);
    }
    return text;
}

std::vector<std::string> ReadCameraAdapterList()
{
    std::vector<std::string> list;
    try {
        CRreg key(kAdapterKey, win::HKEY_LOCAL_MACHINE);
        win::DWORD count = 0;
        key.GetDword("NicCount", &count);
        // A count beyond the values held would only repeat empty entries,
        // which add nothing to the search; a damaged count must not loop
        // for billions of reads.
        count = std::min(count, CountValues() + 1);
        for (win::DWORD i = 1; i <= count; ++i) {
            std::string text;
            if (key.GetString(win::FormatString("NicMAC%u", i).c_str(), text) != win::ERROR_SUCCESS)
                text.clear();
            list.push_back(std::move(text));
        }
    } catch (const RegError&) {
        list.clear();
    }
    return list;
}

std::vector<std::string> GetCameraAdapterAddresses(const std::vector<std::string>& cameraAdapters,
                                                   const AdapterSource& source)
{
    std::vector<AdapterRecord> adapters;
    std::vector<std::string> out;
    if (!source.Adapters(adapters))
        return out;
    for (const std::string& entry : cameraAdapters) {
        for (const AdapterRecord& adapter : adapters) {
            if (MacText(adapter.hardwareAddress) != entry)
                continue;
            for (const auto& address : adapter.addresses) {
                if (Ipv4FromText(address.first) != 0) {
                    out.push_back(address.first);
                    break;
                }
            }
        }
    }
    return out;
}

std::vector<Ipv4> CollectSearchAddresses(const std::vector<std::string>& cameraAdapters, const AdapterSource& source)
{
    std::vector<AdapterRecord> adapters;
    std::vector<AddressRow> table;
    if (!source.Adapters(adapters) || !source.AddressTable(table) || adapters.empty() || table.empty())
        return {};
    std::set<Ipv4, ByOrderKey> set;
    if (cameraAdapters.empty()) {
        for (const AddressRow& row : table)
            set.insert(DirectedBroadcast(row.address, row.mask));
    }
    for (const std::string& entry : cameraAdapters) {
        for (const AdapterRecord& adapter : adapters) {
            if (MacText(adapter.hardwareAddress) != entry)
                continue;
            bool added = false;
            for (const auto& [addressText, maskText] : adapter.addresses) {
                const Ipv4 address = Ipv4FromText(addressText);
                if (address == 0)
                    continue;
                set.insert(DirectedBroadcast(address, Ipv4FromText(maskText)));
                added = true;
            }
            if (added)
                break;
        }
    }
    return std::vector<Ipv4>(set.begin(), set.end());
}

bool SystemAdapterSource::Adapters(std::vector<AdapterRecord>& out) const
{
    out.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    // Interfaces in the order the system first lists them.
    std::vector<std::string> order;
    std::map<std::string, AdapterRecord> byName;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr)
            continue;
        const std::string name = InterfaceName(*entry);
        if (!byName.contains(name))
            order.push_back(name);
        AdapterRecord& record = byName[name];
        if (entry->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            const size_t length = std::min<size_t>(link->sll_halen, sizeof link->sll_addr);
            record.hardwareAddress.assign(link->sll_addr, link->sll_addr + length);
        } else if (entry->ifa_addr->sa_family == AF_INET) {
            const Ipv4 address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
            const Ipv4 mask = entry->ifa_netmask != nullptr
                                  ? reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr
                                  : 0;
            record.addresses.emplace_back(Ipv4Text(address), Ipv4Text(mask));
        }
    }
    freeifaddrs(list);
    for (const std::string& name : order)
        out.push_back(std::move(byName[name]));
    return true;
}

bool SystemAdapterSource::AddressTable(std::vector<AddressRow>& out) const
{
    out.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        AddressRow row;
        row.address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        if (entry->ifa_netmask != nullptr)
            row.mask = reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr;
        out.push_back(row);
    }
    freeifaddrs(list);
    return true;
}

} // namespace camsdk
