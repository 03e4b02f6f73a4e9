#pragma once

// One open video codec of the codec table: the role an installed compressor
// or decompressor plays for the AVI layer. Formats are stream formats as
// files store them (a 40-byte bitmap header, maybe followed by a colour table
// or codec data); uncompressed frames are DIB rows (bottom-up, each row
// padded to 4 bytes). Decoded frames are always 24-bit DIB rows.

#include "formats/AviTypes.h"
#include "foundation/Dib.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct CodecSettings {
    int32_t quality = -1; // 0..10000; -1 for the codec's default
    int32_t keyRate = 1;  // a key frame at least every keyRate frames
    int32_t dataRate = 0; // bytes per second wanted; 0 for none
    uint32_t rate = 0;
    uint32_t scale = 0;
};

class VideoCodec {
public:
    virtual ~VideoCodec() = default;

    virtual CodecInfo Info() const = 0;

    // The compressed stream format for frames of the `input` format; false
    // when the codec cannot compress them.
    virtual bool GetCompressFormat(const uint8_t* input, size_t inputSize, std::vector<uint8_t>& format) const = 0;
    // The codec's state block. These codecs keep none, so only an empty block
    // is accepted.
    virtual bool SetState(const std::vector<uint8_t>& state) { return state.empty(); }
    // Prepares compression of frames of the `input` format.
    virtual bool CompressBegin(const uint8_t* input, size_t inputSize, const CodecSettings& settings) = 0;
    // Compresses one frame of `size` bytes into `out` (replaced); `key` tells
    // whether the result is a key frame. False on failure.
    virtual bool Compress(const uint8_t* frame, size_t size, std::vector<uint8_t>& out, bool& key) = 0;
    virtual void CompressEnd() {}

    // Whether the codec decodes samples of this stream format.
    virtual bool CanDecompress(const uint8_t* format, size_t formatSize) const = 0;
    // Decodes one sample into out[0 .. outSize) as DecodedFrameFormat gives.
    // AVIERR_OK, AVIERR_BUFFERTOOSMALL, or AVIERR_BADFORMAT for a sample that
    // does not decode into a frame of the stream's size.
    virtual int32_t Decompress(const uint8_t* format, size_t formatSize, const uint8_t* sample, size_t sampleSize,
                               uint8_t* out, size_t outSize) = 0;
    // The same with the rows from the top of the picture down (the program's
    // bitmaps), for a codec that can write them so; AVIERR_UNSUPPORTED when
    // it only writes DIB rows, which the caller then turns over.
    virtual int32_t DecompressTopDown(const uint8_t* /*format*/, size_t /*formatSize*/, const uint8_t* /*sample*/,
                                      size_t /*sampleSize*/, uint8_t* /*out*/, size_t /*outSize*/)
    {
        return AVIERR_UNSUPPORTED;
    }
    // The same top down in the views' 32-bit format (B, G, R, 255; rows of
    // 4 x width bytes), for a codec that can write it so; AVIERR_UNSUPPORTED
    // when it cannot, and the caller converts rows it decoded.
    virtual int32_t DecompressPaint(const uint8_t* /*format*/, size_t /*formatSize*/, const uint8_t* /*sample*/,
                                    size_t /*sampleSize*/, uint8_t* /*out*/, size_t /*outSize*/)
    {
        return AVIERR_UNSUPPORTED;
    }
};

// The format of decoded frames of a stream: 24 bits, bottom-up, the stream's
// width and height; biSizeImage is 0 when the frame cannot be held.
DibHeader DecodedFrameFormat(const DibHeader& stream);
// Row bytes of a DIB row and the bytes of a whole DIB, 0 when they do not fit 32 bits.
uint32_t DibRowBytes(int32_t width, int32_t bitCount);
uint32_t DibImageBytes(int32_t width, int32_t height, int32_t bitCount);
