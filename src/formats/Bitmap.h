#pragma once

// The program's in-memory bitmap (the role a GDI DIB section plays): 8-bit
// indexed, 24-bit B,G,R or 32-bit B,G,R,X pixels, rows stored top-down with the
// DIB stride (each row padded with zeros to a multiple of 4 bytes). Because the
// rows are 4-byte aligned a QImage (Format_BGR888, Format_RGB32, Format_Indexed8)
// can wrap the pixels without a copy. Raw-buffer interfaces that exchange DIB
// rows (bottom-up) go through fromBottomUp / copyToBottomUp.

#include "formats/ReadBufferAllocator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class Bitmap {
public:
    // Bytes in one row of `width` pixels of `bitCount` bits, padded to 4 bytes;
    // 0 when the width is negative or the row would not fit in 31 bits.
    static int32_t strideFor(int32_t width, int32_t bitCount);
    static bool isSupportedBitCount(int32_t bitCount) { return bitCount == 8 || bitCount == 24 || bitCount == 32; }

    Bitmap() = default;
    // Zero-filled bitmap; throws std::invalid_argument for a size or depth that
    // cannot be held and std::bad_alloc when memory runs out.
    Bitmap(int32_t width, int32_t height, int32_t bitCount = 24);

    // Replaces the pixels by a zero-filled block of the given size; false (and
    // a null bitmap) for an unsupported depth, a negative or oversized size, or
    // when memory runs out.
    bool allocate(int32_t width, int32_t height, int32_t bitCount = 24);
    // The same for a caller that writes every pixel: the pixels are left as
    // the allocator gave them (only each row's padding is zeroed), so no
    // pass goes over the memory before the caller's own.
    bool allocateForOverwrite(int32_t width, int32_t height, int32_t bitCount = 24);

    // A bitmap from DIB rows stored bottom-up with the DIB stride; `size` is the
    // bytes available at `dib`. Null when they are too few or allocation fails.
    static Bitmap fromBottomUp(const uint8_t* dib, size_t size, int32_t width, int32_t height, int32_t bitCount);
    // The same for rows stored top-down. Both check the bytes against the
    // claimed size before allocating anything.
    static Bitmap fromTopDown(const uint8_t* dib, size_t size, int32_t width, int32_t height, int32_t bitCount);
    // Writes the rows bottom-up with the DIB stride; false when `size` is too small.
    bool copyToBottomUp(uint8_t* dib, size_t size) const;
    std::vector<uint8_t> toBottomUp() const;

    bool isNull() const { return pixels_.empty(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t bitCount() const { return bitCount_; }
    int32_t stride() const { return stride_; }
    size_t byteSize() const { return pixels_.size(); }

    uint8_t* bits() { return pixels_.data(); }
    const uint8_t* bits() const { return pixels_.data(); }
    // Row y counted from the top of the picture.
    uint8_t* row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(stride_); }
    const uint8_t* row(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(stride_); }

    // Colour table of an 8-bit bitmap: entries 0x00RRGGBB (bytes B, G, R, 0 in
    // memory, as a DIB colour table holds them).
    const std::vector<uint32_t>& palette() const { return palette_; }
    void setPalette(std::vector<uint32_t> entries) { palette_ = std::move(entries); }
    void setGreyPalette();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    // Leaves bytes uninitialised where a vector would zero them; assign()
    // still writes the value it is given. Frames are read into the pixels:
    // they are placed as read buffers are.
    template <typename T>
    struct DefaultInitAllocator : ReadBufferAllocator<T> {
        template <typename U>
        struct rebind {
            using other = DefaultInitAllocator<U>;
        };
        template <typename U>
        void construct(U* p)
        {
            ::new (static_cast<void*>(p)) U;
        }
        template <typename U, typename... Args>
        void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

    // Checks the size and depth and sets the fields, leaving the pixels
    // empty; throws as the constructor does.
    size_t setLayout(int32_t width, int32_t height, int32_t bitCount);

    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bitCount_ = 0;
    int32_t stride_ = 0;
    std::vector<uint8_t, DefaultInitAllocator<uint8_t>> pixels_;
    std::vector<uint32_t> palette_;
};
