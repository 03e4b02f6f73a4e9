#pragma once

// A camera network on the loopback interface: a thread answering device
// search requests on 127.0.0.1 (an ephemeral port) with scripted datagrams,
// sent from that socket or from a second one on 127.0.0.2, as another host
// would. And the socket factory the searches use in tests, which refuses and
// fails the test on any destination outside 127.0.0.0/8.

#include "camera/sdk/SearchSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace camtest {

struct ScriptedAnswer {
    std::vector<uint8_t> bytes;
    bool fromSecondHost = false;
};

class SimulatedCameraResponder {
public:
    SimulatedCameraResponder()
    {
        first_ = Bind("127.0.0.1");
        second_ = Bind("127.0.0.2");
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        getsockname(first_, reinterpret_cast<sockaddr*>(&bound), &size);
        port_ = ntohs(bound.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~SimulatedCameraResponder()
    {
        stop_ = true;
        thread_.join();
        close(first_);
        close(second_);
    }

    SimulatedCameraResponder(const SimulatedCameraResponder&) = delete;
    SimulatedCameraResponder& operator=(const SimulatedCameraResponder&) = delete;

    uint16_t Port() const { return port_; }

    // What every request is answered with, in order.
    void Answer(std::vector<ScriptedAnswer> answers)
    {
        std::lock_guard guard(lock_);
        answers_ = std::move(answers);
    }

    std::vector<std::string> Requests() const
    {
        std::lock_guard guard(lock_);
        return requests_;
    }

private:
    static int Bind(const char* address)
    {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        inet_pton(AF_INET, address, &at.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0)
            ADD_FAILURE() << "cannot bind " << address;
        return fd;
    }

    void Run()
    {
        while (!stop_) {
            pollfd p{first_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buffer[64];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t n = recvfrom(first_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (n < 0)
                continue;
            std::vector<ScriptedAnswer> answers;
            {
                std::lock_guard guard(lock_);
                requests_.emplace_back(buffer, static_cast<size_t>(n));
                answers = answers_;
            }
            for (const ScriptedAnswer& answer : answers)
                sendto(answer.fromSecondHost ? second_ : first_, answer.bytes.data(), answer.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&from), size);
        }
    }

    int first_ = -1;
    int second_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::vector<ScriptedAnswer> answers_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// Real UDP sockets that may only send within 127.0.0.0/8.
class LoopbackOnlySocket : public camsdk::DatagramSocket {
public:
    explicit LoopbackOnlySocket(std::unique_ptr<camsdk::DatagramSocket> socket) : socket_(std::move(socket)) {}

    int SetBroadcast(bool on) override { return socket_->SetBroadcast(on); }
    int SetSendTimeout(int ms) override { return socket_->SetSendTimeout(ms); }
    int SetReceiveTimeout(int ms) override { return socket_->SetReceiveTimeout(ms); }
    int SendTo(camsdk::Ipv4 destination, uint16_t port, std::span<const uint8_t> bytes) override
    {
        uint8_t first = 0;
        std::memcpy(&first, &destination, 1);
        if (first != 127) {
            ADD_FAILURE() << "a test search sent outside the loopback network";
            return 10013;
        }
        return socket_->SendTo(destination, port, bytes);
    }
    int Receive(camsdk::Datagram& out, size_t capacity) override { return socket_->Receive(out, capacity); }

private:
    std::unique_ptr<camsdk::DatagramSocket> socket_;
};

inline std::unique_ptr<camsdk::DatagramSocket> OpenLoopbackOnlySocket(int* error)
{
    std::unique_ptr<camsdk::DatagramSocket> socket = camsdk::OpenUdpSocket(error);
    return socket ? std::make_unique<LoopbackOnlySocket>(std::move(socket)) : nullptr;
}

} // namespace camtest
