#pragma once

// Motion-JPEG through the program's JPEG codec, under its FOURCC: "MJPG"
// (one picture per frame) and the camera family's "ZMJG" and "ZMJP" (two-field
// frames). Decoding takes either kind of frame whatever the FOURCC says.

#include "formats/CJpeg2.h"
#include "formats/JpegCodec.h"
#include "formats/VideoCodec.h"

#include <array>

// The 68-byte Motion-JPEG stream format: a bitmap header (24 bits, the given
// compression and image size) followed by the extension offset 44 and the
// JPEG information block (baseline, YCbCr, 8 bits, subsampling 2 x 1).
std::array<uint8_t, 68> MjpegFormatBlock(int32_t width, int32_t height, uint32_t imageSize, uint32_t fourcc);

class MjpegCodec : public VideoCodec {
public:
    MjpegCodec(uint32_t fourcc, bool twoFields) : fourcc_(fourcc), twoFields_(twoFields) {}

    CodecInfo Info() const override;
    bool GetCompressFormat(const uint8_t* input, size_t inputSize, std::vector<uint8_t>& format) const override;
    bool CompressBegin(const uint8_t* input, size_t inputSize, const CodecSettings& settings) override;
    bool Compress(const uint8_t* frame, size_t size, std::vector<uint8_t>& out, bool& key) override;
    void CompressEnd() override;
    bool CanDecompress(const uint8_t* format, size_t formatSize) const override;
    int32_t Decompress(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                       uint8_t* out, size_t outSize) override;
    int32_t DecompressTopDown(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                              uint8_t* out, size_t outSize) override;
    int32_t DecompressPaint(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                            uint8_t* out, size_t outSize) override;

    // JPEG quality for a quality on the 0..10000 scale (-1: default 75).
    static int32_t JpegQuality(int32_t quality);

private:
    int32_t DecompressRows(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                           uint8_t* out, size_t outSize, JpegRows order);

    uint32_t fourcc_;
    bool twoFields_;
    CJpeg2 encoder_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t quality_ = 75;
    uint32_t frameBytes_ = 0;
    std::vector<uint8_t> grey_;
};
