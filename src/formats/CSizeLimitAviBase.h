#pragma once

// An AVI writer that keeps its file at or below 2 GiB. Each frame is written
// as a key frame; the result AVIERR_SIZELIMIT says that no further frame of
// the estimated size would fit, so the caller must stop. The check counts
// every byte of the finished file (headers, chunk headers, pad bytes and
// index entries), and a frame that would itself cross the limit is not
// written (also AVIERR_SIZELIMIT).

#include "formats/CAvi.h"

class CSizeLimitAviBase : public CAvi {
public:
    static constexpr int64_t SizeLimit = 0x80000000LL;

    CSizeLimitAviBase();
    explicit CSizeLimitAviBase(std::shared_ptr<RiffAviFile> file);
    CSizeLimitAviBase(const char* path, uint32_t mode);
    ~CSizeLimitAviBase() override;

    // samples and bytes written, and the size the file has when finished now.
    virtual int32_t WriteFrameLimited(int32_t position, const void* data, int32_t size, int32_t* samples,
                                      int32_t* bytes, int64_t* fileSize);
    virtual int32_t WriteFrame(int32_t position, const void* data, int32_t size);
    // A stream data chunk of the frame stream's file.
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override = 0;

    // A smaller file than 2 GiB (a volume or a caller that allows less).
    void SetSizeLimit(int64_t bytes) { m_SizeLimit = bytes > 0 && bytes < SizeLimit ? bytes : SizeLimit; }

protected:
    std::unique_ptr<CAviStream> m_pFrameStream;
    int32_t m_FrameSizeEstimate = 0;
    int64_t m_SizeLimit = SizeLimit;
};
