#pragma once

// An output that stores nothing of large writes: it counts bytes, follows
// seeks and keeps only the small writes (headers, index entries, patched
// sizes), so the layout of a multi-gigabyte file can be checked in memory.
// It also serves to learn the size a file will have before writing it.

#include "formats/AviOutput.h"

#include <cstdint>
#include <vector>

class AviCountingOutput : public AviOutput {
public:
    // Writes of at most `keepLimit` bytes are kept.
    explicit AviCountingOutput(size_t keepLimit = 4096) : keepLimit_(keepLimit) {}

    bool Write(const Piece* pieces, size_t count) override;
    using AviOutput::Write;
    bool Seek(int64_t offset) override;
    int64_t Position() const override { return position_; }
    bool Truncate(int64_t size) override;
    bool Commit() override;
    void Discard() override { discarded_ = true; }

    // The size the file would have: the end of the furthest write.
    int64_t Size() const { return size_; }
    uint64_t Seeks() const { return seeks_; }
    bool Committed() const { return committed_; }
    // The kept bytes at [offset, offset + size), latest write winning; false
    // when any of them belongs to a write that was not kept.
    bool ReadBack(int64_t offset, size_t size, std::vector<uint8_t>& out) const;
    uint32_t ReadU32(int64_t offset) const;

private:
    size_t keepLimit_;
    int64_t position_ = 0;
    int64_t size_ = 0;
    uint64_t bytesWritten_ = 0;
    uint64_t seeks_ = 0;
    bool committed_ = false;
    bool discarded_ = false;
    // Every write in order; a write that was not kept has no bytes.
    struct Run {
        int64_t offset;
        int64_t size;
        std::vector<uint8_t> bytes;
    };
    std::vector<Run> runs_;
    // Run numbers ordered by offset, rebuilt when a read finds it stale.
    mutable std::vector<size_t> byOffset_;
    mutable bool sorted_ = true;
    int64_t longestRun_ = 0;
};
