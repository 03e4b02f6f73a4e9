#include "camera/sdk/CSarnV7Manage.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "camera/sdk/CameraInformation.h"
#include "camera/sdk/SdkLogFolder.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

namespace camsdk {

namespace {

constexpr int32_t kClosed = 7;
constexpr int32_t kSequenceEndIndex = 24;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether a connection entry's type part names the device's type.
bool TypeMatches(const std::string& part, const std::string& type)
{
    if (Lower(part.substr(0, 2)) == "l5")
        return Lower(part.substr(0, 2)) == Lower(type.substr(0, 2));
    return Lower(part) == Lower(type);
}

// Leading and trailing blanks removed; "l5_" read as "l5".
std::string NormalisedType(const std::string& type)
{
    const size_t begin = type.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    std::string text = type.substr(begin, type.find_last_not_of(' ') - begin + 1);
    return text == "l5_" ? "l5" : text;
}

} // namespace

CSarnV7Manage::CSarnV7Manage()
{
    ReadSettings();
}

void CSarnV7Manage::ReadSettings()
{
    ReadSdkLogFolder(SarnGeneration::V7, logFolder_);
}

int32_t CSarnV7Manage::Connect(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries, bool extended)
{
    return ConnectWith(devices, entries, extended, 0);
}

int32_t CSarnV7Manage::ConnectExtended(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries,
                                       int32_t, bool extended)
{
    return ConnectWith(devices, entries, extended, kV7InfoInExtended);
}

int32_t CSarnV7Manage::ConnectWith(std::vector<CSarnV7Device>& devices, const V7ConnectionMap& entries,
                                   bool extended, size_t recordOffset)
{
    std::multimap<std::string, std::vector<std::byte>> working;
    ReadSettings();
    std::vector<CSarnV7Node*> mains;
    for (CSarnV7Device& d : devices) {
        const int32_t n = GetNextNodeNumber();
        CSarnV7Node* main = nullptr;
        if (d.IsL5Family()) {
            for (CSarnV7Node* candidate : mains) {
                if (candidate->deviceNumber == d.deviceNumber) {
                    main = candidate;
                    break;
                }
            }
        }
        if (main == nullptr) {
            for (const auto& [key, record] : entries) {
                std::vector<std::string> parts;
                if (SplitText(key, parts, ',') < 3)
                    continue;
                if (TypeMatches(parts[1], d.deviceType) && ReadSarnNumber(parts[2]) == d.deviceNumber)
                    working.emplace(parts[0], record);
            }
        }
        d.nodeNumber = n;
        std::unique_ptr<CSarnV7Node> node = MakeNode(d, main == nullptr, extended);
        if (reconnectMode_ != 0)
            node->SetState(1);
        if (main == nullptr) {
            if (node->Control() != nullptr)
                Try([&] { node->Control()->Put18(logFolder_); }, false);
            node->CreateLiveBuffers();
            mains.push_back(node.get());
        } else {
            node->ShareControl(main->SharedControl());
            if (main->EventSink() != nullptr)
                main->EventSink()->AddRelayed(*node);
        }
        StoreNode(n, std::move(node));
    }

    int32_t result = 0;
    auto entry = working.begin();
    for (size_t k = 0; k < mains.size() && entry != working.end(); ++k, ++entry) {
        CSarnV7CtrlDispatch* control = mains[k]->Control();
        std::vector<std::byte>& record = entry->second;
        try {
            if (control != nullptr && record.size() > recordOffset)
                control->Method2(entry->first, std::span(record).subspan(recordOffset));
            result = 1;
        } catch (const com::Exception& error) {
            ui::MessageBox(error.what(), ui::MB_OK);
            result = 0;
            break;
        } catch (...) {
            ui::MessageBox(
                win::FormatString("CSarnV7Manage::Connect IpAddress = %s : Connection failed", entry->first.c_str()),
                ui::MB_OK);
            result = 0;
            break;
        }
    }
    return result;
}

int32_t CSarnV7Manage::ReconnectUnits(V7ConnectionMap& entries, std::vector<CSarnV7Device>& wanted)
{
    for (const auto& node : nodes_) {
        if (node && Connected(*node) && node->Control() != nullptr)
            Try([&] { node->Control()->Method3(); }, false);
    }
    DeleteAllNodes();
    devices_.clear();
    ClearInformation();
    entries.clear();

    std::vector<CSarnV7Device> found;
    const bool searched = FindDevicesEx(found, entries, 64, 0, false);
    devices_ = found;

    std::vector<CSarnV7Device> reconnect;
    for (const CSarnV7Device& f : found) {
        if (!f.IsL5Family())
            continue;
        const std::string type = NormalisedType(f.deviceType);
        const bool isWanted = std::any_of(wanted.begin(), wanted.end(), [&](const CSarnV7Device& w) {
            return NormalisedType(w.deviceType) == type && w.deviceNumber == f.deviceNumber;
        });
        if (isWanted)
            reconnect.push_back(f);
    }
    int32_t result = 2;
    if (!reconnect.empty()) {
        reconnectMode_ = 2;
        SetUnitMask(kNoUnitsMask);
        if (Connect(reconnect, entries, false) == 0)
            result = 3;
        else
            result = searched ? 0 : 1;
    }
    wanted.clear();
    return result;
}

void CSarnV7Manage::CloseAllNodes()
{
    for (const auto& node : nodes_) {
        if (!node)
            continue;
        if (Connected(*node) && node->Control() != nullptr)
            Try([&] { node->Control()->Method3(); }, false);
        node->SetState(kClosed);
    }
    if (!AreAllNodesClosed())
        return;
    reconnectMode_ = 0;
    SetUnitMask(kAllUnitsMask);
    const std::shared_ptr<ui::MessageTarget> window = NotifyWindow();
    const std::optional<uint16_t> message = EventTable().Message(kSequenceEndIndex);
    if (window && message)
        window->PostMessage(*message, 0, 0);
}

bool CSarnV7Manage::AreAllNodesClosed() const
{
    if (reconnectMode_ == 0)
        return false;
    return std::all_of(nodes_.begin(), nodes_.end(),
                       [](const auto& node) { return !node || node->State() == kClosed; });
}

std::vector<std::string> CSarnV7Manage::SearchAddresses() const
{
    return GetCameraAdapterAddresses(ReadCameraAdapterList(), *adapters_);
}

std::unique_ptr<CSarnV7Node> CSarnV7Manage::SearchNode(bool extended)
{
    CSarnV7Device device;
    device.nodeNumber = GetNextNodeNumber();
    std::unique_ptr<CSarnV7Node> node = MakeNode(device, true, extended);
    ReadSettings();
    if (node->Control() != nullptr)
        Try([&] { node->Control()->Put18(logFolder_); }, false);
    return node;
}

bool CSarnV7Manage::SearchAdapters(V7SearchMap& map, uint16_t maxCount, size_t recordSize, bool extendedRecords,
                                  bool extended, const ReadRecords& read)
{
    std::vector<std::byte> records(static_cast<size_t>(maxCount) * recordSize);
    map.clear();
    bool result = true;
    for (const std::string& address : SearchAddresses()) {
        std::fill(records.begin(), records.end(), std::byte{0});
        const std::unique_ptr<CSarnV7Node> node = SearchNode(extended);
        if (!node->HasObject())
            continue;
        std::optional<uint32_t> count;
        try {
            count = read(*node, address, records);
        } catch (...) {
            result = false;
            continue;
        }
        if (!count)
            continue;
        const uint32_t kept = std::min<uint32_t>(*count, maxCount);
        for (uint32_t i = 0; i < kept; ++i)
            AddV7SearchRecord(map, address, std::span(records).subspan(i * recordSize, recordSize), extendedRecords);
    }
    return result;
}

bool CSarnV7Manage::FindDevices(std::vector<CSarnV7Device>& found, V7SearchMap& map, uint16_t maxCount,
                                bool extended)
{
    std::vector<std::byte> second(static_cast<size_t>(maxCount) * 12);
    // An address whose search fails or throws is passed over.
    SearchAdapters(map, maxCount, kV7InfoRecordSize, false, extended,
                   [&](CSarnV7Node& node, const std::string& address,
                       std::vector<std::byte>& records) -> std::optional<uint32_t> {
                       uint32_t count = 0;
                       if (node.Control()->Method73(address, records, maxCount, &count, second) != 0)
                           return std::nullopt;
                       return count;
                   });
    AppendV7Devices(map, found);
    return !found.empty();
}

bool CSarnV7Manage::FindDevicesEx(std::vector<CSarnV7Device>& found, V7SearchMap& map, uint16_t maxCount,
                                  int32_t mode, bool extended)
{
    const bool result = SearchAdapters(map, maxCount, kV7ExtendedRecordSize, true, extended,
                                       [&](CSarnV7Node& node, const std::string& address,
                                           std::vector<std::byte>& records) -> std::optional<uint32_t> {
                                           return node.Control()->Method100(address, records, kV7ExtendedRecordSize,
                                                                            maxCount);
                                       });
    AppendV7DevicesEx(map, mode, found);
    return result;
}

bool CSarnV7Manage::ForceIP(const std::vector<ForceIpRequest>& requests, std::vector<ForceIpResult>& results,
                            bool extended)
{
    results.assign(requests.size(), ForceIpResult{});
    const std::unique_ptr<CSarnV7Node> node = SearchNode(extended);
    if (!node->HasObject())
        return true;
    for (size_t i = 0; i < requests.size(); ++i) {
        const ForceIpRequest& r = requests[i];
        std::array<std::byte, sizeof(ForceIpResult)> area{};
        try {
            node->Control()->Method76(r.pcAddress, r.mac, r.ip, r.subnet, r.gateway, area);
            std::memcpy(results[i].words, area.data(), area.size());
        } catch (const com::Exception& error) {
            ui::MessageBox(error.what(), ui::MB_OK);
        } catch (...) {
            ui::MessageBox(win::FormatString("CSarnV7Manage::ForceIP PCIP = %s, MAC = %s, IP = %s, Sub = %s, GW = %s ",
                                             r.pcAddress.c_str(), r.mac.c_str(), r.ip.c_str(), r.subnet.c_str(),
                                             r.gateway.c_str()),
                           ui::MB_OK);
        }
    }
    return true;
}

void CSarnV7Manage::ReadCameraInformation()
{
    CSarnV7Node* node = nullptr;
    for (const auto& candidate : nodes_) {
        if (candidate && Connected(*candidate)) {
            node = candidate.get();
            break;
        }
    }
    if (node == nullptr)
        return;
    CSarnV7Node* owner = FindOwnerNode(node->nodeNumber);
    const auto asked = static_cast<int16_t>(owner != nullptr ? owner->nodeNumber : node->nodeNumber);
    const CameraInformationTexts texts = ReadCameraInformationTexts([&](int16_t id) {
        std::string text;
        GetParam(asked, id, text);
        return text;
    });
    std::string type = node->deviceType;
    if (type.rfind("l5_", 0) == 0)
        type.erase(2, 1);
    const CamInfoSet set =
        MakeCameraInformation(texts, type, win::FormatString("%d", static_cast<int>(node->deviceNumber)));
    AddInformation(set);
}

void CSarnV7Manage::ClearInformation()
{
    std::lock_guard lock(InformationLock());
    information_.clear();
}

std::vector<CamInfoSet> CSarnV7Manage::Information() const
{
    std::lock_guard lock(InformationLock());
    return information_;
}

void CSarnV7Manage::AddInformation(const CamInfoSet& set)
{
    std::lock_guard lock(InformationLock());
    information_.push_back(set);
}

uint32_t CSarnV7Manage::CallMethod74(int16_t n, uint32_t a, uint32_t b)
{
    CSarnV7Node* node = NodeAt(n);
    if (node == nullptr)
        return 3;
    uint32_t result = 0;
    if (node->Control() != nullptr && !Try([&] { result = node->Control()->Method74(a, b); }, false))
        return 31;
    return result;
}

uint32_t CSarnV7Manage::CallMethod75(int16_t n, uint32_t a, uint32_t* out)
{
    CSarnV7Node* node = NodeAt(n);
    if (node == nullptr)
        return 3;
    uint32_t result = 0;
    if (node->Control() != nullptr && !Try([&] { result = node->Control()->Method75(a, out); }, false))
        return 31;
    return result;
}

} // namespace camsdk
