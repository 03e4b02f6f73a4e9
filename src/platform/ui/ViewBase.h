#pragma once

// The base of every view: a command target on the route, one of its
// document's views, and a scrolling picture of an immutable frame. The frame
// is shared, never copied: the view keeps the frame's owner (a
// std::shared_ptr<const Bitmap>, say) alive while it paints the QImage that
// wraps the owner's pixels. Where the picture lands at which zoom and scroll
// position is the view kind's ViewGeometry; the base lays out the scroll
// bars and paints by it.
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

class QScrollBar;

namespace ui {

class ChildFrameBase;
class Document;
class MessageQueueTarget;
class ViewGeometry;

// A picture and what keeps its pixels alive.
struct ViewFrame {
    std::shared_ptr<const void> owner;
    QImage image; // over the owner's pixels
};

class ViewBase : public QAbstractScrollArea, public CommandTarget, public DocumentView, protected MessageHandler {
    Q_OBJECT
public:
    // The message that carries "frame changed" to the view.
    static constexpr uint32_t kFrameChangedMessage = WM_APP + 0x64;

    // document may be null: a view of a document that is no framework
    // document joins that document's view list itself.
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
    // (user-interface thread). A fetch that fails keeps the frame shown and
    // still reports, so a player pacing on the view goes on.
    void RefreshFrame();

    // Shows a frame (user-interface thread); nothing is reported. A frame of
    // a new size lays the scroll bars out again.
    virtual void SetFrame(ViewFrame frame);
    const ViewFrame& Frame() const { return frame_; }

    // The picture's room: the viewport without the scroll bars shown.
    QSize ViewportSize() const;

signals:
    // After each refresh, with the number of the newest change it shows.
    void Presented(quint64 number);

protected:
    // The zoom and scroll rules; set once by the derived view, which keeps
    // the object. Without one the frame shows at its own size in the
    // top-left corner and nothing scrolls.
    void SetGeometry(ViewGeometry* geometry) { geometry_ = geometry; }

    // The document's current frame; the base has none.
    virtual ViewFrame FetchFrame() { return {}; }
    // Drawn over the picture, after it (only while there is a frame).
    virtual void PaintOverlay(QPainter&) {}

    // Decides which bars the picture needs at the current zoom, tells the
    // geometry the room left and moves the bars to its scroll position.
    void LayoutScrollBars();
    // Moves the bars to the geometry's scroll position.
    void SyncScrollBars();

    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The view's own size changed (not the viewport's).
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnBarMoved(Qt::Orientation orientation, QScrollBar* bar);

    Document* document_;
    MessageQueueTarget* target_; // child of this view
    std::shared_ptr<FrameChangedSignal> frameChanged_;
    ViewFrame frame_;
    ViewGeometry* geometry_ = nullptr;
    bool syncingBars_ = false;
};

} // namespace ui
