#pragma once

// Device-independent bitmaps held in plain memory, in the layout the rest of
// the program exchanges raw frames in: an uncompressed BITMAPINFOHEADER-style
// header, a colour table for 8 bits per pixel and fewer, and rows padded to a
// multiple of 4 bytes, bottom-up when the height is positive. A DibBitmap
// plays the role of a bitmap handle: functions that return one hand over
// ownership; the rotations take ownership of the one they are given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The 40-byte BITMAPINFOHEADER. Read and Write give its little-endian file
// layout (BMP files, AVI stream formats, packed frames).
struct DibHeader {
    static constexpr size_t Size = 40;

    uint32_t biSize = Size;
    int32_t biWidth = 0;
    int32_t biHeight = 0; // positive: bottom-up rows
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0; // 0: uncompressed (BI_RGB)
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;

    // False when fewer than 40 bytes are available.
    static bool Read(const uint8_t* data, size_t size, DibHeader& header);
    void Write(uint8_t* out) const;
    friend bool operator==(const DibHeader&, const DibHeader&) = default;
};

// Colour-table entries a DIB carries: biClrUsed, or 2^bits for up to 8 bits
// when biClrUsed is 0; -1 when biClrUsed is more than the depth can index.
int64_t DibPaletteEntries(const DibHeader& header);

// The parts of a packed DIB: header, colour table, then the pixel rows.
struct PackedDib {
    DibHeader header;
    std::vector<uint32_t> colours; // 0x00RRGGBB
    const uint8_t* pixels = nullptr;
    size_t pixelBytes = 0; // all bytes after the colour table
};

// False when the `size` bytes are short of the header or the colour table,
// or the colour count is more than the depth can index.
bool ReadPackedDib(const uint8_t* packed, size_t size, PackedDib& dib);

struct DibBitmap {
    DibHeader header;
    std::vector<uint32_t> colours; // 0x00RRGGBB entries, as RGBQUAD bytes B, G, R, 0
    std::vector<uint8_t> bits;

    int Width() const { return header.biWidth; }
    int Height() const { return header.biHeight < 0 ? -header.biHeight : header.biHeight; }
    size_t Stride() const;
    bool IsBottomUp() const { return header.biHeight > 0; }
};

using DibBitmapPtr = std::unique_ptr<DibBitmap>;

// Bytes per row: width x bits rounded up to a multiple of 4 bytes.
size_t DibStride(int width, int bitCount);

bool GetBitmapSize(const DibBitmap* bitmap, int& width, int& height);
// A zero-filled bitmap (and its colour table of 2^bitCount black entries for
// 8 bits and fewer); null for sizes or bit counts it cannot hold.
DibBitmapPtr CreateDibSectionBitmap(int width, int height, int bitCount, uint8_t** bits);
DibBitmapPtr Create24BitDibSection(int width, int height, uint8_t** bits);
// A bitmap of the header's format holding a copy of all rows of `source`;
// null when the header is unusable or `sourceSize` is short of the rows.
DibBitmapPtr CreateBitmapFromBits(const DibHeader& header, const std::vector<uint32_t>& colours,
                                  const uint8_t* source, size_t sourceSize, uint8_t** bits);
// The same from a packed DIB (header, colour table, pixels) of `size` bytes;
// null also when its colour count is more than its depth can index.
DibBitmapPtr CreateBitmapFromDib(const uint8_t* packedDib, size_t size, uint8_t** bits);

// Rotates a 24-bit bitmap by 90, 180 or 270 degrees copying pixels in memory
// order (row 0 is the first row in memory) into a new bottom-up bitmap. Any
// other angle or bit count gives the given bitmap back untouched.
DibBitmapPtr RotateBitmap24(DibBitmapPtr source, int angle);
// Rotates a bitmap of any bit count as seen (top row first) into a new 24-bit
// bottom-up bitmap; other angles give the given bitmap back.
DibBitmapPtr RotateBitmapPlg(DibBitmapPtr source, int angle);

// Writes a 24-bit bottom-up BMP file; 1 on success, 0 on failure, which
// leaves no file of that name behind (an existing one is kept).
int SaveBitmapFile(const std::string& path, const DibBitmap& bitmap);
