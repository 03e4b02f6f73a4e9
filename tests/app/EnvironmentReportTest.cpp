// The environment report's blocks as they reach the application log, and
// the clean-up of the camera SDKs' log folders.

#include "FakeComponentVersions.h"
#include "SettingsTestSupport.h"
#include "app/EnvironmentReport.h"
#include "foundation/AppLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using settings_test::RegistryContent;
using testing_support::TempDir;

// A log in a temporary folder and what it holds once closed.
struct LogFile {
    TempDir dir;
    CAppLog log{"VARIRInfo", "ALOG"};
    LogFile() { EXPECT_TRUE(log.Open(dir.path().string().c_str())); }
    std::string Text()
    {
        log.close();
        return TempDir::read(dir / "VARIRInfo.log");
    }
};

NetworkAdapter Adapter(const char* description, std::array<uint8_t, 6> mac)
{
    NetworkAdapter a;
    a.description = description;
    std::copy(mac.begin(), mac.end(), a.mac);
    a.ip = "192.168.1.5";
    a.ipMask = "255.255.255.0";
    a.type = 6;
    return a;
}

TEST(EnvironmentReport, RegisteredCameraAdapterIsSelected)
{
    // NicCount 2 with the first MAC missing: the second still matches.
    RegistryContent registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\NIC]\n\"NicCount\"=dword:00000002\n"
                             "\"NicMAC2\"=\"00-11-22-33-44-55\"\n");
    LogFile file;
    const NetworkAdapterSource source = [](std::vector<NetworkAdapter>& list) {
        list.push_back(Adapter("eth0", {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
        list.push_back(Adapter("eth1", {0x00, 0x11, 0x22, 0x33, 0x44, 0x56}));
        return true;
    };
    EXPECT_TRUE(LogNetworkAdapters(file.log, source));
    EXPECT_EQ(file.Text(),
              "\n// NIC Information\n"
              "Selected, eth0, IP:192.168.1.5 255.255.255.0, GW:0.0.0.0 0.0.0.0, DHCP:disabled:0.0.0.0 0.0.0.0, "
              "MAC=00-11-22-33-44-55, type=6\n"
              "(unused), eth1, IP:192.168.1.5 255.255.255.0, GW:0.0.0.0 0.0.0.0, DHCP:disabled:0.0.0.0 0.0.0.0, "
              "MAC=00-11-22-33-44-56, type=6\n");
}

TEST(EnvironmentReport, MacsCompareExactly)
{
    RegistryContent registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\NIC]\n\"NicCount\"=dword:00000001\n"
                             "\"NicMAC1\"=\"0a-0b-0c-0d-0e-0f\"\n");
    std::vector<std::string> macs;
    ASSERT_TRUE(ReadCameraNicMacs(macs));
    ASSERT_EQ(macs, std::vector<std::string>{"0a-0b-0c-0d-0e-0f"});
    LogFile file;
    LogNetworkAdapters(file.log, [](std::vector<NetworkAdapter>& list) {
        list.push_back(Adapter("eth0", {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
        return true;
    });
    EXPECT_NE(file.Text().find("(unused), eth0"), std::string::npos) << "lower-case MAC text must not match";
}

TEST(EnvironmentReport, UnreadableAdapterListEndsAfterTheHeading)
{
    RegistryContent registry;
    LogFile file;
    EXPECT_FALSE(LogNetworkAdapters(file.log, [](std::vector<NetworkAdapter>&) { return false; }));
    EXPECT_EQ(file.Text(), "\n// NIC Information\n");
}

TEST(EnvironmentReport, Block1HeaderSystemAndDriver)
{
    LogFile file;
    const OsDescription os{"Debian GNU/Linux 12 (bookworm)", "6.1.0", "x64"};
    FakeComponentVersions versions;
    WriteReportBlock1(file.log, os, 1041, versions);
    const std::string text = file.Text();
    EXPECT_EQ(text.rfind("// VARIR 64bit AP LOG\n[", 0), 0u) << text;
    EXPECT_NE(text.find("    (Start Logging.)\n\n\n// OS Version\nDebian GNU/Linux 12 (bookworm) 6.1.0 [x64] LANG=0x0411\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n// GigEvision Filer Driver Version\n\tGigEVFlt.sys not installed. LastError=0\n\n"),
              std::string::npos)
        << text;
}

TEST(EnvironmentReport, GigEDriverVersionWhenInstalled)
{
    LogFile file;
    FakeComponentVersions versions;
    versions.gigE = "2.1.0.3\tGigE Vision filter";
    LogGigEFilterDriverVersion(file.log, versions);
    EXPECT_EQ(file.Text(), "\n// GigEvision Filer Driver Version\n\tGigEVFlt.sys Ver.2.1.0.3\tGigE Vision filter\n\n");
}

TEST(EnvironmentReport, Block2CopiesTheDazeFileAndEveryVersionFile)
{
    TempDir program;
    program.write("Version(VARIR)_b.txt", "B 1.0\n");
    program.write("Version(VARIR)_a.txt", "A 2.0\n");
    program.write("Version(Other).txt", "not ours\n");
    const auto daze = program.write("DAzeParam.ini", "[DAZE]\nX=1\n");
    const std::string folder = program.path().string() + "/";
    LogFile file;
    WriteReportBlock2(file.log, daze.string(), folder);
    EXPECT_EQ(file.Text(), "\n// Daze INI file\n" + daze.string() + "\n[DAZE]\nX=1\n\n\n// VARIR Version File\n\n" +
                               folder + "/Version(VARIR)_a.txt\nA 2.0\n\n" + folder +
                               "/Version(VARIR)_b.txt\nB 1.0\n");
}

TEST(EnvironmentReport, SystemDescription)
{
    TempDir dir;
    const auto release = dir.write("os-release", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n");
    // A path that is no regular file of a size to read is passed over, as a
    // missing one is: a FIFO (which would block), a sparse giant.
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string giant = dir.write("giant", "PRETTY_NAME=Giant\n").string();
    ASSERT_EQ(::truncate(giant.c_str(), off_t{1} << 30), 0);
    for (const std::string& first : {(dir / "missing").string(), fifo, giant}) {
        const OsDescription os = ReadOsDescription({first, release.string()});
        EXPECT_EQ(os.name, "Debian GNU/Linux 12") << first;
        EXPECT_FALSE(os.kernel.empty()) << first;
    }
    const struct {
        const char* machine;
        const char* word;
    } words[] = {{"x86_64", "x64"}, {"i686", "x86"}, {"aarch64", "ARM"}, {"armv7l", "ARM"},
                 {"ia64", "IA64"},  {"riscv64", ""}};
    for (const auto& w : words)
        EXPECT_EQ(ArchitectureWord(w.machine), w.word) << w.machine;
}

TEST(EnvironmentReport, VersionRecordOfTheRunningSystem)
{
    win::OSVERSIONINFO record;
    ASSERT_TRUE(GetOsVersionInfo(record));
    win::OSVERSIONINFO query;
    ASSERT_TRUE(win::GetVersionEx(query));
    EXPECT_EQ(record.dwMajorVersion, query.dwMajorVersion);
    EXPECT_EQ(record.dwMinorVersion, query.dwMinorVersion);
    EXPECT_EQ(record.dwPlatformId, win::VER_PLATFORM_LINUX);
    // A Linux 5 kernel is not Windows NT 5.
    EXPECT_FALSE(IsWindowsNt5());
}

TEST(EnvironmentReport, TimeStamp)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 5;
    t.tm_min = 6;
    t.tm_sec = 7;
    EXPECT_EQ(FormatLogTimeStamp(4294967295u, t), "[  4294967295] 20260304 050607");
}

// A dated log folder of a camera SDK, named after its creation time.
void MakeDated(const std::filesystem::path& folder, const char* name)
{
    std::filesystem::create_directories(folder / name);
}

TEST(EnvironmentReport, SdkLogCleanUpKeepsRecentFolders)
{
    TempDir logs;
    const auto v5 = logs / "v5";
    MakeDated(v5, "20000101 000000");
    MakeDated(v5 / "bz8", "20000102 000000");
    MakeDated(v5 / "pz1", "20000103 000000"); // not V5's prefix
    const auto v3 = logs / "v3";
    MakeDated(v3, "20000101 000000");
    RegistryContent registry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V5]\n\"ActLogPath\"=\"" + v5.string() +
                             "\"\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n\"ActLogPath\"=\"\"\n");
    std::string folder;
    EXPECT_TRUE(ReadActLogPath("SOFTWARE\\zev\\SARN_V5", folder));
    EXPECT_EQ(folder, v5.string());
    EXPECT_FALSE(ReadActLogPath("SOFTWARE\\zev\\SARN_V3", folder)) << "an empty ActLogPath names no folder";

    CleanSdkLogFolders(0);
    EXPECT_TRUE(std::filesystem::exists(v5 / "20000101 000000")) << "0 days keeps everything";

    CleanSdkLogFolders(10);
    EXPECT_FALSE(std::filesystem::exists(v5 / "20000101 000000"));
    EXPECT_FALSE(std::filesystem::exists(v5 / "bz8" / "20000102 000000"));
    EXPECT_TRUE(std::filesystem::exists(v5 / "pz1" / "20000103 000000"));
    EXPECT_TRUE(std::filesystem::exists(v3 / "20000101 000000")) << "V3 names no folder";
}

} // namespace
