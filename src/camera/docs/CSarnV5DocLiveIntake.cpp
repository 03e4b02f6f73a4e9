#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SarnV5FrameMarks.h"
#include "camera/docs/SarnV5LiveFrame.h"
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
    return SarnV5LiveFrame::Field(live, index);
}

} // namespace

// Takes a live or played-back image: the position it shows (played
// images move on every time, READY ones when they changed), and the
// composed picture becomes the document's.
void CSarnV5Doc::SetLiveBitmap(const Bitmap& image)
{
    if (image.isNull())
        return;
    liveInfo_.SetImageSize(image.width(), image.height());
    const camsdk::CLiveData live = liveInfo_.Record();
    const bool fullRes = GetFullResRequest() != 0;
    const bool valid = live.GetField(14) == "1";
    const std::string status = live.GetField(13);
    BlockFrame position(static_cast<int16_t>(Field(live, 1)), static_cast<int32_t>(Field(live, 2)));
    if (blockList.IsBurstMode())
        position.block = 0;
    const bool mark = !fullRes && valid && sarnv5marks::MarkedUnder(frameMarks, blockList, playRate_.rate, status, position);
    const bool changed = positions_.TakeLiveImage(fullRes, valid, status, position);
    if (std::shared_ptr<const Bitmap> composed = ComposeLiveImage(image, live, liveInfo_.Composition(mark ? 1 : 0),
                                                                  liveMarkers_))
        SetBitmap(std::move(composed));
    if (changed)
        ApplyLivePosition(positions_.ShownLive());
}

// While the view is active and no position move runs: the shown live
// position becomes the document's and the toolbar's.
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

// The frame views show: the last full-resolution one, the live record's
// while live positions are shown, else the current frame.
BlockFrame CSarnV5Doc::GetDisplayFrame()
{
    if (GetFullResRequest() != 0)
        return positions_.LastLive();
    if (Host().LivePositionShown() && !liveInfo_.InfoText().empty()) {
        const camsdk::CLiveData live = liveInfo_.Record();
        return BlockFrame(IsBurstOrLinearMode() ? int16_t(0) : static_cast<int16_t>(Field(live, 1)),
                          static_cast<int32_t>(Field(live, 2)));
    }
    return GetCurFrame();
}

// The live image is scaled to fit the video output.
bool CSarnV5Doc::IsLiveScaleFitted()
{
    int32_t W = 0;
    int32_t H = 0;
    GetVideoFrameSize(W, H);
    return LiveFrame(liveInfo_.Record()).IsScaleFitted(W, H);
}

// The camera's area setting (2062) on a W x H live image, the corner
// rounded or cut; 0, out unchanged, when the record or setting does not
// allow it.
int CSarnV5Doc::MapAreaToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    return Connected() ? LiveFrame(live).MapArea(GetParamText(kRecArea), false, W, H, out) : 0;
}

int CSarnV5Doc::MapAreaToLiveTruncated(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    return Connected() ? LiveFrame(live).MapArea(GetParamText(kRecArea), true, W, H, out) : 0;
}
