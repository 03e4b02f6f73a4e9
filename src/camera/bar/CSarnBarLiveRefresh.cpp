// The SDK-v5 live refresh of timer 114, the notice target and the camera
// add-ins' texts.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CSarnV5Doc.h"
#include "formats/Dib.h"

namespace {

// Camera acquisition add-ins.
constexpr int32_t kCameraAddinKind = 107;

} // namespace

int32_t CSarnBar::RefreshV5LiveImage(CSarnV5Doc& doc)
{
    if (host_->Settings().sarn.liveEnable == 0)
        return 0;
    if (doc.GetFullResRequest() != 0) {
        const std::unique_ptr<Bitmap> frame = doc.FetchFullResFrame();
        if (!frame)
            return 0;
        doc.SetLiveBitmap(*frame);
        return 1;
    }
    const DibBitmapPtr dib = doc.FetchLiveData(true);
    if (!dib)
        return 0;
    const Bitmap image =
        CreateDibBitmap(dib->header, dib->colours.data(), dib->colours.size(), dib->bits.data(), dib->bits.size());
    if (image.isNull())
        return 0;
    doc.SetLiveBitmap(image);
    return 1;
}

int32_t CSarnBar::CallNotifyTarget(int32_t value)
{
    if (!NotifyTarget)
        return 0;
    NotifyTarget(value);
    return 1;
}

int32_t CSarnBar::CollectCameraAddins()
{
    const int32_t count = host_->CollectAddinsOfKind(kCameraAddinKind, CameraAddins);
    if (HasCameraAddins() != 0) {
        AddinFlag = 1;
        AddinText1 = host_->AddinText();
    }
    return count;
}

void CSarnBar::SetAddinText1(const std::string& text)
{
    if (!text.empty())
        AddinText1 = text;
}
