// A camera's frame-header texts (3070) and live status records come from the
// camera: read any bytes as either, and use what was read, without reading
// outside the buffers.

#include "camera/docs/FrameHeader.h"
#include "camera/sdk/CLiveData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    FrameHeaderBytes first;
    FrameHeaderBytes second;
    const bool read = ParseFrameHeader(text, first);
    second.fill(0);
    HexToBytes(text, second.data(), second.size());
    if (read) {
        (void)FrameTimeDiff(first, second);
        (void)FrameStampNanoseconds(first, 1);
        (void)FrameStampNanoseconds(first, 2);
    }

    camsdk::CLiveData live;
    live.SetText(text);
    for (int field = -1; field < 24; ++field)
        (void)live.GetField(field);
    return 0;
}
