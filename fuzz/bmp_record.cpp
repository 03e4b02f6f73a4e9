// Bitmap files of an image sequence come from anywhere: the record must take
// any bytes and give a bitmap or none, never reading past what it holds or
// allocating what a header merely claims.

#include "formats/BmpFileRecord.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BmpFileRecord record;
    if (record.Parse(data, size)) {
        const Bitmap image = record.ToBitmap();
        (void)image;
    }
    return 0;
}
