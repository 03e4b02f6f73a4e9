#include "foundation/Dib.h"

#include "platform/win/StagedFile.h"

#include <cstring>

namespace {

// Frames larger than this are refused rather than allocated.
constexpr size_t kMaxImageBytes = size_t{1} << 31;

bool IsSupportedBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

bool IsUsableHeader(const DibHeader& header)
{
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == INT32_MIN)
        return false;
    if (header.biPlanes != 1 || header.biCompression != 0 || !IsSupportedBitCount(header.biBitCount))
        return false;
    const size_t height = static_cast<size_t>(header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight)
                                                                  : header.biHeight);
    return DibStride(header.biWidth, header.biBitCount) <= kMaxImageBytes / height;
}

DibBitmapPtr Allocate(const DibHeader& header, uint8_t** bits)
{
    if (!IsUsableHeader(header))
        return nullptr;
    auto bitmap = std::make_unique<DibBitmap>();
    bitmap->header = header;
    bitmap->header.biSize = DibHeader::Size;
    bitmap->header.biSizeImage = static_cast<uint32_t>(bitmap->Stride() * static_cast<size_t>(bitmap->Height()));
    bitmap->bits.assign(bitmap->header.biSizeImage, 0);
    if (bits)
        *bits = bitmap->bits.data();
    return bitmap;
}

uint32_t ReadLe(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
}

void PutLe(uint8_t* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Blue, green, red of the pixel at column x of the row that is seen at
// position `visibleRow` from the top.
void PixelAt(const DibBitmap& bitmap, int x, int visibleRow, uint8_t bgr[3])
{
    const int memoryRow = bitmap.IsBottomUp() ? bitmap.Height() - 1 - visibleRow : visibleRow;
    const uint8_t* row = bitmap.bits.data() + static_cast<size_t>(memoryRow) * bitmap.Stride();
    const int bitCount = bitmap.header.biBitCount;
    uint32_t rgb = 0; // 0x00RRGGBB
    if (bitCount <= 8) {
        const int bitOffset = x * bitCount;
        const int shift = 8 - bitCount - bitOffset % 8;
        const uint32_t index = (row[bitOffset / 8] >> shift) & ((1u << bitCount) - 1);
        rgb = index < bitmap.colours.size() ? bitmap.colours[index] : 0;
    } else if (bitCount == 16) {
        const uint32_t v = ReadLe(row + 2 * x, 2); // 5-5-5
        const auto expand = [](uint32_t c) { return (c << 3) | (c >> 2); };
        rgb = (expand((v >> 10) & 31) << 16) | (expand((v >> 5) & 31) << 8) | expand(v & 31);
    } else {
        rgb = ReadLe(row + static_cast<size_t>(x) * (bitCount / 8), 3);
    }
    bgr[0] = static_cast<uint8_t>(rgb);
    bgr[1] = static_cast<uint8_t>(rgb >> 8);
    bgr[2] = static_cast<uint8_t>(rgb >> 16);
}

// A bitmap put together by hand may be short of its rows.
bool HoldsAllRows(const DibBitmap& bitmap)
{
    return bitmap.Width() > 0 && bitmap.bits.size() >= bitmap.Stride() * static_cast<size_t>(bitmap.Height());
}

// The size of a rotated frame: width and height swap for quarter turns.
void RotatedSize(int angle, int width, int height, int& outWidth, int& outHeight)
{
    const bool quarter = angle == 90 || angle == 270;
    outWidth = quarter ? height : width;
    outHeight = quarter ? width : height;
}

} // namespace

bool DibHeader::Read(const uint8_t* data, size_t size, DibHeader& h)
{
    if (data == nullptr || size < Size)
        return false;
    h.biSize = ReadLe(data, 4);
    h.biWidth = static_cast<int32_t>(ReadLe(data + 4, 4));
    h.biHeight = static_cast<int32_t>(ReadLe(data + 8, 4));
    h.biPlanes = static_cast<uint16_t>(ReadLe(data + 12, 2));
    h.biBitCount = static_cast<uint16_t>(ReadLe(data + 14, 2));
    h.biCompression = ReadLe(data + 16, 4);
    h.biSizeImage = ReadLe(data + 20, 4);
    h.biXPelsPerMeter = static_cast<int32_t>(ReadLe(data + 24, 4));
    h.biYPelsPerMeter = static_cast<int32_t>(ReadLe(data + 28, 4));
    h.biClrUsed = ReadLe(data + 32, 4);
    h.biClrImportant = ReadLe(data + 36, 4);
    return true;
}

