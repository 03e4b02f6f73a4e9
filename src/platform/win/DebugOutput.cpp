#include "platform/win/DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace win {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

DebugSink& sink()
{
    static DebugSink s;
    return s;
}

bool traceToStderr()
{
    static const bool on = std::getenv("VARIR_DEBUG_TRACE") != nullptr;
    return on;
}

} // namespace

void OutputDebugString(const char* text)
{
    if (text == nullptr)
        return;
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(text);
        return;
    }
    if (traceToStderr())
        std::fputs(text, stderr);
}

void InstallDebugSink(DebugSink s)
{
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void RemoveDebugSink()
{
    InstallDebugSink({});
}

} // namespace win
