#include "platform/win/OsVersion.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

using namespace win;

TEST(OsVersion, KernelReleaseNumbers)
{
    const struct {
        const char* release;
        bool read;
        DWORD major, minor, build;
    } cases[] = {
        {"6.8.0-45-generic", true, 6, 8, 0},
        {"5.15.153.1-microsoft-standard-WSL2", true, 5, 15, 153},
        {"6.1", true, 6, 1, 0},
        {"7", true, 7, 0, 0},
        {"4.19-rc3", true, 4, 19, 0},
        {"3..2", true, 3, 0, 0},
        {"", false, 0, 0, 0},
        {"-5.1", false, 0, 0, 0},
        {" 5.1", false, 0, 0, 0},
        {"v6.8", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        OSVERSIONINFO info;
        info.dwMajorVersion = 99;
        EXPECT_EQ(ParseKernelRelease(c.release, info), c.read) << c.release;
        if (!c.read) {
            EXPECT_EQ(info.dwMajorVersion, 99u) << "unchanged: " << c.release;
            continue;
        }
        EXPECT_EQ(info.dwMajorVersion, c.major) << c.release;
        EXPECT_EQ(info.dwMinorVersion, c.minor) << c.release;
        EXPECT_EQ(info.dwBuildNumber, c.build) << c.release;
        EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_LINUX) << c.release;
    }
}

TEST(OsVersion, TheRunningKernelIsNotWindowsNt)
{
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    OSVERSIONINFO expected;
    ASSERT_TRUE(ParseKernelRelease(names.release, expected));
    OSVERSIONINFO info;
    ASSERT_TRUE(GetVersionEx(info));
    EXPECT_EQ(info.dwMajorVersion, expected.dwMajorVersion);
    EXPECT_EQ(info.dwMinorVersion, expected.dwMinorVersion);
    EXPECT_EQ(info.dwBuildNumber, expected.dwBuildNumber);
    EXPECT_EQ(info.szCSDVersion, names.version);
    EXPECT_NE(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
}
