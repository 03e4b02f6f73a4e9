// Bitmap files of an image sequence come from anywhere: the record must take
// any bytes and give a bitmap or none, never reading past what it holds or
// allocating what a header merely claims. The file read from disk and the
// same bytes parsed in memory are one record, and the bytes it hands to
// another reader read back as the same record.

#include "FuzzFile.h"

#include "formats/BmpFileRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool SameRecord(const BmpFileRecord& a, const BmpFileRecord& b)
{
    return a.Info() == b.Info() && a.Palette() == b.Palette() && a.Pixels() == b.Pixels();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile file(".bmp");
    BmpFileRecord record;
    const bool parsed = record.Parse(data, size);
    BmpFileRecord read;
    if (read.Read(file.Hold(data, size)) != parsed || (parsed && !SameRecord(record, read)))
        std::abort();
    if (!parsed)
        return 0;
    const Bitmap image = record.ToBitmap();
    (void)image;
    const std::vector<uint8_t> bytes = record.FileImage();
    BmpFileRecord again;
    if (!again.Parse(bytes.data(), bytes.size()) || !SameRecord(record, again))
        std::abort();
    return 0;
}
