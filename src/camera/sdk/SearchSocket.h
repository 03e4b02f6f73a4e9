#pragma once

// The datagram socket of the device search, unbound, so the system picks the
// local address and port and the answers arrive on it. Operations report 0 or
// the WinSock code that names the failure in the search's log lines (10060
// for a receive that timed out, 10040 for a datagram too long for the
// buffer).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "camera/sdk/CameraAdapters.h"

namespace camsdk {

inline constexpr int kWsaTimedOut = 10060;
inline constexpr int kWsaMessageSize = 10040;

// The WinSock code of an errno value (10000 + the value for one without).
int WinsockCode(int error);

struct Datagram {
    std::vector<uint8_t> bytes;
    Ipv4 sender = 0;
};

class DatagramSocket {
public:
    virtual ~DatagramSocket() = default;
    virtual int SetBroadcast(bool on) = 0;
    virtual int SetSendTimeout(int milliseconds) = 0;
    virtual int SetReceiveTimeout(int milliseconds) = 0;
    virtual int SendTo(Ipv4 destination, uint16_t port, std::span<const uint8_t> bytes) = 0;
    // The next datagram of at most capacity bytes; a longer one is dropped
    // and reported as kWsaMessageSize.
    virtual int Receive(Datagram& out, size_t capacity) = 0;
};

// Opens a socket; null with the code in *error on failure.
using SocketFactory = std::function<std::unique_ptr<DatagramSocket>(int* error)>;

// IPv4 UDP on POSIX sockets.
std::unique_ptr<DatagramSocket> OpenUdpSocket(int* error);

} // namespace camsdk
