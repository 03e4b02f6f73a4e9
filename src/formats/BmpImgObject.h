#pragma once

// An image with a colour palette that converts between the sample layout of
// image files (rows top-down, samples R, G, B, rows unpadded) and the layout
// of device-independent bitmaps (rows bottom-up, B, G, R, rows padded to 4
// bytes), and makes Bitmaps from it.

#include "formats/Bitmap.h"
#include "formats/Dib.h"
#include "formats/IMGObject.h"

#include <vector>

class BmpImgObject : public IMGObject {
public:
    BmpImgObject() = default;
    // CreateFromSamples, with the grey palette for one channel of 8 bits.
    BmpImgObject(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, const uint8_t* samples,
                 size_t size);

    const char* GetRuntimeClass() const override { return "BmpImgObject"; }

    // File rows <-> bitmap rows; `size` is the bytes available at `samples`.
    // Below 24 bits or other than 3 channels the bytes are copied as they
    // are; otherwise a 24-bit image of unpadded rows in reverse row order
    // with each pixel's samples reversed, samples of 9 to 32 bits reduced to
    // their top 8 bits. False when the samples are too few.
    bool SetImage(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, const uint8_t* samples,
                  size_t size);
    // Bitmap rows (padded to 4 bytes, in the order given; a negative height
    // marks them top-down) from file samples: 32 bits gives a 24-bit image of
    // bytes 2, 1, 0 of each pixel; 24 bits copies the pixels; 8 bits copies
    // the rows. False for other depths or too few samples.
    bool CreateFromSamples(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel,
                           const uint8_t* samples, size_t size);
    // The pixels of a bitmap through CreateFromSamples (rows kept top-down,
    // 32-bit pixels made 24-bit, its palette with 8 bits); false for a null
    // bitmap.
    bool SetFromBitmap(const Bitmap& bitmap);
    // 24-bit, 3-channel input widened to 16- or 32-bit samples of
    // targetBits / 3 significant bits; `reverse` also reverses each pixel's
    // samples. The image records the channel count Create gives the depth
    // (3 for 32 bits, else 1). False for other input and targets of 24 bits
    // or fewer.
    bool Widen(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, const uint8_t* samples,
               size_t size, int16_t targetBits, bool reverse);

    // The table for the depth (1: 2, 4: 16, 8: 256, 16: 65536 entries, else
    // none), filled from `entries` as far as given.
    void SetPalette(int16_t bitsPerPixel, const uint32_t* entries, size_t count);
    void SetGreyPalette();
    const std::vector<uint32_t>& GetPalette() const { return palette_; }

    DibHeader GetBitmapInfoHeader() const;
    // The image as a Bitmap; null when its depth or size cannot be shown.
    Bitmap CreateBitmap() const;
    // The image as a window draws it without converting (the views' paint
    // format: 32 bits, B, G, R and 255; 8-bit pixels through the palette,
    // grey without one); null when CreateBitmap gives none.
    Bitmap CreateBitmapForWindow() const;
    // Header (colour count 0), the whole palette and the pixels in one
    // block; empty when there is no image.
    std::vector<uint8_t> GetPackedDib() const;
    // The palette entry of an 8-bit pixel or a 32-bit pixel's value; y counted
    // from the top of the picture. False outside the image and for other depths.
    bool GetPixel(int32_t x, int32_t y, uint32_t& value) const;
    // To 8-bit grey with the grey palette; false for depths other than 8, 24, 32.
    virtual bool ToGrey();

protected:
    std::vector<uint32_t> palette_;
    int16_t paletteBits_ = 0;
};

// A one-channel BmpImgObject.
class MultiplImgObject : public BmpImgObject {
public:
    MultiplImgObject() = default;
    MultiplImgObject(int32_t width, int32_t height, int16_t bitsPerPixel, const uint8_t* samples, size_t size)
        : BmpImgObject(width, height, 1, bitsPerPixel, samples, size)
    {
    }
    const char* GetRuntimeClass() const override { return "MultiplImgObject"; }
};
