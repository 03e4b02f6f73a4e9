#include "platform/ui/SingleInstance.h"

#include "platform/win/LocalPipe.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaiseAnswer[] = "ok\n";

// False when the path does not fit a socket address.
bool SocketAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.empty() || text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int RemainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// Waits for the descriptor to be ready for `events` until the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, RemainingMs(deadline));
        if (n > 0)
            return (p.revents & events) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

void SleepMs(int ms)
{
    timespec t{0, static_cast<long>(ms) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

} // namespace

SingleInstance::SingleInstance(const std::string& name, QObject* parent)
    : QObject(parent),
      // The local-pipe naming puts both in the runtime folder.
      lockPath_(win::LocalPipePath(name)),
      socketPath_(win::LocalPipePath(name + ".socket"))
{
}

SingleInstance::~SingleInstance()
{
    while (!clients_.empty())
        Drop(clients_.begin()->first);
    if (serverFd_ >= 0)
        ::close(serverFd_);
    if (lockFd_ >= 0)
        ::close(lockFd_); // ends the lock
}

SingleInstance::Start SingleInstance::Acquire()
{
    if (lockFd_ >= 0)
        return Start::First;
    if (lockPath_.empty())
        return Start::Failed;
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Start::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return Start::First;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Start::Second : Start::Failed;
}

bool SingleInstance::AskFirstToRaise(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address))
        return false;
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        // The first copy holds the lock but is not listening yet.
        SleepMs(50);
    }
    bool answered = false;
    // Only a copy run by this user is asked: another user's program could
    // have taken the socket's name.
    if (win::PeerIsThisUser(fd) &&
        ::send(fd, kRaiseRequest, sizeof kRaiseRequest - 1, MSG_NOSIGNAL) ==
            static_cast<ssize_t>(sizeof kRaiseRequest - 1)) {
        std::string answer;
        while (answer.find('\n') == std::string::npos && answer.size() < 16 && WaitFor(fd, POLLIN, deadline)) {
            char bytes[16];
            const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
            if (n <= 0)
                break;
            answer.append(bytes, static_cast<size_t>(n));
        }
        answered = answer == kRaiseAnswer;
    }
    ::close(fd);
    return answered;
}

bool SingleInstance::Listen()
{
    if (serverFd_ >= 0)
        return true;
    if (lockFd_ < 0)
        return false; // only the lock holder may replace the socket
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Holding the lock, any socket file there is left from a crashed copy.
    ::unlink(socketPath_.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    serverFd_ = fd;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this); // owned by this object
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::OnConnection);
    return true;
}

void SingleInstance::OnConnection()
{
    for (;;) {
        const int client = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        if (!win::PeerIsThisUser(client)) {
            ::close(client);
            continue;
        }
        Client& c = clients_[client];
        c.notifier = new QSocketNotifier(client, QSocketNotifier::Read, this); // owned by this object
        connect(c.notifier, &QSocketNotifier::activated, this, [this, client] { OnRequestBytes(client); });
    }
}

void SingleInstance::OnRequestBytes(int client)
{
    const auto it = clients_.find(client);
    if (it == clients_.end())
        return;
    char bytes[16];
    const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        Drop(client);
        return;
    }
    std::string& received = it->second.received;
    received.append(bytes, static_cast<size_t>(n));
    // A request is one short line; anything longer is not ours.
    const size_t end = received.find('\n');
    if (end == std::string::npos) {
        if (received.size() > sizeof kRaiseRequest)
            Drop(client);
        return;
    }
    const bool raise = received.compare(0, end + 1, kRaiseRequest) == 0;
    if (raise)
        (void)!::send(client, kRaiseAnswer, sizeof kRaiseAnswer - 1, MSG_NOSIGNAL);
    Drop(client);
    if (raise)
        emit RaiseRequested();
}

void SingleInstance::Drop(int client)
{
    const auto it = clients_.find(client);
    if (it == clients_.end())
        return;
    // Its own signal may be running: the notifier goes when control returns.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    clients_.erase(it);
    ::close(client);
}

void RaiseWindow(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace ui
