#include "conversion/FileSystemLimit.h"

#include "foundation/SplitPath.h"

#include <sys/vfs.h>

namespace conversion {
namespace {

constexpr long kMsdosMagic = 0x4d44; // vfat, msdos

} // namespace

uint64_t FileSystemFileLimit(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    const std::string where = drive + folder;
    struct statfs info {};
    if (::statfs(where.empty() ? "." : where.c_str(), &info) != 0)
        return 0;
    return static_cast<long>(info.f_type) == kMsdosMagic ? kFatFileLimit : 0;
}

bool ReachesFileLimit(uint64_t written, uint64_t margin, uint64_t limit)
{
    return limit != 0 && (written >= limit || margin >= limit - written);
}

} // namespace conversion
