#include "outside/tvrs/Render.h"

#include "foundation/Dib.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tvrs {

namespace {

struct Region {
    int32_t x0, y0, w, h; // source rectangle
    int32_t bin;          // 1 or 2
    int32_t outW, outH;   // after binning, before rotation
};

Region RegionOf(const RenderSettings& s, uint32_t w, uint32_t h)
{
    Region r{0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h), 1, 0, 0};
    const CutoutRect& c = s.cutout;
    if (c.right >= c.left && c.bottom >= c.top) {
        const int32_t x0 = std::clamp<int32_t>(c.left, 0, r.w - 1);
        const int32_t y0 = std::clamp<int32_t>(c.top, 0, r.h - 1);
        const int32_t x1 = std::clamp<int32_t>(c.right, x0, r.w - 1);
        const int32_t y1 = std::clamp<int32_t>(c.bottom, y0, r.h - 1);
        r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1, 1, 0, 0};
    }
    r.bin = (s.binning == 1 || s.binning == 2) ? 2 : 1;
    r.outW = std::max(1, r.w / r.bin);
    r.outH = std::max(1, r.h / r.bin);
    return r;
}

bool Swaps(int16_t angle)
{
    return angle == 90 || angle == 270;
}

uint16_t To12(uint8_t v)
{
    return static_cast<uint16_t>((v << 4) | (v >> 4));
}

void WriteDibHeader(const RenderGeometry& g, std::byte* out)
{
    DibHeader header;
    header.biWidth = g.width;
    header.biHeight = g.height;
    header.biBitCount = g.bitCount;
    header.biSizeImage = static_cast<uint32_t>(g.stride * static_cast<size_t>(g.height));
    header.biClrUsed = g.bitCount == 8 ? 256 : 0;
    header.Write(reinterpret_cast<uint8_t*>(out));
    if (g.bitCount == 8) {
        uint8_t* pal = reinterpret_cast<uint8_t*>(out) + 40;
        for (int i = 0; i < 256; ++i) {
            pal[4 * i] = pal[4 * i + 1] = pal[4 * i + 2] = static_cast<uint8_t>(i);
            pal[4 * i + 3] = 0;
        }
    }
}

} // namespace

Lut BuildLut(const RenderSettings& s)
{
    Lut lut{};
    const double gainFactor = s.gain == 6 ? 2.0 : s.gain == 12 ? 4.0 : 1.0;
    const double gammaExp = s.gamma == 2 ? 1.0 / 1.5 : s.gamma == 4 ? 1.0 / 2.2 : 1.0;
    const double contrast = s.contrast / 100.0;
    const double offset = s.brightness * 4.0;
    const double lo = s.customMin;
    const double hi = std::max<double>(s.customMax, lo + 1);
    const double curve = s.customGamma > 0 ? 100.0 / s.customGamma : 1.0;
    for (size_t i = 0; i < kLutEntries; ++i) {
        double v = static_cast<double>(i) * gainFactor;
        v = (v - 2048.0) * contrast + 2048.0 + offset;
        v = std::clamp(v, 0.0, 4095.0);
        if (gammaExp != 1.0)
            v = 4095.0 * std::pow(v / 4095.0, gammaExp);
        if (s.luminanceEncoding == 2)
            v = 4095.0 * std::pow(std::clamp((v - lo) / (hi - lo), 0.0, 1.0), curve);
        else if (s.luminanceEncoding == 3)
            v = s.table[static_cast<size_t>(std::lround(v))];
        lut[i] = static_cast<uint16_t>(std::clamp<long>(std::lround(v), 0, 4095));
    }
    return lut;
}

bool IsIdentity(const Lut& lut)
{
    for (size_t i = 0; i < kLutEntries; ++i) {
        if (lut[i] != i)
            return false;
    }
    return true;
}

