// Feeds arbitrary bytes to the JPEG decoder and the segment parser. The output
// buffer is sized from the header only up to a bound, so a huge declared size
// must be refused rather than decoded.

#include "formats/CJpeg.h"
#include "formats/JpegCodec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JpegHeader header;
    if (ReadJpegHeader(data, size, header) == 0) {
        const size_t bound = size_t(4) << 20;
        std::vector<uint8_t> out(std::min(header.imageSize(), bound));
        DecodeJpegToBuffer(data, size, out.data(), out.size(), JpegDctFast);
    }
    CJpeg segments;
    segments.ParseRestartFields(data, size, true);
    return 0;
}
