#include "foundation/DebugTrace.h"

#include "obrLib/utility/WinRegs.h"
#include "platform/app/MessageBox.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/Registry.h"

#include <cstdarg>

namespace debug_trace_detail {
std::atomic<uint32_t> mask{kDefaultDebugTraceMask};
}

namespace {
constexpr const char* kMaskKey = "SOFTWARE\\zev\\OutputDebugString";
}

void DebugTrace(const char* text, unsigned category)
{
    if (text && IsDebugTraceEnabled(category))
        win::OutputDebugString(text);
}

void DebugTraceFormat(unsigned category, const char* format, ...)
{
    if (!format || !IsDebugTraceEnabled(category))
        return;
    va_list args;
    va_start(args, format);
    const std::string text = win::FormatStringV(format, args);
    va_end(args);
    win::OutputDebugString(text);
}

void LoadDebugTraceMask()
{
    win::DWORD value = GetDebugTraceMask();
    try {
        win::HKEY probe = nullptr;
        if (win::RegOpenKeyEx(win::HKEY_LOCAL_MACHINE, kMaskKey, 0, win::KEY_READ, &probe) != win::ERROR_SUCCESS)
            return;
        win::RegCloseKey(probe);

        CRreg key(kMaskKey, win::HKEY_LOCAL_MACHINE);
        key.GetDword("common", &value);
    } catch (const RegError&) {
        return;
    } catch (...) {
        ui::MessageBox("c_dwOutputDebugString:: catch exception 0\n", ui::MB_OK);
        return;
    }
    SetDebugTraceMask(value);
}

uint32_t GetDebugTraceMask()
{
    return debug_trace_detail::mask.load(std::memory_order_relaxed);
}

void SetDebugTraceMask(uint32_t mask)
{
    debug_trace_detail::mask.store(mask, std::memory_order_relaxed);
}
