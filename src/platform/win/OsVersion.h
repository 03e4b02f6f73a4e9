#pragma once

// The version query: the running kernel's release read as the system's
// version numbers. The platform is never Windows NT.

#include "platform/win/Types.h"

#include <string>

namespace win {

inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
// Not one of Windows' platform ids: a Linux kernel.
inline constexpr DWORD VER_PLATFORM_LINUX = 0x4C4E58;

struct OSVERSIONINFO {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    std::string szCSDVersion; // the kernel's own version text
};

// "6.8.0-45-generic": major 6, minor 8, build 0; missing parts read 0.
// False (the record unchanged) when the text does not start with a number.
bool ParseKernelRelease(const std::string& release, OSVERSIONINFO& info);
// The running kernel's; false when it cannot be read.
BOOL GetVersionEx(OSVERSIONINFO& info);

} // namespace win
