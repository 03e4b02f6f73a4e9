// JPEG encode and decode of a 1024x1024 24-bit bottom-up frame through our
// codec, each beside a baseline that drives libjpeg directly on the same
// buffer with the same settings (BGR input, row pointers, same DCT method,
// same quality and density), so the two differ only by our wrapper; the
// encode is also set against tjbench's settings (quality 85, 4:2:0), and so is
// the Motion-JPEG AVI writer's Encode on 1 and 8 threads. Last, a
// crafted progressive picture of 8192 x 8192 pixels and 5000 scans, which the
// decoder must refuse at its scan cap without first decoding 500 of them.

#include "conversion/AviWriters.h"
#include "formats/Bitmap.h"
#include "formats/CJpeg2.h"
#include "formats/JpegCodec.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int32_t Size = 1024;

// Smooth gradients with a little texture, so the stream size is typical.
const std::vector<uint8_t>& frame()
{
    static const std::vector<uint8_t> pixels = [] {
        std::vector<uint8_t> p(JpegStride(Size, 3) * Size);
        uint32_t seed = 1;
        for (int32_t y = 0; y < Size; ++y)
            for (int32_t x = 0; x < Size; ++x) {
                seed = seed * 1103515245 + 12345;
                const int noise = static_cast<int>((seed >> 16) & 15);
                uint8_t* px = p.data() + y * JpegStride(Size, 3) + 3 * x;
                px[0] = static_cast<uint8_t>(x / 4 + noise);
                px[1] = static_cast<uint8_t>(y / 4 + noise);
                px[2] = static_cast<uint8_t>((x + y) / 8 + noise);
            }
        return p;
    }();
    return pixels;
}

std::vector<uint8_t> encoded(int quality)
{
    std::vector<uint8_t> out;
    CompressJpeg(frame().data(), Size, Size, out, quality, JpegDctFloat);
    return out;
}

J_DCT_METHOD method(int32_t dct)
{
    return dct == JpegDctFast ? JDCT_IFAST : dct == JpegDctFloat ? JDCT_FLOAT : JDCT_ISLOW;
}

void libjpegCompress(const uint8_t* pixels, int quality, int32_t dct, std::vector<uint8_t>& out)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr err {};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = out.data();
    unsigned long size = out.size();
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = Size;
    cinfo.image_height = Size;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, FALSE);
    cinfo.dct_method = method(dct);
    cinfo.density_unit = 2;
    cinfo.X_density = cinfo.Y_density = 56;
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = JpegStride(Size, 3);
    JSAMPROW rows[16];
    while (cinfo.next_scanline < cinfo.image_height) {
        JDIMENSION n = 0;
        for (; n < 16 && cinfo.next_scanline + n < cinfo.image_height; ++n)
            rows[n] = const_cast<JSAMPROW>(pixels + (Size - 1 - (cinfo.next_scanline + n)) * stride);
        jpeg_write_scanlines(&cinfo, rows, n);
    }
    jpeg_finish_compress(&cinfo);
    if (buffer != out.data())
        std::free(buffer);
    jpeg_destroy_compress(&cinfo);
    benchmark::DoNotOptimize(size);
}

