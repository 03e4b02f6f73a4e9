#include "platform/ui/ViewBase.h"

#include "platform/app/Document.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MessageQueueTarget.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace ui {

QRect PictureRect(QSize image, int numerator, int denominator, QSize viewport, QPoint scroll)
{
    const int n = std::max(numerator, 1), d = std::max(denominator, 1);
    const QSize shown(static_cast<int>(int64_t{image.width()} * n / d),
                      static_cast<int>(int64_t{image.height()} * n / d));
    const int x = shown.width() < viewport.width() ? (viewport.width() - shown.width()) / 2 : -scroll.x();
    const int y = shown.height() < viewport.height() ? (viewport.height() - shown.height()) / 2 : -scroll.y();
    return QRect(QPoint(x, y), shown);
}

ViewBase::ViewBase(Document* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), target_(new MessageQueueTarget(*this, this)),
      frameChanged_(std::make_shared<FrameChangedSignal>(target_->Handle(), kFrameChangedMessage))
{
    setFocusPolicy(Qt::StrongFocus);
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
    SetFrame(FetchFrame());
    frameChanged_->MarkPresented(number);
    emit Presented(number);
}

void ViewBase::SetFrame(ViewFrame frame)
{
    const bool sizeChanged = frame.image.size() != frame_.image.size();
    frame_ = std::move(frame);
    if (sizeChanged)
        UpdateScrollBars();
    // Painted now, so "presented" means on screen, not merely queued.
    viewport()->repaint();
}

void ViewBase::SetZoom(int numerator, int denominator)
{
    numerator_ = std::max(numerator, 1);
    denominator_ = std::max(denominator, 1);
    UpdateScrollBars();
    viewport()->update();
}

QPoint ViewBase::ImageOrigin() const
{
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QPoint(static_cast<int>(int64_t{scroll.x()} * denominator_ / numerator_),
                  static_cast<int>(int64_t{scroll.y()} * denominator_ / numerator_));
}

void ViewBase::ScrollToImagePoint(QPoint imagePoint)
{
    horizontalScrollBar()->setValue(static_cast<int>(int64_t{imagePoint.x()} * numerator_ / denominator_));
    verticalScrollBar()->setValue(static_cast<int>(int64_t{imagePoint.y()} * numerator_ / denominator_));
}

void ViewBase::UpdateScrollBars()
{
    const QRect picture = PictureRect(frame_.image.size(), numerator_, denominator_, viewport()->size(), {});
    horizontalScrollBar()->setRange(0, std::max(0, picture.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, picture.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ViewBase::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (frame_.image.isNull())
        return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.drawImage(PictureRect(frame_.image.size(), numerator_, denominator_, viewport()->size(), scroll),
                      frame_.image);
}

void ViewBase::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ViewBase::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ViewBase::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (ChildFrameBase* frame = ParentFrame())
        frame->SetActiveView(this);
}

} // namespace ui
