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
    std::string path;
    {
        std::lock_guard lock(converterLock_);
        if (!fileSet_.Files().empty())
            path = fileSet_.Files().front().path;
    }
    if (path.empty())
        return false;
    const BlockFrame shown = GetCurFrame();
    const SBILIST blocks = GetBlockList();

    // New converter objects start from their defaults.
    CloseMedia();
    std::string error;
    if (!OpenFiles(path, error, 0)) {
        if (!error.empty())
            OpenErrors().push_back(error);
        return false;
    }
    SetBlockList(blocks);
    lutSent_ = false;
    awbSample_ = {0, INT32_MIN};
    wbSetupMode_ = 0;
    SetCurFrame(shown);
    return true;
}