void DibHeader::Write(uint8_t* out) const
{
    PutLe(out, biSize, 4);
    PutLe(out + 4, static_cast<uint32_t>(biWidth), 4);
    PutLe(out + 8, static_cast<uint32_t>(biHeight), 4);
    PutLe(out + 12, biPlanes, 2);
    PutLe(out + 14, biBitCount, 2);
    PutLe(out + 16, biCompression, 4);
    PutLe(out + 20, biSizeImage, 4);
    PutLe(out + 24, static_cast<uint32_t>(biXPelsPerMeter), 4);
    PutLe(out + 28, static_cast<uint32_t>(biYPelsPerMeter), 4);
    PutLe(out + 32, biClrUsed, 4);
    PutLe(out + 36, biClrImportant, 4);
}

int64_t DibPaletteEntries(const DibHeader& header)
{
    const int64_t most = header.biBitCount <= 8 ? (int64_t(1) << header.biBitCount) : 256;
    if (header.biClrUsed == 0)
        return header.biBitCount <= 8 ? most : 0;
    return header.biClrUsed <= most ? header.biClrUsed : -1;
}

bool ReadPackedDib(const uint8_t* packed, size_t size, PackedDib& dib)
{
    DibHeader& header = dib.header;
    if (!DibHeader::Read(packed, size, header) || header.biSize < DibHeader::Size || header.biSize > size)
        return false;
    const int64_t entries = DibPaletteEntries(header);
    if (entries < 0 || static_cast<uint64_t>(entries) > (size - header.biSize) / 4)
        return false;
    dib.colours.resize(static_cast<size_t>(entries));
    const uint8_t* table = packed + header.biSize;
    for (size_t i = 0; i < dib.colours.size(); ++i)
        dib.colours[i] = ReadLe(table + 4 * i, 3);
    const size_t pixelOffset = header.biSize + 4 * dib.colours.size();
    dib.pixels = packed + pixelOffset;
    dib.pixelBytes = size - pixelOffset;
    return true;
}

size_t DibStride(int width, int bitCount)
{
    if (width <= 0 || bitCount <= 0)
        return 0;
    return ((static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32) * 4;
}

size_t DibBitmap::Stride() const
{
    return DibStride(header.biWidth, header.biBitCount);
}

bool GetBitmapSize(const DibBitmap* bitmap, int& width, int& height)
{
    if (!bitmap)
        return false;
    width = bitmap->Width();
    height = bitmap->Height();
    return true;
}

DibBitmapPtr CreateDibSectionBitmap(int width, int height, int bitCount, uint8_t** bits)
{
    DibHeader header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<uint16_t>(bitCount);
    if (bitCount < 0 || bitCount > 32)
        return nullptr;
    DibBitmapPtr bitmap = Allocate(header, bits);
    if (bitmap)
        bitmap->colours.assign(static_cast<size_t>(DibPaletteEntries(bitmap->header)), 0);
    return bitmap;
}

DibBitmapPtr Create24BitDibSection(int width, int height, uint8_t** bits)
{
    return CreateDibSectionBitmap(width, height, 24, bits);
}

DibBitmapPtr CreateBitmapFromBits(const DibHeader& header, const std::vector<uint32_t>& colours,
                                  const uint8_t* source, size_t sourceSize, uint8_t** bits)
{
    if (!source || !IsUsableHeader(header))
        return nullptr;
    // The rows the header claims must be there before any memory is taken.
    const int64_t rows = header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight) : header.biHeight;
    if (sourceSize / DibStride(header.biWidth, header.biBitCount) < static_cast<uint64_t>(rows))
        return nullptr;
    DibBitmapPtr bitmap = Allocate(header, nullptr);
    if (!bitmap || sourceSize < bitmap->bits.size())
        return nullptr;
    bitmap->colours = colours;
    std::memcpy(bitmap->bits.data(), source, bitmap->bits.size());
    if (bits)
        *bits = bitmap->bits.data();
    return bitmap;
}

