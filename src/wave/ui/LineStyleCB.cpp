#include "wave/ui/LineStyleCB.h"

#include "wave/LineStyles.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace wave {

namespace {

Qt::PenStyle QtPen(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

} // namespace

void PaintLineSample(QPainter& painter, const QRect& cell, int code)
{
    const LineStyle style = DrawnLineStyle(code);
    painter.save();
    painter.fillRect(cell, Qt::white);
    QPen pen(Qt::black, std::max(1, style.width), QtPen(style.pen));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const int y = cell.top() + cell.height() / 2;
    painter.drawLine(cell.left() + 5, y, cell.right() - 5, y);
    painter.restore();
}

} // namespace wave

namespace {

class StyleEntryDelegate : public QStyledItemDelegate {
public:
    StyleEntryDelegate(QObject* parent, QSize size) : QStyledItemDelegate(parent), size_(size) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return size_; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        wave::PaintLineSample(*painter, option.rect, index.data(Qt::UserRole).toInt());
        if (option.state & QStyle::State_Selected) {
            painter->setPen(Qt::black);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

private:
    QSize size_;
};

} // namespace

CLineStyleCB::CLineStyleCB(QWidget* parent, int code, QSize itemSize) : QComboBox(parent), initialCode_(code)
{
    setItemDelegate(new StyleEntryDelegate(this, itemSize));
    for (const wave::LineStyle& style : wave::LineStyleTable)
        addItem(QString(), style.code);
    setCurrentIndex(wave::LineStyleEntry(code));
}

QString CLineStyleCB::CodeText() const
{
    return currentIndex() < 0 ? QString() : QString::number(currentData().toInt());
}

void CLineStyleCB::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QPainter painter(this);
    wave::PaintLineSample(painter, field, currentData().toInt());
}
