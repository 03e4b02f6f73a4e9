#pragma once

// A stream that compresses the frames written to it with a codec of the codec
// table and writes them to a source stream: its format is that of the
// uncompressed frames; the source gets the codec's format. Options naming no
// codec (0) or "DIB " pass frames through unchanged.

#include "formats/RiffStream.h"
#include "formats/VideoCodec.h"

#include <memory>

class RiffCompressedStream : public RiffStream {
public:
    // AVIERR_NOCOMPRESSOR when the options name a codec the table lacks.
    static int32_t Make(std::shared_ptr<RiffStream> source, const AviCompressOptions& options,
                        std::shared_ptr<RiffStream>& stream);

    int32_t Info(AviStreamInfo& info) override;
    int32_t ReadFormat(int32_t position, void* buffer, int32_t* size) override;
    // AVIERR_COMPRESSOR when the codec cannot compress frames of that format.
    int32_t SetFormat(int32_t position, const void* format, int32_t size) override;
    int32_t Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                 int32_t* samplesRead) override;
    int32_t Write(int32_t start, int32_t samples, const void* data, int32_t size, uint32_t flags,
                  int32_t* samplesWritten, int32_t* bytesWritten) override;
    int32_t ReadData(uint32_t ckid, void* buffer, int32_t* size) override;
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override;
    bool IsKeyFrame(int32_t position) override;

private:
    RiffCompressedStream(std::shared_ptr<RiffStream> source, const AviCompressOptions& options,
                         std::unique_ptr<VideoCodec> codec);

    std::shared_ptr<RiffStream> source_;
    AviCompressOptions options_;
    std::unique_ptr<VideoCodec> codec_;
    bool started_ = false;
    std::vector<uint8_t> compressed_;
};
