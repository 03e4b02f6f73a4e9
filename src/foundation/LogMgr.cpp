#include "foundation/LogMgr.h"

#include "foundation/FileSearch.h"
#include "foundation/PathHelpers.h"

#include <ctime>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsRealFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

bool IsRoot(const fs::path& path)
{
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec || canonical == canonical.root_path();
}

int Digits(const std::string& s, size_t at, size_t count)
{
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// "YYYYMMDD hhmmss" of a real date in 2000-2079; false for any other name.
bool ParseDatedName(const std::string& name, YMDhms& out)
{
    if (name.size() != 15 || name[8] != ' ')
        return false;
    const int fields[6] = {Digits(name, 0, 4), Digits(name, 4, 2),  Digits(name, 6, 2),
                           Digits(name, 9, 2), Digits(name, 11, 2), Digits(name, 13, 2)};
    for (int f : fields)
        if (f < 0)
            return false;
    const YMDhms d(fields[0] - 2000, fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (!d.IsCalendarDate())
        return false;
    out = d;
    return true;
}

} // namespace

YMDhms LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return YMDhms(local.tm_year + 1900 - 2000, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
}

LogMgr::LogMgr(const std::string& folder) : folder_(TrimTrailingBackslashes(folder))
{
    usable_ = !folder.empty() && !folder_.empty() && IsRealFolder(folder_) && !IsRoot(folder_);
}

int LogMgr::DeleteOldIn(const std::string& folder, const YMDhms& cutoff, bool* foundAny) const
{
    std::vector<std::string> names;
    EnumSubFolders(CombinePath(folder, "2*"), names);
    int deleted = 0;
    for (const std::string& name : names) {
        const std::string path = CombinePath(folder, name);
        if (!IsRealFolder(path))
            continue;
        if (foundAny)
            *foundAny = true;
        YMDhms stamp;
        if (!ParseDatedName(name, stamp) || stamp.ToSeconds() >= cutoff.ToSeconds())
            continue;
        if (DeleteFolderTree(path))
            ++deleted;
    }
    return deleted;
}

int LogMgr::DeleteOldDatedFolders(int32_t days, const YMDhms& today)
{
    if (!usable_)
        return -1;
    return DeleteOldIn(folder_, today.SubtractDays(days), nullptr);
}

int LogMgr::DeleteOldLogs(int32_t days, const std::string& prefix, const YMDhms& today)
{
    if (!usable_ || prefix.find('/') != std::string::npos)
        return -1;
    const YMDhms cutoff = today.SubtractDays(days);
    std::vector<std::string> subFolders;
    EnumSubFolders(CombinePath(folder_, prefix + "*"), subFolders);
    int deleted = 0;
    for (const std::string& name : subFolders) {
        const std::string sub = CombinePath(folder_, name);
        if (!IsRealFolder(sub))
            continue;
        bool foundAny = false;
        deleted += DeleteOldIn(sub, cutoff, &foundAny);
        if (foundAny) {
            std::error_code ec;
            fs::remove(sub, ec); // only an empty folder goes
        }
    }
    return deleted;
}

bool DeleteFolderTree(const std::string& path)
{
    if (path.empty() || !IsRealFolder(path) || IsRoot(path))
        return false;
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    for (const fs::path& entry : entries) {
        std::error_code entryError;
        if (fs::symlink_status(entry, entryError).type() == fs::file_type::directory)
            DeleteFolderTree(entry.string());
        else
            fs::remove(entry, entryError); // a link goes as a link
    }
    return fs::remove(path, ec) && !ec;
}
