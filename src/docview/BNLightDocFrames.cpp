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

std::shared_ptr<const Bitmap> CBNLightDoc::GetBitmap() const { return ImageOf(*GetShownPicture()); }

std::shared_ptr<const Bitmap> CBNLightDoc::ImageOf(const ShownPicture& shown) const
{
    imageAsked.store(true, std::memory_order_relaxed);
    return shown.Image();
}

bool CBNLightDoc::ReadersTakeEveryPicture() const
{
    // As MakePicture counts them for the next picture.
    const bool taken = imageAsked.load(std::memory_order_relaxed);
    return taken && imageAskedRun.load(std::memory_order_relaxed) + 1 >= 2;
}

std::shared_ptr<ShownPicture> CBNLightDoc::MakePicture(std::shared_ptr<const Bitmap> source,
                                                      const BlockFrame& position, double milliseconds,
                                                      MadePaint made, bool readAgain) const
{
    // Decided before the pipeline runs: a painter that comes later is seen
    // by Publish.
    const bool painted = HasPaintingReceiver();
    // A reader took the last pictures in 24 bits, two in a row (not one
    // reader once): this one is held in both formats, each made once,
    // rather than made again of the views' one.
    int takenInRow = 0;
    if (imageAsked.exchange(false, std::memory_order_relaxed))
        takenInRow = imageAskedRun.fetch_add(1, std::memory_order_relaxed) + 1;
    else
        imageAskedRun.store(0, std::memory_order_relaxed);
    const bool imageWanted = takenInRow >= 2;
    auto next = std::make_shared<ShownPicture>();
    next->remadePool = remadePool;
    next->readAgain = readAgain;
    next->position = position;
    next->milliseconds = milliseconds;
    // A frame read again holds nothing the painted picture needs: the
    // picture is made in the paint format alone, with no full-size one on
    // the way.
    // A frame read straight in the views' format is painted as it is; a
    // 24-bit reader gets it made again (ShownPicture::Image), or made now
    // for readers that take every picture.
    if (readAgain && source && IsShownAsPaint(*source)) {
        if (imageWanted)
            next->image = ImageFromPaint(*source, remadePool.get());
        next->imageInPaint = next->image == nullptr;
        next->paint = std::move(source);
        next->paintAsRead = true;
        return next;
    }
    if (painted && readAgain && source && !imageWanted)
        if (std::shared_ptr<const Bitmap> paint = RenderDisplayAsPaint(source, paintPool)) {
            next->paint = std::move(paint);
            next->imageInPaint = true;
            return next;
        }
    // A kind that drew its picture in the views' format alone (a paint
    // given with no bitmap) has it kept so.
    if (!source && !made.of && made.paint && made.paint->bitCount() == 32) {
        next->paint = std::move(made.paint);
        next->imageInPaint = true;
        return next;
    }
    next->image = source ? RenderDisplay(source) : nullptr;
    const std::shared_ptr<const Bitmap>& image = next->image;
    if (image && made.paint && made.of == image && made.paint->bitCount() == 32 &&
        made.paint->width() == image->width() && made.paint->height() == image->height())
        next->paint = std::move(made.paint);
    else if (painted)
        next->paint = PaintFormatOf(image, paintPool);
    // A frame read again on a refresh need not be held beside a picture
    // made of it and that picture's paint format: its reader gets its
    // memory back for the next frame.
    if (!readAgain || next->image == source || !next->paint)
        next->source = std::move(source);
    // Nor need the picture itself be held beside its paint format, which
    // keeps every byte of a 24-bit one: a reader gets it made again (unless
    // readers take every picture so). The pipeline's bitmap, or the frame
    // when the picture is the frame as read, goes back to its pool.
    if (readAgain && !imageWanted && next->image && next->paint && next->paint != next->image &&
        next->image->bitCount() == 24 && next->paint->width() == next->image->width() &&
        next->paint->height() == next->image->height()) {
        KeepPictureAsPaint(next->image, next->paint);
        next->source = nullptr;
        next->image = nullptr;
        next->imageInPaint = true;
    }
    return next;
}

