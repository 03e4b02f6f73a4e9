#include "controls/ui/ColorStatic.h"

#include "overlay/ColorRef.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

CColorStatic::CColorStatic(QWidget* parent)
    : QLabel(parent), m_crBack(ColorRefOf(palette().color(QPalette::Button))),
      m_crText(ColorRefOf(palette().color(QPalette::WindowText)))
{
}

void CColorStatic::SetBackColor(win::COLORREF color)
{
    m_crBack = color;
    update();
}

void CColorStatic::SetTextColor(win::COLORREF color)
{
    m_crText = color;
    update();
}

void CColorStatic::SetFont(int height, int weight, win::BYTE italic)
{
    QFont f = font();
    f.setPixelSize(std::max(1, std::abs(height)));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    f.setItalic(italic != 0);
    setFont(f);
}

void CColorStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColorOf(m_crBack));
    p.setFont(font());
    p.setPen(QColorOf(m_crText));
    const int vertical = (r.height() - fontMetrics().height()) / 2;
    p.drawText(r.adjusted(1, vertical, -1, -vertical), static_cast<int>(alignment()), text());
}
