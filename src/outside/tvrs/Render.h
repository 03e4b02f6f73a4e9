#pragma once

// Turns one stored frame into the packed bitmap the converter delivers:
// cut-out, binning, white-balance gains, chroma, the 4096-entry tone table
// (gain, contrast, brightness, gamma, luminance curve), rotation, then a
// bottom-up DIB (8-bit grey with its colour table, or 24-bit). With the
// default settings the stored rows are copied as they are.

#include "outside/tvrs/ContainerFormat.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tvrs {

inline constexpr size_t kLutEntries = 4096;
using Lut = std::array<uint16_t, kLutEntries>;

struct CutoutRect {
    int16_t left = 0, top = 0, right = -1, bottom = -1; // inclusive; right < left means the whole image
};

struct RenderSettings {
    int16_t gain = 0;            // 0, 6 or 12 dB; others count as 0
    int16_t gamma = 0;           // 0 off, 2 low, 4 normal
    int16_t chroma = 100;        // percent; negative (custom) uses the chroma gain fraction
    int16_t chromaGainNum = 1;
    int16_t chromaGainDenom = 1;
    int16_t contrast = 100;      // percent
    int16_t brightness = 0;      // -1024 .. 1024, a full swing at the ends
    double wbRGain = 1.0;
    double wbBGain = 1.0;
    int16_t angle = 0;           // 0, 90, 180, 270 clockwise
    CutoutRect cutout;
    int32_t binning = 0;         // 1 or 2: 2 x 2 binning
    int16_t luminanceEncoding = 0; // 0 normal, 1 linear, 2 custom curve, 3 table
    int16_t customMin = 0;
    int16_t customMax = 4095;
    int16_t customGamma = 100;   // percent
    Lut table{};                 // the table of encoding 3
};

// The settings' tone table: 12-bit input to 12-bit output.
Lut BuildLut(const RenderSettings& settings);
bool IsIdentity(const Lut& lut);

struct RenderGeometry {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 8;
    size_t paletteBytes = 0;
    size_t stride = 0;
    size_t TotalBytes() const { return 40 + paletteBytes + stride * static_cast<size_t>(height); }
};

// The bitmap geometry the settings give for an image of w x h.
RenderGeometry GeometryOf(const RenderSettings& settings, PixelFormat format, uint32_t w, uint32_t h);
// The buffer size that holds any rendering of an image of w x h.
size_t MaxFrameBufferSize(uint32_t w, uint32_t h);

class Renderer {
public:
    // Prepares the tone table once per settings change.
    void SetSettings(const RenderSettings& settings);
    const RenderSettings& Settings() const { return settings_; }
    const Lut& EffectiveLut() const { return lut_; }

    // True when the settings leave stored rows as they are: the bitmap is
    // then its header and the stored rows bottom-up (WriteHeader and a
    // direct read), with no pass over the pixels.
    bool IsPassThrough(PixelFormat format) const;
    // Writes the header and colour table; returns where the rows begin.
    size_t WriteHeader(PixelFormat format, uint32_t w, uint32_t h, std::span<std::byte> out) const;

    // Renders `frame` (stored bytes of a w x h image) into `out` as a packed
    // DIB; returns the bytes written, 0 when `out` is too small.
    size_t Render(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h,
                  std::span<std::byte> out) const;

    // The same rendering as rows only, top-down with the geometry's stride,
    // into `rows` (a bitmap of GeometryOf's size): the one pass from the
    // stored frame to the caller's bitmap. False when `rows` is too small.
    bool RenderRows(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h,
                    std::span<std::byte> rows) const;

private:
    enum class RowOrder { TopDown, BottomUp };
    void RenderRows(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h, std::byte* bits,
                    RowOrder order) const;

    RenderSettings settings_;
    Lut lut_ = BuildLut(RenderSettings{});
    bool identity_ = true;
};

} // namespace tvrs
