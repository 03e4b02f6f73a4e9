#include "app/SystemNetworkAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string Ipv4Text(const sockaddr* address)
{
    char text[INET_ADDRSTRLEN] = "0.0.0.0";
    if (address && address->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
}

// The adapter type numbers the report prints: 24 loopback, 71 wireless,
// 6 Ethernet, 1 any other.
int AdapterType(const std::string& name, unsigned flags, int hardwareType)
{
    if (flags & IFF_LOOPBACK)
        return 24;
    std::error_code error;
    if (std::filesystem::exists("/sys/class/net/" + name + "/wireless", error))
        return 71;
    return hardwareType == ARPHRD_ETHER ? 6 : 1;
}

} // namespace

bool ReadSystemNetworkAdapters(std::vector<NetworkAdapter>& adapters)
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    // One adapter per interface, in the order the system lists them; its
    // first IPv4 address and its hardware address come from its entries.
    struct Found {
        std::string name;
        NetworkAdapter adapter;
        unsigned flags = 0;
        int hardwareType = -1;
        bool hasIpv4 = false;
    };
    std::vector<Found> found;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name)
            continue;
        auto it = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.name == entry->ifa_name; });
        if (it == found.end()) {
            found.push_back({entry->ifa_name, {}, entry->ifa_flags, -1, false});
            it = found.end() - 1;
            it->adapter.description = it->name;
        }
        const sockaddr* address = entry->ifa_addr;
        if (!address)
            continue;
        if (address->sa_family == AF_INET && !it->hasIpv4) {
            it->adapter.ip = Ipv4Text(address);
            it->adapter.ipMask = Ipv4Text(entry->ifa_netmask);
            it->hasIpv4 = true;
        } else if (address->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
            it->hardwareType = link->sll_hatype;
            if (link->sll_halen == 6)
                std::memcpy(it->adapter.mac, link->sll_addr, 6);
        }
    }
    ::freeifaddrs(list);
    for (Found& f : found) {
        f.adapter.type = AdapterType(f.name, f.flags, f.hardwareType);
        adapters.push_back(f.adapter);
    }
    return true;
}
