#include "conversion/DiskWatch.h"

#include <cerrno>

namespace conversion {

bool IsDiskFullError(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

StatvfsDiskWatch::StatvfsDiskWatch(std::string folder, uint64_t marginBytes, FreeSpaceSource source)
    : folder_(folder.empty() ? std::string(".") : std::move(folder)), margin_(marginBytes), source_(std::move(source))
{
    // Starting below the margin means the user chose to go on with less room
    // than it asks for: the run then stops only where the drive refuses a write.
    const auto free = source_(folder_);
    if (free && *free < margin_)
        margin_ = 0;
}

bool StatvfsDiskWatch::IsFull()
{
    const auto free = source_(folder_);
    return !free || *free < margin_;
}

} // namespace conversion
