#include "camera/sdk/DeviceSearch.h"

#include "foundation/IniFile.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstring>

namespace camsdk {

namespace {

const char* const kV6Key = SarnSettingsKey(SarnGeneration::V6);
const char* const kV5Key = SarnSettingsKey(SarnGeneration::V5);

struct SearchSettings {
    int32_t port = 2200;
    int32_t wait = 200;
    int32_t attempts = 1;
    int32_t debug = 0;
};

// One value of the key, on its own opening; a missing key or value keeps the
// default.
void ReadSetting(const char* key, const char* name, int32_t& value)
{
    try {
        CRreg reg(key, win::HKEY_LOCAL_MACHINE);
        win::DWORD read = static_cast<win::DWORD>(value);
        if (reg.GetDword(name, &read) == win::ERROR_SUCCESS)
            value = static_cast<int32_t>(read);
    } catch (const RegError&) {
    }
}

// Unchecked values would send to port 0, block for ever on a wait of 0 (a
// receive time-out of 0 means none) or freeze the caller for a x r x wait
// with a huge attempt count.
SearchSettings ReadSearchSettings(const char* key)
{
    SearchSettings s;
    ReadSetting(key, "FindUDPPort", s.port);
    ReadSetting(key, "FindWait", s.wait);
    ReadSetting(key, "FindRetry", s.attempts);
    ReadSetting(key, "FindDebug", s.debug);
    if (s.port < 1 || s.port > 65535)
        s.port = 2200;
    s.wait = std::clamp(s.wait, 1, 5000);
    s.attempts = std::min(s.attempts, 10);
    return s;
}

// Slot walk: a unit of kind 3 covers its slot and the next, one of kind 4
// its slot and the next three; a unit that starts within the count is walked
// whole.
std::vector<int32_t> WalkSlots(const AcpReply& reply)
{
    std::vector<int32_t> kinds;
    for (int s = 1; s <= reply.UnitCount();) {
        const int k = reply.GetSlotKind(static_cast<uint16_t>(s - 1));
        kinds.push_back(k);
        const int covered = k == 3 ? 1 : k == 4 ? 3 : 0;
        kinds.insert(kinds.end(), covered, 0);
        s += 1 + covered;
    }
    return kinds;
}

template <class Device>
void AppendUnits(const std::vector<SarnConnectParam>& found, int32_t mode, std::vector<Device>& list)
{
    for (const SarnConnectParam& param : found) {
        for (size_t i = 0; i < param.unitKinds.size(); ++i) {
            const int32_t kind = param.unitKinds[i];
            if (kind == 0)
                continue;
            Device device;
            device.nodeNumber = -1;
            device.address = param.address;
            device.deviceType = param.deviceType.substr(0, 4);
            device.cid = param.cid;
            device.searchMode = static_cast<uint16_t>(mode);
            device.unitNumber = kind == 1 ? -1 : static_cast<int32_t>(i + 1);
            device.unitKind = kind;
            device.present = 1;
            device.statusWord = 0;
            device.connected = param.connectionFlag ? 1 : 0;
            device.lastConnectionResult = 0;
            list.push_back(std::move(device));
        }
    }
}

template <class Device>
bool FindDevices(int32_t mode, std::vector<Device>& list, const SearchEnvironment& environment, const char* key,
                 const char* request, std::unique_ptr<FindDevBase> udp, std::unique_ptr<FindDevBase> file)
{
    if (mode >= 1 && mode <= 3)
        return false;
    std::unique_ptr<FindDevBase> search = mode == 0 ? std::move(udp) : std::move(file);
    list.clear();
    FindDevice device(request, environment.openSocket);
    const SearchSettings settings = ReadSearchSettings(key);
    device.port = settings.port;
    device.wait = settings.wait;
    device.attempts = settings.attempts;
    const bool result = search->Find(device);
    if (settings.debug != 0) {
        for (const std::string& line : device.logLines)
            win::OutputDebugString(line);
    }
    AppendUnits(search->found, mode, list);
    return result;
}

} // namespace

std::vector<Ipv4> SystemSearchAddresses()
{
    return CollectSearchAddresses(ReadCameraAdapterList(), SystemAdapterSource());
}

FindDevice::FindDevice(std::string request, SocketFactory openSocket)
    : request_(std::move(request)), openSocket_(std::move(openSocket))
{
}

std::unique_ptr<DatagramSocket> SendSearchRequest(const SocketFactory& openSocket, Ipv4 destination, int32_t port,
                                                  int32_t wait, const std::string& request, std::string& logLine,
                                                  int32_t& error)
{
    int code = 10022;
    std::unique_ptr<DatagramSocket> socket = openSocket ? openSocket(&code) : nullptr;
    if (!socket) {
        logLine = win::FormatString("socket(SOCK_DGRAM, IPPROTO_UDP) faild.error code [%ld]", long(code));
        error = code;
        return nullptr;
    }
    // Directed broadcasts need the option as much as the limited one does.
    if ((code = socket->SetBroadcast(true)) != 0) {
        logLine = win::FormatString("setsockopt(SO_BROADCAST) faild. [%d] error code [%ld]", 1, long(code));
    } else if ((code = socket->SetSendTimeout(wait)) != 0) {
        logLine = win::FormatString("setsockopt(SO_SNDTIMEO) faild. [%d] error code [%ld]", wait, long(code));
    } else if ((code = socket->SetReceiveTimeout(wait)) != 0) {
        logLine = win::FormatString("setsockopt(SO_RCVTIMEO) faild. [%d] error code [%ld]", wait, long(code));
    } else if ((code = socket->SendTo(destination, static_cast<uint16_t>(port),
                                      std::span(reinterpret_cast<const uint8_t*>(request.data()), request.size()))) !=
               0) {
        logLine = win::FormatString("sendto( ipaddress %s , port :%d ) faild. error code [%ld]",
                                    Ipv4Text(destination).c_str(), port, long(code));
    }
    if (code != 0) {
        error = code;
        return nullptr;
    }
    return socket;
}

bool FindDevice::SearchAddress()
{
    if (attempts <= 0) {
        lastError = 0;
        return false;
    }
    bool any = false;
    int32_t kept = lastError;
    for (int32_t attempt = 1; attempt <= attempts; ++attempt) {
        logLines.push_back(
            win::FormatString("search [%s]  port [%d]  timeout[%d]", Ipv4Text(destination).c_str(), port, wait));
        std::string failure;
        std::unique_ptr<DatagramSocket> socket =
            SendSearchRequest(openSocket_, destination, port, wait, request_, failure, kept);
        if (!socket) {
            logLines.push_back(failure);
            break;
        }
        bool failed = false;
        for (;;) {
            Datagram datagram;
            const int code = socket->Receive(datagram, kSearchDatagramCapacity);
            if (code == 0) {
                replies.push_back(std::move(datagram));
                any = true;
                continue;
            }
            kept = code;
            logLines.push_back(win::FormatString("recvfrom errorcode [%u]", static_cast<unsigned>(code)));
            if (code == kWsaTimedOut)
                break;
            failed = true;
            // Only a dropped over-long datagram lets the window go on; any
            // other error would repeat on every receive.
            if (code != kWsaMessageSize)
                break;
        }
        if (failed)
            break;
    }
    lastError = kept;
    return any;
}

bool FindUdpSearch::Find(FindDevice& device)
{
    device.lastError = -1;
    const std::vector<Ipv4> addresses = searchAddresses_ ? searchAddresses_() : std::vector<Ipv4>();
    for (Ipv4 address : addresses) {
        device.destination = address;
        device.SearchAddress();
    }
    if (device.replies.empty())
        return false;
    for (const Datagram& datagram : device.replies)
        TakeAnswers(datagram, device);
    return true;
}

void FindUdpSearch::TakeAnswers(const Datagram& datagram, FindDevice& device)
{
    const std::string magic = NewReply()->Magic();
    const std::vector<uint8_t>& bytes = datagram.bytes;
    for (size_t p = 0; p + kAcpReplySize <= bytes.size(); ++p) {
        if (std::memcmp(bytes.data() + p, magic.data(), 4) != 0)
            continue;
        std::unique_ptr<AcpReply> reply = NewReply();
        if (reply->Decode(std::span<const uint8_t, kAcpReplySize>(bytes.data() + p, kAcpReplySize), true) != 0)
            continue;
        const auto a = reply->Address();
        const Ipv4 named = Ipv4FromOctets(a[0], a[1], a[2], a[3]);
        if (named != datagram.sender) {
            device.logLines.push_back(win::FormatString("reply from %s names %s: ignored",
                                                        Ipv4Text(datagram.sender).c_str(), Ipv4Text(named).c_str()));
            continue;
        }
        device.lastError = 0;
        SarnConnectParam param;
        param.SetDeviceType(reply->DeviceType());
        param.cid = reply->Cid();
        param.commandPort = reply->CommandPort();
        param.tvrPort = reply->TvrPort();
        param.livePort = reply->LivePort();
        param.connectionFlag = reply->Connected();
        param.unitKinds = WalkSlots(*reply);
        param.address = Ipv4Text(named);
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const SarnConnectParam& other) { return other.IsSameDevice(param); });
        if (!known)
            found.push_back(std::move(param));
    }
}