RenderGeometry GeometryOf(const RenderSettings& s, PixelFormat format, uint32_t w, uint32_t h)
{
    const Region r = RegionOf(s, w, h);
    RenderGeometry g;
    g.width = Swaps(s.angle) ? r.outH : r.outW;
    g.height = Swaps(s.angle) ? r.outW : r.outH;
    g.bitCount = format == PixelFormat::Bgr24 ? 24 : 8;
    g.paletteBytes = g.bitCount == 8 ? 1024 : 0;
    g.stride = DibStride(g.width, g.bitCount);
    return g;
}

size_t MaxFrameBufferSize(uint32_t w, uint32_t h)
{
    const size_t a = DibStride(static_cast<int>(w), 24) * h;
    const size_t b = DibStride(static_cast<int>(h), 24) * w;
    return 40 + 1024 + std::max(a, b);
}

void Renderer::SetSettings(const RenderSettings& settings)
{
    settings_ = settings;
    lut_ = BuildLut(settings_);
    identity_ = IsIdentity(lut_);
}

bool Renderer::IsPassThrough(PixelFormat format) const
{
    const RenderSettings& s = settings_;
    const bool plainColour = format != PixelFormat::Bgr24 || (s.wbRGain == 1.0 && s.wbBGain == 1.0 && s.chroma == 100);
    const bool whole = s.cutout.right < s.cutout.left || s.cutout.bottom < s.cutout.top;
    return identity_ && plainColour && whole && s.binning != 1 && s.binning != 2 && s.angle == 0 &&
           format != PixelFormat::Mono16;
}

size_t Renderer::WriteHeader(PixelFormat format, uint32_t w, uint32_t h, std::span<std::byte> out) const
{
    const RenderGeometry g = GeometryOf(settings_, format, w, h);
    if (out.size() < g.TotalBytes())
        return 0;
    WriteDibHeader(g, out.data());
    return 40 + g.paletteBytes;
}

size_t Renderer::Render(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h,
                        std::span<std::byte> out) const
{
    const RenderGeometry g = GeometryOf(settings_, format, w, h);
    const size_t total = g.TotalBytes();
    if (out.size() < total || frame.size() < size_t{w} * h * BytesPerPixel(format))
        return 0;
    WriteDibHeader(g, out.data());
    RenderRows(frame, format, w, h, out.data() + 40 + g.paletteBytes, RowOrder::BottomUp);
    return total;
}

bool Renderer::RenderRows(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h,
                          std::span<std::byte> rows) const
{
    const RenderGeometry g = GeometryOf(settings_, format, w, h);
    if (rows.size() < g.stride * static_cast<size_t>(g.height) || frame.size() < size_t{w} * h * BytesPerPixel(format))
        return false;
    RenderRows(frame, format, w, h, rows.data(), RowOrder::TopDown);
    return true;
}

