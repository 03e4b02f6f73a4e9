#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SarnLiveImage.h"
#include "camera/docs/SarnV3LiveMarks.h"
#include "docview/ExposureColors.h"
#include "docview/FrameMarkSet.h"
#include "formats/Bitmap.h"

#include <cstring>

namespace {

constexpr int32_t kLiveSettingParam = 1065;

} // namespace

std::shared_ptr<const Bitmap> CSarnDoc::CreateLiveBitmap()
{
    // The placeholder at the size the camera's live images will have.
    const CLiveSettingParam setting(GetLiveSettingText(-1));
    SetBitmap(std::make_shared<const Bitmap>(setting.Value3, setting.Value4, 32));
    return CreateImageBitmap();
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
    if (eventMarkOption && !IsView() && !IsArm() && !IsRec() && !IsPlayDataUnavailable() && !IsSegmentChanging()) {
        FrameMarkSet marks;
        GetFrameMarkSet(marks);
        const BlockFrame current = GetCurFrame();
        const bool playing = IsPlay() || IsLoop();
        const int direction = playing && PlaybackSnapshot()->step < 0 ? -1 : 1;
        draw.eventMark = markDot_.Shows(marks, current, playing, GetBlockList(), direction);
    }
    DrawRingPixel(draw);
    const std::shared_ptr<const Bitmap> composite = TableEntry().GetBitmap();
    if (composite && !composite->isNull()) {
        draw.composite = composite.get();
        draw.compositeFitHeight = TableEntry().FitByHeight;
    }
    std::optional<SarnLiveImage> live = RenderSarnLiveImage(source, draw);
    if (!live)
        return;
    liveDivisor_ = live->divisor;
    SetBitmap(std::make_shared<const Bitmap>(std::move(live->image)));
}

void CSarnDoc::DrawRingPixel(SarnLiveDraw& draw)
{
    if (const auto rows = darkRing_.Rows([this] { return GetDevType(); }, Host().IniPath()))
        draw.ringRows = *rows;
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
        if (!IsConnected())
            break;
        if (text == GetParamText(kLiveSettingParam))
            access_.WriteText(kLiveSettingParam, text);
        else
            WriteLiveSetting(text);
        break;
    }
}

bool CSarnDoc::SaveBitmapAsBmp(const std::string& path, const Bitmap& bitmap)
{
    const int32_t factor = liveDivisor_;
    if (factor <= 1 || bitmap.isNull())
        return CBNLightDoc::SaveBitmapAsBmp(path, bitmap);
    Bitmap large(bitmap.width() * factor, bitmap.height() * factor, bitmap.bitCount());
    large.setPalette(bitmap.palette());
    const size_t bytes = static_cast<size_t>(bitmap.bitCount() / 8);
    for (int32_t y = 0; y < large.height(); ++y) {
        const uint8_t* from = bitmap.row(y / factor);
        uint8_t* to = large.row(y);
        for (int32_t x = 0; x < large.width(); ++x)
            std::memcpy(to + static_cast<size_t>(x) * bytes, from + static_cast<size_t>(x / factor) * bytes, bytes);
    }
    return CBNLightDoc::SaveBitmapAsBmp(path, large);
}
