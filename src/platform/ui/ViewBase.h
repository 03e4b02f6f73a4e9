#pragma once

// The base of every view: a command target on the route, one of its
// document's views, and a scrolling picture of an immutable frame at a zoom
// ratio. The frame is shared, never copied: the view keeps the frame's owner
// (a std::shared_ptr<const Bitmap>, say) alive while it paints the QImage
// that wraps the owner's pixels.
//
// "Frame changed" may be told from any thread through FrameChangedSignal();
// however often it comes before the view gets to it, the view fetches and
// paints once, then reports the frame presented, which a player paces on.

#include "platform/app/CommandTarget.h"
#include "platform/app/MessageTarget.h"
#include "platform/app/ViewList.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <atomic>
#include <functional>
#include <memory>

namespace ui {

class ChildFrameBase;
class Document;
class MessageQueueTarget;

// A picture and what keeps its pixels alive.
struct ViewFrame {
    std::shared_ptr<const void> owner;
    QImage image; // over the owner's pixels
};

// Where the picture lands in the viewport: centred on an axis where it is
// smaller than the viewport, else moved by the scroll position.
QRect PictureRect(QSize image, int numerator, int denominator, QSize viewport, QPoint scroll);

// Tells a view, from any thread, that its document's frame changed; holders
// may outlive the view (the message is then dropped).
class FrameChangedSignal {
public:
    explicit FrameChangedSignal(std::shared_ptr<MessageTarget> view) : view_(std::move(view)) {}
    // Posts one refresh unless one is waiting already.
    void Notify();
    // The view took the waiting refresh.
    void Taken() { pending_ = false; }

private:
    std::shared_ptr<MessageTarget> view_;
    std::atomic<bool> pending_{false};
};

class ViewBase : public QAbstractScrollArea, public CommandTarget, public DocumentView, private MessageHandler {
    Q_OBJECT
public:
    // The message that carries "frame changed" to the view.
    static constexpr uint32_t kFrameChangedMessage = WM_APP + 0x64;

    explicit ViewBase(Document* document, QWidget* parent = nullptr);
    ~ViewBase() override;

    Document* GetDocument() const { return document_; }
    // The child frame around the view; null outside one.
    ChildFrameBase* ParentFrame() const;

    // The document changed; the base treats every change as a new frame.
    void OnUpdate(DocumentView* sender, intptr_t hint, void* object) override;

    // Thread-safe handle for "frame changed".
    std::shared_ptr<FrameChangedSignal> FrameChanged() const { return frameChanged_; }
    // Fetches the document's frame now and paints it (user-interface thread).
    void RefreshFrame();

    // Shows a frame at once (user-interface thread).
    void SetFrame(ViewFrame frame);
    const ViewFrame& Frame() const { return frame_; }

    // Zoom as numerator / denominator (both at least 1).
    void SetZoom(int numerator, int denominator);
    int ZoomNumerator() const { return numerator_; }
    int ZoomDenominator() const { return denominator_; }
    // The image pixel at the viewport's top-left corner (0 where centred).
    QPoint ImageOrigin() const;
    void ScrollToImagePoint(QPoint imagePoint);

    // Frames presented so far (any thread).
    uint64_t PresentedCount() const { return presented_; }
    // Called on the user-interface thread after each presented frame.
    void SetPresentedCallback(std::function<void(uint64_t count)> callback) { onPresented_ = std::move(callback); }

signals:
    void Presented(quint64 count);

protected:
    // The document's current frame; the base has none.
    virtual ViewFrame FetchFrame() { return {}; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    void UpdateScrollBars();
    void ReportPresented();

    Document* document_;
    MessageQueueTarget* target_; // child of this view
    std::shared_ptr<FrameChangedSignal> frameChanged_;
    ViewFrame frame_;
    int numerator_ = 1;
    int denominator_ = 1;
    std::atomic<uint64_t> presented_{0};
    std::function<void(uint64_t)> onPresented_;
};

} // namespace ui
