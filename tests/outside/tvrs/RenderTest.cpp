#include "foundation/Dib.h"
#include "outside/tvrs/Render.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tvrs;

namespace {

constexpr uint32_t kW = 10;
constexpr uint32_t kH = 7;

// A frame whose every sample differs, so any misplaced pixel shows.
std::vector<std::byte> TestFrame(PixelFormat format)
{
    const uint32_t bpp = BytesPerPixel(format);
    std::vector<std::byte> frame(size_t{kW} * kH * bpp);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::byte>((i * 37 + 11) & 0xFF);
    return frame;
}

// The expected picture, top-down, one value per channel: computed the plain
// way, pixel by pixel, from what each setting means.
std::vector<std::vector<std::vector<int>>> Reference(const std::vector<std::byte>& frame, PixelFormat format,
                                                     const RenderSettings& s)
{
    const int channels = format == PixelFormat::Bgr24 ? 3 : 1;
    const int bpp = static_cast<int>(BytesPerPixel(format));
    int x0 = 0, y0 = 0, w = kW, h = kH;
    if (s.cutout.right >= s.cutout.left) {
        x0 = s.cutout.left;
        y0 = s.cutout.top;
        w = s.cutout.right - s.cutout.left + 1;
        h = s.cutout.bottom - s.cutout.top + 1;
    }
    const int bin = s.binning ? 2 : 1;
    // A region narrower than the binning averages the pixels it has.
    const int binW = std::min(bin, w), binH = std::min(bin, h);
    const int bw = std::max(1, w / bin), bh = std::max(1, h / bin);
    const Lut lut = BuildLut(s);
    auto at = [&](int x, int y, int c) {
        const size_t i = (static_cast<size_t>(y) * kW + x) * bpp;
        if (format == PixelFormat::Mono16)
            return (std::to_integer<int>(frame[i]) | std::to_integer<int>(frame[i + 1]) << 8) >> 4;
        const int v = std::to_integer<int>(frame[i + c]);
        return v << 4 | v >> 4;
    };
    std::vector<std::vector<std::vector<int>>> binned(bh, std::vector<std::vector<int>>(bw, std::vector<int>(channels)));
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (int dy = 0; dy < binH; ++dy)
                    for (int dx = 0; dx < binW; ++dx)
                        sum += at(x0 + x * bin + dx, y0 + y * bin + dy, c);
                binned[y][x][c] = lut[sum / (binW * binH)] >> 4;
            }
    const bool swap = s.angle == 90 || s.angle == 270;
    const int ow = swap ? bh : bw, oh = swap ? bw : bh;
    std::vector<std::vector<std::vector<int>>> out(oh, std::vector<std::vector<int>>(ow));
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            // Clockwise: (x, y) moves to (bh-1-y, x) for 90 degrees.
            int ox = x, oy = y;
            if (s.angle == 90) {
                ox = bh - 1 - y;
                oy = x;
            } else if (s.angle == 180) {
                ox = bw - 1 - x;
                oy = bh - 1 - y;
            } else if (s.angle == 270) {
                ox = y;
                oy = bw - 1 - x;
            }
            out[oy][ox] = binned[y][x];
        }
    return out;
}

struct RenderCase {
    const char* name;
    PixelFormat format;
    int16_t angle = 0;
    CutoutRect cutout{};
    int32_t binning = 0;
    bool invertTable = false;
    int16_t brightness = 0;
};

class RenderAgainstReference : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderAgainstReference, MatchesPixelForPixel)
{
    const RenderCase& c = GetParam();
    RenderSettings s;
    s.angle = c.angle;
    s.cutout = c.cutout;
    s.binning = c.binning;
    s.brightness = c.brightness;
    if (c.invertTable) {
        for (size_t i = 0; i < kLutEntries; ++i)
            s.table[i] = static_cast<uint16_t>(4095 - i);
        s.luminanceEncoding = 3;
    }
    const std::vector<std::byte> frame = TestFrame(c.format);
    Renderer renderer;
    renderer.SetSettings(s);
    std::vector<std::byte> dib(MaxFrameBufferSize(kW, kH));
    const size_t n = renderer.Render(frame, c.format, kW, kH, dib);
    ASSERT_GT(n, 0u);

