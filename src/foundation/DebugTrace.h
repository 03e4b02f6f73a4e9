#pragma once

// The debug trace: short texts for a developer's debug-output viewer, each in
// a category 0..31 that passes only while its bit is set in one process-wide
// mask (initially 0xF0000000; replaced once at start-up from the registry).
// Callable from any thread. Playback threads trace per frame, so the gate is
// inline and DebugTraceFormat formats nothing for a closed category.

#include <atomic>
#include <cstdint>

namespace debug_trace_detail {
extern std::atomic<uint32_t> mask;
}

inline constexpr uint32_t kDefaultDebugTraceMask = 0xF0000000u;

inline bool IsDebugTraceEnabled(unsigned category)
{
    return category < 32 && ((debug_trace_detail::mask.load(std::memory_order_relaxed) >> category) & 1u) != 0;
}

// Sends the text unchanged (no line break added) when the category is open.
void DebugTrace(const char* text, unsigned category);
// printf-style; the text is formatted only when the category is open.
void DebugTraceFormat(unsigned category, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The trace the camera bars and dialogs give their step texts to: it writes
// nothing, whatever the mask. The format is still checked against the
// arguments, so a call stays right for a trace that writes.
__attribute__((format(printf, 1, 2))) inline void NullTrace(const char* /*format*/, ...) {}

// Replaces the mask with the DWORD "common" of HKEY_LOCAL_MACHINE
// "SOFTWARE\zev\OutputDebugString"; a missing key or value keeps it, and
// any other failure while reading keeps it after a message box.
void LoadDebugTraceMask();

uint32_t GetDebugTraceMask();
// For start-up code and tests; the program sets it only through LoadDebugTraceMask.
void SetDebugTraceMask(uint32_t mask);
