#pragma once

// Where the AVI readers take their bytes from: reads at absolute offsets, so
// a frame found through an index costs one read, and every size read from
// the file can be checked against Size() before anything is allocated.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AviInput {
public:
    virtual ~AviInput() = default;
    virtual int64_t Size() const = 0;
    // Reads exactly `size` bytes at `offset`; false when they are not all there.
    virtual bool ReadAt(int64_t offset, void* buffer, size_t size) = 0;
};

class AviFileInput : public AviInput {
public:
    explicit AviFileInput(const std::string& path);
    ~AviFileInput() override;
    AviFileInput(const AviFileInput&) = delete;
    AviFileInput& operator=(const AviFileInput&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // errno of a failed open.
    int OpenError() const { return openError_; }
    int64_t Size() const override { return size_; }
    bool ReadAt(int64_t offset, void* buffer, size_t size) override;

private:
    int fd_ = -1;
    int openError_ = 0;
    int64_t size_ = 0;
};

class AviMemoryInput : public AviInput {
public:
    AviMemoryInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int64_t Size() const override { return static_cast<int64_t>(size_); }
    bool ReadAt(int64_t offset, void* buffer, size_t size) override;

private:
    const uint8_t* data_;
    size_t size_;
};
