// The document's frames for many consumers: the locked frame load, the
// published picture, side-effect-free reads, frame receivers, and the close
// protocol with its pins.

#include "docview/BNLightDoc.h"

#include "docview/DocMessages.h"
#include "docview/PaintFormat.h"
#include "platform/app/FrameChangedSignal.h"

#include <algorithm>

namespace {

const ShownPicturePtr& EmptyPicture()
{
    static const ShownPicturePtr empty = std::make_shared<const ShownPicture>();
    return empty;
}

} // namespace

// ---- the shown picture -----------------------------------------------------------

ShownPicturePtr CBNLightDoc::GetShownPicture() const
{
    std::lock_guard lock(imageLock);
    return picture ? picture : EmptyPicture();
}

std::shared_ptr<const Bitmap> CBNLightDoc::GetBitmap() const { return GetShownPicture()->image; }

std::shared_ptr<ShownPicture> CBNLightDoc::MakePicture(std::shared_ptr<const Bitmap> source,
                                                      const BlockFrame& position, double milliseconds) const
{
    auto next = std::make_shared<ShownPicture>();
    next->image = source ? RenderDisplay(source) : nullptr;
    next->paint = PaintFormatOf(next->image, paintPool);
    next->source = std::move(source);
    next->position = position;
    next->milliseconds = milliseconds;
    return next;
}

void CBNLightDoc::Publish(std::shared_ptr<ShownPicture> next)
{
    std::lock_guard lock(imageLock);
    next->sequence = ++pictureSequence;
    picture = std::move(next);
}

void CBNLightDoc::SetBitmap(std::shared_ptr<const Bitmap> bitmap)
{
    ShownPicturePtr shown;
    {
        std::lock_guard lock(imageLock);
        if (loadingThread.load() == std::this_thread::get_id()) {
            // Published by the load, with the position it loads.
            loadedSource = std::move(bitmap);
            sourceLoaded = true;
            return;
        }
        shown = picture ? picture : EmptyPicture();
    }
    Publish(MakePicture(std::move(bitmap), shown->position, shown->milliseconds));
}

void CBNLightDoc::FreeBitmap() { SetBitmap(nullptr); }

void CBNLightDoc::RefreshDisplay()
{
    // The load lock first: a frame being loaded is published with the
    // settings it was read under, then this one with the new ones.
    Lock();
    const ShownPicturePtr shown = GetShownPicture();
    Publish(MakePicture(shown->source, shown->position, shown->milliseconds));
    Unlock(shown->position);
    NotifyFrameReceivers();
}

// ---- loading and reading frames -----------------------------------------------------

CBNLightDoc::FrameNotice CBNLightDoc::LoadFrame(const BlockFrame& position, double milliseconds)
{
    {
        LockForFrame(position, milliseconds);
        // Released also when the kind's loader throws.
        struct Unlocker {
            CBNLightDoc& doc;
            const BlockFrame& position;
            ~Unlocker()
            {
                doc.loadingThread.store(std::thread::id{});
                doc.Unlock(position);
            }
        } unlock{*this, position};
        loadingThread.store(std::this_thread::get_id());
        PlayFrame(position, milliseconds);
    }
    return NotifyFrameReceivers();
}

void CBNLightDoc::PlayFrame(const BlockFrame& position, double milliseconds)
{
    {
        std::lock_guard lock(imageLock);
        sourceLoaded = false;
        loadedSource = nullptr;
    }
    ShowFrame(position);
    std::shared_ptr<const Bitmap> source;
    {
        std::lock_guard lock(imageLock);
        // A kind that shows nothing of its own keeps its picture, now at the
        // new position.
        source = sourceLoaded ? std::move(loadedSource) : (picture ? picture->source : nullptr);
        sourceLoaded = false;
    }
    // Made outside the picture's lock: a view fetching the shown picture
    // never waits for the pipeline.
    Publish(MakePicture(std::move(source), position, milliseconds));
    CBNLightDoc::SetCurFrame(position);
}

std::shared_ptr<const Bitmap> CBNLightDoc::ReadFrame(const BlockFrame&, bool) { return nullptr; }

// ---- frame receivers -------------------------------------------------------------------

void CBNLightDoc::AddFrameReceiver(std::shared_ptr<ui::FrameChangedSignal> receiver, bool pacesPlayer)
{
    if (!receiver)
        return;
    std::lock_guard lock(targetLock);
    frameReceivers.push_back({std::move(receiver), pacesPlayer});
}

void CBNLightDoc::RemoveFrameReceiver(const std::shared_ptr<ui::FrameChangedSignal>& receiver)
{
    std::lock_guard lock(targetLock);
    std::erase_if(frameReceivers, [&](const FrameReceiver& r) { return r.signal == receiver; });
}

size_t CBNLightDoc::FrameReceiverCount() const
{
    std::lock_guard lock(targetLock);
    return frameReceivers.size();
}

CBNLightDoc::FrameNotice CBNLightDoc::NotifyFrameReceivers()
{
    std::vector<FrameReceiver> receivers;
    {
        std::lock_guard lock(targetLock);
        receivers = frameReceivers;
    }
    FrameNotice notice;
    for (const FrameReceiver& receiver : receivers) {
        const uint64_t number = receiver.signal->Notify();
        if (receiver.pacesPlayer && !notice.pacer) {
            notice.pacer = receiver.signal;
            notice.number = number;
        }
    }
    return notice;
}

// ---- closing -----------------------------------------------------------------------------

void CBNLightDoc::OnCloseDocument()
{
    // The player reads the wave sets and positions: it ends before anything
    // it uses goes away.
    StopPlayer();
    ReleaseAllWaveData();
}

bool CBNLightDoc::RequestClose(uintptr_t how)
{
    const std::shared_ptr<ui::MessageTarget> target = GetFrameTarget();
    return target && target->PostMessage(kMsgCloseDocument, how, 0);
}

void CBNLightDoc::CloseNow()
{
    StopPlayer();
    DeleteContents();
    RequestClose();
}

std::shared_ptr<void> CBNLightDoc::Pin()
{
    ++pins;
    // The document outlives every pin: its close waits for the last one.
    return std::shared_ptr<void>(this, [](CBNLightDoc* doc) {
        if (--doc->pins == 0 && doc->closeDeferred.exchange(false))
            doc->RequestClose(doc->deferredCloseHow.load());
    });
}

bool CBNLightDoc::CarryOutClose(uintptr_t how, const std::function<void()>& closeWindows)
{
    if (IsPinned()) {
        DeferClose(how);
        return false;
    }
    // Only locals after closeWindows: it may delete this document.
    DocSettingsPort& settings = AppSettings();
    const int appDivision = settings.GetAppGViewDiv();
    const int ownDivision = how == kCloseWithOwnGraphDivision ? GetGViewDiv() : appDivision;
    if (ownDivision != appDivision)
        settings.SetAppGViewDiv(ownDivision);
    closeWindows();
    if (ownDivision != appDivision)
        settings.SetAppGViewDiv(appDivision);
    return true;
}

void CBNLightDoc::DeferClose(uintptr_t how)
{
    deferredCloseHow = how;
    closeDeferred = true;
    // The last pin may have gone between the caller's check and now.
    if (pins.load() == 0 && closeDeferred.exchange(false))
        RequestClose(how);
}
