#include "platform/win/LocalPipe.h"

#include "platform/win/Event.h"
#include "platform/win/Wait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

namespace win {

namespace {

// How often a waiting Accept looks at its cancel event.
constexpr int cancelPollMs = 20;

bool fillAddress(const std::filesystem::path& path, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const std::string p = path.string();
    if (p.empty() || p.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
    return true;
}

bool someoneListens(const std::filesystem::path& path)
{
    sockaddr_un addr{};
    if (!fillAddress(path, addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool listening = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return listening;
}

class Deadline {
public:
    explicit Deadline(DWORD timeoutMs)
        : infinite_(timeoutMs == INFINITE),
          end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(infinite_ ? 0 : timeoutMs))
    {
    }
    // Milliseconds to wait now: at most `slice`, 0 when the time is up.
    int next(int slice) const
    {
        if (infinite_)
            return slice;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now()).count();
        return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, slice));
    }
    bool passed() const { return !infinite_ && std::chrono::steady_clock::now() >= end_; }

private:
    bool infinite_;
    std::chrono::steady_clock::time_point end_;
};

} // namespace

std::filesystem::path LocalPipePath(std::string_view name)
{
    constexpr std::string_view win32Prefix = "\\\\.\\pipe\\";
    if (name.substr(0, win32Prefix.size()) == win32Prefix)
        name.remove_prefix(win32Prefix.size());
    std::string file;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        file += plain ? c : '_';
    }
    if (file.empty() || file == "." || file == "..")
        file = "_" + file;
    const std::filesystem::path folder = PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), "/tmp");
    return folder.empty() ? std::filesystem::path() : folder / file;
}

std::filesystem::path PrivateRuntimeFolder(const char* runtimeDir, const std::filesystem::path& sharedTemp)
{
    std::error_code ec;
    if (runtimeDir != nullptr && *runtimeDir == '/' && std::filesystem::is_directory(runtimeDir, ec))
        return runtimeDir;
    const uid_t uid = ::geteuid();
    const std::filesystem::path folder = sharedTemp / ("varir-" + std::to_string(uid));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    // Someone else may have made it first: only a folder of ours that no one
    // else can enter is used. Opened without following a link, so the checks
    // and the tightening below apply to the folder itself.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
    if (ours && (st.st_mode & 077) != 0)
        ours = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ours ? folder : std::filesystem::path();
}

bool PeerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::geteuid();
}

LocalPipeServer::~LocalPipeServer()
{
    Close();
}

bool LocalPipeServer::Create(std::string_view name)
{
    Close();
    const std::filesystem::path path = LocalPipePath(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || someoneListens(path))
            return false;
    }

    // Bind under a temporary name, restrict it to the user, then move it into
    // place: no other user can connect in between, and a stale socket file is
    // replaced in one step.
    std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path temp = path.string() + "." + std::to_string(random() % 1000000000) + ".tmp";
    sockaddr_un addr{};
    if (!fillAddress(temp, addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    const bool bound = ok;
    ok = ok && ::chmod(temp.c_str(), 0600) == 0 && ::listen(fd, 4) == 0 && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (bound)
            ::unlink(temp.c_str());
        ::close(fd);
        return false;
    }
    std::lock_guard lock(mutex_);
    listener_ = fd;
    path_ = path;
    return true;
}

bool LocalPipeServer::readerGoneLocked()
{
    if (client_ < 0)
        return true;
    if (broken_)
        return true;
    pollfd p{client_, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if ((p.revents & (POLLHUP | POLLERR | POLLRDHUP | POLLNVAL)) != 0)
        return true;
    // A reader has nothing to say; what it sends is read and dropped.
    char sink[256];
    const ssize_t n = ::recv(client_, sink, sizeof sink, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

void LocalPipeServer::dropClientLocked()
{
    if (client_ >= 0)
        ::close(client_);
    client_ = -1;
    broken_ = false;
    pending_.clear();
}

LocalPipeServer::AcceptResult LocalPipeServer::Accept(Event* cancel, DWORD timeoutMs)
{
    const Deadline deadline(timeoutMs);
    for (;;) {
        if (cancel != nullptr && cancel->IsSet())
            return AcceptResult::Cancelled;
        int fd = -1;
        short events = POLLIN;
        {
            std::lock_guard lock(mutex_);
            if (listener_ < 0)
                return AcceptResult::Failed;
            if (client_ >= 0 && readerGoneLocked())
                dropClientLocked();
            if (client_ >= 0) {
                fd = client_;
                events = POLLIN | POLLRDHUP;
            } else {
                fd = listener_;
            }
        }
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, deadline.next(cancelPollMs));
        if (ready < 0 && errno != EINTR)
            return AcceptResult::Failed;
        if (ready > 0 && fd == listener_) {
            std::lock_guard lock(mutex_);
            const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (c >= 0) {
                // A connection whose other end is already closed (a probe of
                // Create, a reader that gave up while queued) is no reader.
                pollfd gone{c, POLLRDHUP, 0};
                const bool closed = ::poll(&gone, 1, 0) > 0 && (gone.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
                if (!closed && PeerIsThisUser(c)) {
                    client_ = c;
                    broken_ = false;
                    pending_.clear();
                    return AcceptResult::Connected;
                }
                ::close(c);
            }
        }
        if (deadline.passed())
            return AcceptResult::TimedOut;
    }
}

bool LocalPipeServer::flushPendingLocked()
{
    while (!pending_.empty()) {
        const ssize_t n = ::send(client_, pending_.data(), pending_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            pending_.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            broken_ = true;
        return false;
    }
    return true;
}

bool LocalPipeServer::Write(std::string_view data)
{
    std::lock_guard lock(mutex_);
    if (client_ < 0 || broken_)
        return false;
    if (!flushPendingLocked())
        return false;
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(client_, data.data() + sent, data.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            broken_ = true;
            return false;
        }
        if (sent == 0)
            return false; // the reader is not reading: drop the whole text
        // Part of the text is out: finish it before anything else goes.
        pending_.assign(data.substr(sent));
        return true;
    }
    return true;
}

bool LocalPipeServer::IsConnected() const
{
    std::lock_guard lock(mutex_);
    return client_ >= 0 && !broken_;
}

void LocalPipeServer::Disconnect()
{
    std::lock_guard lock(mutex_);
    dropClientLocked();
}

void LocalPipeServer::Close()
{
    std::lock_guard lock(mutex_);
    dropClientLocked();
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    path_.clear();
}

LocalPipeClient::~LocalPipeClient()
{
    Close();
}

bool LocalPipeClient::Connect(std::string_view name)
{
    Close();
    sockaddr_un addr{};
    if (!fillAddress(LocalPipePath(name), addr))
        return false;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    // A server of another user is not talked to: it could have taken the
    // name to read what is meant for ours.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || !PeerIsThisUser(fd_)) {
        Close();
        return false;
    }
    return true;
}

std::string LocalPipeClient::Read(size_t max, DWORD timeoutMs)
{
    if (fd_ < 0 || max == 0)
        return {};
    pollfd p{fd_, POLLIN, 0};
    const int wait = timeoutMs == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(timeoutMs, 0x7FFFFFFF));
    if (::poll(&p, 1, wait) <= 0)
        return {};
    std::string out(max, '\0');
    const ssize_t n = ::recv(fd_, out.data(), max, MSG_DONTWAIT);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

void LocalPipeClient::SetReceiveBufferSize(int bytes)
{
    if (fd_ >= 0)
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void LocalPipeClient::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace win
