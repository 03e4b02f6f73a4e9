#pragma once

// Movies of frames in several depths and codecs, written by the tests that
// read them: stored 8-bit (through a palette of its own), 24-bit and 32-bit
// frames, and Motion-JPEG frames in colour or grey. The pictures are the
// sample pictures (sample::MakeFrame), so frame n differs from frame n + 1.

#include "SampleRecordings.h"
#include "formats/AviInit.h"
#include "formats/JpegCodec.h"
#include "formats/LibraryJpeg.h"
#include "formats/RiffAviFile.h"
#include "formats/VideoCodec.h"
#include "foundation/Dib.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace avitest {

// A movie of one video stream with the given format block and samples.
inline std::string WriteStream(const testing_support::TempDir& dir, const std::vector<uint8_t>& format,
                        const std::vector<std::vector<uint8_t>>& samples)
{
    const std::string path = (dir / "stream.avi").string();
    std::shared_ptr<RiffAviFile> file;
    EXPECT_EQ(RiffAviFile::Open(path, OF_CREATE | OF_WRITE, file), AVIERR_OK);
    DibHeader h;
    DibHeader::Read(format.data(), format.size(), h);
    AviStreamInfo info;
    InitVideoStreamInfo(info, h.biWidth, std::abs(h.biHeight), 0, h.biCompression, 1, 25);
    std::shared_ptr<RiffStream> stream;
    EXPECT_EQ(file->CreateStream(info, stream), AVIERR_OK);
    EXPECT_EQ(stream->SetFormat(0, format.data(), static_cast<int32_t>(format.size())), AVIERR_OK);
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(stream->Write(static_cast<int32_t>(i), 1, samples[i].data(), static_cast<int32_t>(samples[i].size()),
                                AVIIF_KEYFRAME, nullptr, nullptr),
                  AVIERR_OK);
    EXPECT_EQ(file->Close(), AVIERR_OK);
    return path;
}

inline std::vector<uint8_t> FormatBlock(int32_t width, int32_t height, int32_t bits, uint32_t compression,
                                 const std::vector<uint32_t>& palette = {})
{
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = static_cast<uint16_t>(bits);
    h.biCompression = compression;
    h.biSizeImage = DibImageBytes(width, height, bits);
    h.biClrUsed = static_cast<uint32_t>(palette.size());
    std::vector<uint8_t> bytes(DibHeader::Size + 4 * palette.size());
    h.Write(bytes.data());
    for (size_t i = 0; i < palette.size(); ++i)
        for (int b = 0; b < 4; ++b)
            bytes[DibHeader::Size + 4 * i + b] = static_cast<uint8_t>(palette[i] >> (8 * b));
    return bytes;
}

// Stored frames of `bits` bits a pixel (8: through a palette of its own),
// or Motion-JPEG frames of the colour or grey pictures; Stored24TopDown:
// 24-bit frames whose format's negative height puts the top row first.
enum class Source { Stored8, Stored24, Stored32, Jpeg, GreyJpeg, Stored24TopDown };

inline std::string WriteSource(const testing_support::TempDir& dir, Source source, int32_t width, int32_t height,
                        int frames)
{
    std::vector<std::vector<uint8_t>> samples;
    std::vector<uint32_t> palette;
    if (source == Source::Stored8)
        for (uint32_t i = 0; i < 256; ++i)
            palette.push_back((i * 7 % 256) | (255 - i) << 8 | (i * 3 % 256) << 16);
    const int32_t bits = source == Source::Stored8 ? 8 : source == Source::Stored32 ? 32 : 24;
    for (int n = 0; n < frames; ++n) {
        const std::vector<uint8_t> picture = sample::MakeFrame(width, height, n, frames).toBottomUp();
        const size_t stride24 = DibRowBytes(width, 24);
        if (source == Source::Stored24) {
            samples.push_back(picture);
            continue;
        }
        if (source == Source::Stored24TopDown) {
            // The program's bitmaps hold their rows top down, as the file does.
            const Bitmap topDown = sample::MakeFrame(width, height, n, frames);
            samples.emplace_back(topDown.bits(), topDown.bits() + topDown.byteSize());
            continue;
        }
        if (source == Source::Jpeg) {
            std::vector<uint8_t> jpeg;
            EXPECT_EQ(CompressJpeg(picture.data(), width, height, jpeg, 90, JpegDctAccurate), 0);
            samples.push_back(std::move(jpeg));
            continue;
        }
        if (source == Source::GreyJpeg) {
            // One component, as grey cameras write it (our encoder never does).
            jpegtest::LibraryJpegForm form;
            form.width = width;
            form.height = height;
            samples.push_back(jpegtest::LibraryJpeg(form, [&](int y, std::vector<uint8_t>& row) {
                for (int32_t x = 0; x < width; ++x)
                    row[x] = picture[(height - 1 - y) * stride24 + 3 * x];
            }));
            continue;
        }
        const size_t stride = DibRowBytes(width, bits);
        std::vector<uint8_t> frame(stride * height, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const uint8_t* p = picture.data() + y * stride24 + 3 * x;
                if (bits == 8)
                    frame[y * stride + x] = static_cast<uint8_t>(p[0] ^ p[2]);
                else
                    for (int c = 0; c < 4; ++c)
                        frame[y * stride + 4 * x + c] = c < 3 ? p[c] : uint8_t{0x5A}; // the fourth byte is not shown
            }
        samples.push_back(std::move(frame));
    }
    const uint32_t compression = source == Source::Jpeg || source == Source::GreyJpeg ? fccMJPG : 0;
    const int32_t formatBits = compression != 0 ? 24 : bits;
    const int32_t formatHeight = source == Source::Stored24TopDown ? -height : height;
    return WriteStream(dir, FormatBlock(width, formatHeight, formatBits, compression, palette), samples);
}


} // namespace avitest
