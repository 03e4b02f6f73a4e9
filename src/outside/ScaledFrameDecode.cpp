#include "outside/ScaledFrameDecode.h"

#include "formats/JpegCodec.h"

#include <algorithm>
#include <array>

namespace outside {

namespace {

constexpr std::array<int32_t, 3> kDenominators{2, 4, 8};

// The JPEG header of a frame, checked against the stream's frame size as
// the codec checks it: a frame of another size is not this movie's.
bool FrameHeader(AviFrameReader& reader, const std::vector<uint8_t>& sample, JpegHeader& header)
{
    const DibHeader& format = reader.FrameFormat();
    return ReadJpegHeader(sample.data(), sample.size(), header) == 0 && header.width == format.biWidth &&
           header.height == format.biHeight;
}

} // namespace

bool ScaledFrameSize(AviFrameReader& reader, int32_t denominator, int32_t& width, int32_t& height)
{
    width = height = 0;
    if (reader.Stored() || std::find(kDenominators.begin(), kDenominators.end(), denominator) == kDenominators.end())
        return false;
    const std::vector<uint8_t>* sample = reader.ReadSample(0);
    JpegHeader header;
    if (sample == nullptr || !FrameHeader(reader, *sample, header))
        return false;
    const JpegHeader scaled = JpegScaledHeader(header, denominator);
    width = scaled.width;
    height = scaled.height;
    return width > 0 && height > 0;
}

bool DecodeScaledFrame(AviFrameReader& reader, int32_t n, Bitmap& frame)
{
    const bool paint = frame.bitCount() == 32;
    if (reader.Stored() || (!paint && frame.bitCount() != 24))
        return false;
    const std::vector<uint8_t>* sample = reader.ReadSample(n);
    JpegHeader header;
    if (sample == nullptr || !FrameHeader(reader, *sample, header) || (!paint && header.components != 3))
        return false;
    for (const int32_t denominator : kDenominators) {
        const JpegHeader scaled = JpegScaledHeader(header, denominator);
        if (scaled.width != frame.width() || scaled.height != frame.height())
            continue;
        // The bitmap's rows are padded as the decoder pads them: 4 bytes.
        return DecodeJpegScaled(sample->data(), sample->size(), denominator, frame.bits(), frame.byteSize(),
                                JpegDctFast, paint ? JpegRows::TopDownPaint : JpegRows::TopDown) == 0;
    }
    return false;
}

} // namespace outside
