#pragma once

// The video codecs the program has, keyed by FOURCC: the role of the
// installed compressors and decompressors. The table starts with "DIB "
// (uncompressed), "MJPG", "ZMJG" and "ZMJP" (Motion-JPEG through the
// program's JPEG codec). Safe to use from any thread.

#include "formats/VideoCodec.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class CodecTable {
public:
    using Factory = std::function<std::unique_ptr<VideoCodec>()>;

    // The program's table.
    static CodecTable& Instance();

    // Adds or replaces the codec of a FOURCC.
    void Register(uint32_t fourcc, Factory factory);
    // False when the FOURCC has no codec.
    bool Unregister(uint32_t fourcc);

    // A new instance of the codec of that FOURCC (letter case ignored); null
    // when there is none.
    std::unique_ptr<VideoCodec> Open(uint32_t fourcc) const;
    // A decompressor for a stream format (its compression FOURCC, "DIB " for
    // uncompressed formats); null when none decodes it.
    std::unique_ptr<VideoCodec> Locate(const uint8_t* format, size_t formatSize) const;
    // The codecs in the order of their FOURCC texts, for a codec chooser.
    std::vector<CodecInfo> List() const;

private:
    CodecTable();

    mutable std::mutex mutex_;
    std::map<uint32_t, Factory> codecs_;
};
