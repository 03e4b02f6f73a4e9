#include "formats/BmpFileRecord.h"

#include "formats/ByteOrder.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t CoreHeaderSize = 12;
// The file header, the longest information header, bit-field masks and a
// full colour table: all a file states before its pixels.
constexpr size_t LongestHead = FileHeaderSize + 124 + 16 + 256 * 4;

// Pixels stored row by row: none, bit fields, bit fields with alpha.
bool StoredInRows(uint32_t compression)
{
    return compression == 0 || compression == 3 || compression == 6;
}

// The pixel bytes the header states, `available` being what the file holds
// after the pixel offset; -1 when the header states no picture, no pixel
// bytes or more than a Bitmap could hold.
int64_t StatedPixelBytes(const DibHeader& info, uint64_t available)
{
    if (info.biWidth <= 0 || info.biHeight == 0 || info.biHeight == INT32_MIN || info.biBitCount == 0)
        return -1;
    const uint64_t width = static_cast<uint64_t>(info.biWidth);
    const uint64_t height = static_cast<uint64_t>(info.biHeight < 0 ? -int64_t{info.biHeight} : info.biHeight);
    uint64_t bytes = 0;
    if (StoredInRows(info.biCompression)) {
        const uint64_t stride = (width * info.biBitCount + 31) / 32 * 4;
        if (stride > uint64_t{INT32_MAX})
            return -1;
        bytes = stride * height;
    } else if (info.biSizeImage != 0) {
        bytes = info.biSizeImage;
    } else {
        // A run-length stream at its longest: a run of one for every pixel,
        // an end of line for every row and an end of picture.
        bytes = std::min(available, 2 * width * height + 2 * height + 2);
    }
    return bytes == 0 || bytes > uint64_t{INT32_MAX} ? -1 : static_cast<int64_t>(bytes);
}

} // namespace

bool BmpFileRecord::Read(const std::string& path)
{
    const int fd = win::OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0)
        return false;
    const auto size = static_cast<uint64_t>(st.st_size);
    if (size > kMaxBmpFileBytes) {
        win::OutputDebugString(win::FileTooLargeText(path, kMaxBmpFileBytes, "picture"));
        errno = EFBIG;
        return false;
    }
    return ReadFrom(size, [fd](uint64_t offset, size_t count, uint8_t* out) {
        while (count > 0) {
            const ssize_t n = ::pread(fd, out, count, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            out += n;
            offset += static_cast<uint64_t>(n);
            count -= static_cast<size_t>(n);
        }
        return true;
    });
}

bool BmpFileRecord::Parse(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        return false;
    return ReadFrom(size, [data, size](uint64_t offset, size_t count, uint8_t* out) {
        if (offset > size || count > size - offset)
            return false;
        std::memcpy(out, data + offset, count);
        return true;
    });
}

bool BmpFileRecord::ReadFrom(uint64_t size, const ByteSource& source)
{
    headers_.clear();
    palette_.clear();
    pixels_.clear();
    std::vector<uint8_t> head(static_cast<size_t>(std::min<uint64_t>(size, LongestHead)));
    if (head.size() < FileHeaderSize + CoreHeaderSize || !source(0, head.size(), head.data()) ||
        byteorder::le16(head.data()) != 0x4D42)
        return false;
    fileSize_ = byteorder::le32(head.data() + 2);
    pixelOffset_ = byteorder::le32(head.data() + 10);
    const uint8_t* infoBytes = head.data() + FileHeaderSize;
    const bool core = byteorder::le32(infoBytes) == CoreHeaderSize;
    DibHeader info;
    if (core) {
        info.biSize = CoreHeaderSize;
        info.biWidth = byteorder::le16(infoBytes + 4);
        info.biHeight = byteorder::le16(infoBytes + 6);
        info.biPlanes = byteorder::le16(infoBytes + 8);
        info.biBitCount = byteorder::le16(infoBytes + 10);
    } else if (!DibHeader::Read(infoBytes, head.size() - FileHeaderSize, info) || info.biSize < DibHeader::Size) {
        return false;
    }
    const size_t headersEnd = FileHeaderSize + (core ? CoreHeaderSize : DibHeader::Size);
    if (pixelOffset_ < headersEnd || pixelOffset_ > size)
        return false;

    // The colour table the header states, as far as the pixels leave room.
    const uint64_t masks = info.biSize != DibHeader::Size ? 0 : info.biCompression == 3 ? 12 : info.biCompression == 6 ? 16 : 0;
    const uint64_t entries = static_cast<uint64_t>(std::max<int64_t>(DibPaletteEntries(info), 0));
    const uint64_t tableEnd = std::min<uint64_t>({FileHeaderSize + uint64_t{info.biSize} + masks + entries * (core ? 3 : 4),
                                                  pixelOffset_, head.size()});
    const int64_t pixelBytes = StatedPixelBytes(info, size - pixelOffset_);
    if (pixelBytes < 0 || static_cast<uint64_t>(pixelBytes) > size - pixelOffset_)
        return false;
    try {
        pixels_.resize(static_cast<size_t>(pixelBytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!source(pixelOffset_, pixels_.size(), pixels_.data())) {
        pixels_.clear();
        return false;
    }
    info_ = info;
    headers_.assign(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(headersEnd));
    if (tableEnd > headersEnd)
        palette_.assign(head.begin() + static_cast<std::ptrdiff_t>(headersEnd), head.begin() + static_cast<std::ptrdiff_t>(tableEnd));
    return true;
}

Bitmap BmpFileRecord::ToBitmap() const
{
    // A core header's table holds 3-byte entries, which only another reader takes.
    if (info_.biSize < DibHeader::Size)
        return Bitmap();
    std::vector<uint32_t> entries;
    const int64_t count = DibPaletteEntries(info_);
    // The table follows the information header, which may be longer than 40 bytes.
    const size_t skip = info_.biSize > DibHeader::Size ? info_.biSize - DibHeader::Size : 0;
    if (count < 0 || skip + 4 * static_cast<size_t>(count) > palette_.size())
        return info_.biBitCount > 8 && count >= 0 ? CreateDibBitmap(info_, nullptr, 0, pixels_.data(), pixels_.size())
                                                  : Bitmap();
    for (int64_t i = 0; i < count; ++i)
        entries.push_back(byteorder::le32(palette_.data() + skip + 4 * i));
    return CreateDibBitmap(info_, entries.data(), entries.size(), pixels_.data(), pixels_.size());
}

std::vector<uint8_t> BmpFileRecord::FileImage() const
{
    std::vector<uint8_t> file;
    if (headers_.empty())
        return file;
    file.reserve(headers_.size() + palette_.size() + pixels_.size());
    file.insert(file.end(), headers_.begin(), headers_.end());
    file.insert(file.end(), palette_.begin(), palette_.end());
    const auto offset = static_cast<uint32_t>(file.size());
    file.insert(file.end(), pixels_.begin(), pixels_.end());
    byteorder::putU32(file.data() + 2, static_cast<uint32_t>(file.size()), false);
    byteorder::putU32(file.data() + 10, offset, false);
    return file;
}