void Renderer::RenderRows(std::span<const std::byte> frame, PixelFormat format, uint32_t w, uint32_t h,
                          std::byte* bits, RowOrder order) const
{
    const RenderSettings& s = settings_;
    const RenderGeometry g = GeometryOf(s, format, w, h);
    const uint32_t bpp = BytesPerPixel(format);
    // Row y of the picture, counted from its top.
    const auto rowAt = [&](size_t y) {
        return bits + g.stride * (order == RowOrder::TopDown ? y : static_cast<size_t>(g.height) - 1 - y);
    };
    const Region r = RegionOf(s, w, h);
    const bool whole = r.x0 == 0 && r.y0 == 0 && r.w == static_cast<int32_t>(w) && r.h == static_cast<int32_t>(h);
    const bool colour = format == PixelFormat::Bgr24;
    const bool plainColour = !colour || (s.wbRGain == 1.0 && s.wbBGain == 1.0 && s.chroma == 100);

    // The viewer's path: stored rows straight into the bitmap, bottom-up.
    if (identity_ && plainColour && whole && r.bin == 1 && s.angle == 0 && format != PixelFormat::Mono16) {
        const size_t rowBytes = size_t{w} * bpp;
        for (uint32_t y = 0; y < h; ++y) {
            std::byte* dst = rowAt(y);
            std::memcpy(dst, frame.data() + rowBytes * y, rowBytes);
            std::memset(dst + rowBytes, 0, g.stride - rowBytes);
        }
        return;
    }

    // Everything else through 12-bit samples.
    const int channels = colour ? 3 : 1;
    std::vector<uint16_t> work(static_cast<size_t>(r.outW) * r.outH * channels);
    const auto* src8 = reinterpret_cast<const uint8_t*>(frame.data());
    auto sample = [&](int32_t x, int32_t y, int c) -> uint32_t {
        const size_t at = (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * bpp;
        switch (format) {
        case PixelFormat::Mono8:
            return To12(src8[at]);
        case PixelFormat::Mono16:
            return static_cast<uint32_t>(src8[at] | (src8[at + 1] << 8)) >> 4;
        case PixelFormat::Bgr24:
            return To12(src8[at + static_cast<size_t>(c)]);
        }
        return 0;
    };
    // A region one pixel wide or high still gives one output pixel with
    // binning: it averages the pixels the region has, never one beyond it.
    const int32_t binW = std::min(r.bin, r.w);
    const int32_t binH = std::min(r.bin, r.h);
    const uint32_t n = static_cast<uint32_t>(binW * binH);
    for (int32_t y = 0; y < r.outH; ++y) {
        for (int32_t x = 0; x < r.outW; ++x) {
            for (int c = 0; c < channels; ++c) {
                uint32_t sum = 0;
                for (int32_t dy = 0; dy < binH; ++dy)
                    for (int32_t dx = 0; dx < binW; ++dx)
                        sum += sample(r.x0 + x * r.bin + dx, r.y0 + y * r.bin + dy, c);
                work[(static_cast<size_t>(y) * r.outW + x) * channels + c] = static_cast<uint16_t>(sum / n);
            }
        }
    }
    const double chroma = s.chroma >= 0 ? s.chroma / 100.0
                                        : (s.chromaGainDenom != 0 ? double(s.chromaGainNum) / s.chromaGainDenom : 1.0);
    for (size_t p = 0; p < work.size(); p += channels) {
        if (colour) {
            double b = work[p] * s.wbBGain;
            double gr = work[p + 1];
            double rd = work[p + 2] * s.wbRGain;
            const double luma = 0.114 * b + 0.587 * gr + 0.299 * rd;
            b = luma + (b - luma) * chroma;
            gr = luma + (gr - luma) * chroma;
            rd = luma + (rd - luma) * chroma;
            work[p] = lut_[static_cast<size_t>(std::clamp(std::lround(b), 0L, 4095L))];
            work[p + 1] = lut_[static_cast<size_t>(std::clamp(std::lround(gr), 0L, 4095L))];
            work[p + 2] = lut_[static_cast<size_t>(std::clamp(std::lround(rd), 0L, 4095L))];
        } else {
            work[p] = lut_[work[p]];
        }
    }

    // Rotation clockwise: output (ox, oy) takes work (x, y).
    const size_t outBpp = colour ? 3 : 1;
    for (int32_t oy = 0; oy < g.height; ++oy) {
        auto* row = reinterpret_cast<uint8_t*>(rowAt(static_cast<size_t>(oy)));
        std::memset(row, 0, g.stride);
        for (int32_t ox = 0; ox < g.width; ++ox) {
            int32_t x = ox;
            int32_t y = oy;
            switch (s.angle) {
            case 90:
                x = oy;
                y = r.outH - 1 - ox;
                break;
            case 180:
                x = r.outW - 1 - ox;
                y = r.outH - 1 - oy;
                break;
            case 270:
                x = r.outW - 1 - oy;
                y = ox;
                break;
            default:
                break;
            }
            const uint16_t* px = &work[(static_cast<size_t>(y) * r.outW + x) * channels];
            for (int c = 0; c < channels; ++c)
                row[static_cast<size_t>(ox) * outBpp + c] = static_cast<uint8_t>(px[c] >> 4);
        }
    }
}

} // namespace tvrs
