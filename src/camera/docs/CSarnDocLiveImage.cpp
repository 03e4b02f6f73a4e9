#include "camera/docs/CSarnDoc.h"

#include "camera/docs/SarnLiveImage.h"
#include "docview/ExposureColors.h"
#include "docview/FrameMarkSet.h"
#include "formats/Bitmap.h"

namespace {

constexpr int32_t kLiveSettingParam = 1065;

} // namespace

bool CSarnDoc::ShowsEventMarkDot(bool eventMarkOption)
{
    if (!eventMarkOption || IsView() || IsArm() || IsRec() || IsPlayDataUnavailable() || IsSegmentChanging())
        return false;
    FrameMarkSet marks;
    GetFrameMarkSet(marks);
    const BlockFrame current = GetCurFrame();
    const BlockFrame previous = lastMarkPosition_;
    lastMarkPosition_ = current;
    if (!IsPlay() && !IsLoop())
        return marks.Contains(current);
    // While the camera plays, frames go by between two live images: a mark
    // passed since the last image shows too.
    marks.SetLastPosition(previous);
    return marks.FindNext(current, GetBlockList(), PlaybackSnapshot()->step < 0 ? -1 : 1);
}

void CSarnDoc::DrawLiveImage(const Bitmap& frame, bool eventMarkOption)
{
    // The exposure colours first, by the application's converter.
    std::shared_ptr<const Bitmap> coloured;
    if (const int mode = GetExposureDisplay(); mode != kExposureOriginal && frame.width() > 0 && frame.height() > 0)
        if (const std::shared_ptr<const ExposureColorPort> port = GetExposureColorPort())
            coloured = ApplyExposureColors(std::make_shared<const Bitmap>(frame), mode, port->OverExposureThreshold(),
                                           port.get(), exposurePool_);
    const Bitmap& source = coloured ? *coloured : frame;
    SarnLiveDraw draw;
    draw.rotation = GetDisplayOrientationAngle();
    draw.topBottom = IsReversedTopBottom();
    draw.leftRight = IsReversedLeftRight();
    draw.fullWidth = CLiveSettingParam(GetParamText(kLiveSettingParam)).Value3;
    draw.eventMark = ShowsEventMarkDot(eventMarkOption);
    std::optional<SarnLiveImage> live = RenderSarnLiveImage(source, draw);
    if (!live)
        return;
    liveDivisor_ = live->divisor;
    SetBitmap(std::make_shared<const Bitmap>(std::move(live->image)));
}

void CSarnDoc::CheckLiveBitmapSize()
{
    const std::shared_ptr<const Bitmap> bitmap = GetBitmap();
    if (!liveSizeCheckArmed_ || !bitmap || bitmap->isNull())
        return;
    const std::string text = GetLiveSettingText(-1);
    switch (CompareLiveBitmapSize(CLiveSettingParam(text), bitmap->width(), bitmap->height())) {
    case LiveSizeCheck::Matches:
    case LiveSizeCheck::Unknown: liveSizeCheckArmed_ = false; break;
    case LiveSizeCheck::Resend:
        // A text the camera holds already is sent as it stands (the
        // comparing write would skip it), so the camera makes its images
        // at that size again.
        if (!WriteAllowed())
            break;
        if (text == GetParamText(kLiveSettingParam))
            control_->SetString(Node(), kLiveSettingParam, text);
        else
            WriteLiveSetting(text);
        break;
    }
}
