#include "controls/ui/Sliders.h"

#include "overlay/ColorRef.h"
#include "platform/win/Format.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

QStyleOptionSlider OptionOf(const QSlider& slider)
{
    QStyleOptionSlider opt;
    opt.initFrom(&slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider.orientation();
    opt.maximum = slider.maximum();
    opt.minimum = slider.minimum();
    opt.tickPosition = slider.tickPosition();
    opt.tickInterval = slider.tickInterval();
    opt.upsideDown = slider.invertedAppearance();
    opt.direction = slider.layoutDirection();
    opt.sliderPosition = slider.sliderPosition();
    opt.sliderValue = slider.value();
    opt.singleStep = slider.singleStep();
    opt.pageStep = slider.pageStep();
    return opt;
}

win::RECT RectOf(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

} // namespace

TrackbarMetrics SliderMetrics(const QSlider& slider)
{
    const QStyleOptionSlider opt = OptionOf(slider);
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, &slider);
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider);
    return {.rangeMin = slider.minimum(), .rangeMax = slider.maximum(), .channelLeft = groove.left(),
            .channelRight = groove.right() + 1, .thumbWidth = handle.width(), .thumbTop = handle.top(),
            .thumbBottom = handle.bottom() + 1};
}

CColorSlider::CColorSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void CColorSlider::SetRange(int min, int max)
{
    setRange(min, max);
    m_nRangeMin = min;
    m_nRangeMax = max;
}

int CColorSlider::SetPos(int pos)
{
    const int previous = m_nPos;
    setValue(pos);
    m_nPos = pos;
    update();
    return previous;
}

int CColorSlider::SetRangeAndPos(int selStart, int pos)
{
    m_nSelStart = selStart;
    return SetPos(pos);
}

int CColorSlider::PositionFromPoint(QPoint p) const { return SliderPosFromPoint(SliderMetrics(*this), p.x()); }

QRect CColorSlider::Groove() const
{
    const QStyleOptionSlider opt = OptionOf(*this);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
}

ColorSliderPaint CColorSlider::ChannelPaint() const
{
    return ComputeColorSliderPaint(RectOf(rect()), Groove().width(), m_nRangeMin, m_nRangeMax, m_nSelStart, m_nPos,
                                   m_nMarkPos);
}

void CColorSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorSliderPaint paint = ChannelPaint();
    const win::RECT& band = paint.band;
    painter.fillRect(QRect(band.left, band.top, band.right - band.left, band.bottom - band.top), QColorOf(m_crBand));
    if (paint.hasMark) {
        painter.setPen(QPen(QColorOf(0x0000FF), 2));
        painter.drawLine(paint.markX, band.bottom, paint.markX, band.bottom + 5);
    }
    const QRect groove = Groove();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(groove.adjusted(0, 0, -1, -1));
    if (paint.selectionRight > paint.selectionLeft)
        painter.fillRect(QRect(QPoint(paint.selectionLeft, groove.top() + 1),
                               QPoint(paint.selectionRight - 1, groove.bottom() - 1)),
                         QColorOf(m_crSelection));
    QStyleOptionSlider opt = OptionOf(*this);
    opt.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

CAttachSliderCtl::CAttachSliderCtl(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // The attached window follows every move, dragging or not.
    setMouseTracking(true);
}

win::BOOL CAttachSliderCtl::SetAttachWnd(QWidget* pWnd)
{
    if (!pWnd)
        return win::FALSE;
    m_pAttachWnd = pWnd;
    return win::TRUE;
}

int CAttachSliderCtl::PositionFromPoint(QPoint p) const
{
    return AttachSliderPosFromPoint(SliderMetrics(*this), {p.x(), p.y()});
}

void CAttachSliderCtl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = win::TRUE;
        const int pos = PositionFromPoint(event->position().toPoint());
        if (pos != -1)
            setValue(pos);
    }
    QSlider::mousePressEvent(event);
}

void CAttachSliderCtl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pAttachWnd)
        m_pAttachWnd->setProperty("text", QString::fromStdString(win::FormatString("%+ld", static_cast<long>(value()))));
    QSlider::mouseMoveEvent(event);
}

void CAttachSliderCtl::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = win::FALSE;
    QSlider::mouseReleaseEvent(event);
}
