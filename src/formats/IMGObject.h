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
    // another in steps of `channels` bytes. Null for a one-channel image,
    // which is its own channel.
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
