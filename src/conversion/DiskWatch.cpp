#include "conversion/DiskWatch.h"

namespace conversion {

StatvfsDiskWatch::StatvfsDiskWatch(std::string folder, uint64_t marginBytes, FreeSpaceSource source)
    : folder_(folder.empty() ? std::string(".") : std::move(folder)), margin_(marginBytes), source_(std::move(source))
{
}

bool StatvfsDiskWatch::IsFull()
{
    const auto free = source_(folder_);
    return !free || *free < margin_;
}

} // namespace conversion
