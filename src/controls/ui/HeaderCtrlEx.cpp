#include "controls/ui/HeaderCtrlEx.h"

#include <QPainter>
#include <QStyleOptionButton>

CHeaderCtrlEx::CHeaderCtrlEx(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CHeaderCtrlEx::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = rect;
    button.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &button, painter, this);
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
}
