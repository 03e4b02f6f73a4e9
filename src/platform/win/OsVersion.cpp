#include "platform/win/OsVersion.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace win {

bool ParseKernelRelease(const std::string& release, OSVERSIONINFO& info)
{
    if (release.empty() || std::isdigit(static_cast<unsigned char>(release[0])) == 0)
        return false;
    DWORD parts[3] = {0, 0, 0};
    const char* at = release.c_str();
    for (DWORD& part : parts) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(at, &end, 10);
        if (end == at)
            break;
        part = static_cast<DWORD>(value);
        if (*end != '.' || std::isdigit(static_cast<unsigned char>(end[1])) == 0)
            break;
        at = end + 1;
    }
    info.dwMajorVersion = parts[0];
    info.dwMinorVersion = parts[1];
    info.dwBuildNumber = parts[2];
    info.dwPlatformId = VER_PLATFORM_LINUX;
    return true;
}

BOOL GetVersionEx(OSVERSIONINFO& info)
{
    utsname names{};
    if (uname(&names) != 0)
        return FALSE;
    OSVERSIONINFO read;
    if (!ParseKernelRelease(names.release, read))
        return FALSE;
    read.szCSDVersion = names.version;
    info = read;
    return TRUE;
}

} // namespace win
