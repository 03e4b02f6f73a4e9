#include "platform/ui/ViewBase.h"

#include "platform/app/Document.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/ViewGeometry.h"
#include "platform/win/DebugOutput.h"

#include <QResizeEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <exception>
#include <string>

namespace ui {

ViewBase::ViewBase(Document* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), target_(new MessageQueueTarget(*this, this)),
      frameChanged_(std::make_shared<FrameChangedSignal>(target_->Handle(), kFrameChangedMessage))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // The bars come and go with the picture's needs (LayoutScrollBars).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { OnBarMoved(Qt::Horizontal, horizontalScrollBar()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { OnBarMoved(Qt::Vertical, verticalScrollBar()); });
    if (document_)
        document_->Views().AddView(this);
}

ViewBase::~ViewBase()
{
    frameChanged_->Detach();
    if (document_)
        document_->Views().RemoveView(this);
}

ChildFrameBase* ViewBase::ParentFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<ChildFrameBase*>(w))
            return frame;
    return nullptr;
}

void ViewBase::OnUpdate(DocumentView*, intptr_t, void*)
{
    RefreshFrame();
}

bool ViewBase::OnMessage(uint32_t msg, uintptr_t, intptr_t)
{
    if (msg != kFrameChangedMessage)
        return false;
    RefreshFrame();
    return true;
}

void ViewBase::RefreshFrame()
{
    // Taken before the fetch: a change told while fetching gets a refresh
    // of its own.
    const uint64_t number = frameChanged_->Take();
    try {
        SetFrame(FetchFrame());
    } catch (const std::exception& error) {
        // A frame that cannot be fetched must not take the view down: the
        // one shown stays, and the next change tries again.
        win::OutputDebugString(std::string("View: the frame could not be fetched: ") + error.what() + "\n");
    } catch (...) {
        win::OutputDebugString("View: the frame could not be fetched\n");
    }
    // Painted now, so "presented" means on screen, not merely queued.
    viewport()->repaint();
    frameChanged_->MarkPresented(number);
    emit Presented(number);
}

void ViewBase::SetFrame(ViewFrame frame)
{
    frame_ = std::move(frame);
    // Without a picture the layout stays as it was until the next one.
    if (geometry_ && geometry_->SetImageSize(frame_.image.size()) && !frame_.image.isNull())
        LayoutScrollBars();
    viewport()->update();
}

QSize ViewBase::ViewportSize() const
{
    const QSize room = contentsRect().size();
    const int w = room.width() - (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                                      ? verticalScrollBar()->sizeHint().width()
                                      : 0);
    const int h = room.height() - (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                                       ? horizontalScrollBar()->sizeHint().height()
                                       : 0);
    return QSize(std::max(w, 0), std::max(h, 0));
}

void ViewBase::LayoutScrollBars()
{
    const bool picture = geometry_ && !frame_.image.isNull();
    const QSize total = picture ? geometry_->ScrollSize() : QSize();
    const QSize room = contentsRect().size();
    // Which bars are needed depends on the room the other one leaves.
    bool needH = false;
    bool needV = false;
    for (int pass = 0; pass < 2; ++pass) {
        const int w = room.width() - (needV ? verticalScrollBar()->sizeHint().width() : 0);
        const int h = room.height() - (needH ? horizontalScrollBar()->sizeHint().height() : 0);
        needH = picture && total.width() > w;
        needV = picture && total.height() > h;
    }
    syncingBars_ = true;
    setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    syncingBars_ = false;
    if (geometry_)
        geometry_->SetViewportSize(ViewportSize());
    SyncScrollBars();
}

void ViewBase::SyncScrollBars()
{
    if (!geometry_)
        return;
    const QSize total = geometry_->ScrollSize();
    const QSize line = geometry_->ScrollLineSize();
    const QPoint position = geometry_->ScrollPosition();
    const QSize room = ViewportSize();
    syncingBars_ = true;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, total.width() - room.width()));
    h->setPageStep(std::max(1, room.width()));
    h->setSingleStep(line.width());
    h->setValue(position.x());
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, total.height() - room.height()));
    v->setPageStep(std::max(1, room.height()));
    v->setSingleStep(line.height());
    v->setValue(position.y());
    syncingBars_ = false;
}

void ViewBase::OnBarMoved(Qt::Orientation orientation, QScrollBar* bar)
{
    if (syncingBars_ || !geometry_)
        return;
    geometry_->ScrollBarTo(orientation, bar->value(), bar->value() == bar->maximum());
    viewport()->update();
}

void ViewBase::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (frame_.image.isNull())
        return;
    if (geometry_)
        PaintViewFrame(painter, *geometry_, frame_.image);
    else
        painter.drawImage(QPoint(0, 0), frame_.image);
    PaintOverlay(painter);
}

void ViewBase::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    LayoutScrollBars();
}

void ViewBase::scrollContentsBy(int, int)
{
    // The geometry follows the bars (OnBarMoved), which repaints.
}

bool ViewBase::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    // The scroll area takes its own resize to lay out the viewport and only
    // tells the viewport's: here resizeEvent is the view's own size changing.
    if (event->type() == QEvent::Resize)
        resizeEvent(static_cast<QResizeEvent*>(event));
    return handled;
}

bool ViewBase::viewportEvent(QEvent* event)
{
    // The viewport's resize is the result of the bars' layout, which
    // follows the view's own size: no second pass.
    if (event->type() == QEvent::Resize)
        return false;
    return QAbstractScrollArea::viewportEvent(event);
}

void ViewBase::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (ChildFrameBase* frame = ParentFrame())
        frame->SetActiveView(this);
}

} // namespace ui
