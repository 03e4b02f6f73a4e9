#pragma once

// The largest file the file system under a path can hold, for writers whose
// output may outgrow it: FAT volumes stop a file below 4 GiB; exFAT and the
// Unix file systems have no limit a movie reaches.

#include <cstdint>
#include <functional>
#include <string>

namespace conversion {

// 0 when the file system sets no such limit or cannot be told.
using FileLimitSource = std::function<uint64_t(const std::string& path)>;

inline constexpr uint64_t kFatFileLimit = 0xFFFFFFFFull;

// By the file system type of the path's folder (statfs).
uint64_t FileSystemFileLimit(const std::string& path);

// True when a file that has grown to `written` bytes plus `margin` reaches
// the limit (a limit of 0 never does).
bool ReachesFileLimit(uint64_t written, uint64_t margin, uint64_t limit);

} // namespace conversion
