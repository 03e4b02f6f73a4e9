#include "camera/docs/CX9Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/LiveComposition.h"
#include "formats/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int16_t kPlayPositionParam = 3001;

// The frame number at the start of a parameter text; 0 without one.
int32_t FrameOfText(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Sets the flag for the lifetime of the guard.
class SeekGuard {
public:
    explicit SeekGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~SeekGuard() { flag_ = false; }
    SeekGuard(const SeekGuard&) = delete;
    SeekGuard& operator=(const SeekGuard&) = delete;

private:
    bool& flag_;
};

} // namespace

int CX9Doc::SetLive(int32_t on, int32_t wait, int32_t count)
{
    if (!Host().LiveEnabled() || access_.Control() == nullptr)
        return 0;
    const auto limit = static_cast<int32_t>(Host().LiveOnDelayMs());
    const int16_t camera = access_.Node();
    int ok = 1;
    if (on != 0 && wait != 0)
        ok = access_.Control()->AddEventWait(camera, kLiveRedrawEvent, 0, limit) ? 1 : 0;
    Host().SetLiveSwitching(true);
    if (on != 0)
        access_.Control()->RunCommand9(camera);
    else
        access_.Control()->RunCommand10(camera);
    Host().SetLiveSwitching(false);
    if (wait == 0)
        return ok;
    if (ok == 0) {
        // An equal wait was already pending: let it end, and say this one
        // did not wait.
        access_.Control()->SignalEvent(camera, kLiveRedrawEvent, 0);
        return 0;
    }
    if (on == 0) {
        access_.Control()->SignalEvent(camera, kLiveRedrawEvent, 0);
        return ok;
    }
    access_.Control()->RenewEventWait(camera, kLiveRedrawEvent, 0, limit);
    return access_.Control()->WaitEventCount(camera, kLiveRedrawEvent, 0, count) ? 1 : 0;
}

int CX9Doc::SeekWithLive(const BlockFrame& position)
{
    if (!Host().LiveEnabled() || access_.Control() == nullptr)
        return 0;
    if (position.frame == GetCurFrame().frame) {
        SetLive(1, 0, 1);
        return 1;
    }
    const int16_t camera = access_.Node();
    SetPlayPosition(position);
    access_.Control()->AddLiveRedrawWait(camera, position.block, position.frame, static_cast<int32_t>(Host().LiveOnDelayMs()));
    const int r = SetLive(1, 0, 1);
    Host().SetLiveSwitching(false);
    if (r == 1)
        return access_.Control()->WaitLiveRedraw(camera, position.block, position.frame, 1) ? 1 : 0;
    access_.Control()->SignalLiveRedraw(camera, position.block, position.frame);
    return r;
}

int CX9Doc::SeekFrameWithLive(const BlockFrame& position, bool keepLive)
{
    if (!IsReady() || IsPlayDataUnavailable())
        return 0;
    if (!Host().LiveEnabled())
        return SetPlayPosition(position);
    const int r = SeekWithLive(position);
    return keepLive ? r : SetLive(0, 0, 1);
}

void CX9Doc::MoveToFrame(const BlockFrame& position)
{
    if (!IsConnected() || seeking_)
        return;
    SeekGuard guard(seeking_);
    SeekFrameWithLive(position, true);
}

win::BOOL CX9Doc::SetCurFrame(const BlockFrame& position)
{
    if (position.frame < GetFirstFrame().frame || position.frame > GetLastFrame().frame)
        return win::FALSE;
    requestedFrame_ = position.frame;
    if (seeking_)
        return win::FALSE;
    SeekGuard guard(seeking_);
    // The camera's completion wait lets messages through: later requests
    // arrive meanwhile and only move requestedFrame_.
    const int r = SetPlayPosition(position);
    if (requestedFrame_ == position.frame)
        Host().ShowPlayPosition(position);
    else
        Host().RequestPositionAgain(*this, BlockFrame{position.block, requestedFrame_});
    return r != 0 ? win::TRUE : win::FALSE;
}

int CX9Doc::SetPlayPosition(const BlockFrame& position)
{
    if (access_.Control() == nullptr)
        return 0;
    return access_.Control()->SetParamAndWait(access_.Node(), kPlayPositionParam, std::to_string(position.frame).c_str()) ? 1 : 0;
}

BlockFrame CX9Doc::GetCurFrame() const
{
    if (access_.Control() == nullptr)
        return CDevCtlDoc::GetCurFrame();
    return BlockFrame(0, FrameOfText(access_.Control()->GetParam(access_.Node(), kPlayPositionParam)));
}

void CX9Doc::BuildLiveImage()
{
    // A size the record cannot hold leaves the picture as it was.
    const std::optional<Bitmap> image = liveRecord_.Picture();
    if (!image)
        return;
    LiveComposition how;
    how.rotation = GetRotationAngle();
    how.flipVertical = flipTopBottom != 0;
    how.flipHorizontal = flipLeftRight != 0;
    how.colouring = Host().LiveColouring(GetExposureDisplay());
    SpiEventInfo markers;
    if (std::shared_ptr<const Bitmap> composed = ComposeLiveImage(*image, camsdk::CLiveData(), how, markers))
        SetBitmap(std::move(composed));
}

int CX9Doc::RefreshLiveImage()
{
    if (!IsArm() && !IsRec())
        return 0;
    BuildLiveImage();
    Views().UpdateAllViews();
    return 1;
}
