// The information-text and snapshot operations in their root form; the file
// kinds supply the information lines they read from their files.

#include "docview/BNLightDoc.h"
#include "docview/SnapshotExport.h"

#include "foundation/StringSplit.h"
#include "platform/win/StringTable.h"

namespace {

// "No Information"
constexpr uint32_t kStrNoInformation = 74;

} // namespace

std::string CBNLightDoc::GetFrameTimeText(const BlockFrame&, int32_t, int) const { return {}; }

std::string CBNLightDoc::BuildInfoText() const { return infoLineText; }

std::string CBNLightDoc::GetInfoText() const { return win::LoadStringText(kStrNoInformation); }

std::string CBNLightDoc::GetInfoTextName() const { return folder + displayName + "_" + extension + ".txt"; }

int CBNLightDoc::GetDocumentFiles(std::vector<std::string>& out) const
{
    if (filePath.empty())
        return 0;
    out.push_back(filePath);
    return 1;
}

bool CBNLightDoc::SaveSnapshot(const std::string& path)
{
    const std::shared_ptr<const Bitmap> image = GetBitmap();
    if (!image)
        return false;
    switch (SnapshotFormatOf(path)) {
    case SnapshotFormat::Bmp:
        return SaveBitmapAsBmp(path, *image);
    case SnapshotFormat::Jpeg:
        return SaveBitmapAsJpeg(*this, path, *image, AppSettings().GetJpegQuality());
    case SnapshotFormat::Tiff:
        return SaveBitmapAsTiff(*this, path, *image);
    case SnapshotFormat::None:
        break;
    }
    return false;
}

uint16_t CBNLightDoc::GetInfoEstMode() const
{
    static const std::string kKey = "ESTMode:";
    for (const std::string& line : infoLines) {
        if (line.compare(0, kKey.size(), kKey) == 0)
            return EstModeCodeFromText(TrimText(line.substr(kKey.size())));
    }
    return 0xFFFE;
}
