#pragma once

// The three checks made on planned output sizes before anything is written:
// free space per folder, the 2 GB limit of AVI 1.0 movies and the file-size
// limits of FAT volumes. Each writes the text that explains a failure and
// lists what failed. Volumes are asked through a probe, so tests can give
// any free space and file system.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

// Planned bytes by path or folder; keys compare exactly.
using SizeTable = std::map<std::string, int64_t>;

enum class VolumeKind { Other, Fat, Fat32, NotFound };

struct VolumeProbe {
    // Bytes available to the user at the path (or its nearest existing
    // folder); nullopt when they cannot be read.
    std::function<std::optional<uint64_t>(const std::string& path)> freeBytes;
    std::function<VolumeKind(const std::string& path)> kind;
};

// statvfs and statfs of the path's nearest existing folder. vfat volumes
// count as FAT32 (the system does not tell FAT16 from FAT32 there); exFAT
// and every other file system have no limit checked here.
VolumeProbe SystemVolumeProbe();

inline constexpr int64_t kAviOneLimitBytes = 2147483646;
inline constexpr int64_t kFat32LimitBytes = 4294967295;
inline constexpr int64_t kFatLimitBytes = 2147483647;

// "%.1f MB" of bytes / 1048576.
std::string ByteSizeToMBText(int64_t bytes);
// A line break, the string, a line break and "\t<path>\t<GB> GB\n" per file.
void AppendSizeList(unsigned stringId, const std::vector<std::pair<std::string, int64_t>>& files,
                    std::string& message);

// False when some folder's total is more than its free bytes, or when the
// free bytes of a folder cannot be read (that folder is listed and the check
// stops there).
bool CheckFreeSpace(const SizeTable& folders, const VolumeProbe& probe, std::string& message,
                    std::vector<std::string>& failed);
// False when some AVI 1.0 movie is planned above 2147483646 bytes.
bool CheckAvi1Limit(const SizeTable& files, std::string& message, std::vector<std::string>& failed);
// The size checker (CFileSizeChk) runs the AVI check under this name.
inline bool CheckAviFileLimit(const SizeTable& files, std::string& message, std::vector<std::string>& failed)
{
    return CheckAvi1Limit(files, message, failed);
}
// False when some file passes its volume's limit, or its volume is not found.
bool CheckFileSystemLimits(const SizeTable& files, const VolumeProbe& probe, std::string& message,
                           std::vector<std::string>& failed);

} // namespace conversion
