#include "outside/tvrs/Container.h"

#include "outside/tvrs/ConverterError.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/uio.h>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace tvrs {

namespace {

[[noreturn]] void Fail(int32_t code, const std::string& text, int osError = 0)
{
    throw ConverterError(ErrorKind::Utility, code, osError, text);
}

// Reads exactly out.size() bytes at offset; false on a short read.
bool ReadAt(int fd, uint64_t offset, std::span<std::byte> out)
{
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Fits(uint64_t offset, uint64_t size, uint64_t fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

} // namespace

std::string EncodeProperties(const PropertyMap& properties)
{
    std::string text;
    for (const auto& [id, value] : properties) {
        text += 'D';
        text += std::to_string(id);
        text += '=';
        for (char c : value)
            text += (c == '\n' || c == '\r') ? ' ' : c;
        text += '\n';
    }
    return text;
}

PropertyMap DecodeProperties(std::string_view text)
{
    PropertyMap properties;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos)
            Fail(kErrSectionRead, "property section does not end in a line break");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const size_t equals = line.find('=');
        int32_t id = 0;
        if (line.size() < 3 || line[0] != 'D' || equals == std::string_view::npos)
            Fail(kErrSectionRead, "property line without dispatch id");
        const auto [ptr, ec] = std::from_chars(line.data() + 1, line.data() + equals, id);
        if (ec != std::errc() || ptr != line.data() + equals)
            Fail(kErrSectionRead, "property line without dispatch id");
        properties[id] = std::string(line.substr(equals + 1));
    }
    return properties;
}

uint32_t PartNumberOfName(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).stem().string();
    const size_t dash = stem.rfind("-V");
    if (dash == std::string::npos || dash + 2 >= stem.size())
        return 1;
    uint32_t n = 0;
    const char* first = stem.data() + dash + 2;
    const char* last = stem.data() + stem.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && ptr == last && n >= 2 ? n : 1;
}

ContainerReader::~ContainerReader()
{
    Close();
}

void ContainerReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    data_ = {};
    fileSize_ = 0;
}

