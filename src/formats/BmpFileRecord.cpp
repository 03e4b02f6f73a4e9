#include "formats/BmpFileRecord.h"

#include "formats/ByteOrder.h"
#include "platform/win/RegularFile.h"

namespace {
constexpr size_t FileHeaderSize = 14;
}

bool BmpFileRecord::Read(const std::string& path)
{
    std::vector<uint8_t> data;
    return win::ReadBoundedFile(path, data, kMaxBmpFileBytes, "picture") && Parse(data.data(), data.size());
}

bool BmpFileRecord::Parse(const uint8_t* data, size_t size)
{
    palette_.clear();
    pixels_.clear();
    if (data == nullptr || size < FileHeaderSize + DibHeader::Size || byteorder::le16(data) != 0x4D42)
        return false;
    fileSize_ = byteorder::le32(data + 2);
    pixelOffset_ = byteorder::le32(data + 10);
    if (!DibHeader::Read(data + FileHeaderSize, size - FileHeaderSize, info_))
        return false;
    const size_t headers = FileHeaderSize + DibHeader::Size;
    if (pixelOffset_ < headers || pixelOffset_ > size)
        return false;
    palette_.assign(data + headers, data + pixelOffset_);
    pixels_.assign(data + pixelOffset_, data + size);
    return true;
}

Bitmap BmpFileRecord::ToBitmap() const
{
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
