#include "obrLib/image/ZevTiffFile.h"

#include "formats/BmpImgObject.h"

#include <cstring>
#include <ctime>

namespace {

// Neutral texts of our own; with them the header stays far below 640 bytes.
constexpr const char* SoftwareText = "VARIR";
constexpr const char* CopyrightText = "Copyright (C) VARIR developers";

// Rows of a DIB in top-down order, or null past the data.
struct DibRows {
    const uint8_t* bits;
    int32_t width;
    int32_t height;
    size_t stride;
    bool bottomUp;
    const uint8_t* row(int32_t y) const { return bits + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y); }
};

bool dibRows(const DibHeader& header, const uint8_t* bits, size_t size, uint16_t bitCount, DibRows& rows)
{
    if (header.biBitCount != bitCount || header.biCompression != 0 || header.biWidth <= 0 || header.biHeight == 0
        || bits == nullptr || header.biHeight == INT32_MIN)
        return false;
    rows.bits = bits;
    rows.width = header.biWidth;
    rows.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    rows.stride = static_cast<size_t>(Bitmap::strideFor(header.biWidth, bitCount));
    rows.bottomUp = header.biHeight > 0;
    return rows.stride != 0 && rows.stride * rows.height <= size;
}

DibHeader headerOf(const Bitmap& bitmap)
{
    DibHeader header;
    header.biWidth = bitmap.width();
    header.biHeight = -bitmap.height(); // Bitmap rows are top-down
    header.biBitCount = static_cast<uint16_t>(bitmap.bitCount());
    header.biSizeImage = static_cast<uint32_t>(bitmap.byteSize());
    return header;
}

} // namespace

bool ZevTiffFile::Load(const std::string& path, bool swapRgb)
{
    return TiffFile::Load(path, swapRgb) && Validate();
}

bool ZevTiffFile::SetImage(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                           const uint8_t* pixels, size_t size)
{
    if (width <= 0 || height <= 0 || channels <= 0 || bitsPerPixel <= 0 || pixels == nullptr)
        return false;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    ClearEntries();
    const uint32_t s = static_cast<uint32_t>(bitsPerPixel / channels);
    const uint32_t s8 = (s + 7) / 8 * 8;
    SetTag(NewSubfileType, LONG, 0);
    SetImageWidth(static_cast<uint32_t>(width));
    SetImageLength(static_cast<uint32_t>(height));
    SetTag(BitsPerSample, SHORT, s8);
    SetTag(Compression, SHORT, 1);
    SetTag(PhotometricInterpretation, SHORT, channels == 3 ? 2 : 1);
    SetStripOffsets(PixelOffset);
    SetTag(SamplesPerPixel, SHORT, static_cast<uint32_t>(channels));
    SetTag(RowsPerStrip, LONG, static_cast<uint32_t>(height));
    SetTag(PlanarConfiguration, SHORT, 1);
    SetTag(ResolutionUnit, SHORT, 2);
    SetDateTime(local);
    SetText(Software, SoftwareText);
    SetText(Copyright, CopyrightText);
    const uint64_t bytes = GetImageDataSize();
    if (bytes > size || !SetData(pixels, static_cast<size_t>(bytes), s) || Pixels().size() != bytes)
        return false;
    SetTag(PrivateSourceBits, SHORT, static_cast<uint32_t>(bitsPerPixel));
    SetResolution(XResolution, 96, 1);
    SetResolution(YResolution, 96, 1);
    return Validate();
}

bool ZevTiffFile::SetImageFromDib(const DibHeader& header, const uint8_t* bits, size_t size)
{
    DibRows rows {};
    if (!dibRows(header, bits, size, 24, rows))
        return false;
    // Unpadded rows in DIB order (bottom-up) for the conversion to file rows.
    const size_t row = static_cast<size_t>(rows.width) * 3;
    std::vector<uint8_t> packed(row * rows.height);
    for (int32_t y = 0; y < rows.height; ++y)
        std::memcpy(packed.data() + row * static_cast<size_t>(rows.height - 1 - y), rows.row(y), row);
    BmpImgObject image;
    if (!image.SetImage(rows.width, rows.height, 3, 24, packed.data(), packed.size()))
        return false;
    return SetImage(rows.width, rows.height, 3, 24, image.GetData(), static_cast<size_t>(image.GetSize()));
}

bool ZevTiffFile::SetImageFromBitmap(const Bitmap& bitmap)
{
    if (bitmap.isNull() || bitmap.bitCount() != 24)
        return false;
    return SetImageFromDib(headerOf(bitmap), bitmap.bits(), bitmap.byteSize());
}

bool ZevTiffFile::SetGreyFromDib(const DibHeader& header, const uint8_t* bits, size_t size)
{
    DibRows rows {};
    const uint16_t depth = header.biBitCount;
    if ((depth != 24 && depth != 8) || !dibRows(header, bits, size, depth, rows))
        return false;
    const size_t pixel = depth / 8;
    std::vector<uint8_t> grey(static_cast<size_t>(rows.width) * rows.height);
    for (int32_t y = 0; y < rows.height; ++y) {
        const uint8_t* in = rows.row(y);
        for (int32_t x = 0; x < rows.width; ++x)
            grey[static_cast<size_t>(y) * rows.width + x] = in[x * pixel];
    }
    return SetImage(rows.width, rows.height, 1, 8, grey.data(), grey.size());
}

bool ZevTiffFile::SetGreyFromBitmap(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return false;
    return SetGreyFromDib(headerOf(bitmap), bitmap.bits(), bitmap.byteSize());
}

bool ZevTiffFile::ParseWithPrivateTag(const uint8_t* data, size_t length)
{
    if (!Parse(data, length, true, true))
        return false;
    const IFDEntry* tag = Find(PrivateSourceBits);
    if (tag != nullptr && tag->GetType() != SHORT && tag->GetCount() > 0)
        SetTag(PrivateSourceBits, SHORT, tag->GetUInt(0) & 0xFFFF);
    return true;
}

bool ZevTiffFile::GetRawImage(uint32_t& width, uint32_t& height, uint32_t& samplesPerPixel, uint32_t& bitsPerPixel,
                              const uint8_t*& pixels)
{
    if (Pixels().empty())
        return false;
    width = GetImageWidth();
    height = GetImageLength();
    samplesPerPixel = GetValue(SamplesPerPixel);
    if (samplesPerPixel == Missing || samplesPerPixel == 0)
        samplesPerPixel = 1;
    const uint32_t stored = GetBitsPerSample() / samplesPerPixel;
    const uint32_t wanted = bitsPerPixel / samplesPerPixel;
    if (wanted < stored) {
        pixels = ReduceSampleBits(wanted);
        if (pixels == nullptr)
            return false;
    } else {
        pixels = Pixels().data();
        bitsPerPixel = GetBitsPerSample();
    }
    return Validate();
}
