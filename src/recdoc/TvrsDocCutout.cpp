// The recorded-data document around the cut-out dialog: the file shows the
// whole frame while the user chooses, and the choice comes back as the
// document's cut-out window, offset and resize, with the file's cut-out
// rectangle derived from them by the dialog's own arithmetic. The ".fcv"
// files keep the window, offset and resize, so a loaded file cuts the same
// pixels.

#include "recdoc/TvrsDoc.h"

#include "conversion/CutOutImgGeometry.h"

#include <algorithm>

namespace {

// The dialog's cut in image pixels of the displayed frame.
win::RECT DisplayedCut(const CutoutSettings& s, CutPoint offset, int32_t binning)
{
    const conversion::CutOutImgGeometry g(conversion::StandardCutOutLimits(), GetOutputWidth(s), GetOutputHeight(s),
                                          {s.windowWidth, s.windowHeight}, {offset.x, offset.y}, s.zoomPercent,
                                          binning);
    return g.GetCutRectInImage();
}

} // namespace

CutoutSettings CTvrsDoc::FileCutoutSettings()
{
    CutoutSettings s = GetCutoutSettings();
    std::lock_guard lock(converterLock_);
    const int32_t size = filesOpen_ ? FileImageSizeLocked() : 0;
    if (size != 0) {
        s.imageWidth = (size >> 16) & 0xFFFF;
        s.imageHeight = size & 0xFFFF;
    }
    return s;
}

bool CTvrsDoc::BeginCutOutChoice(int32_t& binning)
{
    if (!FilesOpen())
        return false;
    const CutoutSettings s = FileCutoutSettings();
    std::lock_guard lock(converterLock_);
    binning = fileSet_.GetCutoutEnable();
    fileSet_.SetCutout(0, 0, static_cast<int16_t>(s.imageWidth - 1), static_cast<int16_t>(s.imageHeight - 1));
    fileSet_.SetCutoutEnable(0);
    return true;
}

std::shared_ptr<const Bitmap> CTvrsDoc::ReadCutOutFrame() { return ReadFrame(GetCurFrame(), false); }

CutRect CTvrsDoc::StoredCutRect()
{
    const CutoutSettings s = FileCutoutSettings();
    int32_t binning = 0;
    int16_t angle = 0;
    {
        std::lock_guard lock(converterLock_);
        binning = fileSet_.GetCutoutEnable();
        // The turn the converter applies, whatever sent it.
        angle = filesOpen_ ? fileSet_.GetConvertAngle() : GetConverterRotation(s);
    }
    const win::RECT shown = DisplayedCut(s, GetCutoutOffset(), binning);
    if (shown.right <= shown.left || shown.bottom <= shown.top)
        return {0, 0, s.imageWidth - 1, s.imageHeight - 1};
    // Undo the mirroring on the turned image, then the turn.
    CutRect r{shown.left, shown.top, shown.right, shown.bottom};
    const int w = GetOutputWidth(s), h = GetOutputHeight(s);
    if (s.flipLeftRight)
        r = {w - 1 - r.x1, r.y0, w - 1 - r.x0, r.y1};
    if (s.flipTopBottom)
        r = {r.x0, h - 1 - r.y1, r.x1, h - 1 - r.y0};
    r = RotateRect(s, angle, r);
    return AlignRectTo4(s, r);
}

void CTvrsDoc::ApplyCutOutChoice(int width, int height, CutPoint imageOffset, int resize, int32_t binning)
{
    {
        std::lock_guard lock(settingsLock_);
        windowWidth_ = std::max(1, width);
        windowHeight_ = std::max(1, height);
        cutoutOffset_ = imageOffset;
        zoomPercent_ = resize == 50 || resize == 25 ? resize : 100;
    }
    {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutoutEnable(binning);
    }
    CutoutSettings s = FileCutoutSettings();
    s.cutoutOn = true;
    const win::RECT shown = DisplayedCut(s, imageOffset, binning);
    const bool vga = shown.right == shown.left + 639 && shown.bottom == shown.top + 479 && resize == 100;
    {
        std::lock_guard lock(settingsLock_);
        cutoutMode_ = vga ? 1 : 2;
    }
    const CutRect r = StoredCutRect();
    {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutout(static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0), static_cast<int16_t>(r.x1),
                           static_cast<int16_t>(r.y1));
    }
    SettingsChanged();
}

void CTvrsDoc::CancelCutOutChoice(int32_t binning)
{
    {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutoutEnable(binning);
    }
    const CutoutSettings s = FileCutoutSettings();
    const CutRect r = s.cutoutOn ? StoredCutRect() : CutRect{0, 0, s.imageWidth - 1, s.imageHeight - 1};
    {
        std::lock_guard lock(converterLock_);
        fileSet_.SetCutout(static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0), static_cast<int16_t>(r.x1),
                           static_cast<int16_t>(r.y1));
    }
    SettingsChanged();
}