    PackedDib packed;
    ASSERT_TRUE(ReadPackedDib(reinterpret_cast<const uint8_t*>(dib.data()), n, packed));
    const auto expected = Reference(frame, c.format, s);
    const int oh = static_cast<int>(expected.size());
    const int ow = static_cast<int>(expected[0].size());
    ASSERT_EQ(packed.header.biWidth, ow);
    ASSERT_EQ(packed.header.biHeight, oh) << "bottom-up rows";
    const int channels = c.format == PixelFormat::Bgr24 ? 3 : 1;
    EXPECT_EQ(packed.header.biBitCount, channels * 8);
    if (channels == 1) {
        ASSERT_EQ(packed.colours.size(), 256u);
        EXPECT_EQ(packed.colours[200], 0x00C8C8C8u);
    }
    const size_t stride = DibStride(ow, channels * 8);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x)
            for (int ch = 0; ch < channels; ++ch) {
                const uint8_t got = packed.pixels[stride * static_cast<size_t>(oh - 1 - y) + x * channels + ch];
                ASSERT_EQ(got, expected[y][x][ch]) << "x " << x << " y " << y << " channel " << ch;
            }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderAgainstReference,
    ::testing::Values(RenderCase{.name = "mono8 as stored", .format = PixelFormat::Mono8},
                      RenderCase{.name = "rgb as stored", .format = PixelFormat::Bgr24},
                      RenderCase{.name = "mono16 to eight bits", .format = PixelFormat::Mono16},
                      RenderCase{.name = "mono8 rotated 90", .format = PixelFormat::Mono8, .angle = 90},
                      RenderCase{.name = "rgb rotated 180", .format = PixelFormat::Bgr24, .angle = 180},
                      RenderCase{.name = "mono16 rotated 270", .format = PixelFormat::Mono16, .angle = 270},
                      RenderCase{.name = "mono8 cut out", .format = PixelFormat::Mono8, .cutout = {2, 1, 7, 5}},
                      RenderCase{.name = "rgb cut out and rotated 90",
                                 .format = PixelFormat::Bgr24,
                                 .angle = 90,
                                 .cutout = {1, 2, 8, 6}},
                      RenderCase{.name = "mono8 binned", .format = PixelFormat::Mono8, .binning = 1},
                      RenderCase{.name = "rgb binned and cut out",
                                 .format = PixelFormat::Bgr24,
                                 .cutout = {0, 0, 7, 5},
                                 .binning = 2},
                      // One-pixel regions at the frame's last column, row
                      // and corner: binning must stay inside the frame.
                      RenderCase{.name = "mono8 last column binned",
                                 .format = PixelFormat::Mono8,
                                 .cutout = {9, 0, 9, 6},
                                 .binning = 1},
                      RenderCase{.name = "rgb last row binned",
                                 .format = PixelFormat::Bgr24,
                                 .cutout = {0, 6, 9, 6},
                                 .binning = 2},
                      RenderCase{.name = "mono16 last pixel binned rotated 90",
                                 .format = PixelFormat::Mono16,
                                 .angle = 90,
                                 .cutout = {9, 6, 9, 6},
                                 .binning = 1},
                      RenderCase{.name = "mono8 through an inverting table",
                                 .format = PixelFormat::Mono8,
                                 .invertTable = true},
                      RenderCase{.name = "rgb through an inverting table rotated 270",
                                 .format = PixelFormat::Bgr24,
                                 .angle = 270,
                                 .invertTable = true},
                      RenderCase{.name = "mono8 brighter", .format = PixelFormat::Mono8, .brightness = 100}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(Render, ToneTableFollowsTheSettings)
{
    RenderSettings s;
    EXPECT_TRUE(IsIdentity(BuildLut(s)));
    s.gain = 6;
    EXPECT_EQ(BuildLut(s)[1000], 2000);
    EXPECT_EQ(BuildLut(s)[3000], 4095) << "clipped";
    s = {};
    s.contrast = 200;
    EXPECT_EQ(BuildLut(s)[2048], 2048) << "contrast turns about the middle";
    EXPECT_EQ(BuildLut(s)[2148], 2248);
    s = {};
    s.brightness = -1024;
    EXPECT_EQ(BuildLut(s)[4095], 0) << "a full swing at the end of the scale";
    s = {};
    s.luminanceEncoding = 2;
    s.customMin = 1000;
    s.customMax = 3000;
    EXPECT_EQ(BuildLut(s)[999], 0);
    EXPECT_EQ(BuildLut(s)[2000], 2048);
    EXPECT_EQ(BuildLut(s)[3001], 4095);
}

TEST(Render, WhiteBalanceGainsScaleRedAndBlue)
{
    RenderSettings s;
    s.wbRGain = 2.0;
    s.wbBGain = 0.5;
    Renderer renderer;
    renderer.SetSettings(s);
    const std::vector<std::byte> frame = {std::byte{100}, std::byte{100}, std::byte{100}}; // B, G, R
    std::vector<std::byte> dib(MaxFrameBufferSize(1, 1));
    ASSERT_GT(renderer.Render(frame, PixelFormat::Bgr24, 1, 1, dib), 0u);
    EXPECT_EQ(std::to_integer<int>(dib[40]), 50);
    EXPECT_EQ(std::to_integer<int>(dib[41]), 100);
    EXPECT_EQ(std::to_integer<int>(dib[42]), 200);
}

TEST(Render, ChromaZeroLeavesGrey)
{
    RenderSettings s;
    s.chroma = 0;
    Renderer renderer;
    renderer.SetSettings(s);
    const std::vector<std::byte> frame = {std::byte{0}, std::byte{0}, std::byte{255}};
    std::vector<std::byte> dib(MaxFrameBufferSize(1, 1));
    ASSERT_GT(renderer.Render(frame, PixelFormat::Bgr24, 1, 1, dib), 0u);
    EXPECT_EQ(dib[40], dib[41]);
    EXPECT_EQ(dib[41], dib[42]);
}

TEST(Render, RefusesABufferTooSmall)
{
    Renderer renderer;
    const std::vector<std::byte> frame = TestFrame(PixelFormat::Mono8);
    std::vector<std::byte> dib(40 + 1024 + 10);
    EXPECT_EQ(renderer.Render(frame, PixelFormat::Mono8, kW, kH, dib), 0u);
}

} // namespace