void CBNLightDoc::Publish(std::shared_ptr<ShownPicture> next)
{
    std::unique_lock lock(imageLock);
    if (next->image && !next->paint && HasPaintingReceiver()) {
        // A painter came after the picture was made without: it never gets
        // a picture it has to convert itself. Made outside the lock.
        lock.unlock();
        next->paint = PaintFormatOf(next->image, paintPool);
        lock.lock();
    }
    next->sequence = ++pictureSequence;
    const bool paintAsRead = next->paintAsRead;
    picture = std::move(next);
    const bool painted = HasPaintingReceiver();
    lock.unlock();
    // The picture replaced may have given back the last copy made for a
    // view that no longer paints: it is not kept for later. Nor is one made
    // for the view before its frames came in its format: none is made again
    // (a copy the view still holds is let go at a later frame).
    if (!painted || paintAsRead)
        paintPool.ReleaseFree();
    if (!painted)
        remadePool->ReleaseFree();
}

void CBNLightDoc::SetBitmap(std::shared_ptr<const Bitmap> bitmap) { SetBitmapAndPaint(std::move(bitmap), nullptr); }

void CBNLightDoc::SetReadFrame(std::shared_ptr<const Bitmap> frame)
{
    {
        std::lock_guard lock(imageLock);
        if (loadingThread.load() == std::this_thread::get_id()) {
            loadedSource = std::move(frame);
            loadedPaint = nullptr;
            loadedReadAgain = true;
            sourceLoaded = true;
            return;
        }
    }
    SetBitmap(std::move(frame));
}

void CBNLightDoc::SetBitmapAndPaint(std::shared_ptr<const Bitmap> bitmap, std::shared_ptr<const Bitmap> paint)
{
    {
        std::lock_guard lock(imageLock);
        if (loadingThread.load() == std::this_thread::get_id()) {
            // Published by the load, with the position it loads.
            loadedSource = std::move(bitmap);
            loadedPaint = std::move(paint);
            loadedReadAgain = false;
            sourceLoaded = true;
            return;
        }
    }
    // A picture set outside a load keeps the position shown. It waits for a
    // load under way: made alongside one, it would be published after the
    // load's picture with the position from before it.
    Lock();
    const ShownPicturePtr shown = GetShownPicture();
    struct Unlocker {
        CBNLightDoc& doc;
        const BlockFrame& position;
        ~Unlocker() { doc.Unlock(position); }
    } unlock{*this, shown->position};
    MadePaint made{bitmap, std::move(paint)};
    Publish(MakePicture(std::move(bitmap), shown->position, shown->milliseconds, std::move(made)));
}

void CBNLightDoc::FreeBitmap() { SetBitmap(nullptr); }

void CBNLightDoc::RefreshDisplay()
{
    // The load lock first: a frame being loaded is published with the
    // settings it was read under, then this one with the new ones.
    Lock();
    const ShownPicturePtr shown = GetShownPicture();
    const bool readAgain = shown->readAgain && shown->HasImage();
    if (readAgain && !shown->source && IsPictureCurrent(*shown)) {
        // Made as it would be now: the same picture, with a new number.
        Publish(std::make_shared<ShownPicture>(*shown));
    } else {
        std::shared_ptr<const Bitmap> source =
            readAgain && !shown->source ? ReadFrame(shown->position, false) : shown->source;
        if (source || !shown->HasImage())
            Publish(MakePicture(std::move(source), shown->position, shown->milliseconds,
                                {shown->image, shown->paint}, readAgain));
    }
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
        loadedPaint = nullptr;
        loadedReadAgain = false;
    }
    ShowFrame(position);
    std::shared_ptr<const Bitmap> source;
    MadePaint made;
    bool readAgain = false;
    ShownPicturePtr kept;
    {
        std::lock_guard lock(imageLock);
        if (sourceLoaded) {
            source = std::move(loadedSource);
            made = {source, std::move(loadedPaint)};
            readAgain = loadedReadAgain;
        } else if (picture) {
            // A kind that shows nothing of its own keeps its picture, now at
            // the new position.
            kept = picture;
            source = picture->source;
            made = {picture->image, picture->paint};
        }
        sourceLoaded = false;
    }
    // The source a kept picture did not hold is the frame at its own
    // position: from now on the picture holds it, as it moves away from
    // there.
    if (kept && kept->HasImage() && !source)
        source = ReadFrame(kept->position, false);
    // Made outside the picture's lock: a view fetching the shown picture
    // never waits for the pipeline.
    std::shared_ptr<ShownPicture> next;
    if (kept && kept->HasImage() && !source) {
        next = std::make_shared<ShownPicture>(*kept);
        next->position = position;
        next->milliseconds = milliseconds;
    } else {
        next = MakePicture(std::move(source), position, milliseconds, std::move(made), readAgain);
    }
    Publish(std::move(next));
    CBNLightDoc::SetCurFrame(position);
}

