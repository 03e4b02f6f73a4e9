#pragma once

// An image in a memory block: size, samples per pixel, bits per pixel, the
// direction its rows are stored in (1 bottom-up, -1 top-down) and the
// rotation applied to it.

#include "formats/MemoryObject.h"

#include <memory>

class IMGObject : public MemoryObject {
public:
    IMGObject() = default;
    explicit IMGObject(int32_t size) : MemoryObject(size) {}
    // Allocates width x bitsPerPixel x height / 8 bytes (rows unpadded).
    IMGObject(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, int16_t direction,
              int16_t attribute);

    const char* GetRuntimeClass() const override { return "IMGObject"; }

    // Frees the block and allocates `size` bytes, or when size is not positive
    // |height| x channels x ceil(bitsPerPixel / channels / 8) x width; a
    // negative height means top-down rows.
    bool Allocate(int32_t width, int32_t height, int16_t channels, int16_t bitsPerPixel, int64_t size);
    // 3 channels for 24 and 32 bits, else 1; for 8, 24 and 32 bits rows padded
    // to 4 bytes, for other depths the size Allocate computes.
    bool Create(int32_t width, int32_t height, int16_t bitsPerPixel);

    // Sample 0 (or 2 with `third`) of every pixel; pixels taken one after
    // another in steps of `channels` bytes. A one-channel image is its own
    // channel: its block as it stands.
    virtual std::unique_ptr<MemoryObject> ExtractChannel(bool third) const;

    // Rows in reverse order (rows of channels x width bytes), as a new block.
    MemoryObject FlipCopy() const;
    // Reverses the rows in place and negates the direction.
    void Flip();
    // New image (attribute 1) of `rows` rows of `width` pixels from (x, y); a
    // width that is not a multiple of 4 is rounded up and x moved left so
    // that the rows stay inside. Null when the area is not inside the image.
    std::unique_ptr<IMGObject> Crop(int32_t x, int32_t y, int32_t width, int32_t rows) const;
    // Rotates 1- or 3-byte pixels in place by a multiple of 90 that is not a
    // multiple of 360; false for other angles and depths.
    bool Rotate(int32_t degrees);
    // Rotates to the absolute angle 0, 90, 180 or 270.
    bool RotateTo(int16_t angle);

    // Resampling to a new block of the same row size (3-byte pixels for the
    // first two): rows interpolated linearly at input row r x 0.5 (twice the
    // height), r / 1.6 (height x 8 / 5), or r x numerator / denominator
    // (height x denominator / numerator rows); samples truncated and clamped.
    MemoryObject Stretch2() const;
    MemoryObject Stretch16() const;
    MemoryObject StretchBy(int32_t numerator, int32_t denominator) const;
    // Height x 8 / 5 rows, each a weighted sum of 8 input rows (a cubic
    // kernel; rows past the edges repeat the edge row).
    MemoryObject Stretch16Filtered() const;
    // 16- or 32-bit samples to 8 bits in place keeping the bits just below the
    // top `headroom` bits; a sample with any of those set becomes 255.
    bool To8BitWindow(int32_t headroom);
    // Averages blocks of columns x rows samples in place (8-, 16- or 32-bit
    // samples); the result has one channel. Nothing when the block is not
    // smaller than the image.
    bool Bin(int32_t columns, int32_t rows);

    // Sample arithmetic in place, each result clamped to the sample range;
    // factors in fixed point (f x 1024, products shifted right by 10). The
    // other image must hold at least as many samples; its samples may be 8,
    // 16 or 32 bits wide. A division by zero gives the largest sample value
    // (zero for 0 / 0). False for other depths or sizes.
    bool GainOffset(double factor, int64_t offset);
    bool AddValue(int64_t value);
    bool SubtractValue(int64_t value);
    bool AddImage(const IMGObject& other);
    bool SubtractImage(const IMGObject& other);
    bool MultiplyImage(const IMGObject& other);
    bool DivideImage(const IMGObject& other);
    bool MultiplyImageScaled(const IMGObject& other, double factor);
    bool DivideImageScaled(const IMGObject& other, double factor);
    bool Scale(double factor);
    bool DivideByFactor(double factor);
    bool AddAt(int32_t x, int32_t y, int64_t value);
    // Sample i as an unsigned number (by the image's sample width); 0 outside.
    uint32_t GetSample(size_t index) const;

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    int16_t GetChannels() const { return channels_; }
    int16_t GetBitsPerPixel() const { return bitsPerPixel_; }
    int16_t GetDirection() const { return direction_; }
    int16_t GetAttribute() const { return attribute_; }
    int16_t GetAngle() const { return angle_; }
    // Bytes from one row to the next as stored in the block.
    int32_t RowBytes() const;

protected:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int16_t channels_ = 0;
    int16_t bitsPerPixel_ = 0;
    int16_t direction_ = 1;
    int16_t attribute_ = 0;
    int16_t angle_ = 0;
};