void ContainerReader::OpenCopyOf(const ContainerReader& other)
{
    Close();
    if (!other.IsOpen())
        Fail(kErrFileOpen, "no file open to share");
    // Frames are read at their offsets (pread), never through the shared
    // file position, so both readers use one open file side by side.
    const int fd = ::fcntl(other.fd_, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        Fail(kErrFileOpen, "cannot share " + other.path_, errno);
    try {
        data_ = other.data_;
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    path_ = other.path_;
    fileSize_ = other.fileSize_;
}

void ContainerReader::Open(const std::string& path, bool checkCrc)
{
    Close();
    // Never blocks: a FIFO or device under a recording's name (a first part
    // or a later one) is refused at once instead of holding the caller.
    const int fd = win::OpenRegularFileForReading(path);
    if (fd < 0)
        Fail(kErrFileOpen, (errno == EINVAL ? "not a regular file: " : "cannot open ") + path, errno);
    struct FdGuard {
        int fd;
        bool keep = false;
        ~FdGuard()
        {
            if (!keep)
                ::close(fd);
        }
    } guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Fail(kErrFileOpen, "cannot open " + path, errno);
    const uint64_t size = static_cast<uint64_t>(st.st_size);

    std::array<std::byte, kHeaderSize> head{};
    const size_t got = static_cast<size_t>(std::min<uint64_t>(size, kHeaderSize));
    if (got < sizeof kMagic || !ReadAt(fd, 0, std::span(head).first(got)))
        Fail(kErrTagNotFound, "no container magic");
    Recording data;
    Header& h = data.header;
    if (!DecodeHeader(head, h))
        Fail(kErrTagNotFound, "no container magic");
    if (got < kHeaderSize)
        Fail(kErrTruncated, "header cut short");
    if (h.version != kFormatVersion)
        Fail(kErrTag, "unknown container version " + std::to_string(h.version));
    if (!IsKnownFormat(static_cast<uint32_t>(h.format)) || h.width == 0 || h.height == 0 || h.width > kMaxSide ||
        h.height > kMaxSide)
        Fail(kErrFormat, "unknown pixel format or image size");
    if (h.frameCount == 0 || h.blockCount == 0 || h.blockCount > kMaxBlocks || h.blockCount > h.frameCount)
        Fail(kErrFormat, "frame or block count out of range");
    if (h.propertySize > kMaxPropertyBytes)
        Fail(kErrFormat, "property section too large");
    if (!Fits(h.propertyOffset, h.propertySize, size) ||
        !Fits(h.blockOffset, uint64_t{h.blockCount} * kBlockRecordSize, size) ||
        !Fits(h.indexOffset, uint64_t{h.frameCount} * kIndexEntrySize, size))
        Fail(kErrTruncated, "a section lies past the end of the file");

    std::vector<std::byte> props(h.propertySize);
    std::vector<std::byte> blocks(size_t{h.blockCount} * kBlockRecordSize);
    std::vector<std::byte> index(size_t{h.frameCount} * kIndexEntrySize);
    if (!ReadAt(fd, h.propertyOffset, props) || !ReadAt(fd, h.blockOffset, blocks) ||
        !ReadAt(fd, h.indexOffset, index))
        Fail(kErrSectionRead, "a section cannot be read", errno);

    if (checkCrc) {
        uint32_t crc = Crc32(std::span(head).first(kChecksummedHeaderBytes));
        crc = Crc32(props, crc);
        crc = Crc32(blocks, crc);
        crc = Crc32(index, crc);
        if (crc != h.checksum)
            Fail(kErrCrc, "checksum mismatch");
    }

    data.properties = DecodeProperties(
        std::string_view(reinterpret_cast<const char*>(props.data()), props.size()));

    const uint64_t frameBytes = h.FrameBytes();
    uint64_t running = 0;
    data.blocks.reserve(h.blockCount);
    for (uint32_t i = 0; i < h.blockCount; ++i) {
        const BlockRecord b = DecodeBlock(std::span(blocks).subspan(size_t{i} * kBlockRecordSize).first<kBlockRecordSize>());
        const bool ordered = b.number >= 0 && (i == 0 || b.number > data.blocks.back().number);
        // A block holds at least one frame and never more than the index
        // has left: a count the index cannot back is refused here, before
        // any lookup computes a position from it.
        if (!ordered || b.last < b.first || b.firstIndex != running || b.FrameCount() > h.frameCount - running)
            Fail(kErrFormat, "block " + std::to_string(i) + " does not fit the frame index");
        running += b.FrameCount();
        data.blocks.push_back(b);
    }
    if (running != h.frameCount)
        Fail(kErrFormat, "blocks do not cover the frame index");

    data.index.reserve(h.frameCount);
    size_t blockPos = 0;
    for (uint32_t i = 0; i < h.frameCount; ++i) {
        const IndexEntry e = DecodeIndexEntry(std::span(index).subspan(size_t{i} * kIndexEntrySize).first<kIndexEntrySize>());
        while (i >= data.blocks[blockPos].firstIndex + data.blocks[blockPos].FrameCount())
            ++blockPos;
        const BlockRecord& b = data.blocks[blockPos];
        if (e.size != frameBytes || e.offset < kHeaderSize)
            Fail(kErrFormat, "frame " + std::to_string(i) + " has the wrong size or place");
        if (!Fits(e.offset, e.size, size))
            Fail(kErrTruncated, "frame " + std::to_string(i) + " lies past the end of the file");
        if (e.block != b.number || int64_t{e.frame} != int64_t{b.first} + (i - b.firstIndex))
            Fail(kErrFormat, "frame " + std::to_string(i) + " is out of order");
        data.index.push_back(e);
    }
    if (h.partNumber != PartNumberOfName(path))
        Fail(kErrTag, "the file holds part " + std::to_string(h.partNumber) + " of its recording");

    guard.keep = true;
    fd_ = fd;
    path_ = path;
    fileSize_ = size;
    data_ = std::move(data);
}

int64_t ContainerReader::FindFrame(int16_t block, int32_t frame) const
{
    // Block numbers rise (Open checks it): a search, not a scan, so that
    // per-frame queries over many thousand blocks stay cheap.
    const auto b = std::lower_bound(data_.blocks.begin(), data_.blocks.end(), block,
                                    [](const BlockRecord& r, int16_t n) { return r.number < n; });
    if (b == data_.blocks.end() || b->number != block || frame < b->first || frame > b->last)
        return -1;
    const int64_t i = int64_t{b->firstIndex} + (int64_t{frame} - b->first);
    return i < static_cast<int64_t>(data_.index.size()) ? i : -1;
}

void ContainerReader::ReadFrame(size_t i, std::span<std::byte> out) const
{
    if (fd_ < 0 || i >= data_.index.size())
        Fail(kErrFrameRead, "no such frame");
    const IndexEntry& e = data_.index[i];
    if (out.size() < e.size || !ReadAt(fd_, e.offset, out.first(e.size)))
        Fail(kErrFrameRead, "frame data cannot be read", errno);
}

void ContainerReader::ReadFrameRows(size_t i, std::span<std::byte> out, size_t stride, RowOrder order) const
{
    if (fd_ < 0 || i >= data_.index.size())
        Fail(kErrFrameRead, "no such frame");
    const Header& h = data_.header;
    const size_t rowBytes = size_t{h.width} * BytesPerPixel(h.format);
    const size_t rows = h.height;
    if (stride < rowBytes || out.size() < stride * rows)
        Fail(kErrFrameRead, "the frame buffer is too small");
    const IndexEntry& e = data_.index[i];
    if (order == RowOrder::TopDown && stride == rowBytes) {
        // Rows without padding lie in the bitmap as in the file: one read,
        // as cheap as the bytes alone.
        if (!ReadAt(fd_, e.offset, out.first(rowBytes * rows)))
            Fail(kErrFrameRead, "frame data cannot be read", errno);
        return;
    }
    std::vector<iovec> vectors(std::min<size_t>(rows, IOV_MAX));
    size_t row = 0;
    while (row < rows) {
        const size_t n = std::min(vectors.size(), rows - row);
        for (size_t k = 0; k < n; ++k) {
            const size_t at = order == RowOrder::BottomUp ? rows - 1 - (row + k) : row + k;
            std::byte* dst = out.data() + stride * at;
            // Not even an empty memset: its masked store of nothing costs as
            // much as the row's read.
            if (stride > rowBytes)
                std::memset(dst + rowBytes, 0, stride - rowBytes);
            vectors[k] = {dst, rowBytes};
        }
        // A short read (interrupted or cut file) falls back to reading the
        // rest row by row.
        const uint64_t at = e.offset + uint64_t{row} * rowBytes;
        ssize_t got = ::preadv(fd_, vectors.data(), static_cast<int>(n), static_cast<off_t>(at));
        if (got == static_cast<ssize_t>(n * rowBytes)) {
            row += n;
            continue;
        }
        for (size_t k = 0; k < n; ++k, ++row) {
            const auto dst = std::span(static_cast<std::byte*>(vectors[k].iov_base), rowBytes);
            if (!ReadAt(fd_, e.offset + uint64_t{row} * rowBytes, dst))
                Fail(kErrFrameRead, "frame data cannot be read", errno);
        }
    }
}

ContainerWriter::ContainerWriter(const std::string& path, const Header& header)
    : file_(std::make_unique<win::StagedFile>(path)), header_(header)
{
    std::array<std::byte, kHeaderSize> zero{};
    failed_ = !file_->IsOpen() || !file_->Write(zero.data(), zero.size());
    position_ = kHeaderSize;
}

ContainerWriter::~ContainerWriter() = default;

bool ContainerWriter::IsOpen() const
{
    return !failed_;
}

bool ContainerWriter::AddFrame(IndexEntry entry, std::span<const std::byte> data)
{
    if (failed_ || data.size() != header_.FrameBytes())
        return !(failed_ = true);
    entry.offset = position_;
    entry.size = static_cast<uint32_t>(data.size());
    if (!file_->Write(data.data(), data.size()))
        return !(failed_ = true);
    position_ += data.size();
    index_.push_back(entry);
    return true;
}

bool ContainerWriter::Finish(const PropertyMap& properties, std::vector<BlockRecord> blocks)
{
    if (failed_ || blocks.empty() || index_.empty())
        return false;
    // Counted in 64 bits, so that a block spanning 2^32 frame numbers never
    // passes for an empty one; the header holds 32-bit counts.
    if (blocks.size() > kMaxBlocks || index_.size() > UINT32_MAX)
        return false;
    uint64_t running = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].number < 0 || (i > 0 && blocks[i].number <= blocks[i - 1].number) ||
            blocks[i].last < blocks[i].first || blocks[i].FrameCount() > index_.size() - running)
            return false;
        blocks[i].firstIndex = static_cast<uint32_t>(running);
        running += blocks[i].FrameCount();
    }
    if (running != index_.size())
        return false;
    const std::string props = EncodeProperties(properties);
    // A section the reader would refuse must not be written as a recording.
    if (props.size() > kMaxPropertyBytes)
        return false;
    std::vector<std::byte> blockBytes(blocks.size() * kBlockRecordSize);
    for (size_t i = 0; i < blocks.size(); ++i)
        EncodeBlock(blocks[i], std::span(blockBytes).subspan(i * kBlockRecordSize).first<kBlockRecordSize>());
    std::vector<std::byte> indexBytes(index_.size() * kIndexEntrySize);
    for (size_t i = 0; i < index_.size(); ++i)
        EncodeIndexEntry(index_[i], std::span(indexBytes).subspan(i * kIndexEntrySize).first<kIndexEntrySize>());

    Header& h = header_;
    h.frameCount = static_cast<uint32_t>(index_.size());
    h.blockCount = static_cast<uint32_t>(blocks.size());
    h.propertyOffset = position_;
    h.propertySize = static_cast<uint32_t>(props.size());
    h.blockOffset = h.propertyOffset + props.size();
    h.indexOffset = h.blockOffset + blockBytes.size();
    h.checksum = 0;
    std::array<std::byte, kHeaderSize> head{};
    EncodeHeader(h, head);
    uint32_t crc = Crc32(std::span(head).first(kChecksummedHeaderBytes));
    crc = Crc32(std::as_bytes(std::span(props)), crc);
    crc = Crc32(blockBytes, crc);
    crc = Crc32(indexBytes, crc);
    h.checksum = crc;
    EncodeHeader(h, head);

    if (!file_->Write(props.data(), props.size()) || !file_->Write(blockBytes.data(), blockBytes.size()) ||
        !file_->Write(indexBytes.data(), indexBytes.size()))
        return false;
    const win::StagedFile::Piece piece{head.data(), head.size()};
    if (!file_->WriteAt(0, &piece, 1))
        return false;
    return file_->Commit();
}

} // namespace tvrs
