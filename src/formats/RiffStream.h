#pragma once

// One stream of an AVI file, or a stream made over another one (compressed,
// editable): the calls the movie classes make on a stream. Results are
// AVIERR numbers; positions are sample numbers from 0. A sample is one chunk
// of the file (one frame of a video stream).

#include "formats/AviTypes.h"

#include <cstdint>

class RiffStream {
public:
    virtual ~RiffStream() = default;

    virtual int32_t Info(AviStreamInfo& info) = 0;
    // The format; with a null buffer only *size is set (to the format's size),
    // else *size is the buffer's size on entry and the bytes copied on return.
    virtual int32_t ReadFormat(int32_t position, void* buffer, int32_t* size) = 0;
    virtual int32_t SetFormat(int32_t position, const void* format, int32_t size) = 0;
    // Reads the sample at `start`. With a null buffer only the sizes are set.
    // AVIERR_BUFFERTOOSMALL when the sample does not fit `bufferSize`.
    virtual int32_t Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                         int32_t* samplesRead) = 0;
    // Writes one sample at `start` (the stream's length: appended; beyond it:
    // the gap is filled with empty samples). `flags` holds AVIIF_KEYFRAME for
    // a key frame.
    virtual int32_t Write(int32_t start, int32_t samples, const void* data, int32_t size, uint32_t flags,
                          int32_t* samplesWritten, int32_t* bytesWritten) = 0;
    // Stream data chunks, kept in the stream's header list. With a null
    // buffer ReadData only sets *size.
    virtual int32_t ReadData(uint32_t ckid, void* buffer, int32_t* size) = 0;
    virtual int32_t WriteData(uint32_t ckid, const void* data, int32_t size) = 0;
    // Whether the sample is a key frame (false past the end).
    virtual bool IsKeyFrame(int32_t position) = 0;
};