void libjpegDecode(const std::vector<uint8_t>& jpeg, uint8_t* out, int32_t dct)
{
    jpeg_decompress_struct cinfo {};
    jpeg_error_mgr err {};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGR;
    cinfo.dct_method = method(dct);
    jpeg_start_decompress(&cinfo);
    const size_t stride = JpegStride(Size, 3);
    JSAMPROW rows[8];
    while (cinfo.output_scanline < cinfo.output_height) {
        JDIMENSION n = 0;
        for (; n < 8 && cinfo.output_scanline + n < cinfo.output_height; ++n)
            rows[n] = out + (Size - 1 - (cinfo.output_scanline + n)) * stride;
        jpeg_read_scanlines(&cinfo, rows, n);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

// Quality 75 (conversion, snapshots, OpenDML writer) and 76 (Motion-JPEG AVI).
void qualities(benchmark::internal::Benchmark* b)
{
    b->Arg(75)->Arg(76)->Unit(benchmark::kMillisecond);
}

void BM_Encode_Ours(benchmark::State& state)
{
    std::vector<uint8_t> out;
    for (auto _ : state) {
        CompressJpeg(frame().data(), Size, Size, out, static_cast<int32_t>(state.range(0)), JpegDctFloat);
        benchmark::DoNotOptimize(out.data());
    }
}
// Quality 85 as well: the float DCT the AVI writers ask for, at the
// quality of the tjbench anchor below.
BENCHMARK(BM_Encode_Ours)->Apply(qualities)->Arg(85);

// The accurate integer DCT through our codec at the anchor's quality: the
// method that would stand in for the float one.
void BM_Encode_OursAccurateQ85(benchmark::State& state)
{
    std::vector<uint8_t> out;
    for (auto _ : state) {
        CompressJpeg(frame().data(), Size, Size, out, 85, JpegDctAccurate);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Encode_OursAccurateQ85)->Unit(benchmark::kMillisecond);

void BM_Encode_Persistent_Ours(benchmark::State& state)
{
    CJpeg2 encoder;
    encoder.Create(Size, Size, static_cast<int32_t>(state.range(0)), JpegDctFloat);
    std::vector<uint8_t> out(JpegStride(Size, 3) * Size + 768);
    for (auto _ : state)
        benchmark::DoNotOptimize(encoder.Compress(frame().data(), out.data(), out.size()));
}
BENCHMARK(BM_Encode_Persistent_Ours)->Apply(qualities);

void BM_Encode_LibjpegBaseline(benchmark::State& state)
{
    std::vector<uint8_t> out(JpegStride(Size, 3) * Size + 768);
    for (auto _ : state)
        libjpegCompress(frame().data(), static_cast<int>(state.range(0)), JpegDctFloat, out);
}
BENCHMARK(BM_Encode_LibjpegBaseline)->Apply(qualities);

// The anchor of the AVI writers' encode: what tjbench measures at quality 85
// with 4:2:0 sampling (its default accurate integer DCT, B, G, R input),
// through the same library in this process, so the CPU columns compare.
void BM_Encode_TjbenchQ85(benchmark::State& state)
{
    std::vector<uint8_t> out(JpegStride(Size, 3) * Size + 768);
    for (auto _ : state)
        libjpegCompress(frame().data(), 85, JpegDctAccurate, out);
}
BENCHMARK(BM_Encode_TjbenchQ85)->Unit(benchmark::kMillisecond);

// The Motion-JPEG AVI writer's own Encode, as a conversion's worker calls it
// for every frame, at the conversion's default quality: against the anchor
// above.
void BM_Encode_MjpegAviWriter(benchmark::State& state)
{
    const size_t stride = JpegStride(Size, 3);
    const Bitmap picture = Bitmap::fromBottomUp(frame().data(), stride * Size, Size, Size, 24);
    conversion::AviWriterSettings settings;
    settings.width = Size;
    settings.height = Size;
    settings.quality = 7500;
    const conversion::MjpegAviWriter writer(settings);
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.Encode(picture, 0, 0, error));
}
BENCHMARK(BM_Encode_MjpegAviWriter)->Unit(benchmark::kMillisecond)->Threads(1)->Threads(8);
BENCHMARK(BM_Encode_TjbenchQ85)->Unit(benchmark::kMillisecond)->Threads(8);

void BM_EncodeFields_Ours(benchmark::State& state)
{
    std::vector<uint8_t> out;
    for (auto _ : state) {
        CompressJpegFields(frame().data(), Size, Size, out, static_cast<int32_t>(state.range(0)), JpegDctFloat, 0);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_EncodeFields_Ours)->Apply(qualities);

void BM_Decode_Ours(benchmark::State& state)
{
    const std::vector<uint8_t> jpeg = encoded(static_cast<int>(state.range(0)));
    std::vector<uint8_t> out(JpegStride(Size, 3) * Size);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpegToBuffer(jpeg.data(), jpeg.size(), out.data(), out.size(), JpegDctFast));
}
BENCHMARK(BM_Decode_Ours)->Apply(qualities);

void BM_Decode_LibjpegBaseline(benchmark::State& state)
{
    const std::vector<uint8_t> jpeg = encoded(static_cast<int>(state.range(0)));
    std::vector<uint8_t> out(JpegStride(Size, 3) * Size);
    for (auto _ : state) {
        libjpegDecode(jpeg, out.data(), JpegDctFast);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Decode_LibjpegBaseline)->Apply(qualities);

} // namespace

namespace {

// A uniform grey progressive picture whose last scan is repeated until the
// picture has `scans` scans, as a crafted file has it.
std::vector<uint8_t> manyScans(JDIMENSION side, size_t scans)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr err {};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = side;
    cinfo.image_height = side;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(side, 128);
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.next_scanline < cinfo.image_height)
        jpeg_write_scanlines(&cinfo, rows, 1);
    jpeg_finish_compress(&cinfo);
    const std::vector<uint8_t> picture(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    size_t last = 0;
    size_t written = 0;
    for (size_t i = 0; i + 1 < picture.size(); ++i)
        if (picture[i] == 0xFF && picture[i + 1] == 0xDA) {
            last = i;
            ++written;
        }
    std::vector<uint8_t> out(picture.begin(), picture.end() - 2);
    for (; written < scans; ++written)
        out.insert(out.end(), picture.begin() + static_cast<std::ptrdiff_t>(last), picture.end() - 2);
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

void BM_Decode_RefusesThousandsOfScans(benchmark::State& state)
{
    constexpr JDIMENSION side = 8192;
    const std::vector<uint8_t> crafted = manyScans(side, 5000);
    std::vector<uint8_t> out(JpegStride(side, 1) * side);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpegToBuffer(crafted.data(), crafted.size(), out.data(), out.size(), JpegDctFast));
}
BENCHMARK(BM_Decode_RefusesThousandsOfScans)->Unit(benchmark::kMillisecond);

} // namespace
