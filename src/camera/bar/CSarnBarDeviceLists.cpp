// The device lists the SDK controls connect to, made from the registered
// cameras: numbered 1..n in node order and marked found when a fresh device
// search has them. And one value spread over the other cameras of a family,
// each physical camera written once.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SdkDeviceLists.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/DeviceSearch.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <exception>
#include <set>

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Two records with one key are one physical camera.
std::string DeviceKey(const camsdk::SarnUnitRecord& record)
{
    return win::FormatString("%s,%ld", Trimmed(record.deviceType).c_str(), static_cast<long>(record.cid));
}

} // namespace

// The registered SDK v5 / v7 cameras numbered 1..n in map order, each
// marked found when the search (skipped with noSearch) has it; 1 when
// the control took the list.
int32_t CSarnBar::BuildV5DeviceList(int32_t noSearch)
{
    Connected = 0;
    std::vector<camsdk::CSarnV5Device> found;
    if (noSearch == 0) {
        if (const auto& search = Connection().V5Search())
            search(found);
        else
            camsdk::FindV5Devices(0, found);
    }
    if (V5NodeMap.empty()) {
        Connection().NoteFamilyWithoutCameras(kFamilyV5);
        return 0;
    }
    if (!V5Control)
        return 0;
    V5Control->UnitManager().DeleteAllNodes();
    std::vector<camsdk::CSarnV5Device> devices;
    int32_t n = 0;
    for (const auto& [doc, device] : V5DevicesOf(V5NodeMap, noSearch == 0 ? &found : nullptr)) {
        devices.push_back(device);
        doc->SetNodeNumber(++n);
    }
    V5Control->SetWaitEvent(0);
    return V5Control->Connect(devices) ? 1 : 0;
}

int32_t CSarnBar::BuildV7DeviceList(std::map<CDevCtlDoc*, camsdk::CSarnV7Device>& map, int32_t noSearch)
{
    Connected = 0;
    std::vector<camsdk::CSarnV7Device> found;
    if (noSearch == 0) {
        if (const auto& search = Connection().V7Search())
            search(found);
        else if (V7Control)
            V7Control->PrepareConnect(found, 64);
    }
    if (V7NodeMap.empty()) {
        Connection().NoteFamilyWithoutCameras(kFamilyV7);
        return 0;
    }
    if (!V7Control)
        return 0;
    V7Control->V7Manager().DeleteAllNodes();
    std::vector<camsdk::CSarnV7Device> devices;
    int32_t n = 0;
    for (const auto& [doc, device] : V7DevicesOf(V7NodeMap, noSearch == 0 ? &found : nullptr)) {
        devices.push_back(device);
        doc->SetNodeNumber(++n);
        map.emplace(doc, device);
    }
    V7Control->SetWaitEvent(0);
    return V7Control->ConnectDevices(devices) != 0 ? 1 : 0;
}

void CSarnBar::SpreadV3Setting(uint32_t value, int32_t skipNode)
{
    int32_t count = 0;
    try {
        count = V3Control.GetNodeCount();
    } catch (const std::exception&) {
        return; // no control: no camera to write
    }
    for (int32_t i = 1; i <= count; ++i) {
        const auto node = static_cast<int16_t>(i);
        if (i == skipNode || !V3Control.IsNodeIdle(node))
            continue;
        // A node whose read fails is left alone.
        try {
            if (V3Control.GetBoolean(node, 1021) == 0 ||
                static_cast<uint32_t>(V3Control.GetBoolean(node, 1080)) == value)
                continue;
            if (host_->Settings().sarn.rCamSelEnb == 0) {
                const int32_t selection = V3Control.GetLong(node, 1028);
                if (selection == 6 || selection == 7)
                    continue;
            }
            V3Control.SetLong(node, 1080, static_cast<int32_t>(value));
        } catch (const std::exception& error) {
            win::OutputDebugString(std::string("CSarnBar::SpreadV3Setting: ") + error.what());
        }
    }
    if (value == 0) {
        CameraDocList docs;
        docLists_.CollectDocListGroup(1, docs);
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
}

void CSarnBar::SpreadV6Setting(int32_t value, int32_t skipNode)
{
    if (!V6Control)
        return;
    auto& manager = V6Control->UnitManager();
    std::set<std::string> seen;
    camsdk::CSarnV6Device record;
    if (skipNode != 0 && manager.GetDevice(skipNode, record))
        seen.insert(DeviceKey(record));
    const auto count = static_cast<int32_t>(manager.NodeCount());
    for (int32_t i = 1; i <= count; ++i) {
        const auto node = static_cast<int16_t>(i);
        if (i == skipNode || V6Control->IsConnected(node) == 0 || !manager.GetDevice(i, record))
            continue;
        if (!seen.insert(DeviceKey(record)).second)
            continue;
        try {
            if (V6Control->GetBoolean(node, 1900) == 0)
                continue;
            if ((V6Control->GetBoolean(node, 1901) != 0) != (value != 0))
                V6Control->SetBoolean(node, 1901, value);
        } catch (const std::exception& error) {
            win::OutputDebugString(std::string("CSarnBar::SpreadV6Setting: ") + error.what());
        }
    }
    if (value == 0) {
        CameraDocList docs;
        docLists_.CollectDocListGroup(3, docs);
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
}

void CSarnBar::SpreadV5Setting(int32_t value, int32_t skipNode)
{
    // The SDK v5 documents' own spreading runs over a collector that lists
    // none: only the record of the skipped node is read.
    if (!V5Control)
        return;
    camsdk::CSarnV5Device record;
    std::set<std::string> seen;
    if (skipNode != 0 && V5Control->UnitManager().GetDevice(skipNode, record))
        seen.insert(DeviceKey(record));
    if (value == 0) {
        CameraDocList docs;
        docLists_.CollectDocListGroup(2, docs);
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
}
