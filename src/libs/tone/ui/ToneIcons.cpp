#include "libs/tone/ui/ToneIcons.h"

#include <QPainter>
#include <QPolygon>

namespace tone {

QPixmap ThumbIcon(const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(colour);
    p.drawPolygon(QPolygon({QPoint(6, 0), QPoint(11, 11), QPoint(0, 11)}));
    return pixmap;
}

QIcon ProfileButtonIcon(ProfileIcon which)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    switch (which) {
    case ProfileIcon::Load:
        // An open folder.
        p.setBrush(QColor(230, 190, 90));
        p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 6), QPoint(14, 6), QPoint(14, 13), QPoint(1, 13)}));
        break;
    case ProfileIcon::Save:
    case ProfileIcon::SaveAs:
        // A disk; "save as" adds a pen stroke.
        p.setBrush(QColor(70, 110, 180));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 7, 4);
        if (which == ProfileIcon::SaveAs) {
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(9, 14, 15, 8);
        }
        break;
    }
    return QIcon(pixmap);
}

} // namespace tone
