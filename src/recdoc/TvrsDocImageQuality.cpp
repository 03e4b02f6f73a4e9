// The document's side of the frame window's image-quality commands: the
// automatic white balance's sample and the reset to the converter's
// default settings.

#include "recdoc/TvrsDoc.h"

void CTvrsDoc::CaptureAwbSamplePosition(const BlockFrame& position)
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_)
        return;
    fileSet_.SelectFrame(position.block, position.frame);
    fileSet_.AutoWhiteBalance();
    awbSample_ = position;
}

bool CTvrsDoc::ResetImageSettings()
{
    const std::string path = OpenedPath();
    if (path.empty())
        return false;
    const BlockFrame shown = GetCurFrame();
    const SBILIST blocks = GetBlockList();

    // New converter objects start from their defaults.
    if (!ReopenFiles(path))
        return false;
    SetBlockList(blocks);
    lutSent_ = false;
    awbSample_ = {0, INT32_MIN};
    wbSetupMode_ = 0;
    SetCurFrame(shown);
    return true;
}
