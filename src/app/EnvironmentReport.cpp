#include "app/EnvironmentReport.h"

#include "app/RegistryKeyProbe.h"
#include "foundation/AppLog.h"
#include "foundation/FileSearch.h"
#include "foundation/LogMgr.h"
#include "obrLib/utility/WinRegs.h"
#include "platform/win/Format.h"
#include "platform/win/Registry.h"
#include "platform/win/RegularFile.h"
#include "platform/win/Tick.h"

#include <sys/utsname.h>

#include <algorithm>
#include <sstream>

std::string FormatLogTimeStamp(uint32_t tick, const std::tm& local)
{
    return win::FormatString("[%12u] %4d%02d%02d %02d%02d%02d", tick, local.tm_year + 1900, local.tm_mon + 1,
                             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string FormatLogTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatLogTimeStamp(win::GetTickCount(), local);
}

std::string ArchitectureWord(const std::string& machine)
{
    if (machine == "x86_64" || machine == "amd64")
        return "x64";
    if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686")
        return "x86";
    if (machine.rfind("arm", 0) == 0 || machine == "aarch64")
        return "ARM";
    if (machine == "ia64")
        return "IA64";
    return {};
}

namespace {

// Far more than any os-release file holds.
constexpr uint64_t kMaxOsReleaseBytes = 64 * 1024;

} // namespace

OsDescription ReadOsDescription(const std::vector<std::string>& osReleasePaths)
{
    OsDescription os;
    utsname names{};
    if (uname(&names) == 0) {
        os.name = names.sysname;
        os.kernel = std::string(names.release) + " " + names.version;
        os.architecture = ArchitectureWord(names.machine);
    }
    for (const std::string& path : osReleasePaths) {
        std::string text;
        if (!win::ReadBoundedFile(path, text, kMaxOsReleaseBytes, "system description"))
            continue;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0)
                continue;
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (!value.empty())
                os.name = value;
        }
        break;
    }
    return os;
}

bool GetOsVersionInfo(win::OSVERSIONINFO& record) { return win::GetVersionEx(record) != win::FALSE; }

bool IsWindowsNt5()
{
    win::OSVERSIONINFO record;
    return GetOsVersionInfo(record) && record.dwPlatformId == win::VER_PLATFORM_WIN32_NT
           && record.dwMajorVersion == 5;
}

bool LogWindowsVersion(CAppLog& log, const OsDescription& os, unsigned initialLocale)
{
    const std::string line = win::FormatString("%s %s [%s] LANG=0x%04X", os.name.c_str(), os.kernel.c_str(),
                                               os.architecture.c_str(), initialLocale);
    log.WriteLine("\n// OS Version");
    log.WriteLine(line);
    return true;
}

bool LogGigEFilterDriverVersion(CAppLog& log, const ComponentVersions& versions)
{
    const std::string version = versions.GigEFilterDriverVersion();
    const std::string line = version.empty()
                                 ? win::FormatString("\t%s not installed. LastError=%ld\n", "GigEVFlt.sys", 0L)
                                 : win::FormatString("\t%s Ver.%s\n", "GigEVFlt.sys", version.c_str());
    log.WriteLine("\n// GigEvision Filer Driver Version");
    log.WriteLine(line);
    return true;
}

void WriteReportBlock1(CAppLog& log, const OsDescription& os, unsigned initialLocale,
                       const ComponentVersions& versions)
{
    log.WriteLine(sizeof(void*) == 8 ? "// VARIR 64bit AP LOG" : "// VARIR 32bit AP LOG");
    log.WriteLine(FormatLogTimeStamp() + "    (Start Logging.)\n");
    LogWindowsVersion(log, os, initialLocale);
    LogGigEFilterDriverVersion(log, versions);
}

void WriteReportBlock2(CAppLog& log, const std::string& dazeParamPath, const std::string& exeFolder)
{
    log.WriteLine("\n// Daze INI file");
    log.WriteLine(dazeParamPath);
    if (!dazeParamPath.empty())
        log.AppendTextFile(dazeParamPath);
    log.WriteLine("\n\n// VARIR Version File");
    std::vector<std::string> names;
    EnumFiles(exeFolder + "Version(VARIR*.txt", names);
    for (const std::string& name : names) {
        // The folder already ends with its separator; the report adds one more.
        const std::string shown = exeFolder + "/" + name;
        log.WriteLine("");
        log.WriteLine(shown);
        log.AppendTextFile(exeFolder + name);
    }
}

