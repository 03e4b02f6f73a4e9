#pragma once

// A list with check boxes in which a click anywhere on a row toggles that
// row's check box, not only a click on the box itself.

#include "controls/ui/ToolTipListCtrl.h"

class CCamSelList : public CToolTipListCtrl {
    Q_OBJECT

public:
    explicit CCamSelList(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
