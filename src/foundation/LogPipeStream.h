#pragma once

// The live copy of a log: an output stream whose buffer hands every flushed
// text to a local pipe server ("\\.\pipe\logout<tag><number>", a per-user
// socket here). One reader is served at a time and it receives what is
// written while it is connected. Sending never blocks: with no reader, or a
// reader that does not read, the text is dropped.

#include "platform/win/Event.h"
#include "platform/win/LocalPipe.h"
#include "platform/win/Types.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

class LogPipeServer {
public:
    LogPipeServer() = default;
    ~LogPipeServer();
    LogPipeServer(const LogPipeServer&) = delete;
    LogPipeServer& operator=(const LogPipeServer&) = delete;

    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }
    // Creates the pipe and starts the thread that accepts readers; false
    // without a name, when the pipe cannot be made or no thread starts.
    bool Start();
    // Ends the thread and removes the pipe.
    void Stop();

    // True when the whole text went to the reader (or is queued behind a
    // partly sent one).
    bool Send(std::string_view text);
    bool IsConnected() const { return pipe_.IsConnected(); }
    // Waits until `count` readers have been accepted since Start.
    bool WaitForReaders(uint32_t count, win::DWORD timeoutMs);

private:
    void Run();

    std::string name_;
    win::LocalPipeServer pipe_;
    win::Event stop_{true};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable accepted_;
    uint32_t readers_ = 0;
};

class COutputPipeBuffer : public std::stringbuf {
public:
    COutputPipeBuffer() : std::stringbuf(std::ios::out) {}
    ~COutputPipeBuffer() override { server_.Stop(); }

    LogPipeServer& Server() { return server_; }

protected:
    // Sends everything buffered as one text and empties the buffer.
    int sync() override;

private:
    LogPipeServer server_;
};

class COutPipeStream : public std::ostream {
public:
    COutPipeStream(const char* tag, uint32_t number);

    const std::string& PipeName() const { return pipeName_; }
    LogPipeServer& Server() { return buffer_.Server(); }

private:
    std::string pipeName_;
    COutputPipeBuffer buffer_;
};
