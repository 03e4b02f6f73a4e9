#include "controls/ui/ExSlider.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kMargin = 6;
}

FrameSlider::FrameSlider(QWidget* parent) : QWidget(parent)
{
    model_.onPositionChanged = [this](int32_t v) {
        update();
        emit PositionChanged(v);
    };
    model_.onSelStartChanged = [this](int32_t v) {
        update();
        emit SelStartChanged(v);
    };
    model_.onSelEndChanged = [this](int32_t v) {
        update();
        emit SelEndChanged(v);
    };
}

int FrameSlider::XOf(int position) const { return kMargin + model_.XOf(position, width() - 2 * kMargin); }

int FrameSlider::PositionAt(int x) const { return model_.PositionAt(x - kMargin, width() - 2 * kMargin); }

void FrameSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const int trackY = height() / 2;
    const int left = kMargin;
    const int right = width() - kMargin - 1;
    p.fillRect(rect(), pal.color(QPalette::Window));
    p.fillRect(QRect(QPoint(left, trackY - 2), QPoint(right, trackY + 2)), pal.color(QPalette::Base));
    if (model_.SelEnd() > model_.SelStart())
        p.fillRect(QRect(QPoint(XOf(model_.SelStart()), trackY - 2), QPoint(XOf(model_.SelEnd()), trackY + 2)),
                   pal.color(QPalette::Highlight));
    p.setPen(pal.color(QPalette::WindowText));
    for (int32_t mark : model_.Marks())
        if (mark >= model_.Min() && mark <= model_.Max())
            p.drawLine(XOf(mark), trackY + 5, XOf(mark), trackY + 9);
    if (!model_.Caption().empty())
        p.drawText(QRect(left, 0, right - left, trackY - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(model_.Caption()));
    const int x = XOf(model_.Position());
    p.setBrush(model_.Enabled() ? pal.color(QPalette::Button) : pal.color(QPalette::Mid));
    p.drawRect(QRect(x - 3, trackY - 7, 6, 14));
}

void FrameSlider::MoveTo(int x, Qt::KeyboardModifiers modifiers)
{
    if (!model_.Enabled())
        return;
    const int position = PositionAt(x);
    if (modifiers & Qt::ShiftModifier)
        model_.UserSetSelStart(position);
    else if (modifiers & Qt::ControlModifier)
        model_.UserSetSelEnd(position);
    else if (position != model_.Position())
        model_.SetPosition(position);
}

void FrameSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MoveTo(event->position().toPoint().x(), event->modifiers());
}

void FrameSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveTo(event->position().toPoint().x(), event->modifiers());
}

CExSlider::CExSlider(QWidget* parent) : QWidget(parent), slider_(new FrameSlider(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_);
    connect(slider_, &FrameSlider::PositionChanged, this, &CExSlider::PositionChanged);
    connect(slider_, &FrameSlider::SelStartChanged, this, &CExSlider::SelStartChanged);
    connect(slider_, &FrameSlider::SelEndChanged, this, &CExSlider::SelEndChanged);
}

win::BOOL CExSlider::Create(const QRect& rect, QWidget* parent, int id)
{
    if (!parent)
        return win::FALSE;
    setParent(parent);
    setGeometry(rect);
    setObjectName(QString::number(id));
    show();
    return win::TRUE;
}

void CExSlider::SetEnabled(win::BOOL v)
{
    slider_->Model().SetEnabled(v != 0);
    Changed();
}

win::BOOL CExSlider::SetOffset(int32_t v)
{
    slider_->Model().SetProperty(FrameSliderModel::kOffset, v);
    return win::TRUE;
}

win::BOOL CExSlider::SetRange(int32_t min, int32_t max)
{
    Changed();
    return slider_->Model().SetRange(min, max);
}

win::BOOL CExSlider::SetSelection(int32_t start, int32_t end)
{
    Changed();
    return slider_->Model().SetSelection(start, end);
}

win::BOOL CExSlider::GetRange(int32_t& min, int32_t& max) const
{
    slider_->Model().GetRange(min, max);
    return win::TRUE;
}

win::BOOL CExSlider::SetPositionQuiet(int32_t v)
{
    Changed();
    return slider_->Model().SetPositionQuiet(v);
}

win::BOOL CExSlider::SetMarks(const std::string& text)
{
    Changed();
    return slider_->Model().SetMarks(text);
}

win::BOOL CExSlider::SetBlockListText(int16_t kind, const std::string& text)
{
    return slider_->Model().SetBlockListText(kind, text);
}

win::BOOL CExSlider::SetCaption(const std::string& text)
{
    Changed();
    return slider_->Model().SetCaption(text);
}