bool ReadCameraNicMacs(std::vector<std::string>& macs)
{
    constexpr const char* kKey = "SOFTWARE\\zev\\NIC";
    if (!KeyExists(win::HKEY_LOCAL_MACHINE, kKey))
        return false;
    try {
        CRreg key(kKey, win::HKEY_LOCAL_MACHINE);
        win::DWORD count = 0;
        key.GetDword("NicCount", &count);
        for (win::DWORD i = 1; i <= count; ++i) {
            std::string mac;
            if (key.GetString(win::FormatString("NicMAC%u", i).c_str(), mac) != 0)
                mac.clear();
            macs.push_back(mac);
        }
    } catch (const RegError&) {
    }
    return true;
}

bool LogNetworkAdapters(CAppLog& log, const NetworkAdapterSource& source)
{
    try {
        std::vector<std::string> registered;
        ReadCameraNicMacs(registered);
        log.WriteLine("\n// NIC Information");
        std::vector<NetworkAdapter> adapters;
        if (!source || !source(adapters))
            return false;
        for (const NetworkAdapter& a : adapters) {
            const std::string mac = win::FormatString("%02X-%02X-%02X-%02X-%02X-%02X", a.mac[0], a.mac[1], a.mac[2],
                                                      a.mac[3], a.mac[4], a.mac[5]);
            bool selected = false;
            for (const std::string& r : registered)
                selected = selected || (!r.empty() && r == mac);
            log.WriteLine(win::FormatString("%s, %s, IP:%s %s, GW:%s %s, DHCP:%s:%s %s, MAC=%s, type=%d",
                                            selected ? "Selected" : "(unused)", a.description.c_str(), a.ip.c_str(),
                                            a.ipMask.c_str(), a.gateway.c_str(), a.gatewayMask.c_str(),
                                            a.dhcpEnabled ? "enabled " : "disabled", a.dhcpServer.c_str(),
                                            a.dhcpMask.c_str(), mac.c_str(), a.type));
        }
        return true;
    } catch (...) {
        log.WriteLine(" NIC Information failed. Unexpected exceptions.");
        return false;
    }
}

bool ReadActLogPath(const std::string& key, std::string& folder)
{
    win::HKEY handle = nullptr;
    if (win::RegOpenKeyEx(win::HKEY_LOCAL_MACHINE, key.c_str(), 0, win::KEY_READ, &handle) != 0)
        return false;
    win::DWORD size = 0;
    win::DWORD type = 0;
    bool found = false;
    if (win::RegQueryValueEx(handle, "ActLogPath", nullptr, &type, nullptr, &size) == 0 && size > 0) {
        std::string buffer(size, '\0');
        if (win::RegQueryValueEx(handle, "ActLogPath", nullptr, &type, reinterpret_cast<win::BYTE*>(buffer.data()),
                                 &size) == 0) {
            buffer.resize(std::min<size_t>(size, buffer.size()));
            const std::string text = buffer.substr(0, buffer.find('\0'));
            if (!text.empty()) {
                folder = text;
                found = true;
            }
        }
    }
    win::RegCloseKey(handle);
    return found;
}

void CleanSdkLogFolders(int days)
{
    if (days <= 0)
        return;
    struct Generation {
        const char* key;
        const char* prefix; // null: only directly in the folder
    };
    static const Generation kGenerations[] = {
        {"SOFTWARE\\zev\\SARN_V3", nullptr},
        {"SOFTWARE\\zev\\SARN_V5", "bz"},
        {"SOFTWARE\\zev\\SARN_V6", "pz"},
        {"SOFTWARE\\zev\\SARN_V7", "l"},
    };
    for (const Generation& g : kGenerations) {
        std::string folder;
        if (!ReadActLogPath(g.key, folder))
            continue;
        LogMgr logs(folder);
        if (!logs.IsUsable())
            continue;
        if (g.prefix)
            logs.DeleteOldLogs(days, g.prefix);
        logs.DeleteOldDatedFolders(days);
    }
}
