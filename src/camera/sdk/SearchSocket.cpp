#include "camera/sdk/SearchSocket.h"

#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace camsdk {

namespace {

class UdpSocket : public DatagramSocket {
public:
    explicit UdpSocket(int fd) : fd_(fd) {}
    ~UdpSocket() override { close(fd_); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    int SetBroadcast(bool on) override
    {
        const int value = on ? 1 : 0;
        return Result(setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &value, sizeof value));
    }
    int SetSendTimeout(int milliseconds) override { return SetTimeout(SO_SNDTIMEO, milliseconds); }
    int SetReceiveTimeout(int milliseconds) override { return SetTimeout(SO_RCVTIMEO, milliseconds); }

    int SendTo(Ipv4 destination, uint16_t port, std::span<const uint8_t> bytes) override
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = destination;
        const ssize_t sent =
            sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        return Result(sent < 0 ? -1 : 0);
    }

    int Receive(Datagram& out, size_t capacity) override
    {
        out.bytes.resize(capacity);
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        // MSG_TRUNC makes the call give the datagram's real length, so one
        // longer than the buffer is told from one that fits exactly.
        const ssize_t n = recvfrom(fd_, out.bytes.data(), capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from),
                                   &fromSize);
        if (n < 0) {
            out.bytes.clear();
            return Result(-1);
        }
        if (static_cast<size_t>(n) > capacity) {
            out.bytes.clear();
            return kWsaMessageSize;
        }
        out.bytes.resize(static_cast<size_t>(n));
        out.sender = from.sin_addr.s_addr;
        return 0;
    }

private:
    int SetTimeout(int option, int milliseconds)
    {
        timeval tv{};
        tv.tv_sec = milliseconds / 1000;
        tv.tv_usec = (milliseconds % 1000) * 1000;
        return Result(setsockopt(fd_, SOL_SOCKET, option, &tv, sizeof tv));
    }

    static int Result(int status) { return status == 0 ? 0 : WinsockCode(errno); }

    int fd_;
};

} // namespace

int WinsockCode(int error)
{
    switch (error) {
    case EAGAIN: return kWsaTimedOut;
    case EMSGSIZE: return kWsaMessageSize;
    case EINTR: return 10004;
    case EBADF: return 10009;
    case EACCES: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE: return 10024;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENOBUFS: return 10055;
    case ECONNREFUSED: return 10061;
    case EHOSTUNREACH: return 10065;
    default: return 10000 + error;
    }
}

std::unique_ptr<DatagramSocket> OpenUdpSocket(int* error)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        if (error != nullptr)
            *error = WinsockCode(errno);
        return nullptr;
    }
    return std::make_unique<UdpSocket>(fd);
}

} // namespace camsdk
