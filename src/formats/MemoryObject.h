#pragma once

// A block of memory owned by an image object. An allocation that fails
// leaves an empty block (size 0, no data).

#include <cstdint>
#include <string>
#include <vector>

class MemoryObject {
public:
    MemoryObject() = default;
    explicit MemoryObject(int32_t size);
    MemoryObject(const MemoryObject& other) = default;
    MemoryObject& operator=(const MemoryObject& other) = default;
    virtual ~MemoryObject() = default;

    virtual const char* GetRuntimeClass() const { return "MemoryObject"; }

    int32_t GetSize() const { return static_cast<int32_t>(block_.size()); }
    uint8_t* GetData() { return block_.empty() ? nullptr : block_.data(); }
    const uint8_t* GetData() const { return block_.empty() ? nullptr : block_.data(); }

    // Replaces the block by `size` zero bytes; false (empty block) when that fails.
    bool AllocateBlock(int64_t size);
    void FreeBlock() { std::vector<uint8_t>().swap(block_); }
    // Writes the block to a new file (through a temporary file); false on any error.
    bool SaveToFile(const std::string& path) const;

protected:
    std::vector<uint8_t> block_;
};
