#pragma once

// The adjustment dialog as the handle knows it: created by the first show
// and kept until the handle ends, while its window comes and goes. It
// remembers the caller's bitmaps, window and message ids, and carries news
// from any thread to the window as posted messages.

#include "libs/tone/ToneDialogLink.h"
#include "libs/tone/ui/Notifier.h"

#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class Bitmap;
class QWidget;

namespace tone {

class CDlgTONIX;
class ToneContext;

// What the dialog object and its window share.
struct ToneDialogState {
    std::weak_ptr<ToneContext> handle;
    std::shared_ptr<ui::MessageTarget> notifyWindow;
    uint32_t convertedMessage = 0;
    uint32_t okMessage = 0;
    uint32_t cancelMessage = 0;
    std::atomic<bool> notify{true};

    // The bitmaps the window converts; set by the user-interface thread and
    // by conversions on any thread.
    void SetBitmaps(Bitmap* source, Bitmap* destination);
    std::pair<Bitmap*, Bitmap*> Bitmaps() const;
    // A destination made by the dialog when the caller gave none; it stays
    // with the handle because the caller has seen it in notifications.
    std::unique_ptr<Bitmap> ownDestination;

    // The open window's message target, empty while no window is open.
    void SetWindowTarget(std::shared_ptr<ui::MessageTarget> target);
    std::shared_ptr<ui::MessageTarget> WindowTarget() const;

private:
    mutable std::mutex mutex_;
    Bitmap* source_ = nullptr;
    Bitmap* destination_ = nullptr;
    std::shared_ptr<ui::MessageTarget> window_;
};

class ToneDialogObject : public ToneDialogLink {
public:
    // Messages the window receives from the object.
    static constexpr uint32_t msgHistogram = 0x83E9;
    static constexpr uint32_t msgReplaced = 0x83EA;
    static constexpr uint32_t msgClose = 0x83EB;

    explicit ToneDialogObject(std::weak_ptr<ToneContext> handle);
    ~ToneDialogObject() override;

    bool IsWindowOpen() const override;
    void FrameConverted(Bitmap* src, Bitmap* dst, std::shared_ptr<const HistogramCounts> counts) override;
    void ParametersReplaced(bool reset) override;

    // User-interface thread only. Show opens the window, or makes an open
    // one re-read the handle; false when the source bitmap is unusable.
    bool Show(Bitmap* source, Bitmap* destination, QWidget* parent, std::shared_ptr<ui::MessageTarget> notifyWindow,
              uint32_t converted, uint32_t ok, uint32_t cancel);
    void DestroyWindow();
    // The open window; null when none is open (or the last one is closing).
    CDlgTONIX* Window() const;

    const std::shared_ptr<ToneDialogState>& State() const { return state_; }

private:
    std::shared_ptr<ToneDialogState> state_;
    QPointer<CDlgTONIX> window_;
};

} // namespace tone
