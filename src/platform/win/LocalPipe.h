#pragma once

// The named-pipe stand-in: a Unix domain socket server of a given name in
// the user's runtime folder (PrivateRuntimeFolder), readable only by the user
// (mode 0600), serving one reader at a time; readers of another user are
// turned away, and a reader talks only to a server of its own user. Writes
// never block the writer: data a slow or stuck reader has not taken is
// dropped whole, never cut in the middle.
//
// Threads: one thread (the server's) calls Accept in a loop, any thread may
// Write; Disconnect and Close are for the owner once Accept has returned.

#include "platform/win/Types.h"

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace win {

class Event;

// The folder for the user's endpoints: `runtimeDir` ($XDG_RUNTIME_DIR) when
// it is an absolute path to a folder; else "varir-<uid>" in `sharedTemp`,
// created with mode 0700 and used only while it is a real folder (not a
// link) owned by the user that no one else may enter. Endpoints never fall
// back to the shared folder itself. Empty when no such folder can be had.
std::filesystem::path PrivateRuntimeFolder(const char* runtimeDir, const std::filesystem::path& sharedTemp);

// The socket file for a pipe name in PrivateRuntimeFolder($XDG_RUNTIME_DIR,
// "/tmp"); empty when there is no private folder. A Win32 prefix
// ("\\.\pipe\") is dropped and characters other than letters, digits, '.',
// '-' and '_' become '_'.
std::filesystem::path LocalPipePath(std::string_view name);

// Whether the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int socket);

class LocalPipeServer {
public:
    enum class AcceptResult { Connected, Cancelled, TimedOut, Failed };

    LocalPipeServer() = default;
    ~LocalPipeServer();
    LocalPipeServer(const LocalPipeServer&) = delete;
    LocalPipeServer& operator=(const LocalPipeServer&) = delete;

    // Creates the socket (replacing a stale socket file of that name); false
    // on failure, e.g. a server of that name is already listening or the
    // name is taken by something that is not a socket.
    bool Create(std::string_view name);
    // Waits until the current reader (if any) has gone and a new one has
    // connected. Returns Cancelled soon after `cancel` (may be null) is set,
    // TimedOut after timeoutMs (INFINITE waits without limit).
    AcceptResult Accept(Event* cancel, DWORD timeoutMs);
    // Sends to the connected reader without blocking. False when there is no
    // reader, it went away, or the data was dropped because the reader is not
    // reading; true when all of it was sent or queued behind a partly sent
    // earlier write.
    bool Write(std::string_view data);
    bool IsConnected() const;
    // Drops the reader; the server keeps listening.
    void Disconnect();
    // Stops listening and removes the socket file.
    void Close();
    const std::filesystem::path& Path() const { return path_; }

private:
    bool flushPendingLocked();
    void dropClientLocked();
    // With the lock held: true when the connected reader has gone.
    bool readerGoneLocked();

    mutable std::mutex mutex_;
    int listener_ = -1;
    int client_ = -1;
    bool broken_ = false; // a write found the reader gone
    std::filesystem::path path_;
    std::string pending_; // the unsent tail of a partly sent write
};

// A reader, for tests and tools.
class LocalPipeClient {
public:
    LocalPipeClient() = default;
    ~LocalPipeClient();
    LocalPipeClient(const LocalPipeClient&) = delete;
    LocalPipeClient& operator=(const LocalPipeClient&) = delete;

    bool Connect(std::string_view name);
    // Up to `max` bytes that arrive within timeoutMs; empty on time-out or end.
    std::string Read(size_t max, DWORD timeoutMs);
    // Shrinks the receive buffer, so a test can fill the pipe quickly.
    void SetReceiveBufferSize(int bytes);
    void Close();
    bool IsConnected() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace win
