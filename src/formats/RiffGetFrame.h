#pragma once

// Reads decoded frames of a video stream through the codec table: each frame
// as a packed bitmap (40-byte header, then 24-bit DIB rows), the role of a
// frame reader opened on a stream.

#include "formats/RiffStream.h"
#include "formats/VideoCodec.h"

#include <memory>
#include <vector>

class RiffGetFrame {
public:
    // Decoded frames larger than this are refused.
    static constexpr uint32_t MaxFrameBytes = 256u << 20;
    // Decoded bytes one stored byte can give at most: JPEG spends at least a
    // bit on every 8 x 8 block of a component, of 3 bytes a pixel decoded.
    static constexpr uint64_t MaxBytesPerStoredByte = 8 * 64 * 3;

    // Whether the stream's samples together hold enough data to decode to
    // frames of `frameBytes`, so that a small file claiming huge frames is
    // refused before their buffer is allocated. Stops reading sample sizes
    // as soon as they are enough.
    static bool StreamCanFill(RiffStream& stream, uint32_t frameBytes);

    // Null when no codec decodes the stream's format, its frames are larger
    // than its samples can fill, or `wanted` asks for anything but 24-bit
    // frames of the stream's size.
    static std::unique_ptr<RiffGetFrame> Open(std::shared_ptr<RiffStream> stream, const DibHeader* wanted);

    // The frame at the position, valid until the next call; null when the
    // sample cannot be read or decoded.
    const uint8_t* GetFrame(int32_t position);
    size_t FrameSize() const { return frame_.size(); }
    const DibHeader& FrameFormat() const { return decoded_; }

private:
    RiffGetFrame() = default;

    std::shared_ptr<RiffStream> stream_;
    std::vector<uint8_t> format_;
    std::unique_ptr<VideoCodec> codec_;
    DibHeader decoded_;
    std::vector<uint8_t> sample_;
    std::vector<uint8_t> frame_;
};
