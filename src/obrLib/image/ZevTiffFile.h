#pragma once

// The TIFF writer used wherever the program creates TIFF files: the standard
// tags of one uncompressed image with the pixels at offset 640, and the
// private tag 0x7900 holding the source's significant bits per pixel.

#include "formats/Bitmap.h"
#include "foundation/Dib.h"
#include "obrLib/image/TiffFile.h"

class ZevTiffFile : public TiffFile {
public:
    static constexpr uint32_t PixelOffset = 640;

    bool Load(const std::string& path, bool swapRgb) override;

    // One image of `channels` (1 or 3) samples per pixel and bitsPerPixel bits;
    // pixels are unpadded rows from the top, samples in file order (R, G, B),
    // each sample of more than 8 bits in a 16-bit (or 32-bit) element; `size`
    // is the bytes available. Samples of 10 or 12 bits are widened to 16.
    // False when the pixels are too few.
    bool SetImage(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, const uint8_t* pixels,
                  size_t size);
    // From a 24-bit DIB (rows bottom-up for a positive height, padded to 4 bytes).
    virtual bool SetImageFromDib(const DibHeader& header, const uint8_t* bits, size_t size);
    virtual bool SetImageFromBitmap(const Bitmap& bitmap);
    // An 8-bit grey image from the blue bytes of a 24-bit DIB, or from the
    // rows of an 8-bit DIB; rows top-down in the file.
    bool SetGreyFromDib(const DibHeader& header, const uint8_t* bits, size_t size);
    bool SetGreyFromBitmap(const Bitmap& bitmap);
    // Parse with swapped colours and pixels copied; the private tag read as SHORT.
    virtual bool ParseWithPrivateTag(const uint8_t* data, size_t length);
    // The pixels, reduced to bitsPerPixel / samplesPerPixel bits a sample when
    // that is fewer than stored; bitsPerPixel otherwise receives the stored
    // bits. False when there are no pixels.
    bool GetRawImage(uint32_t& width, uint32_t& height, uint32_t& samplesPerPixel, uint32_t& bitsPerPixel,
                     const uint8_t*& pixels);
    virtual bool Validate() { return true; }
};
