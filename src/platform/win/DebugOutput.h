#pragma once

// The debug output sink: texts go to standard error when the VARIR_DEBUG_TRACE
// environment variable is set, else they are dropped. Tests install a sink to
// see them. Safe to call from any thread.

#include <functional>
#include <string>

namespace win {

void OutputDebugString(const char* text);
inline void OutputDebugString(const std::string& text) { OutputDebugString(text.c_str()); }

using DebugSink = std::function<void(const std::string&)>;
// While a sink is installed every text goes to it (and not to standard error).
// The sink is called under a lock, one text at a time; it must not call
// OutputDebugString itself.
void InstallDebugSink(DebugSink sink);
void RemoveDebugSink();

} // namespace win
