#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/LiveComposition.h"
#include "camera/docs/LiveGeometry.h"
#include "formats/Bitmap.h"
#include "foundation/StringSplit.h"
#include "recfile/SbiList.h"

#include <cmath>
#include <cstdlib>

// Live and played-back images as the camera hands them over with their
// live record: the position they show, the composed picture the views
// paint, and the camera's area setting placed on the live image.

namespace {

constexpr int32_t kRecArea = 2062;

long Field(const camsdk::CLiveData& live, int index)
{
    return std::strtol(live.GetField(index).c_str(), nullptr, 10);
}

win::LONG RoundHalfAway(double value)
{
    return static_cast<win::LONG>(value < 0 ? value - 0.5 : value + 0.5);
}

} // namespace

camsdk::CLiveData CSarnV5Doc::LiveRecord() const
{
    camsdk::CLiveData live;
    live.SetText(liveInfoText_);
    return live;
}

void CSarnV5Doc::SetLiveBitmap(const Bitmap& image)
{
    if (image.isNull())
        return;
    liveBitmapWidth_ = image.width();
    liveBitmapHeight_ = image.height();
    const camsdk::CLiveData live = LiveRecord();
    bool changed = false;
    bool mark = false;
    if (GetFullResRequest() != 0) {
        if (shownLivePos_ != lastLivePos_) {
            shownLivePos_ = lastLivePos_;
            changed = true;
        }
    } else if (live.GetField(14) == "1") {
        const std::string status = live.GetField(13);
        BlockFrame position(static_cast<int16_t>(Field(live, 1)), static_cast<int32_t>(Field(live, 2)));
        if (blockList.IsBurstMode())
            position.block = 0;
        mark = IsFrameMarkedUnder(status, position);
        if (status == "PLAY" || status == "LOOP") {
            // Played images move on every time, to the same frame too.
            shownLivePos_ = position;
            changed = true;
        } else if (status == "READY") {
            if (shownLivePos_ != position) {
                shownLivePos_ = position;
                changed = true;
            }
        }
    }
    if (std::shared_ptr<const Bitmap> composed = ComposeLiveImage(image, live, LiveCompositionOf(mark ? 1 : 0),
                                                                  liveMarkers_))
        SetBitmap(std::move(composed));
    if (changed)
        ApplyLivePosition(shownLivePos_);
}

LiveComposition CSarnV5Doc::LiveCompositionOf(int positionFlag)
{
    LiveComposition how;
    how.rotation = GetRotationAngle();
    how.flipVertical = flipTopBottom != 0;
    how.flipHorizontal = flipLeftRight != 0;
    how.colouring = Host().LiveColouring(GetExposureDisplay());
    how.positionFlag = positionFlag;
    how.drawMarkers = GetFullResRequest() == 0;
    how.settings = Host().LiveMarkers();
    how.markerPainter = Host().LiveMarkerPainter();
    return how;
}

std::shared_ptr<const Bitmap> CSarnV5Doc::ComposeLiveInfoImage(const Bitmap& image)
{
    if (image.isNull())
        return nullptr;
    // A marker set of its own: the document's markers stay those of its
    // own last live image.
    SpiEventInfo markers;
    return ComposeLiveImage(image, LiveRecord(), LiveCompositionOf(0), markers);
}

int CSarnV5Doc::ApplyLivePosition(const BlockFrame& position)
{
    if (!viewActive_ || positionGuard_)
        return 0;
    BlockFrame shown = position;
    if (blockList.IsBurstMode())
        shown.block = 0;
    SetPosition(shown);
    Host().ShowLivePosition(*this, shown);
    return 1;
}

BlockFrame CSarnV5Doc::GetDisplayFrame()
{
    if (GetFullResRequest() != 0)
        return lastLivePos_;
    if (Host().LivePositionShown() && !liveInfoText_.empty()) {
        const camsdk::CLiveData live = LiveRecord();
        return BlockFrame(IsBurstOrLinearMode() ? int16_t(0) : static_cast<int16_t>(Field(live, 1)),
                          static_cast<int32_t>(Field(live, 2)));
    }
    return GetCurFrame();
}

bool CSarnV5Doc::IsLiveScaleFitted()
{
    const camsdk::CLiveData live = LiveRecord();
    const auto w = static_cast<int32_t>(Field(live, 4));
    const auto h = static_cast<int32_t>(Field(live, 5));
    // A record without a size fits nothing.
    if (w <= 0 || h <= 0)
        return false;
    int32_t W = 0;
    int32_t H = 0;
    GetVideoFrameSize(W, H);
    const int32_t fitX = ((W - 128) * 65536 + w / 2) / w;
    const int32_t fitY = ((H - 96) * 65536 + h / 2) / h;
    return Field(live, 8) == std::min(fitX, fitY);
}

int CSarnV5Doc::MapArea(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out, bool truncate)
{
    if (!Connected())
        return 0;
    const long ox = Field(live, 6);
    const long oy = Field(live, 7);
    const long w = Field(live, 4);
    const long h = Field(live, 5);
    const double sx = Field(live, 8) / 65536.0;
    const double sy = Field(live, 9) / 65536.0;
    const long px = Field(live, 10);
    const long py = Field(live, 11);
    std::vector<std::string> words;
    SplitString(GetParamText(kRecArea), ' ', words);
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.size() < 4)
        return 0;
    const long x = std::strtol(words[0].c_str(), nullptr, 10);
    const long y = std::strtol(words[1].c_str(), nullptr, 10);
    const long aw = std::strtol(words[2].c_str(), nullptr, 10);
    const long ah = std::strtol(words[3].c_str(), nullptr, 10);
    if (ox < 0 || oy < 0 || w <= 0 || h <= 0 || W <= 0 || H <= 0 || aw <= 0 || ah <= 0 || sx <= 0 || sy <= 0)
        return 0;
    long cx = w / 2 - ox;
    long cy = h / 2 - oy;
    if (px >= 0 && py >= 0) {
        cx = static_cast<long>(px / sx);
        cy = static_cast<long>(py / sy);
    }
    // The camera counts y upwards from the reference point.
    const win::RECT area = NormalizedRect({static_cast<win::LONG>(cx + x), static_cast<win::LONG>(cy - y - ah),
                                           static_cast<win::LONG>(cx + x + aw - 1), static_cast<win::LONG>(cy - y - 1)});
    const auto place = [truncate](double v) { return truncate ? static_cast<win::LONG>(v) : RoundHalfAway(v); };
    const win::LONG left = place(area.left * sx);
    const win::LONG top = place(area.top * sy);
    const win::LONG width = RoundHalfAway((area.right - area.left + 1) * sx);
    const win::LONG height = RoundHalfAway((area.bottom - area.top + 1) * sy);
    const win::RECT shown{left, top, left + width - (width != 0 ? 1 : 0), top + height - (height != 0 ? 1 : 0)};
    out = MirrorRect(W, H, RotateRect(GetRotationAngle(), W, H, shown), flipLeftRight != 0, flipTopBottom != 0);
    return 1;
}

int CSarnV5Doc::MapAreaToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    return MapArea(live, W, H, out, false);
}

int CSarnV5Doc::MapAreaToLiveTruncated(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    return MapArea(live, W, H, out, true);
}