bool FindFileSearch::Find(FindDevice&)
{
    std::string path;
    try {
        CRreg key(settingsKey_.c_str(), win::HKEY_LOCAL_MACHINE);
        if (key.GetString("FindFile", path) != win::ERROR_SUCCESS)
            path.clear();
    } catch (const RegError&) {
        return false;
    }
    // Without a path the ini reader would fall back to the program's own
    // settings file and turn its sections into cameras.
    if (path.empty())
        return false;
    const RIniFile file(path);
    for (const std::string& section : file.GetSectionNames()) {
        SarnConnectParam param;
        param.SetDeviceType(file.GetString(section, "Device", ""));
        param.cid = static_cast<uint16_t>(file.GetInt(section, "CID", 0));
        param.address = file.GetString(section, "Address", "");
        param.commandPort = static_cast<uint16_t>(file.GetInt(section, "CmdPort", 0));
        param.tvrPort = static_cast<uint16_t>(file.GetInt(section, "TvrPort", 0));
        param.livePort = static_cast<uint16_t>(file.GetInt(section, "LivePort", 0));
        param.connectionFlag = false;
        param.unitKinds = {1};
        found.push_back(std::move(param));
    }
    return true;
}

FindV6DevFile::FindV6DevFile() : FindFileSearch(kV6Key) {}

FindDevFile::FindDevFile() : FindFileSearch(kV5Key) {}

bool FindV6Devices(int32_t mode, std::vector<CSarnV6Device>& list, const SearchEnvironment& environment)
{
    return FindDevices(mode, list, environment, kV6Key, "AD6S",
                       std::make_unique<FindV6DevUDP>(environment.searchAddresses), std::make_unique<FindV6DevFile>());
}

bool FindV5Devices(int32_t mode, std::vector<CSarnV5Device>& list, const SearchEnvironment& environment)
{
    return FindDevices(mode, list, environment, kV5Key, "ADRS",
                       std::make_unique<FindDevUDP>(environment.searchAddresses), std::make_unique<FindDevFile>());
}

} // namespace camsdk
