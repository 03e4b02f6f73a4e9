#pragma once

// A stream that compresses the frames written to it into another stream of
// the same file, with the codec the compression options name.

#include "formats/CAviStream.h"

class CCompressedStream : public CAviStream {
public:
    // Throws (result, "Failed make compressed stream.") when the options name
    // a codec the program does not have.
    CCompressedStream(std::shared_ptr<RiffAviFile> file, std::shared_ptr<RiffStream> source,
                      const AviCompressOptions& options);

    // "DIB " (no codec): 0. Otherwise CodecInfo::RecordSize with the codec's
    // description, or 0 when the codec cannot be opened.
    virtual int32_t GetCompressorInfo(CodecInfo& info);

private:
    std::shared_ptr<RiffStream> m_pSource;
    AviCompressOptions m_Options;
};
