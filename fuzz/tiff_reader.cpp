// Feeds arbitrary bytes to the TIFF reader: every outcome must be a result or
// an obrException, never a fault or an allocation the input merely claims.

#include "obrLib/image/ZevTiffFile.h"
#include "obrLib/utility/obrException.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        ZevTiffFile tiff;
        if (tiff.ParseWithPrivateTag(data, size)) {
            const Bitmap image = tiff.GetImage();
            (void)image;
            uint32_t width = 0, height = 0, spp = 0, bits = 8;
            const uint8_t* pixels = nullptr;
            tiff.GetRawImage(width, height, spp, bits, pixels);
            std::vector<uint8_t> header;
            tiff.MakeHeaderBlock(header);
        }
    } catch (const obrException&) {
    }
    return 0;
}
