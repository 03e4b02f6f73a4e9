// The document's side of the frame window's image-quality commands: the
// automatic white balance's sample, the custom luminance curve and the reset
// to the converter's default settings.

#include "recdoc/TvrsDoc.h"

namespace {

constexpr int16_t kLuminanceCustom = 2;

} // namespace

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

int CTvrsDoc::EditCustomLuminance()
{
    int answer = 0;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return 0;
        const uint16_t encoding = fileSet_.GetLuminanceEncoding();
        const int16_t minimum = fileSet_.GetCustomLutMin();
        const int16_t maximum = fileSet_.GetCustomLutMax();
        const int16_t gamma = fileSet_.GetCustomLutGamma();
        // The converter fits the curve of the encoding in use: CUSTOM first.
        fileSet_.SetLuminanceEncoding(kLuminanceCustom);
        answer = fileSet_.AdjustCustomLuminance();
        if (answer != 1) {
            fileSet_.SetCustomLutMin(minimum);
            fileSet_.SetCustomLutMax(maximum);
            fileSet_.SetCustomLutGamma(gamma);
            // A failed read (above 3) names no encoding to go back to.
            if (encoding <= 3)
                fileSet_.SetLuminanceEncoding(static_cast<int16_t>(encoding));
        }
    }
    Redisplay();
    return answer;
}
