#include "conversion/OutputLimitChecks.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <filesystem>

#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace conversion {
namespace {

constexpr long kMsdosMagic = 0x4d44;

// The path itself when it exists, else its nearest existing parent; empty
// when none exists.
std::string ExistingFolderOf(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p(path);
    while (!p.empty()) {
        if (std::filesystem::exists(p, ec))
            return p.string();
        const std::filesystem::path parent = p.parent_path();
        if (parent == p)
            break;
        p = parent;
    }
    return {};
}

} // namespace

VolumeProbe SystemVolumeProbe()
{
    VolumeProbe probe;
    probe.freeBytes = [](const std::string& path) -> std::optional<uint64_t> {
        const std::string at = ExistingFolderOf(path);
        struct statvfs s {};
        if (at.empty() || ::statvfs(at.c_str(), &s) != 0)
            return std::nullopt;
        return static_cast<uint64_t>(s.f_bavail) * s.f_frsize;
    };
    probe.kind = [](const std::string& path) {
        const std::string at = ExistingFolderOf(path);
        struct statfs s {};
        if (at.empty() || ::statfs(at.c_str(), &s) != 0)
            return VolumeKind::NotFound;
        return static_cast<long>(s.f_type) == kMsdosMagic ? VolumeKind::Fat32 : VolumeKind::Other;
    };
    return probe;
}

std::string ByteSizeToMBText(int64_t bytes)
{
    return win::FormatString("%.1f MB", static_cast<double>(bytes) / 1048576.0);
}

void AppendSizeList(unsigned stringId, const std::vector<std::pair<std::string, int64_t>>& files,
                    std::string& message)
{
    message += "\n" + win::LoadStringText(stringId) + "\n";
    for (const auto& [path, bytes] : files)
        message += win::FormatString("\t%s\t%.3lf GB\n", path.c_str(), static_cast<double>(bytes) / 1e9);
}

bool CheckFreeSpace(const SizeTable& folders, const VolumeProbe& probe, std::string& message,
                    std::vector<std::string>& failed)
{
    std::vector<std::string> lines;
    for (const auto& [folder, total] : folders) {
        const std::optional<uint64_t> free = probe.freeBytes(folder);
        if (!free) {
            message = win::LoadStringText(IDS_DISK_CAPACITY_UNKNOWN) + "\n" + folder;
            failed.push_back(folder);
            return false;
        }
        if (total > 0 && static_cast<uint64_t>(total) > *free) {
            failed.push_back(folder);
            lines.push_back(win::FormatString(win::LoadStringText(IDS_SPACE_LINE).c_str(),
                                              ByteSizeToMBText(total).c_str(),
                                              ByteSizeToMBText(static_cast<int64_t>(*free)).c_str(),
                                              folder.c_str()));
        }
    }
    if (lines.empty())
        return true;
    message = win::LoadStringText(IDS_DISK_FULL) + "\n";
    for (const std::string& line : lines)
        message += line + "\n";
    return false;
}

bool CheckAvi1Limit(const SizeTable& files, std::string& message, std::vector<std::string>& failed)
{
    std::vector<std::pair<std::string, int64_t>> over;
    for (const auto& [path, bytes] : files)
        if (bytes > kAviOneLimitBytes) {
            over.emplace_back(path, bytes);
            failed.push_back(path);
        }
    if (over.empty())
        return true;
    AppendSizeList(IDS_AVI_ONE_LIMIT, over, message);
    return false;
}

bool CheckFileSystemLimits(const SizeTable& files, const VolumeProbe& probe, std::string& message,
                           std::vector<std::string>& failed)
{
    std::vector<std::pair<std::string, int64_t>> fat32, fat, missing;
    for (const auto& [path, bytes] : files) {
        std::vector<std::pair<std::string, int64_t>>* group = nullptr;
        switch (probe.kind(path)) {
        case VolumeKind::Fat32:
            group = bytes >= kFat32LimitBytes ? &fat32 : nullptr;
            break;
        case VolumeKind::Fat:
            group = bytes >= kFatLimitBytes ? &fat : nullptr;
            break;
        case VolumeKind::NotFound:
            group = &missing;
            break;
        case VolumeKind::Other:
            break;
        }
        if (group != nullptr) {
            group->emplace_back(path, bytes);
            failed.push_back(path);
        }
    }
    if (fat32.empty() && fat.empty() && missing.empty())
        return true;
    message = win::LoadStringText(IDS_FS_LIMIT_EXCEEDED);
    if (!fat32.empty())
        AppendSizeList(IDS_FAT32_LIMIT, fat32, message);
    if (!fat.empty())
        AppendSizeList(IDS_FAT_LIMIT, fat, message);
    if (!missing.empty())
        AppendSizeList(IDS_PATH_NOT_FOUND, missing, message);
    message += "\n" + win::LoadStringText(IDS_FS_LIMIT_ADVICE);
    return false;
}

} // namespace conversion
