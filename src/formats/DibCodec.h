#pragma once

// The "DIB " codec: uncompressed frames. Compression stores the frame as it
// is; decompression turns 8-bit (colour table), 16-bit (5-5-5), 24-bit and
// 32-bit rows, bottom-up or top-down, into 24-bit bottom-up rows.

#include "formats/VideoCodec.h"

class DibCodec : public VideoCodec {
public:
    CodecInfo Info() const override;
    bool GetCompressFormat(const uint8_t* input, size_t inputSize, std::vector<uint8_t>& format) const override;
    bool CompressBegin(const uint8_t* input, size_t inputSize, const CodecSettings& settings) override;
    bool Compress(const uint8_t* frame, size_t size, std::vector<uint8_t>& out, bool& key) override;
    bool CanDecompress(const uint8_t* format, size_t formatSize) const override;
    int32_t Decompress(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                       uint8_t* out, size_t outSize) override;

private:
    uint32_t frameBytes_ = 0;
};
