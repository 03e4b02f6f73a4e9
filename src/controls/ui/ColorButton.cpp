#include "controls/ui/ColorButton.h"

#include "overlay/ColorRef.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

void CColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColorOf(m_crFace));
    const bool disabled = !isEnabled();
    p.setPen(QColorOf(disabled && !hasFocus() ? m_crDisabledText : m_crText));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    // Raised edge, sunken while pressed.
    const bool sunken = isDown();
    p.setPen(sunken ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? palette().color(QPalette::Light) : palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
