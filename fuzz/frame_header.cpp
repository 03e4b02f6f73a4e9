// Frame headers come from the camera: decode any 36 bytes for any year
// without a crash; the decoder may only refuse with its exceptions.

#include "camera/docs/FrameHeaderTime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int year = 1880 + (data[0] << 8 | data[1]) % 400;
    FrameHeaderBytes header{};
    std::memcpy(header.data(), data + 2, std::min(header.size(), size - 2));
    (void)DecodeHeaderStamp(header, 1);
    (void)DecodeHeaderStamp(header, 2);
    (void)DecodeHeaderDate(header);
    try {
        (void)FrameHeaderToAbsTime(header, year, (data[0] & 1) != 0);
    } catch (const std::exception&) {
    }
    return 0;
}
