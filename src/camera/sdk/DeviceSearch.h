#pragma once

// Finding the fifth- and sixth-generation cameras: a UDP request ("AD6S",
// "ADRS") to each search address of the camera adapters, collecting the
// 44-byte answers ("AD6R", "ADRR"), or the cameras listed in a device-list
// file named in the registry. FindV6Devices and FindV5Devices turn what was
// found into one device record per camera unit.
//
// The search settings come from the generation's registry key
// (HKEY_LOCAL_MACHINE "SOFTWARE\ZEV\SARN_V6" or "...\SARN_V5"): "FindUDPPort"
// (2200), "FindWait" (ms, 200), "FindRetry" (attempts per address, 1),
// "FindDebug" (0; else the log lines go to the debug output) and "FindFile"
// (the device-list file). Everything runs on the calling thread; a search
// over a addresses with r attempts takes at least a x r x wait.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/AcpReply.h"
#include "camera/sdk/CameraAdapters.h"
#include "camera/sdk/SarnConnectParam.h"
#include "camera/sdk/SarnDevices.h"
#include "camera/sdk/SarnGeneration.h"
#include "camera/sdk/SearchSocket.h"

namespace camsdk {

// Receive buffer of one datagram; a longer one is not kept.
inline constexpr size_t kSearchDatagramCapacity = 2012;

// The camera adapters' broadcast addresses (CollectSearchAddresses over the
// registry list and this PC's adapters).
std::vector<Ipv4> SystemSearchAddresses();

// Where a search sends and how: the addresses to ask and the sockets to ask
// through; this PC's by default.
struct SearchEnvironment {
    std::function<std::vector<Ipv4>()> searchAddresses = SystemSearchAddresses;
    SocketFactory openSocket = OpenUdpSocket;
};

// The parameters and the collected answers of one search.
class FindDevice {
public:
    FindDevice(std::string request, SocketFactory openSocket);
    virtual ~FindDevice() = default;

    // The exchange with the current destination: `attempts` requests, each
    // followed by receiving until a receive times out. True when any
    // datagram arrived. Leaves the last WinSock code in lastError and
    // appends log lines.
    bool SearchAddress();

    Ipv4 destination = 0;
    int32_t port = 2200;
    int32_t wait = 100;
    int32_t attempts = 1;
    // -1 when no address was searched, 0 once a valid answer was decoded,
    // else the last WinSock code of the exchange.
    int32_t lastError = 0;
    // Every datagram received, with its sender, in arrival order.
    std::vector<Datagram> replies;
    std::vector<std::string> logLines;

private:
    std::string request_;
    SocketFactory openSocket_;
};

// Opens a socket, sets its options and sends the request; null (with the
// failure's log line and code) on failure.
std::unique_ptr<DatagramSocket> SendSearchRequest(const SocketFactory& openSocket, Ipv4 destination, int32_t port,
                                                  int32_t wait, const std::string& request, std::string& logLine,
                                                  int32_t& error);

class FindDevBase {
public:
    virtual ~FindDevBase() = default;
    // Runs one search and appends what it found to `found`.
    virtual bool Find(FindDevice& device) = 0;

    std::vector<SarnConnectParam> found;
};

// The UDP search of one generation. True when any datagram arrived, even if
// none was a valid answer. Answers are taken per datagram, so a short tail
// is never read past and two datagrams never combine; an answer counts only
// when it comes from the address it names (anyone on the network could send
// one naming another camera). The same camera answering twice is kept once,
// as first heard.
class FindUdpSearch : public FindDevBase {
public:
    explicit FindUdpSearch(std::function<std::vector<Ipv4>()> searchAddresses)
        : searchAddresses_(std::move(searchAddresses))
    {
    }
    bool Find(FindDevice& device) override;

protected:
    virtual std::unique_ptr<AcpReply> NewReply() const = 0;

private:
    void TakeAnswers(const Datagram& datagram, FindDevice& device);

    std::function<std::vector<Ipv4>()> searchAddresses_;
};

class FindV6DevUDP : public FindUdpSearch {
public:
    using FindUdpSearch::FindUdpSearch;

protected:
    std::unique_ptr<AcpReply> NewReply() const override { return std::make_unique<CPzAcpReply>(); }
};

class FindDevUDP : public FindUdpSearch {
public:
    using FindUdpSearch::FindUdpSearch;

protected:
    std::unique_ptr<AcpReply> NewReply() const override { return std::make_unique<CBzAcpReply>(); }
};

// The device-list file search: every section of the file named by the
// generation's "FindFile" value is one camera (keys Device, CID, Address,
// CmdPort, TvrPort, LivePort). False when the key cannot be opened or names
// no file.
class FindFileSearch : public FindDevBase {
public:
    explicit FindFileSearch(std::string settingsKey) : settingsKey_(std::move(settingsKey)) {}
    bool Find(FindDevice& device) override;

private:
    std::string settingsKey_;
};

class FindV6DevFile : public FindFileSearch {
public:
    FindV6DevFile();
};

class FindDevFile : public FindFileSearch {
public:
    FindDevFile();
};

// Mode 0 searches over UDP, modes 1 to 3 do nothing and return false with the
// list untouched, any other mode reads the device-list file. A searching
// mode empties the list and fills it with one record per camera unit; the
// result is the search's.
bool FindV6Devices(int32_t mode, std::vector<CSarnV6Device>& list,
                   const SearchEnvironment& environment = SearchEnvironment());
bool FindV5Devices(int32_t mode, std::vector<CSarnV5Device>& list,
                   const SearchEnvironment& environment = SearchEnvironment());

} // namespace camsdk
