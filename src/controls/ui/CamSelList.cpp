#include "controls/ui/CamSelList.h"

#include <QMouseEvent>

CCamSelList::CCamSelList(QWidget* parent) : CToolTipListCtrl(parent)
{
    SetCheckBoxes(true);
}

void CCamSelList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HitTest hit;
    if (!CellForClick(pos, hit))
        return;
    // On the box or beside it, the row's box toggles exactly once.
    SetCheck(hit.row, !GetCheck(hit.row));
    RedrawRow(hit.row);
    CToolTipListCtrl::mousePressEvent(event);
}
