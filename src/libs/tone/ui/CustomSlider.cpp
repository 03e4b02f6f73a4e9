#include "libs/tone/ui/CustomSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tone {

CCustomSlider::CCustomSlider(QWidget* parent) : QWidget(parent) {}

int CCustomSlider::AddThumb(int minimum, int maximum, const QPixmap& icon, int position)
{
    CThum thumb;
    thumb.icon = icon;
    thumb.width = icon.width();
    thumb.height = icon.height();
    thumb.minimum = minimum;
    thumb.maximum = maximum;
    thumb.position = position;
    thumbs_.push_back(thumb);
    update();
    return static_cast<int>(thumbs_.size()) - 1;
}

void CCustomSlider::AddTick(int value)
{
    ticks_.push_back(value);
    update();
}

void CCustomSlider::SetThumbPos(int index, int value)
{
    if (index < 0 || index >= ThumbCount())
        return;
    thumbs_[index].position = value;
    update();
}

int CCustomSlider::GetThumbPos(int index) const
{
    return index >= 0 && index < ThumbCount() ? thumbs_[index].position : 0;
}

int CCustomSlider::WidestThumb() const
{
    int widest = 0;
    for (const CThum& t : thumbs_)
        widest = std::max(widest, t.width);
    return widest;
}

win::RECT CCustomSlider::TrackRect() const
{
    int tallest = 0;
    for (const CThum& t : thumbs_)
        tallest = std::max(tallest, t.height);
    const int inset = WidestThumb() / 2;
    return {inset, 0, width() - inset, height() - (thumbs_.empty() ? 1 : tallest + 1)};
}

float CCustomSlider::Scale() const
{
    const win::RECT track = TrackRect();
    return static_cast<float>(track.right - track.left + 1) / static_cast<float>(sliderMax - sliderMin + 1);
}

int CCustomSlider::XOfValue(int value) const
{
    return TrackRect().left + static_cast<int>((value - sliderMin) * Scale() + 0.5f);
}

int CCustomSlider::ValueOfX(int x) const
{
    const int v = static_cast<int>((x - TrackRect().left) / Scale() + sliderMin + 0.5f);
    return std::clamp(v, sliderMin, sliderMax);
}

win::RECT CCustomSlider::ThumbRect(int index) const
{
    const CThum& t = thumbs_[index];
    const int x = XOfValue(t.position);
    return {x - t.width / 2, height() - t.height, x + t.width / 2, height()};
}

void CCustomSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const win::RECT track = TrackRect();
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(track.left, track.top, track.left, track.bottom);
    p.drawLine(track.left, track.bottom, track.right, track.bottom);
    p.drawLine(track.right, track.bottom, track.right, track.top);
    p.setPen(QPen(Qt::black, 1));
    for (int tick : ticks_) {
        const int x = XOfValue(tick);
        p.drawLine(x, track.top, x, track.bottom);
    }
    for (int i = 0; i < ThumbCount(); ++i) {
        const win::RECT r = ThumbRect(i);
        p.drawPixmap(r.left, r.top, thumbs_[i].icon);
    }
}

void CCustomSlider::mousePressEvent(QMouseEvent* event)
{
    dragged_ = -1;
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        for (int i = 0; i < ThumbCount(); ++i) {
            const win::RECT r = ThumbRect(i);
            if (at.x() >= r.left && at.x() < r.right && at.y() >= r.top && at.y() < r.bottom) {
                dragged_ = i;
                break;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void CCustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (dragged_ >= 0) {
        CThum& t = thumbs_[dragged_];
        t.position = std::clamp(ValueOfX(event->position().toPoint().x()), t.minimum, t.maximum);
        update();
        emit thumbMoved(dragged_, t.position);
    }
    QWidget::mouseMoveEvent(event);
}

void CCustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_ >= 0) {
        dragged_ = -1;
        emit dragEnded();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace tone