std::shared_ptr<const Bitmap> CBNLightDoc::ReadFrame(const BlockFrame&, bool) { return nullptr; }

namespace {

class SharedFrameReader : public FrameReader {
public:
    SharedFrameReader(CBNLightDoc& doc, bool display) : doc_(doc), display_(display) {}
    std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override { return doc_.ReadFrame(position, display_); }

private:
    CBNLightDoc& doc_;
    const bool display_;
};

} // namespace

std::unique_ptr<FrameReader> CBNLightDoc::OpenFrameReader(bool display, unsigned /*readers*/)
{
    return std::make_unique<SharedFrameReader>(*this, display);
}

// ---- frame receivers -------------------------------------------------------------------

void CBNLightDoc::AddFrameReceiver(std::shared_ptr<ui::FrameChangedSignal> receiver, bool pacesPlayer, bool paints)
{
    if (!receiver)
        return;
    {
        std::lock_guard lock(targetLock);
        frameReceivers.push_back({std::move(receiver), pacesPlayer, paints});
    }
    if (!paints)
        return;
    // No copy of the picture shown is made for the painter: it draws the
    // picture as it is until the next frame, which comes in its format.
    // A copy made now would stay held beside the frame until then.
    std::lock_guard lock(imageLock);
    ++paintingReceivers;
}

void CBNLightDoc::RemoveFrameReceiver(const std::shared_ptr<ui::FrameChangedSignal>& receiver)
{
    int painters = 0;
    {
        std::lock_guard lock(targetLock);
        std::erase_if(frameReceivers, [&](const FrameReceiver& r) {
            const bool gone = r.signal == receiver;
            painters += gone && r.paints ? 1 : 0;
            return gone;
        });
    }
    if (painters > 0) {
        bool none = false;
        {
            std::lock_guard lock(imageLock);
            paintingReceivers -= painters;
            none = paintingReceivers.load() == 0;
        }
        // Nothing is converted until a view paints again.
        if (none)
            paintPool.ReleaseFree();
    }
}

void CBNLightDoc::SetFrameReceiverPaints(const std::shared_ptr<ui::FrameChangedSignal>& receiver, bool paints)
{
    int change = 0;
    {
        std::lock_guard lock(targetLock);
        for (FrameReceiver& r : frameReceivers) {
            if (r.signal == receiver && r.paints != paints) {
                r.paints = paints;
                change += paints ? 1 : -1;
            }
        }
    }
    if (change == 0)
        return;
    bool none = false;
    {
        std::lock_guard lock(imageLock);
        paintingReceivers += change;
        none = paintingReceivers.load() == 0;
    }
    // Nothing is converted until a view paints again.
    if (none)
        paintPool.ReleaseFree();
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

std::shared_ptr<CBNLightDoc> CBNLightDoc::Pin()
{
    // The token owns the document, so the document outlives the pin even
    // when every window let go of it meanwhile.
    struct Token {
        Token(std::shared_ptr<ui::Document> o, CBNLightDoc* d) : owner(std::move(o)), doc(d) { ++doc->pins; }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        std::shared_ptr<ui::Document> owner;
        CBNLightDoc* doc;
        ~Token()
        {
            if (--doc->pins == 0 && doc->closeDeferred.exchange(false))
                doc->RequestClose(doc->deferredCloseHow.load());
        }
    };
    auto token = std::make_shared<Token>(weak_from_this().lock(), this);
    return std::shared_ptr<CBNLightDoc>(token, this);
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
