#pragma once

// A ".zwf" file (FORMAT.md) mapped into memory and checked: the readers'
// view of it. Every offset it hands out lies inside the file.

#include <cstdint>
#include <memory>
#include <string>

namespace zwf {

constexpr char kMagic[8] = {'Z', 'W', 'F', 'W', 'A', 'V', 'E', '\0'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kFileHeaderSize = 32;
constexpr uint32_t kMaxBlocks = 256;
constexpr uint32_t kMaxRecords = 256;
constexpr uint32_t kMaxUserInfo = 1024;

class ZwfFile {
public:
    ~ZwfFile();
    ZwfFile(const ZwfFile&) = delete;
    ZwfFile& operator=(const ZwfFile&) = delete;

    // Null when the file cannot be read or is not a valid ".zwf" file.
    static std::unique_ptr<ZwfFile> Open(const std::string& path);
    // The same over bytes in memory (not copied; they must outlive the object).
    static std::unique_ptr<ZwfFile> FromBytes(const uint8_t* bytes, uint64_t size);

    // The first data block, in the in-memory block layout.
    const uint8_t* Block() const { return block_; }
    uint64_t BlockSize() const { return blockSize_; }
    uint32_t Channels() const;
    uint32_t Samples() const;
    // C * N doubles, sample-major; not necessarily aligned for doubles.
    const uint8_t* SampleBytes() const;
    // Where the samples start in the file.
    uint64_t SampleOffset() const { return static_cast<uint64_t>(SampleBytes() - data_); }
    // The user information value, empty when absent.
    std::string UserInfo(const std::string& section, const std::string& key) const;

private:
    ZwfFile() = default;
    bool Parse();

    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    bool mapped_ = false;
    const uint8_t* block_ = nullptr;
    uint64_t blockSize_ = 0;
    const uint8_t* userInfo_ = nullptr;
    uint32_t userInfoCount_ = 0;
};

} // namespace zwf
