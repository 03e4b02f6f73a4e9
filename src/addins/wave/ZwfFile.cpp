#include "ZwfFile.h"

#include "platform/win/RegularFile.h"
#include "wave/WaveBlock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace zwf {

namespace {

// Reads values front to back; any read beyond the end fails and stays failed.
class Cursor {
public:
    Cursor(const uint8_t* data, uint64_t size, uint64_t at) : data_(data), size_(size), at_(at) {}
    template <class T>
    bool Read(T& value)
    {
        if (!Skip(sizeof value))
            return false;
        std::memcpy(&value, data_ + at_ - sizeof value, sizeof value);
        return true;
    }
    bool Skip(uint64_t bytes)
    {
        if (!ok_ || bytes > size_ - at_)
            return ok_ = false;
        at_ += bytes;
        return true;
    }
    bool Text(std::string& out)
    {
        uint32_t length = 0;
        if (!Read(length) || !Skip(length))
            return false;
        out.assign(reinterpret_cast<const char*>(data_ + at_ - length), length);
        return true;
    }
    uint64_t At() const { return at_; }

private:
    const uint8_t* data_;
    uint64_t size_;
    uint64_t at_;
    bool ok_ = true;
};

} // namespace

ZwfFile::~ZwfFile()
{
    if (mapped_)
        munmap(const_cast<uint8_t*>(data_), size_);
}

std::unique_ptr<ZwfFile> ZwfFile::Open(const std::string& path)
{
    // A FIFO or device named ".zwf" fails at once instead of blocking.
    const int fd = win::OpenRegularFileForReading(path);
    if (fd < 0)
        return nullptr;
    struct stat st{};
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(kFileHeaderSize))
        map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return nullptr;
    std::unique_ptr<ZwfFile> file(new ZwfFile);
    file->data_ = static_cast<const uint8_t*>(map);
    file->size_ = static_cast<uint64_t>(st.st_size);
    file->mapped_ = true;
    // The samples are read front to back once.
    madvise(map, file->size_, MADV_SEQUENTIAL);
    return file->Parse() ? std::move(file) : nullptr;
}

std::unique_ptr<ZwfFile> ZwfFile::FromBytes(const uint8_t* bytes, uint64_t size)
{
    std::unique_ptr<ZwfFile> file(new ZwfFile);
    file->data_ = bytes;
    file->size_ = size;
    return file->Parse() ? std::move(file) : nullptr;
}

bool ZwfFile::Parse()
{
    if (size_ < kFileHeaderSize || std::memcmp(data_, kMagic, sizeof kMagic) != 0)
        return false;
    Cursor c(data_, size_, sizeof kMagic);
    uint32_t version = 0, blocks = 0, records = 0, infos = 0;
    if (!c.Read(version) || !c.Read(blocks) || !c.Read(records) || !c.Read(infos) || !c.Skip(8))
        return false;
    if (version != kVersion || blocks == 0 || blocks > kMaxBlocks || records > kMaxRecords || infos > kMaxUserInfo)
        return false;
    for (uint32_t i = 0; i < blocks + records; ++i) {
        uint64_t length = 0;
        if (!c.Read(length))
            return false;
        const uint64_t start = c.At();
        if (!c.Skip(length))
            return false;
        if (i == 0) {
            if (!wave::IsValidBlock(data_ + start, length) || wave::Get<uint32_t>(data_ + start + wave::kPrmHeldCount) == 0)
                return false;
            block_ = data_ + start;
            blockSize_ = length;
        }
    }
    userInfo_ = data_ + c.At();
    userInfoCount_ = infos;
    std::string ignored;
    for (uint32_t i = 0; i < infos * 3; ++i) {
        if (!c.Text(ignored))
            return false;
    }
    return true;
}

uint32_t ZwfFile::Channels() const { return wave::Get<uint32_t>(block_ + wave::kPrmChannels); }

uint32_t ZwfFile::Samples() const { return wave::Get<uint32_t>(block_ + wave::kPrmHeldCount); }

const uint8_t* ZwfFile::SampleBytes() const
{
    return block_ + wave::kBlockFixedSize + uint64_t{wave::kChannelBlockSize} * Channels();
}

std::string ZwfFile::UserInfo(const std::string& section, const std::string& key) const
{
    Cursor c(data_, size_, static_cast<uint64_t>(userInfo_ - data_));
    std::string s, k, v;
    for (uint32_t i = 0; i < userInfoCount_; ++i) {
        if (!c.Text(s) || !c.Text(k) || !c.Text(v))
            return {};
        if (s == section && k == key)
            return v;
    }
    return {};
}

} // namespace zwf
