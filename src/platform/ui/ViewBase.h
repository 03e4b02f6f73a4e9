#pragma once

// The base of every view: a command target on the route, one of its
// document's views, and a scrolling picture of an immutable frame at a zoom
// ratio. The frame is shared, never copied: the view keeps the frame's owner
// (a std::shared_ptr<const Bitmap>, say) alive while it paints the QImage
// that wraps the owner's pixels.
//
// "Frame changed" may be told from any thread through FrameChanged();
// however often it comes before the view gets to it, the view fetches and
// paints once, then reports the frame presented, which a player paces on.

#include "platform/app/CommandTarget.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageTarget.h"
#include "platform/app/ViewList.h"

#include <QAbstractScrollArea>
#include <QImage>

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

    // Thread-safe handle for "frame changed" and "presented"; it outlives
    // the view (and then tells nothing).
    std::shared_ptr<FrameChangedSignal> FrameChanged() const { return frameChanged_; }
    // Fetches the document's frame now, paints it and reports it presented
    // (user-interface thread).
    void RefreshFrame();

    // Shows a frame at once (user-interface thread); nothing is reported.
    void SetFrame(ViewFrame frame);
    const ViewFrame& Frame() const { return frame_; }

    // Zoom as numerator / denominator (both at least 1).
    void SetZoom(int numerator, int denominator);
    int ZoomNumerator() const { return numerator_; }
    int ZoomDenominator() const { return denominator_; }
    // The image pixel at the viewport's top-left corner (0 where centred).
    QPoint ImageOrigin() const;
    void ScrollToImagePoint(QPoint imagePoint);

signals:
    // After each painting, with the number of the newest change it shows.
    void Presented(quint64 number);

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

    Document* document_;
    MessageQueueTarget* target_; // child of this view
    std::shared_ptr<FrameChangedSignal> frameChanged_;
    ViewFrame frame_;
    int numerator_ = 1;
    int denominator_ = 1;
};

} // namespace ui
