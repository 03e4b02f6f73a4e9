#include "common/SdbgLog.h"

#include "platform/win/FindFile.h"
#include "platform/win/Format.h"
#include "platform/win/Module.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

int32_t ReadPositive(const std::string& key, int32_t def, const std::string& iniPath)
{
    const std::string text = win::GetProfileText("LOG", key, "", iniPath, 128);
    const long long value = win::ParseLeadingInt(text);
    if (value <= 0)
        return def;
    return static_cast<int32_t>(std::min<long long>(value, INT32_MAX));
}

struct Backup {
    uint64_t number;
    std::string name;
};

// Backups named base + decimal digits + ".log", oldest (lowest number) first.
std::vector<Backup> ListBackups(const fs::path& folder, const std::string& base)
{
    std::vector<Backup> backups;
    for (const auto& found : win::FindFiles(folder, base + "*.log")) {
        if (found.isDirectory)
            continue;
        const std::string middle = found.name.substr(base.size(), found.name.size() - base.size() - 4);
        if (middle.empty() || middle.size() > 9 ||
            !std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        backups.push_back({std::stoull(middle), found.name});
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) { return a.number < b.number; });
    return backups;
}

std::string BackupName(const std::string& base, size_t number)
{
    return base + std::to_string(number) + ".log";
}

} // namespace

bool SdbgLog::SetFile(const std::string& folder, const std::string& fileName, int32_t sizeLimit,
                      int32_t backupCount)
{
    if (folder.empty() || fileName.empty() || sizeLimit < 1 || backupCount < 1)
        return false;
    win::CriticalSectionGuard guard(lock_);
    folder_ = WithSlash(folder);
    fileName_ = fileName;
    sizeLimit_ = sizeLimit;
    backupCount_ = backupCount;
    path_ = folder_ + fileName_;
    setUp_ = true;
    return true;
}

bool SdbgLog::Configure(const std::string& folder, const std::string& fileName, const std::string& iniName)
{
    const std::string ini = WithSlash(folder) + iniName;
    return SetFile(folder, fileName, ReadPositive("LOGMAX", kDefaultSizeLimit, ini),
                   ReadPositive("BACKUPNUM", kDefaultBackupCount, ini));
}

void SdbgLog::SetProgramName(const std::string& name)
{
    win::CriticalSectionGuard guard(lock_);
    programName_ = name;
}

void SdbgLog::Write(const std::string& text)
{
    win::CriticalSectionGuard guard(lock_);
    RotateIfNeeded();
    WriteEntry(text);
}

bool SdbgLog::RotateIfNeeded()
{
    win::CriticalSectionGuard guard(lock_);
    if (!setUp_)
        return false;
    std::error_code ec;
    const uintmax_t size = fs::file_size(path_, ec);
    if (ec || size < static_cast<uintmax_t>(sizeLimit_))
        return false;
    Rotate(folder_, fileName_, backupCount_);
    return true;
}

void SdbgLog::WriteEntry(const std::string& text)
{
    win::CriticalSectionGuard guard(lock_);
    if (!setUp_)
        return;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out)
        return;

    std::string date;
    std::string time;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now != static_cast<std::time_t>(-1) && localtime_r(&now, &local)) {
        date = win::FormatString("%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
        time = win::FormatString("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        date = time = win::FormatString("error %d", errno);
    }
    out << date << ' ' << time << ' ' << programName_ << ' ' << text << '\n';
    out.flush();
}

void SdbgLog::Rotate(const std::string& folder, const std::string& fileName, int32_t backupCount)
{
    const fs::path dir = WithSlash(folder);
    const size_t dot = fileName.rfind('.');
    const std::string base = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    std::error_code ec;
    if (!fs::is_regular_file(dir / fileName, ec) || backupCount < 1)
        return;

    std::vector<Backup> backups = ListBackups(dir, base);
    // The log itself becomes the newest; older ones beyond the count go.
    const size_t keepOld = std::min(backups.size(), static_cast<size_t>(backupCount - 1));
    const size_t drop = backups.size() - keepOld;
    for (size_t i = 0; i < drop; ++i)
        fs::remove(dir / backups[i].name, ec);
    // Ascending order never overwrites a backup not yet moved: each target
    // number is at most the source's.
    for (size_t i = 0; i < keepOld; ++i) {
        const Backup& b = backups[drop + i];
        if (b.name != BackupName(base, i))
            fs::rename(dir / b.name, dir / BackupName(base, i), ec);
    }
    fs::rename(dir / fileName, dir / BackupName(base, keepOld), ec);
}

int32_t CountLogFiles(const std::string& folder, const std::string& base)
{
    const std::vector<win::FoundFile> found = win::FindFiles(folder, base + "*.log");
    if (found.empty())
        return -1;
    return static_cast<int32_t>(
        std::count_if(found.begin(), found.end(), [](const win::FoundFile& f) { return !f.isDirectory; }));
}

bool InitDebugLog(SdbgLog& log, const fs::path& programPath)
{
    if (programPath.empty())
        return false;
    log.SetProgramName(programPath.filename().string());
    return log.Configure(programPath.parent_path().string(), "usrmisc.log", "usrmisc.ini");
}

SdbgLog& DebugLog()
{
    static SdbgLog log;
    static const bool configured = InitDebugLog(log, win::ProgramPath());
    (void)configured;
    return log;
}

void ReportDebugError(const char* fileName, int line, uint32_t code)
{
    if (!fileName)
        return;
    DebugLog().Write(win::FormatString("%s line:%d, code:0x%08X", fileName, line, code));
}
