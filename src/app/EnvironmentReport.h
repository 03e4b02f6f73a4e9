#pragma once

// The machine the program runs on, written to the application log at
// start-up in three blocks: the system and the GigE Vision filter driver;
// the DAze parameter file and the program's version text files; the network
// adapters. Also the clean-up of the camera SDKs' old log folders, whose
// folders the registry names.

#include "app/ComponentVersions.h"
#include "platform/win/OsVersion.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CAppLog;

// "[tick] yyyymmdd hhmmss": the 32-bit millisecond tick and the local time.
std::string FormatLogTimeStamp();
std::string FormatLogTimeStamp(uint32_t tick, const std::tm& local);

// The running system as the report names it.
struct OsDescription {
    std::string name;         // PRETTY_NAME of os-release, else the kernel's name
    std::string kernel;       // kernel release and version
    std::string architecture; // "x86", "x64", "ARM", "IA64" or empty
};
// From uname and the os-release file (the first of the paths that is a
// regular file of at most 64 KB).
OsDescription ReadOsDescription(const std::vector<std::string>& osReleasePaths = {"/etc/os-release",
                                                                                   "/usr/lib/os-release"});
// The architecture word of a machine name (uname's "x86_64" is "x64").
std::string ArchitectureWord(const std::string& machine);

// The system's version record from the version query; false when it cannot
// be read.
bool GetOsVersionInfo(win::OSVERSIONINFO& record);
// Windows NT of major version 5 (2000, XP, Server 2003); not the system
// this program runs on.
bool IsWindowsNt5();

// One network adapter as the report prints it. Addresses are texts; a
// missing one is "0.0.0.0".
struct NetworkAdapter {
    std::string description;
    std::string ip = "0.0.0.0";
    std::string ipMask = "0.0.0.0";
    std::string gateway = "0.0.0.0";
    std::string gatewayMask = "0.0.0.0";
    bool dhcpEnabled = false;
    std::string dhcpServer = "0.0.0.0";
    std::string dhcpMask = "0.0.0.0";
    uint8_t mac[6] = {0, 0, 0, 0, 0, 0};
    int type = 1; // 6 Ethernet, 24 loopback, 71 wireless, 1 other
};

// Lists the adapters; false when the list cannot be read.
using NetworkAdapterSource = std::function<bool(std::vector<NetworkAdapter>&)>;

// Block 1 after the header line and the time stamp: "\n// OS Version" and
// its line; the initial locale is the desktop's language (1033, 1041).
bool LogWindowsVersion(CAppLog& log, const OsDescription& os, unsigned initialLocale);
bool LogGigEFilterDriverVersion(CAppLog& log, const ComponentVersions& versions);
// Block 1 whole: the header line, the "(Start Logging.)" stamp, system, GigE driver.
void WriteReportBlock1(CAppLog& log, const OsDescription& os, unsigned initialLocale,
                       const ComponentVersions& versions);

// Block 2: the DAze parameter file and every "Version(VARIR*.txt" of the
// executable folder (which ends with '/').
void WriteReportBlock2(CAppLog& log, const std::string& dazeParamPath, const std::string& exeFolder);

// The camera adapters' MAC texts registered under "SOFTWARE\zev\NIC".
bool ReadCameraNicMacs(std::vector<std::string>& macs);
// Block 3: "\n// NIC Information" and one line per adapter, "Selected" when
// its MAC is one of the registered camera adapters. False when the adapter
// list could not be read.
bool LogNetworkAdapters(CAppLog& log, const NetworkAdapterSource& source);

// The non-empty "ActLogPath" of a key below HKEY_LOCAL_MACHINE.
bool ReadActLogPath(const std::string& key, std::string& folder);
// Deletes dated log folders older than `days` in the camera SDKs' log
// folders (V3 directly; V5, V6, V7 in their "bz", "pz", "l" sub-folders and
// directly). Nothing for days <= 0.
void CleanSdkLogFolders(int days);