DibBitmapPtr CreateBitmapFromDib(const uint8_t* packedDib, size_t size, uint8_t** bits)
{
    PackedDib dib;
    if (!ReadPackedDib(packedDib, size, dib))
        return nullptr;
    return CreateBitmapFromBits(dib.header, dib.colours, dib.pixels, dib.pixelBytes, bits);
}

DibBitmapPtr RotateBitmap24(DibBitmapPtr source, int angle)
{
    if (!source || source->header.biBitCount != 24 || (angle != 90 && angle != 180 && angle != 270) ||
        !HoldsAllRows(*source))
        return source;
    const int w = source->Width();
    const int h = source->Height();
    int outWidth = 0, outHeight = 0;
    RotatedSize(angle, w, h, outWidth, outHeight);
    uint8_t* out = nullptr;
    DibBitmapPtr result = Create24BitDibSection(outWidth, outHeight, &out);
    if (!result)
        return source;
    const size_t inStride = source->Stride();
    const size_t outStride = result->Stride();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = source->bits.data() + static_cast<size_t>(y) * inStride;
        for (int x = 0; x < w; ++x) {
            int column = 0, outRow = 0;
            if (angle == 90) {
                column = y;
                outRow = w - 1 - x;
            } else if (angle == 180) {
                column = w - 1 - x;
                outRow = h - 1 - y;
            } else {
                column = h - 1 - y;
                outRow = x;
            }
            std::memcpy(out + static_cast<size_t>(outRow) * outStride + static_cast<size_t>(column) * 3, row + 3 * x,
                        3);
        }
    }
    return result;
}

DibBitmapPtr RotateBitmapPlg(DibBitmapPtr source, int angle)
{
    if (!source || (angle != 90 && angle != 180 && angle != 270) || !HoldsAllRows(*source))
        return source;
    const int w = source->Width();
    const int h = source->Height();
    int outWidth = 0, outHeight = 0;
    RotatedSize(angle, w, h, outWidth, outHeight);
    DibBitmapPtr result = Create24BitDibSection(outWidth, outHeight, nullptr);
    if (!result)
        return source;
    const size_t outStride = result->Stride();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where the pixel seen at (x, y) lands, seen from the top of the result.
            int column = 0, visibleRow = 0;
            if (angle == 90) {
                column = h - 1 - y;
                visibleRow = x;
            } else if (angle == 180) {
                column = w - 1 - x;
                visibleRow = h - 1 - y;
            } else {
                column = y;
                visibleRow = w - 1 - x;
            }
            const int memoryRow = outHeight - 1 - visibleRow;
            PixelAt(*source, x, y,
                    result->bits.data() + static_cast<size_t>(memoryRow) * outStride + static_cast<size_t>(column) * 3);
        }
    }
    return result;
}

int SaveBitmapFile(const std::string& path, const DibBitmap& bitmap)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const size_t stride = DibStride(w, 24);
    if (w <= 0 || h <= 0 || !HoldsAllRows(bitmap))
        return 0;
    const size_t imageSize = stride * static_cast<size_t>(h);
    if (imageSize > kMaxImageBytes)
        return 0;

    constexpr size_t FileHeaderSize = 14;
    constexpr size_t PixelOffset = FileHeaderSize + DibHeader::Size;
    std::string file(PixelOffset, '\0');
    file.reserve(PixelOffset + imageSize);
    auto* head = reinterpret_cast<uint8_t*>(file.data());
    head[0] = 'B';
    head[1] = 'M';
    PutLe(head + 2, static_cast<uint32_t>(PixelOffset + imageSize), 4);
    PutLe(head + 10, PixelOffset, 4);
    DibHeader info;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = bitmap.header.biPlanes;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<uint32_t>(imageSize);
    info.Write(head + FileHeaderSize);

    std::string row(stride, '\0');
    for (int memoryRow = 0; memoryRow < h; ++memoryRow) {
        const int visibleRow = h - 1 - memoryRow;
        for (int x = 0; x < w; ++x)
            PixelAt(bitmap, x, visibleRow, reinterpret_cast<uint8_t*>(row.data()) + 3 * x);
        file += row;
    }
    return win::WriteFileReplacing(path, file) ? 1 : 0;
}
