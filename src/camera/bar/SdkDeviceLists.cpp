#include "camera/bar/SdkDeviceLists.h"

#include "camera/docs/CDevCtlDoc.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The type a found L5 camera is compared by: "l5" for any l5 model.
std::string V7MatchType(const std::string& type)
{
    const std::string lower = Lower(type);
    return lower.rfind("l5", 0) == 0 ? std::string("l5") : lower;
}

long CidOf(const CVeltranoKttblParam& entry)
{
    return std::strtol(entry.Cid.c_str(), nullptr, 10);
}

template <class Device, class Fill, class Same>
std::vector<FiledDevice<Device>> DevicesOf(const CameraNodeMap& map, const std::vector<Device>* found, Fill fill,
                                           Same same)
{
    std::vector<FiledDevice<Device>> filed;
    for (const auto& [node, entry] : map) {
        if (entry.Document == nullptr)
            continue;
        FiledDevice<Device> device{entry.Document, {}};
        fill(entry.Document->TableEntry(), device.Record);
        device.Record.present =
            found == nullptr || std::any_of(found->begin(), found->end(),
                                            [&](const Device& candidate) { return same(candidate, device.Record); })
                ? 1
                : 0;
        filed.push_back(std::move(device));
    }
    return filed;
}

} // namespace

std::vector<FiledDevice<camsdk::CSarnV5Device>> V5DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV5Device>* found)
{
    return DevicesOf(
        map, found,
        [](const CVeltranoKttblParam& entry, camsdk::CSarnV5Device& device) {
            device.deviceType = entry.DevType;
            device.cid = static_cast<uint16_t>(CidOf(entry));
            device.unitNumber = entry.PortNo;
        },
        [](const camsdk::CSarnV5Device& a, const camsdk::CSarnV5Device& b) {
            return a.deviceType == b.deviceType && a.cid == b.cid && a.unitNumber == b.unitNumber;
        });
}

std::vector<FiledDevice<camsdk::CSarnV6Device>> V6DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV6Device>* found)
{
    return DevicesOf(
        map, found,
        [](const CVeltranoKttblParam& entry, camsdk::CSarnV6Device& device) {
            device.address = entry.IpAddress;
            device.deviceType = entry.DevType;
            device.unitNumber = entry.PortNo;
            device.cid = static_cast<uint16_t>(CidOf(entry));
        },
        [](const camsdk::CSarnV6Device& a, const camsdk::CSarnV6Device& b) {
            return a.address == b.address && a.unitNumber == b.unitNumber && a.cid == b.cid;
        });
}

std::vector<FiledDevice<camsdk::CSarnV7Device>> V7DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV7Device>* found)
{
    return DevicesOf(
        map, found,
        [](const CVeltranoKttblParam& entry, camsdk::CSarnV7Device& device) {
            device.address = entry.IpAddress;
            device.deviceType = entry.DevType;
            device.deviceNumber = static_cast<int16_t>(CidOf(entry));
            device.unitNumber = entry.PortNo;
        },
        [](const camsdk::CSarnV7Device& a, const camsdk::CSarnV7Device& b) {
            return V7MatchType(a.deviceType) == V7MatchType(b.deviceType) && a.deviceNumber == b.deviceNumber &&
                   a.unitNumber == b.unitNumber;
        });
}
