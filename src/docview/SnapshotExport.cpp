#include "docview/SnapshotExport.h"

#include "docview/BNLightDoc.h"
#include "formats/Bitmap.h"
#include "formats/CJpeg.h"
#include "foundation/PathHelpers.h"
#include "obrLib/image/ZevTiffFile.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr int32_t kJpegOneImage = 1;
constexpr int32_t kJpegDct = 2;
constexpr int32_t kJpegNoMemory = 1;

} // namespace

SnapshotFormat SnapshotFormatOf(const std::string& path)
{
    // The save dialog offers the three lower-case names only; anything else,
    // capitals included, is not one of its formats.
    const std::string extension = FindPathExtension(path);
    if (extension == ".bmp")
        return SnapshotFormat::Bmp;
    if (extension == ".jpg")
        return SnapshotFormat::Jpeg;
    if (extension == ".tif")
        return SnapshotFormat::Tiff;
    return SnapshotFormat::None;
}

int SnapshotJpegQuality(uint32_t setting)
{
    // The setting is kept times 100: 100 is quality 1.
    if (setting < 100)
        return static_cast<int>(setting);
    return static_cast<int>(setting / 100);
}

std::string SnapshotInitialName(const std::string& folder, bool folderValid, const std::string& displayName)
{
    return folderValid ? CombinePath(folder, displayName) : std::string();
}

Bitmap SnapshotPixels24(const Bitmap& bitmap)
{
    if (bitmap.isNull() || bitmap.bitCount() == 24)
        return bitmap;
    Bitmap out;
    if (!out.allocate(bitmap.width(), bitmap.height(), 24))
        return out;
    const std::vector<uint32_t>& palette = bitmap.palette();
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        const uint8_t* in = bitmap.row(y);
        uint8_t* to = out.row(y);
        for (int32_t x = 0; x < bitmap.width(); ++x, to += 3) {
            if (bitmap.bitCount() == 32) {
                std::memcpy(to, in + 4 * x, 3);
            } else if (in[x] < palette.size()) {
                const uint32_t c = palette[in[x]]; // 0x00RRGGBB
                to[0] = static_cast<uint8_t>(c);
                to[1] = static_cast<uint8_t>(c >> 8);
                to[2] = static_cast<uint8_t>(c >> 16);
            } else {
                to[0] = to[1] = to[2] = in[x];
            }
        }
    }
    return out;
}

bool SaveBitmapAsJpeg(CBNLightDoc&, const std::string& path, const Bitmap& bitmap, uint32_t qualitySetting)
{
    const Bitmap pixels = SnapshotPixels24(bitmap);
    if (pixels.isNull()) {
        ui::MessageBox(win::LoadStringText(uitext::SaveFailed));
        return false;
    }
    const std::vector<uint8_t> rows = pixels.toBottomUp();
    CJpeg jpeg;
    const int32_t result = jpeg.Compress(rows.data(), pixels.width(), pixels.height(),
                                         SnapshotJpegQuality(qualitySetting), kJpegOneImage, kJpegDct);
    if (result != 0) {
        ui::MessageBox(result == kJpegNoMemory ? "Memory Allocation Failed" : "Save Failed");
        return false;
    }
    const std::vector<uint8_t>& out = jpeg.Output();
    errno = 0;
    if (!win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()))) {
        const int error = errno;
        ui::MessageBox(error ? std::string(std::strerror(error)).substr(0, 1024) : std::string("Save Failed"));
        return false;
    }
    return true;
}

bool SaveBitmapAsTiff(CBNLightDoc&, const std::string& path, const Bitmap& bitmap)
{
    ZevTiffFile tiff;
    if (!tiff.SetImageFromBitmap(SnapshotPixels24(bitmap)) || !tiff.Save(path)) {
        ui::MessageBox(win::LoadStringText(uitext::SaveFailed));
        return false;
    }
    return true;
}
