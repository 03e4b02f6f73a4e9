#include "foundation/LogPipeStream.h"

#include "platform/win/Format.h"
#include "platform/win/Wait.h"

#include <chrono>

LogPipeServer::~LogPipeServer()
{
    Stop();
}

bool LogPipeServer::Start()
{
    if (name_.empty() || thread_.joinable() || !pipe_.Create(name_))
        return false;
    stop_.Reset();
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        pipe_.Close();
        return false;
    }
    return true;
}

void LogPipeServer::Stop()
{
    stop_.Set();
    if (thread_.joinable())
        thread_.join();
    pipe_.Close();
}

void LogPipeServer::Run()
{
    // Accept returns each time a new reader is in place (the previous one
    // having gone), until the stop event or a failure ends the server.
    while (pipe_.Accept(&stop_, win::INFINITE) == win::LocalPipeServer::AcceptResult::Connected) {
        std::lock_guard lock(mutex_);
        ++readers_;
        accepted_.notify_all();
    }
}

bool LogPipeServer::Send(std::string_view text)
{
    return pipe_.Write(text);
}

bool LogPipeServer::WaitForReaders(uint32_t count, win::DWORD timeoutMs)
{
    std::unique_lock lock(mutex_);
    return accepted_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return readers_ >= count; });
}

int COutputPipeBuffer::sync()
{
    const std::string text = str();
    if (!text.empty())
        server_.Send(text);
    str(std::string());
    return 0;
}

COutPipeStream::COutPipeStream(const char* tag, uint32_t number)
    : std::ostream(nullptr), pipeName_(win::FormatString("\\\\.\\pipe\\logout%s%u", tag ? tag : "", number))
{
    rdbuf(&buffer_);
    buffer_.Server().SetName(pipeName_);
    buffer_.Server().Start();
}
