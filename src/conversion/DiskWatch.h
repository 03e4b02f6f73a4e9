#pragma once

// Whether the output's file system is full, polled by the conversion between
// frames.

#include "foundation/DiskCheck.h"

#include <cstdint>
#include <string>

namespace conversion {

// Whether a failed write's error number says the drive (or the user's
// quota on it) is full.
bool IsDiskFullError(int errorNumber);

class DiskWatch {
public:
    virtual ~DiskWatch() = default;
    virtual bool IsFull() = 0;
};

// Full when less than the margin is free at the folder, or the free space
// cannot be read. A watch made when less than the margin is already free
// (the user chose to convert anyway) keeps no margin.
class StatvfsDiskWatch : public DiskWatch {
public:
    StatvfsDiskWatch(std::string folder, uint64_t marginBytes, FreeSpaceSource source = FreeSpaceByStatvfs);
    bool IsFull() override;

private:
    std::string folder_;
    uint64_t margin_;
    FreeSpaceSource source_;
};

} // namespace conversion
