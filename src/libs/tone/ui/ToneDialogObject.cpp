#include "libs/tone/ui/ToneDialogObject.h"

#include "formats/Bitmap.h"
#include "libs/tone/HistogramCounts.h"
#include "libs/tone/ui/DlgTONIX.h"

#include <QCoreApplication>
#include <QThread>

namespace tone {

namespace {

bool OnUiThread()
{
    return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void ToneDialogState::SetBitmaps(Bitmap* source, Bitmap* destination)
{
    std::lock_guard lock(mutex_);
    source_ = source;
    destination_ = destination;
}

std::pair<Bitmap*, Bitmap*> ToneDialogState::Bitmaps() const
{
    std::lock_guard lock(mutex_);
    return {source_, destination_};
}

void ToneDialogState::SetWindowTarget(std::shared_ptr<ui::MessageTarget> target)
{
    std::lock_guard lock(mutex_);
    window_ = std::move(target);
}

std::shared_ptr<ui::MessageTarget> ToneDialogState::WindowTarget() const
{
    std::lock_guard lock(mutex_);
    return window_;
}

ToneDialogObject::ToneDialogObject(std::weak_ptr<ToneContext> handle) : state_(std::make_shared<ToneDialogState>())
{
    state_->handle = std::move(handle);
}

ToneDialogObject::~ToneDialogObject()
{
    // The window belongs to the user-interface thread; from elsewhere it is
    // asked to close itself.
    if (OnUiThread())
        DestroyWindow();
    else if (auto target = state_->WindowTarget())
        target->PostMessage(msgClose);
}

bool ToneDialogObject::IsWindowOpen() const
{
    return state_->WindowTarget() != nullptr;
}

void ToneDialogObject::FrameConverted(Bitmap* src, Bitmap* dst, std::shared_ptr<const HistogramCounts> counts)
{
    if (src != nullptr && dst != nullptr)
        state_->SetBitmaps(src, dst);
    if (!counts)
        return;
    if (auto target = state_->WindowTarget())
        target->PostMessage(msgHistogram, 0, 0, ui::MakePayload(std::move(counts)));
}

void ToneDialogObject::ParametersReplaced(bool reset)
{
    if (auto target = state_->WindowTarget())
        target->PostMessage(msgReplaced, reset ? 1 : 0, 0);
}

bool ToneDialogObject::Show(Bitmap* source, Bitmap* destination, QWidget* parent,
                            std::shared_ptr<ui::MessageTarget> notifyWindow, uint32_t converted, uint32_t ok,
                            uint32_t cancel)
{
    if (source == nullptr || source->isNull() || source->bitCount() != 24)
        return false;
    if (destination == nullptr) {
        // Without a destination the dialog converts into a copy of the source.
        state_->ownDestination = std::make_unique<Bitmap>(*source);
        destination = state_->ownDestination.get();
    }
    state_->SetBitmaps(source, destination);
    state_->notifyWindow = std::move(notifyWindow);
    state_->convertedMessage = converted;
    state_->okMessage = ok;
    state_->cancelMessage = cancel;
    if (CDlgTONIX* open = Window()) {
        open->Refresh();
        return true;
    }
    window_ = new CDlgTONIX(state_, parent); // owned by the parent; destroys itself when closed
    window_->show();
    return true;
}

void ToneDialogObject::DestroyWindow()
{
    if (window_)
        window_->Destroy();
    window_ = nullptr;
}

CDlgTONIX* ToneDialogObject::Window() const
{
    return window_ && !window_->IsClosing() ? window_.data() : nullptr;
}

} // namespace tone
