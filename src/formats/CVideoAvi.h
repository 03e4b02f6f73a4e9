#pragma once

// Writes 24-bit frames through a codec the user chose (compression options)
// into an AVI file kept at or below 2 GiB.

#include "formats/CSizeLimitAviBase.h"

class CVideoAvi : public CSizeLimitAviBase {
public:
    CVideoAvi();
    explicit CVideoAvi(std::shared_ptr<RiffAviFile> file);
    CVideoAvi(const char* path, uint32_t mode);
    ~CVideoAvi() override;

    // A stream data chunk (the recording text "txts").
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override;
    // Creates the stream from the header and the compressed stream over it;
    // throws "Failed make compressed stream." for a codec the program lacks.
    virtual int32_t CreateVideo(const AviStreamInfo& header, const AviCompressOptions& options, int32_t width,
                                int32_t height);
    virtual int32_t Create(const char* path, const AviStreamInfo& header, const AviCompressOptions& options,
                           int32_t width, int32_t height);

private:
    std::unique_ptr<CAviStream> m_pUncompressed;
};
