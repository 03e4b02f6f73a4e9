// TIFF frames are loaded from files: the reader first parses the directory in
// the file's first block and reads the whole file only when that is not
// enough. Any file must give a picture, false or an obrException.

#include "FuzzFile.h"

#include "obrLib/image/TiffFile.h"
#include "obrLib/utility/obrException.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile file(".tif");
    const std::string& path = file.Hold(data, size);
    for (const bool swapRgb : {false, true}) {
        try {
            TiffFile tiff;
            if (tiff.Load(path, swapRgb)) {
                const Bitmap image = tiff.GetImage();
                (void)image;
            }
        } catch (const obrException&) {
        }
    }
    return 0;
}
